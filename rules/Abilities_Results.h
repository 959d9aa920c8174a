#pragma once

// The result records of ability questions: the list shape shared by every
// query and by the per-system and galaxy-wide caches of area abilities, the
// operations on such lists, and the result lists the queries fill.
//
// Every query works on its own level of a stack of result lists: a query
// started while another one gathers (a formula asking abilities during an
// outer collect) gets the next level, so the outer records stay intact.
// Levels are reused, so a query allocates nothing once the program warmed up.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

struct TAbility_Result_Record {
  std::uint16_t Type = 0;  // 0 marks a removed record
  std::string Description;
  std::int32_t Source_Object = 0;
  std::int32_t Holder_Number = 0;
  std::int32_t Ability_Index = 0;
  std::uint16_t Empire = 0;
  std::int32_t System = 0;
  std::int32_t Location = 0;
  std::uint8_t Scope = 0;
  std::int32_t Range = 0;
  float Amount_1 = 0;
  float Amount_2 = 0;
  std::string Amount_1_Text;
  std::string Amount_2_Text;
};

// The ability types a question reads. A collect may leave out the records
// of other types: joining and removing records (Remove_Non_Stacking_Abilities,
// Combine_Ability_Results) only ever pairs records of one type, so the
// records of the types read come out the same. The empty set reads every
// type; so does a set asked to read type 0 (removed records) or a type
// beyond the set's range.
class TAbility_Type_Set {
 public:
  TAbility_Type_Set() = default;
  TAbility_Type_Set(std::initializer_list<std::uint16_t> types) {
    for (std::uint16_t type : types) Add(type);
  }
  void Add(std::uint16_t type) {
    if (type == 0 || type >= Type_Limit)
      m_asked_every = true;
    else
      m_bits[type / 64] |= std::uint64_t{1} << (type % 64);
    m_every = m_asked_every;
  }
  bool Admits(std::uint16_t type) const {
    return m_every || (type < Type_Limit && (m_bits[type / 64] >> (type % 64) & 1) != 0);
  }
  // Whether the set admits some type `carried` holds, reading only the
  // types added to `carried` below the limit (the only ones a set of chosen
  // types can admit); a set of every type admits any.
  bool Admits_Any_Of(const TAbility_Type_Set& carried) const {
    if (m_every) return true;
    for (std::size_t i = 0; i < m_bits.size(); ++i)
      if ((m_bits[i] & carried.m_bits[i]) != 0) return true;
    return false;
  }
  bool operator==(const TAbility_Type_Set&) const = default;

 private:
  static constexpr std::uint16_t Type_Limit = 256;
  using Bits = std::array<std::uint64_t, Type_Limit / 64>;
  Bits m_bits{};
  bool m_every = true;  // until a type is added
  bool m_asked_every = false;
};

// Records 1..Count are in use; Records has Capacity + 1 slots, slot 0 unused.
struct TAbilities_Result_List_Rec {
  std::int32_t Count = 0;
  std::int32_t Capacity = 0;
  std::vector<TAbility_Result_Record> Records;

  // Makes room for n more records and answers the first of them (count + 1
  // before the call); when exceeded, the capacity grows to the count plus
  // the count again, by 16 to 1000 records.
  std::int32_t Reserve(std::int32_t n);
  // Appends a copy of the record.
  void Append(const TAbility_Result_Record& record);
  // Drops the records of type 0, keeping the order.
  void Compact();
  void Clear() { Count = 0; }
};

void Init_Ability_Results();
void Free_Ability_Results();
// The list of the query now running (the outermost one when none runs).
TAbilities_Result_List_Rec& Ability_Results();
// Empties the running query's list and its merge index.
void Reset_Ability_Results();
// Adds n to the count of the running query's list (see Reserve) and answers
// the first reserved position.
std::int32_t Reserve_Ability_Results(std::int32_t n);

// One query's claim on a level of result lists: the constructor opens the
// next level and empties it, the destructor gives it back.
class TAbility_Query_Level {
 public:
  TAbility_Query_Level();
  ~TAbility_Query_Level();
  TAbility_Query_Level(const TAbility_Query_Level&) = delete;
  TAbility_Query_Level& operator=(const TAbility_Query_Level&) = delete;
};
// Levels open right now (0 outside any query).
int Ability_Query_Depth();

// The merge index of the running query: which cached records (source object,
// holder number, ability index) it took already.
void Note_Merged_Ability(std::int32_t source_object, std::int32_t holder_number,
                         std::int32_t ability_index);
bool Was_Merged_Ability(std::int32_t source_object, std::int32_t holder_number,
                        std::int32_t ability_index);

// Whether an area ability (scopes 3..18) held at the holder's place by the
// holder's empire reaches the affected object.
bool Ability_Scope_Applies(std::int32_t affected_location, std::uint16_t affected_empire,
                           std::uint8_t scope, std::uint16_t holder_empire,
                           std::int32_t holder_location, std::int32_t range);
// Appends to the running query's list every cached record of the types that
// reaches the affected object and was not merged in this query before.
void Merge_Cached_Abilities(const TAbilities_Result_List_Rec& cache, std::int32_t affected_location,
                            std::uint16_t affected_empire, const TAbility_Type_Set& types = {});
void Remove_Non_Stacking_Abilities(TAbilities_Result_List_Rec& list);
void Combine_Ability_Results(TAbilities_Result_List_Rec& list);
std::string Describe_Ability_Result(const std::string& description,
                                    const TAbility_Result_Record& record);
