// The main window's mouse and keyboard in the terms of the drawn controls'
// routers: buttons 0 left, 1 right, 2 middle; a shift byte of held keys and
// buttons; wheel deltas of 120 a notch; Windows virtual-key codes as the key
// bindings store them; typed text as Windows-1252 characters; and a queue
// that collects the window's events as SDL reads them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

union SDL_Event;

// The bits of the shift byte.
inline constexpr std::uint8_t Input_Shift = 1;
inline constexpr std::uint8_t Input_Alt = 2;
inline constexpr std::uint8_t Input_Ctrl = 4;
inline constexpr std::uint8_t Input_Left = 8;
inline constexpr std::uint8_t Input_Right = 16;
inline constexpr std::uint8_t Input_Middle = 32;
inline constexpr std::uint8_t Input_Double = 64;

// One wheel notch, as the Windows wheel message counts it.
inline constexpr std::int32_t Input_Wheel_Delta = 120;

enum class TInput_Event_Kind : std::uint8_t {
  Mouse_Down,
  Mouse_Up,
  Mouse_Move,
  Mouse_Wheel,
  Double_Click,
  Key_Down,
  Key_Press
};

struct TInput_Event {
  TInput_Event_Kind Kind = TInput_Event_Kind::Mouse_Move;
  std::int32_t Button = 0;  // mouse presses and releases: 0 left, 1 right, 2 middle
  std::uint8_t Shift = 0;
  std::int32_t X = 0, Y = 0;     // window pixels; every mouse event
  std::int32_t Wheel_Delta = 0;  // + away from the player, 120 a notch
  std::uint16_t Key = 0;         // key-down: the virtual-key code
  std::uint8_t Character = 0;    // key-press: the Windows-1252 character
  bool operator==(const TInput_Event&) const = default;
};

// The Windows virtual-key code of an SDL key (SDL_Keycode); the keys of the
// number row count by their place (SDL_Scancode), as Windows counts them on
// every layout; 0 for a key the game has no code for.
std::uint16_t Input_Virtual_Key(std::int32_t sdl_key, std::int32_t sdl_scancode = 0);

// The typed characters of a UTF-8 text as Windows-1252 bytes; characters
// that have no such byte are left out.
std::string Input_Typed_Characters(const std::string& utf8);

// Turns SDL events into router events, keeping the mouse buttons held and
// the last mouse position between them.
class TInput_Translator {
 public:
  // Appends the events one SDL event makes (none for the rest).
  void Translate(const SDL_Event& event, std::vector<TInput_Event>& out);
  std::int32_t Mouse_X() const { return m_x; }
  std::int32_t Mouse_Y() const { return m_y; }

 private:
  static std::uint8_t Modifier_Bits(std::uint16_t sdl_modifiers);
  void Translate_Button(const SDL_Event& event, bool down, std::vector<TInput_Event>& out);
  void Translate_Key(const SDL_Event& event, std::vector<TInput_Event>& out);

  std::uint8_t m_buttons = 0;  // Input_Left, Input_Right, Input_Middle held
  std::int32_t m_x = 0, m_y = 0;
};

// Collects the input of the application's SDL windows as SDL reads its
// events (whoever drains SDL's own queue), for the host to route once per
// frame. One queue at a time watches; it stops watching when destroyed.
class TInput_Event_Queue {
 public:
  TInput_Event_Queue();
  ~TInput_Event_Queue();
  TInput_Event_Queue(const TInput_Event_Queue&) = delete;
  TInput_Event_Queue& operator=(const TInput_Event_Queue&) = delete;

  // The events collected since the last call, oldest first.
  std::vector<TInput_Event> Take();
  const TInput_Translator& Translator() const { return m_translator; }

 private:
  static int Watch(void* queue, SDL_Event* event);

  TInput_Translator m_translator;
  std::vector<TInput_Event> m_events;
};
