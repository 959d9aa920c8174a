#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One race. This holds what the rules framework asks of a race so far; the
// empire model extends it.
class TRace {
 public:
  std::uint16_t Id = 0;
  std::string Name;
};

// The game-wide list of races, 1-based; entries may be empty.
class TRace_List {
 public:
  int Count() const { return static_cast<int>(m_items.size()); }
  // The last entry whose Id equals id; nullptr when none.
  TRace* Get_Race(int id) const;
  // Entry index; nullptr for 0 or beyond the count.
  TRace* Get_Race_By_Index(int index) const;
  // Adds a copy of the race with Id = the new count and answers that id.
  int Add_Race_Copy(const TRace& race);
  void Clear() { m_items.clear(); }

 private:
  std::vector<std::unique_ptr<TRace>> m_items;
};

extern std::unique_ptr<TRace_List> Race_List;
