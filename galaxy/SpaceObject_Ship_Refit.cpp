// The ship's own order check (ability 140) and the refit to another design.

#include <algorithm>
#include <numeric>

#include "core/GameStringUtilities.h"
#include "core/Global_Formats.h"
#include "empire/Empire.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_Ship.h"
#include "gamedata/Datafile_GameSettings.h"
#include "rules/Abilities_Galaxy.h"

namespace {

// Texts of the ship's section.
enum : int {
  // Entries count up from here by position, which makes Text_Refit_No_Design 35. Inserting or
  // moving one shifts the text number of those after it, up to the last, which is set outright.
  Text_Refit_Free = 23,
  Text_Design_Placeholder,
  Text_Refit_No_Yard,
  Text_Ship_Placeholder,
  Text_Refit_Size,
  Text_Refit_Cargo,
  Text_Cargo_Placeholder,
  Text_Refit_Unaffordable,
  Text_Refit_Construction,
  Text_Refit_Colonising,
  Text_Refit_Cost_Limit,
  Text_Percent_Placeholder,
  Text_Refit_No_Design,
  Text_Refit_Done = 41
};
constexpr int Text_No_Ability_140 = 13;

constexpr std::uint16_t Ability_Construction = 156;

// Lumps the resources into one figure, so amounts of 100, 50 and 20 compare as 170.
std::int32_t Cost_Sum(const TResource_Amounts& cost) {
  return std::accumulate(cost.begin(), cost.end(), std::int32_t{0});
}

// The construction and colonising abilities of a design for the owner.
struct TDesign_Traits {
  bool Constructs = false;
  bool Colonises = false;
};

TDesign_Traits Design_Traits(TVehicle_Design& design, std::uint16_t owner) {
  return {design.Get_Abilities().Has_Ability_Of_Type(owner, Ability_Construction),
          design.Get_Abilities().Has_Colonize_Ability(owner)};
}

// Both the sentence and the placeholder to look for in it come from the ship's texts, so the two
// entries must match.
std::string Filled(int entry, int placeholder, const std::string& value) {
  return Replace_Placeholder(Get_Ship_Text(entry), Get_Ship_Text(placeholder), value);
}

}  // namespace

// A missing ability query is treated like a missing ability. When the order is allowed, the reason
// is left untouched.
bool TShip::Check_Order_Allowed_6(std::string& reason) const {
  TGalaxy_Abilities* query = m_ability_query();
  if (!query || !query->Has_Ability_140(Owner)) return m_refuse(reason, Text_No_Ability_140);
  return true;
}

// Returns the text of the first rule that forbids the refit, or an empty string when none does;
// Check_Refit takes empty as consent. The order of the tests therefore decides which reason is
// shown when several apply. Nothing on the ship changes here.
std::string TShip::m_refit_refusal(std::int32_t design_id) const {
  TVehicle_Design* old_design = Get_Vehicle_Design();
  TVehicle_Design* new_design =
      Vehicle_Design_List ? Vehicle_Design_List->Get_Design_By_Id(design_id) : nullptr;
  if (!old_design || !new_design) return Get_Ship_Text(Text_Refit_No_Design);
  TResource_Amounts cost{};
  old_design->Get_Refit_Cost(design_id, cost);
  const TEmpire* owner = m_owner();
  bool unaffordable = !owner || Owner == 0;
  // Stored amounts sit one place higher than costs, so cost[0] is compared with Stored_Amounts[1].
  // Each resource must suffice by itself; plenty of one does not make up for another.
  for (std::size_t r = 0; owner && r < cost.size(); ++r)
    unaffordable = unaffordable || cost[r] > owner->Stored_Amounts[r + 1];
  const TDesign_Traits before = Design_Traits(*old_design, Owner);
  const TDesign_Traits after = Design_Traits(*new_design, Owner);
  // Without settings the limit is 0, which lets the new design cost no more than the old one.
  const std::int32_t limit = Game_Settings ? Game_Settings->Ship_Value_117 : 0;
  const bool no_new_yards = Game_Settings && Game_Settings->Ship_Flag_199;
  const bool no_new_colonisers = Game_Settings && Game_Settings->Ship_Flag_200;
  // A refit that costs nothing is turned down before the yard, size and cargo are looked at.
  if (Cost_Sum(cost) == 0)
    return Filled(Text_Refit_Free, Text_Design_Placeholder, new_design->Name);
  if (!m_yard_here()) return Filled(Text_Refit_No_Yard, Text_Ship_Placeholder, Name);
  if (old_design->Vehicle_Size_Id != new_design->Vehicle_Size_Id)
    return Get_Ship_Text(Text_Refit_Size);
  if (m_cargo->Has_Cargo_Besides_Supplies_Ordnance())
    return Filled(Text_Refit_Cargo, Text_Cargo_Placeholder, Name);
  if (unaffordable) return Get_Ship_Text(Text_Refit_Unaffordable);
  // Just gaining the ability is barred: a ship whose old design already constructs may change to
  // another that does. The colonising rule below works alike.
  if (!before.Constructs && after.Constructs && no_new_yards)
    return Get_Ship_Text(Text_Refit_Construction);
  if (!before.Colonises && after.Colonises && no_new_colonisers)
    return Get_Ship_Text(Text_Refit_Colonising);
  // Compares the full costs of the two designs, not the cost of the refit. With a limit of 50 and
  // an old cost of 200 the bound is 300: 300 passes, 301 is refused. Dividing by 100.0 keeps the
  // fraction that integer division would drop.
  if (Cost_Sum(new_design->Cost) > (limit + 100) / 100.0 * Cost_Sum(old_design->Cost))
    return Filled(Text_Refit_Cost_Limit, Text_Percent_Placeholder, Int_To_Text(limit));
  if (Refit_Done) return Get_Ship_Text(Text_Refit_Done);
  return {};
}

// Despite its name this also carries out the refit once no rule forbids it, then sets the flag
// that makes m_refit_refusal turn down another one.
bool TShip::Check_Refit(std::int32_t design_id, std::string& reason) {
  reason = m_refit_refusal(design_id);
  if (!reason.empty()) return false;
  Perform_Refit(design_id);
  Refit_Done = 1;
  return true;
}

// Applies the refit without testing the rules or setting Refit_Done; both are left to Check_Refit.
// If either design cannot be found, nothing changes.
void TShip::Perform_Refit(std::int32_t design_id) {
  TVehicle_Design* old_design = Get_Vehicle_Design();
  TVehicle_Design* new_design =
      Vehicle_Design_List ? Vehicle_Design_List->Get_Design_By_Id(design_id) : nullptr;
  if (!old_design || !new_design) return;
  TResource_Amounts cost{};
  old_design->Get_Refit_Cost(design_id, cost);
  struct TOld_Part {
    const TVehicle_Comp_Rec* Record;
    std::int32_t Damage;
  };
  // The old parts and their damage must be gathered before the design and the damage list are
  // replaced below, as afterwards the pairing is gone.
  std::vector<TOld_Part> old_parts;
  for (std::int32_t n = 1; n <= old_design->Get_Components().Count(); ++n)
    if (const TVehicle_Comp_Rec* record = old_design->Get_Component(n))
      old_parts.push_back({record, Get_Component_Damage(n)});
  Design_Id = design_id;
  new_design->Has_Been_Used = true;
  old_design->Get_Statistics().Add_Lost_Otherwise(1);
  new_design->Get_Statistics().Add_Built(1);
  // Sized to the new design first, because the loop below runs over this list's length.
  m_component_damage.assign(std::size_t(new_design->Get_Components().Count()), 0);
  bool any_new = false;
  for (std::int32_t n = 1; n <= Get_Damage_Count(); ++n) {
    const TVehicle_Comp_Rec* part = new_design->Get_Component(n);
    if (!part) continue;
    // A part is carried over when component, level, enhancement and enhancement level all agree;
    // its position in the design does not matter.
    const auto kept = std::find_if(old_parts.begin(), old_parts.end(), [&](const TOld_Part& old) {
      return old.Record->Component_Id == part->Component_Id && old.Record->Level == part->Level &&
             old.Record->Enhancement_Id == part->Enhancement_Id &&
             old.Record->Enhancement_Level == part->Enhancement_Level;
    });
    if (kept != old_parts.end()) {
      m_component_damage[n - 1] = kept->Damage;
      // Removed once used, so that one old part cannot stand in for two new ones. If two matching
      // engines had damage 0 and 20 and the new design has three, they get 0, 20 and full damage.
      old_parts.erase(kept);
    } else {
      // A part the ship did not have starts with damage equal to its whole structure, so it has to
      // be repaired before it works.
      m_component_damage[n - 1] = part->Structure;
      any_new = true;
    }
  }
  // Comes before the visit to the location, which may fill the crew up to the Crew_Capacity set
  // here.
  Recalculate_Values();
  Update_At_Location();
  // The owner pays when at least one part is new, so merely dropping parts is free of charge. The
  // floor of 0 matters when the cost exceeds the stock: 50 stored less 80 leaves 0, not -30.
  if (TEmpire* owner = any_new ? m_owner() : nullptr)
    for (std::size_t r = 0; r < cost.size(); ++r)
      owner->Stored_Amounts[r + 1] = std::max(0, owner->Stored_Amounts[r + 1] - cost[r]);
}
