#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "rules/Datafile_Base_Loader.h"

// A style of computer ministers ("data\ministers\*_ai_main.txt"): its name and
// the seven script and AI files that an empire definition takes from it.
struct TDatafile_Minister_Style {
  std::string Style_Name;
  std::string Main_Script;
  std::string Setup_Script;
  std::string AI_General_File;
  std::string AI_Ministers_File;
  std::string AI_Speech_File;
  std::string AI_Strategies_File;
  std::string AI_Warp_Transit_Types_File;

  // The seven file entries in their order.
  std::array<std::string, 7> Get_Files() const;
};

extern std::unique_ptr<TDatafile_Minister_Style> Minister_Style_File;

bool Load_Minister_Style(const std::string& path, std::vector<std::string>* errors = nullptr);
void Free_Minister_Style();
// The minister style files of the ministers folder (names holding
// "_ai_main.txt"), full paths sorted by name; the list is cleared first.
void List_Minister_Style_Files(std::vector<std::string>& list);

class TDatafile_Minister_Style_Data_File_Loader : public TData_File_Loader {
 public:
  using TData_File_Loader::TData_File_Loader;

 protected:
  void Read_Record(int record_number) override;
};
