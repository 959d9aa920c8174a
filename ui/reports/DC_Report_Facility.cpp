// The facility report: its fill for the current empire's values and the
// subject empire's maintenance, and where its texts stand.
#include "ui/reports/DC_Report_Facility.h"

#include "core/Global.h"
#include "core/Global_Formats.h"
#include "core/Path_Settings.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_Facility.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "rules/Abilities_Galaxy.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

namespace {

// Help entry number, then left, top, width and height within the panel. The last two entries are
// the header strips of the two lists; the others frame the portrait and the text fields.
constexpr std::array<TReport_Help_Region, 10> Facility_Rows{{{2, 6, 6, 128, 128},
                                                             {3, 137, 4, 259, 23},
                                                             {4, 397, 4, 90, 23},
                                                             {5, 137, 28, 202, 23},
                                                             {6, 340, 28, 147, 23},
                                                             {7, 137, 52, 350, 23},
                                                             {8, 137, 76, 350, 23},
                                                             {9, 137, 100, 350, 36},
                                                             {10, 1, 140, 489, 23},
                                                             {11, 1, 302, 489, 23}}};
// Shared by the cost row and the maintenance row, so the same resource stands in the same column
// in both.
constexpr std::array<std::int32_t, 3> Facility_Columns{334, 409, 483};
// Facility_Third_Modifier is an index counted from 0, so 2 picks the third of the four reals.
constexpr int Facility_Unit_Text = 13, Facility_Upkeep_Ability = 64, Facility_Object_Type = 3,
              Facility_Third_Modifier = 2;

std::string Facility_Report_Value(std::int32_t value) {
  return Real_To_Short_Text(value) + " " +
         Main_Strings_Text(Sec::Datafile_Facility, Facility_Unit_Text);
}

}  // namespace

// An object id of 1 or more asks that object for its modifiers; 0 or below totals the ability over
// the subject empire. An id that finds no object returns 0 and does not fall back to the empire's
// total.
std::int32_t Facility_Report_Maintenance_Modifier(std::uint16_t subject, std::int32_t object_id) {
  if (object_id >= 1) {
    TSpace_Object* object =
        Space_Object_List ? Space_Object_List->Get_Object_By_ID(object_id) : nullptr;
    if (!object) return 0;
    TFour_Reals modifiers{};
    object->Get_Maintenance_Modifiers(modifiers);
    // The conversion cuts the fraction towards zero: 12.9 becomes 12 and -3.7 becomes -3.
    return std::int32_t(modifiers[Facility_Third_Modifier]);
  }
  TEmpire* empire = Empire_List ? Empire_List->Get_Empire(subject) : nullptr;
  TGalaxy_Abilities* galaxy = Get_Galaxy_Ability_Query();
  if (!empire || !galaxy) return 0;
  // The query is shared, so it must be pointed at this empire before the total is taken.
  galaxy->Set_Source(subject, 0, 0, Ability_Owner::Empire, empire);
  return galaxy->Total_Integer(subject, Facility_Upkeep_Ability, 1, 0);
}

TDC_Report_Facility::TDC_Report_Facility(TXDirectX* direct_x, TDisplay_Class* owner_window,
                                         THost_Form* main_form)
    : TDC_Report_Simple(direct_x, Panel_Class_Name, owner_window, main_form, Facility_Help_Section,
                        10, 11) {
  Load_Background_File();
}

std::string TDC_Report_Facility::Get_Background_File() {
  return Path_Settings ? Path_Settings->Get_Dlg_Report_Facility_Bitmap() : std::string();
}

void TDC_Report_Facility::Show_Route(const TReport_Route& route) {
  const TReport_Request& r = route.Request;
  Show_Item(r.Viewing_Empire, r.Owning_Empire, r.Value_1, r.Value_2, r.Object_Id, r.Word_Value,
            r.Value_3);
}

void TDC_Report_Facility::Show_Item(std::uint16_t viewer, std::uint16_t subject, std::int32_t,
                                    std::int32_t, std::int32_t facility_id, std::uint16_t level,
                                    std::int32_t object_id) {
  // The regions are rebuilt at each fill because Add_Zoom_Region below adds one that belongs to
  // the facility shown; without the clearing, the region of an earlier facility would remain.
  Clear_Help_Area_Regions();
  Add_Help_Regions(Facility_Help_Section, Facility_Rows);
  f_viewer = viewer;
  f_subject = subject;
  f_facility_id = facility_id;
  f_level = level;
  f_texts = {};
  // Picture, texts and lists are emptied before the lookup, so an unknown facility id leaves a
  // blank report.
  Free_Portrait();
  Clear_Lists();
  f_facility = Get_Facility(facility_id);
  if (!f_facility) return;
  Load_Portrait(f_facility->Get_Picture_File(2));
  Add_Zoom_Region(f_facility->Get_Large_Portrait_File(2), facility_id);
  // The level values and costs are worked out for the current empire, while maintenance and
  // abilities below use the subject empire. The two can differ when another empire's facility is
  // shown.
  const int current = Current_Empire_Number;
  auto& t = f_texts;
  // The name is drawn from x 197, so a limit of 199 ends it at 396, just before the level's field
  // at 397.
  t[1] = Prepare_Text(f_facility->f_name, 199);
  t[2] = Prepare_Text(std::to_string(level));
  t[3] =
      Prepare_Text(Facility_Report_Value(f_facility->Evaluate_Level_Formula(current, level)), 155);
  t[4] =
      Prepare_Text(Facility_Report_Value(f_facility->Evaluate_Structure_Formula(current, level)));
  TResource_Amounts costs{};
  // The costs must be evaluated first, since the maintenance is derived from them.
  f_facility->f_cost.Evaluate(current, level, costs);
  f_modifier = Facility_Report_Maintenance_Modifier(subject, object_id);
  const TEmpire* owner = Empire_List ? Empire_List->Get_Empire(subject) : nullptr;
  // Without a subject empire the maintenance is shown as zeros, not left out.
  const TResource_Amounts upkeep =
      owner ? owner->Get_Maintenance_Cost(costs, Facility_Object_Type, f_modifier)
            : TResource_Amounts{};
  // Texts 5 to 7 take the costs and 8 to 10 the maintenance; Draw_Contents relies on these places.
  for (std::size_t i = 0; i < 3; ++i) {
    t[5 + i] = Prepare_Text(Integer_To_Grouped_Text(costs[i]));
    t[8 + i] = Prepare_Text(Integer_To_Grouped_Text(upkeep[i]));
  }
  t[11] = Prepare_Wrapped_Text(f_facility->f_description, Description_Box);
  Fill_Abilities(&f_facility->f_abilities, Ability_Owner::Facility, subject, level);
  std::vector<std::string> requirements;
  f_facility->Get_Requirement_Descriptions(requirements);
  Fill_Requirements(requirements);
}

void TDC_Report_Facility::Draw_Contents() {
  if (!f_facility) return;
  const auto& t = f_texts;
  Draw_Text_At(t[1], 197, 7);
  Draw_Text_Right(t[2], 483, 7);
  Draw_Text_Right(t[3], 334, 31);
  Draw_Text_Right(t[4], 483, 31);
  // A span of fixed size 3 must be given exactly three elements, here texts 5, 6 and 7; the next
  // row starts at text 8.
  Draw_Resource_Row(std::span<const TReport_Text, 3>(&t[5], 3), Facility_Columns, 55);
  Draw_Resource_Row(std::span<const TReport_Text, 3>(&t[8], 3), Facility_Columns, 79);
  Draw_Description(t[11]);
}
