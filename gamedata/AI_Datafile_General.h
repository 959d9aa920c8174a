#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rules/Datafile_Base_Loader.h"

// The empire a computer player gets: names, race, planet type, atmosphere,
// government, society, descriptions and empire kind. An empty text, or the
// random keyword, asks the computer-empire set-up to draw that name.
struct TAI_Empire_General_Settings {
  std::string Name;
  std::string Description;
  std::string Empire_Name;
  std::string Empire_Type;
  std::string Emperor_Name;
  std::string Emperor_Title;
  std::uint8_t Planet_Type = 0;  // physical type number, 0 none
  std::uint8_t Atmosphere = 0;   // atmosphere number, 0 none
  std::string Race_Name;
  std::string Race_Plural_Name;
  std::string Race_Planet_Type_Text;
  std::uint16_t Government = 0;  // government type number, 0 random
  std::uint16_t Society = 0;     // society type number, 0 random
  std::string Society_Description;
  std::string History_Description;
  std::string Empire_Description;
  std::uint16_t Empire_Kind = 0;
};

extern std::unique_ptr<TAI_Empire_General_Settings> AI_General_Settings;
// Lower-case path of the file AI_General_Settings was read from.
extern std::string AI_General_Settings_File;

// Reads the file into AI_General_Settings unless the same path (letter case
// ignored) was read successfully last time. With errors shows them and
// answers false; the record keeps what was read, and the next load of the
// same path reads the file again.
bool Load_AI_General_Settings(const std::string& path, std::vector<std::string>* errors = nullptr);
void Free_AI_General_Settings();

class TAI_Empire_General_Settings_File_Loader : public TData_File_Loader {
 public:
  using TData_File_Loader::TData_File_Loader;

 protected:
  void Read_Record(int record_number) override;

 private:
  std::string m_Text(int entry);
  // Government (14) or society (16): a type number, 0 for the random keyword.
  std::uint16_t m_Type_Number(int entry, int type_count, std::string (*type_name)(int number));
};
