// Report list items: their lines and part slots, the builders by lines and
// by position, picture bands and the measuring of the texts.
#include "ui/toolkit/DC_Report_List_Item.h"

#include <algorithm>

#include "core/Debug_Log.h"
#include "core/Global.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"
#include "ui/toolkit/Display_Class.h"

namespace {
// Holds the content of a report item as a grid of parts, indexed by line and part number, both
// counted from 1 so that element 0 of each array is a filler. Callers build it either by appending
// lines downwards or by giving a pixel y, which is turned into a line number; both routes reserve
// a slot with New_Part and fill it with Set_Part. Pictures are laid over lines that already exist
// and add more where these fall short. Measure_Parts belongs after the building, because it stores
// text sizes inside the part records and Set_Part replaces a record whole.
const TReport_List_Item_Row_Rec Report_Item_Empty_Part{};

// Maps a part kind to the font its text is measured in. 0 means the kind has no font of its own,
// as for pictures and spacers, and Measure_Parts then leaves the current font selected.
int Report_Item_Font_Of(std::uint8_t kind) {
  switch (kind) {
    case Report_Part::Title:
      return TReport_List_Item::Title_Font;
    case Report_Part::Large_Text:
      return TReport_List_Item::Large_Font;
    case Report_Part::Body_Text:
      return TReport_List_Item::Body_Font;
    case Report_Part::Text:
      return TReport_List_Item::Text_Font;
    case Report_Part::Button:
    case Report_Part::Empire_Flag:
    case Report_Part::Alliance_Flag:
      return TReport_List_Item::Button_Font;
    default:
      return 0;
  }
}

void Report_Item_Log(const std::string& text) {
  if (Debug_Flags[TDisplay_Class::Debug_Switch]) Write_Debug_Log_Line(1, "Report item: " + text);
}
}  // namespace

// Clear also reads the selected colour and the other starting values, so a new item and a cleared
// one have the same content state.
TReport_List_Item::TReport_List_Item() {
  Clear();
}

// Drops the lines and parts but keeps the id, the owner list and the DirectX pointer. The counters
// and the three arrays have to be reset together, since the range checks trust the counters and
// not the array sizes.
void TReport_List_Item::Clear() {
  f_line_count = f_line_capacity = f_parts_per_line = 0;
  f_line_heights.assign(1, 0);
  f_line_part_counts.assign(1, 0);
  f_parts.assign(1, {});
  f_default_parts = 0;
  f_selected_color = TDisplay_Object::Setting_Color_38();
  f_no_background = false;
}

// Sets the slot count asked for by lines appended later. A smaller n than the present width
// changes only that default, because the slots themselves are never narrowed here.
void TReport_List_Item::Set_Parts_Per_Line(std::int32_t n) {
  f_default_parts = n;
  Ensure_Parts_Per_Line(n);
}

// Keeps the rule that every row, spare capacity rows included, has f_parts_per_line + 1 elements.
// Part and Set_Part check against that one number, so a row left shorter would be indexed past its
// end.
void TReport_List_Item::Ensure_Parts_Per_Line(std::int32_t n) {
  if (n <= f_parts_per_line) return;
  f_parts_per_line = n;
  for (auto& line : f_parts) line.resize(static_cast<std::size_t>(n) + 1);
}

void TReport_List_Item::Add_Part_Slot() {
  Ensure_Parts_Per_Line(f_parts_per_line + 1);
}

// Appends n lines of one height and returns the number of the last line, which is the new line
// when n is 1. With n of 0 it returns the unchanged line count.
std::int32_t TReport_List_Item::Add_Lines(std::int32_t n, std::int32_t parts_per_line,
                                          std::int32_t height) {
  Ensure_Parts_Per_Line(parts_per_line);
  for (std::int32_t i = 0; i < n; ++i) {
    ++f_line_count;
    if (f_line_count > f_line_capacity) {
      f_line_capacity = f_line_count + Line_Growth;
      f_line_heights.resize(static_cast<std::size_t>(f_line_capacity) + 1, 0);
      f_line_part_counts.resize(static_cast<std::size_t>(f_line_capacity) + 1, 0);
      f_parts.resize(
          static_cast<std::size_t>(f_line_capacity) + 1,
          std::vector<TReport_List_Item_Row_Rec>(static_cast<std::size_t>(f_parts_per_line) + 1));
    }
    f_line_heights[f_line_count] = height;
    f_line_part_counts[f_line_count] = 0;
    // The row is given the item's full width and not just parts_per_line, which may be smaller.
    f_parts[f_line_count].assign(static_cast<std::size_t>(f_parts_per_line) + 1, {});
  }
  return f_line_count;
}

std::int32_t TReport_List_Item::Get_Line_Height(std::int32_t line) const {
  return line >= 1 && line <= f_line_count ? f_line_heights[line] : 0;
}

void TReport_List_Item::Set_Line_Height(std::int32_t line, std::int32_t height) {
  if (line < 1 || line > f_line_count) {
    Report_Item_Log("no line " + std::to_string(line) + " for its height");
    return;
  }
  f_line_heights[line] = height;
}

std::int32_t TReport_List_Item::Get_Part_Count(std::int32_t line) const {
  return line >= 1 && line <= f_line_count ? f_line_part_counts[line] : 0;
}

std::int32_t TReport_List_Item::New_Part(std::int32_t line) {
  if (line < 1 || line > f_line_count) return 0;
  if (f_line_part_counts[line] >= f_parts_per_line) Add_Part_Slot();
  return ++f_line_part_counts[line];
}

// Checks against the slot width, not against the parts reserved so far. Filling a slot that
// New_Part did not hand out therefore leaves the line's part count as it was.
void TReport_List_Item::Set_Part(std::int32_t line, std::int32_t part,
                                 const TReport_List_Item_Row_Rec& values) {
  if (line < 1 || line > f_line_count || part < 1 || part > f_parts_per_line) {
    Report_Item_Log("no part " + std::to_string(part) + " on line " + std::to_string(line));
    return;
  }
  f_parts[line][part] = values;
}

// Out-of-range numbers give a shared empty record, so callers can read without checking first. The
// reference points into the item and ends its life when lines or slots are added or the item is
// cleared.
const TReport_List_Item_Row_Rec& TReport_List_Item::Part(std::int32_t line,
                                                         std::int32_t part) const {
  if (line < 1 || line > f_line_count || part < 1 || part > f_parts_per_line)
    return Report_Item_Empty_Part;
  return f_parts[line][part];
}

// Returns the new line's number, which the builders pass straight on to Append_Part or New_Part.
std::int32_t TReport_List_Item::Append_Line(std::int32_t height) {
  return Add_Lines(1, f_default_parts, height);
}

// Reserves and fills a slot in one step; a missing line is ignored without a log entry. It has no
// button value to pass, which is why the button builders fill their own records.
void TReport_List_Item::Append_Part(std::int32_t line, std::uint8_t kind, std::int32_t x,
                                    const std::string& text, std::uint32_t colour, bool marked) {
  const std::int32_t part = New_Part(line);
  if (part == 0) return;
  TReport_List_Item_Row_Rec rec;
  rec.kind = kind;
  rec.x = x;
  rec.text = text;
  rec.color = colour;
  rec.use_selected_color = marked;
  if (kind == Report_Part::Button) rec.button_style = 1;
  Set_Part(line, part, rec);
}

// ---- Building by lines ----

void TReport_List_Item::Add_Spacer_Line(std::int32_t x, std::int32_t height) {
  Append_Part(Append_Line(height), Report_Part::Spacer, x, std::string());
}

// Breaks the text to the width in the body font and appends one line per piece, returning how many
// were added. Without a DirectX object the text cannot be measured and goes unbroken onto a single
// line; an empty text then adds nothing.
std::int32_t TReport_List_Item::Add_Wrapped_Text(const std::string& text, std::int32_t x,
                                                 std::int32_t line_height, std::int32_t width) {
  std::vector<std::string> lines;
  if (f_direct_x) {
    TXDirectDrawBasicSurface& canvas = f_direct_x->RenderTarget();
    try {
      Fonts_Set_Main_Font(&canvas, Body_Font);
      Fonts_Wrap_Text_To_List(&canvas, 0, 0, width, 2000, text, line_height, lines);
    } catch (...) {
      // A failure part way may have left some pieces in the list; dropping them means the item
      // gets either the whole text or none of it, and the result is 0.
      lines.clear();
    }
    // Placed after the catch so that the canvas handle is released on success and on failure
    // alike.
    canvas.ReleaseHandle();
  } else if (!text.empty()) {
    lines.push_back(text);
  }
  for (const std::string& line : lines)
    Append_Part(Append_Line(line_height), Report_Part::Body_Text, x, line);
  return static_cast<std::int32_t>(lines.size());
}

void TReport_List_Item::Add_Button_Line(std::int32_t value, const std::string& caption,
                                        std::int32_t x) {
  const std::int32_t line = Append_Line(Button_Line_Height);
  const std::int32_t part = New_Part(line);
  TReport_List_Item_Row_Rec rec;
  rec.kind = Report_Part::Button;
  rec.x = x;
  rec.text = caption;
  rec.button_style = 1;
  rec.button_value = value;
  Set_Part(line, part, rec);
}

void TReport_List_Item::Add_Two_Buttons_Line(std::int32_t value_1, std::int32_t value_2,
                                             const std::string& caption_1,
                                             const std::string& caption_2, std::int32_t x_1,
                                             std::int32_t x_2) {
  // Both buttons share this line, the first as part 1 and the second as part 2. An empty caption
  // still makes a button, unlike empty texts in the text lines.
  const std::int32_t line = Append_Line(Button_Line_Height);
  const std::int32_t values[2] = {value_1, value_2};
  const std::string* captions[2] = {&caption_1, &caption_2};
  const std::int32_t xs[2] = {x_1, x_2};
  for (int i = 0; i < 2; ++i) {
    TReport_List_Item_Row_Rec rec;
    rec.kind = Report_Part::Button;
    rec.x = xs[i];
    rec.text = *captions[i];
    rec.button_style = 1;
    rec.button_value = values[i];
    Set_Part(line, New_Part(line), rec);
  }
}

// Pairs texts with x positions up to the shorter list. Empty texts take no slot, so with "A", ""
// and "B" the "B" becomes part 2, not part 3. The line is appended even if nothing lands on it.
void TReport_List_Item::Add_Text_Line(const std::vector<std::string>& texts,
                                      const std::vector<std::int32_t>& xs, std::int32_t height) {
  const std::int32_t line = Append_Line(height);
  for (std::size_t i = 0; i < texts.size() && i < xs.size(); ++i)
    if (!texts[i].empty()) Append_Part(line, Report_Part::Text, xs[i], texts[i]);
}

// Works like Add_Text_Line, with a kind per text. A missing kind ends the line, while a missing
// mark only leaves that text unmarked.
void TReport_List_Item::Add_Kind_Line(const std::vector<std::uint8_t>& kinds,
                                      const std::vector<bool>& marks,
                                      const std::vector<std::string>& texts,
                                      const std::vector<std::int32_t>& xs, std::int32_t height) {
  const std::int32_t line = Append_Line(height);
  for (std::size_t i = 0; i < texts.size() && i < xs.size() && i < kinds.size(); ++i)
    if (!texts[i].empty())
      Append_Part(line, kinds[i], xs[i], texts[i], 0, i < marks.size() && marks[i]);
}

// The flag part comes first and carries its number as text. An alliance above 0 takes precedence
// over the empire, and with neither above 0 the texts start at part 1. Texts without a matching
// colour get 0.
void TReport_List_Item::Add_Flag_Line(std::int32_t empire, std::int32_t alliance,
                                      std::int32_t flag_x, const std::vector<std::string>& texts,
                                      const std::vector<std::int32_t>& xs,
                                      const std::vector<std::uint32_t>& colours,
                                      std::int32_t height) {
  const std::int32_t line = Append_Line(height);
  if (alliance > 0)
    Append_Part(line, Report_Part::Alliance_Flag, flag_x, std::to_string(alliance));
  else if (empire > 0)
    Append_Part(line, Report_Part::Empire_Flag, flag_x, std::to_string(empire));
  for (std::size_t i = 0; i < texts.size() && i < xs.size(); ++i)
    if (!texts[i].empty())
      Append_Part(line, Report_Part::Body_Text, xs[i], texts[i],
                  i < colours.size() ? colours[i] : 0);
}

// ---- Building by position ----

std::int32_t TReport_List_Item::Line_At(std::int32_t y, std::int32_t missing_height) {
  const std::int32_t line = std::max(y, 0) / Position_Line_Height + 1;
  while (f_line_count < line) Append_Line(missing_height);
  return line;
}

void TReport_List_Item::Put_Title_At(const std::string& text, std::int32_t x, std::int32_t y,
                                     bool marked) {
  Append_Part(Line_At(y, Title_Line_Height), Report_Part::Title, x, text, 0, marked);
}

void TReport_List_Item::Put_Text_At(const std::string& text, std::int32_t x, std::int32_t y) {
  Append_Part(Line_At(y, Position_Line_Height), Report_Part::Text, x, text);
}

void TReport_List_Item::Put_Body_Text_At(const std::string& text, std::int32_t x, std::int32_t y) {
  Append_Part(Line_At(y, Position_Line_Height), Report_Part::Body_Text, x, text);
}

// Stores a font height chosen for the given width along with the text. It stays 0 when there is no
// DirectX object or the fitting fails, and the text is still added.
void TReport_List_Item::Put_Fitted_Text_At(const std::string& text, std::int32_t x, std::int32_t y,
                                           std::int32_t width) {
  const std::int32_t line = Line_At(y, Position_Line_Height);
  const std::int32_t part = New_Part(line);
  TReport_List_Item_Row_Rec rec;
  rec.kind = Report_Part::Body_Text;
  rec.x = x;
  rec.text = text;
  if (f_direct_x) {
    TXDirectDrawBasicSurface& canvas = f_direct_x->RenderTarget();
    try {
      Fonts_Set_Main_Font(&canvas, Body_Font);
      rec.font_height = Fonts_Fit_Text_Width(&canvas, text, width);
    } catch (...) {
      rec.font_height = 0;
    }
    canvas.ReleaseHandle();
  }
  Set_Part(line, part, rec);
}

void TReport_List_Item::Put_Spacer_At(std::int32_t x, std::int32_t y) {
  Append_Part(Line_At(y, Position_Line_Height), Report_Part::Spacer, x, std::string());
}

void TReport_List_Item::Put_Button_At(std::int32_t value, const std::string& caption,
                                      std::int32_t x, std::int32_t y) {
  const std::int32_t line = Line_At(y, Position_Line_Height);
  TReport_List_Item_Row_Rec rec;
  rec.kind = Report_Part::Button;
  rec.x = x;
  rec.text = caption;
  rec.button_style = 1;
  rec.button_value = value;
  Set_Part(line, New_Part(line), rec);
  Set_Line_Height(line, Button_Line_Height);
}

// ---- Pictures ----

void TReport_List_Item::Add_Picture_Part(std::uint16_t picture_kind,
                                         const std::string& picture_text,
                                         std::uint16_t picture_extra,
                                         const std::string& picture_file, std::int32_t x,
                                         std::int32_t top, std::int32_t source_height,
                                         std::int32_t dest_width, std::int32_t dest_height) {
  Add_Part_Slot();
  std::int32_t first = 0, t = 0;
  for (std::int32_t line = 1; line <= f_line_count; ++line) {
    // Here the real line heights are summed, unlike in Line_At. A top exactly on the border
    // between two lines belongs to the upper one.
    if (top >= t && top <= t + f_line_heights[line]) {
      first = line;
      break;
    }
    t += f_line_heights[line];
  }
  // A top below the last line starts the picture on the next line to be added; the distance in
  // between is not filled.
  if (first == 0) first = f_line_count + 1;
  std::int32_t covered = 0;
  for (std::int32_t line = first; line <= f_line_count && covered < dest_height; ++line)
    covered += f_line_heights[line];
  // Lines are added until the picture's height is covered. With 50 pixels wanted and 24 covered,
  // 26 / 12 + 1 = 3 lines of 12 are added, giving 60.
  if (covered < dest_height)
    Add_Lines((dest_height - covered) / Position_Line_Height + 1, f_default_parts,
              Position_Line_Height);
  // Source rows per pixel on screen; a height of 0 gives 0 instead of a division by zero.
  const double scale = dest_height > 0 ? static_cast<double>(source_height) / dest_height : 0;
  std::int32_t used = 0;
  for (std::int32_t line = first; line <= f_line_count && used < source_height; ++line) {
    TReport_List_Item_Row_Rec rec;
    rec.kind = Report_Part::Picture;
    rec.x = x;
    rec.picture_kind = picture_kind;
    rec.picture_text = picture_text;
    rec.picture_extra = picture_extra;
    rec.picture_file = picture_file;
    rec.dest_width = dest_width;
    rec.dest_height = f_line_heights[line];
    rec.source_top = used;
    // Each band starts where the previous one ended, so rounding down leaves no gap between them.
    // For a source of 100 rows shown 50 high the scale is 2, and lines of 12 pixels take rows 0 to
    // 24, 24 to 48 and so on. The fifth band runs from 96 to 120, so the last one can reach past
    // the source height.
    rec.source_bottom = used + static_cast<std::int32_t>(f_line_heights[line] * scale);
    used = rec.source_bottom;
    Set_Part(line, New_Part(line), rec);
  }
}

// Stores the pixel size of the texts, and does nothing without a DirectX object. Slots that were
// never filled have empty texts and are skipped. If measuring fails, the parts done before keep
// their new sizes and the rest stay as they were.
void TReport_List_Item::Measure_Parts() {
  if (!f_direct_x) return;
  TXDirectDrawBasicSurface& canvas = f_direct_x->RenderTarget();
  // Remembers the selected font so that it is set only when the kind of text calls for another
  // one; -1 matches no font and forces the first selection.
  int font = -1;
  try {
    for (std::int32_t line = 1; line <= f_line_count; ++line) {
      for (std::int32_t p = 1; p <= f_parts_per_line; ++p) {
        TReport_List_Item_Row_Rec& part = f_parts[line][p];
        if (part.text.empty()) continue;
        const int wanted = Report_Item_Font_Of(part.kind);
        if (wanted != 0 && wanted != font) {
          Fonts_Set_Main_Font(&canvas, wanted);
          font = wanted;
        }
        part.text_width = Fonts_Text_Width(&canvas, part.text);
        part.text_height = Fonts_Text_Height(&canvas, part.text);
      }
    }
  } catch (...) {
    Report_Item_Log("measuring failed");
  }
  canvas.ReleaseHandle();
}
