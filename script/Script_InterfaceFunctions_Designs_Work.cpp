// Interface functions for scripts: building a design - the empire's layouts
// and design names, new design names, components placed slot by slot, and
// the work design made a permanent design of the empire.

#include <utility>

#include "core/Debug_Log.h"
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Formats.h"
#include "core/Global_Random.h"
#include "core/Path_Settings.h"
#include "empire/Empire.h"
#include "empire/VehicleDesignList.h"
#include "gamedata/Datafile_Inventory_Layout.h"
#include "gamedata/Datafile_ShipCompEnhancement.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "rules/Datafile_Main_Strings.h"
#include "script/Script_InterfaceFunctions.h"
#include "script/Script_InterfaceFunctions_Designs.h"
#include "script/Script_InterfaceFunctions_Objects.h"
#include "script/Script_InterfaceFunctions_Table.h"

std::unique_ptr<TVehicle_Design> Work_Design;
std::unique_ptr<std::vector<std::string>> Design_Name_List;
// Set when a script's own load was tried, so that clean-up frees those layouts and leaves alone
// layouts a script did not load.
bool Script_Layouts_Loaded = false;
std::unique_ptr<TLongintList> Empire_Design_Ids;

// Ends the state of a run. It can be called again without harm, since the pointers are then empty
// and the flag is false.
void Free_Design_Interface_State() {
  Design_Name_List.reset();
  Work_Design.reset();
  // The flag guards the call: without it, layouts loaded elsewhere would be freed too. It is
  // cleared right after, so a second call does not free again.
  if (Script_Layouts_Loaded) Free_Inventory_Layouts();
  Script_Layouts_Loaded = false;
  Empire_Design_Ids.reset();
}

namespace {

std::string Interface_Text(int entry) {
  return Main_Strings_Text(Sec::Script_InterfaceFunctions_Implementation, entry);
}

// Loads the empire's layout file unless it is missing or loaded already.
bool Load_Empire_Layouts(const TEmpire& empire) {
  const std::string file = empire.Get_Empire_Data().Get_Inventory_Layout_File(File_Name_Full);
  // False covers three cases: the empire names no file, the file does not exist, or it is the one
  // loaded now. In all three nothing is loaded and the flag stays false.
  if (file.empty() || !File_Exists(file) || Compare_Text_No_Case(file, Inventory_Layout_File) == 0)
    return false;
  // Set before the load, not after it, so that layouts read before an error are still freed at
  // clean-up.
  Script_Layouts_Loaded = true;
  std::vector<std::string> errors;
  // A load that returns true but reports errors counts as failed.
  return Load_Inventory_Layouts(file, &errors) && errors.empty();
}

// The three amounts abbreviated, each followed by its resource.
std::string Amounts_Text(const TResource_Amounts& amounts) {
  return Integer_To_Abbreviated_Text(amounts[0]) + " Min, " +
         Integer_To_Abbreviated_Text(amounts[1]) + " Org, " +
         Integer_To_Abbreviated_Text(amounts[2]) + " Rad";
}

void Dump_Component(const TVehicle_Comp_Rec& record) {
  const auto line = [](const std::string& label, const std::string& value) {
    Write_Debug_Log_Line(27, label + value);
  };
  line("    ------------------------", "");
  const TShip_Component* component = record.Get_Definition();
  // The rest of the dump needs the definition for the name, so a record without one is logged as
  // an error and ends here.
  if (!component) return line("    Comp Name:              ", "ERROR");
  line("    Comp Name:              ", component->Name);
  line("    Comp Section:           ", std::to_string(record.Section));
  line("    Comp ID:                ", std::to_string(record.Component_Id));
  line("    Comp Level:             ", std::to_string(record.Level));
  line("    Comp Enh ID:            ", std::to_string(record.Enhancement_Id));
  line("    Comp Enh Lvl:           ", std::to_string(record.Enhancement_Level));
  line("    Inv Slot ID:            ", std::to_string(record.Slot_Id));
  line("    Pixel X:                ", std::to_string(record.Pixel_X));
  line("    Pixel Y:                ", std::to_string(record.Pixel_Y));
  line("    Comp Deck Level:        ", std::to_string(record.Deck_Level));
  line("    Comp Owner:             ", std::to_string(record.Empire_Id));
  line("    Comp Tonn Dmg:          ", std::to_string(record.Damage));
  line("    Comp Tonn Struct:       ", std::to_string(record.Structure));
  line("    Comp Tonn Space Taken:  ", std::to_string(record.Space_Taken));
  line("    Comp Supply Amt Used:   ", Real_To_Text_2_Decimals(record.Supply_Used));
  line("    Comp Ord Amt Used:      ", Real_To_Text_2_Decimals(record.Ordnance_Used));
  line("    Comp Cost:              ", Amounts_Text(record.Cost));
  line("    Weapon Type:            ", std::to_string(record.Weapon_Type));
}

void Dump_Design(TVehicle_Design& design) {
  const auto line = [](const std::string& label, const std::string& value) {
    Write_Debug_Log_Line(27, label + value);
  };
  // Stays empty in the log when the design has no vehicle size.
  std::string vehicle_type;
  if (const TVehicle_Size* size = design.Get_Vehicle_Size())
    size->Get_Vehicle_Type_Name(vehicle_type);
  line("===============================", "");
  line("Create_Permanent_Vehicle_Design", "");
  line("  Name:                ", design.Name);
  line("  ID:                  ", std::to_string(design.Id));
  line("  Owner:               ", std::to_string(design.Empire_Id));
  line("  General Type:        ", design.General_Type);
  line("  Design Class Name:   ", design.Design_Class_Name);
  line("  Date Created:        ", std::to_string(design.Date_Created));
  line("  Obsolete:            ", Boolean_To_Yes_No_Text(design.Obsolete));
  line("  Has Been Used:       ", Boolean_To_Yes_No_Text(design.Has_Been_Used));
  line("  Space Mvt:           ", std::to_string(design.Space_Movement));
  line("  Ground Mvt:          ", std::to_string(design.Ground_Movement));
  line("  AI Design Type:      ", design.AI_Design_Type);
  line("  Cost:                ", Amounts_Text(design.Cost));
  line("  Maint Cost:          ", Amounts_Text(design.Get_Maintenance_Cost()));
  line("  Vehicle Type:        ", vehicle_type);
  line("  Vehicle Size ID:     ", std::to_string(design.Vehicle_Size_Id));
  line("  Vehicle Size Level:  ", std::to_string(design.Vehicle_Size_Level));
  line("  Total Tonn Space:    ", std::to_string(design.Total_Tonnage_Space));
  line("  Total Tonn Struct:   ", std::to_string(design.Total_Tonnage_Structure));
  line("  Stratagem:           ", design.Get_Stratagem_Name());
  line("  Components", "");
  // Components count from 1 up to and including the count, and positions without a record are
  // skipped.
  for (std::int32_t n = 1; n <= design.Get_Component_Count(); ++n)
    if (const TVehicle_Comp_Rec* record = design.Get_Components().Get_Component(n))
      Dump_Component(*record);
}

// Names of the list drawn at random, each with the suffix, until one no
// design has; the last drawn, or empty when the list is empty.
std::string Draw_Name(const std::string& suffix, bool& in_use) {
  // A copy, so that names drawn here are struck from it and not from the shared list, which later
  // rounds and calls draw from again.
  std::vector<std::string> names = *Design_Name_List;
  std::string candidate;
  // Starts as true so that an empty list reports no free name and the caller goes on to its next
  // round.
  in_use = true;
  for (int draws = 1; in_use && !names.empty() && draws <= 1000; ++draws) {
    // The draw is from 1 to the number of names left, and 1 is taken off for the vector index:
    // with 40 names the index runs from 0 to 39.
    const auto k = std::size_t(Random_Integer(1, std::int32_t(names.size())) - 1);
    candidate = names[k] + suffix;
    // Striking out the drawn name means no entry is tried twice in a round. The loop therefore
    // ends after as many draws as there are names, or after 1000 in a longer list.
    names.erase(names.begin() + std::ptrdiff_t(k));
    // Names are checked against the listed designs. This needs Vehicle_Design_List, which
    // Interface_New_Design_Name tests before it calls here.
    in_use = Vehicle_Design_List->Find_Design_Id_By_Name(candidate) > 0;
  }
  return candidate;
}

std::string Numbered_Name(const TEmpire& empire) {
  std::string candidate;
  // Tries the numbers in order and stops at the first unused name: with 1 and 2 taken the answer
  // ends in 3. Were all of them taken, the last one tried would be returned.
  for (std::int32_t n = 1; n <= 100001; ++n) {
    candidate = empire.Empire_Name + " " + Interface_Text(4) + " " + std::to_string(n);
    if (Vehicle_Design_List->Find_Design_Id_By_Name(candidate) == 0) break;
  }
  return candidate;
}

// No component sits in the slot on the deck level: no record there, or an
// empty one (has_record tells which).
bool Is_Free(const TVehicle_Design& design, int slot, int deck, bool& has_record) {
  // Find_Component also reports a position, which is not needed here.
  std::int32_t index = 0;
  const TVehicle_Comp_Rec* record =
      design.Get_Components().Find_Component(slot, std::uint8_t(deck), index);
  has_record = record != nullptr;
  // A record with component 0 still counts as free. Find_Layout_Slot relies on has_record to tell
  // it from a slot without a record.
  return !record || record->Component_Id == 0;
}

}  // namespace

int Find_Layout_Slot(const TVehicle_Design& design, const TInventory_Layout& layout, int section,
                     int mode, int order, int& deck) {
  // Counts the section's slots across the levels, occupied ones included. With 4 such slots in the
  // layout, level 1 has numbers 1 to 4 and level 2 has 5 to 8, so order 6 means the second one on
  // level 2.
  int counted = 0;
  // deck is the caller's variable and holds the level of the slot when one is returned. After a
  // search without success it is left at 4 and has no meaning.
  for (deck = 1; deck <= 3; ++deck) {
    int taken = 0;
    for (int step = 1; step <= layout.Slot_Count; ++step) {
      // Mode 1 with order 2 walks backwards: with 10 slots, step 1 looks at slot 10 and step 10 at
      // slot 1. Mode 2 walks forwards whatever the order is.
      const int slot = mode == 1 && order == 2 ? layout.Slot_Count + 1 - step : step;
      if (layout.Get_Slot(slot).Slot_Type != section) continue;
      ++counted;
      bool has_record = false;
      if (!Is_Free(design, slot, deck, has_record)) continue;
      // Mode 1 stops at the first free slot. With an order other than 1 or 2 it returns nothing
      // here, and the search ends with 0.
      if (mode == 1 && (order == 1 || order == 2)) return slot;
      // Does not return at once, so a later fitting slot of the same level replaces an earlier
      // one. order matters just for slots with an empty record; a slot without a record fits in
      // any case.
      if (mode == 2 && (!has_record || counted == order)) taken = slot;
    }
    // Checked after the whole level, so a lower level with a fitting slot wins over those that
    // follow.
    if (taken) return taken;
  }
  // Slots are numbered from 1, so 0 cannot be mistaken for a slot.
  return 0;
}

bool Interface_Enhancement_Usable(TEmpire& empire, TVehicle_Design& design,
                                  TShip_Component& component, std::int32_t level,
                                  TComponent_Enhancement& enhancement,
                                  std::int32_t enhancement_level) {
  // A reference into the enhancement itself, so the objects below are bound in that record and not
  // in a copy. All three are bound before the evaluation, so that it looks at this design and
  // component and not at those of an earlier call.
  TRequirements& requirements = enhancement.Requirements;
  requirements.Add_Object_Binding(Formula_Slot::Vehicle_Design, &design, 0);
  requirements.Add_Object_Binding(Formula_Slot::Vehicle_Size, design.Get_Vehicle_Size(),
                                  design.Vehicle_Size_Level);
  requirements.Add_Object_Binding(Formula_Slot::Ship_Component, &component, level);
  // The enhancement is judged at its own level, while the component was bound at its level above.
  return requirements.Evaluate_Usage(&empire, empire.Get_Race(), nullptr, enhancement_level);
}

void Interface_Prepare_Design_Work(std::int16_t) {
  // Layouts an earlier call of this run loaded go first, so that none stay
  // loaded past the run's clean-up.
  if (Script_Layouts_Loaded) Free_Inventory_Layouts();
  // Has to be cleared here, because the load below can return without setting it, and clean-up
  // would then free layouts once more.
  Script_Layouts_Loaded = false;
  const TEmpire* empire = Interface_Arg_Empire(1);
  // When the layouts are not loaded, the names are not read either, and any name list from an
  // earlier call stays.
  if (!empire || !Load_Empire_Layouts(*empire)) return Interface_Result_Boolean(false);
  const std::string names = empire->Get_Empire_Data().Get_Design_Names_File(File_Name_Full);
  std::vector<std::string> lines;
  if (names.empty() || !Read_Text_Lines(names, lines)) return Interface_Result_Boolean(false);
  // The list is replaced once the file has been read in full, so a failed read leaves the earlier
  // one in place.
  Design_Name_List = std::make_unique<std::vector<std::string>>(std::move(lines));
  Interface_Result_Boolean(true);
}

void Interface_Create_Permanent_Design(std::int16_t) {
  const TEmpire* empire = Interface_Arg_Empire(1);
  // Argument 2 has to be -1: just the work design can be made permanent. A missing work design or
  // design list also answers 0.
  if (!empire || Interface_Arg_Long(2) != -1 || !Work_Design || !Vehicle_Design_List)
    return Interface_Result_Long(0);
  // Owner and date are set first, so that the dump, the check and the stored copy all see their
  // final values.
  Work_Design->Empire_Id = empire->Id;
  Work_Design->Date_Created = Current_Game_Date;
  // The dump comes before the check, so a design that is then refused can still be found in the
  // log.
  if (Debug_Flags[26]) Dump_Design(*Work_Design);
  std::vector<std::string> problems;
  Work_Design->Get_Problems(problems, true);
  // One problem is enough to refuse the design. They are listed in the debug output for the
  // script's writer, and the work design stays as it is, so the script can change it and try
  // again.
  if (!problems.empty()) {
    Interface_Debug_Line(Interface_Text(3), "");
    for (const std::string& problem : problems) Interface_Debug_Line(problem, "  ");
    return Interface_Result_Long(0);
  }
  // The list receives a copy. The work design remains, and later changes to it do not reach the
  // stored one.
  Interface_Result_Long(Vehicle_Design_List->Add_Design_Copy(*Work_Design, true));
}

void Interface_New_Design_Name(std::int16_t) {
  const TEmpire* empire = Interface_Arg_Empire(1);
  if (!Vehicle_Design_List) return Interface_Result_String({});
  // Without a list from Interface_Prepare_Design_Work the name is built from the empire's name and
  // a number; without an empire as well it is empty.
  if (!Design_Name_List)
    return Interface_Result_String(empire ? Numbered_Name(*empire) : std::string());
  std::string candidate;
  bool in_use = true;
  // Round 0 tries the names as they are, and rounds 1 to 31 add a numeral for the round. A name
  // with a numeral is therefore used just when round 0 found no free one. in_use, set by
  // Draw_Name, ends the loop.
  for (std::int32_t round = 0; round <= 31 && in_use; ++round)
    candidate = Draw_Name(round ? " " + Name_Numeral_Text(round) : std::string(), in_use);
  Interface_Result_String(candidate);
}

// Arguments: 1 empire, 2 design, 3 component, 4 enhancement, 5 section, 6 and 7 the mode and order
// for Find_Layout_Slot. All checks are made before the design is touched, so false means that
// nothing was added.
void Interface_Place_Component(std::int16_t) {
  TEmpire* empire = Interface_Arg_Empire(1);
  TVehicle_Design* design = empire ? Interface_Arg_Design(2) : nullptr;
  const std::int32_t component_id = Interface_Arg_Long(3);
  std::int32_t enhancement_id = Interface_Arg_Long(4);
  const std::int32_t section = Interface_Arg_Long(5);
  if (!design) return Interface_Result_Boolean(false);
  const TEmpire_Research& research = empire->Get_Research();
  // Level 0 means the empire has not researched the component, which is then treated like one that
  // does not exist.
  TShip_Component* component =
      research.Get_Component_Level(component_id) ? Get_Component(component_id) : nullptr;
  // A listed design has to belong to the empire; the work design, id -1, is not held to that. The
  // component must also suit the design's vehicle type.
  if (component && ((Interface_Arg_Long(2) > 0 && design->Empire_Id != empire->Id) ||
                    !component->Allows_Vehicle_Type(design->Get_Vehicle_Type())))
    component = nullptr;
  const TVehicle_Size* size = design->Get_Vehicle_Size();
  // The layout depends on the vehicle size and the empire's ship set, so a design without a size
  // has no slots to offer and the call fails below.
  const TInventory_Layout* layout = size ? Get_Inventory_Layout(size->Get_Inventory_Layout_Index(
                                               empire->Get_Empire_Data().Get_Ship_Set_Name()))
                                         : nullptr;
  // The section is tested for 1 to 255 before it is cut to a byte; 257 would otherwise pass as
  // section 1.
  if (!component || !layout || section < 1 || section > 255 ||
      !component->Allows_Slot_Type(std::uint8_t(section)))
    return Interface_Result_Boolean(false);
  const std::int32_t level = research.Get_Component_Level(component_id);
  std::int32_t enhancement_level = research.Get_Enhancement_Level(enhancement_id);
  TComponent_Enhancement* enhancement =
      enhancement_id > 0 ? Get_Component_Enhancement(enhancement_id) : nullptr;
  // An enhancement that may not be used does not stop the placement: id and level go to 0 and the
  // component is placed without it.
  if (enhancement && !Interface_Enhancement_Usable(*empire, *design, *component, level,
                                                   *enhancement, enhancement_level))
    enhancement_id = enhancement_level = 0;
  int deck = 0;
  const int slot_id = Find_Layout_Slot(*design, *layout, section, Interface_Arg_Long(6),
                                       Interface_Arg_Long(7), deck);
  // deck may be read after this line, since a slot was found and it then lies between 1 and 3.
  if (!slot_id) return Interface_Result_Boolean(false);
  const TInventory_Slot slot = layout->Get_Slot(slot_id);
  const TComp_Placement placement{std::uint8_t(section), slot_id, std::uint16_t(slot.X),
                                  std::uint16_t(slot.Y), std::uint8_t(deck)};
  TVehicle_Comp_Rec record;
  // These seven fields are what is known before the search for a matching component. The slot is
  // left out, as it differs for each component placed.
  record.Component_Id = component_id;
  record.Level = level;
  record.Enhancement_Id = enhancement_id;
  record.Enhancement_Level = enhancement_level;
  record.Empire_Id = empire->Id;
  record.Section = placement.Section;
  record.Deck_Level = placement.Deck_Level;
  // When the design already has a matching component, its values are taken over and just the
  // position is set anew. The position has to be written after Assign, which brings the slot of
  // the other component along.
  if (const TVehicle_Comp_Rec* same = design->Get_Components().Find_Matching(record)) {
    record.Assign(*same);
    record.Slot_Id = slot_id;
    record.Pixel_X = placement.Pixel_X;
    record.Pixel_Y = placement.Pixel_Y;
  } else {
    // The first component of its sort has nothing to copy from, so its values are worked out from
    // the definition, the levels and the design.
    record.Setup(component_id, level, design, empire->Id, enhancement_level, enhancement_id,
                 placement);
  }
  design->Get_Components().Add_Component_Copy(record);
  Interface_Result_Boolean(true);
}
