// The generic dialogs' skeleton: the picture, the fitted title, the caption
// buttons and the sounds.
#include "ui/toolkit/DC_Dlg_Base.h"

#include "common_music/Sound_Main.h"
#include "media/Display_Fonts.h"
#include "media/XDX_DirectX.h"
#include "media/XDX_DrawSurface.h"
#include "media/XDX_Surfaces.h"
#include "rules/Datafile_Main_Strings.h"

// Gives dialogs a shared frame: an optional background picture, a title fitted to a set width,
// caption buttons and opening and closing sounds. Load_Background remembers its path so that
// Load_Surfaces can load the picture again. Drawing goes from background to title to Draw_Texts,
// and clicks on the caption buttons arrive at Button_Clicked with the button's name.
TDC_Dlg_Base::TDC_Dlg_Base(TXDirectX* direct_x, THost_Form* main_form, std::int32_t width,
                           std::int32_t height, const std::string& surface_name, bool sounds)
    : TDisplay_Class(direct_x, main_form, Kind_Window),
      f_surface_name(surface_name),
      f_dialog_width(width),
      f_dialog_height(height),
      f_sounds(sounds) {
  if (f_sounds) Play_Sound_Effect(Open_Sound, 0);
}

TDC_Dlg_Base::~TDC_Dlg_Base() {
  if (f_sounds) Play_Sound_Effect(Close_Sound, 0);
  if (f_background) f_background->Stop();
}

bool TDC_Dlg_Base::Load_Background(const std::string& path) {
  if (f_background) f_background->Stop();
  f_background.reset();
  // Kept even if loading fails, so a later Load_Surfaces can try the path again.
  f_background_file = path;
  if (!Display_Object) return false;
  return Display_Object->Create_Surface(path, f_background, f_surface_name, 1);
}

bool TDC_Dlg_Base::Load_Surfaces() {
  if (!TDisplay_Class::Load_Surfaces()) return false;
  // In this mode a background that is not loaded stays that way, and that counts as success.
  if (f_reload_only_loaded && !f_background) return true;
  if (f_background_file.empty()) return true;
  return Load_Background(f_background_file);
}

void TDC_Dlg_Base::Set_Dialog_Title(const std::string& title) {
  f_title = title;
  // Without a framework nothing is measured, and the zeros replace the sizes of the previous
  // title.
  f_title_font_height = f_title_width = f_title_height = 0;
  if (f_direct_x)
    Fonts_Measure_Text(*f_direct_x, Title_Font, f_title, Title_Fit_Width, f_title_font_height,
                       f_title_width, f_title_height);
}

// The caller owns the button and must keep the result, as the dialog's child list gets only a raw
// pointer. The click handler captures this dialog, so the button must not be clicked after the
// dialog is gone.
std::unique_ptr<TDC_Text_Button> TDC_Dlg_Base::Make_Caption_Button(int section, int entry,
                                                                   std::uint32_t picture_index) {
  auto button = std::make_unique<TDC_Text_Button>(f_direct_x, f_main_form);
  button->Set_Style(Button_Style);
  button->Set_Image_Index(picture_index);
  // Comes after style and picture because laying out the caption reads both.
  button->Set_Caption(Main_Strings_Text(section, entry));
  button->f_on_click = [this](const std::string& name, std::int32_t, std::uint8_t) {
    Button_Clicked(name);
  };
  button->Set_Visible(true);
  Add_Child_Control(button.get());
  return button;
}

void TDC_Dlg_Base::Draw_Control() {
  if (f_background && Display_Object)
    Display_Object->Draw_Surface(f_left, f_top, f_background->DDBS());
  if (!f_direct_x) return;
  TXDirectDrawBasicSurface& canvas = f_direct_x->RenderTarget();
  if (!f_title.empty()) {
    Fonts_Set_Main_Font(&canvas, Title_Font);
    Fonts_Set_Height(&canvas, f_title_font_height);
    Fonts_Draw_Text(&canvas, f_left + f_title_centre_x - f_title_width / 2,
                    f_top + f_title_centre_y - f_title_height / 2, f_title);
  }
  Draw_Texts(canvas);
  canvas.ReleaseHandle();
}
