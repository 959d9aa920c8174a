// TDisplay_Class: the base of every drawn control and window of the
// interface. It holds the control's place, state and children; carries the
// mouse, key, timer and drawing events down the tree by fixed rules; closes
// windows by a deferred kill sweep; and carries help information, keyboard
// focus among siblings, window dragging and the text queue of a window.
//
// The children array owns nothing: the code that creates a control frees it
// (owners hold their controls in std::unique_ptr), and a freed control leaves
// its parent's array.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "media/Display_Object.h"

class TXDirectX;
class THost_Form;
class TDisplay_Class;

// Controls at positions 1 to count; position 0 stays empty.
using TChild_Ptr_Array = std::vector<TDisplay_Class*>;

// One queued text.
struct TText_To_Draw_Rec {
  std::string Text;
  std::uint8_t Kind = 0;  // 1 at a point, 2 word-wrapped in a box
  std::int32_t X = 0, Y = 0;
  std::int32_t Width = 0, Height = 0, Line_Spacing = 0;  // kind 2 only
  std::string Font_Name;
  std::int32_t Font_Height = 0;
  std::uint32_t Color = 0;  // red in the low byte
  std::uint8_t Style = 0;   // bit 0 bold, bit 1 italic
};

// One help rectangle of a control, relative to the control's left and top;
// edges inclusive.
struct THelp_Area_Region_Rec {
  std::int32_t Kind = 0;  // 0 none, 1 help text, 2 zoomable picture
  std::int32_t Section = 0, Index = 0;
  std::string Text;  // kind 2: the picture's file name
  std::int32_t Extra = 0;
  std::int32_t Left = 0, Top = 0, Width = 0, Height = 0;
};

// A rectangle by its edges.
struct TControl_Rect {
  std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// The help display: control name, parent name (empty for the root), kind,
// section, index, text, extra, the absolute rectangle (left, top, width,
// height) and the framework. Counts as set when it holds a target.
using THelp_Callback = std::function<void(
    const std::string& name, const std::string& parent_name, std::int32_t kind,
    std::int32_t section, std::int32_t index, const std::string& text, std::int32_t extra,
    std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height, TXDirectX*)>;

// Shift state bits as the host's window events deliver them.
namespace Shift_State {
constexpr std::uint8_t Shift = 1, Alt = 2, Ctrl = 4, Left = 8, Right = 16, Middle = 32, Double = 64;
}

// Ids: 1, 2, ... 4,000,000,000, then 1 again; 0 never names a control.
constexpr std::uint32_t Last_Control_Id_Before_Wrap = 4000000000u;
std::uint32_t Get_Next_Control_Id();
// Sets the counter that the next id is counted from (start-up and tests).
void Set_Control_Id_Counter(std::uint32_t value);

// left <= x <= left + width and top <= y <= top + height.
bool Point_In_Control_Rect(std::int32_t x, std::int32_t y, std::int32_t left, std::int32_t top,
                           std::int32_t width, std::int32_t height);

class TDisplay_Class : public TDisplay_Text_Queue {
 public:
  static constexpr std::uint8_t Kind_Window = 1;
  static constexpr std::uint8_t Kind_Control = 2;
  static constexpr std::int32_t Text_Capacity_Step = 100;
  static constexpr int Debug_Switch = 3;  // the control tree's log lines

  TDisplay_Class(TXDirectX* direct_x, THost_Form* main_form, std::uint8_t control_kind);
  // Forgets the children still listed (freeing none) and leaves the parent.
  ~TDisplay_Class() override;
  TDisplay_Class(const TDisplay_Class&) = delete;
  TDisplay_Class& operator=(const TDisplay_Class&) = delete;

  // ==== Virtual operations, in the order of their slots ====
  virtual std::int32_t Get_Width();
  virtual std::int32_t Get_Height();
  // (Re)creates the control's own pictures.
  virtual bool Load_Surfaces();
  // A child marked for closing: the owner reads its results and frees it.
  virtual void Kill_Child_Control(const std::string& child_name);
  virtual void Handle_Mouse_Wheel(std::uint8_t shift, std::int32_t wheel_delta, std::int32_t x,
                                  std::int32_t y);
  virtual void Handle_Mouse_Move(std::uint8_t shift, std::int32_t x, std::int32_t y);
  virtual void Handle_Mouse_Down(std::int32_t button, std::uint8_t shift, std::int32_t x,
                                 std::int32_t y);
  // outside: the release did not happen over the control itself.
  virtual void Handle_Mouse_Up(std::int32_t button, std::uint8_t shift, std::int32_t x,
                               std::int32_t y, bool outside);
  virtual void Handle_Double_Click(std::int32_t x, std::int32_t y);
  virtual bool Handle_Key_Down(std::uint16_t& key, std::uint8_t shift);
  virtual bool Handle_Key_Press(char& character);
  virtual void Draw_Control();
  virtual void Draw_3D_Objects();
  virtual void Position_Children();
  virtual void Timer_Step(double elapsed);
  virtual void Added_To_Parent();
  virtual void Enabled_Changed();
  virtual void Visible_Changed(bool visible);
  virtual void Got_Focus();
  virtual void Lost_Focus();
  virtual bool Can_Take_Focus();
  // The timer pass: the control's own step, then its children's, then the
  // kill sweep.
  virtual void TimerFired(double elapsed);

  // ==== Creation and placement ====
  void Set_Name_And_Bounds(const std::string& name, std::int32_t left, std::int32_t top,
                           std::int32_t width, std::int32_t height, bool modal);
  void Set_Name_At_Position(const std::string& name, std::int32_t left, std::int32_t top,
                            bool modal);
  void Set_Name_Centered(const std::string& name, bool modal);
  void Set_Visible(bool visible);
  void Set_Enabled(bool enabled);
  void Set_Layer(std::int32_t layer);
  void Set_Parent(TDisplay_Class* parent);
  void Set_Hidden_Behind_Child(bool hidden);
  void Set_Kill_After_Timer(bool kill);
  // How every window closes itself.
  void Set_Kill_Object(bool kill);

  // ==== Tree ====
  void Add_Child_Control(TDisplay_Class* child);
  void Remove_Child_Control(TDisplay_Class* child);
  void Set_Child_Count(std::int32_t count);
  void Update_Modal_State();
  bool Is_Modal_Tree() const;
  bool Has_Control_Named(const std::string& name) const;
  void Reposition();
  bool Restore_Surfaces_Tree();
  // The child at a position 1 .. count, else nullptr.
  TDisplay_Class* Child(std::int32_t position) const;
  // The kill sweep: reports each marked child to Kill_Child_Control, then
  // drops any child still marked from the array without freeing it.
  void m_Kill_Any_Dead_Controls();
  // Drops the child at a position 1 .. count from the array; it forgets
  // this control as its parent.
  void m_Delete_Child_Control(std::int32_t position);

  // ==== Hit tests ====
  bool Point_Is_Inside(std::int32_t x, std::int32_t y) const;
  bool Tree_Contains_Point(std::int32_t x, std::int32_t y) const;
  bool Point_Is_Covered(std::int32_t x, std::int32_t y, std::uint32_t child_id) const;
  // Layer-1 children then layer-0 children under the point, each from the
  // last added to the first, at positions 1 to count.
  void Get_Children_At_Point(std::int32_t x, std::int32_t y, TChild_Ptr_Array& children,
                             std::int32_t& count) const;
  bool Has_Child_At_Point(std::int32_t x, std::int32_t y) const;

  // ==== Routers: the host calls them on the root, each control on its children ====
  bool MouseDown(std::int32_t button, std::uint8_t shift, std::int32_t x, std::int32_t y);
  // Always false.
  bool MouseUp(std::int32_t button, std::uint8_t shift, std::int32_t x, std::int32_t y,
               bool outside);
  bool MouseMove(std::uint8_t shift, std::int32_t x, std::int32_t y);
  bool MouseWheel(std::uint8_t shift, std::int32_t wheel_delta, std::int32_t x, std::int32_t y);
  bool MouseDblClick(std::int32_t x, std::int32_t y);
  bool KeyDown(std::uint16_t& key, std::uint8_t shift);
  bool KeyPress(char& character);

  // ==== Passes: TimerFired, then DrawObjects inside the 3-D scene, then Drawpage ====
  void Drawpage();
  void DrawObjects();

  // ==== Help ====
  void Set_Help_Callback(const THelp_Callback& callback);
  void Set_Help_Info(std::int32_t kind, std::int32_t section, std::int32_t index,
                     const std::string& text, std::int32_t extra);
  void Add_Help_Area_Region(std::int32_t kind, std::int32_t section, std::int32_t index,
                            const std::string& text, std::int32_t extra, std::int32_t left,
                            std::int32_t top, std::int32_t width, std::int32_t height);
  void Clear_Help_Area_Regions();
  // Opens the zoom window for a zoomable picture under the point.
  bool Check_Zoom_Image_Click(std::int32_t x, std::int32_t y);

  // ==== Focus among siblings ====
  void Give_Focus();
  void Clear_Focus_Except(std::uint32_t child_id);
  void Clear_Children_Focus();
  void Clear_Sibling_Focus();
  void Focus_Next_Child(std::uint32_t child_id);
  void Focus_Next_Sibling();

  // ==== Window drag by a drag area relative to the control ====
  void Set_Drag_Area(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height);
  void Start_Drag(std::int32_t x, std::int32_t y);
  void End_Drag();
  void Update_Drag();

  // ==== Text queue: a control that is not a window passes these on to the
  // first window above it; with none above nothing happens ====
  // Main font n's face, height (negated), style and colour for the texts
  // that follow.
  void Set_Text_Font(int font_number) override;
  void Set_Text_Color(std::uint32_t colour) override;
  void Set_Text_Height(std::int32_t height) override;
  void Add_Text_To_Draw(std::int32_t x, std::int32_t y, const std::string& text) override;
  void Add_Text_To_Draw_In_Rect(std::int32_t x, std::int32_t y, std::int32_t width,
                                std::int32_t height, const std::string& text,
                                std::int32_t line_spacing);
  // The position of a new entry of the control's own queue, which grows by
  // a hundred entries when full.
  std::int32_t New_Text_To_Draw_Index();
  // Draws the window's own queue on the framework's render target in order,
  // then empties it (the capacity stays).
  void Draw_Queued_Texts();

  // ==== Fields ====
  std::uint32_t f_id = 0;
  std::string f_name;
  TDisplay_Class* f_parent = nullptr;
  std::uint8_t f_control_kind = Kind_Control;
  TXDirectX* f_direct_x = nullptr;
  THost_Form* f_main_form = nullptr;
  std::int32_t f_left = 0, f_top = 0;
  std::int32_t f_height = 0, f_width = 0;
  bool f_hovered = false;
  bool f_pressed = false;
  std::int32_t f_hover_x = 0, f_hover_y = 0;
  bool f_wheel_to_self = false;
  bool f_visible = false;
  bool f_hidden_behind_child = false;
  bool f_enabled = true;
  bool f_modal = false;
  std::int32_t f_layer = 0;
  bool f_kill_object = false;
  bool f_kill_after_timer = false;
  std::int32_t f_help_kind = 0, f_help_section = 0, f_help_index = 0;
  std::string f_help_text;
  std::int32_t f_help_extra = 0;
  THelp_Callback f_help_callback;
  std::int32_t f_child_count = 0;
  TChild_Ptr_Array f_children{nullptr};  // positions 1..f_child_count
  bool f_has_modal_child = false;
  std::uint32_t f_modal_child_id = 0;
  bool f_stop_key_down = false;
  bool f_stop_key_press = false;
  std::int32_t f_help_region_count = 0;
  std::vector<THelp_Area_Region_Rec> f_help_regions{THelp_Area_Region_Rec{}};  // 1..count
  bool f_has_drag_area = false;
  TControl_Rect f_drag_area;
  bool f_dragging = false;
  std::int32_t f_drag_offset_x = 0, f_drag_offset_y = 0;
  std::int32_t f_saved_tooltip_level = 0;
  bool f_move_pointer_shown = false;
  std::string f_text_font_name;
  std::int32_t f_text_font_height = 0;
  std::uint8_t f_text_font_style = 0;
  std::uint32_t f_text_color = 0;
  std::int32_t f_text_capacity = 0, f_text_count = 0;
  std::vector<TText_To_Draw_Rec> f_texts;  // positions 1..f_text_count

 private:
  // A line of the debug log while the control tree's switch is on.
  void m_Log(const std::string& text) const;
  // A child of this control under a modal child's block.
  bool m_Is_Blocked(const TDisplay_Class& child) const;
  // A walk over children fixed at its start. A handler may free a sibling
  // meanwhile: each entry is visited only while it is still listed with the
  // same id.
  struct TWalk_Entry {
    TDisplay_Class* Control;
    std::uint32_t Id;
  };
  using TWalk = std::vector<TWalk_Entry>;
  // The children in the order of addition.
  TWalk m_Walk_Forward() const;
  // Layer-1 children, then layer-0 children, each from the last added.
  TWalk m_Walk_Layers_Backwards() const;
  // The controls at positions 1 to count of a collected array.
  static TWalk m_Walk_Of(const TChild_Ptr_Array& children, std::int32_t count);
  bool m_Still_Listed(const TWalk_Entry& entry) const;
  // The children of one layer, from the last added to the first.
  void m_Add_Layer_Backwards(std::int32_t layer, TChild_Ptr_Array& children) const;
  void m_Drawpage_Layer(std::int32_t layer);
  void m_Offer_Help();
  bool m_Point_In_Drag_Area(std::int32_t x, std::int32_t y) const;
  // This control when it is a window, else the first window above it.
  TDisplay_Class* Text_Window();
  void Queue_Text(std::uint8_t kind, std::int32_t x, std::int32_t y, std::int32_t width,
                  std::int32_t height, std::int32_t line_spacing, const std::string& text);
};
