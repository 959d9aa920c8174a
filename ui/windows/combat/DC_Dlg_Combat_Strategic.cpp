// The strategic combat window: its frame and buttons, setting the combat up
// and taking it down, the fixed steps of each tick, the piece cards with
// their shared portraits, and the drawing of map, empires, clock and cards.
#include "ui/windows/combat/DC_Dlg_Combat_Strategic.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "combat_model/Combat_Draw_Object.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "combat_model/Combat_Presenter.h"
#include "combat_model/Combat_Space_Loading.h"
#include "combat_model/Combat_Space_Scene.h"
#include "combat_model/Ground_Combat_Loading.h"
#include "combat_model/Ground_Combat_Scene.h"
#include "common_music/Sound_Music.h"
#include "core/Debug_Log.h"
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Formats.h"
#include "core/Global_Random.h"
#include "core/Host_Interface.h"
#include "core/Path_Settings.h"
#include "display/Combat_Overview_Map.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "gamedata/Datafile_BitmapEffects.h"
#include "gamedata/Datafile_GameSettings.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"
#include "media/XDX_DrawSurface.h"
#include "media/XDX_Surfaces.h"
#include "platform/Game_Files.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "ui/toolkit/DC_Image_List.h"
#include "ui/windows/combat/DC_Dlg_Combat_Empires.h"

namespace {

// Start_Combat loads the bitmap effects under this group and End_Combat frees the group by the
// same number, so both must go on using this one constant.
constexpr std::uint8_t Strategic_Effects_Group = 2;
constexpr int Strategic_Debug_Switch = 6;
constexpr int Strategic_Heading_Font = 30, Strategic_Value_Font = 32, Strategic_Card_Font = 34;
// Names wrap at 81 pixels and their lines are drawn 9 pixels apart, so a full four-line name has
// its lines at 2 pixels above the card's top, then 7, 16 and 25 below it.
constexpr std::int32_t Strategic_Name_Width = 81, Strategic_Name_Line = 9;
constexpr std::int32_t Strategic_Empire_Row = 22;
constexpr TColor Strategic_White = 0xFFFFFF;

// Button, speed, steps per tick, caption, help.
struct TStrategic_Speed {
  // Button is the panel button's number; Caption and Help are entry numbers in the window's text
  // and help sections.
  std::int32_t Button;
  std::uint8_t Speed;
  std::int32_t Steps;
  int Caption, Help;
};
// The last two rows go faster by taking more steps, not by a higher speed value: button 14 keeps
// speed 5 but runs 8 steps of 50 ms, so a tick hands 400 ms to the combat timer, and button 15
// hands it 800 ms.
constexpr TStrategic_Speed Strategic_Speeds[] = {{10, 4, 1, 18, 6},  {11, 5, 1, 19, 7},
                                                 {12, 6, 1, 20, 8},  {13, 7, 1, 21, 9},
                                                 {14, 5, 8, 22, 14}, {15, 5, 16, 23, 15}};

// The help regions: entry, left, top, width, height.
constexpr std::int32_t Strategic_Help_Regions[][5] = {
    {2, 19, 43, 291, 257}, {3, 326, 5, 693, 281}, {4, 19, 317, 374, 23}, {5, 399, 317, 374, 281}};

const std::string& Strategic_Text(int n) {
  return Main_Strings_Text(Sec::DC_Dlg_Combat_Strategic, n);
}

void Strategic_Log(const std::string& line) {
  if (Debug_Flags[Strategic_Debug_Switch]) Write_Debug_Log_Line(Strategic_Debug_Switch, line);
}

bool Strategic_Same_File(const std::string& a, const std::string& b) {
  return Upper_Case_Text(a) == Upper_Case_Text(b);
}

// Empire numbers start at 1. Zero, a number past the list's end or a list that is not there gives
// null, which callers must test.
const TEmpire* Strategic_Empire(std::int32_t number) {
  return Empire_List && number >= 1 && number <= Empire_List->Count()
             ? Empire_List->Get_Empire(number)
             : nullptr;
}

// The owner's alliance picture as the viewing empire sees it, else its own.
void Strategic_Draw_Owner(std::int32_t x, std::int32_t y, std::uint16_t owner) {
  if (!Display_Object || owner == 0) return;
  std::int32_t alliance = 0;
  if (Display_Object->Get_Foreign_Alliance(Current_Empire_Number, owner, alliance) && alliance > 0)
    Display_Object->Draw_Alliance_Main_Bitmap(x, y, alliance, 3, false);
  else
    Display_Object->Draw_Empire_Main_Bitmap(x, y, owner, 3, false);
}

// A track of the list, chosen by the display's generator: music is only for
// looks, so a combat fought here comes out as it would anywhere else.
void Strategic_Start_Music(const std::vector<std::string>& tracks) {
  // An empty list leaves the current music alone; without this test the roll below would be asked
  // for a number from 1 to 0.
  if (tracks.empty()) return;
  // The roll is 1-based and the vector 0-based, hence the minus one: with three tracks a roll of 3
  // picks index 2.
  Sound_Start_Music(
      tracks[std::size_t(Display_Random_Integer(1, std::int32_t(tracks.size()))) - 1]);
}

// Pads with leading zeros to at least the given digits, so 7 becomes "007" with three. A longer
// number is not cut to that width.
std::string Strategic_Digits(std::int32_t value, int digits) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*d", digits, int(value));
  return text;
}

}  // namespace

// ==== Creation and destruction ====

TDC_Dlg_Combat_Strategic::TDC_Dlg_Combat_Strategic(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Dlg_Base_Main(direct_x, main_form, true) {
  // The combat music starts with the window, not with the combat; the destructor changes back to a
  // track of the game music.
  if (Game_Settings) Strategic_Start_Music(Game_Settings->Combat_Music);
  f_attackers = Make_List(Attackers_Name, Attackers_Left, 4);
  f_defenders = Make_List(Defenders_Name, Defenders_Left, 5);
  Setup_Frame();
  Setup_Panel_Buttons();
}

// A combat still open is ended first, while the lists and cards it may touch exist. Each list is
// then taken out of the window's child controls before it is destroyed, because Add_Child_Control
// was given a bare pointer and the window's unique_ptr is the owner.
TDC_Dlg_Combat_Strategic::~TDC_Dlg_Combat_Strategic() {
  End_Combat();
  if (Game_Settings) Strategic_Start_Music(Game_Settings->Game_Music);
  Free_Portraits();
  f_entries.clear();
  for (auto* list : {&f_attackers, &f_defenders}) {
    if (*list) Remove_Child_Control(list->get());
    list->reset();
  }
}

// Builds one of the two card grids and registers it as a child. Three columns of 111 with two gaps
// of 3 take 339 of the 369 pixels of width; six rows of 64 with five gaps take 399, exactly the
// list's height, so card size, gap and list size have to change together.
std::unique_ptr<TDC_Image_List> TDC_Dlg_Combat_Strategic::Make_List(const char* name,
                                                                    std::int32_t left, int help) {
  auto list = std::make_unique<TDC_Image_List>(f_direct_x, f_main_form);
  list->Set_Name_And_Bounds(name, f_left + left, f_top + Lists_Top, List_Width, List_Height);
  list->Set_Grid_Layout(Card_Width, Card_Height, 0, 0, Card_Gap, Card_Gap, 3, 6);
  list->Set_Help_Info(1, Help_Section, help, std::string(), 0);
  list->f_transparent = true;
  // Both callbacks capture this window, which is sound because the window owns the list. The value
  // they receive is the entry number Add_Card put into the list, 1-based into f_entries.
  list->f_on_draw_cell = [this](const std::string&, std::int32_t column, std::int32_t,
                                std::int32_t x, std::int32_t y, std::int32_t, std::int32_t,
                                std::int32_t value, bool selected,
                                bool) { Draw_Piece_Card(column, selected, value, x, y); };
  list->f_on_cell_selected = [this](const std::string&, std::int32_t value, std::int32_t,
                                    std::int32_t,
                                    std::int32_t button) { Piece_Card_Clicked(value, button); };
  list->Set_Visible(true);
  Add_Child_Control(list.get());
  return list;
}

void TDC_Dlg_Combat_Strategic::Setup_Frame() {
  Set_Title(Strategic_Text(3));
  Load_Background(Path_Settings ? Path_Settings->Get_Dlg_Combat_Strategic_Bitmap() : "", Prefix);
  // The fifth argument is false here and true in the otherwise equal call in Show_End: the closing
  // button becomes available when the combat has ended.
  Setup_OK_Cancel_Buttons(std::string(), false, 0, Strategic_Text(4), false, 0);
  Set_Bottom_Button_Help(2, 1, Help_Section, 13, std::string(), 0);
  Hide_Panel_Buttons_1_To_9();
  Set_Title_Bar_Help(1, Help_Section, 1, std::string(), 0);
  for (const auto& region : Strategic_Help_Regions)
    Add_Help_Area_Region(1, Help_Section, region[0], std::string(), 0, region[1], region[2],
                         region[3], region[4]);
}

void TDC_Dlg_Combat_Strategic::Setup_Panel_Buttons() {
  // The first speed button alone gets the last flag. Its row has one step per tick, which agrees
  // with the initial value of f_steps_per_tick.
  for (const TStrategic_Speed& speed : Strategic_Speeds) {
    Setup_Panel_Button(speed.Button, true, Strategic_Text(speed.Caption), 4, 1,
                       speed.Button == First_Speed_Button);
    Set_Panel_Button_Help(speed.Button, 1, Help_Section, speed.Help, std::string(), 0);
  }
  // Start is the one button of the three enabled at first; pressing it enables the other two.
  // Captions and help follow the button number: button 19 takes caption 6 and help entry 11.
  // Show_End repeats this arithmetic and must stay in step.
  for (std::int32_t n = Start_Button; n <= Resume_Button; ++n) {
    Setup_Panel_Button(n, n == Start_Button, Strategic_Text(5 + n - Start_Button), 1, 0, false);
    Set_Panel_Button_Help(n, 1, Help_Section, 10 + n - Start_Button, std::string(), 0);
  }
}

// ==== The combat ====

void TDC_Dlg_Combat_Strategic::Set_Combat(std::int32_t planet, std::int32_t system, bool simulation,
                                          std::int32_t sector) {
  // Records what to fight and starts it at once. A planet that is found makes this a ground
  // combat, and its own system and sector replace the ones passed in. With planet 0, or an id that
  // is not found, the arguments stand and a space combat is set up.
  f_planet = planet;
  f_system = system;
  f_simulation = simulation;
  f_sector = sector;
  const TSpace_Object* object =
      planet > 0 && Space_Object_List ? Space_Object_List->Get_Object_By_ID(planet) : nullptr;
  f_ground = object != nullptr;
  if (object) {
    f_system = object->System;
    f_sector = object->Sector;
  }
  Start_Combat();
}

// Loads a combat but does not set it going: f_running stays false until the Start button, so
// Timer_Step leaves the pieces still. The order matters: global values, presenter, effects and an
// empty piece list are in place before the pieces are loaded, and the cards are made last from the
// loaded pieces.
void TDC_Dlg_Combat_Strategic::Start_Combat() {
  Strategic_Log("TDC_Dlg_Combat_Strategic.Start_Combat - Start");
  // Takes down a combat this window still has open, and returns at once if there is none.
  End_Combat();
  // Read before the global combat values are set up, so that End_Combat can put the player's own
  // setting back.
  f_saved_speed = Game_Settings ? Game_Settings->Combat_Speed : Combat_Speed;
  // The global values get a planet for a ground combat alone; an id that was not found is passed
  // on as 0.
  const std::int32_t planet = f_ground ? f_planet : 0;
  Init_Global_Combat_Values(f_system, f_sector, false, false, f_simulation, planet, 0, 0, false);
  // The end of this combat opens no ended dialog, and nothing is drawn in 3-D.
  f_previous_presenter = Set_Combat_Presenter(std::make_unique<TCombat_Null_Presenter>());
  if (Path_Settings)
    Load_Bitmap_Effects(Strategic_Effects_Group, true,
                        f_ground ? Path_Settings->Get_Ground_Combat_Effects_File()
                                 : Path_Settings->Get_Space_Combat_Effects_File());
  Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
  // From here End_Combat has something to take down and Finished may report the end.
  f_combat_open = true;
  if (f_ground) {
    Combat_Ground_Render_Create();
    Combat_Ground_Load_Draw_Objects(f_planet, false, false, 0, f_simulation);
  } else {
    Combat_Space_Render_Create();
    Combat_Space_Load_Draw_Objects(f_system, f_sector, false, false, f_simulation, 0);
  }
  Rebuild_Piece_Lists();
  Strategic_Log("TDC_Dlg_Combat_Strategic.Start_Combat - End");
}

// Undoes Start_Combat. It may be called at any time and more than once, since the open flag is
// cleared first and a second call returns at the test. The render side is destroyed before the
// global values and the piece list are let go.
void TDC_Dlg_Combat_Strategic::End_Combat() {
  if (!f_combat_open) return;
  Strategic_Log("TDC_Dlg_Combat_Strategic.End_Combat - Start");
  f_combat_open = false;
  f_running = false;
  Combat_Running = false;
  if (f_ground)
    Combat_Ground_Render_Destroy();
  else
    Combat_Space_Render_Destroy();
  Free_Global_Combat_Values();
  Combat_Draw_Object_List.reset();
  Strategic_Log("TDC_Dlg_Combat_Strategic.End_Combat - Remove Bitmap Effects");
  Free_Bitmap_Effects_Of_Group(Strategic_Effects_Group);
  // Gives back the presenter that Start_Combat set aside. The null presenter it replaces is
  // returned by the call and, not being kept, is destroyed.
  Set_Combat_Presenter(std::move(f_previous_presenter));
  // Closing the combat state resets the speed, so it comes back last.
  if (Game_Settings) Game_Settings->Combat_Speed = f_saved_speed;
  Strategic_Log("TDC_Dlg_Combat_Strategic.End_Combat - Master_Paint_ShipList");
  Host().Request_Ship_List_Sector_Reload();
  Strategic_Log("TDC_Dlg_Combat_Strategic.End_Combat - End");
}

// Combat_Ended is global state, so it counts only while this window has a combat open.
bool TDC_Dlg_Combat_Strategic::Finished() const {
  return f_combat_open && Combat_Ended;
}

// Must apply the same test as Rebuild_Piece_Lists: not removed and with a game object. Timer_Step
// compares this count with the one stored there, and if the two tests differed, the cards could be
// rebuilt after each step.
std::int32_t TDC_Dlg_Combat_Strategic::Count_Present_Pieces() {
  if (!Combat_Draw_Object_List) return 0;
  std::int32_t count = 0;
  for (std::int32_t i = 1; i <= Combat_Draw_Object_List->Count(); ++i)
    if (const TCombat_Draw_Object* piece = Combat_Draw_Object_List->Get_Piece(i))
      if (!piece->Is_Removed && piece->Get_Space_Object()) ++count;
  return count;
}

// The real elapsed time goes to the base window alone. The combat advances in fixed steps of 50
// ms, so the length of a tick does not change the size of a step.
void TDC_Dlg_Combat_Strategic::Timer_Step(double elapsed) {
  TDC_Dlg_Base_Main::Timer_Step(elapsed);
  // Pausing does not stop here: it clears Combat_Running and leaves f_running set, so the steps
  // below are still called during a pause.
  if (!f_running || !f_combat_open) return;
  // The end is tested before each step: if the combat ends in step 3 of 16, the other 13 are not
  // run.
  for (std::int32_t step = 0; step < f_steps_per_tick && !Combat_Ended; ++step) {
    if (f_ground) {
      Combat_Ground_Render::CombatTimerFired(Step_Ms);
      Combat_Ground_Render::CombatFrameMove();
    } else {
      Combat_Space_Render::CombatTimerFired(Step_Ms);
      Combat_Space_Render::CombatFrameMove();
    }
    const std::int32_t count = Count_Present_Pieces();
    // Rebuilding frees the portraits and makes them again from their files, so it waits until the
    // number of pieces changes. A destroyed piece that is not yet removed still counts and keeps
    // its card.
    if (count != f_shown_piece_count) Rebuild_Piece_Lists();
  }
}

// Speed buttons are handled first and work before the start, during a pause and after the end.
// Start, Pause and Resume do nothing once the combat is finished.
void TDC_Dlg_Combat_Strategic::Panel_Button_Clicked(std::int32_t button) {
  for (const TStrategic_Speed& speed : Strategic_Speeds)
    if (speed.Button == button) {
      Set_Combat_Speed(speed.Speed);
      // Speed and steps are set together, so going from button 14 to button 11 keeps speed 5 and
      // drops from 8 steps to 1.
      f_steps_per_tick = speed.Steps;
      return;
    }
  if (Finished()) return;
  if (button == Start_Button) {
    // f_running means the combat was started and has not been closed off; Combat_Running means its
    // time is moving now. Start sets both, and Pause and Resume change the second alone, which
    // lets the state line tell a paused combat from one not yet started.
    f_running = true;
    Combat_Running = true;
    Enable_Panel_Button(Start_Button, false);
    Enable_Panel_Button(Pause_Button, true);
    Enable_Panel_Button(Resume_Button, true);
  } else if (button == Pause_Button && f_running) {
    Combat_Running = false;
  } else if (button == Resume_Button && f_running) {
    Combat_Running = true;
  }
}

// ==== The cards ====

void TDC_Dlg_Combat_Strategic::Free_Portraits() {
  // A portrait entry may hold no surface, as when Load_Surfaces failed to make it again, so the
  // pointer is tested before Stop.
  for (TStrategic_Portrait& portrait : f_portraits)
    if (portrait.Surface) portrait.Surface->Stop();
  f_portraits.clear();
}

// Returns a 1-based number, so that 0 can mean no picture. Portraits are only appended until
// Free_Portraits clears them all, so a number held by a card stays good as long as the cards are
// cleared with them, as Rebuild_Piece_Lists does.
std::int32_t TDC_Dlg_Combat_Strategic::Portrait_For(const std::string& file) {
  if (file.empty()) return 0;
  for (std::size_t n = 0; n < f_portraits.size(); ++n)
    if (Strategic_Same_File(f_portraits[n].File, file)) return std::int32_t(n) + 1;
  if (!Game_Files::File_Exists(file) || !Display_Object) return 0;
  TStrategic_Portrait portrait;
  portrait.File = file;
  // The surface name carries the number the portrait is about to get; Load_Surfaces builds the
  // same name from index plus one.
  const std::string name = Portrait_Name + std::to_string(f_portraits.size() + 1);
  // On failure nothing is stored, so the numbering has no gap and the next card with this file
  // tries again.
  if (!Display_Object->Create_Surface(file, portrait.Surface, name, 0)) return 0;
  f_portraits.push_back(std::move(portrait));
  return std::int32_t(f_portraits.size());
}

// Works out once what the card's drawing would otherwise redo each time: the portrait number, the
// wrapped name and the width of each line. It then files the card with the attackers or the
// defenders according to its owner.
void TDC_Dlg_Combat_Strategic::Add_Card(const TCombat_Draw_Object& piece,
                                        const TSpace_Object& object) {
  TStrategic_Piece_Card card;
  card.Object_Id = object.Id;
  card.Piece_Id = piece.Piece_Id;
  card.Object_Kind = object.Get_Kind();
  card.Owner = object.Get_Owner_Empire();
  // A planet's card shows its type's picture; its second picture is the
  // wide surface view, which a card's square would squash.
  card.Portrait =
      Portrait_For(object.Get_Kind() == Space_Object_Kind::Planet ? object.Get_Picture_File(2)
                                                                  : object.Get_Portrait_File(2));
  std::vector<std::string> lines;
  // Without a drawing device the text cannot be measured. The card is still added, with a line
  // count of 0 and so no name drawn.
  if (f_direct_x) {
    TXDirectDrawBasicSurface& canvas = f_direct_x->RenderTarget();
    Fonts_Set_Main_Font(&canvas, Strategic_Card_Font);
    Fonts_Wrap_Text_To_List(&canvas, 0, 0, Strategic_Name_Width, 0, object.Get_Name(), 0, lines);
    // A card has room for four lines; a name that wraps to six loses the last two.
    card.Line_Count = std::int32_t(std::min<std::size_t>(lines.size(), card.Name_Lines.size()));
    for (std::int32_t i = 0; i < card.Line_Count; ++i) {
      card.Name_Lines[std::size_t(i)] = lines[std::size_t(i)];
      // Measured in the card font, the one Draw_Piece_Card uses, because the lines are
      // right-aligned by these widths.
      card.Line_Widths[std::size_t(i)] = Fonts_Text_Width(&canvas, lines[std::size_t(i)]);
    }
    canvas.ReleaseHandle();
  }
  f_entries.push_back(card);
  // Taken after the push, so the size is the new card's 1-based number: the first card is entry 1,
  // stored at index 0.
  const std::int32_t entry = std::int32_t(f_entries.size());
  (Combat_Is_Attacker_Empire(card.Owner) ? f_attackers : f_defenders)->Add_Image(entry);
}

// The lists hold entry numbers and the cards hold portrait numbers, so all of them are emptied
// together before anything is numbered anew. With no piece list the window is left with empty
// lists and a count of 0.
void TDC_Dlg_Combat_Strategic::Rebuild_Piece_Lists() {
  f_attackers->Clear_Items();
  f_defenders->Clear_Items();
  Free_Portraits();
  f_entries.clear();
  f_shown_piece_count = 0;
  if (!Combat_Draw_Object_List) return;
  f_entries.reserve(std::size_t(Combat_Draw_Object_List->Count()) + 1);
  for (std::int32_t i = 1; i <= Combat_Draw_Object_List->Count(); ++i) {
    const TCombat_Draw_Object* piece = Combat_Draw_Object_List->Get_Piece(i);
    const TSpace_Object* object = piece && !piece->Is_Removed ? piece->Get_Space_Object() : nullptr;
    if (!object) continue;
    // Counted here for the comparison in Timer_Step; one is added for each card made.
    ++f_shown_piece_count;
    Add_Card(*piece, *object);
  }
}

// Opens a report for mouse button 1 on a valid entry and ignores anything else.
void TDC_Dlg_Combat_Strategic::Piece_Card_Clicked(std::int32_t entry, std::int32_t button) {
  if (button != 1 || entry < 1 || entry > std::int32_t(f_entries.size()) ||
      !Combat_Draw_Object_List)
    return;
  const TStrategic_Piece_Card& card = f_entries[std::size_t(entry) - 1];
  // The card keeps an id, not a pointer, because the piece may have gone since the card was made;
  // it is looked up again at each click and each drawing.
  const TCombat_Draw_Object* piece = Combat_Draw_Object_List->Get_Piece_By_Id(card.Piece_Id);
  // A destroyed piece has no report to show.
  if (!piece || piece->Is_Destroyed) return;
  TReport_Request request;
  request.Viewing_Empire = std::uint16_t(Current_Empire_Number);
  request.Report_Kind = 33;
  request.Object_Id = card.Piece_Id;
  // Owner and position come from the game object as it is now, not from the card. Without an
  // object these fields keep their defaults.
  if (const TSpace_Object* object = piece->Get_Space_Object()) {
    request.Owning_Empire = object->Get_Owner_Empire();
    request.Value_1 = object->System;
    request.Value_2 = object->Sector;
  }
  Open_Report_Frame(request);
}

std::int32_t TDC_Dlg_Combat_Strategic::Status_Bar_Lit(double current, double maximum) {
  if (maximum < 1) return 0;
  // Adding 0.999 before cutting off the fraction rounds up, so a nearly empty bar still shows a
  // segment. With a maximum of 200 a unit is worth 0.12 segments: 1 gives 1.119 and lights 1, 50
  // gives 6.999 and lights 6, and 0 gives 0.999 and lights none. The clamp holds negative values
  // at 0 and values above the maximum at 24.
  const float step = float(Bar_Segments / maximum);
  return std::clamp(std::int32_t(std::trunc(current * step + 0.999)), 0, Bar_Segments);
}

void TDC_Dlg_Combat_Strategic::Draw_Status_Bar(double current, double maximum, std::int32_t style,
                                               std::int32_t y, std::int32_t x) {
  // A maximum below 1 draws no bar at all, not even a grey one, so a piece without shields shows
  // an empty space there.
  if (maximum < 1 || !Display_Object) return;
  const std::int32_t lit = Status_Bar_Lit(current, maximum);
  for (std::int32_t i = 1; i <= Bar_Segments; ++i) {
    // Segments start 2 pixels apart, so the 24th begins 46 pixels right of the first. Those past
    // the lit count are filled in grey.
    const std::int32_t left = x + 2 * (i - 1);
    if (i <= lit)
      Display_Object->Draw_Bar_Piece(left, y, false, style);
    else
      Display_Object->Fill_Rect_RGB(RECT{left, y, left + 1, y + 5}, 64, 64, 64);
  }
}

// Draws from back to front: selection, owner's picture, portrait, status bars, then text. The
// entry is checked because it comes from the list control and indexes f_entries.
void TDC_Dlg_Combat_Strategic::Draw_Piece_Card(std::int32_t column, bool selected,
                                               std::int32_t entry, std::int32_t x, std::int32_t y) {
  if (entry < 1 || entry > std::int32_t(f_entries.size()) || !Combat_Draw_Object_List ||
      !Display_Object || !f_direct_x)
    return;
  const TStrategic_Piece_Card& card = f_entries[std::size_t(entry) - 1];
  // The card in column 3 is highlighted one pixel wider than the others.
  if (selected)
    Display_Object->Fill_Rect_RGB(
        RECT{x, y, x + Card_Width + (column == 3 ? 1 : 0), y + Card_Height}, 100, 100, 100);
  const TSpace_Object* object =
      Space_Object_List ? Space_Object_List->Get_Object_By_ID(card.Object_Id) : nullptr;
  // The owner is read live where the object still exists; the one saved on the card serves once it
  // is gone.
  Strategic_Draw_Owner(x, y, object ? object->Get_Owner_Empire() : card.Owner);
  if (card.Portrait > 0 && card.Portrait <= std::int32_t(f_portraits.size()))
    if (const TXDirectDrawSurface* portrait =
            f_portraits[std::size_t(card.Portrait) - 1].Surface.get())
      Display_Object->Draw_Surface_Stretched(RECT{x + 46, y, x + 110, y + 64}, portrait->DDBS(),
                                             RECT{0, 0, portrait->Width, portrait->Height});
  const TCombat_Draw_Object* piece = Combat_Draw_Object_List->Get_Piece_By_Id(card.Piece_Id);
  // A piece that is destroyed or no longer found keeps its card, with a text in place of the three
  // bars.
  const bool gone = !piece || piece->Is_Destroyed;
  if (!gone) {
    // Shields, armor and structure are stacked 6 pixels apart, at 25, 31 and 37 below the card's
    // top; grey segments are 5 high, which leaves a pixel between the bars.
    Draw_Status_Bar(std::min(piece->Get_Shields(), piece->Get_Maximum_Shields()),
                    piece->Get_Maximum_Shields(), 5, y + 25, x + 1);
    Draw_Status_Bar(piece->Get_Armor(), piece->Get_Maximum_Armor(), 6, y + 31, x + 1);
    Draw_Status_Bar(piece->Get_Current_Structure(), piece->Get_Maximum_Structure(), 1, y + 37,
                    x + 1);
  }
  TXDirectDrawBasicSurface& canvas = f_direct_x->RenderTarget();
  Fonts_Set_Main_Font(&canvas, Strategic_Card_Font);
  for (std::int32_t i = 0; i < card.Line_Count; ++i)
    Fonts_Draw_Text(&canvas, x + Card_Width - card.Line_Widths[std::size_t(i)],
                    y + Strategic_Name_Line * i - 2, card.Name_Lines[std::size_t(i)]);
  if (gone) Fonts_Draw_Text(&canvas, x, y + 30, Strategic_Text(17));
  canvas.ReleaseHandle();
}

// ==== Drawing and layout ====

bool TDC_Dlg_Combat_Strategic::Load_Surfaces() {
  if (!TDC_Dlg_Base_Main::Load_Surfaces()) return false;
  bool result = true;
  // Surfaces are made again in place, each at its old index and under its old name, so the
  // portrait numbers on the cards stay valid and the cards need no rebuilding.
  for (std::size_t n = 0; n < f_portraits.size(); ++n) {
    TStrategic_Portrait& portrait = f_portraits[n];
    if (portrait.Surface) portrait.Surface->Stop();
    portrait.Surface.reset();
    result =
        Display_Object && Display_Object->Create_Surface(portrait.File, portrait.Surface,
                                                         Portrait_Name + std::to_string(n + 1), 0);
  }
  return result;
}

// List positions are offsets from the window's corner, so they are set again whenever the window
// lays out its contents. The names and sizes must match those Make_List was given.
void TDC_Dlg_Combat_Strategic::Place_Lists() {
  if (f_attackers)
    f_attackers->Set_Name_And_Bounds(Attackers_Name, f_left + Attackers_Left, f_top + Lists_Top,
                                     List_Width, List_Height);
  if (f_defenders)
    f_defenders->Set_Name_And_Bounds(Defenders_Name, f_left + Defenders_Left, f_top + Lists_Top,
                                     List_Width, List_Height);
}

void TDC_Dlg_Combat_Strategic::Position_Contents() {
  Place_Lists();
}

void TDC_Dlg_Combat_Strategic::Enable_All_Controls(bool enable) {
  TDC_Dlg_Base_Main::Enable_All_Controls(enable);
  for (TDC_Image_List* list : {f_attackers.get(), f_defenders.get()})
    if (list) {
      list->f_hover_highlight = enable;
      list->Set_Enabled(enable);
    }
}

// Draws in two passes, pictures and then names, and hands back the number of names so that the
// clock can be placed below them. When it returns early, rows is 0 and the clock moves up to the
// first row.
void TDC_Dlg_Combat_Strategic::Draw_Empires(std::int32_t& rows) {
  rows = 0;
  if (!Combat_Draw_Object_List || !f_direct_x) return;
  const TDlg_Combat_Empires present = Mark_Piece_Owners();
  const TDlg_Combat_Alliances alliances = Dlg_Combat_Alliance_Pictures(present);
  std::int32_t k = 0;
  for (int e = 1; e <= Dlg_Combat_Empire_Slots; ++e) {
    if (!present[std::size_t(e)] || !Display_Object) continue;
    // k advances for present empires alone, so absent numbers leave no gap: with empires 2, 5 and
    // 7 present the pictures stand at 100, 122 and 144 below the window's top.
    const std::int32_t y = f_top + 100 + Strategic_Empire_Row * k++;
    if (alliances[std::size_t(e)] > 0)
      Display_Object->Draw_Alliance_Main_Bitmap(f_left + 28, y, alliances[std::size_t(e)], 3,
                                                false);
    else
      Display_Object->Draw_Empire_Main_Bitmap(f_left + 28, y, e, 3, false);
  }
  TXDirectDrawBasicSurface& canvas = f_direct_x->RenderTarget();
  Fonts_Set_Main_Font(&canvas, Strategic_Value_Font);
  for (int e = 1; e <= Dlg_Combat_Empire_Slots; ++e)
    if (const TEmpire* empire = present[std::size_t(e)] ? Strategic_Empire(e) : nullptr)
      Fonts_Draw_Text(&canvas, f_left + 61, f_top + 100 + Strategic_Empire_Row * rows++,
                      empire->Get_Empire_Full_Name());
  canvas.ReleaseHandle();
}

// Uses f_direct_x without a test; Draw_Contents, its caller, has already returned if there is
// none.
void TDC_Dlg_Combat_Strategic::Draw_Clock_And_State(std::int32_t rows) {
  TXDirectDrawBasicSurface& canvas = f_direct_x->RenderTarget();
  // Starts where the empire rows stop: after three rows this is 166 below the window's top, and
  // the heading comes 8 lower.
  const std::int32_t y = f_top + 100 + Strategic_Empire_Row * rows;
  Fonts_Set_Main_Font(&canvas, Strategic_Heading_Font);
  Fonts_Draw_Text(&canvas, f_left + 24, y + 8, Strategic_Text(11));
  Fonts_Set_Main_Font(&canvas, Strategic_Value_Font);
  // Hours, minutes and seconds take two digits and milliseconds three, for example "01:02:03:045".
  const std::string clock =
      Strategic_Digits(Combat_Clock_Hours, 2) + ":" + Strategic_Digits(Combat_Clock_Minutes, 2) +
      ":" + Strategic_Digits(Combat_Clock_Seconds, 2) + ":" + Strategic_Digits(Combat_Clock_Ms, 3);
  Fonts_Draw_Text(&canvas, f_left + 28, y + 22, Tenths_To_Text(Current_Game_Date) + "  " + clock);
  // Stays 0, and draws no state line, until Start is pressed. The end is tested first and so wins
  // over running or paused.
  int state = 0;
  if (Finished())
    state = 14;
  else if (f_running)
    state = Combat_Running ? 15 : 16;
  if (state > 0) {
    Fonts_Set_Main_Font(&canvas, Strategic_Heading_Font);
    Fonts_Set_Color(&canvas, Strategic_White);
    Fonts_Draw_Text(&canvas, f_left + 24, y + 52, Strategic_Text(state));
  }
  canvas.ReleaseHandle();
}

void TDC_Dlg_Combat_Strategic::Show_End() {
  // Draw_Contents calls this on each drawing after the end; the flag lets the buttons be set up
  // once.
  if (f_end_shown) return;
  f_end_shown = true;
  f_running = false;
  Combat_Running = false;
  Setup_OK_Cancel_Buttons(std::string(), false, 0, Strategic_Text(4), true, 0);
  Set_Bottom_Button_Help(2, 1, Help_Section, 13, std::string(), 0);
  // Start, Pause and Resume are set up again as disabled, with the same captions and help as at
  // creation.
  for (std::int32_t n = Start_Button; n <= Resume_Button; ++n) {
    Setup_Panel_Button(n, false, Strategic_Text(5 + n - Start_Button), 1, 0, false);
    Set_Panel_Button_Help(n, 1, Help_Section, 10 + n - Start_Button, std::string(), 0);
  }
}

void TDC_Dlg_Combat_Strategic::Draw_Contents() {
  if (!f_direct_x) return;
  if (Combat_Draw_Object_List) {
    const RECT map{f_left + Map_Left, f_top + Map_Top, f_left + Map_Left + Map_Width,
                   f_top + Map_Top + Map_Height};
    // The frame reaches 2 pixels beyond the map on each side, from 326, 5 to 1019, 286 within the
    // window. That is the area of help region 3, so moving the map means changing that table too.
    const RECT frame{map.left - 2, map.top - 2, map.right + 2, map.bottom + 2};
    float x0 = 0, y0 = 0, z = 0;
    if (Display_Object) Display_Object->Compute_Combat_Grid_Extent(x0, y0, z);
    Draw_Combat_Overview_Map(f_direct_x, map.left, map.top, true, false, frame, map);
  }
  std::int32_t rows = 0;
  Draw_Empires(rows);
  TXDirectDrawBasicSurface& canvas = f_direct_x->RenderTarget();
  Fonts_Set_Main_Font(&canvas, Strategic_Heading_Font);
  Fonts_Draw_Text(&canvas, f_left + 24, f_top + 44, Strategic_Text(8));
  Fonts_Set_Main_Font(&canvas, Strategic_Value_Font);
  // A system that is not found gives an empty name, and the rest of the line is still drawn.
  const TSystem* system = System_List ? System_List->Get_System(f_system) : nullptr;
  Fonts_Draw_Text(&canvas, f_left + 28, f_top + 58,
                  (system ? system->Name : std::string()) + " " + Strategic_Text(9) + " " +
                      TGame_Settings::Get_Location_Text(f_sector));
  Fonts_Set_Main_Font(&canvas, Strategic_Heading_Font);
  Fonts_Draw_Text(&canvas, f_left + 24, f_top + 80, Strategic_Text(10));
  canvas.ReleaseHandle();
  Draw_Clock_And_State(rows);
  // The end is noticed here rather than in Timer_Step, so the closing button opens up with the
  // first drawing after the combat has ended.
  if (Finished()) Show_End();
}
