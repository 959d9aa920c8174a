#pragma once

// The colony type names an empire can give its colonies (at most 255, the
// stored count being one byte), from "ColonyTypes.txt".

#include <string>

#include "empire/Empire_TypeNames.h"

class TEmpire_Colony_Types : public TType_Name_List {
 public:
  static constexpr int Most_Names = 255;

  TEmpire_Colony_Types() : TType_Name_List(Most_Names, TCount_Form::Byte) {}

  // Ignored when empty, already listed (letter case ignored) or beyond 255.
  void Add_Colony_Type(const std::string& name) { Add(name); }
  // Adds the colony type of every record of the data file.
  void Load_From_Data_File();
};
