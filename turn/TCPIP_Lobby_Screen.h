#pragma once

// What a network lobby asks of the window that shows it and of the game
// behind that window: messages, questions and lists on screen, sounds, and
// the game's set-up, empire, generation, processing, loading and saving
// steps. The defaults do nothing and fail, as a lobby without a screen.

#include <string>
#include <vector>

class TTCPIP_Lobby_Screen {
 public:
  virtual ~TTCPIP_Lobby_Screen() = default;

  // ---- On screen ----
  virtual void Show_Message(const std::string& /*title*/, const std::string& /*text*/) {}
  // A yes/no question; the answer comes back to the lobby's Question_Answered.
  virtual void Ask_Question(int /*question*/, const std::string& /*title*/,
                            const std::string& /*text*/) {}
  // A line of text to type; the answer comes back to Input_Answered.
  virtual void Ask_Input(int /*input*/, const std::string& /*title*/, const std::string& /*text*/,
                         const std::string& /*line*/, const std::string& /*initial*/,
                         bool /*masked*/) {}
  // A list to choose from; the choice comes back to Selection_Made.
  virtual void Open_Selection(int /*kind*/, const std::string& /*title*/,
                              const std::vector<std::string>& /*items*/) {}
  // A list of recent entries to choose from or add to; the answer comes back
  // to Input_Answered.
  virtual void Open_List_Edit(int /*input*/, const std::string& /*title*/,
                              const std::string& /*text*/, const std::string& /*line*/,
                              const std::vector<std::string>& /*items*/,
                              const std::string& /*initial*/) {}
  virtual void Play_Sound(int /*effect*/) {}
  // Texts, lists or buttons changed.
  virtual void Lobby_Changed() {}
  // Restores the program and brings it to the front when it is not the
  // active application.
  virtual void Raise_Window() {}
  virtual void Close_Window(int /*result*/) {}
  // The game set-up window in lobby mode; its close comes back to
  // Game_Setup_Closed. False when it could not open.
  virtual bool Open_Game_Setup(bool /*opened_by_host*/) { return false; }

  // ---- The game ----
  virtual bool Write_Game_Setup_File(const std::string& /*path*/) { return false; }
  virtual bool Read_Game_Setup_File(const std::string& /*path*/) { return false; }
  // The full name of the empire in an empire file; empty when it cannot be
  // read.
  virtual std::string Read_Empire_Name(const std::string& /*path*/) { return {}; }
  // Reads the empire file into the game's empire of that number, with a
  // race of its own and the player's name; false when it cannot be read.
  virtual bool Load_Empire_File(const std::string& /*path*/, int /*number*/,
                                const std::string& /*player_name*/) {
    return false;
  }
  // Adds the computer empires the game options ask for.
  virtual void Add_Computer_Empires() {}
  // Starts generating the game; its end comes back to Host_Generation_Done.
  virtual void Start_Generation(bool /*new_galaxy*/) {}
  // Starts processing the turn from the order files; false when it cannot.
  virtual bool Start_Host_Processing() { return false; }
  // Saves the new game; its path, empty when it could not be saved.
  virtual std::string Save_New_Game() { return {}; }
  virtual bool Load_Game(const std::string& /*path*/) { return false; }
  // Writes empire 1 and its race as the empire file.
  virtual bool Write_Current_Empire_File(const std::string& /*path*/) { return false; }
  // The empire's turn begins on this machine: it becomes the current empire
  // and the view goes where it last was.
  virtual void Begin_Empire_Turn(int /*empire*/) {}
  virtual std::string Game_Date_Text() { return {}; }
};
