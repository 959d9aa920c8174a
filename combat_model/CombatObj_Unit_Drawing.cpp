// The unit piece's picture (its unit type's rectangle of the design
// empire's unit sheet on a flat square), its stratagem and the texts it
// answers from its cargo item.
#include <cmath>
#include <numbers>

#include "combat_model/CombatObj_Unit.h"
#include "combat_model/Combat_Global.h"
#include "core/Global_Formats.h"
#include "core/Struct.h"
#include "empire/CargoItem.h"
#include "empire/EmpireList.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_VehicleUnitTypes.h"

namespace {

constexpr float Unit_Drawing_Pi = std::numbers::pi_v<float>;
constexpr std::uint16_t Unit_Drawing_Last_Empire = 24;

// The amount and the capacity as short numbers joined by "/".
std::string Unit_Store_Text(double amount, double capacity) {
  return Real_To_Short_Text(amount) + "/" + Real_To_Short_Text(capacity);
}

}  // namespace

void TCombatObj_Unit::Update_Models() {
  // Cleared first, so that a background combat, which returns on the next line, leaves 0 and
  // Render draws nothing.
  Picture_Number = 0;
  if (Combat_Is_Background) return;
  Picture_Number = Get_Design_Empire();
  if (Picture_Number == 0 || !Empire_List || !Empire_List->Get_Empire(Picture_Number)) return;
  // The sheet is loaded while the models are updated, because Render only passes on the number and
  // the rectangle kept here. Without the unit type table the rectangle keeps its earlier values.
  Combat_Presenter().Load_Unit_Sheet(Picture_Number);
  // The piece keeps its item's vehicle type; the sheet is laid out by unit type.
  if (Vehicle_Unit_Types)
    Vehicle_Unit_Types->Get_Icon_Rectangle(Unit_Type_From_Vehicle_Type(Unit_Type), Texture_Rect);
}

std::array<TVector3, 4> TCombatObj_Unit::Square_Corners() const {
  // With these two offsets along comes out as (cos Heading, sin Heading) and across as (sin
  // Heading, -cos Heading), each times Size. Size is therefore half a side: at heading 0 and Size
  // 2 the corners lie at (2,-2), (2,2), (-2,2) and (-2,-2) from Position.
  const float a = Heading - Unit_Drawing_Pi / 2, b = Heading - Unit_Drawing_Pi;
  const TVector3 along{-std::sin(a) * Size, std::cos(a) * Size, 0};
  const TVector3 across{-std::sin(b) * Size, std::cos(b) * Size, 0};
  const auto corner = [&](float i, float j) {
    return TVector3{Position.X + i * along.X + j * across.X,
                    Position.Y + i * along.Y + j * across.Y, Position.Z};
  };
  // The corners go round the edge, so neighbours in the array share a side; swapping two of them
  // would fold the square over itself.
  return {corner(1, 1), corner(1, -1), corner(-1, -1), corner(-1, 1)};
}

void TCombatObj_Unit::Render() {
  // Only sheet numbers 1 to 24 are drawn. The number comes from the last Update_Models, so a
  // change of the item's design empire shows only after that has run again.
  if (!Shown || Picture_Number < 1 || Picture_Number > Unit_Drawing_Last_Empire || !Is_Visible())
    return;
  Combat_Presenter().Draw_Unit_Square(Picture_Number, Texture_Rect, Square_Corners());
}

// Answers 0 when there is no item, which Update_Models takes as having no picture.
std::uint16_t TCombatObj_Unit::Get_Design_Empire() const {
  const TCargo_Item* item = Get_Item();
  return item ? item->Get_Unit_Design_Empire_Id() : 0;
}

// A stratagem set on the piece itself wins. Otherwise the game object picks the record, told
// whether the owner is an arrived empire; the answer is null when there is no game object either.
TStratagem* TCombatObj_Unit::Get_Stratagem() const {
  if (Stratagem) return Stratagem;
  TSpace_Object* object = Get_Space_Object();
  return object ? object->Get_Unit_Stratagem_Record(Combat_Is_Arrived_Empire(Owner_Empire),
                                                    const_cast<TCombatObj_Unit*>(this))
                : nullptr;
}

// This and the other item texts below replace the caller's string in every case, leaving it empty
// when the item cannot be found, so no text of an earlier piece stays behind.
void TCombatObj_Unit::Get_Name(std::string& text) const {
  const TCargo_Item* item = Get_Item();
  text = item ? item->Get_Description() : std::string();
}

void TCombatObj_Unit::Get_Type_Name(std::string& text) const {
  const TCargo_Item* item = Get_Item();
  text = item ? item->Get_Unit_Name() : std::string();
}

void TCombatObj_Unit::Get_Class_Name(std::string& text) const {
  const TCargo_Item* item = Get_Item();
  text = item ? item->Get_Amount_Text() : std::string();
}

void TCombatObj_Unit::Get_Heading_Text(std::string& text) const {
  const TCargo_Item* item = Get_Item();
  text = item ? item->Get_Facing_Text() : std::string();
}

void TCombatObj_Unit::Get_Armor_Text(std::string& text) const {
  const TCargo_Item* item = Get_Item();
  text = item ? item->Get_Armor_Text() : std::string();
}

void TCombatObj_Unit::Get_Shields_Text(std::string& text) const {
  const TCargo_Item* item = Get_Item();
  text = item ? item->Get_Shields_Text() : std::string();
}

void TCombatObj_Unit::Get_Hull_Damage_Text(std::string& text) const {
  const TCargo_Item* item = Get_Item();
  text = item ? item->Get_Internal_Text() : std::string();
}

void TCombatObj_Unit::Get_Hull_Text(std::string& text) const {
  const TCargo_Item* item = Get_Item();
  text = item ? item->Get_Structure_Text() : std::string();
}

// A unit has no crew count (Get_Crew answers 0), so this slot carries the item's extra text
// instead.
void TCombatObj_Unit::Get_Crew_Text(std::string& text) const {
  const TCargo_Item* item = Get_Item();
  text = item ? item->Get_Extra_Text() : std::string();
}

// Supplies and ordnance are read from the piece's own stores, not from the item, so these two
// texts work even without an item.
void TCombatObj_Unit::Get_Supplies_Text(std::string& text) const {
  text = Unit_Store_Text(Supplies, Supply_Capacity);
}

void TCombatObj_Unit::Get_Ordnance_Text(std::string& text) const {
  text = Unit_Store_Text(Ordnance, Ordnance_Capacity);
}

std::uint32_t TCombatObj_Unit::Get_Display_Colour() const {
  return Display_Colour_White;
}
