// The combat dialogs' empires, alliance pictures, empire rows and places.
#include "ui/windows/combat/DC_Dlg_Combat_Empires.h"

#include "combat_model/Combat_Draw_Object_List.h"
#include "empire/CargoItem.h"
#include "empire/CargoItemList.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_GameSettings.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "rules/Datafile_Main_Strings.h"

namespace {

// Gathers the empires of a combat into a flag array indexed by empire number, from a sector's
// objects, a planet with its cargo, or the running combat's pieces. The marks go to
// Dlg_Combat_Alliance_Pictures, and the two drawing functions then read the results. Both walk the
// marks in ascending order with the same row step, which keeps each picture beside its name. A
// change to the order or the step in one needs the same change in the other.
constexpr std::int32_t Empire_Row_Step = 34, Empire_Picture_Size = 2;
constexpr int Empire_Heading_Font = 9, Empire_Name_Font = 6;

// Numbers outside 1 to 28 are ignored, so callers pass an owner straight on without testing it,
// and slot 0 stays unmarked.
void Mark_Empire(TDlg_Combat_Empires& empires, std::uint32_t empire) {
  if (empire >= 1 && empire <= std::uint32_t(Dlg_Combat_Empire_Slots)) empires[empire] = true;
}

bool Dlg_Combat_Can_Fight(const TSpace_Object& object) {
  switch (object.Get_Kind()) {
    case Space_Object_Kind::Ship:
    case Space_Object_Kind::Unit_Group:
      return true;
    case Space_Object_Kind::Planet:
      return object.Is_Colonized();
    default:
      return false;
  }
}

// Gives null for an id of 0 or less as well as for a missing system list, so callers need only one
// test.
TSystem* Dlg_Combat_System(std::int32_t system_id) {
  return System_List && system_id > 0 ? System_List->Get_System(system_id) : nullptr;
}

}  // namespace

TDlg_Combat_Empires Mark_Combat_Empires_At_Sector(std::int32_t system_id, std::int32_t sector) {
  TDlg_Combat_Empires empires{};
  const TSystem* system = Dlg_Combat_System(system_id);
  if (!system) return empires;
  // Objects count from 1. Three ships of empire 5 in the sector set the same flag, so the empire
  // still gets a single row.
  for (std::int32_t n = 1; n <= system->Get_Object_Count(); ++n)
    if (const TSpace_Object* object = system->Get_Object(n);
        object && object->Occupies_Sector(system_id, sector) && Dlg_Combat_Can_Fight(*object))
      Mark_Empire(empires, object->Get_Owner_Empire());
  return empires;
}

TDlg_Combat_Empires Mark_Ground_Combat_Empires(std::int32_t planet_id) {
  TDlg_Combat_Empires empires{};
  const TSpace_Object* planet =
      Space_Object_List && planet_id > 0 ? Space_Object_List->Get_Object_By_ID(planet_id) : nullptr;
  if (!planet) return empires;
  Mark_Empire(empires, planet->Get_Owner_Empire());
  // Units count by their design empire, not by the planet's owner, so a planet of empire 2 holding
  // a unit designed by empire 6 marks both. Other kinds of cargo are passed over.
  if (const TCargo_Item_List* cargo = planet->Get_Cargo())
    for (std::int32_t n = 1; n <= cargo->Count(); ++n)
      if (const TCargo_Item* item = cargo->Get_Item(n);
          item && item->Get_Kind() == Cargo_Kind::Unit)
        Mark_Empire(empires, item->Get_Unit_Design_Empire_Id());
  return empires;
}

TDlg_Combat_Empires Mark_Piece_Owners() {
  TDlg_Combat_Empires empires{};
  if (!Combat_Draw_Object_List) return empires;
  for (std::int32_t n = 1; n <= Combat_Draw_Object_List->Count(); ++n)
    if (const TCombat_Draw_Object* piece = Combat_Draw_Object_List->Get_Piece(n))
      Mark_Empire(empires, piece->Owner_Empire);
  return empires;
}

TDlg_Combat_Alliances Dlg_Combat_Alliance_Pictures(const TDlg_Combat_Empires& empires) {
  TDlg_Combat_Alliances alliances{};
  for (int e = 1; e <= Dlg_Combat_Empire_Slots; ++e) {
    // Stored only when the lookup succeeds; otherwise the entry keeps its 0, which
    // Draw_Dlg_Combat_Pictures takes as the sign to draw the empire's own picture.
    std::int32_t alliance = 0;
    if (empires[std::size_t(e)] && Display_Object &&
        Display_Object->Get_Foreign_Alliance(Current_Empire_Number, e, alliance))
      alliances[std::size_t(e)] = std::uint16_t(alliance);
  }
  return alliances;
}

std::string Dlg_Combat_Space_Location(int section, int first, int second, std::int32_t system_id,
                                      std::int32_t sector) {
  const TSystem* system = Dlg_Combat_System(system_id);
  // An unknown system gives an empty name, while the words around it and the sector still appear.
  return Main_Strings_Text(section, first) + " " + (system ? system->Name : std::string()) + " " +
         Main_Strings_Text(section, second) + " " + TGame_Settings::Get_Sector_Text(sector) + " - ";
}

std::string Dlg_Combat_Planet_System_Name(std::int32_t planet_id) {
  const TSpace_Object* planet =
      Space_Object_List && planet_id > 0 ? Space_Object_List->Get_Object_By_ID(planet_id) : nullptr;
  const TSystem* system = planet ? Dlg_Combat_System(planet->System) : nullptr;
  return system ? system->Name : std::string();
}

void Draw_Dlg_Combat_Pictures(std::int32_t left, std::int32_t top,
                              const TDlg_Combat_Empires& empires,
                              const TDlg_Combat_Alliances& alliances) {
  if (!Display_Object) return;
  std::int32_t row = 0;
  for (int e = 1; e <= Dlg_Combat_Empire_Slots; ++e) {
    if (!empires[std::size_t(e)]) continue;
    // The row advances only for marked empires, so unmarked numbers leave no gap: with 3 and 7
    // marked, the pictures are at top + 90 and top + 124.
    const std::int32_t x = left + 28, y = top + 90 + Empire_Row_Step * row++;
    if (alliances[std::size_t(e)] != 0)
      Display_Object->Draw_Alliance_Main_Bitmap(x, y, alliances[std::size_t(e)],
                                                Empire_Picture_Size, false);
    else
      Display_Object->Draw_Empire_Main_Bitmap(x, y, e, Empire_Picture_Size, false);
  }
}

void Draw_Dlg_Combat_Empires(TCanvas& canvas, std::int32_t left, std::int32_t top,
                             const std::string& heading, const TDlg_Combat_Empires& empires) {
  Fonts_Set_Main_Font(&canvas, Empire_Heading_Font);
  Fonts_Draw_Text(&canvas, left + 28, top + 70, heading);
  Fonts_Set_Main_Font(&canvas, Empire_Name_Font);
  std::int32_t row = 0;
  for (int e = 1; e <= Dlg_Combat_Empire_Slots; ++e) {
    if (!empires[std::size_t(e)]) continue;
    const TEmpire* empire = Empire_List ? Empire_List->Get_Empire(e) : nullptr;
    // An empire that cannot be found still uses up its row with an empty text; skipping it would
    // move the later names away from their pictures.
    Fonts_Draw_Text(&canvas, left + 78, top + 100 + Empire_Row_Step * row++,
                    empire ? empire->Get_Empire_Full_Name() : std::string());
  }
}
