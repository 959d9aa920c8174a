// The player set-up window: its controls and pages, the picture choices of
// the empire folders, the header bars' name and random choices, the entry
// shown when editing, the refusals of OK and the writing of the entry into
// the window's own empire and race.
#include "ui/windows/setup/DC_Dlg_Player_Setup.h"

#include "core/GameStringUtilities.h"
#include "core/Global_Random.h"
#include "core/Lists_ByteList.h"
#include "core/MachineOptions.h"
#include "core/Path_Settings.h"
#include "empire/Empire.h"
#include "empire/Race.h"
#include "gamedata/Datafile_AtmosphereTypes.h"
#include "gamedata/Datafile_Empire_Main.h"
#include "gamedata/Datafile_GovernmentTypes.h"
#include "gamedata/Datafile_Minister_Style.h"
#include "gamedata/Datafile_PlanetPhysicalTypes.h"
#include "gamedata/Datafile_Societies.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"
#include "media/XDX_Surfaces.h"
#include "platform/Game_Files.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "turn/GameOptions.h"
#include "ui/toolkit/DC_EditText.h"
#include "ui/toolkit/DC_Header_Bar.h"
#include "ui/toolkit/DC_Image_List.h"
#include "ui/toolkit/DC_List.h"
#include "ui/toolkit/DC_MultiLine_EditText.h"
#include "ui/toolkit/DC_Option_List.h"
#include "ui/toolkit/DC_Selection_List.h"
#include "ui/windows/setup/DC_Dlg_Load_Save_Generic.h"
#include "ui/windows/setup/General_Selection.h"

namespace {

const std::string& Setup_Text(int entry) {
  return Main_Strings_Text(Sec::DC_Dlg_Player_Setup, entry);
}

// The page number is the index, so slot 0 stays empty.
constexpr const char* Setup_Backgrounds[8] = {"",
                                              "Dlg_PlayerSetup_Empire.bmp",
                                              "Dlg_PlayerSetup_Race.bmp",
                                              "Dlg_PlayerSetup_Government.bmp",
                                              "Dlg_PlayerSetup_Society.bmp",
                                              "Dlg_PlayerSetup_Traits.bmp",
                                              "Dlg_PlayerSetup_Technology.bmp",
                                              "Dlg_PlayerSetup_History.bmp"};

// Left and Top are offsets from the window's corner. Help is an entry of the page's own help
// section, which is 56 + Page.
struct TSetup_Edit_Place {
  const char* Name;
  std::int32_t Page, Left, Top, Help;
};
// Row n describes f_edits[n] in both m_Create_Controls and Position_Contents, so the rows must
// stay in the order of the class's edit constants.
const TSetup_Edit_Place Setup_Edit_Places[TDC_Dlg_Player_Setup::Edit_Count] = {
    {"Empire Name Edit", 1, 198, 214, 2},      {"Empire Type Edit", 1, 198, 238, 3},
    {"Emperor Title Edit", 1, 198, 262, 4},    {"Emperor Name Edit", 1, 198, 286, 5},
    {"Password Edit", 1, 198, 310, 6},         {"Email Edit", 1, 198, 334, 7},
    {"Design Name File Edit", 1, 198, 358, 8}, {"Overall Minister Style Edit", 1, 198, 382, 9},
    {"Race Name Edit", 2, 197, 211, 2},        {"Race Name Plural Edit", 2, 197, 235, 3},
    {"Physical Type Edit", 2, 197, 259, 4},
};
constexpr std::int32_t Setup_Edit_Width = 259, Setup_Edit_Height = 19;

// Kind 0: a list button and a random button; 1: a random button; 2: a toggle.
struct TSetup_Header_Place {
  // The name is also the bar's control name, without the prefix the other controls get, and the
  // tag by which Selection_Chosen finds the row again.
  const char* Name;
  // Selection_Kind is what Start_General_Selection is asked for, with 0 for bars that
  // Header_Button_Clicked serves itself. Edit is the edit that receives the chosen text, or -1 for
  // none.
  std::int32_t Page, Left, Top, Kind, Help_1, Help_2, Selection_Kind, Edit;
};
// f_header_bars is filled in this order, and m_Header_Bar and Position_Contents pair bar and row
// by index.
const TSetup_Header_Place Setup_Header_Places[] = {
    {"Header Empire Name", 1, 460, 211, 0, 12, 30, 1, TDC_Dlg_Player_Setup::Empire_Name_Edit},
    {"Header Empire Type", 1, 460, 235, 0, 13, 31, 2, TDC_Dlg_Player_Setup::Empire_Type_Edit},
    {"Header Emperor Title", 1, 460, 259, 0, 14, 32, 4, TDC_Dlg_Player_Setup::Emperor_Title_Edit},
    {"Header Emperor Name", 1, 460, 283, 0, 15, 33, 3, TDC_Dlg_Player_Setup::Emperor_Name_Edit},
    {"Header Design Name", 1, 460, 355, 0, 16, 34, 5, TDC_Dlg_Player_Setup::Design_Name_File_Edit},
    {"Header Overall Minister Style", 1, 460, 379, 0, 17, 35, 6,
     TDC_Dlg_Player_Setup::Minister_Style_Edit},
    {"Header Computer Controlled", 1, 311, 404, 2, 18, 0, 0, -1},
    {"Header Empire Logo", 1, 315, 438, 1, 19, 0, 0, -1},
    {"Header Ship Style", 1, 730, 421, 1, 20, 0, 0, -1},
    {"Header Race Name", 2, 459, 208, 0, 8, 13, 7, TDC_Dlg_Player_Setup::Race_Name_Edit},
    {"Header Physical Type", 2, 459, 256, 0, 9, 14, 8, TDC_Dlg_Player_Setup::Physical_Type_Edit},
    {"Header Race Portrait", 2, 550, 320, 1, 10, 0, 0, -1},
    {"Header Planet Type", 2, 729, 320, 1, 11, 0, 0, -1},
    {"Header Atmosphere", 2, 729, 495, 1, 12, 0, 0, -1},
};
// Icons of the column header sheet: none on the captioned list button, then
// a random choice and the toggle off and on.
constexpr std::uint16_t List_Icon = 0, Random_Icon = 74, Toggle_Off_Icon = 76, Toggle_On_Icon = 77;
// The captions under the planet type and atmosphere pictures.
constexpr int Setup_Caption_Font = 16;
constexpr std::int32_t Header_Height = 25, List_Button_Width = 267, Small_Button_Width = 43;

// The help regions of each page: section entry, left, top, width, height.
struct TSetup_Help_Region {
  std::int32_t Page, Entry, Left, Top, Width, Height;
};
// Entries may repeat: page 6 has two regions that show entry 3. The left and top are offsets from
// the window's corner, like the places above.
const TSetup_Help_Region Setup_Help_Regions[] = {
    {1, 2, 26, 212, 168, 23},  {1, 3, 26, 236, 168, 23},   {1, 4, 26, 260, 168, 23},
    {1, 5, 26, 284, 168, 23},  {1, 6, 26, 308, 168, 23},   {1, 7, 26, 332, 168, 23},
    {1, 8, 26, 356, 168, 23},  {1, 9, 26, 380, 168, 23},   {1, 18, 26, 405, 285, 23},
    {1, 10, 22, 439, 293, 23}, {1, 11, 366, 422, 364, 23}, {2, 2, 25, 209, 168, 23},
    {2, 3, 25, 233, 168, 23},  {2, 4, 25, 257, 168, 23},   {2, 5, 21, 321, 529, 23},
    {2, 6, 606, 321, 123, 23}, {2, 7, 21, 496, 708, 23},   {3, 2, 292, 30, 479, 23},
    {4, 2, 292, 30, 479, 23},  {5, 2, 492, 30, 279, 23},   {5, 3, 292, 54, 479, 23},
    {6, 2, 530, 20, 245, 23},  {6, 3, 302, 20, 227, 23},   {6, 3, 305, 47, 467, 48},
    {6, 4, 305, 99, 467, 23},  {7, 2, 292, 30, 479, 23},   {7, 3, 292, 268, 479, 23},
    {7, 4, 292, 506, 479, 23},
};

std::string Setup_Control_Name(const char* name) {
  return std::string(TDC_Dlg_Player_Setup::Prefix) + "." + name;
}

std::string Replace_Setup_Placeholder(std::string text, const std::string& placeholder,
                                      const std::string& value) {
  // An empty placeholder is found at every position, so the loop below would go on inserting
  // without end.
  if (placeholder.empty()) return text;
  // The search goes on behind the inserted value, so a value that holds the placeholder is not
  // expanded again. Putting "a%b" for "%" in "%!" gives "a%b!", and the next search starts at the
  // "!".
  for (std::size_t at = text.find(placeholder); at != std::string::npos;
       at = text.find(placeholder, at + value.size()))
    text.replace(at, placeholder.size(), value);
  return text;
}

// The picture of a choice, made when the file exists (the surface only with
// a display).
bool Load_Setup_Choice(TPlayer_Setup_Choice& choice) {
  // Load_Surfaces calls this again for choices that already have a surface, so the old one is
  // stopped and dropped before a new one is made.
  if (choice.Surface) choice.Surface->Stop();
  choice.Surface.reset();
  // False tells m_Find_Choices to leave the choice out. Without a display object an existing file
  // is enough, and the surface stays null.
  if (!Game_Files::File_Exists(choice.Picture_File)) return false;
  if (Display_Object)
    return Display_Object->Create_Surface(choice.Picture_File, choice.Surface, choice.Surface_Name,
                                          1);
  return true;
}

// The surfaces are stopped while the choices still own them; clearing the vector then destroys
// both.
void Free_Setup_Choices(std::vector<TPlayer_Setup_Choice>& choices) {
  for (TPlayer_Setup_Choice& choice : choices)
    if (choice.Surface) choice.Surface->Stop();
  choices.clear();
}

// The 1-based choice whose picture's file name equals the name, letter case
// ignored; 0 when none.
std::int32_t Find_Setup_Choice(const std::vector<TPlayer_Setup_Choice>& choices,
                               const std::string& file_name) {
  // The folder part of the choice's path is ignored and the first match wins. An empty name
  // matches nothing, so a missing picture comes out as 0.
  for (std::size_t n = 0; n < choices.size(); ++n)
    if (!file_name.empty() &&
        Compare_Text_No_Case(Extract_File_Name(choices[n].Picture_File), file_name) == 0)
      return std::int32_t(n + 1);
  return 0;
}

// The ministers folder's style file whose style is named so (letter case
// ignored; the last one wins); empty when none.
std::string Setup_Minister_Style_File(const std::string& style) {
  if (!Path_Settings || style.empty()) return {};
  const std::string folder = Path_Settings->Get_Game_Folder("data\\ministers\\");
  std::string found;
  for (const std::string& name :
       Game_Files::List_Folder(folder, "*.txt", Game_Files::Entry_Kind::Files, 1000)) {
    // The folder also lists other text files; a style is recognised by this part of its name,
    // whatever its letter case.
    if (Lower_Case_Text(name).find("_ai_main.txt") == std::string::npos) continue;
    // The style is loaded into the global Minister_Style_File and freed again before the next
    // file, so a caller must not rely on a style it loaded earlier still being there afterwards.
    Load_Minister_Style(folder + name);
    if (Minister_Style_File && Compare_Text_No_Case(Minister_Style_File->Style_Name, style) == 0)
      found = folder + name;
    Free_Minister_Style();
  }
  return found;
}

// The name of the ministers folder's style whose files the empire's record
// holds (letter case ignored); empty when none.
std::string Setup_Minister_Style_Of(const TDatafile_Empire_Main& data) {
  if (!Path_Settings) return {};
  // This order must be that of Get_Files, because the loop below compares the two position by
  // position. A file added there needs its place here too.
  const std::array<std::string, 7> held = {data.Main_Script,
                                           data.Setup_Script,
                                           data.AI_General_File,
                                           data.AI_Ministers_File,
                                           data.AI_Speech_File,
                                           data.AI_Strategies_File,
                                           data.AI_Warp_Transit_Types_File};
  const std::string folder = Path_Settings->Get_Game_Folder("data\\ministers\\");
  std::string found;
  for (const std::string& name :
       Game_Files::List_Folder(folder, "*.txt", Game_Files::Entry_Kind::Files, 1000)) {
    if (Lower_Case_Text(name).find("_ai_main.txt") == std::string::npos) continue;
    Load_Minister_Style(folder + name);
    if (Minister_Style_File) {
      const auto files = Minister_Style_File->Get_Files();
      bool same = true;
      // A single differing file rules the style out. When several styles hold the same files, the
      // last one listed gives the name.
      for (std::size_t n = 0; n < files.size(); ++n)
        same = same && Compare_Text_No_Case(files[n], held[n]) == 0;
      if (same) found = Minister_Style_File->Style_Name;
    }
    Free_Minister_Style();
  }
  return found;
}

// Types 1..count by name with their description, their abilities too in
// the extra mode, and the chosen one selected.
template <class TType>
void Fill_Type_List(TDC_Selection_Outline_List& list, int count, TType* (*type_of)(int),
                    std::int32_t chosen) {
  // The ability lines appear when this machine option is on, which is why Apply_Help_Option fills
  // the lists again.
  const bool extra = Machine_Options && Machine_Options->Is_Mode_Option_2();
  list.Clear_Items();
  for (int n = 1; n <= count; ++n) {
    TType* type = type_of(n);
    // A number without a type is skipped, but the item's value stays the type's number. If type 2
    // were missing, the second row would still stand for type 3.
    if (!type) continue;
    list.Add_Item_With_Subtext(type->Name, type->Description, n, false);
    for (const std::string& line :
         extra ? TDC_Dlg_Player_Setup::Ability_Lines(type->Abilities) : std::vector<std::string>())
      list.Add_Description(line);
    // An empty description line closes the type's text and sets it off from the next type.
    list.Add_Description(std::string());
  }
  // The selection is made by type number and after the filling, since the items it refers to must
  // exist first.
  list.Set_Selected_Value(chosen);
}

}  // namespace

// The order of the steps matters. The empire folders are listed before m_Find_Choices walks them,
// the empire and race exist before the type lists read their current types, and the controls exist
// before they are filled. Show_Page comes last and hides the controls of the other pages.
TDC_Dlg_Player_Setup::TDC_Dlg_Player_Setup(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Dlg_Base_Main(direct_x, main_form, true) {
  // These three bitmaps are given back in the destructor, so a bitmap added here needs its free
  // there.
  if (Display_Object) {
    Display_Object->Load_Tech_Areas_Bitmap();
    Display_Object->Load_Planet_Types_Bitmap();
    Display_Object->Load_Atmospheres_Bitmap();
  }
  if (Path_Settings) Path_Settings->List_Empire_Folders(f_empire_folders);
  f_empire = std::make_unique<TEmpire>();
  f_race = std::make_unique<TRace>();
  Set_Ignore_Enter(false);
  Set_Title(Setup_Text(16));
  Load_Background(Path_Settings
                      ? Path_Settings->Get_Game_File("pictures\\ui\\", Setup_Backgrounds[1])
                      : std::string(),
                  Prefix);
  Setup_OK_Cancel_Buttons(Setup_Text(17), true, OK_Result, Setup_Text(18), true, Cancel_Result);
  Set_Bottom_Button_Help(1, 1, 57, 28, std::string(), 0);
  Set_Bottom_Button_Help(2, 1, 57, 29, std::string(), 0);
  for (std::int32_t n = 1; n <= Page_Count; ++n) {
    // Page n's button takes caption 18 + n and help entry 20 + n, so page 1 uses 19 and 21. It is
    // the one shown as chosen at the start.
    Setup_Panel_Button(n, true, Setup_Text(18 + n), 5, 1, n == 1);
    Set_Panel_Button_Help(n, 1, 57, 20 + n, std::string(), 0);
  }
  m_Create_Controls();
  m_Find_Choices();
  m_Fill_Type_Lists();
  m_Fill_Government_List();
  m_Fill_Society_List();
  Build_Technology_Categories();
  Show_Page(1);
}

TDC_Dlg_Player_Setup::~TDC_Dlg_Player_Setup() {
  // The callback given to Start_General_Selection holds this window's pointer, so the selection
  // has to forget its owner before the window goes.
  Forget_General_Selection_Owner(this);
  for (auto* choices : {&f_logos, &f_ship_styles, &f_portraits}) Free_Setup_Choices(*choices);
  if (Display_Object) {
    Display_Object->Free_Tech_Areas_Bitmap();
    Display_Object->Free_Planet_Types_Bitmap();
    Display_Object->Free_Atmospheres_Bitmap();
  }
}

// ==== Controls ====

void TDC_Dlg_Player_Setup::m_Add_Child(TDisplay_Class& control, std::int32_t page) {
  // m_paged keeps plain pointers with their page, while the unique_ptr members own the controls.
  // Show_Page and Enable_All_Controls walk this list, so a control added past this method would be
  // neither hidden nor disabled with its page.
  m_paged.emplace_back(&control, page);
  Add_Child_Control(&control);
}

// Controls are made once, each with its help and handlers, and tied to a page through m_Add_Child.
// Names and bounds come at the end from Position_Contents.
void TDC_Dlg_Player_Setup::m_Create_Controls() {
  auto image_list = [this](std::unique_ptr<TDC_Image_List>& list, std::int32_t page,
                           std::int32_t width, std::int32_t height, std::int32_t columns,
                           std::int32_t rows, std::int32_t help_section, std::int32_t help) {
    list = std::make_unique<TDC_Image_List>(f_direct_x, f_main_form);
    list->Set_Grid_Layout(width, height, 1, 0, 2, rows == 1 ? 0 : 2, columns, rows);
    list->f_transparent = true;
    list->Set_Help_Info(1, help_section, help, std::string(), 0);
    // The five picture lists share one drawing method, which tells them apart by control name.
    list->f_on_draw_cell = [this](const std::string& name, std::int32_t, std::int32_t,
                                  std::int32_t left, std::int32_t top, std::int32_t w,
                                  std::int32_t h, std::int32_t value, bool selected, bool) {
      m_Draw_Image_Cell(name, left, top, w, h, value, selected);
    };
    m_Add_Child(*list, page);
  };
  image_list(f_logo_list, 1, 48, 36, 4, 3, 57, 10);
  image_list(f_ship_style_list, 1, 64, 64, 3, 2, 57, 11);
  // The cells fill the lists' width beside the scroll bar.
  image_list(f_portrait_list, 2, 64, 64, 6, 2, 58, 5);
  image_list(f_planet_type_list, 2, 64, 64, 2, 2, 58, 6);
  image_list(f_atmosphere_list, 2, 64, 64, 10, 1, 58, 7);
  f_atmosphere_list->Set_Scrollbar_Visible(false);
  f_atmosphere_list->Show_Scroll_Buttons(false);
  for (int n = 0; n < Edit_Count; ++n) {
    f_edits[std::size_t(n)] = std::make_unique<TDC_EditText>(f_direct_x, f_main_form);
    const TSetup_Edit_Place& place = Setup_Edit_Places[n];
    // Help sections follow the pages: page 1 uses section 57, page 2 section 58, and so on to 63
    // for page 7.
    f_edits[std::size_t(n)]->Set_Help_Info(1, 56 + place.Page, place.Help, std::string(), 0);
    m_Add_Child(*f_edits[std::size_t(n)], place.Page);
  }
  // The password is typed masked. m_Show_Entry leaves this edit blank, since an empty text means
  // that the password stays as it is.
  f_edits[Password_Edit]->f_masked = true;
  for (int n = 0; n < Description_Count; ++n) {
    f_descriptions[std::size_t(n)] =
        std::make_unique<TDC_MultiLine_EditText>(f_direct_x, f_main_form);
    f_descriptions[std::size_t(n)]->Set_Help_Info(1, 63, 2 + n, std::string(), 0);
    m_Add_Child(*f_descriptions[std::size_t(n)], 7);
  }
  m_Create_Header_Bars();
  for (auto* list : {&f_government_list, &f_society_list}) {
    *list = std::make_unique<TDC_Selection_Outline_List>(f_direct_x, f_main_form);
    (*list)->f_transparent = true;
  }
  f_government_list->Set_Help_Info(1, 59, 2, std::string(), 0);
  f_society_list->Set_Help_Info(1, 60, 2, std::string(), 0);
  m_Add_Child(*f_government_list, 3);
  m_Add_Child(*f_society_list, 4);
  f_traits_list = std::make_unique<TDC_Option_Outline_List>(f_direct_x, f_main_form);
  f_traits_list->f_transparent = true;
  f_traits_list->Set_Help_Info(1, 61, 3, std::string(), 0);
  f_traits_list->f_on_option_toggled = [this](const std::string& name, std::int32_t) {
    Traits_Changed(name);
  };
  m_Add_Child(*f_traits_list, 5);
  f_technology_list = std::make_unique<TDC_List>(f_direct_x, f_main_form);
  f_technology_list->f_transparent = true;
  f_technology_list->Set_Help_Info(1, 62, 4, std::string(), 0);
  f_technology_list->f_on_draw_item = [this](const std::string&, std::int32_t, std::int32_t x,
                                             std::int32_t y, std::int32_t, std::int32_t, bool,
                                             const std::string&, const std::string& key,
                                             bool) { Draw_Technology_Row(x, y, key); };
  f_technology_list->f_on_item_click = [this](const std::string&, std::int32_t, const std::string&,
                                              const std::string& key, std::int32_t button,
                                              std::uint8_t, std::int32_t x, std::int32_t y,
                                              std::int32_t top, std::int32_t) {
    // Just the left button counts. Taking off the list's left edge and the row's top turns the
    // click into a point within the row, which Technology_Row_Clicked expects.
    if (button == TDC_Header_Bar::Left_Button)
      Technology_Row_Clicked(x - f_technology_list->f_left, y - top, key);
  };
  m_Add_Child(*f_technology_list, 6);
  // This works only now, because Position_Contents returns at once until the technology list, the
  // last control made, exists.
  Position_Contents();
}

// Builds one bar for each table row. Kind 0 gets two columns, of which column 1 opens the list and
// column 2 picks at random; the other kinds get a single small button.
void TDC_Dlg_Player_Setup::m_Create_Header_Bars() {
  for (const TSetup_Header_Place& place : Setup_Header_Places) {
    auto bar = std::make_unique<TDC_Header_Bar>(f_direct_x, f_main_form);
    const std::int32_t section = 56 + place.Page;
    if (place.Kind == 0) {
      bar->Add_Column(1, List_Icon, Setup_Text(36), List_Button_Width, true, true, 1, section,
                      place.Help_1, std::string(), 0);
      bar->Add_Column(2, Random_Icon, std::string(), Small_Button_Width, true, true, 1, section,
                      place.Help_2, std::string(), 0);
    } else {
      // The toggle starts with the off icon, and that icon is its only state: Computer_Toggle_On
      // reads it back.
      bar->Add_Column(1, place.Kind == 2 ? Toggle_Off_Icon : Random_Icon, std::string(),
                      Small_Button_Width, true, true, 1, section, place.Help_1, std::string(), 0);
    }
    for (std::int32_t column = 1; column <= bar->Get_Column_Count(); ++column)
      bar->Set_Column_Display_Values(column, 0, 0, true, true);
    bar->f_on_column_click = [this](const std::string& name, std::int32_t column, std::int32_t,
                                    std::uint8_t) { Header_Button_Clicked(name, column); };
    m_Add_Child(*bar, place.Page);
    // Moving the unique_ptr leaves the bar itself where it is, so the pointer that m_Add_Child has
    // just stored stays valid.
    f_header_bars.push_back(std::move(bar));
  }
}

void TDC_Dlg_Player_Setup::Position_Contents() {
  // The technology list is created last, so once it exists the others do too and can be used below
  // without a test.
  if (!f_technology_list) return;
  // The places below are offsets from the window's corner, so calling this again after the window
  // has moved carries the controls along.
  const std::int32_t x = f_left, y = f_top;
  f_logo_list->Set_Name_And_Bounds(Setup_Control_Name("Empire Logo List"), x + 125, y + 466, 230,
                                   114);
  f_ship_style_list->Set_Name_And_Bounds(Setup_Control_Name("Ship Style List"), x + 525, y + 449,
                                         227, 131);
  f_portrait_list->Set_Name_And_Bounds(Setup_Control_Name("Race Portrait List"), x + 162, y + 348,
                                       428, 131);
  f_planet_type_list->Set_Name_And_Bounds(Setup_Control_Name("Planet Type List"), x + 609, y + 348,
                                          160, 131);
  f_atmosphere_list->Set_Name_And_Bounds(Setup_Control_Name("Atmosphere List"), x + 49, y + 523,
                                         696, 64);
  for (int n = 0; n < Edit_Count; ++n) {
    const TSetup_Edit_Place& place = Setup_Edit_Places[n];
    f_edits[std::size_t(n)]->Set_Name_And_Bounds(Setup_Control_Name(place.Name), x + place.Left,
                                                 y + place.Top, Setup_Edit_Width,
                                                 Setup_Edit_Height);
  }
  const char* description_names[] = {"Biology Descr Edit", "Society Descr Edit",
                                     "History Descr Edit"};
  // The three edits stand 238 apart, so their tops are at 57, 295 and 533 from the window's top.
  for (int n = 0; n < Description_Count; ++n)
    f_descriptions[std::size_t(n)]->Set_Name_And_Bounds(Setup_Control_Name(description_names[n]),
                                                        x + 295, y + 57 + 238 * n, 474, 200);
  // The bars get the table's bare names, because Header_Button_Clicked and Selection_Chosen
  // compare with those.
  for (std::size_t n = 0; n < f_header_bars.size(); ++n) {
    const TSetup_Header_Place& place = Setup_Header_Places[n];
    f_header_bars[n]->Set_Name_And_Bounds(place.Name, x + place.Left, y + place.Top,
                                          place.Kind == 0 ? 309 : Small_Button_Width,
                                          Header_Height);
  }
  f_government_list->Set_Name_And_Bounds(Setup_Control_Name("Government List"), x + 295, y + 57,
                                         474, 680);
  f_society_list->Set_Name_And_Bounds(Setup_Control_Name("Society List"), x + 295, y + 57, 474,
                                      680);
  f_traits_list->Set_Name_And_Bounds(Traits_List_Name, x + 295, y + 80, 474, 661);
  f_technology_list->Set_Name_And_Bounds(Technology_List_Name, x + 305, y + 126, 468, 618);
}

// The name must equal the table's exactly, letter case included; an unknown one gives null.
TDC_Header_Bar* TDC_Dlg_Player_Setup::m_Header_Bar(const std::string& name) const {
  for (std::size_t n = 0; n < f_header_bars.size(); ++n)
    if (name == Setup_Header_Places[n].Name) return f_header_bars[n].get();
  return nullptr;
}

// ==== Choices ====

void TDC_Dlg_Player_Setup::m_Find_Choices() {
  // Without path settings the logo, ship style and portrait choices stay empty, and Validate_Input
  // then refuses the entry.
  if (!Path_Settings) return;
  std::vector<std::string> paths, folders;
  TLongintList kinds;
  Path_Settings->List_Flag_Sets(paths, folders, kinds);
  for (std::size_t n = 0; n < paths.size(); ++n) {
    TPlayer_Setup_Choice choice;
    choice.Picture_File = paths[n];
    // The number comes from the choices accepted so far, so a picture that fails to load leaves no
    // gap: its number goes to the next candidate.
    choice.Surface_Name =
        std::string(Prefix) + "_f_arr_srf_empire_main_bitmap_" + std::to_string(f_logos.size() + 1);
    choice.Name = folders[n];
    // The kinds list counts from 1 while paths and folders count from 0, hence n + 1.
    choice.General_Flag = kinds.Get_Item(std::int32_t(n + 1)) != 0;
    if (Load_Setup_Choice(choice)) f_logos.push_back(std::move(choice));
  }
  const TVehicle_Size* size_4 = Get_Vehicle_Size(4);
  for (const std::string& folder : f_empire_folders) {
    const std::string definition = Path_Settings->Get_Empire_AI_Main_File(folder);
    // A folder offers a ship style only when vehicle size 4 exists and the folder's definition
    // file exists, loads and has Ship_Style set. The tests run left to right, so the global record
    // is read only after it was loaded.
    if (size_4 && Game_Files::File_Exists(definition) && Load_Datafile_Empire_Main(definition) &&
        Empire_Main_File && Empire_Main_File->Ship_Style) {
      TPlayer_Setup_Choice choice;
      size_4->Get_Portrait_File(folder, 2, choice.Picture_File);
      choice.Surface_Name = std::string(Prefix) + "_f_arr_srf_ship_style_bitmap_" +
                            std::to_string(f_ship_styles.size() + 1);
      choice.Definition_File = definition;
      choice.Name = folder;
      if (Load_Setup_Choice(choice)) f_ship_styles.push_back(std::move(choice));
    }
    // The global empire record is freed for rejected folders too, before the next one is loaded.
    // The portrait below doesn't depend on it, so a folder without a ship style can still offer a
    // portrait.
    Free_Datafile_Empire_Main();
    TPlayer_Setup_Choice portrait;
    portrait.Picture_File = Path_Settings->Get_Empire_Race_Portrait_File(folder);
    portrait.Surface_Name =
        "TDC_Dlg_Message_f_arr_srf_race_portrait_bitmap_" + std::to_string(f_portraits.size() + 1);
    portrait.Name = folder;
    if (Load_Setup_Choice(portrait)) f_portraits.push_back(std::move(portrait));
  }
  // Cell values are the choices' 1-based numbers: value 1 stands for element 0 of the vector.
  // m_Draw_Image_Cell and m_Store_Pictures subtract the 1 again.
  for (auto [list, count] : {std::pair{f_logo_list.get(), f_logos.size()},
                             std::pair{f_ship_style_list.get(), f_ship_styles.size()},
                             std::pair{f_portrait_list.get(), f_portraits.size()}}) {
    list->Clear_Items();
    for (std::size_t n = 1; n <= count; ++n) list->Add_Image(std::int32_t(n));
  }
}

void TDC_Dlg_Player_Setup::m_Fill_Type_Lists() {
  f_planet_type_list->Clear_Items();
  // Here the cell value is the type's own number. The table is tested in the loop's condition, so
  // without it the list simply stays empty.
  for (int n = 1; Planet_Physical_Types && n <= Planet_Physical_Types->Count(); ++n)
    f_planet_type_list->Add_Image(n);
  f_atmosphere_list->Clear_Items();
  for (int n = 1; Atmosphere_Types && n <= Atmosphere_Types->Count(); ++n)
    f_atmosphere_list->Add_Image(n);
  // Both lists start on their first cell. The two need not go together, so Validate_Input checks
  // the pair as well as the single values.
  f_planet_type_list->Set_Selected_Index(1, false);
  f_atmosphere_list->Set_Selected_Index(1, false);
}

void TDC_Dlg_Player_Setup::m_Fill_Government_List() {
  Fill_Type_List(*f_government_list, Government_Type_Count, Get_Government_Type,
                 f_empire ? f_empire->Government_Type : 0);
}

void TDC_Dlg_Player_Setup::m_Fill_Society_List() {
  Fill_Type_List(*f_society_list, Society_Type_Count, Get_Society_Type,
                 f_race ? f_race->Society_Type : 0);
}

// Asks the abilities for their description lines; the scopes that come with them are dropped.
std::vector<std::string> TDC_Dlg_Player_Setup::Ability_Lines(TAbilities_Inherent& abilities) {
  std::vector<std::string> lines;
  TbyteList scopes;
  abilities.Get_Ability_Descriptions(0, 0, 0, lines, scopes, 0);
  return lines;
}

// ==== Set-up ====

void TDC_Dlg_Player_Setup::Set_Up(bool editing, const TEmpire& empire, const TRace& race) {
  f_editing = editing;
  f_empire->Assign(empire);
  f_race->Assign(race, race.Id);
  // The points left may become negative: with 2000 allowed and traits costing 2300 they are -300,
  // and Validate_Input refuses. Without game options the allowance counts as 0.
  f_racial_points_left =
      (Game_Options ? Game_Options->Get_Racial_Points() : 0) - f_race->Get_Traits_Cost();
  // The techs are granted before the research points are counted, so that the count sees the
  // empire as it will be.
  if (m_Gives_All_Techs()) f_empire->Get_Research().Grant_All_Techs(f_race.get());
  Update_Research_Points_Left();
  Setup_OK_Cancel_Buttons(Setup_Text(editing ? 53 : 17), true, OK_Result, Setup_Text(18), true,
                          Cancel_Result);
  // A new player's edits stay blank; the given empire and race are shown only when editing.
  if (editing) m_Show_Entry();
  // These lists are built from the copied race and empire, so they come after the assignments
  // above.
  Fill_Traits_List(false);
  Build_Technology_Categories();
}

// Fills the controls from the copied empire and race. The pictures are found again by file name;
// one that is not among the choices gives index 0, which lies outside the range Validate_Input
// accepts.
void TDC_Dlg_Player_Setup::m_Show_Entry() {
  const TDatafile_Empire_Main& data = f_empire->Get_Empire_Data();
  f_logo_list->Set_Selected_Index(Find_Setup_Choice(f_logos, data.Get_Flag_File(1)), false);
  std::string ship_portrait;
  // Without vehicle size 4 the name stays empty, and Find_Setup_Choice answers 0.
  if (const TVehicle_Size* size_4 = Get_Vehicle_Size(4))
    size_4->Get_Portrait_File(data.Get_Ship_Set_Name(), 1, ship_portrait);
  f_ship_style_list->Set_Selected_Index(Find_Setup_Choice(f_ship_styles, ship_portrait), false);
  f_portrait_list->Set_Selected_Index(Find_Setup_Choice(f_portraits, f_race->Get_Picture_File(1)),
                                      false);
  // The texts must follow the edit constants, as in Setup_Edit_Places. The empty one is the
  // password, and the e-mail edit shows Player_Name.
  const std::string texts[Edit_Count] = {f_empire->Empire_Name,
                                         f_empire->Empire_Type,
                                         f_empire->Emperor_Title,
                                         f_empire->Emperor_Name,
                                         std::string(),
                                         f_empire->Player_Name,
                                         data.Get_Design_Names_File(1),
                                         Setup_Minister_Style_Of(data),
                                         f_race->Name,
                                         f_race->Plural_Name,
                                         f_race->Physical_Type_Text};
  for (int n = 0; n < Edit_Count; ++n) f_edits[std::size_t(n)]->Set_Text(texts[n]);
  // The bar is created with the toggle off, so just the on state has to be set here.
  if (f_empire->Is_Computer_Controlled())
    m_Header_Bar("Header Computer Controlled")->Set_Column_Icon(1, Toggle_On_Icon);
  // These are selected by type number, not by position in the list.
  f_planet_type_list->Select_Value(f_race->Physical_Type, false);
  f_atmosphere_list->Select_Value(f_race->Atmosphere, false);
  f_government_list->Set_Selected_Value(f_empire->Government_Type);
  f_society_list->Set_Selected_Value(f_race->Society_Type);
  f_descriptions[Biology_Descr]->Set_Text(f_race->Biology_Description);
  f_descriptions[Society_Descr]->Set_Text(f_race->Society_Description);
  f_descriptions[History_Descr]->Set_Text(f_empire->Description);
}

// The permission is remembered as well as applied, because Enable_All_Controls would otherwise
// switch the toggle back on. Validate_Input also refuses a toggle that is on without permission.
void TDC_Dlg_Player_Setup::Allow_Computer_Control(bool allowed) {
  f_computer_allowed = allowed;
  if (TDC_Header_Bar* bar = m_Header_Bar("Header Computer Controlled")) bar->Set_Enabled(allowed);
}

// The window keeps ownership of both objects, so the pointers are good only as long as it lives.
void TDC_Dlg_Player_Setup::Get_Result(bool& editing, TEmpire*& empire, TRace*& race) const {
  editing = f_editing;
  empire = f_empire.get();
  race = f_race.get();
}

// ==== Pages ====

void TDC_Dlg_Player_Setup::Show_Page(std::int32_t page) {
  if (page < 1 || page > Page_Count) return;
  // The technology page depends on the chosen government and society, so these two are written
  // into the empire and race before it is shown. The names, pictures and descriptions wait for
  // Apply_Changes.
  if (page == 6) Store_Entry(false);
  f_page = page;
  for (auto [control, control_page] : m_paged) control->Set_Visible(control_page == page);
  // Page 7 holds the multi-line description edits, so the window leaves Enter alone there.
  Set_Ignore_Enter(page == 7);
  m_Add_Page_Help(page);
  // The category buttons are first hidden on whichever page comes, and page 6 then sets up its
  // own. Without this they would stay visible after leaving it.
  for (std::int32_t n = First_Category_Button; n <= Last_Category_Button; ++n)
    Setup_Panel_Button(n, false, std::string(), 2, 0, false);
  if (page == 6) m_Setup_Category_Buttons();
  if (page == 7 && Machine_Options && Machine_Options->Is_Mode_Option_2()) {
    Setup_Panel_Button(10, true, Setup_Text(67), 1, 0, false);
    Setup_Panel_Button(11, true, Setup_Text(68), 1, 0, false);
  }
}

// The old page's regions are cleared first, or they would go on answering over the new page's
// controls.
void TDC_Dlg_Player_Setup::m_Add_Page_Help(std::int32_t page) {
  Clear_Help_Area_Regions();
  Set_Title_Bar_Help(1, 56 + page, 1, std::string(), 0);
  for (const TSetup_Help_Region& region : Setup_Help_Regions)
    if (region.Page == page)
      Add_Help_Area_Region(1, 56 + page, region.Entry, std::string(), 0, region.Left, region.Top,
                           region.Width, region.Height);
}

void TDC_Dlg_Player_Setup::Panel_Button_Clicked(std::int32_t number) {
  if (number >= 1 && number <= Page_Count) {
    Load_Background(Path_Settings
                        ? Path_Settings->Get_Game_File("pictures\\ui\\", Setup_Backgrounds[number])
                        : std::string(),
                    Prefix);
    Show_Page(number);
  }
  // f_page is read after Show_Page may have changed it, so a press that leaves page 6 no longer
  // touches the technology list.
  if (f_page == 6 && number <= Last_Category_Button) {
    Build_Technology_Categories();
    Fill_Technology_List(number, false);
  } else if (f_page == 7 && number == 10) {
    Open_Load_Save_Dlg(5, nullptr, nullptr);
  } else if (f_page == 7 && number == 11 && !f_load_save_dlg) {
    // The dialog gets a pointer to these lines, so they are a member and must outlive this call.
    // Their order is that of f_descriptions, which Load_Save_File_Chosen uses when it puts texts
    // back.
    f_description_lines.clear();
    for (const auto& edit : f_descriptions) f_description_lines.push_back(edit->f_text);
    f_load_save_dlg = std::make_unique<TDC_Dlg_Load_Save_Generic>(f_direct_x, f_main_form);
    f_load_save_dlg->Setup(6, nullptr, nullptr, &f_description_lines);
    Open_Modal_Child(*f_load_save_dlg, Load_Save_Name);
  }
}

void TDC_Dlg_Player_Setup::Load_Save_File_Chosen(const TLoad_Save_Result& result) {
  // Kind 5 is the one that button 10 opens the dialog with; other kinds and cancelled dialogs
  // leave the descriptions alone.
  if (result.Kind != 5 || !result.Accepted || !result.Names) return;
  // The shorter of the two lists sets the end: with two texts, the first two descriptions are
  // replaced and the third keeps its own.
  for (std::size_t n = 0; n < f_descriptions.size() && n < result.Names->size(); ++n)
    f_descriptions[n]->Set_Text((*result.Names)[n]);
}

// Page 7's extra buttons and the ability lines of the type lists both depend on the machine
// option, so the page and the lists are built anew.
void TDC_Dlg_Player_Setup::Apply_Help_Option(bool) {
  Show_Page(f_page);
  m_Fill_Government_List();
  m_Fill_Society_List();
}

void TDC_Dlg_Player_Setup::Enable_All_Controls(bool enable) {
  TDC_Dlg_Base_Main::Enable_All_Controls(enable);
  for (auto [control, page] : m_paged) control->Set_Enabled(enable);
  // The loop above has just enabled the computer toggle with the rest, so the refusal is applied
  // again.
  if (enable && !f_computer_allowed) Allow_Computer_Control(false);
}

// ==== Header bars ====

bool TDC_Dlg_Player_Setup::Computer_Toggle_On() const {
  const TDC_Header_Bar* bar = m_Header_Bar("Header Computer Controlled");
  return bar && bar->Get_Column_Icon(1) == Toggle_On_Icon;
}

void TDC_Dlg_Player_Setup::m_Random_Cell(TDC_Image_List& list,
                                         const std::vector<std::int32_t>& values) {
  // An empty list has no number to draw, so the selection stays as it was. Otherwise the draw
  // counts from 1: with three values, a 3 picks element 2.
  if (values.empty()) return;
  list.Select_Value(values[std::size_t(Random_Integer(1, std::int32_t(values.size())) - 1)], false);
}

// Bars with a selection kind hand over to the general selection, where button 2 asks for a random
// pick, and the answer arrives in Selection_Chosen. The remaining bars are dealt with on the spot.
void TDC_Dlg_Player_Setup::Header_Button_Clicked(const std::string& bar, std::int32_t button) {
  for (const TSetup_Header_Place& place : Setup_Header_Places) {
    if (bar != place.Name || place.Selection_Kind == 0) continue;
    // The controls are off while a choice is pending. They are switched off before the start, so
    // that the restoring in Selection_Chosen comes after it.
    Disable_Controls_For_Child();
    // Nothing to choose from (an empty list's random pick, an unreadable
    // list file): no answer comes, so the controls come back now.
    if (!Start_General_Selection(
            bar, place.Selection_Kind,
            [this](std::int32_t, const std::string& tag, bool accepted, const std::string& chosen,
                   std::int32_t) { Selection_Chosen(tag, chosen, accepted); },
            button == 2, 0, this))
      Restore_Controls_After_Child();
    return;
  }
  auto count_values = [](std::size_t count) {
    std::vector<std::int32_t> values;
    for (std::size_t n = 1; n <= count; ++n) values.push_back(std::int32_t(n));
    return values;
  };
  // The random planet type is drawn from those possible with the chosen atmosphere, and the random
  // atmosphere from those possible on the chosen planet type. If nothing fits, m_Random_Cell gets
  // an empty list and the selection stays.
  const std::int32_t planet = f_planet_type_list->Get_Selected_Value();
  const std::int32_t atmosphere = f_atmosphere_list->Get_Selected_Value();
  if (bar == "Header Computer Controlled") {
    TDC_Header_Bar* toggle = m_Header_Bar(bar);
    // Swapping the icon is the whole toggle; no separate flag has to be kept in step.
    toggle->Set_Column_Icon(1, Computer_Toggle_On() ? Toggle_Off_Icon : Toggle_On_Icon);
  } else if (bar == "Header Empire Logo") {
    m_Random_Cell(*f_logo_list, count_values(f_logos.size()));
  } else if (bar == "Header Ship Style") {
    m_Random_Cell(*f_ship_style_list, count_values(f_ship_styles.size()));
  } else if (bar == "Header Race Portrait") {
    m_Random_Cell(*f_portrait_list, count_values(f_portraits.size()));
  } else if (bar == "Header Planet Type" && Planet_Physical_Types && Atmosphere_Types) {
    std::vector<std::int32_t> values;
    for (int n = 1; n <= Planet_Physical_Types->Count(); ++n)
      if (Atmosphere_Types->Is_Possible_On_Physical_Type(atmosphere, n)) values.push_back(n);
    m_Random_Cell(*f_planet_type_list, values);
  } else if (bar == "Header Atmosphere" && Atmosphere_Types) {
    std::vector<std::int32_t> values;
    for (int n = 1; n <= Atmosphere_Types->Count(); ++n)
      if (Atmosphere_Types->Is_Possible_On_Physical_Type(n, planet)) values.push_back(n);
    m_Random_Cell(*f_atmosphere_list, values);
  }
}

// The tag is the name of the bar that asked, and its table row says which edit takes the text.
void TDC_Dlg_Player_Setup::Selection_Chosen(const std::string& tag, const std::string& chosen,
                                            bool accepted) {
  if (accepted) {
    for (const TSetup_Header_Place& place : Setup_Header_Places)
      if (tag == place.Name && place.Edit >= 0) f_edits[std::size_t(place.Edit)]->Set_Text(chosen);
    // A chosen race name also fills the plural edit, by putting text 69 behind the name. What
    // stood in the plural edit is replaced.
    if (tag == "Header Race Name") f_edits[Race_Plural_Edit]->Set_Text(chosen + Setup_Text(69));
  }
  // This runs for a cancelled choice too, or the window would stay disabled.
  Restore_Controls_After_Child();
}

// ==== OK ====

bool TDC_Dlg_Player_Setup::m_Refuse(int text) {
  f_last_message = Setup_Text(text);
  Show_Message(Setup_Text(54), f_last_message);
  return false;
}

// The checks run in a fixed order and stop at the first failure, so the player sees one message at
// a time.
bool TDC_Dlg_Player_Setup::Validate_Input() {
  // Choices count from 1 to count, so 0 or a negative index means nothing chosen. With a count of
  // 0 every index is outside.
  auto outside = [](std::int32_t index, std::int32_t count) { return index < 1 || index > count; };
  const std::int32_t planet = f_planet_type_list->Get_Selected_Value();
  const std::int32_t atmosphere = f_atmosphere_list->Get_Selected_Value();
  if (f_edits[Empire_Name_Edit]->f_text.empty()) return m_Refuse(55);
  if (f_edits[Emperor_Name_Edit]->f_text.empty()) return m_Refuse(56);
  if (outside(f_logo_list->Get_Selected_Index(), std::int32_t(f_logos.size()))) return m_Refuse(57);
  if (outside(f_ship_style_list->Get_Selected_Index(), std::int32_t(f_ship_styles.size())))
    return m_Refuse(58);
  if (outside(f_portrait_list->Get_Selected_Index(), std::int32_t(f_portraits.size())))
    return m_Refuse(59);
  if (outside(planet, Planet_Physical_Types ? Planet_Physical_Types->Count() : 0))
    return m_Refuse(72);
  if (outside(atmosphere, Atmosphere_Types ? Atmosphere_Types->Count() : 0)) return m_Refuse(73);
  // Both single values are in range by now, so the pair can be looked up.
  if (!Atmosphere_Types || !Atmosphere_Types->Is_Possible_On_Physical_Type(atmosphere, planet))
    return m_Refuse(75);
  if (f_government_list->Get_Selected_Value() <= 0) return m_Refuse(60);
  if (f_society_list->Get_Selected_Value() <= 0) return m_Refuse(61);
  // Spending exactly all points is allowed: 0 left passes, -1 is refused. The same holds for the
  // research points.
  if (f_racial_points_left < 0) return m_Refuse(62);
  if (f_research_points_left < 0) return m_Refuse(63);
  if (!f_computer_allowed && Computer_Toggle_On()) return m_Refuse(74);
  // After a successful check no earlier refusal is left behind in f_last_message.
  f_last_message.clear();
  return true;
}

// Writes the whole entry without checking it; the refusals belong to Validate_Input. It reports
// success in every case.
bool TDC_Dlg_Player_Setup::Apply_Changes() {
  Store_Entry(true);
  return true;
}

// ==== Writing the entry ====

void TDC_Dlg_Player_Setup::m_Store_Names() {
  const std::string style = f_edits[Minister_Style_Edit]->f_text;
  // When no style file bears the typed name, the empire keeps the AI files it has.
  if (const std::string file = Setup_Minister_Style_File(style); !file.empty())
    f_empire->Get_Empire_Data().Take_AI_Files_From_Minister_Style(file);
  f_empire->Set_Empire_Name(f_edits[Empire_Name_Edit]->f_text, f_edits[Empire_Type_Edit]->f_text);
  f_empire->Set_Emperor_Name(f_edits[Emperor_Name_Edit]->f_text,
                             f_edits[Emperor_Title_Edit]->f_text);
  // An empty password keeps the one the empire has; only its hash is kept.
  std::string& password = f_edits[Password_Edit]->f_text;
  if (password.empty())
    f_empire->Player_Name = f_edits[Email_Edit]->f_text;
  else
    f_empire->Set_Player_Name_And_Password(f_edits[Email_Edit]->f_text, password);
  f_empire->Get_Empire_Data().Set_Design_Names_File(std::string(), true,
                                                    f_edits[Design_Name_File_Edit]->f_text);
  f_empire->Set_Computer_Controlled(Computer_Toggle_On());
}

// A picture without a valid selection is skipped, so the empire and race keep the one they had.
// The planet type, atmosphere and race names are written in any case.
void TDC_Dlg_Player_Setup::m_Store_Pictures() {
  TDatafile_Empire_Main& data = f_empire->Get_Empire_Data();
  const std::int32_t logo = f_logo_list->Get_Selected_Index();
  if (logo >= 1 && logo <= std::int32_t(f_logos.size())) {
    const TPlayer_Setup_Choice& choice = f_logos[std::size_t(logo - 1)];
    data.Set_Flag_Files(choice.Name, choice.General_Flag,
                        Lower_Case_Text(Extract_File_Name(choice.Picture_File)));
  }
  const std::int32_t ship = f_ship_style_list->Get_Selected_Index();
  if (ship >= 1 && ship <= std::int32_t(f_ship_styles.size()))
    data.Take_Ship_Set_From_File(f_ship_styles[std::size_t(ship - 1)].Definition_File);
  const std::int32_t portrait = f_portrait_list->Get_Selected_Index();
  if (portrait >= 1 && portrait <= std::int32_t(f_portraits.size())) {
    const TPlayer_Setup_Choice& choice = f_portraits[std::size_t(portrait - 1)];
    const std::string file = Lower_Case_Text(Extract_File_Name(choice.Picture_File));
    // The portrait is recorded twice, in the race and in the empire's data, and the two must stay
    // the same.
    f_race->Set_Picture_Name(choice.Name, file);
    data.Set_Race_Portraits(choice.Name, file);
  }
  // The selected values are narrowed to a byte here without a range test; Validate_Input has one
  // for both.
  f_race->Set_Planet_Type(std::uint8_t(f_planet_type_list->Get_Selected_Value()));
  f_race->Set_Atmosphere(std::uint8_t(f_atmosphere_list->Get_Selected_Value()));
  f_race->Set_Names(f_edits[Race_Name_Edit]->f_text, f_edits[Race_Plural_Edit]->f_text);
  f_race->Set_Physical_Type_Text(f_edits[Physical_Type_Edit]->f_text);
}

// The names must be stored before this runs, because the marks are replaced by the race's and
// empire's stored names, not by the text in the edits.
void TDC_Dlg_Player_Setup::m_Store_Descriptions() {
  // The marks come from the main strings. An empty one leaves the description as typed, since
  // Replace_Setup_Placeholder then returns at once.
  const std::string& race_mark = Main_Strings_Text(Sec::SolarSystem, 1);
  const std::string& empire_mark = Main_Strings_Text(Sec::Empire, 14);
  f_race->Set_Biology_Description(
      Replace_Setup_Placeholder(f_descriptions[Biology_Descr]->f_text, race_mark, f_race->Name));
  f_race->Set_Society_Description(
      Replace_Setup_Placeholder(f_descriptions[Society_Descr]->f_text, race_mark, f_race->Name));
  f_empire->Set_Description(Replace_Setup_Placeholder(
      f_descriptions[History_Descr]->f_text, empire_mark, f_empire->Get_Empire_Full_Name()));
}

// With full_scope false only the government and society are written, which Show_Page needs before
// the technology page. With it true, the names come first and the descriptions last, as those take
// the new names in.
void TDC_Dlg_Player_Setup::Store_Entry(bool full_scope) {
  if (full_scope) {
    m_Store_Names();
    m_Store_Pictures();
  }
  // A negative value for no selection becomes 0. For the society this has to happen before the
  // cast, which would turn -1 into 65535.
  f_empire->Set_Government_Type(std::max(0, f_government_list->Get_Selected_Value()));
  f_race->Set_Society_Type(std::uint16_t(std::max(0, f_society_list->Get_Selected_Value())));
  if (full_scope) m_Store_Descriptions();
}

// ==== Drawing ====

bool TDC_Dlg_Player_Setup::Load_Surfaces() {
  if (!TDC_Dlg_Base_Main::Load_Surfaces()) return false;
  for (auto* choices : {&f_logos, &f_ship_styles, &f_portraits})
    for (TPlayer_Setup_Choice& choice : *choices)
      if (!Load_Setup_Choice(choice)) return false;
  return true;
}

void TDC_Dlg_Player_Setup::m_Draw_Image_Cell(const std::string& list, std::int32_t left,
                                             std::int32_t top, std::int32_t width,
                                             std::int32_t height, std::int32_t value,
                                             bool selected) {
  if (!Display_Object || !f_direct_x) return;
  const RECT cell{left, top, left + width, top + height};
  // Gives the surface of a 1-based choice, or null when the value is out of range or the choice
  // has no surface; such a cell gets no picture.
  auto picture_of = [value](const std::vector<TPlayer_Setup_Choice>& choices) {
    return value >= 1 && value <= std::int32_t(choices.size())
               ? choices[std::size_t(value - 1)].Surface.get()
               : nullptr;
  };
  // The lists are told apart by the control names that Position_Contents gives them, so drawing
  // relies on it having run.
  if (list == f_atmosphere_list->f_name && Atmosphere_Types) {
    Display_Object->Draw_Atmospheres_Picture(left, top, Atmosphere_Types->Get_Icon_Number(value));
    Fonts_Draw_Two_Line_Caption(*f_direct_x, Setup_Caption_Font, Atmosphere_Types->Get_Name(value),
                                left, top, width, height, 16, 12, true, true);
  } else if (list == f_planet_type_list->f_name && Planet_Physical_Types) {
    Display_Object->Draw_Planet_Types_Picture(left, top,
                                              Planet_Physical_Types->Get_Icon_Number(value));
    Fonts_Draw_Two_Line_Caption(*f_direct_x, Setup_Caption_Font,
                                Planet_Physical_Types->Get_Name(value), left, top, width, height,
                                16, 12, true, true);
  } else if (list == f_logo_list->f_name) {
    // The logo is a fixed cut of 46 by 34 from the flag picture, drawn one pixel in from the
    // cell's corner. Ship styles and portraits are instead stretched whole over the cell.
    if (TXDirectDrawSurface* logo = picture_of(f_logos))
      Display_Object->Draw_Surface_Stretched(RECT{left + 1, top + 1, left + 46, top + 34},
                                             logo->DDBS(), RECT{94, 1, 140, 35});
  } else if (TXDirectDrawSurface* picture =
                 picture_of(list == f_ship_style_list->f_name ? f_ship_styles : f_portraits)) {
    const TXDirectDrawBasicSurface* source = picture->DDBS();
    Display_Object->Draw_Surface_Stretched(
        cell, source, RECT{0, 0, std::int32_t(source->Width()), std::int32_t(source->Height())});
  }
  if (!selected) return;
  // The frame is drawn last so that it lies over the picture. Its four bars, 2 pixels thick, stay
  // inside the cell and don't touch the neighbours.
  for (const RECT& edge : {RECT{cell.left, cell.top, cell.right, cell.top + 2},
                           RECT{cell.left, cell.bottom - 2, cell.right, cell.bottom},
                           RECT{cell.left, cell.top, cell.left + 2, cell.bottom},
                           RECT{cell.right - 2, cell.top, cell.right, cell.bottom}})
    Display_Object->Fill_Rect_RGB(edge, 255, 215, 0);
}
