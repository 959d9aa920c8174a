// TDisplay_Class: creation and destruction, control ids, placement, the
// child array with its modal state, the hit tests and the tree-wide passes
// that lay out and restore the controls.
#include <algorithm>

#include "core/Debug_Log.h"
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "ui/toolkit/Display_Class.h"

namespace {
// Shared by all controls; 0 is never handed out, so it can stand for no control in
// f_modal_child_id and in Point_Is_Covered.
std::uint32_t Control_Id_Counter = 0;
}

std::uint32_t Get_Next_Control_Id() {
  // After the limit numbering starts again at 1, so an id is unique only within one round.
  if (Control_Id_Counter >= Last_Control_Id_Before_Wrap) Control_Id_Counter = 0;
  return ++Control_Id_Counter;
}

void Set_Control_Id_Counter(std::uint32_t value) {
  Control_Id_Counter = value;
}

// Both edges belong to the rectangle: left 10 and width 5 take x from 10 to 15, so controls placed
// edge to edge share a column, and a size of 0 still contains its corner.
bool Point_In_Control_Rect(std::int32_t x, std::int32_t y, std::int32_t left, std::int32_t top,
                           std::int32_t width, std::int32_t height) {
  return left <= x && x <= left + width && top <= y && y <= top + height;
}

TDisplay_Class::TDisplay_Class(TXDirectX* direct_x, THost_Form* main_form,
                               std::uint8_t control_kind)
    : f_id(Get_Next_Control_Id()),
      f_control_kind(control_kind),
      f_direct_x(direct_x),
      f_main_form(main_form) {
  m_Log(f_name + " - Create");
}

// Unlinks without freeing: the children live on with f_parent null, and the parent drops its
// pointer to this control before the memory goes.
TDisplay_Class::~TDisplay_Class() {
  m_Log(f_name + " - Destroy");
  while (f_child_count > 0) m_Delete_Child_Control(1);
  if (f_parent) {
    m_Log("f_parent(" + f_parent->f_name + ").Remove_Child_Control( " + f_name + ")");
    f_parent->Remove_Child_Control(this);
  }
  Clear_Help_Area_Regions();
  f_texts.clear();
  f_text_count = 0;
  f_text_capacity = 0;
}

void TDisplay_Class::m_Log(const std::string& text) const {
  if (Debug_Flags[Debug_Switch]) Write_Debug_Log_Line(1, text);
}

// ---- Base behaviour of the virtual operations ----

std::int32_t TDisplay_Class::Get_Width() {
  // Set_Name_At_Position and Set_Name_Centered take the size from here, so a class placed through
  // them needs its own Get_Width and Get_Height.
  return 0;
}
std::int32_t TDisplay_Class::Get_Height() {
  return 0;
}
bool TDisplay_Class::Load_Surfaces() {
  return true;
}
// Called by m_Kill_Any_Dead_Controls for the owner to free the child. A child still marked and
// listed afterwards is unlinked there in any case, not freed.
void TDisplay_Class::Kill_Child_Control(const std::string&) {}
void TDisplay_Class::Handle_Mouse_Wheel(std::uint8_t, std::int32_t, std::int32_t, std::int32_t) {}
void TDisplay_Class::Handle_Mouse_Move(std::uint8_t, std::int32_t, std::int32_t) {}
void TDisplay_Class::Handle_Mouse_Down(std::int32_t, std::uint8_t, std::int32_t, std::int32_t) {}
void TDisplay_Class::Handle_Mouse_Up(std::int32_t, std::uint8_t, std::int32_t, std::int32_t, bool) {
}
void TDisplay_Class::Handle_Double_Click(std::int32_t, std::int32_t) {}
bool TDisplay_Class::Handle_Key_Down(std::uint16_t&, std::uint8_t) {
  return false;
}
bool TDisplay_Class::Handle_Key_Press(char&) {
  return false;
}
void TDisplay_Class::Draw_Control() {}
void TDisplay_Class::Draw_3D_Objects() {}
void TDisplay_Class::Position_Children() {}
void TDisplay_Class::Timer_Step(double) {}
void TDisplay_Class::Added_To_Parent() {}
void TDisplay_Class::Enabled_Changed() {}
void TDisplay_Class::Visible_Changed(bool) {}
void TDisplay_Class::Got_Focus() {}
void TDisplay_Class::Lost_Focus() {}
// The focus passes skip a control unless its class overrides this.
bool TDisplay_Class::Can_Take_Focus() {
  return false;
}

// ---- Placement ----

void TDisplay_Class::Set_Name_And_Bounds(const std::string& name, std::int32_t left,
                                         std::int32_t top, std::int32_t width, std::int32_t height,
                                         bool modal) {
  f_name = name;
  f_left = left;
  f_top = top;
  f_width = width;
  f_height = height;
  f_modal = modal;
  // Last, because the layout hooks it calls may read the new bounds.
  Reposition();
}

void TDisplay_Class::Set_Name_At_Position(const std::string& name, std::int32_t left,
                                          std::int32_t top, bool modal) {
  Set_Name_And_Bounds(name, left, top, Get_Width(), Get_Height(), modal);
}

void TDisplay_Class::Set_Name_Centered(const std::string& name, bool modal) {
  const std::int32_t width = Get_Width(), height = Get_Height();
  const std::int32_t screen_width = Display_Object ? Display_Object->Screen_Width() : 0;
  const std::int32_t screen_height = Display_Object ? Display_Object->Screen_Height() : 0;
  // A control larger than the screen gets a negative corner: 800 minus 1000, halved, is -100.
  Set_Name_And_Bounds(name, (screen_width - width) / 2, (screen_height - height) / 2, width, height,
                      modal);
}

void TDisplay_Class::Set_Visible(bool visible) {
  f_visible = visible;
  Visible_Changed(visible);
}

void TDisplay_Class::Set_Enabled(bool enabled) {
  f_enabled = enabled;
  // Overwrites each child's own setting: enabling a parent also enables a child that had been
  // disabled by itself.
  for (std::int32_t i = 1; i <= f_child_count; ++i) f_children[i]->Set_Enabled(enabled);
  Enabled_Changed();
}

void TDisplay_Class::Set_Layer(std::int32_t layer) {
  f_layer = layer;
}
void TDisplay_Class::Set_Parent(TDisplay_Class* parent) {
  f_parent = parent;
}
void TDisplay_Class::Set_Hidden_Behind_Child(bool hidden) {
  f_hidden_behind_child = hidden;
}
void TDisplay_Class::Set_Kill_After_Timer(bool kill) {
  f_kill_after_timer = kill;
}

// Marks and nothing more. The parent's next m_Kill_Any_Dead_Controls does the removal, so a
// control can mark itself from inside its own handler.
void TDisplay_Class::Set_Kill_Object(bool kill) {
  m_Log(f_name + " - Set_Kill_Object");
  f_kill_object = kill;
}

// ---- The child array ----

void TDisplay_Class::Add_Child_Control(TDisplay_Class* child) {
  if (!child || child == this) return;
  m_Log(f_name + " - Add_Child_Control(" + child->f_name + ")");
  // A control is listed by one parent at most: a second add here changes
  // nothing, an add elsewhere moves it.
  for (std::int32_t i = 1; i <= f_child_count; ++i)
    if (f_children[static_cast<std::size_t>(i)] == child) return;
  // Leaving the old parent first brings its list and modal state up to date before f_parent
  // changes.
  if (child->f_parent) child->f_parent->Remove_Child_Control(child);
  // Replaces a layer set earlier and has to precede Update_Modal_State, which looks at layer 1
  // first.
  if (child->f_control_kind == Kind_Window) child->Set_Layer(1);
  Set_Child_Count(f_child_count + 1);
  f_children[static_cast<std::size_t>(f_child_count)] = child;
  child->Set_Parent(this);
  Update_Modal_State();
  if (child->f_modal) Clear_Children_Focus();
  // The child is linked both ways by now, so the hook can use f_parent; the help callback arrives
  // after it.
  child->Added_To_Parent();
  if (f_help_callback) child->Set_Help_Callback(f_help_callback);
}

void TDisplay_Class::Remove_Child_Control(TDisplay_Class* child) {
  if (!child) return;
  m_Log(f_name + " - Remove_Child_Control(" + child->f_name + ")");
  for (std::int32_t i = f_child_count; i >= 1; --i)
    if (f_children[static_cast<std::size_t>(i)]->f_id == child->f_id) {
      m_Delete_Child_Control(i);
      return;
    }
}

void TDisplay_Class::m_Delete_Child_Control(std::int32_t position) {
  m_Log(f_name + " - m_Delete_Child_Control(" + std::to_string(position) + ")");
  if (position < 1 || position > f_child_count) return;
  TDisplay_Class* child = f_children[static_cast<std::size_t>(position)];
  // With A, B, C and position 2, C moves to slot 2, then slot 3 is nulled and cut off by
  // Set_Child_Count.
  std::copy(f_children.begin() + position + 1, f_children.end(), f_children.begin() + position);
  f_children.back() = nullptr;
  Set_Child_Count(f_child_count - 1);
  // A child dropped here while it lives on must not reach back into this
  // control, which may be freed before it.
  if (child->f_parent == this) child->f_parent = nullptr;
  Update_Modal_State();
}

void TDisplay_Class::Set_Child_Count(std::int32_t count) {
  f_child_count = count;
  // Slot 0 stays null so that positions run from 1 to f_child_count. A slot added by growing is
  // null too and must be filled before any loop over the children runs.
  f_children.resize(static_cast<std::size_t>(count) + 1, nullptr);
}

TDisplay_Class* TDisplay_Class::Child(std::int32_t position) const {
  if (position < 1 || position > f_child_count) return nullptr;
  return f_children[static_cast<std::size_t>(position)];
}

// Looks through the whole subtree, so a plain panel holding a modal control counts as modal to its
// own parent.
bool TDisplay_Class::Is_Modal_Tree() const {
  if (f_modal) return true;
  for (std::int32_t i = 1; i <= f_child_count; ++i)
    if (f_children[static_cast<std::size_t>(i)]->Is_Modal_Tree()) return true;
  return false;
}

// The reverse of the drawing order within a layer, so the control drawn last comes first.
void TDisplay_Class::m_Add_Layer_Backwards(std::int32_t layer, TChild_Ptr_Array& children) const {
  for (std::int32_t i = f_child_count; i >= 1; --i) {
    TDisplay_Class* child = f_children[static_cast<std::size_t>(i)];
    if (child->f_layer == layer) children.push_back(child);
  }
}

void TDisplay_Class::Update_Modal_State() {
  // Climbs to the root since a modal control affects each ancestor. For dialog D in panel P under
  // root R, P stores D's id and R stores P's.
  for (TDisplay_Class* control = this; control; control = control->f_parent) {
    control->f_has_modal_child = false;
    control->f_modal_child_id = 0;
    TChild_Ptr_Array order;
    control->m_Add_Layer_Backwards(1, order);
    control->m_Add_Layer_Backwards(0, order);
    for (TDisplay_Class* child : order)
      if (child->Is_Modal_Tree()) {
        control->f_has_modal_child = true;
        control->f_modal_child_id = child->f_id;
        break;
      }
  }
}

bool TDisplay_Class::m_Is_Blocked(const TDisplay_Class& child) const {
  // Children on layer 1 are never blocked, even beside the modal one. MouseDown does not use this
  // rule and asks the modal child alone.
  return f_has_modal_child && child.f_layer < 1 && child.f_id != f_modal_child_id;
}

// A snapshot, so handlers may add or remove children during the loop. The id is copied now because
// the pointer may be dangling later; m_Still_Listed compares the two.
TDisplay_Class::TWalk TDisplay_Class::m_Walk_Forward() const {
  TWalk walk;
  for (std::int32_t i = 1; i <= f_child_count; ++i) {
    TDisplay_Class* child = f_children[static_cast<std::size_t>(i)];
    walk.push_back({child, child->f_id});
  }
  return walk;
}

TDisplay_Class::TWalk TDisplay_Class::m_Walk_Layers_Backwards() const {
  TChild_Ptr_Array order;
  m_Add_Layer_Backwards(1, order);
  m_Add_Layer_Backwards(0, order);
  TWalk walk;
  for (TDisplay_Class* child : order) walk.push_back({child, child->f_id});
  return walk;
}

TDisplay_Class::TWalk TDisplay_Class::m_Walk_Of(const TChild_Ptr_Array& children,
                                                std::int32_t count) {
  TWalk walk;
  for (std::int32_t i = 1; i <= count; ++i) {
    TDisplay_Class* child = children[static_cast<std::size_t>(i)];
    walk.push_back({child, child->f_id});
  }
  return walk;
}

// Only listed children are looked into: a freed one has left the array.
bool TDisplay_Class::m_Still_Listed(const TWalk_Entry& entry) const {
  // The id tells the control that was recorded from a new one allocated at the same address.
  for (std::int32_t i = 1; i <= f_child_count; ++i)
    if (f_children[static_cast<std::size_t>(i)] == entry.Control)
      return entry.Control->f_id == entry.Id;
  return false;
}

bool TDisplay_Class::Has_Control_Named(const std::string& name) const {
  if (Compare_Text_No_Case(f_name, name) == 0) return true;
  for (std::int32_t i = 1; i <= f_child_count; ++i)
    if (f_children[static_cast<std::size_t>(i)]->Has_Control_Named(name)) return true;
  return false;
}

// ---- Hit tests ----

bool TDisplay_Class::Point_Is_Inside(std::int32_t x, std::int32_t y) const {
  return f_visible && Point_In_Control_Rect(x, y, f_left, f_top, f_width, f_height);
}

bool TDisplay_Class::Tree_Contains_Point(std::int32_t x, std::int32_t y) const {
  if (Point_Is_Inside(x, y)) return true;
  // Children may reach outside their parent, so they are asked even when this rectangle misses.
  for (std::int32_t i = 1; i <= f_child_count; ++i)
    if (f_children[static_cast<std::size_t>(i)]->Tree_Contains_Point(x, y)) return true;
  return false;
}

// Later in the list is taken as in front; layers are not consulted. For children A, B, C and B's
// id, C is tested, then the parent repeats this with the siblings after this control. Id 0 or an
// unlisted id tests all children.
bool TDisplay_Class::Point_Is_Covered(std::int32_t x, std::int32_t y,
                                      std::uint32_t child_id) const {
  std::int32_t first = 1;
  if (child_id != 0)
    for (std::int32_t i = f_child_count; i >= 1; --i)
      if (f_children[static_cast<std::size_t>(i)]->f_id == child_id) {
        first = i + 1;
        break;
      }
  for (std::int32_t i = first; i <= f_child_count; ++i)
    if (f_children[static_cast<std::size_t>(i)]->Tree_Contains_Point(x, y)) return true;
  return f_parent ? f_parent->Point_Is_Covered(x, y, f_id) : false;
}

void TDisplay_Class::Get_Children_At_Point(std::int32_t x, std::int32_t y,
                                           TChild_Ptr_Array& children, std::int32_t& count) const {
  TChild_Ptr_Array order;
  m_Add_Layer_Backwards(1, order);
  m_Add_Layer_Backwards(0, order);
  children.assign(1, nullptr);
  for (TDisplay_Class* child : order)
    if (child->Point_Is_Inside(x, y)) children.push_back(child);
  count = static_cast<std::int32_t>(children.size()) - 1;
}

bool TDisplay_Class::Has_Child_At_Point(std::int32_t x, std::int32_t y) const {
  TChild_Ptr_Array children;
  std::int32_t count = 0;
  Get_Children_At_Point(x, y, children, count);
  return count > 0;
}

// ---- Tree-wide passes ----

void TDisplay_Class::Reposition() {
  m_Log(f_name + " - Reposition");
  // Before the recursion, so each child lays out its own children within bounds already updated.
  Position_Children();
  for (const TWalk_Entry& entry : m_Walk_Forward())
    if (m_Still_Listed(entry)) entry.Control->Reposition();
  m_Kill_Any_Dead_Controls();
}

bool TDisplay_Class::Restore_Surfaces_Tree() {
  bool ok = Load_Surfaces();
  for (const TWalk_Entry& entry : m_Walk_Forward()) {
    // The first failure ends the walk and is returned; children after it are not restored, but the
    // sweep still runs.
    if (!ok) break;
    if (m_Still_Listed(entry)) ok = entry.Control->Restore_Surfaces_Tree();
  }
  m_Kill_Any_Dead_Controls();
  return ok;
}
