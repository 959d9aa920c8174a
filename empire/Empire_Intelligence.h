#pragma once

// An empire's intelligence effort: how its intelligence points are shared
// between defence and operations against each other empire, the points
// gathered, the chosen focus per target, the operation counters and the
// activity of others that the empire notices.

#include <array>
#include <cstdint>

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
  // Defence points and every target's focus, allocation and points to 0.
  void Reset();
  void Assign(const TEmpire_Intelligence& source);
  // A target outside 1..24 is a range error.
  void Set_Allocation(int target, std::uint16_t percent);
  std::uint16_t Get_Allocation(int target) const;
  void Set_Focus(int target, std::int32_t focus);
  std::int32_t Get_Focus(int target) const;
  void Clear_Focus_And_Allocations();
  // 0 and nothing outside 1..24.
  double Get_Target_Points(int target) const;
  void Set_Target_Points(int target, double value);
  // Kinds 1..3; others change nothing.
  void Count_Success(int kind);
  void Count_Failure(int kind);

  bool Save(TWriter& writer) const;
  bool Load(TReader& reader);

 private:
  TEmpire& m_empire;
};
