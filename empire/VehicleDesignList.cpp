/*
 * Keeps the designs of all empires in one vector in ascending id order and answers lookups,
 * filtered queries and stream operations from it. A new design passes through m_Insert, which
 * draws an id from a wrapping counter, recalculates the design and puts it at its sorted place,
 * while a full load checks the order itself. Changes to the vector also mark the cached owner
 * table as stale, so that the next query using it builds it again. A player's changes are picked
 * by their Changed flags when written, then merged into the receiving list under that list's own
 * ids, with refusals reported in the merge record.
 */
#include "empire/VehicleDesignList.h"

#include <algorithm>

#include "core/GameStringUtilities.h"
#include "core/Value_Streams.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Checks.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

// Null until a list is assigned, so code that may run before that has to test it.
std::unique_ptr<TVehicle_Design_List> Vehicle_Design_List;

namespace {

// A design record takes at least its id, texts, values and counts.
constexpr std::int64_t Smallest_Design_Bytes = 40;
// A seen-turn change is three integers.
constexpr std::int64_t Seen_Turn_Change_Bytes = 6;
// Foreign designs are forgotten this many date steps after they were seen.
constexpr std::int32_t Seen_Memory = 50;

// Gives an empty text while no string table is loaded, so the merge can still record that an error
// happened.
std::string List_Text(int entry) {
  return Main_Strings ? Main_Strings->Get_Text(Sec::VehicleDesignList, entry) : std::string();
}

bool Same_Text(const std::string& a, const std::string& b) {
  return Compare_Text_No_Case(a, b) == 0;
}

// Seen_Turns is indexed by the empire number itself, so the range test has to come before the
// read. A stored turn of 0 means not seen; 1 or more is a sighting.
bool Has_Seen(const TVehicle_Design& design, std::uint16_t viewer) {
  return viewer >= 1 && viewer <= TVehicle_Design::Empire_Slots && design.Seen_Turns[viewer] >= 1;
}

// The label of a design's owner in the merge's error texts.
std::string Owner_Label(const TVehicle_Design& design) {
  // An owner id without an empire behind it still gets a label: id 7 becomes "Plr 7".
  if (const TEmpire* owner = design.Get_Owner()) return owner->Get_Empire_Full_Name();
  return "Plr " + std::to_string(design.Empire_Id);
}

}  // namespace

TVehicle_Design* TVehicle_Design_List::Get_Design(int index) const {
  return index >= 1 && index <= Count() ? m_designs[index - 1].get() : nullptr;
}

TVehicle_Design* TVehicle_Design_List::Get_Design_By_Id(std::int32_t id) const {
  if (m_designs.empty()) return nullptr;
  // Just the two ends are compared here, so the binary search below relies on m_Insert and
  // Load_From_Stream keeping the ids in between ascending.
  if (m_designs.back()->Id < m_designs.front()->Id) {
    for (const auto& design : m_designs)
      if (design->Id == id) return design.get();
    return nullptr;
  }
  // With ids 3, 8, 12, 20 and 12 wanted, middle is 1 and finds 8, so low becomes 2; middle is then
  // 2 and finds 12.
  int low = 0, high = Count() - 1;
  while (low <= high) {
    const int middle = low + (high - low) / 2;
    const std::int32_t found = m_designs[middle]->Id;
    if (found == id) return m_designs[middle].get();
    if (id < found)
      high = middle - 1;
    else
      low = middle + 1;
  }
  return nullptr;
}

// Moves the counter on even if the caller does not use the id, so a call without an insert skips
// that id. The number of tries is bounded by Largest_Id, which ends the search when the list is
// full.
std::int32_t TVehicle_Design_List::Next_Free_Id() {
  for (std::int32_t tried = 0; tried < Largest_Id; ++tried) {
    // From 65535 the counter steps to 65536 and wraps to 1. The lower test brings a negative
    // counter, which a loaded file may hold, back into range.
    if (++m_id_counter > Largest_Id || m_id_counter < 1) m_id_counter = 1;
    // The last design has the highest id, so a counter above it is free without a search. The
    // lookup matters once the counter has wrapped and runs among ids still in use.
    if (m_designs.empty() || m_designs.back()->Id < m_id_counter || !Get_Design_By_Id(m_id_counter))
      return m_id_counter;
  }
  return 0;
}

// Both adding methods end here. The design is taken by value, so when no id is free it is
// destroyed on return and the caller has nothing left to release.
std::int32_t TVehicle_Design_List::m_Insert(std::unique_ptr<TVehicle_Design> design,
                                            bool mark_new) {
  const std::int32_t id = Next_Free_Id();
  if (id == 0) return 0;
  design->Id = id;
  design->Changed = true;
  // The flag is set but not cleared here: a design that arrives marked as new stays so even when
  // mark_new is false.
  if (mark_new) design->Is_New = true;
  design->Recalculate();
  // Finds the first design with a higher id. After a wrap the new design may belong in the middle:
  // id 4 added to 2, 3, 9 goes before 9.
  const auto place =
      std::upper_bound(m_designs.begin(), m_designs.end(), id,
                       [](std::int32_t value, const auto& other) { return value < other->Id; });
  m_designs.insert(place, std::move(design));
  m_Designs_Changed();
  return id;
}

std::int32_t TVehicle_Design_List::Add_Design(std::unique_ptr<TVehicle_Design> design,
                                              bool mark_new) {
  return m_Insert(std::move(design), mark_new);
}

std::int32_t TVehicle_Design_List::Add_Design_Copy(const TVehicle_Design& design, bool mark_new) {
  auto copy = std::make_unique<TVehicle_Design>();
  copy->Assign(design);
  return m_Insert(std::move(copy), mark_new);
}

// Searches from the back and returns right after the erase, which makes the iterator invalid.
// Pointers to this design obtained earlier from the list dangle afterwards.
void TVehicle_Design_List::Delete_Design(std::int32_t id) {
  for (auto it = m_designs.end(); it != m_designs.begin();)
    if ((*--it)->Id == id) {
      m_designs.erase(it);
      m_Designs_Changed();
      return;
    }
}

// Erasing leaves the other designs in id order. The id counter is not moved back, so the ids set
// free are not handed out next.
void TVehicle_Design_List::Delete_Designs_Of(std::uint16_t empire) {
  std::erase_if(m_designs, [empire](const auto& design) { return design->Empire_Id == empire; });
  m_Designs_Changed();
}

// Among designs of equal name this gives the one with the highest id, whereas
// Find_Design_Id_By_Name starts at the front and looks across empires.
TVehicle_Design* TVehicle_Design_List::Find_Design_By_Name(const std::string& name,
                                                           std::uint16_t empire) const {
  for (auto it = m_designs.rbegin(); it != m_designs.rend(); ++it)
    if ((*it)->Empire_Id == empire && Same_Text((*it)->Name, name)) return it->get();
  return nullptr;
}

std::int32_t TVehicle_Design_List::Find_Design_Id_By_Name(const std::string& name) const {
  for (const auto& design : m_designs)
    if (Same_Text(design->Name, name)) return design->Id;
  return 0;
}

std::vector<std::int32_t> TVehicle_Design_List::Get_Design_Ids_Of(std::uint16_t empire) const {
  std::vector<std::int32_t> ids;
  for (const auto& design : m_designs)
    if (design->Empire_Id == empire) ids.push_back(design->Id);
  return ids;
}

std::int32_t TVehicle_Design_List::Count_Designs_Of(std::uint16_t empire) const {
  return static_cast<std::int32_t>(
      std::count_if(m_designs.begin(), m_designs.end(),
                    [empire](const auto& design) { return design->Empire_Id == empire; }));
}

std::vector<std::int32_t> TVehicle_Design_List::Get_Design_Ids(std::uint16_t viewer,
                                                               int selection) const {
  std::vector<std::int32_t> ids;
  // Ids come out in list order. A design that is neither a unit nor a ship or base can appear only
  // under selection 1, and an unknown selection gives an empty result.
  for (const auto& design : m_designs) {
    const bool own = design->Empire_Id == viewer;
    const bool unit = design->Is_Unit();
    const bool hull = design->Is_Ship_Or_Base();
    bool pass = false;
    switch (selection) {
      case 1:
        pass = true;
        break;
      case 2:
        pass = own && hull && !design->Obsolete;
        break;
      case 3:
        pass = own && unit && !design->Obsolete;
        break;
      case 4:
        pass = own && hull;
        break;
      case 5:
        pass = own && unit;
        break;
      case 6:
        pass = !own && hull && Has_Seen(*design, viewer);
        break;
      case 7:
        pass = !own && unit && Has_Seen(*design, viewer);
        break;
      default:
        break;
    }
    if (pass) ids.push_back(design->Id);
  }
  return ids;
}

std::vector<std::int32_t> TVehicle_Design_List::Get_Same_Class_Design_Ids(
    std::uint16_t empire, std::uint8_t vehicle_type, std::int32_t excluded_id,
    const std::string& class_name) const {
  std::vector<std::int32_t> ids;
  for (const auto& design : m_designs)
    if (design->Empire_Id == empire && design->Get_Vehicle_Type() == vehicle_type &&
        !design->Obsolete && (excluded_id == 0 || design->Id != excluded_id) &&
        Same_Text(design->Design_Class_Name, class_name))
      ids.push_back(design->Id);
  return ids;
}

// The table goes stale in two ways: designs added or removed clear m_owners_made, and an owner
// changed on a design itself shows in the shared change count. The returned reference is to the
// cache, so it should not be kept across changes to the list.
const std::vector<std::uint16_t>& TVehicle_Design_List::m_Owners() const {
  if (m_owners_made && m_owner_changes == TDesign_Owner_Changes::Get()) return m_owners;
  m_owners.resize(m_designs.size());
  for (std::size_t n = 0; n < m_designs.size(); ++n) m_owners[n] = m_designs[n]->Empire_Id;
  m_owners_made = true;
  m_owner_changes = TDesign_Owner_Changes::Get();
  return m_owners;
}

std::int32_t TVehicle_Design_List::Get_Newest_Design_Of_Type(std::uint16_t empire,
                                                             const std::string& type) const {
  const TVehicle_Design* newest = nullptr;
  // Position n means the same design in the table and in m_designs, so a design is touched only
  // when its owner matches.
  const std::vector<std::uint16_t>& owners = m_Owners();
  for (std::size_t n = 0; n < owners.size(); ++n) {
    if (owners[n] != empire) continue;
    const TVehicle_Design& design = *m_designs[n];
    // The date has to be strictly later to replace the choice: of matching designs dated 10, 14
    // and 14, the second is kept.
    if (Same_Text(design.AI_Design_Type, type) && design.Can_Be_Built() &&
        (!newest || design.Date_Created > newest->Date_Created))
      newest = &design;
  }
  return newest ? newest->Id : 0;
}

// Does not ask whether the design can be built, so true here does not promise that
// Get_Newest_Design_Of_Type finds one.
bool TVehicle_Design_List::Has_Design_Of_Type(std::uint16_t empire, const std::string& type) const {
  return std::any_of(m_designs.begin(), m_designs.end(), [&](const auto& design) {
    return design->Empire_Id == empire && Same_Text(design->AI_Design_Type, type);
  });
}

std::vector<std::int32_t> TVehicle_Design_List::Get_Typed_Design_Ids(std::uint16_t empire) const {
  return m_Ids_By_Typing(empire, true);
}

std::vector<std::int32_t> TVehicle_Design_List::Get_Untyped_Design_Ids(std::uint16_t empire) const {
  return m_Ids_By_Typing(empire, false);
}

// The emptiness of the type text must differ from typed. A design with a type gives false against
// true and is kept for the typed list; one without gives true against false and is kept for the
// untyped list.
std::vector<std::int32_t> TVehicle_Design_List::m_Ids_By_Typing(std::uint16_t empire,
                                                                bool typed) const {
  std::vector<std::int32_t> ids;
  for (const auto& design : m_designs)
    if (design->Empire_Id == empire && design->AI_Design_Type.empty() != typed)
      ids.push_back(design->Id);
  return ids;
}

std::int32_t TVehicle_Design_List::Get_Newest_Buildable_Design(std::uint16_t empire,
                                                               std::uint8_t vehicle_type,
                                                               bool armed_only) const {
  const TVehicle_Design* newest = nullptr;
  for (const auto& design : m_designs)
    if (design->Empire_Id == empire && design->Get_Vehicle_Type() == vehicle_type &&
        (!armed_only || design->Count_Weapons() > 0) && design->Can_Be_Built() &&
        (!newest || design->Date_Created > newest->Date_Created))
      newest = design.get();
  return newest ? newest->Id : 0;
}

bool TVehicle_Design_List::Any_Design_Uses_Stratagem(std::uint16_t stratagem_id,
                                                     std::uint16_t empire) const {
  return std::any_of(m_designs.begin(), m_designs.end(), [&](const auto& design) {
    return design->Empire_Id == empire && design->Stratagem_Id == stratagem_id;
  });
}

TDesign_Type_Counts TVehicle_Design_List::Count_Designs_By_Type(std::uint16_t viewer) const {
  TDesign_Type_Counts counts{};
  for (const auto& design : m_designs) {
    const bool own = design->Empire_Id == viewer;
    if (!own && !Has_Seen(*design, viewer)) continue;
    const std::uint8_t type = design->Get_Vehicle_Type();
    // Own designs fill slots 0 to 2 and foreign ones 3 to 5. A seen foreign design of type 2 has
    // kind 1 and counts in slot 3 + 1 = 4.
    const int kind = type == 1 ? 0 : type == 2 ? 1 : 2;
    ++counts[(own ? 0 : 3) + kind];
  }
  return counts;
}

void TVehicle_Design_List::Mark_All_Seen_By(std::uint16_t empire) {
  for (const auto& design : m_designs)
    if (design->Empire_Id != empire) design->Set_Seen_Turn(empire, Current_Game_Date);
}

void TVehicle_Design_List::Forget_Old_Seen_Designs(std::uint16_t empire) {
  // Seen_Turns is read directly below, so a number outside its slots has to leave here.
  if (empire < 1 || empire > TVehicle_Design::Empire_Slots) return;
  for (const auto& design : m_designs) {
    const std::int32_t seen = design->Seen_Turns[empire];
    // The sum is made in 64 bits so that a large stored turn cannot overflow. A design seen at
    // date 100 is kept at 150, as 150 < 150 fails, and forgotten at 151.
    if (design->Empire_Id != empire && seen >= 1 &&
        std::int64_t{seen} + Seen_Memory < Current_Game_Date)
      design->Set_Seen_Turn(empire, 0);
  }
}

// Save_Changes_To_Stream selects by this flag, so changes not yet written drop out of the next
// order file once it is cleared.
void TVehicle_Design_List::Clear_Changed_Flags() {
  for (const auto& design : m_designs) design->Changed = false;
}

void TVehicle_Design_List::Clear_New_Flags() {
  for (const auto& design : m_designs) design->Is_New = false;
}

void TVehicle_Design_List::Refresh_All_Components() {
  for (const auto& design : m_designs) {
    for (std::int32_t n = 1; n <= design->Get_Component_Count(); ++n) design->Get_Component(n);
    design->Get_Components().Recompute_All();
  }
}

// ---- Streams ----

void TVehicle_Design_List::Save_To_Stream(TWriter& writer) const {
  // Tested before the first write, so a list that is too long leaves nothing half written. The
  // load passes the same limit when it reads the count.
  if (Count() > Largest_Id) throw EStream_Range_Error("Too many designs to be stored");
  Stream_Write_Longint(writer, m_id_counter);
  Stream_Write_Longint(writer, Count());
  for (const auto& design : m_designs) design->Save_To_Stream(writer, false);
}

void TVehicle_Design_List::Load_From_Stream(TReader& reader) {
  std::int32_t counter = Stream_Read_Longint(reader);
  const std::int32_t count = Read_Word_Count(reader, Largest_Id, Smallest_Design_Bytes);
  // Designs are gathered in a local vector and moved in after the last one is read, so an
  // exception on the way leaves the list, its counter and the owner table untouched.
  std::vector<std::unique_ptr<TVehicle_Design>> designs;
  designs.reserve(static_cast<std::size_t>(count));
  for (std::int32_t n = 1; n <= count; ++n) {
    auto design = std::make_unique<TVehicle_Design>();
    design->Load_From_Stream(reader, false);
    // The ids must rise strictly, which also rules out duplicates: 4, 7, 7 raises at the third
    // design. The binary search and the shortcut in Next_Free_Id depend on this.
    if (!designs.empty() && design->Id <= designs.back()->Id)
      throw EStream_Range_Error("Design ids out of order");
    design->Recalculate();
    designs.push_back(std::move(design));
  }
  // A stored counter of 0 is moved past the last id, so the next new design need not search
  // through the ids in use.
  if (counter == 0 && !designs.empty()) counter = designs.back()->Id + 1;
  m_designs = std::move(designs);
  m_Designs_Changed();
  m_id_counter = counter;
}

// Writes two blocks, own designs and then foreign ones, each led by its count. The loader reads
// them in the same order, and the count uses the same test as the loop so that the two agree.
void TVehicle_Design_List::Save_Changes_To_Stream(TWriter& writer) const {
  auto own = [](const TVehicle_Design& design) {
    return design.Changed && design.Empire_Id == Current_Empire_Number;
  };
  auto foreign = [](const TVehicle_Design& design) {
    return design.Changed && design.Empire_Id != Current_Empire_Number;
  };
  // The unary plus turns each lambda into a plain function pointer. That lets both stand in one
  // list, and lets the pass be recognised by comparing pointers.
  for (const auto& select : {+own, +foreign}) {
    const bool own_part = select == +own;
    Stream_Write_Longint(writer, static_cast<std::int32_t>(std::count_if(
                                     m_designs.begin(), m_designs.end(),
                                     [&](const auto& design) { return select(*design); })));
    for (const auto& design : m_designs) {
      if (!select(*design)) continue;
      Stream_Write_Longint(writer, design->Id);
      if (own_part) {
        Stream_Write_Boolean(writer, design->Is_New);
        design->Save_To_Stream(writer, true);
        continue;
      }
      // Outside the slots a 0 is written instead of reading past the array, and the record still
      // has its three integers.
      const bool in_range =
          Current_Empire_Number >= 1 && Current_Empire_Number <= TVehicle_Design::Empire_Slots;
      Stream_Write_Longint(writer, in_range ? design->Seen_Turns[Current_Empire_Number] : 0);
      Stream_Write_Longint(writer, Current_Empire_Number);
    }
  }
}

// Merges while reading. A record is read completely before it is judged, so a refused design does
// not shift those after it. Old_Ids and New_Ids must grow together, because entry n of one belongs
// to entry n of the other.
void TVehicle_Design_List::Load_Changes_From_Stream(TReader& reader, TDesign_Changes_Merge& merge) {
  const bool has_new_flag = File_Version_At_Least("0.88");
  const std::int32_t own = Read_Longint_Count(reader, Largest_Id, Smallest_Design_Bytes);
  for (std::int32_t n = 1; n <= own; ++n) {
    const std::int32_t old_id = Stream_Read_Longint(reader);
    // Files before 0.88 have no such flag. The && then skips the read, which keeps the stream in
    // step, and the design is handled as a change to an existing one.
    const bool is_new = has_new_flag && Stream_Read_Boolean(reader);
    TVehicle_Design read;
    read.Load_From_Stream(reader, true);
    auto refuse = [&](const std::vector<std::string>& reasons, bool map_id) {
      for (const std::string& reason : reasons)
        merge.Errors.push_back(Owner_Label(read) + " - " + List_Text(1) + " - " + read.Name + ": " +
                               reason);
      if (!map_id) return;
      merge.Old_Ids.push_back(old_id);
      merge.New_Ids.push_back(0);
    };
    // A player sends only its own designs.
    if (read.Empire_Id != merge.Sender) {
      refuse({List_Text(2)}, is_new);
      continue;
    }
    std::vector<std::string> problems;
    read.Get_Problems(problems, is_new);
    // Gives one error line per problem and maps the old id to 0; nothing of the design is merged.
    if (!problems.empty()) {
      refuse(problems, true);
      continue;
    }
    if (is_new) {
      // The old id comes from the sender's numbering and may already belong to another design
      // here, so a fresh one is drawn: old id 41 might become 57. If no id is free, the pair holds
      // 0, as for a refusal.
      const std::int32_t new_id = Add_Design_Copy(read);
      merge.Old_Ids.push_back(old_id);
      merge.New_Ids.push_back(new_id);
      continue;
    }
    // A change keeps its id, so no pair is recorded. The id is looked up in this list and may name
    // a different empire's design, hence the second owner test.
    TVehicle_Design* existing = Get_Design_By_Id(old_id);
    if (!existing)
      merge.Errors.push_back(List_Text(3));
    else if (existing->Empire_Id != read.Empire_Id)
      merge.Errors.push_back(List_Text(2));
    else {
      existing->Assign(read, TDesign_Assign_Mode::Keep_Own_Records);
      existing->Changed = true;
    }
  }
  const std::int32_t seen = Read_Longint_Count(reader, Largest_Id, Seen_Turn_Change_Bytes);
  for (std::int32_t n = 1; n <= seen; ++n) {
    const std::int32_t id = Stream_Read_Longint(reader);
    const std::int32_t turn = Stream_Read_Longint(reader);
    const std::int32_t player = Stream_Read_Longint(reader);
    TVehicle_Design* design = Get_Design_By_Id(id);
    // An unknown id or a player other than the sender is passed over without an error. The range
    // test comes before the cast to 16 bits, which could otherwise turn a large number into a
    // valid one.
    if (design && player == merge.Sender && player >= 1 && player <= Number_Of_Players)
      design->Set_Seen_Turn(static_cast<std::uint16_t>(player), turn);
  }
}

void TVehicle_Design_List::Save_Empire_Designs(TWriter& writer, std::uint16_t empire) const {
  Stream_Write_Longint(writer, Count_Designs_Of(empire));
  TVehicle_Design copy;
  for (const auto& design : m_designs) {
    if (design->Empire_Id != empire) continue;
    // The fields are cleared on a scratch copy, so the designs in the list keep their use, seen
    // turns and flags.
    copy.Assign(*design);
    copy.Id = design->Id;
    copy.Has_Been_Used = false;
    copy.Obsolete = false;
    copy.Seen_Turns.fill(0);
    copy.Changed = false;
    copy.Save_To_Stream(writer, false);
  }
}

void TVehicle_Design_List::Load_Empire_Designs(TReader& reader, std::uint16_t empire) {
  const std::int32_t count = Read_Longint_Count(reader, Largest_Id, Smallest_Design_Bytes);
  std::vector<std::unique_ptr<TVehicle_Design>> designs;
  designs.reserve(static_cast<std::size_t>(count));
  for (std::int32_t n = 1; n <= count; ++n) {
    auto design = std::make_unique<TVehicle_Design>();
    design->Load_From_Stream(reader, false);
    designs.push_back(std::move(design));
  }
  // The old designs go only after the whole stream has been read, so a read error leaves them in
  // place. Deleting before adding also frees their ids.
  Delete_Designs_Of(empire);
  for (auto& design : designs) {
    // The stream may carry another owner, so the new one is set before the design is recalculated
    // and checked. A design with problems is not added and is freed with the local vector, without
    // a message.
    design->Empire_Id = empire;
    design->Recalculate();
    if (design->Count_Problems(false) == 0) Add_Design(std::move(design));
  }
}
