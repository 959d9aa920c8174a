#pragma once

// The question side of every ability holder. A query empties the running
// result list, asks the holder to gather every ability that applies
// (Collect_Abilities) and scans what it gathered.

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "core/Lists_ByteList.h"
#include "rules/Abilities_Results.h"

// What a collect is asked for. Collects copy it before changing a field.
struct TAbility_Query {
  std::int32_t Multiplicity = 1;
  bool Want_Description = false;
  bool Raw_Description = true;
  bool Evaluate_Amounts = true;
  bool Amount_1_As_Text = false;
  bool Amount_2_As_Text = false;
  std::int32_t Context_Value = 0;
  std::uint16_t Empire = 0;
  std::int32_t System = 0;
  std::int32_t Location = 0;
  std::uint8_t Scope_Filter = 0;
  std::uint8_t Scope_Override = 0;
  bool Carried_Units_Only = false;
  bool No_Combining = false;
  bool Include_Damaged_Components = false;
  // The types the question reads; records of other types may be left out.
  TAbility_Type_Set Types;

  bool operator==(const TAbility_Query&) const = default;
};

// One output of the multi-type totals and highests: the type, the amount
// number (1 or 2) and the answer.
struct TAbility_Amount_Request {
  std::uint16_t Type = 0;
  int Amount = 1;
  float Result = 0;
};

// Owner kinds: who holds a list of abilities (also the source kinds of the
// galaxy-wide questions).
namespace Ability_Owner {
inline constexpr std::uint8_t Component = 1;
inline constexpr std::uint8_t Enhancement = 2;
inline constexpr std::uint8_t Facility = 3;
inline constexpr std::uint8_t Cultural_Achievement = 5;
inline constexpr std::uint8_t Damage_Type = 6;
inline constexpr std::uint8_t Government_Type = 8;
inline constexpr std::uint8_t Racial_Trait = 9;
inline constexpr std::uint8_t Society_Type = 10;
inline constexpr std::uint8_t Vehicle_Size = 11;
inline constexpr std::uint8_t Vehicle_Design = 12;
inline constexpr std::uint8_t Star_System = 14;
inline constexpr std::uint8_t System_Type = 15;
inline constexpr std::uint8_t Stellar_Ability_Type = 16;
inline constexpr std::uint8_t Unit_Group = 17;
inline constexpr std::uint8_t Ship = 18;
inline constexpr std::uint8_t Space_Object = 19;
inline constexpr std::uint8_t Colony = 20;
inline constexpr std::uint8_t Empire = 21;
inline constexpr std::uint8_t Race = 22;
inline constexpr std::uint8_t Cargo_List = 23;
inline constexpr std::uint8_t Experience_Level = 24;
inline constexpr std::uint8_t Cargo_Unit = 34;
inline constexpr std::uint8_t Galaxy = 37;
inline constexpr std::uint8_t Intelligence_Achievement = 40;
}  // namespace Ability_Owner

class TAbilities_Base {
 public:
  explicit TAbilities_Base(std::uint8_t owner_kind);
  virtual ~TAbilities_Base() = default;
  TAbilities_Base(const TAbilities_Base&) = delete;
  TAbilities_Base& operator=(const TAbilities_Base&) = delete;

  std::int32_t Get_Holder_Number() const { return m_holder_number; }
  std::uint8_t Get_Owner_Kind() const { return m_owner_kind; }

  virtual void Collect_Source_Abilities(const TAbility_Query& query);
  // Appends to the running result list one record per ability the holder
  // carries that the query admits.
  virtual void Collect_Abilities(const TAbility_Query& query) = 0;
  virtual std::int32_t Get_Ability_Count() const { return 0; }
  // Whether a collect that works out amounts never acts (draws random
  // numbers), so that collecting once for several questions changes nothing.
  virtual bool Collects_Without_Effects() const { return false; }
  // Whether a collect is sure to leave no record of the types; false when
  // the holder cannot tell.
  virtual bool Gathers_None_Of(const TAbility_Type_Set& /*types*/) const { return false; }

  // ---- Queries ----
  bool Has_Ability_Of_Type(std::uint16_t empire, std::uint16_t type);
  bool Has_Ability(std::uint16_t empire, std::uint16_t type) {
    return Has_Ability_Of_Type(empire, type);
  }
  bool Has_Any_Ability_Of_Types(std::uint16_t empire, std::uint16_t t1, std::uint16_t t2,
                                std::uint16_t t3, std::uint16_t t4, std::uint16_t t5);
  bool Has_Ability_With_Scope(std::uint16_t empire, std::uint16_t type, std::uint8_t& scope);
  std::int32_t Count_Abilities_Of_Type(std::uint16_t empire, std::uint16_t type);
  float Get_Ability_Total(std::uint16_t empire, std::uint16_t type, int amount,
                          std::int32_t context);
  // Every request from one collect; a record adds to each request of its type.
  void Get_Ability_Totals(std::uint16_t empire, std::span<TAbility_Amount_Request> requests,
                          std::int32_t context);
  float Get_Ability_Total_Where_Text(std::uint16_t empire, std::uint16_t type, int summed_amount,
                                     int text_amount, const std::string& text,
                                     std::int32_t context);
  // Per text of amount `text_amount`: the total of amount `summed_amount`
  // over the type's records with that text, as Get_Ability_Total_Where_Text
  // answers it for each text, from one collect.
  std::map<std::string, float, std::less<>> Get_Ability_Totals_By_Text(std::uint16_t empire,
                                                                       std::uint16_t type,
                                                                       int summed_amount,
                                                                       int text_amount,
                                                                       std::int32_t context);
  float Get_Ability_Total_Where_Amount(std::uint16_t empire, std::uint16_t type, int summed_amount,
                                       int compared_amount, float value, std::int32_t context);
  float Get_Ability_Total_By_Key(std::uint16_t empire, std::uint16_t type, int value_amount,
                                 int key_amount, std::int32_t context);
  // Whether a total of `total_type`, a lowest of `lowest_type` or a sum by
  // key (amount 2) of `keyed_type`, all of amount 1, is above 0, asked in
  // that order; from one collect when collecting has no effects.
  bool Has_Positive_Total_Lowest_Or_Key_Sum(std::uint16_t empire, std::uint16_t total_type,
                                            std::uint16_t lowest_type, std::uint16_t keyed_type,
                                            std::int32_t context);
  float Get_Ability_Highest(std::uint16_t empire, std::uint16_t type, int amount,
                            std::int32_t context);
  void Get_Ability_Highests(std::uint16_t empire, std::span<TAbility_Amount_Request> requests,
                            std::int32_t context);
  float Get_Ability_Lowest(std::uint16_t empire, std::uint16_t type, int amount,
                           std::int32_t context);
  bool Has_Ability_With_Amount(std::uint16_t empire, std::uint16_t type, int amount, float value,
                               std::int32_t context);
  bool Has_Ability_With_Amount_1(std::uint16_t empire, std::uint16_t type, std::int32_t value,
                                 std::int32_t context);
  bool Has_Ability_With_Text(std::uint16_t empire, std::uint16_t type, int amount,
                             const std::string& text, std::int32_t context);
  bool Has_Ability_With_Amount_1_Text(std::uint16_t empire, std::uint16_t type,
                                      const std::string& text, std::int32_t context);
  std::int32_t Get_Ability_Descriptions(std::uint16_t empire, std::int32_t system,
                                        std::int32_t location, std::vector<std::string>& texts,
                                        TbyteList& scopes, std::int32_t context);
  // Gather the area (scopes 3..14) abilities and append them, tagged with
  // the source object, to two cache lists: with descriptions filled in to
  // `described`, then with raw descriptions to `raw`. One gathering serves
  // both unless its formulas acted; the raw ones are then gathered again, as
  // a second collect would have acted again.
  void Collect_Area_Abilities(std::int32_t source_object, std::uint16_t empire, std::int32_t system,
                              std::int32_t location, TAbilities_Result_List_Rec& described,
                              TAbilities_Result_List_Rec& raw);
  // Gather the galaxy-wide (scopes 15..18) abilities and append them, tagged
  // with the source object, to a cache list.
  void Collect_Galaxy_Abilities(std::int32_t source_object, std::uint16_t empire,
                                std::int32_t system, std::int32_t location,
                                TAbilities_Result_List_Rec& target);

  // ---- Fixed-type shortcuts ----
  float Get_Ability_Total_Real(std::uint16_t empire, std::uint16_t type, int amount,
                               std::int32_t context) {
    return Get_Ability_Total(empire, type, amount, context);
  }
  float Get_Ability_Type_Total(std::uint16_t empire, std::uint16_t type, std::int32_t context) {
    return Get_Ability_Total(empire, type, 1, context);
  }
  std::int32_t Get_Ability_Type_Total_Integer(std::uint16_t empire, std::uint16_t type,
                                              std::int32_t context);
#define OVX_ABILITY_TOTAL(N)                                       \
  float Get_Ability_##N##_Total(std::uint16_t e, std::int32_t c) { \
    return Get_Ability_Type_Total(e, N, c);                        \
  }
#define OVX_ABILITY_TOTAL_INT(N)                                          \
  std::int32_t Get_Ability_##N##_Total(std::uint16_t e, std::int32_t c) { \
    return Get_Ability_Type_Total_Integer(e, N, c);                       \
  }
#define OVX_ABILITY_HAS(N)                \
  bool Has_Ability_##N(std::uint16_t e) { \
    return Has_Ability_Of_Type(e, N);     \
  }
  // clang-format off
  OVX_ABILITY_TOTAL(18) OVX_ABILITY_TOTAL(19) OVX_ABILITY_TOTAL(20) OVX_ABILITY_TOTAL(21)
  OVX_ABILITY_TOTAL(22) OVX_ABILITY_TOTAL(23) OVX_ABILITY_TOTAL(24) OVX_ABILITY_TOTAL(25)
  OVX_ABILITY_TOTAL(26) OVX_ABILITY_TOTAL(27) OVX_ABILITY_TOTAL(28) OVX_ABILITY_TOTAL(29)
  OVX_ABILITY_TOTAL(30) OVX_ABILITY_TOTAL(31) OVX_ABILITY_TOTAL(32) OVX_ABILITY_TOTAL(33)
  OVX_ABILITY_TOTAL(50) OVX_ABILITY_TOTAL(51) OVX_ABILITY_TOTAL(57) OVX_ABILITY_TOTAL(118)
  OVX_ABILITY_TOTAL(119) OVX_ABILITY_TOTAL(122) OVX_ABILITY_TOTAL(226) OVX_ABILITY_TOTAL(230)
  OVX_ABILITY_TOTAL(231) OVX_ABILITY_TOTAL(238) OVX_ABILITY_TOTAL(239)
  OVX_ABILITY_TOTAL_INT(47) OVX_ABILITY_TOTAL_INT(72) OVX_ABILITY_TOTAL_INT(75)
  OVX_ABILITY_TOTAL_INT(120) OVX_ABILITY_TOTAL_INT(123)
  OVX_ABILITY_HAS(54) OVX_ABILITY_HAS(114) OVX_ABILITY_HAS(116) OVX_ABILITY_HAS(117)
  OVX_ABILITY_HAS(156) OVX_ABILITY_HAS(172)
#undef OVX_ABILITY_TOTAL
#undef OVX_ABILITY_TOTAL_INT
#undef OVX_ABILITY_HAS
  std::int32_t Get_Ability_73_Lowest(std::uint16_t empire, std::int32_t context);
  // clang-format on
  std::int32_t Get_Ability_71_Total_By_Key(std::uint16_t empire, std::int32_t context);
  std::int32_t Get_Ability_43_Highest(std::uint16_t empire, std::int32_t context);
  std::int32_t Get_Ability_150_Highest(std::uint16_t empire, std::int32_t context);
  std::int32_t Get_Ability_16_Highest(std::uint16_t empire);
  bool Has_Any_Ability_50_51_226(std::uint16_t empire);
  bool Has_Colonize_Ability(std::uint16_t empire);
  bool Has_Colonize_Ability_For_Type(std::uint16_t empire, int physical_type);

 protected:
  // Opens a query level, fills the standard query and collects; the records
  // are then in Ability_Results() until the level closes.
  void m_collect(TAbility_Query query);
  // Collects the area (filter 4) or galaxy (filter 5) records of one place with
  // descriptions and appends them to the target tagged with the source object.
  void m_collect_place_tagged(int scope_filter, std::int32_t source_object, std::uint16_t empire,
                              std::int32_t system, std::int32_t location, bool raw_description,
                              TAbilities_Result_List_Rec& target);
  static TAbility_Query m_query(std::uint16_t empire, bool amounts, std::int32_t context,
                                TAbility_Type_Set types = {});

  // Records the holder keeps that a collect for the query would leave: its
  // records of the query's types are these, in this order. With `types_only`
  // the question reads no more than which types have a record. nullptr when
  // the records are to be gathered.
  virtual const std::vector<TAbility_Result_Record>* m_kept_records(const TAbility_Query& query,
                                                                    bool types_only);
  // Calls f on each record of the query's types that the query finds: the
  // kept ones, or those a collect on a level of its own gathers (when a
  // collect leaves records of other types, f sees those too).
  template <class F>
  void m_for_each_record(const TAbility_Query& query, F f, bool types_only = false) {
    if (const std::vector<TAbility_Result_Record>* kept = m_kept_records(query, types_only)) {
      for (const TAbility_Result_Record& record : *kept)
        if (query.Types.Admits(record.Type)) f(record);
      return;
    }
    TAbility_Query_Level level;
    m_collect(query);
    const TAbilities_Result_List_Rec& list = Ability_Results();
    for (std::int32_t i = 1; i <= list.Count; ++i) f(list.Records[i]);
  }
  // Whether p holds for a record m_for_each_record would pass; stops at the
  // first.
  template <class P>
  bool m_any_record(const TAbility_Query& query, P p, bool types_only = false) {
    if (const std::vector<TAbility_Result_Record>* kept = m_kept_records(query, types_only)) {
      for (const TAbility_Result_Record& record : *kept)
        if (query.Types.Admits(record.Type) && p(record)) return true;
      return false;
    }
    TAbility_Query_Level level;
    m_collect(query);
    const TAbilities_Result_List_Rec& list = Ability_Results();
    for (std::int32_t i = 1; i <= list.Count; ++i)
      if (p(list.Records[i])) return true;
    return false;
  }

 private:
  // Every request from one collect: starting from 0, each record of the
  // request's type takes the result to step(result, its amount).
  template <class TStep>
  void m_answer_requests(std::uint16_t empire, std::span<TAbility_Amount_Request> requests,
                         std::int32_t context, TStep step);

  std::int32_t m_holder_number;
  std::uint8_t m_owner_kind;
};

// Holder numbers start again from 1 (the saved-game reader calls it).
void Reset_Ability_Holder_Counter();
// Counts the evaluations of ability formulas that may act (draw random
// numbers, ask questions, log); a collect that left the count as it was ran
// none, so running it again would gather the same records.
void Note_Ability_Formula_Effect();
std::uint64_t Ability_Formula_Effect_Count();
