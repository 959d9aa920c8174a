#pragma once

// An empire's AI ministers: which ministers exist and are on, the memory the
// empire's scripts keep from turn to turn, their opinions of other empires
// and alliances, and the switches that hand the empire's assets to them.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Lists_LongIntList.h"
#include "core/Value_Streams.h"
#include "galaxy/SolarSystemTypes.h"

class TEmpire;

inline constexpr int Minister_List_Count = 20;
inline constexpr int Minister_Party_Count = 24;
inline constexpr int Minister_Alliance_Count = 10;

class TMinisters {
 public:
  explicit TMinisters(const TEmpire& empire) : m_empire(empire) {}

  std::string Reserved_Text;
  std::int32_t Script_State = 0;
  std::string Script_State_Text;
  // Lists 1..20 (index 0 unused).
  std::array<TStream_String_List, Minister_List_Count + 1> Script_Texts;
  std::array<TLongintList, Minister_List_Count + 1> Script_Numbers;
  // Opinions of empires 1..24 and alliances 1..10 (index 0 unused).
  std::array<std::string, Minister_Party_Count + 1> Party_Texts;
  std::array<std::int32_t, Minister_Party_Count + 1> Party_Values{};
  std::array<std::string, Minister_Alliance_Count + 1> Alliance_Texts;
  std::array<std::int32_t, Minister_Alliance_Count + 1> Alliance_Values{};
  std::vector<std::string> Minister_Names;  // minister n at n - 1
  std::vector<bool> Minister_Active;        // parallel to the names
  bool Control_New_Assets = false;
  bool Control_All_Assets = false;
  bool Take_Over_When_Absent = true;
  bool Force_Control = false;  // not stored
  // The empire's colony totals as last refreshed (not stored).
  TColony_Totals_Rec Colony_Totals;

  std::uint16_t Get_Empire_Id() const;
  // Colony_Totals taken afresh over the systems the empire has explored;
  // with deplete the finite planet resources are used up as they count.
  void Update_Colony_Totals(std::uint16_t empire, bool deplete);
  // The state, the script lists and the ministers with their switches.
  void Assign(const TMinisters& other);
  bool Save(TWriter& writer) const;
  bool Load(TReader& reader);

 private:
  const TEmpire& m_empire;
};
