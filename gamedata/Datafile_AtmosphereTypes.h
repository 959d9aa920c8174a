#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "rules/Datafile_Base_Loader.h"

struct TAtmosphere_Type_Rec {
  std::string Name;
  std::string Second_Text;
  std::uint16_t Icon_Number = 0;
};

// The atmospheres ("AtmosphereTypes.txt"), 1..Count(), and the physical
// types on which each can occur.
class TAtmosphere_Types {
 public:
  int Count() const { return static_cast<int>(m_types.size()); }
  void Add(TAtmosphere_Type_Rec type) { m_types.push_back(std::move(type)); }
  // (atmosphere name, physical type name), both lower case.
  void Add_Pair(const std::string& atmosphere, const std::string& physical_type);
  const std::vector<std::pair<std::string, std::string>>& Get_Pairs() const { return m_pairs; }
  // nullptr outside 1..count.
  const TAtmosphere_Type_Rec* Get(int n) const;
  std::string Get_Name(int n) const;
  std::uint16_t Get_Icon_Number(int n) const;
  int Find_By_Name(const std::string& name) const;
  bool Is_Possible_On_Physical_Type(int atmosphere, int physical_type) const;

 private:
  std::vector<TAtmosphere_Type_Rec> m_types;
  std::vector<std::pair<std::string, std::string>> m_pairs;
};

extern std::unique_ptr<TAtmosphere_Types> Atmosphere_Types;

// Replaces the global atmospheres with those of "AtmosphereTypes.txt" (the
// physical types must be loaded first); with errors shows them and answers false.
bool Load_Atmosphere_Types();
bool Load_Atmosphere_Types_File(const std::string& path,
                                std::vector<std::string>* errors = nullptr);
void Free_Atmosphere_Types();

class TAtmosphere_Types_Data_File_Loader : public TData_File_Loader {
 public:
  TAtmosphere_Types_Data_File_Loader(std::string file_name, TAtmosphere_Types& types);

 protected:
  void Read_Record(int record_number) override;

 private:
  void m_Add_Planet_Types(const std::string& atmosphere, const std::string& value);

  TAtmosphere_Types& f_types;
};
