// TPainted_Dialog: a dialog that paints itself with pictures into a CPU
// surface, and the modal run of one in its own borderless window, centred
// on the screen, before the game's display starts.
#pragma once

#include <memory>
#include <string>

#include "game/form/Painted_Surface.h"

class TPainted_Dialog {
 public:
  virtual ~TPainted_Dialog() = default;
  virtual int Client_Width() const = 0;
  virtual int Client_Height() const = 0;
  virtual void Paint(TPainted_Surface& surface) = 0;
  // Window pixels; buttons 0 left, 1 right, 2 middle.
  virtual void Mouse_Move(int x, int y) = 0;
  virtual void Mouse_Down(int button, int x, int y) = 0;
  virtual void Mouse_Up(int x, int y) = 0;
  // The pointer left the window.
  virtual void Mouse_Leave() {}
  // The window was closed from outside (the window manager, the end of the session).
  virtual void Closed_From_Outside() { Close(); }

  // The program was asked to end (a signal, the end of the session).
  void Quit() {
    m_quit = true;
    Close();
  }
  bool Quit_Requested() const { return m_quit; }
  void Close() { m_closed = true; }
  bool Closed() const { return m_closed; }
  // The last painted picture, for tests and the window.
  TPainted_Surface& Repaint();

 private:
  bool m_closed = false;
  bool m_quit = false;
  std::unique_ptr<TPainted_Surface> m_surface;
};

// Whether windows can be opened where a player sees them (a display is there).
bool Painted_Windows_Available();
// Shows the dialog in its own window until it closes itself or is closed;
// false when no window could be opened (the reason in `failure`).
bool Show_Painted_Dialog(TPainted_Dialog& dialog, const std::string& title, std::string& failure);
