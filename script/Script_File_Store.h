#pragma once

// Compiled scripts kept between runs. The computer players run the same
// script file once each per turn; reading and building its code tree every
// time costs more than many runs. A program is read once and kept with the
// bytes of its file: while the file holds the same bytes, a run gets the kept
// program set back to how loading left it, which runs exactly as a freshly
// read one. A run that ended with an error gives nothing back, so its
// program is read anew.

#include <memory>
#include <string>
#include <unordered_map>

class TScript_File;

class TScript_File_Store {
 public:
  // The program of the file at the game path for one run, or nullptr when it
  // cannot be loaded (the message then says so, as TScript_File's loading
  // does). A program already out for a run of the same file is not shared: a
  // second one is read.
  std::unique_ptr<TScript_File> Take(const std::string& path, std::string& message);
  // Ends the program's run: kept when the run ended well, else freed with
  // what was kept for its file. A program not taken from here for that path
  // is freed.
  void Give_Back(const std::string& path, std::unique_ptr<TScript_File> file, bool ran_well);
  // Frees every kept program that is not out for a run.
  void Clear();

 private:
  struct TKept {
    std::string Bytes;                   // of the file the program was read from
    std::string Slot_Table;              // the slot table as loading left it
    std::unique_ptr<TScript_File> File;  // nullptr while out for a run
    const TScript_File* Out = nullptr;   // the program out for a run
  };
  // Files kept at most; past it the kept programs not out are freed.
  static constexpr std::size_t Kept_Limit = 16;

  std::unique_ptr<TScript_File> m_Read(const std::string& bytes, std::string& slot_table) const;

  std::unordered_map<std::string, TKept> m_kept;
};

// The store the game's script runs use.
TScript_File_Store& Script_File_Store();
