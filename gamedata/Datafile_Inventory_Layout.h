#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rules/Datafile_Base_Loader.h"

// Where one component picture of a vehicle is drawn in the design and
// report windows.
struct TInventory_Slot {
  std::int16_t X = 0;
  std::int16_t Y = 0;
  std::string Name;
  std::uint8_t Slot_Type = 0;  // 1..3; 0 an empty slot
};

// A named list of slots (index 0 empty).
class TInventory_Layout {
 public:
  std::string Name;
  std::uint16_t Slot_Count = 0;

  void Assign(const TInventory_Layout& other);
  // A copy of slot n; an empty slot outside 1..Slot_Count.
  void Get_Slot(int n, TInventory_Slot& slot) const;
  TInventory_Slot Get_Slot(int n) const;
  // Stores slot n; a number above the count raises it (slots between stay empty).
  void Set_Slot(int n, std::int16_t x, std::int16_t y, std::uint8_t slot_type,
                const std::string& name);

 private:
  std::vector<TInventory_Slot> m_slots{1};
};

// The layouts of one file at a time, 1..Inventory_Layout_Count.
extern std::vector<std::unique_ptr<TInventory_Layout>> Inventory_Layouts;
extern std::int32_t Inventory_Layout_Count;
// The file loaded now; empty when none or after a failed load.
extern std::string Inventory_Layout_File;

// The game type's own layout file replaces the path when it brings one.
bool Load_Inventory_Layouts(const std::string& path, std::vector<std::string>* errors = nullptr);
void Free_Inventory_Layouts();
// nullptr outside 1..count.
TInventory_Layout* Get_Inventory_Layout(int n);

class TInventory_Layouts_File_Loader : public TData_File_Loader {
 public:
  using TData_File_Loader::TData_File_Loader;

 protected:
  void Read_Record(int record_number) override;

 private:
  void m_Read_Slot(TInventory_Layout& layout, int n);
};
