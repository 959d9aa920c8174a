#pragma once

// An empire's intelligence effort: how its intelligence points are shared
// between defence and operations against each other empire, the points
// gathered, the chosen focus per target, the operation counters and the
// activity of others that the empire notices.

#include <array>
#include <cstdint>
#include <string>

class TEmpire;
class TWriter;
class TReader;

inline constexpr int Intelligence_Target_Count = 24;

class TEmpire_Intelligence {
 public:
  explicit TEmpire_Intelligence(TEmpire& empire) : m_empire(empire) {}

  double Defence_Points = 0;
  // Per target empire 1..24 (index 0 unused).
  std::array<std::int32_t, Intelligence_Target_Count + 1> Focus{};
  std::array<std::uint16_t, Intelligence_Target_Count + 1> Allocation{};
  std::array<double, Intelligence_Target_Count + 1> Target_Points{};
  // Successes and attempts of operation kinds 1..3 (index 0 unused).
  std::array<std::int32_t, 4> Successes{};
  std::array<std::int32_t, 4> Attempts{};
  double Hostile_Activity = 0;
  double Hostile_Activity_Against_Us = 0;
  double Friendly_Activity = 0;
  double Friendly_Activity_Against_Us = 0;
  float Display_Factor = 0.8f;  // not stored

  std::uint16_t Get_Empire_Id() const;
  // The whole that the allocations share out.
  static constexpr std::uint16_t Get_Percent_Total() { return 100; }
  // 100 less the allocations on existing empires still in the game, never
  // below 0; an allocation on any other number is reset to 0 on the way.
  std::uint16_t Get_Unallocated_Percent();
  // The target is an empire still in the game that the owner has met.
  bool Is_Reachable(int target) const;
  // 100 less the allocations on reachable targets, never below 0; the
  // others count as 0 and are left as they are.
  std::uint16_t Get_Reachable_Unallocated_Percent() const;
  // Every target that is not reachable to 0, with the points gathered
  // against it.
  void Clear_Unreachable_Allocations();
  // Defence points and every target's focus, allocation and points to 0.
  void Reset();
  void Assign(const TEmpire_Intelligence& source);
  // A target outside 1..24 is a range error.
  void Set_Allocation(int target, std::uint16_t percent);
  std::uint16_t Get_Allocation(int target) const;
  void Set_Focus(int target, std::int32_t focus);
  std::int32_t Get_Focus(int target) const;
  // The focus area's name; the text for none when the focus is 0 (empty for
  // an area that is not in the game data).
  std::string Get_Focus_Name(int target) const;
  void Clear_Focus_And_Allocations();
  // 0 and nothing outside 1..24.
  double Get_Target_Points(int target) const;
  void Set_Target_Points(int target, double value);
  double Get_Defence_Points() const { return Defence_Points; }
  void Set_Defence_Points(double value) { Defence_Points = value; }
  // The game has intelligence on (so has a game without options).
  static bool Is_Game_Option_On();
  // The game has intelligence on and the owner's treaties and alliance do
  // not bar it.
  bool Is_Allowed() const;
  // Adds an equal part of the points to every target of the empires in the
  // game that has an allocation; false (nothing changes) when none has.
  bool Spread_Target_Points(double points);
  // Kinds 1..3; others change nothing.
  void Count_Success(int kind);
  void Count_Failure(int kind);
  // An operation's result code 1..6: odd a success, even a failure, of kind
  // (code + 1) / 2; other codes change nothing.
  void Count_Result(int code);
  // "successes / attempts" of kind 1..3; empty for other kinds.
  std::string Get_Success_Text(int kind) const;
  // Activity 1 hostile, 2 hostile against us, 3 friendly, 4 friendly against
  // us, distorted by the display factor, as a whole number; empty for others.
  std::string Get_Activity_Text(int n) const;
  void Clear_Hostile_Activity();
  void Clear_Friendly_Activity();
  // The turn's share-out of the owner's intelligence points (stored amount
  // 5, which ends at 0): what no target takes decays into defence, each
  // allocation adds to its target's points, and every other empire that is
  // hostile or friendly to the owner notices what is spent. The percentages
  // are the owner's offence and defence bonuses from its abilities.
  void Update(double offence_percent, double defence_percent);

  bool Save(TWriter& writer) const;
  bool Load(TReader& reader);

 private:
  TEmpire& m_empire;
};
