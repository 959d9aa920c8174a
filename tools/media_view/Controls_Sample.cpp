// The viewer's controls sample: its screen (the root of the control tree,
// with the help display in a corner and the modal dialog it opens and
// frees), its draggable window of buttons and edit fields, and the frame
// and input routing of the game's main form.
#include "tools/media_view/Controls_Sample.h"

#include <chrono>
#include <cstdio>
#include <vector>

#include "common_music/Sound_DSWaveFiles.h"
#include "common_music/Sound_Main.h"
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/MachineOptions.h"
#include "core/Path_Settings.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_MainFonts.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"
#include "platform/Font_Registry.h"
#include "platform/Input_Events.h"
#include "platform/Sound_Device.h"
#include "ui/toolkit/DC_Button.h"
#include "ui/toolkit/DC_EditText.h"
#include "ui/toolkit/Host_Form.h"

namespace {

constexpr int Sample_Tick_Sound = 14, Sample_Open_Sound = 15, Sample_Close_Sound = 16;
// The dialog gives itself this name and the screen's Kill_Child_Control compares against it, so
// both must go on using the one constant.
constexpr const char* Sample_Dialog_Name = "Dlg Sample Modal";

// The controls need a host form. This one has no main screen behind it, so it logs a zoom request
// and does nothing for the other calls.
class TControls_Sample_Host : public THost_Form {
 public:
  void Simple_Main_Drawing_Sequence() override {}
  void Launch_Zoom_Dlg(const std::string& picture_file) override {
    Sample_Log("zoom " + picture_file);
  }
  void Full_Window_Opened() override {}
  void Full_Window_Closed() override {}
};

// A click on "Sample Quit" with button 1 and shift 0 gives "click Sample Quit button 1 shift 0".
// std::to_string turns the 8-bit shift into digits, where streaming it would give a character.
void Sample_Log_Click(const std::string& name, std::int32_t button, std::uint8_t shift) {
  Sample_Log("click " + name + " button " + std::to_string(button) + " shift " +
             std::to_string(shift));
}

// A text button of a sheet with its caption, placed later.
std::unique_ptr<TDC_Text_Button> Sample_Text_Button(TXDirectX* dx, THost_Form* host,
                                                    std::uint32_t style, std::uint32_t cell,
                                                    const std::string& caption) {
  // The caller owns the button and still has to name it, place it and add it to a parent.
  auto button = std::make_unique<TDC_Text_Button>(dx, host);
  button->Set_Style(style);
  button->Set_Image_Index(cell);
  button->Set_Caption(caption);
  button->Set_Visible(true);
  return button;
}

// The modal dialog: it sounds when it opens and when it is freed, and
// closes itself by its button or by Escape.
class TControls_Sample_Dialog : public TDisplay_Class {
 public:
  TControls_Sample_Dialog(TXDirectX* dx, THost_Form* host)
      : TDisplay_Class(dx, host, Kind_Window),
        m_ok(Sample_Text_Button(dx, host, 10, 1, "Close me")) {
    Play_Sound_Effect(Sample_Open_Sound, 0);
    // The handler only marks the dialog for closing. Freeing it here would destroy the button, and
    // with it the function object that is still running. The screen frees the dialog later, in
    // Kill_Child_Control.
    m_ok->f_on_click = [this](const std::string& name, std::int32_t b, std::uint8_t s) {
      Sample_Log_Click(name, b, s);
      Set_Kill_Object(true);
    };
    Add_Child_Control(m_ok.get());
    Set_Name_Centered(Sample_Dialog_Name, true);
  }
  // The closing sound belongs to the destructor, so it is asked for on every way out: the button,
  // Escape, or the screen being freed with the dialog still open.
  ~TControls_Sample_Dialog() override {
    m_ok.reset();
    Play_Sound_Effect(Sample_Close_Sound, 0);
  }
  std::int32_t Get_Width() override { return 300; }
  std::int32_t Get_Height() override { return 140; }
  // Children are placed in screen coordinates, so the offsets are added to the dialog's own
  // corner: a dialog at 362, 314 puts its button at 448, 404.
  void Position_Children() override {
    m_ok->Set_Name_And_Position("Dlg Sample Modal Button Close", f_left + 86, f_top + 90);
  }
  bool Handle_Key_Down(std::uint16_t& key, std::uint8_t) override {
    // 27 is the Escape key. It takes the same way out as the button, but without a click line in
    // the log; any other key is reported as not handled.
    if (key != 27) return false;
    Set_Kill_Object(true);
    return true;
  }
  void Draw_Control() override {
    Display_Object->Fill_Rect_RGB(RECT{f_left, f_top, f_left + f_width, f_top + f_height}, 70, 40,
                                  40);
    Set_Text_Font(4);
    Add_Text_To_Draw(f_left + 20, f_top + 20, "A modal dialog");
    Set_Text_Font(1);
    Add_Text_To_Draw(f_left + 20, f_top + 50, "Presses go only here until it closes.");
  }

 private:
  std::unique_ptr<TDC_Text_Button> m_ok;
};

// The draggable window with one control of every kind.
class TControls_Sample_Window : public TDisplay_Class {
 public:
  // The window does not own the dialog, so it asks through this hook, which the screen fills in.
  // While the hook is empty, a click on the button is only logged.
  std::function<void()> f_on_open_dialog;
  // Set by the Quit button and never cleared. The sample's Finished reads it through the screen's
  // Quit.
  bool f_quit = false;

  // Position_Children uses the jewel and the two repeat buttons without testing them, so every
  // control is made before the window is given its bounds.
  TControls_Sample_Window(TXDirectX* dx, THost_Form* host) : TDisplay_Class(dx, host, Kind_Window) {
    Make_Picture_Buttons(dx, host);
    Make_Text_Buttons(dx, host);
    Make_Panel_Buttons(dx, host);
    Make_Fields(dx, host);
    Set_Name_And_Bounds("Dlg Controls Sample", 150, 120, 720, 420, false);
    // The drag area is relative to the window and has the size of the title bar that Draw_Control
    // fills, 720 by 30; the two have to change together.
    Set_Drag_Area(0, 0, 720, 30);
    Add_Help_Area_Region(1, 2, 1, "", 0, 0, 0, 720, 30);
    // The last four numbers frame the edit fields: 250 to 470 across and 150 to 290 down, around
    // fields that cover 260 to 460 and 154 to 278.
    Add_Help_Area_Region(1, 3, 4, "", 0, 250, 150, 220, 140);
  }

  // Logs what the frame changed: typed texts and the window's place.
  void Log_Changes() {
    // The flag is cleared as the text is logged, so an edit gives one line and not one in every
    // frame. Several changes within one frame share a line that shows the final text.
    for (const auto& field : m_fields)
      if (field->f_changed) {
        field->f_changed = false;
        Sample_Log("text " + field->f_name + " " + field->f_text);
      }
    // The remembered place starts at -1, -1, so the first call logs the opening position, and
    // later calls log only after a move.
    if (f_left != m_logged_left || f_top != m_logged_top) {
      m_logged_left = f_left;
      m_logged_top = f_top;
      Sample_Log("window at " + std::to_string(f_left) + " " + std::to_string(f_top));
    }
  }

  void Position_Children() override {
    // The setter takes a name together with the position, so each control's present name is handed
    // back to it unchanged.
    const auto at = [this](TDC_Button& b, int x, int y) {
      b.Set_Name_And_Position(b.f_name, f_left + x, f_top + y);
    };
    at(*m_jewel, 20, 50);
    at(*m_up, 70, 52);
    at(*m_down, 100, 52);
    // The rows follow from the index: the text buttons start at x 20, 170, 320 and 470, and the
    // panel buttons at y 150, 184, 218 and 252.
    for (std::size_t i = 0; i < m_text_buttons.size(); ++i)
      at(*m_text_buttons[i], 20 + int(i) * 150, 100);
    for (std::size_t i = 0; i < m_panels.size(); ++i) at(*m_panels[i], 20, 150 + int(i) * 34);
    // The fields use the same 34 pixel step as the panel buttons but start 4 lower, at 154, so
    // each stands beside its panel button.
    for (std::size_t i = 0; i < m_fields.size(); ++i)
      m_fields[i]->Set_Name_And_Bounds(m_fields[i]->f_name, f_left + 260, f_top + 154 + int(i) * 34,
                                       200, 22);
  }

  void Draw_Control() override {
    TDisplay_Object& d = *Display_Object;
    d.Fill_Rect_RGB(RECT{f_left, f_top, f_left + f_width, f_top + f_height}, 24, 34, 52);
    d.Fill_Rect_RGB(RECT{f_left, f_top, f_left + f_width, f_top + 30}, 50, 70, 110);
    // The boxes reach 2 pixels past each field on the left and right. They are filled after the
    // window's background, which would otherwise cover them.
    for (const auto& field : m_fields)
      d.Fill_Rect_RGB(RECT{field->f_left - 2, field->f_top, field->f_left + field->f_width + 2,
                           field->f_top + field->f_height},
                      8, 12, 20);
    Set_Text_Font(4);
    Add_Text_To_Draw(f_left + 10, f_top + 6, "Controls (drag me by this bar)");
    Set_Text_Font(3);
    Add_Text_To_Draw(f_left + 135, f_top + 56, "Repeats: " + std::to_string(m_repeats));
    // The labels repeat the layout of the fields by hand: 20 pixels to the right of their edge at
    // 460, and 4 below the top of each, so 158 goes with 154. Moving the fields means moving these
    // too.
    Add_Text_To_Draw(f_left + 480, f_top + 158, "Text");
    Add_Text_To_Draw(f_left + 480, f_top + 192, "Digits only");
    Add_Text_To_Draw(f_left + 480, f_top + 226, "Masked");
    Add_Text_To_Draw(f_left + 480, f_top + 260, "Centred");
  }

 private:
  void Make_Picture_Buttons(TXDirectX* dx, THost_Form* host) {
    m_jewel = std::make_unique<TDC_Button>(dx, host);
    m_jewel->Set_Style(4);
    m_jewel->Set_Image_Index(1);
    m_jewel->f_name = "Sample Jewel";
    m_jewel->Set_Help_Info(1, 1, 11, "", 0);
    m_jewel->f_on_click = Sample_Log_Click;
    // The loop runs over the addresses of the two members, so one body can fill both, and
    // comparing the address with &m_up tells which one is in hand.
    for (auto* slot : {&m_up, &m_down}) {
      *slot = std::make_unique<TDC_Button>(dx, host);
      TDC_Button& b = **slot;
      b.Set_Style(5);
      b.Set_Image_Index(slot == &m_up ? 0 : 1);
      b.f_name = slot == &m_up ? "Sample Repeat Up" : "Sample Repeat Down";
      b.f_auto_repeat = true;
      // The direction is captured by value because slot is gone when the button is clicked. The
      // count has no lower limit: one press of the down button at 0 logs -1.
      b.f_on_click = [this, up = slot == &m_up](const std::string& name, std::int32_t,
                                                std::uint8_t) {
        m_repeats += up ? 1 : -1;
        Sample_Log("repeat " + name + " " + std::to_string(m_repeats));
      };
    }
    for (TDC_Button* b : {m_jewel.get(), m_up.get(), m_down.get()}) {
      b->Set_Visible(true);
      Add_Child_Control(b);
    }
  }

  void Make_Text_Buttons(TXDirectX* dx, THost_Form* host) {
    // The order matters, because the lines below and the names array pick these buttons by index:
    // 0 opens the dialog, 1 and 2 are disabled, 3 quits.
    m_text_buttons.push_back(Sample_Text_Button(dx, host, 10, 1, "Open Dialog"));
    m_text_buttons.push_back(Sample_Text_Button(dx, host, 10, 1, "Disabled"));
    m_text_buttons.push_back(Sample_Text_Button(dx, host, 10, 1, "Plain Disabled"));
    m_text_buttons.push_back(Sample_Text_Button(dx, host, 11, 1, "Quit"));
    const char* names[] = {"Sample Open Dialog", "Sample Disabled", "Sample Plain Disabled",
                           "Sample Quit"};
    for (std::size_t i = 0; i < m_text_buttons.size(); ++i) {
      TDC_Text_Button& b = *m_text_buttons[i];
      b.f_name = names[i];
      b.Set_Help_Info(1, 1, 20 + int(i), "", 0);
      // The disabled buttons keep this logger, so a click that still reached one would show up in
      // the log. Buttons 0 and 3 have theirs replaced below.
      b.f_on_click = Sample_Log_Click;
      Add_Child_Control(&b);
    }
    m_text_buttons[0]->f_on_click = [this](const std::string& n, std::int32_t b, std::uint8_t s) {
      Sample_Log_Click(n, b, s);
      if (f_on_open_dialog) f_on_open_dialog();
    };
    m_text_buttons[1]->Set_Enabled(false);
    m_text_buttons[2]->Set_Enabled(false);
    m_text_buttons[2]->Set_Plain_When_Disabled(true);
    m_text_buttons[3]->f_on_click = [this](const std::string& n, std::int32_t b, std::uint8_t s) {
      Sample_Log_Click(n, b, s);
      f_quit = true;
    };
  }

  void Make_Panel_Buttons(TXDirectX* dx, THost_Form* host) {
    // The three arrays run in parallel, one entry for each panel button. The code after the loop
    // relies on index 1 being the marker and index 3 the number.
    const std::uint32_t pictures[] = {0, 1, 3, 8};
    const char* names[] = {"Sample Panel Plain", "Sample Panel Marker", "Sample Panel Slot",
                           "Sample Panel Number"};
    const char* captions[] = {"Panel button", "Marker", "", ""};
    for (int i = 0; i < 4; ++i) {
      auto panel = std::make_unique<TDC_Panel_Button>(dx, host);
      panel->Set_Image_Index(pictures[i]);
      panel->f_name = names[i];
      panel->Set_Caption(captions[i]);
      panel->Set_Visible(true);
      panel->f_on_click = Sample_Log_Click;
      Add_Child_Control(panel.get());
      m_panels.push_back(std::move(panel));
    }
    TDC_Panel_Button& marker = *m_panels[1];
    // The reference is to the button itself and not to its place in the vector, and the handler is
    // stored in that same button, so it cannot outlive what it refers to.
    marker.f_on_click = [&marker](const std::string& n, std::int32_t b, std::uint8_t s) {
      Sample_Log_Click(n, b, s);
      // Picture 1 is the unmarked state and 2 the marked one. The first click turns 1 into 2 and
      // logs "marker 1", the second goes back and logs "marker 0".
      marker.Set_Image_Index(marker.f_image_index == 1 ? 2 : 1);
      Play_Sound_Effect(Sample_Tick_Sound, 0);
      Sample_Log("marker " + std::to_string(marker.f_image_index == 2));
    };
    TDC_Panel_Button& number = *m_panels[3];
    // The number button reports through the two value handlers below, so the click logger from the
    // loop is taken off.
    number.f_on_click = nullptr;
    number.Set_Caption(Int_To_Text(m_number));
    number.f_on_value_query = [this](const std::string&) { return m_number; };
    number.f_on_value_changed = [this, &number](const std::string&, std::int32_t, std::uint8_t,
                                                bool right, bool left, std::int32_t typed) {
      // From 12, a right press gives 13 and a left press 11. With neither, the typed number is
      // taken as it comes, without a range check or a sound. If both flags were set, right would
      // win.
      m_number = right ? m_number + 1 : left ? m_number - 1 : typed;
      if (right || left) Play_Sound_Effect(Sample_Tick_Sound, 0);
      // The caption is a text copy of the number, so it has to be renewed after each change or the
      // button would go on showing the old value.
      number.Set_Caption(Int_To_Text(m_number));
      Sample_Log("value " + std::to_string(m_number));
    };
  }

  void Make_Fields(TXDirectX* dx, THost_Form* host) {
    const char* names[] = {"Sample Text", "Sample Digits", "Sample Masked", "Sample Centred"};
    for (int i = 0; i < 4; ++i) {
      auto field = std::make_unique<TDC_EditText>(dx, host);
      field->f_name = names[i];
      field->Set_Visible(true);
      m_fields.push_back(std::move(field));
    }
    m_fields[0]->Set_Text("Outer Reaches");
    // Each field shows one trait, chosen by its index: 0 plain text, 1 digits only with at most 6
    // characters, 2 masked, 3 centred. Draw_Control's labels follow the same order.
    m_fields[1]->f_digits_only = true;
    m_fields[1]->f_max_length = 6;
    m_fields[2]->f_masked = true;
    m_fields[3]->f_centred = true;
    m_fields[3]->Set_Text("Centre");
    for (const auto& field : m_fields) Add_Child_Control(field.get());
    // Focus is given last, when all the fields are children of the window, so that typing starts
    // in the first one.
    m_fields[0]->Give_Focus();
  }

  // The window owns its controls here, while Add_Child_Control was handed plain pointers to them.
  std::unique_ptr<TDC_Button> m_jewel, m_up, m_down;
  std::vector<std::unique_ptr<TDC_Text_Button>> m_text_buttons;
  std::vector<std::unique_ptr<TDC_Panel_Button>> m_panels;
  std::vector<std::unique_ptr<TDC_EditText>> m_fields;
  int m_repeats = 0;
  std::int32_t m_number = 12;
  std::int32_t m_logged_left = -1, m_logged_top = -1;
};

}  // namespace

// The root of the tree, as the main screen is in the game: it shows the
// help the controls report in its bottom left corner and owns the window
// and the dialog.
class TControls_Sample_Screen : public TDisplay_Class {
 public:
  explicit TControls_Sample_Screen(TXDirectX* dx)
      : TDisplay_Class(dx, &m_host, Kind_Window),
        m_window(std::make_unique<TControls_Sample_Window>(dx, &m_host)) {
    Set_Name_And_Bounds("Sample Screen", 0, 0, Display_Object->Screen_Width() - 1,
                        Display_Object->Screen_Height() - 1, false);
    // Capturing the screen is sound because it owns the window that holds this hook, and its
    // destructor frees that window first.
    m_window->f_on_open_dialog = [this] { Open_Dialog(); };
    m_window->Set_Visible(true);
    Add_Child_Control(m_window.get());
    // Only the name and three of the numbers are kept. Each report overwrites the one before, so
    // the last one of a frame is the one shown.
    Set_Help_Callback([this](const std::string& name, const std::string&, std::int32_t kind,
                             std::int32_t section, std::int32_t index, const std::string&,
                             std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                             TXDirectX*) {
      m_help_heard = name + " " + std::to_string(kind) + " " + std::to_string(section) + " " +
                     std::to_string(index);
    });
    Set_Visible(true);
  }
  ~TControls_Sample_Screen() override {
    m_dialog.reset();
    m_window.reset();
  }

  bool Quit() const { return m_window->f_quit; }
  void Log_Changes() { m_window->Log_Changes(); }

  // Only the dialog may be freed this way; any other name, the window's included, is ignored. The
  // reset leaves m_dialog null, which lets Open_Dialog make a new one.
  void Kill_Child_Control(const std::string& child_name) override {
    if (child_name != Sample_Dialog_Name) return;
    m_dialog.reset();
    Sample_Log("dialog closed");
  }

  // The help reported in the last frame's drawing, shown in the corner.
  void Draw_Control() override {
    // Reports arrive after this point in a frame, so the text shown is the one heard in the frame
    // before. Comparing the two logs a change once and not in every frame.
    if (m_help_heard != m_help_shown) {
      m_help_shown = m_help_heard;
      Sample_Log("help " + (m_help_shown.empty() ? std::string("none") : m_help_shown));
    }
    // Clearing it makes silence count: if no control reports help before the next drawing, the
    // text becomes empty and "help none" is logged.
    m_help_heard.clear();
    Set_Text_Font(3);
    Add_Text_To_Draw(10, f_height - 24, "Help: " + m_help_shown);
  }

 private:
  void Open_Dialog() {
    // One dialog at a time: a second request while one is open is dropped, since replacing it
    // would free a dialog that is still in the tree.
    if (m_dialog) return;
    m_dialog = std::make_unique<TControls_Sample_Dialog>(f_direct_x, &m_host);
    m_dialog->Set_Layer(1);
    m_dialog->Set_Visible(true);
    Add_Child_Control(m_dialog.get());
    Sample_Log("dialog opened");
  }

  // Declared before the window and the dialog, which are built with its address, so that it is
  // destroyed after them.
  TControls_Sample_Host m_host;
  std::unique_ptr<TControls_Sample_Window> m_window;
  std::unique_ptr<TControls_Sample_Dialog> m_dialog;
  std::string m_help_heard, m_help_shown;
};

// The constructor and destructor are defined here because the header only declares the screen and
// the input queue, and a unique_ptr needs the full type to delete what it holds.
TControls_Sample::TControls_Sample() = default;
TControls_Sample::~TControls_Sample() {
  Stop();
}

bool TControls_Sample::Start(TXDirectX& dx, const std::string& program_folder) {
  // The services come first, since the lines below and the screen's constructor use
  // Display_Object. On failure m_started stays false, and Frame and Stop then do nothing.
  if (!Start_Sample_Services(dx, program_folder)) return false;
  Display_Object->Load_Buttons_Long_Blue_Bitmap();
  Display_Object->Load_Buttons_Long_Blue2_Bitmap();
  m_input = std::make_unique<TInput_Event_Queue>();
  m_screen = std::make_unique<TControls_Sample_Screen>(&dx);
  m_last_time = 0;
  m_started = true;
  Sample_Log("started");
  return true;
}

// Without a screen, before Start or after Stop, the answer is false, so the quit has to be asked
// for before Stop is called.
bool TControls_Sample::Finished() const {
  return m_screen && m_screen->Quit();
}

void TControls_Sample::Route_Input() {
  Route_Sample_Input(*m_screen, *m_input, m_double_click_seen);
}

// Input and the timer pass run before the logging, so text typed or a drag made in this frame is
// logged in it, and drawing comes after both.
void TControls_Sample::Frame(TXDirectX& dx) {
  if (!m_started) return;
  Route_Input();
  m_screen->TimerFired(Sample_Elapsed(m_last_time));
  m_screen->Log_Changes();
  Draw_Sample_Tree(dx, *m_screen, *m_input);
  Set_3D_Sound_Listener({0, 0, 1}, {0, 1, 0}, {0, 0, 0}, {0, 0, 0});
  dx.Flip3D();
}

void TControls_Sample::Stop() {
  if (!m_started) return;
  // Cleared first, so the destructor's call after an explicit Stop does nothing. The screen must
  // go before the services, because freeing an open dialog still plays a sound.
  m_started = false;
  m_screen.reset();
  m_input.reset();
  Stop_Sample_Services();
}
