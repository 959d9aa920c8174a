#pragma once

// An empire's diplomacy: its alliance, its request to leave it, and its
// political status toward every empire and alliance.

#include <cstdint>
#include <string>
#include <vector>

#include "core/Global.h"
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
  // What the ministers of an empire (kind 1), or of an alliance's members
  // (kind 2), think of this empire; empty for a party that does not exist.
  std::string Get_Opinion_Text(std::uint8_t kind, int id) const;

  // ---- Income moved by treaties and alliances (Empire_Politics_Income.cpp) ----
  // Each answers three resource amounts, every one cut toward zero. An
  // income is the first three production amounts of colony totals: with
  // use_cached those the ministers keep, else counted now; an alliance's
  // is its members'. Partners are of kind 1 (empire) or 2 (alliance).
  // Trade shares: in an alliance the empire belongs to, the rules' share
  // (growing from the join date) of the other members' income; else the
  // status's trade percentage of the larger of the two incomes.
  TResource_Reals Get_Trade_Share_Income(std::uint8_t kind, int id, bool use_cached) const;
  // The tribute percentage the partner pays of its income.
  TResource_Reals Get_Tribute_Received(std::uint8_t kind, int id, bool use_cached) const;
  // The tribute percentage the empire pays of its own income.
  TResource_Reals Get_Tribute_Paid(std::uint8_t kind, int id, bool use_cached) const;
  // The same summed over every other existing empire and every alliance.
  TResource_Reals Sum_Trade_Share_Income(bool use_cached) const;
  TResource_Reals Sum_Tribute_Received(bool use_cached) const;
  TResource_Reals Sum_Tribute_Paid(bool use_cached) const;

  // The changes-only form holds the leave request alone.
  bool Save_To_Stream(TWriter& writer, bool changes_only) const;
  bool Load_From_Stream(TReader& reader, bool changes_only);

 private:
  using TPartner_Amounts = TResource_Reals (TEmpire_Politics::*)(std::uint8_t, int, bool) const;
  TResource_Reals m_sum_over_partners(TPartner_Amounts amounts, bool use_cached) const;

  TEmpire& m_empire;
  TPolitical_Status m_status;
};
