#pragma once

// Two small parts of an empire: its vehicle counts per vehicle size (built,
// lost, in service) and the order in which the end of a turn resupplies its
// vehicles.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Value_Streams.h"

class TEmpire;

class TEmpire_Statistics {
 public:
  explicit TEmpire_Statistics(TEmpire& empire) : m_empire(empire) { Reset(); }

  // Sized for the current number of vehicle sizes, every count 0.
  void Reset();
  std::int32_t Get_Size_Count() const { return static_cast<std::int32_t>(m_built.size()); }
  // Copies the source's counts of the sizes both sides have.
  void Assign(const TEmpire_Statistics& source);
  // Sizes outside 1..count change nothing.
  void Add_Built(int size, std::int32_t n);
  void Add_Destroyed(int size, std::int32_t n);
  void Add_Lost_Otherwise(int size, std::int32_t n);
  // 0 outside 1..count.
  std::int32_t Get_Built(int size) const;
  std::int32_t Get_In_Service(int size) const;
  std::int32_t Get_Lost(int size) const;
  std::uint16_t Get_Empire_Id() const;

  // Nothing in the changes-only form.
  bool Save(TWriter& writer, bool changes_only) const;
  bool Load(TReader& reader, bool changes_only);

 private:
  bool m_is_size(int size) const { return size >= 1 && size <= Get_Size_Count(); }
  void m_add_lost(int size, std::int32_t n);

  TEmpire& m_empire;
  // Size n at n - 1.
  std::vector<std::int32_t> m_in_service, m_built, m_lost;
};

inline constexpr int Resupply_Criterion_Count = 4;

class TEmpire_Resupply_Order {
 public:
  TEmpire_Resupply_Order() { Reset_Criteria(); }

  // Criteria 1..4 (index 0 unused).
  std::array<std::uint8_t, Resupply_Criterion_Count + 1> Supply_Criteria{};
  std::array<std::uint8_t, Resupply_Criterion_Count + 1> Ordnance_Criteria{};
  // Design type names, highest priority first.
  TStream_String_List Supply_Design_Types;
  TStream_String_List Ordnance_Design_Types;

  // Both rows: 9, 7, 1, 3.
  void Reset_Criteria();
  void Assign(const TEmpire_Resupply_Order& source);
  // n 1..4; other numbers answer 0 or change nothing.
  std::uint8_t Get_Supply_Criterion(int n) const;
  void Set_Supply_Criterion(int n, std::uint8_t code);
  std::uint8_t Get_Ordnance_Criterion(int n) const;
  void Set_Ordnance_Criterion(int n, std::uint8_t code);
  // Appends each design type of the empire missing from either list
  // (letter case ignored).
  void Add_Missing_Design_Types(int empire_id);

  bool Save(TWriter& writer) const;
  bool Load(TReader& reader);
};
