// The combat-piece report's bottom panel: filling the lists from the piece
// (weapons, cargo, abilities, status), the portrait and deck plan of its
// vehicle size, the damage summary, the tabs with their pictures and help
// regions, and the nested reports its right clicks open.
#include "ui/reports/DC_Report_Combatant_Bottom.h"

#include <algorithm>
#include <map>

#include "combat_model/CombatObj_GroundFacility.h"
#include "combat_model/CombatObj_GroundUnit.h"
#include "combat_model/CombatObj_Unit.h"
#include "combat_model/Combat_Draw_Object.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "core/GameStringUtilities.h"
#include "core/Global_Formats.h"
#include "empire/CargoItem.h"
#include "empire/CargoItemList.h"
#include "empire/CargoItem_Unit.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesign_Component.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "media/Display_Object.h"
#include "media/XDX_DrawSurface.h"
#include "rules/Abilities_Base.h"
#include "rules/Ability_Bullets.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "ui/reports/DC_Report_Top_Panels.h"
#include "ui/toolkit/DC_Bullet_List.h"
#include "ui/toolkit/DC_Button.h"
#include "ui/toolkit/DC_Image_List.h"
#include "ui/toolkit/DC_List.h"

namespace {

namespace Kind = Combat_Piece_Kind;

constexpr std::int32_t Piece_Help_Kind = 1;
constexpr std::uint8_t Piece_Component_Report = 1;
// Compared with the button number that the mouse and cargo callbacks pass on; other buttons open
// no report.
constexpr std::int32_t Piece_Right_Button = 1;
constexpr std::int32_t Piece_Weapon_Row_Height = 42;
constexpr std::int32_t Piece_Deck_Button_Style = 5;
// Image indices of the deck buttons: 8 marks the chosen deck, 9 the others.
constexpr std::uint32_t Piece_Deck_Selected = 8, Piece_Deck_Plain = 9;
// Reach of the hover tests from a slot's corner, both edges included. The component picture inside
// is 27 x 27, set in by one pixel.
constexpr std::int32_t Piece_Slot_Cell = 29;
// Turns the layout file's slot coordinates into panel pixels. Slot_Point applies it for pictures
// and percentages alike, so the two stay aligned.
constexpr double Piece_Slot_Scale = 0.65;
// Entries in this panel's own text section. Captions and deck labels are runs counted up from
// their first entry, so those texts must stay consecutive: deck 3 reads entry 37.
constexpr int Piece_Total_Text = 29, Piece_First_Caption = 30, Piece_First_Deck_Label = 35;
// These two index other sections, the ship bottom's and the planet bottom's. In this panel's own
// section, 25 and 28 are different texts.
constexpr int Piece_Ship_Percent_Text = 25, Piece_Planet_Level_Text = 28;
constexpr TColor Piece_Red = 0x0000FF;
// Load_Picture and Reload_Picture must get the same suffix for the same surface, so both suffixes
// are kept here.
constexpr const char* Piece_Background_Suffix = "_f_dds_Background";
constexpr const char* Piece_Portrait_Suffix = "_f_dds_Ship_Portrait";
// Indexed by tab number. Tabs count from 1, so entry 0 is a blank filler; tab 3 takes the cargo
// picture.
constexpr std::array<const char*, 6> Piece_Tab_Pictures{"",
                                                        "Dlg_Report_Combat_Piece_Damage.bmp",
                                                        "Dlg_Report_Combat_Piece_Targeting.bmp",
                                                        "Dlg_Report_Combat_Piece_Cargo.bmp",
                                                        "Dlg_Report_Combat_Piece_Abilities.bmp",
                                                        "Dlg_Report_Combat_Piece_Status.bmp"};
// Help entries of the tab heads, indexed by tab number. The array has the size
// Add_Tab_Head_Regions asks for, Tab_Count + 1, and the zeros at both ends fill places that have
// no head here.
constexpr std::array<std::int32_t, 7> Piece_Tab_Help_Entry{0, 13, 17, 19, 22, 24, 0};

// Offsets from the panel's corner; Position_Children adds f_left and f_top.
struct TPiece_Place {
  std::int32_t Left, Top, Width, Height;
};
constexpr TPiece_Place Piece_Targeting_Place{4, 55, 484, 439}, Piece_Cargo_Place{26, 31, 439, 364},
    Piece_Abilities_Place{4, 28, 484, 466}, Piece_Status_Place{4, 55, 484, 439};
// Deck button n sits at top 384 + 26 * (n - 1), so button 3 is at 436.
constexpr std::int32_t Piece_Deck_Left = 332, Piece_Deck_Top = 384, Piece_Deck_Step = 26;

// A help region that exists while its tab is shown, on top of the regions of the tab heads.
struct TPiece_Tab_Region {
  int Tab;
  std::int32_t Left, Top, Width, Height, Entry;
};
// Tab 4 has no row, as its list covers the tab and carries its own help entry. Tab 1 has two: the
// portrait on the left and the summary on the right.
constexpr std::array<TPiece_Tab_Region, 5> Piece_Tab_Regions{{{1, 3, 27, 326, 468, 14},
                                                              {1, 331, 27, 157, 468, 15},
                                                              {2, 4, 28, 483, 23, 18},
                                                              {3, 4, 399, 483, 95, 21},
                                                              {5, 3, 27, 326, 468, 25}}};

// The status list's effect sections: header, placeholder and template.
struct TPiece_Effect_Texts {
  int Header, Placeholder, Template;
};
// The order must match the amounts array in Add_Effect_Status: reload penalty, speed reduction,
// disable time, confusion time, control time.
constexpr std::array<TPiece_Effect_Texts, 5> Piece_Effect_Texts{
    {{54, 55, 56}, {57, 58, 59}, {60, 61, 62}, {63, 64, 65}, {66, 67, 68}}};

const std::string& Piece_Text(int n) {
  return Main_Strings_Text(Sec::DC_Report_CombatPiece_Bottom, n);
}

std::string Piece_Name(const TCombat_Draw_Object& piece) {
  std::string name;
  piece.Get_Name(name);
  return name;
}

// Truncates: 45 of 120 gives 4500 / 120, shown as 37%, and 1 of 300 shows 0%. Without structure
// the division is skipped, and the result is 100% for any damage, else 0%. The 64-bit operands
// leave room for the factor of 100 on summed values.
std::string Piece_Percent(std::int64_t damage, std::int64_t structure) {
  if (structure < 1) return damage > 0 ? "100%" : "0%";
  return std::to_string(damage * 100 / structure) + "%";
}

// The cargo item a unit, ground unit or ground facility piece stands for.
const TCargo_Item* Piece_Cargo_Item(const TCombat_Draw_Object& piece) {
  // The casts try the three piece classes that carry a cargo item. Ships, planets and other pieces
  // give null, which callers take as a sign to use the space object or to stop.
  if (const auto* unit = dynamic_cast<const TCombatObj_Unit*>(&piece)) return unit->Get_Item();
  if (const auto* ground = dynamic_cast<const TCombatObj_GroundUnit*>(&piece))
    return ground->Get_Cargo_Item();
  if (const auto* facility = dynamic_cast<const TCombatObj_GroundFacility*>(&piece))
    return facility->Get_Item();
  return nullptr;
}

// The full path of the piece's own portrait: its cargo item's, else its
// game object's.
std::string Piece_Portrait_File(const TCombat_Draw_Object& piece) {
  // The cargo item goes first, and the space object serves pieces without one. A piece with
  // neither yields an empty file name.
  if (const TCargo_Item* item = Piece_Cargo_Item(piece)) return item->Get_Portrait_File(2);
  const TSpace_Object* object = piece.Get_Space_Object();
  return object ? object->Get_Portrait_File(2) : std::string();
}

// The piece's component placed in the slot on the deck level.
const TVehicle_Comp_Rec* Piece_Component_At_Slot(const TCombat_Draw_Object& piece,
                                                 std::int32_t slot, std::int32_t level) {
  // Components count from 1, and both slot and deck level must match, because a slot number recurs
  // on other decks. The first match wins; null means the slot is empty on that deck. The search
  // runs anew for each slot drawn.
  for (std::int32_t n = 1; n <= piece.Get_Component_Count(); ++n)
    if (const TVehicle_Comp_Rec* comp = piece.Get_Component(n))
      if (comp->Slot_Id == slot && comp->Deck_Level == level) return comp;
  return nullptr;
}

TEmpire* Piece_Empire(std::uint16_t id) {
  // Null while there is no empire list, so callers test the result before using it.
  return Empire_List ? Empire_List->Get_Empire(id) : nullptr;
}

// A cargo item's own report: a race for population, a facility, a unit
// (its holder and its item id); nothing for supplies and ordnance.
std::optional<TReport_Request> Piece_Cargo_Request(const TCargo_Item& item, std::int32_t holder) {
  // Fills just what depends on the item. Viewer, owner, flag, system and sector are left for the
  // caller, Cargo_Cell_Clicked, to add.
  TReport_Request request;
  switch (item.Get_Kind()) {
    case Cargo_Kind::Population:
      request.Report_Kind = 22;
      request.Object_Id = item.Get_Type_Object_Id();
      break;
    case Cargo_Kind::Facility: {
      std::int32_t facility_id = 0, level = 0, damage = 0, structure = 0;
      // The four variables are filled by the call; id and level go into the request, while damage
      // and structure are not used.
      item.Get_Facility_Details(facility_id, level, damage, structure);
      request.Report_Kind = 3;
      request.Object_Id = facility_id;
      request.Word_Value = std::uint16_t(level);
      request.Value_3 = holder;
      break;
    }
    // Here Object_Id is the holder and Word_Value the item, whereas a facility request puts the
    // facility in Object_Id and the holder in Value_3. The item id is narrowed to 16 bits.
    case Cargo_Kind::Unit:
      request.Report_Kind = 34;
      request.Object_Id = holder;
      request.Word_Value = std::uint16_t(item.Id);
      break;
    default:
      // An empty result makes the caller open no report, instead of sending a request without a
      // kind.
      return std::nullopt;
  }
  return request;
}

}  // namespace

// Truncates, but lifts a result of 0 to 1 when there is damage, so a light hit is still seen: 1 of
// 300 is 0.33, cut to 0, then shown as 1. Full damage gives 100, and damage on no structure counts
// as 100 too.
std::int32_t Combat_Piece_Slot_Percent(double damage, double structure) {
  if (structure <= 0) return damage > 0 ? 100 : 0;
  const auto percent = std::int32_t(damage / structure * 100);
  return percent == 0 && damage > 0 ? 1 : percent;
}

// Unlike the slot percentage, a trace of damage stays 0 here: 1 of 300 gives 0. The product is
// taken in 64 bits, since damage above 21,474,836 times 100 would overflow 32 bits.
std::int32_t Combat_Piece_Cargo_Percent(std::int32_t damage, std::int32_t structure) {
  if (damage < 1) return 0;
  if (structure < 1) return 100;
  return std::int32_t(std::int64_t(damage) * 100 / structure);
}

// Adds up damage and structure per component type name, then forms the percentages from the sums,
// not from an average of percentages. Two components of one type at 10 of 40 and 20 of 80 give 30
// of 120, so 25%. The map sorts the lines by name.
std::vector<TShip_Damage_Line> Combat_Piece_Damage_Summary(
    const std::vector<const TVehicle_Comp_Rec*>& comps, const std::string& total_caption) {
  struct TTotals {
    std::int64_t Damage = 0, Structure = 0;
  };
  std::map<std::string, TTotals> groups;
  TTotals all;
  for (const TVehicle_Comp_Rec* comp : comps) {
    // Null records, ids below 1 and components without a definition are left out of their group
    // and of the total alike.
    if (!comp || comp->Component_Id < 1 || !comp->Get_Definition()) continue;
    TTotals& group = groups[comp->Get_Definition()->Type_Name];
    group.Damage += comp->Damage;
    group.Structure += comp->Structure;
    all.Damage += comp->Damage;
    all.Structure += comp->Structure;
  }
  std::vector<TShip_Damage_Line> lines;
  for (const auto& [name, totals] : groups)
    lines.push_back({name, Piece_Percent(totals.Damage, totals.Structure)});
  // A blank line before the total. Draw_Damage_Tab draws no text for it but still moves down one
  // row, which makes the gap. The total line is added even when no component counted.
  lines.push_back({});
  lines.push_back({total_caption, Piece_Percent(all.Damage, all.Structure)});
  return lines;
}

// Serves both combat kinds: the flag picks the class name, and f_space later decides which piece
// types count as ships, planets or ground pieces.
TDC_Report_CombatPiece_Bottom::TDC_Report_CombatPiece_Bottom(TXDirectX* direct_x,
                                                             THost_Form* main_form, bool space)
    : TDC_Report_Bottom_Base(direct_x, main_form,
                             space ? TDC_Report_CombatPiece_Space_Bottom::Class
                                   : TDC_Report_CombatPiece_Ground_Bottom::Class),
      f_space(space) {
  // Each Load call here has its Free call in the destructor, so the two lists must be changed
  // together.
  if (Display_Object) {
    Display_Object->Load_Tab_Buttons_Bitmap();
    Display_Object->Load_Components_Bitmap();
    Display_Object->Load_Facilities_Bitmap();
  }
  // The children must exist first, because Select_Tab hides the lists and buttons without testing
  // for null.
  Create_Children();
  Select_Tab(1);
}

TDC_Report_CombatPiece_Bottom::~TDC_Report_CombatPiece_Bottom() {
  if (Display_Object) {
    Display_Object->Free_Tab_Buttons_Bitmap();
    Display_Object->Free_Components_Bitmap();
    Display_Object->Free_Facilities_Bitmap();
  }
  // The panel owns the lists and buttons. Their callbacks capture this panel, so they are released
  // here while it is still alive, before the pictures.
  f_targeting.reset();
  f_cargo.reset();
  f_abilities.reset();
  f_status.reset();
  for (auto& button : f_deck_buttons) button.reset();
  Free_Picture(f_background);
  Free_Picture(f_portrait);
  Free_Inventory_Layouts();
}

// Builds the four lists and the deck buttons once. The weapon and cargo lists hold nothing but
// item numbers; their callbacks look the piece up again when a row is drawn or clicked, so no
// pointer into the piece is kept.
void TDC_Report_CombatPiece_Bottom::Create_Children() {
  const std::string prefix = Class_Name() + ".";
  f_targeting = std::make_unique<TDC_List>(f_direct_x, f_main_form);
  f_targeting->f_name = prefix + "Targeting List";
  f_targeting->f_show_selection = false;
  f_targeting->f_hover_highlight = false;
  // The row's text is the weapon number written by Fill_Weapons, and the callback hands it back
  // for drawing.
  f_targeting->f_on_draw_item = [this](const std::string&, std::int32_t, std::int32_t left,
                                       std::int32_t top, std::int32_t, std::int32_t, bool,
                                       const std::string& text, const std::string&,
                                       bool) { Draw_Weapon_Row(text, left, top); };
  f_targeting->f_on_right_click = [this](const std::string&, std::int32_t, const std::string& text,
                                         const std::string&) { Weapon_Row_Clicked(text); };
  f_cargo = std::make_unique<TDC_Image_List>(f_direct_x, f_main_form);
  f_cargo->f_name = prefix + "Cargo List";
  // Eight rows of 42 with seven gaps of 4 make 364, the height of Piece_Cargo_Place. Nine columns
  // with eight gaps take 410 of its 439 pixels. Changing the cell size or counts means changing
  // the place as well.
  f_cargo->Set_Grid_Layout(42, 42, 0, 0, 4, 4, 9, 8);
  f_cargo->f_on_draw_cell = [this](const std::string&, std::int32_t, std::int32_t, std::int32_t x,
                                   std::int32_t y, std::int32_t, std::int32_t, std::int32_t value,
                                   bool, bool) { Draw_Cargo_Cell(value, x, y); };
  // The value passed back is the one given to Add_Image, the item's 1-based index in the cargo
  // list.
  f_cargo->f_on_cell_selected = [this](const std::string&, std::int32_t value, std::int32_t,
                                       std::int32_t,
                                       std::int32_t button) { Cargo_Cell_Clicked(value, button); };
  f_abilities = std::make_unique<TDC_Bullet_Header_List>(f_direct_x, f_main_form);
  f_abilities->f_name = prefix + "Abilities List";
  f_status = std::make_unique<TDC_Bullet_Header_List>(f_direct_x, f_main_form);
  f_status->f_name = prefix + "Status List";
  // The casts bring the different list classes to one pointer type so that a single loop can set
  // them up. Add_Child_Control gets a plain pointer; ownership stays with the unique_ptr members.
  for (TDC_List* list :
       {f_targeting.get(), static_cast<TDC_List*>(f_cargo.get()),
        static_cast<TDC_List*>(f_abilities.get()), static_cast<TDC_List*>(f_status.get())}) {
    list->f_transparent = true;
    Add_Child_Control(list);
  }
  // Neither bullet list reacts to the mouse with a highlight, as their lines open nothing.
  f_abilities->f_show_selection = f_status->f_show_selection = false;
  f_abilities->f_hover_highlight = f_status->f_hover_highlight = false;
  f_targeting->Set_Help_Info(Piece_Help_Kind, Help_Group(), 18, std::string(), 0);
  f_cargo->Set_Help_Info(Piece_Help_Kind, Help_Group(), 20, std::string(), 0);
  f_abilities->Set_Help_Info(Piece_Help_Kind, Help_Group(), 23, std::string(), 0);
  f_status->Set_Help_Info(Piece_Help_Kind, Help_Group(), 25, std::string(), 0);
  for (int n = 1; n <= Deck_Count; ++n) {
    auto button = std::make_unique<TDC_Button>(f_direct_x, f_main_form);
    button->Set_Style(Piece_Deck_Button_Style);
    // Button 2 starts out with the selected image; afterwards Deck_Button_Clicked changes the
    // images and f_selected_deck together.
    button->Set_Image_Index(n == 2 ? Piece_Deck_Selected : Piece_Deck_Plain);
    // The number makes the name distinct. Deck_Button_Clicked finds the deck by comparing this
    // name, so two buttons must not share one.
    button->f_name = prefix + "Deck Button " + std::to_string(n);
    button->Set_Help_Info(Piece_Help_Kind, Help_Group(), 16, std::string(), 0);
    button->f_on_click = [this](const std::string& name, std::int32_t, std::uint8_t) {
      Deck_Button_Clicked(name);
    };
    Add_Child_Control(button.get());
    // Buttons are numbered from 1, the array from 0.
    f_deck_buttons[std::size_t(n - 1)] = std::move(button);
  }
  // Comes last, since it places the lists and every deck button.
  Position_Children();
}

void TDC_Report_CombatPiece_Bottom::Position_Children() {
  // Adds the panel's corner to a place and keeps the list's name, which the same call would
  // otherwise replace.
  const auto place = [this](TDC_List& list, const TPiece_Place& p) {
    list.Set_Name_And_Bounds(list.f_name, f_left + p.Left, f_top + p.Top, p.Width, p.Height);
  };
  // A call made before Create_Children has nothing to place. Testing the first list is enough
  // there, as the others are made in the same method.
  if (!f_targeting) return;
  place(*f_targeting, Piece_Targeting_Place);
  place(*f_cargo, Piece_Cargo_Place);
  place(*f_abilities, Piece_Abilities_Place);
  place(*f_status, Piece_Status_Place);
  for (int n = 1; n <= Deck_Count; ++n) {
    TDC_Button& button = Deck_Button(n);
    button.Set_Name_And_Position(button.f_name, f_left + Piece_Deck_Left,
                                 f_top + Piece_Deck_Top + Piece_Deck_Step * (n - 1));
  }
}

// Looks the piece up by id at each use instead of keeping a pointer, because a piece can leave the
// list while the panel is open. Null means it is gone or there is no piece list.
TCombat_Draw_Object* TDC_Report_CombatPiece_Bottom::Piece() const {
  return Combat_Draw_Object_List ? Combat_Draw_Object_List->Get_Piece_By_Id(f_piece_id) : nullptr;
}

// Decides whether tab 1 shows deck buttons, slots and a damage summary. It reads f_type_code, so
// the answer holds from the moment Set_Combat_Piece stores the code.
bool TDC_Report_CombatPiece_Bottom::Has_Deck_Plan() const {
  if (f_space) return f_type_code == Kind::Ship || f_type_code == Kind::Unit;
  return f_type_code == Kind::Ground_Unit;
}

// The kinds with a picture but no decks. No type satisfies this and Has_Deck_Plan together; one
// that satisfies neither gets no portrait and still has its status filled.
bool TDC_Report_CombatPiece_Bottom::Has_Plain_Portrait() const {
  if (f_space) return f_type_code == Kind::Planet;
  return f_type_code == Kind::Ground_Facility || f_type_code == Kind::Ground_Building;
}

void TDC_Report_CombatPiece_Bottom::Show_Request(const TReport_Request& request) {
  // The base keeps the request first; then its fields are turned into the piece, with any nonzero
  // Flag meaning full view.
  TDC_Report_Bottom_Base::Show_Request(request);
  Set_Combat_Piece(request.Viewing_Empire, request.Flag != 0, request.Object_Id);
}

void TDC_Report_CombatPiece_Bottom::Set_Combat_Piece(std::uint16_t viewer, bool full_view,
                                                     std::int32_t piece_id) {
  f_viewer = viewer;
  f_full_view = full_view;
  // The id must be stored before Piece is called, as the lookup goes by f_piece_id.
  f_piece_id = piece_id;
  TCombat_Draw_Object* piece = Piece();
  if (piece && !piece->Is_Destroyed) {
    // Has_Deck_Plan and Has_Plain_Portrait read this code, so it is set before either fill method
    // runs.
    f_type_code = piece->Get_Type_Code();
    Fill_Piece(*piece);
    Fill_Status(*piece);
  }
  // Runs last and also without a live piece. Tab 1 shows the deck buttons according to the type
  // code, which is known by now.
  Select_Tab(1);
}

// Chooses by type what gets filled. Pieces with decks get a ship-set portrait, layout and summary;
// the plain ones get just their own picture and abilities, plus weapons for a planet.
void TDC_Report_CombatPiece_Bottom::Fill_Piece(TCombat_Draw_Object& piece) {
  if (Has_Deck_Plan()) {
    // A ground unit is described through its cargo item, so without one these steps are skipped.
    // Pieces in space go ahead regardless.
    if (f_space || Piece_Cargo_Item(piece)) {
      Load_Portrait_And_Layout(piece);
      Build_Damage_Summary(piece);
      Fill_Weapons(piece);
      // A ship's abilities come from its space object. A unit, in space or on the ground, takes
      // them from the cargo item it stands for.
      Fill_Abilities(piece, f_type_code != Kind::Ship);
    }
  } else if (Has_Plain_Portrait()) {
    Free_Picture(f_portrait);
    Load_Picture(Piece_Portrait_File(piece), f_portrait, Piece_Portrait_Suffix);
    if (f_space) Fill_Weapons(piece);
    Fill_Abilities(piece, false);
  }
  // Separate from the branches above, because a ship takes the first and a planet the second, yet
  // both can hold cargo.
  if (f_space && (f_type_code == Kind::Planet || f_type_code == Kind::Ship)) Fill_Cargo(piece);
}

void TDC_Report_CombatPiece_Bottom::Fill_Weapons(const TCombat_Draw_Object& piece) {
  f_targeting->Clear_Items();
  // In space, a piece of a computer-run empire shows an empty targeting list. On the ground the
  // weapons are listed for any owner.
  if (f_space && Combat_Is_Computer_Empire(piece.Owner_Empire)) return;
  // The row text is the 1-based weapon number, not its name. Draw_Weapon_Row and
  // Weapon_Row_Clicked turn it back into a number, so reload times and targets are read fresh.
  for (std::int32_t n = 1; n <= piece.Weapon_Count(); ++n)
    f_targeting->Add_Item(std::to_string(n), std::string(), Piece_Weapon_Row_Height);
}

void TDC_Report_CombatPiece_Bottom::Fill_Cargo(const TCombat_Draw_Object& piece) {
  f_cargo->Clear_Items();
  // The cell value is the item's index counted from 1, the form in which the cell callbacks pass
  // it to Get_Item. Without a cargo list the grid stays empty.
  if (const TCargo_Item_List* cargo = piece.Get_Cargo())
    for (std::int32_t n = 1; n <= cargo->Count(); ++n) f_cargo->Add_Image(n);
}

void TDC_Report_CombatPiece_Bottom::Fill_Abilities(const TCombat_Draw_Object& piece, bool payload) {
  // Cleared before the early returns below, so a piece with no usable source ends with an empty
  // list.
  f_abilities->Clear_Items();
  TGalaxy_Abilities::TSource_Object source;
  // The kind must name the type held in source: Space_Object goes with a space object, Cargo_Unit
  // with a cargo item. The payload branch changes both together.
  std::uint8_t kind = Ability_Owner::Space_Object;
  if (payload) {
    const TCargo_Item* item = Piece_Cargo_Item(piece);
    if (!item || item->Get_Kind() != Cargo_Kind::Unit) return;
    source = item;
    kind = Ability_Owner::Cargo_Unit;
  } else {
    TSpace_Object* object = piece.Get_Space_Object();
    if (!object) return;
    source = object;
  }
  Fill_Ability_Bullets_For_Source(true, *f_abilities, piece.Owner_Empire, 0, source, kind,
                                  piece.Get_Sector(), piece.Get_System_Id());
}

void TDC_Report_CombatPiece_Bottom::Load_Portrait_And_Layout(const TCombat_Draw_Object& piece) {
  const TVehicle_Design* design = piece.Get_Vehicle_Design();
  // The portrait depends on the hull size and on the ship set of the design's empire, so design,
  // size and empire are all needed to go on.
  const TVehicle_Size* size = design ? Get_Vehicle_Size(design->Vehicle_Size_Id) : nullptr;
  // This asks for the empire of the design, not Owner_Empire; it supplies the ship set's name, the
  // portrait and the layout file.
  const TEmpire* empire = Piece_Empire(piece.Get_Design_Empire());
  if (!size || !empire) return;
  const TDatafile_Empire_Main& data = empire->Get_Empire_Data();
  std::string portrait;
  size->Get_Ship_Portrait_File(data.Get_Ship_Set_Name(), 2, portrait);
  Free_Picture(f_portrait);
  Load_Picture(portrait, f_portrait, Piece_Portrait_Suffix);
  // Dropped before the file is tried. If the file is missing or has no layout for this size,
  // f_layout stays null and the drawing methods leave out the slots.
  f_layout.reset();
  const std::string file = data.Get_Inventory_Layout_File(2);
  if (file.empty() || !File_Exists(file) || !Load_Inventory_Layouts(file)) return;
  if (const TInventory_Layout* layout =
          Get_Inventory_Layout(size->Get_Inventory_Layout_Index(data.Get_Ship_Set_Name()))) {
    // The panel takes its own copy and so holds no pointer into the loaded layouts.
    f_layout = std::make_unique<TInventory_Layout>();
    f_layout->Assign(*layout);
  }
}

void TDC_Report_CombatPiece_Bottom::Build_Damage_Summary(const TCombat_Draw_Object& piece) {
  std::vector<const TVehicle_Comp_Rec*> comps;
  // Null results may go in, as Combat_Piece_Damage_Summary skips them. The summary is built when a
  // piece is set, while the slot percentages are worked out at each draw.
  for (std::int32_t n = 1; n <= piece.Get_Component_Count(); ++n)
    comps.push_back(piece.Get_Component(n));
  f_summary = Combat_Piece_Damage_Summary(comps, Piece_Text(Piece_Total_Text));
}

// Headers are numbered through the list, and bullets count from 1 under their header. Sections may
// be missing, so the last header number used is handed from method to method. With no boarding and
// one active effect, orders take 1, the effect 2 and targeting 3.
void TDC_Report_CombatPiece_Bottom::Fill_Status(const TCombat_Draw_Object& piece) {
  TDC_Bullet_Header_List& list = *f_status;
  list.Clear_Items();
  list.Add_Header(Piece_Text(11), 1);
  float x = 0, y = 0;
  // Move orders 1 to 3 use entries 12 to 14, so order 2 reads entry 13. The target's name is added
  // if that piece is still in the list. The list itself exists here, because the caller has just
  // found the piece in it.
  if (piece.Move_Order_Kind >= 1 && piece.Move_Order_Kind <= 3) {
    std::string text = Piece_Text(11 + piece.Move_Order_Kind);
    if (const TCombat_Draw_Object* target =
            Combat_Draw_Object_List->Get_Piece_By_Id(piece.Move_Target_Id))
      text += " " + Piece_Name(*target);
    // Asked when no such order is set; on success the call has filled x and y.
    list.Add_Bullet_Item(text, 1);
  } else if (piece.Get_Move_Destination(x, y)) {
    list.Add_Bullet_Item(
        Piece_Text(15) + " " + Real_To_Text_2_Decimals(x) + "," + Real_To_Text_2_Decimals(y), 1);
  } else {
    list.Add_Bullet_Item(Piece_Text(17), 1);
  }
  // Both calls take the last header number used and return the new one. Leaving out a result would
  // number two sections alike.
  int header = Add_Capture_Status(piece, 1);
  header = Add_Effect_Status(piece, header);
  list.Add_Header(Piece_Text(26), ++header);
  list.Add_Bullet_Item(
      Piece_Text(27) + " " +
          Boolean_To_Yes_No_Text(piece.Targeting_Mode == 1 || piece.Targeting_Mode == 2),
      1);
  list.Add_Bullet_Item(Piece_Text(28) + " " + Boolean_To_Yes_No_Text(piece.Auto_Move), 2);
  if (f_space) Add_Treaty_Status(piece, header);
}

int TDC_Report_CombatPiece_Bottom::Add_Capture_Status(const TCombat_Draw_Object& piece,
                                                      int header) {
  // A piece that is not being boarded adds nothing and passes the number on. Otherwise the section
  // is header 2, which follows on from the 1 that Fill_Status passes in.
  if (!piece.Is_Being_Boarded) return header;
  TDC_Bullet_Header_List& list = *f_status;
  list.Add_Header(Piece_Text(18), 2);
  const std::int32_t crew = piece.Get_Crew();
  // The strength shown is for the whole crew: the strength value times the crew count, so 20 crew
  // at 1.5 give 30.
  list.Add_Bullet_Item(std::to_string(crew) + " " + Piece_Text(19) + " " +
                           Real_To_Whole_Text(double(piece.Get_Crew_Strength()) * crew) + " " +
                           Piece_Text(21),
                       1);
  // Bullet 2 is filled either way, with the defence when a space object exists and with a fixed
  // text otherwise, so the parties below can start at 3.
  if (const TSpace_Object* object = piece.Get_Space_Object()) {
    const std::int32_t defenders =
        object->Count_Components_A(8, false) + object->Count_Components_A(7, false);
    const double defence =
        double(piece.Get_Object_Boarding_Defence()) + piece.Get_Object_Boarding_Strength();
    list.Add_Bullet_Item(std::to_string(defenders) + " " + Piece_Text(23) + " " +
                             Real_To_Whole_Text(defence) + " " + Piece_Text(21),
                         2);
  } else {
    list.Add_Bullet_Item(Piece_Text(22), 2);
  }
  for (std::int32_t n = 1; n <= piece.Get_Boarding_Party_Count(); ++n) {
    const std::uint16_t empire_id = piece.Get_Boarding_Party_Empire(n);
    const TEmpire* empire = Piece_Empire(empire_id);
    // Empire 0 marks an entry to skip. In space an empire that cannot be found is skipped as well,
    // while on the ground its party is listed without a name.
    if (empire_id == 0 || (f_space && !empire)) continue;
    std::string text = (empire ? empire->Get_Empire_Full_Name() : std::string()) + " " +
                       Piece_Text(24) + " " + Real_To_Whole_Text(piece.Get_Boarding_Strength(n)) +
                       " " + Piece_Text(21);
    if (Combat_Empires_Friendly(piece.Owner_Empire, empire_id)) text += " " + Piece_Text(25);
    // Bullets 1 and 2 are the crew and the defence, so party 1 becomes bullet 3.
    list.Add_Bullet_Item(text, n + 2);
  }
  return 2;
}

int TDC_Report_CombatPiece_Bottom::Add_Effect_Status(const TCombat_Draw_Object& piece, int header) {
  // Position k here picks entry k of Piece_Effect_Texts, so both must keep the same order.
  const std::array<double, 5> amounts{double(piece.Reload_Penalty), double(piece.Speed_Reduction),
                                      piece.Disable_Time, piece.Confusion_Time, piece.Control_Time};
  for (std::size_t k = 0; k < amounts.size(); ++k) {
    // The reload penalty is listed from 1 upwards, the other four as soon as they are above 0: a
    // value of 0.5 shows as disable time but not as a reload penalty.
    if (k == 0 ? amounts[k] < 1 : amounts[k] <= 0) continue;
    const TPiece_Effect_Texts& t = Piece_Effect_Texts[k];
    f_status->Add_Header(Piece_Text(t.Header), ++header);
    // The template's placeholder text is replaced by the trimmed amount, so the wording can put
    // the number where it likes.
    f_status->Add_Bullet_Item(Replace_Placeholder(Piece_Text(t.Template), Piece_Text(t.Placeholder),
                                                  Trim_Text(Real_To_Grouped_Text(amounts[k]))),
                              1);
  }
  return header;
}

void TDC_Report_CombatPiece_Bottom::Add_Treaty_Status(const TCombat_Draw_Object& piece,
                                                      int header) {
  TDC_Bullet_Header_List& list = *f_status;
  if (const TEmpire* owner = Piece_Empire(piece.Owner_Empire)) {
    const TPolitical_Status& status = owner->Get_Political_Status();
    // Passed to both queries and read after a refusal, to pick between the text for a treaty and
    // the other one.
    std::uint8_t by = 0;
    bool added = false;
    if (!status.Allows_Query_9(by)) {
      list.Add_Header(Piece_Text(69), ++header);
      list.Add_Bullet_Item(Piece_Text(by == Decided_By_Treaty ? 70 : 71), 1);
      added = true;
    }
    if (!status.Allows_Query_10(by)) {
      // The two refusals share one header. It is added here just when the first query did not, and
      // the bullet number follows: 2 after the first refusal, else 1.
      if (!added) list.Add_Header(Piece_Text(69), ++header);
      list.Add_Bullet_Item(Piece_Text(by == Decided_By_Treaty ? 72 : 73), added ? 2 : 1);
    }
  }
  // Outside the owner test, so the retreat line appears even when the owning empire cannot be
  // found.
  list.Add_Header(Piece_Text(74), ++header);
  list.Add_Bullet_Item(Piece_Text(piece.Can_Retreat() ? 75 : 76), 1);
}

void TDC_Report_CombatPiece_Bottom::Select_Tab(int tab) {
  // Numbers outside the tabs are ignored and leave the current tab as it is; this also keeps the
  // index into Piece_Tab_Pictures in range.
  if (tab < 1 || tab > Piece_Tab_Count) return;
  f_current_tab = tab;
  // Everything is hidden first and the switch then shows what belongs to the tab, so no list of
  // the former tab stays over the new one.
  for (TDC_List* list :
       {f_targeting.get(), static_cast<TDC_List*>(f_cargo.get()),
        static_cast<TDC_List*>(f_abilities.get()), static_cast<TDC_List*>(f_status.get())})
    list->Set_Visible(false);
  for (auto& button : f_deck_buttons) button->Set_Visible(false);
  // The former tab's picture is released before the new one is loaded into the same member under
  // the same suffix.
  Free_Picture(f_background);
  Load_Picture(UI_Picture(Piece_Tab_Pictures[std::size_t(tab)]), f_background,
               Piece_Background_Suffix);
  // The regions must be cleared before adding, or those of the former tab would remain and the tab
  // heads would pile up with every change.
  Clear_Help_Area_Regions();
  Add_Tab_Help_Regions(tab);
  switch (tab) {
    case 1:
      // Planets, facilities and buildings have no decks, so their buttons stay hidden on tab 1.
      if (Has_Deck_Plan())
        for (auto& button : f_deck_buttons) button->Set_Visible(true);
      break;
    case 2:
      f_targeting->Set_Visible(true);
      break;
    case 3:
      f_cargo->Set_Visible(true);
      break;
    case 4:
      f_abilities->Set_Visible(true);
      break;
    default:
      f_status->Set_Visible(true);
      break;
  }
}

void TDC_Report_CombatPiece_Bottom::Add_Tab_Help_Regions(int tab) {
  // The heads are there on any tab; the loop then adds the regions of the chosen one. Offsets are
  // passed without f_left and f_top, unlike the lists' places.
  Add_Tab_Head_Regions(Help_Group(), Piece_Tab_Help_Entry, Piece_Tab_Count);
  for (const TPiece_Tab_Region& r : Piece_Tab_Regions)
    if (r.Tab == tab)
      Add_Help_Area_Region(Piece_Help_Kind, Help_Group(), r.Entry, std::string(), 0, r.Left, r.Top,
                           r.Width, r.Height);
}

void TDC_Report_CombatPiece_Bottom::Deck_Button_Clicked(const std::string& button_name) {
  // Goes through all buttons, so the former choice loses its selected image in the same pass. Deck
  // 1 shows the bare portrait, and deck n above it shows the components on level n - 1. A name
  // that matches no button leaves f_selected_deck alone.
  for (int n = 1; n <= Deck_Count; ++n) {
    TDC_Button& button = Deck_Button(n);
    const bool chosen = Compare_Text_No_Case(button.f_name, button_name) == 0;
    button.Set_Image_Index(chosen ? Piece_Deck_Selected : Piece_Deck_Plain);
    if (chosen) f_selected_deck = n;
  }
}

void TDC_Report_CombatPiece_Bottom::Handle_Mouse_Down(std::int32_t button, std::uint8_t,
                                                      std::int32_t x, std::int32_t y) {
  if (x >= f_left && x <= f_left + Width && y >= f_top && y <= f_top + Tab_Bar_Height) {
    // Whole heads to the left plus one: an offset of 170 is 170 / 81 = 2, so tab 3. The bar can be
    // wider than the heads in use, so the result is checked against Piece_Tab_Count.
    const int tab = (x - f_left) / Tab_Width + 1;
    if (tab <= Piece_Tab_Count && tab != f_current_tab) Select_Tab(tab);
    // A click in the bar ends here even when the tab stays the same, so it cannot reach the
    // component report below.
    return;
  }
  // f_hovered is filled by Draw_Damage_Tab, so the report is for the component that was under the
  // mouse when the panel was last drawn.
  if (button == Piece_Right_Button && f_hovered.Component_Id > 0)
    Send_Component_Report(Piece(), f_hovered);
}

void TDC_Report_CombatPiece_Bottom::Send_Component_Report(const TCombat_Draw_Object* piece,
                                                          const THovered& component) {
  TReport_Request request;
  // Without a piece the empires, system and sector keep their defaults, and the component is still
  // asked for.
  if (piece) {
    request.Viewing_Empire = request.Owning_Empire = piece->Owner_Empire;
    request.Value_1 = piece->Get_System_Id();
    request.Value_2 = piece->Get_Sector();
  }
  request.Flag = f_full_view;
  request.Report_Kind = Piece_Component_Report;
  request.Object_Id = component.Component_Id;
  // The three values are the component's level, enhancement id and enhancement level when they
  // come from a deck slot; a weapon row passes its own three in the same order. The first is
  // narrowed to 16 bits.
  request.Word_Value = std::uint16_t(component.Value_1);
  request.Value_3 = component.Value_2;
  request.Value_4 = component.Value_3;
  Open_Report(request);
}

void TDC_Report_CombatPiece_Bottom::Weapon_Row_Clicked(const std::string& text) {
  const TCombat_Draw_Object* piece = Piece();
  // The text is the row number from Fill_Weapons. Empty or non-numeric text becomes 0 and is
  // turned away below.
  const std::int32_t n = text.empty() ? 0 : std::atoi(text.c_str());
  if (!piece || n <= 0) return;
  const TCombat_Weapon_Rec weapon = piece->Get_Weapon(n);
  // The braces fill a THovered in member order, so the weapon's values must follow the same order
  // as in Draw_Damage_Tab.
  Send_Component_Report(piece, {weapon.Component_Type_Id, weapon.Component_Value_1,
                                weapon.Component_Value_2, weapon.Component_Value_3});
}

void TDC_Report_CombatPiece_Bottom::Cargo_Cell_Clicked(std::int32_t item_index,
                                                       std::int32_t button) {
  const TCombat_Draw_Object* piece = Piece();
  // Left clicks stop here too; they serve to select a cell, whose item Draw_Cargo_Details then
  // describes.
  if (!piece || button != Piece_Right_Button || !piece->Get_Cargo()) return;
  const TCargo_Item* item = piece->Get_Cargo()->Get_Item(item_index);
  const TSpace_Object* object = piece->Get_Space_Object();
  if (!item) return;
  // The holder is the space object's id, or 0 for a piece without one. Supplies and ordnance come
  // back empty and open nothing.
  std::optional<TReport_Request> request = Piece_Cargo_Request(*item, object ? object->Id : 0);
  if (!request) return;
  // Adds the fields that Piece_Cargo_Request leaves at their defaults.
  request->Viewing_Empire = request->Owning_Empire = piece->Owner_Empire;
  request->Flag = f_full_view;
  request->Value_1 = piece->Get_System_Id();
  request->Value_2 = piece->Get_Sector();
  Open_Report(*request);
}

void TDC_Report_CombatPiece_Bottom::Draw_Cargo_Cell(std::int32_t item_index, std::int32_t x,
                                                    std::int32_t y) {
  const TCombat_Draw_Object* piece = Piece();
  const TCargo_Item_List* cargo = piece ? piece->Get_Cargo() : nullptr;
  // A missing piece, cargo list or item leaves the cell blank.
  if (const TCargo_Item* item = cargo ? cargo->Get_Item(item_index) : nullptr)
    Draw_Cargo_Picture(*item, x, y);
}

bool TDC_Report_CombatPiece_Bottom::Load_Surfaces() {
  // The base goes first, and its failure ends the reload before any picture is touched.
  if (!TDisplay_Class::Load_Surfaces()) return false;
  // The cargo pictures are dropped instead of reloaded; Draw_Cargo_Picture loads them again when a
  // cell needs one.
  Forget_Cargo_Pictures();
  const bool background = Reload_Picture(f_background, Piece_Background_Suffix);
  // Noted before the reload, which works on the same pointer.
  const bool had_portrait = f_portrait != nullptr;
  const bool portrait = Reload_Picture(f_portrait, Piece_Portrait_Suffix);
  // Both reloads have run by now. In space, a panel that had a portrait reports the portrait's
  // success; in the other cases the background's counts.
  return f_space && had_portrait ? portrait : background;
}

void TDC_Report_CombatPiece_Bottom::Draw_Control() {
  // Without a display the mouse is taken to be at -1, -1, off the screen, so no slot counts as
  // hovered.
  const std::int32_t mouse_x = Display_Object ? Display_Object->f_mouse_x : -1;
  const std::int32_t mouse_y = Display_Object ? Display_Object->f_mouse_y : -1;
  Draw_With_Mouse(mouse_x, mouse_y);
}

void TDC_Report_CombatPiece_Bottom::Draw_With_Mouse(std::int32_t mouse_x, std::int32_t mouse_y) {
  const TCombat_Draw_Object* piece = Piece();
  // The piece can vanish while the panel is open. Then just the background is drawn, the reload
  // hook is called if one is set, and the painter is finished as on the normal path.
  if (!piece) {
    if (f_background && Display_Object)
      Display_Object->Draw_Surface(f_left, f_top, f_background->DDBS());
    if (TDC_Report_Top_Base::Vanished_Object_Reload) TDC_Report_Top_Base::Vanished_Object_Reload();
    Painter().Done();
    return;
  }
  // Draws the background, so it has to come before the portrait and texts, which it would
  // otherwise cover.
  Draw_Tab_Bar(f_background.get(), Piece_Tab_Count, f_current_tab,
               Sec::DC_Report_CombatPiece_Bottom, Piece_First_Caption);
  // Tabs 2, 4 and 5 need nothing further here, as their content is in child lists.
  if (f_current_tab == 1) {
    Draw_Portrait(*piece, mouse_x, mouse_y);
    // The order matters: a planet in space also satisfies Has_Plain_Portrait, so it is tested
    // first to get its colony texts instead of the structure line.
    if (Has_Deck_Plan())
      Draw_Damage_Tab(*piece, mouse_x, mouse_y);
    else if (f_space && f_type_code == Kind::Planet)
      Draw_Planet_Info(*piece);
    else if (Has_Plain_Portrait())
      Draw_Structure(*piece);
  } else if (f_current_tab == 3) {
    Draw_Cargo_Details(*piece);
  }
  Painter().Done();
}

void TDC_Report_CombatPiece_Bottom::Slot_Point(const TInventory_Slot& slot, std::int32_t& x,
                                               std::int32_t& y) const {
  // The fraction is cut off: X 50 becomes 32 and lands at f_left + 36, and Y 100 becomes 65 and
  // lands at f_top + 97. The offsets 4 and 32 are the portrait's own corner.
  x = f_left + 4 + std::int32_t(slot.X * Piece_Slot_Scale);
  y = f_top + 32 + std::int32_t(slot.Y * Piece_Slot_Scale);
}

void TDC_Report_CombatPiece_Bottom::Draw_Portrait(const TCombat_Draw_Object& piece,
                                                  std::int32_t mouse_x, std::int32_t mouse_y) {
  if (!f_portrait || !Display_Object) return;
  const RECT whole{0, 0, f_portrait->Width, f_portrait->Height};
  // Plain portraits are stretched to a 322 x 322 square, those with decks to 325 x 458, whatever
  // size the loaded picture has.
  if (!Has_Deck_Plan()) {
    Display_Object->Draw_Surface_Stretched({f_left + 4, f_top + 32, f_left + 326, f_top + 354},
                                           f_portrait->DDBS(), whole);
    return;
  }
  Display_Object->Draw_Surface_Stretched({f_left + 4, f_top + 32, f_left + 329, f_top + 490},
                                         f_portrait->DDBS(), whole);
  // The first deck button stands for the outer view, so just the portrait is shown; so it is when
  // no layout was found.
  if (!f_layout || f_selected_deck <= 1) return;
  // -1 means no component under the mouse, since 0 passes the test below as a picture number.
  std::int32_t picture = -1;
  for (int n = 1; n <= f_layout->Slot_Count; ++n) {
    const TInventory_Slot slot = f_layout->Get_Slot(n);
    std::int32_t x = 0, y = 0;
    Slot_Point(slot, x, y);
    // Slot types 1 and 2 pick frames 1 and 3, and any other type gets frame 2.
    Display_Object->Draw_Slot_Frame(x, y, false,
                                    slot.Slot_Type == 1   ? 1
                                    : slot.Slot_Type == 2 ? 3
                                                          : 2);
    // Buttons run one ahead of the levels: button 2 shows deck level 1. An empty slot keeps its
    // frame and gets no picture.
    const TVehicle_Comp_Rec* comp = Piece_Component_At_Slot(piece, n, f_selected_deck - 1);
    const TShip_Component* type =
        comp && comp->Component_Id >= 1 ? comp->Get_Definition() : nullptr;
    if (!type) continue;
    Display_Object->Draw_Components_Picture_Stretched({x + 1, y + 1, x + 28, y + 28},
                                                      type->Picture_Number, false);
    if (mouse_x >= x && mouse_x <= x + Piece_Slot_Cell && mouse_y >= y &&
        mouse_y <= y + Piece_Slot_Cell)
      picture = type->Picture_Number;
  }
  // Drawn after the loop, so that slots drawn later cannot cover it. Draw_Hovered_Line puts its
  // texts to the right of this picture.
  if (picture >= 0)
    Display_Object->Draw_Components_Picture(f_left + 4, f_top + 452, picture, false);
}

// Writes over what Draw_Portrait has drawn and also finds the hovered component, which
// Handle_Mouse_Down uses at the next right click.
void TDC_Report_CombatPiece_Bottom::Draw_Damage_Tab(const TCombat_Draw_Object& piece,
                                                    std::int32_t mouse_x, std::int32_t mouse_y) {
  TReport_Painter& painter = Painter();
  for (int n = 1; n <= Deck_Count; ++n) {
    const TDC_Button& button = Deck_Button(n);
    if (button.f_visible)
      painter.Draw_Text(32, 0, TReport_Painter::Font_Colour, button.f_left + 32, button.f_top + 4,
                        Piece_Text(Piece_First_Deck_Label + n - 1));
  }
  for (std::size_t i = 0; i < f_summary.size(); ++i) {
    const TShip_Damage_Line& line = f_summary[i];
    const std::int32_t y = f_top + 32 + 16 * std::int32_t(i);
    if (!line.Name.empty())
      painter.Draw_Text(30, 0, TReport_Painter::Font_Colour, f_left + 336, y, line.Name);
    if (!line.Percent.empty())
      painter.Draw_Text(32, 0, TReport_Painter::Font_Colour,
                        f_left + 484 - painter.Text_Width(32, 0, line.Percent), y, line.Percent);
  }
  // Cleared before the early return below, so that switching to deck 1 or moving off the slots
  // leaves no old component for a right click.
  f_hovered = {};
  std::int32_t hovered_percent = 0;
  if (!f_layout || f_selected_deck <= 1) return;
  for (int n = 1; n <= f_layout->Slot_Count; ++n) {
    const TVehicle_Comp_Rec* comp = Piece_Component_At_Slot(piece, n, f_selected_deck - 1);
    if (!comp || comp->Component_Id <= 0) continue;
    std::int32_t x = 0, y = 0;
    Slot_Point(f_layout->Get_Slot(n), x, y);
    // Uses the variant that shows at least 1 for any damage, so a hit component does not read 0%.
    const std::int32_t percent = Combat_Piece_Slot_Percent(comp->Damage, comp->Structure);
    // The same bounds as in Draw_Portrait, so the picture and the texts at the foot belong to the
    // same slot. Where two cells touch, the later slot wins in both.
    if (mouse_x >= x && mouse_x <= x + Piece_Slot_Cell && mouse_y >= y &&
        mouse_y <= y + Piece_Slot_Cell) {
      f_hovered = {comp->Component_Id, comp->Level, comp->Enhancement_Id, comp->Enhancement_Level};
      hovered_percent = percent;
    }
    const std::string text = std::to_string(percent) + "%";
    // The text's width is subtracted, so the number ends 27 pixels into the cell however many
    // digits it has.
    painter.Draw_Text(34, 0, TDisplay_Object::Damage_Percent_Color(percent),
                      x + 27 - painter.Text_Width(34, 0, text), y + 16, text);
  }
  // Waits for the end of the loop, when the last match is known, so one line is drawn at most.
  if (f_hovered.Component_Id > 0) Draw_Hovered_Line(piece, hovered_percent);
}

void TDC_Report_CombatPiece_Bottom::Draw_Hovered_Line(const TCombat_Draw_Object&,
                                                      std::int32_t percent) {
  TReport_Painter& painter = Painter();
  const TShip_Component* type = Get_Component(f_hovered.Component_Id);
  // An unknown component leaves the name empty, while its level and damage are still written.
  const std::string name = type ? type->Name : std::string();
  painter.Draw_Text(32, painter.Fit_Text_Width(32, name, 190), TReport_Painter::Font_Colour,
                    f_left + 48, f_top + 462, name);
  // Value_1 holds the component's level, stored by Draw_Damage_Tab. The words for level and
  // percentage are borrowed from the planet and ship bottoms.
  painter.Draw_Text(32, 0, TReport_Painter::Font_Colour, f_left + 48, f_top + 476,
                    Main_Strings_Text(Sec::DC_Report_Planet_Bottom, Piece_Planet_Level_Text) + " " +
                        std::to_string(f_hovered.Value_1));
  painter.Draw_Text(32, 0, TDisplay_Object::Damage_Percent_Color(percent), f_left + 242,
                    f_top + 476,
                    std::to_string(percent) +
                        Main_Strings_Text(Sec::DC_Report_Ship_Bottom, Piece_Ship_Percent_Text));
}

// The value sits 16 pixels below its caption and 12 to the right, the same step Draw_Planet_Info
// uses.
void TDC_Report_CombatPiece_Bottom::Draw_Structure(const TCombat_Draw_Object& piece) {
  std::string structure;
  piece.Get_Hull_Text(structure);
  Painter().Draw_Text(30, 0, TReport_Painter::Font_Colour, f_left + 336, f_top + 32,
                      Piece_Text(53));
  Painter().Draw_Text(32, 0, TReport_Painter::Font_Colour, f_left + 348, f_top + 48, structure);
}

void TDC_Report_CombatPiece_Bottom::Draw_Planet_Info(const TCombat_Draw_Object& piece) {
  TReport_Painter& painter = Painter();
  // Pairs of text entry and height. The values follow 16 pixels lower, such as 48 under the
  // caption at 32, so a moved caption needs its value moved too. The wider gap from 176 to 272
  // holds the three resource rows.
  constexpr std::array<std::pair<int, std::int32_t>, 5> captions{
      {{40, 32}, {41, 80}, {42, 128}, {43, 176}, {44, 272}}};
  for (const auto& [text, y] : captions)
    painter.Draw_Text(30, 0, TReport_Painter::Font_Colour, f_left + 336, f_top + y,
                      Piece_Text(text));
  std::string population, second, third, condition;
  piece.Get_Colony_Text(population);
  piece.Get_Colony_Text_B(second);
  piece.Get_Colony_Text_C(third);
  piece.Get_Object_Condition_Text(condition);
  painter.Draw_Text(32, 0, TReport_Painter::Font_Colour, f_left + 348, f_top + 48, population);
  painter.Draw_Text(32, 0, TReport_Painter::Font_Colour, f_left + 348, f_top + 96, second);
  painter.Draw_Text(32, 0, TReport_Painter::Font_Colour, f_left + 348, f_top + 144, third);
  // Rows 19 pixels apart, at 192, 211 and 230. The amount ends at 376, six pixels before its icon,
  // and takes display settings 27 to 29 for its colour.
  for (std::int32_t r = 1; r <= 3; ++r) {
    std::string amount;
    piece.Get_Object_Value_Text(r, amount);
    const std::int32_t y = f_top + 192 + 19 * (r - 1);
    painter.Draw_Text(32, 0, TDisplay_Object::Setting_Color(26 + r),
                      f_left + 376 - painter.Text_Width(32, 0, amount), y + 2, amount);
    if (Display_Object) Display_Object->Draw_Resource_Icon(f_left + 382, y, r);
  }
  painter.Draw_Text(32, 0, TReport_Painter::Font_Colour, f_left + 348, f_top + 288, condition);
}

void TDC_Report_CombatPiece_Bottom::Draw_Cargo_Details(const TCombat_Draw_Object& piece) {
  TReport_Painter& painter = Painter();
  const TCargo_Item* item = nullptr;
  // Rows and columns count from 1, so a smaller value means no cell is chosen. The cell's value is
  // the item index stored by Fill_Cargo; note that the column is passed before the row.
  if (f_cargo->f_selected_row >= 1 && f_cargo->f_selected_column >= 1 && piece.Get_Cargo())
    item = piece.Get_Cargo()->Get_Item(
        f_cargo->Get_Cell_Value(f_cargo->f_selected_column, f_cargo->f_selected_row));
  painter.Draw_Text(30, 0, TReport_Painter::Font_Colour, f_left + 7, f_top + 425, Piece_Text(45));
  painter.Draw_Text(32, 0, TReport_Painter::Font_Colour, f_left + 150, f_top + 425,
                    Real_Thousands_To_Text(float(piece.Get_Cargo_Used())) + " / " +
                        Real_Thousands_To_Text(float(piece.Get_Cargo_Capacity())));
  // The used and total space above are shown in any case; the detail line needs a chosen item.
  if (!item) return;
  const std::int32_t bottom = f_top + Height;
  Draw_Cargo_Picture(*item, f_left + 4, bottom - 48);
  const std::string description = item->Get_Description();
  painter.Draw_Text(32, painter.Fit_Text_Width(32, description, 300), TReport_Painter::Font_Colour,
                    f_left + 48, bottom - 46, description);
  const std::int32_t percent =
      Combat_Piece_Cargo_Percent(item->Get_Damage(), item->Get_Max_Structure());
  // Takes the whole percentage for cargo, so light damage can read 0 here although a deck slot
  // would show 1.
  painter.Draw_Text(32, 0, TDisplay_Object::Damage_Percent_Color(percent), f_left + 380,
                    bottom - 46,
                    std::to_string(percent) +
                        Main_Strings_Text(Sec::DC_Report_Ship_Bottom, Piece_Ship_Percent_Text));
}

void TDC_Report_CombatPiece_Bottom::Draw_Weapon_Row(const std::string& text, std::int32_t x,
                                                    std::int32_t y) {
  const TCombat_Draw_Object* piece = Piece();
  const std::int32_t n = text.empty() ? 0 : std::atoi(text.c_str());
  if (!piece || n <= 0) return;
  const TCombat_Weapon_Rec weapon = piece->Get_Weapon(n);
  // A weapon without a component type leaves its row blank, as picture and name both come from the
  // type.
  if (!weapon.Component_Type) return;
  TReport_Painter& painter = Painter();
  const TColor own = TReport_Painter::Font_Colour;
  if (Display_Object)
    Display_Object->Draw_Components_Picture(x, y, weapon.Component_Type->Picture_Number, false);
  painter.Draw_Text(32, 0, own, x + 44, y, weapon.Component_Type->Name);
  painter.Draw_Text(35, 0, own, x + 50, y + 16, Piece_Text(47));
  // A disabled weapon shows a red text in place of its reload state.
  if (weapon.Disabled)
    painter.Draw_Text(34, 0, Piece_Red, x + 130, y + 16, Piece_Text(49));
  else
    painter.Draw_Text(34, 0, own, x + 130, y + 16,
                      Real_To_Text_2_Decimals(weapon.Reload_Left / 1000) + "/" +
                          Real_To_Text_2_Decimals(float(weapon.Reload_Time) / 1000) + " " +
                          Piece_Text(48));
  painter.Draw_Text(35, 0, own, x + 50, y + 27, Piece_Text(50));
  painter.Draw_Text(34, 0, own, x + 130, y + 27,
                    Real_To_Text_2_Decimals(weapon.Range) + " " + Piece_Text(51));
  // A target id of 0 or less means no target. The piece list needs no test here, because Piece has
  // just found the weapon's owner in it.
  const TCombat_Draw_Object* target =
      weapon.Target_Id > 0 ? Combat_Draw_Object_List->Get_Piece_By_Id(weapon.Target_Id) : nullptr;
  // The right half of the row, from x + 268 on, stays empty without a target or after the target
  // has left the list.
  if (!target) return;
  painter.Draw_Text(32, 0, own, x + 268, y, Piece_Name(*target));
  painter.Draw_Text(35, 0, own, x + 274, y + 16, Piece_Text(30));
  // The target's damage uses the slot rule, so a barely hit target reads 1% and not 0%.
  painter.Draw_Text(34, 0, own, x + 354, y + 16,
                    std::to_string(Combat_Piece_Slot_Percent(target->Get_Damage(),
                                                             target->Get_Maximum_Structure())) +
                        "%");
  painter.Draw_Text(35, 0, own, x + 274, y + 27, Piece_Text(52));
  // Measured from the piece shown to its target at each draw, and given in the same unit text as
  // the weapon's range so the two can be compared.
  painter.Draw_Text(34, 0, own, x + 354, y + 27,
                    Real_To_Text_2_Decimals(piece->Get_Distance_To(target)) + " " + Piece_Text(51));
}
