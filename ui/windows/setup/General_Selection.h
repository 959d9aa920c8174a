// The general selection launcher: the one way a window asks the player to
// choose a name or a value of a kind, in the main screen's selection list
// windows, with the answer handed to the caller's callback.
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

// kind, tag, accepted (OK pressed), chosen (the entry as listed, empty when
// not accepted).
using TGeneral_Selection_Callback = std::function<void(std::int32_t kind, const std::string& tag,
                                                       bool accepted, const std::string& chosen)>;

// Kinds served: 19 (the run time of a combat), 24 (the unit types of that
// capability) and 28 (an attack kind). Other kinds are stored and open
// nothing.
void Start_General_Selection(const std::string& tag, std::int32_t kind,
                             TGeneral_Selection_Callback callback, bool random,
                             std::uint8_t capability);
// The answer of a selection list window opened with caller value 0.
void Deliver_General_Selection(bool accepted, const std::string& chosen);
// The entries of a kind, and their descriptions (empty for plain lists).
void Build_General_Selection(std::int32_t kind, std::uint8_t capability,
                             std::vector<std::string>& entries,
                             std::vector<std::string>& descriptions);
