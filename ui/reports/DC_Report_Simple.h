// TDC_Report_Simple: what the report panels of one game item or rule object
// share. The page grid (a 128 x 128 portrait at (6, 6), a title row and
// value rows, a description box, and the abilities and requirements lists
// under headers the background carries); the help regions and the zoom
// region of the portrait; texts prepared, measured and fitted in the fill
// and only drawn each frame. Each panel of the family derives from it,
// fills in its Show_Item and draws its texts in Draw_Contents.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "rules/Abilities_Galaxy.h"
#include "ui/reports/DC_Report_Base.h"
#include "ui/reports/Report_Painter.h"

class TDC_Bullet_Header_List;
class TDC_Bullet_List;

// A text ready to draw: its font, the height it was fitted to (0 the font's
// own), its measured width, and for a wrapped text the line height.
struct TReport_Text {
  std::string Text;
  int Font = 38;
  int Height = 0;
  std::int32_t Width = 0;
  int Line_Height = 14;
};

// A hover help region: entry, left, top, width, height.
struct TReport_Help_Region {
  std::int32_t Entry, Left, Top, Width, Height;
};

// A child's place relative to the panel.
struct TReport_Place {
  std::int32_t Left, Top, Width, Height;
};

class TDC_Report_Simple : public TDC_Report_Base {
 public:
  static constexpr int Value_Font = 38, Description_Font = 9;
  static constexpr TReport_Place Abilities_Place{4, 167, 484, 131},
      Requirements_Place{4, 329, 484, 131};
  static constexpr TReport_Place Portrait_Place{6, 6, 128, 128};
  // The description box of the panels with four value rows.
  static constexpr TReport_Place Description_Box{142, 101, 342, 30};
  static constexpr std::uint8_t Zoom_Region = 2, Help_Region = 1;
  static constexpr int Resource_Colour_1 = 27;

  // The lists take help entries of the help section; a panel with lists of
  // its own goes without the standard ones. The creator of the panel class
  // loads the background once the class is whole.
  TDC_Report_Simple(TXDirectX* direct_x, const std::string& class_name,
                    TDisplay_Class* owner_window, THost_Form* main_form, std::int32_t help_section,
                    std::int32_t abilities_help, std::int32_t requirements_help,
                    bool standard_lists = true);
  ~TDC_Report_Simple() override;

  bool Load_Surfaces() override;
  // A click on a zoomable picture opens it.
  void Handle_Mouse_Down(std::int32_t button, std::uint8_t shift, std::int32_t x,
                         std::int32_t y) override;
  // The background, the portrait, then the panel's own texts.
  void Draw_Control() override;
  void Position_Children() override;

  // Only for panels with the standard lists.
  TDC_Bullet_Header_List& Abilities_List() const { return *f_abilities; }
  TDC_Bullet_List& Requirements_List() const { return *f_requirements; }
  bool Has_Standard_Lists() const { return f_abilities != nullptr; }
  const TXDirectDrawSurface* Portrait() const { return f_portrait.get(); }
  const std::string& Class_Name() const { return f_class_name; }
  std::int32_t Help_Section() const { return f_report_help_section; }

 protected:
  // Drawn after the background and the portrait; panel-relative places are
  // added to the panel's left and top by the drawing helpers.
  virtual void Draw_Contents() {}

  // ---- The fill ----
  // Adds hover regions of the section (after those already there).
  void Add_Help_Regions(std::int32_t section, std::span<const TReport_Help_Region> regions);
  // The lists' help entries in the section.
  void Set_List_Help(std::int32_t section, std::int32_t abilities, std::int32_t requirements);
  // The zoom region over the portrait: the picture file and the item's id.
  void Add_Zoom_Region(const std::string& file, std::int32_t index);
  // The portrait from the file, when it exists; none otherwise.
  void Load_Portrait(const std::string& file);
  void Free_Portrait();
  // The portrait from its own file again, under the same name (after the
  // surfaces were lost); true without one.
  bool Reload_Portrait();
  // Measured; fitted to the width when one is given.
  TReport_Text Prepare_Text(const std::string& text, std::int32_t fit_width = 0,
                            int font = Value_Font);
  // Fitted into the box (font and line height kept).
  TReport_Text Prepare_Wrapped_Text(const std::string& text, const TReport_Place& box,
                                    int font = Description_Font);
  // Emptied and filled with the source's abilities (or the line for none).
  void Fill_Abilities(const TGalaxy_Abilities::TSource_Object& source, std::uint8_t item_type,
                      std::uint16_t empire, std::int32_t level, std::int32_t location = 0,
                      std::int32_t system = 0);
  // Emptied and filled with the non-empty texts, one bullet each.
  void Fill_Requirements(const std::vector<std::string>& texts);
  void Clear_Lists();
  // Moves the lists (kept for the next Position_Children).
  void Place_Lists(const TReport_Place& abilities, const TReport_Place& requirements);

  // ---- Drawing ----
  void Draw_Text_At(const TReport_Text& text, std::int32_t x, std::int32_t y,
                    TColor colour = TReport_Painter::Font_Colour);
  void Draw_Text_Right(const TReport_Text& text, std::int32_t right, std::int32_t y,
                       TColor colour = TReport_Painter::Font_Colour);
  // The three resource values right-aligned to the columns, in the game
  // settings' resource colours.
  void Draw_Resource_Row(std::span<const TReport_Text, 3> texts,
                         std::span<const std::int32_t, 3> rights, std::int32_t y);
  // A fitted description, one pixel higher while its font is above 9 pixels.
  void Draw_Description(const TReport_Text& text, const TReport_Place& box = Description_Box);
  TReport_Painter& Painter() { return *f_painter; }

  std::unique_ptr<TXDirectDrawSurface> f_portrait;

 private:
  std::string f_class_name;
  std::int32_t f_report_help_section;
  std::unique_ptr<TReport_Painter> f_painter;
  std::unique_ptr<TDC_Bullet_Header_List> f_abilities;
  std::unique_ptr<TDC_Bullet_List> f_requirements;
  TReport_Place f_abilities_place = Abilities_Place, f_requirements_place = Requirements_Place;
};
