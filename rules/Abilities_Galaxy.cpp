/*
 * Gathers the abilities that apply to one source object at a time and answers questions about
 * them. Set_Source chooses the empire, place and object; Collect_Abilities then takes the object's
 * own abilities, merges those cached for its star system and for the galaxy, and leaves the
 * records in the list behind Ability_Results. The question methods further down reduce records to
 * totals, highest or lowest amounts, sums by key, or flags. While a THold is alive on the source
 * object, gathered records are kept and served again, so that several questions can share one
 * gathering.
 */
#include "rules/Abilities_Galaxy.h"

#include <cmath>
#include <map>

#include "core/Whole_Numbers.h"
#include "empire/CargoItem.h"
#include "empire/CargoItemList.h"
#include "empire/Empire.h"
#include "empire/PlanetOwner.h"
#include "empire/Race.h"
#include "empire/VehicleDesign.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SpaceObj.h"
#include "rules/Abilities_Const.h"
#include "rules/Abilities_Inherent.h"

namespace {

std::int32_t Truncated(float value) {
  return Truncated_Longint(value);
}

// Records count from 1 to Count, and one of type 0 is a removed record that must not reach the
// caller.
template <class F>
void For_Each_Record(F f) {
  const TAbilities_Result_List_Rec& list = Ability_Results();
  for (std::int32_t i = 1; i <= list.Count; ++i)
    if (list.Records[i].Type != 0) f(list.Records[i]);
}

// Sums per key (amount 2 truncated, 1..65535) of the highest amount 1.
class TKey_Sum {
 public:
  // Equal keys compete and different keys add up: amounts 10 and 15 under key 2 and 5 under key 3
  // give a Sum of 15 + 5 = 20. The first amount under a key is kept even if it is negative.
  // Records whose key falls outside the range are dropped.
  void Add(const TAbility_Result_Record& r) {
    const std::int32_t key = Truncated(r.Amount_2);
    if (key <= 0 || key > 65535) return;
    auto [it, inserted] = m_kept.try_emplace(key, r.Amount_1);
    if (!inserted && r.Amount_1 > it->second) it->second = r.Amount_1;
  }
  std::int32_t Sum() const {
    // The kept amounts are added with their fractions and truncated once at the end, so 1.5 and
    // 1.5 under two keys give 3.
    float total = 0;
    for (const auto& [key, value] : m_kept) total += value;
    return Truncated(total);
  }

 private:
  std::map<std::int32_t, float> m_kept;
};

// The caller starts the lowest value above any amount it expects, and afterwards reads that
// untouched start value as "no record".
void Keep_Lowest(std::int32_t& lowest, float amount) {
  const std::int32_t value = Truncated(amount);
  if (value < lowest) lowest = value;
}

// For these kinds the source object is itself a TAbilities_Inherent list, so
// Collect_Source_Abilities can treat them alike. A kind added here must come with an object of
// that type.
bool Is_Stored_List_Kind(std::uint8_t kind) {
  switch (kind) {
    case Ability_Owner::Component:
    case Ability_Owner::Enhancement:
    case Ability_Owner::Facility:
    case Ability_Owner::Cultural_Achievement:
    case Ability_Owner::Damage_Type:
    case Ability_Owner::Government_Type:
    case Ability_Owner::Racial_Trait:
    case Ability_Owner::Society_Type:
    case Ability_Owner::Vehicle_Size:
    case Ability_Owner::System_Type:
    case Ability_Owner::Stellar_Ability_Type:
    case Ability_Owner::Experience_Level:
    case Ability_Owner::Intelligence_Achievement:
      return true;
    default:
      return false;
  }
}

// Asks the holder of the source object, when there is one.
template <class TObject>
void Collect_From(TObject* object, const TAbility_Query& query) {
  if (object) object->Get_Abilities().Collect_Abilities(query);
}

}  // namespace

// Drops the records of one system, and with them those that carry no system number (0 or below).
// Records of other systems stay.
void Remove_System_Galaxy_Results(TAbilities_Result_List_Rec& list, std::int32_t system_id) {
  for (std::int32_t i = 1; i <= list.Count; ++i)
    if (list.Records[i].System <= 0 || list.Records[i].System == system_id)
      list.Records[i].Type = 0;
  // Setting the type to 0 only marks a record; compacting waits until the loop is over, so that no
  // index shifts under it.
  list.Compact();
}

TGalaxy_Abilities::TGalaxy_Abilities(TSystem_Lookup systems,
                                     const TAbilities_Result_List_Rec& galaxy_results)
    : TAbilities_Base(Ability_Owner::Galaxy),
      m_systems(std::move(systems)),
      m_galaxy_results(galaxy_results) {}

// The kind decides as which type Collect_Source_Abilities reads the object, so the two must belong
// together. Kept collects needn't be cleared here, because each one carries the empire, place and
// source it was made for.
void TGalaxy_Abilities::Set_Source(std::uint16_t empire, std::int32_t system, std::int32_t location,
                                   std::uint8_t source_kind, TSource_Object object) {
  m_empire = empire;
  m_system = system;
  m_location = location;
  m_source_kind = source_kind;
  m_source = object;
}

// Adds what the source object itself offers, without the system and galaxy caches. A missing
// object or a kind not listed adds nothing.
void TGalaxy_Abilities::Collect_Source_Abilities(const TAbility_Query& query) {
  if (Is_Stored_List_Kind(m_source_kind)) {
    if (auto* list = m_source_as<TAbilities_Inherent*>()) list->Collect_Abilities(query);
    return;
  }
  switch (m_source_kind) {
    // A star system hands over its inherent abilities; what its cache holds is merged separately
    // in m_collect_all.
    case Ability_Owner::Star_System:
      if (auto* system = m_source_as<TSystem*>())
        system->Get_Inherent_Abilities().Collect_Abilities(query);
      break;
    case Ability_Owner::Unit_Group:
    case Ability_Owner::Ship:
    case Ability_Owner::Space_Object:
      Collect_From(m_source_as<TSpace_Object*>(), query);
      break;
    case Ability_Owner::Colony:
      Collect_From(m_source_as<TPlanet_Owner*>(), query);
      break;
    case Ability_Owner::Empire:
      Collect_From(m_source_as<TEmpire*>(), query);
      break;
    case Ability_Owner::Race:
      Collect_From(m_source_as<TRace*>(), query);
      break;
    case Ability_Owner::Vehicle_Design:
      Collect_From(m_source_as<TVehicle_Design*>(), query);
      break;
    case Ability_Owner::Cargo_List:
      Collect_From(m_source_as<TCargo_Item_List*>(), query);
      break;
    case Ability_Owner::Cargo_Unit:
      // A cargo unit is wrapped in a collector that lives just for this call.
      if (const auto* unit = m_source_as<const TCargo_Item*>())
        TCargo_Item_Unit_Abilities(*unit).Collect_Abilities(query);
      break;
    default:
      break;
  }
}

// Holds may nest: the outermost one sets the held object, and an inner one changes nothing, even
// when it names a different object. With a null object nothing is held.
TGalaxy_Abilities::THold::THold(TGalaxy_Abilities& abilities, TSpace_Object* object)
    : m_abilities(abilities), m_outer(!abilities.m_holding) {
  if (m_outer) m_abilities.m_holding = object;
}

// Only the outermost hold ends the keeping. Until then a repeated question gets the kept records,
// so a change to the object's abilities made during the hold doesn't show in them.
TGalaxy_Abilities::THold::~THold() {
  if (!m_outer) return;
  m_abilities.m_holding = nullptr;
  m_abilities.m_held.clear();
}

// A kept collect matches only if empire, system, location, source and the whole query agree, so a
// change of context or options can't pick up foreign records. The result points into m_held and
// must not be used once the outer hold has cleared it.
const TGalaxy_Abilities::THeld_Collect* TGalaxy_Abilities::m_find_held(
    const TAbility_Query& query) const {
  for (const THeld_Collect& held : m_held)
    if (held.Empire == m_empire && held.System == m_system && held.Location == m_location &&
        held.Source_Kind == m_source_kind && held.Source == m_source && held.Query == query)
      return &held;
  return nullptr;
}

// Set_Source may move to another object during a hold; questions about that object are then
// neither kept nor served from what was kept.
bool TGalaxy_Abilities::m_holds_source() const {
  return m_holding && m_source_as<TSpace_Object*>() == m_holding;
}

// Looks for records already kept and gathers nothing itself; null tells the caller to collect. The
// search uses a query without a type restriction, the form in which Collect_Abilities stores its
// collects, so the records found may be of any type.
const std::vector<TAbility_Result_Record>* TGalaxy_Abilities::m_kept_records(
    const TAbility_Query& query, bool types_only) {
  if (!m_holds_source() || query.Amount_1_As_Text || query.Amount_2_As_Text) return nullptr;
  TAbility_Query whole = query;
  whole.Types = {};
  const THeld_Collect* held = m_find_held(whole);
  // A caller that looks only at types isn't affected by evaluated amounts, so a collect made with
  // them serves it as well. The reverse isn't tried: a question that wants evaluated amounts needs
  // a collect that has them.
  if (!held && types_only && !whole.Evaluate_Amounts) {
    whole.Evaluate_Amounts = true;
    held = m_find_held(whole);
  }
  return held ? &held->Records : nullptr;
}

template <class F>
void TGalaxy_Abilities::m_for_each(const TAbility_Query& query, F f) {
  m_for_each_record(query, [&](const TAbility_Result_Record& r) {
    if (r.Type != 0) f(r);
  });
}

// The first question under a hold leaves records of every type in the result list, while a
// repeated one gets only the types it admits. Code that reads the list afterwards therefore has to
// test each record's type itself.
void TGalaxy_Abilities::Collect_Abilities(const TAbility_Query& query) {
  TAbilities_Result_List_Rec& results = Ability_Results();
  // Questions reading amounts as texts are rare, so gathering every type for
  // one would cost more than later questions could take from it.
  const bool as_text = query.Amount_1_As_Text || query.Amount_2_As_Text;
  // Keeping also needs an empty result list, because the whole list is copied afterwards, and
  // records already in it would be kept as part of this answer.
  if (!m_holds_source() || results.Count != 0 || as_text) {
    m_collect_all(query);
    return;
  }
  // A held collect gathers every type, so that it serves the questions
  // about any of them.
  TAbility_Query whole = query;
  whole.Types = {};
  if (const THeld_Collect* held = m_find_held(whole)) {
    // The records were kept after merging and combining, so they are appended as they stand,
    // without going through m_collect_all again.
    for (const TAbility_Result_Record& record : held->Records)
      if (query.Types.Admits(record.Type)) results.Append(record);
    return;
  }
  THeld_Collect held{m_empire, m_system, m_location, m_source_kind, m_source, whole, {}};
  m_collect_all(whole);
  const TAbilities_Result_List_Rec& gathered = Ability_Results();
  // Place 0 of the records is unused, so a Count of 3 copies places 1 to 3.
  held.Records.assign(gathered.Records.begin() + 1, gathered.Records.begin() + gathered.Count + 1);
  m_held.push_back(std::move(held));
}

// Gathers from the nearest source to the widest: the object, its star system, the galaxy. Records
// are appended to or merged into the shared result list, and the clean-up steps then work on that
// whole list.
void TGalaxy_Abilities::m_collect_all(const TAbility_Query& query) {
  TAbility_Query own = query;
  // The object contributes only under filter 1, which Ability_Scope_In_Filter defines as scopes 1
  // and 2. The wider scopes come from the two merged caches. The change is made on a copy, as the
  // caller's query is still needed below.
  own.Scope_Filter = 1;
  Collect_Source_Abilities(own);
  // An object outside any system, a missing lookup or an unknown system skips this step, and the
  // galaxy results are still merged.
  if (m_system > 0 && m_systems)
    if (const TSystem* system = m_systems(m_system))
      Merge_Cached_Abilities(system->Get_Ability_Cache_2(), m_location, m_empire, query.Types);
  Merge_Cached_Abilities(m_galaxy_results, 0, m_empire, query.Types);
  // Runs for No_Combining queries too, so a caller that wants separate records still gets the
  // non-stacking rule applied.
  Remove_Non_Stacking_Abilities(Ability_Results());
  if (!query.No_Combining) Combine_Ability_Results(Ability_Results());
}

// Appends to both lists in step, so that a text and its scope share a position, and returns how
// many were added. Entries already in the lists stay.
std::int32_t TGalaxy_Abilities::Get_Ability_Descriptions(std::vector<std::string>& texts,
                                                         TbyteList& scopes, bool own_only,
                                                         std::int32_t context) {
  TAbility_Query_Level level;
  TAbility_Query query = m_query(m_empire, true, context);
  query.Want_Description = true;
  query.System = m_system;
  query.Location = m_location;
  if (own_only)
    Collect_Source_Abilities(query);
  else
    Collect_Abilities(query);
  // The own_only path goes round m_collect_all and with it the combining there, so equal records
  // have to be combined here before they are described.
  Combine_Ability_Results(Ability_Results());
  std::int32_t added = 0;
  For_Each_Record([&](const TAbility_Result_Record& r) {
    texts.push_back(Describe_Ability_Result(r.Description, r));
    scopes.Add(r.Scope);
    ++added;
  });
  return added;
}

// Collects all descriptions into local lists and copies those in the wanted scopes. The local
// lists start empty, so the returned count matches their positions.
std::int32_t TGalaxy_Abilities::Get_Ability_Descriptions_Of_Class(std::vector<std::string>& texts,
                                                                  TbyteList& scopes,
                                                                  int scope_class,
                                                                  std::int32_t context) {
  std::vector<std::string> all_texts;
  TbyteList all_scopes;
  const std::int32_t count = Get_Ability_Descriptions(all_texts, all_scopes, false, context);
  // The class numbers here are wider than those of Get_Ability_Scope_Class: 2 means scopes 3 to 10
  // (classes 2 and 3 there) and 3 means scopes 11 to 18 (classes 4 and 5 there). Any other number
  // adds nothing.
  const int low = scope_class == 2 ? 3 : 11, high = scope_class == 2 ? 10 : 18;
  std::int32_t added = 0;
  for (std::int32_t i = 0; i < count; ++i) {
    // TbyteList counts from 1 and the vector from 0.
    const int scope = all_scopes.Get_Item(i + 1);
    if ((scope_class != 2 && scope_class != 3) || scope < low || scope > high) continue;
    texts.push_back(all_texts[i]);
    scopes.Add(static_cast<std::uint8_t>(scope));
    ++added;
  }
  return added;
}

// Truncates the finished total and not the single amounts, so 1.5 and 1.5 give 3.
std::int32_t TGalaxy_Abilities::Total_Integer(std::uint16_t empire, std::uint16_t type, int amount,
                                              std::int32_t context) {
  return Truncated(Get_Ability_Total(empire, type, amount, context));
}

std::int32_t TGalaxy_Abilities::Highest_Integer(std::uint16_t empire, std::uint16_t type,
                                                int amount, std::int32_t context) {
  return Truncated(Get_Ability_Highest(empire, type, amount, context));
}

// Sums amount 1 with amount 2 as the key, for one type; the summaries below use TKey_Sum instead,
// to cover several types in one pass.
std::int32_t TGalaxy_Abilities::Key_Sum(std::uint16_t empire, std::uint16_t type,
                                        std::int32_t context) {
  return Truncated(Get_Ability_Total_By_Key(empire, type, 1, 2, context));
}

std::int32_t TGalaxy_Abilities::Get_Ability_145_Lowest(std::uint16_t e, std::int32_t c) {
  return Truncated(Get_Ability_Lowest(e, 145, 1, c));
}

bool TGalaxy_Abilities::Has_Ability_45_Or_236(std::uint16_t empire) {
  return Has(empire, 45) || Has(empire, 236);
}

bool TGalaxy_Abilities::Has_Ability_124_125_Or_126(std::uint16_t empire) {
  // The two zeros fill places that aren't needed; type 0 belongs to no live record.
  return Has_Any_Ability_Of_Types(empire, 124, 125, 126, 0, 0);
}

bool TGalaxy_Abilities::Has_Ability_176_177_Or_178(std::uint16_t empire) {
  return Has_Any_Ability_Of_Types(empire, 176, 177, 178, 0, 0);
}

bool TGalaxy_Abilities::Has_Any_Manipulation_Ability(std::uint16_t empire) {
  // Stops at the first type found, so the order affects only how many questions are asked and not
  // the answer.
  for (std::uint16_t type : {189, 188, 92, 93, 158, 159, 169, 170, 77, 78, 6, 5, 43})
    if (Has(empire, type)) return true;
  return false;
}

namespace {

// Puts several types into one request for their amount 1 totals, so they don't each need a
// question of their own. The results come back in the order of the types given, which is the order
// callers of the methods below must read them in.
template <std::size_t N>
std::array<float, N> Totals_Of(TGalaxy_Abilities& g, std::uint16_t empire,
                               const std::array<std::uint16_t, N>& types, std::int32_t context) {
  std::array<TAbility_Amount_Request, N> requests;
  for (std::size_t i = 0; i < N; ++i) requests[i] = {types[i], 1, 0};
  g.Get_Ability_Totals(empire, requests, context);
  std::array<float, N> totals;
  for (std::size_t i = 0; i < N; ++i) totals[i] = requests[i].Result;
  return totals;
}

}  // namespace

std::array<float, 2> TGalaxy_Abilities::Get_Ability_174_And_81_Totals(std::uint16_t e,
                                                                      std::int32_t c) {
  return Totals_Of<2>(*this, e, {174, 81}, c);
}

std::array<float, 3> TGalaxy_Abilities::Get_Ability_68_To_70_Totals(std::uint16_t e,
                                                                    std::int32_t c) {
  return Totals_Of<3>(*this, e, {68, 69, 70}, c);
}

std::array<float, 3> TGalaxy_Abilities::Get_Ability_151_To_153_Totals(std::uint16_t e,
                                                                      std::int32_t c) {
  return Totals_Of<3>(*this, e, {151, 152, 153}, c);
}

std::array<float, 3> TGalaxy_Abilities::Get_Ability_124_To_126_Totals(std::uint16_t e,
                                                                      std::int32_t c) {
  return Totals_Of<3>(*this, e, {124, 125, 126}, c);
}

std::array<float, 5> TGalaxy_Abilities::Get_Ability_128_130_108_109_Totals(std::uint16_t e,
                                                                           std::int32_t c) {
  // The results follow this list and not the numeric order: 128, 129 and 130 come first, then 108
  // and 109.
  return Totals_Of<5>(*this, e, {128, 129, 130, 108, 109}, c);
}

TAbility_131_133_111_112_Totals TGalaxy_Abilities::Get_Ability_131_133_111_112_Totals(
    std::uint16_t e, std::int32_t c) {
  const std::array<float, 5> t = Totals_Of<5>(*this, e, {131, 132, 133, 111, 112}, c);
  // Filled by position, so the order of the types above must stay in step with the fields of the
  // returned struct.
  return {Truncated(t[0]), Truncated(t[1]), Truncated(t[2]), Truncated(t[3]), Truncated(t[4])};
}

float TGalaxy_Abilities::Get_Ability_104_To_106_Total(std::uint16_t e, int level, std::int32_t c) {
  // Level 1 to 3 picks type 104 to 106, so level 2 asks for 103 + 2 = 105. Any other level gives 0
  // without a question.
  return level >= 1 && level <= 3 ? Total(e, static_cast<std::uint16_t>(103 + level), 1, c) : 0;
}

float TGalaxy_Abilities::Get_Ability_134_To_136_Total(std::uint16_t e, int level, std::int32_t c) {
  // Works like the method above with types 134 to 136; level 3 asks for 133 + 3 = 136.
  return level >= 1 && level <= 3 ? Total(e, static_cast<std::uint16_t>(133 + level), 1, c) : 0;
}

// Type 32 adds up while type 233 counts only with its highest amount, in line with their Sum and
// Highest kinds in the value kinds table. The result keeps its fraction.
float TGalaxy_Abilities::Get_Ability_32_Total_Plus_233_Highest(std::uint16_t e, std::int32_t c) {
  const float total = Total(e, 32, 1, c);
  return total + Get_Ability_Highest(e, 233, 1, c);
}

// Totals amount 1 of the type 237 records whose amount 2 has the given text, and truncates the
// finished total.
std::int32_t TGalaxy_Abilities::Get_Ability_237_Total_For_Text(std::uint16_t e,
                                                               const std::string& text,
                                                               std::int32_t c) {
  return Truncated(Get_Ability_Total_Where_Text(e, 237, 1, 2, text, c));
}

std::map<std::string, float, std::less<>> TGalaxy_Abilities::Get_Ability_234_Totals_By_Text(
    std::uint16_t e, std::int32_t c) {
  return Get_Ability_Totals_By_Text(e, 234, 1, 2, c);
}

// Amount 1 of type 156 is the level and amount 2 the value to add. Records (2, 5) and (2, 3) give
// 8 in place 1, the place for level 2. Each level is a question of its own, and a level without
// records stays 0.
std::array<std::int32_t, 3> TGalaxy_Abilities::Get_Ability_156_Totals_By_Level(std::uint16_t e,
                                                                               std::int32_t c) {
  std::array<std::int32_t, 3> totals{};
  for (int level = 1; level <= 3; ++level)
    totals[level - 1] = Truncated(Get_Ability_Total_Where_Amount(e, 156, 2, 1, float(level), c));
  return totals;
}

// Adds one number to each list for every record, so that equal positions belong together. Without
// the ability it returns false and leaves both lists untouched; it doesn't clear what they held
// before.
bool TGalaxy_Abilities::Get_Ability_44_Values(std::uint16_t e, TLongintList& first, std::int32_t c,
                                              TLongintList& second) {
  if (!Has(e, 44)) return false;
  m_for_each(m_query(e, true, c, {44}), [&](const TAbility_Result_Record& r) {
    if (r.Type != 44) return;
    first.Add(Truncated(r.Amount_1));
    second.Add(Truncated(r.Amount_2));
  });
  return true;
}

std::array<std::int32_t, 3> TGalaxy_Abilities::Get_Ability_143_9_142_Highest(std::uint16_t e,
                                                                             std::int32_t c) {
  // Starting from 0 means that a type without records, or with negative amounts alone, gives 0.
  // The places follow the types array: 143, 9, 142.
  std::array<std::int32_t, 3> highest{};
  const std::uint16_t types[] = {143, 9, 142};
  m_for_each(m_query(e, true, c, {143, 9, 142}), [&](const TAbility_Result_Record& r) {
    for (int i = 0; i < 3; ++i)
      if (r.Type == types[i] && Truncated(r.Amount_1) > highest[i])
        highest[i] = Truncated(r.Amount_1);
  });
  return highest;
}

TAbility_71_To_73_And_155_Values TGalaxy_Abilities::Get_Ability_71_To_73_And_155_Values(
    std::uint16_t e, std::int32_t c) {
  TAbility_71_To_73_And_155_Values v;
  TKey_Sum key_71;
  // A start value above the expected amounts; if it is still there at the end, no type 73 record
  // came by and the result is 0.
  std::int32_t lowest_73 = 999999999;
  m_for_each(m_query(e, true, c, {71, 72, 73, 155}), [&](const TAbility_Result_Record& r) {
    switch (r.Type) {
      case 71:
        key_71.Add(r);
        break;
      case 72:
        // Each amount is truncated before it is added, so 1.5 and 1.5 count as 2 here, where
        // Total_Integer would give 3.
        v.Total_72 += Truncated(r.Amount_1);
        break;
      case 73:
        Keep_Lowest(lowest_73, r.Amount_1);
        break;
      case 155:
        v.Total_155 += Truncated(r.Amount_1);
        break;
      default:
        break;
    }
  });
  v.Key_Sum_71 = key_71.Sum();
  v.Lowest_73 = lowest_73 == 999999999 ? 0 : lowest_73;
  return v;
}

// Returns the total of type 223 first and the lowest of type 224 second, with 0 for a type that
// has no record. Single amounts are truncated before they are added or compared.
std::array<std::int32_t, 2> TGalaxy_Abilities::Get_Ability_223_And_224_Values(std::uint16_t e,
                                                                              std::int32_t c) {
  std::int32_t total = 0, lowest = 999999999;
  m_for_each(m_query(e, true, c, {223, 224}), [&](const TAbility_Result_Record& r) {
    if (r.Type == 223) total += Truncated(r.Amount_1);
    if (r.Type == 224) Keep_Lowest(lowest, r.Amount_1);
  });
  return {total, lowest == 999999999 ? 0 : lowest};
}

// Amount 1 is the unit type number and serves as the index. The caller sets the size of the flags:
// with 10 places, types 1 to 9 can be marked and place 0 stays false.
void TGalaxy_Abilities::Get_Unit_Types_With_Ability_184(std::uint16_t e, std::vector<bool>& flags,
                                                        std::int32_t c) {
  std::fill(flags.begin(), flags.end(), false);
  m_for_each(m_query(e, true, c, {184}), [&](const TAbility_Result_Record& r) {
    // The truncated number must equal the amount, so 2.5 marks nothing instead of marking type 2.
    const std::int32_t j = Truncated(r.Amount_1);
    if (r.Type == 184 && j >= 1 && j < static_cast<std::int32_t>(flags.size()) &&
        r.Amount_1 == float(j))
      flags[j] = true;
  });
}

void TGalaxy_Abilities::Get_Unit_Type_Ability_184_Counts(std::uint16_t e, std::vector<bool>& flags,
                                                         std::int32_t c,
                                                         std::vector<std::int32_t>& counts,
                                                         std::vector<std::int32_t>& values) {
  std::fill(flags.begin(), flags.end(), false);
  std::fill(counts.begin(), counts.end(), 0);
  std::fill(values.begin(), values.end(), 0);
  TAbility_Query query = m_query(e, true, c, {184});
  // Combining could merge equal records into one, and the counts below need each record on its
  // own.
  query.No_Combining = true;
  // The smallest of the three sizes bounds the index, so lists of different lengths aren't written
  // past their ends.
  const std::int32_t size =
      static_cast<std::int32_t>(std::min({flags.size(), counts.size(), values.size()}));
  m_for_each(query, [&](const TAbility_Result_Record& r) {
    const std::int32_t j = Truncated(r.Amount_1);
    if (r.Type != 184 || j < 1 || j >= size || r.Amount_1 != float(j)) return;
    flags[j] = true;
    ++counts[j];
    // When several records name the same unit type, the last one's amount 2 stays, while the count
    // covers them all.
    values[j] = Truncated(r.Amount_2);
  });
}

// Builds three values from totals and then raises or lowers them by percentages. Type 175 counts
// towards both B and C, and type 179 is a percentage for both; types 180, 181 and 182 each act on
// one value.
TAbility_175_To_182_Values TGalaxy_Abilities::Get_Ability_175_To_182_Values(std::uint16_t e,
                                                                            std::int32_t c) {
  // Reading a missing type from a map gives 0, so absent types need no test, and a highest amount
  // can't fall below 0. Records of types outside the eight would land in places that are not read.
  std::map<std::uint16_t, float> total, highest;
  m_for_each(m_query(e, true, c, {175, 176, 177, 178, 179, 180, 181, 182}),
             [&](const TAbility_Result_Record& r) {
               total[r.Type] += r.Amount_1;
               if (r.Amount_1 > highest[r.Type]) highest[r.Type] = r.Amount_1;
             });
  auto t = [&](std::uint16_t type) { return Truncated(total[type]); };
  auto h = [&](std::uint16_t type) { return Truncated(highest[type]); };
  TAbility_175_To_182_Values v{t(176), t(177) + t(175), t(178) + t(175)};
  // Multiplies before dividing to keep precision in whole numbers: a value of 7 with a highest
  // type 180 amount of 25 becomes 7 * 125 / 100 = 8.
  if (h(180) != 0) v.A = v.A * (h(180) + 100) / 100;
  // The two percentages are added and not applied one after the other: 15 with 10 and 20 becomes
  // 15 * 130 / 100 = 19.
  if (h(181) != 0 || h(179) != 0) v.B = v.B * (h(181) + h(179) + 100) / 100;
  if (h(182) != 0 || h(179) != 0) v.C = v.C * (h(182) + h(179) + 100) / 100;
  // Negative totals are cut to 0 only after the percentages have been applied.
  for (std::int32_t* x : {&v.A, &v.B, &v.C})
    if (*x < 0) *x = 0;
  return v;
}

// Takes all its figures from one pass over the records. The three key sums are kept apart, so the
// same key under types 12, 14 and 15 counts once in each.
TCargo_Unit_Ability_Summary TGalaxy_Abilities::Get_Cargo_Unit_Ability_Summary(std::uint16_t e,
                                                                              std::int32_t c) {
  TCargo_Unit_Ability_Summary s;
  TKey_Sum k15, k14, k12;
  // One above the highest accepted value, so that without a type 145 record the range test at the
  // end turns it into 0.
  std::int32_t lowest_145 = 65536;
  m_for_each(m_query(e, true, c, {12, 14, 15, 18, 145, 146, 148}),
             [&](const TAbility_Result_Record& r) {
               switch (r.Type) {
                 case 15:
                   k15.Add(r);
                   break;
                 case 14:
                   k14.Add(r);
                   break;
                 case 12:
                   k12.Add(r);
                   break;
                 case 18:
                   s.Total_18 += r.Amount_1;
                   break;
                 case 146:
                   s.Total_146 += r.Amount_1;
                   break;
                 case 148:
                   s.Amount_2_Total_148 += r.Amount_2;
                   break;
                 case 145:
                   // Truncated record by record, unlike the totals of types 18, 146 and 148, which
                   // keep their fractions.
                   s.Amount_2_Total_145 += Truncated(r.Amount_2);
                   Keep_Lowest(lowest_145, r.Amount_1);
                   break;
                 default:
                   break;
               }
             });
  s.Key_Sum_15 = k15.Sum();
  s.Key_Sum_14 = k14.Sum();
  s.Key_Sum_12 = k12.Sum();
  // A lowest amount below 0 also gives 0, so the caller can't tell it from a missing record or a
  // real 0.
  s.Lowest_145 = lowest_145 >= 0 && lowest_145 <= 65535 ? lowest_145 : 0;
  return s;
}

// Reduces many types in one pass. Every type used in the switch must also stand in the query's
// type list, or its records need not be collected and its field would keep its start value.
TUnit_Group_Ability_Summary TGalaxy_Abilities::Get_Unit_Group_Ability_Summary(std::uint16_t e,
                                                                              std::int32_t c) {
  TUnit_Group_Ability_Summary s;
  // Types 12 and 15 share one key sum, unlike in the cargo unit summary. Amount 10 of type 12 and
  // 20 of type 15 under the same key give 20 here, where the separate sums there would hold 10 and
  // 20.
  TKey_Sum k12_15, k14;
  std::int32_t lowest_145 = 65536;
  auto high = [](float& kept, float amount) {
    if (amount > kept) kept = amount;
  };
  // Compares after truncating, so 2.9 doesn't replace a kept 2.
  auto high_int = [](std::int32_t& kept, float amount) {
    if (Truncated(amount) > kept) kept = Truncated(amount);
  };
  m_for_each(m_query(e, true, c, {7,   8,   9,   12,  14,  15,  52,  53,  79,  80,  81,  124, 125,
                                  126, 142, 143, 145, 156, 172, 173, 174, 176, 177, 178, 238, 239}),
             [&](const TAbility_Result_Record& r) {
               switch (r.Type) {
                 case 7:
                   s.Total_7 += r.Amount_1;
                   break;
                 case 8:
                   s.Total_8 += r.Amount_1;
                   break;
                 case 79:
                   s.Total_79 += r.Amount_1;
                   break;
                 case 81:
                   s.Total_81 += r.Amount_1;
                   break;
                 case 172:
                   s.Total_172 += r.Amount_1;
                   break;
                 case 174:
                   s.Total_174 += r.Amount_1;
                   break;
                 case 238:
                   s.Total_238 += r.Amount_1;
                   break;
                 case 239:
                   s.Total_239 += r.Amount_1;
                   break;
                 case 52:
                   high(s.Highest_52, r.Amount_1);
                   break;
                 case 53:
                   high(s.Highest_53, r.Amount_1);
                   break;
                 case 80:
                   high(s.Highest_80, r.Amount_1);
                   break;
                 case 173:
                   high(s.Highest_173, r.Amount_1);
                   break;
                 case 9:
                   high_int(s.Highest_9, r.Amount_1);
                   break;
                 case 142:
                   high_int(s.Highest_142, r.Amount_1);
                   break;
                 case 143:
                   high_int(s.Highest_143, r.Amount_1);
                   break;
                 case 124:
                 case 125:
                 case 126:
                   // The record's presence is enough; its amount isn't looked at, so even an
                   // amount of 0 sets the flag.
                   s.Has_124_125_Or_126 = true;
                   break;
                 case 156:
                   s.Has_156 = true;
                   break;
                 case 176:
                 case 177:
                 case 178:
                   s.Has_176_177_Or_178 = true;
                   break;
                 case 145:
                   s.Amount_2_Total_145 += Truncated(r.Amount_2);
                   Keep_Lowest(lowest_145, r.Amount_1);
                   break;
                 case 12:
                 case 15:
                   k12_15.Add(r);
                   break;
                 case 14:
                   k14.Add(r);
                   break;
                 default:
                   break;
               }
             });
  s.Key_Sum_12_And_15 = k12_15.Sum();
  s.Key_Sum_14 = k14.Sum();
  // Both the untouched start value 65536 and a negative lowest amount fall outside the range and
  // give 0.
  s.Lowest_145 = lowest_145 >= 0 && lowest_145 <= 65535 ? lowest_145 : 0;
  return s;
}
