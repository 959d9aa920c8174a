// The simple report panels' common part: the two standard lists and their
// settings, the hover and zoom regions, the portrait, preparing texts in
// the fill and drawing them each frame.
#include "ui/reports/DC_Report_Simple.h"

#include "core/GameStringUtilities.h"
#include "media/Display_Object.h"
#include "media/XDX_DrawSurface.h"
#include "rules/Ability_Bullets.h"
#include "ui/toolkit/DC_Bullet_List.h"

namespace {

constexpr int Report_List_Text_Raise = -2;
// A description fitted at a character height above 9 pixels stands one
// pixel higher.
constexpr int Description_Raise_Below = -9;

// The settings both standard lists share: the page shows through, no hover
// bar, items laid out inside their row, texts a little higher.
void Simple_Report_List_Settings(TDC_List& list, const TReport_Place& place,
                                 const std::string& name, std::int32_t left, std::int32_t top) {
  // A place is panel-relative while a control's bounds take the panel's own left and top as well.
  // A panel at (100, 50) puts a list with place (4, 167) at (104, 217).
  list.Set_Name_And_Bounds(name, left + place.Left, top + place.Top, place.Width, place.Height);
  list.f_transparent = true;
  list.f_hover_highlight = false;
  list.f_wrap_text = true;
  list.f_text_offset_y = Report_List_Text_Raise;
}

}  // namespace

// The painter and class name are set up before the early return, so a panel without the standard
// lists can still prepare and draw texts. In such a panel both list pointers stay null for good,
// which is why the list methods below test for null first.
TDC_Report_Simple::TDC_Report_Simple(TXDirectX* direct_x, const std::string& class_name,
                                     TDisplay_Class* owner_window, THost_Form* main_form,
                                     std::int32_t help_section, std::int32_t abilities_help,
                                     std::int32_t requirements_help, bool standard_lists)
    : TDC_Report_Base(direct_x, class_name, owner_window, main_form),
      f_class_name(class_name),
      f_report_help_section(help_section),
      f_painter(Make_Report_Painter(direct_x)) {
  if (!standard_lists) return;
  f_abilities = std::make_unique<TDC_Bullet_Header_List>(direct_x, main_form);
  f_requirements = std::make_unique<TDC_Bullet_List>(direct_x, main_form);
  Simple_Report_List_Settings(*f_abilities, f_abilities_place, class_name + ".Abilities List",
                              f_left, f_top);
  // The list positions come from the panel's left and top as they stand during construction.
  // Position_Children computes them again from the same places whenever the panel moves its
  // children.
  Simple_Report_List_Settings(*f_requirements, f_requirements_place,
                              class_name + ".Requirements List", f_left, f_top);
  f_abilities->f_show_selection = false;
  Set_List_Help(help_section, abilities_help, requirements_help);
  for (TDC_List* list :
       {static_cast<TDC_List*>(f_abilities.get()), static_cast<TDC_List*>(f_requirements.get())}) {
    // The parent is handed plain pointers here. The two unique_ptr members keep ownership, so the
    // lists live as long as this panel holds them.
    list->Set_Visible(true);
    Add_Child_Control(list);
  }
}

// Defined here because the header just forward declares the two list classes, and deleting through
// unique_ptr needs their full definitions.
TDC_Report_Simple::~TDC_Report_Simple() {
  Free_Portrait();
  f_requirements.reset();
  f_abilities.reset();
}

// The base's surfaces come first and a failure there ends the load, so the portrait is not
// attempted. A panel without a portrait still succeeds, because Reload_Portrait returns true for
// it.
bool TDC_Report_Simple::Load_Surfaces() {
  if (!TDC_Report_Base::Load_Surfaces()) return false;
  return Reload_Portrait();
}

bool TDC_Report_Simple::Reload_Portrait() {
  if (!f_portrait || !Display_Object) return true;
  // The name has to be copied before Free_Portrait, since Image belongs to the surface that call
  // destroys.
  const std::string file = f_portrait->Image;
  Free_Portrait();
  return Display_Object->Create_Surface(file, f_portrait, f_class_name + "_f_dds_Portrait", 1);
}

void TDC_Report_Simple::Handle_Mouse_Down(std::int32_t, std::uint8_t, std::int32_t x,
                                          std::int32_t y) {
  Check_Zoom_Image_Click(x, y);
}

// Later steps paint over earlier ones: background, portrait, then the derived panel's texts. Done
// is called after Draw_Contents, so all text a panel draws through the painter has to be drawn
// inside that override.
void TDC_Report_Simple::Draw_Control() {
  TDC_Report_Base::Draw_Control();
  if (f_portrait && Display_Object)
    Display_Object->Draw_Surface(f_left + Portrait_Place.Left, f_top + Portrait_Place.Top,
                                 f_portrait->DDBS());
  Draw_Contents();
  f_painter->Done();
}

// Reapplies the stored places against the panel's current left and top, keeping each list's name.
// One null test covers both lists because the constructor creates them together or not at all.
void TDC_Report_Simple::Position_Children() {
  if (!f_abilities) return;
  f_abilities->Set_Name_And_Bounds(f_abilities->f_name, f_left + f_abilities_place.Left,
                                   f_top + f_abilities_place.Top, f_abilities_place.Width,
                                   f_abilities_place.Height);
  f_requirements->Set_Name_And_Bounds(f_requirements->f_name, f_left + f_requirements_place.Left,
                                      f_top + f_requirements_place.Top, f_requirements_place.Width,
                                      f_requirements_place.Height);
}

void TDC_Report_Simple::Add_Help_Regions(std::int32_t section,
                                         std::span<const TReport_Help_Region> regions) {
  // The regions are passed on panel-relative, without f_left and f_top, unlike the bounds of the
  // lists.
  for (const TReport_Help_Region& r : regions)
    Add_Help_Area_Region(Help_Region, section, r.Entry, std::string(), 0, r.Left, r.Top, r.Width,
                         r.Height);
}

void TDC_Report_Simple::Set_List_Help(std::int32_t section, std::int32_t abilities,
                                      std::int32_t requirements) {
  if (!f_abilities) return;
  f_abilities->Set_Help_Info(Help_Region, section, abilities, std::string(), 0);
  f_requirements->Set_Help_Info(Help_Region, section, requirements, std::string(), 0);
}

// The region covers exactly the rectangle where the portrait is drawn, so a change to
// Portrait_Place moves both together.
void TDC_Report_Simple::Add_Zoom_Region(const std::string& file, std::int32_t index) {
  Add_Help_Area_Region(Zoom_Region, 0, index, file, 0, Portrait_Place.Left, Portrait_Place.Top,
                       Portrait_Place.Width, Portrait_Place.Height);
}

// The surface is stopped before it is released. Calling this with no portrait is harmless, so
// callers need no test of their own.
void TDC_Report_Simple::Free_Portrait() {
  if (f_portrait) f_portrait->Stop();
  f_portrait.reset();
}

// The old portrait goes first, so an empty name or a missing file leaves the panel with no picture
// instead of the previous item's. The argument must not refer to the current portrait's Image,
// which is destroyed before it is read.
void TDC_Report_Simple::Load_Portrait(const std::string& file) {
  Free_Portrait();
  if (file.empty() || !File_Exists(file) || !Display_Object) return;
  Display_Object->Create_Surface(file, f_portrait, f_class_name + "_f_dds_Portrait", 1);
}

TReport_Text TDC_Report_Simple::Prepare_Text(const std::string& text, std::int32_t fit_width,
                                             int font) {
  TReport_Text prepared{text, font};
  if (fit_width > 0) prepared.Height = f_painter->Fit_Text_Width(font, text, fit_width);
  // The width is measured at the fitted height, so it has to follow the fit. Draw_Text_Right
  // relies on it later and does no measuring while drawing.
  prepared.Width = f_painter->Text_Width(font, prepared.Height, text);
  return prepared;
}

// Width stays 0 for a wrapped text, so the result suits Draw_Description and not Draw_Text_Right,
// which would start it at the right edge.
TReport_Text TDC_Report_Simple::Prepare_Wrapped_Text(const std::string& text,
                                                     const TReport_Place& box, int font) {
  TReport_Text prepared{text, font};
  prepared.Height =
      f_painter->Fit_Wrapped_Height(font, box.Width, box.Height, text, prepared.Line_Height);
  return prepared;
}

void TDC_Report_Simple::Fill_Abilities(const TGalaxy_Abilities::TSource_Object& source,
                                       std::uint8_t item_type, std::uint16_t empire,
                                       std::int32_t level, std::int32_t location,
                                       std::int32_t system) {
  if (!f_abilities) return;
  f_abilities->Clear_Items();
  Fill_Ability_Bullets_For_Source(true, *f_abilities, empire, level, source, item_type, location,
                                  system);
}

void TDC_Report_Simple::Fill_Requirements(const std::vector<std::string>& texts) {
  if (!f_requirements) return;
  f_requirements->Clear_Items();
  // Empty texts get no bullet, so a caller may pass blanks without leaving gaps. The order of the
  // others is kept.
  for (const std::string& text : texts)
    if (!text.empty())
      f_requirements->Add_Wrapped_Item(text, std::string(), TDC_Bullet_List::Paragraph_Line_Height,
                                       f_requirements->Get_Item_Width());
}

void TDC_Report_Simple::Clear_Lists() {
  if (!f_abilities) return;
  f_abilities->Clear_Items();
  f_requirements->Clear_Items();
}

void TDC_Report_Simple::Place_Lists(const TReport_Place& abilities,
                                    const TReport_Place& requirements) {
  // The places are stored before Position_Children runs because it reads them. They then hold for
  // later moves of the panel too.
  f_abilities_place = abilities;
  f_requirements_place = requirements;
  Position_Children();
}

// Takes panel-relative coordinates and adds the panel's left and top. An empty text draws nothing,
// so cleared TReport_Text values can be passed as they are.
void TDC_Report_Simple::Draw_Text_At(const TReport_Text& text, std::int32_t x, std::int32_t y,
                                     TColor colour) {
  if (text.Text.empty()) return;
  f_painter->Draw_Text(text.Font, text.Height, colour, f_left + x, f_top + y, text.Text);
}

void TDC_Report_Simple::Draw_Text_Right(const TReport_Text& text, std::int32_t right,
                                        std::int32_t y, TColor colour) {
  // With a right edge of 265 and a measured width of 20 the text starts at 245.
  Draw_Text_At(text, right - text.Width, y, colour);
}

void TDC_Report_Simple::Draw_Resource_Row(std::span<const TReport_Text, 3> texts,
                                          std::span<const std::int32_t, 3> rights, std::int32_t y) {
  // The spans' fixed size of 3 makes the compiler reject lists of another known length. The
  // colours are the consecutive settings 27, 28 and 29.
  for (std::size_t i = 0; i < 3; ++i)
    Draw_Text_Right(texts[i], rights[i], y,
                    TDisplay_Object::Setting_Color(Resource_Colour_1 + int(i)));
}

void TDC_Report_Simple::Draw_Description(const TReport_Text& text, const TReport_Place& box) {
  if (text.Text.empty()) return;
  // Fitted heights are negative here, so below -9 means a larger font. In the default box with top
  // 101, a height of -12 draws at 100, while -9 or 0 draws at 101.
  const std::int32_t top = text.Height < Description_Raise_Below ? box.Top - 1 : box.Top;
  f_painter->Draw_Wrapped_Text(text.Font, text.Height, f_left + box.Left, f_top + top, box.Width,
                               box.Height, text.Text, text.Line_Height);
}
