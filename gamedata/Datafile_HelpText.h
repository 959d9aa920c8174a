#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "rules/Datafile_Base_Loader.h"
#include "rules/Datafile_Unchanged_File.h"

// The texts of the pop-up help from "HelpText.txt": numbered topics, each a
// title and a description, and numbered groups of numbered items.
class TDatafile_Help_Text {
 public:
  static constexpr int Topic_Count = 178;
  static constexpr int Group_Count = 115;
  static constexpr int Max_Group_Items = 255;

  void Clear();
  // Empty outside 1..Topic_Count.
  std::string Get_Topic_Title(int n) const;
  std::string Get_Topic_Text(int n) const;
  void Set_Topic_Title(int n, std::string_view text);
  void Set_Topic_Text(int n, std::string_view text);
  // Item k of group g; empty when g is outside 1..Group_Count or k outside the list.
  std::string Get_Group_Title(int g, int k) const;
  std::string Get_Group_Text(int g, int k) const;
  // Appends to group g (ignored outside 1..Group_Count).
  void Add_Group_Title(int g, std::string_view text);
  void Add_Group_Text(int g, std::string_view text);
  // The number of items of group g (0 outside 1..Group_Count).
  int Get_Group_Count(int g) const;
  // The number of titles and of descriptions of every group, and the undoing
  // of every item appended since they were taken.
  struct TGroup_Sizes {
    std::array<std::size_t, Group_Count + 1> Titles{}, Texts{};
  };
  TGroup_Sizes Get_Group_Sizes() const;
  void Cut_Groups_To(const TGroup_Sizes& sizes);
  // What the texts were last loaded from without errors; any change forgets it.
  TLoaded_File_Memory& Loaded_File() { return m_loaded_file; }

 private:
  std::array<std::string, Topic_Count + 1> Topic_Titles;
  std::array<std::string, Topic_Count + 1> Topic_Texts;
  std::array<std::vector<std::string>, Group_Count + 1> Group_Titles;
  std::array<std::vector<std::string>, Group_Count + 1> Group_Texts;
  TLoaded_File_Memory m_loaded_file;
};

extern std::unique_ptr<TDatafile_Help_Text> Help_Texts;

// The string-table entry of topic n's title key (its description key is the
// next entry); 0 for a topic without keys.
int Help_Topic_Title_Entry(int n);
// The items every help file must give group g (0 for the groups whose items
// run to the highest one the file names).
int Help_Group_Fixed_Count(int g);
// The entries of the title and description key templates of group g.
int Help_Group_Title_Entry(int g);
int Help_Group_Text_Entry(int g);

// Empties the help texts (creating them when needed) and reads the file;
// errors are shown under the file's title and make the answer false. The
// texts loaded without errors from the same file, unchanged since and read
// with the same string table, are kept as they are.
bool Load_Help_Texts();
bool Load_Help_Texts_File(const std::string& path);
void Free_Help_Texts();

class TDatafile_Help_Text_Data_File_Loader : public TData_File_Loader {
 public:
  TDatafile_Help_Text_Data_File_Loader(std::string file_name, TDatafile_Help_Text& texts);

 protected:
  void Read_Record(int record_number) override;

 private:
  // Reads every key through get(key, value) -> found, in a fixed order.
  template <class TGet>
  void m_Read_All(TGet&& get);

  void m_Count_Items();

  TDatafile_Help_Text& f_texts;
  // This record's item count of every group, by group number.
  std::array<int, TDatafile_Help_Text::Group_Count + 1> m_item_counts{};
};
