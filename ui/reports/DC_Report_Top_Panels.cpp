// The top report panels' shared behaviour (pictures, emblem, status icons,
// name, refresh timer, the click's report request and its route) and what
// each of the seven reads.
#include "ui/reports/DC_Report_Top_Panels.h"

#include "core/GameStringUtilities.h"
#include "core/Path_Settings.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"
#include "media/XDX_DrawSurface.h"
#include "ui/reports/DC_Report_Base.h"

namespace {

constexpr int Top_Name_Font = TDC_Report_Top_Base::Name_Font;
constexpr std::int32_t Top_Name_Fit_Width = 128;
// The wrapped name's box and line step.
constexpr std::int32_t Top_Wrap_Width = 128, Top_Wrap_Height = 64, Top_Wrap_Line = 12;
// The square the status icons fill, relative to the panel.
constexpr TStatus_Icon_Rect Top_Icon_Square{7, 7, 135, 135};
// The same walk and square are used for drawing the icons and for placing their help regions.
constexpr TStatus_Icon_Walk Top_Icon_Walk{true, false, true, false};

TEmpire* Top_Panel_Empire(std::int32_t number) {
  // Empire numbers start at 1, so 0 and numbers past the count give null instead of reaching the
  // list.
  if (!Empire_List || number < 1 || number > Empire_List->Count()) return nullptr;
  return Empire_List->Get_Empire(number);
}

std::uint16_t Top_Panel_Alliance(std::int32_t empire_number) {
  const TEmpire* empire = Top_Panel_Empire(empire_number);
  // 0 stands for no alliance here, and a missing empire gives it too. Draw_Emblem tests for that
  // value.
  return empire ? static_cast<std::uint16_t>(empire->Get_Politics().Alliance_Id) : 0;
}

std::string Top_Panel_Picture(const std::string& file) {
  return Path_Settings ? Path_Settings->Get_Game_File("pictures\\ui\\", file) : file;
}

}  // namespace

// Both hooks are static, so one assignment serves all the top panels. They start out empty and are
// tested before each call.
std::function<void(const TReport_Request&)> TDC_Report_Top_Base::Main_Screen_Report_Opener;
std::function<void()> TDC_Report_Top_Base::Vanished_Object_Reload;

TDC_Report_Top_Base::TDC_Report_Top_Base(TXDirectX* direct_x, THost_Form* main_form,
                                         TReport_Top_Class what)
    : TDisplay_Class(direct_x, main_form, Kind_Control), f_class(std::move(what)) {
  // The description has been moved into f_class by now, so it has to be read from there and no
  // longer from the parameter.
  if (!f_class.Background_File.empty()) Load_Background(Top_Panel_Picture(f_class.Background_File));
}

TDC_Report_Top_Base::~TDC_Report_Top_Base() {
  if (f_background) f_background->Stop();
  if (f_portrait) f_portrait->Stop();
}

bool TDC_Report_Top_Base::Load_Background(const std::string& path) {
  if (f_background) f_background->Stop();
  f_background.reset();
  // The path is kept even when nothing can be loaded yet, so Load_Surfaces has it for a later
  // attempt.
  f_background_path = path;
  if (!Display_Object || path.empty()) return false;
  return Display_Object->Create_Surface(path, f_background,
                                        f_class.Class_Name + "_f_dds_Background", 1);
}

void TDC_Report_Top_Base::Load_Portrait(const std::string& path) {
  if (f_portrait) f_portrait->Stop();
  f_portrait.reset();
  f_portrait_path = path;
  // A missing file leaves no portrait but keeps its path. Load_Surfaces will try that path again.
  if (!Display_Object || path.empty() || !File_Exists(path)) return;
  Display_Object->Create_Surface(path, f_portrait, f_class.Class_Name + "_f_dds_Portrait", 0);
}

bool TDC_Report_Top_Base::Load_Surfaces() {
  if (!TDisplay_Class::Load_Surfaces()) return false;
  // Both paths are copied up front because the two load methods overwrite the members. A class
  // with a background file has its path built afresh, and the others reuse the last path loaded.
  const std::string portrait = f_portrait_path;
  const std::string background = f_class.Background_File.empty()
                                     ? f_background_path
                                     : Top_Panel_Picture(f_class.Background_File);
  if (f_portrait) f_portrait->Stop();
  f_portrait.reset();
  bool result = Load_Background(background);
  if (result && !portrait.empty()) {
    Load_Portrait(portrait);
    // Load_Portrait returns nothing, so the outcome is read from the pointer. A remembered
    // portrait that can't be loaded makes the whole reload fail.
    result = f_portrait != nullptr;
  }
  return result;
}

void TDC_Report_Top_Base::Set_Name_And_Position(const std::string& name, std::int32_t left,
                                                std::int32_t top) {
  Set_Name_And_Bounds(name, left, top, Width, Height, false);
}

void TDC_Report_Top_Base::Set_Viewer(std::uint16_t player, bool full_view) {
  f_viewing_player = player;
  // The alliance is looked up once and stored, so a later change of alliance shows after the next
  // Set_Viewer.
  f_viewer_alliance = Top_Panel_Alliance(player);
  f_full_view = full_view;
}

std::uint16_t TDC_Report_Top_Base::Alliance_Of(std::int32_t empire) {
  return Top_Panel_Alliance(empire);
}

void TDC_Report_Top_Base::Set_Owner(std::uint16_t owner) {
  f_owner = owner;
  f_owner_alliance = Top_Panel_Alliance(owner);
}

// Measures the name once, so Draw_Texts can place it each frame without fitting it again. The
// wrapped form stores the block's height, the single line its fitted height and width.
void TDC_Report_Top_Base::Measure_Name() {
  f_name_height = f_name_width = 0;
  if (!f_direct_x || f_name.empty()) return;
  TXDirectDrawBasicSurface& canvas = f_direct_x->RenderTarget();
  Fonts_Set_Main_Font(&canvas, Top_Name_Font);
  if (f_wrapped_name) {
    // The last argument, true, makes this a measuring call; Draw_Texts passes false with the same
    // box and line step. The two calls must keep the same values or the block will stand at the
    // wrong height.
    f_wrapped_name_height = Fonts_Draw_Centered_Wrapped_Text(
        &canvas, 0, 0, Top_Wrap_Width, Top_Wrap_Height, f_name, Top_Wrap_Line, true);
  } else {
    f_name_height = Fonts_Fit_Text_Width(&canvas, f_name, Top_Name_Fit_Width);
    f_name_width = Fonts_Text_Width(&canvas, f_name);
  }
  canvas.ReleaseHandle();
}

// Turns an anchor into a left edge, so drawing needs no alignment. With a width of 51, an anchor
// of 70 gives 45 when centred and 19 when right-aligned.
TTop_Panel_Text TDC_Report_Top_Base::Place_Text(const std::string& text, TText_Align align,
                                                std::int32_t x, std::int32_t row,
                                                std::int32_t fit_width, int font) {
  TTop_Panel_Text placed;
  placed.Font = font;
  placed.Y = row;
  placed.Text = text;
  std::int32_t width = 0;
  if (f_direct_x && !text.empty()) {
    TXDirectDrawBasicSurface& canvas = f_direct_x->RenderTarget();
    Fonts_Set_Main_Font(&canvas, font);
    // The fit comes before the width is measured, since the position must follow the text as it
    // will be drawn. A fit width of 0 leaves Height alone and the font at its own size.
    if (fit_width > 0) placed.Height = Fonts_Fit_Text_Width(&canvas, text, fit_width);
    width = Fonts_Text_Width(&canvas, text);
    canvas.ReleaseHandle();
  }
  placed.X = align == TText_Align::Centre  ? x - width / 2
             : align == TText_Align::Right ? x - width
                                           : x;
  return placed;
}

std::string TDC_Report_Top_Base::Truncate_Text(const std::string& text, std::int32_t width,
                                               int font) {
  if (!f_direct_x || text.empty()) return text;
  TXDirectDrawBasicSurface& canvas = f_direct_x->RenderTarget();
  Fonts_Set_Main_Font(&canvas, font);
  const std::string cut = Fonts_Truncate_Text_To_Width(&canvas, width, text);
  canvas.ReleaseHandle();
  return cut;
}

void TDC_Report_Top_Base::Add_Status_Icon_Regions() {
  // Runs the same walk as Draw_Control but adds a 20 x 20 help region at each icon's place. The
  // square is passed panel-relative here, while Draw_Control adds the panel's position.
  Add_Status_Icon_Help_Areas(f_status_icons, Top_Icon_Square, Top_Icon_Walk,
                             [this](std::int32_t left, std::int32_t top, std::int32_t entry) {
                               Add_Help_Area_Region(1, Status_Icon_Help_Section, entry,
                                                    std::string(), 0, left, top, 20, 20);
                             });
}

void TDC_Report_Top_Base::Update_Values() {
  ++f_update_count;
  // The old name is kept for comparison because Read_Values may replace f_name. Measuring is then
  // skipped while the name stays the same.
  const std::string old_name = f_name;
  if (!Read_Values()) {
    // When the object can no longer be read, the hook is the last thing that runs; the method
    // returns without touching the panel again.
    if (Vanished_Object_Reload) Vanished_Object_Reload();
    return;
  }
  if (f_name != old_name) Measure_Name();
}

// Hidden panels gather no time, so they don't refresh. The sum restarts at 0 and drops the excess:
// with a period of 1.0 and steps of 0.4, values are read at the third step (1.2), and 0.2 is not
// carried over.
void TDC_Report_Top_Base::Timer_Step(double elapsed) {
  if (!f_visible) return;
  f_refresh_time += elapsed;
  if (f_refresh_time > f_class.Refresh_Period) {
    f_refresh_time = 0;
    Update_Values();
  }
}

TReport_Request TDC_Report_Top_Base::Click_Request() const {
  TReport_Request request;
  request.Viewing_Empire = f_viewing_player;
  request.Owning_Empire = f_owner;
  request.Report_Kind = f_class.Report_Kind;
  request.Object_Id = f_object_id;
  request.Value_1 = f_system;
  request.Value_2 = f_sector;
  return request;
}

void TDC_Report_Top_Base::Handle_Mouse_Down(std::int32_t button, std::uint8_t, std::int32_t x,
                                            std::int32_t y) {
  // The zoom check goes first, so a click it handles doesn't open a report as well. Combat pieces
  // skip both this check and the display mode test.
  if (!f_class.Combat_Piece && Check_Zoom_Image_Click(x, y)) return;
  if (button != 0 || f_no_click || (!f_class.Combat_Piece && f_display_mode == 14)) return;
  if (x < f_left || x > f_left + Width || y < f_top || y > f_top + Height) return;
  Open_Report(Click_Request());
}

// A panel opens its report through the main screen hook or, when it sits inside a report, through
// that parent. With no hook set, or a parent of another type, the click does nothing.
void TDC_Report_Top_Base::Open_Report(const TReport_Request& request) {
  if (f_open_through_main_screen || f_class.Combat_Piece) {
    if (Main_Screen_Report_Opener) Main_Screen_Report_Opener(request);
  } else if (auto* report = dynamic_cast<TDC_Report_Base*>(f_parent)) {
    report->Open_Report_Frame(request);
  }
}

// Painted from back to front: background, portrait, the derived panel's picture, emblem, status
// icons, texts, extras. A step moved earlier could be covered by those after it.
void TDC_Report_Top_Base::Draw_Control() {
  if (!f_visible || !Display_Object) return;
  const std::int32_t x = f_left, y = f_top;
  if (f_background) Display_Object->Draw_Surface(x, y, f_background->DDBS());
  if (f_portrait) {
    const TXDirectDrawBasicSurface* basic = f_portrait->DDBS();
    if (basic) {
      const RECT whole{0, 0, static_cast<std::int32_t>(basic->Width()),
                       static_cast<std::int32_t>(basic->Height())};
      // The whole picture is scaled into the 128 x 128 square from 6 to 134, whatever its own
      // size.
      Display_Object->Draw_Surface_Stretched(RECT{x + 6, y + 6, x + 134, y + 134}, basic, whole);
    }
  }
  Draw_Picture(x, y);
  if (Emblem().Shown) Draw_Emblem(x, y);
  if (Shows_Status_Icons()) {
    const TStatus_Icon_Rect square{x + Top_Icon_Square.Left, y + Top_Icon_Square.Top,
                                   x + Top_Icon_Square.Right, y + Top_Icon_Square.Bottom};
    Draw_Status_Icons(f_status_icons, square, Top_Icon_Walk,
                      [](std::int32_t ix, std::int32_t iy, bool small, std::int32_t n) {
                        Display_Object->Draw_Status_Icon(ix, iy, small, n);
                      });
  }
  if (f_direct_x) Draw_Texts(x, y);
  Draw_Extras(x, y);
}

TTop_Emblem TDC_Report_Top_Base::Emblem() const {
  return {Shows_Emblem(), f_owner, f_owner_alliance, false};
}

void TDC_Report_Top_Base::Draw_Emblem(std::int32_t x, std::int32_t y) {
  const TTop_Emblem emblem = Emblem();
  const std::uint16_t a = emblem.Alliance, o = emblem.Owner, p = f_viewing_player;
  // An empire in an alliance other than the viewer's is shown by its alliance emblem alone. The
  // viewer's own empire, allies and empires without an alliance show the empire emblem, with a
  // smaller alliance picture 34 pixels lower if there is one. Owner 0 without a foreign alliance
  // draws nothing.
  if (a != 0 && p != o && a != f_viewer_alliance) {
    Display_Object->Draw_Alliance_Main_Bitmap(x + 6, y + 6, a, 2, emblem.Framed);
  } else if (o != 0) {
    Display_Object->Draw_Empire_Main_Bitmap(x + 6, y + 6, o, 2, emblem.Framed);
    if (a != 0) Display_Object->Draw_Alliance_Main_Bitmap(x + 6, y + 40, a, 3, emblem.Framed);
  }
}

void TDC_Report_Top_Base::Draw_Texts(std::int32_t x, std::int32_t y) {
  TXDirectDrawBasicSurface& canvas = f_direct_x->RenderTarget();
  if (!f_name.empty()) {
    Fonts_Set_Main_Font(&canvas, Top_Name_Font);
    if (f_wrapped_name) {
      // The block is anchored at its bottom, y + 130, so longer names grow upwards: a measured
      // height of 24 starts it at y + 106.
      Fonts_Draw_Centered_Wrapped_Text(&canvas, x + 6, y + 130 - f_wrapped_name_height,
                                       Top_Wrap_Width, Top_Wrap_Height, f_name, Top_Wrap_Line,
                                       false);
    } else {
      Fonts_Set_Height(&canvas, f_name_height);
      const std::int32_t height = Fonts_Text_Height(&canvas, f_name);
      // x + 70 is the middle of the 128 pixel picture that starts at x + 6. Subtracting the height
      // keeps the bottom of the line at y + 136 however small the name was fitted.
      Fonts_Draw_Text(&canvas, x + 70 - f_name_width / 2, y + 136 - height, f_name);
    }
  }
  for (const TTop_Panel_Text& text : f_texts) {
    if (text.Text.empty()) continue;
    Fonts_Set_Main_Font(&canvas, text.Font);
    // Setting the main font again for each text drops the last one's fitted height, so a height of
    // 0 can mean the font's own size.
    if (text.Height != 0) Fonts_Set_Height(&canvas, text.Height);
    if (!text.Own_Colour) Fonts_Set_Color(&canvas, text.Colour);
    Fonts_Draw_Text(&canvas, x + text.X, y + text.Y, text.Text);
  }
  canvas.ReleaseHandle();
}
