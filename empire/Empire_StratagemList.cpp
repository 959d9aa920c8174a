/*
 * Holds an empire's stratagems, numbers them, stores them in streams and fills them from
 * strategies data files. Loading a list from a stream keeps the stored ids, while new stratagems,
 * copies of another list and data file records pass through Add_Stratagem_Copy, which gives the
 * id. Callers count entries, kinds and options from 1 though the vectors start at 0, and an answer
 * of 0 stands for none. A private index leads from object kind to entry; code that changes Entries
 * or a Kind directly must call Rebuild_Kind_Index before asking by kind.
 */
#include "empire/Empire_StratagemList.h"

#include <algorithm>

#include "core/GameStringUtilities.h"
#include "core/Global_Formats.h"
#include "core/Global_Names.h"
#include "core/Path_Settings.h"
#include "core/Struct.h"
#include "core/Value_Streams.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Checks.h"
#include "empire/VehicleDesignList.h"
#include "platform/Game_Files.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/GeneralReports.h"
#include "rules/Main_Strings_Sections.h"

namespace {

// A stratagem takes at least its id, name, counts, switches and options.
constexpr std::int64_t Smallest_Stratagem_Bytes = 16;
constexpr std::int32_t Largest_Id = 65535;
constexpr int Priority_Count = 5, Option_Count = 6, Switch_Count = 9;
// The keys of the switches 1..9 in the strategies files.
constexpr int Switch_Keys[Switch_Count] = {11, 12, 13, 14, 19, 20, 15, 17, 28};

// Empty while Main_Strings is not set, so keys built from it are then empty too.
std::string Key_Text(int entry) {
  return Main_Strings ? Main_Strings->Get_Text(Sec::Empire_StratagemList, entry) : std::string();
}

// Key text `entry` with every placeholder text `placeholder` replaced by n.
std::string Numbered_Key(int entry, int placeholder, int n) {
  // For example, key text "Item #" with placeholder text "#" and n = 3 gives "Item 3".
  return Replace_Placeholder(Key_Text(entry), Key_Text(placeholder), std::to_string(n));
}

// Value of entry n (1-based) of a list, or 0 outside.
template <typename TList>
auto Value_At(const TList& list, int n) -> std::remove_cvref_t<decltype(list[0])> {
  return n >= 1 && n <= static_cast<int>(list.size()) ? list[n - 1] : 0;
}

}  // namespace

TStratagem::TStratagem(bool with_defaults) {
  // Set even without defaults, so a data file record that lacks a switch key keeps the value given
  // here.
  Switches = {false, false, true, true, true, false, false, true, true, true};
  if (with_defaults) Set_Defaults();
}

void TStratagem::Set_Defaults() {
  // Entries store the kind in one byte, so the count is cut to its low byte, 0 to 255.
  const int count = Object_Kind_Count() & 0xFF;
  Entries.assign(static_cast<std::size_t>(count), TStratagem_Entry{});
  Orders.assign(static_cast<std::size_t>(count), 0);
  for (int i = 1; i <= count; ++i) {
    // Entry i names kind i with order i, so entry number, kind and order agree until something
    // edits them.
    Entries[i - 1] = {static_cast<std::uint8_t>(i), 5, 1};
    Orders[i - 1] = static_cast<std::uint16_t>(i);
  }
  // These two kinds take action 1 in place of 5. The count check keeps the write inside the vector
  // when fewer kinds exist.
  for (const int i : {20, 21})
    if (i <= count) Entries[i - 1].Action = 1;
  Target_Priorities[1] = 21;
  Target_Priorities[2] = 11;
  Target_Priorities[3] = 22;
  Target_Priorities[4] = 1;
  Switches = {false, false, true, true, true, false, false, true, true, true};
  Options = {0, 23, 27, 27, 27, 23, 23};
  Final_Option = 1;
  Rebuild_Kind_Index();
}

void TStratagem::Assign(const TStratagem& source, std::uint16_t id) {
  *this = source;
  Id = id;
  // The copied index may be out of date if the source's public Entries were changed without a
  // rebuild.
  Rebuild_Kind_Index();
}

std::uint8_t TStratagem::Get_Entry_Kind(int entry) const {
  return entry >= 1 && entry <= Get_Entry_Count() ? Entries[entry - 1].Kind : 0;
}

std::uint8_t TStratagem::Get_Entry_Action(int entry) const {
  return entry >= 1 && entry <= Get_Entry_Count() ? Entries[entry - 1].Action : 0;
}

std::uint8_t TStratagem::Get_Entry_Threshold(int entry) const {
  return entry >= 1 && entry <= Get_Entry_Count() ? Entries[entry - 1].Threshold : 0;
}

void TStratagem::Set_Entry_Action(int entry, std::uint8_t action) {
  if (entry >= 1 && entry <= Get_Entry_Count()) Entries[entry - 1].Action = action;
}

void TStratagem::Set_Entry_Threshold(int entry, std::uint8_t threshold) {
  if (entry >= 1 && entry <= Get_Entry_Count()) Entries[entry - 1].Threshold = threshold;
}

void TStratagem::Add_Entry(std::uint8_t kind, std::uint8_t action, std::uint16_t order,
                           std::uint8_t threshold) {
  Entries.push_back({kind, action, threshold});
  // Brings the orders to the entry count whatever their length was: with three entries and no
  // orders, a fourth entry gives 0, 0, 0 and then the order value.
  Orders.resize(Entries.size(), 0);
  Orders.back() = order;
  Rebuild_Kind_Index();
}

std::uint16_t TStratagem::Get_Order(int n) const {
  return Value_At(Orders, n);
}

void TStratagem::Set_Order(int n, std::uint16_t value) {
  if (n >= 1 && n <= static_cast<int>(Orders.size())) Orders[n - 1] = value;
}

std::uint8_t TStratagem::Get_Target_Priority(int n) const {
  return n >= 1 && n <= Priority_Count ? Target_Priorities[n] : 0;
}

void TStratagem::Set_Target_Priority(int n, std::uint8_t value) {
  if (n >= 1 && n <= Priority_Count) Target_Priorities[n] = value;
}

std::uint8_t TStratagem::Get_Option(int n) const {
  return n >= 1 && n <= Option_Count ? Options[n] : 0;
}

void TStratagem::Set_Option(int n, std::uint8_t value) {
  if (n >= 1 && n <= Option_Count) Options[n] = value;
}

int TStratagem::m_Entry_Of_Kind(int kind) const {
  const int entry = Value_At(Kind_Index, kind);
  // The index may be older than the entries. An entry number past the present end counts as none,
  // and the getters then answer 0.
  return entry <= Get_Entry_Count() ? entry : 0;
}

std::uint8_t TStratagem::Get_Kind_Action(int kind) const {
  return Get_Entry_Action(m_Entry_Of_Kind(kind));
}

std::uint8_t TStratagem::Get_Kind_Threshold(int kind) const {
  return Get_Entry_Threshold(m_Entry_Of_Kind(kind));
}

std::uint16_t TStratagem::Get_Kind_Order(int kind) const {
  return Get_Order(m_Entry_Of_Kind(kind));
}

void TStratagem::Rebuild_Kind_Index() {
  // There are as many slots as entries, so a kind of 0 or above the entry count is not indexed and
  // lookups by it answer 0. Where two entries name one kind, the later overwrites the earlier.
  Kind_Index.assign(Entries.size(), 0);
  for (std::size_t n = 0; n < Entries.size(); ++n) {
    const int kind = Entries[n].Kind;
    if (kind >= 1 && kind <= static_cast<int>(Kind_Index.size()))
      Kind_Index[kind - 1] = static_cast<std::uint16_t>(n + 1);
  }
}

void TStratagem::Mark_Vehicle_Types(std::vector<bool>& flags) const {
  // Flags are indexed by type number and element 0 is not touched. An empty vector gives a limit
  // of -1, so nothing is marked.
  const int types = std::min(Vehicle_Type_Count(), static_cast<int>(flags.size()) - 1);
  for (const TStratagem_Entry& entry : Entries) {
    if (entry.Action != 2) continue;
    const int type = Object_Kind_Vehicle_Type(entry.Kind);
    // Flags are set and not cleared, so a caller can gather the types of several stratagems in one
    // vector.
    if (type >= 1 && type <= types) flags[type] = true;
  }
}

bool TStratagem::Is_In_Use(std::uint16_t empire_id) const {
  TEmpire* empire = Empire_List ? Empire_List->Get_Empire(empire_id) : nullptr;
  if (empire) {
    for (const std::uint16_t id :
         {empire->Strategy_1, empire->Strategy_2, empire->Strategy_3, empire->Strategy_4})
      if (id == Id) return true;
  }
  // Asked even when the empire was not found; the fleets below need the empire itself.
  if (Vehicle_Design_List && Vehicle_Design_List->Any_Design_Uses_Stratagem(Id, empire_id))
    return true;
  if (!empire) return false;
  return empire->Get_Fleets().Any_Fleet_Uses_Stratagem(Id);
}

bool TStratagem::Save_To_Stream(TWriter& writer) const {
  // Both counts are stored as words. Checking before the first write keeps a stratagem that is too
  // long from leaving a partial record.
  if (Entries.size() > 65535 || Orders.size() > 65535)
    throw EStream_Range_Error("Stratagem too long to be stored");
  Stream_Write_Word(writer, Id);
  Stream_Write_Text(writer, Name);
  Stream_Write_Word(writer, static_cast<std::uint16_t>(Entries.size()));
  for (const TStratagem_Entry& entry : Entries) {
    Stream_Write_Byte(writer, entry.Kind);
    Stream_Write_Byte(writer, entry.Action);
    Stream_Write_Byte(writer, entry.Threshold);
  }
  // Priorities and options are preceded by their count, but the switches are not, so a change in
  // the number of switches needs a version check in Load_From_Stream.
  Stream_Write_Byte(writer, 5);
  for (int n = 1; n <= 5; ++n) Stream_Write_Byte(writer, Target_Priorities[n]);
  Stream_Write_Word(writer, static_cast<std::uint16_t>(Orders.size()));
  for (const std::uint16_t order : Orders) Stream_Write_Word(writer, order);
  for (int n = 1; n <= 9; ++n) Stream_Write_Boolean(writer, Switches[n]);
  Stream_Write_Byte(writer, 6);
  for (int n = 1; n <= 6; ++n) Stream_Write_Byte(writer, Options[n]);
  Stream_Write_Byte(writer, Final_Option);
  return true;
}

bool TStratagem::Load_From_Stream(TReader& reader) {
  const bool counted = File_Version_At_Least("0.82");
  Id = Stream_Read_Word(reader);
  Name = Stream_Read_Text(reader);
  Entries.assign(static_cast<std::size_t>(Read_Word_Count(reader, 65535, 6)), {});
  for (TStratagem_Entry& entry : Entries) {
    entry.Kind = Stream_Read_Byte(reader);
    entry.Action = Stream_Read_Byte(reader);
    entry.Threshold = Stream_Read_Byte(reader);
  }
  const int priorities = counted ? Read_Byte_Count(reader, 255, 2) : 5;
  // Cleared first, so priorities the stream does not hold become 0 instead of keeping old values.
  Target_Priorities.fill(0);
  for (int n = 1; n <= priorities; ++n) {
    const std::uint8_t value = Stream_Read_Byte(reader);
    // Values past the fifth are still read, to keep the stream in step, and then dropped.
    if (n <= 5) Target_Priorities[n] = value;
  }
  Orders.assign(static_cast<std::size_t>(Read_Word_Count(reader, 65535, 2)), 0);
  for (std::uint16_t& order : Orders) order = Stream_Read_Word(reader);
  for (int n = 1; n <= 7; ++n) Switches[n] = Stream_Read_Boolean(reader);
  // Files before 1.37 hold two more booleans here, which must be consumed although their values
  // are not used.
  if (!File_Version_At_Least("1.37")) {
    Stream_Read_Boolean(reader);
    Stream_Read_Boolean(reader);
  }
  const bool has_last_switches = File_Version_At_Least("1.53");
  // Switches 8 and 9 are stored from 1.53 on. A 1.40 file therefore supplies seven switches, and
  // these two become true.
  for (int n = 8; n <= 9; ++n) Switches[n] = has_last_switches ? Stream_Read_Boolean(reader) : true;
  const int options = counted ? Read_Byte_Count(reader, 255, 2) : 6;
  Options.fill(0);
  for (int n = 1; n <= options; ++n) {
    const std::uint8_t value = Stream_Read_Byte(reader);
    if (n <= 6) Options[n] = value;
  }
  Final_Option = Stream_Read_Byte(reader);
  Rebuild_Kind_Index();
  return true;
}

TStratagem* TEmpire_Stratagem_List::Get_Stratagem(int index) const {
  // The list keeps ownership. The pointer stays good while others are added, but not once this
  // stratagem is deleted or the list is cleared, loaded or assigned.
  return index >= 1 && index <= Get_Count() ? m_stratagems[index - 1].get() : nullptr;
}

TStratagem* TEmpire_Stratagem_List::Get_Stratagem_By_Id(std::uint16_t id) const {
  for (const auto& stratagem : m_stratagems)
    if (stratagem->Id == id) return stratagem.get();
  return nullptr;
}

std::uint16_t TEmpire_Stratagem_List::Find_Id_By_Name(const std::string& name) const {
  for (auto it = m_stratagems.rbegin(); it != m_stratagems.rend(); ++it)
    if (Compare_Text_No_Case((*it)->Name, name) == 0) return (*it)->Id;
  return 0;
}

std::uint16_t TEmpire_Stratagem_List::Add_Stratagem_Copy(const TStratagem& source) {
  // Ids are words: the counter wraps and skips the ids in use.
  std::vector<bool> used(Largest_Id + 1, false);
  for (const auto& stratagem : m_stratagems) used[stratagem->Id] = true;
  // One step for each id from 1 to 65,535, so the search ends even when none is free.
  for (std::int32_t tried = 0; tried < Largest_Id; ++tried) {
    // The counter moves before it is used: at 5 with ids 6 and 7 taken it gives 8, and at 65,535
    // it goes on to 1. A loaded counter of 0 or less also leads to 1, so id 0 is not given out.
    if (++Id_Counter > Largest_Id || Id_Counter < 1) Id_Counter = 1;
    if (used[static_cast<std::size_t>(Id_Counter)]) continue;
    auto copy = std::make_unique<TStratagem>(false);
    copy->Assign(source, static_cast<std::uint16_t>(Id_Counter));
    m_stratagems.push_back(std::move(copy));
    return static_cast<std::uint16_t>(Id_Counter);
  }
  return 0;
}

std::uint16_t TEmpire_Stratagem_List::Add_New_Stratagem(const std::string& name) {
  TStratagem stratagem(true);
  stratagem.Name = name.empty() ? Key_Text(1) : name;
  return Add_Stratagem_Copy(stratagem);
}

void TEmpire_Stratagem_List::Delete_Stratagem(std::uint16_t id) {
  // Walks from the back and stops right after the erase, which makes the iterator invalid.
  for (auto it = m_stratagems.end(); it != m_stratagems.begin();)
    if ((*--it)->Id == id) {
      m_stratagems.erase(it);
      return;
    }
}

void TEmpire_Stratagem_List::Assign(const TEmpire_Stratagem_List& other) {
  // Clear would otherwise empty the very list that is about to be copied.
  if (&other == this) return;
  Clear();
  for (const auto& stratagem : other.m_stratagems) Add_Stratagem_Copy(*stratagem);
  // The copies were numbered from this list's own counter. With 10 here and 3 in the other, two
  // copies get 11 and 12, and the next stratagem added gets 4; the check for ids in use prevents a
  // clash.
  Id_Counter = other.Id_Counter;
}

bool TEmpire_Stratagem_List::Save_To_Stream(TWriter& writer) const {
  Stream_Write_Word(writer, static_cast<std::uint16_t>(Get_Count()));
  for (const auto& stratagem : m_stratagems) stratagem->Save_To_Stream(writer);
  Stream_Write_Longint(writer, Id_Counter);
  return true;
}

bool TEmpire_Stratagem_List::Load_From_Stream(TReader& reader) {
  Clear();
  const int count = Read_Word_Count(reader, 65535, Smallest_Stratagem_Bytes);
  for (int n = 1; n <= count; ++n) {
    auto stratagem = std::make_unique<TStratagem>(false);
    // On failure the stratagems read so far stay in the list and the counter keeps its earlier
    // value.
    if (!stratagem->Load_From_Stream(reader)) return false;
    // Appended directly, not through Add_Stratagem_Copy, so the stored ids survive and references
    // to them still match.
    m_stratagems.push_back(std::move(stratagem));
  }
  Id_Counter = Stream_Read_Longint(reader);
  return true;
}

bool TEmpire_Stratagem_List::Load_From_File(const std::string& file_name) {
  Clear();
  std::string path = file_name;
  if (!Game_Files::File_Exists(path) && Path_Settings) path = Path_Settings->Get_Strategies_File();
  TStrategy_Data_File_Loader loader(path, *this);
  loader.Load();
  // Errors are shown but do not change the answer, which is true in every case.
  if (!loader.Get_Error_List().empty())
    Show_Data_File_Errors(loader.Get_Error_List(), Key_Text(2), path);
  return true;
}

// ---- TStrategy_Data_File_Loader ----

int TStrategy_Data_File_Loader::m_Named_Value(const std::string& key, int count,
                                              const std::function<std::string(int)>& name) {
  std::string value;
  if (!Get_Field(key, value, true)) return 0;
  value = Value_To_String(value);
  int found = 0;
  // Runs through all names without stopping, so of several equal names the highest number is
  // taken.
  for (int n = 1; n <= count; ++n)
    if (Compare_Text_No_Case(name(n), value) == 0) found = n;
  if (found == 0) Add_Invalid_Value_Error(value, key);
  return found;
}

void TStrategy_Data_File_Loader::m_Read_Entries(TStratagem& stratagem) {
  std::string value;
  // Without the entry count the stratagem simply gets no entries.
  if (!Get_Field(Sec::Empire_StratagemList, 5, value, true)) return;
  const int entries = Value_To_Word(value);
  const int kinds = Object_Kind_Count();
  for (int e = 1; e <= entries; ++e) {
    // All three values are read before any is judged, so each bad one is reported in the same
    // pass.
    const int kind =
        m_Named_Value(Numbered_Key(7, 6, e), kinds, [](int n) { return Object_Kind_Name(n); });
    const int action = m_Named_Value(Numbered_Key(8, 6, e), 6,
                                     [](int n) { return Stratagem_Kind_Action_Name(n); });
    const int threshold =
        m_Named_Value(Numbered_Key(9, 6, e), 8, [](int n) { return Damage_Percent_Name(n); });
    // An entry with an unknown part is left out, but the others keep their number in the file as
    // order: if entry 2 of 3 fails, the orders are 1 and 3.
    if (kind != 0 && action != 0 && threshold != 0)
      stratagem.Add_Entry(static_cast<std::uint8_t>(kind), static_cast<std::uint8_t>(action),
                          static_cast<std::uint16_t>(e), static_cast<std::uint8_t>(threshold));
  }
}

void TStrategy_Data_File_Loader::Read_Record(int) {
  TStratagem stratagem(false);
  std::string value;
  if (Get_Field(Sec::Empire_StratagemList, 3, value, true)) {
    stratagem.Name = Value_To_String(value);
    Set_Record_Name(stratagem.Name);
  }
  // A priority whose key is missing or whose name is unknown is stored as 0.
  for (int p = 1; p <= Priority_Count; ++p)
    stratagem.Set_Target_Priority(
        p, static_cast<std::uint8_t>(m_Named_Value(
               Numbered_Key(4, 21, p), 30, [](int n) { return Stratagem_Target_Name(n); })));
  m_Read_Entries(stratagem);
  // Switches count from 1 and the key table from 0, hence s - 1.
  for (int s = 1; s <= Switch_Count; ++s)
    if (Get_Field(Sec::Empire_StratagemList, Switch_Keys[s - 1], value, true))
      stratagem.Switches[s] = Value_To_Boolean(value);
  // With no usable value the final option stays at its initial 1.
  if (const int option =
          m_Named_Value(Key_Text(18), 5, [](int n) { return Stratagem_Option_Name(n); }))
    stratagem.Final_Option = static_cast<std::uint8_t>(option);
  // The keys are entries 22 to 27 for options 1 to 6. An option without a usable value stays 0.
  for (int o = 1; o <= Option_Count; ++o)
    if (const int choice = m_Named_Value(Key_Text(21 + o), 28,
                                         [](int n) { return Stratagem_Slot_Option_Name(n); }))
      stratagem.Set_Option(o, static_cast<std::uint8_t>(choice));
  // Reached even when some values had errors, so a faulty record still yields a stratagem with the
  // parts that could be read. The list stores its own copy, as this one ends with the method.
  m_list.Add_Stratagem_Copy(stratagem);
}
