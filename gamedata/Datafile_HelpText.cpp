#include "gamedata/Datafile_HelpText.h"

#include <algorithm>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Formats.h"
#include "core/Path_Settings.h"
#include "rules/Datafile_Formula_List.h"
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

constexpr int Item_Placeholder_Entry = 349;

// The keys of the topics, by entry of the section.
TTable_Keys& Topic_Keys() {
  static TTable_Keys keys = TTable_Keys::Of_Section(Sec::Datafile_HelpText);
  return keys;
}

// The item keys of a group's titles and descriptions, by item number: the
// group's key template with the item number in the placeholder's places.
struct TGroup_Keys {
  TTable_Keys Titles;
  TTable_Keys Texts;
};

TTable_Keys Item_Keys(int template_entry) {
  return TTable_Keys(Sec::Datafile_HelpText, {template_entry, Item_Placeholder_Entry},
                     [](int number, const std::vector<std::string>& texts) {
                       return Replace_Placeholder(texts[0], texts[1], Int_To_Text(number));
                     });
}

// By group number; index 0 unused.
std::vector<TGroup_Keys>& Group_Keys() {
  static std::vector<TGroup_Keys> keys = [] {
    std::vector<TGroup_Keys> made;
    for (int g = 0; g <= TDatafile_Help_Text::Group_Count; ++g)
      made.push_back(
          TGroup_Keys{Item_Keys(Help_Group_Title_Entry(g)), Item_Keys(Help_Group_Text_Entry(g))});
    return made;
  }();
  return keys;
}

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

void TDatafile_Help_Text::Set_Topic_Title(int n, std::string_view text) {
  m_loaded_file.Forget();
  if (In_Topics(n)) Topic_Titles[n].assign(text);
}

void TDatafile_Help_Text::Set_Topic_Text(int n, std::string_view text) {
  m_loaded_file.Forget();
  if (In_Topics(n)) Topic_Texts[n].assign(text);
}

std::string TDatafile_Help_Text::Get_Group_Title(int g, int k) const {
  return In_Groups(g) ? Item(Group_Titles[g], k) : std::string();
}

std::string TDatafile_Help_Text::Get_Group_Text(int g, int k) const {
  return In_Groups(g) ? Item(Group_Texts[g], k) : std::string();
}

void TDatafile_Help_Text::Add_Group_Title(int g, std::string_view text) {
  m_loaded_file.Forget();
  if (In_Groups(g)) Group_Titles[g].emplace_back(text);
}

void TDatafile_Help_Text::Add_Group_Text(int g, std::string_view text) {
  m_loaded_file.Forget();
  if (In_Groups(g)) Group_Texts[g].emplace_back(text);
}

int TDatafile_Help_Text::Get_Group_Count(int g) const {
  return In_Groups(g) ? static_cast<int>(std::max(Group_Titles[g].size(), Group_Texts[g].size()))
                      : 0;
}

TDatafile_Help_Text::TGroup_Sizes TDatafile_Help_Text::Get_Group_Sizes() const {
  TGroup_Sizes sizes;
  for (int g = 0; g <= Group_Count; ++g) {
    sizes.Titles[g] = Group_Titles[g].size();
    sizes.Texts[g] = Group_Texts[g].size();
  }
  return sizes;
}

void TDatafile_Help_Text::Cut_Groups_To(const TGroup_Sizes& sizes) {
  m_loaded_file.Forget();
  for (int g = 0; g <= Group_Count; ++g) {
    Group_Titles[g].resize(std::min(Group_Titles[g].size(), sizes.Titles[g]));
    Group_Texts[g].resize(std::min(Group_Texts[g].size(), sizes.Texts[g]));
  }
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

int Help_Group_Fixed_Count(int g) {
  switch (g) {
    case 1:
    case 4:
    case 44:
    case 86:
    case 97:
      return 8;
    case 104:
      return 26;
    case 110:
      return 239;
    default:
      return 0;
  }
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

// A group's items in a record run from 1 to the highest item with a title or
// a description key there, and at least to the fixed count of the seven
// groups that always have items; the keys up to it are required.
void TDatafile_Help_Text_Data_File_Loader::m_Count_Items() {
  std::string_view value;
  for (int g = 1; g <= TDatafile_Help_Text::Group_Count; ++g) {
    TGroup_Keys& keys = Group_Keys()[static_cast<std::size_t>(g)];
    int& count = m_item_counts[static_cast<std::size_t>(g)];
    for (count = TDatafile_Help_Text::Max_Group_Items; count > 0; --count)
      if (Get_Field(keys.Titles.Get(count), value, false) ||
          Get_Field(keys.Texts.Get(count), value, false))
        break;
    count = std::max(count, Help_Group_Fixed_Count(g));
  }
}

// Records add up. When a record is read again key by key, the items its
// first reading appended are taken back (its topics are simply set again).
void TDatafile_Help_Text_Data_File_Loader::Read_Record(int) {
  m_Count_Items();
  const TDatafile_Help_Text::TGroup_Sizes sizes = f_texts.Get_Group_Sizes();
  Read_Keys_In_File_Order([this](auto&& get) { m_Read_All(get); },
                          [this, &sizes] { f_texts.Cut_Groups_To(sizes); });
}

template <class TGet>
void TDatafile_Help_Text_Data_File_Loader::m_Read_All(TGet&& get) {
  TTable_Keys& topic_keys = Topic_Keys();
  std::string_view value;
  for (int n = 1; n <= TDatafile_Help_Text::Topic_Count; ++n) {
    const int entry = Help_Topic_Title_Entry(n);
    if (entry == 0) continue;
    if (get(topic_keys.Get(entry), value)) f_texts.Set_Topic_Title(n, value);
    if (get(topic_keys.Get(entry + 1), value)) f_texts.Set_Topic_Text(n, value);
  }
  // Titles and descriptions stay paired by item: a missing key adds an
  // empty text in its place.
  for (int g = 1; g <= TDatafile_Help_Text::Group_Count; ++g) {
    TGroup_Keys& keys = Group_Keys()[static_cast<std::size_t>(g)];
    for (int k = 1; k <= m_item_counts[static_cast<std::size_t>(g)]; ++k) {
      f_texts.Add_Group_Title(g, get(keys.Titles.Get(k), value) ? value : std::string_view());
      f_texts.Add_Group_Text(g, get(keys.Texts.Get(k), value) ? value : std::string_view());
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
