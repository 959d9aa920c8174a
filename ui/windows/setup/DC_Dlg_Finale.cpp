// The finale window: texts, picture and music by the finale kind, the
// empire's and its ruler's names in the text, and its two buttons.
#include "ui/windows/setup/DC_Dlg_Finale.h"

#include "common_music/Sound_Music.h"
#include "core/GameStringUtilities.h"
#include "core/Global_Random.h"
#include "core/Path_Settings.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "gamedata/Datafile_GameSettings.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "media/XDX_DrawSurface.h"
#include "platform/Game_Files.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "turn/GameOptions.h"
#include "ui/windows/management/DC_Dlg_Comparisons.h"

namespace {

std::string Finale_Text(int entry) {
  return Main_Strings_Text(Sec::DC_Dlg_Finale, entry);
}

// Returns a pointer into Game_Settings, or nullptr without settings. Numbers other than 1 and 2
// give the third list.
const std::vector<std::string>* Finale_Picture_List(int list) {
  if (!Game_Settings) return nullptr;
  if (list == 1) return &Game_Settings->Finale_Texts_1;
  return list == 2 ? &Game_Settings->Finale_Texts_2 : &Game_Settings->Finale_Texts_3;
}

}  // namespace

TDC_Dlg_Finale::TDC_Dlg_Finale(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Dlg_Base(direct_x, main_form, Width, Height, "TDC_Dlg_Finale_f_dds_Background", true) {
  Set_Drag_Area(249, 0, 302, 26);
  Load_Background(Path_Settings ? Path_Settings->Get_Dlg_Finale_Bitmap() : "");
  // The buttons are counted from 1 to match their names, so slot 0 stays empty.
  f_buttons[1] = Make_Caption_Button(Sec::DC_Dlg_Finale, 1, 0);
  f_buttons[2] = Make_Caption_Button(Sec::DC_Dlg_Finale, 9, 0);
}

TDC_Dlg_Finale::~TDC_Dlg_Finale() {
  f_comparisons.reset();
  if (f_picture) f_picture->Stop();
}

// The values are the title, first body, second body and picture list. A second body of 0 means a
// single paragraph. Kind 5 takes the default row: title 10, bodies 11 and 12, picture list 1.
TDC_Dlg_Finale::TKind_Texts TDC_Dlg_Finale::Kind_Texts(std::int32_t kind) {
  switch (kind) {
    case 1:
      return {2, 3, 0, 2};
    case 2:
      return {2, 4, 0, 1};
    case 3:
      return {2, 5, 0, 3};
    case 4:
      return {2, 6, 0, 3};
    default:
      return {10, 11, 12, 1};
  }
}

void TDC_Dlg_Finale::Setup_Finale(std::int32_t empire, std::int32_t kind) {
  f_kind = kind;
  if (Game_Settings) Sound_Start_Music(Game_Settings->Get_Random_Finale_Music());
  // The mark is set for the given number even when no such empire is found below.
  if (Game_Options) Game_Options->Set_End_Message_Shown(empire, true);
  const TKind_Texts texts = Kind_Texts(kind);
  f_finale_title = Finale_Text(texts.Title);
  f_body = Finale_Text(texts.Body_1);
  if (texts.Body_2) f_body += "\r\n\r\n" + Finale_Text(texts.Body_2);
  if (const TEmpire* e = Empire_List ? Empire_List->Get_Empire(empire) : nullptr) {
    // Entries 7 and 8 are the placeholders searched for in the body. Without an empire they stay
    // in the text.
    f_body = Replace_Text(f_body, Finale_Text(7), e->Get_Empire_Full_Name(), Replace_All);
    f_body = Replace_Text(f_body, Finale_Text(8), e->Get_Emperor_Full_Name(), Replace_All);
  }
  // Clearing first means that an empty list or a refused name leaves no picture from an earlier
  // setup.
  f_picture_path.clear();
  const std::vector<std::string>* list = Finale_Picture_List(texts.Picture_List);
  if (list && !list->empty() && Path_Settings) {
    // The draw counts from 1 and the vector from 0, so a draw of 3 reads element 2.
    const std::string& name =
        (*list)[std::size_t(Random_Integer(1, std::int32_t(list->size())) - 1)];
    if (Game_Files::Is_Safe_Relative_Path(name))
      f_picture_path = Path_Settings->Get_Finale_Picture(name);
  }
  Load_Picture();
}

// Also runs on each Load_Surfaces, using the path kept by Setup_Finale, so a reload shows the same
// picture without a new draw. No path or no such file counts as success, because the window can be
// shown without a picture.
bool TDC_Dlg_Finale::Load_Picture() {
  if (f_picture) f_picture->Stop();
  f_picture.reset();
  if (f_picture_path.empty() || !Display_Object || !Game_Files::File_Exists(f_picture_path))
    return true;
  return Display_Object->Create_Surface(f_picture_path, f_picture, "TDC_Dlg_Finale_f_dds_Image", 1);
}

void TDC_Dlg_Finale::Button_Clicked(const std::string& name) {
  if (Compare_Text_No_Case(name, Close_Name) == 0) {
    Set_Kill_Object(true);
  } else if (Compare_Text_No_Case(name, Comparisons_Name) == 0) {
    Open_Comparisons();
  }
}

void TDC_Dlg_Finale::Open_Comparisons() {
  // One comparisons window at a time; further clicks do nothing until Kill_Child_Control has
  // released it.
  if (f_comparisons) return;
  f_comparisons = std::make_unique<TDC_Dlg_Comparisons>(f_direct_x, f_main_form);
  f_comparisons->Set_Name_Centered(TDC_Dlg_Comparisons::Window_Name, true);
  f_comparisons->Setup_Game_End_View();
  f_comparisons->Set_Visible(true);
  // The child list gets a plain pointer while f_comparisons keeps ownership.
  Add_Child_Control(f_comparisons.get());
}

void TDC_Dlg_Finale::Kill_Child_Control(const std::string& name) {
  if (name != TDC_Dlg_Comparisons::Window_Name || !f_comparisons) return;
  f_comparisons->Set_Visible(false);
  f_comparisons.reset();
}

bool TDC_Dlg_Finale::Handle_Key_Down(std::uint16_t& key, std::uint8_t) {
  // 27 is the Escape key, which takes the same path as the Close button.
  if (key != 27) return false;
  Button_Clicked(Close_Name);
  return true;
}

void TDC_Dlg_Finale::Position_Children() {
  // Offsets are from the window's corner: at left 100 and top 50, Close lands at 795, 612.
  if (f_buttons[1]) f_buttons[1]->Set_Name_And_Position(Close_Name, f_left + 695, f_top + 562);
  if (f_buttons[2])
    f_buttons[2]->Set_Name_And_Position(Comparisons_Name, f_left + 594, f_top + 562);
}

bool TDC_Dlg_Finale::Load_Surfaces() {
  const bool ok = TDC_Dlg_Base::Load_Surfaces();
  // Load_Picture stands first so that it runs even if the base surfaces failed; the other way
  // round, && would skip it.
  return Load_Picture() && ok;
}

void TDC_Dlg_Finale::Draw_Control() {
  // The base draws first, so the picture lies over the background.
  TDC_Dlg_Base::Draw_Control();
  if (f_picture && f_picture->DDBS() && Display_Object)
    Display_Object->Draw_Surface(f_left + Picture_X, f_top + Picture_Y, f_picture->DDBS());
}

void TDC_Dlg_Finale::Draw_Texts(TXDirectDrawBasicSurface& canvas) {
  Fonts_Set_Main_Font(&canvas, Text_Font);
  // 400 is half the window's width. A title 120 wide starts at 340 and is centred on the caption
  // bar.
  Fonts_Draw_Text(&canvas, f_left + 400 - Fonts_Text_Width(&canvas, f_finale_title) / 2,
                  f_top + 12 - Fonts_Text_Height(&canvas, f_finale_title) / 2, f_finale_title);
  Fonts_Draw_Wrapped_Text(&canvas, f_left + Body_X, f_top + Body_Y, Body_Width, Body_Height, f_body,
                          Body_Line_Height, false);
}
