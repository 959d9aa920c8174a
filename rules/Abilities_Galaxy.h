#pragma once

// Ability questions about one object with its surroundings: its own
// abilities of scopes 1 and 2, the area abilities of its system that reach
// it and the galaxy-wide abilities that reach it. One instance lives with
// the system list; callers name the object (Set_Source) and then ask.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "core/Lists_LongIntList.h"
#include "rules/Abilities_Base.h"

class TSystem;
class TSpace_Object;
class TPlanet_Owner;
class TEmpire;
class TRace;
class TVehicle_Design;
class TAbilities_Inherent;
class TCargo_Item_List;
class TCargo_Item;

struct TAbility_131_133_111_112_Totals {
  std::int32_t Total_131 = 0, Total_132 = 0, Total_133 = 0, Total_111 = 0, Total_112 = 0;
};

struct TAbility_71_To_73_And_155_Values {
  std::int32_t Key_Sum_71 = 0, Total_72 = 0, Lowest_73 = 0, Total_155 = 0;
};

struct TAbility_175_To_182_Values {
  std::int32_t A = 0, B = 0, C = 0;
};

struct TCargo_Unit_Ability_Summary {
  std::int32_t Key_Sum_15 = 0, Key_Sum_14 = 0, Key_Sum_12 = 0;
  float Total_18 = 0, Total_146 = 0, Amount_2_Total_148 = 0;
  std::int32_t Amount_2_Total_145 = 0, Lowest_145 = 0;
};

struct TUnit_Group_Ability_Summary {
  float Total_7 = 0, Total_8 = 0, Total_79 = 0, Total_81 = 0, Total_172 = 0, Total_174 = 0,
        Total_238 = 0, Total_239 = 0;
  float Highest_52 = 0, Highest_53 = 0, Highest_80 = 0, Highest_173 = 0;
  std::int32_t Highest_9 = 0, Highest_142 = 0, Highest_143 = 0;
  bool Has_124_125_Or_126 = false, Has_156 = false, Has_176_177_Or_178 = false;
  std::int32_t Amount_2_Total_145 = 0, Lowest_145 = 0;
  std::int32_t Key_Sum_12_And_15 = 0, Key_Sum_14 = 0;
};

class TGalaxy_Abilities : public TAbilities_Base {
 public:
  using TSystem_Lookup = std::function<TSystem*(std::int32_t)>;

  // The system list creates it with its own look-up of systems by id and
  // its list of galaxy-wide ability results, which it keeps current.
  TGalaxy_Abilities(TSystem_Lookup systems, const TAbilities_Result_List_Rec& galaxy_results);

  // The object asked about, of the type its kind goes with: space objects
  // with kinds 17..19, systems 14, colonies 20, empires 21, races 22, designs
  // 12, cargo lists 23, carried units 34, and the stored list of a data
  // record with that record's owner kind. The object is only referred to.
  using TSource_Object = std::variant<std::monostate, TSpace_Object*, TSystem*, TPlanet_Owner*,
                                      TEmpire*, TAbilities_Inherent*, TRace*, TVehicle_Design*,
                                      TCargo_Item_List*, const TCargo_Item*>;

  // Names the object asked about, or only a place without an object.
  void Set_Source(std::uint16_t empire, std::int32_t system, std::int32_t location,
                  std::uint8_t source_kind, TSource_Object object = {});

  void Collect_Source_Abilities(const TAbility_Query& query) override;
  void Collect_Abilities(const TAbility_Query& query) override;

  // While a hold on an object is open, a collect about that object with the
  // same place and query into an empty result list takes the records the
  // first such collect gathered (a query reading amounts as texts is always
  // gathered anew), and questions about that object read those records in
  // place. A question reading only which types have a record, asked without
  // amounts, also reads a gathering that worked amounts out: amounts decide
  // only which records of a type join, never whether a type has one. A
  // caller opens one only over questions between which neither the object
  // nor the abilities around it change (one ship's refills and
  // recalculation).
  class THold {
   public:
    THold(TGalaxy_Abilities& abilities, TSpace_Object* object);
    ~THold();
    THold(const THold&) = delete;
    THold& operator=(const THold&) = delete;

   private:
    TGalaxy_Abilities& m_abilities;
    bool m_outer;
  };

  std::int32_t Get_Ability_Descriptions(std::vector<std::string>& texts, TbyteList& scopes,
                                        bool own_only, std::int32_t context);
  std::int32_t Get_Ability_Descriptions_Of_Class(std::vector<std::string>& texts, TbyteList& scopes,
                                                 int scope_class, std::int32_t context);

  // ---- Accessors ----
  bool Has(std::uint16_t empire, std::uint16_t type) { return Has_Ability_Of_Type(empire, type); }
  float Total(std::uint16_t empire, std::uint16_t type, int amount, std::int32_t context) {
    return Get_Ability_Total(empire, type, amount, context);
  }
  std::int32_t Total_Integer(std::uint16_t empire, std::uint16_t type, int amount,
                             std::int32_t context);
  std::int32_t Highest_Integer(std::uint16_t empire, std::uint16_t type, int amount,
                               std::int32_t context);
  std::int32_t Key_Sum(std::uint16_t empire, std::uint16_t type, std::int32_t context);

#define OVX_GA_HAS(N)                     \
  bool Has_Ability_##N(std::uint16_t e) { \
    return Has(e, N);                     \
  }
#define OVX_GA_TOTAL(N)                                            \
  float Get_Ability_##N##_Total(std::uint16_t e, std::int32_t c) { \
    return Total(e, N, 1, c);                                      \
  }
#define OVX_GA_TOTAL_INT(N)                                               \
  std::int32_t Get_Ability_##N##_Total(std::uint16_t e, std::int32_t c) { \
    return Total_Integer(e, N, 1, c);                                     \
  }
#define OVX_GA_HIGH_INT(N)                                                  \
  std::int32_t Get_Ability_##N##_Highest(std::uint16_t e, std::int32_t c) { \
    return Highest_Integer(e, N, 1, c);                                     \
  }
#define OVX_GA_HIGH(N)                                               \
  float Get_Ability_##N##_Highest(std::uint16_t e, std::int32_t c) { \
    return Get_Ability_Highest(e, N, 1, c);                          \
  }
#define OVX_GA_HIGH_2(N)                                                             \
  std::int32_t Get_Ability_##N##_Amount_2_Highest(std::uint16_t e, std::int32_t c) { \
    return Highest_Integer(e, N, 2, c);                                              \
  }
#define OVX_GA_KEY(N)                                                            \
  std::int32_t Get_Ability_##N##_Total_By_Key(std::uint16_t e, std::int32_t c) { \
    return Key_Sum(e, N, c);                                                     \
  }
  // clang-format off
  OVX_GA_HAS(5) OVX_GA_HAS(6) OVX_GA_HAS(63) OVX_GA_HAS(66) OVX_GA_HAS(77) OVX_GA_HAS(78)
  OVX_GA_HAS(114) OVX_GA_HAS(138) OVX_GA_HAS(140) OVX_GA_HAS(156) OVX_GA_HAS(158) OVX_GA_HAS(159)
  OVX_GA_HAS(161) OVX_GA_HAS(162) OVX_GA_HAS(163) OVX_GA_HAS(164) OVX_GA_HAS(165) OVX_GA_HAS(166)
  OVX_GA_HAS(169) OVX_GA_HAS(170) OVX_GA_HAS(184) OVX_GA_HAS(188) OVX_GA_HAS(230) OVX_GA_HAS(231)
  OVX_GA_TOTAL(7) OVX_GA_TOTAL(8) OVX_GA_TOTAL(18) OVX_GA_TOTAL(20) OVX_GA_TOTAL(21)
  OVX_GA_TOTAL(22) OVX_GA_TOTAL(23) OVX_GA_TOTAL(24) OVX_GA_TOTAL(25) OVX_GA_TOTAL(26)
  OVX_GA_TOTAL(27) OVX_GA_TOTAL(28) OVX_GA_TOTAL(29) OVX_GA_TOTAL(33) OVX_GA_TOTAL(57)
  OVX_GA_TOTAL(64) OVX_GA_TOTAL(65) OVX_GA_TOTAL(79) OVX_GA_TOTAL(81) OVX_GA_TOTAL(91)
  OVX_GA_TOTAL(97) OVX_GA_TOTAL(154) OVX_GA_TOTAL(157) OVX_GA_TOTAL(172) OVX_GA_TOTAL(174)
  OVX_GA_TOTAL(213) OVX_GA_TOTAL(214) OVX_GA_TOTAL(215) OVX_GA_TOTAL(216) OVX_GA_TOTAL(217)
  OVX_GA_TOTAL(218) OVX_GA_TOTAL(219) OVX_GA_TOTAL(220) OVX_GA_TOTAL(221) OVX_GA_TOTAL(222)
  OVX_GA_TOTAL(238) OVX_GA_TOTAL(239)
  OVX_GA_TOTAL_INT(46) OVX_GA_TOTAL_INT(49) OVX_GA_TOTAL_INT(60) OVX_GA_TOTAL_INT(61)
  OVX_GA_TOTAL_INT(62) OVX_GA_TOTAL_INT(74) OVX_GA_TOTAL_INT(75) OVX_GA_TOTAL_INT(90)
  OVX_GA_TOTAL_INT(141) OVX_GA_TOTAL_INT(144) OVX_GA_TOTAL_INT(146) OVX_GA_TOTAL_INT(167)
  OVX_GA_TOTAL_INT(168) OVX_GA_TOTAL_INT(191) OVX_GA_TOTAL_INT(228) OVX_GA_TOTAL_INT(229)
  OVX_GA_HIGH_INT(3) OVX_GA_HIGH_INT(4) OVX_GA_HIGH_INT(11) OVX_GA_HIGH_INT(13) OVX_GA_HIGH_INT(43)
  OVX_GA_HIGH_INT(48) OVX_GA_HIGH_INT(52) OVX_GA_HIGH_INT(53) OVX_GA_HIGH_INT(63)
  OVX_GA_HIGH_INT(67) OVX_GA_HIGH_INT(76) OVX_GA_HIGH_INT(80) OVX_GA_HIGH_INT(82)
  OVX_GA_HIGH_INT(83) OVX_GA_HIGH_INT(91) OVX_GA_HIGH_INT(92) OVX_GA_HIGH_INT(93)
  OVX_GA_HIGH_INT(95) OVX_GA_HIGH_INT(96) OVX_GA_HIGH_INT(97) OVX_GA_HIGH_INT(98)
  OVX_GA_HIGH_INT(99) OVX_GA_HIGH_INT(100) OVX_GA_HIGH_INT(101) OVX_GA_HIGH_INT(103)
  OVX_GA_HIGH_INT(127) OVX_GA_HIGH_INT(140) OVX_GA_HIGH_INT(147) OVX_GA_HIGH_INT(150)
  OVX_GA_HIGH_INT(173) OVX_GA_HIGH_INT(189) OVX_GA_HIGH_INT(235)
  OVX_GA_HIGH(55) OVX_GA_HIGH(149) OVX_GA_HIGH(183) OVX_GA_HIGH(227) OVX_GA_HIGH(232)
  OVX_GA_HIGH_2(6) OVX_GA_HIGH_2(43) OVX_GA_HIGH_2(77) OVX_GA_HIGH_2(159)
  OVX_GA_KEY(12) OVX_GA_KEY(14) OVX_GA_KEY(15)
#undef OVX_GA_HAS
#undef OVX_GA_TOTAL
#undef OVX_GA_TOTAL_INT
#undef OVX_GA_HIGH_INT
#undef OVX_GA_HIGH
#undef OVX_GA_HIGH_2
#undef OVX_GA_KEY
  bool Has_Ability_184_With_Amount(std::uint16_t e, float value, std::int32_t c) {
    return Has_Ability_With_Amount(e, 184, 1, value, c);
  }
  // clang-format on
  bool Has_Ability_185_With_Amount(std::uint16_t e, float value, std::int32_t c) {
    return Has_Ability_With_Amount(e, 185, 1, value, c);
  }
  std::int32_t Get_Ability_145_Amount_2_Total(std::uint16_t e, std::int32_t c) {
    return Total_Integer(e, 145, 2, c);
  }
  std::int32_t Get_Ability_186_Amount_2_Total(std::uint16_t e, std::int32_t c) {
    return Total_Integer(e, 186, 2, c);
  }
  float Get_Ability_148_Amount_2_Total(std::uint16_t e, std::int32_t c) {
    return Total(e, 148, 2, c);
  }
  std::int32_t Get_Ability_145_Lowest(std::uint16_t e, std::int32_t c);

  bool Has_Ability_45_Or_236(std::uint16_t empire);
  bool Has_Ability_124_125_Or_126(std::uint16_t empire);
  bool Has_Ability_176_177_Or_178(std::uint16_t empire);
  bool Has_Any_Manipulation_Ability(std::uint16_t empire);
  std::array<float, 2> Get_Ability_174_And_81_Totals(std::uint16_t empire, std::int32_t context);
  std::array<float, 3> Get_Ability_68_To_70_Totals(std::uint16_t empire, std::int32_t context);
  std::array<float, 3> Get_Ability_151_To_153_Totals(std::uint16_t empire, std::int32_t context);
  std::array<float, 3> Get_Ability_124_To_126_Totals(std::uint16_t empire, std::int32_t context);
  std::array<float, 5> Get_Ability_128_130_108_109_Totals(std::uint16_t empire,
                                                          std::int32_t context);
  TAbility_131_133_111_112_Totals Get_Ability_131_133_111_112_Totals(std::uint16_t empire,
                                                                     std::int32_t context);
  float Get_Ability_104_To_106_Total(std::uint16_t empire, int level, std::int32_t context);
  float Get_Ability_134_To_136_Total(std::uint16_t empire, int level, std::int32_t context);
  float Get_Ability_32_Total_Plus_233_Highest(std::uint16_t empire, std::int32_t context);
  std::int32_t Get_Ability_237_Total_For_Text(std::uint16_t empire, const std::string& text,
                                              std::int32_t context);
  // The totals of 234 per text of amount 2.
  std::map<std::string, float, std::less<>> Get_Ability_234_Totals_By_Text(std::uint16_t empire,
                                                                           std::int32_t context);
  std::array<std::int32_t, 3> Get_Ability_156_Totals_By_Level(std::uint16_t empire,
                                                              std::int32_t context);
  bool Get_Ability_44_Values(std::uint16_t empire, TLongintList& first, std::int32_t context,
                             TLongintList& second);
  std::array<std::int32_t, 3> Get_Ability_143_9_142_Highest(std::uint16_t empire,
                                                            std::int32_t context);
  TAbility_71_To_73_And_155_Values Get_Ability_71_To_73_And_155_Values(std::uint16_t empire,
                                                                       std::int32_t context);
  std::array<std::int32_t, 2> Get_Ability_223_And_224_Values(std::uint16_t empire,
                                                             std::int32_t context);
  // Entry j (1..unit type count; index 0 unused) is set for every record of
  // 184 whose amount 1 is j.
  void Get_Unit_Types_With_Ability_184(std::uint16_t empire, std::vector<bool>& flags,
                                       std::int32_t context);
  void Get_Unit_Type_Ability_184_Counts(std::uint16_t empire, std::vector<bool>& flags,
                                        std::int32_t context, std::vector<std::int32_t>& counts,
                                        std::vector<std::int32_t>& values);
  TAbility_175_To_182_Values Get_Ability_175_To_182_Values(std::uint16_t empire,
                                                           std::int32_t context);
  TCargo_Unit_Ability_Summary Get_Cargo_Unit_Ability_Summary(std::uint16_t empire,
                                                             std::int32_t context);
  TUnit_Group_Ability_Summary Get_Unit_Group_Ability_Summary(std::uint16_t empire,
                                                             std::int32_t context);

  std::uint16_t Get_Empire() const {
    return m_empire;
  }
  std::int32_t Get_System() const {
    return m_system;
  }
  std::int32_t Get_Location() const {
    return m_location;
  }

 private:
  TSystem_Lookup m_systems;
  const TAbilities_Result_List_Rec& m_galaxy_results;
  std::uint16_t m_empire = 0;
  std::int32_t m_system = 0;
  std::int32_t m_location = 0;
  std::uint8_t m_source_kind = 0;
  TSource_Object m_source;

  // A collect gathered while a hold is open: its source, its query and the
  // records it left.
  struct THeld_Collect {
    std::uint16_t Empire = 0;
    std::int32_t System = 0, Location = 0;
    std::uint8_t Source_Kind = 0;
    TSource_Object Source;
    TAbility_Query Query;
    std::vector<TAbility_Result_Record> Records;
  };
  TSpace_Object* m_holding = nullptr;
  std::vector<THeld_Collect> m_held;

  const THeld_Collect* m_find_held(const TAbility_Query& query) const;
  void m_collect_all(const TAbility_Query& query);
  // Whether a hold is open on the object asked about.
  bool m_holds_source() const;
  const std::vector<TAbility_Result_Record>* m_kept_records(const TAbility_Query& query,
                                                            bool types_only) override;
  // Calls f on each record of the query (type 0 left out).
  template <class F>
  void m_for_each(const TAbility_Query& query, F f);

  // The source object when it is of that type; nullptr otherwise.
  template <class TObject>
  TObject m_source_as() const {
    const TObject* object = std::get_if<TObject>(&m_source);
    return object ? *object : nullptr;
  }
};

// Keeps, in order, only the records of a galaxy-wide result list whose
// system is above 0 and not the given one.
void Remove_System_Galaxy_Results(TAbilities_Result_List_Rec& list, std::int32_t system_id);
