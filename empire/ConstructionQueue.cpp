// Construction queue items, the queue's list operations and settings, and
// their saved records.

#include "empire/ConstructionQueue.h"

#include <algorithm>
#include <unordered_set>

#include "core/Value_Streams.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Checks.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_Facility.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "rules/Datafile_Main_Strings.h"

namespace {

// Keeps an ordered list of things to build, with each item pointing by kind and id at a facility
// or design that is looked up again on every query. Items enter through Add_Item or Add_Item_Copy,
// which draw on one running counter to keep item numbers distinct within the queue. Production is
// paid into the first item's progress, while names, costs and space are worked out on demand.
// Boost is a small state machine of a flag and a turn counter, advanced once per End_Turn_Update.
// Saving and loading must read and write the same fields in the same order.
constexpr std::int32_t Largest_Item_Number = 1999999999;
// An item takes nine tagged values.
constexpr std::int64_t Smallest_Queue_Item_Bytes = 17;
// Paid into each resource of the first item to finish it at once.
constexpr std::int32_t Completion_Payment = 1000000;
constexpr std::int32_t Object_Kind_Facility = 3;
constexpr std::int32_t Object_Kind_Design = 12;
constexpr int Text_Upgrade = 1;
constexpr int Text_Upgrade_Short = 2;

}  // namespace

// Gives an empty string while the string table is not loaded, so texts joined from it still come
// out, only shorter.
std::string Construction_Queue_Text(int entry) {
  return Main_Strings ? Main_Strings->Get_Text(Sec::ConstructionQueue, entry) : std::string();
}

// ---- Items ----

void TConstruction_Queue_Item::Init(std::uint8_t kind, std::int32_t target_id, std::uint16_t count,
                                    std::uint16_t level) {
  // Number and Progress are left alone. Refresh_Facility_Items relies on this when it raises the
  // level of an item already in the queue: the item keeps its number and the work paid in.
  Kind = kind;
  Target_Id = target_id;
  Count = Ordered_Count = count;
  Level = level;
}

void TConstruction_Queue_Item::Assign(const TConstruction_Queue_Item& source, bool reset_progress) {
  *this = source;
  if (reset_progress) Clear_Progress();
}

bool TConstruction_Queue_Item::Has_Progress() const {
  // One positive resource is enough: progress of 0, 40, 0 counts as started.
  // Retarget_Unstarted_Design_Items uses this to leave begun items on their old design.
  return std::any_of(Progress.begin(), Progress.end(),
                     [](std::int32_t amount) { return amount > 0; });
}

void TConstruction_Queue_Item::Add_Progress(const TResource_Amounts& amounts) {
  for (std::size_t n = 0; n < Progress.size(); ++n) Progress[n] += amounts[n];
}

void TConstruction_Queue_Item::Subtract_Progress(const TResource_Amounts& amounts) {
  // Nothing stops at zero here. Taking 50 from a progress of 30 leaves -20, which Has_Progress
  // does not count as started.
  for (std::size_t n = 0; n < Progress.size(); ++n) Progress[n] -= amounts[n];
}

TFacility* TConstruction_Queue_Item::Get_Facility() const {
  // The leading :: is needed because this member hides the global lookup function of the same
  // name.
  return Kind == Queue_Item_Facility || Kind == Queue_Item_Upgrade ? ::Get_Facility(Target_Id)
                                                                   : nullptr;
}

TVehicle_Design* TConstruction_Queue_Item::Get_Design() const {
  return Kind == Queue_Item_Design && Vehicle_Design_List
             ? Vehicle_Design_List->Get_Design_By_Id(Target_Id)
             : nullptr;
}

std::string TConstruction_Queue_Item::Get_Name() const {
  // The design is tried first; Get_Design gives nullptr for the facility kinds, so those fall
  // through to the facility lookup.
  if (const TVehicle_Design* design = Get_Design()) return design->Name;
  const TFacility* facility = Get_Facility();
  if (!facility) return {};
  return Kind == Queue_Item_Upgrade ? Construction_Queue_Text(Text_Upgrade) + ' ' + facility->f_name
                                    : facility->f_name;
}

std::string TConstruction_Queue_Item::Get_Short_Name() const {
  const TFacility* facility = Get_Facility();
  // Only an upgrade has a shorter form. An upgrade whose facility no longer exists also goes to
  // Get_Name, which then returns an empty name.
  if (Kind != Queue_Item_Upgrade || !facility) return Get_Name();
  return Construction_Queue_Text(Text_Upgrade_Short) + ' ' + facility->f_name;
}

std::string TConstruction_Queue_Item::Get_Upgrade_Facility_Name() const {
  const TFacility* facility = Get_Facility();
  return Kind == Queue_Item_Upgrade && facility ? facility->f_name : std::string();
}

std::uint16_t TConstruction_Queue_Item::Get_Picture_Number() const {
  if (const TFacility* facility = Get_Facility())
    return static_cast<std::uint16_t>(facility->f_pic_num);
  const TVehicle_Design* design = Get_Design();
  // A design has no picture number of its own here; it comes from the design's vehicle size, and a
  // missing design or size gives 0.
  const TVehicle_Size* size = design ? design->Get_Vehicle_Size() : nullptr;
  return size ? size->Get_Picture_Number() : 0;
}

std::uint16_t TConstruction_Queue_Item::Get_Design_Owner() const {
  const TVehicle_Design* design = Get_Design();
  return design ? design->Empire_Id : 0;
}

bool TConstruction_Queue_Item::Is_Unit_Design() const {
  const TVehicle_Design* design = Get_Design();
  return design && design->Is_Unit();
}

void TConstruction_Queue_Item::Get_Cost(std::uint16_t empire, TResource_Amounts& cost) const {
  // Cleared first because the early returns below leave the cost as it stands, and the caller may
  // pass in an array that was used before.
  cost.fill(0);
  if (const TVehicle_Design* design = Get_Design()) {
    // A design carries a finished cost, so neither the empire nor the item's level plays a part.
    cost = design->Cost;
    return;
  }
  const TFacility* facility = Get_Facility();
  if (!facility) return;
  if (Kind == Queue_Item_Facility) {
    facility->f_cost.Evaluate(empire, Level, cost);
    return;
  }
  const TEmpire* owner = empire != 0 && Empire_List ? Empire_List->Get_Empire(empire) : nullptr;
  if (!owner) return;
  // An upgrade starts from the same level formula as a new facility, but the owner's construction
  // rate is then applied to it. That is why an upgrade needs an existing empire and a new facility
  // does not.
  facility->f_cost.Evaluate(empire, Level, cost);
  cost = owner->Apply_Construction_Rate(cost);
}

void TConstruction_Queue_Item::Get_Total_Cost(std::uint16_t empire, TResource_Amounts& cost) const {
  Get_Cost(empire, cost);
  // Count is what remains to be built, not Ordered_Count, and progress is not taken off. With 3
  // left at 200 minerals each the total is 600, even if 150 have been paid.
  for (std::int32_t& amount : cost) amount *= Count;
}

std::int32_t TConstruction_Queue_Item::Get_Space(std::uint16_t empire) const {
  std::int32_t one = 0;
  if (const TVehicle_Design* design = Get_Design())
    one = design->Total_Tonnage_Space;
  else if (const TFacility* facility = Get_Facility(); facility && Kind == Queue_Item_Facility)
    one = facility->Evaluate_Level_Formula(empire, Level);
  // An upgrade matches neither branch above, so it adds no space. A design of 40 tonnage space
  // with 3 left takes 120.
  return one * Count;
}

void TConstruction_Queue_Item::Get_Requirement_Object(std::int32_t& object_kind, std::int32_t& id,
                                                      std::int32_t& level) const {
  object_kind = id = level = 0;
  if (Kind != Queue_Item_Facility && Kind != Queue_Item_Design && Kind != Queue_Item_Upgrade)
    return;
  // An upgrade is reported as its facility. The target is not looked up, so the id is given even
  // when the facility or design no longer exists.
  object_kind = Kind == Queue_Item_Design ? Object_Kind_Design : Object_Kind_Facility;
  id = Target_Id;
  level = Level;
}

bool TConstruction_Queue_Item::Save_To_Stream(TWriter& writer) const {
  // The order and width of these fields are the stored format; Load_From_Stream has to read them
  // in the same sequence.
  Stream_Write_Longint(writer, Number);
  Stream_Write_Byte(writer, Kind);
  Stream_Write_Longint(writer, Target_Id);
  Stream_Write_Word(writer, Level);
  Stream_Write_Word(writer, Count);
  Stream_Write_Word(writer, Ordered_Count);
  for (const std::int32_t amount : Progress) Stream_Write_Longint(writer, amount);
  return true;
}

bool TConstruction_Queue_Item::Load_From_Stream(TReader& reader) {
  Number = Stream_Read_Longint(reader);
  Kind = Stream_Read_Byte(reader);
  Target_Id = Stream_Read_Longint(reader);
  Level = Stream_Read_Word(reader);
  Count = Stream_Read_Word(reader);
  // Files before 1.06 hold no ordered count. Reading one anyway would take the first progress
  // value in its place and shift everything after it, so the remaining count stands in.
  Ordered_Count = File_Version_At_Least("1.06") ? Stream_Read_Word(reader) : Count;
  for (std::int32_t& amount : Progress) amount = Stream_Read_Longint(reader);
  return true;
}

// ---- The queue's list ----

std::uint16_t TConstruction_Queue::Get_Owner_Empire() const {
  return m_owner_object ? m_owner_object->Get_Owner_Empire() : 0;
}

TConstruction_Queue_Item* TConstruction_Queue::Get_Item(int index) const {
  // Positions are counted from 1 while the vector starts at 0. The queue keeps ownership, so the
  // pointer is good only until the item is deleted.
  return index >= 1 && index <= Count() ? m_items[index - 1].get() : nullptr;
}

template <class TTaken>
std::int32_t TConstruction_Queue::m_next_number(TTaken taken) {
  // A stored counter below 1 starts again at 1, so no item gets a number
  // below 1 that the next load would have to change.
  do {
    // With the last number at 41 the next is 42, or 43 if an item holds 42; after 1999999999 it is
    // 1. The loop ends as long as some number in the range is free.
    const bool wraps = Last_Item_Number >= Largest_Item_Number || Last_Item_Number < 1;
    Last_Item_Number = wraps ? 1 : Last_Item_Number + 1;
  } while (taken(Last_Item_Number));
  return Last_Item_Number;
}

std::int32_t TConstruction_Queue::Next_Item_Number() {
  return m_next_number(
      [this](std::int32_t number) { return Find_Item_By_Number(number) != nullptr; });
}

// Level comes before count here, but Can_Add_Item and Init take count before level. Both are
// 16-bit values, so the compiler does not notice when they are swapped.
bool TConstruction_Queue::Add_Item(std::uint8_t kind, std::int32_t target_id, std::uint16_t level,
                                   std::uint16_t count, bool check, std::string& reason) {
  reason.clear();
  // The check runs before a number is drawn, so a refused item leaves both the list and the
  // counter unchanged.
  if (check && !Can_Add_Item(kind, target_id, count, level, reason)) return false;
  auto item = std::make_unique<TConstruction_Queue_Item>();
  item->Init(kind, static_cast<std::uint16_t>(target_id), count, level);
  item->Set_Number(Next_Item_Number());
  m_items.push_back(std::move(item));
  return true;
}

void TConstruction_Queue::Add_Item_Copy(const TConstruction_Queue_Item& item, bool reset_progress) {
  auto copy = std::make_unique<TConstruction_Queue_Item>();
  copy->Assign(item, reset_progress);
  // Tested before the copy joins the list, since it would otherwise find itself. If the queue
  // holds number 5 and the counter is at 8, a second item 5 becomes 9.
  if (copy->Number <= 0 || Find_Item_By_Number(copy->Number)) copy->Set_Number(Next_Item_Number());
  m_items.push_back(std::move(copy));
}

void TConstruction_Queue::Delete_Item(int index) {
  if (index >= 1 && index <= Count()) m_items.erase(m_items.begin() + (index - 1));
}

void TConstruction_Queue::Clear() {
  // Last_Item_Number is not reset, so items added later go on from the old count instead of
  // reusing the numbers just freed.
  Delete_All_Items();
  On_Hold = Repeat = false;
  Rally_Waypoint = 0;
}

void TConstruction_Queue::Reset() {
  Clear();
  Boost_On = false;
  Boost_Turns = 0;
}

void TConstruction_Queue::Swap_Items(int a, int b) {
  // Only the owning pointers change places, so pointers to either item stay valid.
  if (Get_Item(a) && Get_Item(b)) std::swap(m_items[a - 1], m_items[b - 1]);
}

void TConstruction_Queue::Assign(const TConstruction_Queue& source, bool copy_boost,
                                 bool reset_progress) {
  // Reset below empties this queue, so assigning it to itself would lose every item.
  if (&source == this) return;
  // Saved before Reset clears them, and put back at the end unless the source's boost state is
  // wanted.
  const bool boost_on = Boost_On;
  const std::uint8_t boost_turns = Boost_Turns;
  Reset();
  On_Hold = source.On_Hold;
  Boost_On = source.Boost_On;
  Repeat = source.Repeat;
  Boost_Turns = source.Boost_Turns;
  Rally_Waypoint = source.Rally_Waypoint;
  // Set before the items are copied, so that a number drawn by Add_Item_Copy continues from the
  // source's counter. The owning object is not copied.
  Last_Item_Number = source.Last_Item_Number;
  for (const auto& item : source.m_items) Add_Item_Copy(*item, reset_progress);
  if (!copy_boost) {
    Boost_On = boost_on;
    Boost_Turns = boost_turns;
  }
}

TConstruction_Queue_Item* TConstruction_Queue::Find_Item_By_Number(std::int32_t number) const {
  for (auto item = m_items.rbegin(); item != m_items.rend(); ++item)
    if ((*item)->Number == number) return item->get();
  return nullptr;
}

void TConstruction_Queue::Add_Progress_To_First(const TResource_Amounts& amounts) {
  if (TConstruction_Queue_Item* first = Get_Item(1)) first->Add_Progress(amounts);
}

void TConstruction_Queue::Complete_First_Item() {
  // The payment is added to the progress already there. The item stays in the queue with its count
  // unchanged, and an empty queue is left as it is.
  Add_Progress_To_First({Completion_Payment, Completion_Payment, Completion_Payment});
}

// ---- Boost ----

void TConstruction_Queue::Set_Boost(bool on) {
  // A request to switch on is ignored while turns are counted, which covers recovery as well as a
  // boost already running.
  if (!on || Boost_Turns == 0) Boost_On = on;
}

void TConstruction_Queue::End_Turn_Update() {
  const std::int32_t most = Game_Settings ? Game_Settings->Queue_Limit : 0;
  // With a limit of 3, three turn ends count up to 3 and the fourth switches boost off with the
  // counter still at 3. The next three count it down to 0, after which boost can be switched on
  // again. Without game settings the limit is 0, so boost ends at the first turn end.
  if (Boost_On) {
    if (Boost_Turns >= most)
      Boost_On = false;
    else
      ++Boost_Turns;
  } else if (Is_Recovering()) {
    --Boost_Turns;
  }
}

// ---- Streams ----

bool TConstruction_Queue::Save_To_Stream(TWriter& writer) const {
  // The count is stored in 16 bits. Throwing before the first write keeps a cut-off count out of
  // the stream.
  if (Count() > 65535) throw EStream_Range_Error("Construction queue too long to be stored");
  Stream_Write_Word(writer, static_cast<std::uint16_t>(Count()));
  Stream_Write_Boolean(writer, On_Hold);
  Stream_Write_Boolean(writer, Boost_On);
  Stream_Write_Boolean(writer, Repeat);
  Stream_Write_Byte(writer, Rally_Waypoint);
  Stream_Write_Byte(writer, Boost_Turns);
  Stream_Write_Longint(writer, Last_Item_Number);
  for (const auto& item : m_items) item->Save_To_Stream(writer);
  return true;
}

bool TConstruction_Queue::Load_From_Stream(TReader& reader) {
  Delete_All_Items();
  const int count = Read_Word_Count(reader, 65535, Smallest_Queue_Item_Bytes);
  On_Hold = Stream_Read_Boolean(reader);
  Boost_On = Stream_Read_Boolean(reader);
  Repeat = Stream_Read_Boolean(reader);
  Rally_Waypoint = Stream_Read_Byte(reader);
  Boost_Turns = Stream_Read_Byte(reader);
  Last_Item_Number = Stream_Read_Longint(reader);
  // As Add_Item_Copy does, with the numbers held in a set, so that a long
  // stored queue is not searched once per item: an item keeps its saved
  // number unless that is 0 or taken by an earlier one.
  std::unordered_set<std::int32_t> numbers;
  bool loaded = true;
  for (int n = 1; n <= count; ++n) {
    auto item = std::make_unique<TConstruction_Queue_Item>();
    if (!item->Load_From_Stream(reader)) {
      loaded = false;
      continue;
    }
    // With saved numbers 4, 4, 0 and the counter at 6, the items end up as 4, 7 and 8.
    if (item->Number <= 0 || numbers.contains(item->Number))
      item->Set_Number(
          m_next_number([&numbers](std::int32_t number) { return numbers.contains(number); }));
    // Newly drawn numbers go in too, so a later item saved with the same number is given another.
    numbers.insert(item->Number);
    m_items.push_back(std::move(item));
  }
  return loaded;
}
