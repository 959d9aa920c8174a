// SDL's mouse, wheel, key and text events turned into the routers' events,
// and the queue that watches SDL's event stream for them.
#include "platform/Input_Events.h"

#include <SDL.h>

#include <cstdlib>
#include <iterator>

#include "platform/Text_Encoding.h"

namespace {

// Turns SDL's mouse, wheel, key and text events into the TInput_Event records that the routers
// read. An event watch hands SDL's events to the translator, which appends none, one or several
// records to the queue's list; Take pumps SDL and gives that list away. Between events the
// translator keeps the held buttons, the last mouse position and the last press, because later
// events need them for their shift byte, position and double-click mark. A press time from a
// window-system message counts only if it is noted before the SDL button event it belongs to.
struct TInput_Key_Pair {
  SDL_Keycode Sdl;
  std::uint16_t Virtual;
};

// Searched from the front by Input_Virtual_Key after its range checks, so only keys outside those
// ranges need an entry. The left and right modifiers share one code, as do the two enter keys, so
// the routers cannot tell them apart.
constexpr TInput_Key_Pair Input_Named_Keys[] = {{SDLK_BACKSPACE, 8},      {SDLK_TAB, 9},
                                                {SDLK_RETURN, 13},        {SDLK_KP_ENTER, 13},
                                                {SDLK_LSHIFT, 16},        {SDLK_RSHIFT, 16},
                                                {SDLK_LCTRL, 17},         {SDLK_RCTRL, 17},
                                                {SDLK_LALT, 18},          {SDLK_RALT, 18},
                                                {SDLK_PAUSE, 19},         {SDLK_CAPSLOCK, 20},
                                                {SDLK_ESCAPE, 27},        {SDLK_SPACE, 32},
                                                {SDLK_PAGEUP, 33},        {SDLK_PAGEDOWN, 34},
                                                {SDLK_END, 35},           {SDLK_HOME, 36},
                                                {SDLK_LEFT, 37},          {SDLK_UP, 38},
                                                {SDLK_RIGHT, 39},         {SDLK_DOWN, 40},
                                                {SDLK_PRINTSCREEN, 44},   {SDLK_INSERT, 45},
                                                {SDLK_DELETE, 46},        {SDLK_KP_0, 96},
                                                {SDLK_KP_1, 97},          {SDLK_KP_2, 98},
                                                {SDLK_KP_3, 99},          {SDLK_KP_4, 100},
                                                {SDLK_KP_5, 101},         {SDLK_KP_6, 102},
                                                {SDLK_KP_7, 103},         {SDLK_KP_8, 104},
                                                {SDLK_KP_9, 105},         {SDLK_KP_MULTIPLY, 106},
                                                {SDLK_KP_PLUS, 107},      {SDLK_KP_MINUS, 109},
                                                {SDLK_KP_PERIOD, 110},    {SDLK_KP_DIVIDE, 111},
                                                {SDLK_NUMLOCKCLEAR, 144}, {SDLK_SCROLLLOCK, 145},
                                                {SDLK_SEMICOLON, 186},    {SDLK_EQUALS, 187},
                                                {SDLK_COMMA, 188},        {SDLK_MINUS, 189},
                                                {SDLK_PERIOD, 190},       {SDLK_SLASH, 191},
                                                {SDLK_BACKQUOTE, 192},    {SDLK_LEFTBRACKET, 219},
                                                {SDLK_BACKSLASH, 220},    {SDLK_RIGHTBRACKET, 221},
                                                {SDLK_QUOTE, 222}};

// The router's number of an SDL mouse button; -1 for the others.
int Input_Router_Button(std::uint8_t sdl_button) {
  // SDL counts left 1, middle 2, right 3, so no plain subtraction gives the router's order. The
  // result also indexes Input_Button_Bits, so a caller has to catch -1 first.
  switch (sdl_button) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return -1;
  }
}

// Indexed by the router's button number, so the order must stay left, right, middle.
constexpr std::uint8_t Input_Button_Bits[] = {Input_Left, Input_Right, Input_Middle};

// The character a key gives besides its key-down, as Windows sends it for
// the keys that type no text: backspace, enter and escape.
std::uint8_t Input_Control_Character(SDL_Keycode key) {
  switch (key) {
    case SDLK_BACKSPACE:
      return 8;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return 13;
    case SDLK_ESCAPE:
      return 27;
    default:
      return 0;
  }
}

// The length of the UTF-8 sequence that a lead byte starts (1 for a byte
// that starts none).
std::size_t Input_Utf8_Length(unsigned char lead) {
  // Continuation bytes (0x80 to 0xBF) and bytes from 0xF8 up give 1, so the caller steps over a
  // stray byte and keeps moving forward. A lead of 0xC3 gives 2 and 0xE2 gives 3.
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
  if (lead >= 0xC0) return 2;
  return 1;
}

// A whole number SDL hint, or the fallback when it is not set or not one.
std::uint32_t Input_Hint_Number(const char* name, std::uint32_t fallback) {
  const char* text = SDL_GetHint(name);
  // An empty hint has to be caught here: strtoul would stop at its ending zero and the last check
  // would accept it as 0.
  if (!text || !*text) return fallback;
  char* end = nullptr;
  const unsigned long value = std::strtoul(text, &end, 10);
  // Text left behind the digits means the hint is not a plain number: "12" gives 12, "12px" the
  // fallback.
  return *end == '\0' ? static_cast<std::uint32_t>(value) : fallback;
}

}  // namespace

std::uint16_t Input_Virtual_Key(std::int32_t sdl_key, std::int32_t sdl_scancode) {
  // The place is tried before the key, so a number-row key that types a sign on some layout still
  // gives its digit. SDL numbers the places 1 to 9 in sequence and puts 0 after 9, hence the
  // separate test for 0. The default scancode of 0 matches neither.
  if (sdl_scancode >= SDL_SCANCODE_1 && sdl_scancode <= SDL_SCANCODE_9)
    return static_cast<std::uint16_t>('1' + sdl_scancode - SDL_SCANCODE_1);
  if (sdl_scancode == SDL_SCANCODE_0) return '0';
  // SDL's letter keys have the lower-case ASCII value; taking 32 off gives the upper-case one, so
  // SDLK_a, 97, becomes 65.
  if (sdl_key >= SDLK_a && sdl_key <= SDLK_z) return static_cast<std::uint16_t>(sdl_key - 32);
  if (sdl_key >= SDLK_0 && sdl_key <= SDLK_9) return static_cast<std::uint16_t>(sdl_key);
  // SDL's codes for F1 to F12 and F13 to F24 are two separate runs, while the virtual keys run on
  // from 112 to 135.
  if (sdl_key >= SDLK_F1 && sdl_key <= SDLK_F12)
    return static_cast<std::uint16_t>(112 + sdl_key - SDLK_F1);
  if (sdl_key >= SDLK_F13 && sdl_key <= SDLK_F24)
    return static_cast<std::uint16_t>(124 + sdl_key - SDLK_F13);
  for (const TInput_Key_Pair& pair : Input_Named_Keys)
    if (pair.Sdl == sdl_key) return pair.Virtual;
  return 0;
}

std::string Input_Typed_Characters(const std::string& utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t length = Input_Utf8_Length(static_cast<unsigned char>(utf8[i]));
    const std::string one = utf8.substr(i, length);
    i += length;
    // Converting one character at a time lets one without a Windows-1252 byte drop out alone. The
    // euro sign's three bytes become the single byte 0x80.
    const std::string converted = Utf8_To_Windows_1252(one);
    // The converter writes "?" for a character without a byte.
    if (converted.size() == 1 && (converted != "?" || one == "?")) out += converted;
  }
  return out;
}

std::uint8_t TInput_Translator::Modifier_Bits(std::uint16_t sdl_modifiers) {
  std::uint8_t bits = 0;
  // Each KMOD mask covers the left and the right key, so either one sets the bit.
  if (sdl_modifiers & KMOD_SHIFT) bits |= Input_Shift;
  if (sdl_modifiers & KMOD_ALT) bits |= Input_Alt;
  if (sdl_modifiers & KMOD_CTRL) bits |= Input_Ctrl;
  return bits;
}

void TInput_Translator::Translate(const SDL_Event& event, std::vector<TInput_Event>& out) {
  switch (event.type) {
    case SDL_MOUSEMOTION: {
      m_x = event.motion.x;
      m_y = event.motion.y;
      TInput_Event e;
      e.Kind = TInput_Event_Kind::Mouse_Move;
      e.Shift = static_cast<std::uint8_t>(Modifier_Bits(SDL_GetModState()) | m_buttons);
      e.X = m_x;
      e.Y = m_y;
      out.push_back(e);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      Translate_Button(event, event.type == SDL_MOUSEBUTTONDOWN, out);
      break;
    case SDL_SYSWMEVENT: {
      std::uint8_t button = 0;
      std::uint32_t ms = 0;
      if (Input_Window_Press_Time(event, button, ms)) Note_Press_Time(button, ms);
      break;
    }
    case SDL_MOUSEWHEEL: {
      // A flipped wheel reports its sign reversed and is turned back here: a y of -2 becomes 2
      // notches, a delta of 240. A purely sideways scroll has a y of 0 and makes no event.
      const int notches =
          event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
      if (notches == 0) break;
      TInput_Event e;
      e.Kind = TInput_Event_Kind::Mouse_Wheel;
      e.Shift = static_cast<std::uint8_t>(Modifier_Bits(SDL_GetModState()) | m_buttons);
      e.X = m_x;
      e.Y = m_y;
      e.Wheel_Delta = notches * Input_Wheel_Delta;
      out.push_back(e);
      break;
    }
    case SDL_KEYDOWN:
      Translate_Key(event, out);
      break;
    case SDL_TEXTINPUT:
      for (char c : Input_Typed_Characters(event.text.text)) {
        TInput_Event e;
        e.Kind = TInput_Event_Kind::Key_Press;
        e.Character = static_cast<std::uint8_t>(c);
        out.push_back(e);
      }
      break;
    default:
      break;
  }
}

void TInput_Translator::Translate_Button(const SDL_Event& event, bool down,
                                         std::vector<TInput_Event>& out) {
  const int button = Input_Router_Button(event.button.button);
  if (button < 0) return;
  m_x = event.button.x;
  m_y = event.button.y;
  const std::uint8_t bit = Input_Button_Bits[button];
  // Updated before the shift byte is built, so a press carries its own button's bit and a release
  // no longer does: a lone left press has 8, its release 0.
  if (down)
    m_buttons |= bit;
  else
    m_buttons &= static_cast<std::uint8_t>(~bit);
  TInput_Event e;
  e.Kind = down ? TInput_Event_Kind::Mouse_Down : TInput_Event_Kind::Mouse_Up;
  e.Button = button;
  e.Shift = static_cast<std::uint8_t>(Modifier_Bits(SDL_GetModState()) | m_buttons);
  e.X = m_x;
  e.Y = m_y;
  // The second press of a double click: Windows reports the double click
  // first (left button only), then the press marked as double.
  if (down && Count_Press(event) % 2 == 0) {
    // Even counts are double, so a third quick press is plain again and a fourth is double. The
    // bit is set before the copy is made, so both events carry it.
    e.Shift |= Input_Double;
    if (button == 0) {
      TInput_Event d = e;
      d.Kind = TInput_Event_Kind::Double_Click;
      d.Button = 0;
      out.push_back(d);
    }
  }
  out.push_back(e);
}

void TInput_Translator::Note_Press_Time(std::uint8_t sdl_button, std::uint32_t ms) {
  m_noted_button = sdl_button;
  m_noted_time = ms;
}

std::uint32_t TInput_Translator::Count_Press(const SDL_Event& event) {
  const std::uint8_t button = event.button.button;
  // A noted time serves only its own button, and any counted press clears it, so it cannot be
  // taken for a later one.
  const std::uint32_t time = m_noted_button == button ? m_noted_time : event.button.timestamp;
  m_noted_button = 0;
  const std::uint32_t limit = Input_Hint_Number(SDL_HINT_MOUSE_DOUBLE_CLICK_TIME, 500);
  const std::uint32_t radius = Input_Hint_Number(SDL_HINT_MOUSE_DOUBLE_CLICK_RADIUS, 32);
  const TPress& last = m_last_press;
  // The unsigned difference stays right when the millisecond counter wraps. With a limit of 500,
  // presses at 1000 and 1400 go on, while presses at 1000 and 1600 start again at 1. Time and
  // distance are measured from the previous press, not from the first of the row.
  const bool goes_on = last.Button == button && time - last.Time <= limit &&
                       static_cast<std::uint32_t>(std::abs(event.button.x - last.X)) <= radius &&
                       static_cast<std::uint32_t>(std::abs(event.button.y - last.Y)) <= radius;
  m_last_press = {button, time, event.button.x, event.button.y, goes_on ? last.Row + 1 : 1};
  return m_last_press.Row;
}

void TInput_Translator::Translate_Key(const SDL_Event& event, std::vector<TInput_Event>& out) {
  const SDL_Keycode sdl_key = event.key.keysym.sym;
  const std::uint16_t key = Input_Virtual_Key(sdl_key, event.key.keysym.scancode);
  if (key == 0) return;
  TInput_Event e;
  e.Kind = TInput_Event_Kind::Key_Down;
  e.Key = key;
  // Tab reaches the controls as a key-down of 9 with no shift state and
  // types no character.
  e.Shift =
      key == 9 ? 0 : static_cast<std::uint8_t>(Modifier_Bits(event.key.keysym.mod) | m_buttons);
  out.push_back(e);
  // Enter thus gives a key-down of 13 and then a key press of 13. Letters get their key press from
  // SDL's text event instead.
  if (const std::uint8_t c = Input_Control_Character(sdl_key)) {
    TInput_Event p;
    p.Kind = TInput_Event_Kind::Key_Press;
    p.Character = c;
    out.push_back(p);
  }
}

TInput_Event_Queue::TInput_Event_Queue() {
  // SDL keeps this pointer, which is why the queue cannot be copied and why the destructor has to
  // name the same function and pointer.
  SDL_AddEventWatch(&TInput_Event_Queue::Watch, this);
  // The window system's messages carry the times of the presses.
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  SDL_StartTextInput();
}

TInput_Event_Queue::~TInput_Event_Queue() {
  SDL_DelEventWatch(&TInput_Event_Queue::Watch, this);
}

std::vector<TInput_Event> TInput_Event_Queue::Take() {
  // Pumping lets SDL gather the waiting system input, which runs Watch on it, so the list is
  // current before the swap empties it.
  SDL_PumpEvents();
  std::vector<TInput_Event> taken;
  taken.swap(m_events);
  return taken;
}

int TInput_Event_Queue::Watch(void* queue, SDL_Event* event) {
  auto& self = *static_cast<TInput_Event_Queue*>(queue);
  self.m_translator.Translate(*event, self.m_events);
  return 0;
}
