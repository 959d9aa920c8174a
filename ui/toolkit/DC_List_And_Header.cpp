// The table control: its children and their layout, the rows and cells
// with texts cut and measured once, multi-line cells and their
// continuation rows, the keyed sort into list items, row drawing and the
// clicks on rows and header columns.
#include "ui/toolkit/DC_List_And_Header.h"

#include <algorithm>

#include "core/Debug_Log.h"
#include "core/Sort.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"

namespace {
// Row and Line_List return references, so an out-of-range number needs an empty object that
// outlives the call; these two constants serve for that.
const TTable_Row Table_Empty_Row{};
const std::vector<std::string> Table_Empty_Lines{};
// Spare rows added when New_Row runs past the capacity, so that filling a table row by row does
// not resize the row table each time. The first row of an unreserved table brings the capacity to
// 1001.
constexpr std::int32_t Table_Row_Growth = 1000;
constexpr std::int32_t Table_Column_Growth = 10;

// Reads a row or line list number back from its decimal text. An empty text or any character that
// is not a digit gives 0, which callers treat as no row, since numbering starts at 1: "207" gives
// 207, "12a" and "-3" give 0.
std::int32_t Table_Key_Number(const std::string& key) {
  if (key.empty()) return 0;
  std::int32_t n = 0;
  for (char c : key) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  return n;
}
}  // namespace

// Builds both children and routes their events back into the table. The lambdas capture this and
// read the table's own callbacks when the event happens, so an owner may set or replace those
// callbacks at any time after construction.
TDC_List_And_Header::TDC_List_And_Header(TXDirectX* direct_x, TDisplay_Class* owner,
                                         THost_Form* main_form)
    : TDisplay_Class(direct_x, main_form, Kind_Control), f_owner(owner) {
  f_header = std::make_unique<TDC_Header_Bar>(direct_x, main_form);
  f_header->f_name = Header_Name;
  f_header->f_on_column_click = [this](const std::string&, std::int32_t, std::int32_t id,
                                       std::uint8_t direction) {
    // Passes the table's own name instead of the header's, because the header has the same name in
    // each table and the receiver could not tell two tables apart by it.
    if (f_on_sort_click) f_on_sort_click(f_name, id, direction);
  };
  f_header->Set_Visible(true);
  Add_Child_Control(f_header.get());
  f_list = std::make_unique<TDC_List>(direct_x, main_form);
  f_list->f_name = List_Name;
  // The list knows nothing of rows. It hands back the item's key, and Draw_Row turns that into the
  // row number.
  f_list->f_on_draw_item = [this](const std::string&, std::int32_t item, std::int32_t x,
                                  std::int32_t y, std::int32_t w, std::int32_t h, bool selected,
                                  const std::string&, const std::string& key,
                                  bool) { Draw_Row(item, x, y, w, h, selected, key); };
  f_list->f_on_select = [](const std::string&, std::int32_t, const std::string&,
                           const std::string&) {};
  f_list->f_on_right_click = [this](const std::string&, std::int32_t item, const std::string&,
                                    const std::string&) { Right_Click_Row(item); };
  f_list->f_on_double_click = [this](const std::string&, std::int32_t item, const std::string& text,
                                     const std::string& key) { Double_Click_Row(item, text, key); };
  f_list->f_hover_highlight = true;
  f_list->f_transparent = true;
  f_list->Set_Visible(true);
  Add_Child_Control(f_list.get());
}

// The base class was given raw pointers to the children, so they are taken out here, while both
// objects still exist. The unique_ptr members free them after this body and before the base
// destructor runs.
TDC_List_And_Header::~TDC_List_And_Header() {
  Remove_Child_Control(f_list.get());
  Remove_Child_Control(f_header.get());
}

// ---- Layout ----

void TDC_List_And_Header::Set_Name_And_Bounds(const std::string& name, std::int32_t left,
                                              std::int32_t top, std::int32_t width,
                                              std::int32_t height) {
  TDisplay_Class::Set_Name_And_Bounds(name, left, top, width, height, false);
  Position_Children();
}

// Places the children from the table's own bounds. At 600 by 400 the header is 570 wide and 25
// high, and the list is 593 by 368, starting 3 pixels below the header and ending 4 pixels above
// the table's bottom edge.
void TDC_List_And_Header::Position_Children() {
  f_header->Set_Name_And_Bounds(Header_Name, f_left, f_top, f_width - 30, 25);
  f_list->Set_Name_And_Bounds(List_Name, f_left + 4, f_top + 28, f_width - 7, f_height - 32);
}

void TDC_List_And_Header::Enabled_Changed() {
  f_list->Set_Enabled(f_enabled);
  f_header->Set_Enabled(f_enabled);
}

void TDC_List_And_Header::Set_List_Help_Info(std::int32_t kind, std::int32_t section,
                                             std::int32_t index, const std::string& text,
                                             std::int32_t extra) {
  f_list->Set_Help_Info(kind, section, index, text, extra);
}

void TDC_List_And_Header::Set_On_List_Mouse_Down(const TDC_List::TMouse_Down_Method& callback) {
  f_list->f_on_mouse_down = callback;
}

void TDC_List_And_Header::Set_On_List_Mouse_Up(const TDC_List::TMouse_Up_Method& callback) {
  f_list->f_on_mouse_up = callback;
}

void TDC_List_And_Header::Set_On_Header_Right_Click(
    const TDC_Header_Bar::TRight_Click_Method& callback) {
  f_header->f_on_right_click = callback;
}

void TDC_List_And_Header::Set_Hover_Highlight(bool on) {
  f_list->f_hover_highlight = on;
}

void TDC_List_And_Header::Get_Item_Bounds(std::int32_t item, std::int32_t& top,
                                          std::int32_t& bottom, std::int32_t& line_height) {
  f_list->Get_Item_Bounds(item, top, bottom, line_height);
}

// ---- Columns ----

void TDC_List_And_Header::Set_Column_Count(std::int32_t n) {
  if (n < 0) n = 0;
  f_data_column_count = n;
  if (n > f_data_column_capacity) {
    f_data_column_capacity = n + Table_Column_Growth;
    // One element more than the capacity, because columns count from 1 and slot 0 stays unused.
    f_column_widths.resize(static_cast<std::size_t>(f_data_column_capacity) + 1);
    f_column_alignments.resize(static_cast<std::size_t>(f_data_column_capacity) + 1);
  }
  for (std::int32_t c = 1; c <= n; ++c) {
    // Width 0 means no limit: texts of such a column are neither cut nor measured.
    f_column_widths[c] = 0;
    f_column_alignments[c] = 1;
  }
}

// Cells are cut and measured with the width in force when their text is set. A later change of
// width leaves the stored texts as they are, so formats belong before the cell texts.
void TDC_List_And_Header::Set_Column_Format(std::int32_t column, std::uint16_t width,
                                            std::uint8_t alignment) {
  if (column < 1 || column > f_data_column_count) {
    if (Debug_Flags[Debug_Switch])
      Write_Debug_Log_Line(1, "Table " + f_name + ": no data column " + std::to_string(column));
    return;
  }
  f_column_widths[column] = width;
  f_column_alignments[column] = alignment;
}

std::int32_t TDC_List_And_Header::Add_Column(std::uint16_t id, std::uint16_t icon,
                                             const std::string& caption, std::int32_t width,
                                             bool active, bool clickable, std::int32_t help_kind,
                                             std::int32_t help_section, std::int32_t help_index,
                                             const std::string& help_text,
                                             std::int32_t help_extra) {
  return f_header->Add_Column(id, icon, caption, width, active, clickable, help_kind, help_section,
                              help_index, help_text, help_extra);
}

void TDC_List_And_Header::Set_Column_Display_Values(std::int32_t column, std::uint16_t icon_offset,
                                                    std::uint16_t caption_offset, bool center_icon,
                                                    bool center_caption) {
  f_header->Set_Column_Display_Values(column, icon_offset, caption_offset, center_icon,
                                      center_caption);
}

// ---- Rows ----

bool TDC_List_And_Header::Valid_Row(std::int32_t row, const char* operation) const {
  if (row >= 1 && row <= f_row_count) return true;
  if (Debug_Flags[Debug_Switch])
    Write_Debug_Log_Line(
        1, "Table " + f_name + ": " + operation + " on missing row " + std::to_string(row));
  return false;
}

bool TDC_List_And_Header::Valid_Cell(std::int32_t row, std::int32_t column,
                                     const char* operation) const {
  if (!Valid_Row(row, operation)) return false;
  // The row's own cell count is checked besides the column count, since a row keeps the number of
  // cells it was created with. Slot 0 is not a column, hence the minus one.
  const auto cells = static_cast<std::int32_t>(f_rows[row].cells.size()) - 1;
  if (column >= 1 && column <= std::min(f_data_column_count, cells)) return true;
  if (Debug_Flags[Debug_Switch])
    Write_Debug_Log_Line(
        1, "Table " + f_name + ": " + operation + " on missing column " + std::to_string(column));
  return false;
}

// Empties the list too, because its item keys are row numbers that would otherwise point at rows
// that are gone. The column count also drops to 0, so refilling starts with Set_Column_Count, then
// the formats, then the rows.
void TDC_List_And_Header::Clear_Rows() {
  f_list->Clear_Items();
  f_row_capacity = f_row_count = f_data_column_count = 0;
  // Slot 0 is kept as an unused row so that row numbers can index the vector directly.
  f_rows.assign(1, TTable_Row{});
  f_line_lists.clear();
}

// Sets the capacity to exactly the given number, which can also shrink the table; rows beyond it
// are then dropped and the row count is lowered to match.
void TDC_List_And_Header::Grow_Rows(std::int32_t capacity) {
  const auto old = static_cast<std::int32_t>(f_rows.size()) - 1;
  f_rows.resize(static_cast<std::size_t>(capacity) + 1);
  // Just the added rows get cells, as many as there are data columns at this moment. Existing rows
  // keep theirs.
  for (std::int32_t r = old + 1; r <= capacity; ++r)
    f_rows[r].cells.assign(static_cast<std::size_t>(f_data_column_count) + 1, TTable_Cell{});
  f_row_capacity = capacity;
  if (f_row_count > capacity) f_row_count = capacity;
}

void TDC_List_And_Header::Reserve_Rows(std::int32_t n) {
  Grow_Rows(std::max(n, 0));
}

// Appends a row and makes it the current one, the target of the Set_Current methods. Growing may
// move all rows in memory, so a reference to a row or cell taken before this call must not be used
// after it.
void TDC_List_And_Header::New_Row() {
  ++f_row_count;
  if (f_row_count > f_row_capacity) Grow_Rows(f_row_count + Table_Row_Growth);
}

void TDC_List_And_Header::Set_Row_Values(std::int32_t row, std::uint8_t kind, std::int32_t id,
                                         std::uint16_t sub, std::int32_t value_a,
                                         std::int32_t value_b) {
  if (!Valid_Row(row, "Set_Row_Values")) return;
  TTable_Row& r = f_rows[row];
  r.kind = kind;
  r.id = id;
  r.sub_number = sub;
  r.value_a = value_a;
  r.value_b = value_b;
}

void TDC_List_And_Header::Set_Row_Height(std::int32_t row, std::int32_t pixels) {
  if (Valid_Row(row, "Set_Row_Height")) f_rows[row].height = pixels;
}

// Colour 0 means no colour of its own: Sort_And_Show then leaves the row plain or gives it the
// stripe, depending on its position.
void TDC_List_And_Header::Set_Row_Color(std::int32_t row, std::uint32_t colour) {
  if (Valid_Row(row, "Set_Row_Color")) f_rows[row].color = colour;
}

// The current row is the last one. Before the first New_Row that is row 0, which Valid_Row
// rejects, so nothing is written.
void TDC_List_And_Header::Set_Current_Row_Values(std::uint8_t kind, std::int32_t id,
                                                 std::uint16_t sub, std::int32_t value_a,
                                                 std::int32_t value_b) {
  Set_Row_Values(f_row_count, kind, id, sub, value_a, value_b);
}

// ---- Cells ----

TCanvas* TDC_List_And_Header::Cell_Canvas() {
  if (!f_direct_x) return nullptr;
  TXDirectDrawBasicSurface& target = f_direct_x->RenderTarget();
  Fonts_Set_Main_Font(&target, Cell_Font);
  return &target;
}

void TDC_List_And_Header::Release_Cell_Canvas() {
  if (f_direct_x) f_direct_x->RenderTarget().ReleaseHandle();
}

// Replaces the text by its cut form and measures that form, so the width fits what is drawn. With
// no canvas the text is left whole and the width is 0.
void TDC_List_And_Header::Cut_And_Measure(TCanvas* canvas, std::int32_t room, std::string& text,
                                          std::uint16_t& width) const {
  width = 0;
  if (!canvas) return;
  // The cut keeps the margin at the right that the plain cut keeps.
  text = Fonts_Ellipsize_Text_To_Width(canvas, room - Fonts_Cut_Margin, text);
  width = static_cast<std::uint16_t>(std::max(0, Fonts_Text_Width(canvas, text)));
}

// Cutting and measuring happen here once, so drawing needs no text measurement. The stored text
// may therefore be shorter than the one given, and Get_Cell_Text returns the cut form.
void TDC_List_And_Header::Set_Cell_Text(std::int32_t row, std::int32_t column, std::uint8_t kind,
                                        const std::string& text) {
  if (!Valid_Cell(row, column, "Set_Cell_Text")) return;
  TTable_Cell& cell = f_rows[row].cells[column];
  cell.kind = kind;
  cell.text = text;
  cell.text_width = 0;
  const std::int32_t w = f_column_widths[column];
  // Kind 4 cells are drawn by the owner's callback, which receives the text from here, so it must
  // stay uncut.
  if (w > 0 && !text.empty() && kind != 4) {
    Cut_And_Measure(Cell_Canvas(), w - 4, cell.text, cell.text_width);
    Release_Cell_Canvas();
  }
}

// Sorting reads these two values and not the cell's text, so the order does not depend on how a
// text was cut or formatted.
void TDC_List_And_Header::Set_Cell_Sort_Value(std::int32_t row, std::int32_t column, float number,
                                              const std::string& text) {
  if (!Valid_Cell(row, column, "Set_Cell_Sort_Value")) return;
  f_rows[row].cells[column].sort_number = number;
  f_rows[row].cells[column].sort_text = text;
}

void TDC_List_And_Header::Set_Cell_Color(std::int32_t row, std::int32_t column,
                                         std::uint32_t colour) {
  if (Valid_Cell(row, column, "Set_Cell_Color")) f_rows[row].cells[column].color = colour;
}

void TDC_List_And_Header::Set_Current_Cell_Text(std::int32_t column, std::uint8_t kind,
                                                const std::string& text) {
  Set_Cell_Text(f_row_count, column, kind, text);
}

// Takes the text before the number, the reverse of Set_Cell_Sort_Value.
void TDC_List_And_Header::Set_Current_Cell_Sort_Value(std::int32_t column, const std::string& text,
                                                      float number) {
  Set_Cell_Sort_Value(f_row_count, column, number, text);
}

void TDC_List_And_Header::Set_Current_Cell_Color(std::int32_t column, std::uint32_t colour) {
  Set_Cell_Color(f_row_count, column, colour);
}

// Stores overflow line k of a cell in row + k, creating that row if it does not exist. A second
// multi-line cell of the same parent reuses the rows the first one made. This counts on the parent
// being the last ordinary row when its lines are set, as the rows after it are taken over.
void TDC_List_And_Header::Add_Continuation_Line(std::int32_t row, std::int32_t column,
                                                std::int32_t k, const std::string& line,
                                                TCanvas* canvas) {
  std::int32_t r = row + k;
  if (r > f_row_count) {
    New_Row();
    r = f_row_count;
  }
  // Both references are taken after New_Row, which may have moved the rows.
  const TTable_Row& parent = f_rows[row];
  TTable_Row& child = f_rows[r];
  child.kind = Continuation_Kind;
  // In a continuation row the id is the parent's row number, not an object id. Showing, hovering
  // and double clicks follow it back to the parent.
  child.id = row;
  child.sub_number = static_cast<std::uint16_t>(k);
  child.value_a = child.value_b = 0;
  child.color = parent.color;
  const std::size_t shared = std::min(child.cells.size(), parent.cells.size());
  // Copies what the parent holds now; sort values given to the parent later do not reach this row.
  for (std::size_t c = 1; c < shared; ++c) {
    child.cells[c].sort_number = parent.cells[c].sort_number;
    child.cells[c].sort_text = parent.cells[c].sort_text;
  }
  if (static_cast<std::size_t>(column) >= child.cells.size()) return;
  TTable_Cell& cell = child.cells[column];
  cell.kind = 1;
  cell.text = line;
  cell.text_width = 0;
  const std::int32_t w = f_column_widths[column];
  if (w > 0 && !line.empty()) Cut_And_Measure(canvas, w - 4, cell.text, cell.text_width);
}

void TDC_List_And_Header::Set_Cell_Lines(std::int32_t row, std::int32_t column,
                                         const std::vector<std::string>& lines) {
  if (!Valid_Cell(row, column, "Set_Cell_Lines")) return;
  f_rows[row].cells[column].kind = 5;
  f_line_lists.emplace_back();
  const std::size_t list = f_line_lists.size() - 1;
  const std::int32_t fit = f_rows[row].height / Line_Fit_Height;
  const std::int32_t w = f_column_widths[column];
  // One canvas serves all the lines and is released after the loop; with no lines it is not
  // requested at all.
  TCanvas* canvas = lines.empty() ? nullptr : Cell_Canvas();
  std::uint16_t widest = 0;
  std::int32_t j = 0;
  for (const std::string& given : lines) {
    ++j;
    if (j <= fit) {
      std::string line = given;
      if (w > 0 && !line.empty()) {
        std::uint16_t width = 0;
        Cut_And_Measure(canvas, w, line, width);
        widest = std::max(widest, width);
      }
      f_line_lists[list].push_back(std::move(line));
    } else {
      Add_Continuation_Line(row, column, j - fit, given, canvas);
    }
  }
  if (!lines.empty()) Release_Cell_Canvas();
  // The cell is looked up again because continuation rows added in the loop may have moved the row
  // table.
  TTable_Cell& cell = f_rows[row].cells[column];
  // A kind 5 cell holds the number of its line list as text, counted from 1, which Queue_Cell
  // reads back. Each call adds a new list, and the lists stay until Clear_Rows.
  cell.text = std::to_string(f_line_lists.size());
  cell.text_width = widest;
}

// Returns an empty text for a cell that does not exist. For a multi-line cell the result is its
// line list number, not the lines.
std::string TDC_List_And_Header::Get_Cell_Text(std::int32_t row, std::int32_t column) const {
  if (row < 1 || row > f_row_count || column < 1 || column > f_data_column_count) return {};
  const TTable_Row& r = f_rows[row];
  return static_cast<std::size_t>(column) < r.cells.size() ? r.cells[column].text : std::string();
}

std::int32_t TDC_List_And_Header::Get_Row_Id(std::int32_t row) const {
  return row >= 1 && row <= f_row_count ? f_rows[row].id : 0;
}

const TTable_Row& TDC_List_And_Header::Row(std::int32_t row) const {
  return row >= 1 && row <= f_row_count ? f_rows[row] : Table_Empty_Row;
}

const std::vector<std::string>& TDC_List_And_Header::Line_List(std::int32_t n) const {
  return n >= 1 && n <= static_cast<std::int32_t>(f_line_lists.size()) ? f_line_lists[n - 1]
                                                                       : Table_Empty_Lines;
}

// ---- Sorting and showing ----

bool TDC_List_And_Header::Has_Shown_Text(const TTable_Row& row) const {
  for (std::int32_t h = 1; h <= f_header->f_column_count; ++h) {
    const std::int32_t c = f_header->Get_Column_Id(h);
    if (c >= 1 && static_cast<std::size_t>(c) < row.cells.size() && !row.cells[c].text.empty())
      return true;
  }
  return false;
}

// Shows the unbroken run of continuation rows that starts at 1. If rows 1 and 2 have visible text
// and 3 has none, row 4 is counted as the third, does not match its number and is left out.
void TDC_List_And_Header::Show_Continuation_Rows(std::int32_t row,
                                                 const std::vector<std::int32_t>& children) {
  std::int32_t k = 0;
  for (std::int32_t child : children) {
    if (!Has_Shown_Text(f_rows[child])) continue;
    ++k;
    if (f_rows[child].sub_number != k) continue;
    // Takes the parent's colour as just decided, stripe included, so that the whole block has one
    // background.
    f_rows[child].shown_color = f_rows[row].shown_color;
    f_list->Add_Item(std::string(), std::to_string(child), Continuation_Height);
  }
}

// Rebuilds the list from the rows without moving the rows themselves. Ordinary rows are sorted;
// continuation rows stay out of the sort and are placed directly under their parent, in row order.
void TDC_List_And_Header::Sort_And_Show(const Sort_Key_List& keys, bool show_continuation_rows) {
  f_list->Clear_Items();
  if (f_row_count == 0) return;
  std::vector<std::int32_t> ordinary;
  // Indexed by the parent's row number, hence one element more than there are rows. It is left
  // empty and not accessed when continuation rows are off.
  std::vector<std::vector<std::int32_t>> children(
      show_continuation_rows ? static_cast<std::size_t>(f_row_count) + 1 : 0);
  for (std::int32_t r = 1; r <= f_row_count; ++r) {
    const TTable_Row& row = f_rows[r];
    if (row.kind != Continuation_Kind)
      ordinary.push_back(r);
    else if (show_continuation_rows && row.id >= 1 && row.id <= f_row_count)
      children[static_cast<std::size_t>(row.id)].push_back(r);
  }
  const auto n = static_cast<std::int32_t>(ordinary.size());
  TList_Sort_Singles reals(ordinary.size());
  TList_Sort_Strings texts(ordinary.size());
  for (std::int32_t p = 0; p < n; ++p) {
    const TTable_Row& row = f_rows[ordinary[p]];
    auto& real_line = reals[p];
    auto& text_line = texts[p];
    real_line.resize(static_cast<std::size_t>(f_data_column_count));
    text_line.resize(static_cast<std::size_t>(f_data_column_count));
    for (std::int32_t c = 1; c <= f_data_column_count; ++c) {
      // A row with fewer cells than columns keeps 0 and empty text as sort values for the rest.
      if (static_cast<std::size_t>(c) >= row.cells.size()) break;
      real_line[c - 1] = row.cells[c].sort_number;
      text_line[c - 1] = row.cells[c].sort_text;
    }
  }
  TLongintList order;
  order.Set_Capacity(n);
  // The sort rearranges positions 1 to n, not row numbers. With ordinary rows 1, 4 and 5, position
  // 2 stands for row 4, so the loop below goes through the ordinary list to get the row.
  for (std::int32_t p = 1; p <= n; ++p) order.Add(p);
  Sort_List_Rows(order, reals, texts, keys, f_data_column_count, n);
  const std::uint32_t stripe = Display_Object ? Display_Object->RGB_To_Surface_Color(50, 50, 50)
                                              : TDisplay_Object::Make_Color(50, 50, 50);
  for (std::int32_t p = 1; p <= n; ++p) {
    const std::int32_t r = ordinary[static_cast<std::size_t>(order.Get_Item(p) - 1)];
    TTable_Row& row = f_rows[r];
    row.shown_color = row.color;
    // The stripe depends on the position after sorting, so the pattern stays regular in any order.
    // Continuation rows do not count as positions.
    if (row.shown_color == 0 && p % 2 == 0) row.shown_color = stripe;
    // The row number travels as the item's key; clicks, selection and drawing find the row through
    // it, whatever the sort order.
    f_list->Add_Item(std::string(), std::to_string(r), row.height);
    if (show_continuation_rows) Show_Continuation_Rows(r, children[static_cast<std::size_t>(r)]);
  }
}

std::int32_t TDC_List_And_Header::Get_Item_Row(std::int32_t item) const {
  return Table_Key_Number(f_list->Get_Item_Key(item));
}

std::int32_t TDC_List_And_Header::Get_Item_Id(std::int32_t item) const {
  return Get_Row_Id(Get_Item_Row(item));
}

// Gives 0 when nothing is selected. On a continuation line it is that line's own row number, so
// Get_Selected_Id then returns the parent's row number.
std::int32_t TDC_List_And_Header::Get_Selected_Row() const {
  return f_list->f_selected_index > 0 ? Get_Item_Row(f_list->f_selected_index) : 0;
}

std::int32_t TDC_List_And_Header::Get_Selected_Id() const {
  return Get_Row_Id(Get_Selected_Row());
}

// ---- Drawing ----

void TDC_List_And_Header::Draw_Control() {
  // Draw_Row fills the name again when it draws the hovered item, so an old name does not linger
  // once the mouse has left the rows.
  f_hover_name.clear();
  if (Display_Object && f_visible)
    Display_Object->Draw_Header_End(f_header->f_left + f_header->Get_Columns_Width() - 1,
                                    f_header->f_top);
}

// Places the text of one cell. The header column gives the position on screen, the data column the
// contents, alignment and measured width. Kinds other than 1, 2 and 5 draw nothing here.
void TDC_List_And_Header::Queue_Cell(const TTable_Row& row, std::int32_t column,
                                     std::int32_t data_column, std::int32_t top,
                                     std::int32_t height, bool selected) {
  const TTable_Cell& cell = row.cells[data_column];
  if (cell.text.empty()) return;
  Set_Text_Color(selected ? f_list->f_selected_item_color : cell.color);
  const std::int32_t y = top + height / 2 - 10;
  if (cell.kind == 1 || cell.kind == 2) {
    std::int32_t x = 0;
    switch (f_column_alignments[data_column]) {
      case 1:
        x = f_header->Get_Column_Text_Left(column);
        break;
      case 2:
        // Right and centred texts rely on the width measured when the text was set; with a right
        // edge at 200 and a width of 60 the text starts at 140.
        x = f_header->Get_Column_Text_Right(column) - cell.text_width;
        break;
      case 3:
        x = f_header->Get_Column_Center(column) - cell.text_width / 2;
        break;
      default:
        break;
    }
    Add_Text_To_Draw(x, y, cell.text);
  } else if (cell.kind == 5) {
    const std::vector<std::string>& lines = Line_List(Table_Key_Number(cell.text));
    // Lines stand 12 pixels apart and are anchored to the bottom of the row, the last one starting
    // 16 pixels above it. Two lines in a row of 40 start at 12 and 24 below the top.
    std::int32_t line_y = top + height - 4 - 12 * static_cast<std::int32_t>(lines.size());
    for (const std::string& line : lines) {
      if (line_y >= top + height) break;
      Add_Text_To_Draw(f_header->Get_Column_Text_Left(column), line_y, line);
      line_y += 12;
    }
  }
}

// Draws one list item in layers: background first, then the owner's cells, then the texts. A key
// that names no existing row draws nothing.
void TDC_List_And_Header::Draw_Row(std::int32_t item, std::int32_t x, std::int32_t y,
                                   std::int32_t width, std::int32_t height, bool selected,
                                   const std::string& key) {
  const std::int32_t r = Table_Key_Number(key);
  if (r < 1 || r > f_row_count) return;
  const TTable_Row& row = f_rows[r];
  // The highlighted item gets no row colour, which would otherwise cover the list's highlight.
  if (f_list->f_highlight_index != item && row.shown_color != 0 && Display_Object)
    Display_Object->Fill_Rect(RECT{x, y, x + width, y + height}, row.shown_color);
  const std::int32_t columns = f_header->f_column_count;
  // A header column's id is used as a data column number, so it is checked against both the column
  // count and the row's cells before indexing.
  const auto in_row = [&](std::int32_t c) {
    return c >= 1 && c <= f_data_column_count && static_cast<std::size_t>(c) < row.cells.size();
  };
  if (f_on_draw_cell) {
    for (std::int32_t h = 1; h <= columns; ++h) {
      const std::int32_t c = f_header->Get_Column_Id(h);
      if (!in_row(c) || row.cells[c].kind != 4) continue;
      f_on_draw_cell(f_name, item, height, f_header->Get_Column_Width(h), y,
                     std::max(f_header->Get_Column_Left(h), f_list->f_left), row.id, row.kind,
                     row.cells[c].text, c, h);
    }
  }
  Set_Text_Font(Cell_Font);
  for (std::int32_t h = 1; h <= columns; ++h) {
    const std::int32_t c = f_header->Get_Column_Id(h);
    if (in_row(c)) Queue_Cell(row, h, c, y, height, selected);
  }
  if (item == f_list->f_hover_index) {
    // A continuation line reports the name of its parent. With no name column set the column is 0
    // and the name stays empty.
    const std::int32_t named = row.kind == Continuation_Kind ? row.id : r;
    f_hover_name = Get_Cell_Text(named, f_name_column);
  }
}

// ---- Clicks ----

void TDC_List_And_Header::Right_Click_Row(std::int32_t item) {
  const std::int32_t r = Get_Item_Row(item);
  if (r < 1 || r > f_row_count || f_rows[r].kind == Continuation_Kind) return;
  if (!f_on_report_request) return;
  const TTable_Row& row = f_rows[r];
  TReport_Request request;
  request.Viewing_Empire = static_cast<std::uint16_t>(Current_Empire_Number);
  request.Owning_Empire = row.sub_number;
  request.Value_1 = row.value_a;
  request.Value_2 = row.value_b;
  request.Report_Kind = row.kind;
  request.Object_Id = row.id;
  f_on_report_request(request);
}

void TDC_List_And_Header::Double_Click_Row(std::int32_t item, const std::string& text,
                                           const std::string& key) {
  const std::int32_t r = Get_Item_Row(item);
  if (!f_on_row_double_click || r < 1 || r > f_row_count) return;
  const TTable_Row& row = f_rows[r];
  // A continuation line answers for its parent, so the owner receives the parent's kind and id.
  // Item index, text and key remain those of the line that was clicked.
  const TTable_Row& named = row.kind == Continuation_Kind ? Row(row.id) : row;
  f_on_row_double_click(f_name, item, text, key, named.kind, named.id);
}
