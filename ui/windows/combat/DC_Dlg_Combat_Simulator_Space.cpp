// The space combat simulator: its construction, the place of the
// simulation, the designs offered and the objects placed, the adding and
// removing, the fleet and cargo dialogs, the statistics and the ways it
// closes.
#include "ui/windows/combat/DC_Dlg_Combat_Simulator_Space.h"

#include <algorithm>
#include <set>
#include <utility>

#include "combat_model/Combat_Simulator.h"
#include "combat_model/Combat_Space_Movement.h"
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Formats.h"
#include "core/Path_Settings.h"
#include "empire/CargoItem.h"
#include "empire/CargoItemList.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_Ship.h"
#include "galaxy/SpaceObject_UnitGroup.h"
#include "gamedata/Datafile_GameSettings.h"
#include "media/Display_Object.h"
#include "rules/Datafile_Main_Strings.h"
#include "ui/toolkit/DC_List.h"
#include "ui/windows/management/DC_Dlg_Fleet_Transfer.h"
#include "ui/windows/management/DC_Dlg_Transfer_Cargo.h"

namespace {

using TSimulator = TDC_Dlg_Combat_Simulator_Space;

// Buttons in a group are made with the radio kind and those in group 0 with the plain kind; see
// the table in m_build_controls.
constexpr std::int32_t Simulator_Help_Kind = 1, Simulator_Plain_Kind = 1, Simulator_Radio_Kind = 4;
constexpr std::int32_t Simulator_Side_Group = 1, Simulator_Resolution_Group = 2;
// Line heights handed to the lists. Designs and objects take 42 and owner headings 34; the label
// above the home system's objects on the designs list also takes 42.
constexpr std::int32_t Tall_Item = 42, Short_Item = 34;

const std::string& Simulator_Text(int entry) {
  return Main_Strings_Text(Sec::DC_Dlg_Combat_Simulator_Space, entry);
}

// Gives null for an id below 1 or while there is no object list. An id kept from earlier may name
// an object that is gone, so callers test the result before they use it.
TSpace_Object* Simulator_Object(std::int32_t id) {
  return Space_Object_List && id > 0 ? Space_Object_List->Get_Object_By_ID(id) : nullptr;
}

// Looks the system up anew from the shared simulator values, so it follows whatever
// Choose_Location last stored there, and is null while that is 0.
TSystem* Simulator_System() {
  const std::int32_t system = Combat_Simulator_Values[Simulator_Value::System];
  return System_List && system > 0 ? System_List->Get_System(system) : nullptr;
}

const TEmpire* Simulator_Empire(int number) {
  return Empire_List && number > 0 ? Empire_List->Get_Empire(number) : nullptr;
}

// A design whose owner cannot be found gets an empty name, which places it ahead of the named
// owners in Get_Available_Designs.
std::string Owner_Name(const TVehicle_Design& design) {
  const TEmpire* owner = Simulator_Empire(std::uint16_t(design.Empire_Id));
  return owner ? owner->Get_Empire_Full_Name() : std::string();
}

// An owner heading's value: minus the owner's foreign alliance as the
// current empire sees it, else the owner's number.
std::int32_t Owner_Heading_Value(std::int32_t owner) {
  std::int32_t alliance = 0;
  if (Display_Object &&
      Display_Object->Get_Foreign_Alliance(Current_Empire_Number, owner, alliance))
    return -alliance;
  return owner;
}

// The first empty sector of the system's area; 0 when it has none.
std::int32_t Empty_Sector_Of(const TSystem& system) {
  if (!Game_Settings) return 0;
  for (std::int32_t y = Game_Settings->Grid_Min_Y; y <= Game_Settings->Grid_Max_Y; ++y)
    for (std::int32_t x = Game_Settings->Grid_Min_X; x <= Game_Settings->Grid_Max_X; ++x) {
      if (!Game_Settings->Is_In_System_Area(x, y)) continue;
      const std::int32_t sector = TGame_Settings::Make_Location(x, y);
      if (system.Count_Sector_Objects(sector) == 0) return sector;
    }
  return 0;
}

// Planets are not in this set because m_count tallies them in a branch of their own, together with
// their cargo.
bool Is_Stellar_Kind(std::uint8_t kind) {
  namespace K = Space_Object_Kind;
  return kind == K::Star || kind == K::Warp_Point || kind == K::Storm || kind == K::Comet ||
         kind == K::Asteroids;
}

}  // namespace

// The order matters: m_build_controls makes the two lists, and the fills at the end write into
// them without a null test. The fill of the vehicles list also zeroes the statistics and writes
// their texts.
TDC_Dlg_Combat_Simulator_Space::TDC_Dlg_Combat_Simulator_Space(TXDirectX* direct_x,
                                                               THost_Form* main_form)
    : TDC_Dlg_Base_Main(direct_x, main_form, true) {
  // The outcome is kept so that the destructor frees the planet pictures only if this window
  // loaded them.
  if (Display_Object) f_planets_loaded = Display_Object->Load_Planets_Bitmap();
  Set_Title(Simulator_Text(1));
  if (Path_Settings)
    Load_Background(Path_Settings->Get_Dlg_Combat_Simulator_Space_Bitmap(), Prefix);
  Setup_OK_Cancel_Buttons(Simulator_Text(2), true, 1, Simulator_Text(3), true, Cancel_Result);
  Hide_Panel_Buttons_1_To_7();
  m_build_controls();
  // Entry 0 of the statistics is left without a label, so that the numbers match the texts:
  // statistic 1 takes text 13, statistic 2 text 14, and so on.
  for (int n = 1; n <= Statistic_Count; ++n)
    f_statistics[std::size_t(n)].Label = Simulator_Text(12 + n);
  Fill_Designs_List();
  Fill_Vehicles_List();
}

// The child dialogs go first, then the lists, all while the window they were built on still
// exists. The result is written last, for the code that reads the shared simulator values once the
// window is gone.
TDC_Dlg_Combat_Simulator_Space::~TDC_Dlg_Combat_Simulator_Space() {
  f_fleet_transfer.reset();
  f_cargo.reset();
  f_vehicles.reset();
  f_designs.reset();
  if (f_planets_loaded && Display_Object) Display_Object->Free_Planets_Bitmap();
  Combat_Simulator_Values[Simulator_Value::Result] = f_close_result;
}

// The window is handed a plain pointer while the caller gets the ownership, so the caller must
// keep the list for as long as the window may use it.
std::unique_ptr<TDC_List> Make_Simulator_List(TDisplay_Class& window, const char* name, int side,
                                              int help_group, int help) {
  auto list = std::make_unique<TDC_List>(window.f_direct_x, window.f_main_form);
  Place_Simulator_List(list.get(), window, name, side);
  list->f_transparent = true;
  list->Set_Help_Info(Simulator_Help_Kind, help_group, help, std::string(), 0);
  list->Set_Visible(true);
  window.Add_Child_Control(list.get());
  return list;
}

// Side 0 is the left column and another value the right one. The left list spans 24 to 394 from
// the window's left edge and the right one starts at 400, which leaves a gap of 6. Positions are
// absolute, so this must run again when the window moves. A null list is passed over, so
// Position_Contents may run before the lists exist.
void Place_Simulator_List(TDC_List* list, const TDisplay_Class& window, const char* name,
                          int side) {
  if (list)
    list->Set_Name_And_Bounds(name, window.f_left + (side == 0 ? 24 : 400), window.f_top + 273, 370,
                              468);
}

// The highlight under the mouse is switched together with the list, so a disabled list does not
// still look as if it could be clicked.
void Enable_Simulator_List(TDC_List* list, bool enable) {
  if (!list) return;
  list->f_hover_highlight = enable;
  list->Set_Enabled(enable);
}

void TDC_Dlg_Combat_Simulator_Space::m_build_controls() {
  f_designs = Make_Simulator_List(*this, Designs_List_Name, 0, Help_Group, 3);
  // A double click goes through the same handler as the button, so the side chosen at that moment
  // applies to both.
  f_designs->f_on_double_click = [this](auto&&...) { Panel_Button_Clicked(Add_Button); };
  f_designs->f_on_right_click = [this](const std::string&, std::int32_t n, auto&&...) {
    if (const auto request = Design_Item_Report(n)) Open_Report_Frame(*request);
  };
  f_designs->f_on_draw_item = [this](const std::string&, std::int32_t, std::int32_t x,
                                     std::int32_t y, std::int32_t, std::int32_t, bool selected,
                                     const std::string& text, const std::string& key,
                                     bool) { m_draw_design_item(x, y, selected, text, key); };
  f_vehicles = Make_Simulator_List(*this, Vehicles_List_Name, 1, Help_Group, 4);
  f_vehicles->f_on_double_click = [this](auto&&...) { Panel_Button_Clicked(Remove_Button); };
  f_vehicles->f_on_right_click = [this](const std::string&, std::int32_t n, auto&&...) {
    if (const auto request = Vehicle_Item_Report(n)) Open_Report_Frame(*request);
  };
  f_vehicles->f_on_draw_item = [this](const std::string&, std::int32_t, std::int32_t x,
                                      std::int32_t y, std::int32_t, std::int32_t, bool selected,
                                      const std::string& text, const std::string& key,
                                      bool) { m_draw_vehicle_item(x, y, selected, text, key); };
  // Buttons 8 to 11 choose the side. Chosen_Side finds slot n at First_Side_Button + n - 1, so
  // their numbers must stay consecutive and in step with that constant. A group above 0 makes a
  // radio button, and one button in each such group starts pressed, so a side and a way to resolve
  // the combat are chosen from the start.
  const struct {
    std::int32_t Number;
    int Caption, Help;
    std::int32_t Group;
    bool Pressed;
  } Buttons[] = {{8, 22, 14, Simulator_Side_Group, true},
                 {9, 23, 15, Simulator_Side_Group, false},
                 {10, 24, 16, Simulator_Side_Group, false},
                 {11, 25, 17, Simulator_Side_Group, false},
                 {On_Screen_Button, 6, 7, Simulator_Resolution_Group, true},
                 {Strategic_Button, 7, 8, Simulator_Resolution_Group, false},
                 {Add_Button, 4, 5, 0, false},
                 {Remove_Button, 5, 6, 0, false},
                 {Fleets_Button, 8, 9, 0, false},
                 {Cargo_Button, 9, 10, 0, false},
                 {Background_Button, 10, 11, 0, false}};
  for (const auto& b : Buttons) {
    Setup_Panel_Button(b.Number, true, Simulator_Text(b.Caption),
                       b.Group > 0 ? Simulator_Radio_Kind : Simulator_Plain_Kind, b.Group,
                       b.Pressed);
    Set_Panel_Button_Help(b.Number, Simulator_Help_Kind, Help_Group, b.Help, std::string(), 0);
  }
  m_set_help_regions();
  Position_Contents();
}

void TDC_Dlg_Combat_Simulator_Space::m_set_help_regions() {
  // The old regions are cleared first, so calling this again does not pile up duplicates.
  Clear_Help_Area_Regions();
  Set_Title_Bar_Help(Simulator_Help_Kind, Help_Group, 1, std::string(), 0);
  Set_Bottom_Button_Help(1, Simulator_Help_Kind, Help_Group, 12, std::string(), 0);
  Set_Bottom_Button_Help(2, Simulator_Help_Kind, Help_Group, 13, std::string(), 0);
  Add_Help_Area_Region(Simulator_Help_Kind, Help_Group, 2, std::string(), 0, 21, 43, 289, 192);
  Add_Help_Area_Region(Simulator_Help_Kind, Help_Group, 3, std::string(), 0, 21, 246, 375, 23);
  Add_Help_Area_Region(Simulator_Help_Kind, Help_Group, 4, std::string(), 0, 397, 246, 375, 23);
}

// ==== The simulation ====

bool TDC_Dlg_Combat_Simulator_Space::New_Simulation() {
  Combat_Simulator_Begin();
  if (!Choose_Location()) {
    Show_Message(Simulator_Text(11), Simulator_Text(12));
    return false;
  }
  Combat_Simulator_Keep_Game(Combat_Simulator_Values[Simulator_Value::System]);
  Create_Simulator_Empires();
  if (TSystem* system = Simulator_System())
    for (int slot = 1; slot <= Combat_Simulator_Slots; ++slot)
      system->Set_Explored_By_Player(Combat_Get_Simulator_Empire(slot), true);
  Fill_Designs_List();
  Fill_Vehicles_List();
  return true;
}

// Stores the place in the shared values that the adding methods and the child dialogs read. A
// result other than 0 means a simulation is already under way: its place is kept, and the answer
// is whether its system can still be found.
bool TDC_Dlg_Combat_Simulator_Space::Choose_Location() {
  if (Combat_Simulator_Values[Simulator_Value::Result] != 0) return Simulator_System() != nullptr;
  Combat_Simulator_Values[Simulator_Value::System] = 0;
  Combat_Simulator_Values[Simulator_Value::Sector] = 0;
  if (!System_List) return false;
  // The player's home system is tried first and then the systems in number order. With home 5 and
  // seven systems the order is 5, 1, 2, 3, 4, 5, 6, 7; the second look at 5 changes nothing, since
  // it was full the first time.
  std::vector<std::int32_t> order;
  if (const TEmpire* player = Simulator_Empire(Current_Empire_Number))
    order.push_back(player->Home_System_Id);
  for (int n = 1; n <= System_List->Get_Count(); ++n) order.push_back(n);
  for (std::int32_t number : order) {
    const TSystem* system = number > 0 ? System_List->Get_System(number) : nullptr;
    if (!system) continue;
    if (const std::int32_t sector = Empty_Sector_Of(*system); sector > 0) {
      Combat_Simulator_Values[Simulator_Value::System] = number;
      Combat_Simulator_Values[Simulator_Value::Sector] = sector;
      return true;
    }
  }
  return false;
}

// A design is known if it is the empire's own or if that empire has a seen turn of 1 or more for
// it. The range test on the empire comes before the lookup, so a number beyond Seen_Turns counts
// as unseen. Designs of eliminated empires are left out. The pointers belong to the design list
// and hold only while its designs stay in place.
std::vector<const TVehicle_Design*> TDC_Dlg_Combat_Simulator_Space::Get_Available_Designs(
    std::uint16_t empire) {
  std::vector<const TVehicle_Design*> designs;
  for (int n = 1; Vehicle_Design_List && n <= Vehicle_Design_List->Count(); ++n) {
    const TVehicle_Design* design = Vehicle_Design_List->Get_Design(n);
    const int owner = std::uint16_t(design->Empire_Id);
    const bool known = owner == empire || (empire >= 1 && empire < int(design->Seen_Turns.size()) &&
                                           design->Seen_Turns[empire] >= 1);
    const TEmpire* owner_empire = Simulator_Empire(owner);
    if (!known || (owner_empire && owner_empire->Eliminated)) continue;
    // Units must also pass the capability test that m_add_selected repeats before it adds one, so
    // the two conditions have to change together.
    if (design->Is_Unit() && !design->Has_Capability(2)) continue;
    designs.push_back(design);
  }
  // Sorting by owner first puts an owner's designs side by side, which the headings in
  // Fill_Designs_List rely on. The sort is stable, so designs equal in owner and name, ignoring
  // case, keep their order from the design list.
  std::stable_sort(designs.begin(), designs.end(), [](const auto* a, const auto* b) {
    if (const std::int32_t c = Compare_Text_No_Case(Owner_Name(*a), Owner_Name(*b)); c != 0)
      return c < 0;
    return Compare_Text_No_Case(a->Name, b->Name) < 0;
  });
  return designs;
}

void TDC_Dlg_Combat_Simulator_Space::Fill_Designs_List() {
  f_designs->Clear_List();
  // Starts at -1, which no owner number can equal, so that the first design gets a heading even if
  // its owner is 0.
  int previous_owner = -1;
  for (const TVehicle_Design* design :
       Get_Available_Designs(std::uint16_t(Current_Empire_Number))) {
    const int owner = std::uint16_t(design->Empire_Id);
    if (owner != previous_owner)
      f_designs->Add_Unselectable_Item(Int_To_Text(Owner_Item),
                                       Int_To_Text(Owner_Heading_Value(owner)), Short_Item);
    previous_owner = owner;
    f_designs->Add_Item(Int_To_Text(Vehicle_Item), Int_To_Text(design->Id), Tall_Item);
  }
  f_designs->Add_Unselectable_Item(Int_To_Text(Label_Item), Simulator_Text(19), Tall_Item);
  const TEmpire* player = Simulator_Empire(Current_Empire_Number);
  const TSystem* home =
      player && System_List ? System_List->Get_System(player->Home_System_Id) : nullptr;
  // The label is already in the list at this point, so a player without a home system sees it with
  // nothing below it.
  if (!home) return;
  TLongintList ids;
  home->Get_Object_IDs(ids);
  for (int n = 1; n <= ids.Count(); ++n) {
    const TSpace_Object* object = Simulator_Object(ids.Get_Item(n));
    if (!object) continue;
    // Offers colonised planets and objects without an owner. A ship in the home system that
    // belongs to an empire fails both tests and is not listed.
    const bool colonised =
        object->Get_Kind() == Space_Object_Kind::Planet && object->Get_Planet_Owner() != nullptr;
    if (colonised || object->Get_Owner_Empire() == 0)
      f_designs->Add_Item(Int_To_Text(Stellar_Item), Int_To_Text(object->Id), Tall_Item);
  }
}

// Units in a ship's or planet's cargo go to statistic 4, while those in a unit group go to
// statistic 3. A ship that is not a base and carries 5 units thus adds 1 to statistic 1 and 5 to
// statistic 4. A unit group adds its units but not itself, and a kind not named here adds nothing.
void TDC_Dlg_Combat_Simulator_Space::m_count(std::uint8_t kind, const TSpace_Object& object) {
  const TCargo_Item_List* cargo = object.Get_Cargo();
  const std::int32_t units = cargo ? cargo->Count_Units() : 0;
  auto& s = f_statistics;
  if (kind == Space_Object_Kind::Planet) {
    ++s[6].Count;
    s[4].Count += units;
  } else if (kind == Space_Object_Kind::Ship) {
    ++s[object.Is_Base() ? 2 : 1].Count;
    s[4].Count += units;
  } else if (kind == Space_Object_Kind::Unit_Group) {
    s[3].Count += units;
  } else if (Is_Stellar_Kind(kind)) {
    ++s[7].Count;
  }
}

// Rebuilds both the list and the statistics from the ids of the placed objects, so it must run
// after each change to those objects. Ids whose object is gone are skipped here but stay in the id
// list.
void TDC_Dlg_Combat_Simulator_Space::Fill_Vehicles_List() {
  f_vehicles->Clear_List();
  for (auto& statistic : f_statistics) statistic.Count = 0;
  // Fleets are told apart by number and owner together, so fleet 1 of two empires counts as two.
  // The insert succeeds for the first ship of a fleet and fails for the next, so a fleet of six
  // counts once.
  std::set<std::pair<std::uint16_t, std::uint16_t>> fleets;
  int previous_owner = 0;
  for (int n = 1; n <= Combat_Simulator_Object_Ids.Count(); ++n) {
    const TSpace_Object* object = Simulator_Object(Combat_Simulator_Object_Ids.Get_Item(n));
    if (!object) continue;
    const int owner = object->Get_Owner_Empire();
    if (owner != previous_owner) {
      if (owner > 0) {
        f_vehicles->Add_Unselectable_Item(Int_To_Text(Owner_Item),
                                          Int_To_Text(Owner_Heading_Value(owner)), Short_Item);
        ++f_statistics[8].Count;
      } else {
        f_vehicles->Add_Unselectable_Item(Int_To_Text(Label_Item), Simulator_Text(21), Short_Item);
      }
    }
    previous_owner = owner;
    m_count(object->Get_Kind(), *object);
    if (object->Get_Fleet() > 0 &&
        fleets.insert({object->Get_Fleet(), std::uint16_t(owner)}).second)
      ++f_statistics[5].Count;
    f_vehicles->Add_Item(Int_To_Text(Vehicle_Item), Int_To_Text(object->Id), Tall_Item);
  }
  // The counts become visible text here, after the last object has been tallied.
  m_finish_statistics();
}

void TDC_Dlg_Combat_Simulator_Space::m_finish_statistics() {
  for (TSimulator_Statistic& statistic : f_statistics)
    statistic.Text = Real_To_Grouped_Text(statistic.Count);
}

// Returns the slot, not the empire's number; Combat_Get_Simulator_Empire turns the one into the
// other. The answer is 0 when no side button is pressed.
int TDC_Dlg_Combat_Simulator_Space::Chosen_Side() const {
  for (int slot = 1; slot <= Combat_Simulator_Slots; ++slot)
    if (Panel_Button_Is_Checked(First_Side_Button + slot - 1)) return slot;
  return 0;
}

// ==== Adding and removing ====

std::int32_t TDC_Dlg_Combat_Simulator_Space::m_add_ship(const TVehicle_Design& design,
                                                        std::uint16_t empire) {
  TShip ship;
  ship.System = Combat_Simulator_Values[Simulator_Value::System];
  ship.Sector = Combat_Simulator_Values[Simulator_Value::Sector];
  ship.Initialise_New_Ship(empire, design.Id, false, 0, true, true);
  ship.Repair_All_Components();
  ship.Fill_Supplies();
  ship.Fill_Ordnance();
  if (const TEmpire* owner = Simulator_Empire(empire))
    ship.Set_Crew_Values(owner->Race_Id, ship.Get_Crew_Maximum());
  ship.Recalculate_Values();
  ship.Restore_Shields();
  return Space_Object_List->Add_Object(ship);
}

// Units of one owner and vehicle type share a group. A group is judged by its first unit, so two
// different designs of the same type end up together, while a design of another type starts a new
// group.
std::int32_t TDC_Dlg_Combat_Simulator_Space::m_add_unit(const TVehicle_Design& design,
                                                        std::uint16_t empire) {
  const std::uint8_t type = design.Get_Vehicle_Type();
  for (int n = 1; n <= Combat_Simulator_Object_Ids.Count(); ++n) {
    TSpace_Object* group = Simulator_Object(Combat_Simulator_Object_Ids.Get_Item(n));
    const TVehicle_Design* first =
        group && group->Get_Kind() == Space_Object_Kind::Unit_Group && group->Get_Cargo()
            ? group->Get_Cargo()->Get_First_Unit_Design()
            : nullptr;
    if (!first || group->Get_Owner_Empire() != empire || first->Get_Vehicle_Type() != type)
      continue;
    group->Get_Cargo()->Add_Unit(empire, type, design.Id, true, true);
    group->Recalculate_Values();
    group->Fill_Supplies();
    group->Fill_Ordnance();
    group->Recalculate_Values();
    // The group's id is already recorded, so 0 tells m_add_selected that there is no new object to
    // add to the list.
    return 0;
  }
  TUnit_Group group;
  group.Owner = empire;
  group.Name = design.Name;
  group.System = Combat_Simulator_Values[Simulator_Value::System];
  group.Sector = Combat_Simulator_Values[Simulator_Value::Sector];
  group.Get_Cargo()->Add_Unit(empire, type, design.Id, true, true);
  // A group is of its units' type as the unit types list numbers it, as a
  // launched group is.
  if (const TCargo_Item* unit = group.Get_Cargo()->Get_Item(1))
    group.Unit_Type = std::uint16_t(unit->Get_Unit_Type_Number());
  group.Recalculate_Values();
  group.Fill_Supplies();
  group.Fill_Ordnance();
  group.Recalculate_Values();
  return Space_Object_List->Add_Object(group);
}

// Works on a new object of the same kind, so the one in the player's home system stays where it is
// with its owner. The copy goes to the chosen side and to the simulation's place. Returns 0 if the
// source is gone or no object of its kind can be created.
std::int32_t TDC_Dlg_Combat_Simulator_Space::m_add_stellar_copy(std::int32_t object_id,
                                                                std::uint16_t empire) {
  const TSpace_Object* source = Simulator_Object(object_id);
  if (!source) return 0;
  std::unique_ptr<TSpace_Object> copy = Create_Space_Object_Of_Kind(source->Get_Kind());
  if (!copy) return 0;
  copy->Copy_From(*source, 0);
  copy->Change_Owner(empire);
  copy->Set_Location(Combat_Simulator_Values[Simulator_Value::System],
                     Combat_Simulator_Values[Simulator_Value::Sector], true);
  copy->Fill_Supplies();
  copy->Fill_Ordnance();
  copy->Recalculate_Values();
  copy->Restore_Shields();
  return Space_Object_List->Add_Object(*copy);
}

// The selected line's text says what it is and its key which one: a design's id for a vehicle
// line, an object's id for a stellar line. The adding methods return the new object's id, or 0 if
// there is none to record.
void TDC_Dlg_Combat_Simulator_Space::m_add_selected(std::uint16_t empire) {
  TSystem* system = Simulator_System();
  const std::int32_t item = f_designs->Get_Selected_Index();
  if (!system || !Space_Object_List || item < 1) return;
  const std::string kind = f_designs->Get_Item_Text(item), key = f_designs->Get_Item_Key(item);
  if (kind.empty() || key.empty()) return;
  const std::int32_t value = Try_Text_To_Int(key).value_or(0);
  std::int32_t made = 0;
  if (kind == Int_To_Text(Vehicle_Item)) {
    const TVehicle_Design* design =
        Vehicle_Design_List ? Vehicle_Design_List->Get_Design_By_Id(value) : nullptr;
    if (!design) return;
    if (!design->Is_Unit())
      made = m_add_ship(*design, empire);
    else if (design->Has_Capability(2))
      made = m_add_unit(*design, empire);
  } else if (kind == Int_To_Text(Stellar_Item)) {
    made = m_add_stellar_copy(value, empire);
  }
  // After a unit has joined an existing group made is 0, so nothing is moved or recorded. A new
  // object is taken off the map and put back, and ends at the place it was created in.
  if (TSpace_Object* object = Simulator_Object(made)) {
    object->Set_Location(0, 0, false);
    object->Set_Location(Combat_Simulator_Values[Simulator_Value::System],
                         Combat_Simulator_Values[Simulator_Value::Sector], false);
    Combat_Simulator_Object_Ids.Add(made);
  }
  // This and the refill run even if no object was made, because a unit that joined a group changes
  // the unit count without adding a line.
  system->Update_Object_List();
  Fill_Vehicles_List();
  f_vehicles->Scroll_To_End();
}

// The line's kind is not checked. Headings cannot be selected, and an id must also be among the
// placed objects before anything is deleted, so an object of the real game is not removed from
// here.
void TDC_Dlg_Combat_Simulator_Space::m_remove_selected() {
  const std::int32_t item = f_vehicles->Get_Selected_Index();
  if (item < 1 || !Space_Object_List) return;
  const std::int32_t id = Try_Text_To_Int(f_vehicles->Get_Item_Key(item)).value_or(0);
  const std::int32_t index = id > 0 ? Combat_Simulator_Object_Ids.Index_Of(id) : 0;
  if (index < 1) return;
  Space_Object_List->Mark_Object_For_Deletion(id);
  Space_Object_List->Delete_Marked_Objects();
  Combat_Simulator_Object_Ids.Delete(index);
  Fill_Vehicles_List();
}

// ==== Child dialogs ====

void TDC_Dlg_Combat_Simulator_Space::m_open_fleet_transfer(std::uint16_t empire) {
  if (f_fleet_transfer) return;
  auto dialog = std::make_unique<TDC_Dlg_Fleet_Transfer>(f_direct_x, f_main_form);
  dialog->Setup(Combat_Simulator_Values[Simulator_Value::System],
                Combat_Simulator_Values[Simulator_Value::Sector], false, true, empire);
  f_fleet_transfer = std::move(dialog);
  Open_Modal_Child(*f_fleet_transfer, Fleet_Transfer_Name);
  Disable_Controls_For_Child();
}

void TDC_Dlg_Combat_Simulator_Space::m_open_cargo() {
  if (f_cargo) return;
  auto dialog = std::make_unique<TDC_Dlg_Transfer_Cargo>(f_direct_x, f_main_form);
  dialog->Set_Location(Combat_Simulator_Values[Simulator_Value::System],
                       Combat_Simulator_Values[Simulator_Value::Sector], true);
  dialog->Set_Setup_Mode();
  f_cargo = std::move(dialog);
  Open_Modal_Child(*f_cargo, Cargo_Name);
  Disable_Controls_For_Child();
}

// The counterpart of the two opening methods. The base class handles the name first, while the
// dialog still exists; then the dialog is hidden and destroyed and this window's controls come
// back. The refill is needed because the dialog may have changed fleets or cargo, and with them
// the statistics.
void TDC_Dlg_Combat_Simulator_Space::Kill_Child_Control(const std::string& name) {
  TDC_Dlg_Base_Main::Kill_Child_Control(name);
  if (name == Fleet_Transfer_Name && f_fleet_transfer) {
    f_fleet_transfer->Set_Visible(false);
    f_fleet_transfer.reset();
    Restore_Controls_After_Child();
    Fill_Vehicles_List();
  }
  if (name == Cargo_Name && f_cargo) {
    f_cargo->Set_Visible(false);
    f_cargo.reset();
    Restore_Controls_After_Child();
    Fill_Vehicles_List();
  }
}

// ==== Buttons and closing ====

void TDC_Dlg_Combat_Simulator_Space::Panel_Button_Clicked(std::int32_t number) {
  const std::uint16_t empire = std::uint16_t(Combat_Get_Simulator_Empire(Chosen_Side()));
  switch (number) {
    case Add_Button:
      m_add_selected(empire);
      break;
    case Remove_Button:
      m_remove_selected();
      break;
    case Fleets_Button:
      m_open_fleet_transfer(empire);
      break;
    case Cargo_Button:
      m_open_cargo();
      break;
    case Background_Button:
      // The result is set before Closing runs. Closing acts on 1 and on Cancel_Result, so this
      // value passes through unchanged and the placed objects are kept for the combat.
      f_close_result = Background_Result;
      Combat_Simulator_Values[Simulator_Value::Result] = Background_Result;
      Closing();
      Set_Kill_Object(true);
      break;
    default:
      break;
  }
}

// Takes back what New_Simulation and the adding methods did. The objects go before the empires
// that own them, and the kept game is restored last, once the simulation's own pieces are gone.
void TDC_Dlg_Combat_Simulator_Space::m_cancel_simulation() {
  if (Space_Object_List) {
    for (int n = 1; n <= Combat_Simulator_Object_Ids.Count(); ++n)
      if (Simulator_Object(Combat_Simulator_Object_Ids.Get_Item(n)))
        Space_Object_List->Mark_Object_For_Deletion(Combat_Simulator_Object_Ids.Get_Item(n));
    Space_Object_List->Delete_Marked_Objects();
  }
  Combat_Simulator_End();
  Remove_Simulator_Empires();
  // While the movement log is still silent: the update's own records would
  // otherwise outlive the simulation.
  if (System_List && Current_System_Number > 0)
    if (TSystem* current = System_List->Get_System(Current_System_Number)) current->Update();
  Combat_Simulator_Restore_Game();
  Combat_Simulator_Values[Simulator_Value::Result] = 0;
}

// Turns the OK button's plain 1 into the way of resolving that is pressed: with the strategic
// button down, 1 becomes Strategic_Result. It stays 1 if neither is pressed. Cancel undoes the
// simulation here, before the destructor runs; other results are left alone.
void TDC_Dlg_Combat_Simulator_Space::Closing() {
  if (f_close_result == 1)
    f_close_result = Panel_Button_Is_Checked(On_Screen_Button)   ? On_Screen_Result
                     : Panel_Button_Is_Checked(Strategic_Button) ? Strategic_Result
                                                                 : 1;
  else if (f_close_result == Cancel_Result)
    m_cancel_simulation();
}

void TDC_Dlg_Combat_Simulator_Space::Position_Contents() {
  Place_Simulator_List(f_designs.get(), *this, Designs_List_Name, 0);
  Place_Simulator_List(f_vehicles.get(), *this, Vehicles_List_Name, 1);
}

// The lists are switched separately because their hover highlight has to follow, which
// Enable_Simulator_List sees to.
void TDC_Dlg_Combat_Simulator_Space::Enable_All_Controls(bool enable) {
  TDC_Dlg_Base_Main::Enable_All_Controls(enable);
  Enable_Simulator_List(f_designs.get(), enable);
  Enable_Simulator_List(f_vehicles.get(), enable);
}
