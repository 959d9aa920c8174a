// The damage type report: its three lists, the fill of the damage list from
// the record's effect, shield and armour tables, and where its texts stand.
#include "ui/reports/DC_Report_Damage_Type.h"

#include "core/Global_Formats.h"
#include "core/Path_Settings.h"
#include "gamedata/Datafile_DamageTypes.h"
#include "media/Display_Object.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "ui/reports/DC_Report_Container.h"
#include "ui/toolkit/DC_Bullet_List.h"

namespace {

// Each row is a help number followed by left, top, width and height within the panel. Rows 4 to 6
// are the heading bars above the three lists: row 4 spans 140 to 163, and the damage list below it
// starts at 167 and carries the same help number 4.
constexpr std::array<TReport_Help_Region, 5> Damage_Type_Rows{{{2, 52, 4, 435, 23},
                                                               {3, 4, 55, 483, 33},
                                                               {4, 1, 140, 489, 23},
                                                               {5, 1, 306, 489, 23},
                                                               {6, 1, 472, 489, 23}}};
constexpr TReport_Place Damage_Description_Box{10, 55, 474, 83};
// The first five are text numbers in this report's section of the main strings. Damage_List_Raise
// is not one of them: it is the vertical text offset given to the damage list.
constexpr int Damage_Effects_Header = 4, Damage_Amount_Label = 5, Damage_Shields_Header = 6,
              Damage_Bypass_Label = 7, Damage_Armour_Header = 8, Damage_List_Raise = -2;

std::string Damage_Text(int n) {
  return Main_Strings_Text(Sec::DC_Report_Damage_Type, n);
}

// Joins name, label text and value with single spaces, so the shield, armour and effect rows all
// read alike.
std::string Damage_Row(const std::string& name, int label, float value) {
  return name + " " + Damage_Text(label) + " " + Real_To_Text_2_Decimals(value);
}

}  // namespace

// The base class brings the abilities and requirements lists; the damage list is made here and has
// to be named, placed and added as a child by hand.
TDC_Report_Damage_Type::TDC_Report_Damage_Type(TXDirectX* direct_x, TDisplay_Class* owner_window,
                                               THost_Form* main_form)
    : TDC_Report_Simple(direct_x, Panel_Class_Name, owner_window, main_form, Damage_Help_Section, 5,
                        6),
      f_damage_list(std::make_unique<TDC_Bullet_Header_List>(direct_x, main_form)) {
  TDC_Bullet_Header_List& list = *f_damage_list;
  list.Set_Name_And_Bounds(std::string(Panel_Class_Name) + ".Damage List",
                           f_left + Damage_Place.Left, f_top + Damage_Place.Top, Damage_Place.Width,
                           Damage_Place.Height);
  list.f_transparent = true;
  list.f_hover_highlight = false;
  list.f_wrap_text = true;
  list.f_show_selection = false;
  list.f_text_offset_y = Damage_List_Raise;
  list.Set_Help_Info(Help_Region, Damage_Help_Section, 4, std::string(), 0);
  list.Set_Visible(true);
  Add_Child_Control(&list);
  Requirements_List().f_show_selection = false;
  Place_Lists(Damage_Abilities_Place, Damage_Requirements_Place);
  Add_Help_Regions(Damage_Help_Section, Damage_Type_Rows);
  // Paired with the free in the destructor, so the sheet of icons is held for as long as the panel
  // exists.
  if (Display_Object) Display_Object->Load_Damage_Types_Bitmap();
  // Called from this constructor's body because a virtual call made while the base class is still
  // being constructed would not reach this class's Get_Background_File.
  Load_Background_File();
}

TDC_Report_Damage_Type::~TDC_Report_Damage_Type() {
  if (Display_Object) Display_Object->Free_Damage_Types_Bitmap();
}

std::string TDC_Report_Damage_Type::Get_Background_File() {
  return Path_Settings ? Path_Settings->Get_Dlg_Report_DamageType_Bitmap() : std::string();
}

void TDC_Report_Damage_Type::Position_Children() {
  TDC_Report_Simple::Position_Children();
  // The base class knows nothing of the damage list, so it is moved here from the same constants
  // the constructor used. Its own name is passed back in to keep it.
  if (f_damage_list)
    f_damage_list->Set_Name_And_Bounds(f_damage_list->f_name, f_left + Damage_Place.Left,
                                       f_top + Damage_Place.Top, Damage_Place.Width,
                                       Damage_Place.Height);
}

void TDC_Report_Damage_Type::Show_Route(const TReport_Route& route) {
  const TReport_Request& r = route.Request;
  Show_Item(r.Viewing_Empire, r.Owning_Empire, r.Value_1, r.Value_2, r.Object_Id, r.Word_Value);
}

// The subject and the two extra values are accepted for the common request layout but not used.
void TDC_Report_Damage_Type::Show_Item(std::uint16_t viewer, std::uint16_t, std::int32_t,
                                       std::int32_t, std::int32_t damage_type_id,
                                       std::uint16_t level) {
  f_viewer = viewer;
  f_damage_type_id = damage_type_id;
  f_level = level;
  // Everything from the previous item is emptied before the lookup, so an unknown id leaves a
  // blank report and not a mixture of two.
  f_texts = {};
  Clear_Lists();
  f_damage_list->Clear_Items();
  f_damage_type = Get_Damage_Type(damage_type_id);
  if (!f_damage_type) return;
  f_texts[0] = Prepare_Text(f_damage_type->Name);
  // Wrapped to the same box that Draw_Contents later draws it in; the two uses must keep sharing
  // one constant.
  f_texts[1] = Prepare_Wrapped_Text(f_damage_type->Description, Damage_Description_Box);
  Fill_Damage_List();
  Fill_Abilities(&f_damage_type->Abilities, Ability_Owner::Damage_Type, 0, level);
  std::vector<std::string> requirements;
  f_damage_type->Requirements.Get_Descriptions(requirements);
  Fill_Requirements(requirements);
}

// Writes up to three groups, effects, shields and armour, in that order. A group with no entries
// gets no header either. It reads f_damage_type without a check, so Show_Item calls it after the
// null test.
void TDC_Report_Damage_Type::Fill_Damage_List() {
  TDC_Bullet_Header_List& list = *f_damage_list;
  const TDamage_Type& type = *f_damage_type;
  if (!type.Effects.empty()) {
    list.Add_Header(Damage_Text(Damage_Effects_Header), 1);
    std::int32_t n = 0;
    for (const TDamage_Effect_Entry& effect : type.Effects)
      list.Add_Bullet_Item(
          Damage_Row(Damage_Effect_Kind_Name(effect.Kind), Damage_Amount_Label, effect.Amount),
          ++n);
  }
  // The flag must match the table passed in, since the entry's name is fetched from the damage
  // type by number and not from the entries themselves.
  const auto add_levels = [&](const std::vector<TDamage_Level_Entry>& entries, int header,
                              bool shields) {
    if (entries.empty()) return;
    list.Add_Header(Damage_Text(header), 1);
    // The name lookups count from 1 and the vector from 0. Each entry gives two rows with the same
    // number, bypass before damage: three entries make six rows numbered 1, 1, 2, 2, 3, 3.
    for (int n = 1; n <= int(entries.size()); ++n) {
      std::string name;
      if (shields)
        type.Get_Shield_Entry_Name(n, name);
      else
        type.Get_Armor_Entry_Name(n, name);
      const TDamage_Level_Entry& entry = entries[std::size_t(n - 1)];
      list.Add_Bullet_Item(Damage_Row(name, Damage_Bypass_Label, entry.Bypass_Percent), n);
      list.Add_Bullet_Item(Damage_Row(name, Damage_Amount_Label, entry.Damage_Percent), n);
    }
  };
  add_levels(type.Shield_Entries, Damage_Shields_Header, true);
  add_levels(type.Armor_Entries, Damage_Armour_Header, false);
}

void TDC_Report_Damage_Type::Draw_Contents() {
  // Null before the first item and after an unknown id; the texts are empty then as well.
  if (!f_damage_type) return;
  // The picture takes screen positions, so the panel's corner is added, while the text calls below
  // are given places relative to the panel.
  if (Display_Object)
    Display_Object->Draw_Damage_Types_Picture(f_left + 8, f_top + 8, f_damage_type->Icon_Number);
  Draw_Text_At(f_texts[0], 112, 7);
  Draw_Description(f_texts[1], Damage_Description_Box);
}
