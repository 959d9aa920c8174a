#pragma once

// An empire's score: the weighted sum of what it holds and produces, with the
// weights of the score-weighting data file; and whether one empire may see
// another's score.

#include <cstdint>

// One empire's score and the figures shown beside it. Empire id 0 marks an
// empty record.
struct TEmpire_Score_Rec {
  std::uint16_t Empire_Id = 0;
  std::int32_t Turn = 0;
  double Score = 0;
  double Resource_Income = 0;
  double Research_Income = 0;
  double Intelligence_Income = 0;
  std::int32_t Tech_Levels = 0;
  std::int32_t Colonised_Systems = 0;
  std::int32_t Colonies = 0;
  std::int32_t Population = 0;
  std::int32_t Units = 0;
  std::int32_t Ships = 0;
  std::int32_t Bases = 0;

  void Clear() { *this = TEmpire_Score_Rec{}; }
  bool operator==(const TEmpire_Score_Rec&) const = default;
};

// Fills the record for the empire at the current turn; an id without an
// empire leaves it untouched. The colony totals are worked out afresh either
// way: use_cached_totals is the caller's leave to take the totals the
// empire's ministers keep, which they do not yet. Without score weights every
// weight counts as 0.
void Compute_Empire_Score(int empire_id, TEmpire_Score_Rec& record, bool use_cached_totals);

// By the game's score-visibility option: 1 only one's own score, 2 also
// those of friendly empires, any other value all; an eliminated empire's
// score is never shown.
bool Can_See_Empire_Score(int viewer_id, int target_id);
