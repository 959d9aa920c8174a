// A planet's lists of texts for reports and windows: its colony's cargo,
// facilities and population, its modifiers with the abilities acting on it,
// and the planet's own abilities with its plague.

#include "core/GameStringUtilities.h"
#include "core/Lists_ByteList.h"
#include "empire/PlanetOwner.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceObject_Planet.h"
#include "rules/Abilities_Galaxy.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

namespace {

constexpr int Plague_Line_Text = 25;
constexpr int Plague_Name_Placeholder = 26;

// Gives an empty text while the main strings are not loaded.
std::string Planet_Texts_Entry(int entry) {
  return Main_Strings ? Main_Strings->Get_Text(Sec::SpaceObject_Planet, entry) : std::string();
}

}  // namespace

void TPlanet::Fill_Cargo_Texts(TText_List& list) {
  // Without a colony the caller's list is left as it was; the same holds for the three methods
  // that follow.
  if (m_colony) m_colony->Cargo.Fill_Description_Lines(list);
}

void TPlanet::Fill_Cargo_Texts_A(TText_List& list) {
  if (m_colony) m_colony->Cargo.Fill_Race_Names(list);
}

void TPlanet::Fill_Cargo_Texts_B(TText_List& list) {
  if (m_colony) m_colony->Cargo.Fill_Population_Lines(list);
}

void TPlanet::Fill_Colony_Texts(TText_List& list) {
  if (m_colony) m_colony->Cargo.Fill_Facility_Lines(list);
}

void TPlanet::Fill_Modifier_And_Ability_Texts(TText_List& list) {
  // The modifiers come first; the ability lines then go into the same list. Without a system list
  // only the modifiers are given.
  Fill_Modifier_Texts(list);
  if (!System_List) return;
  TGalaxy_Abilities& galaxy = System_List->Get_Abilities();
  // The shared galaxy abilities must be pointed at this planet before they are asked, or they
  // would answer for the source set last.
  galaxy.Set_Source(Get_Owner_Empire(), System, Sector, Ability_Owner::Space_Object, this);
  TbyteList scopes;
  galaxy.Get_Ability_Descriptions(list, scopes, false, 0);
}

void TPlanet::Fill_Planet_Ability_Texts(TText_List& list) {
  // Starts from an empty list, so earlier lines of the caller are lost, unlike in the cargo
  // methods above.
  list.clear();
  // The plague line stands ahead of the abilities; its placeholder is replaced by the plague's
  // name, whatever the case of its letters.
  if (m_colony && m_colony->Plague_Level != 0)
    list.push_back(Replace_Text(Planet_Texts_Entry(Plague_Line_Text),
                                Planet_Texts_Entry(Plague_Name_Placeholder),
                                m_colony->Get_Plague_Name(), Replace_All | Replace_Ignore_Case));
  TbyteList scopes;
  m_second_abilities.Get_Ability_Descriptions(Get_Owner_Empire(), System, Sector, list, scopes, 0);
}
