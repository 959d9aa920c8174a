#pragma once

// The registry's objects filed by the system they stand in, for the queries
// about one system's objects. The filing is made afresh by one walk over
// every object whenever any object's system id or the registry's set of
// objects changed since it was made.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class TSpace_Object;

class TSystem_Object_Index {
 public:
  // The objects whose system id is the given one, in registry order, as a
  // walk over every object finds them. objects are the registry's, in
  // order, and set_changes its count of changes to that set. The view holds
  // until the next call.
  std::span<TSpace_Object* const> Get(const std::vector<std::unique_ptr<TSpace_Object>>& objects,
                                      std::uint64_t set_changes, std::int32_t system);

 private:
  bool m_is_current(std::uint64_t set_changes) const;
  void m_file(const std::vector<std::unique_ptr<TSpace_Object>>& objects);
  std::span<TSpace_Object* const> m_find(std::int32_t system) const;

  bool m_filed = false;
  std::uint64_t m_set_changes = 0;
  std::uint64_t m_system_changes = 0;
  // Ids 0 to size - 2 are filed densely: the objects of id s are
  // m_objects[m_starts[s]] up to, not including, m_objects[m_starts[s + 1]].
  std::vector<std::uint32_t> m_starts;
  std::vector<TSpace_Object*> m_objects;
  // The objects of every other id, stably sorted by it.
  std::vector<TSpace_Object*> m_others;
};
