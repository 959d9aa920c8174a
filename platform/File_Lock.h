#pragma once

// An exclusive lock one process holds on a file while it works on it, so that
// a second process that would work on the same file learns so at once. The
// lock is taken on a lock file of its own beside the file (the file itself may
// be replaced while the lock is held); it goes with the object or the process.

#include <string>

namespace Game_Files {

class TFile_Lock {
 public:
  enum class State {
    Held,         // this object holds the lock
    Busy,         // another holder has it
    Unavailable,  // the lock file could not be made or opened (a folder without
                  // write access, a folder or a pipe in its place)
    Linked        // a symbolic link stands in its place (never followed)
  };

  // Takes the lock on the game path's lock file, without waiting.
  explicit TFile_Lock(const std::string& game_path);
  ~TFile_Lock();
  TFile_Lock(const TFile_Lock&) = delete;
  TFile_Lock& operator=(const TFile_Lock&) = delete;

  State Get_State() const { return m_state; }

 private:
  int m_fd = -1;
  State m_state = State::Unavailable;
};

// The lock file that guards the game path: its name with ".lock" added.
std::string Lock_File_Name(const std::string& game_path);

}  // namespace Game_Files
