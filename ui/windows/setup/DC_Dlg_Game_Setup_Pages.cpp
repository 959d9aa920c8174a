// The game set-up's two working pages: the quadrant page (the map with the
// hovered system and the start systems, marking them, generating a
// quadrant in advance, loading and saving maps) and the players page (the
// list of player entries, adding, editing behind the empire's password,
// removing, loading and saving empire files).
#include <algorithm>

#include "core/GameStringUtilities.h"
#include "core/Global_Random.h"
#include "core/Host_Interface.h"
#include "core/Path_Settings.h"
#include "empire/Empire.h"
#include "empire/Empire_Research.h"
#include "empire/Race.h"
#include "galaxy/CreationQuadrant.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"
#include "media/XDX_DrawSurface.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "ui/toolkit/DC_Dlg_Progress.h"
#include "ui/toolkit/DC_List.h"
#include "ui/windows/setup/DC_Dlg_Game_Setup.h"
#include "ui/windows/setup/DC_Dlg_Player_Setup.h"

namespace {

// Equals the height of the logo strip that Draw_Empire_Row paints (y to y + 34), so the logos of
// neighbouring rows touch without overlapping.
constexpr std::int32_t Empire_Row_Height = 34;
constexpr int Empire_Row_Font = 5;
// Tags the password question: Edit_Selected_Player passes it along with the question, and
// Message_Input_Result ignores an answer carrying another value.
constexpr std::int32_t Password_Message = 1;

const std::string& Setup_Page_Text(int entry) {
  return Main_Strings_Text(Sec::DC_Dlg_Game_Setup, entry);
}

const std::string& Host_Lobby_Text(int entry) {
  return Main_Strings_Text(Sec::DC_Dlg_TCPIP_Host, entry);
}

}  // namespace

// ==== The quadrant page ====

RECT TDC_Dlg_Game_Setup::Get_Map_Rect() const {
  return RECT{f_left + Map_Left, f_top + Map_Top, f_left + Map_Left + Map_Width,
              f_top + Map_Top + Map_Height};
}

bool TDC_Dlg_Game_Setup::Has_Systems() const {
  return System_List && System_List->Get_Count() > 0;
}

// Turns a screen point into a map cell by integer division, so a point 15 pixels right of the
// map's left edge falls in column 2. The edges count as inside: the right edge, 477 pixels along,
// still gives column 68. Has_Systems is tested before the search because System_List may be null.
std::int32_t TDC_Dlg_Game_Setup::System_At(std::int32_t x, std::int32_t y) const {
  const RECT map = Get_Map_Rect();
  if (x < map.left || x > map.right || y < map.top || y > map.bottom || !Has_Systems()) return 0;
  return System_List->Find_Nearest_System((x - map.left) / Map_Cell, (y - map.top) / Map_Cell, 0,
                                          false);
}

// A number without a system counts as markable, so a true result does not mean there is a system
// to mark; Handle_Mouse_Down tests for that separately.
bool TDC_Dlg_Game_Setup::Is_Markable(std::int32_t system) {
  const TSystem* found = System_List ? System_List->Get_System(system) : nullptr;
  return !found || (found->System_Kind == 1 && found->Start_Allowed);
}

void TDC_Dlg_Game_Setup::Handle_Mouse_Move(std::uint8_t, std::int32_t x, std::int32_t y) {
  if (f_page == 1) f_hover_system = System_At(x, y);
}

void TDC_Dlg_Game_Setup::Handle_Mouse_Down(std::int32_t button, std::uint8_t, std::int32_t x,
                                           std::int32_t y) {
  // System_At also answers 0 for a point outside the map, so the rectangle is tested here first:
  // from there on, 0 can only mean that the map has no system to offer.
  if (f_page != 1) return;
  const RECT map = Get_Map_Rect();
  if (x < map.left || x > map.right || y < map.top || y > map.bottom) return;
  const std::int32_t system = System_At(x, y);
  if (button != Left_Button || !f_marking) return;
  if (!Is_Markable(system)) {
    Host().Play_Sound_Effect(Refused_Mark_Sound);
    return;
  }
  // Is_Markable lets "no system" through, so such a click ends here silently, without the refusal
  // sound and without reaching the start list.
  if (!System_List || system == 0) return;
  if (System_List->Is_Start_System(system))
    System_List->Remove_Start_System(system);
  else
    System_List->Add_Start_System(system);
}

void TDC_Dlg_Game_Setup::m_Page_1_Button(std::int32_t number) {
  // The buttons are numbered from 8 on this page: generate, mark, load, save. Marking and saving
  // need a quadrant and otherwise show a message; loading works with an empty map.
  if (number == 8) Generate_Quadrant();
  if (number == 9) {
    if (!Has_Systems()) {
      Show_Message(Setup_Page_Text(92), Setup_Page_Text(95));
      return;
    }
    System_List->Clear_Start_Systems();
    f_marking = !f_marking;
  }
  if (number == 10) Open_Load_Save_Dlg(1, nullptr, nullptr);
  if (number == 11) {
    if (Has_Systems())
      Open_Load_Save_Dlg(2, nullptr, nullptr);
    else
      Show_Message(Setup_Page_Text(92), Setup_Page_Text(96));
  }
}

// Starts the creation and returns; the end arrives through the callback. Controls stay disabled
// and the progress dialog stays up until Quadrant_Generated undoes both. A second call while a
// creation runs, whether this window's or another's, does nothing.
void TDC_Dlg_Game_Setup::Generate_Quadrant() {
  if (f_generating || Is_Quadrant_Creation_Running()) return;
  f_generating = true;
  Disable_Controls_For_Child();
  Begin_Progress(true, false);
  // The map page's controls must be in the game options before the creation starts, or the choices
  // made on the page since the last store would be missing from them.
  Store_Settings(true, false);
  Generate_New_Game_Seed_Value();
  // The hovered number belongs to the old set of systems and must not be used for the new one.
  f_hover_system = 0;
  // The callback holds a weak pointer, which does not keep m_alive going. Once the window is
  // destroyed it has expired, and the callback leaves without touching the dangling window
  // pointer.
  const std::weak_ptr<bool> alive = m_alive;
  Start_Quadrant_Creation(false, [this, alive](bool success) {
    if (!alive.expired()) Quadrant_Generated(success);
  });
  // A creation that could not start ends at once.
  if (!Is_Quadrant_Creation_Running()) Quadrant_Generated(false);
}

void TDC_Dlg_Game_Setup::Timer_Step(double elapsed) {
  TDC_Dlg_Base_Main::Timer_Step(elapsed);
  const std::int32_t total = Get_Quadrant_Creation_Total_Steps();
  // Whole percent, rounded down: step 3 of 8 gives 37. The test for a total above 0 keeps the
  // division valid before the steps are known.
  if (f_generating && f_progress && total > 0)
    f_progress->Set_Percent(Get_Quadrant_Creation_Step() * 100 / total);
}

// Success and failure are wound up alike. The flag makes a second call harmless, which
// Generate_Quadrant relies on: if the creation has already ended inside the start call, the
// callback has done the work and the direct call after it returns at once.
void TDC_Dlg_Game_Setup::Quadrant_Generated(bool) {
  if (!f_generating) return;
  End_Progress();
  Restore_Controls_After_Child();
  f_generating = false;
}

void TDC_Dlg_Game_Setup::m_Draw_Quadrant_Page() {
  TXDirectDrawBasicSurface& canvas = f_direct_x->RenderTarget();
  Fonts_Set_Main_Font(&canvas, 9);
  if (!Has_Systems()) {
    Fonts_Draw_Wrapped_Text(&canvas, f_left + 345, f_top + 220, 375, 69, Setup_Page_Text(90), 0,
                            false);
    canvas.ReleaseHandle();
    return;
  }
  // Each path through this method releases the canvas handle it used for text; here that happens
  // before the map is drawn, and the marking hint below fetches the render target anew.
  canvas.ReleaseHandle();
  if (Display_Object) {
    TDisplay_Object::TQuadrant_Map_Values values;
    const RECT map = Get_Map_Rect();
    values.Left = map.left;
    values.Top = map.top;
    values.Clip = map;
    // Plain icons, the start systems marked.
    values.Show_Marked = values.Plain_Icons = true;
    values.Hover_System = f_hover_system;
    values.Cell_Width = values.Cell_Height = Map_Cell;
    Display_Object->Draw_Quadrant_Map(values);
  }
  if (!f_marking) return;
  TXDirectDrawBasicSurface& marking = f_direct_x->RenderTarget();
  Fonts_Set_Main_Font(&marking, 9);
  // Centred on its box: a text wider than the box wraps inside it.
  const std::string& text = Setup_Page_Text(91);
  // The width is capped at the box, which keeps the hint within the map. A text 200 pixels wide
  // starts at f_left + 426; one of 600 counts as 459 and starts at f_left + 297, ending at 756,
  // left of the map's right edge at 770.
  const std::int32_t width = std::min<std::int32_t>(Fonts_Text_Width(&marking, text), 459);
  Fonts_Draw_Wrapped_Text(&marking, f_left + 526 - width / 2, f_top + 395, 459, 69, text, 0, false);
  marking.ReleaseHandle();
}

// ==== The players page ====

void TDC_Dlg_Game_Setup::Refresh_Empire_List() {
  // Rebuilds the list so that row n stands for entry n, carrying the number as its text. The
  // page's buttons use the selected row directly as an entry number, so this must follow each
  // change in the number or order of f_entries.
  f_empire_list->Clear_Items();
  for (std::size_t n = 1; n <= f_entries.size(); ++n)
    f_empire_list->Add_Item(std::string(), std::to_string(n), Empire_Row_Height);
}

void TDC_Dlg_Game_Setup::Draw_Empire_Row(std::int32_t entry, std::int32_t x, std::int32_t y,
                                         bool selected) {
  if (entry < 1 || std::size_t(entry) > f_entries.size()) return;
  const TGame_Setup_Entry& e = f_entries[std::size_t(entry - 1)];
  // The source piece is 46 by 34 pixels, the same as the target, so the logo is cut out without
  // being scaled. An entry without a logo just leaves the space blank.
  if (e.Logo && Display_Object)
    Display_Object->Draw_Surface_Stretched(RECT{x, y, x + 46, y + 34}, e.Logo->DDBS(),
                                           RECT{94, 1, 140, 35});
  // Each text in its column, one that is too wide for it drawn smaller and,
  // when even the smallest font is too wide, cut.
  TDC_List& list = *f_empire_list;
  // The last column ends where the scroll bar begins, at 478 - 26 = 452. With the 4 pixels kept
  // free at the right of each column, the texts get 145, 177 and 53 pixels.
  const std::int32_t row_right = Empire_List_Width - Empire_List_Bar_Width;
  const auto column = [&](std::int32_t left, std::int32_t right, const std::string& text) {
    list.Set_Text_Font(Empire_Row_Font);
    list.Set_Text_Color(selected ? TDisplay_Object::Setting_Color_38() : 0xFFFFFF);
    list.Add_Fitted_Text(Empire_Row_Font, x + left, y + 4, right - left - 4, text);
  };
  column(65, 214, e.Empire->Get_Empire_Full_Name());
  column(214, 395, e.Empire->Get_Emperor_Full_Name());
  column(395, row_right, Setup_Page_Text(e.Empire->Is_Computer_Controlled() ? 109 : 108));
}

// Brings the entry's logo in line with its empire's flag file. The old surface is stopped before
// it is freed. Without a file, or when the surface can't be created, Logo stays null, which the
// drawing and removing code allow for.
void TDC_Dlg_Game_Setup::Load_Player_Logo(std::int32_t entry) {
  if (entry < 1 || std::size_t(entry) > f_entries.size()) return;
  TGame_Setup_Entry& e = f_entries[std::size_t(entry - 1)];
  if (e.Logo) e.Logo->Stop();
  e.Logo.reset();
  e.Logo_File = e.Empire->Get_Empire_Data().Get_Flag_File(File_Name_Full);
  if (!Display_Object || e.Logo_File.empty()) return;
  const std::string name = "TDC_Dlg_Message_f_arr_srf_empire_main_bitmap_" + std::to_string(entry);
  if (!Display_Object->Create_Surface(e.Logo_File, e.Logo, name, 1)) e.Logo.reset();
}

void TDC_Dlg_Game_Setup::m_Page_2_Button(std::int32_t number) {
  const std::int32_t selected = std::int16_t(f_empire_list->Get_Selected_Index());
  // Selected rows count from 1, so 0 or a negative index means no usable row, and remove and save
  // then do nothing.
  const bool row = selected >= 1 && std::size_t(selected) <= f_entries.size();
  if (number == 8) {
    // The players' settings are written to the game options before an entry is added, loaded or
    // edited, so that the options match what the page shows at that moment.
    Store_Settings(false, true);
    Open_Player_Setup(false, 0);
  }
  if (number == 9) Edit_Selected_Player();
  if (number == 10 && row) Remove_Player(selected);
  if (number == 11) {
    Store_Settings(false, true);
    Open_Load_Save_Dlg(3, nullptr, nullptr);
  }
  if (number == 12 && row) {
    TGame_Setup_Entry& e = f_entries[std::size_t(selected - 1)];
    // The entry keeps ownership of its empire and race; the dialog is handed plain pointers to
    // them.
    Open_Load_Save_Dlg(4, e.Empire.get(), e.Race.get());
  }
}

void TDC_Dlg_Game_Setup::Edit_Selected_Player() {
  const std::int32_t row = std::int16_t(f_empire_list->Get_Selected_Index());
  if (row < 1 || std::size_t(row) > f_entries.size()) return;
  // The answer to the password question comes later, in Message_Input_Result, so the row is
  // remembered here rather than read again from a selection that may have changed.
  f_password_row = row;
  const TEmpire& empire = *f_entries[std::size_t(row - 1)].Empire;
  if (!empire.Has_Password()) {
    Edit_Player(row);
    return;
  }
  const std::string prompt = Replace_Text(Host_Lobby_Text(91), Host_Lobby_Text(92),
                                          empire.Get_Empire_Full_Name(), Replace_All);
  Show_Input_Message(Host_Lobby_Text(90), prompt, Host_Lobby_Text(93), std::string(),
                     Password_Message, true, 1);
}

// The typed password must be the empire's exactly, letter case included.
void TDC_Dlg_Game_Setup::Message_Input_Result(std::int32_t value, std::uint8_t result,
                                              const std::string& text) {
  if (value != Password_Message || result != 1) return;
  const std::int32_t row = f_password_row;
  // The row is checked again because it was stored when the question was asked.
  if (row < 1 || std::size_t(row) > f_entries.size()) return;
  if (f_entries[std::size_t(row - 1)].Empire->Password_Matches(text))
    Edit_Player(row);
  else
    Show_Message(Host_Lobby_Text(94), Host_Lobby_Text(95));
}

void TDC_Dlg_Game_Setup::Edit_Player(std::int32_t row) {
  if (row <= 0) return;
  Store_Settings(false, true);
  Open_Player_Setup(true, row);
}

// Opens the single player window, for an existing entry or a new one. A new entry is appended
// before the window opens, so both cases work on a real entry; Kill_Child_Control takes it out
// again unless the window closes with OK.
void TDC_Dlg_Game_Setup::Open_Player_Setup(bool editing, std::int32_t row) {
  if (f_player_setup) return;
  if (editing && (row < 1 || std::size_t(row) > f_entries.size())) return;
  if (!editing) {
    TGame_Setup_Entry entry;
    entry.Empire = std::make_unique<TEmpire>();
    entry.Race = std::make_unique<TRace>();
    entry.Empire->Get_Research().Apply_Starting_Levels(1, entry.Race.get());
    f_entries.push_back(std::move(entry));
    row = std::int32_t(f_entries.size());
  }
  f_adding = !editing;
  f_editing_entry = row;
  // The reference is taken only after the push_back above, which may move the vector's elements
  // and would leave an earlier reference dangling.
  TGame_Setup_Entry& entry = f_entries[std::size_t(row - 1)];
  f_player_setup = std::make_unique<TDC_Dlg_Player_Setup>(f_direct_x, f_main_form);
  f_player_setup->Set_Name_Centered(TDC_Dlg_Player_Setup::Window_Name, true);
  f_player_setup->Set_Up(editing, *entry.Empire, *entry.Race);
  f_player_setup->Allow_Computer_Control(!f_computer_forbidden);
  f_player_setup->Set_Visible(true);
  Add_Child_Control(f_player_setup.get());
  Set_Hidden_Behind_Child(true);
}

// Closing the player window ends here. OK copies its result into the entry and reloads logo and
// list, since flag and names may have changed. Any other result drops an entry that was being
// added and leaves an edited one as it was.
void TDC_Dlg_Game_Setup::Kill_Child_Control(const std::string& name) {
  TDC_Dlg_Base_Main::Kill_Child_Control(name);
  if (name != TDC_Dlg_Player_Setup::Window_Name || !f_player_setup) return;
  f_player_setup->Set_Visible(false);
  const std::int32_t entry = f_editing_entry;
  const bool valid = entry >= 1 && std::size_t(entry) <= f_entries.size();
  if (valid && f_player_setup->f_close_result == TDC_Dlg_Player_Setup::OK_Result) {
    bool editing = false;
    TEmpire* empire = nullptr;
    TRace* race = nullptr;
    // The result is copied into the entry's own objects while the window still exists; the window
    // is destroyed only after that.
    f_player_setup->Get_Result(editing, empire, race);
    TGame_Setup_Entry& e = f_entries[std::size_t(entry - 1)];
    if (empire) e.Empire->Assign(*empire);
    if (race) e.Race->Assign(*race, race->Id);
    Load_Player_Logo(entry);
    Refresh_Empire_List();
  } else if (valid && f_adding) {
    Remove_Player(entry);
  }
  f_player_setup.reset();
  f_adding = false;
  f_editing_entry = 0;
  Set_Hidden_Behind_Child(false);
}

// Later entries move down one: with four entries, removing 2 turns the old 3 into 2. An entry
// number kept from before the call may then mean another player.
void TDC_Dlg_Game_Setup::Remove_Player(std::int32_t entry) {
  if (entry < 1 || std::size_t(entry) > f_entries.size()) return;
  TGame_Setup_Entry& e = f_entries[std::size_t(entry - 1)];
  if (e.Logo) e.Logo->Stop();
  f_entries.erase(f_entries.begin() + (entry - 1));
  Refresh_Empire_List();
}

void TDC_Dlg_Game_Setup::m_Add_Loaded_Empire(const TLoad_Save_Result& result) {
  std::int32_t reason = 0;
  // The null tests come first, so the budget check sees only a complete pair. It shows its own
  // message on refusal, and the reason is not needed here.
  if (!result.Empire || !result.Race ||
      !Check_Player_Fits_Game(result.Empire, result.Race, true, reason))
    return;
  // Add_Entry copies both objects, so the entry does not depend on the loaded ones. The logo is
  // loaded under the number it returns.
  const std::int32_t entry = Add_Entry(*result.Empire, *result.Race);
  Load_Player_Logo(entry);
  Refresh_Empire_List();
}
