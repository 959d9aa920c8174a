#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rules/Abilities_Inherent.h"
#include "rules/Datafile_Base_Loader.h"
#include "rules/Datafile_Requirements.h"

// A trait that a player buys for a race with racial points ("RacialTraits.txt").
class TRacial_Trait {
 public:
  TRacial_Trait();

  std::string Name;
  std::uint16_t Value = 0;
  std::int32_t Cost = 0;
  TAbilities_Inherent Abilities;
  TRequirements Requirements;

  std::int32_t Get_Checksum() const;
};

// A race counts its traits in a byte: the table holds at most this many.
inline constexpr int Racial_Trait_Maximum = 255;

// Traits 1..Racial_Trait_Count; index 0 stays empty.
extern std::vector<std::unique_ptr<TRacial_Trait>> Racial_Traits;
extern int Racial_Trait_Count;

// Frees the old traits and loads "RacialTraits.txt"; with errors shows them
// and answers false (the traits read stay). A record beyond the maximum is
// refused with an error.
bool Load_Racial_Traits();
bool Load_Racial_Traits_File(const std::string& path, std::vector<std::string>* errors = nullptr);
void Free_Racial_Traits();
// nullptr outside 1..count.
TRacial_Trait* Get_Racial_Trait(int number);
// The last trait of that name (letter case ignored); 0 when none.
int Find_Racial_Trait(const std::string& name);
// The first trait of that name (letter case ignored); 0 when none.
int Find_First_Racial_Trait(const std::string& name);

class TRacial_Trait_Data_File_Loader : public TData_File_Loader {
 public:
  using TData_File_Loader::TData_File_Loader;

 protected:
  void Read_Record(int record_number) override;
};
