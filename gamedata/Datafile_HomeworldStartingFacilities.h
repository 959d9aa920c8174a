#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Lists_LongIntList.h"
#include "core/Lists_WordList.h"
#include "rules/Datafile_Base_Loader.h"

// Start kinds of the homeworld lists.
inline constexpr int Homeworld_Start_Ordinary = 1;
inline constexpr int Homeworld_Start_All_Technology = 2;

// The facilities placed on a new empire's homeworld
// ("HomeworldStartingFacilities.txt").
class THomeworld_Starting_Facilities {
 public:
  // A facility is placed only while the used facility space is at most this
  // percentage of the homeworld's capacity.
  std::uint16_t Fill_Percent = 75;
  TWordList Start_Kinds;          // per entry: the start kind
  TLongintList Facility_Numbers;  // per entry: the facility number

  void Add_Facility(int start_kind, std::int32_t facility_number);
  // The facility numbers of that start kind in file order; the list is cleared first.
  void Get_Facilities(int start_kind, TLongintList& list) const;
};

extern std::unique_ptr<THomeworld_Starting_Facilities> Homeworld_Starting_Facilities;

// The number of the last facility of that name (letter case ignored), 0 when none.
using TFacility_Finder = std::function<std::int32_t(const std::string& name)>;

bool Load_Homeworld_Starting_Facilities(const TFacility_Finder& find_facility);
bool Load_Homeworld_Starting_Facilities_File(const std::string& path,
                                             const TFacility_Finder& find_facility,
                                             std::vector<std::string>* errors = nullptr);
void Free_Homeworld_Starting_Facilities();

class THomeworld_Starting_Facilities_Data_File_Loader : public TData_File_Loader {
 public:
  THomeworld_Starting_Facilities_Data_File_Loader(std::string file_name,
                                                  THomeworld_Starting_Facilities& facilities,
                                                  TFacility_Finder find_facility);

 protected:
  void Read_Record(int record_number) override;

 private:
  int m_Read_Start_Kind();

  THomeworld_Starting_Facilities& f_facilities;
  TFacility_Finder f_find_facility;
};
