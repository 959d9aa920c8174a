// TDisplay_Class: the per-frame passes (2-D page with hover and the window's
// text queue between the layers, 3-D objects, timer) and the kill sweep that
// closes marked children at the end of every routed event and pass.
#include "ui/toolkit/Display_Class.h"

void TDisplay_Class::Drawpage() {
  if (f_visible) {
    f_hovered = false;
    f_hover_x = 0;
    f_hover_y = 0;
    const std::int32_t mx = Display_Object ? Display_Object->f_mouse_x : 0;
    const std::int32_t my = Display_Object ? Display_Object->f_mouse_y : 0;
    const bool parent_lets =
        !f_parent || !f_parent->f_has_modal_child || f_parent->f_modal_child_id == f_id;
    if (Point_Is_Inside(mx, my) && !f_has_modal_child && parent_lets) {
      f_hovered = true;
      f_hover_x = mx;
      f_hover_y = my;
    }
    if (!f_hidden_behind_child) Draw_Control();
    m_Offer_Help();
    m_Drawpage_Layer(0);
    if (f_control_kind == Kind_Window) Draw_Queued_Texts();
    m_Drawpage_Layer(1);
  }
  if (f_has_drag_area) Update_Drag();
  m_Kill_Any_Dead_Controls();
}

void TDisplay_Class::m_Drawpage_Layer(std::int32_t layer) {
  for (const TWalk_Entry& entry : m_Walk_Forward()) {
    if (!m_Still_Listed(entry)) continue;
    TDisplay_Class& child = *entry.Control;
    if (child.f_kill_object || !child.f_visible || child.f_layer != layer) continue;
    if (f_hidden_behind_child && !child.f_modal) continue;
    child.Drawpage();
  }
}

void TDisplay_Class::DrawObjects() {
  if (f_visible) {
    Draw_3D_Objects();
    for (const std::int32_t layer : {0, 1})
      for (const TWalk_Entry& entry : m_Walk_Forward())
        if (m_Still_Listed(entry) && !entry.Control->f_kill_object &&
            entry.Control->f_layer == layer)
          entry.Control->DrawObjects();
  }
  m_Kill_Any_Dead_Controls();
}

void TDisplay_Class::TimerFired(double elapsed) {
  m_Log(f_name + " - TimerFired");
  try {
    Timer_Step(elapsed);
    for (const TWalk_Entry& entry : m_Walk_Forward())
      if (m_Still_Listed(entry)) entry.Control->TimerFired(elapsed);
  } catch (...) {
    // A failed step costs the children after it this frame's pass, no more.
  }
  m_Kill_Any_Dead_Controls();
  if (f_kill_after_timer) {
    f_kill_after_timer = false;
    Set_Kill_Object(true);
  }
}

void TDisplay_Class::m_Kill_Any_Dead_Controls() {
  m_Log(f_name + " - m_Kill_Any_Dead_Controls");
  std::int32_t position = 1;
  while (position <= f_child_count) {
    TDisplay_Class* child = f_children[static_cast<std::size_t>(position)];
    if (!child->f_kill_object) {
      ++position;
      continue;
    }
    const TWalk_Entry reported{child, child->f_id};
    // A copy: the owner frees the child while it reads the name.
    const std::string name = child->f_name;
    Kill_Child_Control(name);
    if (position <= f_child_count && f_children[static_cast<std::size_t>(position)] == child &&
        m_Still_Listed(reported))
      ++position;
  }
  position = 1;
  while (position <= f_child_count) {
    if (f_children[static_cast<std::size_t>(position)]->f_kill_object)
      m_Delete_Child_Control(position);
    else
      ++position;
  }
}
