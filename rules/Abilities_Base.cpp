/*
 * Turns questions about a holder's abilities into one pass over records: a query is built with
 * m_query, its records are passed to a small lambda by m_for_each_record or m_any_record, and the
 * lambda sums, compares or counts them. The fixed-type shortcuts at the end only choose types and
 * round the float answers of the general questions. The place collects instead copy the gathered
 * records, tagged with their source object, into the caller's lists, and must do so while the
 * query level is open. Two counters are shared by all holders: one numbers them, the other shows
 * whether a gathering evaluated formulas that may act.
 */
#include "rules/Abilities_Base.h"

#include <cmath>
#include <map>

#include "core/GameStringUtilities.h"

namespace {

// Raised before use, so the first holder after a reset gets number 1.
std::int32_t Holder_Counter = 0;
// Only ever raised here and never reset; callers compare two readings, so the value itself means
// nothing.
std::uint64_t Formula_Effect_Counter = 0;

// Only 2 selects the second amount; any other number reads the first.
float Amount_Of(const TAbility_Result_Record& r, int amount) {
  return amount == 2 ? r.Amount_2 : r.Amount_1;
}
// Selects as Amount_Of does. The reference points into the record, so it must not outlive it.
const std::string& Text_Of(const TAbility_Result_Record& r, int amount) {
  return amount == 2 ? r.Amount_2_Text : r.Amount_1_Text;
}
// Rounds toward zero: 2.9 gives 2 and -2.9 gives -2. The value must fit 32 bits, as the cast is
// undefined beyond that.
std::int32_t Truncated(float value) {
  return static_cast<std::int32_t>(std::trunc(value));
}

// Per key (amount truncated, 1..65535) the highest value; their sum.
class TKeyed_Highest {
 public:
  // Keys that truncate alike share one entry: adding (3.7, 5) and then (3.2, 8) keeps only 8 under
  // key 3.
  void Add(float key_amount, float value) {
    const std::int32_t key = Truncated(key_amount);
    if (key <= 0 || key > 65535) return;  // key 0 is left out; others do not fit a key
    // The first value of a key is kept whatever its sign, so a key with only negative values
    // lowers the sum.
    auto [it, inserted] = m_kept.try_emplace(key, value);
    if (!inserted && value > it->second) it->second = value;
  }
  // Adds in ascending key order, so float rounding does not depend on the order the records came
  // in. With no keys the sum is 0.
  float Sum() const {
    float total = 0;
    for (const auto& [key, value] : m_kept) total += value;
    return total;
  }

 private:
  std::map<std::int32_t, float> m_kept;
};

}  // namespace

// Living holders keep their numbers, so holders built after a reset can repeat numbers still in
// use.
void Reset_Ability_Holder_Counter() {
  Holder_Counter = 0;
}

void Note_Ability_Formula_Effect() {
  ++Formula_Effect_Counter;
}

std::uint64_t Ability_Formula_Effect_Count() {
  return Formula_Effect_Counter;
}

// Numbers follow the order of construction; building holders in another order gives them other
// numbers.
TAbilities_Base::TAbilities_Base(std::uint8_t owner_kind)
    : m_holder_number(++Holder_Counter), m_owner_kind(owner_kind) {}

// Does nothing unless a holder overrides it.
void TAbilities_Base::Collect_Source_Abilities(const TAbility_Query&) {}

// Fields not set here keep their defaults, among them multiplicity 1, no description and scope
// filter 0. Callers that need more change the returned copy before running it.
TAbility_Query TAbilities_Base::m_query(std::uint16_t empire, bool amounts, std::int32_t context,
                                        TAbility_Type_Set types) {
  TAbility_Query query;
  query.Evaluate_Amounts = amounts;
  query.Empire = empire;
  query.Context_Value = context;
  query.Types = types;
  return query;
}

// Runs the holder's gathering and nothing more. The caller must already have opened a
// TAbility_Query_Level and must read Ability_Results() before that level closes.
void TAbilities_Base::m_collect(TAbility_Query query) {
  Collect_Abilities(query);
}

// By default a holder keeps no records, so each question gathers anew. An override that returns a
// list spares the collect.
const std::vector<TAbility_Result_Record>* TAbilities_Base::m_kept_records(const TAbility_Query&,
                                                                           bool) {
  return nullptr;
}

// Amounts are not worked out, as only the type is read; the final true tells m_kept_records so.
bool TAbilities_Base::Has_Ability_Of_Type(std::uint16_t empire, std::uint16_t type) {
  return m_any_record(
      m_query(empire, false, 0, {type}),
      [&](const TAbility_Result_Record& r) { return r.Type == type; }, true);
}

// A type of 0 marks an unused slot, so callers with fewer than five types fill up with zeros.
bool TAbilities_Base::Has_Any_Ability_Of_Types(std::uint16_t empire, std::uint16_t t1,
                                               std::uint16_t t2, std::uint16_t t3, std::uint16_t t4,
                                               std::uint16_t t5) {
  const std::uint16_t types[] = {t1, t2, t3, t4, t5};
  TAbility_Type_Set read;
  for (std::uint16_t t : types)
    if (t != 0) read.Add(t);
  // The types are compared again because a collect may leave records of other types. If all five
  // are 0 the set stays empty, and the test below still answers false.
  return m_any_record(
      m_query(empire, false, 0, read),
      [&](const TAbility_Result_Record& r) {
        if (r.Type == 0) return false;
        for (std::uint16_t t : types)
          if (t != 0 && r.Type == t) return true;
        return false;
      },
      true);
}

// Gives the scope of the first matching record in gathering order, and 0 when there is none. Since
// the scope is read too, types_only stays false.
bool TAbilities_Base::Has_Ability_With_Scope(std::uint16_t empire, std::uint16_t type,
                                             std::uint8_t& scope) {
  scope = 0;
  return m_any_record(m_query(empire, false, 0, {type}), [&](const TAbility_Result_Record& r) {
    if (r.Type != type) return false;
    scope = r.Scope;
    return true;
  });
}

// Counts records, not amounts: each record of the type adds 1, even if its amounts are 0.
std::int32_t TAbilities_Base::Count_Abilities_Of_Type(std::uint16_t empire, std::uint16_t type) {
  std::int32_t count = 0;
  m_for_each_record(m_query(empire, false, 0, {type}),
                    [&](const TAbility_Result_Record& r) { count += r.Type == type; });
  return count;
}

// Negative amounts lower the total, and 0 can mean either no record or amounts that cancel out.
float TAbilities_Base::Get_Ability_Total(std::uint16_t empire, std::uint16_t type, int amount,
                                         std::int32_t context) {
  float total = 0;
  m_for_each_record(m_query(empire, true, context, {type}), [&](const TAbility_Result_Record& r) {
    if (r.Type == type) total += Amount_Of(r, amount);
  });
  return total;
}

// Shared by the totals and the highests, which differ only in the step they pass.
template <class TStep>
void TAbilities_Base::m_answer_requests(std::uint16_t empire,
                                        std::span<TAbility_Amount_Request> requests,
                                        std::int32_t context, TStep step) {
  // Requests of type 0 are left out of the set and keep the result 0.
  TAbility_Type_Set read;
  for (const TAbility_Amount_Request& request : requests)
    if (request.Type != 0) read.Add(request.Type);
  // Cleared first because step builds on the earlier result; a caller may thus reuse its requests.
  for (TAbility_Amount_Request& request : requests) request.Result = 0;
  m_for_each_record(m_query(empire, true, context, read), [&](const TAbility_Result_Record& r) {
    if (r.Type == 0) return;
    // Does not stop at the first match, as several requests may name one type. With requests (50,
    // amount 1) and (50, amount 2), a record of type 50 with amounts 3 and 7 gives 3 and 7.
    for (TAbility_Amount_Request& request : requests)
      if (request.Type == r.Type)
        request.Result = step(request.Result, Amount_Of(r, request.Amount));
  });
}

void TAbilities_Base::Get_Ability_Totals(std::uint16_t empire,
                                         std::span<TAbility_Amount_Request> requests,
                                         std::int32_t context) {
  m_answer_requests(empire, requests, context,
                    [](float sum, float amount) { return sum + amount; });
}

// The text must match exactly, including case, unlike in Has_Ability_With_Text.
float TAbilities_Base::Get_Ability_Total_Where_Text(std::uint16_t empire, std::uint16_t type,
                                                    int summed_amount, int text_amount,
                                                    const std::string& text, std::int32_t context) {
  TAbility_Query query = m_query(empire, true, context, {type});
  // Only the compared amount is asked for as text; the summed one is still wanted as a number, so
  // the two amounts should differ.
  query.Amount_1_As_Text = text_amount == 1;
  query.Amount_2_As_Text = text_amount == 2;
  float total = 0;
  m_for_each_record(query, [&](const TAbility_Result_Record& r) {
    if (r.Type == type && Text_Of(r, text_amount) == text) total += Amount_Of(r, summed_amount);
  });
  return total;
}

std::map<std::string, float, std::less<>> TAbilities_Base::Get_Ability_Totals_By_Text(
    std::uint16_t empire, std::uint16_t type, int summed_amount, int text_amount,
    std::int32_t context) {
  TAbility_Query query = m_query(empire, true, context, {type});
  query.Amount_1_As_Text = text_amount == 1;
  query.Amount_2_As_Text = text_amount == 2;
  std::map<std::string, float, std::less<>> totals;
  // A new text starts at 0. Records ("A", 2), ("B", 5) and ("A", 3) give A 5 and B 5; a text whose
  // amounts cancel out still has an entry.
  m_for_each_record(query, [&](const TAbility_Result_Record& r) {
    if (r.Type == type) totals[Text_Of(r, text_amount)] += Amount_Of(r, summed_amount);
  });
  return totals;
}

// Compares floats for exact equality, so the value must be one the amount can hit exactly, such as
// a whole number.
float TAbilities_Base::Get_Ability_Total_Where_Amount(std::uint16_t empire, std::uint16_t type,
                                                      int summed_amount, int compared_amount,
                                                      float value, std::int32_t context) {
  float total = 0;
  m_for_each_record(m_query(empire, true, context, {type}), [&](const TAbility_Result_Record& r) {
    if (r.Type == type && Amount_Of(r, compared_amount) == value)
      total += Amount_Of(r, summed_amount);
  });
  return total;
}

// Per key only the highest value counts. Records with value and key (5, 1), (8, 1) and (3, 2) give
// 8 + 3 = 11.
float TAbilities_Base::Get_Ability_Total_By_Key(std::uint16_t empire, std::uint16_t type,
                                                int value_amount, int key_amount,
                                                std::int32_t context) {
  TKeyed_Highest kept;
  m_for_each_record(m_query(empire, true, context, {type}), [&](const TAbility_Result_Record& r) {
    if (r.Type == type) kept.Add(Amount_Of(r, key_amount), Amount_Of(r, value_amount));
  });
  return kept.Sum();
}

bool TAbilities_Base::Has_Positive_Total_Lowest_Or_Key_Sum(std::uint16_t empire,
                                                           std::uint16_t total_type,
                                                           std::uint16_t lowest_type,
                                                           std::uint16_t keyed_type,
                                                           std::int32_t context) {
  // A collect that acts runs as often as the three questions would run it.
  if (!Collects_Without_Effects())
    return Get_Ability_Total(empire, total_type, 1, context) > 0 ||
           Get_Ability_Lowest(empire, lowest_type, 1, context) > 0 ||
           Get_Ability_Total_By_Key(empire, keyed_type, 1, 2, context) > 0;
  // From here one gathering serves all three questions, which is allowed only because collecting
  // has no effects.
  const TAbility_Type_Set types{total_type, lowest_type, keyed_type};
  // Without records all three answers would be 0, so the collect can be skipped.
  if (Gathers_None_Of(types)) return false;
  float total = 0, lowest = 1e11f;
  bool counted = false;
  TKeyed_Highest kept;
  m_for_each_record(m_query(empire, true, context, types), [&](const TAbility_Result_Record& r) {
    // Separate tests rather than an else chain, so a type passed in more than one role counts in
    // each.
    if (r.Type == total_type) total += r.Amount_1;
    if (r.Type == lowest_type && r.Amount_1 < lowest) {
      lowest = r.Amount_1;
      counted = true;
    }
    if (r.Type == keyed_type) kept.Add(r.Amount_2, r.Amount_1);
  });
  // Without the counted flag, the starting value 1e11 would pass for a positive lowest when no
  // record was found.
  return total > 0 || (counted ? lowest : 0) > 0 || kept.Sum() > 0;
}

// Asks Get_Ability_Highests with a single request, so both follow the same rules.
float TAbilities_Base::Get_Ability_Highest(std::uint16_t empire, std::uint16_t type, int amount,
                                           std::int32_t context) {
  TAbility_Amount_Request request{type, amount, 0};
  Get_Ability_Highests(empire, std::span(&request, 1), context);
  return request.Result;
}

void TAbilities_Base::Get_Ability_Highests(std::uint16_t empire,
                                           std::span<TAbility_Amount_Request> requests,
                                           std::int32_t context) {
  // Highest values start from 0.
  m_answer_requests(empire, requests, context, [](float highest, float amount) {
    // Amounts below 0 can never win: -4 and -2 give 0, the same answer as no record.
    return amount > highest ? amount : highest;
  });
}

// Unlike the highest, this can be negative: 5 and -3 give -3. Only amounts below the start of 1e11
// are taken, and 0 is the answer when none was.
float TAbilities_Base::Get_Ability_Lowest(std::uint16_t empire, std::uint16_t type, int amount,
                                          std::int32_t context) {
  float lowest = 1e11f;
  bool counted = false;
  m_for_each_record(m_query(empire, true, context, {type}), [&](const TAbility_Result_Record& r) {
    if (r.Type == type && Amount_Of(r, amount) < lowest) {
      lowest = Amount_Of(r, amount);
      counted = true;
    }
  });
  return counted ? lowest : 0;
}

bool TAbilities_Base::Has_Ability_With_Amount(std::uint16_t empire, std::uint16_t type, int amount,
                                              float value, std::int32_t context) {
  return m_any_record(m_query(empire, true, context, {type}), [&](const TAbility_Result_Record& r) {
    return r.Type == type && Amount_Of(r, amount) == value;
  });
}

// Whole numbers up to 16777216 convert to float exactly; beyond that, neighbouring values can
// become equal.
bool TAbilities_Base::Has_Ability_With_Amount_1(std::uint16_t empire, std::uint16_t type,
                                                std::int32_t value, std::int32_t context) {
  return Has_Ability_With_Amount(empire, type, 1, static_cast<float>(value), context);
}

bool TAbilities_Base::Has_Ability_With_Text(std::uint16_t empire, std::uint16_t type, int amount,
                                            const std::string& text, std::int32_t context) {
  TAbility_Query query = m_query(empire, true, context, {type});
  // Both are asked for as text, so the test below can read whichever amount the caller names.
  query.Amount_1_As_Text = query.Amount_2_As_Text = true;
  // Lowered once here, outside the loop over the records; each record's text is lowered as it is
  // compared, so case is ignored.
  const std::string wanted = Lower_Case_Text(text);
  return m_any_record(query, [&](const TAbility_Result_Record& r) {
    return r.Type == type && Lower_Case_Text(Text_Of(r, amount)) == wanted;
  });
}

bool TAbilities_Base::Has_Ability_With_Amount_1_Text(std::uint16_t empire, std::uint16_t type,
                                                     const std::string& text,
                                                     std::int32_t context) {
  return Has_Ability_With_Text(empire, type, 1, text, context);
}

// Appends to both lists without clearing them and returns how many entries this call added, so
// several holders can be gathered into the same lists.
std::int32_t TAbilities_Base::Get_Ability_Descriptions(std::uint16_t empire, std::int32_t system,
                                                       std::int32_t location,
                                                       std::vector<std::string>& texts,
                                                       TbyteList& scopes, std::int32_t context) {
  // No types are named, as descriptions are wanted whatever the type.
  TAbility_Query query = m_query(empire, true, context);
  query.Want_Description = true;
  query.Raw_Description = false;
  query.System = system;
  query.Location = location;
  std::int32_t added = 0;
  m_for_each_record(query, [&](const TAbility_Result_Record& r) {
    if (r.Type == 0) return;
    // Text and scope are added in pairs, so this call's entries line up in both lists; skipping
    // type 0 must leave out both.
    texts.push_back(r.Description);
    scopes.Add(r.Scope);
    ++added;
  });
  return added;
}

namespace {

// Appends the running query's records to the target tagged with the source
// object, their descriptions filled in with the records' values when asked.
void Append_Tagged(std::int32_t source_object, TAbilities_Result_List_Rec& target,
                   bool describe = false) {
  const TAbilities_Result_List_Rec& list = Ability_Results();
  // The result list counts from 1, so the record at Count is included.
  for (std::int32_t i = 1; i <= list.Count; ++i) {
    const std::int32_t at = target.Reserve(1);
    // Taken afresh after each Reserve, so a reference never has to survive the target growing.
    TAbility_Result_Record& record = target.Records[at];
    record = list.Records[i];
    record.Source_Object = source_object;
    // The template is read from the running list, not from the target record whose description is
    // being replaced.
    if (describe) record.Description = Describe_Ability_Result(list.Records[i].Description, record);
  }
}

// Types, context and amounts keep their defaults, so amounts are worked out with context 0.
TAbility_Query Place_Query(int scope_filter, std::uint16_t empire, std::int32_t system,
                           std::int32_t location, bool raw_description) {
  TAbility_Query query;
  query.Empire = empire;
  query.Scope_Filter = static_cast<std::uint8_t>(scope_filter);
  query.Want_Description = true;
  query.Raw_Description = raw_description;
  query.System = system;
  query.Location = location;
  return query;
}

}  // namespace

// Filling a description in reads only the record's values, so a raw gathering
// described afterwards gives what a gathering with descriptions gives.
void TAbilities_Base::Collect_Area_Abilities(std::int32_t source_object, std::uint16_t empire,
                                             std::int32_t system, std::int32_t location,
                                             TAbilities_Result_List_Rec& described,
                                             TAbilities_Result_List_Rec& raw) {
  // Read before the gathering, so that any formula noted after this point shows as a difference.
  const std::uint64_t effects = Ability_Formula_Effect_Count();
  bool acted = false;
  {
    TAbility_Query_Level level;
    // Gathered with raw descriptions, because those can still be filled in later, while filled-in
    // ones could not be turned back.
    m_collect(Place_Query(4, empire, system, location, true));
    Append_Tagged(source_object, described, true);
    // Compared only after the descriptions are filled in, so a formula noted during that step
    // counts as well.
    acted = Ability_Formula_Effect_Count() != effects;
    // Copied inside the block, while the level still holds the records.
    if (!acted) Append_Tagged(source_object, raw);
  }
  // Runs after the first level has closed, on a level of its own.
  if (acted) m_collect_place_tagged(4, source_object, empire, system, location, true, raw);
}

void TAbilities_Base::Collect_Galaxy_Abilities(std::int32_t source_object, std::uint16_t empire,
                                               std::int32_t system, std::int32_t location,
                                               TAbilities_Result_List_Rec& target) {
  // Asks the gathering itself for finished descriptions, so the records are appended without
  // describing them again.
  m_collect_place_tagged(5, source_object, empire, system, location, false, target);
}

void TAbilities_Base::m_collect_place_tagged(int scope_filter, std::int32_t source_object,
                                             std::uint16_t empire, std::int32_t system,
                                             std::int32_t location, bool raw_description,
                                             TAbilities_Result_List_Rec& target) {
  // Must stay open until the append below is done, since that reads the running result list.
  TAbility_Query_Level level;
  m_collect(Place_Query(scope_filter, empire, system, location, raw_description));
  Append_Tagged(source_object, target);
}

// Truncates the sum, not each amount: 1.6 + 1.6 gives 3, where truncating first would give 2.
std::int32_t TAbilities_Base::Get_Ability_Type_Total_Integer(std::uint16_t empire,
                                                             std::uint16_t type,
                                                             std::int32_t context) {
  return Truncated(Get_Ability_Total(empire, type, 1, context));
}

std::int32_t TAbilities_Base::Get_Ability_73_Lowest(std::uint16_t empire, std::int32_t context) {
  return Truncated(Get_Ability_Lowest(empire, 73, 1, context));
}

// Amount 1 is the value and amount 2 the key.
std::int32_t TAbilities_Base::Get_Ability_71_Total_By_Key(std::uint16_t empire,
                                                          std::int32_t context) {
  return Truncated(Get_Ability_Total_By_Key(empire, 71, 1, 2, context));
}

// Never negative, as highest values start from 0.
std::int32_t TAbilities_Base::Get_Ability_43_Highest(std::uint16_t empire, std::int32_t context) {
  return Truncated(Get_Ability_Highest(empire, 43, 1, context));
}

std::int32_t TAbilities_Base::Get_Ability_150_Highest(std::uint16_t empire, std::int32_t context) {
  return Truncated(Get_Ability_Highest(empire, 150, 1, context));
}

std::int32_t TAbilities_Base::Get_Ability_16_Highest(std::uint16_t empire) {
  const std::int32_t highest = Truncated(Get_Ability_Highest(empire, 16, 1, 0));
  // Caps the answer to the 16-bit range, so 70000 gives 65535; the lower end is already 0.
  return highest > 65535 ? 65535 : highest;
}

bool TAbilities_Base::Has_Any_Ability_50_51_226(std::uint16_t empire) {
  return Has_Any_Ability_Of_Types(empire, 50, 51, 226, 0, 0);
}

// The same five types that Has_Colonize_Ability_For_Type asks for one at a time.
bool TAbilities_Base::Has_Colonize_Ability(std::uint16_t empire) {
  return Has_Any_Ability_Of_Types(empire, 85, 86, 87, 88, 89);
}

bool TAbilities_Base::Has_Colonize_Ability_For_Type(std::uint16_t empire, int physical_type) {
  // Other numbers are refused before the addition, which would otherwise reach types outside 85 to
  // 89.
  if (physical_type < 1 || physical_type > 5) return false;
  // Physical type 1 asks for ability 85 and physical type 5 for ability 89.
  return Has_Ability_Of_Type(empire, static_cast<std::uint16_t>(84 + physical_type));
}
