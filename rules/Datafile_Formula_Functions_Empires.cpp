// The built-in rows that ask the empires: tech levels and completed areas,
// the empires in play, scores and their lead, research progress, the
// shortest peace, the race's planet type, and the value of a vehicle size.

#include <cmath>

#include "core/GameStringUtilities.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Politics_PoliticalStatus.h"
#include "empire/Race.h"
#include "gamedata/Datafile_TechArea.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "rules/Datafile_Formula_Functions_Rows.h"
#include "rules/Datafile_Formula_List.h"

namespace {

TEmpire* Numbered_Empire(const TFormula_Value& number) {
  return Empire_List ? Empire_List->Get_Empire(number.Long_Value) : nullptr;
}

bool In_Play(const TEmpire* empire) {
  return empire && !empire->Eliminated;
}

// Function 16. A vehicle size's own formula sees the size bound to it, so
// its call would start that very formula over, inside itself, without end:
// a call from inside the formula it would run answers the long 0.
void Vehicle_Size_Value(const TFormula_Context& context, TFormula_Value& result) {
  const TVehicle_Size* size = context.Objects.Get_Object<TVehicle_Size>(Formula_Slot::Vehicle_Size);
  if (!size) return;
  const TFormula_Line* formula = Get_Formula_Line(size->Capacity_Formula);
  if (formula && &formula->Get_Object_Bindings() == &context.Objects) return;
  result.Set_Long(
      size->Evaluate_Design_Formula(0, context.Objects.Get_Value(Formula_Slot::Vehicle_Size)));
}

void Empires_In_Play(TFormula_Value& result) {
  std::int32_t count = 0;
  for (int n = 1; Empire_List && n <= Empire_List->Count(); ++n) {
    const TEmpire* empire = Empire_List->Get_Empire(n);
    if (In_Play(empire) && !empire->Minor_Empire) ++count;
  }
  result.Set_Long(count);
}

// Function 31: the score as a percentage of the next lower score above 0.
void Score_Lead(const TFormula_Value& number, TFormula_Value& result) {
  const TEmpire* empire = Numbered_Empire(number);
  if (!empire) return;
  const double score = empire->Score;
  double best = 0;
  for (int n = 1; n <= Empire_List->Count(); ++n)
    if (const TEmpire* other = Empire_List->Get_Empire(n);
        other && other->Score < score && other->Score > best)
      best = other->Score;
  if (best > 0) result.Set_Long(Formula_Rows::Truncated_Long(score / best * 100));
}

void Tech_Progress(const TFormula_Value& number, TFormula_Value& result) {
  TEmpire* empire = Numbered_Empire(number);
  const std::int32_t most = Get_Tech_Area_Levels_Total();
  if (empire && most != 0)
    result.Set_Long(Formula_Rows::Truncated_Long(
        100.0 * empire->Get_Research().Get_Capped_Tech_Total() / most));
}

// Function 33: the fewest turns any two empires in play have been friends,
// in tens of turns; 0 as soon as two of them are not friends.
void Peace_Length(TFormula_Value& result) {
  constexpr std::int32_t None = 99999;
  std::int32_t shortest = None;
  for (int k = 1; Empire_List && k <= Empire_List->Count(); ++k) {
    const TEmpire* empire = Empire_List->Get_Empire(k);
    if (!In_Play(empire)) continue;
    const TPolitical_Status& status = empire->Get_Political_Status();
    for (int l = 1; l <= Empire_List->Count(); ++l) {
      if (l == k || !In_Play(Empire_List->Get_Empire(l))) continue;
      if (!status.Is_Friendly_To(Political_Target_Empire, l)) return;
      shortest = std::min(shortest, status.Get_Turns_In_State(Political_Target_Empire, l));
    }
  }
  if (shortest < None) result.Set_Long(shortest / 10);
}

void Race_Planet_Type_Is(const TFormula_Value& name, const TFormula_Context& context,
                         TFormula_Value& result) {
  const TRace* race = context.Objects.Get_Object<TRace>(Formula_Slot::Race);
  result.Set_Boolean(race &&
                     Compare_Text_No_Case(race->Get_Physical_Type_Name(), name.Text_Value) == 0);
}

}  // namespace

bool Formula_Rows::Run_Empire_Row(int number, const TFormula_Value* a,
                                  const TFormula_Context& context, TFormula_Value& result) {
  const TEmpire* empire = context.Objects.Get_Object<TEmpire>(Formula_Slot::Empire);
  switch (number) {
    case 16:
      Vehicle_Size_Value(context, result);
      break;
    case 18:
      if (empire) result.Set_Long(empire->Get_Research().Get_Level_By_Area_Name(a[0].Text_Value));
      break;
    case 21:
      result.Set_Boolean(empire && empire->Get_Research().Is_Area_Complete(a[0].Long_Value));
      break;
    case 28:
      Empires_In_Play(result);
      break;
    case 29:
      if (const TEmpire* numbered = Numbered_Empire(a[0])) result.Set_Real(numbered->Score);
      break;
    case 31:
      Score_Lead(a[0], result);
      break;
    case 32:
      Tech_Progress(a[0], result);
      break;
    case 33:
      Peace_Length(result);
      break;
    case 41:
      Race_Planet_Type_Is(a[0], context, result);
      break;
    default:
      return false;
  }
  return true;
}
