// The ground combat simulator: its construction, the planet copy and what
// stands on it, the cargo dialog for both sides, the statistics, the
// drawing and the ways it closes.
#include "ui/windows/combat/DC_Dlg_Combat_Simulator_Ground.h"

#include <memory>
#include <utility>

#include "combat_model/Combat_Simulator.h"
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Formats.h"
#include "core/Path_Settings.h"
#include "empire/CargoItem.h"
#include "empire/CargoItemList.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/PlanetOwner.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_Planet.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"
#include "media/XDX_Surfaces.h"
#include "rules/Datafile_Main_Strings.h"
#include "ui/toolkit/DC_List.h"
#include "ui/windows/management/DC_Dlg_Transfer_Cargo.h"

namespace {

using TGround = TDC_Dlg_Combat_Simulator_Ground;

// Sets up a simulated ground combat. New_Simulation has a location chosen and creates the
// simulator empires; Use_Planet then puts a copy of a listed planet there, and the cargo dialog is
// opened on that copy for either side. The copy's id is kept in the shared
// Combat_Simulator_Values, so it outlasts the dialog. Fill_Items_List rebuilds the rows and
// statistics from the copy after a change. Closing turns the way out into a result, and of its
// branches only the one for Cancel takes the simulation apart.
constexpr std::int32_t Ground_Help_Kind = 1, Ground_Plain_Kind = 1, Ground_Radio_Kind = 4;
constexpr std::int32_t Ground_Resolution_Group = 2, Ground_Item_Height = 42;
constexpr int Ground_Label_Font = 30, Ground_Value_Font = 32, Ground_Name_Font = 5;
constexpr std::uint32_t Ground_White = 0x00FFFFFF;
constexpr int Planet_Line_Kind = -1, Planet_Kind = 1;

const std::string& Ground_Text(int entry) {
  return Main_Strings_Text(Sec::DC_Dlg_Combat_Simulator_Ground, entry);
}

// An id of 0 or less gives null, so an empty planet slot can be passed in without a test.
TSpace_Object* Ground_Object(std::int32_t id) {
  return Space_Object_List && id > 0 ? Space_Object_List->Get_Object_By_ID(id) : nullptr;
}

// Gives a reference, so the slot can be assigned as well as read; 0 means that there is no copy.
std::int32_t& Simulation_Planet() {
  return Combat_Simulator_Values[Simulator_Value::Planet];
}

void Ground_Text_At(TXDirectX& direct_x, int font, std::uint32_t colour, std::int32_t x,
                    std::int32_t y, const std::string& text) {
  if (text.empty()) return;
  TXDirectDrawBasicSurface& canvas = direct_x.RenderTarget();
  Fonts_Set_Main_Font(&canvas, font);
  Fonts_Set_Color(&canvas, colour);
  Fonts_Draw_Text(&canvas, x, y, text);
  // The handle is given back after each text because the rows mix texts with pictures on the same
  // surface.
  canvas.ReleaseHandle();
}

}  // namespace

TDC_Dlg_Combat_Simulator_Ground::TDC_Dlg_Combat_Simulator_Ground(TXDirectX* direct_x,
                                                                 THost_Form* main_form)
    : TDC_Dlg_Base_Main(direct_x, main_form, true) {
  if (Display_Object)
    f_sheets_loaded =
        Display_Object->Load_Planets_Bitmap() && Display_Object->Load_Facilities_Bitmap();
  Set_Title(Ground_Text(1));
  if (Path_Settings)
    Load_Background(Path_Settings->Get_Dlg_Combat_Simulator_Ground_Bitmap(), Prefix);
  // OK closes with result 1 and the other button with Cancel_Result, the two values that Closing
  // acts on.
  Setup_OK_Cancel_Buttons(Ground_Text(2), true, 1, Ground_Text(3), true, Cancel_Result);
  Hide_Panel_Buttons_1_To_7();
  // Has to come before the fills below, which use both lists without testing them for null.
  m_build_controls();
  // Statistic 1 takes text 13, statistic 2 text 14, and so on.
  for (int n = 1; n <= Statistic_Count; ++n)
    f_statistics[std::size_t(n)].Label = Ground_Text(12 + n);
  Fill_Planets_List();
  Fill_Items_List();
  Update_Buttons();
}

TDC_Dlg_Combat_Simulator_Ground::~TDC_Dlg_Combat_Simulator_Ground() {
  f_cargo.reset();
  f_items.reset();
  f_planets.reset();
  if (f_sheets_loaded && Display_Object) {
    Display_Object->Free_Planets_Bitmap();
    Display_Object->Free_Facilities_Bitmap();
  }
  // Written last, so the result can still be read once the dialog is gone. It replaces what
  // Closing stored there.
  Combat_Simulator_Values[Simulator_Value::Result] = f_close_result;
}

void TDC_Dlg_Combat_Simulator_Ground::m_build_controls() {
  // The handlers of both lists capture this dialog, so the lists must not outlive it. A double
  // click on a planet does the same as the button for using it.
  f_planets = Make_Simulator_List(*this, Planets_List_Name, 0, Help_Group, 3);
  f_planets->f_on_double_click = [this](auto&&...) { Panel_Button_Clicked(Use_Planet_Button); };
  f_planets->f_on_right_click = [this](const std::string&, std::int32_t n, auto&&...) {
    if (const auto request = Planet_Item_Report(n)) Open_Report_Frame(*request);
  };
  f_planets->f_on_draw_item = [this](const std::string&, std::int32_t, std::int32_t x,
                                     std::int32_t y, std::int32_t, std::int32_t, bool selected,
                                     const std::string&, const std::string& key,
                                     bool) { m_draw_planet_item(x, y, selected, key); };
  f_items = Make_Simulator_List(*this, Items_List_Name, 1, Help_Group, 4);
  // Here the row's text and key are data, not words to show: m_draw_cargo_item uses them to find
  // the planet and the cargo item.
  f_items->f_on_draw_item = [this](const std::string&, std::int32_t, std::int32_t x, std::int32_t y,
                                   std::int32_t width, std::int32_t, bool, const std::string& text,
                                   const std::string& key,
                                   bool) { m_draw_cargo_item(x, y, width, text, key); };
  f_items->f_on_right_click = [this](const std::string&, std::int32_t n, auto&&...) {
    if (const auto request = Cargo_Item_Report(n)) Open_Report_Frame(*request);
  };
  // Caption and Help are entry numbers. The two resolution buttons share one radio group, with the
  // on-screen one pressed at first; the other four are plain buttons in group 0.
  const struct {
    std::int32_t Number;
    int Caption, Help;
    bool Radio, Pressed;
  } Buttons[] = {
      {On_Screen_Button, 5, 6, true, true},    {Strategic_Button, 6, 7, true, false},
      {Use_Planet_Button, 4, 5, false, false}, {Defenders_Button, 8, 9, false, false},
      {Attackers_Button, 9, 10, false, false}, {Background_Button, 10, 11, false, false}};
  for (const auto& b : Buttons) {
    Setup_Panel_Button(b.Number, true, Ground_Text(b.Caption),
                       b.Radio ? Ground_Radio_Kind : Ground_Plain_Kind,
                       b.Radio ? Ground_Resolution_Group : 0, b.Pressed);
    Set_Panel_Button_Help(b.Number, Ground_Help_Kind, Help_Group, b.Help, std::string(), 0);
  }
  Clear_Help_Area_Regions();
  Set_Title_Bar_Help(Ground_Help_Kind, Help_Group, 1, std::string(), 0);
  Set_Bottom_Button_Help(1, Ground_Help_Kind, Help_Group, 11, std::string(), 0);
  Set_Bottom_Button_Help(2, Ground_Help_Kind, Help_Group, 12, std::string(), 0);
  Add_Help_Area_Region(Ground_Help_Kind, Help_Group, 2, std::string(), 0, 21, 43, 289, 192);
  Add_Help_Area_Region(Ground_Help_Kind, Help_Group, 3, std::string(), 0, 21, 246, 375, 23);
  Add_Help_Area_Region(Ground_Help_Kind, Help_Group, 4, std::string(), 0, 397, 246, 375, 23);
  Position_Contents();
}

// ==== The simulation ====

bool TDC_Dlg_Combat_Simulator_Ground::New_Simulation() {
  Combat_Simulator_Begin();
  // Without a location the method stops here, before the game is kept and the empires are created,
  // and answers false.
  if (!TDC_Dlg_Combat_Simulator_Space::Choose_Location()) {
    Show_Message(Ground_Text(11), Ground_Text(12));
    return false;
  }
  // Takes the system number from the shared values, so it has to follow the choice of the
  // location.
  Combat_Simulator_Keep_Game(Combat_Simulator_Values[Simulator_Value::System]);
  // Use_Planet gives its copy to simulator empire 1, so the empires must exist before a planet is
  // used.
  Create_Simulator_Empires();
  Fill_Planets_List();
  Fill_Items_List();
  Update_Buttons();
  return true;
}

void TDC_Dlg_Combat_Simulator_Ground::Delete_Simulation_Planet() {
  // Makes a second call harmless, so both Use_Planet and Closing can call this without knowing
  // whether a copy exists.
  if (Simulation_Planet() <= 0) return;
  if (Space_Object_List && Ground_Object(Simulation_Planet())) {
    Space_Object_List->Mark_Object_For_Deletion(Simulation_Planet());
    Space_Object_List->Delete_Marked_Objects();
  }
  // Cleared even when the object was already gone, so that no stale id stays in the shared values.
  Simulation_Planet() = 0;
}

void TDC_Dlg_Combat_Simulator_Ground::Fill_Planets_List() {
  f_planets->Clear_List();
  if (!System_List) return;
  for (int n = 1; n <= System_List->Get_Count(); ++n) {
    TSystem* system = System_List->Get_System(n);
    // Only systems that the current player has explored offer their planets.
    if (!system || !system->Is_Explored_By_Player(Current_Empire_Number)) continue;
    TLongintList ids;
    system->Get_Object_IDs(ids);
    for (int i = 1; i <= ids.Count(); ++i) {
      const TSpace_Object* object = Ground_Object(ids.Get_Item(i));
      // The simulation's own copy is left out: Use_Planet deletes the old copy before it looks up
      // the source, so choosing the copy would leave nothing to copy from.
      if (object && object->Get_Kind() == Space_Object_Kind::Planet &&
          object->Id != Simulation_Planet())
        f_planets->Add_Item(Int_To_Text(Planet_Kind), Int_To_Text(object->Id), Ground_Item_Height);
    }
  }
}

void TDC_Dlg_Combat_Simulator_Ground::Fill_Items_List() {
  f_items->Clear_List();
  // The counts are added up below, so without this reset each refill would add to the last one.
  for (auto& statistic : f_statistics) statistic.Count = 0;
  std::array<bool, Empire_Flags + 1> flags{};
  const auto flag = [&flags](int empire) {
    if (empire >= 1 && empire <= Empire_Flags) flags[std::size_t(empire)] = true;
  };
  // With no copy the list stays empty and each statistic shows zero.
  if (const TSpace_Object* planet = Ground_Object(Simulation_Planet())) {
    // The planet's own row carries -1 as text and the id as key. Cargo rows carry the planet's id
    // as text and the cargo index as key, so the drawing tells them apart by the text.
    f_items->Add_Unselectable_Item(Int_To_Text(Planet_Line_Kind), Int_To_Text(planet->Id),
                                   Ground_Item_Height);
    const int owner = planet->Get_Owner_Empire();
    flag(owner);
    const TCargo_Item_List* cargo = planet->Get_Cargo();
    // The cargo pointer is tested in the loop condition, so a planet without cargo gets just its
    // own row.
    for (int i = 1; cargo && i <= cargo->Count(); ++i) {
      const TCargo_Item& item = *cargo->Get_Item(i);
      if (item.Get_Kind() == Cargo_Kind::Population) {
        std::uint16_t race = 0, empire = 0;
        std::int32_t amount = 0;
        item.Get_Population_Details(race, empire, amount);
        flag(empire);
        // Population adds its amount, while facilities and units add one for each item: an item of
        // 200 people raises statistic 1 by 200.
        f_statistics[1].Count += amount;
      } else if (item.Get_Kind() == Cargo_Kind::Facility) {
        ++f_statistics[2].Count;
      } else if (item.Get_Kind() == Cargo_Kind::Unit && item.Get_Unit_Empire() > 0) {
        flag(item.Get_Unit_Empire());
        // Units of the planet's owner go to statistic 3 and those of others to statistic 4. With
        // owner 25 and units of 25, 25 and 26, they become 2 and 1.
        ++f_statistics[item.Get_Unit_Empire() == owner ? 3 : 4].Count;
      }
      f_items->Add_Unselectable_Item(Int_To_Text(planet->Id), Int_To_Text(i), Ground_Item_Height);
    }
  }
  // Counts different empires, however often each was flagged: an owner 25 with units of 25 and 26
  // gives 2.
  for (bool set : flags) f_statistics[5].Count += set ? 1 : 0;
  for (TSimulator_Statistic& statistic : f_statistics)
    statistic.Text = Real_To_Grouped_Text(statistic.Count);
}

void TDC_Dlg_Combat_Simulator_Ground::Update_Buttons() {
  for (std::int32_t n : {Use_Planet_Button, On_Screen_Button, Strategic_Button})
    Enable_Panel_Button(n, true);
  const TSpace_Object* planet = Ground_Object(Simulation_Planet());
  // The cargo buttons and the background button need a planet with an owner, so they stay disabled
  // until Use_Planet has given its copy to a simulator empire.
  const bool owned = planet && planet->Get_Owner_Empire() > 0;
  for (std::int32_t n : {Defenders_Button, Attackers_Button, Background_Button})
    Enable_Panel_Button(n, owned);
}

void TDC_Dlg_Combat_Simulator_Ground::Use_Planet(std::int32_t planet_id) {
  // The old copy goes first, so there is at most one simulation planet at a time.
  Delete_Simulation_Planet();
  TSystem* system = System_List
                        ? System_List->Get_System(Combat_Simulator_Values[Simulator_Value::System])
                        : nullptr;
  const TSpace_Object* source = Ground_Object(planet_id);
  if (!system || !source || source->Get_Kind() != Space_Object_Kind::Planet) return;
  // The work is done on a copy, which leaves the planet of the real game as it was.
  TPlanet copy;
  copy.Copy_From(*source, 0);
  // Takes off the colony that came with the source; a new one for the simulator empire is set
  // below.
  if (copy.Is_Colonized()) copy.Remove_Colony();
  copy.Set_Location(Combat_Simulator_Values[Simulator_Value::System],
                    Combat_Simulator_Values[Simulator_Value::Sector], true);
  Simulation_Planet() = Space_Object_List->Add_Object(copy);
  // Add_Object answers an id, so the planet is fetched again: the changes below must reach the
  // object in the list, not the local copy.
  auto* planet = dynamic_cast<TPlanet*>(Ground_Object(Simulation_Planet()));
  const std::uint16_t first = std::uint16_t(Combat_Get_Simulator_Empire(1));
  const TEmpire* empire = first > 0 && Empire_List ? Empire_List->Get_Empire(first) : nullptr;
  if (planet && empire) {
    // The new colony belongs to simulator empire 1, has that empire's race and starts with the
    // planet's maximum population. It is set before the supplies, ordnance and shields are filled.
    TPlanet_Owner colony(*planet);
    colony.Set_Owner(first, empire->Race_Id, planet->Get_Maximum_Population(), std::string(),
                     false);
    planet->Set_Colony(colony);
    planet->Fill_Supplies();
    planet->Fill_Ordnance();
    planet->Recalculate_Values();
    planet->Restore_Shields();
  }
  // An old planet may have left and a new one has arrived, so the system's object list is brought
  // up to date before the dialog's own buttons and rows.
  system->Update_Object_List();
  Update_Buttons();
  Fill_Items_List();
}

// ==== Buttons, the cargo dialog and closing ====

void TDC_Dlg_Combat_Simulator_Ground::m_open_cargo(bool defenders) {
  // One cargo dialog at a time, and only when there is a planet to load.
  if (f_cargo || Simulation_Planet() <= 0) return;
  auto dialog = std::make_unique<TDC_Dlg_Transfer_Cargo>(f_direct_x, f_main_form);
  dialog->Set_Location(Combat_Simulator_Values[Simulator_Value::System],
                       Combat_Simulator_Values[Simulator_Value::Sector], true);
  // Both sides' empires are passed in either case; the last argument alone tells which side is
  // being set up.
  dialog->Set_Single_Object(Simulation_Planet(), std::uint16_t(Combat_Get_Simulator_Empire(1)),
                            std::uint16_t(Combat_Get_Simulator_Empire(2)), defenders);
  // f_cargo takes ownership before the child is opened and keeps it until Kill_Child_Control.
  f_cargo = std::move(dialog);
  Open_Modal_Child(*f_cargo, Cargo_Name);
  Disable_Controls_For_Child();
}

void TDC_Dlg_Combat_Simulator_Ground::Kill_Child_Control(const std::string& name) {
  TDC_Dlg_Base_Main::Kill_Child_Control(name);
  // Children with other names are left to the base class.
  if (name != Cargo_Name || !f_cargo) return;
  f_cargo->Set_Visible(false);
  f_cargo.reset();
  Restore_Controls_After_Child();
  // The cargo dialog may have changed what stands on the planet, so rows and statistics are built
  // again.
  Fill_Items_List();
}

void TDC_Dlg_Combat_Simulator_Ground::Panel_Button_Clicked(std::int32_t number) {
  switch (number) {
    case Use_Planet_Button: {
      const std::int32_t item = f_planets->Get_Selected_Index();
      // An index below 1 means that nothing is selected; a row whose text is not the planet kind
      // is passed over too.
      if (item < 1 || f_planets->Get_Item_Text(item) != Int_To_Text(Planet_Kind)) return;
      // A key that is not a number becomes 0, which Ground_Object answers with null.
      Use_Planet(Try_Text_To_Int(f_planets->Get_Item_Key(item)).value_or(0));
      break;
    }
    case Defenders_Button:
    case Attackers_Button:
      m_open_cargo(number == Defenders_Button);
      break;
    case Background_Button:
      // Set before Closing is called, because Closing branches on this value.
      f_close_result = Background_Result;
      Combat_Simulator_Values[Simulator_Value::Result] = Background_Result;
      Closing();
      Set_Kill_Object(true);
      break;
    default:
      break;
  }
}

bool TDC_Dlg_Combat_Simulator_Ground::Validate_Input() {
  // Only OK, result 1, needs a planet; the other ways out pass without one.
  return f_close_result != 1 || Simulation_Planet() > 0;
}

void TDC_Dlg_Combat_Simulator_Ground::Closing() {
  if (f_close_result == 1) {
    // Replaces OK's 1 with the result of the pressed resolution button, keeping 1 if neither is
    // pressed. The simulation stays in place for the combat.
    f_close_result = Panel_Button_Is_Checked(On_Screen_Button)   ? On_Screen_Result
                     : Panel_Button_Is_Checked(Strategic_Button) ? Strategic_Result
                                                                 : 1;
    return;
  }
  if (f_close_result != Cancel_Result) return;
  // The planet is deleted before the empire that owns it is removed, and the kept game is restored
  // after both.
  Delete_Simulation_Planet();
  Combat_Simulator_End();
  Remove_Simulator_Empires();
  // While the movement log is still silent, as the space simulator does.
  if (System_List && Current_System_Number > 0)
    if (TSystem* current = System_List->Get_System(Current_System_Number)) current->Update();
  Combat_Simulator_Restore_Game();
  Combat_Simulator_Values[Simulator_Value::Result] = 0;
}

// ==== Drawing ====

void TDC_Dlg_Combat_Simulator_Ground::Draw_Contents() {
  for (int n = 1; n <= Statistic_Count; ++n) {
    // Rows are 12 pixels apart, with one blank row before the last. With five statistics they lie
    // 43, 55, 67, 79 and 103 below the top.
    const std::int32_t y = f_top + 43 + 12 * (n - 1) + (n == Statistic_Count ? 12 : 0);
    Set_Text_Font(Ground_Label_Font);
    Set_Text_Color(Ground_White);
    Add_Text_To_Draw(f_left + 26, y, Statistic(n).Label);
    Add_Text_To_Draw_Right(Ground_Value_Font, f_left + 306, y, Statistic(n).Text);
  }
}

void TDC_Dlg_Combat_Simulator_Ground::m_draw_planet_item(std::int32_t x, std::int32_t y,
                                                         bool selected, const std::string& key) {
  // An unreadable key becomes 0 and finds no planet, so the row is left blank.
  const TSpace_Object* planet = Ground_Object(Try_Text_To_Int(key).value_or(0));
  if (!f_direct_x || !planet) return;
  if (Display_Object)
    Display_Object->Draw_Planets_Picture(x + 4, y, planet->Get_Picture_Number(), false, false);
  Ground_Text_At(*f_direct_x, Ground_Name_Font,
                 selected ? TDisplay_Object::Setting_Color_38() : Ground_White, x + 50, y + 8,
                 planet->Get_Name());
}

void TDC_Dlg_Combat_Simulator_Ground::m_draw_cargo_item(std::int32_t x, std::int32_t y,
                                                        std::int32_t width, const std::string& text,
                                                        const std::string& key) {
  if (!f_direct_x) return;
  // This row is drawn like one of the planets list but never as selected, with the owner's picture
  // added near the right edge.
  if (text == Int_To_Text(Planet_Line_Kind)) {
    m_draw_planet_item(x, y, false, key);
    const TSpace_Object* planet = Ground_Object(Try_Text_To_Int(key).value_or(0));
    if (planet && planet->Get_Owner_Empire() > 0 && Display_Object)
      Display_Object->Draw_Empire_Main_Bitmap(x + width - 47, y, planet->Get_Owner_Empire(), 2,
                                              false);
    return;
  }
  const TSpace_Object* planet = Ground_Object(Try_Text_To_Int(text).value_or(0));
  const TCargo_Item_List* cargo = planet ? planet->Get_Cargo() : nullptr;
  const std::int32_t index = Try_Text_To_Int(key).value_or(0);
  // The row holds only an index, so it is checked against the cargo as it is now, which may be
  // shorter than when the list was filled.
  if (!cargo || index < 1 || index > cargo->Count()) return;
  const TCargo_Item& item = *cargo->Get_Item(index);
  Draw_Cargo_Item_Picture(item, x + 16, y);
  Ground_Text_At(*f_direct_x, Ground_Name_Font, Ground_White, x + 62, y + 8,
                 item.Get_Description());
}

void TDC_Dlg_Combat_Simulator_Ground::Position_Contents() {
  // The last argument must match the place number given when each list was made: 0 for planets, 1
  // for items.
  Place_Simulator_List(f_planets.get(), *this, Planets_List_Name, 0);
  Place_Simulator_List(f_items.get(), *this, Items_List_Name, 1);
}

void TDC_Dlg_Combat_Simulator_Ground::Enable_All_Controls(bool enable) {
  TDC_Dlg_Base_Main::Enable_All_Controls(enable);
  // The two lists belong to this class, so they are switched here along with the base's controls.
  Enable_Simulator_List(f_planets.get(), enable);
  Enable_Simulator_List(f_items.get(), enable);
}
