// What a ship shows and fights with through its design: the size's real
// value, pictures, component texts, weapon ranges and the stratagem that
// applies to it.

#include <cmath>

#include "core/GameStringUtilities.h"
#include "empire/Empire_StratagemList.h"
#include "empire/VehicleDesign.h"
#include "galaxy/SpaceObject_Ship.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

namespace {

// The text for no stratagem.
constexpr int Text_No_Stratagem = 37;

// A component's damage in percent of its structure; a component without
// structure is whole or gone.
std::int32_t Damage_Share(const TVehicle_Comp_Rec& record) {
  // Rounds down, so 2 of 3 gives 66. Damage above the structure shows more than 100.
  if (record.Structure != 0)
    return static_cast<std::int32_t>(std::trunc(100.0 * record.Damage / record.Structure));
  return record.Damage > 0 ? 100 : 0;
}

}  // namespace

// The radius is the Real_Value of the ship's size, or 0 when the size is not known.
float TShip::Get_Radius() const {
  const TVehicle_Size* size = Get_Vehicle_Size();
  return size ? size->Real_Value : 0.0f;
}

std::uint16_t TShip::Get_Picture_Number() const {
  const TVehicle_Design* design = Get_Vehicle_Design();
  return design ? design->Get_Picture_Number() : 0;
}

std::string TShip::Get_Picture_File(int form) const {
  const TVehicle_Design* design = Get_Vehicle_Design();
  return design ? design->Get_Picture_File(form) : std::string();
}

std::string TShip::Get_Portrait_File(int form) const {
  const TVehicle_Design* design = Get_Vehicle_Design();
  return design ? design->Get_Portrait_File(form) : std::string();
}

void TShip::Fill_Component_Texts_A(TText_List& list) {
  if (const TVehicle_Design* design = Get_Vehicle_Design()) design->Add_Component_Names(list);
}

void TShip::Fill_Component_Texts_B(TText_List& list) {
  if (const TVehicle_Design* design = Get_Vehicle_Design()) design->Add_Component_Levels(list);
}

// Adds one text for each placed component; entries with Component_Id 0 get no line. The record
// comes through Get_Design_Component, not straight from the design, because the damage shown must
// be this ship's own.
void TShip::Fill_Component_Texts_C(TText_List& list) {
  TVehicle_Design* design = Get_Vehicle_Design();
  for (std::int32_t n = 1; design && n <= design->Get_Components().Count(); ++n) {
    const TVehicle_Comp_Rec* record = Get_Design_Component(n, design);
    if (record && record->Component_Id != 0)
      list.push_back(Int_To_Text(Damage_Share(*record)) + "%");
  }
}

double TShip::Get_Component_Real(std::int32_t index) const {
  const TVehicle_Design* design = Get_Vehicle_Design();
  return design ? design->Get_Max_Weapon_Range(index) : 0.0;
}

// The fleet's stratagem goes before the design's, and the flag matters only to the fleet's.
// Answers null when neither has one, so callers must check.
TStratagem* TShip::Get_Stratagem_Record(bool flag) {
  if (TStratagem* stratagem = m_fleet_stratagem(flag)) return stratagem;
  const TVehicle_Design* design = Get_Vehicle_Design();
  return design ? design->Get_Stratagem() : nullptr;
}

// Asks with the flag set. The cast is needed because Get_Stratagem_Record is not const. Without a
// stratagem it gives the text for none, or an empty one while no main strings are present.
std::string TShip::Get_Stratagem_Name() const {
  const TStratagem* stratagem = const_cast<TShip*>(this)->Get_Stratagem_Record(true);
  if (stratagem) return stratagem->Name;
  return Main_Strings ? Main_Strings->Get_Text(Sec::DC_Dlg_Design_Create, Text_No_Stratagem)
                      : std::string();
}
