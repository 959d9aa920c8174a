// The general selection launcher: the one way a window asks the player to
// choose a name or a value of a kind, in the main screen's selection list
// windows (or lets the program pick one at random), with the answer handed
// to the caller's callback; and the fixed or random line of a list file that
// the computer players' set-up takes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The main screen's two selection list windows, opened with caller value 0
// (the value that hands their answer back to this launcher).
struct TGeneral_Selection_Windows {
  std::function<void(const std::string& title, const std::vector<std::string>& entries)> Show_List;
  std::function<void(const std::string& title, const std::vector<std::string>& entries,
                     const std::vector<std::string>& descriptions)>
      Show_List_Description;
};
void Set_General_Selection_Windows(TGeneral_Selection_Windows windows);

// kind, tag, accepted (OK pressed, or a random pick), chosen (the entry as
// listed, empty when not accepted) and the entry's id (0 when not accepted):
// the number of the value the entry names (a unit type, a stratagem, a
// choice), or for lists of names the entry's 1-based place in the list.
// Two entries of one name keep their own ids.
using TGeneral_Selection_Callback =
    std::function<void(std::int32_t kind, const std::string& tag, bool accepted,
                       const std::string& chosen, std::int32_t id)>;

// The entries of a kind with their ids, and their descriptions (kinds 11 and
// 28 only; empty for the others).
struct TGeneral_Selection_List {
  std::vector<std::string> Entries;
  std::vector<std::int32_t> Ids;
  std::vector<std::string> Descriptions;
  // False when a list file could not be read (its path in Failed_File).
  bool Read = true;
  std::string Failed_File;
};

// Kinds 1 to 22 and 24 to 28; kinds 0, 23 and above 28 store the request and
// open nothing. The random flag is honoured by the kinds of names (1 to 8,
// 13 and 14): a random entry is delivered before the call returns, and an
// empty list delivers nothing. owner is the object the callback belongs to
// (see Forget_General_Selection_Owner); it may be null. Answers whether a
// window was asked to open or an answer was delivered: false means the
// callback will not run for this request.
bool Start_General_Selection(const std::string& tag, std::int32_t kind,
                             TGeneral_Selection_Callback callback, bool random,
                             std::uint8_t capability, const void* owner = nullptr);
// The answer of a selection list window opened with caller value 0: entry is
// the chosen entry's 1-based place in the list shown (0 when none).
void Deliver_General_Selection(bool accepted, const std::string& chosen, std::int32_t entry);
// Drops the pending callback when it belongs to the owner, so an owner that
// goes while its selection is open is never called.
void Forget_General_Selection_Owner(const void* owner);
// The entries of a kind (capability is read by kind 24 only).
TGeneral_Selection_List Build_General_Selection(std::int32_t kind, std::uint8_t capability);
// The title entry of section GeneralSelection for a kind; 0 for the kinds
// that open nothing.
int General_Selection_Title(std::int32_t kind);

// The lines of a list file (one entry a line, an empty line is an entry, a
// line break at the end adds none), sorted without regard to letter case
// with later lines that differ only in case dropped. False when the file
// cannot be read.
bool Read_Sorted_List_File(const std::string& path, std::vector<std::string>& lines);

// One line of the list file at path for the computer players' set-up: a
// random line, or with fixed set, row 1 to 5 and player 5 to 8 the line the
// fixed table gives (a random line when the list is shorter). Empty for an
// empty or unreadable list.
std::string Pick_List_File_Line(const std::string& path, bool fixed, std::int32_t row,
                                std::int16_t player);
