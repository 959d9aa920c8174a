// The option-list dialog: the options of its five kinds, their drawing,
// the reports behind them and the ids read back.
#include "ui/toolkit/DC_Dlg_Option_List.h"

#include "core/Global.h"
#include "core/Global_Formats.h"
#include "core/Lists_LongIntList.h"
#include "core/Path_Settings.h"
#include "empire/CargoItem.h"
#include "empire/CargoItemList.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_Facility.h"
#include "gamedata/Datafile_GameSettings.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "ui/toolkit/DC_Dlg_Report_Frame.h"

namespace {

// Lets the player tick entries in a list whose meaning depends on f_kind. Setup_Options stores the
// id and kind, refills the list and gives each option a number as its key: a position in the cargo
// list for kinds 1 and 2, a ship or design id for kinds 4 and 5. Drawing, right-clicks and the
// final read-out start from that key and look the object up again, so they must read it under the
// kind it was made for. Ids come out of Get_Checked_Items only after the accepting button has set
// f_accepted.
constexpr int Option_List_Section = Sec::DC_Dlg_Option_List;
constexpr std::uint8_t Ship_Kind = 5;
constexpr std::uint8_t Design_Report = 12, Space_Object_Report = 19, Cargo_Report = 7;

// Builds the number digit by digit: "42" gives 4, then 4 * 10 + 2 = 42. An empty key or one with
// any other character, a minus sign included, gives 0, which drawing and right-clicks take as no
// option.
std::int32_t Option_Key_Number(const std::string& key) {
  std::int32_t n = 0;
  for (char c : key) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  return n;
}

// A cargo item's picture at (x, y): the race of a population, the facility's
// picture, the unit design's ship-set picture, or the resource icon of
// supplies and ordnance.
void Draw_Option_Cargo_Picture(const TCargo_Item& item, std::int32_t x, std::int32_t y) {
  if (!Display_Object) return;
  switch (item.Get_Kind()) {
    case Cargo_Kind::Population: {
      std::uint16_t race = 0, empire = 0;
      std::int32_t amount = 0;
      item.Get_Population_Details(race, empire, amount);
      // The call above fills three values, but the picture depends on the race alone.
      Display_Object->Draw_Race_Smaller_Bitmap(x, y, race, 1, false);
      break;
    }
    case Cargo_Kind::Facility:
      if (const TFacility* facility = Get_Facility(item.Get_Type_Object_Id()))
        Display_Object->Draw_Facilities_Picture(x, y, facility->f_pic_num, false);
      break;
    case Cargo_Kind::Unit:
      if (const TVehicle_Design* design = item.Get_Unit_Design())
        Display_Object->Draw_Empire_Shipset_Picture(x, y, item.Get_Unit_Design_Empire_Id(),
                                                    design->Get_Picture_Number(), false, false);
      break;
    default:
      // Icons 1 to 3 mark the three resource values in Draw_Scrap_Row; the remaining cargo kinds
      // share icon 4 here.
      Display_Object->Draw_Resource_Icon(x, y, 4);
      break;
  }
}

}  // namespace

TDC_Dlg_Option_List::TDC_Dlg_Option_List(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Dlg_Option_Frame(direct_x, main_form, Prefix,
                           Path_Settings ? Path_Settings->Get_Dlg_List_Bitmap() : "",
                           Option_List_Section, 2, std::string(Prefix) + ".Message List") {
  // These two loads are paired with the two frees in the destructor, so a bitmap added here needs
  // its free there.
  if (Display_Object) {
    Display_Object->Load_Facilities_Bitmap();
    Display_Object->Load_Components_Bitmap();
  }
  f_options->f_show_selection = false;
  f_options->f_hover_highlight = false;
  // Options are added with empty text and the fixed Option_Height, so there is no text to measure;
  // the callback below draws the content.
  f_options->f_measure_options = false;
  // Both callbacks capture this and pass on little more than the key, which is enough to find the
  // object again.
  f_options->f_on_draw_option = [this](const std::string&, std::int32_t, std::int32_t x,
                                       std::int32_t y, std::int32_t, std::int32_t, bool,
                                       const std::string&, const std::string& key,
                                       bool) { Draw_Option_Content(key, x, y); };
  f_options->f_on_right_click = [this](const std::string&, std::int32_t, const std::string&,
                                       const std::string& key) { Option_Right_Clicked(key); };
}

TDC_Dlg_Option_List::~TDC_Dlg_Option_List() {
  // The report frame was built with this dialog as its owner window, so it goes first, while the
  // dialog is still whole.
  f_report_frame.reset();
  if (Display_Object) {
    Display_Object->Free_Facilities_Bitmap();
    Display_Object->Free_Components_Bitmap();
  }
}

// Looks the object up by id on each call instead of keeping a pointer, so callers must expect null
// once the object is gone. For kind 5 f_object_id is a design id, and the result must not be used.
TSpace_Object* TDC_Dlg_Option_List::Object() const {
  return Space_Object_List ? Space_Object_List->Get_Object_By_ID(f_object_id) : nullptr;
}

void TDC_Dlg_Option_List::Setup_Options(std::int32_t object_id, std::int32_t kind,
                                        const std::string& title) {
  // Id and kind are stored before any options are added, because the Add methods and Set_Kind_Help
  // read them.
  f_object_id = object_id;
  f_kind = kind;
  Set_Dialog_Title(title);
  // Zeroed so that percentages from an earlier setup do not linger; they stay zero for kinds other
  // than 2 or if the object is not found.
  f_scrap_modifiers = {};
  f_options->Clear_Items();
  if (kind == 1 || kind == 2) Add_Cargo_Options(kind == 1);
  if (kind == 2)
    if (TSpace_Object* object = Object()) object->Get_Scrap_Modifiers(f_scrap_modifiers);
  if (kind == 4) Add_Ship_Options();
  if (kind == 5) Add_Design_Options();
  Set_Kind_Help();
}

// The key is the item's 1-based position, not its Id. With three items of which the second is
// filtered out, the keys are "1" and "3". The keys therefore hold only while the cargo list keeps
// its order.
void TDC_Dlg_Option_List::Add_Cargo_Options(bool own_and_unowned_only) {
  const TSpace_Object* object = Object();
  const TCargo_Item_List* cargo = object ? object->Get_Cargo() : nullptr;
  if (!cargo) return;
  for (std::int32_t n = 1; n <= cargo->Count(); ++n) {
    const std::uint16_t owner = cargo->Get_Item(n)->Get_Owner_Id();
    // Owner 0 stands for unowned, so it passes the filter along with the player's own number.
    if (own_and_unowned_only && owner != 0 && owner != Current_Empire_Number) continue;
    f_options->Add_Option_With_Key_And_Height(std::string(), std::string(), n, false, 1,
                                              std::to_string(n), Option_Height);
  }
}

void TDC_Dlg_Option_List::Add_Ship_Options() {
  const TSpace_Object* object = Object();
  // A found object also proves that Space_Object_List exists, so the loop below uses the list
  // without a check.
  if (!object) return;
  std::int32_t value = 0;
  for (int i = 1; i <= Space_Object_List->Get_Count(); ++i) {
    const TSpace_Object* ship = Space_Object_List->Get_Object_By_Index(i);
    if (!ship || ship->Get_Kind() != Ship_Kind || ship->Get_Owner_Empire() != Current_Empire_Number)
      continue;
    // Being at the same place takes both the same system and the same sector. The given object is
    // not excluded, so a ship of the player's own appears in its own list.
    if (std::int32_t(ship->System) != std::int32_t(object->System) ||
        ship->Sector != object->Sector)
      continue;
    f_options->Add_Option_With_Key_And_Height(std::string(), std::string(), ++value, false, 1,
                                              std::to_string(ship->Id), Option_Height);
  }
}

void TDC_Dlg_Option_List::Add_Design_Options() {
  // As with the ships, a design found here proves that the list exists for the loop below.
  const TVehicle_Design* given =
      Vehicle_Design_List ? Vehicle_Design_List->Get_Design_By_Id(f_object_id) : nullptr;
  if (!given) return;
  std::int32_t value = 0;
  for (int i = 1; i <= Vehicle_Design_List->Count(); ++i) {
    const TVehicle_Design* design = Vehicle_Design_List->Get_Design(i);
    // The given design is skipped by pointer, so only its namesakes remain; obsolete ones are left
    // out too.
    if (!design || design == given || design->Obsolete) continue;
    if (std::uint16_t(design->Empire_Id) != Current_Empire_Number || design->Name != given->Name ||
        design->Get_Vehicle_Type() != given->Get_Vehicle_Type())
      continue;
    // Counts matches rather than list positions, so the flag value == 1 is true for the first
    // option added and false for the rest.
    ++value;
    f_options->Add_Option_With_Key_And_Height(std::string(), std::string(), value, value == 1, 2,
                                              std::to_string(design->Id), Option_Height);
  }
}

void TDC_Dlg_Option_List::Set_Kind_Help() {
  // The row is the kind; the columns are the entries for the title strip, the option list, button
  // 2 and button 1. Kind 2 thus gives 1 to the title, 2 to the list, 3 to button 2 and 4 to button
  // 1.
  static constexpr std::array<std::array<int, 4>, 6> Entries{{{0, 0, 0, 0},
                                                              {5, 6, 7, 8},
                                                              {1, 2, 3, 4},
                                                              {9, 10, 11, 12},
                                                              {13, 14, 15, 16},
                                                              {17, 18, 19, 16}}};
  // A kind outside 1 to 5 falls back to row 0 instead of reading past the table.
  const std::array<int, 4>& e = Entries[f_kind >= 1 && f_kind <= 5 ? std::size_t(f_kind) : 0];
  // Cleared first, so that a repeated setup does not pile a second title region on the old one.
  Clear_Help_Area_Regions();
  Add_Help_Area_Region(1, Help_Section, e[0], std::string(), 0, 45, 0, 182, 26);
  f_options->Set_Help_Info(1, Help_Section, e[1], std::string(), 0);
  f_buttons[2]->Set_Help_Info(1, Help_Section, e[2], std::string(), 0);
  f_buttons[1]->Set_Help_Info(1, Help_Section, e[3], std::string(), 0);
}

// The flag and the object id are filled in either way, but ids is emptied and refilled only after
// acceptance; otherwise the caller's list keeps its contents.
void TDC_Dlg_Option_List::Get_Checked_Items(bool& accepted, std::int32_t& object_id,
                                            TLongintList& ids) const {
  accepted = f_accepted;
  object_id = f_object_id;
  if (!f_accepted) return;
  ids.Clear();
  const TSpace_Object* object = Object();
  const TCargo_Item_List* cargo = object ? object->Get_Cargo() : nullptr;
  for (std::int32_t i = 1; i <= f_options->f_item_count; ++i) {
    const TOption_List_Item_Rec& record = f_options->Record(i);
    if (record.Option_Key <= 0 || record.State != 1) continue;
    const std::int32_t n = Option_Key_Number(f_options->Get_Item_Key(i));
    std::int32_t id = n;
    // Cargo keys are positions and must be turned into item ids. Key "3" becomes the Id of the
    // third cargo item for kind 2, but stays 3 for kind 4, where the key is already the ship's id.
    if (f_kind == 1 || f_kind == 2) {
      const TCargo_Item* item = cargo ? cargo->Get_Item(n) : nullptr;
      id = item ? item->Id : 0;
    }
    // Drops an option whose item is no longer found or whose key gave no number.
    if (id > 0) ids.Add(id);
  }
}

// Button 1 cancels. Button 2 accepts only with at least one option ticked; otherwise the click
// does nothing and the dialog stays open.
void TDC_Dlg_Option_List::Button_Clicked(const std::string& name) {
  if (Is_Button(name, 1)) {
    f_accepted = false;
    Set_Kill_Object(true);
  } else if (Is_Button(name, 2) && f_options->Get_Checked_Count() > 0) {
    f_accepted = true;
    Set_Kill_Object(true);
  }
}

// One report at a time: further requests are ignored until Kill_Child_Control has released the
// frame. The dialog owns the frame and gives its child list a plain pointer.
void TDC_Dlg_Option_List::Open_Report(const TReport_Request& request) {
  if (f_report_frame) return;
  f_report_frame = std::make_unique<TDC_Dlg_Report_Frame>(f_direct_x, this, f_main_form);
  f_report_frame->Set_Name_Centered(Report_Frame_Name, true);
  f_report_frame->Show_Report(request);
  f_report_frame->Set_Visible(true);
  Add_Child_Control(f_report_frame.get());
}

// Matches the name given in Open_Report. The reset matters beyond freeing memory, since an empty
// f_report_frame is what lets the next report open.
void TDC_Dlg_Option_List::Kill_Child_Control(const std::string& name) {
  if (name != Report_Frame_Name || !f_report_frame) return;
  f_report_frame->Set_Visible(false);
  f_report_frame.reset();
}

void TDC_Dlg_Option_List::Option_Right_Clicked(const std::string& key) {
  const std::int32_t n = Option_Key_Number(key);
  if (key.empty() || n <= 0) return;
  const TSpace_Object* object = Object();
  TReport_Request request;
  request.Viewing_Empire = std::uint16_t(Current_Empire_Number);
  if (f_kind == 1 || f_kind == 2) {
    const TCargo_Item_List* cargo = object ? object->Get_Cargo() : nullptr;
    const TCargo_Item* item = cargo ? cargo->Get_Item(n) : nullptr;
    if (!item) return;
    request.Report_Kind = Cargo_Report;
    // The empire is that of the object carrying the cargo, not the item's owner. The object cannot
    // be null here, because the item came from its cargo.
    request.Owning_Empire = object->Get_Owner_Empire();
    request.Object_Id = object->Id;
    // The report gets the item's Id, while n is only its position in the list.
    request.Value_1 = item->Id;
  } else if (f_kind == 4) {
    const TSpace_Object* ship =
        Space_Object_List ? Space_Object_List->Get_Object_By_ID(n) : nullptr;
    if (!ship) return;
    request.Report_Kind = Space_Object_Report;
    request.Owning_Empire = ship->Get_Owner_Empire();
    request.Object_Id = n;
  } else if (f_kind == 5) {
    const TVehicle_Design* design =
        Vehicle_Design_List ? Vehicle_Design_List->Get_Design_By_Id(n) : nullptr;
    if (!design) return;
    request.Report_Kind = Design_Report;
    request.Owning_Empire = std::uint16_t(design->Empire_Id);
    request.Object_Id = n;
  } else {
    return;
  }
  Open_Report(request);
}

// If the object behind the key is gone, no picture is drawn and the name stays empty, so the row
// appears blank instead of failing.
void TDC_Dlg_Option_List::Draw_Option_Content(const std::string& key, std::int32_t x,
                                              std::int32_t y) {
  const std::int32_t n = Option_Key_Number(key);
  if (key.empty() || n <= 0) return;
  std::string name;
  if (f_kind == 1 || f_kind == 2) {
    const TSpace_Object* object = Object();
    const TCargo_Item_List* cargo = object ? object->Get_Cargo() : nullptr;
    if (const TCargo_Item* item = cargo ? cargo->Get_Item(n) : nullptr) {
      Draw_Option_Cargo_Picture(*item, x + 6, y);
      name = item->Get_Description();
    }
  } else if (f_kind == 4) {
    if (const TSpace_Object* ship =
            Space_Object_List ? Space_Object_List->Get_Object_By_ID(n) : nullptr) {
      if (Display_Object)
        Display_Object->Draw_Empire_Shipset_Picture(x + 6, y, ship->Get_Owner_Empire(),
                                                    ship->Get_Picture_Number(), false, false);
      name = ship->Get_Name();
    }
  } else if (f_kind == 5) {
    if (const TVehicle_Design* design =
            Vehicle_Design_List ? Vehicle_Design_List->Get_Design_By_Id(n) : nullptr) {
      if (Display_Object)
        Display_Object->Draw_Empire_Shipset_Picture(x + 6, y, std::uint16_t(design->Empire_Id),
                                                    design->Get_Picture_Number(), false, false);
      name = design->Name;
    }
  }
  Set_Text_Font(Name_Font);
  Add_Text_To_Draw(x + 54, y, name);
  // Scrap values go 16 pixels below the name, still inside the option's height of 42.
  if (f_kind == 2) Draw_Scrap_Row(n, x, y);
}

void TDC_Dlg_Option_List::Draw_Scrap_Row(std::int32_t n, std::int32_t x, std::int32_t y) {
  const TSpace_Object* object = Object();
  const TCargo_Item_List* cargo = object ? object->Get_Cargo() : nullptr;
  const TCargo_Item* item = cargo ? cargo->Get_Item(n) : nullptr;
  if (!item) return;
  Add_Text_To_Draw(x + 60, y + 16, Main_Strings_Text(Option_List_Section, 7));
  TCargo_Cost_Percentages percentages;
  // The order of the four entries is fixed: ship, unit, facility, population. Get_Scrap_Modifiers
  // has to fill the array the same way.
  percentages.Ship = float(f_scrap_modifiers[0]);
  percentages.Unit = float(f_scrap_modifiers[1]);
  percentages.Facility = float(f_scrap_modifiers[2]);
  percentages.Population = float(f_scrap_modifiers[3]);
  const TResource_Amounts value = item->Get_Scrap_Value(object->Get_Owner_Empire(), percentages);
  static constexpr std::array<std::int32_t, 3> Icon_X{198, 278, 358};
  for (std::size_t r = 0; r < 3; ++r) {
    const std::string text = Real_To_Abbreviated_Text(value[r]);
    if (Display_Object)
      Display_Object->Draw_Resource_Icon(x + Icon_X[r], y + 16, std::int32_t(r + 1));
    Set_Text_Color(Game_Settings ? Game_Settings->Text_Color_Normal.Color : 0xFFFFFF);
    // Right-aligns the amount against its icon, counting 8 pixels per character. Three characters
    // at icon offset 198 start at 198 - 2 - 24 = 172 and end 2 pixels before the icon.
    Add_Text_To_Draw(x + Icon_X[r] - 2 - 8 * std::int32_t(text.size()), y + 16, text);
  }
}
