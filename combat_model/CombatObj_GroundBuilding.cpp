// The building piece: its set-up, its own structure and texts, and hits that
// take whole points off it; the maker of the surface map's scenery.
#include "combat_model/CombatObj_GroundBuilding.h"

#include <cmath>

#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "core/Debug_Log.h"
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Path_Settings.h"
#include "gamedata/Datafile_GroundSurfaceDetails.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

namespace {

// Keeps a building's structure points, answers the combat's questions about the piece from its own
// fields, and builds such scenery for the surface map. The maker sets up a new piece and hands it
// to one shared step, which attaches the model, turns the piece and gives it to the piece list.
// From then on hits lower the points, and the hit that uses up the last of them starts the death
// inherited from the ground structure, which later time steps carry on.
constexpr int Building_Name_Text = 29;
constexpr int Building_Stores_Text = 2;
constexpr int Building_Maker_Debug_Flag = 13;

// Gives an empty text while there are no main strings, so the getters that use it need no check of
// their own.
std::string Building_Text(int section, int entry) {
  return Main_Strings ? Main_Strings->Get_Text(section, entry) : std::string();
}

std::string Building_Pair_Text(std::int32_t a, std::int32_t b) {
  return std::to_string(a) + "/" + std::to_string(b);
}

}  // namespace

TCombatObj_GroundBuilding::TCombatObj_GroundBuilding()
    : TCombatObj_GroundStructure(Combat_Piece_Kind::Ground_Building) {}

// Use this rather than Set_Owner_Empire alone, so that the target class is worked out again for
// the new owner.
void TCombatObj_GroundBuilding::Set_Building_Owner(std::uint16_t empire) {
  Set_Owner_Empire(empire);
  Compute_Target_Class();
}

void TCombatObj_GroundBuilding::Set_Building_Pictures(const std::string& picture_a,
                                                      const std::string& picture_b) {
  Picture_A = picture_a;
  Picture_B = picture_b;
}

// Fills the structure up to the new maximum too, so a call on a damaged building wipes out its
// damage; it does not revive one already destroyed.
void TCombatObj_GroundBuilding::Set_Building_Structure(std::int32_t points) {
  Max_Structure = points;
  Structure = float(points);
}

// With a maximum of 300 and 288 points left this gives 12.
float TCombatObj_GroundBuilding::Get_Damage() const {
  return float(Max_Structure) - std::trunc(Structure);
}

float TCombatObj_GroundBuilding::Get_Current_Structure() const {
  return std::trunc(Structure);
}

// Forms 2 and 4 stay empty without path settings. The text must not be the same string as the
// picture, since it is cleared before the picture is read.
void TCombatObj_GroundBuilding::Picture_Text(const std::string& picture, std::int32_t form,
                                             std::string& text) {
  text.clear();
  if (form == 1) {
    text = picture;
  } else if ((form == 2 || form == 4) && Path_Settings) {
    text = Path_Settings->Get_Facility_Picture(picture);
    if (form == 4) text = Path_Settings->Make_Relative_Path(text);
  }
}

void TCombatObj_GroundBuilding::Get_Design_Text_A(std::int32_t index, std::string& text) const {
  Picture_Text(Picture_A, index, text);
}

void TCombatObj_GroundBuilding::Get_Design_Text_B(std::int32_t index, std::string& text) const {
  Picture_Text(Picture_B, index, text);
}

void TCombatObj_GroundBuilding::Get_Name(std::string& text) const {
  text = Building_Text(Sec::Combat_DrawObject, Building_Name_Text);
}

void TCombatObj_GroundBuilding::Get_Hull_Damage_Text(std::string& text) const {
  text =
      Building_Pair_Text(std::int32_t(std::trunc(float(Max_Structure) - Structure)), Max_Structure);
}

void TCombatObj_GroundBuilding::Get_Hull_Text(std::string& text) const {
  text = Building_Pair_Text(std::int32_t(std::trunc(Structure)), Max_Structure);
}

void TCombatObj_GroundBuilding::Get_Supplies_Text(std::string& text) const {
  text = Building_Text(Sec::SpaceObject_Planet, Building_Stores_Text);
}

void TCombatObj_GroundBuilding::Take_Hit(std::int32_t attacker_id, std::int16_t damage_type,
                                         bool forced, bool flag_a, bool flag_b,
                                         const TVector3& position, const std::string& text,
                                         float amount) {
  TCombat_Draw_Object::Take_Hit(attacker_id, damage_type, forced, flag_a, flag_b, position, text,
                                amount);
  // The base call comes first, so it also sees the hits dropped here. A destroyed building must be
  // skipped, because a second Start_Structure_Death would set the dying time back to its full
  // length. The negated test turns away NaN as well as zero and negative amounts.
  if ((Combat_Replay_Id > 0 && !forced) || Is_Destroyed || !(amount > 0)) return;
  // Fractions are dropped hit by hit and not saved up: 12.9 takes 300 down to 288, while two hits
  // of 0.9 take nothing.
  Structure -= std::trunc(amount);
  if (!(Structure > 0)) Start_Structure_Death();
}

// ---- The maker ----

std::int32_t TGround_Structure_Maker::Make_Mountain(const TVector3& position,
                                                    const std::string& model_name, float heading) {
  auto mountain = std::make_unique<TCombatObj_GroundMountain>();
  mountain->Attach_Space_Object(0);
  mountain->Set_Position(position);
  return Add_Structure(std::move(mountain), model_name, heading, "Mountain Created: ");
}

std::int32_t TGround_Structure_Maker::Make_Building(std::uint16_t owner, const TVector3& position,
                                                    const TGroundSurfaceBuildingType& type,
                                                    float heading) {
  auto building = std::make_unique<TCombatObj_GroundBuilding>();
  building->Attach_Space_Object(0);
  building->Set_Building_Owner(owner);
  building->Set_Building_Pictures(type.Second, type.Third);
  building->Set_Building_Structure(type.Number);
  building->Set_Position(position);
  return Add_Structure(std::move(building), type.First, heading, "Building Created: ");
}

std::int32_t TGround_Structure_Maker::Add_Structure(std::unique_ptr<TCombat_Draw_Object> piece,
                                                    const std::string& model_name, float heading,
                                                    const std::string& debug_text) {
  // The piece is still owned by the parameter here, so it is destroyed on return; the id 0 says
  // that nothing was made.
  if (!Combat_Draw_Object_List) return 0;
  Attach_Model(*piece, model_name);
  piece->Set_Position(piece->Position);
  piece->Set_Heading(heading);
  // Ownership passes to the list, so the model, position and heading must be set before this line;
  // afterwards just the id is used.
  const std::int32_t id = Combat_Draw_Object_List->Add_Piece(std::move(piece), 0);
  if (Debug_Flags[Building_Maker_Debug_Flag]) Write_Debug_Log_Line(1, debug_text + Int_To_Text(id));
  return id;
}
