// The viewer's key table and the typing of the command line.
#include "utilities/hullscope/Viewer_Keys.h"

#include <cctype>

#include "utilities/hullscope/Viewer_Commands.h"

namespace {

// Routes each pressed key by one shared flag: while Command_Entry is set the key edits or runs the
// command text, otherwise it works the camera, the switches, help or closing. Tilde opens the line
// with empty text and, pressed again, runs it. A command that answers with a note keeps the line
// open, and the next key clears that note. Viewer_Type_Command sends a whole line through the same
// path, so it behaves as if typed by hand.
void Viewer_Command_Key(TViewer_State& state, int key) {
  state.Command_Note.clear();
  if (key == Viewer_Key::Tilde) {
    state.Command_Note = Viewer_Run_Command(state, state.Command_Text);
    // A command that did not convert leaves the line open with its text.
    state.Command_Entry = !state.Command_Note.empty();
    return;
  }
  // Letter and digit key codes equal the ASCII capitals and digits, so the key is its own
  // character; minus (189) and full stop (190) do not match theirs and are added by name.
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) {
    state.Command_Text += static_cast<char>(key);
  } else if (key == Viewer_Key::Minus) {
    state.Command_Text += '-';
  } else if (key == Viewer_Key::Full_Stop) {
    state.Command_Text += '.';
  } else if (key == Viewer_Key::Space) {
    state.Command_Text += ' ';
  } else if (key == Viewer_Key::Backspace && !state.Command_Text.empty()) {
    state.Command_Text.pop_back();
  }
}

// The display switch a letter toggles; null for another key.
bool* Viewer_Switch_Of(TViewer_Switches& s, int key) {
  switch (key) {
    case 'W':
      return &s.Show_Firing_Glow;
    case 'L':
      return &s.Show_Firing_Lines;
    case 'E':
      return &s.Show_Engine_Glow;
    case 'R':
      return &s.Show_Engine_Lines;
    case 'G':
      return &s.Engine_Glow_Style;
    case 'C':
      return &s.Show_Model_Centre_Lines;
    case 'S':
      return &s.Spin_Models;
    case 'M':
      return &s.Show_Grid_Map;
    case 'O':
      return &s.Show_Object_Radius;
    case 'B':
      return &s.Show_Bounding_Box;
    default:
      return nullptr;
  }
}

TViewer_Key_Result Viewer_Scene_Key(TViewer_State& state, int key) {
  TViewer_Camera& camera = state.Camera;
  // A letter with a switch ends here, so the cases below see only keys that Viewer_Switch_Of does
  // not know.
  if (bool* toggled = Viewer_Switch_Of(state.Switches, key)) {
    *toggled = !*toggled;
    return TViewer_Key_Result::None;
  }
  switch (key) {
    case Viewer_Key::Escape:
      return TViewer_Key_Result::Close;
    case Viewer_Key::Left:
      camera.X -= camera.Step;
      break;
    case Viewer_Key::Right:
      camera.X += camera.Step;
      break;
    case Viewer_Key::Up:
      camera.Y += camera.Step;
      break;
    case Viewer_Key::Down:
      camera.Y -= camera.Step;
      break;
    case Viewer_Key::Pad_Plus:
      camera.Zoom += camera.Step;
      break;
    case Viewer_Key::Pad_Minus:
      camera.Zoom -= camera.Step;
      break;
    case 'I':
      state.Show_Help = !state.Show_Help;
      break;
    case 'H':
      // Goes 0, 1, 2 and back to 0; Viewer_Draw_Ground_Shapes draws squares for 1, hexagons for 2
      // and nothing for 0.
      state.Switches.Ground_Grid_Mode = (state.Switches.Ground_Grid_Mode + 1) % 3;
      break;
    case Viewer_Key::Tilde:
      state.Command_Entry = true;
      state.Command_Text.clear();
      state.Command_Note.clear();
      break;
    default:
      // F1 to F5 choose modes 1 to 5: F3 is 114, so 114 - 112 + 1 = 3.
      if (key >= Viewer_Key::F1 && key <= Viewer_Key::F5) camera.Mode = key - Viewer_Key::F1 + 1;
      break;
  }
  return TViewer_Key_Result::None;
}

int Viewer_Key_Of_Character(char c) {
  // The character functions are undefined for negative values, which a plain char can hold.
  const unsigned char u = static_cast<unsigned char>(c);
  if (std::isalpha(u)) return std::toupper(u);
  if (std::isdigit(u)) return u;
  if (c == '-') return Viewer_Key::Minus;
  if (c == '.') return Viewer_Key::Full_Stop;
  if (c == ' ') return Viewer_Key::Space;
  return 0;
}

}  // namespace

TViewer_Key_Result Viewer_Key_Down(TViewer_State& state, int key) {
  if (state.Command_Entry) {
    Viewer_Command_Key(state, key);
    return TViewer_Key_Result::None;
  }
  return Viewer_Scene_Key(state, key);
}

void Viewer_Type_Command(TViewer_State& state, const std::string& line) {
  // The line must be open before the loop below: only then does Backspace shorten the text, and
  // without that the loop would not end.
  if (!state.Command_Entry) Viewer_Key_Down(state, Viewer_Key::Tilde);
  // A line left open by a failed command is emptied first.
  while (!state.Command_Text.empty()) Viewer_Key_Down(state, Viewer_Key::Backspace);
  for (char c : line)
    if (const int key = Viewer_Key_Of_Character(c); key != 0) Viewer_Key_Down(state, key);
  Viewer_Key_Down(state, Viewer_Key::Tilde);
}
