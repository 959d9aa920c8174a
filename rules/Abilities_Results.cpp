/*
 * Gathers the ability records that answer a query, one result list per nesting depth, then thins
 * them and words them as text. Opening a TAbility_Query_Level gives the query an emptied list and
 * merge set of its own, so a query started inside another leaves the outer results alone. Cached
 * records enter through a scope test and a duplicate test. The later passes mark a dropped record
 * with type 0 and close the gaps with Compact. Lists are 1-based, and Count, not the vector's
 * size, tells where valid records end.
 */
#include "rules/Abilities_Results.h"

#include <algorithm>
#include <memory>
#include <unordered_set>

#include "core/GameStringUtilities.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "gamedata/Datafile_GameSettings.h"
#include "rules/Abilities_Const.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

namespace {

constexpr std::int32_t Result_Growth = 1000;
// A small list (a system's cache) grows by its count, at least by this many:
// its spare records are made anew with every game loaded.
constexpr std::int32_t Least_Growth = 16;

struct TMerge_Key {
  std::int32_t Source, Holder, Index;
  bool operator==(const TMerge_Key&) const = default;
};
struct TMerge_Key_Hash {
  std::size_t operator()(const TMerge_Key& k) const {
    // The casts to 32 bits keep a negative number from setting the upper half of the hash.
    // Multiplying between the fields makes their order count, so swapped values mix differently.
    std::uint64_t h = static_cast<std::uint32_t>(k.Source);
    h = h * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint32_t>(k.Holder);
    h = h * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint32_t>(k.Index);
    return static_cast<std::size_t>(h ^ (h >> 29));
  }
};

// One query's result list and the cached records it merged already.
struct TQuery_Level {
  TAbilities_Result_List_Rec List;
  std::unordered_set<TMerge_Key, TMerge_Key_Hash> Merged;
};

// Held by pointer so that adding a level moves only the pointers: a list reference taken by an
// outer query stays valid while inner queries open.
std::vector<std::unique_ptr<TQuery_Level>> Levels;
int Depth = 0;  // levels open; the running query uses Levels[Depth - 1]

// Depth 0 and depth 1 both use Levels[0], so opening the first query level empties whatever was
// gathered outside any level.
TQuery_Level& Current_Level() {
  if (Levels.empty()) Init_Ability_Results();
  return *Levels[Depth > 0 ? Depth - 1 : 0];
}

void New_Level() {
  auto level = std::make_unique<TQuery_Level>();
  level->List.Capacity = Result_Growth;
  // One more than the capacity, because slot 0 is never used.
  level->List.Records.resize(Result_Growth + 1);
  Levels.push_back(std::move(level));
}

bool Same_Empire(std::uint16_t a, std::uint16_t b) {
  return a == b;
}

// The affected empire holds no friendly status toward the holder's empire.
bool Unfriendly(std::uint16_t affected_empire, std::uint16_t holder_empire) {
  const TEmpire* empire = Empire_List ? Empire_List->Get_Empire(affected_empire) : nullptr;
  // An affected empire that can't be found counts as not unfriendly, so place kind 3 does not
  // reach it.
  if (!empire) return false;
  return !empire->Get_Political_Status().Is_Friendly_To(1, holder_empire);
}

std::string Amount_Text(float amount) {
  const double value = amount;
  return Real_To_Text_Formatted(
      value, Float_Format_Number, 18,
      value == static_cast<double>(static_cast<long long>(value)) ? 0 : 1);
}

std::string Inherent_Text(int entry) {
  return Main_Strings_Text(Sec::Abilities_Inherent, entry);
}

}  // namespace

// Returns the first of n new slots. They may still hold records of an earlier query, so the caller
// must fill them, and growth invalidates references into Records.
std::int32_t TAbilities_Result_List_Rec::Reserve(std::int32_t n) {
  const std::int32_t first = Count + 1;
  Count += n;
  if (Count > Capacity) {
    // Growth is by the count itself within 16 to 1000: needing 40 slots gives a capacity of 80,
    // needing 1001 gives 2001.
    Capacity = Count + std::clamp(Count, Least_Growth, Result_Growth);
    Records.resize(static_cast<std::size_t>(Capacity) + 1);
  }
  return first;
}

// The record must not lie in this same list, since Reserve may move the storage before the copy is
// made.
void TAbilities_Result_List_Rec::Append(const TAbility_Result_Record& record) {
  Records[Reserve(1)] = record;
}

// Keeps the order of the remaining records: types 4, 0, 7 become 4, 7 with Count 2. Capacity stays
// as it was.
void TAbilities_Result_List_Rec::Compact() {
  std::int32_t kept = 0;
  for (std::int32_t i = 1; i <= Count; ++i)
    if (Records[i].Type != 0) {
      ++kept;
      if (kept != i) Records[kept] = std::move(Records[i]);
    }
  Count = kept;
}

// Must not run while a TAbility_Query_Level is alive, because that object's destructor still
// lowers Depth.
void Init_Ability_Results() {
  Levels.clear();
  Depth = 0;
  New_Level();
}

void Free_Ability_Results() {
  Levels.clear();
  Depth = 0;
}

TAbilities_Result_List_Rec& Ability_Results() {
  return Current_Level().List;
}

void Reset_Ability_Results() {
  TQuery_Level& level = Current_Level();
  level.List.Count = 0;
  // Clearing wipes every bucket, however few records the level merged; most
  // queries merge none.
  if (!level.Merged.empty()) level.Merged.clear();
}

std::int32_t Reserve_Ability_Results(std::int32_t n) {
  return Ability_Results().Reserve(n);
}

TAbility_Query_Level::TAbility_Query_Level() {
  if (Levels.empty()) Init_Ability_Results();
  if (Depth == static_cast<int>(Levels.size())) New_Level();
  // Raised before the reset, so that the reset empties the new level and not the enclosing query's
  // list.
  ++Depth;
  Reset_Ability_Results();
}

TAbility_Query_Level::~TAbility_Query_Level() {
  // The level's storage stays for the next query at this depth. Ability_Results now gives the
  // enclosing query's list, so an inner query's results must be read before this point.
  --Depth;
}

int Ability_Query_Depth() {
  return Depth;
}

// Only notes the key and appends nothing; a later Merge_Cached_Abilities on the same level then
// skips the cached record with that key.
void Note_Merged_Ability(std::int32_t source_object, std::int32_t holder_number,
                         std::int32_t ability_index) {
  Current_Level().Merged.insert({source_object, holder_number, ability_index});
}

bool Was_Merged_Ability(std::int32_t source_object, std::int32_t holder_number,
                        std::int32_t ability_index) {
  return Current_Level().Merged.contains({source_object, holder_number, ability_index});
}

// Scopes 3 to 6 need the same location, 7 to 10 a distance of at most range, and 11 to 18 get no
// place test here. An affected location of 0 passes either place test. Scope 9, for example, gives
// (9 - 3) % 4 = 2: within range and held by another empire.
bool Ability_Scope_Applies(std::int32_t affected_location, std::uint16_t affected_empire,
                           std::uint8_t scope, std::uint16_t holder_empire,
                           std::int32_t holder_location, std::int32_t range) {
  if (scope < 3 || scope > 18) return false;
  const int place_kind = (scope - 3) % 4;  // 0 always, 1 same, 2 other, 3 other and unfriendly
  if (scope <= 6) {
    if (affected_location != 0 && affected_location != holder_location) return false;
  } else if (scope <= 10) {
    if (affected_location != 0 &&
        TGame_Settings::Get_Location_Distance(affected_location, holder_location) > range)
      return false;
  }
  switch (place_kind) {
    case 1:
      return Same_Empire(affected_empire, holder_empire);
    case 2:
      return !Same_Empire(affected_empire, holder_empire);
    case 3:
      return !Same_Empire(affected_empire, holder_empire) &&
             Unfriendly(affected_empire, holder_empire);
    default:
      return true;
  }
}

void Merge_Cached_Abilities(const TAbilities_Result_List_Rec& cache, std::int32_t affected_location,
                            std::uint16_t affected_empire, const TAbility_Type_Set& types) {
  TQuery_Level& level = Current_Level();
  for (std::int32_t i = 1; i <= cache.Count; ++i) {
    const TAbility_Result_Record& record = cache.Records[i];
    if (!types.Admits(record.Type) ||
        !Ability_Scope_Applies(affected_location, affected_empire, record.Scope, record.Empire,
                               record.Location, record.Range))
      continue;
    // The key is noted only after the scope test, so a record refused here can still be merged by
    // a later call for another location or empire.
    if (!level.Merged.insert({record.Source_Object, record.Holder_Number, record.Ability_Index})
             .second)
      continue;
    level.List.Append(record);
  }
}

// The earliest record of each type, empire and scope stays, whatever the amounts, so the order of
// the list decides which one counts.
void Remove_Non_Stacking_Abilities(TAbilities_Result_List_Rec& list) {
  bool removed = false;
  for (std::int32_t i = 1; i <= list.Count; ++i) {
    const TAbility_Result_Record& first = list.Records[i];
    if (first.Type == 0 || !Is_Non_Stacking_Ability(first.Type)) continue;
    for (std::int32_t j = i + 1; j <= list.Count; ++j) {
      TAbility_Result_Record& later = list.Records[j];
      if (later.Type == first.Type && later.Empire == first.Empire && later.Scope == first.Scope) {
        later.Type = 0;
        removed = true;
      }
    }
  }
  if (removed) list.Compact();
}

namespace {

// Joins amount a of record j into the working value; false when the kind
// forbids joining the pair.
bool Join_Amount(std::uint8_t kind, float& working, float other, const std::string& text,
                 const std::string& other_text) {
  switch (kind) {
    case Ability_Value_Equal:
      // Equal amounts are not enough: the texts must match too, ignoring case. The other kinds
      // disregard the texts.
      return working == other && Compare_Text_No_Case(text, other_text) == 0;
    case Ability_Value_Sum:
      working += other;
      return true;
    case Ability_Value_Highest:
      if (other > working) working = other;
      return true;
    case Ability_Value_Lowest:
      if (other < working) working = other;
      return true;
    default:
      return true;
  }
}

}  // namespace

// Folds later records into the first that matches in type, empire, scope and description. With a
// summed amount, 5, 3 and 2 end as one record of 10, which keeps the first record's texts.
void Combine_Ability_Results(TAbilities_Result_List_Rec& list) {
  const std::int32_t count = list.Count;
  bool candidate_met = false;
  for (std::int32_t i = 1; i <= count; ++i) {
    TAbility_Result_Record& a = list.Records[i];
    if (a.Type == 0) continue;
    const TAbility_Value_Kinds kinds = Get_Ability_Value_Kinds(a.Type);
    for (std::int32_t j = i + 1; j <= count; ++j) {
      TAbility_Result_Record& b = list.Records[j];
      if (b.Type != a.Type || b.Empire != a.Empire || b.Scope != a.Scope ||
          Compare_Text_No_Case(a.Description, b.Description) != 0)
        continue;
      candidate_met = true;
      // Worked on as copies, because the second amount may refuse after the first has joined. With
      // kinds sum and equal, (5, 2) and (3, 4) reach 8 for the first amount, then fail on the
      // second, and both records stay unchanged.
      float amount_1 = a.Amount_1, amount_2 = a.Amount_2;
      if (Join_Amount(kinds.Amount_1, amount_1, b.Amount_1, a.Amount_1_Text, b.Amount_1_Text) &&
          Join_Amount(kinds.Amount_2, amount_2, b.Amount_2, a.Amount_2_Text, b.Amount_2_Text)) {
        a.Amount_1 = amount_1;
        a.Amount_2 = amount_2;
        b.Type = 0;
      }
    }
  }
  if (candidate_met) list.Compact();
}

// Replacements run one after another, so text put in by one step is searched by the next. The
// marks for empire, system and location stay in the text when the record has none or the empire or
// system isn't found.
std::string Describe_Ability_Result(const std::string& description,
                                    const TAbility_Result_Record& record) {
  const std::int32_t flags = Replace_All | Replace_Ignore_Case;
  std::string text =
      Replace_Text(description, Inherent_Text(10), Amount_Text(record.Amount_1), flags);
  text = Replace_Text(text, Inherent_Text(11), Amount_Text(record.Amount_2), flags);
  if (record.Empire != 0 && Empire_List)
    if (const TEmpire* empire = Empire_List->Get_Empire(record.Empire))
      text = Replace_Text(text, Inherent_Text(12), empire->Get_Empire_Full_Name(), flags);
  if (record.System > 0 && System_List)
    if (const TSystem* system = System_List->Get_System(record.System))
      text = Replace_Text(text, Inherent_Text(13), system->Name, flags);
  if (record.Location > 0)
    text = Replace_Text(text, Inherent_Text(14), TGame_Settings::Get_Location_Text(record.Location),
                        flags);
  return text;
}
