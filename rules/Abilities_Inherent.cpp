/*
 * Keeps a list of abilities as entries with a tag beside each, and works them out into result
 * records on request. Entries arrive from data file fields, a saved stream, another list or one at
 * a time; their amounts are formulas, held by number and run when a query collects. Collecting
 * filters by scope and type, fills a record and appends it to the shared list from
 * Ability_Results(). The costlier part can be done ahead with Calculate_Abilities and handed to
 * Collect_Calculated_Abilities. Both collects first consult a summary of scope filters, so a
 * change to the entries must end by renewing the summary.
 */
#include "rules/Abilities_Inherent.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <utility>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Formats.h"
#include "core/Value_Streams.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Race.h"
#include "rules/Abilities_Const.h"
#include "rules/Datafile_Base_Parser.h"
#include "rules/Datafile_Formula_List.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Datafile_Record_Fields.h"
#include "rules/Main_Strings_Sections.h"

namespace {

const std::string& Inherent_Text(int entry) {
  return Main_Strings_Text(Sec::Abilities_Inherent, entry);
}

// Per scope, the scope filters 0..7 it passes (bit f for filter f).
std::uint8_t Scope_Filters_Passed(std::uint8_t scope) {
  // Built once, on the first call, for all 256 values a byte can take, so the look-up below needs
  // no range check. A scope that passes filters 0 and 2, for example, is stored as 1 + 4 = 5.
  static const std::array<std::uint8_t, 256> passed = [] {
    std::array<std::uint8_t, 256> table{};
    for (int s = 0; s < 256; ++s)
      for (int filter = 0; filter < 8; ++filter)
        if (Ability_Scope_In_Filter(s, filter)) table[s] |= std::uint8_t(1 << filter);
    return table;
  }();
  return passed[scope];
}

}  // namespace

// The keys of the fields of a list's abilities for one key mode and group,
// each made once: field 1 (the count) bare, fields 3..8 per ability number.
class TAbilities_Inherent::TKeys {
 public:
  TKeys(int key_mode, std::int32_t group) {
    for (int field = 1; field <= Field_Count; ++field) {
      // Mode 1 entries follow the mode 0 ones: count 1 -> 15, fields 3..8 -> 16..21;
      // the object-numbered mode 2 ones come after the list's messages:
      // count 1 -> 30, fields 3..8 -> 31..36.
      const int entry = key_mode == 0   ? field
                        : key_mode == 1 ? (field == 1 ? 15 : field + 13)
                                        : (field == 1 ? 30 : field + 28);
      // The texts: the field's key, the ability's placeholder, the group's.
      std::vector<int> texts = {entry, 2};
      // The third text exists only for modes other than 0, which is why the function below reads
      // text[2] under the same condition.
      if (key_mode != 0) texts.push_back(22);
      // The mode and group are captured by value because the function is stored with the keys and
      // outlives this constructor.
      m_fields[static_cast<std::size_t>(field)].emplace(
          Sec::Abilities_Inherent, std::move(texts),
          [key_mode, group](int n, const std::vector<std::string>& text) {
            std::string key = text[0];
            if (key_mode != 0) key = Replace_Placeholder(key, text[2], Int_To_Text(group));
            return n > 0 ? Replace_Placeholder(key, text[1], Int_To_Text(n)) : key;
          });
    }
  }

  // The keys of the mode and group.
  static TKeys& Of(int key_mode, std::int32_t group);

  // The key of the field (entry of mode 0) for ability n; the bare key for n 0.
  const TData_File_Key& Key(int field, std::int32_t n) {
    // The field must be 1..8: the optional is dereferenced unchecked and slot 0 is left empty.
    return m_fields[static_cast<std::size_t>(field)]->Get(n);
  }

 private:
  // One slot more than the fields, so that a field number serves directly as the index.
  static constexpr int Field_Count = 8;
  std::array<std::optional<TTable_Keys>, Field_Count + 1> m_fields;
};

TAbilities_Inherent::TKeys& TAbilities_Inherent::TKeys::Of(int key_mode, std::int32_t group) {
  // Modes other than 0 and 1 take the object-numbered keys of mode 2.
  const int mode = key_mode == 0 || key_mode == 1 ? key_mode : 2;
  // Mode 0 keys do not contain the group, so every group shares one set under group 0 instead of
  // building equal copies.
  const std::int32_t key_group = mode == 0 ? 0 : group;
  // Each thread has its own map, so no locking is needed. A map does not move its elements when
  // others are added, so a reference handed out earlier stays valid.
  thread_local std::map<std::pair<int, std::int32_t>, TKeys> made;
  const auto found = made.find({mode, key_group});
  if (found != made.end()) return found->second;
  return made.try_emplace({mode, key_group}, mode, key_group).first->second;
}

namespace {

// A number from a formula: general formulas are evaluated, long and real
// constants read, anything else gives 0.
// The owner record a list binds to its formulas.
struct TOwner_Binding {
  int Slot = 0;
  TFormula_Object_Ref Owner;
};

double Formula_Number(std::int32_t number, std::uint16_t empire, std::int32_t context,
                      const TOwner_Binding& owner) {
  TFormula_Line* line = Get_Formula_Line(number);
  if (!line) return 0;
  switch (line->Get_Constant_Kind()) {
    case Formula_Constant_None:
      // Only this case runs a formula. The constants below are read off directly and need neither
      // the note nor any bindings.
      if (!line->Evaluates_Without_Effects()) Note_Ability_Formula_Effect();
      Prepare_Ability_Formula(*line, empire, context, owner.Slot, owner.Owner);
      return line->Evaluate_Real();
    case Formula_Constant_Long:
      return line->Get_Constant_Long();
    case Formula_Constant_Real:
      return line->Get_Constant_Real();
    default:
      return 0;
  }
}

// Unlike the numeric reading, this one evaluates the line whatever its constant kind. A number
// without a line gives an empty text.
std::string Formula_Text_Value(std::int32_t number, std::uint16_t empire, std::int32_t context,
                               const TOwner_Binding& owner) {
  TFormula_Line* line = Get_Formula_Line(number);
  if (!line) return {};
  if (!line->Evaluates_Without_Effects()) Note_Ability_Formula_Effect();
  // Has to come before the preparation, which sets the context variable; clearing afterwards would
  // remove it again.
  line->Clear_Variables();
  Prepare_Ability_Formula(*line, empire, context, owner.Slot, owner.Owner);
  return line->Evaluate_String();
}

// Amount 1 of a type that takes named amounts, written as one text naming an
// entry of the type's list, becomes a formula of its own standing for that
// entry's number; the text's shared formula stays a text for its other users
// (another list may number the same name otherwise). False, with the name,
// when the text names no entry: the amount then stays the text.
bool Resolve_Named_Amount(std::uint16_t type, std::int32_t& formula, std::string& name) {
  const TFormula_Line* line = Get_Formula_Line(formula);
  // Nothing to resolve counts as success: a type without named amounts, no formula, or an amount
  // that is not a text constant. The name is left untouched then.
  if (!Ability_Has_Named_Amount(type) || !line ||
      line->Get_Constant_Kind() != Formula_Constant_Text)
    return true;
  line->Get_String_Constant(name);
  const TAbility_Named_Amount named = Resolve_Ability_Named_Amount(type, 1, name);
  // When no formula of its own can be made (number 0), the amount keeps the shared text formula,
  // and the name still counts as valid.
  if (named.Found)
    if (const int own = Formula_List->Add_Long_Constant(formula, named.Number)) formula = own;
  return !named.Invalid;
}

// Drops the fraction towards zero, so -2.7 gives -2. Infinities and NaN give 0, and values outside
// the 32-bit range stop at its ends (3e9 gives 2147483647), because converting them directly would
// be undefined behaviour.
std::int32_t Truncate_To_Long(double value) {
  if (!std::isfinite(value)) return 0;
  return static_cast<std::int32_t>(std::clamp(std::trunc(value), -2147483648.0, 2147483647.0));
}

}  // namespace

// Renews the list's summary when it goes out of scope, on whichever path the function is left.
// Loaders declare one before filling entries in place, since the summary made by Set_Count then
// still describes blank entries. It must not outlive the list.
class TAbilities_Inherent::TSummary_Update {
 public:
  explicit TSummary_Update(TAbilities_Inherent& list) : m_list(list) {}
  ~TSummary_Update() { m_list.m_summarise(); }
  TSummary_Update(const TSummary_Update&) = delete;
  TSummary_Update& operator=(const TSummary_Update&) = delete;

 private:
  TAbilities_Inherent& m_list;
};

void Prepare_Ability_Formula(TFormula_Line& formula, std::uint16_t empire, std::int32_t context,
                             int owner_slot, TFormula_Object_Ref owner_record) {
  // A formula line can be shared by several users, so bindings of the previous one must go first.
  // With empire 0, or an id without an empire, nothing below would replace them.
  formula.Clear_Object_Bindings();
  if (empire != 0 && Empire_List)
    if (const TEmpire* owner = Empire_List->Get_Empire(empire)) {
      formula.Set_Object_Binding(Formula_Slot::Empire, owner, owner->Id);
      if (const TRace* race = owner->Get_Race())
        formula.Set_Object_Binding(Formula_Slot::Race, race, race->Id);
    }
  if (owner_slot != 0) formula.Set_Object_Binding(owner_slot, owner_record, 0);
  // The formula finds the context value under a variable name that comes from the string table.
  formula.Set_Integer_Variable(Inherent_Text(9), context);
}

// New places are blank and a shorter count cuts off the end. A negative count is raised to 0
// first, as it would otherwise turn into a huge size. The tags are resized along with the entries
// because both are read by the same index.
void TAbilities_Inherent::Set_Count(std::int32_t n) {
  m_entries.resize(static_cast<std::size_t>(std::max(n, 0)));
  m_tags.resize(m_entries.size());
  m_summarise();
}

// Starts from nothing, because m_note can only add to the summary: a type or filter that has left
// the list disappears only through a full pass.
void TAbilities_Inherent::m_summarise() {
  m_types = {};
  m_scope_filters = 0;
  for (const TAbility_Record& entry : m_entries) m_note(entry);
}

// Enough by itself after an entry is appended. After an entry is changed or removed, m_summarise
// is needed instead.
void TAbilities_Inherent::m_note(const TAbility_Record& entry) {
  m_types.Add(entry.Type);
  m_scope_filters |= Scope_Filters_Passed(entry.Scope);
}

// Entries are numbered from 1. A number outside 1..Count() gives a blank record rather than an
// error, and the caller gets a copy, so changing it does not touch the list.
TAbility_Record TAbilities_Inherent::Get_Ability(std::int32_t n) const {
  return n >= 1 && n <= Count() ? m_entries[n - 1] : TAbility_Record{};
}

TAbility_Tag TAbilities_Inherent::Get_Tag(std::int32_t n) const {
  return n >= 1 && n <= Count() ? m_tags[n - 1] : TAbility_Tag{};
}

void TAbilities_Inherent::Set_Tag(std::int32_t n, TAbility_Tag tag) {
  if (n >= 1 && n <= Count()) m_tags[n - 1] = tag;
}

void TAbilities_Inherent::Add_Ability(const TAbility_Record& record) {
  m_entries.push_back(record);
  m_tags.push_back({});
  m_note(record);
}

// Takes over the summary as it stands instead of recounting it. The owner binding is not copied,
// so formulas of the copied entries are worked out with this list's own owner.
void TAbilities_Inherent::Assign(const TAbilities_Inherent& other) {
  m_entries = other.m_entries;
  m_tags = other.m_tags;
  m_types = other.m_types;
  m_scope_filters = other.m_scope_filters;
}

void TAbilities_Inherent::Remove_Abilities_Of_Type(std::uint16_t type) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < m_entries.size(); ++i)
    if (m_entries[i].Type != type) {
      m_entries[kept] = std::move(m_entries[i]);
      m_tags[kept++] = m_tags[i];
    }
  Set_Count(static_cast<std::int32_t>(kept));
}

// Lowers the counters of the entries with this tag and drops those that land exactly on 0, closing
// the gaps in order. With amount 1, a counter of 3 stays as 2 and a counter of 1 removes its
// entry; entries with other tags are kept unchanged. Later entries move up, so ability numbers
// held elsewhere may no longer fit.
void TAbilities_Inherent::Count_Down(std::uint8_t tag, std::int32_t amount) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < m_entries.size(); ++i) {
    TAbility_Tag t = m_tags[i];
    if (t.Tag == tag) t.Counter -= amount;
    if (t.Tag == tag && t.Counter == 0) continue;
    // Moving an entry onto itself would empty its texts.
    if (kept != i) m_entries[kept] = std::move(m_entries[i]);
    m_tags[kept++] = t;
  }
  Set_Count(static_cast<std::int32_t>(kept));
}

// Adds up the parts of each entry without weighting their position, so two lists with the same
// entries in another order give the same sum. Formulas count by their own checksum and not by
// their number. The sum is unsigned because it may wrap round.
std::int32_t TAbilities_Inherent::Get_Checksum() const {
  auto formula_sum = [](std::int32_t n) {
    return Formula_List && n != 0 ? Formula_List->Get_Checksum(n) : 0;
  };
  std::uint32_t sum = static_cast<std::uint32_t>(Count());
  for (std::size_t i = 0; i < m_entries.size(); ++i) {
    const TAbility_Record& e = m_entries[i];
    sum += e.Type + static_cast<std::uint32_t>(Text_Checksum(e.Description)) + e.Scope;
    sum += static_cast<std::uint32_t>(formula_sum(e.Range_Formula)) +
           static_cast<std::uint32_t>(formula_sum(e.Amount_1_Formula)) +
           static_cast<std::uint32_t>(formula_sum(e.Amount_2_Formula));
    sum += m_tags[i].Tag + static_cast<std::uint32_t>(m_tags[i].Counter);
  }
  return static_cast<std::int32_t>(sum);
}

std::string TAbilities_Inherent::Get_Abilities_Text(std::int32_t n) const {
  auto formula_text = [](std::int32_t f) {
    return Formula_List && f != 0 ? Formula_List->Get_Text(f) : std::string();
  };
  std::string text;
  for (std::int32_t i = 1; i <= n; ++i) {
    if (i > Count()) {
      // Five separators stand for the five fields of an entry, so the text has the same number of
      // columns for a given n however short the list is.
      text += ";;;;;";
      continue;
    }
    const TAbility_Record& e = m_entries[i - 1];
    text += Get_Ability_Type_Name(e.Type) + ";" + e.Description + ";" +
            Get_Ability_Scope_Name(e.Scope) + ";" + formula_text(e.Amount_1_Formula) + ";" +
            formula_text(e.Amount_2_Formula) + ";";
  }
  return text;
}

void TAbilities_Inherent::Read_From_Record(int key_mode, std::int32_t group, bool report_missing,
                                           const TField_Callbacks& callbacks) {
  TRecord_Fields fields(callbacks);
  Read_From_Record(key_mode, group, report_missing, fields);
}

void TAbilities_Inherent::Read_From_Record(int key_mode, std::int32_t group, bool report_missing,
                                           TRecord_Fields& fields) {
  // Emptied before the check, so that a record read without the string table leaves an empty list
  // and not the earlier abilities.
  Clear();
  if (!fields.String_Table_Loaded()) return;
  TKeys& keys = TKeys::Of(key_mode, group);
  const TData_File_Key& count_key = keys.Key(1, 0);
  std::string_view value;
  std::int32_t count = 0;
  // A missing count field leaves 0, and the list stays empty.
  if (fields.Get_Field(count_key, value, report_missing)) count = Value_To_Word(std::string(value));
  TSummary_Update update(*this);
  // The places must exist before the loop, as m_read_entry writes into them by number.
  Set_Count(count);
  for (std::int32_t n = 1; n <= count; ++n) m_read_entry(keys, n, report_missing, fields);
}

// Reads one ability into its existing place, type first. An entry whose type is missing or unknown
// stays blank but keeps its place, so the numbers of the following abilities still match their
// keys.
void TAbilities_Inherent::m_read_entry(TKeys& keys, std::int32_t n, bool report_missing,
                                       TRecord_Fields& fields) {
  TAbility_Record& entry = m_entries[n - 1];
  entry = {};
  m_tags[n - 1] = {};
  std::string_view value;
  const TData_File_Key& type_key = keys.Key(3, n);
  if (fields.Get_Field(type_key, value, report_missing)) {
    entry.Type = Find_Last_Ability_Type(value);
    // Reported only when the field is there but names no type; the scope below is treated the same
    // way.
    if (entry.Type == 0) fields.Add_Invalid_Value_Error(value, type_key.Text());
  }
  if (entry.Type == 0) return;
  if (fields.Get_Field(keys.Key(4, n), value, report_missing)) entry.Description = value;
  const TData_File_Key& scope_key = keys.Key(5, n);
  if (fields.Get_Field(scope_key, value, report_missing)) {
    entry.Scope = Find_Last_Ability_Scope(value);
    if (entry.Scope == 0) fields.Add_Invalid_Value_Error(value, scope_key.Text());
  }
  entry.Range_Formula = Read_Formula_Field(keys.Key(6, n), fields, true);
  const TData_File_Key& amount_1_key = keys.Key(7, n);
  entry.Amount_1_Formula = Read_Formula_Field(amount_1_key, fields, true);
  entry.Amount_2_Formula = Read_Formula_Field(keys.Key(8, n), fields, true);
  std::string name;
  // Needs the type read above, since the type decides which list of names applies. A name that is
  // not accepted is reported against the key of amount 1.
  if (!Resolve_Named_Amount(entry.Type, entry.Amount_1_Formula, name))
    fields.Add_Invalid_Value_Error(name, amount_1_key.Text());
}

// The order and width of the writes are the file format: Load_From_Stream reads them back in the
// same sequence, so a change here needs its counterpart there.
bool TAbilities_Inherent::Save_To_Stream(TWriter& writer) const {
  // A byte counts the entries: a longer list (a data record may hold one)
  // keeps its first 255 and the save reports the loss.
  Stream_Write_Byte(writer,
                    static_cast<std::uint8_t>(std::min(Count(), Ability_List_Saved_Maximum)));
  for (std::int32_t i = 0; i < std::min(Count(), Ability_List_Saved_Maximum); ++i) {
    const TAbility_Record& e = m_entries[i];
    Stream_Write_Word(writer, e.Type);
    Stream_Write_Text(writer, e.Description);
    Stream_Write_Byte(writer, e.Scope);
    // The range goes by its number, which the data files of the game type
    // give again; the amounts go by their texts.
    Stream_Write_Longint(writer, e.Range_Formula);
    // The number of formula references that follow; the loader uses it to know how many to read.
    Stream_Write_Byte(writer, 2);
    Formula_List->Save_Reference(writer, e.Amount_1_Formula);
    Formula_List->Save_Reference(writer, e.Amount_2_Formula);
    Stream_Write_Byte(writer, m_tags[i].Tag);
    Stream_Write_Longint(writer, m_tags[i].Counter);
  }
  // False tells the caller that entries beyond the maximum were left out, although the stream
  // itself is complete and readable.
  return Count() <= Ability_List_Saved_Maximum;
}

bool TAbilities_Inherent::Load_From_Stream(TReader& reader) {
  TSummary_Update update(*this);
  Clear();
  const std::int32_t count = Stream_Read_Byte(reader);
  Set_Count(count);
  for (std::int32_t i = 0; i < count; ++i) {
    TAbility_Record& e = m_entries[i];
    e.Type = Stream_Read_Word(reader);
    e.Description = Stream_Read_Text(reader);
    e.Scope = Stream_Read_Byte(reader);
    e.Range_Formula = Stream_Read_Longint(reader);
    // Files older than 0.82 have no count byte here and hold two references; reading one from them
    // would shift everything after it.
    const int formula_count = Loaded_File_Version < "0.82" ? 2 : Stream_Read_Byte(reader);
    std::int32_t* amounts[] = {&e.Amount_1_Formula, &e.Amount_2_Formula};
    for (int f = 0; f < formula_count; ++f) {
      std::int32_t number = 0;
      Formula_List->Load_Reference(reader, number);
      // References beyond the second are still read, to keep the stream in step, and then dropped.
      if (f < 2) *amounts[f] = number;
    }
    // A name saved as amount 1 stands again for its number in the list as
    // the current game type has it.
    std::string name;
    // The result is ignored on purpose of loading on: a name that cannot be resolved leaves the
    // amount as its text.
    Resolve_Named_Amount(e.Type, e.Amount_1_Formula, name);
    m_tags[i].Tag = Stream_Read_Byte(reader);
    m_tags[i].Counter = Stream_Read_Longint(reader);
  }
  return true;
}

// The part of a record that needs no formula, shared by the direct and the calculated collect. The
// place and empire come from the query, not from the list.
void TAbilities_Inherent::m_fill_identity(std::int32_t n, const TAbility_Query& query,
                                          TAbility_Result_Record& record) const {
  const TAbility_Record& entry = m_entries[n - 1];
  record.Type = entry.Type;
  record.Holder_Number = Get_Holder_Number();
  record.Ability_Index = n;
  record.Empire = query.Empire;
  record.System = query.System;
  record.Location = query.Location;
  record.Scope = entry.Scope;
}

void TAbilities_Inherent::m_fill_description(std::int32_t n, const TAbility_Query& query,
                                             TAbility_Result_Record& record) const {
  if (!query.Want_Description) return;
  const std::string& description = m_entries[n - 1].Description;
  // The description is made from the record itself, so callers fill in range and amounts first.
  record.Description =
      query.Raw_Description ? description : Describe_Ability_Result(description, record);
}

void TAbilities_Inherent::m_fill_result(std::int32_t n, const TAbility_Query& query,
                                        TAbility_Result_Record& record) const {
  const TAbility_Record& entry = m_entries[n - 1];
  m_fill_identity(n, query, record);
  // An override of 0 means none, and the entry's own scope stays.
  if (query.Scope_Override) record.Scope = query.Scope_Override;
  if (query.Evaluate_Amounts) {
    if (entry.Range_Formula)
      record.Range = Truncate_To_Long(Formula_Number(entry.Range_Formula, query.Empire,
                                                     query.Context_Value, {m_owner_slot, m_owner}));
    // Either the text or the number of an amount is filled, as the query asks; the other keeps its
    // default.
    if (query.Amount_1_As_Text)
      record.Amount_1_Text = Formula_Text_Value(entry.Amount_1_Formula, query.Empire,
                                                query.Context_Value, {m_owner_slot, m_owner});
    else
      record.Amount_1 = static_cast<float>(Formula_Number(
          entry.Amount_1_Formula, query.Empire, query.Context_Value, {m_owner_slot, m_owner}));
    if (query.Amount_2_As_Text)
      record.Amount_2_Text = Formula_Text_Value(entry.Amount_2_Formula, query.Empire,
                                                query.Context_Value, {m_owner_slot, m_owner});
    else
      record.Amount_2 = static_cast<float>(Formula_Number(
          entry.Amount_2_Formula, query.Empire, query.Context_Value, {m_owner_slot, m_owner}));
  }
  m_fill_description(n, query, record);
}

// Writes the record as many times as the query's multiplicity. With 3 copies and a first free slot
// of 5, slots 5, 6 and 7 are filled.
void TAbilities_Inherent::m_append(const TAbility_Query& query,
                                   const TAbility_Result_Record& record) const {
  TAbilities_Result_List_Rec& results = Ability_Results();
  const std::int32_t first = results.Reserve(query.Multiplicity);
  for (std::int32_t k = 0; k < query.Multiplicity; ++k) results.Records[first + k] = record;
}

bool TAbilities_Inherent::m_fills_without_effects(const TAbility_Record& entry,
                                                  const TAbility_Query& query) {
  // Without amounts no formula is run, so there is nothing that could act.
  if (!query.Evaluate_Amounts) return true;
  for (const std::int32_t formula :
       {entry.Range_Formula, entry.Amount_1_Formula, entry.Amount_2_Formula}) {
    const TFormula_Line* line = Get_Formula_Line(formula);
    if (line && !line->Evaluates_Without_Effects()) return false;
  }
  return true;
}

// True for an empty list. Otherwise one entry with a formula that may act is enough to make it
// false.
bool TAbilities_Inherent::Collects_Without_Effects() const {
  TAbility_Query amounts;
  return std::all_of(m_entries.begin(), m_entries.end(), [&](const TAbility_Record& entry) {
    return m_fills_without_effects(entry, amounts);
  });
}

// Answers from the type summary without looking at entries. It speaks of records only:
// Collect_Abilities may still run formulas of types not asked for, which Collects_Without_Effects
// tells.
bool TAbilities_Inherent::Gathers_None_Of(const TAbility_Type_Set& types) const {
  return m_entries.empty() || !types.Admits_Any_Of(m_types);
}

void TAbilities_Inherent::Collect_Abilities(const TAbility_Query& query) {
  // The summary holds the filters passed by at least one entry, so a list with nothing in this
  // scope is left without a loop. There is no such exit for types, because an unwanted entry may
  // still have to run its formulas.
  if (!m_some_scope_in(query.Scope_Filter)) return;
  for (std::int32_t n = 1; n <= Count(); ++n) {
    const TAbility_Record& entry = m_entries[n - 1];
    if (!Ability_Scope_In_Filter(entry.Scope, query.Scope_Filter)) continue;
    // An entry of a type the question does not read is still worked out when
    // its formulas may act (draw random numbers), so that they act as often.
    const bool wanted = query.Types.Admits(entry.Type);
    if (!wanted && m_fills_without_effects(entry, query)) continue;
    // Formulas run before the slots are taken: a formula may ask abilities
    // itself, on a list level of its own.
    TAbility_Result_Record record;
    m_fill_result(n, query, record);
    if (wanted) m_append(query, record);
  }
}

// Works out range and amounts of all entries ahead of a query. Value i belongs to ability i + 1,
// so the list must keep its order until the values are collected.
std::vector<TCalculated_Ability_Record> TAbilities_Inherent::Calculate_Abilities(
    std::uint16_t empire, std::int32_t level) const {
  std::vector<TCalculated_Ability_Record> values(m_entries.size());
  auto amount = [&](std::int32_t formula, float& number, std::string& text) {
    // An amount without a formula keeps the defaults of the value record.
    if (!Get_Formula_Line(formula)) return;
    // Text and number are both worked out, since only the later query says which form it reads.
    text = Formula_Text_Value(formula, empire, level, {m_owner_slot, m_owner});
    number = static_cast<float>(Formula_Number(formula, empire, level, {m_owner_slot, m_owner}));
  };
  for (std::size_t i = 0; i < m_entries.size(); ++i) {
    const TAbility_Record& entry = m_entries[i];
    values[i].Value = Truncate_To_Long(
        Formula_Number(entry.Range_Formula, empire, level, {m_owner_slot, m_owner}));
    amount(entry.Amount_1_Formula, values[i].Amount_1, values[i].Text_1);
    amount(entry.Amount_2_Formula, values[i].Amount_2, values[i].Text_2);
  }
  return values;
}

// Does the same filtering as Collect_Abilities but takes range and amounts from the given values.
// The empire and level they were calculated for are not checked against the query, so the caller
// has to match them.
void TAbilities_Inherent::Collect_Calculated_Abilities(
    const TAbility_Query& query, const std::vector<TCalculated_Ability_Record>& values) const {
  // Leaving early on types is possible here because no amount formulas run, so no effect can be
  // missed.
  if (!m_some_scope_in(query.Scope_Filter) || !query.Types.Admits_Any_Of(m_types)) return;
  // The list may have changed length since the calculation: 5 entries with 3 values give at most
  // the first 3 abilities.
  const std::int32_t count = std::min(Count(), static_cast<std::int32_t>(values.size()));
  for (std::int32_t n = 1; n <= count; ++n) {
    const TAbility_Record& entry = m_entries[n - 1];
    if (!query.Types.Admits(entry.Type) ||
        !Ability_Scope_In_Filter(entry.Scope, query.Scope_Filter))
      continue;
    TAbility_Result_Record record;
    m_fill_identity(n, query, record);
    if (query.Evaluate_Amounts) {
      const TCalculated_Ability_Record& value = values[n - 1];
      record.Range = value.Value;
      if (query.Amount_1_As_Text)
        record.Amount_1_Text = value.Text_1;
      else
        record.Amount_1 = value.Amount_1;
      if (query.Amount_2_As_Text)
        record.Amount_2_Text = value.Text_2;
      else
        record.Amount_2 = value.Amount_2;
    }
    // Comes after the amounts, which the description may be built from.
    m_fill_description(n, query, record);
    m_append(query, record);
  }
}
