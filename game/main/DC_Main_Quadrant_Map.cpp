// TDC_Main_Quadrant_Map: the buttons by display mode, the clicks, the map
// and combat overview drawing, the tactical grid and the ground backdrop.
#include "game/main/DC_Main_Quadrant_Map.h"

#include <cmath>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Path_Settings.h"
#include "display/Draw_Object.h"
#include "display/Live_Scene.h"
#include "empire/EmpireList.h"
#include "galaxy/SolarSystemList.h"
#include "game/main/DC_Main.h"
#include "game/main/DC_Main_Panel_Combat.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_GroundSurfaceDetails.h"
#include "gamedata/Datafile_HUDSettings.h"
#include "media/Display_Object.h"
#include "media/XDX_DrawSurface.h"
#include "turn/MovementLog_ReplayObjects.h"
#include "ui/toolkit/DC_Button.h"

namespace {

// Runs a panel that shows either the quadrant map or a combat overview, with the integer display
// mode deciding which. Set_Display_Mode hands the mode to the base panel, then refreshes the
// buttons and loads or frees the tactical grid; Draw_Control later picks the painting from the
// same mode. Mouse presses follow the same split: on the map they select a system, on the overview
// they move the camera in Display_Object. Buttons report by name to Button_Clicked, which turns
// the name into a number and passes the command to the main screen or the combat panel. The map's
// place and cell size come from HUD_Settings, the overview's from class constants.
constexpr const char* Quad_Map_Class = "TDC_Main_Quadrant_Map";
constexpr const char* Quad_Map_Grid_File = "bmp_TacticalGrid.bmp";
// Slot 0 is filler, so a button number indexes the table directly: button 1 sits 37 pixels from
// the panel's left edge.
constexpr std::int32_t Quad_Map_Button_Left[TDC_Main_Quadrant_Map::Button_Count + 1] = {
    0, 37, 68, 99, 130, 161, 192, 223, 266};
// The overview's centre from the panel's corner.
constexpr std::int32_t Quad_Map_Centre_X = 144, Quad_Map_Centre_Y = 135;

// Picture, general help entry and key command of a button.
struct TQuad_Map_Button_Look {
  std::uint32_t Picture = 0;
  std::int32_t Help = 0, Command = 0;
};

bool Quad_Map_Space_Combat(std::int32_t mode) {
  return mode >= 7 && mode <= 9;
}
bool Quad_Map_Ground_Combat(std::int32_t mode) {
  return mode >= 10 && mode <= 12;
}
bool Quad_Map_Combat(std::int32_t mode) {
  return mode >= 7 && mode <= 12;
}
// Together with Quad_Map_Space_Mode this splits modes 3 to 12 without overlap: 4, 6 and 10 to 12
// here, 3, 5 and 7 to 9 there. A mode added to one must stay out of the other.
bool Quad_Map_Ground_Mode(std::int32_t mode) {
  return mode == 4 || mode == 6 || Quad_Map_Ground_Combat(mode);
}
bool Quad_Map_Space_Mode(std::int32_t mode) {
  return mode == 3 || mode == 5 || Quad_Map_Space_Combat(mode);
}

// Outside combat n is used as an index unchecked, so it must lie in 0..8; entry 0 is blank.
TQuad_Map_Button_Look Quad_Map_Look(std::int32_t mode, int n) {
  if (Quad_Map_Combat(mode)) {
    static constexpr TQuad_Map_Button_Look combat[6] = {
        {}, {12, 126, 161}, {5, 125, 160}, {6, 127, 162}, {7, 128, 163}, {8, 129, 164}};
    // Buttons 6 to 8 have no combat entry. They get a blank look with no help and no command, and
    // Set_Control_Buttons hides them.
    if (n > 5) return {};
    TQuad_Map_Button_Look look = combat[n];
    // Ground combat uses the same pictures and help, with commands 60 higher: button 1 gives 161
    // in mode 7 and 221 in mode 10.
    if (Quad_Map_Ground_Combat(mode)) look.Command += 60;
    return look;
  }
  // The entries are in button order, not picture order: button 1 has picture 2 and command 91,
  // button 2 has picture 1 and command 90.
  static constexpr TQuad_Map_Button_Look system_view[9] = {{},          {2, 94, 91},  {1, 93, 90},
                                                           {4, 96, 95}, {3, 95, 94},  {6, 98, 93},
                                                           {5, 97, 92}, {0, 92, 124}, {7, 99, 125}};
  return system_view[n];
}

// Modes in which the system-view buttons are shown but cannot be used.
bool Quad_Map_Buttons_Disabled(std::int32_t mode) {
  return (mode >= 3 && mode <= 6) || mode == 14;
}

// Takes the field as a member pointer so that one null test serves every setting. Without
// HUD_Settings each value reads as 0, which makes the map area empty.
std::int32_t Quad_Map_Hud(std::uint16_t THUD_Settings::*field) {
  return HUD_Settings ? (*HUD_Settings).*field : 0;
}

// Uses the current rounding mode, by default to the nearest whole number with halves going to the
// even one: 2.5 gives 2 and 3.5 gives 4.
std::int32_t Quad_Map_Round(double value) {
  return static_cast<std::int32_t>(std::nearbyint(value));
}

}  // namespace

TDC_Main_Quadrant_Map::TDC_Main_Quadrant_Map(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Main_Panel(direct_x, main_form, Quad_Map_Class, Width, Height) {
  Load_Mode_Background();
  for (int n = 1; n <= Button_Count; ++n) {
    auto button = std::make_unique<TDC_Button>(direct_x, main_form);
    button->Set_Style(8);
    // The handler keeps a pointer to this panel, which works because the panel owns the button
    // that holds it.
    button->f_on_click = [this](const std::string& name, std::int32_t, std::uint8_t) {
      Button_Clicked(name);
    };
    button->Set_Name_And_Position(Button_Name(n), Quad_Map_Button_Left[n], Button_Top);
    button->Set_Visible(true);
    // The child list gets a plain pointer while f_buttons takes the ownership. Moving the
    // unique_ptr afterwards does not move the button, so the pointer stays good.
    Add_Child_Control(button.get());
    f_buttons[std::size_t(n)] = std::move(button);
  }
  // Has to come after the loop, since it dereferences all eight buttons.
  Set_Control_Buttons();
}

TDC_Main_Quadrant_Map::~TDC_Main_Quadrant_Map() {
  for (auto& button : f_buttons) button.reset();
  Free_Tactical_Grid();
}

// The name is also the key by which Button_Clicked finds the number again, so creation,
// repositioning and Press_Button all have to build it here.
std::string TDC_Main_Quadrant_Map::Button_Name(int n) {
  return "Main Control Panel Button " + std::to_string(n);
}

std::string TDC_Main_Quadrant_Map::Background_File(std::int32_t mode) const {
  return Command_Bar_File(mode, "QuadMap");
}

// Gives null when the parent is missing or is not a TDC_Main, so the result needs a test before
// use.
TDC_Main* TDC_Main_Quadrant_Map::Owner() const {
  return dynamic_cast<TDC_Main*>(f_parent);
}

// The button offsets are relative to the panel, so they have to be added to its corner again after
// the panel moves. Set_Name_And_Position wants the name too, which is passed unchanged.
void TDC_Main_Quadrant_Map::Position_Children() {
  for (int n = 1; n <= Button_Count; ++n)
    if (f_buttons[std::size_t(n)])
      f_buttons[std::size_t(n)]->Set_Name_And_Position(
          Button_Name(n), f_left + Quad_Map_Button_Left[n], f_top + Button_Top);
}

// Works everything out afresh from f_display_mode and f_enabled, so it can be repeated freely, but
// it has to run after either of them changes.
void TDC_Main_Quadrant_Map::Set_Control_Buttons() {
  const std::int32_t mode = f_display_mode;
  const bool combat = Quad_Map_Combat(mode);
  for (int n = 1; n <= Button_Count; ++n) {
    TDC_Button& button = *f_buttons[std::size_t(n)];
    const TQuad_Map_Button_Look look = Quad_Map_Look(mode, n);
    button.Set_Image_Index(look.Picture);
    button.Set_Visible(!combat || n <= 5);
    button.Set_Help_Info(look.Help > 0 ? 1 : 0, 0, look.Help, std::string(), look.Command);
    // A disabled panel keeps its buttons disabled until it is enabled again.
    button.Set_Enabled(f_enabled && (combat || !Quad_Map_Buttons_Disabled(mode)));
  }
}

void TDC_Main_Quadrant_Map::Enabled_Changed() {
  // Enabling the panel enables its buttons; those the mode keeps disabled
  // stay so.
  if (f_enabled && f_buttons[1]) Set_Control_Buttons();
}

bool TDC_Main_Quadrant_Map::Is_Button_Enabled(int n) const {
  return n >= 1 && n <= Button_Count && f_buttons[std::size_t(n)]->f_enabled;
}

// Takes the same path as a real click. Neither visibility nor the enabled state is tested here; a
// caller that cares asks Is_Button_Enabled first.
void TDC_Main_Quadrant_Map::Press_Button(int n) {
  if (n >= 1 && n <= Button_Count) Button_Clicked(Button_Name(n));
}

void TDC_Main_Quadrant_Map::Button_Clicked(const std::string& name) {
  int n = 0;
  for (int i = 1; i <= Button_Count; ++i)
    if (Compare_Text_No_Case(name, Button_Name(i)) == 0) n = i;
  // A name that matches no button leaves n at 0 and the click is ignored.
  if (n == 0) return;
  if (Quad_Map_Combat(f_display_mode)) {
    Combat_Button_Clicked(n);
    return;
  }
  TDC_Main* owner = Owner();
  if (n <= 6) {
    // The command comes from the table that also feeds the button's help, so the two agree: button
    // 3 sends 95.
    if (owner && owner->On_System_View_Command)
      owner->On_System_View_Command(Quad_Map_Look(f_display_mode, n).Command);
  } else if (n == 7) {
    Toggle_Name_Labels();
  } else if (owner) {
    owner->Launch_Dlg("Dlg Big Quadrant Map");
  }
}

void TDC_Main_Quadrant_Map::Combat_Button_Clicked(int n) {
  // The combat buttons are not in switch order: button 1 flips switch 5, and buttons 2 to 5 flip
  // switches 1 to 4.
  static constexpr std::int32_t switches[6] = {0, 5, 1, 2, 3, 4};
  if (n >= 1 && n <= 5) Main_Panel_Combat().Toggle_View_Switch(switches[n]);
}

void TDC_Main_Quadrant_Map::Toggle_Name_Labels() {
  if (!Empire_List || Current_Empire_Number < 1 || !Empire_List->Get_Empire(Current_Empire_Number))
    return;
  TSystem_View_Options& o = System_View_Options;
  // Planet names alone decide the new state, which then goes to all nine options. A mixed setting
  // becomes uniform: with planet names off and star names on, one click turns everything on.
  const bool shown = !o.Show_Planet_Names;
  for (bool* label :
       {&o.Show_Warp_Point_Names, &o.Show_Planet_Names, &o.Show_Star_Names, &o.Show_Storm_Names,
        &o.Show_Ship_Names, &o.Show_Unit_Group_Names, &o.Show_Asteroid_Names,
        &o.Show_Waypoint_Labels, &o.Show_Avoided_Sector_Labels})
    *label = shown;
}

// ---- Map area and systems ----

RECT TDC_Main_Quadrant_Map::Map_Area() const {
  const std::int32_t left = f_left + Quad_Map_Hud(&THUD_Settings::Quadrant_Map_Left);
  const std::int32_t top = f_top + Quad_Map_Hud(&THUD_Settings::Quadrant_Map_Top);
  return RECT{left, top, left + Quad_Map_Hud(&THUD_Settings::Quadrant_Map_Width),
              top + Quad_Map_Hud(&THUD_Settings::Quadrant_Map_Height)};
}

bool TDC_Main_Quadrant_Map::In_Map_Area(std::int32_t x, std::int32_t y) const {
  const RECT area = Map_Area();
  return Point_In_Control_Rect(x, y, area.left, area.top, area.right - area.left,
                               area.bottom - area.top);
}

// Whole-number division: with cells 10 pixels wide, offsets 20 to 29 all give column 2. The size
// test prevents a division by zero when no settings are loaded.
std::int32_t TDC_Main_Quadrant_Map::Map_Cell(std::int32_t offset, std::int32_t cell_size) {
  return cell_size > 0 ? offset / cell_size : 0;
}

// Expects a point inside the map area, as a point left of or above it would give negative offsets;
// the mouse and hover code test In_Map_Area first. The result is 0 when the list is missing.
std::int32_t TDC_Main_Quadrant_Map::Nearest_Explored_System(std::int32_t x, std::int32_t y) const {
  const RECT area = Map_Area();
  const std::int32_t column = Map_Cell(x - area.left, Quad_Map_Hud(&THUD_Settings::Map_Cell_Width));
  const std::int32_t row = Map_Cell(y - area.top, Quad_Map_Hud(&THUD_Settings::Map_Cell_Height));
  // The replay has its own system list, and its search takes the last two arguments in the
  // opposite order from System_List.
  if (f_display_mode == 14)
    return Movement_Replay_Systems ? Movement_Replay_Systems->Find_Nearest_System(
                                         column, row, true, Current_Empire_Number)
                                   : 0;
  return System_List ? System_List->Find_Nearest_System(column, row, Current_Empire_Number, true)
                     : 0;
}

// ---- Mouse ----

void TDC_Main_Quadrant_Map::Handle_Mouse_Down(std::int32_t button, std::uint8_t, std::int32_t x,
                                              std::int32_t y) {
  const std::int32_t mode = f_display_mode;
  // In these modes the panel shows an overview instead of the map, so the press must end here and
  // not select a system. Any mouse button moves the camera, while the map below accepts button 0
  // alone.
  if (mode >= 3 && mode <= 12) {
    if (Point_In_Control_Rect(x, y, f_left + Overview_Left, f_top + Overview_Top, Overview_Width,
                              Overview_Height))
      Place_Combat_Camera(x, y);
    return;
  }
  if (button != 0 || !In_Map_Area(x, y)) return;
  const std::int32_t system = Nearest_Explored_System(x, y);
  if (system != Current_System_Number) Set_Current_System(system);
  // The clicked system comes into view, also after the camera left it.
  TDC_Main* owner = Owner();
  if (system > 0 && owner) owner->Reset_View();
}

// Turns a point in the overview into a camera position measured from its centre; 137 and 101 are
// half of 273 and 201, rounded up. The vertical sign is reversed because screen y grows downwards.
// At scale 0.5, a click 147 across and 91 down gives x = 10 / 0.5 = 20 and y = 10 / 0.5 = 20.
void TDC_Main_Quadrant_Map::Place_Combat_Camera(std::int32_t x, std::int32_t y) {
  const float scale = Main_Panel_Combat().Overview_Scale(Overview_Width, Overview_Height);
  // The scale is a divisor below, so zero has to be turned away.
  if (scale <= 0 || !Display_Object) return;
  Display_Object->f_camera_x = float(x - (f_left + Overview_Left) - 137) / scale;
  Display_Object->f_camera_y = float(101 - (y - (f_top + Overview_Top))) / scale;
  TDC_Main* owner = Owner();
  // Clamping comes after both coordinates are set, because it has to work on the finished
  // position.
  if (owner && owner->On_Clamp_Combat_View)
    owner->On_Clamp_Combat_View(Quad_Map_Ground_Mode(f_display_mode));
}

// ---- Drawing ----

void TDC_Main_Quadrant_Map::Draw_Control() {
  if (!f_visible) return;
  // The base panel paints first, so that the map or overview lies on top of it. Modes matched by
  // no branch below, such as 1 and 2, get just this.
  TDC_Main_Panel::Draw_Control();
  const std::int32_t mode = f_display_mode;
  if (Quad_Map_Ground_Mode(mode)) {
    Draw_Ground_Backdrop();
    Draw_Combat_Overview(false);
  } else if (Quad_Map_Space_Mode(mode)) {
    Draw_Combat_Overview(true);
  } else if (mode == 0 || mode == 14) {
    Draw_Map();
  }
}

// Works in two stages: the first call that finds a surface type stores the colours and the map
// rectangle without painting, and later calls paint from the stored values.
void TDC_Main_Quadrant_Map::Draw_Ground_Backdrop() {
  if (!Display_Object) return;
  if (f_ground_backdrop_ready) {
    const RECT backdrop{f_left + Backdrop_Left, f_top + Backdrop_Top,
                        f_left + Backdrop_Left + Backdrop_Width,
                        f_top + Backdrop_Top + Backdrop_Height};
    // Splits 0x00RRGGBB into its bytes: 0x204060 becomes 0x20, 0x40 and 0x60.
    auto fill = [](const RECT& rect, std::uint32_t rgb) {
      Display_Object->Fill_Rect_RGB(rect, std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8),
                                    std::uint8_t(rgb));
    };
    fill(backdrop, f_ground_colour);
    // The map's own rectangle lies over the wider backdrop, so it has to be filled second; with
    // equal colours it would not show.
    if (f_ground_map_colour != f_ground_colour) fill(f_ground_map_rect, f_ground_map_colour);
    return;
  }
  const TMain_Panel_Combat& combat = Main_Panel_Combat();
  const std::int32_t surface = combat.Ground_Surface_Type();
  const TGroundSurfaceType* type = surface > 0 && Ground_Surface_Details
                                       ? Ground_Surface_Details->Get_Surface_Type(surface)
                                       : nullptr;
  // The ready flag stays false here, so the next draw tries again.
  if (!type) return;
  const double s = combat.Overview_Scale(Overview_Width, Overview_Height);
  // Half the map's width in world units, as the map is centred on the origin: 20 columns of 100
  // give 1000.
  const double hx = Game_Settings ? Game_Settings->Ground_Map_Columns *
                                        double(Game_Settings->Ground_Cell_Width) / 2
                                  : 0;
  const double hy =
      Game_Settings ? Game_Settings->Ground_Map_Rows * double(Game_Settings->Ground_Cell_Depth) / 2
                    : 0;
  const std::int32_t cx = f_left + Quad_Map_Centre_X, cy = f_top + Quad_Map_Centre_Y;
  // With hx 1000 and a scale of 0.1 the rectangle reaches 100 pixels to either side of the centre,
  // from f_left + 44 to f_left + 244. The vertical offsets are subtracted because screen y grows
  // downwards.
  f_ground_map_rect = RECT{cx + Quad_Map_Round(-hx * s), cy - Quad_Map_Round(hy * s),
                           cx + Quad_Map_Round(hx * s), cy - Quad_Map_Round(-hy * s)};
  f_ground_colour = type->First_Colour;
  f_ground_map_colour = Ground_Surface_Details->Colour;
  f_ground_backdrop_ready = true;
}

void TDC_Main_Quadrant_Map::Draw_Combat_Overview(bool space) {
  // The grid goes down before the overview so that the combat's marks stay visible over it.
  // Without a grid the overview is still drawn.
  if (f_dds_Tactical_Grid && Display_Object)
    Display_Object->Draw_Surface(f_left + Backdrop_Left, f_top + Backdrop_Top,
                                 f_dds_Tactical_Grid->DDBS());
  const RECT overview{f_left + Overview_Left, f_top + Overview_Top,
                      f_left + Overview_Left + Overview_Width,
                      f_top + Overview_Top + Overview_Height};
  Main_Panel_Combat().Draw_Overview(f_direct_x, overview.left, overview.top, space, Map_Area(),
                                    overview, Current_Sector_Number, Current_System_Number);
}

void TDC_Main_Quadrant_Map::Draw_Map() {
  // The hovered system is found anew at each draw, so it also changes when the display mode does;
  // 0 means none.
  f_hover_system = 0;
  if (f_hovered && f_enabled && In_Map_Area(f_hover_x, f_hover_y))
    f_hover_system = Nearest_Explored_System(f_hover_x, f_hover_y);
  if (!Display_Object) return;
  TDisplay_Object::TQuadrant_Map_Values values;
  // The map area is both the clipping rectangle and the origin of the cells, which keeps the
  // drawing in line with what Nearest_Explored_System computes for a click.
  values.Clip = Map_Area();
  values.Left = values.Clip.left;
  values.Top = values.Clip.top;
  values.Replay = f_display_mode == 14;
  values.Current_System = Current_System_Number;
  values.Hover_System = f_hover_system;
  values.Player = std::uint16_t(Current_Empire_Number);
  values.Cell_Width = Quad_Map_Hud(&THUD_Settings::Map_Cell_Width);
  values.Cell_Height = Quad_Map_Hud(&THUD_Settings::Map_Cell_Height);
  Display_Object->Draw_Quadrant_Map(values);
}

// ---- Mode and surfaces ----

void TDC_Main_Quadrant_Map::Set_Display_Mode(std::int32_t mode) {
  // The base call comes first because Set_Control_Buttons reads f_display_mode rather than the
  // argument.
  TDC_Main_Panel::Set_Display_Mode(mode);
  Set_Control_Buttons();
  if (mode == 3 || mode == 5) {
    if (!f_dds_Tactical_Grid) Load_Tactical_Grid(false);
  } else if (Quad_Map_Ground_Mode(mode)) {
    // A grid left from mode 3 or 5 was loaded without a colour key, so it is dropped and loaded
    // again with one.
    Free_Tactical_Grid();
    Load_Tactical_Grid(true);
  } else {
    // This branch also takes the space combat modes 7 to 9, whose overview is therefore drawn
    // without the grid.
    Free_Tactical_Grid();
  }
}

void TDC_Main_Quadrant_Map::Load_Tactical_Grid(bool black_key) {
  if (!Display_Object || !Path_Settings) return;
  Display_Object->Create_Surface(Path_Settings->Get_Game_File("pictures\\ui\\", Quad_Map_Grid_File),
                                 f_dds_Tactical_Grid,
                                 std::string(Quad_Map_Class) + "_f_dds_Tactical_Grid", 1);
  // Creating the surface can leave the pointer empty, hence the test before the key is set.
  if (black_key && f_dds_Tactical_Grid)
    f_dds_Tactical_Grid->SetColorKey(Display_Object->f_color_key_2);
}

void TDC_Main_Quadrant_Map::Free_Tactical_Grid() {
  if (f_dds_Tactical_Grid) f_dds_Tactical_Grid->Stop();
  f_dds_Tactical_Grid.reset();
}

// Reloads a grid only if one was held, so the answer has to be noted before Free_Tactical_Grid
// clears it. The result is false when the base fails or a grid that was held could not be loaded
// again.
bool TDC_Main_Quadrant_Map::Load_Surfaces() {
  if (!TDC_Main_Panel::Load_Surfaces()) return false;
  const bool had_grid = f_dds_Tactical_Grid != nullptr;
  const bool black_key = had_grid && Quad_Map_Ground_Mode(f_display_mode);
  Free_Tactical_Grid();
  if (had_grid) Load_Tactical_Grid(black_key);
  return !had_grid || f_dds_Tactical_Grid != nullptr;
}
