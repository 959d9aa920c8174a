// The snapshot of the pieces that may become targets and its look-up by
// owner and target kind.
#include "combat_model/Combat_Candidate_Index.h"

#include <algorithm>

#include "combat_model/Combat_Draw_Object_List.h"

// The entry lists are emptied but not dropped, so later snapshots reuse their memory.
void TCombat_Candidate_Index::Build(const TCombat_Draw_Object_List& list, std::uint64_t changes) {
  for (std::vector<TCandidate_Entry>& entries : m_by_kind) entries.clear();
  // The full count, with the pieces skipped below, because Collect takes every index beyond it as
  // added later.
  m_count = list.Count();
  for (std::int32_t n = 1; n <= m_count; ++n) {
    const TCombat_Draw_Object* piece = list.Get_Piece_Ahead(n);
    if (!piece || piece->Owner_Empire == 0) continue;
    const std::size_t kind = piece->Get_Target_Kind();
    if (kind >= m_by_kind.size()) m_by_kind.resize(kind + 1);
    m_by_kind[kind].push_back({n, piece->Owner_Empire});
  }
  m_changes = changes;
}

void TCombat_Candidate_Index::Clear() {
  // With a count of 0 and no entries, Collect offers the whole list with unknown kinds.
  for (std::vector<TCandidate_Entry>& entries : m_by_kind) entries.clear();
  m_count = 0;
}

void TCombat_Candidate_Index::Collect(const TCombat_Draw_Object_List& list, std::uint16_t owner,
                                      const std::vector<std::uint8_t>& targetable,
                                      std::vector<TCandidate_Pick>& picks) const {
  picks.clear();
  int kinds_found = 0;
  // Kinds beyond the end of targetable count as not attackable.
  for (std::size_t kind = 0; kind < m_by_kind.size() && kind < targetable.size(); ++kind) {
    if (targetable[kind] == 0) continue;
    const std::size_t before = picks.size();
    for (const TCandidate_Entry& entry : m_by_kind[kind])
      if (entry.Owner != owner) picks.push_back({entry.Index, std::uint16_t(kind)});
    if (picks.size() > before) ++kinds_found;
  }
  // Each kind's entries are in list order; entries of several kinds merge.
  if (kinds_found > 1) std::sort(picks.begin(), picks.end());
  // After a snapshot of 10 pieces, a list of 12 adds 11 and 12 here. They exceed every snapshot
  // index, so the order holds without another sort.
  for (std::int32_t n = m_count + 1; n <= list.Count(); ++n) picks.push_back({n});
}
