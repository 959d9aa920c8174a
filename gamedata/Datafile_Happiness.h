#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rules/Datafile_Base_Loader.h"

inline constexpr int Happiness_Event_Kind_Count = 25;

// How strongly a population's mood reacts to each kind of event ("Happiness.txt").
class THappiness_Type {
 public:
  std::int32_t Number = 0;
  std::string Name;
  std::string Description;
  float Largest_Rise = 0;
  float Largest_Fall = 0;
  // Index 1..25 by event kind; index 0 unused.
  std::array<float, Happiness_Event_Kind_Count + 1> Event_Values{};

  // The total change limited to the largest fall and the largest rise.
  float Clamp_Change(float total) const;
};

// Types 1..Happiness_Type_Count; index 0 stays empty.
extern std::vector<std::unique_ptr<THappiness_Type>> Happiness_Types;
extern int Happiness_Type_Count;

bool Load_Happiness_Types();
bool Load_Happiness_Types_File(const std::string& path, std::vector<std::string>* errors = nullptr);
void Free_Happiness_Types();
THappiness_Type* Get_Happiness_Type(int number);
// The last type of that name (letter case ignored), type 1 when none has it;
// nullptr with no types loaded.
THappiness_Type* Find_Happiness_Type(const std::string& name);
// The key of an event kind 1..25; empty for any other kind.
std::string Get_Happiness_Event_Key(int kind);

class THappiness_Types_File_Loader : public TData_File_Loader {
 public:
  using TData_File_Loader::TData_File_Loader;

 protected:
  void Read_Record(int record_number) override;
};
