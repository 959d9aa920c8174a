// The scrolling list: items and their measured heights, the rows on screen,
// scrolling by buttons, thumb, track and wheel, drawing through the window's
// text queue, and the mouse rules of selection and the callbacks.
#include "ui/toolkit/DC_List.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "common_music/Sound_Main.h"
#include "core/MachineOptions.h"
#include "media/Display_Fonts.h"
#include "media/XDX_DirectX.h"

namespace {

// A Windows-1252 character in lower case: A-Z, the accented capitals and
// the four capitals of the 0x80 row.
unsigned char List_Fold_1252(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
  // Capitals 0xC0 to 0xDE lie 32 below their small letters. 0xD7 is left out because it is the
  // multiplication sign, and adding 32 would turn it into 0xF7, the division sign.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
  switch (c) {
    case 0x8A:
      return 0x9A;
    case 0x8C:
      return 0x9C;
    case 0x8E:
      return 0x9E;
    // The small form of 0x9F lies in the last row at 0xFF, so neither a fixed offset nor the 0x80
    // row covers it.
    case 0x9F:
      return 0xFF;
    default:
      return c;
  }
}

// Strict ordering for the sort: the first byte that differs after folding decides, and if there is
// none the shorter text comes first, so "Ab" precedes "abc". Texts that differ only in case are
// before each other in neither direction, which the sort treats as equal.
bool List_Text_Before(const std::string& a, const std::string& b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned char ca = List_Fold_1252(static_cast<unsigned char>(a[i]));
    const unsigned char cb = List_Fold_1252(static_cast<unsigned char>(b[i]));
    // The folded bytes are compared unsigned, so accented letters come after z: 0xE9 is greater
    // than 0x7A.
    if (ca != cb) return ca < cb;
  }
  return a.size() < b.size();
}

// Rearranges one of the parallel arrays. order[i] is the zero-based old place of the item that
// moves to place i, and offset is 0 for arrays that keep item n at n - 1 and 1 for those that keep
// it at n. With order {2, 0, 1} and offset 1, slot 1 receives what was in slot 3.
template <typename T>
void List_Permute(std::vector<T>& values, const std::vector<std::int32_t>& order,
                  std::int32_t offset) {
  // A separate buffer is needed because writing in place would overwrite values that later entries
  // of order still have to read.
  std::vector<T> sorted(order.size());
  for (std::size_t i = 0; i < order.size(); ++i)
    sorted[i] = values[static_cast<std::size_t>(order[i] + offset)];
  for (std::size_t i = 0; i < order.size(); ++i)
    values[i + static_cast<std::size_t>(offset)] = std::move(sorted[i]);
}

}  // namespace

// The back and hover colours are read through the display object and fall back to 0 when there is
// none. The two item colours come from static calls and need no object.
TDC_List::TDC_List(TXDirectX* direct_x, THost_Form* main_form)
    : TDisplay_Class(direct_x, main_form, Kind_Control),
      f_back_color(Display_Object ? Display_Object->Setting_Color_71() : 0),
      f_item_color(TDisplay_Object::Setting_Color_37()),
      f_selected_item_color(TDisplay_Object::Setting_Color_38()),
      f_hover_color(Display_Object ? Display_Object->Setting_Color_69() : 0) {
  f_wheel_to_self = true;
  f_button_up = Make_Scroll_Button(Picture_Up, true);
  f_button_up->f_on_click = [this](const std::string&, std::int32_t, std::uint8_t) {
    Scroll_Up(1);
  };
  f_button_down = Make_Scroll_Button(Picture_Down, true);
  f_button_down->f_on_click = [this](const std::string&, std::int32_t, std::uint8_t) {
    Scroll_Down(1);
  };
  f_scrollbar_thumb = Make_Scroll_Button(Picture_Thumb, false);
  // A click on the thumb does nothing by itself. Dragging is handled in Handle_Mouse_Move, which
  // looks at the thumb's f_armed flag.
  f_scrollbar_thumb->f_on_click = [](const std::string&, std::int32_t, std::uint8_t) {};
  // Runs once all three buttons exist. With no items the visible count is 0 and the highest top
  // index is 1, so all three start disabled.
  Update_Scroll_Buttons(true);
}

TDC_List::~TDC_List() = default;

std::unique_ptr<TDC_Button> TDC_List::Make_Scroll_Button(std::uint32_t picture, bool repeat) {
  auto button = std::make_unique<TDC_Button>(f_direct_x, f_main_form);
  button->Set_Style(Button_Sheet);
  button->Set_Image_Index(picture);
  button->f_auto_repeat = repeat;
  button->Set_Visible(true);
  // The parent gets a plain pointer, while ownership goes to the caller through the returned
  // unique_ptr, which the constructor stores in a member.
  Add_Child_Control(button.get());
  return button;
}

void TDC_List::Set_Name_And_Bounds(const std::string& name, std::int32_t left, std::int32_t top,
                                   std::int32_t width, std::int32_t height) {
  TDisplay_Class::Set_Name_And_Bounds(name, left, top, width, height, false);
}

// ---- Items ----

std::string TDC_List::Get_Item_Text(std::int32_t n) const {
  // Item numbers start at 1 and 0 stands for no item, so an index outside the list gives an empty
  // string. Get_Selected_Text relies on this when nothing is selected.
  if (n < 1 || n > f_item_count) return {};
  return f_item_texts[static_cast<std::size_t>(n - 1)];
}

std::string TDC_List::Get_Item_Key(std::int32_t n) const {
  if (n < 1 || n > f_item_count) return {};
  return f_item_keys[static_cast<std::size_t>(n - 1)];
}

std::int32_t TDC_List::Get_Item_Height(std::int32_t n) const {
  // Unlike the texts and keys, heights, line heights and selectable flags are stored at n itself,
  // and slot 0 is unused.
  return n >= 1 && n <= f_item_count ? f_item_heights[static_cast<std::size_t>(n)] : 0;
}

std::int32_t TDC_List::Get_Line_Height(std::int32_t n) const {
  return n >= 1 && n <= f_item_count ? f_line_heights[static_cast<std::size_t>(n)] : 0;
}

bool TDC_List::Is_Selectable(std::int32_t n) const {
  return n >= 1 && n <= f_item_count && f_selectable[static_cast<std::size_t>(n)] != 0;
}

TCanvas* TDC_List::Measure_Canvas(int font_number) {
  if (!f_direct_x) return nullptr;
  TXDirectDrawBasicSurface& target = f_direct_x->RenderTarget();
  Fonts_Set_Main_Font(&target, font_number);
  return &target;
}

void TDC_List::Release_Canvas() {
  // Tests the same condition as Measure_Canvas, so callers can run it on every path, including
  // after a null canvas or a caught exception.
  if (f_direct_x) f_direct_x->RenderTarget().ReleaseHandle();
}

std::int32_t TDC_List::Fit_Text_To_Width(int font_number, std::string& text, std::int32_t width) {
  TCanvas* canvas = Measure_Canvas(font_number);
  std::int32_t height = 0;
  if (canvas && width > 0) {
    height = Fonts_Fit_Text_Width(canvas, text, width);
    // The text is measured again after fitting and cut only if it is still wider than the room.
    // With no canvas or a width of 0 or less, the text stays as it is and the result is 0.
    if (Fonts_Text_Width(canvas, text) > width)
      text = Fonts_Ellipsize_Text_To_Width(canvas, width, text);
  }
  Release_Canvas();
  return height;
}

void TDC_List::Add_Fitted_Text(int font_number, std::int32_t x, std::int32_t y, std::int32_t width,
                               std::string text) {
  // A height of 0 means nothing was measured, so the current text height is kept. The text is a
  // by-value parameter, so an ellipsis never reaches the caller's string.
  if (const std::int32_t height = Fit_Text_To_Width(font_number, text, width))
    Set_Text_Height(height);
  Add_Text_To_Draw(x, y, text);
}

std::int32_t TDC_List::Measure_Wrapped(int font_number, const std::string& text, std::int32_t width,
                                       std::int32_t height, std::int32_t line_height) {
  TCanvas* canvas = Measure_Canvas(font_number);
  std::int32_t measured = 0;
  if (canvas) {
    // An exception while measuring is turned into height 0, so the canvas is still released below
    // and the caller can go on to store its item.
    try {
      measured = Fonts_Draw_Wrapped_Text(canvas, 0, 0, width, height, text, line_height, true);
    } catch (...) {
      measured = 0;
    }
  }
  Release_Canvas();
  return measured;
}

std::int32_t TDC_List::Get_Item_Width() {
  // The inset is the 26-pixel scroll column plus 2 pixels: a list 300 wide gives items of 272,
  // while the column starts at 274.
  return f_width - Item_Width_Inset;
}

std::int32_t TDC_List::Default_Item_Width() {
  // A positive f_item_width takes precedence over the width from the virtual Get_Item_Width.
  return f_item_width > 0 ? f_item_width : Get_Item_Width();
}

// Sets the item count as well as making room. The arrays grow in steps: the first item gives
// capacity 51 and 52 slots, since slot 0 is unused, and the next growth comes with item 52.
// Existing entries are kept and new ones start at 0.
void TDC_List::Ensure_Capacity(std::int32_t count) {
  f_item_count = count;
  if (f_capacity >= count) return;
  f_capacity = count + Capacity_Step;
  const auto size = static_cast<std::size_t>(f_capacity + 1);
  f_item_heights.resize(size, 0);
  f_line_heights.resize(size, 0);
  f_selectable.resize(size, 0);
}

// The new item has text and key but no measured height yet. Store_Item must follow with the
// returned index to fill in its heights and selectable flag.
std::int32_t TDC_List::Append_Item(const std::string& text, const std::string& key) {
  f_item_texts.push_back(text);
  f_item_keys.push_back(key);
  Ensure_Capacity(static_cast<std::int32_t>(f_item_texts.size()));
  return f_item_count;
}

void TDC_List::Store_Item(std::int32_t n, std::int32_t height, std::int32_t line_height) {
  const auto i = static_cast<std::size_t>(n);
  f_item_heights[i] = height;
  f_line_heights[i] = line_height;
  // Every stored item starts selectable. Add_Unselectable_Item clears the flag afterwards.
  f_selectable[i] = 1;
  Update_Scroll_Buttons(true);
}

void TDC_List::Add_Item(const std::string& text, const std::string& key, std::int32_t height) {
  const std::int32_t n = Append_Item(text, key);
  // The height is chosen in this order: the caller's, then the list-wide f_item_height, then a
  // measurement. In the first two cases the line height equals the item height.
  if (height > 0) return Store_Item(n, height, height);
  if (f_item_height > 0) return Store_Item(n, f_item_height, f_item_height);
  std::int32_t line_height = 0, measured = 0;
  if (TCanvas* canvas = Measure_Canvas(f_font)) {
    try {
      line_height = Fonts_Text_Height(canvas, text);
      // The wrapped text is measured in a box at most 30 lines high. If this throws, the item is
      // stored with height 0.
      measured = Fonts_Draw_Wrapped_Text(canvas, 0, 0, Default_Item_Width(), 30 * line_height, text,
                                         line_height, true);
    } catch (...) {
      measured = 0;
    }
  }
  Release_Canvas();
  Store_Item(n, measured, line_height);
}

void TDC_List::Add_Wrapped_Item(const std::string& text, const std::string& key,
                                std::int32_t line_height, std::int32_t width) {
  const std::int32_t n = Append_Item(text, key);
  // A width of 0 or less selects the default. The text margin is taken off before measuring, as
  // Draw_Own_Item takes it off when drawing. A set f_item_height replaces the measured height but
  // not the given line height.
  const std::int32_t w = width > 0 ? width : Default_Item_Width();
  const std::int32_t measured =
      Measure_Wrapped(f_font, text, w - f_text_margin, 10 * line_height, line_height);
  Store_Item(n, f_item_height > 0 ? f_item_height : measured, line_height);
}

void TDC_List::Add_Unselectable_Item(const std::string& text, const std::string& key,
                                     std::int32_t height) {
  // Add_Item leaves f_item_count at the new item's number, so that slot's flag can be cleared.
  // Such an item gets no hover bar and cannot be selected by a left click, yet f_on_click and a
  // right click still report it.
  Add_Item(text, key, height);
  f_selectable[static_cast<std::size_t>(f_item_count)] = 0;
}

void TDC_List::Add_Wrapped_Lines(const std::string& text, const std::string& key,
                                 std::int32_t line_height, std::int32_t width) {
  // Each wrapped line becomes an item of its own, so drawing must not wrap again. The flag belongs
  // to the whole list and affects items added earlier too. All the lines share one key, so a click
  // on any of them reports the same key. If wrapping throws, nothing is added.
  f_wrap_text = false;
  const std::int32_t w = width > 0 ? width : Default_Item_Width();
  std::vector<std::string> lines;
  if (TCanvas* canvas = Measure_Canvas(f_font)) {
    try {
      Fonts_Wrap_Text_To_List(canvas, 0, 0, w - f_text_margin, 100 * line_height, text, line_height,
                              lines);
    } catch (...) {
      lines.clear();
    }
  }
  Release_Canvas();
  const std::int32_t before = f_item_count;
  Ensure_Capacity(before + static_cast<std::int32_t>(lines.size()));
  // Ensure_Capacity has already raised the count for all lines. It is put back here because
  // Append_Item raises it line by line as the items really arrive.
  f_item_count = before;
  for (const std::string& line : lines)
    Store_Item(Append_Item(line, key), f_item_height > 0 ? f_item_height : line_height,
               line_height);
}

void TDC_List::Clear_Items() {
  f_item_texts.clear();
  f_item_keys.clear();
  f_top_index = 1;
  f_item_count = 0;
  // The capacity must return to 0 together with the cleared arrays. Otherwise Ensure_Capacity
  // would see enough room, skip the resize, and Store_Item would write past the end.
  f_capacity = 0;
  f_item_heights.clear();
  f_line_heights.clear();
  f_selectable.clear();
  Update_Scroll_Buttons(true);
}

// Sorts a list of positions, then applies it to all five arrays so that each item stays whole. The
// stable sort keeps items with equal folded texts in their earlier order. A new per-item array
// would have to be permuted here and swapped in Swap_Items too.
void TDC_List::Sort_Items() {
  if (f_item_count < 1) return;
  std::vector<std::int32_t> order(static_cast<std::size_t>(f_item_count));
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [this](std::int32_t a, std::int32_t b) {
    return List_Text_Before(f_item_texts[static_cast<std::size_t>(a)],
                            f_item_texts[static_cast<std::size_t>(b)]);
  });
  List_Permute(f_item_texts, order, 0);
  List_Permute(f_item_keys, order, 0);
  List_Permute(f_item_heights, order, 1);
  List_Permute(f_line_heights, order, 1);
  List_Permute(f_selectable, order, 1);
}

void TDC_List::Swap_Items(std::int32_t a, std::int32_t b) {
  // If either number is outside the list, nothing is swapped.
  if (a < 1 || a > f_item_count || b < 1 || b > f_item_count) return;
  std::swap(f_item_texts[static_cast<std::size_t>(a - 1)],
            f_item_texts[static_cast<std::size_t>(b - 1)]);
  std::swap(f_item_keys[static_cast<std::size_t>(a - 1)],
            f_item_keys[static_cast<std::size_t>(b - 1)]);
  std::swap(f_item_heights[static_cast<std::size_t>(a)],
            f_item_heights[static_cast<std::size_t>(b)]);
  std::swap(f_line_heights[static_cast<std::size_t>(a)],
            f_line_heights[static_cast<std::size_t>(b)]);
  std::swap(f_selectable[static_cast<std::size_t>(a)], f_selectable[static_cast<std::size_t>(b)]);
}

// ---- Selection ----

std::string TDC_List::Get_Selected_Text() const {
  return Get_Item_Text(f_selected_index);
}

std::string TDC_List::Get_Selected_Key() const {
  return Get_Item_Key(f_selected_index);
}

void TDC_List::Set_Selected_Index(std::int32_t n) {
  // A number outside the list leaves the selection as it was, so 0 does not clear it;
  // Clear_Selection does. No callback runs and the selectable flag is not checked, though an
  // unselectable item is not drawn as selected.
  if (n >= 1 && n <= f_item_count) f_selected_index = n;
}

// ---- Scrolling and geometry ----

std::int32_t TDC_List::Max_Top_Index() {
  // The top index at which the last page is full: 20 items with 8 visible give 13, showing 13 to
  // 20. When everything fits the result is 1.
  return std::max(1, f_item_count - Get_Visible_Count() + 1);
}

void TDC_List::Set_Top_Index(std::int32_t n) {
  // The lower limit is applied last because the upper one can fall below 1: 5 items with a fixed
  // visible count of 8 give -2, and the top index must still be 1.
  f_top_index = std::max(1, std::min(n, f_item_count - Get_Visible_Count() + 1));
  Update_Scroll_Buttons(true);
}

void TDC_List::Scroll_To_End() {
  f_top_index = Max_Top_Index();
  Update_Scroll_Buttons(true);
}

void TDC_List::Scroll_Up(std::int32_t n) {
  f_top_index = std::max(1, f_top_index - n);
  Update_Scroll_Buttons(true);
}

void TDC_List::Scroll_Down(std::int32_t n) {
  // Read before the top index changes, because the count of visible items may depend on it.
  const std::int32_t v = Get_Visible_Count();
  // Stops at the last full page. With 20 items, 8 visible and a step of 3, top 9 moves to 12, but
  // top 11 moves to 13 instead of 14.
  if (f_item_count < v + f_top_index + n)
    f_top_index = std::max(1, f_item_count - v + 1);
  else
    f_top_index += n;
  Update_Scroll_Buttons(true);
}

void TDC_List::Page_Up() {
  f_top_index = std::max(1, f_top_index - Get_Visible_Count());
  Update_Scroll_Buttons(true);
}

void TDC_List::Page_Down() {
  const std::int32_t v = Get_Visible_Count();
  // A page that would run past the end is shortened: with 20 items and 8 visible, top 1 goes to 9
  // and then to 13, not 17.
  f_top_index = std::max(1, std::min(f_top_index + v, f_item_count - v + 1));
  Update_Scroll_Buttons(true);
}

void TDC_List::Update_Scroll_Buttons(bool move_thumb) {
  // Does nothing until the constructor has made all three buttons.
  if (!f_button_up || !f_button_down || !f_scrollbar_thumb) return;
  const std::int32_t v = Get_Visible_Count();
  const std::int32_t max = f_item_count - v + 1;
  f_button_down->Set_Enabled(f_top_index < max);
  f_button_up->Set_Enabled(f_top_index > 1);
  f_scrollbar_thumb->Set_Enabled(f_item_count - v > 0);
  // Drag_Thumb_To passes false so that the thumb stays where the mouse put it instead of jumping
  // to the exact place of the top index.
  if (move_thumb)
    f_scrollbar_thumb->Set_Name_And_Position(f_scrollbar_thumb->f_name, Scroll_Column_Left(),
                                             Get_Thumb_Top());
}

std::int32_t TDC_List::Get_Thumb_Top() {
  // Maps the top index to a place on the track; Drag_Thumb_To is the reverse. The division is done
  // in double to keep the fraction: with a track of 200 and a range of 30, top 5 gives offset 26,
  // where whole-number division would give 24. If everything fits, the thumb rests at the start of
  // the track.
  const std::int32_t range = f_item_count - Get_Visible_Count();
  std::int32_t offset = 0;
  if (range > 0)
    offset = static_cast<std::int32_t>(
        std::trunc(static_cast<double>(f_height - Track_Inset) / range * (f_top_index - 1)));
  return f_top + Track_Offset + offset;
}

void TDC_List::Drag_Thumb_To(std::int32_t y) {
  const std::int32_t range = f_item_count - Get_Visible_Count();
  const std::int32_t track = f_height - Track_Inset;
  const std::int32_t track_top = f_top + Track_Offset;
  // The mouse holds the thumb 13 pixels below its top. With the list at 100 and 280 high, the
  // track starts at 127 and is 200 long; with a range of 10, y 200 puts the thumb at 187, 60
  // pixels along, which gives top index 4.
  std::int32_t thumb_top = y - 13;
  if (thumb_top < track_top)
    thumb_top = track_top;
  else if (thumb_top > track_top + track - 1)
    thumb_top = track_top + track - 1;
  f_scrollbar_thumb->Set_Name_And_Position(f_scrollbar_thumb->f_name, Scroll_Column_Left(),
                                           thumb_top);
  std::int32_t top = 1;
  if (range > 0 && track > 0 && y - 13 >= track_top + track - 1) {
    // The end of the travel is the last page, however many pages there are.
    top = range + 1;
  } else if (range > 0 && track > 0) {
    top = static_cast<std::int32_t>(
              std::nearbyint((thumb_top - track_top) / (static_cast<double>(track) / range))) +
          1;
  } else if (range > 0) {
    // A list too short for a track: the mouse's place in the list's height.
    top = static_cast<std::int32_t>(
              std::nearbyint(static_cast<double>(y - f_top) * range / std::max(1, f_height))) +
          1;
  }
  top = std::max(1, top);
  // Stored before the check below because Get_Visible_Count may count from f_top_index. If the
  // page starting here would run past the last item, the top index is pulled back.
  f_top_index = top;
  if (Get_Visible_Count() + top > f_item_count + 1)
    f_top_index = f_item_count - Get_Visible_Count() + 1;
  f_top_index = std::max(1, std::min(f_top_index, range + 1));
  Update_Scroll_Buttons(false);
}

bool TDC_List::Wheel_Scroll(std::int32_t wheel_delta) {
  if (!f_visible || f_item_count == 0) return false;
  const std::int32_t lines = Machine_Options ? Machine_Options->Wheel_Scroll_Lines : 3;
  // The button states double as the scroll limits, so at either end the wheel moves nothing but
  // the result is still true. Hiding the buttons with Show_Scroll_Buttons stops the wheel as well.
  // Only the sign of the delta counts, not its size.
  if (wheel_delta > 0 && f_button_up->f_visible && f_button_up->f_enabled) Scroll_Up(lines);
  if (wheel_delta < 0 && f_button_down->f_visible && f_button_down->f_enabled) Scroll_Down(lines);
  return true;
}

void TDC_List::Show_Scroll_Buttons(bool visible) {
  f_button_up->Set_Visible(visible);
  f_button_down->Set_Visible(visible);
  f_scrollbar_thumb->Set_Visible(visible);
}

void TDC_List::Set_Scrollbar_Visible(bool visible) {
  // Hides the thumb alone, which also ends dragging and page steps on the track. The up and down
  // buttons and the wheel go on working.
  f_scrollbar_thumb->Set_Visible(visible);
}

std::int32_t TDC_List::Get_Visible_Count() {
  // A fixed count wins. Otherwise whole items are counted from the current top index until the
  // next one no longer fits: in a height of 100, items of 30 give 3. With uneven heights the
  // result therefore changes as the list scrolls.
  if (f_visible_count > 0) return f_visible_count;
  std::int32_t shown = 0, sum = 0;
  for (std::int32_t i = f_top_index; i <= f_item_count; ++i) {
    sum += f_item_heights[static_cast<std::size_t>(i)];
    if (sum > f_height) break;
    ++shown;
  }
  return shown;
}

void TDC_List::Get_Item_Bounds(std::int32_t n, std::int32_t& top, std::int32_t& bottom,
                               std::int32_t& line_height) {
  // Zeros are set first and stay for an item above the top index or below the visible area, so
  // callers test top > 0. An item that fits only partly is cut at the list's lower edge: with the
  // list at 50, 100 high and items of 30, the fourth runs from 140 to 150.
  top = bottom = line_height = 0;
  std::int32_t y = f_top;
  for (std::int32_t i = f_top_index; i <= f_item_count; ++i) {
    const std::int32_t h = f_item_heights[static_cast<std::size_t>(i)];
    if (i == n) {
      top = y;
      bottom = std::min(y + h, f_top + f_height);
      line_height = f_line_heights[static_cast<std::size_t>(i)];
      return;
    }
    if (y + h > f_top + f_height) return;
    y += h;
  }
}

std::int32_t TDC_List::Get_Item_At(std::int32_t, std::int32_t y) {
  std::int32_t row = f_top;
  for (std::int32_t i = f_top_index; i <= f_item_count; ++i) {
    const std::int32_t h = f_item_heights[static_cast<std::size_t>(i)];
    const std::int32_t bottom = std::min(row + h, f_top + f_height);
    // Both edges count, and the first match wins, so a point on the border of two items belongs to
    // the upper one. The x position is ignored; callers rule out the scroll column themselves.
    // Below the last item the result is 0.
    if (row > 0 && row <= y && y <= bottom) return i;
    if (row + h > f_top + f_height) return 0;
    row += h;
  }
  return 0;
}

void TDC_List::Set_Text_Shadow(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  f_shadow = true;
  f_shadow_color = TDisplay_Object::Make_Color(red, green, blue);
}

void TDC_List::Set_Hover_Color(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  // The hover colour goes to Fill_Rect, so it is converted by the display object, unlike the
  // shadow colour, which is used for text.
  f_hover_color = Display_Object ? Display_Object->RGB_To_Surface_Color(red, green, blue) : 0;
}

// ---- Inherited operations ----

bool TDC_List::Load_Surfaces() {
  return TDisplay_Class::Load_Surfaces();
}

void TDC_List::Kill_Child_Control(const std::string&) {}

bool TDC_List::Handle_Key_Down(std::uint16_t&, std::uint8_t) {
  return false;
}

void TDC_List::Position_Children() {
  const std::int32_t x = Scroll_Column_Left();
  // The names given here are kept later on: Update_Scroll_Buttons and Drag_Thumb_To pass the
  // thumb's own f_name back when they move it.
  f_button_up->Set_Name_And_Position("TDC_List.f_button_up", x, f_top);
  f_button_down->Set_Name_And_Position("TDC_List.f_button_down", x,
                                       f_top + f_height - Scroll_Column);
  f_scrollbar_thumb->Set_Name_And_Position("TDC_List.f_scrollbar_thumb", x, Get_Thumb_Top());
}

void TDC_List::Enabled_Changed() {
  Update_Scroll_Buttons(true);
}

void TDC_List::Handle_Mouse_Wheel(std::uint8_t, std::int32_t wheel_delta, std::int32_t,
                                  std::int32_t) {
  Wheel_Scroll(wheel_delta);
}

void TDC_List::Handle_Mouse_Move(std::uint8_t shift, std::int32_t x, std::int32_t y) {
  if (!Point_Is_Inside(x, y)) return;
  const TDC_Button& thumb = *f_scrollbar_thumb;
  // While the thumb is held, moves scroll the list and f_on_mouse_move is not called. Moves
  // outside the list have already been dropped, so the drag pauses there.
  if (thumb.f_armed && thumb.f_enabled && thumb.f_visible && f_visible)
    Drag_Thumb_To(y);
  else if (f_on_mouse_move)
    f_on_mouse_move(shift, x, y);
}

void TDC_List::Handle_Mouse_Down(std::int32_t button, std::uint8_t shift, std::int32_t x,
                                 std::int32_t y) {
  if (!Point_Is_Inside(x, y)) {
    f_pressed_index = 0;
    return;
  }
  // A press in the scroll column reaches neither the pressed index nor f_on_mouse_down.
  if (x >= Scroll_Column_Left()) return;
  f_pressed_index = Get_Item_At(x, y);
  if (f_on_mouse_down) f_on_mouse_down(button, shift, x, y);
}

void TDC_List::Page_Step_At(std::int32_t y) {
  const TDC_Button& thumb = *f_scrollbar_thumb;
  if (!thumb.f_visible || !thumb.f_enabled) return;
  // Above the thumb goes a page up, below it a page down; level with the thumb nothing happens. A
  // hidden or disabled thumb means no paging.
  if (y < thumb.f_top)
    Page_Up();
  else if (y > thumb.f_top + thumb.f_height)
    Page_Down();
}

void TDC_List::Left_Release_On_Items(std::int32_t button, std::uint8_t shift, std::int32_t x,
                                     std::int32_t y) {
  const std::int32_t item = Get_Item_At(x, y);
  // A set f_on_click replaces the normal selection: it gets every left release on the item area,
  // with index 0 and empty texts where there is no item, and neither the selection nor the sound
  // follows.
  if (f_on_click) {
    if (item >= 1 && item <= f_item_count)
      f_on_click(f_name, item, Get_Item_Text(item), Get_Item_Key(item));
    else
      f_on_click(f_name, 0, std::string(), std::string());
    return;
  }
  if (item < 1 || item > f_item_count || !Is_Selectable(item)) return;
  // Stored before the callbacks run, so a handler that asks for the selected text or key gets the
  // new item. f_on_item_click takes precedence, and f_on_select is called only without it.
  f_selected_index = item;
  Play_Sound_Effect(Click_Sound, 0);
  if (f_on_item_click) {
    std::int32_t top = 0, bottom = 0, line_height = 0;
    Get_Item_Bounds(item, top, bottom, line_height);
    f_on_item_click(f_name, item, Get_Item_Text(item), Get_Item_Key(item), button, shift, x, y, top,
                    bottom);
  } else if (f_on_select) {
    f_on_select(f_name, item, Get_Item_Text(item), Get_Item_Key(item));
  }
}

void TDC_List::Right_Release_On_Items(std::int32_t button, std::uint8_t shift, std::int32_t x,
                                      std::int32_t y) {
  const std::int32_t item = Get_Item_At(x, y);
  // A right click neither changes the selection nor checks the selectable flag, so unselectable
  // items are reported as well.
  if (item < 1 || item > f_item_count) return;
  Play_Sound_Effect(Click_Sound, 0);
  if (f_on_item_click) {
    std::int32_t top = 0, bottom = 0, line_height = 0;
    Get_Item_Bounds(item, top, bottom, line_height);
    f_on_item_click(f_name, item, Get_Item_Text(item), Get_Item_Key(item), button, shift, x, y, top,
                    bottom);
  } else if (f_on_right_click) {
    f_on_right_click(f_name, item, Get_Item_Text(item), Get_Item_Key(item));
  }
}

void TDC_List::Handle_Mouse_Up(std::int32_t button, std::uint8_t shift, std::int32_t x,
                               std::int32_t y, bool outside) {
  // Cleared on every release, even one outside. The item acted on is the one under the release
  // point; it is not compared with the pressed one.
  f_pressed_index = 0;
  if (outside || !Point_Is_Inside(x, y)) return;
  // Releases over a scroll button are left out here, so they neither page nor select.
  if (!Has_Child_At_Point(x, y)) {
    const bool in_column = x >= Scroll_Column_Left();
    if (button == 0 && in_column)
      Page_Step_At(y);
    else if (button == 0)
      Left_Release_On_Items(button, shift, x, y);
    else if (button == 1 && !in_column)
      Right_Release_On_Items(button, shift, x, y);
  }
  // Runs after the item callbacks, also for releases over a child, so those callbacks must not
  // destroy the list. The last argument is false because outside releases have already returned.
  if (f_on_mouse_up) f_on_mouse_up(button, shift, x, y, false);
}

void TDC_List::Handle_Double_Click(std::int32_t x, std::int32_t y) {
  // Double clicks do not change the selection and are reported for unselectable items too.
  if (!f_on_double_click || x >= Scroll_Column_Left()) return;
  const std::int32_t item = Get_Item_At(x, y);
  if (item >= 1 && item <= f_item_count)
    f_on_double_click(f_name, item, Get_Item_Text(item), Get_Item_Key(item));
}

// ---- Drawing ----

void TDC_List::Queue_Item_Text(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                               std::int32_t line_height, const std::string& text) {
  if (f_wrap_text)
    Add_Text_To_Draw_In_Rect(x, y, w, h, text, line_height);
  else
    Add_Text_To_Draw(x, y, text);
}

void TDC_List::Draw_Own_Item(std::int32_t i, std::int32_t top, std::int32_t bottom,
                             std::int32_t line_height) {
  const bool selected = i == f_selected_index && f_show_selection && Is_Selectable(i);
  const std::uint32_t colour = selected ? f_selected_item_color : f_item_color;
  Set_Text_Font(f_font);
  Set_Text_Color(colour);
  if (f_wrap_text && top <= 0) return;
  const std::int32_t x = f_left + f_text_margin;
  const std::int32_t w = Default_Item_Width() - f_text_margin;
  const std::string& text = f_item_texts[static_cast<std::size_t>(i - 1)];
  // The shadow is queued first, one pixel right and down, so that the text comes after it. The
  // text colour must be set back before the item itself is queued.
  if (f_shadow) {
    Set_Text_Color(f_shadow_color);
    Queue_Item_Text(x + 1, top + 1, w + 1, bottom - top + 1, line_height, text);
    Set_Text_Color(colour);
  }
  Queue_Item_Text(x, top, w, bottom - top, line_height, text);
  // Leaves the normal item colour set after a selected item.
  if (selected) Set_Text_Color(f_item_color);
}

void TDC_List::Draw_Control() {
  if (!f_transparent && Display_Object)
    Display_Object->Fill_Rect(RECT{f_left, f_top, f_left + f_width - 1, f_top + f_height - 1},
                              f_back_color);
  // The hovered item is worked out afresh at each draw from the last mouse position, so it stays
  // right when the list scrolls under a resting mouse. f_hover_index may name an unselectable
  // item; f_highlight_index is set only when the bar's conditions hold.
  f_hover_index = 0;
  if (f_hovered && f_hover_x < Scroll_Column_Left()) {
    const std::int32_t item = Get_Item_At(f_hover_x, f_hover_y);
    if (item >= 1 && item <= f_item_count) f_hover_index = item;
  }
  f_highlight_index = 0;
  if (f_hovered && f_hover_index > 0 && f_hover_highlight && f_enabled &&
      Is_Selectable(f_hover_index)) {
    std::int32_t top = 0, bottom = 0, line_height = 0;
    Get_Item_Bounds(f_hover_index, top, bottom, line_height);
    if (top > 0) {
      if (Display_Object)
        Display_Object->Fill_Rect(RECT{f_left, top, f_left + f_width - Item_Width_Inset, bottom},
                                  f_hover_color);
      f_highlight_index = f_hover_index;
    }
  }
  // The background is painted before this return, so an empty list still covers its area unless it
  // is transparent.
  if (f_item_count == 0) return;
  const std::int32_t last = f_top_index + Get_Visible_Count() - 1;
  const std::int32_t item_width = Default_Item_Width();
  std::int32_t y = f_top;
  for (std::int32_t i = f_top_index; i <= last; ++i) {
    // A fixed f_visible_count can carry the loop past the last item or below the list, and those
    // rounds are skipped here.
    if (i < 1 || i > f_item_count || y > f_top + f_height) continue;
    const std::int32_t h = f_item_heights[static_cast<std::size_t>(i)];
    const std::int32_t top = y, bottom = std::min(y + h, f_top + f_height);
    const std::int32_t line_height = f_line_heights[static_cast<std::size_t>(i)];
    // Advanced before anything can skip the item, so the following ones keep their places.
    y += h;
    if (f_on_draw_item) {
      if (top <= 0) continue;
      // The same test as in Draw_Own_Item; the two must stay alike for owner-drawn and plain lists
      // to show the selection by the same rule.
      const bool selected = i == f_selected_index && f_show_selection && Is_Selectable(i);
      f_on_draw_item(f_name, i, f_left, top, item_width, bottom - top, selected,
                     f_item_texts[static_cast<std::size_t>(i - 1)],
                     f_item_keys[static_cast<std::size_t>(i - 1)], false);
    } else {
      Draw_Own_Item(i, top, bottom, line_height);
    }
  }
}
