// The drawing helper's picture sets (counted sheets of equal square cells,
// the long blue button sheets, the combat swap of the order and control
// panel sheets, the tab buttons and the texts over component pictures) and
// its empire, race, alliance and galactic-news pictures. TDisplay_Object
// takes these operations from this base; they work on its fields.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Display_Types.h"

class TDisplay_Object;
class TDisplay_Text_Queue;
class TXDirectDrawSurface;

class TDisplay_Object_Sets {
 public:
  // The picture sets that count their users, in the helper's field order.
  enum class TPicture_Set {
    Systems,
    Planets,
    Components,
    Facilities,
    Mounts,
    Damage_Types,
    Cultural_Ach,
    Intel_Ach,
    Tech_Areas,
    Planet_Types,
    Atmospheres,
    Tab_Buttons,
    Buttons_Long_Blue,
    Buttons_Long_Blue2
  };
  // The kinds of picture Draw_Main_Bitmap_Clipped cuts its band from.
  static constexpr std::int32_t Clip_Empire_Main = 3;
  static constexpr std::int32_t Clip_Alliance_Main = 4;
  static constexpr std::int32_t Clip_Galactic_News = 5;
  static constexpr std::int32_t Clip_Empire_Insignia = 6;

  // ---- Counted picture sets: a user more (the first loads the sheet) and a
  // user fewer (the last frees it); both always true ----
  bool Load_Picture_Set(TPicture_Set set);
  bool Free_Picture_Set(TPicture_Set set);
  std::int32_t Picture_Set_Users(TPicture_Set set) const;
  // The set's sheet; none while it is not loaded.
  TXDirectDrawSurface* Picture_Set_Sheet(TPicture_Set set) const;

  bool Load_Systems_Bitmap() { return Load_Picture_Set(TPicture_Set::Systems); }
  bool Free_Systems_Bitmap() { return Free_Picture_Set(TPicture_Set::Systems); }
  bool Load_Planets_Bitmap() { return Load_Picture_Set(TPicture_Set::Planets); }
  bool Free_Planets_Bitmap() { return Free_Picture_Set(TPicture_Set::Planets); }
  bool Load_Components_Bitmap() { return Load_Picture_Set(TPicture_Set::Components); }
  bool Free_Components_Bitmap() { return Free_Picture_Set(TPicture_Set::Components); }
  bool Load_Facilities_Bitmap() { return Load_Picture_Set(TPicture_Set::Facilities); }
  bool Free_Facilities_Bitmap() { return Free_Picture_Set(TPicture_Set::Facilities); }
  bool Load_Mounts_Bitmap() { return Load_Picture_Set(TPicture_Set::Mounts); }
  bool Free_Mounts_Bitmap() { return Free_Picture_Set(TPicture_Set::Mounts); }
  bool Load_Damage_Types_Bitmap() { return Load_Picture_Set(TPicture_Set::Damage_Types); }
  bool Free_Damage_Types_Bitmap() { return Free_Picture_Set(TPicture_Set::Damage_Types); }
  bool Load_Cultural_Ach_Bitmap() { return Load_Picture_Set(TPicture_Set::Cultural_Ach); }
  bool Free_Cultural_Ach_Bitmap() { return Free_Picture_Set(TPicture_Set::Cultural_Ach); }
  bool Load_Intel_Ach_Bitmap() { return Load_Picture_Set(TPicture_Set::Intel_Ach); }
  bool Free_Intel_Ach_Bitmap() { return Free_Picture_Set(TPicture_Set::Intel_Ach); }
  bool Load_Tech_Areas_Bitmap() { return Load_Picture_Set(TPicture_Set::Tech_Areas); }
  bool Free_Tech_Areas_Bitmap() { return Free_Picture_Set(TPicture_Set::Tech_Areas); }
  bool Load_Planet_Types_Bitmap() { return Load_Picture_Set(TPicture_Set::Planet_Types); }
  bool Free_Planet_Types_Bitmap() { return Free_Picture_Set(TPicture_Set::Planet_Types); }
  bool Load_Atmospheres_Bitmap() { return Load_Picture_Set(TPicture_Set::Atmospheres); }
  bool Free_Atmospheres_Bitmap() { return Free_Picture_Set(TPicture_Set::Atmospheres); }
  bool Load_Tab_Buttons_Bitmap() { return Load_Picture_Set(TPicture_Set::Tab_Buttons); }
  bool Free_Tab_Buttons_Bitmap() { return Free_Picture_Set(TPicture_Set::Tab_Buttons); }
  bool Load_Buttons_Long_Blue_Bitmap() { return Load_Picture_Set(TPicture_Set::Buttons_Long_Blue); }
  bool Free_Buttons_Long_Blue_Bitmap() { return Free_Picture_Set(TPicture_Set::Buttons_Long_Blue); }
  bool Load_Buttons_Long_Blue2_Bitmap() {
    return Load_Picture_Set(TPicture_Set::Buttons_Long_Blue2);
  }
  bool Free_Buttons_Long_Blue2_Bitmap() {
    return Free_Picture_Set(TPicture_Set::Buttons_Long_Blue2);
  }

  // The source rectangle of cell n (from 1, row by row) of a sheet of that
  // width cut in square cells of that size; false for a cell below 1 or a
  // sheet narrower than one cell.
  static bool Picture_Set_Cell_Rect(std::int32_t n, std::int32_t cell_size,
                                    std::int32_t sheet_width, RECT& rect);

  // ---- Drawing cells (a sheet that is not loaded draws nothing) ----
  void Draw_Systems_Picture(std::int32_t x, std::int32_t y, std::int32_t n, bool half);
  void Draw_Planets_Picture(std::int32_t x, std::int32_t y, std::int32_t n, bool black_key,
                            bool half);
  void Draw_Components_Picture(std::int32_t x, std::int32_t y, std::int32_t n, bool black_key);
  void Draw_Components_Picture_Stretched(const RECT& destination, std::int32_t n, bool black_key);
  void Draw_Facilities_Picture(std::int32_t x, std::int32_t y, std::int32_t n, bool black_key);
  void Draw_Mounts_Picture(std::int32_t x, std::int32_t y, std::int32_t n, bool black_key);
  void Draw_Damage_Types_Picture(std::int32_t x, std::int32_t y, std::int32_t n);
  void Draw_Cultural_Ach_Picture(std::int32_t x, std::int32_t y, std::int32_t n);
  void Draw_Intel_Ach_Picture(std::int32_t x, std::int32_t y, std::int32_t n);
  void Draw_Tech_Areas_Picture(std::int32_t x, std::int32_t y, std::int32_t n);
  void Draw_Planet_Types_Picture(std::int32_t x, std::int32_t y, std::int32_t n);
  void Draw_Atmospheres_Picture(std::int32_t x, std::int32_t y, std::int32_t n);
  // Row 2 with second, else row 1 with selected, else row 0 of the tab sheet.
  void Draw_Tab_Button(std::int32_t x, std::int32_t y, bool selected, bool second);

  // Queues the slot label, count, damage percentage and enhancement name
  // shown over a 42 x 42 component picture at (x, y), as the current
  // empire's options ask, into the text queue of the control's window.
  void Draw_Component_Annotations(TDisplay_Text_Queue* control, std::int32_t x, std::int32_t y,
                                  std::int32_t slot_type, std::int32_t count, std::int32_t amount,
                                  std::int32_t maximum, std::int32_t enhancement,
                                  bool hide_slot_label);
  // The percentage the annotations show for a damage amount of a maximum.
  static std::int32_t Annotation_Percent(std::int32_t amount, std::int32_t maximum);

  // ---- The order and control panel sheets of the combat displays ----
  // Both sheets freed, then the combat pair (combat) or the normal pair
  // loaded; false when a sheet could not be loaded.
  bool Load_Combat_Order_Buttons(bool combat);
  bool Load_Ground_Combat_Order_Buttons(bool combat);

  // ---- Empire, race, alliance and galactic-news pictures ----
  // Empire numbers and race indexes above 24 and alliance numbers above 10
  // have no slots: the loaders skip them with a line in the debug log.
  bool Load_Empire_Bitmaps();
  bool Reload_Empire_Bitmaps(std::int32_t empire);
  bool Load_Empire_Textures(std::int32_t empire);
  bool Load_Empire_Ship_Set_Texture(std::int32_t empire);
  bool Load_Empire_Unit_Texture(std::int32_t empire);
  bool Load_Empire_Main_Bitmap(std::int32_t empire);
  bool Load_Empire_Ship_Set_Sheet(std::int32_t empire);
  bool Load_Race_Picture(std::int32_t race_index);
  bool Load_Simulated_Empire_Main_Bitmap(std::int32_t picture_number, std::int32_t empire);
  bool Free_Simulated_Empire_Bitmaps(std::int32_t empire, std::int32_t race_index);
  bool Load_Alliance_Bitmaps();
  bool Load_Alliance_Main_Bitmap(std::int32_t alliance);
  bool Load_Alliance_Textures(std::int32_t alliance);
  bool Load_Galactic_News_Bitmap();

  // Kept texture numbers and colours; 0 for a number without a slot.
  std::int32_t Get_Empire_Flag_Texture(std::int32_t empire) const;
  std::int32_t Get_Empire_Ship_Flag_Texture(std::int32_t empire) const;
  std::int32_t Get_Empire_Fleet_Flag_Texture(std::int32_t empire) const;
  std::int32_t Get_Empire_Ship_Set_Texture(std::int32_t empire) const;
  std::int32_t Get_Empire_Unit_Texture(std::int32_t empire) const;
  std::int32_t Get_Alliance_Flag_Texture(std::int32_t alliance) const;
  std::int32_t Get_Alliance_Ship_Flag_Texture(std::int32_t alliance) const;
  std::int32_t Get_Alliance_Fleet_Flag_Texture(std::int32_t alliance) const;
  std::uint32_t Get_Empire_Main_Color(std::int32_t empire) const;
  std::uint32_t Get_Empire_Main_Color_Pixel(std::int32_t empire) const;
  // The empire whose ship-set sheet the empire draws from: itself, or the
  // empire it borrows from; 0 for a number without a slot.
  std::int32_t Ship_Set_Sheet_Owner(std::int32_t empire) const;

  // The main-bitmap layout's rectangle of a size (1..3) as left, top, right,
  // bottom; false (and an empty rectangle) for any other size.
  static bool Main_Bitmap_Rect(std::int32_t size, RECT& rect);
  // The insignia rectangle of size 1 or 2; false otherwise.
  static bool Insignia_Rect(std::int32_t size, RECT& rect);
  // The race picture's rectangle of size 1 or 2; false otherwise.
  static bool Race_Picture_Rect(std::int32_t size, RECT& rect);

  void Draw_Empire_Main_Bitmap(std::int32_t x, std::int32_t y, std::int32_t empire,
                               std::int32_t size, bool framed);
  void Draw_Alliance_Main_Bitmap(std::int32_t x, std::int32_t y, std::int32_t alliance,
                                 std::int32_t size, bool framed);
  void Draw_Galactic_News_Bitmap(std::int32_t x, std::int32_t y, std::int32_t size);
  void Draw_Empire_Insignia(std::int32_t x, std::int32_t y, std::int32_t empire, std::int32_t size);
  void Draw_Empire_Insignia_Stretched(const RECT& destination, std::int32_t empire,
                                      std::int32_t size);
  void Draw_Race_Smaller_Bitmap(std::int32_t x, std::int32_t y, std::int32_t race_index,
                                std::int32_t size, bool half);
  void Draw_Empire_Shipset_Picture(std::int32_t x, std::int32_t y, std::int32_t empire,
                                   std::int32_t n, bool black_key, bool half);
  void Draw_Main_Bitmap_Clipped(std::int32_t x, std::int32_t y, std::int32_t dest_width,
                                std::int32_t dest_height, std::int32_t kind, std::int32_t number,
                                std::int32_t size, std::int32_t source_top,
                                std::int32_t source_bottom);
  // The band Draw_Main_Bitmap_Clipped stretches: the picture's rectangle
  // (left, top, width, height) and the wanted band give the source and
  // destination rectangles; false when nothing is drawn.
  static bool Clipped_Band(std::int32_t x, std::int32_t y, std::int32_t dest_width,
                           std::int32_t dest_height, const RECT& picture, std::int32_t source_top,
                           std::int32_t source_bottom, RECT& source, RECT& destination);
  bool Get_Foreign_Alliance(std::int32_t viewing_empire, std::int32_t shown_empire,
                            std::int32_t& alliance) const;

 protected:
  TDisplay_Object_Sets() = default;
  ~TDisplay_Object_Sets() = default;

 private:
  TDisplay_Object& Self();
  const TDisplay_Object& Self() const;
  // The game file of that folder and name through the path settings.
  static std::string Game_Picture_Path(const std::string& folder, const std::string& name);
  void Draw_Set_Cell(TXDirectDrawSurface* sheet, std::int32_t x, std::int32_t y, std::int32_t n,
                     std::int32_t cell_size, bool black_key, std::int32_t half_size);
  void Draw_Set_Cell_Stretched(TXDirectDrawSurface* sheet, const RECT& destination, std::int32_t n,
                               std::int32_t cell_size, bool black_key);
  bool Load_Button_Pair(const std::string& orders_file, const std::string& control_panel_file);
  bool Load_Button_Sheet(std::unique_ptr<TXDirectDrawSurface>& field, const std::string& field_name,
                         const std::string& file_name);
  bool Load_Main_Bitmap(std::unique_ptr<TXDirectDrawSurface>& slot, const std::string& path,
                        const std::string& name, std::int32_t colour_x, std::int32_t colour_y,
                        std::int32_t* colour);
  void Release_Ship_Set_Sheet(std::int32_t empire);
  void Draw_Main_Frame(std::int32_t x, std::int32_t y, std::int32_t size);
  void Draw_Main_Picture(TXDirectDrawSurface* picture, std::int32_t x, std::int32_t y,
                         std::int32_t size, bool framed);
  TXDirectDrawSurface* Clipped_Picture(std::int32_t kind, std::int32_t number, std::int32_t size,
                                       RECT& rect) const;
};
