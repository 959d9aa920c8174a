// The viewer's lists sample: a screen of twelve lists (plain, options,
// selections, bullets, a picture grid, alliance rules, a treaty and a
// multi-line box) filled from samples, and the main form's frame and input
// routing over them.
#include "tools/media_view/Lists_Sample.h"

#include <chrono>
#include <cstdio>
#include <vector>

#include "common_music/Sound_DSWaveFiles.h"
#include "common_music/Sound_Main.h"
#include "core/Global.h"
#include "core/MachineOptions.h"
#include "core/Path_Settings.h"
#include "empire/Politics_AllianceRules.h"
#include "empire/Politics_TreatyElements.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_MainFonts.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"
#include "platform/Font_Registry.h"
#include "platform/Input_Events.h"
#include "platform/Sound_Device.h"
#include "ui/toolkit/DC_Alliance_Rules_List.h"
#include "ui/toolkit/DC_Bullet_List.h"
#include "ui/toolkit/DC_Image_List.h"
#include "ui/toolkit/DC_MultiLine_EditText.h"
#include "ui/toolkit/DC_Option_List.h"
#include "ui/toolkit/DC_Selection_List.h"

namespace {

// Shows twelve kinds of list side by side, filled with fixed samples, so that drawing and input
// can be tried on all of them at once. The screen's constructor places the lists in a grid of four
// columns and three rows, then the Fill_ methods load them and attach callbacks that write the
// player's actions to the log. TLists_Sample owns the screen and the input queue: Start builds
// them after the services, Frame routes input, runs timers and draws, and Stop takes all down in
// reverse.
constexpr int Lists_Cell_Width = 250, Lists_Cell_Height = 245, Lists_Margin = 6;

// Eighteen words, a length Fill_Plain repeats as a bare 18 in its modulo; change both together.
// Other Fill_ methods pick words by index, up to 9.
const char* const Lists_Sample_Words[] = {
    "Aldren Reach", "Brask Hollow", "Cindral",    "Dovehaven",  "Eskar Drift", "Fennmoor",
    "Galt Spire",   "Harrowmere",   "Istrelle",   "Jorun Gate", "Kessa Prime", "Lumen Fold",
    "Marrowby",     "Nythe",        "Orsk Basin", "Pell Cross", "Quarn",       "Rostavel"};

}  // namespace

// The lists are plain members, so they live exactly as long as the screen, and the tree only gets
// their addresses. They are built with a null host, since this sample has none.
class TLists_Sample_Screen : public TDisplay_Class {
 public:
  explicit TLists_Sample_Screen(TXDirectX* dx)
      : TDisplay_Class(dx, nullptr, Kind_Window),
        m_plain(dx, nullptr),
        m_options(dx, nullptr),
        m_option_selection(dx, nullptr),
        m_outline(dx, nullptr),
        m_selection(dx, nullptr),
        m_selection_outline(dx, nullptr),
        m_bullets(dx, nullptr),
        m_headers(dx, nullptr),
        m_grid(dx, nullptr),
        m_rules_list(dx, nullptr),
        m_treaty_list(dx, nullptr),
        m_box(dx, nullptr) {
    Set_Name_And_Bounds("Dlg Lists Sample", 0, 0, 1023, 767, false);
    Set_Visible(true);
    // The two arrays run in parallel: entry i of one names entry i of the other, and i also
    // decides the cell. A new list needs an entry in both and a higher loop bound.
    TDC_List* lists[] = {&m_plain,     &m_options,           &m_option_selection, &m_outline,
                         &m_selection, &m_selection_outline, &m_bullets,          &m_headers,
                         &m_grid,      &m_rules_list,        &m_treaty_list,      &m_box};
    const char* names[] = {"Plain",   "Options",        "Option Groups", "Option Outline",
                           "Choices", "Choice Outline", "Bullets",       "Headers",
                           "Grid",    "Rules",          "Treaty",        "Notes"};
    for (int i = 0; i < 12; ++i) {
      TDC_List& list = *lists[i];
      // Column is i % 4 and row is i / 4. For i = 5, "Choice Outline", that is column 1 and row 1,
      // so left is 6 + 256 = 262 and top is 6 + 251 = 257.
      list.Set_Name_And_Bounds(std::string("Sample ") + names[i],
                               Lists_Margin + (i % 4) * (Lists_Cell_Width + Lists_Margin),
                               Lists_Margin + (i / 4) * (Lists_Cell_Height + Lists_Margin),
                               Lists_Cell_Width, Lists_Cell_Height);
      list.Set_Visible(true);
      Add_Child_Control(&list);
    }
    Fill_Plain();
    Fill_Options();
    Fill_Selections();
    Fill_Bullets();
    Fill_Grid();
    Fill_Agreements();
    m_box.Set_Text("Type here: the text wraps into lines and always grows at its end.");
    // Gives the box the keyboard from the start, after it has been placed and joined to the tree,
    // so typing works without a click first.
    m_box.Give_Focus();
  }

 private:
  // The words repeat after 18 items but the number goes on, so each text stays unique: i = 0 gives
  // "Aldren Reach 1" and i = 18 gives "Aldren Reach 19". The key is the same number as text.
  void Fill_Plain() {
    for (int i = 0; i < 100; ++i)
      m_plain.Add_Item(std::string(Lists_Sample_Words[i % 18]) + " " + std::to_string(i + 1),
                       std::to_string(i + 1), 0);
    m_plain.Set_Text_Shadow(0, 0, 0);
    // The callbacks capture nothing and work from their arguments alone, so they do not depend on
    // the screen's life. Only this one writes the key.
    m_plain.f_on_select = [](const std::string& n, int i, const std::string& t,
                             const std::string& k) {
      Sample_Log("select " + n + " " + std::to_string(i) + " " + t + " key " + k);
    };
    m_plain.f_on_right_click = [](const std::string& n, int i, const std::string& t,
                                  const std::string&) {
      Sample_Log("right " + n + " " + std::to_string(i) + " " + t);
    };
    m_plain.f_on_double_click = [](const std::string& n, int i, const std::string& t,
                                   const std::string&) {
      Sample_Log("double " + n + " " + std::to_string(i) + " " + t);
    };
  }
  // Options follow the header they belong to, and their keys are built from its number: 11 and 12
  // under group 1, 21 to 23 under group 2. Keys stay distinct across the list that way.
  void Fill_Options() {
    m_options.Add_Group_Header("Sound", 1, 1);
    m_options.Add_Option("Music", "", 11, true);
    m_options.Add_Option("Effects", "Short sounds for clicks and alerts.", 12, true);
    m_options.Add_Group_Header("Game speed", 2, 2);
    m_options.Add_Option("Slow", "", 21, false);
    m_options.Add_Option("Normal", "", 22, true);
    m_options.Add_Option("Fast", "", 23, false);
    m_options.f_on_option_changed = [](const std::string& n, int g, int o, int s) {
      Sample_Log("option " + n + " " + std::to_string(g) + "/" + std::to_string(o) + " " +
                 std::to_string(s));
    };
    m_option_selection.Add_Group_Header("Reports", 1, 1, true);
    m_option_selection.Add_Option("Battles", "", 11, true);
    m_option_selection.Add_Option("Trade", "", 12, false);
    m_option_selection.Add_Group_Header("Map", 2, 2, false);
    m_option_selection.Add_Option("Sectors", "", 21, true);
    m_option_selection.Add_Option("Routes", "", 22, false);
    // Starts at 1 so that the number can serve as the option's key; word 0 is left out. Odd
    // numbers are switched on, that is 1, 3 and 5.
    for (int i = 1; i <= 5; ++i) {
      m_outline.Add_Option(Lists_Sample_Words[i], i, i % 2 == 1);
      // The column text is tied to its option by the key i, so the option is added first. The
      // amounts run from 120 to 600.
      m_outline.Add_Column_Text(i, std::to_string(i * 120), 230, 2);
    }
    m_outline.Add_Description("Columns on the right end where their offsets say.");
  }
  // The values run on from 1 to 9 across both headers, so the value passed to the callback is
  // enough to tell which item was meant.
  void Fill_Selections() {
    m_selection.Add_Header("Cargo");
    m_selection.Add_Amount_Item("Troops", "t", 1, true, 12);
    m_selection.Add_Amount_Item("Minerals", "m", 2, false, 1999999990);
    m_selection.Add_Item_With_Description("Colonists", "Settlers for a new world.", 3, false);
    m_selection.Add_Header("Escort");
    // Word index and item value are the same number here, 4 to 9, carrying on after the three
    // cargo items.
    for (int i = 4; i <= 9; ++i) m_selection.Add_Item_With_Key(Lists_Sample_Words[i], "", i, false);
    m_selection.f_header_bar = true;
    m_selection.f_amount_offset = 110;
    m_selection.f_on_selection_changed = [](const std::string& n, int v) {
      Sample_Log("choose " + n + " " + std::to_string(v));
    };
    m_selection_outline.Add_Item_With_Subtext("Small galaxy", "Few systems, quick games.", 1, true);
    m_selection_outline.Add_Item_With_Subtext("Large galaxy", "Room for many empires.", 2, false);
    m_selection_outline.Add_Description("The size decides how many systems there are.");
  }
  void Fill_Bullets() {
    for (int i = 0; i < 6; ++i)
      m_bullets.Add_Item(std::string(Lists_Sample_Words[i]) +
                             " lies on the rim, two warp points from the core worlds.",
                         "", 0);
    // The headed list is built row by row: a header first, then what belongs under it, so moving a
    // call moves its row to another section.
    m_headers.Add_Header("Hull", 1);
    m_headers.Add_Bullet_Item("Armour plates on every face", 1);
    m_headers.Add_Bullet_Item("Room for four components", 1);
    m_headers.Add_Header("Engines", 2);
    m_headers.Add_Pair("Speed", "6 sectors");
    m_headers.Add_Pair("Supply", "1,200 units");
    m_headers.Add_Note("Needs a drive to move at all.");
    m_headers.Add_Space(10);
    m_headers.Add_Top_Level_Item("Built at any shipyard", 1);
  }
  void Fill_Grid() {
    m_grid.Set_Grid_Layout(46, 34, 8, 6, 2, 2, 4, 5);
    // The values 1 to 30 are all the grid knows of its cells; the draw callback turns them into
    // colours, so no picture has to be loaded.
    for (int v = 1; v <= 30; ++v) m_grid.Add_Image(v);
    m_grid.f_on_draw_cell = [](const std::string&, int, int, int x, int y, int w, int h, int v,
                               bool selected, bool hovered) {
      // Without a display object there is nothing to draw on, so the cell is skipped.
      if (!Display_Object) return;
      // Both colour parts stay within a byte for the values used: red goes from 66 at v = 1 to 240
      // at v = 30, green from 196 down to 80. From v = 33 red would pass 255 and wrap round to a
      // dark shade.
      const auto c = static_cast<std::uint8_t>(60 + v * 6);
      Display_Object->Fill_Rect_RGB(RECT{x, y, x + w, y + h}, c,
                                    static_cast<std::uint8_t>(200 - v * 4), 120);
      // A bar over the lowest 4 pixels marks the cell, so it must be drawn after the fill. A cell
      // that is both selected and hovered gets the yellow of the selection, not the white.
      if (selected || hovered)
        Display_Object->Fill_Rect_RGB(RECT{x, y + h - 4, x + w, y + h}, 255, selected ? 240 : 255,
                                      selected ? 120 : 255);
    };
    m_grid.f_on_cell_selected = [](const std::string& n, int v, int c, int r, int b) {
      Sample_Log("cell " + n + " " + std::to_string(v) + " at " + std::to_string(c) + "," +
                 std::to_string(r) + " button " + std::to_string(b));
    };
  }
  // Each agreement is cleared, filled and only then given to its list. The lists receive
  // addresses, which is why m_rules and m_treaty are members and not locals of this method.
  void Fill_Agreements() {
    m_rules.Clear();
    m_rules.Set_Name("Concord of the Rim");
    m_rules.Set_Flag_Picture("aegis_allianceflag_set.bmp");
    for (int rule : {1, 4, 8, 10, 19}) m_rules.Set_Rule(rule, true, 1);
    m_rules_list.Show_Rules(&m_rules);
    m_treaty.Clear();
    m_treaty.Set_Name("Pact of Open Lanes");
    for (int element : {1, 8, 11}) m_treaty.Set_Element(element, true, 1);
    m_treaty_list.Show_Treaty(&m_treaty);
  }

  TDC_List m_plain;
  TDC_Option_List m_options;
  TDC_Option_Selection_List m_option_selection;
  TDC_Option_Outline_List m_outline;
  TDC_Selection_List m_selection;
  TDC_Selection_Outline_List m_selection_outline;
  TDC_Bullet_List m_bullets;
  TDC_Bullet_Header_List m_headers;
  TDC_Image_List m_grid;
  TDC_Alliance_Rules_List m_rules_list;
  TDC_Treaty_Elements_List m_treaty_list;
  TDC_MultiLine_EditText m_box;
  TAlliance_Rules m_rules;
  TTreaty_Elements m_treaty;
};

TLists_Sample::TLists_Sample() = default;
// Covers a caller that never stopped the sample; after an earlier Stop it does nothing.
TLists_Sample::~TLists_Sample() {
  Stop();
}

// If the services fail nothing is built and m_started stays false. m_last_time goes back to 0 so
// that no time from an earlier run is carried into the first frame.
bool TLists_Sample::Start(TXDirectX& dx, const std::string& program_folder) {
  if (!Start_Sample_Services(dx, program_folder)) return false;
  m_input = std::make_unique<TInput_Event_Queue>();
  m_screen = std::make_unique<TLists_Sample_Screen>(&dx);
  m_last_time = 0;
  m_started = true;
  Sample_Log("started");
  return true;
}

// m_double_click_seen is a member so that its value lasts from one frame to the next.
void TLists_Sample::Route_Input() {
  Route_Sample_Input(*m_screen, *m_input, m_double_click_seen);
}

// Input and timers come before the drawing, so the picture shows their effects in the same frame;
// the flip comes last to present it. Before Start and after Stop there is no screen, hence the
// first test.
void TLists_Sample::Frame(TXDirectX& dx) {
  if (!m_started) return;
  Route_Input();
  m_screen->TimerFired(Sample_Elapsed(m_last_time));
  Draw_Sample_Tree(dx, *m_screen, *m_input);
  // The listener gets the same constant vectors each frame, so it stays where it is whatever
  // happens on the screen.
  Set_3D_Sound_Listener({0, 0, 1}, {0, 1, 0}, {0, 0, 0}, {0, 0, 0});
  dx.Flip3D();
}

// The flag makes a second call harmless. The screen is freed while the services are still running,
// as its lists were built on top of them.
void TLists_Sample::Stop() {
  if (!m_started) return;
  m_started = false;
  m_screen.reset();
  m_input.reset();
  Stop_Sample_Services();
}
