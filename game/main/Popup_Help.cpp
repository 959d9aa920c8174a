// The tooltips: help reports, the delay, measuring, the box's place and the
// drawing of the box and its texts, and the zoom pointer.
#include "game/main/Popup_Help.h"

#include <algorithm>

#include "core/MachineOptions.h"
#include "gamedata/Datafile_HelpText.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"
#include "media/XDX_Surfaces.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

// The tooltip being timed, placed and drawn.
THelp_Rec Current_Help_Rec;
// A copy of the last text report that was measured, kept so that a repeated report need not be
// measured again.
THelp_Rec Last_Help_Rec;
THelp_Rec Zoom_Help_Rec;
// Whether a zoom report has come in since the last Draw_Help_Text, which uses it to decide if the
// zoom pointer may stay.
bool Zoom_Help_Reported = false;

namespace {

constexpr int Help_Description_Font = 22;
constexpr int Help_Title_Font = 23;
constexpr std::int32_t Help_Text_Margin = 10;
constexpr std::int32_t Help_Box_Gap = 10;
constexpr std::int32_t Help_Measure_Box_Height = 1000;
constexpr std::uint8_t Help_Pointer_Normal = 1;
constexpr std::uint8_t Help_Pointer_Zoom = 2;

// At 0 no tooltip is shown, at 1 only the title, and from 2 the description as well. Without
// machine options the full tooltip is used.
std::int32_t Help_Level() {
  return Machine_Options ? Machine_Options->Help_Level : 2;
}

// The delay in milliseconds, which Help_Text_Timer_Step compares with the hover time.
double Help_Delay() {
  return Machine_Options ? Machine_Options->Help_Delay : 500;
}

// Only these fields identify an entry. A different command or rectangle still counts as the same
// report.
bool Help_Same_Report(const THelp_Rec& a, const THelp_Rec& b) {
  return a.Kind == b.Kind && a.Section == b.Section && a.Index == b.Index && a.Name == b.Name;
}

void Help_Take_Report(THelp_Rec& record, std::int32_t kind, std::int32_t section,
                      std::int32_t index, const std::string& name, std::int32_t command,
                      std::int32_t left, std::int32_t top, std::int32_t width,
                      std::int32_t height) {
  record.Kind = kind;
  record.Section = section;
  record.Index = index;
  record.Name = name;
  record.Command = command;
  record.Left = left;
  record.Top = top;
  // Left, top, width and height become edges: left 100 with width 40 gives Right 140.
  record.Right = left + width;
  record.Bottom = top + height;
  record.Reported = true;
  // Width and Height are the size of the tooltip box, not of the control, and stay 0 until
  // Help_Measure fills them.
  record.Width = 0;
  record.Height = 0;
}

// The help title and description of the entry: a section's item, or the
// general entry for a section of 0 or less.
void Help_Entry_Texts(std::int32_t section, std::int32_t index, std::string& title,
                      std::string& description) {
  title.clear();
  description.clear();
  if (!Help_Texts) return;
  title = section <= 0 ? Help_Texts->Get_Topic_Title(index)
                       : Help_Texts->Get_Group_Title(section, index);
  description =
      section <= 0 ? Help_Texts->Get_Topic_Text(index) : Help_Texts->Get_Group_Text(section, index);
}

// Title, description, width and height of the current tooltip.
void Help_Measure(THelp_Rec& record, TXDirectX* component) {
  Help_Entry_Texts(record.Section, record.Index, record.Title, record.Description);
  // Only a command above 0 can have a key, and the key's text is appended to the title. This comes
  // before the title is measured, so that the box has room for it.
  const std::string key = Machine_Options && record.Command > 0
                              ? Machine_Options->Get_Key_Binding_Text(record.Command)
                              : std::string();
  if (!key.empty())
    record.Title += " " + Main_Strings_Text(Sec::Display_HelpText, 1) + " " + key + ")";
  TCanvas* canvas = component ? &component->RenderTarget() : nullptr;
  std::int32_t title_width = 0, description_height = 0;
  if (canvas) {
    Fonts_Set_Main_Font(canvas, Help_Title_Font);
    title_width = Fonts_Text_Width(canvas, record.Title);
  }
  // The title sets the width, with a margin on both sides: a title 180 wide asks for 200, unless
  // the minimum is larger. The description is then wrapped to that width and sets the height.
  record.Width = std::max(title_width + 2 * Help_Text_Margin, Help_Box_Min_Width);
  if (Help_Level() >= 2 && canvas) {
    Fonts_Set_Main_Font(canvas, Help_Description_Font);
    // The wrapping width, font and line spacing match those in Draw_Help_Text; if they differed,
    // the measured height would no longer fit the drawn text.
    description_height = Fonts_Draw_Wrapped_Text(canvas, 0, 0, record.Width - 2 * Help_Text_Margin,
                                                 Help_Measure_Box_Height, record.Description,
                                                 Help_Line_Spacing, true);
  }
  record.Height = description_height + Help_Box_Title_Height;
  if (component) component->RenderTarget().ReleaseHandle();
}

void Help_Request_Text(std::int32_t section, std::int32_t index, const std::string& name,
                       std::int32_t command, std::int32_t left, std::int32_t top,
                       std::int32_t width, std::int32_t height, TXDirectX* component) {
  THelp_Rec report;
  report.Kind = Help_Kind::Text;
  report.Section = section;
  report.Index = index;
  report.Name = name;
  // The same control reports again and again while the pointer rests on it, so the measured copy
  // is reused and the fonts are left alone.
  if (Help_Same_Report(report, Last_Help_Rec)) {
    // Shown and the hover time are taken from the current record, because the copy holds them as
    // they were when it was measured. If the current record has been reset since, the wait starts
    // again.
    Last_Help_Rec.Shown = Current_Help_Rec.Shown;
    Last_Help_Rec.Hover_Time = Current_Help_Rec.Hover_Time;
    Current_Help_Rec = Last_Help_Rec;
    Current_Help_Rec.Reported = true;
    return;
  }
  // A new entry must not inherit the hover time or the Shown state of the one before it.
  if (!Help_Same_Report(report, Current_Help_Rec)) Reset_Help_Rec(Current_Help_Rec);
  Help_Take_Report(Current_Help_Rec, Help_Kind::Text, section, index, name, command, left, top,
                   width, height);
  Help_Measure(Current_Help_Rec, component);
  Last_Help_Rec = Current_Help_Rec;
}

// Zoom reports skip measuring and the delay: the record is filled and the pointer changes at once.
void Help_Request_Zoom(std::int32_t section, std::int32_t index, const std::string& name,
                       std::int32_t command, std::int32_t left, std::int32_t top,
                       std::int32_t width, std::int32_t height) {
  Help_Take_Report(Zoom_Help_Rec, Help_Kind::Zoom, section, index, name, command, left, top, width,
                   height);
  Zoom_Help_Reported = true;
  if (Display_Object) Display_Object->f_mouse_pointer_kind = Help_Pointer_Zoom;
}

// Raised to 0, then kept on the screen.
void Help_Keep_On_Screen(std::int32_t w, std::int32_t h, std::int32_t screen_width,
                         std::int32_t screen_height, std::int32_t& x, std::int32_t& y) {
  x = std::max(x, 0);
  y = std::max(y, 0);
  // A box that would cross the edge ends one pixel before it: x 700 with width 200 on a screen 800
  // wide becomes 599. This runs after the raise to 0, so a box wider than the screen gets a
  // negative x.
  if (x + w > screen_width) x = screen_width - w - 1;
  if (y + h > screen_height) y = screen_height - h - 1;
}

}  // namespace

// The parameters run in the reverse order of the helpers, from height down to section, so calls
// must be matched with care. The two leading strings are ignored. The help level holds back text
// reports only; zoom reports pass at level 0 too.
void Request_Help_Text(const std::string&, const std::string&, std::int32_t kind,
                       TXDirectX* component, std::int32_t height, std::int32_t width,
                       std::int32_t top, std::int32_t left, std::int32_t command,
                       const std::string& name, std::int32_t index, std::int32_t section) {
  if (index <= 0) return;
  if (kind == Help_Kind::Text && Help_Level() > 0)
    Help_Request_Text(section, index, name, command, left, top, width, height, component);
  else if (kind == Help_Kind::Zoom)
    Help_Request_Zoom(section, index, name, command, left, top, width, height);
}

// Adds the time passed to the current tooltip until it may be shown. With a delay of 500 and steps
// of 16 ms, 31 steps reach 496 and the 32nd, at 512, shows it.
void Help_Text_Timer_Step(double elapsed_ms) {
  THelp_Rec& r = Current_Help_Rec;
  if (r.Kind <= 0 || r.Shown) return;
  r.Hover_Time += elapsed_ms;
  if (r.Hover_Time > Help_Delay()) r.Shown = true;
}

// An entry whose help file gives neither a title nor a description shows no
// box: an empty box over the control would tell the player nothing.
bool Help_Text_Is_Showing() {
  // Reported is cleared by Draw_Help_Text, so this must be asked before that call in the same
  // round.
  const THelp_Rec& r = Current_Help_Rec;
  return r.Reported && r.Shown && Help_Level() > 0 && !(r.Title.empty() && r.Description.empty());
}

void Reset_Help_Rec(THelp_Rec& record) {
  // The pointer goes back to normal only if it is still the zoom pointer, so a kind set elsewhere
  // meanwhile is kept. The test needs the old Kind and must come before the record is cleared.
  if (record.Kind == Help_Kind::Zoom && Display_Object &&
      Display_Object->f_mouse_pointer_kind == Help_Pointer_Zoom)
    Display_Object->f_mouse_pointer_kind = Help_Pointer_Normal;
  record = THelp_Rec{};
}

void Reset_All_Help_Recs() {
  Reset_Help_Rec(Zoom_Help_Rec);
  Reset_Help_Rec(Current_Help_Rec);
  Reset_Help_Rec(Last_Help_Rec);
  Zoom_Help_Reported = false;
}

// Places the box above the control, its middle on the control's right edge, or below when there is
// no room above. A box 200 by 60 for a control with Right 140 and Top 300 goes to x 40, y 230.
void Get_Help_Position_On(std::int32_t screen_width, std::int32_t screen_height, std::int32_t& x,
                          std::int32_t& y) {
  const THelp_Rec& r = Current_Help_Rec;
  const std::int32_t w = r.Width, h = r.Height;
  x = r.Right - w / 2;
  y = r.Top - h - Help_Box_Gap;
  // With Top 50 and a height of 60, y would be -20, so the box goes 10 below the control's bottom
  // edge.
  if (y < 0) y = r.Bottom + Help_Box_Gap;
  Help_Keep_On_Screen(w, h, screen_width, screen_height, x, y);
  // Keeping the box on the screen may have pushed it back over the control. Only its top left
  // corner is tested.
  const bool on_control = r.Left <= x && x <= r.Right && r.Top <= y && y <= r.Bottom;
  if (on_control) {
    // The right side is tried before the left. If neither has room for the box and the gap, the
    // box stays over the control.
    if (w + Help_Box_Gap < screen_width - r.Right)
      x = r.Right + Help_Box_Gap;
    else if (w + Help_Box_Gap < r.Left)
      x = r.Left - w - Help_Box_Gap;
  }
  // The move to the side changed x, so the screen limits are applied once more.
  Help_Keep_On_Screen(w, h, screen_width, screen_height, x, y);
}

void Get_Help_Position(std::int32_t& x, std::int32_t& y) {
  const std::int32_t w = Display_Object ? Display_Object->Screen_Width() : 0;
  const std::int32_t h = Display_Object ? Display_Object->Screen_Height() : 0;
  Get_Help_Position_On(w, h, x, y);
}

void Draw_Help_Box() {
  if (!Display_Object) return;
  std::int32_t x = 0, y = 0;
  Get_Help_Position(x, y);
  Display_Object->Draw_Shade_Rectangle(x, y, Current_Help_Rec.Width, Current_Help_Rec.Height, 1);
}

// Draws the texts and closes the round of reports. A control must report again before each call,
// or its tooltip is dropped here.
void Draw_Help_Text(TXDirectX* component) {
  // No zoom report since the last call means that the pointer has left the zoom area, and the
  // reset also restores the normal pointer.
  if (!Zoom_Help_Reported)
    Reset_Help_Rec(Zoom_Help_Rec);
  else
    Zoom_Help_Reported = false;
  THelp_Rec& r = Current_Help_Rec;
  // A tooltip that was not reported again loses its hover time and its shown state.
  if (!r.Reported) {
    Reset_Help_Rec(r);
  } else if (r.Shown && Help_Level() > 0 && component) {
    std::int32_t x = 0, y = 0;
    // Draw_Help_Box works out its place with the same call, so the texts land inside the box.
    Get_Help_Position(x, y);
    TCanvas& canvas = component->RenderTarget();
    Fonts_Set_Main_Font(&canvas, Help_Title_Font);
    Fonts_Draw_Text(&canvas, x + Help_Text_Margin, y + 6, r.Title);
    if (Help_Level() > 1) {
      Fonts_Set_Main_Font(&canvas, Help_Description_Font);
      Fonts_Draw_Wrapped_Text(&canvas, x + Help_Text_Margin, y + 20, r.Width - 2 * Help_Text_Margin,
                              r.Height - 12, r.Description, Help_Line_Spacing, false);
    }
    component->RenderTarget().ReleaseHandle();
  }
  // Clearing the marks makes the next call depend on fresh reports.
  r.Reported = false;
  Zoom_Help_Reported = false;
  Zoom_Help_Rec.Reported = false;
}
