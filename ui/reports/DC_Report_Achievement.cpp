// The achievement reports: the fill from the cultural or intelligence
// achievement record and where the icon and texts stand.
#include "ui/reports/DC_Report_Achievement.h"

#include "core/Path_Settings.h"
#include "gamedata/Datafile_CulturalAchievements.h"
#include "gamedata/Datafile_IntelligenceAchievements.h"
#include "ui/reports/DC_Report_Container.h"

namespace {

constexpr std::array<TReport_Help_Region, 5> Achievement_Rows{{{2, 52, 4, 344, 23},
                                                               {3, 397, 4, 90, 33},
                                                               {4, 4, 55, 483, 81},
                                                               {5, 1, 140, 489, 23},
                                                               {6, 1, 302, 489, 23}}};
// Show_Item wraps the description to this box and Draw_Contents draws it in the same box, so a
// change here moves both together.
constexpr TReport_Place Achievement_Description_Box{10, 55, 474, 78};
constexpr std::int32_t Achievement_Icon_X = 8, Achievement_Icon_Y = 8;

// Has the exact signature that TKind::Find holds, so the constructor of the cultural twin can pass
// its address.
TAchievement* Find_Cultural_Achievement(int number) {
  return Get_Cultural_Achievement(number);
}
TAchievement* Find_Intelligence_Achievement(int number) {
  return Get_Intelligence_Achievement(number);
}

}  // namespace

// The twins pass a temporary kind, so f_kind keeps a copy that the destructor, Show_Item and
// Draw_Contents can still read later. The picture set loaded here is paired with the free in the
// destructor.
TDC_Report_Achievement::TDC_Report_Achievement(TXDirectX* direct_x, TDisplay_Class* owner_window,
                                               THost_Form* main_form, const TKind& kind)
    : TDC_Report_Simple(direct_x, kind.Class_Name, owner_window, main_form, kind.Help_Section, 5,
                        6),
      f_kind(kind) {
  Add_Help_Regions(kind.Help_Section, Achievement_Rows);
  if (Display_Object) Display_Object->Load_Picture_Set(kind.Sheet);
  // Comes in this constructor and not in the base's, because it calls the virtual
  // Get_Background_File, which resolves to this class's override only once the bases are built.
  Load_Background_File();
}

TDC_Report_Achievement::~TDC_Report_Achievement() {
  if (Display_Object) Display_Object->Free_Picture_Set(f_kind.Sheet);
}

// Neither twin overrides this, so both stand on the same picture. The empty path returned without
// path settings makes Load_Background_File leave the panel without a background.
std::string TDC_Report_Achievement::Get_Background_File() {
  return Path_Settings ? Path_Settings->Get_Dlg_Report_CulturalAchievement_Bitmap() : std::string();
}

// For this report the request's Object_Id is the achievement's number and its Word_Value the
// level.
void TDC_Report_Achievement::Show_Route(const TReport_Route& route) {
  const TReport_Request& r = route.Request;
  Show_Item(r.Viewing_Empire, r.Owning_Empire, r.Value_1, r.Value_2, r.Object_Id, r.Word_Value);
}

// Old texts and lists are emptied before the lookup, so an unknown number leaves a blank report
// and a null Achievement(). The record found is borrowed from the achievement list, not owned.
void TDC_Report_Achievement::Show_Item(std::uint16_t viewer, std::uint16_t, std::int32_t,
                                       std::int32_t, std::int32_t achievement_id,
                                       std::uint16_t level) {
  f_viewer = viewer;
  f_achievement_id = achievement_id;
  f_level = level;
  f_texts = {};
  Clear_Lists();
  f_achievement = f_kind.Find(achievement_id);
  if (!f_achievement) return;
  f_texts[0] = Prepare_Text(f_achievement->Name);
  f_texts[1] = Prepare_Text(std::to_string(level));
  f_texts[2] = Prepare_Wrapped_Text(f_achievement->Description, Achievement_Description_Box);
  // The level reaches only the level text and the abilities; name, description and requirements
  // are read without it.
  Fill_Abilities(&f_achievement->Abilities, f_kind.Item_Type, 0, level);
  std::vector<std::string> requirements;
  f_achievement->Requirements.Get_Descriptions(requirements);
  Fill_Requirements(requirements);
}

void TDC_Report_Achievement::Draw_Contents() {
  if (!f_achievement) return;
  if (Display_Object) {
    // The icon needs screen coordinates: with the panel at 100, 50 it is drawn at 108, 58. The
    // texts below are given their places without f_left and f_top.
    const std::int32_t x = f_left + Achievement_Icon_X, y = f_top + Achievement_Icon_Y;
    if (f_kind.Sheet == TDisplay_Object::TPicture_Set::Cultural_Ach)
      Display_Object->Draw_Cultural_Ach_Picture(x, y, f_achievement->Picture_Number);
    else
      Display_Object->Draw_Intel_Ach_Picture(x, y, f_achievement->Picture_Number);
  }
  Draw_Text_At(f_texts[0], 112, 7);
  Draw_Text_Right(f_texts[1], 483, 7);
  Draw_Description(f_texts[2], Achievement_Description_Box);
}

// Supplies the cultural kind: help section 70, its ability owner, its sheet and its lookup. Sheet
// and Find have to belong together, as the sheet also decides which draw call receives the
// record's Picture_Number.
TDC_Report_Cultural_Achievement::TDC_Report_Cultural_Achievement(TXDirectX* direct_x,
                                                                 TDisplay_Class* owner_window,
                                                                 THost_Form* main_form)
    : TDC_Report_Achievement(
          direct_x, owner_window, main_form,
          {Panel_Class_Name, 70, Ability_Owner::Cultural_Achievement,
           TDisplay_Object::TPicture_Set::Cultural_Ach, &Find_Cultural_Achievement}) {}

TDC_Report_Intelligence_Achievement::TDC_Report_Intelligence_Achievement(
    TXDirectX* direct_x, TDisplay_Class* owner_window, THost_Form* main_form)
    : TDC_Report_Achievement(
          direct_x, owner_window, main_form,
          {Panel_Class_Name, 112, Ability_Owner::Intelligence_Achievement,
           TDisplay_Object::TPicture_Set::Intel_Ach, &Find_Intelligence_Achievement}) {}
