// The message report: finding the log entry and its party, the parameter
// list by message type (places, parties, treaty elements, alliance rules,
// package items), the rows it draws, and the party's pictures and
// standing.
#include "ui/reports/DC_Report_Message.h"

#include <algorithm>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Path_Settings.h"
#include "empire/Alliance.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_EventLog.h"
#include "empire/Politics_AllianceProposal.h"
#include "empire/Race.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_AtmosphereTypes.h"
#include "gamedata/Datafile_PlanetPhysicalTypes.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "media/Display_Object.h"
#include "media/XDX_DrawSurface.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "ui/reports/DC_Report_Container.h"
#include "ui/reports/DC_Report_Empire.h"
#include "ui/toolkit/DC_Alliance_Rules_List.h"
#include "ui/toolkit/DC_Header_Bar.h"
#include "ui/toolkit/DC_MultiLine_EditText.h"
#include "ui/toolkit/DC_Selection_List.h"

namespace {

// Measured from the panel's corner. The header ends at 243 and the list area runs from 246 to 460.
// Three lists share that one area, which is why showing the treaty or rules list goes with hiding
// the parameter list.
constexpr TReport_Place Message_Text_Place{4, 491, 484, 142}, Message_Header_Place{0, 218, 491, 25},
    Message_List_Place{4, 246, 484, 214};
constexpr int Message_Name_Font = 21, Message_Row_Font = 32, Message_Default_Caption = 9,
              Message_Default_Icon = 91, Message_Default_Help = 11, Message_Constructor_Help = 3,
              Message_System_Text = 30, Message_First_Package = 47, Message_Second_Package = 48;
// Row heights: the higher one for places, systems and package items, the lower one for a mentioned
// empire or alliance.
constexpr std::int32_t Message_Place_Row = 42, Message_Party_Row = 34;
constexpr int Message_Ship_Style_Size = 4, Message_Few_Sizes = 3;

// The header column and what the parameters show, by message type.
enum class TMessage_Parameters {
  None,
  Place,
  Treaty,
  Both_Packages,
  First_Package,
  Second_Package,
  Rules,
  Party,
  System
};
// Caption is a string number for Message_Text, Icon and Help go to the header column. An
// initializer_list does not own its numbers, so rows should be written directly in the static
// table.
struct TMessage_Type_Row {
  std::initializer_list<int> Types;
  int Caption, Icon, Help;
  TMessage_Parameters Parameters;
};
// No type stands in two rows, and it must stay so, because Fill_Parameters keeps the last row that
// matches. Types 19 and 33 look alike on the header and differ only in which package is listed.
const std::array<TMessage_Type_Row, 8>& Message_Type_Rows() {
  using M = TMessage_Parameters;
  static const std::array<TMessage_Type_Row, 8> rows{{
      {{5}, 32, 18, 9, M::Place},
      {{6, 7, 12, 13}, 23, 39, 4, M::Treaty},
      {{15, 18}, 26, 112, 5, M::Both_Packages},
      {{19}, 28, 112, 6, M::First_Package},
      {{33}, 28, 112, 6, M::Second_Package},
      {{22, 25, 27, 28, 29, 30}, 34, 39, 10, M::Rules},
      {{35, 36, 37, 38, 43, 45, 48, 53, 56}, 31, 53, 8, M::Party},
      {{46, 49, 57, 58}, 29, 90, 7, M::System},
  }};
  return rows;
}

std::string Message_Text(int n) {
  return Main_Strings_Text(Sec::DC_Dlg_Communicate, n);
}

// Gives null when the empire list does not exist, so callers have a single test for no list and no
// such empire.
const TEmpire* Message_Empire(std::int32_t id) {
  return Empire_List ? Empire_List->Get_Empire(id) : nullptr;
}
TAlliance_Obj* Message_Alliance(std::int32_t id) {
  return Alliance_List ? Alliance_List->Get_Alliance(id) : nullptr;
}

// Stops the surface before releasing it, and does nothing for an empty pointer, so it can be
// called whether or not a picture was loaded.
void Free_Message_Surface(std::unique_ptr<TXDirectDrawSurface>& surface) {
  if (surface) surface->Stop();
  surface.reset();
}

}  // namespace

// Returns the package's positions, counted from 1, in the order of their element texts; the
// package itself is not changed. Elements reading "B", "A", "B" give 2, 1, 3: equal texts keep
// their original order because the sort is stable.
std::vector<int> Message_Package_Order(const TMessage_Package& package) {
  std::vector<int> order(std::size_t(package.Count()));
  for (int n = 1; n <= package.Count(); ++n) order[std::size_t(n - 1)] = n;
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return package.Get_Element_Text(a) < package.Get_Element_Text(b);
  });
  return order;
}

TDC_Report_Message::TDC_Report_Message(TXDirectX* direct_x, TDisplay_Class* owner_window,
                                       THost_Form* main_form)
    : TDC_Report_Simple(direct_x, Panel_Class_Name, owner_window, main_form, Message_Help_Section,
                        0, 0, false),
      f_text(std::make_unique<TDC_MultiLine_EditText>(direct_x, main_form)),
      f_header(std::make_unique<TDC_Header_Bar>(direct_x, main_form)),
      f_parameters(std::make_unique<TDC_Selection_List>(direct_x, main_form)),
      f_rules(std::make_unique<TDC_Alliance_Rules_List>(direct_x, main_form)),
      f_treaty(std::make_unique<TDC_Treaty_Elements_List>(direct_x, main_form)) {
  f_text->f_name = "Message Edit Text";
  Report_Display_Only_Edit(*f_text);
  f_header->Set_Name_And_Bounds("Header Params", 0, 0, 0, 0);
  f_parameters->f_name = "List Params";
  f_parameters->f_transparent = true;
  // The list asks the report to draw each row. The callback holds a plain pointer to the report,
  // which is sound because the report owns the list.
  f_parameters->f_on_draw_item_text = [this](const std::string&, std::int32_t, std::int32_t left,
                                             std::int32_t top, std::int32_t, std::int32_t, bool,
                                             const std::string& text, const std::string& key,
                                             bool) { Draw_Parameter_Row(left, top, text, key); };
  f_rules->f_name = "List Alliance Rules";
  f_treaty->f_name = "List Treaty Elements";
  for (TDC_List* list :
       {static_cast<TDC_List*>(f_rules.get()), static_cast<TDC_List*>(f_treaty.get())})
    list->f_transparent = true;
  // Runs once the children exist, as it places all five of them.
  Position_Children();
  // A first column with the default caption, which Fill_Parameters replaces as soon as a message
  // is shown.
  f_header->Add_Column(1, Message_Default_Icon, Message_Text(Message_Default_Caption), 0, true,
                       false, Help_Region, Message_Help_Section, Message_Constructor_Help,
                       std::string(), 0);
  for (TDisplay_Class* child : std::initializer_list<TDisplay_Class*>{
           f_text.get(), f_header.get(), f_parameters.get(), f_rules.get(), f_treaty.get()}) {
    // The rules and treaty lists start hidden, since they cover the same area as the parameter
    // list; Fill_Parameters shows them for the types that need them.
    child->Set_Visible(child != f_rules.get() && child != f_treaty.get());
    Add_Child_Control(child);
  }
  // The two sheets are needed for the race pictures in Draw_Empire_Party. The destructor gives
  // them back, so these loads and those frees must stay paired.
  if (Display_Object) {
    Display_Object->Load_Planet_Types_Bitmap();
    Display_Object->Load_Atmospheres_Bitmap();
  }
  Load_Background_File();
}

TDC_Report_Message::~TDC_Report_Message() {
  Free_Message_Surface(f_ship_style);
  if (!Display_Object) return;
  Display_Object->Free_Planet_Types_Bitmap();
  Display_Object->Free_Atmospheres_Bitmap();
  // The other three sheets are freed only if Take_Package_Sheets loaded them; freeing them
  // regardless would upset the balance of loads and frees.
  if (!f_took_package_sheets) return;
  Display_Object->Free_Planets_Bitmap();
  Display_Object->Free_Systems_Bitmap();
  Display_Object->Free_Tech_Areas_Bitmap();
}

std::string TDC_Report_Message::Get_Background_File() {
  return Path_Settings ? Path_Settings->Get_Dlg_Report_Message_Bitmap() : std::string();
}

void TDC_Report_Message::Position_Children() {
  // One test stands for all five children, because the constructor creates them together.
  if (!f_text) return;
  const auto place = [&](TDC_List& child, const TReport_Place& p) {
    // Hands the child its own name back, so that moving it does not rename it.
    child.Set_Name_And_Bounds(child.f_name, f_left + p.Left, f_top + p.Top, p.Width, p.Height);
  };
  place(*f_text, Message_Text_Place);
  f_header->Set_Name_And_Bounds(f_header->f_name.empty() ? "Header Params" : f_header->f_name,
                                f_left + Message_Header_Place.Left,
                                f_top + Message_Header_Place.Top, Message_Header_Place.Width,
                                Message_Header_Place.Height);
  place(*f_parameters, Message_List_Place);
  place(*f_rules, Message_List_Place);
  place(*f_treaty, Message_List_Place);
}

void TDC_Report_Message::Show_Route(const TReport_Route& route) {
  const TReport_Request& r = route.Request;
  // The request's general fields get their meaning here: Owning_Empire is the empire whose log is
  // read, Value_3 the alliance, and Object_Id the number of the log entry or proposal.
  Show_Item(r.Owning_Empire, r.Value_3, r.Object_Id, route.Show_Other_Party,
            route.Alliance_Proposal);
}

// Finds the entry in one of three places. A nonzero empire wins and its event log is read;
// otherwise the alliance is used, through its log or, when f_proposal is set, its proposals.
// Show_Item must therefore set f_proposal first. f_entry stays null if nothing matches, and
// otherwise points to an entry that the report does not own.
void TDC_Report_Message::Find_Entry(std::uint16_t empire_id, std::int32_t alliance_id,
                                    std::int32_t number) {
  f_entry = nullptr;
  if (empire_id != 0) {
    // Owner and party kinds use the same numbers: 1 for an empire, 2 for an alliance. They are
    // recorded even if the entry is then not found.
    f_owner_kind = 1;
    f_owner_id = empire_id;
    TEmpire* empire = Empire_List ? Empire_List->Get_Empire(empire_id) : nullptr;
    if (empire) f_entry = empire->Get_Event_Log().Get_Entry_By_Id(number);
    return;
  }
  if (alliance_id < 1) return;
  f_owner_kind = 2;
  f_owner_id = alliance_id;
  TAlliance_Obj* alliance = Message_Alliance(alliance_id);
  if (!alliance) return;
  if (!f_proposal) {
    f_entry = alliance->Get_Event_Log().Get_Entry_By_Id(number);
    return;
  }
  // Here the number is a proposal's id, not a log entry's. Open proposals are searched first and
  // decided ones second, so the message can be shown before and after the decision.
  const TAlliance_Proposal* proposal = alliance->Get_Open_Proposals().Get_Proposal_By_Id(number);
  if (!proposal) proposal = alliance->Get_Decided_Proposals().Get_Proposal_By_Id(number);
  if (proposal) f_entry = proposal->Get_Message();
}

// Drops everything about the previous message, finds the new entry, picks its party and then fills
// the children. The reset comes first because each later step may stop early and would otherwise
// leave old values for the drawing methods.
void TDC_Report_Message::Show_Item(std::uint16_t empire_id, std::int32_t alliance_id,
                                   std::int32_t entry_number, bool other_party, bool proposal) {
  Clear_Help_Area_Regions();
  f_other_party = other_party;
  f_proposal = proposal;
  f_owner_kind = 0;
  f_owner_id = 0;
  f_party_kind = 0;
  f_party_id = 0;
  f_values = nullptr;
  // With No_Mode, Draw_Parameter_Row draws nothing until Fill_Parameters has chosen how the row
  // keys are to be read.
  f_mode = No_Mode;
  Free_Portrait();
  Free_Message_Surface(f_ship_style);
  Find_Entry(empire_id, alliance_id, entry_number);
  // An entry without message values cannot be shown either. Clearing f_entry makes Draw_Contents
  // treat it like an entry that was not found.
  if (!f_entry || !f_entry->Message) {
    f_entry = nullptr;
    return;
  }
  // Points at the entry's message instead of copying it, so f_values may be used only as long as
  // f_entry is valid.
  f_values = &*f_entry->Message;
  // The party pictured is the sender, or the target when the other side of the message is asked
  // for.
  f_party_kind = other_party ? f_values->Target_Kind : f_values->Sender_Kind;
  f_party_id = other_party ? f_values->Target_Id : f_values->Sender_Id;
  // Needs the party fields from just above, and adds its regions after the old ones were cleared
  // at the start.
  Load_Party_Pictures();
  f_header->Clear_Columns();
  f_parameters->Clear_Items();
  // Set back here because a message with packages turns the selection box off.
  f_parameters->f_no_selection_box = false;
  f_text->Set_Text(f_entry->Text);
  Fill_Parameters(*f_values);
}

// Loads the race portrait and a ship picture, for an empire only; an alliance gets its pictures in
// Draw_Alliance_Party. The picture drawn and the file for its enlargement are tested separately,
// so either may be missing without the other.
void TDC_Report_Message::Load_Party_Pictures() {
  const TEmpire* party = f_party_kind == 1 ? Message_Empire(f_party_id) : nullptr;
  if (!party || !Display_Object) return;
  const TDatafile_Empire_Main& data = party->Get_Empire_Data();
  const std::string portrait = data.Get_Race_Portrait_File(2);
  if (!portrait.empty() && File_Exists(portrait))
    Display_Object->Create_Surface(portrait, f_portrait,
                                   "TDC_Dlg_Empires_f_srf_race_portrait_bitmap", 1);
  const std::string zoom = data.Get_Race_Large_Portrait_File(2);
  if (!zoom.empty() && File_Exists(zoom))
    Add_Help_Area_Region(Zoom_Region, 0, 1, zoom, 0, 6, 6, 132, 132);
  // Size 4 is asked for only when more than 3 sizes exist, that is, at least 4. With fewer, the
  // ship picture is left out.
  TVehicle_Size* size =
      Vehicle_Size_Count > Message_Few_Sizes ? Get_Vehicle_Size(Message_Ship_Style_Size) : nullptr;
  if (!size) return;
  std::string size_portrait, size_picture;
  size->Get_Portrait_File(data.Ship_Set_Name, 2, size_portrait);
  size->Get_Picture_File(data.Ship_Set_Name, 2, size_picture);
  if (!size_portrait.empty() && File_Exists(size_portrait))
    Display_Object->Create_Surface(size_portrait, f_ship_style,
                                   "TDC_Dlg_Empires_f_srf_ship_style_bitmap", 1);
  if (!size_picture.empty() && File_Exists(size_picture))
    Add_Help_Area_Region(Zoom_Region, 0, 1, size_picture, 0, 405, 62, 80, 76);
}

// Chooses the header column by message type and fills the list that goes with it. The header
// always gets a column: type 40, which no row lists, gets caption 9, icon 91 and help 11, and no
// parameters.
void TDC_Report_Message::Fill_Parameters(const TPolitics_Message_Values& values) {
  using M = TMessage_Parameters;
  const TMessage_Type_Row* found = nullptr;
  for (const TMessage_Type_Row& row : Message_Type_Rows())
    if (std::find(row.Types.begin(), row.Types.end(), values.Kind) != row.Types.end()) found = &row;
  const int caption = found ? found->Caption : Message_Default_Caption;
  const int icon = found ? found->Icon : Message_Default_Icon;
  const int help = found ? found->Help : Message_Default_Help;
  f_header->Add_Column(1, std::uint16_t(icon), Message_Text(caption), 0, true, false, Help_Region,
                       Message_Help_Section, help, std::string(), 0);
  if (!found) return;
  std::int32_t running = 0;
  switch (found->Parameters) {
    case M::Place:
      // The row carries no text, just the planet's id as its key. Draw_Parameter_Row finds the
      // name by that id when it draws.
      f_mode = Space_Objects;
      f_parameters->Add_Item_With_Key_And_Height(std::string(), std::to_string(values.Planet_Id), 1,
                                                 false, Message_Place_Row);
      break;
    case M::Treaty:
      // The treaty list takes the parameter list's place on the panel, so one is hidden as the
      // other is shown.
      f_parameters->Set_Visible(false);
      f_treaty->Set_Visible(true);
      f_treaty->Show_Treaty(&values.Treaty);
      break;
    case M::Rules:
      f_parameters->Set_Visible(false);
      f_rules->Set_Visible(true);
      f_rules->Show_Rules(&values.Rules);
      break;
    case M::Both_Packages:
    case M::First_Package:
    case M::Second_Package:
      Take_Package_Sheets();
      f_parameters->Clear_Items();
      f_parameters->f_no_selection_box = true;
      f_mode = Packages;
      // The two tests together cover three cases: types 15 and 18 list both packages, type 19 only
      // the offer, type 33 only the demand.
      if (found->Parameters != M::Second_Package)
        Add_Package(values.Offer, Message_First_Package, "1", running);
      if (found->Parameters != M::First_Package)
        Add_Package(values.Demand, Message_Second_Package, "2", running);
      break;
    case M::Party:
      // A row is added only if the mentioned party still exists. Otherwise the mode stays No_Mode
      // and the list stays empty.
      if (values.Mentioned_Kind == 1 && Message_Empire(values.Mentioned_Id)) {
        f_mode = Empires;
        f_parameters->Add_Item_With_Key_And_Height(
            Message_Empire(values.Mentioned_Id)->Get_Empire_Full_Name(),
            std::to_string(values.Mentioned_Id), 1, false, Message_Party_Row);
      } else if (values.Mentioned_Kind == 2 && Message_Alliance(values.Mentioned_Id)) {
        f_mode = Alliances;
        f_parameters->Add_Item_With_Key_And_Height(
            Message_Alliance(values.Mentioned_Id)->Get_Name(), std::to_string(values.Mentioned_Id),
            1, false, Message_Party_Row);
      }
      break;
    case M::System: {
      f_mode = Systems;
      const TSystem* system = System_List ? System_List->Get_System(values.System_Id) : nullptr;
      // An unknown system still gets its row, with an empty name; drawing looks the system up by
      // the key and then leaves the row blank.
      const std::string name = system ? system->Name : std::string();
      f_parameters->Add_Item_With_Key_And_Height(name + " " + Message_Text(Message_System_Text),
                                                 std::to_string(values.System_Id), 1, false,
                                                 Message_Place_Row);
      break;
    }
    case M::None:
      break;
  }
}

// Loads the three sheets at most once for each report, however many package messages are shown,
// and notes it for the destructor.
void TDC_Report_Message::Take_Package_Sheets() {
  if (f_took_package_sheets || !Display_Object) return;
  Display_Object->Load_Planets_Bitmap();
  Display_Object->Load_Systems_Bitmap();
  Display_Object->Load_Tech_Areas_Bitmap();
  f_took_package_sheets = true;
}

// Adds a header and one row for each element. The row's text, "1" or "2", tells Draw_Parameter_Row
// which package to read. Running carries on from one package to the next: after an offer of 3
// items the demand's first row gets 4.
void TDC_Report_Message::Add_Package(const TMessage_Package& package, int header,
                                     const std::string& number, std::int32_t& running) {
  f_parameters->Add_Header(Message_Text(header));
  // The key is the position inside the package, not the place in the sorted list. For the order 2,
  // 1 the first row has key "2", and drawing fetches item 2.
  for (const int position : Message_Package_Order(package))
    f_parameters->Add_Item_With_Key_And_Height(number, std::to_string(position), ++running, false,
                                               Message_Place_Row);
}

// Draws one row of the parameter list. The key is a number whose meaning depends on f_mode: the id
// of a system, object, empire or alliance, or a position in a package. Names are looked up at each
// drawing, so a subject that no longer exists gives a row without a name.
void TDC_Report_Message::Draw_Parameter_Row(std::int32_t left, std::int32_t top,
                                            const std::string& text, const std::string& key) {
  // Stands before Painter is fetched, so that each use of the painter below ends with its Done
  // call.
  if (key.empty() || !f_values) return;
  const std::int32_t id = std::atoi(key.c_str());
  TReport_Painter& painter = Painter();
  const auto draw = [&](std::int32_t x, std::int32_t y, const std::string& t) {
    if (!t.empty()) painter.Draw_Text(Message_Row_Font, 0, TReport_Painter::Font_Colour, x, y, t);
  };
  switch (f_mode) {
    case Systems: {
      const TSystem* system = System_List ? System_List->Get_System(id) : nullptr;
      if (system) draw(left + 4, top + 4, system->Name);
      break;
    }
    case Space_Objects: {
      TSpace_Object* object = Space_Object_List ? Space_Object_List->Get_Object_By_ID(id) : nullptr;
      if (object) draw(left + 50, top, object->Get_Name());
      break;
    }
    case Empires: {
      if (Display_Object) Display_Object->Draw_Empire_Main_Bitmap(left + 4, top, id, 2, false);
      const TEmpire* empire = Message_Empire(id);
      // The text starts 50 pixels right of the emblem's left edge, at 54 against 4, to stand
      // beside it; alliances use the same offsets.
      draw(left + 54, top, empire ? empire->Get_Empire_Full_Name() : std::string());
      break;
    }
    case Alliances: {
      if (Display_Object) Display_Object->Draw_Alliance_Main_Bitmap(left + 4, top, id, 2, false);
      const TAlliance_Obj* alliance = Message_Alliance(id);
      draw(left + 54, top, alliance ? alliance->Get_Name() : std::string());
      break;
    }
    case Packages: {
      const TMessage_Package* package = text == "1"   ? &f_values->Offer
                                        : text == "2" ? &f_values->Demand
                                                      : nullptr;
      // Positions count from 1, and the check keeps a key outside the package from reaching
      // Get_Item_Name. A key that is not a number becomes 0 and is refused too. The text starts at
      // left + 26.
      if (package && id >= 1 && id <= package->Count())
        draw(left - 22 + 48, top + 4, package->Get_Item_Name(id));
      break;
    }
    case No_Mode:
      break;
  }
  painter.Done();
}

// Draws the empire's emblem and, if its race is known, the pictures of its planet type and
// atmosphere. Each of these two is skipped on its own when its table is missing.
void TDC_Report_Message::Draw_Empire_Party() {
  const TEmpire* party = Message_Empire(f_party_id);
  if (!party || !Display_Object) return;
  Display_Object->Draw_Empire_Main_Bitmap(f_left + 144, f_top + 66, f_party_id, 1, false);
  const TRace* race = party->Get_Race();
  if (!race) return;
  if (Planet_Physical_Types)
    Display_Object->Draw_Planet_Types_Picture(
        f_left + 249, f_top + 68, Planet_Physical_Types->Get_Icon_Number(race->Physical_Type));
  if (Atmosphere_Types)
    Display_Object->Draw_Atmospheres_Picture(f_left + 331, f_top + 68,
                                             Atmosphere_Types->Get_Icon_Number(race->Atmosphere));
}

void TDC_Report_Message::Draw_Alliance_Party() {
  TAlliance_Obj* alliance = Message_Alliance(f_party_id);
  if (!alliance || !Display_Object) return;
  // Blackens the part of the background where an empire's emblem, race and ship pictures would
  // stand, and must come before the members' emblems, which are drawn on the same area.
  Display_Object->Fill_Rect_RGB(RECT{f_left + 140, f_top + 62, f_left + 485, f_top + 138}, 0, 0, 0);
  Display_Object->Draw_Alliance_Main_Bitmap(f_left + 26, f_top + 38, f_party_id, 1, false);
  std::int32_t x = 142, y = 64;
  for (int n = 1; n <= alliance->Get_Member_Count(); ++n) {
    Display_Object->Draw_Empire_Main_Bitmap(f_left + x, f_top + y, alliance->Get_Member_Id(n), 3,
                                            false);
    // Moves right while the emblem after next would still fit. From x = 359 the sum is 452, so the
    // next stands at 390; from 390 it is 483, so a new row starts. That gives nine emblems to a
    // row, from 142 to 390, with rows at 64, 88 and 112.
    if (x + 31 + 62 < 482) {
      x += 31;
    } else {
      x = 142;
      y += 24;
    }
  }
}

void TDC_Report_Message::Draw_Texts() {
  const TEmpire* current = Message_Empire(Current_Empire_Number);
  const TEmpire* empire = f_party_kind == 1 ? Message_Empire(f_party_id) : nullptr;
  const TAlliance_Obj* alliance = f_party_kind == 2 ? Message_Alliance(f_party_id) : nullptr;
  // Past this test exactly one of the two pointers is set, because f_party_kind cannot be 1 and 2
  // at once; the choice of name below relies on that.
  if (!current || (!empire && !alliance)) return;
  const std::string name = empire ? empire->Get_Empire_Full_Name() : alliance->Get_Name();
  Draw_Text_At(Prepare_Text(name, 0, Message_Name_Font), 152, 21);
  // A proposal shows only the alliance's name, without the three lines on standing.
  if (alliance && f_proposal) return;
  // Status, trade and opinion are read from the current empire's politics, so they tell how that
  // empire stands with the party, not the other way round. The lines are 24 pixels apart.
  const TEmpire_Politics& politics = current->Get_Politics();
  Draw_Text_At(Prepare_Text(politics.Get_Status().Get_Status_Name(f_party_kind, f_party_id), 0,
                            Message_Row_Font),
               145, 146);
  Draw_Text_At(Prepare_Text(politics.Get_Trade_Text(f_party_kind, f_party_id), 0, Message_Row_Font),
               145, 170);
  Draw_Text_At(
      Prepare_Text(politics.Get_Opinion_Text(f_party_kind, f_party_id), 0, Message_Row_Font), 145,
      194);
}

void TDC_Report_Message::Draw_Contents() {
  // Null before the first message and after one that could not be found, so nothing below has to
  // cope with a missing entry.
  if (!f_entry) return;
  // Present only for an empire whose ship picture was loaded. The whole surface, whatever its
  // size, is scaled into a square of 64 x 64 at 413, 68, inside the region that offers its
  // enlargement.
  if (f_ship_style && Display_Object)
    Display_Object->Draw_Surface_Stretched(
        RECT{f_left + 413, f_top + 68, f_left + 477, f_top + 132}, f_ship_style->DDBS(),
        RECT{0, 0, f_ship_style->Width, f_ship_style->Height});
  if (f_party_kind == 1) Draw_Empire_Party();
  if (f_party_kind == 2) Draw_Alliance_Party();
  Draw_Texts();
}
