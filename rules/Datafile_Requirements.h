#pragma once

// The requirement list of a rules record: numbered conditions (a
// description and a Boolean formula each) and three ways of combining them,
// for availability, usage and placement.

#include <cstdint>
#include <string>
#include <vector>

#include "core/Lists_WordList.h"
#include "rules/Datafile_Base_Loader.h"
#include "rules/Datafile_Formula_Line.h"

class TEmpire;
class TRace;
class TRecord_Fields;

// Combination kinds.
inline constexpr std::uint8_t Requirements_Always_True = 1;
inline constexpr std::uint8_t Requirements_Always_False = 2;
inline constexpr std::uint8_t Requirements_All = 3;
inline constexpr std::uint8_t Requirements_Any = 4;
inline constexpr std::uint8_t Requirements_Listed = 5;

struct TRequirement_Record {
  std::string Description;
  std::int32_t Formula = 0;  // number in the formula list; 0 none
};

class TRequirements {
 public:
  TRequirements(TFormula_Object_Ref owner, int owner_slot);

  void Read_From_Record(const TField_Callbacks& callbacks, bool report_missing);
  void Read_From_Record(TRecord_Fields& fields, bool report_missing);

  // Extra binding and variable for the next evaluation only.
  void Add_Object_Binding(int slot, TFormula_Object_Ref object, std::int32_t value);
  void Add_Variable(const std::string& name, std::int32_t value);

  // Each combines the requirements its own way; a false requirement adds its
  // description to `failed` when a list is given. The extra bindings and
  // variables are freed at the end.
  bool Evaluate_Availability(const TEmpire* empire, const TRace* race,
                             std::vector<std::string>* failed, std::int32_t value);
  bool Evaluate_Usage(const TEmpire* empire, const TRace* race, std::vector<std::string>* failed,
                      std::int32_t value);
  bool Evaluate_Placement(const TEmpire* empire, const TRace* race,
                          std::vector<std::string>* failed, std::int32_t value);
  // Requirement n alone for the empire with that number (0 none); false when n
  // is outside 1..count or has no formula. Keeps the extra bindings.
  bool Evaluate_Specific_Requirement(int empire_number, const TRace* race, int n,
                                     std::int32_t value) const;

  int Get_Descriptions(std::vector<std::string>& list) const;
  std::string Get_Description(int n) const;
  std::int32_t Get_Checksum() const;
  std::string Get_Text(int entries) const;
  bool Get_Required_Tech_Area(int n, std::string& name) const;

  int Count() const { return static_cast<int>(m_requirements.size()); }
  // 1-based.
  const TRequirement_Record& Get_Requirement(int n) const { return m_requirements[n - 1]; }
  std::uint8_t Get_Kind(int combination) const { return m_combinations[combination].Kind; }
  const TWordList& Get_Numbers(int combination) const {
    return m_combinations[combination].Numbers;
  }

  // Combinations as indexes of Get_Kind and Get_Numbers.
  static constexpr int Availability = 0;
  static constexpr int Usage = 1;
  static constexpr int Placement = 2;

 private:
  struct TCombination {
    std::uint8_t Kind = Requirements_All;
    TWordList Numbers;
  };
  struct TExtra_Binding {
    int Slot;
    TFormula_Object_Ref Object;
    std::int32_t Value;
  };

  bool m_evaluate(int combination, const TEmpire* empire, const TRace* race,
                  std::vector<std::string>* failed, std::int32_t value);
  // Binds requirement n's formula and answers its Boolean.
  bool m_evaluate_one(int n, const TEmpire* empire, const TRace* race, std::int32_t value) const;
  bool m_has_formula(int n) const;

  TCombination m_combinations[3];
  std::vector<TRequirement_Record> m_requirements;
  TFormula_Object_Ref m_owner;
  int m_owner_slot;
  std::vector<TExtra_Binding> m_extra_bindings;
  std::vector<std::pair<std::string, std::int32_t>> m_extra_variables;
};
