#pragma once

// An empire's diplomacy: its alliance, its request to leave it, and its
// political status toward every empire and alliance.

#include <cstdint>
#include <string>
#include <vector>

#include "empire/Politics_PoliticalStatus.h"

class TEmpire;
class TWriter;
class TReader;

class TEmpire_Politics {
 public:
  explicit TEmpire_Politics(TEmpire& empire);

  std::uint16_t Alliance_Id = 0;  // 0 none
  bool Leave_Request = false;
  // Set while the empire's ministers run their script; neither copied nor saved.
  std::uint8_t Script_Flag = 0;

  TPolitical_Status& Get_Status() { return m_status; }
  const TPolitical_Status& Get_Status() const { return m_status; }
  std::uint16_t Get_Empire_Id() const;
  bool Is_In_Alliance() const { return Alliance_Id != 0; }
  void Request_Leave_Alliance() { Leave_Request = true; }
  // No alliance, no leave request, the status cleared.
  void Reset();
  void Assign(const TEmpire_Politics& other);
  // Joins the alliance (0 leaves it): every empire already met is set back
  // to contact both ways, ending treaties and hostilities with it.
  void Set_Alliance(std::uint16_t alliance_id);
  // The numbers of the empires the status has contact with, own included.
  std::vector<std::uint16_t> Get_Contacted_Empires() const;
  int Count_Contacted_Empires() const;
  // Makes contact with every empire not met yet.
  void Meet_All_Empires();
  // With the rules switch that groups empires by who controls them on: both
  // empires are played by the computer or neither is; false while it is off.
  bool Is_Same_Controller_Kind(const TEmpire& other) const;
  // "None" when no trade flows, else the percentage and its limit.
  std::string Get_Trade_Text(std::uint8_t kind, int id) const;

  // The changes-only form holds the leave request alone.
  bool Save_To_Stream(TWriter& writer, bool changes_only) const;
  bool Load_From_Stream(TReader& reader, bool changes_only);

 private:
  TEmpire& m_empire;
  TPolitical_Status m_status;
};
