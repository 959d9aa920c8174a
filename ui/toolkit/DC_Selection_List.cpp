// The selection lists: per-item values, choices and amounts beside the
// list's items, the radio, minus and plus buttons drawn from sheet 5, and
// the clicks that choose an item or step its amount.
#include "ui/toolkit/DC_Selection_List.h"

#include <algorithm>

#include "core/Global_Formats.h"
#include "media/Display_Fonts.h"
#include "media/XDX_DirectX.h"
#include "ui/toolkit/DC_Option_List.h"

namespace {

// Two lists draw rows with radio buttons and turn clicks into a chosen row or a changed amount.
// Both keep their row data in parallel vectors that grow along with the base list's items; slot 0
// is a placeholder, so a row index is also the subscript. A row is entered in the vectors and then
// handed to the base list, whose draw and mouse callbacks, set in the constructors, come back with
// a row index. A value above 0 marks a row that can be chosen. The mouse callbacks store the
// hovered and pressed state that drawing reads.
constexpr std::int32_t Selection_Part_Width = 26;
constexpr std::int32_t Selection_Amount_Margin = 2;  // kept free beside each button
// The same 150 in all three colour bytes gives 0x969696, so the byte order makes no difference
// here.
constexpr std::uint32_t Selection_Grey = 150 | 150 << 8 | 150 << 16;

void Selection_Draw_Cell(std::int32_t x, std::int32_t y, bool disabled, bool pressed, bool hovered,
                         std::int32_t cell) {
  if (Display_Object)
    Display_Object->Draw_Button_Image(x, y, disabled, pressed, hovered, TDC_List::Button_Sheet,
                                      cell);
}

}  // namespace

// ---- TDC_Selection_List ----

TDC_Selection_List::TDC_Selection_List(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_List(direct_x, main_form) {
  f_hover_highlight = false;
  f_wrap_text = false;
  f_text_offset_y = 0;
  f_on_draw_item = [this](const std::string& name, std::int32_t i, std::int32_t left,
                          std::int32_t top, std::int32_t width, std::int32_t height, bool selected,
                          const std::string& text, const std::string& key, bool) {
    Draw_Selection_Item(name, i, left, top, width, height, selected, text, key);
  };
  f_on_mouse_move = [this](std::uint8_t, std::int32_t x, std::int32_t) {
    // Cleared first, so that moving off a button or onto a header ends the highlight.
    f_hover_part = f_hover_item = 0;
    const std::int32_t i = f_hover_index;
    if (!Is_Choice(i)) return;
    for (std::int32_t part : {Part_Radio, Part_Minus, Part_Plus}) {
      // The radio is tested first, so a row without an amount leaves the loop before the two
      // buttons it does not have.
      if (part != Part_Radio && !f_has_amount[std::size_t(i)]) break;
      if (On_Part(part, x)) {
        f_hover_part = part;
        f_hover_item = i;
        return;
      }
    }
  };
  f_on_mouse_down = [this](std::int32_t, std::uint8_t, std::int32_t x, std::int32_t) {
    f_pressed_item = f_pressed_part = 0;
    const std::int32_t i = f_pressed_index;
    if (!Is_Choice(i)) return;
    f_pressed_item = i;
    // A press anywhere on the row counts for the radio unless it falls on an amount button; the
    // hover highlight, in contrast, needs the pointer on the radio's own columns.
    f_pressed_part = Part_Radio;
    if (f_has_amount[std::size_t(i)] && On_Part(Part_Minus, x)) f_pressed_part = Part_Minus;
    if (f_has_amount[std::size_t(i)] && On_Part(Part_Plus, x)) f_pressed_part = Part_Plus;
  };
  f_on_mouse_up = [this](std::int32_t, std::uint8_t shift, std::int32_t x, std::int32_t,
                         bool elsewhere) {
    if (!elsewhere) Release(shift, x);
  };
  // A virtual call made during construction runs this class's version, not an override in a class
  // derived from it.
  Clear_Items();
}

// All nine vectors go back to just the placeholder in slot 0. A new per-row vector must be reset
// here and extended in Add_Entry, or its subscripts drift away from the row indices.
void TDC_Selection_List::Clear_Items() {
  TDC_List::Clear_Items();
  f_is_header.assign(1, 0);
  f_values.assign(1, 0);
  f_selected.assign(1, 0);
  f_has_amount.assign(1, 0);
  f_amounts.assign(1, 0);
  f_amount_texts.assign(1, std::string());
  f_amount_widths.assign(1, 0);
  f_amount_heights.assign(1, 0);
  f_amount_drops.assign(1, 0);
}

// True for a row that can be clicked. The range test stands first because the subscripts after it
// rely on it; headers and description rows fail on the later tests, as both are stored with value
// 0.
bool TDC_Selection_List::Is_Choice(std::int32_t i) const {
  return i >= 1 && i <= f_item_count && !f_is_header[std::size_t(i)] &&
         f_values[std::size_t(i)] > 0;
}

// Tests the column only, since the caller already knows the row. Both edges count: with f_left 100
// and no offset, minus takes x 131 to 157 and plus 217 to 243.
bool TDC_Selection_List::On_Part(std::int32_t part, std::int32_t x) const {
  const std::int32_t left = Get_Part_Left(part);
  return x >= left && x <= left + Selection_Part_Width;
}

// The offset moves both buttons alike and cancels out, so the result is 117 - 31 - 26 - 2 * 2 =
// 56.
std::int32_t TDC_Selection_List::Get_Amount_Field_Width() const {
  return Get_Part_Left(Part_Plus) - Get_Part_Left(Part_Minus) - Selection_Part_Width -
         2 * Selection_Amount_Margin;
}

// Drawing and hit testing both take their positions from here, which keeps a button's picture and
// its clickable columns together. The offset shifts the amount buttons but not the radio.
std::int32_t TDC_Selection_List::Get_Part_Left(std::int32_t part) const {
  if (part == Part_Minus) return f_left + 31 + f_amount_offset;
  if (part == Part_Plus) return f_left + 117 + f_amount_offset;
  return f_left;
}

// Appends one slot to each per-row vector. It must be paired with one item added to the base list,
// or later rows read their neighbours' data. The text measurements start at 0, meaning not
// measured yet.
void TDC_Selection_List::Add_Entry(bool header, std::int32_t value, bool chosen, bool has_amount,
                                   std::int32_t amount) {
  f_is_header.push_back(header ? 1 : 0);
  f_values.push_back(value);
  f_selected.push_back(chosen ? 1 : 0);
  f_has_amount.push_back(has_amount ? 1 : 0);
  f_amounts.push_back(amount);
  f_amount_texts.emplace_back();
  f_amount_widths.push_back(0);
  f_amount_heights.push_back(0);
  f_amount_drops.push_back(0);
}

void TDC_Selection_List::Add_Header(const std::string& text) {
  Add_Entry(true, 0, false, false, 0);
  Add_Item(text, "", std::max(26, f_header_height));
}

void TDC_Selection_List::Add_Item_With_Description(const std::string& text,
                                                   const std::string& description,
                                                   std::int32_t value, bool chosen) {
  Add_Selection_Item(text, description, value, chosen, "", 0);
}

void TDC_Selection_List::Add_Item_With_Key(const std::string& text, const std::string& key,
                                           std::int32_t value, bool chosen) {
  Add_Selection_Item(text, "", value, chosen, key, 0);
}

void TDC_Selection_List::Add_Item_With_Key_And_Height(const std::string& text,
                                                      const std::string& key, std::int32_t value,
                                                      bool chosen, std::int32_t min_height) {
  Add_Selection_Item(text, "", value, chosen, key, min_height);
}

// Adds the choice and, when there is a description, a second row below it. That row has value 0
// and is no header, which is how drawing recognises a description and why clicks on it are
// ignored.
void TDC_Selection_List::Add_Selection_Item(const std::string& text, const std::string& description,
                                            std::int32_t value, bool chosen, const std::string& key,
                                            std::int32_t min_height) {
  Add_Entry(false, value, chosen, false, 0);
  Add_Item(text, key, std::max({26, f_min_item_height, min_height}));
  if (description.empty()) return;
  Add_Entry(false, 0, false, false, 0);
  TCanvas* canvas = Measure_Canvas(f_description_font);
  // Without a canvas the line height is 0; the release below is still made.
  const std::int32_t line = canvas ? Fonts_Text_Height(canvas, description) : 0;
  Release_Canvas();
  // The wrapping width leaves out the 31 pixels by which the text is indented, as
  // Draw_Selection_Item does. With no item width set and a list 300 wide, this gives 300 - 28 - 31
  // = 241.
  const std::int32_t width = (f_item_width > 0 ? f_item_width : f_width - 28) - 31;
  const std::int32_t measured = Measure_Wrapped(f_description_font, description, width, 1000, line);
  Add_Item(description, "", std::max(measured + 8, f_min_item_height));
}

void TDC_Selection_List::Add_Amount_Item(const std::string& text, const std::string& key,
                                         std::int32_t value, bool chosen, std::int32_t amount) {
  // Clamping keeps the stored amount within 0 to Max_Amount, the range that the stepping in
  // Release relies on: -5 is stored as 0.
  Add_Entry(false, value, chosen, true, std::clamp(amount, 0, Max_Amount));
  Add_Item(text, key, std::max(26, f_min_item_height));
  // The new row is the last one, so the item count is its index; this has to follow Add_Item.
  Update_Amount_Text(f_item_count);
}

// Rebuilds the cached text and its measurements for one amount. Code that writes to f_amounts
// directly must call this afterwards, because drawing uses the cached text and not the number. An
// index outside the rows is ignored.
void TDC_Selection_List::Update_Amount_Text(std::int32_t index) {
  if (index < 1 || static_cast<std::size_t>(index) >= f_amounts.size()) return;
  const auto i = static_cast<std::size_t>(index);
  f_amount_texts[i] = Real_To_Grouped_Text(f_amounts[i]);
  // Zeros remain when there is no canvas; drawing then keeps the item font's own height.
  f_amount_widths[i] = f_amount_heights[i] = f_amount_drops[i] = 0;
  if (TCanvas* canvas = Measure_Canvas(f_item_font)) {
    // A wide amount is drawn in a smaller font so that it stays between its
    // buttons, and shortened when even the smallest font is too wide.
    const std::int32_t field = Get_Amount_Field_Width();
    // Measured before fitting, as the full-size height is needed for the centring below.
    const std::int32_t full = Fonts_Text_Height(canvas, f_amount_texts[i]);
    const auto fit = [&] {
      // Selects the item font again so that the second attempt, with the shortened text, starts
      // from full size and not from the size the first one ended with.
      Measure_Canvas(f_item_font);
      f_amount_heights[i] = Fonts_Fit_Text_Width(canvas, f_amount_texts[i], field);
      return Fonts_Text_Width(canvas, f_amount_texts[i]) <= field;
    };
    if (!fit()) {
      f_amount_texts[i] = Real_To_Short_Grouped_Text(f_amounts[i]);
      // The result is not checked: the shortened text is the last resort and is used at whatever
      // size this attempt reaches.
      fit();
    }
    f_amount_widths[i] = Fonts_Text_Width(canvas, f_amount_texts[i]);
    // Half the height lost by shrinking: a full height of 16 fitted down to 10 moves the text 3
    // rows down.
    f_amount_drops[i] = (full - Fonts_Text_Height(canvas, f_amount_texts[i])) / 2;
  }
  Release_Canvas();
}

// Gives 0 when nothing is chosen. Rows can be added with several of them marked as chosen, and
// then the last one counts.
std::int32_t TDC_Selection_List::Get_Selected_Value() const {
  std::int32_t value = 0;
  for (std::size_t i = 1; i < f_values.size(); ++i)
    if (f_selected[i] == 1) value = f_values[i];
  return value;
}

// Marks every row that has this value and unmarks the rest, without calling
// f_on_selection_changed. A value no choice has, such as 0, leaves no radio set.
void TDC_Selection_List::Set_Selected_Value(std::int32_t value) {
  for (std::size_t i = 1; i < f_values.size(); ++i) f_selected[i] = f_values[i] == value ? 1 : 0;
}

// Returns an empty key when no row has the value; with duplicates the last row counts, as in
// Get_Amount.
std::string TDC_Selection_List::Get_Value_Key(std::int32_t value) const {
  std::string key;
  for (std::size_t i = 1; i < f_values.size(); ++i)
    if (f_values[i] == value) key = Get_Item_Key(static_cast<std::int32_t>(i));
  return key;
}

std::int32_t TDC_Selection_List::Get_Amount(std::int32_t value) const {
  std::int32_t amount = 0;
  for (std::size_t i = 1; i < f_values.size(); ++i)
    if (f_values[i] == value) amount = f_amounts[i];
  return amount;
}

// Applies a click to the row under the pointer at release. An amount button steps the amount and
// leaves the choice alone; the rest of the row chooses it, unless the selection box is turned off.
void TDC_Selection_List::Release(std::uint8_t shift, std::int32_t x) {
  f_pressed_item = f_pressed_part = 0;
  const std::int32_t i = f_hover_index;
  if (!Is_Choice(i)) return;
  const auto n = static_cast<std::size_t>(i);
  const std::int32_t step = (shift & Shift_State::Shift) ? f_amount_big_step : f_amount_step;
  if (f_has_amount[n] && On_Part(Part_Minus, x)) {
    // Compared before subtracting, so the amount stops at 0: 7 less a step of 10 becomes 0, not
    // -3.
    f_amounts[n] = f_amounts[n] < step ? 0 : f_amounts[n] - step;
    Update_Amount_Text(i);
  } else if (f_has_amount[n] && On_Part(Part_Plus, x)) {
    // The limit is compared before adding, so the sum cannot pass Max_Amount or overflow:
    // 1999999995 with a step of 10 becomes 2000000000.
    f_amounts[n] = f_amounts[n] > Max_Amount - step ? Max_Amount : f_amounts[n] + step;
    Update_Amount_Text(i);
  } else if (!f_no_selection_box) {
    for (std::size_t k = 1; k < f_selected.size(); ++k) f_selected[k] = 0;
    f_selected[n] = 1;
    // Called on every choosing click, also when the row was chosen already. Stepping an amount
    // does not call it.
    if (f_on_selection_changed) f_on_selection_changed(f_name, f_values[n]);
  }
}

// Quick clicks on minus or plus are meant as steps, so they do not reach the base list's
// double-click handling.
void TDC_Selection_List::Handle_Double_Click(std::int32_t x, std::int32_t y) {
  const auto on_amount = [](std::int32_t part) { return part == Part_Minus || part == Part_Plus; };
  if (on_amount(f_hover_part) || on_amount(f_pressed_part)) return;
  TDC_List::Handle_Double_Click(x, y);
}

void TDC_Selection_List::Draw_Selection_Item(const std::string& name, std::int32_t i,
                                             std::int32_t left, std::int32_t top,
                                             std::int32_t width, std::int32_t height, bool selected,
                                             const std::string& text, const std::string& key) {
  const auto n = static_cast<std::size_t>(i);
  // A negative index becomes a huge unsigned number, so this one test covers both ends.
  if (n >= f_values.size()) return;
  const std::int32_t y0 = top - f_text_offset_y;
  // Headers must be sorted out first: their value is 0, and they would otherwise be drawn as
  // descriptions further down.
  if (f_is_header[n]) {
    if (f_header_bar && Display_Object)
      Display_Object->Fill_Rect_RGB(RECT{left, top, left + width, top + height}, 50, 50, 50);
    Set_Text_Font(f_header_font);
    // The colour has to follow Set_Text_Font, which replaces it with the font's own colour. The
    // same order holds for the other rows.
    if (!f_enabled) Set_Text_Color(Selection_Grey);
    Add_Text_To_Draw(left + 2, y0, text);
    return;
  }
  if (f_values[n] > 0) {
    const auto look = [&](std::int32_t part, bool& pressed, bool& hovered) {
      pressed = f_pressed_item == i && f_pressed_part == part;
      hovered = f_hover_item == i && f_hover_part == part;
    };
    bool pressed = false, hovered = false;
    if (!f_no_selection_box) {
      look(Part_Radio, pressed, hovered);
      Selection_Draw_Cell(f_left, top, !f_enabled, pressed, hovered,
                          f_selected[n] == 1 ? Option_Cells::Radio_Set : Option_Cells::Radio_Clear);
    }
    if (f_on_draw_item_text) {
      // A custom painter gets the row without the 26 pixels of the radio and replaces just the
      // text; the amount and its buttons are still drawn below.
      f_on_draw_item_text(name, i, left + 26, top, width - 26, height, selected, text, key, false);
    } else {
      Set_Text_Font(f_item_font);
      // The selected flag comes from the base list and affects the text colour; the radio follows
      // f_selected instead.
      Set_Text_Color(!f_enabled ? Selection_Grey : selected ? f_selected_item_color : f_item_color);
      Add_Text_To_Draw(left + 31, y0 + 4, text);
    }
    if (!f_has_amount[n]) return;
    look(Part_Minus, pressed, hovered);
    Selection_Draw_Cell(Get_Part_Left(Part_Minus), top, !f_enabled, pressed, hovered, Cell_Minus);
    look(Part_Plus, pressed, hovered);
    Selection_Draw_Cell(Get_Part_Left(Part_Plus), top, !f_enabled, pressed, hovered, Cell_Plus);
    Set_Text_Font(f_item_font);
    // Must come after Set_Text_Font, which would overwrite the fitted height.
    if (f_amount_heights[n] != 0) Set_Text_Height(f_amount_heights[n]);
    if (!f_enabled) Set_Text_Color(Selection_Grey);
    // Centres the text between the buttons, 56 pixels right of minus's left edge. With f_left 100,
    // no offset and a width of 40 it runs from 167 to 207, between minus ending at 157 and plus
    // starting at 217.
    Add_Text_To_Draw(f_left + 31 + f_amount_offset + 56 - f_amount_widths[n] / 2,
                     y0 + 4 + f_amount_drops[n], f_amount_texts[n]);
    return;
  }
  if (text.empty()) return;
  Set_Text_Font(f_description_font);
  if (!f_enabled) Set_Text_Color(Selection_Grey);
  TCanvas* canvas = Measure_Canvas(f_description_font);
  // The same line height that Add_Selection_Item measured the row with. A 0 makes the text queue
  // measure it when drawing.
  const std::int32_t line = canvas ? Fonts_Text_Height(canvas, text) : 0;
  Release_Canvas();
  Add_Text_To_Draw_In_Rect(left + 31, y0 + 2, width - 31, height, text, line);
}

// ---- TDC_Selection_Outline_List ----

TDC_Selection_Outline_List::TDC_Selection_Outline_List(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_List(direct_x, main_form) {
  f_hover_highlight = false;
  f_wrap_text = false;
  f_text_offset_y = 0;
  f_on_draw_item = [this](const std::string&, std::int32_t i, std::int32_t left, std::int32_t top,
                          std::int32_t width, std::int32_t height, bool, const std::string& text,
                          const std::string& key,
                          bool) { Draw_Outline_Choice(i, left, top, width, height, text, key); };
  f_on_mouse_move = [this](std::uint8_t, std::int32_t x, std::int32_t) {
    const std::int32_t i = f_hover_index;
    const bool choice = i >= 1 && std::size_t(i) < f_values.size() && f_values[std::size_t(i)] > 0;
    // The highlight needs the pointer near the radio, from 5 to 36 pixels right of the list's
    // edge, while a click counts on the whole row.
    f_hover_option = choice && x >= f_left + 5 && x <= f_left + 36 ? i : 0;
  };
  f_on_mouse_down = [this](std::int32_t, std::uint8_t, std::int32_t, std::int32_t) {
    const std::int32_t i = f_pressed_index;
    f_pressed_option =
        i >= 1 && std::size_t(i) < f_values.size() && f_values[std::size_t(i)] > 0 ? i : 0;
  };
  f_on_mouse_up = [this](std::int32_t, std::uint8_t, std::int32_t, std::int32_t, bool) {
    f_pressed_option = 0;
    const std::int32_t i = f_hover_index;
    // A release on a description leaves the current choice as it is.
    if (i < 1 || std::size_t(i) >= f_values.size() || f_values[std::size_t(i)] <= 0) return;
    for (std::size_t k = 1; k < f_chosen.size(); ++k) f_chosen[k] = 0;
    f_chosen[std::size_t(i)] = 1;
  };
  Clear_Items();
}

void TDC_Selection_Outline_List::Clear_Items() {
  TDC_List::Clear_Items();
  f_values.assign(1, 0);
  f_chosen.assign(1, 0);
  f_is_description.assign(1, 0);
}

// The sub-text travels in the base item's key and comes back as the key when the row is drawn. The
// 30 added pixels hold the title and some space: the sub-text starts 20 down, so 10 remain below
// it. The line spacing of 14 must match Draw_Outline_Choice.
void TDC_Selection_Outline_List::Add_Item_With_Subtext(const std::string& title,
                                                       const std::string& subtext,
                                                       std::int32_t value, bool chosen) {
  f_values.push_back(value);
  f_chosen.push_back(chosen ? 1 : 0);
  f_is_description.push_back(0);
  const std::int32_t width = (f_item_width > 0 ? f_item_width : f_width - 28) - 31;
  Add_Item(title, subtext, Measure_Wrapped(f_description_font, subtext, width, 1000, 14) + 30);
}

void TDC_Selection_Outline_List::Add_Description(const std::string& text) {
  f_values.push_back(0);
  f_chosen.push_back(0);
  f_is_description.push_back(1);
  // The description font stands in for the list's font while the paragraph is added, then the old
  // one is put back so that other items are unaffected.
  const std::int32_t saved_font = f_font;
  f_font = f_description_font;
  // The indent depends on f_bullets here and again in drawing, so changing the flag after adding
  // would wrap the text at another width than the row was made for.
  Add_Wrapped_Item(text, "", 15, f_width - (f_bullets ? 48 : 31));
  f_font = saved_font;
}

std::int32_t TDC_Selection_Outline_List::Get_Selected_Value() const {
  std::int32_t value = 0;
  for (std::size_t i = 1; i < f_values.size(); ++i)
    if (f_chosen[i] == 1) value = f_values[i];
  return value;
}

// Like a click, this clears the other rows, but rows sharing the value are all marked.
void TDC_Selection_Outline_List::Set_Selected_Value(std::int32_t value) {
  for (std::size_t i = 1; i < f_values.size(); ++i) f_chosen[i] = f_values[i] == value ? 1 : 0;
}

void TDC_Selection_Outline_List::Draw_Outline_Choice(std::int32_t i, std::int32_t left,
                                                     std::int32_t top, std::int32_t width,
                                                     std::int32_t height, const std::string& text,
                                                     const std::string& key) {
  const auto n = static_cast<std::size_t>(i);
  if (n >= f_values.size()) return;
  const std::int32_t y0 = top - f_text_offset_y;
  if (f_values[n] > 0) {
    Selection_Draw_Cell(left, top, false, i == f_pressed_option, i == f_hover_option,
                        f_chosen[n] == 1 ? Option_Cells::Radio_Set : Option_Cells::Radio_Clear);
    Set_Text_Font(f_item_font);
    Add_Text_To_Draw(left + 31, y0 + 4, text);
    Set_Text_Font(f_description_font);
    Add_Text_To_Draw_In_Rect(left + 31, y0 + 20, width - 31, height, key, 14);
    return;
  }
  if (!f_is_description[n] || text.empty()) return;
  if (f_bullets && Display_Object) Display_Object->Draw_Bullet_Icon(left + 31, top + 1, 1);
  const std::int32_t x = left + (f_bullets ? 48 : 31);
  Set_Text_Font(f_description_font);
  // The width shrinks by the indent, so the right edge stays at left + width with or without a
  // bullet.
  Add_Text_To_Draw_In_Rect(x, top, left + width - x, height, text, 15);
}
