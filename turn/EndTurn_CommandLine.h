#pragma once

// The program's command line: "<game file> <password> [-plrstop] [-moddir
// <game type>]" processes the host's side of a simultaneous turn with no
// window and ends the program with an exit code.

#include <cstdint>
#include <string>
#include <vector>

#include "core/Host_Interface.h"

// How a run of the command line ends.
namespace Exit_Code {
inline constexpr int Processed = 0;
inline constexpr int Missing_File = 1;
inline constexpr int Wrong_Password = 2;
inline constexpr int Not_Loaded = 3;
// The turn was processed, but its next game file could not be saved.
inline constexpr int Save_Failed = 4;
// The game's lock could not be had: another run is processing this game's
// turn, or its lock file cannot be opened (a link, a folder in its place, a
// folder without write access); nothing was read or changed.
inline constexpr int Busy = 5;
// The rules data of the game's type (a data file of the install) did not
// load; the game file was not blamed.
inline constexpr int Rules_Not_Loaded = 6;
}  // namespace Exit_Code

// Checks the parameters (1 the game file, 2 the password, then in any
// order "-plrstop" and "-moddir" with a game-type folder, which may also
// follow "-moddir " inside one parameter), loads the game and, for a
// simultaneous game, starts the host processing of its turn; the turn goes
// on through the master state machine, with its files beside the game file
// named. A missing file, a failed load and a wrong password set the exit
// code 1, 3 and 2 and request the close; so does a game whose lock another
// run holds (5) and a load that failed on the rules data (6, the data file
// and the reason told). A game-type folder that names no game type and order files
// left unread under "-plrstop" are told on the error output. Always false.
bool Process_Command_Line(const std::vector<std::string>& parameters);

// Whether the folder is a game type: a bare folder name (no path, no "..")
// inside the game types folder holding a definition file that loads; its
// name then goes into game_type_name.
bool Check_Mod_Folder(const std::string& folder, std::string& game_type_name);

// The host of a run without windows: messages go to the error output, and
// the close request is noted for the frames below. Combats run in the
// background drivers; one where only computer players fight keeps no log
// and takes the long steps. The ground combat running is stepped by the
// frames below.
class TCommand_Line_Host : public THost {
 public:
  void Request_Close() override { m_close_requested = true; }
  bool Close_Requested() const { return m_close_requested; }

  bool Start_Background_Space_Combat(std::int32_t system, std::int32_t sector,
                                     bool all_computer) override;
  bool Step_Background_Space_Combat(double elapsed_ms) override;
  bool Start_Background_Ground_Combat(std::int32_t system, std::int32_t sector,
                                      std::int32_t planet_id, bool all_computer) override;
  // One frame of the running ground combat; nothing when none runs.
  void Step_Ground_Combat(double elapsed_ms);
  bool Ground_Combat_Running() const { return m_ground_combat_running; }

 private:
  bool m_close_requested = false;
  bool m_ground_combat_running = false;
};

// Applies the master state machine's requests frame by frame until the host
// is asked to close, stepping its ground combat while one runs; false when
// the flow comes to rest without that request (nothing more would happen).
bool Run_Command_Line_Frames(TCommand_Line_Host& host);

// The host's turn from the command line, start to end: the parameters are
// processed and the frames run until the close; the program's exit code
// (a flow that stops short of the next turn's save has not processed it).
int Run_Command_Line_Turn(const std::vector<std::string>& parameters, TCommand_Line_Host& host);
