#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rules/Datafile_Base_Loader.h"

// The names of the shield levels and of the armour levels
// ("ShieldAndArmorLevels.txt"); damage types refer to the levels by number.
class TShield_And_Armor_Levels {
 public:
  void Add_Shield_Level(const std::string& name);
  void Add_Armor_Level(const std::string& name);
  std::uint16_t Get_Shield_Level_Count() const { return m_shield_count; }
  std::uint16_t Get_Armor_Level_Count() const { return m_armor_count; }
  // The n-th name (1-based); empty outside 1..count.
  void Get_Shield_Level_Name(int n, std::string& text) const;
  void Get_Armor_Level_Name(int n, std::string& text) const;
  std::string Get_Shield_Level_Name(int n) const;
  std::string Get_Armor_Level_Name(int n) const;

 private:
  std::uint16_t m_shield_count = 0;
  std::vector<std::string> m_shield_names;
  std::uint16_t m_armor_count = 0;
  std::vector<std::string> m_armor_names;
};

// Nothing until the levels are loaded.
extern std::unique_ptr<TShield_And_Armor_Levels> Shield_And_Armor_Levels;

// Frees the old levels, creates an empty object and loads the file named by
// the path settings; on errors shows them and answers false.
bool Load_Shield_And_Armor_Levels();
bool Load_Shield_And_Armor_Levels_File(const std::string& path,
                                       std::vector<std::string>* errors = nullptr);
void Free_Shield_And_Armor_Levels();

// Record 1 holds the shield level names, record 2 the armour level names;
// further records are read without effect.
class TShield_And_Armor_Levels_Data_File_Loader : public TData_File_Loader {
 public:
  TShield_And_Armor_Levels_Data_File_Loader(const std::string& file_name,
                                            TShield_And_Armor_Levels& levels)
      : TData_File_Loader(file_name), m_levels(levels) {}

 protected:
  void Read_Record(int record_number) override;

 private:
  TShield_And_Armor_Levels& m_levels;
};
