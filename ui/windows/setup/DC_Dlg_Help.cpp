// The help window: its frame and three children, the items of each
// category from the game data and the current empire's research, their
// drawing, the reports they show and the two panel buttons.
#include "ui/windows/setup/DC_Dlg_Help.h"

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Lists_LongIntList.h"
#include "core/Path_Settings.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Options.h"
#include "empire/Empire_Research.h"
#include "gamedata/Datafile_CulturalAchievements.h"
#include "gamedata/Datafile_DamageTypes.h"
#include "gamedata/Datafile_Facility.h"
#include "gamedata/Datafile_Formations.h"
#include "gamedata/Datafile_GovernmentTypes.h"
#include "gamedata/Datafile_IntelligenceAchievements.h"
#include "gamedata/Datafile_ShipCompEnhancement.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "gamedata/Datafile_ShipExperienceLevels.h"
#include "gamedata/Datafile_Societies.h"
#include "gamedata/Datafile_TechArea.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"
#include "media/XDX_DrawSurface.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "ui/reports/DC_Report_Container.h"
#include "ui/toolkit/DC_Selection_List.h"

namespace {

// Builds the help window and keeps its three children in step. Choosing a category fills f_entries
// through Category_Items, adds one list row per entry and highlights the first row; the highlight
// then asks the report container for that entry's report. Rows may be sorted while f_entries stays
// in source order, so drawing and highlighting both go through Listed_Item, which turns a row into
// its entry by the row's key. The Help_Categories table, indexed by category number, decides row
// height, look, sorting and report kind. Data comes from the global game lists and from the
// current empire's research.
const std::string& Help_Window_Text(int n) {
  return Main_Strings_Text(Sec::DC_Dlg_Help, n);
}

// How a category's items look and which report they open.
enum class THelp_Look : std::uint8_t { Large, Small, Name_Only };
// Never and Always are fixed choices; the other three follow a design flag in the current empire's
// options, as Help_Category_Sorted reads them.
enum class THelp_Sort : std::uint8_t { Never, Always, Components, Sizes, Enhancements };
// One row of the table below. Item_Height has to suit Look, because Draw_Item places picture and
// text by Look alone: Large rows are 42 high, Small 36 and Name_Only 14.
struct THelp_Category {
  std::int32_t Item_Height;
  THelp_Look Look;
  THelp_Sort Sort;
  std::uint8_t Report_Kind;
};
// Indexed directly by category number, so row 0 is an unused filler and the array has
// Category_Count + 1 rows. Category 5, for example, reads the row with height 42, a Large look,
// sorting on and report kind 3. A new category needs a row here, a case in Category_Items or
// Help_Research_Items, a caption text and, unless it is Name_Only, a case in Help_Draw_Picture.
constexpr THelp_Category Help_Categories[TDC_Dlg_Help::Category_Count + 1] = {
    {},
    {42, THelp_Look::Large, THelp_Sort::Components, 1},
    {36, THelp_Look::Small, THelp_Sort::Always, 5},
    {36, THelp_Look::Small, THelp_Sort::Always, 6},
    {14, THelp_Look::Name_Only, THelp_Sort::Never, 24},
    {42, THelp_Look::Large, THelp_Sort::Always, 3},
    {14, THelp_Look::Name_Only, THelp_Sort::Always, 30},
    {14, THelp_Look::Name_Only, THelp_Sort::Always, 31},
    {14, THelp_Look::Name_Only, THelp_Sort::Always, 8},
    {36, THelp_Look::Small, THelp_Sort::Always, 40},
    {14, THelp_Look::Name_Only, THelp_Sort::Always, 10},
    {36, THelp_Look::Small, THelp_Sort::Always, 4},
    {42, THelp_Look::Large, THelp_Sort::Sizes, 11},
    {42, THelp_Look::Large, THelp_Sort::Enhancements, 2},
    {42, THelp_Look::Large, THelp_Sort::Components, 1}};

// The help regions: entry, left, top, width, height.
constexpr std::int32_t Help_Window_Regions[][5] = {
    {2, 19, 40, 258, 23}, {3, 19, 246, 258, 23}, {4, 285, 87, 489, 23}};

// Gives null when there is no empire list, so callers have to check the result before reading
// research or options.
TEmpire* Help_Empire() {
  return Empire_List ? Empire_List->Get_Empire(Current_Empire_Number) : nullptr;
}

// The category must already be in range, as it indexes the table unchecked. Without an empire the
// flag-driven categories stay in source order, while those marked Always are still sorted.
bool Help_Category_Sorted(std::int32_t category) {
  const TEmpire* empire = Help_Empire();
  const TEmpire_Options* options = empire ? &empire->Get_Options() : nullptr;
  switch (Help_Categories[category].Sort) {
    case THelp_Sort::Always:
      return true;
    case THelp_Sort::Components:
      return options && options->Design_Flag_1;
    case THelp_Sort::Sizes:
      return options && options->Design_Flag_2;
    case THelp_Sort::Enhancements:
      return options && options->Design_Flag_3;
    default:
      return false;
  }
}

// The listed items and levels with each item's name.
template <class TName>
std::vector<THelp_Item> Help_Named(const TLongintList& items, const TLongintList& levels,
                                   TName name) {
  // The two lists run in parallel and count from 1. An item beyond the end of levels gets level 0:
  // with three items and two levels, the third is listed at level 0.
  std::vector<THelp_Item> named;
  for (std::int32_t n = 1; n <= items.Count(); ++n)
    named.push_back(
        {items.Get_Item(n), n <= levels.Count() ? levels.Get_Item(n) : 0, name(items.Get_Item(n))});
  return named;
}

// Every item 1..count of a data list, at level 0 unless a level is given.
template <class TName, class TLevel>
std::vector<THelp_Item> Help_Every(std::int32_t count, TName name, TLevel level) {
  // The number n serves as the item's id, so this suits data lists that are looked up by position
  // from 1. A count of 0 gives an empty result and calls neither function.
  std::vector<THelp_Item> every;
  for (std::int32_t n = 1; n <= count; ++n) every.push_back({n, level(n), name(n)});
  return every;
}

// Turns a failed lookup into an empty name, so the item keeps its place in the result.
template <class T>
std::string Help_Name_Of(const T* item) {
  return item ? item->Name : std::string();
}

// Stands in as the level function for the lists that have no level per empire.
std::int32_t Help_No_Level(std::int32_t) {
  return 0;
}

// Covers the seven categories whose contents depend on research. The research object fills both
// lists together, and Help_Named then joins them with the names.
std::vector<THelp_Item> Help_Research_Items(std::int32_t category, const TEmpire& empire) {
  const TEmpire_Research& research = empire.Get_Research();
  TLongintList items, levels;
  const auto component = [](std::int32_t id) { return Help_Name_Of(Get_Component(id)); };
  switch (category) {
    case 1:
    case 14:
      // Categories 1 and 14 share the query and the name lookup; the last argument, 2 or 3, is the
      // sole difference between them.
      research.Get_Available_Components(items, levels, std::string(), 0, category == 1 ? 2 : 3);
      return Help_Named(items, levels, component);
    case 5:
      research.Get_Available_Facilities(items, levels, true, 1);
      // A facility keeps its name in f_name, not Name, so Help_Name_Of cannot be used here.
      return Help_Named(items, levels, [](std::int32_t id) {
        const TFacility* facility = Get_Facility(id);
        return facility ? facility->f_name : std::string();
      });
    case 9:
      research.Get_Intelligence_Achievements(items, levels);
      return Help_Named(items, levels, [](std::int32_t id) {
        return Help_Name_Of(Get_Intelligence_Achievement(id));
      });
    case 11:
      research.List_Areas(items, levels, empire.Get_Race(), std::string(), 1);
      return Help_Named(items, levels,
                        [](std::int32_t id) { return Help_Name_Of(Get_Tech_Area(id)); });
    case 12:
      research.Get_Available_Vehicle_Sizes(items, levels, 0, true);
      return Help_Named(items, levels,
                        [](std::int32_t id) { return Help_Name_Of(Get_Vehicle_Size(id)); });
    case 13:
      research.Get_Available_Enhancements(items, levels, nullptr, 0, nullptr, 0, 1);
      return Help_Named(items, levels, [](std::int32_t id) {
        return Help_Name_Of(Get_Component_Enhancement(id));
      });
    // Categories 1 to 14 are all handled either above or in Category_Items, so this answers
    // numbers outside that range.
    default:
      return {};
  }
}

}  // namespace

// The seven categories with a case here list their whole data list and work without an empire. The
// rest go to research and come back empty when there is no current empire.
std::vector<THelp_Item> TDC_Dlg_Help::Category_Items(std::int32_t category) {
  const TEmpire* empire = Help_Empire();
  switch (category) {
    case 2:
      return Help_Every(
          Cultural_Achievement_Count,
          [](std::int32_t n) { return Help_Name_Of(Get_Cultural_Achievement(n)); },
          [empire](std::int32_t n) {
            // The achievements are listed in full either way; the empire supplies just the level,
            // which is 0 without one.
            return empire ? empire->Get_Research().Get_Cultural_Achievement_Level(n) : 0;
          });
    case 3:
      return Help_Every(
          Damage_Type_Count, [](std::int32_t n) { return Help_Name_Of(Get_Damage_Type(n)); },
          Help_No_Level);
    case 4:
      // The name function below uses Ship_Experience unchecked. That holds because a null list
      // gives a count of 0, and the function is then not called.
      return Help_Every(
          Ship_Experience ? Ship_Experience->Count() : 0,
          [](std::int32_t n) { return Help_Name_Of(Ship_Experience->Get_Level(n)); },
          Help_No_Level);
    case 6:
      return Help_Every(
          Fleet_Formation_Count,
          [](std::int32_t n) { return Help_Name_Of(Get_Fleet_Formation(n)); }, Help_No_Level);
    case 7:
      return Help_Every(
          Task_Force_Formation_Count,
          [](std::int32_t n) { return Help_Name_Of(Get_Task_Force_Formation(n)); }, Help_No_Level);
    case 8:
      return Help_Every(
          Government_Type_Count,
          [](std::int32_t n) { return Help_Name_Of(Get_Government_Type(n)); }, Help_No_Level);
    case 10:
      return Help_Every(
          Society_Type_Count, [](std::int32_t n) { return Help_Name_Of(Get_Society_Type(n)); },
          Help_No_Level);
    default:
      return empire ? Help_Research_Items(category, *empire) : std::vector<THelp_Item>();
  }
}

TDC_Dlg_Help::TDC_Dlg_Help(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Dlg_Base_Main(direct_x, main_form, true) {
  // Each flag records whether that sheet's load succeeded. The order here has to match the index
  // order in the destructor, or the wrong sheet would be freed. With no Display_Object the flags
  // keep their initial false.
  if (Display_Object)
    f_sheets_held = {
        Display_Object->Load_Components_Bitmap(),   Display_Object->Load_Mounts_Bitmap(),
        Display_Object->Load_Facilities_Bitmap(),   Display_Object->Load_Damage_Types_Bitmap(),
        Display_Object->Load_Cultural_Ach_Bitmap(), Display_Object->Load_Intel_Ach_Bitmap(),
        Display_Object->Load_Tech_Areas_Bitmap()};
  m_setup_frame();
  m_setup_lists();
  // The children must exist by now, since Position_Contents skips those that do not.
  Position_Contents();
  f_categories->Set_Selected_Value(1);
  // Fills the item list and shows the first report directly, without relying on the selection call
  // above to do it.
  Category_Chosen(1);
}

TDC_Dlg_Help::~TDC_Dlg_Help() {
  // The children go first, in reverse order of creation, so none of them is left when the picture
  // sheets are released.
  f_container.reset();
  f_items.reset();
  f_categories.reset();
  if (!Display_Object) return;
  // A sheet is released only if this window's own load of it succeeded, which keeps loads and
  // frees paired.
  if (f_sheets_held[0]) Display_Object->Free_Components_Bitmap();
  if (f_sheets_held[1]) Display_Object->Free_Mounts_Bitmap();
  if (f_sheets_held[2]) Display_Object->Free_Facilities_Bitmap();
  if (f_sheets_held[3]) Display_Object->Free_Damage_Types_Bitmap();
  if (f_sheets_held[4]) Display_Object->Free_Cultural_Ach_Bitmap();
  if (f_sheets_held[5]) Display_Object->Free_Intel_Ach_Bitmap();
  if (f_sheets_held[6]) Display_Object->Free_Tech_Areas_Bitmap();
}

void TDC_Dlg_Help::m_setup_frame() {
  Set_Title(Help_Window_Text(1));
  Load_Background(Path_Settings ? Path_Settings->Get_Dlg_Help_Bitmap() : "", Prefix);
  // The first button gets no caption and is switched off; the window closes through the second
  // one, which is why the help text below is attached to bottom button 2.
  Setup_OK_Cancel_Buttons(std::string(), false, 0, Help_Window_Text(2), true, 0);
  Set_Title_Bar_Help(1, Help_Section, 1, std::string(), 0);
  Set_Bottom_Button_Help(2, 1, Help_Section, 7, std::string(), 0);
  Hide_Panel_Buttons_1_To_7();
  Setup_Panel_Button(Weapons_Grid_Button, true, Help_Window_Text(3), 1, 0, false);
  Set_Panel_Button_Help(Weapons_Grid_Button, 1, Help_Section, 5, std::string(), 0);
  Setup_Panel_Button(Manual_Button, true, Help_Window_Text(4), 1, 0, false);
  Set_Panel_Button_Help(Manual_Button, 1, Help_Section, 6, std::string(), 0);
  for (const auto& region : Help_Window_Regions)
    Add_Help_Area_Region(1, Help_Section, region[0], std::string(), 0, region[1], region[2],
                         region[3], region[4]);
}

void TDC_Dlg_Help::m_setup_lists() {
  f_categories = std::make_unique<TDC_Selection_List>(f_direct_x, f_main_form);
  f_categories->f_transparent = true;
  f_categories->Set_Help_Info(1, Help_Section, 2, std::string(), 0);
  // Captions start at text 6: category 1 takes text 6 and category 14 takes text 19. The category
  // number is also given as the item's value, which the callback below passes to Category_Chosen.
  for (std::int32_t c = 1; c <= Category_Count; ++c)
    f_categories->Add_Item_With_Key(Help_Window_Text(5 + c), std::to_string(c), c, c == 1);
  f_categories->f_on_selection_changed = [this](const std::string&, std::int32_t value) {
    Category_Chosen(value);
  };
  f_categories->Set_Visible(true);
  Add_Child_Control(f_categories.get());
  f_items = std::make_unique<TDC_List>(f_direct_x, f_main_form);
  f_items->f_transparent = true;
  f_items->Set_Help_Info(1, Help_Section, 3, std::string(), 0);
  // The arguments are ignored because Item_Highlighted reads the selected index from the list
  // itself.
  f_items->f_on_select = [this](const std::string&, std::int32_t, const std::string&,
                                const std::string&) { Item_Highlighted(); };
  // Of the arguments, just the row number, the position and the selected flag are needed;
  // Draw_Item finds the rest through the row's key.
  f_items->f_on_draw_item = [this](const std::string&, std::int32_t n, std::int32_t x,
                                   std::int32_t y, std::int32_t, std::int32_t, bool selected,
                                   const std::string&, const std::string&,
                                   bool) { Draw_Item(n, x, y, selected); };
  f_items->Set_Visible(true);
  Add_Child_Control(f_items.get());
  f_container = std::make_unique<TDC_Report_Container>(f_direct_x, this, f_main_form);
  f_container->Set_Help_Info(1, Help_Section, 4, std::string(), 0);
  f_container->Set_Visible(true);
  Add_Child_Control(f_container.get());
}

void TDC_Dlg_Help::Position_Contents() {
  // Positions are offsets from the window's corner, so this has to run again when the window
  // moves. The container is given a position but no size.
  if (f_categories)
    f_categories->Set_Name_And_Bounds(Categories_Name, f_left + 22, f_top + 67, 253, 168);
  if (f_items) f_items->Set_Name_And_Bounds(Items_Name, f_left + 22, f_top + 273, 253, 470);
  if (f_container) f_container->Set_Name_And_Position(Container_Name, f_left + 284, f_top + 110);
}

void TDC_Dlg_Help::Enable_All_Controls(bool enable) {
  TDC_Dlg_Base_Main::Enable_All_Controls(enable);
  // The casts bring three different pointer types to one base type, which the braced list needs.
  for (TDisplay_Class* child : {static_cast<TDisplay_Class*>(f_categories.get()),
                                static_cast<TDisplay_Class*>(f_items.get()),
                                static_cast<TDisplay_Class*>(f_container.get())})
    if (child) child->Set_Enabled(enable);
}

void TDC_Dlg_Help::Category_Chosen(std::int32_t category) {
  // Anything out of range leaves the shown category as it is and protects the table lookups below.
  if (category < 1 || category > Category_Count) return;
  // Set before the rows are built, because Draw_Item and Item_Highlighted both read it.
  f_category = category;
  // The old rows go before f_entries is replaced, since their keys are positions in the old
  // entries.
  f_items->Clear_Items();
  f_entries = Category_Items(category);
  // The experience levels' items carry no text; they are drawn by name.
  const bool texts = category != Experience_Category;
  // The key is the entry's running number from 1, not its id. Sorting moves the rows, but each key
  // still leads back to its entry.
  for (std::size_t n = 1; n <= f_entries.size(); ++n)
    f_items->Add_Item(texts ? f_entries[n - 1].Name : std::string(), std::to_string(n),
                      Help_Categories[category].Item_Height);
  // Done before the empty check, so a category without items does not keep showing the previous
  // category's report.
  f_container->Free_Report_Panels();
  if (f_items->Get_Item_Count() == 0) return;
  // Sorting comes before the selection, so that index 1 is the row that ends up on top.
  if (Help_Category_Sorted(category)) f_items->Sort_Items();
  f_items->Set_Selected_Index(1);
  Item_Highlighted();
}

// Row numbers and keys count from 1 while f_entries counts from 0. If sorting puts the row with
// key "3" on top, Listed_Item(1) returns f_entries[2]. A row out of range, or a key that is not a
// valid running number, gives null. The pointer is good until the next Category_Chosen replaces
// f_entries.
const THelp_Item* TDC_Dlg_Help::Listed_Item(std::int32_t n) const {
  if (n < 1 || n > f_items->Get_Item_Count()) return nullptr;
  const std::int32_t running = Try_Text_To_Int(f_items->Get_Item_Key(n)).value_or(0);
  if (running < 1 || running > std::int32_t(f_entries.size())) return nullptr;
  return &f_entries[std::size_t(running - 1)];
}

void TDC_Dlg_Help::Item_Highlighted() {
  const THelp_Item* item = Listed_Item(f_items->Get_Selected_Index());
  if (!item) return;
  TReport_Request request;
  request.Viewing_Empire = std::uint16_t(Current_Empire_Number);
  // The two formation categories also name an owning empire; the others leave that field at its
  // default.
  if (f_category == 6 || f_category == 7) request.Owning_Empire = request.Viewing_Empire;
  request.Report_Kind = Help_Categories[f_category].Report_Kind;
  request.Object_Id = item->Id;
  // The level is narrowed to 16 bits to fit the request.
  request.Word_Value = std::uint16_t(item->Level);
  f_container->Show_Report(request);
}

namespace {

// Looks the record up again by id to get its picture number, and draws nothing if there is no such
// record. Display_Object is used unchecked, so the caller has to test it first, as Draw_Item does.
// Categories without a case are the Name_Only ones, for which this is not called.
void Help_Draw_Picture(std::int32_t category, const THelp_Item& item, std::int32_t x,
                       std::int32_t y) {
  switch (category) {
    case 1:
    case 14:
      if (const TShip_Component* c = Get_Component(item.Id))
        Display_Object->Draw_Components_Picture(x, y, c->Picture_Number, false);
      break;
    case 2:
      if (const TCultural_Achievement* a = Get_Cultural_Achievement(item.Id))
        Display_Object->Draw_Cultural_Ach_Picture(x, y, a->Picture_Number);
      break;
    case 3:
      if (const TDamage_Type* d = Get_Damage_Type(item.Id))
        Display_Object->Draw_Damage_Types_Picture(x, y, d->Icon_Number);
      break;
    case 5:
      if (const TFacility* f = Get_Facility(item.Id))
        Display_Object->Draw_Facilities_Picture(x, y, f->f_pic_num, false);
      break;
    case 9:
      if (const TIntelligence_Achievement* a = Get_Intelligence_Achievement(item.Id))
        Display_Object->Draw_Intel_Ach_Picture(x, y, a->Picture_Number);
      break;
    case 11:
      if (const TTech_Area* t = Get_Tech_Area(item.Id))
        Display_Object->Draw_Tech_Areas_Picture(x, y, t->Picture_Number);
      break;
    case 12:
      // The picture comes from the current empire's own shipset, so the same size can look
      // different for another empire.
      if (const TVehicle_Size* s = Get_Vehicle_Size(item.Id))
        Display_Object->Draw_Empire_Shipset_Picture(x, y, Current_Empire_Number, s->Picture_Number,
                                                    false, false);
      break;
    case 13:
      if (const TComponent_Enhancement* e = Get_Component_Enhancement(item.Id))
        Display_Object->Draw_Mounts_Picture(x, y, e->Picture_Number, false);
      break;
    default:
      break;
  }
}

}  // namespace

void TDC_Dlg_Help::Draw_Item(std::int32_t n, std::int32_t x, std::int32_t y, bool highlighted) {
  const THelp_Item* item = Listed_Item(n);
  // Leaves before the canvas is taken, so no exit skips the ReleaseHandle at the end.
  if (!item || !f_direct_x || !Display_Object) return;
  const THelp_Look look = Help_Categories[f_category].Look;
  if (look != THelp_Look::Name_Only) Help_Draw_Picture(f_category, *item, x, y);
  TXDirectDrawBasicSurface& canvas = f_direct_x->RenderTarget();
  // Sets the font afresh for each line of text, as fitting a long name can leave the canvas with a
  // changed font.
  const auto text_font = [&] {
    Fonts_Set_Main_Font(&canvas, Item_Font);
    if (highlighted) Fonts_Set_Color(&canvas, TDisplay_Object::Setting_Color_38());
  };
  text_font();
  // Indent and fitting width add up to 224 for each look: 46 + 178, 40 + 184 and 4 + 220. Names
  // therefore end at the same right edge whether or not a picture stands before them; keep the sum
  // when changing either.
  const std::int32_t indent = look == THelp_Look::Large ? 46 : look == THelp_Look::Small ? 40 : 4;
  const std::int32_t fit = look == THelp_Look::Large ? 178 : look == THelp_Look::Small ? 184 : 220;
  Fonts_Fit_Text_Width(&canvas, item->Name, fit);
  Fonts_Draw_Text(&canvas, x + indent, y, item->Name);
  // Large rows alone have a second line, 12 below the name, giving the level.
  if (look == THelp_Look::Large) {
    text_font();
    Fonts_Draw_Text(&canvas, x + 46, y + 12, Help_Window_Text(22) + " " + Int_To_Text(item->Level));
  }
  canvas.ReleaseHandle();
}

void TDC_Dlg_Help::Open_Manual() {
  // The two parts are joined without a separator, so Game_Root_Folder has to end in one.
  Shell_Open(nullptr, "open", Game_Root_Folder + Manual_File, std::string(), std::string(), 1);
}

// Other button numbers are ignored.
void TDC_Dlg_Help::Panel_Button_Clicked(std::int32_t number) {
  if (number == Weapons_Grid_Button)
    Open_Weapons_Grid();
  else if (number == Manual_Button)
    Open_Manual();
}
