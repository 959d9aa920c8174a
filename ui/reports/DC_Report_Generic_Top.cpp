// The generic top panel: a star, warp point, storm, comet, asteroid field,
// the kinds 9, 11 and 12, or a whole star system, each with its background,
// help regions, rows of values and description box, all from one table of
// 25 texts; the object form reads live objects or their replay copies.
#include <algorithm>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Path_Settings.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"
#include "turn/MovementLog_ReplayObjects.h"
#include "ui/reports/DC_Report_Top_Panels.h"

namespace {

// The report kind that Click_Request puts into its request when a whole star system is shown; an
// object keeps the kind the base class chose.
constexpr std::uint8_t Generic_System_Report_Kind = 14;
// Draw_Extras selects this font before it measures and wraps the description, so the line height
// it reserves belongs to the same font it draws with.
constexpr int Generic_Description_Font = 9;
constexpr std::int32_t Generic_Description_Width = 348, Generic_Description_Line = 14;
// The headline starts at this fixed point in both forms. It is left-aligned, so its measured width
// does not move it.
constexpr std::int32_t Generic_Headline_Left = 200, Generic_Headline_Top = 7;
// Used by Set_System only. Kinds 6, 11 and 12 carry the same group number in their own table rows,
// with other entry numbers, so a changed group has to be changed in both places.
constexpr int Generic_Star_System_Group = 110;

// The width each entry 1..25 is fitted to (the text may take it less 3).
constexpr std::array<std::int32_t, TDC_Report_Generic_Top::Entry_Count + 1> Generic_Entry_Widths{
    0,  289, 5000, 55, 55, 55, 63,  64,  220, 220, 220, 89, 126,
    63, 63,  63,   53, 53, 53, 113, 113, 113, 113, 0,   0,  0};

// Left takes X as the start of the text. Right takes X as its right edge, and Place_Entries
// subtracts the measured width, so a column of values ends on one line whatever its length.
enum class TGeneric_Align { Left, Right };

// Where an entry of a layout stands: entry, alignment, x, row and colour
// of the game settings' table (0 the font's own).
struct TGeneric_Place {
  // Index into f_entries and, equally, into Generic_Entry_Widths, so renumbering an entry means
  // changing the readers, the widths and this table together.
  int Entry;
  TGeneric_Align Align;
  // Both are measured from the panel's own corner, and Row is a pixel height that becomes the
  // text's Y, not a count of lines.
  std::int32_t X, Row;
  int Colour;
};

constexpr TGeneric_Align GL = TGeneric_Align::Left, GR = TGeneric_Align::Right;

// The index is the result of Layout_Of_Kind, not the kind itself. Layouts 0, 6, 7 and 8 are empty
// on purpose of their kinds: such objects have only a headline and a description, which are placed
// elsewhere. The table is built on the first call and lives until the program ends, so the
// returned reference stays valid.
const std::vector<TGeneric_Place>& Generic_Layout_Places(std::uint8_t layout) {
  static const std::array<std::vector<TGeneric_Place>, 9> places{{
      {},
      {{3, GR, 247, 31, 0},
       {4, GR, 364, 31, 0},
       {5, GR, 481, 31, 0},
       {6, GR, 305, 55, 0},
       {7, GR, 481, 55, 0}},
      {{8, GL, 270, 31, 0}, {9, GL, 270, 55, 0}, {10, GL, 270, 79, 0}},
      {{11, GR, 281, 31, 0}, {12, GR, 481, 31, 0}},
      {{13, GR, 237, 31, 0},
       {14, GR, 344, 31, 0},
       {15, GR, 481, 31, 0},
       {16, GR, 334, 55, 27},
       {17, GR, 408, 55, 28},
       {18, GR, 482, 55, 29}},
      {{19, GR, 305, 31, 0}, {20, GR, 481, 31, 0}, {21, GR, 305, 55, 0}, {22, GR, 481, 55, 0}},
      {},
      {},
      {},
  }};
  // A layout past the table falls back to the empty layout 0, so 9 or more places no values
  // instead of reading outside the array.
  return places[layout < places.size() ? layout : 0];
}

// Entry is the help entry inside the kind's Help_Group. The four numbers after it are a rectangle
// measured from the panel's corner.
struct TGeneric_Region {
  int Entry;
  std::int32_t Left, Top, Width, Height;
};

// A kind's background and help regions.
struct TGeneric_Kind {
  std::uint8_t Kind;
  const char* Background;
  int Help_Group;
  std::vector<TGeneric_Region> Regions;
};

// Adding a kind takes a row here, a case in Layout_Of_Kind and, if it has values of its own, a
// layout in Generic_Layout_Places and cases in both readers. A kind without a row here still gets
// its texts, but no background and no help regions. In each row the first region covers the 128 x
// 128 picture at 6, 6.
const std::vector<TGeneric_Kind>& Generic_Kinds() {
  static const std::vector<TGeneric_Kind> kinds = {
      {1,
       "Dlg_Report_Star_Top.bmp",
       83,
       {{2, 6, 6, 128, 128},
        {3, 137, 4, 350, 23},
        {4, 137, 28, 116, 23},
        {5, 254, 28, 116, 23},
        {6, 371, 28, 116, 23},
        {7, 137, 52, 174, 23},
        {8, 312, 52, 175, 23},
        {9, 137, 76, 350, 60}}},
      {2,
       "Dlg_Report_WarpPoint_Top.bmp",
       91,
       {{2, 6, 6, 128, 128},
        {3, 137, 4, 350, 23},
        {4, 137, 28, 350, 23},
        {5, 137, 52, 350, 23},
        {6, 137, 76, 350, 23},
        {7, 137, 100, 350, 36}}},
      {3,
       "Dlg_Report_Storm_Top.bmp",
       84,
       {{2, 6, 6, 128, 128},
        {3, 137, 4, 350, 23},
        {4, 137, 28, 150, 23},
        {5, 288, 28, 199, 23},
        {6, 137, 52, 350, 84}}},
      {6,
       "Dlg_Report_Generic_Top.bmp",
       110,
       {{225, 6, 6, 128, 128}, {226, 137, 4, 350, 23}, {227, 137, 28, 350, 108}}},
      {8,
       "Dlg_Report_Asteroids_Top.bmp",
       108,
       {{1, 6, 6, 128, 128},
        {2, 137, 4, 350, 23},
        {3, 137, 28, 106, 23},
        {4, 244, 28, 106, 23},
        {5, 351, 28, 136, 23},
        {6, 137, 52, 350, 23},
        {7, 137, 76, 350, 60}}},
      {9,
       "Dlg_Report_Monster_Top.bmp",
       109,
       {{1, 6, 6, 128, 128},
        {2, 137, 4, 350, 23},
        {3, 137, 28, 174, 23},
        {4, 312, 28, 175, 23},
        {5, 137, 52, 174, 23},
        {6, 312, 52, 175, 23},
        {7, 137, 76, 350, 60}}},
      {11,
       "Dlg_Report_Generic_Top.bmp",
       110,
       {{228, 6, 6, 128, 128}, {229, 137, 4, 350, 23}, {230, 137, 28, 350, 108}}},
      {12,
       "Dlg_Report_Generic_Top.bmp",
       110,
       {{231, 6, 6, 128, 128}, {232, 137, 4, 350, 23}, {233, 137, 28, 350, 108}}},
  };
  return kinds;
}

// Returns a pointer into the static table, which callers may keep but must test: kind 4, for
// example, has no row and gives null.
const TGeneric_Kind* Generic_Kind_Of(std::uint8_t kind) {
  for (const TGeneric_Kind& k : Generic_Kinds())
    if (k.Kind == kind) return &k;
  return nullptr;
}

// Without Path_Settings the bare file name is returned and the folder is dropped.
std::string Generic_Picture(const std::string& folder, const std::string& file) {
  return Path_Settings ? Path_Settings->Get_Game_File(folder, file) : file;
}

using TGeneric_Entries = std::array<TGeneric_Top_Entry, TDC_Report_Generic_Top::Entry_Count + 1>;

// The kind's values of a live object, entries 3 to 22.
void Read_Live_Kind_Values(const TSpace_Object& object, TGeneric_Entries& e) {
  // Each case writes only its own entries. The others stay empty because Read_Values cleared the
  // whole array first, so nothing from the object shown before can remain. A kind without a case
  // adds nothing.
  switch (object.Get_Kind()) {
    case Space_Object_Kind::Star:
      e[3].Text = object.Get_Star_Size_Name();
      e[4].Text = object.Get_Star_Property_1_Name();
      e[5].Text = object.Get_Star_Property_2_Name();
      e[6].Text = object.Get_Star_Property_3_Name();
      e[7].Text = object.Get_Star_Text();
      break;
    case Space_Object_Kind::Warp_Point:
      e[8].Text = object.Get_Warp_Point_Size_Name();
      e[9].Text = object.Get_Warp_Destination_Text();
      e[10].Text = object.Get_Warp_Point_Value_Text();
      break;
    case Space_Object_Kind::Storm:
      e[11].Text = object.Get_Storm_Size_Name();
      e[12].Text = object.Get_Storm_Concealment_Text();
      break;
    case Space_Object_Kind::Asteroids:
      e[13].Text = object.Get_Asteroid_Text_1();
      e[14].Text = object.Get_Asteroid_Size_Name();
      e[15].Text = object.Get_Asteroid_Concealment_Text();
      // The three texts go to entries 16, 17 and 18, which the asteroid layout draws side by side
      // in the colours 27, 28 and 29.
      for (int n = 1; n <= 3; ++n) e[std::size_t(15 + n)].Text = object.Get_Asteroid_Text_2(n);
      break;
    default:
      break;
  }
}

// The replay copy's twins; the copy keeps no asteroid strength.
void Read_Replay_Kind_Values(const TMovement_Replay_SpaceObject& copy, TGeneric_Entries& e) {
  // Entry numbers must match those of Read_Live_Kind_Values, since both forms are drawn through
  // the same layouts. Entry 15 is left empty for asteroids, so its place on the panel stays blank
  // during a replay.
  switch (copy.Get_Kind()) {
    case Space_Object_Kind::Star:
      e[3].Text = copy.Get_Star_Text_1();
      e[4].Text = copy.Get_Star_Text_2();
      e[5].Text = copy.Get_Star_Text_3();
      e[6].Text = copy.Get_Star_Text_4();
      e[7].Text = copy.Get_Star_Label();
      break;
    case Space_Object_Kind::Warp_Point:
      e[8].Text = copy.Get_Warp_Point_Size_Text();
      e[9].Text = copy.Get_Warp_Destination_Name();
      e[10].Text = copy.Get_Warp_Point_Limit_Text();
      break;
    case Space_Object_Kind::Storm:
      e[11].Text = copy.Get_Storm_Type_Text();
      e[12].Text = copy.Get_Storm_Strength_Text();
      break;
    case Space_Object_Kind::Asteroids:
      e[13].Text = copy.Get_Asteroids_Name_Text();
      e[14].Text = copy.Get_Asteroids_Type_Text();
      for (int n = 1; n <= 3; ++n)
        e[std::size_t(15 + n)].Text = copy.Get_Asteroids_Resource_Text(n);
      break;
    default:
      break;
  }
}

// Joins the ability texts into one string with a break between them: "A" and "B" become "A", a
// break, "B". The break is added only when something is already there, so the result never starts
// with one that this function put in, and no texts at all give an empty string, which Draw_Extras
// skips.
std::string Generic_System_Description(TSystem& system, std::uint16_t player) {
  std::vector<std::string> texts;
  system.Get_Ability_Texts(player, 0, texts);
  // Falls back to a carriage return and line feed when no break text is set; without a break the
  // abilities would run together in one paragraph.
  const std::string line_break = Line_Break_Text.empty() ? "\r\n" : Line_Break_Text;
  std::string description;
  for (const std::string& text : texts)
    description += (description.empty() ? "" : line_break) + text;
  return description;
}

}  // namespace

TDC_Report_Generic_Top::TDC_Report_Generic_Top(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Report_Object_Top(direct_x, main_form,
                            {"TDC_Report_Generic_Top", std::string(), 19, 500, false}) {
  f_wrapped_name = true;
}

// Turns an object kind into the layout number shared by Generic_Layout_Places and Description_Box.
// Only 1, 2, 3 and 6 map to themselves: 8 becomes 4, 9 becomes 5, 11 becomes 7 and 12 becomes 8.
// Passing a raw kind where a layout is expected would therefore pick another kind's rows.
std::uint8_t TDC_Report_Generic_Top::Layout_Of_Kind(std::uint8_t kind) {
  switch (kind) {
    case 1:
    case 2:
    case 3:
      return kind;
    case 8:
      return 4;
    case 9:
      return 5;
    case 6:
      return 6;
    case 11:
      return 7;
    case 12:
      return 8;
    default:
      return 0;
  }
}

// Gives the description's rectangle from the panel's corner; Draw_Extras adds the panel's
// position. The more rows of values a layout has, the lower the box starts, but each one ends at
// 134: 74 + 60 for a star, 98 + 36 for a warp point, 50 + 84 for a storm, 26 + 108 otherwise.
RECT TDC_Report_Generic_Top::Description_Box(std::uint8_t form, std::uint8_t layout) {
  const auto box = [](std::int32_t top, std::int32_t height) {
    return RECT{139, top, 139 + Generic_Description_Width, top + height};
  };
  // The form is tested before the layout because Read_Values sets f_layout only for objects. For a
  // system it may still hold the layout of an object shown earlier, and must not be used.
  if (form != Form_Object) return box(26, 108);
  switch (layout) {
    case 1:
    case 4:
    case 5:
      return box(74, 60);
    case 2:
      return box(98, 36);
    case 3:
      return box(50, 84);
    default:
      return box(26, 108);
  }
}

void TDC_Report_Generic_Top::Set_Object(std::uint16_t player, bool full_view, std::int32_t no_click,
                                        std::int32_t, std::int32_t object_id) {
  // This shorter form takes owner, sector and system from the live object and passes 0 for each
  // when the object is not found. The longer form then does its own lookup, in the replay list
  // during a replay.
  const TSpace_Object* object =
      Space_Object_List ? Space_Object_List->Get_Object_By_ID(object_id) : nullptr;
  Set_Object(player, object ? object->Get_Owner_Empire() : 0, no_click, 0, object_id,
             object ? std::int32_t(object->Sector) : 0, object ? std::int32_t(object->System) : 0,
             full_view);
}

void TDC_Report_Generic_Top::Set_Object(std::uint16_t player, std::uint16_t owner,
                                        std::int32_t no_click, std::int32_t, std::int32_t object_id,
                                        std::int32_t location, std::int32_t system,
                                        bool full_view) {
  // Regions are only added further down, so the old ones have to go first or they would pile up
  // with each object shown.
  Clear_Help_Area_Regions();
  Set_Viewer(player, full_view);
  f_given_owner = owner;
  f_object_id = object_id;
  // Zero here is what selects the object form: Read_Values looks at f_system_id first and reaches
  // f_object_id only when it is 0.
  f_system_id = 0;
  f_kind = 0;
  std::string picture, portrait;
  bool found = false;
  // A replay copy supplies only the kind. Picture and portrait stay empty, so Load_Portrait gets
  // an empty name and no region for an enlarged portrait is added.
  if (Replay()) {
    if (const TMovement_Replay_SpaceObject* copy =
            Movement_Replay_Objects ? Movement_Replay_Objects->Find_Object(object_id) : nullptr) {
      found = true;
      f_kind = copy->Get_Kind();
    }
  } else if (const TSpace_Object* object =
                 Space_Object_List ? Space_Object_List->Get_Object_By_ID(object_id) : nullptr) {
    found = true;
    f_kind = object->Get_Kind();
    picture = object->Get_Picture_File(2);
    portrait = object->Get_Portrait_File(2);
  }
  f_sector = location;
  f_system = system;
  f_no_click = no_click != 0;
  // Null both for an object that was not found and for a kind without a table row; either way the
  // background name is empty.
  const TGeneric_Kind* kind = found ? Generic_Kind_Of(f_kind) : nullptr;
  Load_Background(kind ? Generic_Picture("pictures\\ui\\", kind->Background) : std::string());
  Load_Portrait(picture);
  if (found) {
    Add_Kind_Regions(f_kind);
    // Covers the same 128 x 128 square as the kind's first help region, and is added only when the
    // portrait file really exists on disk.
    if (!portrait.empty() && File_Exists(portrait))
      Add_Help_Area_Region(2, 0, 0, portrait, object_id, 6, 6, 128, 128);
  }
  // Comes last because Read_Values works from the ids, the viewer and the replay state set above.
  Update_Values();
}

void TDC_Report_Generic_Top::Add_Kind_Regions(std::uint8_t kind) {
  const TGeneric_Kind* k = Generic_Kind_Of(kind);
  if (!k) return;
  for (const TGeneric_Region& r : k->Regions)
    Add_Help_Area_Region(1, k->Help_Group, r.Entry, std::string(), 0, r.Left, r.Top, r.Width,
                         r.Height);
}

// Shows a whole star system instead of an object. The id must not be 0, because Read_Values takes
// a zero f_system_id to mean the object form and, with f_object_id also 0, finds nothing to show.
void TDC_Report_Generic_Top::Set_System(std::uint16_t player, std::uint16_t owner,
                                        std::int32_t system_id, bool full_view) {
  Clear_Help_Area_Regions();
  Set_Viewer(player, full_view);
  f_given_owner = owner;
  f_system_id = system_id;
  f_object_id = 0;
  f_system = system_id;
  f_sector = 0;
  // Stays null outside a replay, which lets the choice of type below use it as the sign of which
  // source applies.
  const TMovement_Replay_System* copy = Replay() && Movement_Replay_Systems
                                            ? Movement_Replay_Systems->Get_System(system_id)
                                            : nullptr;
  // Looked up during a replay too, because the picture name is taken from the live system in both
  // cases.
  const TSystem* live = System_List ? System_List->Get_System(system_id) : nullptr;
  const bool found = Replay() ? copy != nullptr : live != nullptr;
  // Whichever pointer is followed is certain to be set: in a replay found means the copy exists,
  // otherwise it means the live system does. Type 0 stands for not found and leads to an empty
  // background name.
  const std::uint8_t type = !found ? 0 : copy ? copy->Get_Kind() : live->System_Kind;
  Load_Background(type >= 1 && type <= 3
                      ? Generic_Picture("pictures\\ui\\", "Dlg_Report_Generic_Top.bmp")
                      : std::string());
  // Values are still updated, so that the texts of the system or object shown before are cleared;
  // only the help regions are left out.
  if (!found) {
    Load_Portrait(std::string());
    Update_Values();
    return;
  }
  for (const TGeneric_Region& r :
       {TGeneric_Region{224, 6, 6, 128, 128}, TGeneric_Region{222, 137, 4, 350, 23},
        TGeneric_Region{223, 137, 28, 350, 108}})
    Add_Help_Area_Region(1, Generic_Star_System_Group, r.Entry, std::string(), 0, r.Left, r.Top,
                         r.Width, r.Height);
  Load_Portrait(live && !live->Picture_Text.empty()
                    ? Generic_Picture("pictures\\systems\\", live->Picture_Text)
                    : std::string());
  Update_Values();
}

// The name comes from the replay copy during a replay, while the abilities always come from the
// live system. If the live system is gone, a replay still succeeds and just has no description.
// False means the source of the name is missing, and Read_Values then keeps Form_None.
bool TDC_Report_Generic_Top::Read_System() {
  TSystem* live = System_List ? System_List->Get_System(f_system_id) : nullptr;
  if (Replay()) {
    const TMovement_Replay_System* copy =
        Movement_Replay_Systems ? Movement_Replay_Systems->Get_System(f_system_id) : nullptr;
    if (!copy) return false;
    f_entries[1].Text = copy->Get_Name();
  } else {
    if (!live) return false;
    f_entries[1].Text = live->Name;
  }
  if (live) f_entries[2].Text = Generic_System_Description(*live, f_viewing_player);
  return true;
}

// Looks the object up again by id at each reading and keeps no pointer to it, so an object that
// has since vanished gives false instead of stale data. On success it also sets f_kind, from which
// Read_Values derives the layout, and f_owner.
bool TDC_Report_Generic_Top::Read_Object() {
  if (Replay()) {
    const TMovement_Replay_SpaceObject* copy =
        Movement_Replay_Objects ? Movement_Replay_Objects->Find_Object(f_object_id) : nullptr;
    if (!copy) return false;
    f_owner = copy->Get_Values().Owner;
    f_kind = copy->Get_Kind();
    f_entries[1].Text = copy->Get_Values().Name;
    f_entries[2].Text = copy->Get_Type_Text();
    Read_Replay_Kind_Values(*copy, f_entries);
    return true;
  }
  const TSpace_Object* object =
      Space_Object_List ? Space_Object_List->Get_Object_By_ID(f_object_id) : nullptr;
  if (!object) return false;
  f_owner = object->Get_Owner_Empire();
  f_kind = object->Get_Kind();
  f_entries[1].Text = object->Get_Name();
  f_entries[2].Text = object->Get_Type_Name();
  Read_Live_Kind_Values(*object, f_entries);
  return true;
}

// Rebuilds everything that is drawn, in a fixed order: clear, read, measure, place. False means
// that no subject is set at all. An id that finds nothing still returns true, with Form_None, an
// empty name and no placed texts.
bool TDC_Report_Generic_Top::Read_Values() {
  f_form = Form_None;
  f_owner = f_owner_alliance = 0;
  f_entries.fill(TGeneric_Top_Entry{});
  f_texts.clear();
  if (f_system_id != 0) {
    if (Read_System()) f_form = Form_System;
  } else {
    if (f_object_id < 1) return false;
    if (Read_Object()) {
      f_form = Form_Object;
      f_layout = Layout_Of_Kind(f_kind);
    }
  }
  f_name = f_form == Form_None ? std::string() : f_entries[1].Text;
  // Has to precede Place_Entries, which needs the widths for right alignment and copies each
  // entry's text and height.
  Measure_Entries();
  Place_Entries();
  // Follows the reading because f_owner is set there; for a system it is still the 0 assigned
  // above.
  f_owner_alliance = Alliance_Of(f_owner);
  return true;
}

// Fits each filled entry to its column and records its height and width. Without a DirectX object
// it does nothing, and the sizes keep the values of a fresh entry.
void TDC_Report_Generic_Top::Measure_Entries() {
  if (!f_direct_x) return;
  TXDirectDrawBasicSurface& canvas = f_direct_x->RenderTarget();
  for (int n = 1; n <= Entry_Count; ++n) {
    TGeneric_Top_Entry& entry = f_entries[std::size_t(n)];
    if (entry.Text.empty()) continue;
    const std::int32_t width = Generic_Entry_Widths[std::size_t(n)];
    Fonts_Set_Main_Font(&canvas, Value_Font);
    // Only a system's name may use its full 289 pixels. An object's name is fitted to 286, and
    // entry 3, with a column of 55, to 52.
    const bool own_width = n == 1 && f_form == Form_System;
    entry.Height = Fonts_Fit_Text_Width(&canvas, entry.Text, own_width ? width : width - 3);
    // Measured after the fit, so that right alignment works with the text as the fit left it.
    entry.Width = Fonts_Text_Width(&canvas, entry.Text);
  }
  canvas.ReleaseHandle();
}

void TDC_Report_Generic_Top::Place_Entries() {
  if (f_form == Form_None) return;
  // Copies an entry into f_texts, so later changes to f_entries do not reach what is drawn. Colour
  // 0 leaves the font's own colour; other numbers are looked up in the settings here, once for
  // each reading.
  const auto place = [this](int n, std::int32_t x, std::int32_t row, int colour) {
    const TGeneric_Top_Entry& entry = f_entries[std::size_t(n)];
    TTop_Panel_Text text;
    text.Height = entry.Height;
    text.X = x;
    text.Y = row;
    text.Text = entry.Text;
    text.Own_Colour = colour == 0;
    if (colour != 0) text.Colour = TDisplay_Object::Setting_Color(colour);
    f_texts.push_back(std::move(text));
  };
  // Entry 2, the description, is not placed here at all, because it needs wrapping and is drawn by
  // Draw_Extras.
  place(1, Generic_Headline_Left, Generic_Headline_Top, 0);
  if (f_form != Form_Object) return;
  // A right-aligned entry 3 that measures 40 pixels starts at 247 - 40 = 207.
  for (const TGeneric_Place& p : Generic_Layout_Places(f_layout))
    place(p.Entry,
          p.Align == TGeneric_Align::Right ? p.X - f_entries[std::size_t(p.Entry)].Width : p.X,
          p.Row, p.Colour);
}

// Draws the description inside the box for the current form and layout, with x and y as the
// panel's corner on the screen.
void TDC_Report_Generic_Top::Draw_Extras(std::int32_t x, std::int32_t y) {
  const std::string& description = f_entries[2].Text;
  if (f_form == Form_None || description.empty() || !f_direct_x) return;
  const RECT box = Description_Box(f_form, f_layout);
  TXDirectDrawBasicSurface& canvas = f_direct_x->RenderTarget();
  Fonts_Set_Main_Font(&canvas, Generic_Description_Font);
  // The wrap draws a line that starts on the box's bottom edge: only lines
  // that end inside the box start above its height less a line's.
  const std::int32_t room =
      std::max<std::int32_t>(0, box.bottom - box.top - Fonts_Text_Height(&canvas, description));
  // With a box 60 high and a text height of 14, room is 46: lines start at 0, 14, 28 and 42, the
  // last ending at 56. Given the full 60, a fifth line would start at 56 and run out of the box.
  // The lower limit of 0 covers a font taller than its box.
  Fonts_Draw_Wrapped_Text(&canvas, x + box.left, y + box.top, box.right - box.left, room,
                          description, Generic_Description_Line, false);
  canvas.ReleaseHandle();
}

// The star-system form asks for that system's report.
TReport_Request TDC_Report_Generic_Top::Click_Request() const {
  // The owner sent is the one the caller gave to Set_Object or Set_System, not the f_owner read
  // from the object. For a system the object id is replaced as well, since f_object_id is 0 in
  // that form.
  TReport_Request request = TDC_Report_Top_Base::Click_Request();
  request.Owning_Empire = f_given_owner;
  if (f_system_id != 0) {
    request.Report_Kind = Generic_System_Report_Kind;
    request.Object_Id = f_system_id;
  }
  return request;
}
