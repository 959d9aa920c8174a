// Order entry: the target object or system of a kind, and the cargo, unit
// and attack answers.

#include <algorithm>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Names.h"
#include "core/Struct.h"
#include "empire/CargoItem.h"
#include "empire/CargoItemList.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "game/main/Order_Entry.h"
#include "rules/Abilities_Galaxy.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

namespace {

constexpr std::uint16_t System_Reach_Ability = 189;
// Cargo_Type_Lines puts this between the general choices and the lines of cargo actually carried.
constexpr const char* Cargo_Line_Separator = "-----------------------------";
// The cargo classes offered whole.
constexpr int Whole_Cargo_Classes[] = {Cargo_Kind::Population, Cargo_Kind::Supplies,
                                       Cargo_Kind::Ordnance};

// Pairs an order kind with the entry in the GameTactCommands section that heads its object choice.
struct TKind_Title {
  std::uint8_t Kind;
  int Title;
};
// The title of the object choice of every kind that needs an object.
constexpr TKind_Title Object_Titles[] = {{3, 54},  {5, 55},  {6, 53},  {8, 76},  {9, 77},
                                         {17, 91}, {18, 55}, {20, 92}, {22, 53}, {24, 93},
                                         {32, 54}, {60, 93}, {62, 93}, {66, 94}};

// A result of 0 means that the kind is not in the table, and m_candidates then offers nothing for
// it.
int Object_Title(std::uint8_t kind) {
  for (const TKind_Title& entry : Object_Titles)
    if (entry.Kind == kind) return entry.Title;
  return 0;
}

bool Same_Text_No_Case(const std::string& a, const std::string& b) {
  return Compare_Text_No_Case(a, b) == 0;
}

// Whether the object in the sector is a candidate for the kind.
bool Is_Target_Candidate(std::uint8_t kind, TSpace_Object& object) {
  // The empire number is narrowed to the type that owners are compared in.
  const std::uint16_t player = static_cast<std::uint16_t>(Current_Empire_Number);
  switch (kind) {
    case 3: {
      // An object to attack must have an owner, must not be the current empire's own, and must be
      // at visibility 3 exactly for that empire.
      const std::uint16_t owner = object.Get_Owner_Empire();
      return owner != 0 && owner != player && object.Get_Visibility(player) == 3;
    }
    case 5:
    case 18:
      return object.Is_Warp_Point_Kind();
    case 6:
      return object.Get_Kind() == Space_Object_Kind::Planet && !object.Is_Colonized();
    case 8:
    case 9:
    case 32:
      return object.Get_Owner_Empire() == player;
    case 20:
      return object.Get_Kind() == Space_Object_Kind::Storm;
    case 22:
      return object.Get_Kind() == Space_Object_Kind::Planet;
    case 24:
    case 60:
    case 62:
    case 66:
      return object.Get_Kind() == Space_Object_Kind::Star;
    default:
      return false;
  }
}

// The cargo list line of a population or unit item; empty for other kinds.
std::string Cargo_Item_Line(const TCargo_Item& item) {
  // This text is both shown in the list and compared with the player's answer in
  // Match_Cargo_Items, so the two uses must keep the same format. An empty result keeps other
  // kinds out of both.
  if (item.Get_Kind() == Cargo_Kind::Population)
    return Order_Target_Class_Name(Cargo_Kind::Population) + " - " + item.Get_Description();
  if (item.Get_Kind() == Cargo_Kind::Unit)
    return Vehicle_Type_Name(item.Get_Unit_Type()) + " - " + item.Get_Description();
  return {};
}

// The pending cargo answer a text gives.
struct TCargo_Answer {
  // A class of 0 means that the text has matched nothing yet; the callers test it to decide
  // whether to search further or give up.
  std::uint8_t Cargo_Class = 0;
  std::uint8_t Vehicle_Type = 0;
  std::int32_t Item_Value = 0;
  std::string Item_Text;
};

// Matches a text against the general lines of the cargo list. The class names are tried before the
// unit types, so a class name wins if both read the same. Item_Value and Item_Text stay at their
// defaults, since no particular item is meant.
TCargo_Answer Whole_Class_Answer(const std::string& text) {
  TCargo_Answer answer;
  for (const int cargo_class : Whole_Cargo_Classes)
    if (Same_Text_No_Case(text, Order_Target_Class_Name(cargo_class)))
      answer.Cargo_Class = static_cast<std::uint8_t>(cargo_class);
  if (answer.Cargo_Class != 0) return answer;
  for (int type = 1; type <= Vehicle_Type_Count(); ++type)
    if (Is_Unit_Vehicle_Type(type) && Same_Text_No_Case(text, Vehicle_Type_Name(type))) {
      answer.Cargo_Class = Cargo_Kind::Unit;
      answer.Vehicle_Type = static_cast<std::uint8_t>(type);
    }
  return answer;
}

// A later matching item overwrites an earlier one.
void Match_Cargo_Items(const TSpace_Object& object, const std::string& text,
                       TCargo_Answer& answer) {
  const TCargo_Item_List* cargo = object.Get_Cargo();
  if (!cargo) return;
  // Cargo items are numbered from 1 to Count().
  for (std::int32_t n = 1; n <= cargo->Count(); ++n) {
    const TCargo_Item& item = *cargo->Get_Item(n);
    const std::string line = Cargo_Item_Line(item);
    if (line.empty() || !Same_Text_No_Case(line, text)) continue;
    answer.Item_Text = item.Get_Description();
    if (item.Get_Kind() == Cargo_Kind::Population) {
      std::uint16_t race = 0, empire = 0;
      std::int32_t amount = 0;
      item.Get_Population_Details(race, empire, amount);
      answer.Cargo_Class = Cargo_Kind::Population;
      answer.Vehicle_Type = 0;
      // Item_Value depends on the class: the race for population, the design id for a unit.
      answer.Item_Value = race;
    } else {
      answer.Cargo_Class = Cargo_Kind::Unit;
      answer.Vehicle_Type = static_cast<std::uint8_t>(item.Get_Unit_Type());
      answer.Item_Value = item.Get_Unit_Design_Id();
    }
  }
}

}  // namespace

// Finds the object, or for kind 17 the star system, that an order needs. One candidate is returned
// at once. With several, the player is asked, asked becomes true and the result is 0. A result of
// 0 with asked false means that there is nothing to choose.
std::int32_t TOrder_Entry::Get_Order_Specific_Object_Target(std::uint8_t kind, std::int32_t system,
                                                            std::int32_t sector, bool& asked,
                                                            bool attack) {
  Write_Order_Entry_Debug_Line("Get_Order_Specific_Object_Target - Start");
  asked = false;
  TSystem* target_system = System_List ? System_List->Get_System(system) : nullptr;
  // A system that the current empire has not explored yields no target, so the player learns
  // nothing about its contents from the choice.
  if (!target_system || !target_system->Is_Explored_By_Player(Current_Empire_Number)) return 0;
  TLongintList candidates;
  if (kind == 17)
    m_system_candidates(system, sector, candidates);
  else
    m_candidates(kind, system, sector, attack, candidates);
  if (candidates.Count() == 1) return candidates.Get_Item(1);
  if (candidates.Count() > 1) {
    asked = true;
    m_screen.Get_Target_ID_For_Order(
        Main_Strings_Text(Sec::GameTactCommands, Object_Title(kind)), candidates, 0, 0,
        kind == 17 ? Target_Choice_Mode::Star_Systems : Target_Choice_Mode::Space_Objects);
  }
  return 0;
}

void TOrder_Entry::m_candidates(std::uint8_t kind, std::int32_t system, std::int32_t sector,
                                bool attack, TLongintList& ids) {
  // For kind 3 an object is looked for only when the caller says that it is an attack.
  if (Object_Title(kind) == 0 || (kind == 3 && !attack)) return;
  const TSystem* in_system = System_List ? System_List->Get_System(system) : nullptr;
  if (!in_system || !Space_Object_List) return;
  TLongintList listed;
  in_system->Get_Sector_Object_IDs(sector, listed);
  for (std::int32_t n = 1; n <= listed.Count(); ++n) {
    TSpace_Object* object = Space_Object_List->Get_Object_By_ID(listed.Get_Item(n));
    if (object && Is_Target_Candidate(kind, *object)) ids.Add(object->Id);
  }
}

// Collects the systems within reach of the first selected object. Distances are measured from the
// system passed in, which need not be the one where the object stands.
void TOrder_Entry::m_system_candidates(std::int32_t system, std::int32_t sector,
                                       TLongintList& ids) {
  const TSystem* from = System_List ? System_List->Get_System(system) : nullptr;
  if (!from) return;
  std::int32_t object_id = 0, fleet_id = 0;
  Get_First_Selected_Item(object_id, fleet_id);
  TSpace_Object* object =
      Space_Object_List ? Space_Object_List->Get_Object_By_ID(object_id) : nullptr;
  // The range stays 0 when no object is found, for instance when the first selected item is a
  // fleet and object_id is 0.
  std::int32_t range = 0;
  if (object) {
    const std::uint16_t owner = object->Get_Owner_Empire();
    TGalaxy_Abilities& abilities = System_List->Get_Abilities();
    // The source is set before the query, because Highest_Integer is given only the owner and not
    // the object or its place.
    abilities.Set_Source(owner, system, sector, Ability_Owner::Space_Object, object);
    range = abilities.Highest_Integer(owner, System_Reach_Ability, 1, 0);
  }
  // The limit is inclusive: with a range of 5, a system at distance 5 is offered and one at 6 is
  // not. The starting system itself is left out.
  for (int id = 1; id <= System_List->Get_Count(); ++id)
    if (id != system && from->Get_Distance_To_System(id) <= range) ids.Add(id);
}

void TOrder_Entry::m_ask_cargo_type() {
  TSelected_Items items;
  // For kind 8 the cargo comes from the target object, so the question is built from that object
  // instead of the selection. The answer is looked up by the same rule in
  // TactGameCommands_Set_Order_Cargo_Type.
  if (m_pending.Order_Type == 8) {
    items.Kinds.push_back(Selected_Object_Item);
    items.Ids.push_back(m_pending.Target_Object);
  } else {
    items = m_screen.Get_Selected_Items();
  }
  m_screen.Get_Cargo_Type_For_Order(items);
}

void TOrder_Entry::TactGameCommands_Set_Order_Cargo_Type(const std::string& text) {
  TCargo_Answer answer = Whole_Class_Answer(text);
  // Carried items are searched only when the text names no whole class or unit type.
  if (answer.Cargo_Class == 0) {
    if (m_pending.Order_Type == 8) {
      if (const TSpace_Object* object =
              Space_Object_List ? Space_Object_List->Get_Object_By_ID(m_pending.Target_Object)
                                : nullptr)
        Match_Cargo_Items(*object, text, answer);
    } else {
      // The search goes through the whole selection, so with equal lines on several objects the
      // last one supplies the answer.
      for (const TSpace_Object* object : m_selected_objects())
        Match_Cargo_Items(*object, text, answer);
    }
  }
  // A text that matches nothing leaves the pending order as it was and does not complete it.
  if (answer.Cargo_Class == 0) return;
  m_pending.Cargo_Class = answer.Cargo_Class;
  m_pending.Cargo_Vehicle_Type = answer.Vehicle_Type;
  m_pending.Cargo_Item_Value = answer.Item_Value;
  m_pending.Cargo_Item_Text = answer.Item_Text;
  Give_Complete_Order();
}

// Builds the cargo choice: the whole classes, the unit types, then the separator and the lines of
// what the items carry. Fleets contribute the cargo of their members.
std::vector<std::string> TOrder_Entry::Cargo_Type_Lines(const TSelected_Items& items) {
  std::vector<std::string> lines;
  for (const int cargo_class : Whole_Cargo_Classes)
    lines.push_back(Order_Target_Class_Name(cargo_class));
  for (int type = 1; type <= Vehicle_Type_Count(); ++type)
    if (Is_Unit_Vehicle_Type(type)) lines.push_back(Vehicle_Type_Name(type));
  std::vector<std::string> carried;
  for (const TSpace_Object* object : Objects_Of_Selection(items)) {
    const TCargo_Item_List* cargo = object->Get_Cargo();
    for (std::int32_t n = 1; cargo && n <= cargo->Count(); ++n) {
      const std::string line = Cargo_Item_Line(*cargo->Get_Item(n));
      if (!line.empty()) carried.push_back(line);
    }
  }
  // Sorting must come first, since std::unique drops only neighbouring duplicates. Two ships
  // carrying the same item then give one line.
  std::sort(carried.begin(), carried.end());
  carried.erase(std::unique(carried.begin(), carried.end()), carried.end());
  // Without carried cargo the separator is left out too.
  if (carried.empty()) return lines;
  lines.push_back(Cargo_Line_Separator);
  lines.insert(lines.end(), carried.begin(), carried.end());
  return lines;
}

void TOrder_Entry::Set_Order_Unit_Type_Text(const std::string& text) {
  int found = 0;
  for (int type = 1; type <= Vehicle_Type_Count(); ++type)
    if (Is_Unit_Vehicle_Type(type) && Same_Text_No_Case(text, Vehicle_Type_Name(type)))
      found = type;
  // The search keeps the last matching type, and a text that names no unit type gives no answer at
  // all.
  if (found != 0) TactGameCommands_Set_Order_Unit_Type(Cargo_Kind::Unit, found, 0);
}

void TOrder_Entry::Set_Order_Attack_Type_Text(const std::string& text) {
  // Unlike the cargo and unit texts, this comparison is exact, including upper and lower case.
  // Entry 36 gives type 1, entry 38 gives type 2, and other text is ignored.
  if (text == Main_Strings_Text(Sec::GeneralSelection, 36))
    TactGameCommands_Set_Order_Attack_Type(1);
  else if (text == Main_Strings_Text(Sec::GeneralSelection, 38))
    TactGameCommands_Set_Order_Attack_Type(2);
}
