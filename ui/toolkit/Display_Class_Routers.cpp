// TDisplay_Class: the routers that carry mouse and key events down the tree,
// with what counts as handled for each and the children a modal child blocks.
#include <algorithm>

#include "ui/toolkit/Display_Class.h"

// Children go first and the control takes the press itself when none of them did. With a modal
// child present, that child alone is asked and the control itself stays out.
bool TDisplay_Class::MouseDown(std::int32_t button, std::uint8_t shift, std::int32_t x,
                               std::int32_t y) {
  bool child_took = false;
  if (f_child_count > 0) {
    if (f_has_modal_child) {
      for (const TWalk_Entry& entry : m_Walk_Forward())
        if (entry.Id == f_modal_child_id && m_Still_Listed(entry)) {
          child_took = entry.Control->MouseDown(button, shift, x, y);
          break;
        }
    } else {
      // Front to back: layer 1 before layer 0, last added first. The loop does not stop at a
      // taker, so overlapping children can each take the press.
      for (const TWalk_Entry& entry : m_Walk_Layers_Backwards())
        if (m_Still_Listed(entry) && entry.Control->MouseDown(button, shift, x, y))
          child_took = true;
    }
  }
  bool self_took = false;
  if (!child_took && !f_has_modal_child && Point_Is_Inside(x, y) && f_enabled) {
    f_pressed = true;
    Handle_Mouse_Down(button, shift, x, y);
    self_took = true;
  }
  // Independent of f_enabled and of a modal child: a press in the drag area starts a drag unless a
  // child took it.
  if (f_has_drag_area && !child_took && Point_Is_Inside(x, y) && m_Point_In_Drag_Area(x, y))
    Start_Drag(x, y);
  m_Kill_Any_Dead_Controls();
  return child_took || self_took;
}

// Goes to the whole tree wherever the pointer is, so a control pressed earlier also learns of a
// release elsewhere; the outside flag tells it so. The result is false in every case and says
// nothing about handling.
bool TDisplay_Class::MouseUp(std::int32_t button, std::uint8_t shift, std::int32_t x,
                             std::int32_t y, bool outside) {
  m_Log(f_name + " - MouseUp");
  f_pressed = false;
  bool own_outside = true;
  if (Point_Is_Inside(x, y) && !Has_Child_At_Point(x, y) && !f_has_modal_child && f_enabled)
    own_outside = false;
  Handle_Mouse_Up(button, shift, x, y, outside || own_outside);
  // The children as they stand at each step: one added meanwhile hears the
  // release too, one removed meanwhile is not visited.
  std::vector<std::uint32_t> heard;
  for (;;) {
    TDisplay_Class* next = nullptr;
    for (std::int32_t i = 1; i <= f_child_count && !next; ++i) {
      TDisplay_Class* child = f_children[static_cast<std::size_t>(i)];
      if (std::find(heard.begin(), heard.end(), child->f_id) == heard.end()) next = child;
    }
    if (!next) break;
    // Noted before the call, since the child may be gone when MouseUp returns.
    heard.push_back(next->f_id);
    // A blocked child still hears the release, but as one outside it.
    next->MouseUp(button, shift, x, y, outside || m_Is_Blocked(*next));
  }
  if (f_has_drag_area && f_dragging) End_Drag();
  m_Kill_Any_Dead_Controls();
  return false;
}

bool TDisplay_Class::MouseMove(std::uint8_t shift, std::int32_t x, std::int32_t y) {
  if (!Point_Is_Inside(x, y)) return false;
  if (!Has_Child_At_Point(x, y) && !f_has_modal_child && f_enabled) Handle_Mouse_Move(shift, x, y);
  for (const TWalk_Entry& entry : m_Walk_Forward())
    if (m_Still_Listed(entry) && !m_Is_Blocked(*entry.Control))
      entry.Control->MouseMove(shift, x, y);
  return true;
}

bool TDisplay_Class::MouseWheel(std::uint8_t shift, std::int32_t wheel_delta, std::int32_t x,
                                std::int32_t y) {
  if (!Point_Is_Inside(x, y)) return false;
  TChild_Ptr_Array under;
  std::int32_t count = 0;
  // f_wheel_to_self leaves count at 0, which sends the wheel to this control even over a child.
  if (!f_wheel_to_self) Get_Children_At_Point(x, y, under, count);
  if (count > 0) {
    // Blocked children still count: if all those under the mouse are blocked, nobody handles the
    // wheel and the result is still true.
    for (const TWalk_Entry& entry : m_Walk_Of(under, count))
      if (m_Still_Listed(entry) && !m_Is_Blocked(*entry.Control))
        entry.Control->MouseWheel(shift, wheel_delta, x, y);
  } else if (!f_has_modal_child && f_enabled) {
    Handle_Mouse_Wheel(shift, wheel_delta, x, y);
  }
  return true;
}

bool TDisplay_Class::MouseDblClick(std::int32_t x, std::int32_t y) {
  const bool inside = Point_Is_Inside(x, y);
  if (inside) {
    TChild_Ptr_Array under;
    std::int32_t count = 0;
    Get_Children_At_Point(x, y, under, count);
    if (count > 0) {
      for (const TWalk_Entry& entry : m_Walk_Of(under, count))
        if (m_Still_Listed(entry) && !m_Is_Blocked(*entry.Control))
          entry.Control->MouseDblClick(x, y);
    } else if (!f_has_modal_child && f_enabled) {
      Handle_Double_Click(x, y);
    }
  }
  m_Kill_Any_Dead_Controls();
  return inside;
}

// The control's own handler comes before the children, who are asked in list order until one
// returns true. key is passed by reference, so a change made by one handler is what the next one
// sees.
bool TDisplay_Class::KeyDown(std::uint16_t& key, std::uint8_t shift) {
  bool handled = false;
  if (!f_has_modal_child && f_enabled) handled = Handle_Key_Down(key, shift);
  if (!f_stop_key_down && f_enabled && !handled)
    for (const TWalk_Entry& entry : m_Walk_Forward()) {
      if (!m_Still_Listed(entry) || !entry.Control->f_enabled || m_Is_Blocked(*entry.Control))
        continue;
      if (entry.Control->KeyDown(key, shift)) {
        handled = true;
        break;
      }
    }
  f_stop_key_down = false;
  m_Kill_Any_Dead_Controls();
  return handled;
}

bool TDisplay_Class::KeyPress(char& character) {
  bool handled = false;
  if (!f_has_modal_child && f_enabled) handled = Handle_Key_Press(character);
  // Either flag keeps the character from the children without marking it handled. An
  // f_stop_key_down set during this control's KeyDown is already cleared when that returns, so it
  // has no effect here.
  if (!f_stop_key_down && !f_stop_key_press && f_enabled && !handled)
    for (const TWalk_Entry& entry : m_Walk_Forward()) {
      if (!m_Still_Listed(entry) || !entry.Control->f_enabled || m_Is_Blocked(*entry.Control))
        continue;
      if (entry.Control->KeyPress(character)) {
        handled = true;
        break;
      }
    }
  f_stop_key_down = false;
  f_stop_key_press = false;
  m_Kill_Any_Dead_Controls();
  return handled;
}
