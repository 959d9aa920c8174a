// An empire's AI ministers at work: the minister list from its data file,
// control of the empire's assets, the refresh before the main script runs,
// the leading empire and the script runs themselves.
#include <cmath>

#include "core/Path_Settings.h"
#include "empire/EmpireList.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "gamedata/AI_Datafile_Ministers.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_Record_Table.h"
#include "script/Ai_Minis.h"
#include "script/Script_File_Execution.h"
#include "script/Script_File_Values.h"

namespace {

// The empire the ministers belong to, for the steps that change it.
TEmpire* Owner_Of(const TMinisters& ministers) {
  // The ministers hold their empire as a const reference, so a step that changes it looks the
  // empire up again by number. The result is null while there is no empire list.
  return Empire_List ? Empire_List->Get_Empire(ministers.Get_Empire_Id()) : nullptr;
}

// Other empires that still play, in number order.
template <typename F>
void For_Each_Playing_Empire(F act) {
  if (!Empire_List) return;
  // Empire numbers start at 1. Gaps and eliminated empires are skipped, but the ministers' own
  // empire is passed on too, so a caller that wants just the others must filter it out.
  for (int n = 1; n <= Empire_List->Count(); ++n)
    if (const TEmpire* empire = Empire_List->Get_Empire(n); empire && !empire->Eliminated)
      act(*empire);
}

}  // namespace

void TMinisters::Load_Minister_List(const std::string& path) {
  Minister_Names.clear();
  Minister_Active.clear();
  // Both lists were emptied first, so a failed load leaves no ministers instead of the previous
  // ones.
  if (Load_AI_Ministers_File(path) && AI_Ministers) {
    Minister_Names = AI_Ministers->Names;
    // The flags get the length of the names before Activate_All runs, because that method keeps
    // the present length and would switch on nothing in an empty list.
    Minister_Active.assign(Minister_Names.size(), false);
    if (m_empire.Is_Computer_Controlled()) Activate_All();
  }
  // The names have been copied by now, and the shared file object is released after a failed load
  // as well.
  Free_AI_Ministers_File();
}

void TMinisters::Update_Colony_Totals(int empire_number, bool deplete) {
  if (System_List) Colony_Totals = System_List->Get_Empire_Colony_Totals(empire_number, deplete);
}

void TMinisters::Update_System_Totals() {
  if (System_List) System_Totals = System_List->Get_Empire_Planet_Survey(Get_Empire_Id());
}

void TMinisters::Apply_Control_To_All_Objects() const {
  if (!Space_Object_List) return;
  TLongintList ids;
  Space_Object_List->Get_Player_Object_IDs(Get_Empire_Id(), ids);
  // The numbers are collected first and looked up one by one, and a number without an object is
  // passed over.
  for (std::int32_t n = 1; n <= ids.Count(); ++n)
    if (TSpace_Object* object = Space_Object_List->Get_Object_By_ID(ids.Get_Item(n)))
      object->Set_Flagged(Control_All_Assets ? 1 : 0);
}

std::string TMinisters::Get_Main_Script_File() const {
  return m_empire.Get_Empire_Data().Get_Main_Script_File(File_Name_Full);
}
std::string TMinisters::Get_Setup_Script_File() const {
  return m_empire.Get_Empire_Data().Get_Setup_Script_File(File_Name_Full);
}
std::string TMinisters::Get_AI_General_File() const {
  return m_empire.Get_Empire_Data().Get_AI_General_File(File_Name_Full);
}
std::string TMinisters::Get_AI_Ministers_File() const {
  return m_empire.Get_Empire_Data().Get_AI_Ministers_File(File_Name_Full);
}
std::string TMinisters::Get_AI_Speech_File() const {
  return m_empire.Get_Empire_Data().Get_AI_Speech_File(File_Name_Full);
}
std::string TMinisters::Get_AI_Strategies_File() const {
  return m_empire.Get_Empire_Data().Get_AI_Strategies_File(File_Name_Full);
}

void TMinisters::Execute_Minister_Script() {
  TEmpire* empire = Owner_Of(*this);
  if (!empire || (!Any_Minister_Active() && !empire->Is_Computer_Controlled())) return;
  if (empire->Is_Computer_Controlled()) {
    // Control_All_Assets must be set before Apply_Control_To_All_Objects, which reads it to choose
    // the flag it gives.
    Activate_All();
    Control_New_Assets = Control_All_Assets = true;
    Apply_Control_To_All_Objects();
    empire->Get_Fleets().Set_Flagged_All(1);
  } else {
    empire->Set_AI_Level(2);
  }
  empire->Get_Construction_Queues().Update_Queue_List(empire->Id);
  Update_System_Totals();
  Update_Colony_Totals(empire->Id, false);
  for (auto& values : Empire_Table) values.fill(0);
  Empire_Scores.fill(0);
  // The second bound keeps the index inside Empire_Scores, which ends at 24. Empires that are
  // absent keep the 0 just filled in.
  for (int n = 1; Empire_List && n <= Empire_List->Count() && n <= Minister_Party_Count; ++n)
    if (const TEmpire* other = Empire_List->Get_Empire(n)) Empire_Scores[n] = other->Score;
  Leading_Empire = Find_Leading_Empire();
  Execute_Script_File(Get_Main_Script_File(), empire->Id);
}

std::uint16_t TMinisters::Find_Leading_Empire() const {
  if (!Game_Settings || !Game_Settings->AI_Ministers_On) return 0;
  const TEmpire* candidate = nullptr;
  // The first pass picks the highest score among the others. It must exceed the setting times
  // 1000, so a setting of 500 asks for more than 500000. On equal scores the lower empire number
  // stays.
  For_Each_Playing_Empire([&](const TEmpire& other) {
    if (other.Id != Get_Empire_Id() && other.Score > 0 &&
        other.Score > Game_Settings->AI_Minister_Value_1 * 1000.0 &&
        (!candidate || other.Score > candidate->Score))
      candidate = &other;
  });
  if (!candidate) return 0;
  const double percent = candidate->Is_Computer_Controlled() ? Game_Settings->AI_Minister_Value_3
                                                             : Game_Settings->AI_Minister_Value_2;
  bool leads = true;
  // The second pass includes the owner. At 150 percent, a rival with 1000 points demands 1500 of
  // the candidate: 1500 passes, 1499 does not.
  For_Each_Playing_Empire([&](const TEmpire& other) {
    if (&other != candidate && candidate->Score < std::nearbyint(other.Score * percent / 100))
      leads = false;
  });
  return leads ? candidate->Id : 0;
}

bool TMinisters::Run_Setup_Script() const {
  // False can mean that the empire is not computer-controlled, in which case no script is started,
  // or that the run itself returned false.
  return m_empire.Is_Computer_Controlled() &&
         Execute_Script_File(Get_Setup_Script_File(), m_empire.Id);
}

bool TMinisters::Run_Script_Function(std::int32_t value) const {
  TScript_Constant argument;
  argument.Set_Long(value);
  return Execute_Script_Function(Get_Main_Script_File(), m_empire.Id,
                                 Section_Text(Sec::Ai_Minis, 6), argument);
}
