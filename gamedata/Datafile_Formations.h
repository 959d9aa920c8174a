#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rules/Datafile_Base_Loader.h"

// Formations: where the members of a fleet or a task force stand relative to
// their leader. A formation is laid out on a grid with the leader's cell as
// origin; each numbered position names a cell, a member kind (0 any, 1..3 the
// kinds named by Formation_Kind_Name) and the member number it is for.

struct TFormation_Position {
  std::uint8_t X = 0;
  std::uint8_t Y = 0;
  std::uint8_t Kind = 0;
  std::uint16_t Number = 0;
};

class TFormation {
 public:
  std::int32_t Index = 0;
  std::string Name;
  std::string Description;
  std::uint8_t Origin_X = 0;
  std::uint8_t Origin_Y = 0;
  std::uint8_t Kind = 0;
  float Spacing_X = 0;
  float Spacing_Y = 0;
  std::uint16_t Position_Count = 0;
  // Index 0 unused; positions 1..Position_Count.
  std::vector<TFormation_Position> Positions;

  // A copy of position i (1..Position_Count); false and an empty entry outside.
  bool Get_Position(int32_t i, TFormation_Position& entry) const;
  // The cell of the last position for member m, whatever its kind; x and y
  // stay as they are when there is none.
  void Find_Position_By_Number(int32_t m, int32_t& x, int32_t& y) const;
  // The cell of member m of kind k; a member without a cell of its own (or
  // with cell 0, 0) is placed in rows past the listed positions.
  void Get_Member_Position(int32_t m, int32_t k, int32_t& x, int32_t& y) const;
};

// Index 0 stays empty; formation N (its place in the file) at index N.
extern std::vector<std::unique_ptr<TFormation>> Fleet_Formations;
extern std::vector<std::unique_ptr<TFormation>> Task_Force_Formations;
extern std::int32_t Fleet_Formation_Count;
extern std::int32_t Task_Force_Formation_Count;

// Both lists: the fleet file and, only when it loaded cleanly, the task-force file.
bool Load_Formations();
bool Load_Fleet_Formations();
bool Load_Task_Force_Formations();
// The same over given paths (tests, tools).
bool Load_Fleet_Formations_File(const std::string& path);
bool Load_Task_Force_Formations_File(const std::string& path);
void Free_Formations();

// Look-ups: none (nullptr) outside 1..count; by name the last one of that
// name, letter case ignored.
TFormation* Get_Fleet_Formation(int32_t n);
TFormation* Get_Task_Force_Formation(int32_t n);
int32_t Find_Fleet_Formation(const std::string& name);
int32_t Find_Task_Force_Formation(const std::string& name);

// Reads formation records into whichever list's load flag is set.
class TFormation_Data_File_Loader : public TData_File_Loader {
 public:
  using TData_File_Loader::TData_File_Loader;

 protected:
  void Read_Record(int record_number) override;

 private:
  std::uint8_t m_Read_Kind(const TData_File_Key& key);
};
