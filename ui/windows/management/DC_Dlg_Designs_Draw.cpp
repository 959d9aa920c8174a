// The designs window's drawing: the design counts, the statistics of an own
// design and the rows of the designs list.
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"
#include "media/XDX_Surfaces.h"
#include "rules/Datafile_Main_Strings.h"
#include "ui/windows/management/DC_Dlg_Designs.h"

namespace {

constexpr int Designs_Label_Font = 30, Designs_Value_Font = 32, Designs_Header_Font = 16;
constexpr std::uint32_t Designs_White = 0x00FFFFFF;
constexpr std::int32_t Designs_Label_X = 26, Designs_Value_Right = 273;

// Draws on the framework's render target and gives its context back.
class TDesigns_Pen {
 public:
  // Takes a reference to the shared render target; the destructor releases its handle on every way
  // out of the scope, early returns included.
  explicit TDesigns_Pen(TXDirectX& direct_x) : m_canvas(direct_x.RenderTarget()) {}
  ~TDesigns_Pen() { m_canvas.ReleaseHandle(); }
  // Not copyable, because a second pen on the same surface would release the handle once more.
  TDesigns_Pen(const TDesigns_Pen&) = delete;
  TDesigns_Pen& operator=(const TDesigns_Pen&) = delete;

  // Call this before Fit, Text or Wrapped, which pass no font or colour of their own.
  void Font(int font, std::uint32_t colour) {
    Fonts_Set_Main_Font(&m_canvas, font);
    Fonts_Set_Color(&m_canvas, colour);
  }
  void Fit(const std::string& text, std::int32_t width) {
    Fonts_Fit_Text_Width(&m_canvas, text, width);
  }
  void Text(std::int32_t x, std::int32_t y, const std::string& text) {
    if (!text.empty()) Fonts_Draw_Text(&m_canvas, x, y, text);
  }
  // The height the wrapped text took.
  std::int32_t Wrapped(std::int32_t x, std::int32_t y, std::int32_t width,
                       const std::string& text) {
    // The height limit of 42 equals the list's Row_Height, so a long name is held to its own row.
    return Fonts_Draw_Wrapped_Text(&m_canvas, x, y, width, 42, text, 12, false);
  }

 private:
  TXDirectDrawBasicSurface& m_canvas;
};

}  // namespace

// Only the counts and statistics are drawn here; the list asks for its rows through its draw
// callback.
void TDC_Dlg_Designs::Draw_Contents() {
  m_draw_counts();
}

void TDC_Dlg_Designs::m_draw_counts() {
  // Tops are 12 pixels apart and indexed from 0, while the texts count from 1: text 3 is drawn at
  // Count_Tops[2] = 67. The help regions in m_set_help_regions follow these positions and must
  // move with them.
  static constexpr std::int32_t Count_Tops[] = {43, 55, 67, 79, 91, 103};
  static constexpr std::int32_t Stat_Tops[] = {133, 145, 157, 169, 181};
  Set_Text_Font(Designs_Label_Font);
  Set_Text_Color(Designs_White);
  for (int n = 0; n < 6; ++n)
    Add_Text_To_Draw(f_left + Designs_Label_X, f_top + Count_Tops[n],
                     Main_Strings_Text(Sec::DC_Dlg_Designs, 17 + n));
  for (int n = 1; n <= 6; ++n)
    Add_Text_To_Draw_Right(Designs_Value_Font, f_left + Designs_Value_Right,
                           f_top + Count_Tops[n - 1], Count_Text(n));
  if (f_stat_heading.empty()) return;
  // Font and colour are set again so that these labels do not depend on what the right-aligned
  // values left set.
  Set_Text_Font(Designs_Label_Font);
  Set_Text_Color(Designs_White);
  Add_Text_To_Draw(f_left + Designs_Label_X, f_top + 121, f_stat_heading);
  for (int n = 0; n < 5; ++n)
    Add_Text_To_Draw(f_left + Designs_Label_X, f_top + Stat_Tops[n],
                     Main_Strings_Text(Sec::DC_Dlg_Designs, 23 + n));
  for (int n = 1; n <= 5; ++n)
    Add_Text_To_Draw_Right(Designs_Value_Font, f_left + Designs_Value_Right,
                           f_top + Stat_Tops[n - 1], Stat_Text(n));
}

void TDC_Dlg_Designs::m_draw_row(std::int32_t x, std::int32_t y, bool selected,
                                 const std::string& text, const std::string& key) {
  if (!f_direct_x) return;
  // A heading's empty key gives 0, so it finds no design and is drawn as plain text. An id that is
  // no longer found is drawn the same way.
  const std::int32_t id = Try_Text_To_Int(key).value_or(0);
  const TVehicle_Design* design =
      id > 0 && Vehicle_Design_List ? Vehicle_Design_List->Get_Design_By_Id(id) : nullptr;
  if (!design) {
    TDesigns_Pen pen(*f_direct_x);
    pen.Font(Designs_Header_Font, Designs_White);
    pen.Fit(text, 220);
    pen.Text(x + 4, y + 10, text);
    return;
  }
  // The picture is drawn before the pen is made, so the pen holds the render target only for the
  // text.
  if (Display_Object)
    Display_Object->Draw_Empire_Shipset_Picture(x, y, std::uint16_t(design->Empire_Id),
                                                design->Get_Picture_Number(), false, false);
  TDesigns_Pen pen(*f_direct_x);
  pen.Font(Designs_Label_Font, selected ? TDisplay_Object::Setting_Color_38() : Designs_White);
  const std::int32_t taken = pen.Wrapped(x + 46, y, 178, design->Name);
  // The obsolete mark appears only on the current empire's own designs.
  if (!design->Obsolete || std::uint16_t(design->Empire_Id) != Current_Empire_Number) return;
  // The mark goes below the name: a name 12 high puts it at y + 14, one 24 high at y + 26.
  pen.Text(x + 52, taken < 13 ? y + 14 : y + taken + 2, Main_Strings_Text(Sec::DC_Dlg_Designs, 30));
}
