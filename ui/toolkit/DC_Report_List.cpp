// The report list: items shown as one entry per line, pictures loaded once,
// entry drawing with backgrounds, the golden line and zoom regions, and the
// buttons inside items.
#include "ui/toolkit/DC_Report_List.h"

#include <algorithm>

#include "core/GameStringUtilities.h"
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"
#include "media/XDX_DrawSurface.h"

namespace {
// Spreads each report item over several entries of the base list, one per item line, and stores
// the item number as the entry's text and the line number as its key. The hooks set in the
// constructor receive entries from TDC_List; drawing and mouse code turn text and key back into
// numbers to find the item and its parts. Pictures sit in numbered slots shared by all items, so a
// file in use is loaded once. Items, lines, parts and pictures count from 1, which leaves 0 for
// none or failure.
constexpr std::int32_t Report_List_Item_Growth = 50;
constexpr std::int32_t Report_List_Picture_Growth = 20;
constexpr const char* Report_List_Picture_Name = "TDC_Report_List_f_arr_pictures_";

// Gives 0 for empty text, a sign or any other non-digit, which callers read as no item, line or
// picture. The limit of 9 digits keeps the result at 999999999 or less, so the int32 can't
// overflow.
std::int32_t Report_List_Number(const std::string& text) {
  if (text.empty() || text.size() > 9) return 0;
  std::int32_t n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  return n;
}

bool Report_List_Same_Name(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // std::tolower is undefined for negative values, which a plain char above 127 may have, hence
    // the unsigned char.
    const auto ca = static_cast<unsigned char>(a[i]), cb = static_cast<unsigned char>(b[i]);
    if (std::tolower(ca) != std::tolower(cb)) return false;
  }
  return true;
}
}  // namespace

TDC_Report_List::TDC_Report_List(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_List(direct_x, main_form) {
  f_hover_highlight = false;
  f_wrap_text = false;
  // These hooks belong to the base list and are the link to Draw_Entry, Mouse_Down and Mouse_Up;
  // replacing one from outside cuts that part off.
  f_on_draw_item = [this](const std::string&, std::int32_t entry, std::int32_t x, std::int32_t y,
                          std::int32_t w, std::int32_t h, bool, const std::string& text,
                          const std::string& key,
                          bool) { Draw_Entry(entry, x, y, w, h, text, key); };
  f_on_mouse_down = [this](std::int32_t, std::uint8_t, std::int32_t x, std::int32_t y) {
    Mouse_Down(x, y);
  };
  f_on_mouse_up = [this](std::int32_t button, std::uint8_t, std::int32_t x, std::int32_t,
                         bool outside) { Mouse_Up(button, x, outside); };
  f_on_double_click = [this](const std::string&, std::int32_t, const std::string& text,
                             const std::string&) {
    if (f_on_item_double_click) f_on_item_double_click(f_name, Report_List_Number(text), 0);
  };
}

TDC_Report_List::~TDC_Report_List() = default;

void TDC_Report_List::Clear_Items() {
  TDC_List::Clear_Items();
  f_report_items.clear();
  f_report_item_count = 0;
  for (auto& picture : f_pictures)
    if (picture) picture->Stop();
  // Picture numbers handed out earlier end here, so pictures have to be added again for new items.
  // Files and surfaces share an index and are cleared together.
  f_pictures.clear();
  f_picture_files.clear();
  f_picture_count = 0;
  f_selected_item = 0;
}

void TDC_Report_List::Add_Report_Item(std::unique_ptr<TReport_List_Item> item) {
  if (!item) return;
  if (f_report_items.size() == f_report_items.capacity())
    f_report_items.reserve(f_report_items.size() + Report_List_Item_Growth);
  // The item gets its surface and owner before Measure_Parts, and is measured before the loop
  // below asks for line heights.
  item->f_direct_x = f_direct_x;
  item->f_owner_list = this;
  item->Measure_Parts();
  f_report_items.push_back(std::move(item));
  f_report_item_count = static_cast<std::int32_t>(f_report_items.size());
  const TReport_List_Item& shown = *f_report_items.back();
  // A third item with two lines adds the entries "3","1" and "3","2". The loop reads through shown
  // because item was moved from and is null by now.
  for (std::int32_t line = 1; line <= shown.f_line_count; ++line)
    Add_Item(std::to_string(f_report_item_count), std::to_string(line),
             shown.Get_Line_Height(line));
}

bool TDC_Report_List::Load_Picture(std::int32_t slot) {
  auto& surface = f_pictures[static_cast<std::size_t>(slot - 1)];
  if (!Display_Object) return false;
  ++f_picture_loads;
  return Display_Object->Create_Surface(f_picture_files[static_cast<std::size_t>(slot - 1)],
                                        surface, Report_List_Picture_Name + std::to_string(slot),
                                        1);
}

std::int32_t TDC_Report_List::Add_Picture(const std::string& file_name) {
  // A slot matches only while it holds a surface, so a file without one gets a new slot and
  // another try. If "a.png" got 1 and "b.png" got 2, "A.PNG" gives 1 again. A failed load returns
  // 0 but its slot stays, so later numbers don't shift.
  for (std::int32_t n = 1; n <= f_picture_count; ++n)
    if (f_pictures[static_cast<std::size_t>(n - 1)] &&
        Report_List_Same_Name(f_picture_files[static_cast<std::size_t>(n - 1)], file_name))
      return n;
  if (f_pictures.size() == f_pictures.capacity()) {
    f_pictures.reserve(f_pictures.size() + Report_List_Picture_Growth);
    f_picture_files.reserve(f_pictures.capacity());
  }
  f_pictures.emplace_back();
  f_picture_files.push_back(file_name);
  f_picture_count = static_cast<std::int32_t>(f_pictures.size());
  return Load_Picture(f_picture_count) ? f_picture_count : 0;
}

bool TDC_Report_List::Load_Surfaces() {
  bool ok = true;
  // Reloads into the same slots, so the numbers stored in parts stay valid. The first failure ends
  // the loading, yet all items are still measured again.
  for (std::int32_t n = 1; n <= f_picture_count && ok; ++n)
    if (f_pictures[static_cast<std::size_t>(n - 1)]) ok = Load_Picture(n);
  for (auto& item : f_report_items) item->Measure_Parts();
  return ok;
}

std::int32_t TDC_Report_List::Get_Item_Id(std::int32_t n) const {
  return n >= 1 && n <= f_report_item_count ? f_report_items[static_cast<std::size_t>(n - 1)]->f_id
                                            : 0;
}

const TReport_List_Item* TDC_Report_List::Report_Item(std::int32_t n) const {
  return n >= 1 && n <= f_report_item_count ? f_report_items[static_cast<std::size_t>(n - 1)].get()
                                            : nullptr;
}

// Writes item and line even when it returns false, so use them only after true. The line has no
// upper check here.
bool TDC_Report_List::Entry_Of(std::int32_t entry, std::int32_t& item, std::int32_t& line) const {
  item = Report_List_Number(Get_Item_Text(entry));
  line = Report_List_Number(Get_Item_Key(entry));
  return item >= 1 && item <= f_report_item_count && line >= 1;
}

std::int32_t TDC_Report_List::Button_At(std::int32_t entry, std::int32_t x) const {
  std::int32_t n = 0, line = 0;
  if (!Entry_Of(entry, n, line)) return 0;
  const TReport_List_Item& item = *f_report_items[static_cast<std::size_t>(n - 1)];
  std::int32_t value = 0;
  for (std::int32_t p = 1; p <= item.Get_Part_Count(line); ++p) {
    const TReport_List_Item_Row_Rec& part = item.Part(line, p);
    // The entry already fixes the line, so x alone decides, with both edges counted as hits. Where
    // buttons overlap, the last part wins.
    if (part.kind == Report_Part::Button && x >= f_left + part.x &&
        x <= f_left + part.x + Button_Width)
      value = part.button_value;
  }
  return value;
}

// ---- Drawing ----

void TDC_Report_List::Draw_Control() {
  // Draw_Entry adds the zoom regions anew on each draw; without this they would pile up and keep
  // their places from before a scroll.
  Clear_Help_Area_Regions();
  TDC_List::Draw_Control();
}

void TDC_Report_List::Draw_Entry(std::int32_t entry, std::int32_t x, std::int32_t y, std::int32_t w,
                                 std::int32_t h, const std::string& text, const std::string& key) {
  const std::int32_t n = Report_List_Number(text), line = Report_List_Number(key);
  if (n < 1 || n > f_report_item_count) return;
  const TReport_List_Item& item = *f_report_items[static_cast<std::size_t>(n - 1)];
  f_hovered_report_item = 0;
  if (f_hover_items && f_hover_index > 0 && f_enabled)
    f_hovered_report_item = Report_List_Number(Get_Item_Text(f_hover_index));
  if (Display_Object) {
    if (n == f_hovered_report_item)
      Display_Object->Fill_Rect(RECT{x, y, x + w, y + h}, f_hover_color);
    else if (!item.f_no_background)
      Display_Object->Fill_Rect(RECT{x, y, x + w, y + h},
                                Display_Object->RGB_To_Surface_Color(70, 70, 70));
  }
  for (std::int32_t p = 1; p <= item.Get_Part_Count(line); ++p)
    Draw_Part(item, n, item.Part(line, p), entry, x + item.Part(line, p).x, y);
  for (std::int32_t p = 1; p <= item.Get_Part_Count(line); ++p) {
    const TReport_List_Item_Row_Rec& part = item.Part(line, p);
    if (part.kind != Report_Part::Picture || part.picture_file.empty() ||
        !File_Exists(part.picture_file))
      continue;
    // The region is relative to the list, hence the subtraction of f_left and f_top. The break
    // leaves one region per line, for the first picture whose file exists.
    Add_Help_Area_Region(Zoom_Help_Kind, 0, n, part.picture_file, 0, x - f_left + part.x, y - f_top,
                         part.dest_width, item.Get_Line_Height(line));
    break;
  }
  // Drawn on the first line only, one pixel above the entry, so it separates whole items and not
  // their lines.
  if (line == 1 && Display_Object)
    Display_Object->Fill_Rect(RECT{x - 1, y - 1, x + w, y},
                              Display_Object->RGB_To_Surface_Color(154, 139, 86));
}

void TDC_Report_List::Draw_Picture_Band(const TReport_List_Item_Row_Rec& part, std::int32_t x,
                                        std::int32_t y) {
  if (!Display_Object) return;
  const std::int32_t number = Report_List_Number(part.picture_text);
  if (part.picture_kind == 1) {
    if (number < 1 || number > f_picture_count) return;
    const auto& surface = f_pictures[static_cast<std::size_t>(number - 1)];
    if (!surface || !surface->DDBS()) return;
    const auto* basic = surface->DDBS();
    const auto pw = static_cast<std::int32_t>(basic->Width());
    const auto ph = static_cast<std::int32_t>(basic->Height());
    std::int32_t bottom = part.source_bottom, dest_h = part.dest_height;
    // Shortens a band that runs past the picture's end, so the scale stays the same. For a picture
    // 150 high, a band from 100 to 200 drawn 50 high becomes 100 to 150 drawn 25 high. A band that
    // starts beyond the end comes out empty and is dropped by the check below.
    if (ph < bottom && bottom > part.source_top) {
      dest_h = static_cast<std::int32_t>(static_cast<double>(ph - part.source_top) /
                                         (bottom - part.source_top) * part.dest_height);
      bottom = ph;
    }
    if (bottom <= part.source_top || dest_h <= 0) return;
    Display_Object->Draw_Surface_Stretched(RECT{x, y, x + part.dest_width, y + dest_h}, basic,
                                           RECT{0, part.source_top, pw, bottom});
  } else if (part.picture_kind >= 3 && part.picture_kind <= 5 && number > 0) {
    const std::int32_t s = part.dest_width;
    const auto w92 = static_cast<std::int32_t>(s / 128.0 * 92);
    const auto h68 = static_cast<std::int32_t>(s / 128.0 * 68);
    // The band is given in a square of side s, while the image is centred in it at 92 by 68 parts
    // of 128. For s = 128 the margin m is 30, so a band from 0 to 64 becomes -30 to 34 in the
    // image, and x moves right by 64 - 46 = 18.
    const std::int32_t m = (s - h68) / 2;
    Display_Object->Draw_Main_Bitmap_Clipped(x + s / 2 - w92 / 2, y, w92, part.dest_height,
                                             part.picture_kind, number, 1, part.source_top - m,
                                             part.source_bottom - m);
  }
}

void TDC_Report_List::Draw_Button(const TReport_List_Item_Row_Rec& part, std::int32_t entry,
                                  std::int32_t x, std::int32_t y) {
  const bool hovered = f_hovered && Get_Item_At(f_hover_x, f_hover_y) == entry && f_hover_x >= x &&
                       f_hover_x <= x + Button_Width;
  // Needs entry and value together, since buttons in different entries may share a value.
  const bool pressed = entry == f_pressed_entry && part.button_value == f_pressed_button;
  if (Display_Object) Display_Object->Draw_Button_Image(x, y, false, pressed, hovered, 1, 1);
  Set_Text_Font(TReport_List_Item::Button_Font);
  Set_Text_Color(f_item_color);
  const std::int32_t shift = pressed ? 1 : 0;
  // A text 40 wide and 14 high starts at x + 25, y + 8, and one pixel further right and down while
  // pressed.
  Add_Text_To_Draw(x + 48 - part.text_width / 2 - 3 + shift, y + 15 - part.text_height / 2 + shift,
                   part.text);
}

void TDC_Report_List::Draw_Part(const TReport_List_Item& item, std::int32_t item_number,
                                const TReport_List_Item_Row_Rec& part, std::int32_t entry,
                                std::int32_t x, std::int32_t y) {
  switch (part.kind) {
    case Report_Part::Picture:
      Draw_Picture_Band(part, x, y);
      return;
    case Report_Part::Title:
    case Report_Part::Large_Text:
    case Report_Part::Body_Text:
    case Report_Part::Text: {
      if (part.text.empty()) return;
      // Indexed by part.kind, so the order has to follow the numbers of Report_Part; a new text
      // kind needs its font here as well as a case above.
      const int fonts[] = {0,
                           0,
                           TReport_List_Item::Title_Font,
                           TReport_List_Item::Large_Font,
                           0,
                           TReport_List_Item::Body_Font,
                           TReport_List_Item::Text_Font};
      Set_Text_Font(fonts[part.kind]);
      if (part.kind == Report_Part::Body_Text && part.font_height != 0)
        Set_Text_Height(part.font_height);
      // Later choices win: the list's colour, then the part's own, then the item's selected colour
      // for a title. A part colour of 0 means none, so black can't be set that way.
      std::uint32_t colour = f_item_color;
      if (part.color > 0) colour = part.color;
      if (part.kind == Report_Part::Title && part.use_selected_color &&
          item_number == f_selected_item)
        colour = item.f_selected_color;
      Set_Text_Color(colour);
      Add_Text_To_Draw(x, y, part.text);
      return;
    }
    case Report_Part::Button:
      Draw_Button(part, entry, x, y);
      return;
    case Report_Part::Empire_Flag:
      if (Display_Object)
        Display_Object->Draw_Empire_Main_Bitmap(x, y, Report_List_Number(part.text), 3, false);
      return;
    case Report_Part::Alliance_Flag:
      if (Display_Object)
        Display_Object->Draw_Alliance_Main_Bitmap(x, y, Report_List_Number(part.text), 3, false);
      return;
    default:
      return;
  }
}

// ---- Mouse ----

void TDC_Report_List::Mouse_Down(std::int32_t x, std::int32_t y) {
  // A click taken by a zoom picture ends here and leaves the pressed button as it was.
  if (Check_Zoom_Image_Click(x, y)) return;
  f_pressed_entry = f_pressed_button = 0;
  if (f_pressed_index > 0) {
    f_pressed_button = Button_At(f_pressed_index, x);
    f_pressed_entry = f_pressed_index;
  }
}

void TDC_Report_List::Mouse_Up(std::int32_t button, std::int32_t x, bool outside) {
  if (outside) return;
  // The pressed pair only serves drawing; what gets reported depends on the entry and x at the
  // release.
  f_pressed_entry = f_pressed_button = 0;
  std::int32_t n = 0, line = 0;
  if (!Entry_Of(f_hover_index, n, line)) return;
  if (f_select_items) {
    f_selected_item = n;
    if (f_on_item_select) f_on_item_select(f_name, n, button);
  }
  // Selecting does not replace the button: one release can report both, the selection first. A
  // button with value 0 is never reported, as 0 also means that no button was hit.
  const std::int32_t value = Button_At(f_hover_index, x);
  if (value > 0 && f_on_button_click) f_on_button_click(f_name, n, value, line);
}
