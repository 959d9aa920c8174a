// The 492 x 500 bottom panels of the composite reports: the lower part of
// a planet, ship, unit group, generic, fleet, unit or combat-piece report,
// placed 139 pixels below its top panel. Each keeps the request values its
// shell hands it; the tabs, lists and details of each kind build on this.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/reports/DC_Report_Container.h"
#include "ui/reports/Report_Painter.h"
#include "ui/toolkit/Display_Class.h"

class TCargo_Item;
class TConstruction_Queue;
class TXDirectDrawSurface;

// The texts of one queue entry as the planet and ship bottoms list it.
struct TReport_Queue_Row {
  std::uint8_t Item_Kind = 0;
  std::uint16_t Picture = 0;
  std::string Name, Status, Quantity;
  std::int32_t Picture_Row = 0;
};

// One row per entry: the name with the count to build, the completion
// (the first entry's from the queue, the others' turns at the queue's
// rates) and the quantity, worded by entries count_text.. count_text + 2
// of the section.
std::vector<TReport_Queue_Row> Report_Queue_Rows(const TConstruction_Queue& queue,
                                                 std::uint16_t owner, int section, int count_text);
// A percentage of damage as a cargo cell's detail shows it: 0 without
// damage, 100 on no structure, else truncated.
std::int32_t Report_Cargo_Damage_Percent(std::int32_t damage, std::int32_t structure);

class TDC_Report_Bottom_Base : public TDisplay_Class {
 public:
  static constexpr std::int32_t Width = 492, Height = 500;
  // The tab bar of the tabbed bottoms: six heads 81 pixels apart, 25 high.
  static constexpr int Tab_Count = 6;
  static constexpr std::int32_t Tab_Width = 81, Tab_Bar_Height = 25;

  static constexpr int Caption_Font = 39;
  static constexpr TColor Selected_Caption = 0xFFFFFF, Hovered_Caption = 0xC0C0C0,
                          Plain_Caption = 0x000000;

  TDC_Report_Bottom_Base(TXDirectX* direct_x, THost_Form* main_form, std::string class_name);
  ~TDC_Report_Bottom_Base() override;

  std::int32_t Get_Width() override { return Width; }
  std::int32_t Get_Height() override { return Height; }
  void Set_Name_And_Position(const std::string& name, std::int32_t left, std::int32_t top);
  // The values the shell's show operation hands on, in the request's
  // fields; a bottom class fills itself from them.
  virtual void Show_Request(const TReport_Request& request);

  // A grid of cells: its corner relative to the panel, the cell size, the
  // gaps and the columns and rows shown.
  struct TGrid {
    std::int32_t Left, Top, Cell_Width, Cell_Height, Gap_X, Gap_Y;
    int Columns, Rows;
  };
  // The cell (1-based, row by row) under the screen point, 0 for none.
  int Grid_Cell_At(const TGrid& grid, std::int32_t x, std::int32_t y) const;
  // A further report, opened by the report that holds the panel.
  void Open_Report(const TReport_Request& request);
  // The tab whose head holds the point, 0 for none.
  int Tab_At(std::int32_t x, std::int32_t y) const;

  const std::string& Class_Name() const { return f_class_name; }
  const TReport_Request& Shown_Request() const { return f_shown; }
  bool Shown() const { return f_has_shown; }

 protected:
  // A picture under "pictures\ui\" through the mod-folder lookup.
  static std::string UI_Picture(const std::string& name);
  // The file loaded under the panel's name and the suffix; nothing (false)
  // for a missing file or without a display.
  bool Load_Picture(const std::string& file, std::unique_ptr<TXDirectDrawSurface>& surface,
                    const std::string& suffix);
  static void Free_Picture(std::unique_ptr<TXDirectDrawSurface>& surface);
  // The same picture again from the file it was made from, when loaded.
  bool Reload_Picture(std::unique_ptr<TXDirectDrawSurface>& surface, const std::string& suffix);
  // The background at the corner, the hovered tab's button picture and the
  // captions (entries first.. of the section) of the tabs 1..tabs.
  void Draw_Tab_Bar(const TXDirectDrawSurface* background, int tabs, int selected, int section,
                    int first_caption);
  TReport_Painter& Painter() { return *f_painter; }
  // A cargo item's picture fitted into the 42 x 42 cell at the screen
  // point; each file is loaded once while the panel lives, and again after
  // a surface loss.
  void Draw_Cargo_Picture(const TCargo_Item& item, std::int32_t x, std::int32_t y);
  void Forget_Cargo_Pictures();
  // A queue row of 42 pixels at the screen point; the owner's ship set
  // gives a design's picture.
  void Draw_Queue_Row(const TReport_Queue_Row& row, std::uint16_t owner, std::int32_t x,
                      std::int32_t y, bool selected);
  // The cargo detail line at the panel's foot: the item's picture, its
  // description and its damage.
  void Draw_Cargo_Detail(const TCargo_Item& item);
  // A right click on queue entry n: the report of what it builds.
  void Open_Queue_Report(const TConstruction_Queue* queue, std::int32_t n, std::uint16_t owner,
                         bool show_all, std::int32_t system, std::int32_t sector);
  // A right click on a cargo item held by the object: the report of its
  // race, facility or unit; nothing for supplies and ordnance.
  void Open_Cargo_Report(const TCargo_Item& item, std::int32_t holder, std::uint16_t owner,
                         bool show_all, std::int32_t system, std::int32_t sector);
  // The tab heads' help regions (80 x 24) with the entries of 1..heads.
  void Add_Tab_Head_Regions(int section, const std::array<std::int32_t, Tab_Count + 1>& entries,
                            int heads = Tab_Count);

 private:
  std::string f_class_name;
  std::unique_ptr<TReport_Painter> f_painter;
  TReport_Request f_shown;
  bool f_has_shown = false;
  std::map<std::string, std::unique_ptr<TXDirectDrawSurface>> f_cargo_pictures;
};
