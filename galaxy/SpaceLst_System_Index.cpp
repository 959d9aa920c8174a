// The registry's objects filed by system: a dense table for the ids a
// galaxy uses, a sorted list for any other.

#include "galaxy/SpaceLst_System_Index.h"

#include <algorithm>

#include "galaxy/SpaceObj.h"

namespace {

// Ids from 0 up to the larger of this and the number of objects are filed
// in the dense table.
constexpr std::size_t Smallest_Dense_Span = 1024;

// Orders objects, and ids among them, by system id.
struct TBy_System {
  static std::int32_t Of(const TSpace_Object* object) { return object->System; }
  static std::int32_t Of(std::int32_t system) { return system; }
  template <typename A, typename B>
  bool operator()(const A& a, const B& b) const {
    return Of(a) < Of(b);
  }
};

}  // namespace

std::span<TSpace_Object* const> TSystem_Object_Index::Get(
    const std::vector<std::unique_ptr<TSpace_Object>>& objects, std::uint64_t set_changes,
    std::int32_t system) {
  if (!m_is_current(set_changes)) {
    m_file(objects);
    m_filed = true;
    m_set_changes = set_changes;
    m_system_changes = Object_System_Change_Count();
  }
  return m_find(system);
}

bool TSystem_Object_Index::m_is_current(std::uint64_t set_changes) const {
  return m_filed && m_set_changes == set_changes &&
         m_system_changes == Object_System_Change_Count();
}

// A counting sort: the dense ids' counts become the starts of their runs,
// each object is set down at its run's next free place, and the starts,
// moved on by one run meanwhile, are shifted back.
void TSystem_Object_Index::m_file(const std::vector<std::unique_ptr<TSpace_Object>>& objects) {
  const std::int64_t dense_end =
      static_cast<std::int64_t>(std::max(objects.size(), Smallest_Dense_Span));
  auto dense = [&](std::int32_t system) { return system >= 0 && system < dense_end; };
  std::int32_t highest = 0;
  for (const auto& object : objects)
    if (dense(object->System)) highest = std::max<std::int32_t>(highest, object->System);
  m_starts.assign(static_cast<std::size_t>(highest) + 2, 0);
  m_others.clear();
  for (const auto& object : objects) {
    if (dense(object->System))
      ++m_starts[static_cast<std::size_t>(object->System) + 1];
    else
      m_others.push_back(object.get());
  }
  for (std::size_t s = 1; s < m_starts.size(); ++s) m_starts[s] += m_starts[s - 1];
  m_objects.resize(m_starts.back());
  for (const auto& object : objects)
    if (dense(object->System))
      m_objects[m_starts[static_cast<std::size_t>(object->System)]++] = object.get();
  for (std::size_t s = m_starts.size() - 1; s > 0; --s) m_starts[s] = m_starts[s - 1];
  m_starts[0] = 0;
  std::stable_sort(m_others.begin(), m_others.end(), TBy_System{});
}

std::span<TSpace_Object* const> TSystem_Object_Index::m_find(std::int32_t system) const {
  if (system >= 0 && static_cast<std::size_t>(system) + 1 < m_starts.size()) {
    const auto s = static_cast<std::size_t>(system);
    return {m_objects.data() + m_starts[s], m_objects.data() + m_starts[s + 1]};
  }
  const auto [first, last] =
      std::equal_range(m_others.begin(), m_others.end(), system, TBy_System{});
  return {first, last};
}
