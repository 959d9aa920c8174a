// The planet top panel: what it reads of a live planet or of its replay
// copy, what the viewer may see of it, the production as it reaches the
// owner, the remembered owner of a planet seen partly, and where each value
// stands.
#include <algorithm>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Formats.h"
#include "empire/CargoItemList.h"
#include "empire/PlanetOwner.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "galaxy/SpaceObject_Planet.h"
#include "media/Display_Object.h"
#include "turn/MovementLog_ReplayObjects.h"
#include "ui/reports/DC_Report_Top_Panels.h"

namespace {

// Fills and lays out a planet's top panel. Set_Object takes a new planet, fixes how much of it may
// be shown and totals its production, then calls Update_Values; Read_Values reads the planet
// again, places the texts and rebuilds the help regions. Both go through Read_Planet, which copies
// either source into one TPlanet_Top_Values, so the layout code need not know which it was. The
// visibility, detail flag and production totals that Set_Object leaves are shared state:
// Read_Values uses them without working them out again.
constexpr int Planet_Help_Group = 79;
constexpr std::int32_t Planet_Row_1 = 28, Planet_Row_2 = 70, Planet_Row_3 = 92, Planet_Row_4 = 117;
// Right edges of the three resource columns, used by both the resource values in row 3 and the net
// amounts below them in row 4.
constexpr std::array<std::int32_t, 3> Planet_Resource_Columns{318, 401, 482};
constexpr std::array<int, 3> Planet_Resource_Colours{27, 28, 29};
constexpr int Planet_Fourth_Colour = 30, Planet_Fifth_Colour = 31;

// One help box: the entry it opens in the planet help group and its rectangle in panel pixels.
struct TPlanet_Top_Region {
  int Entry;
  std::int32_t Left, Top, Width, Height;
};

// Neighbouring boxes leave one pixel between them: entry 3 covers x 137 to 197 (137 + 61 = 198)
// and entry 4 starts at 199. Centred texts in Measure_Texts stand at left + width / 2, as 137 + 61
// / 2 = 167 for the first, so a moved box needs its text moved too.
constexpr std::array<TPlanet_Top_Region, 10> Planet_Regions{{{3, 137, 4, 61, 41},
                                                             {4, 199, 4, 61, 41},
                                                             {5, 261, 4, 126, 41},
                                                             {6, 388, 4, 99, 41},
                                                             {7, 137, 46, 123, 42},
                                                             {8, 261, 46, 94, 42},
                                                             {9, 356, 46, 64, 42},
                                                             {10, 421, 46, 66, 42},
                                                             {11, 137, 89, 350, 23},
                                                             {12, 137, 113, 350, 23}}};

// Gives null both when there is no object list and when the list returns none for the id, so
// callers need only one test.
TSpace_Object* Planet_Top_Live(std::int32_t id) {
  return Space_Object_List ? Space_Object_List->Get_Object_By_ID(id) : nullptr;
}

// Not the same as the panel's viewer: visibility is asked for the viewer, but the remembered owner
// and the cargo check are asked for this empire.
std::uint16_t Planet_Top_Current_Empire() {
  return static_cast<std::uint16_t>(Current_Empire_Number);
}

void Read_Live_Planet(TSpace_Object& planet, std::uint16_t viewer, TPlanet_Top_Values& v) {
  v.Owner = planet.Get_Owner_Empire();
  v.System = planet.System;
  v.Sector = planet.Sector;
  v.Visibility = planet.Get_Visibility(viewer);
  v.Picture_File = planet.Get_Picture_File(2);
  v.Portrait_File = planet.Get_Portrait_File(2);
  v.Name = planet.Get_Name();
  v.Physical_Type = planet.Get_Planet_Physical_Type_Name();
  v.Size = planet.Get_Planet_Size_Name();
  v.Atmosphere = planet.Get_Atmosphere_Name();
  v.Condition = planet.Get_Conditions_Text(false);
  v.Condition_Colour_Set = true;
  v.Condition_Colour = planet.Get_Display_Colour();
  // The planet numbers its resources from 1, the array from 0.
  for (int n = 1; n <= 3; ++n) v.Resources[std::size_t(n - 1)] = planet.Get_Resource_Value_Text(n);
  const TPlanet_Owner* colony = planet.Get_Planet_Owner();
  // Both tests are needed: the colony name is read through this pointer, so a planet counted as
  // colonized but without an owner record is shown as having no colony.
  v.Has_Colony = planet.Is_Colonized() && colony;
  if (v.Has_Colony) {
    v.Colony_Name = colony->Colony_Type;
    v.Population = planet.Get_Population_Text();
  }
  // The remembered owner is asked of TPlanet, not of the base class; an object of another type
  // keeps the value from the reset in Read_Planet.
  if (const auto* remembering = dynamic_cast<const TPlanet*>(&planet))
    v.Remembered_Owner = remembering->Get_Remembered_Owner(Planet_Top_Current_Empire());
  const TCargo_Item_List* cargo = planet.Get_Cargo();
  // Set_Object raises the visibility to 3 when this is true, whatever level the planet itself
  // reports.
  v.Holds_Current_Empire_Items =
      cargo && cargo->Count() > 0 && cargo->Has_Item_Of_Owner(Planet_Top_Current_Empire());
}

// The replay copy's twins; it keeps no pictures, colony name or condition
// colour.
void Read_Replay_Planet(const TMovement_Replay_SpaceObject& copy, std::uint16_t viewer,
                        TPlanet_Top_Values& v) {
  // Fields left unset here keep what Read_Planet's reset gave them, so the condition is drawn
  // without a colour of its own and no portrait help region is added.
  const TMovement_Object_Values& values = copy.Get_Values();
  v.Owner = values.Owner;
  v.System = values.System_Id;
  v.Sector = values.Location;
  v.Visibility = copy.Get_Visibility(viewer);
  v.Name = values.Name;
  v.Physical_Type = copy.Get_Planet_Physical_Type_Name();
  v.Size = copy.Get_Planet_Size_Name();
  v.Atmosphere = copy.Get_Atmosphere_Name();
  v.Condition = copy.Get_Planet_Condition_Text();
  for (int n = 1; n <= 3; ++n) v.Resources[std::size_t(n - 1)] = copy.Get_Planet_Resource_Text(n);
  v.Has_Colony = copy.Is_Owned_Planet();
  if (v.Has_Colony) v.Population = Population_To_Text(copy.Get_Population());
  v.Remembered_Owner = copy.Get_Remembered_Owner(Planet_Top_Current_Empire());
}

}  // namespace

TDC_Report_Planet_Top::TDC_Report_Planet_Top(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Report_Object_Top(
          direct_x, main_form,
          {"TDC_Report_Planet_Top", "Dlg_Report_Planet_Top.bmp", 19, 500, false}) {}

// Clears the values before looking for the planet, so after a false return they hold defaults and
// nothing of an earlier planet.
bool TDC_Report_Planet_Top::Read_Planet(TPlanet_Top_Values& values) const {
  values = TPlanet_Top_Values{};
  if (Replay()) {
    const TMovement_Replay_SpaceObject* copy =
        Movement_Replay_Objects ? Movement_Replay_Objects->Find_Object(f_object_id) : nullptr;
    if (!copy) return false;
    Read_Replay_Planet(*copy, f_viewing_player, values);
    return true;
  }
  TSpace_Object* planet = Planet_Top_Live(f_object_id);
  if (!planet) return false;
  Read_Live_Planet(*planet, f_viewing_player, values);
  return true;
}

// The order matters: the viewer and object id must be set before Read_Planet uses them, and the
// owner before Read_Production and the detail test. When the planet is not found, the help regions
// are already cleared and the totals are zero, and the panel is not updated.
void TDC_Report_Planet_Top::Set_Object(std::uint16_t player, bool full_view, std::int32_t no_click,
                                       std::int32_t, std::int32_t planet_id) {
  Clear_Help_Area_Regions();
  Set_Viewer(player, full_view);
  f_object_id = planet_id;
  f_remembered_owner = f_remembered_alliance = 0;
  f_details = false;
  f_no_click = no_click != 0;
  f_production.fill(0);
  f_net_resources.fill(0);
  f_found = Read_Planet(f_values);
  if (!f_found) return;
  Set_Owner(f_values.Owner);
  f_system = f_values.System;
  f_sector = f_values.Sector;
  // Having items of the current empire in the planet's cargo is enough for level 3, but not for
  // the details, which are decided further down.
  f_visibility = f_values.Holds_Current_Empire_Items ? 3 : f_values.Visibility;
  Load_Portrait(f_values.Picture_File);
  Read_Production();
  // The owner and a full view get both level 3 and the details, so f_details never stands without
  // level 3. This must precede Update_Values, since the texts and emblem depend on both.
  if (f_owner == player || full_view) {
    f_visibility = 3;
    f_details = true;
  }
  Update_Values();
}

// The planet's production and upkeep; the production only as far as its
// system delivers it to the owner.
void TDC_Report_Planet_Top::Read_Production() {
  TSpace_Object* planet = Replay() ? nullptr : Planet_Top_Live(f_object_id);
  // In a replay, or with no live planet, the totals stay at the zeros Set_Object filled in.
  if (!planet) return;
  TResource_Amounts upkeep{};
  planet->Get_Five_Totals(true, f_production);
  planet->Get_Maintenance_Cost(upkeep);
  TSystem* system = System_List ? System_List->Get_System(planet->System) : nullptr;
  // Without an owner or a system there is nothing to deliver through, and the raw production is
  // kept. A system found here also means that System_List is not null, so the next lines may use
  // it.
  if (f_owner != 0 && system) {
    const TColony_Totals_Rec totals = system->Get_Player_Colony_Totals(f_owner, false, nullptr);
    f_production = System_List->Get_Delivered_Production(f_owner, system->ID, totals, f_production);
  }
  // Upkeep is taken in full from the delivered amount, so the result can be negative: 500
  // delivered with 120 upkeep gives 380, but 50 delivered gives -70. Only the first three amounts
  // have a net value; the fourth and fifth are shown as produced.
  for (std::size_t n = 0; n < 3; ++n) f_net_resources[n] = f_production[n] - upkeep[n];
}

bool TDC_Report_Planet_Top::Read_Values() {
  f_remembered_owner = f_remembered_alliance = 0;
  // Read into a local first, so that a planet that has gone leaves f_values as it was; the
  // remembered owner is cleared even then.
  TPlanet_Top_Values values;
  if (!Read_Planet(values)) return false;
  f_values = values;
  Set_Owner(values.Owner);
  f_name = values.Name;
  f_status_icons.fill(TStatus_Icon_State{});
  // Status icons are asked of the live object only; in a replay they stay cleared.
  if (!Replay())
    Get_Fleet_Status_Icons(Planet_Top_Live(f_object_id), 0, 0, Planet_Top_Current_Empire(),
                           f_status_icons);
  // Only level 2 uses the remembered owner. At level 3 the emblem shows the real owner, and below
  // 2 neither is given.
  if (f_visibility == 2 && values.Remembered_Owner != 0) {
    f_remembered_owner = values.Remembered_Owner;
    f_remembered_alliance = Alliance_Of(f_remembered_owner);
  }
  // Texts and regions are both built from f_values, so they must follow its replacement above.
  Measure_Texts();
  Rebuild_Help_Regions();
  return true;
}

// Unowned planets and the viewer's own qualify; a full view of a foreign planet does not.
bool TDC_Report_Planet_Top::Shows_Status_Icons() const {
  return f_owner == 0 || f_owner == f_viewing_player;
}

// A remembered owner takes precedence over the real one. As it is set only at level 2, the real
// owner is marked as shown only at level 3.
TTop_Emblem TDC_Report_Planet_Top::Emblem() const {
  if (f_remembered_owner != 0) return {true, f_remembered_owner, f_remembered_alliance, true};
  return {f_visibility == 3, f_owner, f_owner_alliance, false};
}

// Rebuilds the whole text list each time. What can be read depends on two tests: the population
// needs level 3, while the colony name, production and net amounts need f_details. A foreign
// colony holding the current empire's cargo therefore shows its population but not its production.
void TDC_Report_Planet_Top::Measure_Texts() {
  using A = TText_Align;
  const TPlanet_Top_Values& v = f_values;
  f_texts.clear();
  // Takes the text by value, so the placed text passed in stays unchanged while the copy gets its
  // fixed colour.
  const auto coloured = [this](TTop_Panel_Text text, std::uint32_t colour) {
    text.Own_Colour = false;
    text.Colour = colour;
    f_texts.push_back(std::move(text));
  };
  f_texts.push_back(Place_Text(v.Physical_Type, A::Centre, 167, Planet_Row_1, 61));
  f_texts.push_back(Place_Text(v.Size, A::Centre, 229, Planet_Row_1, 61));
  f_texts.push_back(Place_Text(v.Atmosphere, A::Centre, 324, Planet_Row_1, 126));
  TTop_Panel_Text condition = Place_Text(v.Condition, A::Centre, 437, Planet_Row_1, 99);
  if (v.Condition_Colour_Set)
    coloured(condition, v.Condition_Colour);
  else
    f_texts.push_back(condition);
  if (v.Has_Colony && f_details)
    f_texts.push_back(Place_Text(v.Colony_Name, A::Centre, 198, Planet_Row_2, 123));
  if (v.Has_Colony && f_visibility == 3)
    f_texts.push_back(Place_Text(v.Population, A::Centre, 308, Planet_Row_2, 0));
  if (v.Has_Colony && f_details) {
    // The fifth amount stands left of the fourth: index 4 ends at x 417 and index 3 at 485, each
    // with its own colour.
    coloured(
        Place_Text(Real_To_Abbreviated_Plain_Text(f_production[4]), A::Right, 417, Planet_Row_2, 0),
        TDisplay_Object::Setting_Color(Planet_Fifth_Colour));
    coloured(
        Place_Text(Real_To_Abbreviated_Plain_Text(f_production[3]), A::Right, 485, Planet_Row_2, 0),
        TDisplay_Object::Setting_Color(Planet_Fourth_Colour));
  }
  for (std::size_t n = 0; n < 3; ++n) {
    const std::uint32_t colour = TDisplay_Object::Setting_Color(Planet_Resource_Colours[n]);
    coloured(Place_Text(v.Resources[n], A::Right, Planet_Resource_Columns[n], Planet_Row_3, 0),
             colour);
    if (v.Has_Colony && f_details)
      coloured(Place_Text(Real_To_Abbreviated_Plain_Text(f_net_resources[n]), A::Right,
                          Planet_Resource_Columns[n], Planet_Row_4, 0),
               colour);
  }
}

// Clears first, since it runs on every Read_Values and the regions would otherwise pile up. The
// portrait region is added only when its file exists.
void TDC_Report_Planet_Top::Rebuild_Help_Regions() {
  Clear_Help_Area_Regions();
  if (!f_values.Portrait_File.empty() && File_Exists(f_values.Portrait_File))
    Add_Help_Area_Region(2, 0, 0, f_values.Portrait_File, f_object_id, 6, 6, 128, 128);
  for (const TPlanet_Top_Region& r : Planet_Regions)
    Add_Help_Area_Region(1, Planet_Help_Group, r.Entry, std::string(), 0, r.Left, r.Top, r.Width,
                         r.Height);
  if (Shows_Status_Icons()) Add_Status_Icon_Regions();
}

// Keeps the base request but replaces its viewing empire with the current empire, so the report
// opened by a click is for that empire even when the panel was set for another player.
TReport_Request TDC_Report_Planet_Top::Click_Request() const {
  TReport_Request request = TDC_Report_Top_Base::Click_Request();
  request.Viewing_Empire = Planet_Top_Current_Empire();
  return request;
}
