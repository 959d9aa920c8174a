#pragma once

// A stored list of abilities: read from a data-file record, saved with the
// game, changed in play, and turned into result records when asked.

#include <cstdint>
#include <string>
#include <vector>

#include "rules/Abilities_Base.h"
#include "rules/Datafile_Base_Loader.h"
#include "rules/Datafile_Formula_Line.h"

class TWriter;
class TReader;
class TFormula_Line;
class TRecord_Fields;

struct TAbility_Record {
  std::uint16_t Type = 0;
  std::string Description;
  std::uint8_t Scope = 0;
  std::int32_t Range_Formula = 0;  // formula numbers of the formula list, 0 none
  std::int32_t Amount_1_Formula = 0;
  std::int32_t Amount_2_Formula = 0;
};

// Timed abilities: entries with a tag count down and vanish at 0.
struct TAbility_Tag {
  std::uint8_t Tag = 0;
  std::int32_t Counter = 0;
};

// The values of one stored ability computed once for an owner at a level
// (a component placed on a design keeps them): the range formula's value and
// each amount as a number and as a text.
struct TCalculated_Ability_Record {
  std::int32_t Value = 0;
  float Amount_1 = 0, Amount_2 = 0;
  std::string Text_1, Text_2;
};

// A saved list counts its entries in one byte.
inline constexpr int Ability_List_Saved_Maximum = 255;

class TAbilities_Inherent : public TAbilities_Base {
 public:
  explicit TAbilities_Inherent(std::uint8_t owner_kind = 0) : TAbilities_Base(owner_kind) {}

  std::int32_t Count() const { return static_cast<std::int32_t>(m_entries.size()); }
  void Set_Count(std::int32_t n);
  void Clear() { Set_Count(0); }
  // Copies of entry n (1-based); empty records outside the list.
  TAbility_Record Get_Ability(std::int32_t n) const;
  TAbility_Tag Get_Tag(std::int32_t n) const;
  void Set_Tag(std::int32_t n, TAbility_Tag tag);
  void Add_Ability(const TAbility_Record& record);
  void Assign(const TAbilities_Inherent& other);
  void Remove_Abilities_Of_Type(std::uint16_t type);
  void Count_Down(std::uint8_t tag, std::int32_t amount);
  std::int32_t Get_Checksum() const;
  std::string Get_Abilities_Text(std::int32_t n) const;

  // Key mode 0: the plain keys; mode 1: the keys of one numbered group;
  // mode 2: the keys of object number group (a text map's objects).
  // A record may hold more abilities than a saved list counts (see
  // Save_To_Stream).
  void Read_From_Record(int key_mode, std::int32_t group, bool report_missing,
                        const TField_Callbacks& callbacks);
  void Read_From_Record(int key_mode, std::int32_t group, bool report_missing,
                        TRecord_Fields& fields);
  // Answers false when the list held more entries than a saved list counts
  // (255): only the first 255 are saved.
  bool Save_To_Stream(TWriter& writer) const;
  bool Load_From_Stream(TReader& reader);

  void Collect_Abilities(const TAbility_Query& query) override;
  bool Collects_Without_Effects() const override;
  // True when no entry is of the types.
  bool Gathers_None_Of(const TAbility_Type_Set& types) const override;

  // The data record that owns the list, bound at its own slot to every
  // formula of the list (a component at slot 1, a facility at slot 3), so
  // that a formula can ask about the record it belongs to.
  void Set_Formula_Owner(int slot, TFormula_Object_Ref owner) {
    m_owner_slot = slot;
    m_owner = owner;
  }

  // Every entry's values for the empire at the level.
  std::vector<TCalculated_Ability_Record> Calculate_Abilities(std::uint16_t empire,
                                                              std::int32_t level) const;
  // Collects like Collect_Abilities but takes range, amounts and texts from
  // values calculated before (entry n from values[n - 1]; entries beyond the
  // values are left out).
  void Collect_Calculated_Abilities(const TAbility_Query& query,
                                    const std::vector<TCalculated_Ability_Record>& values) const;

 private:
  class TKeys;
  void m_read_entry(TKeys& keys, std::int32_t n, bool report_missing, TRecord_Fields& fields);
  void m_fill_result(std::int32_t n, const TAbility_Query& query,
                     TAbility_Result_Record& record) const;
  void m_fill_identity(std::int32_t n, const TAbility_Query& query,
                       TAbility_Result_Record& record) const;
  void m_fill_description(std::int32_t n, const TAbility_Query& query,
                          TAbility_Result_Record& record) const;
  void m_append(const TAbility_Query& query, const TAbility_Result_Record& record) const;
  // Whether working out the entry's record for the query only reads.
  static bool m_fills_without_effects(const TAbility_Record& entry, const TAbility_Query& query);
  // Takes the summary below from the entries; every change of them ends here,
  // or in m_note when an entry is only added.
  void m_summarise();
  void m_note(const TAbility_Record& entry);
  // Takes the summary when it leaves, also when a read raises midway.
  class TSummary_Update;
  // Whether some entry's scope passes the filter.
  bool m_some_scope_in(std::uint8_t filter) const {
    return filter < 8 && (m_scope_filters >> filter & 1) != 0;
  }

  std::vector<TAbility_Record> m_entries;
  std::vector<TAbility_Tag> m_tags;
  // The entries' types, and per scope filter 0..7 (bit f) whether some
  // entry's scope passes it: a question that meets neither gathers nothing.
  TAbility_Type_Set m_types;
  std::uint8_t m_scope_filters = 0;
  int m_owner_slot = 0;
  TFormula_Object_Ref m_owner;
};

// Readies a formula for one evaluation of an ability query: bindings of the
// query's empire and race (and of the list's owner record when it has one),
// and the context value variable.
void Prepare_Ability_Formula(TFormula_Line& formula, std::uint16_t empire, std::int32_t context,
                             int owner_slot = 0, TFormula_Object_Ref owner_record = {});
