// The construction queue set window's drawing: the object panel of either
// mode and the rows of the items list and the queue list.
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "empire/ConstructionQueue.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_GameSettings.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"
#include "media/XDX_Surfaces.h"
#include "rules/Datafile_Main_Strings.h"
#include "ui/windows/management/DC_Dlg_Construction_Queue_Set.h"

namespace {

constexpr int Label_Font = 30, Heading_Font = 29, Figure_Font = 32, Name_Font = 36, Note_Font = 9;
// Red sits in the lowest byte and blue in the third, so 0x0000FFFF, with red and green full, is
// yellow.
constexpr std::uint32_t Yellow = 0x0000FFFF, White = 0x00FFFFFF, Silver = 0x00C0C0C0;

// Colours 27, 28 and 29 of the settings: the colours of resources 1 to 3
// (r from 0); white without settings.
std::uint32_t CQS_Resource_Colour(int r) {
  return Game_Settings ? TDisplay_Object::Setting_Color(27 + r) : White;
}

std::string CQS_Draw_Text(int entry) {
  return Main_Strings_Text(Sec::DC_Dlg_Construction_Queue_Set, entry);
}

// Draws on the framework's render target and gives its context back.
class TCQS_Pen {
 public:
  // The pen holds a reference to the shared render target, not a surface of its own, so it must
  // not outlive the framework it was made from.
  explicit TCQS_Pen(TXDirectX& direct_x) : m_canvas(direct_x.RenderTarget()) {}
  // The context goes back when the pen leaves scope. The pictures, icons and fills of this window
  // are drawn while no pen is alive, so a new picture call belongs before the pen is made or after
  // its block ends.
  ~TCQS_Pen() { m_canvas.ReleaseHandle(); }
  TCQS_Pen(const TCQS_Pen&) = delete;
  TCQS_Pen& operator=(const TCQS_Pen&) = delete;

  void Font(int font, std::uint32_t colour) {
    Fonts_Set_Main_Font(&m_canvas, font);
    Fonts_Set_Color(&m_canvas, colour);
  }
  void Font(int font) { Fonts_Set_Main_Font(&m_canvas, font); }
  void Height(int height) { Fonts_Set_Height(&m_canvas, height); }
  void Text(std::int32_t x, std::int32_t y, const std::string& text) {
    // Empty texts are skipped here, so callers can pass label slots that Update_Label_Data left
    // blank without testing them first.
    if (!text.empty()) Fonts_Draw_Text(&m_canvas, x, y, text);
  }
  // Right-aligned to end at x by the given width.
  void Right(std::int32_t x, std::int32_t y, std::int32_t width, const std::string& text) {
    // The width comes from the caller, which measured it when the data was loaded. With x at 304
    // and a width of 40 the text starts at 264. A width measured in another font than the one now
    // set would miss the right edge.
    Text(x - width, y, text);
  }
  std::int32_t Width(const std::string& text) { return Fonts_Text_Width(&m_canvas, text); }
  void Wrapped(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
               const std::string& text, std::int32_t line_height) {
    Fonts_Draw_Wrapped_Text(&m_canvas, x, y, w, h, text, line_height, false);
  }

 private:
  TXDirectDrawBasicSurface& m_canvas;
};

std::int32_t CQS_Number(const std::string& text) {
  // Text that is no number becomes 0, and the callers count on that: row 0 finds no row and
  // picture 0 draws nothing.
  return Try_Text_To_Int(text).value_or(0);
}

}  // namespace

void TDC_Dlg_Construction_Queue_Set::Draw_Contents() {
  TDC_Dlg_Base_Main_Map::Draw_Contents();
  // The two panel methods use Display_Object and f_direct_x without testing them, so this check
  // has to stay ahead of both.
  if (!f_visible || !Display_Object || !f_direct_x) return;
  if (f_single_mode)
    m_draw_single_panel();
  else
    m_draw_multiple_panel();
}

void TDC_Dlg_Construction_Queue_Set::m_draw_picture(std::int32_t kind, std::int32_t picture,
                                                    std::int32_t empire, std::int32_t x,
                                                    std::int32_t y) {
  // An empty picture column arrives here as 0 and leaves the place blank.
  if (picture <= 0) return;
  // Only designs need the empire, which selects the shipset. For other kinds the argument is
  // ignored, so callers may pass 0.
  if (kind == Queue_Item_Design)
    Display_Object->Draw_Empire_Shipset_Picture(x, y, empire, picture, true, false);
  else
    Display_Object->Draw_Facilities_Picture(x, y, picture, true);
}

void TDC_Dlg_Construction_Queue_Set::m_draw_single_panel() {
  const TSpace_Object* object = m_object();
  if (!object) return;
  const std::int32_t x = f_left, y = f_top;
  if (const std::int32_t picture = object->Get_Picture_Number(); picture > 0) {
    // A planet has a picture of its own kind, while any other object is shown with the shipset of
    // the empire that owns it.
    if (object->Get_Kind() == Space_Object_Kind::Planet)
      Display_Object->Draw_Planets_Picture(x + 24, y + 46, picture, true, false);
    else
      Display_Object->Draw_Empire_Shipset_Picture(x + 24, y + 46, object->Get_Owner_Empire(),
                                                  picture, true, false);
  }
  // The icons stand at 99, 193 and 287 from the left, for resources 1 to 3. They are drawn before
  // the pen takes the render target's context.
  for (int r = 0; r < 3; ++r) Display_Object->Draw_Resource_Icon(x + 99 + 94 * r, y + 212, r + 1);
  TCQS_Pen pen(*f_direct_x);
  pen.Font(Label_Font);
  static constexpr struct {
    int Entry;
    std::int32_t X, Y;
  } Labels[] = {{24, 74, 63},  {25, 74, 75},  {26, 26, 90}, {27, 26, 102},
                {28, 26, 114}, {39, 26, 126}, {29, 26, 195}};
  for (const auto& label : Labels) pen.Text(x + label.X, y + label.Y, CQS_Draw_Text(label.Entry));
  pen.Font(Heading_Font);
  pen.Text(x + 70, y + 46, f_label_texts[1]);
  pen.Font(Figure_Font);
  // Text is an index into f_label_texts and f_label_widths, and the Y values repeat those of the
  // labels above, so a label and its figure must be moved together.
  static constexpr struct {
    std::size_t Text;
    std::int32_t Y;
  } Figures[] = {{2, 63}, {3, 75}, {4, 90}, {5, 102}, {6, 114}, {14, 126}};
  for (const auto& figure : Figures)
    pen.Right(x + 304, y + figure.Y, f_label_widths[figure.Text], f_label_texts[figure.Text]);
  pen.Font(Figure_Font, Yellow);
  // Each text has a fixed line, 7 at 142 down to 10 at 178. An empty one leaves a gap instead of
  // pulling the others up, which keeps the lines in step with the help regions Update_Label_Data
  // adds.
  for (std::size_t n = 7; n <= 10; ++n)
    pen.Text(x + 26, y + 142 + 12 * std::int32_t(n - 7), f_label_texts[n]);
  // The right edges of the three rates. They lie at or just before the icons: the second rate ends
  // at 191 and its icon starts at 193.
  static constexpr std::int32_t Rate_Ends[] = {99, 191, 285};
  for (int r = 0; r < 3; ++r) {
    pen.Font(Figure_Font, CQS_Resource_Colour(r));
    pen.Right(x + Rate_Ends[r], y + 214, f_label_widths[std::size_t(11 + r)],
              f_label_texts[std::size_t(11 + r)]);
  }
}

void TDC_Dlg_Construction_Queue_Set::m_draw_multiple_panel() {
  const std::int32_t x = f_left, y = f_top;
  TCQS_Pen pen(*f_direct_x);
  pen.Font(Label_Font);
  pen.Text(x + 28, y + 46, f_label_texts[1]);
  pen.Font(Figure_Font);
  // At most ten names fit: the tenth lands at 58 + 108 = 166, and the note below begins at 183.
  // Further names are left out without a mark.
  for (std::size_t n = 0; n < f_object_names.size() && n < 10; ++n)
    pen.Text(x + 32, y + 58 + 12 * std::int32_t(n), f_object_names[n]);
  pen.Font(Note_Font);
  // The box of 48 pixels holds four lines of 12.
  pen.Wrapped(x + 28, y + 183, 279, 48, f_label_texts[2], 12);
}

void TDC_Dlg_Construction_Queue_Set::Draw_Item_Row(const std::string& key, const std::string& text,
                                                   bool selected, std::int32_t height,
                                                   std::int32_t width, std::int32_t x,
                                                   std::int32_t y) {
  if (!Display_Object || !f_direct_x) return;
  // Load_Items_List gives group headings an empty key, and this is how they are told from
  // candidate rows.
  if (key.empty()) {
    std::int32_t text_width = 0;
    {
      // The inner block ends the pen before Fill_Rect_RGB draws on the same target. The text width
      // is carried out of it in text_width.
      TCQS_Pen pen(*f_direct_x);
      pen.Font(Heading_Font, Silver);
      pen.Text(x + 2, y + height / 2 - 12, text);
      text_width = pen.Width(text);
    }
    // A line two pixels high fills the rest of the row. For x 10 and a text 60 wide it starts at
    // 76, and in a row 40 high it runs from 16 to 18 below y.
    Display_Object->Fill_Rect_RGB(
        RECT{x + 2 + text_width + 4, y + height / 2 - 4, x + width - 4, y + height / 2 - 2}, 150,
        150, 150);
    return;
  }
  // The key is the candidate's number from 1 in f_item_rows, not its place in the list, since
  // headings and grouping shift the latter.
  const TItem_Row* row = Item_Row(CQS_Number(key));
  if (!row) return;
  const std::int32_t kind = Pressed_Item_Kind();
  // Column 1 is the picture and column 10 the empire of a design. Column 10 stays empty for
  // facilities and is then read as 0.
  m_draw_picture(Queue_Item_Kind(kind), CQS_Number(row->Texts[1]), CQS_Number(row->Texts[10]), x,
                 y);
  Display_Object->Draw_Resource_Icon(x + 150, y + 13, 1);
  Display_Object->Draw_Resource_Icon(x + 230, y + 12, 2);
  Display_Object->Draw_Resource_Icon(x + 310, y + 12, 3);
  TCQS_Pen pen(*f_direct_x);
  pen.Font(Name_Font, selected ? TDisplay_Object::Setting_Color_38() : White);
  // A Name_Height of 0 means no fitted height is known, so the font keeps the one it has.
  if (row->Name_Height != 0) pen.Height(row->Name_Height);
  pen.Text(x + 46, y - 2, row->Texts[2]);
  pen.Font(Label_Font);
  pen.Text(x + 52, y + 14, CQS_Draw_Text(33));
  pen.Text(x + 52, y + 28, CQS_Draw_Text(30));
  static constexpr std::int32_t Cost_Ends[] = {149, 229, 309};
  for (int r = 0; r < 3; ++r) {
    pen.Font(Figure_Font, CQS_Resource_Colour(r));
    // Columns 3 to 5 are the costs. Their widths were measured in the figure font, so the font set
    // just above must stay the same one.
    pen.Right(x + Cost_Ends[r], y + 14, row->Widths[std::size_t(3 + r)],
              row->Texts[std::size_t(3 + r)]);
  }
  pen.Font(Figure_Font);
  // For the never and on-hold texts the stored width is larger than the real one, which makes them
  // start further left than other times.
  pen.Right(x + 183, y + 28, row->Widths[6], row->Texts[6]);
  if (!row->Texts[7].empty()) {
    pen.Font(Label_Font);
    pen.Text(x + 52, y + 42, CQS_Draw_Text(35));
    pen.Font(Figure_Font);
    pen.Right(x + 167, y + 42, row->Widths[7], row->Texts[7]);
  }
  // Draws one label with its count, or nothing at all when the column is empty, so no label stands
  // without a figure.
  auto count_line = [&](std::int32_t line_y, int entry, std::size_t column) {
    if (row->Texts[column].empty()) return;
    pen.Font(Label_Font);
    pen.Text(x + 200, line_y, CQS_Draw_Text(entry));
    pen.Font(Figure_Font);
    pen.Right(x + 329, line_y, row->Widths[column], row->Texts[column]);
  };
  // Upgrade rows show the number of facilities that can be upgraded. The other kinds show the
  // existing ones and, below, the queued ones, each as a pair of here and everywhere.
  if (kind == 4) {
    count_line(y + 28, 38, 8);
  } else {
    count_line(y + 28, 42, 11);
    count_line(y + 42, 43, 12);
  }
}

void TDC_Dlg_Construction_Queue_Set::Draw_Queue_Row(const std::string& key, const std::string&,
                                                    bool selected, std::int32_t, std::int32_t,
                                                    std::int32_t x, std::int32_t y) {
  if (!Display_Object || !f_direct_x) return;
  // The key is the item's position in the queue from 1, as Load_Queue_List wrote it. A position
  // that no longer has a row draws nothing.
  const TQueue_Row* row = Queue_Row(CQS_Number(key));
  if (!row) return;
  const std::int32_t kind = CQS_Number(row->Texts[1]);
  // Whatever is not a design is passed on as a facility, so upgrade items in the queue get the
  // facility picture too.
  m_draw_picture(kind == Queue_Item_Design ? Queue_Item_Design : Queue_Item_Facility,
                 CQS_Number(row->Texts[2]), CQS_Number(row->Texts[6]), x, y);
  TCQS_Pen pen(*f_direct_x);
  pen.Font(Name_Font, selected ? TDisplay_Object::Setting_Color_38() : White);
  if (row->Name_Height != 0) pen.Height(row->Name_Height);
  pen.Text(x + 46, y - 2, row->Texts[3]);
  pen.Font(Label_Font);
  pen.Text(x + 52, y + 14, CQS_Draw_Text(32));
  pen.Text(x + 196, y + 14, CQS_Draw_Text(30));
  pen.Font(Figure_Font);
  // Count and time are drawn from their left edge, so unlike the figures of the items list they
  // need no measured width.
  pen.Text(x + 126, y + 14, row->Texts[5]);
  pen.Text(x + 252, y + 14, row->Texts[4]);
}
