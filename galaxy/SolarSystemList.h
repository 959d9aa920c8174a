#pragma once

#include <memory>
#include <vector>

#include "core/Lists_LongIntList.h"

class TSystem;

// The registry of the galaxy's star systems, system i having id i. Created by
// the start-up and again by galaxy generation and by the map and game loaders.
class TSystem_List {
 public:
  TSystem_List();
  ~TSystem_List();
  TSystem_List(const TSystem_List&) = delete;
  TSystem_List& operator=(const TSystem_List&) = delete;

  int Get_Count() const { return static_cast<int>(m_systems.size()); }
  // nullptr for an id outside 1..count.
  TSystem* Get_System(int id) const;
  // Frees every system; the start systems stay.
  void Clear();
  TLongintList& Get_Start_Systems() { return m_start_systems; }

 private:
  std::vector<std::unique_ptr<TSystem>> m_systems;  // system id at id - 1
  TLongintList m_start_systems;
};

extern std::unique_ptr<TSystem_List> System_List;
