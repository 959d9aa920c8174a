// The planets window's frame: construction, the statistics panel, the panel
// buttons, the colony ships and their targets, and sending the nearest idle
// colony ship to the selected planet.
#include "ui/windows/management/DC_Dlg_Planets.h"

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Formats.h"
#include "core/Host_Interface.h"
#include "core/Path_Settings.h"
#include "empire/EmpireList.h"
#include "galaxy/ShpOrder.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"
#include "media/XDX_Surfaces.h"
#include "rules/Abilities_Base.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "turn/GameOptions.h"
#include "ui/toolkit/DC_List_And_Header.h"

namespace {

const std::string& Planets_Text(int n) {
  return Main_Strings_Text(Sec::DC_Dlg_Planets, n);
}

// The panel buttons: number, caption (section, text) and help entry.
struct TPlanets_Panel_Button {
  std::int32_t Number, Section, Caption, Help;
};
// Button 20 takes its caption from the log window's texts, the others from this window's own.
constexpr TPlanets_Panel_Button Planets_Panel_Buttons[] = {{8, Sec::DC_Dlg_Planets, 4, 6},
                                                           {9, Sec::DC_Dlg_Planets, 5, 12},
                                                           {13, Sec::DC_Dlg_Planets, 6, 24},
                                                           {20, Sec::DC_Dlg_Log, 8, 25}};

// Tops of the ten statistics lines, used for both the help areas and the text. Lines are 12 apart,
// with gaps of 18 after the third and the eighth that split them into groups of three, five and
// two.
constexpr std::int32_t Planets_Stat_Tops[] = {48, 60, 72, 90, 102, 114, 126, 138, 156, 168};
constexpr int Planets_Label_Font = 30, Planets_Value_Font = 32;
constexpr std::uint8_t Planets_Colonise_Order = 6, Planets_Standby_Order = 8;
constexpr std::uint8_t Planets_Mothballed_State = 2;
// Start value of the search for the nearest ship: a ship is chosen only if its distance is below
// this.
constexpr std::int32_t Planets_No_Ship_Distance = 999999;

std::uint16_t Planets_Player() {
  return std::uint16_t(Current_Empire_Number);
}

// Gives null without an object list, so callers test the result before use.
TSpace_Object* Planets_Object(std::int32_t id) {
  return Space_Object_List ? Space_Object_List->Get_Object_By_ID(id) : nullptr;
}

// The moves from the ship's place to the planet's for the player.
std::int32_t Planets_Distance(const TSpace_Object& ship, const TSpace_Object& planet) {
  // Without a system list there is no route, and Nearest_Idle_Colony_Ship then passes the ship
  // over.
  if (!System_List) return No_Route;
  return System_List->Get_Route_Distance(planet.System, planet.Sector, ship.System, ship.Sector,
                                         false, Planets_Player());
}

bool Planets_Simultaneous() {
  return Game_Options && Game_Options->f_simultaneous;
}

}  // namespace

// The order matters. The frame sets up the send button that Load_Colony_Ships then enables or
// disables. The colony ships must be known before the statistics count them and before the rows
// are filled, since each row looks up its planet in f_targets.
TDC_Dlg_Planets::TDC_Dlg_Planets(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Dlg_List_Window(direct_x, main_form, List_Layout()) {
  // Remembers whether the bitmap was really loaded, so that the destructor frees only what this
  // window holds.
  if (Display_Object) f_planets_held = Display_Object->Load_Planets_Bitmap();
  m_setup_frame();
  Create_List_Frame({Picture_Column, Name_Column});
  Load_Colony_Ships();
  m_compute_statistics();
  Load_List();
}

TDC_Dlg_Planets::~TDC_Dlg_Planets() {
  if (f_planets_held && Display_Object) Display_Object->Free_Planets_Bitmap();
}

void TDC_Dlg_Planets::m_setup_frame() {
  Setup_List_Chrome(Planets_Text(2), Path_Settings ? Path_Settings->Get_Dlg_Planets_Bitmap() : "",
                    Prefix, Planets_Text(3), 26);
  // The statistics follow the close button's entry 26.
  for (std::int32_t n = 0; n < 10; ++n)
    Add_Help_Area_Region(1, Help_Group, 27 + n, std::string(), 0, 23, Planets_Stat_Tops[n], 289,
                         12);
  Hide_Panel_Buttons_1_To_7();
  for (const TPlanets_Panel_Button& b : Planets_Panel_Buttons) {
    Setup_Panel_Button(b.Number, true, Main_Strings_Text(b.Section, b.Caption), 1, 0, false);
    Set_Panel_Button_Help(b.Number, 1, Help_Group, b.Help, std::string(), 0);
  }
}

// ==== Statistics ====

void TDC_Dlg_Planets::m_compute_statistics() {
  // Cleared first, so that without a system list or options the survey lines stay blank instead of
  // showing old numbers.
  f_stat_texts.fill(std::string());
  f_stat_widths.fill(0);
  if (System_List && Options()) {
    const TPlanet_Survey_Rec survey = System_List->Get_Empire_Planet_Survey(Planets_Player());
    // The order here is the order on the panel: Counts[0] goes to text 1 and Counts[7] to text 8.
    // Texts 9 and 10 come from the colony ship lists.
    static constexpr Survey_Count Counts[] = {
        Survey_Systems_Surveyed,       Survey_Planets,
        Survey_Habitable_Planets,      Survey_Hostile_Colonies,
        Survey_Friendly_Colonies,      Survey_Other_Colonies,
        Survey_Free_Habitable_Planets, Survey_Free_Own_Atmosphere};
    for (std::size_t n = 0; n < std::size(Counts); ++n)
      f_stat_texts[n + 1] = Int_To_Text(survey.Counts[std::size_t(Counts[n])]);
  }
  m_compute_ship_statistics();
}

// Reads the lists that Load_Colony_Ships builds, so it must run after them. It ends by measuring
// all ten texts, which is why the survey's texts are set before it is called.
void TDC_Dlg_Planets::m_compute_ship_statistics() {
  f_stat_texts[9] = Int_To_Text(std::int32_t(f_colony_ships.size()));
  f_stat_texts[10] = Int_To_Text(std::int32_t(f_idle_ships.size()));
  m_measure_statistics();
}

// The widths are needed by Draw_Contents to align the values on the right, so they must be taken
// again whenever a text changes.
void TDC_Dlg_Planets::m_measure_statistics() {
  if (!f_direct_x) return;
  TXDirectDrawBasicSurface& canvas = f_direct_x->RenderTarget();
  Fonts_Set_Main_Font(&canvas, Planets_Value_Font);
  for (std::size_t n = 1; n <= 10; ++n)
    f_stat_widths[n] = Fonts_Text_Width(&canvas, f_stat_texts[n]);
  canvas.ReleaseHandle();
}

void TDC_Dlg_Planets::Draw_Contents() {
  TDC_Dlg_List_Window::Draw_Contents();
  for (std::size_t n = 1; n <= 10; ++n) {
    // The first line's top of 48 puts its text at f_top + 45.
    const std::int32_t y = f_top + Planets_Stat_Tops[n - 1] - 3;
    Set_Text_Font(Planets_Label_Font);
    Add_Text_To_Draw(f_left + 26, y, Planets_Text(6 + std::int32_t(n)));
    Set_Text_Font(Planets_Value_Font);
    // The measured width is taken off so that every value ends at f_left + 306: one 20 wide starts
    // at 286. This holds only while the font is the one m_measure_statistics used.
    Add_Text_To_Draw(f_left + 306 - f_stat_widths[n], y, f_stat_texts[n]);
  }
}

// ==== Colony ships ====

void TDC_Dlg_Planets::Load_Colony_Ships() {
  // Rebuilds all three lists together. Every ship found goes into f_colony_ships, then into
  // f_idle_ships if it can be sent, or into f_targets if it has a planet to colonise. A ship
  // without orders that is mothballed or has an empty hold is only counted.
  f_colony_ships.clear();
  f_idle_ships.clear();
  f_targets.clear();
  TLongintList ids;
  if (Space_Object_List && Options())
    Space_Object_List->Get_Player_Colony_Ship_IDs(Planets_Player(), ids);
  for (std::int32_t n = 1; n <= ids.Count(); ++n) {
    TSpace_Object* ship = Planets_Object(ids.Get_Item(n));
    if (!ship) continue;
    f_colony_ships.push_back(ship->Id);
    const TOrders_List* orders = ship->Get_Orders();
    const bool no_orders = !orders || orders->Get_Count() == 0;
    // An empty hold is a ship in service with no cargo aboard.
    const bool empty_hold = !ship->Is_Inactive() && ship->Get_Cargo_Space_Taken() <= 0;
    if (no_orders && ship->Get_Vehicle_State() != Planets_Mothballed_State && !empty_hold) {
      f_idle_ships.push_back(ship->Id);
      continue;
    }
    std::int32_t target = 0;
    // Orders are numbered from 1, and the last colonise order decides the target. The test of
    // orders is needed because a ship without an order list can get here when it isn't idle.
    for (int k = 1; orders && k <= orders->Get_Count(); ++k)
      if (orders->Get_Order(k)->Type == Planets_Colonise_Order)
        target = orders->Get_Order(k)->Target;
    if (target <= 0) continue;
    // Starts with a standing arrival text and 0 turns, which remain if the planet isn't found or
    // the ship has no movement.
    TColonisation_Target entry{ship->Id,
                               target,
                               ship->Get_Name(),
                               ship->Get_Location_Text(),
                               Main_Strings_Text(Sec::ConstructionQueue, 19),
                               0};
    const TSpace_Object* planet = Planets_Object(target);
    const std::int32_t most = ship->Get_Movement_Maximum();
    // The test of most also keeps the division below from dividing by zero.
    if (planet && most > 0) {
      const std::int32_t distance = Planets_Distance(*ship, *planet);
      const std::int32_t left = ship->Get_Movement_Left();
      // What is left of this turn's movement is used first. With distance 27, 6 left and a maximum
      // of 10, it is 21 / 10 + 1 = 3 turns: 6 + 10 + 10 reaches only 26. A planet within the
      // movement left takes 0.
      entry.Turns = left >= distance ? 0 : (distance - left) / most + 1;
      entry.Arrival = Tenths_To_Text(entry.Turns * Game_Date_Step) + " " +
                      Main_Strings_Text(Sec::ConstructionQueue, 21);
    }
    f_targets.push_back(entry);
  }
  // The button follows the idle list, so it is set again on every reload.
  Enable_Panel_Button(Send_Button, !f_idle_ships.empty());
}

// Returns 0 if no idle ship fits. Of ships equally far away the first in f_idle_ships wins, as
// only a smaller distance replaces the best.
std::int32_t TDC_Dlg_Planets::Nearest_Idle_Colony_Ship(const TSpace_Object& planet) const {
  std::int32_t best = Planets_No_Ship_Distance, chosen = 0;
  const bool simultaneous = Planets_Simultaneous();
  for (std::int32_t id : f_idle_ships) {
    TSpace_Object* ship = Planets_Object(id);
    if (!ship || !ship->Get_Abilities().Has_Colonize_Ability_For_Type(Planets_Player(),
                                                                      planet.Get_Physical_Type()))
      continue;
    // Unless the game is simultaneous, a ship that has used up its movement can't be chosen.
    if (!simultaneous && ship->Get_Movement_Left() == 0) continue;
    const std::int32_t distance = Planets_Distance(*ship, planet);
    // A planet the ship cannot reach is no target for it.
    if (distance >= No_Route) continue;
    if (distance < best) {
      best = distance;
      chosen = id;
    }
  }
  return chosen;
}

// Does nothing unless an uncolonised planet is selected and a ship with an order list is found for
// it.
void TDC_Dlg_Planets::Send_Colony_Ship() {
  TSpace_Object* planet = Planets_Object(List().Get_Selected_Id());
  if (!planet || planet->Is_Colonized()) return;
  TSpace_Object* ship = Planets_Object(Nearest_Idle_Colony_Ship(*planet));
  TOrders_List* orders = ship ? ship->Get_Orders() : nullptr;
  if (!orders) return;
  // The three orders are added in the order they are to be carried out. Only the colonise order
  // carries the planet's id; the move order gives just the place.
  orders->Add_Order_Full(Planets_Standby_Order, 0, 0, 0, 1, 0, 0, 0, std::string());
  orders->Add_Order(ORDER_MOVETO, planet->System, planet->Sector, 0);
  orders->Add_Order(Planets_Colonise_Order, planet->System, planet->Sector, planet->Id);
  ship->Changed = 1;
  f_sent_ship = ship->Id;
  if (Game_Options && Game_Options->f_turn_based) {
    Closing();
    Set_Kill_Object(true);
  } else {
    // The ships come before the list, because the rows read f_targets. The ship now has orders, so
    // it leaves the idle list and its planet's row can show it.
    Load_Colony_Ships();
    Load_List();
  }
  m_compute_ship_statistics();
}

// If several ships are bound for one planet, the first in f_targets is given. The pointer is valid
// only until Load_Colony_Ships next clears that list.
const TColonisation_Target* TDC_Dlg_Planets::m_target_of(std::int32_t planet) const {
  for (const TColonisation_Target& target : f_targets)
    if (target.Target_Id == planet) return &target;
  return nullptr;
}

// ==== Buttons and going to a planet ====

void TDC_Dlg_Planets::Panel_Button_Clicked(std::int32_t number) {
  // The shared column and filter buttons are handled first; only numbers they don't take reach the
  // switch.
  if (Column_Or_Filter_Button(number)) return;
  switch (number) {
    case Send_Button:
      Send_Colony_Ship();
      break;
    case Go_To_Button:
      Go_To_Selected();
      break;
    default:
      break;
  }
}

void TDC_Dlg_Planets::Go_To_Selected() {
  Go_To_Planet(List().Get_Selected_Id());
}

void TDC_Dlg_Planets::Go_To_Planet(std::int32_t id) {
  const TSpace_Object* planet = Planets_Object(id);
  // The window stays open if the planet can't be shown.
  if (!planet || !Show_Object_On_Main_Screen(planet->Id)) return;
  Closing();
  Set_Kill_Object(true);
}

void TDC_Dlg_Planets::Row_Double_Clicked(std::int32_t object_id) {
  if (object_id > 0) Go_To_Planet(object_id);
}
