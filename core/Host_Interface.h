#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The drawing helper's view values, saved with the game.
struct TView_Values {
  std::array<float, 6> Values{};
  float X = 0, Y = 0, Z = 0;
  std::uint16_t Word = 0;
};

// What a stellar-manipulation animation starts with: the kind, the vehicle
// (0 for none) and the object acted on (0 for none), where it happens and
// the second place it reaches, the owner, whether no vehicle performs it,
// whether a player watches it, whether a replay runs it, and two further
// values of the kind.
struct TManipulation_Start {
  std::uint8_t Kind = 0;
  std::int32_t Vehicle_Id = 0, Target_Id = 0;
  std::int32_t Origin_System = 0, Origin_Location = 0;
  std::int32_t Destination_System = 0, Destination_Location = 0;
  std::uint16_t Owner = 0;
  bool No_Performer = false, Watched = false, Replayed = false;
  std::int32_t Value_1 = 0, Value_2 = 0;
};

// The model layer reaches the screen (message boxes, load-error lists,
// progress, pictures, the system view and the main screen) only through this
// interface. The game installs its own host at start; tests and the
// command-line turn processing run with the null host, which writes reports
// to standard error and answers everything else so that play goes on with no
// display: nothing to show, nothing that failed, every effect already over.
class THost {
 public:
  virtual ~THost() = default;

  // A report of several lines under a title (load-error reports).
  virtual void Show_List(const std::string& title, const std::vector<std::string>& lines);
  // A plain message with a title.
  virtual void Show_Message(const std::string& title, const std::string& text);
  // A message whose answer goes to the callback with the value; the null host
  // shows nothing and never calls back.
  virtual void Show_Message_With_Callback(const std::string& title, const std::string& text,
                                          int value,
                                          std::function<void(int answer, int value)> callback);

  // The texture cache: the slot of the image file of that kind, loaded on
  // first use; 0 when there is no cache or the file cannot be loaded.
  virtual int Load_Texture(const std::string& /*path*/, int /*kind*/, bool /*flag*/) { return 0; }
  // Opens the tutorial window on the given page of the running scenario.
  virtual void Show_Tutorial_Window(int /*page*/) {}
  // Closes the tutorial window; false when it was not open.
  virtual bool Close_Tutorial_Window() { return false; }

  // The display managers (drawing helper, texture cache, model-class list,
  // model cache, draw-object list) and the sound system, which exist only
  // while the display runs. Restore brings textures and surfaces back after
  // the device was lost and answers whether that succeeded (true when there
  // is nothing to restore).
  virtual void Create_Display_Managers() {}
  virtual bool Restore_Display_Managers() { return true; }
  virtual void Free_Display_Managers() {}

  // ---- Pictures the drawing helper keeps for empires and alliances ----
  // Frees and reloads one empire's pictures; false when one could not be
  // loaded.
  virtual bool Reload_Empire_Bitmaps(int /*empire*/) { return true; }
  // Loads an alliance's flag picture (ids 1..10) and takes the alliance colour
  // from it; false when the picture file does not exist.
  virtual bool Load_Alliance_Flag(int /*alliance*/) { return true; }
  // Loads the alliance's three flag textures.
  virtual void Load_Alliance_Textures(int /*alliance*/) {}
  // A combat simulator's empire of the slot (1..4) gets its pictures; its
  // pictures and its race's (by index) are freed again.
  virtual void Load_Simulator_Empire_Pictures(int /*slot*/, int /*empire*/) {}
  virtual void Free_Simulator_Empire_Pictures(int /*empire*/, int /*race_index*/) {}

  // The view values the saved game carries; the null host keeps what it is
  // given.
  virtual TView_Values Get_View_Values() { return m_view_values; }
  virtual void Set_View_Values(const TView_Values& values) { m_view_values = values; }
  // Step 1..6 of the drawing helper's picture reload; true when it loaded.
  virtual bool Load_Picture_Step(int /*step*/) { return true; }
  // The drawing helper drops its empire and alliance pictures so that they
  // load anew; false when that failed.
  virtual bool Drop_Empire_And_Alliance_Pictures() { return true; }

  // ---- The progress window the host shows during long work ----
  virtual void Set_Progress_Text(const std::string& /*text*/) {}
  // 0..100.
  virtual void Set_Progress_Percent(int /*percent*/) {}

  // ---- The system view ----
  // Starts the warp effect (1 departure, 2 arrival) on the object's draw
  // object; false when the object has none.
  virtual bool Start_Warp_Effect(std::int32_t /*object_id*/, int /*kind*/) { return false; }
  // True when the effect has finished or the object has no draw object.
  virtual bool Is_Warp_Effect_Done(std::int32_t /*object_id*/) { return true; }
  // The mine explosion in the sector.
  virtual void Play_Mine_Explosion(std::int32_t /*system*/, std::int32_t /*sector*/) {}
  // The view of the current system is built anew.
  virtual void Rebuild_System_View() {}

  // ---- The movement replay's scene ----
  // Advances the animations of the system view's draw objects.
  virtual void Advance_Draw_Object_Animations(double /*elapsed_ms*/) {}
  // A timed text marker shown for time_ms at the place; height is the
  // place's third coordinate before the marker's own vertical offset.
  virtual void Add_Timed_Text_Marker(const std::string& /*text*/, float /*x*/, float /*y*/,
                                     float /*height*/, double /*time_ms*/) {}
  // Whether a draw object still shows a timed text marker.
  virtual bool Is_Timed_Marker_Shown() { return false; }

  // ---- Sound ----
  // Plays sound effect n (1..39).
  virtual void Play_Sound_Effect(int /*n*/) {}

  // ---- The main screen ----
  // The ship list reloads the objects of the current sector.
  virtual void Request_Ship_List_Sector_Reload() {}
  // The ship list selects the item (kind value and 16-bit value).
  virtual void Request_Ship_List_Select(std::int32_t /*item*/, std::int16_t /*item_value*/) {}
  // The ship list's report on its selected object is written anew.
  virtual void Refresh_Ship_List_Report() {}
  // The items selected in the ship list: parallel lists of item kinds and ids.
  virtual void Get_Ship_List_Selection(std::vector<std::int32_t>& kinds,
                                       std::vector<std::int32_t>& ids) {
    kinds.clear();
    ids.clear();
  }
  // The main screen shows the planet and opens the colony-type window for it
  // (none while one is open); false when there is no main screen, and then
  // the colony takes the default type at once.
  virtual bool Open_Colony_Type_Window(std::int32_t /*planet_id*/) { return false; }
  // The movement progress in percent.
  virtual void Set_Movement_Progress(int /*percent*/) {}
  // A space combat is on screen (or its strategy window is open).
  virtual bool Is_Combat_Shown() { return false; }
  // Whether a main screen exists to show messages that wait for the player.
  virtual bool Main_Screen_Exists() { return false; }
  // Opens the window that starts the space combat in the sector on screen.
  virtual void Launch_Combat_Start_Dlg(std::int32_t /*system*/, std::int32_t /*sector*/) {}
  // The end-of-turn progress in percent (-1 hides the bar) and the message
  // shown between turns.
  virtual void Set_End_Turn_Progress(int /*percent*/) {}
  virtual void Set_Between_Turns_Message(const std::string& /*text*/) {}
  // Hides the movement and combat progress bars.
  virtual void Hide_Turn_Progress_Bars() {}
  // Draws one whole frame of the main screen.
  virtual void Draw_Main_Frame() {}
  // Lets the window handle the events waiting for it.
  virtual void Process_Pending_Events() {}

  // ---- The game flow ----
  // Whether the main screen exists; without it no window of the flow opens.
  virtual bool Has_Main_Screen() { return false; }
  // The main screen's display mode (0..15) and its between-players text (0
  // none, 1 the end of the turn is under way).
  virtual void Set_Display_Mode(int /*mode*/) {}
  virtual void Set_Wait_Text(int /*text*/) {}
  // A human player gets the screen: panels shown, busy states cleared.
  virtual void Show_Player_Screen() {}
  // Rebuilds the scene of the current system; while a movement replay runs
  // the scene is made from the replay's copies.
  virtual void Rebuild_Current_System_Display() {}
  // While a movement replay runs: the draw object of one replay copy made
  // anew (the stellar-manipulation animations change copies one by one).
  virtual void Rebuild_Replay_Object(std::int32_t /*object_id*/) {}
  // Opens the start menu, or ends the program when there is no main screen.
  virtual void Open_Start_Menu() {}
  virtual void Request_Close() {}
  // The login window of the player; its successful close begins the
  // player's turn.
  virtual void Open_Login_Window(int /*player*/) {}
  // Notifications at the start of a human player's turn.
  virtual void Show_Tutorial_For_Date(int /*date*/, int /*player*/) {}
  virtual void Open_Event_Log() {}
  virtual void Open_Finale_Window(int /*player*/, int /*reason*/) {}
  // The music playing (empty when none) and the start of a random in-game
  // track.
  virtual std::string Get_Playing_Music() { return {}; }
  virtual void Start_Game_Music() {}
  // The network lobby of the host or of a player, and the host lobby's news
  // that the turn has been processed.
  virtual void Open_Network_Lobby(bool /*host*/) {}
  virtual void Notify_Host_Turn_Processed() {}
  // The progress window of a reload between players.
  virtual void Open_Progress() {}
  virtual void Close_Progress() {}
  // The host processing's progress window with its text; false when none
  // opened. Its bar moves with Set_Progress_Percent until it is closed.
  virtual bool Open_Host_Progress(const std::string& /*text*/) { return false; }
  virtual void Close_Host_Progress() {}
  // The players' order files before the host reads them: per player the
  // file's name, its player's kind (1 human, 2 computer-played, 3
  // eliminated) and the file's state (1 present, 2 not needed, 0 missing).
  // Going on calls the state machine's Continue_After_File_List.
  virtual void Launch_Player_Order_Files_Dlg(const std::vector<std::string>& /*names*/,
                                             const std::vector<int>& /*kinds*/,
                                             const std::vector<int>& /*states*/) {}
  // The warnings the read order files gave (refused designs); going on
  // calls the state machine's Continue_After_Warning_List.
  virtual void Launch_Player_Order_Files_Dlg_Names_Only(
      const std::vector<std::string>& /*warnings*/) {}

  // ---- Combat ----
  // Starts the space combat of the sector in the background; true when it
  // started (the null host fights nothing).
  virtual bool Start_Background_Space_Combat(std::int32_t /*system*/, std::int32_t /*sector*/,
                                             bool /*all_computer*/) {
    return false;
  }
  // Steps the background space combat; true while it still runs.
  virtual bool Step_Background_Space_Combat(double /*elapsed_ms*/) { return false; }
  // Starts the ground combat at the planet in the background; true when it
  // started (the null host fights nothing).
  virtual bool Start_Background_Ground_Combat(std::int32_t /*system*/, std::int32_t /*sector*/,
                                              std::int32_t /*planet_id*/, bool /*all_computer*/) {
    return false;
  }
  // Offers the ground combat at the planet on the main screen; false when no
  // screen shows it (it then runs in the background).
  virtual bool Show_Ground_Combat(std::int32_t /*planet_id*/) { return false; }

 private:
  TView_Values m_view_values;
};

// The installed host; the null host until another is installed.
THost& Host();

// Replaces the installed host; nullptr brings back the null host.
void Install_Host(std::unique_ptr<THost> host);
