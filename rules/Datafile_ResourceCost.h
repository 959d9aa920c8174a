#pragma once

// The cost of a record in the three basic resources, one formula of the
// level per resource.

#include <array>
#include <cstdint>
#include <string>

#include "core/Global.h"
#include "rules/Datafile_Base_Loader.h"
#include "rules/Datafile_Formula_Line.h"

class TRecord_Fields;

class TResource_Cost {
 public:
  TResource_Cost(TFormula_Object_Ref owner, int owner_slot)
      : m_owner(owner), m_owner_slot(owner_slot) {}

  // Reads the three formula keys; a missing key or a formula that does not
  // parse leaves that resource's formula 0 with the loader's error lines.
  void Read_From_Record(const TField_Callbacks& callbacks);
  void Read_From_Record(TRecord_Fields& fields);
  // The three amounts for the empire with that number (0 none) and a level.
  void Evaluate(int empire_number, int level, TResource_Amounts& amounts) const;
  std::int32_t Get_Checksum() const;
  std::string Get_Text() const;

  // Formula numbers of resources 1..3.
  std::int32_t Get_Formula(int resource) const { return m_formulas[resource - 1]; }
  void Set_Formula(int resource, std::int32_t number) { m_formulas[resource - 1] = number; }

 private:
  TFormula_Object_Ref m_owner;
  int m_owner_slot;
  std::array<std::int32_t, 3> m_formulas{};
};
