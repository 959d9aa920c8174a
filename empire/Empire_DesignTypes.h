#pragma once

// The names of the design types an empire uses (at most 250), from
// "DesignTypes.txt"; the repair and resupply priority lists start from them.

#include <cstdint>
#include <string>

#include "empire/Empire_TypeNames.h"

class TEmpire;

class TEmpire_Design_Types : public TType_Name_List {
 public:
  static constexpr int Most_Names = 250;

  explicit TEmpire_Design_Types(TEmpire& empire)
      : TType_Name_List(Most_Names, TCount_Form::Word), m_empire(empire) {}

  std::uint16_t Get_Empire_Id() const;
  // Ignored when empty, already present (letter case ignored) or beyond 250.
  void Add_Name(const std::string& name) { Add(name); }
  // Adds the design type of every record of the data file.
  void Load_From_File();

 private:
  TEmpire& m_empire;
};
