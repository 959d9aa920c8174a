#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rules/Datafile_Base_Loader.h"

class TWriter;
class TReader;

// An empire definition: the picture, texture, model, layout and AI files of
// an empire's look and computer player, and for what it may be chosen. Read
// from "empires\<folder>\<folder>_ai_main.txt", copied into the empire, saved
// with the game. Entries are relative to "empires\" (the flag entries to
// "pictures\flags\" when Flag_In_Flag_Folder is set, the design names to
// "data\designnames\" when Design_Names_In_Folder is set). Callers ask the
// getters for a file in a File_Name_Form and never build these paths.
class TDatafile_Empire_Main {
 public:
  bool Computer_Choice = false;
  bool Ship_Style = false;
  bool Second_Kind_Computer_Choice = false;
  std::string Ship_Set_Name;
  bool Flag_In_Flag_Folder = false;
  std::string Flag_File;
  std::string Flag_Texture;
  std::string Ship_Flag_Texture;
  std::string Fleet_Flag_Texture;
  std::string Race_Portrait;
  std::string Race_Large_Portrait;
  std::string Race_Small_Portraits;
  std::string Ship_Set_Folder_Name;
  std::string Ship_Set_Texture;
  std::string Ship_Set_Extra_File;
  std::string Unit_Texture;
  std::string Ship_Set_Picture;
  std::string Main_Script;
  std::string Setup_Script;
  std::string AI_General_File;
  std::string AI_Ministers_File;
  std::string AI_Speech_File;
  std::string AI_Strategies_File;
  std::string AI_Warp_Transit_Types_File;
  std::string Inventory_Layout_File;
  std::string XFile_Class_File;
  std::string Design_Names_File;
  bool Design_Names_In_Folder = false;

  void Clear();
  void Assign(const TDatafile_Empire_Main& source);
  bool Save_To_Stream(TWriter& writer) const;
  // Clears and reads the saved form; entries that are not plain relative
  // names are dropped, then the default AI files fill the empty ones.
  bool Load_From_Stream(TReader& reader);

  // ---- Files in a File_Name_Form ----
  std::string Get_Flag_File(int form) const;
  std::string Get_Flag_Texture_File(int form) const;
  std::string Get_Ship_Flag_Texture_File(int form) const;
  std::string Get_Fleet_Flag_Texture_File(int form) const;
  std::string Get_Race_Portrait_File(int form) const;
  std::string Get_Race_Large_Portrait_File(int form) const;
  std::string Get_Ship_Set_Texture_File(int form) const;
  std::string Get_Ship_Set_Extra_File(int form) const;
  std::string Get_Unit_Texture_File(int form) const;
  std::string Get_Ship_Set_Picture_File(int form) const;
  std::string Get_Main_Script_File(int form) const;
  std::string Get_Setup_Script_File(int form) const;
  std::string Get_AI_General_File(int form) const;
  std::string Get_AI_Ministers_File(int form) const;
  std::string Get_AI_Speech_File(int form) const;
  std::string Get_AI_Strategies_File(int form) const;
  std::string Get_Inventory_Layout_File(int form) const;
  std::string Get_XFile_Class_File(int form) const;
  std::string Get_Design_Names_File(int form) const;

  std::string Get_Ship_Set_Name() const { return Ship_Set_Folder_Name; }
  // The bare race portrait name up to its first "_"; empty without one.
  std::string Get_Race_Prefix() const;
  std::string Get_Flag_Prefix() const;

  // ---- Setters of the set-up windows ----
  void Set_Flag_Files(const std::string& folder, bool in_flag_folder, const std::string& file_name);
  void Set_Race_Portraits(const std::string& folder, const std::string& file_name);
  void Set_Design_Names_File(const std::string& folder, bool in_design_names_folder,
                             const std::string& file_name);
  void Set_Ship_Set_Texture(const std::string& entry);
  void Take_Ship_Set_From_File(const std::string& path);
  void Take_AI_Files_From_Minister_Style(const std::string& path);
  void Apply_Default_AI_Files();
  // After a game, empire or player file is loaded: when flag or ship-set
  // files are missing on this machine, takes them from an empire folder the
  // computer-empire set-up chooses for the empire of that number (a free
  // one of its kind, else any of its kind); the flag choice may then give it
  // a free flag.
  void Check_Empire_Files(int empire_number);

 private:
  std::string m_Empire_Entry(const std::string& entry, int form) const;
  std::string m_Flag_Entry(const std::string& entry, int form) const;
};

extern std::unique_ptr<TDatafile_Empire_Main> Empire_Main_File;

bool Load_Datafile_Empire_Main(const std::string& path, std::vector<std::string>* errors = nullptr);
void Free_Datafile_Empire_Main();

class TDatafile_Empire_Main_Data_File_Loader : public TData_File_Loader {
 public:
  using TData_File_Loader::TData_File_Loader;

 protected:
  void Read_Record(int record_number) override;

 private:
  bool m_Boolean(int section, int entry);
  // An entry naming a file: refused (error, left empty) unless it is a plain
  // relative name.
  std::string m_Entry(int entry);
};
