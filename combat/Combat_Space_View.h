// A space combat shown outside the main screen, as the viewer tool and the
// rendering tests show one: the combat of a sector of the loaded game
// opened through the combat display, stepped by frames of fixed length and
// drawn from the combat camera over the combat's centre.
#pragma once

#include <cstdint>
#include <string>

#include "combat/Combat_Display_Space.h"
#include "platform/Display_Types.h"

class TXDirectX;

class TCombat_Space_View {
 public:
  static constexpr std::int16_t Camera_Mode = 10;

  explicit TCombat_Space_View(TXDirectX& dx);
  ~TCombat_Space_View();
  TCombat_Space_View(const TCombat_Space_View&) = delete;
  TCombat_Space_View& operator=(const TCombat_Space_View&) = delete;

  // The combat of the sector, running; false with the reason when it cannot
  // be opened.
  bool Open(std::int32_t system_id, std::int32_t sector, std::string& failure);
  // The recorded combat of the game's combat log, playing again.
  bool Open_Replay(std::int32_t combat_id, std::string& failure);
  // The combat's timer and frame move for one frame.
  void Step(double elapsed_ms);
  // The camera as the main screen places it, a cleared frame and the scene
  // (not flipped).
  void Draw();
  // The camera's distance, the display's own unless set.
  void Set_Camera_Distance(float distance) { m_camera_distance = distance; }
  // Where the camera stood for the last frame drawn.
  const D3DVECTOR& Eye() const { return m_eye; }

 private:
  bool m_Open(const TCombat_Entry& entry, std::string& failure);

  TXDirectX& m_dx;
  TCombat_Space_Display m_display;
  D3DVECTOR m_eye{0, 0, 0};
  float m_camera_distance = 0;
  bool m_open = false;
};
