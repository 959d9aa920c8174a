#include "gamedata/Datafile_HelpText.h"

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Path_Settings.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/GeneralReports.h"

std::unique_ptr<TDatafile_Help_Text> Help_Texts;

namespace {

std::string Text(int entry) {
  return Main_Strings->Get_Text(Sec::Datafile_HelpText, entry);
}

bool In_Topics(int n) {
  return n >= 1 && n <= TDatafile_Help_Text::Topic_Count;
}

bool In_Groups(int g) {
  return g >= 1 && g <= TDatafile_Help_Text::Group_Count;
}

std::string Item(const std::vector<std::string>& list, int k) {
  return k >= 1 && k <= static_cast<int>(list.size()) ? list[static_cast<std::size_t>(k - 1)]
                                                      : std::string();
}

// A key with a placeholder, split once where the placeholder stands (letter
// case ignored, every place, as Replace_Placeholder finds them), so that
// filling in each item number costs no search.
class TKey_Template {
 public:
  TKey_Template(const std::string& text, const std::string& placeholder) {
    if (placeholder.empty()) {
      m_pieces.push_back(text);
      return;
    }
    const std::string upper_text = Upper_Case_Text(text);
    const std::string upper_placeholder = Upper_Case_Text(placeholder);
    std::size_t rest = 0;
    for (;;) {
      const std::size_t found = upper_text.find(upper_placeholder, rest);
      if (found == std::string::npos) break;
      m_pieces.push_back(text.substr(rest, found - rest));
      rest = found + placeholder.size();
    }
    m_pieces.push_back(text.substr(rest));
  }

  // The key with the value in the placeholder's places.
  void Fill(const std::string& value, std::string& key) const {
    key = m_pieces.front();
    for (std::size_t i = 1; i < m_pieces.size(); ++i) key.append(value).append(m_pieces[i]);
  }

 private:
  std::vector<std::string> m_pieces;  // the text around the placeholders
};

// Groups whose items are read, with their item counts.
struct TGroup_Items {
  int Group;
  int Count;
};
constexpr TGroup_Items Groups_With_Items[] = {{1, 8},  {4, 8},    {44, 8},   {86, 8},
                                              {97, 8}, {104, 26}, {110, 239}};

constexpr int Item_Placeholder_Entry = 349;

}  // namespace

void TDatafile_Help_Text::Clear() {
  m_loaded_file.Forget();
  Topic_Titles.fill({});
  Topic_Texts.fill({});
  for (auto& list : Group_Titles) list.clear();
  for (auto& list : Group_Texts) list.clear();
}

std::string TDatafile_Help_Text::Get_Topic_Title(int n) const {
  return In_Topics(n) ? Topic_Titles[n] : std::string();
}

std::string TDatafile_Help_Text::Get_Topic_Text(int n) const {
  return In_Topics(n) ? Topic_Texts[n] : std::string();
}

void TDatafile_Help_Text::Set_Topic_Title(int n, const std::string& text) {
  m_loaded_file.Forget();
  if (In_Topics(n)) Topic_Titles[n] = text;
}

void TDatafile_Help_Text::Set_Topic_Text(int n, const std::string& text) {
  m_loaded_file.Forget();
  if (In_Topics(n)) Topic_Texts[n] = text;
}

std::string TDatafile_Help_Text::Get_Group_Title(int g, int k) const {
  return In_Groups(g) ? Item(Group_Titles[g], k) : std::string();
}

std::string TDatafile_Help_Text::Get_Group_Text(int g, int k) const {
  return In_Groups(g) ? Item(Group_Texts[g], k) : std::string();
}

void TDatafile_Help_Text::Add_Group_Title(int g, const std::string& text) {
  m_loaded_file.Forget();
  if (In_Groups(g)) Group_Titles[g].push_back(text);
}

void TDatafile_Help_Text::Add_Group_Text(int g, const std::string& text) {
  m_loaded_file.Forget();
  if (In_Groups(g)) Group_Texts[g].push_back(text);
}

int Help_Topic_Title_Entry(int n) {
  if (n >= 1 && n <= 15) return 2 * n;
  if (n >= 16 && n <= 56) return 2 * n + 2;
  if (n >= 60 && n <= 87) return 2 * n - 4;
  if (n == 88) return 32;
  if (n >= 89 && n <= 91) return 172 + 2 * (n - 89);
  if (n >= 92 && n <= 119) return 2 * n - 4;
  if (n >= 120 && n <= 132) return 2 * n - 2;
  if (n >= 133 && n <= 170) return 2 * n + 6;
  if (n == 171) return 236;
  if (n == 172) return 178;
  if (n >= 173 && n <= 176) return 264 + 2 * (n - 173);
  if (n == 177 || n == 178) return 580 + 2 * (n - 177);
  return 0;
}

int Help_Group_Item_Count(int g) {
  for (const TGroup_Items& items : Groups_With_Items)
    if (items.Group == g) return items.Count;
  return 0;
}

int Help_Group_Title_Entry(int g) {
  if (g >= 1 && g <= 5) return 349 + g;
  if (g >= 6 && g <= 112) return 350 + g;
  if (g == 113) return 355;
  if (g == 114) return 576;
  if (g == 115) return 578;
  return 0;
}

int Help_Group_Text_Entry(int g) {
  if (g >= 1 && g <= 5) return 462 + g;
  if (g >= 6 && g <= 112) return 463 + g;
  if (g == 113) return 468;
  if (g == 114) return 577;
  if (g == 115) return 579;
  return 0;
}

TDatafile_Help_Text_Data_File_Loader::TDatafile_Help_Text_Data_File_Loader(
    std::string file_name, TDatafile_Help_Text& texts)
    : TData_File_Loader(std::move(file_name)), f_texts(texts) {}

void TDatafile_Help_Text_Data_File_Loader::Read_Record(int) {
  std::string value;
  for (int n = 1; n <= TDatafile_Help_Text::Topic_Count; ++n) {
    const int entry = Help_Topic_Title_Entry(n);
    if (entry == 0) continue;
    if (Get_Field(Sec::Datafile_HelpText, entry, value)) f_texts.Set_Topic_Title(n, value);
    if (Get_Field(Sec::Datafile_HelpText, entry + 1, value)) f_texts.Set_Topic_Text(n, value);
  }
  const std::string placeholder = Text(Item_Placeholder_Entry);
  std::string key;
  for (const TGroup_Items& items : Groups_With_Items) {
    const TKey_Template title_template(Text(Help_Group_Title_Entry(items.Group)), placeholder);
    const TKey_Template text_template(Text(Help_Group_Text_Entry(items.Group)), placeholder);
    for (int k = 1; k <= items.Count; ++k) {
      const std::string number = Int_To_Text(k);
      title_template.Fill(number, key);
      if (Get_Field(key, value, true)) f_texts.Add_Group_Title(items.Group, value);
      text_template.Fill(number, key);
      if (Get_Field(key, value, true)) f_texts.Add_Group_Text(items.Group, value);
    }
  }
}

bool Load_Help_Texts_File(const std::string& path) {
  if (!Help_Texts) Help_Texts = std::make_unique<TDatafile_Help_Text>();
  // The start-up reads the file before the rules data and again after it:
  // unchanged, and read with the same keys, it is not parsed twice.
  TData_File_Read file(path, Help_Texts->Loaded_File(), Main_Strings_Change_Count());
  if (file.Unchanged()) return true;
  Help_Texts->Clear();
  TDatafile_Help_Text_Data_File_Loader loader(path, *Help_Texts);
  file.Load(loader);
  if (loader.Get_Error_List().empty()) {
    file.Remember();
    return true;
  }
  Show_Data_File_Errors(loader.Get_Error_List(), Text(1), path);
  return false;
}

bool Load_Help_Texts() {
  return Load_Help_Texts_File(Path_Settings->Get_Help_Text_File());
}

void Free_Help_Texts() {
  Help_Texts.reset();
}
