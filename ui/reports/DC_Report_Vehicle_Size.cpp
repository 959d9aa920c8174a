// The vehicle size report: its fill for the current empire's values and
// the subject empire's ship set and maintenance, and where its texts stand.
#include "ui/reports/DC_Report_Vehicle_Size.h"

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Formats.h"
#include "core/Path_Settings.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "gamedata/Datafile_Empire_Main.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "rules/Abilities_Galaxy.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

namespace {

// Show_Item gathers everything about one hull size in a single pass, and Draw_Contents only places
// the stored texts. Two empires are involved: capacity and costs are evaluated for
// Current_Empire_Number, while the pictures and the maintenance come from the subject empire.
// Abilities and requirements do not go into f_texts but are handed to Fill_Abilities and
// Fill_Requirements. Costs must be known before maintenance, which is computed from them.
constexpr std::array<TReport_Help_Region, 8> Size_Rows{{{2, 6, 6, 128, 128},
                                                        {3, 137, 4, 350, 23},
                                                        {4, 137, 28, 175, 23},
                                                        {5, 313, 28, 174, 23},
                                                        {6, 137, 52, 350, 23},
                                                        {7, 137, 76, 350, 23},
                                                        {8, 1, 140, 489, 23},
                                                        {9, 1, 302, 489, 23}}};
// Right edges of the three resource columns, shared by the cost row at 55 and the maintenance row
// at 79.
constexpr std::array<std::int32_t, 3> Size_Columns{334, 409, 483};
constexpr int Size_Level_Word_Text = 3, Size_Ship_Upkeep_Ability = 65,
              Size_Unit_Upkeep_Ability = 213;

// The upkeep modifier of the size for its owner: ability 213 for unit
// sizes, 65 for the others.
std::int32_t Vehicle_Size_Report_Modifier(TVehicle_Size& size, std::uint16_t subject,
                                          std::int32_t extra_a, std::int32_t extra_b) {
  // Without a galaxy query the modifier is 0.
  TGalaxy_Abilities* galaxy = Get_Galaxy_Ability_Query();
  if (!galaxy) return 0;
  // The source has to be set before the total is asked for. Note that extra_b is passed ahead of
  // extra_a here, the reverse of this function's own parameters.
  galaxy->Set_Source(subject, extra_b, extra_a, Ability_Owner::Vehicle_Size, &size.Abilities);
  const std::uint16_t ability =
      size.Is_Unit() ? Size_Unit_Upkeep_Ability : Size_Ship_Upkeep_Ability;
  return galaxy->Total_Integer(subject, ability, 1, 0);
}

}  // namespace

TDC_Report_Vehicle_Size::TDC_Report_Vehicle_Size(TXDirectX* direct_x, TDisplay_Class* owner_window,
                                                 THost_Form* main_form)
    : TDC_Report_Simple(direct_x, Panel_Class_Name, owner_window, main_form, Size_Help_Section, 8,
                        9) {
  Load_Background_File();
}

std::string TDC_Report_Vehicle_Size::Get_Background_File() {
  return Path_Settings ? Path_Settings->Get_Dlg_Report_Vehicle_Size_Bitmap() : std::string();
}

// The size id is the object id cut to 16 bits, and the level travels in Word_Value.
void TDC_Report_Vehicle_Size::Show_Route(const TReport_Route& route) {
  const TReport_Request& r = route.Request;
  Show_Item(r.Viewing_Empire, r.Owning_Empire, r.Flag, r.Value_1, r.Value_2,
            std::uint16_t(r.Object_Id), r.Word_Value);
}

void TDC_Report_Vehicle_Size::Show_Item(std::uint16_t viewer, std::uint16_t subject,
                                        std::uint8_t show_all, std::int32_t extra_a,
                                        std::int32_t extra_b, std::uint16_t size_id,
                                        std::uint16_t level) {
  Clear_Help_Area_Regions();
  Add_Help_Regions(Size_Help_Section, Size_Rows);
  f_viewer = viewer;
  f_subject = subject;
  f_show_all = show_all;
  f_size_id = size_id;
  f_level = level;
  f_texts = {};
  // 0 means that no maintenance was charged; it stays so when the size is not found.
  f_maintenance_kind = 0;
  Free_Portrait();
  // The lists are emptied before the lookup, so an unknown size does not keep the abilities and
  // requirements of the last one.
  Clear_Lists();
  f_size = Get_Vehicle_Size(size_id);
  if (!f_size) return;
  TEmpire* owner = Empire_List ? Empire_List->Get_Empire(subject) : nullptr;
  // Without a subject empire there is no ship set to take pictures from. The report is still
  // filled, with no portrait and with zero maintenance.
  if (owner) {
    const std::string ship_set = owner->Get_Empire_Data().Get_Ship_Set_Name();
    std::string portrait, zoom;
    f_size->Get_Portrait_File(ship_set, 2, portrait);
    Load_Portrait(portrait);
    f_size->Get_Picture_File(ship_set, 2, zoom);
    if (!zoom.empty() && File_Exists(zoom)) Add_Zoom_Region(zoom, size_id);
  }
  const int current = Current_Empire_Number;
  auto& t = f_texts;
  // The closing bracket is added here, so the table text before the level has to open it. At level
  // 5 the line ends in " 5)".
  t[1] = Prepare_Text(f_size->Name + " " +
                          Main_Strings_Text(Sec::DC_Report_Vehicle_Size, Size_Level_Word_Text) +
                          " " + std::to_string(level) + ")",
                      290);
  t[2] = Prepare_Text(
      Real_Thousands_To_Text(float(f_size->Evaluate_Design_Formula(current, level))), 115);
  std::string type_name;
  f_size->Get_Vehicle_Type_Name(type_name);
  t[3] = Prepare_Text(type_name, 114);
  TResource_Amounts costs{};
  f_size->Cost.Evaluate(current, level, costs);
  // Set before the maintenance call, which takes the kind as an argument.
  f_maintenance_kind = f_size->Is_Unit() ? 2 : 1;
  const TResource_Amounts upkeep =
      owner ? owner->Get_Maintenance_Cost(
                  costs, f_maintenance_kind,
                  Vehicle_Size_Report_Modifier(*f_size, subject, extra_a, extra_b))
            : TResource_Amounts{};
  // Costs go to texts 4 to 6 and maintenance to 7 to 9. Draw_Contents reads each three as one
  // span, so these numbers must change in both places.
  for (std::size_t i = 0; i < 3; ++i) {
    t[4 + i] = Prepare_Text(Integer_To_Grouped_Text(costs[i]));
    t[7 + i] = Prepare_Text(Integer_To_Grouped_Text(upkeep[i]));
  }
  // Wrapped to the box here, once, so that drawing need not break the lines again.
  t[10] = Prepare_Wrapped_Text(f_size->Description, Description_Box);
  Fill_Abilities(&f_size->Abilities, Ability_Owner::Vehicle_Size, subject, level, extra_a, extra_b);
  std::vector<std::string> requirements;
  f_size->Get_Requirement_Descriptions(requirements);
  Fill_Requirements(requirements);
}

void TDC_Report_Vehicle_Size::Draw_Contents() {
  // After a failed lookup the texts are blank and there is nothing to place.
  if (!f_size) return;
  const auto& t = f_texts;
  Draw_Text_At(t[1], 197, 7);
  Draw_Text_Right(t[2], 306, 31);
  Draw_Text_Right(t[3], 482, 31);
  Draw_Resource_Row(std::span<const TReport_Text, 3>(&t[4], 3), Size_Columns, 55);
  Draw_Resource_Row(std::span<const TReport_Text, 3>(&t[7], 3), Size_Columns, 79);
  Draw_Description(t[10]);
}
