// The pieces that may become targets during one combat step, kept by the
// piece list: each owned piece's list index and owner as the snapshot found
// them, filed by target kind in list order, so that a targeting pass reads
// only the pieces of other owners whose kind it may attack (shots and
// effects of kinds it cannot attack, and its own side, stay untouched),
// then each piece added to the list since.
#pragma once

#include <cstdint>
#include <vector>

class TCombat_Draw_Object_List;

struct TCandidate_Entry {
  std::int32_t Index = 0;  // 1-based in the piece list
  std::uint16_t Owner = 0;
};

// A piece the index offers: its list index and, for a piece of the
// snapshot, its target kind as the snapshot found it.
struct TCandidate_Pick {
  static constexpr std::uint16_t Unknown_Kind = 0xFFFF;  // added since the snapshot
  std::int32_t Index = 0;
  std::uint16_t Kind = Unknown_Kind;
  friend bool operator<(const TCandidate_Pick& a, const TCandidate_Pick& b) {
    return a.Index < b.Index;
  }
};

class TCombat_Candidate_Index {
 public:
  // The snapshot of the list as it stands; changes is the list's change
  // count at that moment. A piece keeps its target kind while it is in the
  // list unless its game object changes; that, an owner change, an
  // insertion before the end or a removal from the list counts as a change.
  void Build(const TCombat_Draw_Object_List& list, std::uint64_t changes);
  void Clear();
  std::uint64_t Changes() const { return m_changes; }

  // The list indexes, in list order, of the pieces a piece of empire owner
  // may find among its candidates when it attacks the target kinds flagged
  // in targetable (one flag per kind): every snapshot entry of an owner
  // other than 0 and owner with such a kind, then every index the list
  // gained since the snapshot. The caller still tests each piece in full,
  // but may take a known kind for the piece's own.
  void Collect(const TCombat_Draw_Object_List& list, std::uint16_t owner,
               const std::vector<std::uint8_t>& targetable,
               std::vector<TCandidate_Pick>& picks) const;

 private:
  std::vector<std::vector<TCandidate_Entry>> m_by_kind;  // entries of kind k at k
  std::int32_t m_count = 0;                              // the list's count at the snapshot
  std::uint64_t m_changes = 0;
};
