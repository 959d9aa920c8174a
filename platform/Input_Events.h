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

// The SDL button (1 left, 2 middle, 3 right) and the window system's own
// time (milliseconds) of a mouse press, when the event is the window
// system's message of one (SDL passes those on once asked to); false for
// every other event.
bool Input_Window_Press_Time(const SDL_Event& event, std::uint8_t& sdl_button, std::uint32_t& ms);

// Turns SDL events into router events, keeping the mouse buttons held, the
// last mouse position and the last press between them.
class TInput_Translator {
 public:
  // Appends the events one SDL event makes (none for the rest).
  void Translate(const SDL_Event& event, std::vector<TInput_Event>& out);
  // The time (milliseconds) at which the person made the next press of the
  // SDL button. A double click counts by the times the presses were made,
  // as the window system stamped them, so a busy program that reads two
  // slow clicks at once still takes them for two; a press without one
  // counts by SDL's own event time.
  void Note_Press_Time(std::uint8_t sdl_button, std::uint32_t ms);
  std::int32_t Mouse_X() const { return m_x; }
  std::int32_t Mouse_Y() const { return m_y; }

 private:
  static std::uint8_t Modifier_Bits(std::uint16_t sdl_modifiers);
  void Translate_Button(const SDL_Event& event, bool down, std::vector<TInput_Event>& out);
  void Translate_Key(const SDL_Event& event, std::vector<TInput_Event>& out);
  // The presses in a row of this one (1, 2, ...): the last press's row
  // goes on when this one is of the same button, near it and soon after.
  std::uint32_t Count_Press(const SDL_Event& event);

  std::uint8_t m_buttons = 0;  // Input_Left, Input_Right, Input_Middle held
  std::int32_t m_x = 0, m_y = 0;
  struct TPress {
    std::uint8_t Button = 0;  // SDL's number; 0 before the first press
    std::uint32_t Time = 0;
    std::int32_t X = 0, Y = 0;
    std::uint32_t Row = 0;
  };
  TPress m_last_press;
  std::uint8_t m_noted_button = 0;  // the button of the noted time; 0 for none
  std::uint32_t m_noted_time = 0;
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
