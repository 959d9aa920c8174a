// The host's lobby window: its controls, the player rows, the views and
// the buttons of the lobby's mode.
#include "ui/windows/network/DC_Dlg_TCPIP_Host.h"

#include "core/Path_Settings.h"
#include "empire/EmpireList.h"
#include "media/Display_Object.h"
#include "rules/Main_Strings_Sections.h"
#include "turn/TCPIP_Callbacks.h"
#include "turn/TCPIP_SessionInfo.h"
#include "ui/toolkit/DC_Bullet_List.h"
#include "ui/toolkit/DC_List.h"

namespace {

// Shows the state of f_lobby and leaves the decisions to it: the lobby supplies the texts, the
// current view and which buttons are enabled. The constructor builds the player list, registers
// the lobby as the open one and opens it. From then on Lobby_Changed is the refresh point: it
// resets the buttons, switches between player list and chat, and brings both up to date from
// TCPIP_Session_Information. Button presses and dialog answers travel the other way, through the
// class's overrides into the lobby, and Timer_Step passes the elapsed time on.
constexpr int Host_Window_Help_Kind = 1;

// Panel buttons with their caption and help entries.
const std::vector<std::pair<int, int>> Host_Captions = {{8, 24}, {9, 2},   {10, 3}, {11, 4},
                                                        {12, 5}, {13, 6},  {14, 7}, {15, 8},
                                                        {17, 9}, {18, 21}, {20, 10}};
const std::vector<std::pair<int, int>> Host_Helps = {{8, 9},   {9, 10},  {10, 11}, {11, 12},
                                                     {12, 13}, {13, 14}, {14, 15}, {15, 16},
                                                     {17, 17}, {18, 18}, {20, 19}};

}  // namespace

// The base constructor has already built the chat controls when f_lobby receives this window as
// its screen. The player list is created here, so f_built stays false until it exists, and a
// Lobby_Changed call before that returns at once.
TDC_Dlg_TCPIP_Host::TDC_Dlg_TCPIP_Host(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Dlg_TCPIP_Lobby(direct_x, main_form, Sec::DC_Dlg_TCPIP_Host, Help_Section, 80),
      f_lobby(*this) {
  Load_Background(Path_Settings ? Path_Settings->Get_TCPIP_Host_Picture() : std::string(),
                  Background_Prefix);
  Load_Overlay();
  f_player_list = std::make_unique<TDC_List>(direct_x, main_form);
  f_player_list->Set_Help_Info(Host_Window_Help_Kind, Help_Section, 5, std::string(), 0);
  f_player_list->f_transparent = true;
  f_player_list->f_on_draw_item = [this](const std::string&, std::int32_t index, std::int32_t x,
                                         std::int32_t y, std::int32_t, std::int32_t, bool,
                                         const std::string&, const std::string&, bool) {
    Draw_Player(index, x, y, index == f_player_list->Get_Selected_Index());
  };
  f_player_list->f_on_select = [this](const std::string&, std::int32_t index, const std::string&,
                                      const std::string&) { f_lobby.Select_Row(index); };
  Add_Child_Control(f_player_list.get());
  f_built = true;
  // Needed although the base constructor also positions: a virtual call made there runs the base
  // version, which knows nothing of the player list.
  Position_Contents();
  // Registered before Open, so that code asking for the open lobby while it opens already finds
  // this one.
  TCPIP_Set_Open_Lobbies(&f_lobby, nullptr);
  f_lobby.Open();
  Lobby_Changed();
}

TDC_Dlg_TCPIP_Host::~TDC_Dlg_TCPIP_Host() {
  f_lobby.Close();
  // Clears the registration only if it still names this lobby; one that another window has set
  // since then is kept.
  if (TCPIP_Open_Lobby() == &f_lobby) TCPIP_Set_Open_Lobbies(nullptr, nullptr);
  if (f_overlay) f_overlay->Stop();
}

// Replaces the overlay picture. Without Display_Object or a file name f_overlay stays null, and
// Draw_Contents then leaves out the chat strips.
void TDC_Dlg_TCPIP_Host::Load_Overlay() {
  if (f_overlay) f_overlay->Stop();
  f_overlay.reset();
  const std::string file = Path_Settings ? Path_Settings->Get_TCPIP_Player_Picture() : "";
  if (Display_Object && !file.empty())
    Display_Object->Create_Surface(file, f_overlay, Overlay_Name, 1);
}

// The overlay is reloaded along with the base surfaces, but the result reports only the base's
// success.
bool TDC_Dlg_TCPIP_Host::Load_Surfaces() {
  const bool ok = TDC_Dlg_TCPIP_Lobby::Load_Surfaces();
  Load_Overlay();
  return ok;
}

void TDC_Dlg_TCPIP_Host::Position_Contents() {
  TDC_Dlg_TCPIP_Lobby::Position_Contents();
  if (f_player_list)
    f_player_list->Set_Name_And_Bounds(Player_List_Name, f_left + Players_Left, f_top + Players_Top,
                                       Players_Width, Players_Height);
}

void TDC_Dlg_TCPIP_Host::Enable_All_Controls(bool enable) {
  TDC_Dlg_TCPIP_Lobby::Enable_All_Controls(enable);
  if (f_player_list && f_player_list->f_enabled != enable) f_player_list->Set_Enabled(enable);
}

// Rebuilds the help areas for the current view. The old ones are cleared first, or the areas of
// both views would pile up. The three areas at the top left belong to both views; after them come
// either the two chat areas or the five column headers.
void TDC_Dlg_TCPIP_Host::Add_View_Help() {
  Clear_Help_Area_Regions();
  Add_Help_Area_Region(Host_Window_Help_Kind, Help_Section, 2, std::string(), 0, 24, 46, 283, 42);
  Add_Help_Area_Region(Host_Window_Help_Kind, Help_Section, 3, std::string(), 0, 24, 89, 283, 42);
  Add_Help_Area_Region(Host_Window_Help_Kind, Help_Section, 4, std::string(), 0, 24, 175, 283, 57);
  if (f_lobby.Chat_View()) {
    Add_Help_Area_Region(Host_Window_Help_Kind, Help_Section, 6, std::string(), 0, 21, 246, 751,
                         23);
    Add_Help_Area_Region(Host_Window_Help_Kind, Help_Section, 7, std::string(), 0, 21, 721, 168,
                         23);
    return;
  }
  const RECT headers[5] = {{21, 246, 86, 267},
                           {87, 246, 252, 268},
                           {253, 246, 413, 269},
                           {414, 246, 574, 270},
                           {575, 246, 772, 271}};
  // Turns each rectangle into position and size and gives it help entry 21 + n. For n = 1, {87,
  // 246, 252, 268} becomes left 87, top 246, width 165, height 22 with entry 22.
  for (int n = 0; n < 5; ++n)
    Add_Help_Area_Region(Host_Window_Help_Kind, Help_Section, 21 + n, std::string(), 0,
                         headers[n].left, headers[n].top, headers[n].right - headers[n].left,
                         headers[n].bottom - headers[n].top);
}

void TDC_Dlg_TCPIP_Host::Lobby_Changed() {
  if (!f_built) return;
  std::vector<std::pair<int, int>> captions = Host_Captions;
  std::vector<std::pair<int, int>> helps = Host_Helps;
  // Index 4 is the pair for button 12 in both tables, so their order matters. The lobby chooses
  // this caption; with anything but the usual 5 the help entry changes from 13 to 26. Copies are
  // edited, which leaves the constant tables intact for the next call.
  captions[4].second = f_lobby.Player_Actions_Caption();
  if (f_lobby.Player_Actions_Caption() != 5) helps[4].second = 26;
  Set_Lobby_Buttons(captions, helps, [this](int button) { return f_lobby.Button_Enabled(button); });
  const bool chat = f_lobby.Chat_View();
  Show_Chat_Controls(chat);
  f_player_list->Set_Visible(!chat);
  // The empty list test covers the first call: f_shown_chat_view starts false, so opening in the
  // player view would not count as a change. It has to come before Fill_Players, which adds the
  // rows.
  if (chat != f_shown_chat_view || f_player_list->Get_Item_Count() == 0) Add_View_Help();
  f_shown_chat_view = chat;
  Fill_Players();
  if (TCPIP_Session_Information) Show_Chat_Lines(TCPIP_Session_Information->Host_Chat_Lines);
}

// Rebuilds the rows in slot order, so list row and session slot are the same number, counted from
// 1. Draw_Player relies on this when it uses the row index as a slot.
void TDC_Dlg_TCPIP_Host::Fill_Players() {
  const std::int32_t selected = f_player_list->Get_Selected_Index();
  const std::int32_t count =
      TCPIP_Session_Information ? TCPIP_Session_Information->Player_Count() : 0;
  f_player_list->Clear_Items();
  for (std::int32_t slot = 1; slot <= count; ++slot)
    f_player_list->Add_Item(std::to_string(TCPIP_Session_Information->Player(slot).Player_Number),
                            std::to_string(slot), Player_Item_Height);
  // Keeps the selection if its row still exists, otherwise takes the first row, or 0 for an empty
  // list. With 3 players, a selected 2 stays 2 and a selected 5 becomes 1. The lobby is told the
  // row in each case, 0 included.
  const std::int32_t row = count == 0 ? 0 : selected >= 1 && selected <= count ? selected : 1;
  if (row > 0) f_player_list->Set_Selected_Index(row);
  f_lobby.Select_Row(row);
}

void TDC_Dlg_TCPIP_Host::Draw_Player(std::int32_t index, std::int32_t x, std::int32_t y,
                                     bool selected) {
  // The session can hold fewer players than when the rows were filled, so the index is checked
  // against the present count.
  if (!TCPIP_Session_Information || index < 1 || index > TCPIP_Session_Information->Player_Count())
    return;
  const TTCPIP_Player_Info& player = TCPIP_Session_Information->Player(index);
  const TEmpire* empire = Empire_List ? Empire_List->Get_Empire(player.Player_Number) : nullptr;
  if (Display_Object && empire)
    Display_Object->Draw_Empire_Main_Bitmap(x, y, player.Player_Number, 3, false);
  // The empires of this game keep no e-mail address: that column stays empty.
  const std::string texts[5] = {std::string(), player.Empire_Name, player.Player_Name,
                                std::string(), player.Status};
  Set_Text_Font(Line_Font);
  // Column 0 holds the empire's picture, so texts start at 1. With the list's left edge at 24, the
  // offsets 63, 229, 390 and 551 give 87, 253, 414 and 575, the left edges of the header areas in
  // Add_View_Help. Changing one means changing the other.
  for (int n = 1; n < 5; ++n) {
    if (selected) Set_Text_Color(TDisplay_Object::Setting_Color_38());
    Add_Text_To_Draw(x + Column_Lefts[n], y + 4, texts[n]);
  }
}

void TDC_Dlg_TCPIP_Host::Draw_Contents() {
  Draw_Line(Date_Top, f_lobby.Date_Text());
  Draw_Line(Connection_Top, f_lobby.Connection_Text());
  Draw_Line(Status_Top, f_lobby.Status_Text());
  // Each strip is both the source rectangle in the overlay and, moved by the window's corner, the
  // target, so the overlay picture must share the window's layout.
  if (!f_lobby.Chat_View() || !Display_Object || !f_overlay) return;
  for (const RECT& strip : Chat_Strips)
    Display_Object->Draw_Surface_Rect(f_left + strip.left, f_top + strip.top, strip,
                                      f_overlay->DDBS());
}

void TDC_Dlg_TCPIP_Host::Timer_Step(double elapsed) {
  TDC_Dlg_TCPIP_Lobby::Timer_Step(elapsed);
  f_lobby.Timer(elapsed);
  // Asked after the lobby's Timer, so processing that starts in this step gets its first
  // Processing_Step at once.
  if (f_lobby.Processing()) Processing_Step(elapsed);
}
