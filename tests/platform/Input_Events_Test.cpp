// The window's input in the routers' terms: buttons and the shift byte with
// held buttons and double clicks, wheel notches of 120, the key codes of the
// key bindings, Tab as a bare key-down, the control characters of backspace,
// enter and escape, and typed text as Windows-1252 bytes.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/Input_Events.h"

namespace {

using K = TInput_Event_Kind;

// The zeroed event leaves the fields not set here at 0. The default time of 0 also counts as a
// press time, so a test that cares about double clicks must pass its own milliseconds.
SDL_Event Button_Event(bool down, std::uint8_t button, int x, int y, std::uint32_t ms = 0) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  e.button.timestamp = ms;
  return e;
}

// The scancode stays 0, SDL's unknown key, so the translator has to work from the key symbol
// alone.
SDL_Event Key_Event(SDL_Keycode key, std::uint16_t mod = 0) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  e.key.keysym.mod = mod;
  return e;
}

// One translator takes the events in order, because held buttons, the last press and the mouse
// position carry over from one to the next. Translate appends to the list, and one event may give
// none, one or two entries.
std::vector<TInput_Event> Translate_All(TInput_Translator& t,
                                        const std::vector<SDL_Event>& events) {
  std::vector<TInput_Event> out;
  for (const SDL_Event& e : events) t.Translate(e, out);
  return out;
}

// A press carries its own button's bit, while a release carries only what is still held: letting
// go of left with right down gives Input_Right alone. The left press at 200 ms is no double click
// although the first left press was at 0, since a right press came between them. The one at 300 ms
// is, 100 ms after its forerunner.
TEST(Input_Events, MouseButtonsCarryTheHeldButtonsAndDoubleClicks) {
  TInput_Translator t;
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = 40;
  move.motion.y = 50;
  const auto out = Translate_All(
      t, {Button_Event(true, SDL_BUTTON_LEFT, 10, 20), Button_Event(true, SDL_BUTTON_RIGHT, 11, 21),
          move, Button_Event(false, SDL_BUTTON_LEFT, 12, 22),
          Button_Event(false, SDL_BUTTON_RIGHT, 12, 22),
          Button_Event(true, SDL_BUTTON_LEFT, 12, 22, 200),
          Button_Event(false, SDL_BUTTON_LEFT, 12, 22, 220),
          Button_Event(true, SDL_BUTTON_LEFT, 12, 22, 300),
          Button_Event(true, SDL_BUTTON_MIDDLE, 12, 22, 350),
          Button_Event(true, SDL_BUTTON_X1, 12, 22)});
  // Buttons are numbered 0 left, 1 right and 2 middle here, while SDL counts 1 left, 2 middle and
  // 3 right. A double click comes as two entries, Double_Click and then the usual Mouse_Down, both
  // with Input_Double. That makes ten entries from ten events, because the X1 press at the end
  // gives none.
  struct Want {
    K kind;
    int button;
    std::uint8_t shift;
    int x, y;
  } want[] = {{K::Mouse_Down, 0, Input_Left, 10, 20},
              {K::Mouse_Down, 1, Input_Left | Input_Right, 11, 21},
              {K::Mouse_Move, 0, Input_Left | Input_Right, 40, 50},
              {K::Mouse_Up, 0, Input_Right, 12, 22},
              {K::Mouse_Up, 1, 0, 12, 22},
              {K::Mouse_Down, 0, Input_Left, 12, 22},
              {K::Mouse_Up, 0, 0, 12, 22},
              {K::Double_Click, 0, Input_Left | Input_Double, 12, 22},
              {K::Mouse_Down, 0, Input_Left | Input_Double, 12, 22},
              {K::Mouse_Down, 2, Input_Left | Input_Middle, 12, 22}};
  // The sizes must agree before the loop, which indexes both lists with one counter.
  ASSERT_EQ(out.size(), std::size(want));
  for (std::size_t i = 0; i < out.size(); ++i) {
    EXPECT_EQ(out[i].Kind, want[i].kind) << i;
    EXPECT_EQ(out[i].Button, want[i].button) << i;
    EXPECT_EQ(out[i].Shift, want[i].shift) << i;
    EXPECT_EQ(out[i].X, want[i].x) << i;
    EXPECT_EQ(out[i].Y, want[i].y) << i;
  }
}

// A press is the second of a double click when it follows one of the same
// button within half a second and 32 pixels, by the times the window
// system stamped them where it did: a program that reads two slow clicks
// at one moment still takes them for two.
TEST(Input_Events, DoubleClicksCountByThePressesOwnTimes) {
  // Buttons are SDL's numbers: 1 is left and 3 is right.
  struct Press {
    std::uint8_t button;
    std::uint32_t sdl_ms;
    int x;
    int noted_ms;  // the window system's time, -1 for none
  };
  // The refusals lie just past the bounds: 501 ms, and 43 - 10 = 33 pixels. In the row of four the
  // third press starts a new pair, so the second and fourth are doubles and the third is not. In
  // the last two cases the noted times overrule SDL's: 1700 - 1000 = 700 ms is too slow though SDL
  // stamped both 5000, and 100 ms is quick though SDL's stamps lie 1000 apart.
  const struct {
    const char* name;
    std::vector<Press> presses;
    std::vector<bool> doubles;
  } cases[] = {
      {"soon after", {{1, 0, 10, -1}, {1, 400, 12, -1}}, {false, true}},
      {"too late", {{1, 0, 10, -1}, {1, 501, 10, -1}}, {false, false}},
      {"too far", {{1, 0, 10, -1}, {1, 100, 43, -1}}, {false, false}},
      {"another button", {{1, 0, 10, -1}, {3, 100, 10, -1}}, {false, false}},
      {"a row of four",
       {{1, 0, 10, -1}, {1, 100, 10, -1}, {1, 200, 10, -1}, {1, 300, 10, -1}},
       {false, true, false, true}},
      {"slow clicks read at once", {{1, 5000, 10, 1000}, {1, 5000, 10, 1700}}, {false, false}},
      {"quick clicks read apart", {{1, 1000, 10, 3000}, {1, 2000, 10, 3100}}, {false, true}},
  };
  for (const auto& c : cases) {
    // A new translator for each case keeps the last press of one case from pairing with the first
    // of the next.
    TInput_Translator t;
    std::vector<bool> doubles;
    for (const Press& p : c.presses) {
      // The time must be noted before the press is translated, as the double click is decided
      // there.
      if (p.noted_ms >= 0) t.Note_Press_Time(p.button, static_cast<std::uint32_t>(p.noted_ms));
      std::vector<TInput_Event> out;
      t.Translate(Button_Event(true, p.button, p.x, 5, p.sdl_ms), out);
      t.Translate(Button_Event(false, p.button, p.x, 5, p.sdl_ms), out);
      // The first entry tells either way: it is Double_Click with the flag for a double, or a
      // plain Mouse_Down without it.
      doubles.push_back((out.front().Shift & Input_Double) != 0);
    }
    EXPECT_EQ(doubles, c.doubles) << c.name;
  }
}

TEST(Input_Events, TheWheelTurnsInNotchesOf120AtTheLastMousePosition) {
  TInput_Translator t;
  SDL_Event up{}, down{}, flipped{};
  up.type = down.type = flipped.type = SDL_MOUSEWHEEL;
  up.wheel.y = 1;
  down.wheel.y = -2;
  flipped.wheel.y = 1;
  flipped.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  // The wheel events are given no position or buttons of their own, so the press before them
  // supplies both: 300, 200 and the held left button. Its entry is out[0], and the wheel entries
  // start at out[1].
  const auto out =
      Translate_All(t, {Button_Event(true, SDL_BUTTON_LEFT, 300, 200), up, down, flipped});
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(out[1].Kind, K::Mouse_Wheel);
  EXPECT_EQ(out[1].Wheel_Delta, 120);
  EXPECT_EQ(out[1].X, 300);
  EXPECT_EQ(out[1].Y, 200);
  EXPECT_EQ(out[1].Shift, Input_Left);
  // Two notches down give -2 * 120 = -240. A flipped wheel has its sign turned round, so its +1
  // becomes -120.
  EXPECT_EQ(out[2].Wheel_Delta, -240);
  EXPECT_EQ(out[3].Wheel_Delta, -120);
}

TEST(Input_Events, KeysBecomeTheBindingsCodes) {
  // Letters take their upper-case code, so SDL's 97 for "a" becomes 65. Both enter keys share 13,
  // while the keypad digits have codes apart from the number row. A key with no code gives 0, as
  // SDLK_MENU does.
  struct Case {
    SDL_Keycode sdl;
    std::uint16_t code;
  } cases[] = {{SDLK_a, 65},
               {SDLK_z, 90},
               {SDLK_0, 48},
               {SDLK_9, 57},
               {SDLK_F1, 112},
               {SDLK_F12, 123},
               {SDLK_BACKSPACE, 8},
               {SDLK_RETURN, 13},
               {SDLK_KP_ENTER, 13},
               {SDLK_ESCAPE, 27},
               {SDLK_SPACE, 32},
               {SDLK_PAGEUP, 33},
               {SDLK_END, 35},
               {SDLK_HOME, 36},
               {SDLK_LEFT, 37},
               {SDLK_DOWN, 40},
               {SDLK_INSERT, 45},
               {SDLK_DELETE, 46},
               {SDLK_KP_0, 96},
               {SDLK_KP_9, 105},
               {SDLK_KP_MULTIPLY, 106},
               {SDLK_KP_PLUS, 107},
               {SDLK_KP_MINUS, 109},
               {SDLK_KP_PERIOD, 110},
               {SDLK_KP_DIVIDE, 111},
               {SDLK_SEMICOLON, 186},
               {SDLK_EQUALS, 187},
               {SDLK_COMMA, 188},
               {SDLK_MINUS, 189},
               {SDLK_SLASH, 191},
               {SDLK_BACKQUOTE, 192},
               {SDLK_LEFTBRACKET, 219},
               {SDLK_QUOTE, 222},
               {SDLK_LSHIFT, 16},
               {SDLK_RCTRL, 17},
               {SDLK_MENU, 0}};
  for (const Case& c : cases) EXPECT_EQ(Input_Virtual_Key(c.sdl), c.code) << c.sdl;
  // The number row by its place: "&" and "a grave" of a French layout.
  EXPECT_EQ(Input_Virtual_Key(SDLK_AMPERSAND, SDL_SCANCODE_1), 49);
  EXPECT_EQ(Input_Virtual_Key(0xE0, SDL_SCANCODE_0), 48);
  // The symbol wins for letters: Q typed at the place of A gives 81, not 65.
  EXPECT_EQ(Input_Virtual_Key(SDLK_q, SDL_SCANCODE_A), 81) << "letters follow the layout";
}

// Six key events become eight entries: backspace, enter and escape each add a Key_Press after
// their Key_Down, and SDLK_MENU, having no code, gives nothing. Tab drops its modifiers, so
// Shift+Tab arrives with a shift byte of 0. The Key_Press of Alt+Enter has no shift bits either,
// only its Key_Down does.
TEST(Input_Events, KeyDownsCarryModifiersTabIsBareAndControlKeysAlsoType) {
  TInput_Translator t;
  const auto out = Translate_All(
      t, {Key_Event(SDLK_s, KMOD_LCTRL | KMOD_LSHIFT), Key_Event(SDLK_TAB, KMOD_SHIFT),
          Key_Event(SDLK_BACKSPACE), Key_Event(SDLK_RETURN, KMOD_ALT), Key_Event(SDLK_ESCAPE),
          Key_Event(SDLK_MENU)});
  // Fields that a kind does not use are expected to be 0: a Key_Down has no character and a
  // Key_Press no key.
  struct Want {
    K kind;
    std::uint16_t key;
    std::uint8_t shift, character;
  } want[] = {{K::Key_Down, 83, Input_Ctrl | Input_Shift, 0},
              {K::Key_Down, 9, 0, 0},
              {K::Key_Down, 8, 0, 0},
              {K::Key_Press, 0, 0, 8},
              {K::Key_Down, 13, Input_Alt, 0},
              {K::Key_Press, 0, 0, 13},
              {K::Key_Down, 27, 0, 0},
              {K::Key_Press, 0, 0, 27}};
  ASSERT_EQ(out.size(), std::size(want));
  for (std::size_t i = 0; i < out.size(); ++i) {
    EXPECT_EQ(out[i].Kind, want[i].kind) << i;
    EXPECT_EQ(out[i].Key, want[i].key) << i;
    EXPECT_EQ(out[i].Shift, want[i].shift) << i;
    EXPECT_EQ(out[i].Character, want[i].character) << i;
  }
}

TEST(Input_Events, TypedTextBecomesWindows1252Characters) {
  EXPECT_EQ(Input_Typed_Characters("a1?"), "a1?");
  // The UTF-8 pair C3 A9 is U+00E9 and keeps its value as the byte E9. The three bytes of the
  // euro, U+20AC, become the single byte 80.
  EXPECT_EQ(Input_Typed_Characters("\xC3\xA9\xE2\x82\xAC"), "\xE9\x80");      // e acute, euro
  EXPECT_EQ(Input_Typed_Characters("x\xE2\x98\x83y\xF0\x9F\x98\x80"), "xy");  // no byte: dropped
  TInput_Translator t;
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  // SDL holds typed text in a fixed array inside the event, so the copy is bounded by its size and
  // ends in a zero.
  std::snprintf(text.text.text, sizeof text.text.text, "%s", "A\xC3\xBC");
  const auto out = Translate_All(t, {text});
  // Three UTF-8 bytes hold two characters, so there is one Key_Press for "A" and one for C3 BC,
  // which becomes FC.
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].Kind, K::Key_Press);
  EXPECT_EQ(out[0].Character, 'A');
  EXPECT_EQ(out[1].Character, 0xFC);
}

}  // namespace
