// The generic report's bottom panel: the background by the system's or
// object's kind, the abilities of either, and a star system's notes box
// over the current player's notes for it.
#include "ui/reports/DC_Report_Generic_Bottom.h"

#include "core/Global.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "media/Display_Object.h"
#include "media/XDX_DrawSurface.h"
#include "rules/Abilities_Base.h"
#include "rules/Ability_Bullets.h"
#include "ui/toolkit/DC_Bullet_List.h"
#include "ui/toolkit/DC_MultiLine_EditText.h"

namespace {

// Shows the abilities of a star system or a space object over a matching background, with an
// editable notes box for systems. The ability list lives as long as the panel, while the notes box
// is made by Show_System. Notes are read from the current empire when a system is shown, and an
// edited text is written back by Store_Notes when the panel is destroyed. Both controls are owned
// here and handed to the base as plain pointers.
constexpr std::int32_t Generic_Help_Kind = 1;
constexpr std::int32_t Generic_Abilities_Help = 220, Generic_Notes_Help = 221;
constexpr const char* Generic_Background_Suffix = "_f_dds_Background";
constexpr const char* Generic_Object_Picture = "Dlg_Report_Generic_Bottom.bmp";
constexpr const char* Generic_System_Picture = "Dlg_Report_System_Bottom.bmp";

// Show_Space_Object fills in abilities and a background for these five kinds; an object of another
// kind gets an empty panel.
bool Generic_Has_Own_Page(std::uint8_t kind) {
  namespace K = Space_Object_Kind;
  return kind == K::Star || kind == K::Warp_Point || kind == K::Storm || kind == K::Comet ||
         kind == K::Asteroids;
}

TEmpire* Generic_Current_Empire() {
  return Empire_List ? Empire_List->Get_Empire(std::uint16_t(Current_Empire_Number)) : nullptr;
}

}  // namespace

TDC_Report_Generic_Bottom::TDC_Report_Generic_Bottom(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Report_Bottom_Base(direct_x, main_form, Class) {
  Add_Help_Area_Region(Generic_Help_Kind, Help_Section, Generic_Abilities_Help, std::string(), 0, 1,
                       0, 489, 23);
  f_abilities = std::make_unique<TDC_Bullet_Header_List>(direct_x, main_form);
  f_abilities->f_name = std::string(Class) + ".Abilities List";
  f_abilities->f_transparent = true;
  // With highlight and selection both off, the list reads as plain text rather than as something
  // to pick from.
  f_abilities->f_hover_highlight = false;
  f_abilities->f_show_selection = false;
  f_abilities->Set_Help_Info(Generic_Help_Kind, Help_Section, Generic_Abilities_Help, std::string(),
                             0);
  f_abilities->Set_Visible(true);
  Add_Child_Control(f_abilities.get());
  Position_Children();
}

TDC_Report_Generic_Bottom::~TDC_Report_Generic_Bottom() {
  f_abilities.reset();
  // Must come before the notes box is released, since the text to save is still held in it.
  Store_Notes();
  f_notes.reset();
  Free_Picture(f_background);
}

void TDC_Report_Generic_Bottom::Store_Notes() {
  // An untouched box writes nothing, and neither does a panel that showed no system and so has no
  // box.
  if (!f_notes || !f_notes->f_changed) return;
  if (TEmpire* empire = Generic_Current_Empire()) empire->Set_Note(f_system_id, f_notes->f_text);
}

// Each child is tested because the constructor calls this before a notes box exists. The list ends
// at 27 + 131 = 158, just above the notes heading at 162, and the box runs from 189 to 495.
void TDC_Report_Generic_Bottom::Position_Children() {
  if (f_abilities)
    f_abilities->Set_Name_And_Bounds(f_abilities->f_name, f_left + 4, f_top + 27, 484, 131);
  if (f_notes) f_notes->Set_Name_And_Bounds(f_notes->f_name, f_left + 4, f_top + 189, 484, 306);
}

void TDC_Report_Generic_Bottom::Show_System(std::uint16_t viewer, std::uint16_t, bool show_all,
                                            std::int32_t system_id) {
  f_viewer = viewer;
  f_show_all = show_all;
  f_system_id = system_id;
  TSystem* system = System_List ? System_List->Get_System(system_id) : nullptr;
  if (!system) return;
  // This decides the background alone; abilities and notes are shown for a system of any kind.
  const bool has_page = system->System_Kind >= 1 && system->System_Kind <= 3;
  Add_Help_Area_Region(Generic_Help_Kind, Help_Section, Generic_Notes_Help, std::string(), 0, 1,
                       162, 489, 23);
  f_notes = std::make_unique<TDC_MultiLine_EditText>(f_direct_x, f_main_form);
  f_notes->f_name = std::string(Class) + ".System Notes Edit";
  f_notes->Set_Help_Info(Generic_Help_Kind, Help_Section, Generic_Notes_Help, std::string(), 0);
  // Called again because the notes box did not exist when the constructor placed the children.
  Position_Children();
  const TEmpire* empire = Generic_Current_Empire();
  f_notes->Set_Text(empire ? empire->Get_Note(system_id) : std::string());
  // Reset after the stored note is put in, so that loading it doesn't count as an edit to be
  // saved.
  f_notes->f_changed = false;
  f_notes->Set_Visible(true);
  Add_Child_Control(f_notes.get());
  f_notes->Give_Focus();
  f_abilities->Clear_Items();
  Fill_Ability_Bullets_For_Source(false, *f_abilities, 0, 0, system, Ability_Owner::Star_System, 0,
                                  system_id);
  // The old picture goes first, so a system of a kind outside 1 to 3 ends up with no background
  // rather than the previous one.
  Free_Picture(f_background);
  if (has_page)
    Load_Picture(UI_Picture(Generic_System_Picture), f_background, Generic_Background_Suffix);
}

void TDC_Report_Generic_Bottom::Show_Space_Object(std::uint16_t viewer, std::uint16_t,
                                                  bool show_all, std::int32_t, std::int32_t,
                                                  std::int32_t object_id, std::uint16_t) {
  f_viewer = viewer;
  f_show_all = show_all;
  f_object_id = object_id;
  TSpace_Object* object =
      Space_Object_List ? Space_Object_List->Get_Object_By_ID(object_id) : nullptr;
  if (!object) return;
  // List and picture are emptied before the kind is tested, so an object without its own page
  // doesn't show what was there before.
  f_abilities->Clear_Items();
  Free_Picture(f_background);
  if (!Generic_Has_Own_Page(object->Get_Kind())) return;
  Fill_Ability_Bullets_For_Source(true, *f_abilities, object->Get_Owner_Empire(), 0, object,
                                  Ability_Owner::Space_Object, object->Sector, object->System);
  Load_Picture(UI_Picture(Generic_Object_Picture), f_background, Generic_Background_Suffix);
}

bool TDC_Report_Generic_Bottom::Load_Surfaces() {
  // The picture is reloaded after the display class has loaded its own surfaces, and not at all if
  // that fails.
  if (!TDisplay_Class::Load_Surfaces()) return false;
  return Reload_Picture(f_background, Generic_Background_Suffix);
}

void TDC_Report_Generic_Bottom::Draw_Control() {
  // The background may be null, as for a kind without a page; nothing is then drawn here.
  if (f_background && Display_Object)
    Display_Object->Draw_Surface(f_left, f_top, f_background->DDBS());
}
