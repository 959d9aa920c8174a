// TDC_Report_Planet_Bottom: the lower 492 x 500 part of a planet's report.
// Six tabs (surface, races, construction, facilities, cargo, abilities)
// show what the viewer may know of the planet: at level 2 its surface and
// inherent abilities, at level 3 its facilities, populations and foreign
// units, and to its owner (or with every detail shown) its cargo, supplies,
// ordnance, queue and colony texts.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/reports/DC_Report_Bottom_Panels.h"

class TDC_Bullet_Header_List;
class TDC_Image_List;
class TDC_List;
class TSpace_Object;
class TXDirectDrawSurface;

class TDC_Report_Planet_Bottom : public TDC_Report_Bottom_Base {
 public:
  static constexpr int Help_Section = 79;
  static constexpr const char* Class = "TDC_Report_Planet_Bottom";

  // A picture loaded from a file, kept with the file it came from.
  struct TPortrait {
    std::string File;
    std::unique_ptr<TXDirectDrawSurface> Surface;
  };
  // A race of the races tab: the population's cargo index and its
  // portrait's number (1-based).
  struct TRace_Item {
    std::int32_t Cargo_Index = 0, Portrait = 0;
  };
  // A foreign unit of the enemy forces grid: its cargo index and its
  // portrait's number (0 for none).
  struct TEnemy_Cell {
    std::int32_t Cargo_Index = 0, Portrait = 0;
  };

  TDC_Report_Planet_Bottom(TXDirectX* direct_x, THost_Form* main_form);
  ~TDC_Report_Planet_Bottom() override;

  void Show_Request(const TReport_Request& request) override;
  // Fills the panel for the viewer; a planet that is not there leaves it
  // as it was. The key is not used.
  void Show_Object(std::uint16_t viewer, bool show_all, std::int32_t planet_id,
                   std::uint16_t item_key);
  void Select_Tab(int tab);

  bool Load_Surfaces() override;
  void Handle_Mouse_Down(std::int32_t button, std::uint8_t shift, std::int32_t x,
                         std::int32_t y) override;
  void Handle_Mouse_Move(std::uint8_t, std::int32_t, std::int32_t) override {}
  void Handle_Mouse_Up(std::int32_t, std::uint8_t, std::int32_t, std::int32_t, bool) override {}
  bool Handle_Key_Down(std::uint16_t&, std::uint8_t) override { return false; }
  void Draw_Control() override;
  void Position_Children() override;

  bool Own() const { return f_own; }
  std::uint8_t Level() const { return f_level; }
  int Selected_Tab() const { return f_selected_tab; }
  const std::vector<std::int32_t>& Facility_Cells() const { return f_facility_cells; }
  const std::vector<std::int32_t>& Cargo_Cells() const { return f_cargo_cells; }
  const std::vector<TRace_Item>& Race_Items() const { return f_race_items; }
  const std::vector<TEnemy_Cell>& Enemy_Cells() const { return f_enemy_cells; }
  const std::vector<TReport_Queue_Row>& Queue_Rows() const { return f_queue_rows; }
  const std::vector<TPortrait>& Race_Portraits() const { return f_race_portraits; }
  const std::vector<TPortrait>& Enemy_Portraits() const { return f_enemy_portraits; }
  const TXDirectDrawSurface* Background() const { return f_background.get(); }
  const TXDirectDrawSurface* Surface_Picture() const { return f_surface.get(); }
  TDC_Image_List& Facility_List() const { return *f_facilities; }
  TDC_Image_List& Cargo_List() const { return *f_cargo; }
  TDC_List& Races_List() const { return *f_races; }
  TDC_List& Queue_List() const { return *f_queue; }
  TDC_Bullet_Header_List& Abilities_List() const { return *f_abilities; }
  TDC_Bullet_Header_List& Damage_List() const { return *f_damage; }
  TDC_Image_List& Enemy_List() const { return *f_enemies; }

 private:
  void Create_Children();
  void Fill_Lists(TSpace_Object& planet);
  void Fill_Damage_List(TSpace_Object& planet);
  void Fill_Abilities(TSpace_Object& planet);
  void Load_Surface_Picture(const TSpace_Object& planet);
  void Draw_Surface_Tab(const TSpace_Object& planet);
  void Draw_Races_Tab(const TSpace_Object& planet);
  void Draw_Facilities_Tab(const TSpace_Object& planet);
  void Draw_Cargo_Tab(const TSpace_Object& planet);
  void Draw_Facility_Cell(std::int32_t index, std::int32_t x, std::int32_t y);
  void Draw_Race_Item(std::int32_t index, std::int32_t x, std::int32_t y);
  void Draw_Enemy_Cell(std::int32_t cell, std::int32_t x, std::int32_t y);
  void Open_Item_Report(std::int32_t cargo_index);
  void Clear_Contents();
  void Walk_Cargo(const TSpace_Object& planet);
  void Add_Race_Item(std::int32_t index, std::uint16_t race_id);
  void Add_Enemy_Cell(std::int32_t index, const std::string& picture_file);
  void Fill_Queue(const TSpace_Object& planet);
  void Add_Tab_Help_Regions(int tab);
  // The portrait of that file, loaded once; its number (1-based), or 0 when
  // the file is missing and missing files are skipped.
  std::int32_t Shared_Portrait(std::vector<TPortrait>& portraits, const std::string& file,
                               const std::string& stem, bool skip_missing);

  std::unique_ptr<TXDirectDrawSurface> f_background, f_surface;
  std::uint16_t f_viewer = 0;
  bool f_show_all = false;
  std::int32_t f_planet_id = 0;
  TSpace_Object* f_planet = nullptr;
  bool f_own = false;
  std::uint8_t f_level = 1;
  int f_selected_tab = 0;
  std::vector<std::int32_t> f_facility_cells, f_cargo_cells;
  std::vector<TRace_Item> f_race_items;
  std::vector<TEnemy_Cell> f_enemy_cells;
  std::vector<TReport_Queue_Row> f_queue_rows;
  std::vector<TPortrait> f_race_portraits, f_enemy_portraits;
  std::unique_ptr<TDC_Image_List> f_facilities, f_cargo, f_enemies;
  std::unique_ptr<TDC_List> f_races, f_queue;
  std::unique_ptr<TDC_Bullet_Header_List> f_abilities, f_damage;
};
