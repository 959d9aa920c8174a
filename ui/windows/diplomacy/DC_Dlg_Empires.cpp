// The empires window: the list of met parties, the selected party's half of
// the window, its detail views and the windows it opens.
#include "ui/windows/diplomacy/DC_Dlg_Empires.h"

#include <algorithm>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Formats.h"
#include "core/Path_Settings.h"
#include "empire/Alliance.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_EventLog.h"
#include "empire/Empire_Knowledge.h"
#include "empire/Empire_Options.h"
#include "empire/Politics_Parties.h"
#include "empire/Politics_PoliticalStatus.h"
#include "empire/Race.h"
#include "gamedata/Datafile_AtmosphereTypes.h"
#include "gamedata/Datafile_Empire_Main.h"
#include "gamedata/Datafile_PlanetPhysicalTypes.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"
#include "media/XDX_DrawSurface.h"
#include "platform/Game_Files.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "script/Ai_Minis.h"
#include "turn/GameOptions.h"
#include "ui/reports/DC_Report_Container.h"
#include "ui/toolkit/DC_Alliance_Rules_List.h"
#include "ui/toolkit/DC_Header_Bar.h"
#include "ui/toolkit/DC_List.h"
#include "ui/toolkit/DC_Log_Entry_List.h"
#include "ui/windows/diplomacy/DC_Dlg_Alliance.h"
#include "ui/windows/diplomacy/DC_Dlg_Communicate.h"
#include "ui/windows/diplomacy/Diplomacy_Window_Support.h"
#include "ui/windows/management/DC_Dlg_Comparisons.h"

namespace {

// Shows the parties the viewing empire has met and, for the selected one, a half window of
// pictures, standing and details. Selecting a row stores the target's kind and id, which the
// loaders, the drawing and the buttons then work from. Load_Details fills one of three overlapping
// lists according to the view number kept in the viewer's options. Party rows hold only a kind and
// an id, and names and standings are looked up afresh at each drawing. Messages, comparisons and
// the alliance open as child windows that this window owns and releases in Kill_Child_Control.
const std::string& Empires_Text(int n) {
  return Main_Strings_Text(Sec::DC_Dlg_Empires, n);
}

// The vehicle size whose pictures stand for an empire's ship style.
constexpr int Empires_Ship_Style_Size = 4;
// Row heights in the details list: a fact is one line of text, while a relation row also has to
// hold a party's picture.
constexpr std::int32_t Empires_Fact_Row = 14, Empires_Relation_Row = 34;
// Marks the help areas that carry an enlarged picture file; the plain help areas of this window
// pass 1 in the same place.
constexpr int Empires_Zoom_Region = 2;
constexpr std::uint32_t Empires_Silver = 0xC0C0C0;

// The details header for one view: its icon and the text numbers for an empire and for an
// alliance.
struct TEmpires_View_Header {
  std::uint16_t Icon;
  int Empire_Caption, Alliance_Caption;
};
// Indexed by view number minus 1, so the order must follow views 1 to 5. View 3 takes the third
// entry, with text 22 for an empire and 27 for an alliance.
constexpr TEmpires_View_Header Empires_View_Headers[] = {
    {39, 20, 25}, {114, 21, 26}, {79, 22, 27}, {37, 23, 28}, {39, 24, 29}};

// The view lives in the viewer's options, not in the window, so it outlasts the window. Loading
// and row drawing both read it, so a change must be followed by Load_Details or the rows won't fit
// the view.
std::uint8_t Empires_View() {
  return Diplomacy_View(&TEmpire_Options::Empires_Setting);
}

bool Empires_Attitudes_Shown() {
  // Without game options the attitudes stay hidden.
  return Game_Options && Game_Options->Show_AI_Attitudes;
}

// Reads back what the loaders stored: the item text is the party kind, the key its id. A row
// lacking either, or naming a party that no longer exists, gives false, and the two results must
// not be used then. std::stoi throws on text that is not a number, so rows must be added with
// numbers only.
bool Empires_Row_Party(const TDC_List& list, std::int32_t n, std::uint8_t& kind, std::int32_t& id) {
  const std::string kind_text = list.Get_Item_Text(n), id_text = list.Get_Item_Key(n);
  if (kind_text.empty() || id_text.empty()) return false;
  kind = std::uint8_t(std::stoi(kind_text));
  id = std::stoi(id_text);
  return Party_Exists(kind, id);
}

}  // namespace

TDC_Dlg_Empires::TDC_Dlg_Empires(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Dlg_Base_Main_Map(direct_x, main_form) {
  // Paired with the release in the destructor.
  Diplomacy_Load_Type_Pictures();
  m_setup_frame();
  m_make_controls();
  if (TEmpire* viewer = Diplomacy_Viewer())
    viewer->Get_Ministers().Update_Colony_Totals(Current_Empire_Number, false);
  Load_Empires_List();
  // Comes after m_make_controls, because Position_Contents does nothing until the lists exist.
  Position_Contents();
}

TDC_Dlg_Empires::~TDC_Dlg_Empires() {
  // Released by hand so that the child windows are gone before the type pictures are freed; left
  // to themselves, the members would be destroyed only after this body.
  f_communicate.reset();
  f_comparisons.reset();
  f_alliance.reset();
  Diplomacy_Free_Type_Pictures();
}

void TDC_Dlg_Empires::m_setup_frame() {
  // Without path settings the background name is empty.
  const std::string background = Path_Settings ? Path_Settings->Get_Dlg_Empires_Bitmap() : "";
  // The same description serves the frame and the view buttons.
  const TDiplomacy_Frame frame{Sec::DC_Dlg_Empires, background, Prefix, Help_Group, 17, 4};
  Diplomacy_Setup_Frame(*this, frame);
  m_set_help_regions();
  Diplomacy_Setup_View_Buttons(*this, frame, First_View_Button, 6, Empires_View());
  // The alliance button is enabled only for a viewer that belongs to an alliance when the window
  // is set up; Panel_Button_Clicked tests this again at the click.
  const TEmpire* viewer = Diplomacy_Viewer();
  const struct {
    std::int32_t Button;
    int Caption, Help;
    bool Enabled;
  } plain[] = {{Report_Button, 8, 11, true},
               {Communicate_Button, 9, 12, true},
               {Communicate_All_Button, 10, 13, true},
               {Alliance_Button, 11, 14, viewer && viewer->Get_Politics().Is_In_Alliance()},
               {Comparisons_Button, 12, 15, true},
               {Own_Report_Button, 13, 16, true}};
  for (const auto& b : plain) {
    Setup_Panel_Button(b.Button, b.Enabled, Empires_Text(b.Caption), 1, 0, false);
    Set_Panel_Button_Help(b.Button, 1, Help_Group, b.Help, std::string(), 0);
  }
}

void TDC_Dlg_Empires::m_set_help_regions() {
  // Clearing first also removes the enlargeable picture areas of the party shown before, which
  // m_load_pictures adds on top of these two.
  Clear_Help_Area_Regions();
  Add_Help_Area_Region(1, Help_Group, 2, std::string(), 0, 21, 43, 289, 23);
  Add_Help_Area_Region(1, Help_Group, 3, std::string(), 0, 321, 246, 451, 235);
}

void TDC_Dlg_Empires::m_make_controls() {
  // Passes a new list to the shared helper and hands it back for a member to own. The generic
  // parameter keeps the list's own type, so the log and treaty lists need no cast.
  const auto add = [this](auto list, int help) {
    return Diplomacy_Add_List(*this, std::move(list), Help_Group, help);
  };
  f_empires = add(std::make_unique<TDC_List>(f_direct_x, f_main_form), 2);
  // The callbacks capture this window, which is sound because the window owns the lists and so
  // outlives them. The row number is enough, as Draw_Empire_Row reads the party from the list.
  f_empires->f_on_draw_item = [this](const std::string&, std::int32_t n, std::int32_t x,
                                     std::int32_t y, std::int32_t, std::int32_t, bool selected,
                                     const std::string&, const std::string&,
                                     bool) { Draw_Empire_Row(n, x, y, selected); };
  f_empires->f_on_select = [this](const std::string&, std::int32_t n, const std::string&,
                                  const std::string&) { Empire_Selected(n); };
  f_empires->Set_Visible(true);
  f_header = std::make_unique<TDC_Header_Bar>(f_direct_x, f_main_form);
  f_header->Set_Help_Info(1, Help_Group, 3, std::string(), 0);
  // The caption shown until a party is selected; m_setup_details_header replaces it afterwards.
  f_header->Add_Column(1, 39, Empires_Text(16), 0, true, false, 0, 0, 0, std::string(), 0);
  f_header->Set_Visible(true);
  Add_Child_Control(f_header.get());
  f_details = add(std::make_unique<TDC_List>(f_direct_x, f_main_form), 3);
  f_details->f_show_selection = false;
  f_details->f_hover_highlight = false;
  f_details->f_on_draw_item = [this](const std::string&, std::int32_t n, std::int32_t x,
                                     std::int32_t y, std::int32_t width, std::int32_t, bool,
                                     const std::string&, const std::string&,
                                     bool) { Draw_Details_Row(n, x, y, width); };
  f_log_entries = add(std::make_unique<TDC_Log_Entry_List>(f_direct_x, f_main_form), 3);
  // The list reports the position of the clicked entry, which Log_Entry_Clicked turns into an
  // entry id.
  f_log_entries->f_on_button_click = [this](const std::string&, std::int32_t item,
                                            std::int32_t value,
                                            std::int32_t) { Log_Entry_Clicked(item, value); };
  f_treaty = add(std::make_unique<TDC_Treaty_Elements_List>(f_direct_x, f_main_form), 3);
}

void TDC_Dlg_Empires::Load_Empires_List() {
  f_empires->Clear_Items();
  // A rebuilt list has other rows, so the target is dropped; 0 as the kind means that nobody is
  // selected.
  f_target_kind = 0;
  f_target_id = 0;
  // Rows are taller when attitudes are shown, because Draw_Empire_Row then adds two more lines.
  const std::int32_t height = Empires_Attitudes_Shown() ? Attitude_Row : Plain_Row;
  const TEmpire* viewer = Diplomacy_Viewer();
  if (!viewer || !Empire_List) return;
  const TPolitical_Status& status = viewer->Get_Political_Status();
  // Empires are numbered from 1, and the number doubles as the id stored in the row.
  for (int n = 1; n <= Empire_List->Count(); ++n) {
    const TEmpire* empire = Empire_List->Get_Empire(n);
    // Members of an alliance get no row of their own; the loop below lists the alliance instead.
    // The viewer, eliminated empires and empires without contact are left out too.
    if (!empire || n == Current_Empire_Number || !status.Has_Contact_With(Party_Empire, n) ||
        empire->Eliminated || empire->Get_Politics().Is_In_Alliance())
      continue;
    f_empires->Add_Item("1", Int_To_Text(n), height);
  }
  for (int id = 1; Alliance_List && id <= Alliance_List->Count(); ++id)
    if (Alliance_List->Get_Alliance(id) && status.Has_Contact_With(Party_Alliance, id))
      f_empires->Add_Item("2", Int_To_Text(id), height);
}

std::pair<std::string, std::string> TDC_Dlg_Empires::Ship_Style_Files(const TEmpire& empire) {
  std::pair<std::string, std::string> files;
  // The count is tested before the lookup, so a game with fewer than four vehicle sizes yields two
  // empty file names, which m_load_pictures skips.
  TVehicle_Size* size = Vehicle_Size_Count >= Empires_Ship_Style_Size
                            ? Get_Vehicle_Size(Empires_Ship_Style_Size)
                            : nullptr;
  if (!size) return files;
  const std::string ship_set = empire.Get_Empire_Data().Get_Ship_Set_Name();
  size->Get_Portrait_File(ship_set, 2, files.first);
  size->Get_Picture_File(ship_set, 2, files.second);
  return files;
}

void TDC_Dlg_Empires::Empire_Selected(std::int32_t row) {
  // Drops the previous party's enlargeable areas. An alliance adds none of its own, so they would
  // otherwise stay clickable behind its picture.
  m_set_help_regions();
  std::uint8_t kind = 0;
  std::int32_t id = 0;
  // A row without a valid party leaves the current target in place.
  if (!Empires_Row_Party(*f_empires, row, kind, id)) return;
  f_target_kind = kind;
  f_target_id = id;
  // Both surfaces are released first because only an empire loads new ones; an alliance must not
  // be drawn with the last empire's portrait.
  f_portrait.reset();
  f_ship_style.reset();
  Set_Panel_Button_Caption(Report_Button, Empires_Text(kind == Party_Alliance ? 33 : 8));
  if (const TEmpire* empire = Party_Empire_Object(kind, id)) m_load_pictures(*empire);
  Load_Details();
}

void TDC_Dlg_Empires::m_load_pictures(const TEmpire& empire) {
  const TDatafile_Empire_Main& data = empire.Get_Empire_Data();
  const std::string portrait = data.Get_Race_Portrait_File(2);
  const std::string zoom = data.Get_Race_Large_Portrait_File(2);
  const auto [ship_portrait, ship_picture] = Ship_Style_Files(empire);
  // A missing file leaves the surface empty, and Draw_Contents then skips it.
  if (Display_Object && !portrait.empty() && File_Exists(portrait))
    Display_Object->Create_Surface(portrait, f_portrait,
                                   std::string(Prefix) + "_f_srf_race_portrait_bitmap", 1);
  // The clickable area covers the place where Draw_Contents puts the portrait, 128 pixels square
  // at 325, 274, and carries the larger picture. The two positions must be changed together.
  if (!zoom.empty() && File_Exists(zoom))
    Add_Help_Area_Region(Empires_Zoom_Region, 0, 1, zoom, 0, 325, 274, 128, 128);
  if (Display_Object && !ship_portrait.empty() && File_Exists(ship_portrait))
    Display_Object->Create_Surface(ship_portrait, f_ship_style,
                                   std::string(Prefix) + "_f_srf_ship_style_bitmap", 1);
  // Likewise matches the 64 pixel square at 703, 334 into which the ship picture is stretched.
  if (!ship_picture.empty() && File_Exists(ship_picture))
    Add_Help_Area_Region(Empires_Zoom_Region, 0, 1, ship_picture, 0, 703, 334, 64, 64);
}

void TDC_Dlg_Empires::m_setup_details_header() {
  f_header->Clear_Columns();
  // With no target the header stays without columns.
  if (f_target_kind == 0) return;
  const std::uint8_t view = Empires_View();
  // Relies on the stored view being 1 to 5; a 0 would read before the table.
  const TEmpires_View_Header& h = Empires_View_Headers[view - 1];
  const bool alliance = f_target_kind == Party_Alliance;
  // The help entries run in two blocks of five: view 2 gives 17 + 2 = 19 for an empire and 22 + 2
  // = 24 for an alliance.
  f_header->Add_Column(1, h.Icon, Empires_Text(alliance ? h.Alliance_Caption : h.Empire_Caption), 0,
                       true, false, 1, Help_Group, (alliance ? 22 : 17) + view, std::string(), 0);
}

void TDC_Dlg_Empires::Load_Details() {
  m_setup_details_header();
  f_details->Clear_Items();
  f_log_entries->Clear_Items();
  f_treaty->Clear_Items();
  // These two run parallel to the details and log lists and must be cleared with them, or row
  // numbers would point at old data.
  f_detail_rows.clear();
  f_message_ids.clear();
  // The three lists lie on the same rectangle, so they are hidden first and the chosen loader
  // shows just one again.
  f_details->Set_Visible(false);
  f_log_entries->Set_Visible(false);
  f_treaty->Set_Visible(false);
  const TEmpire* viewer = Diplomacy_Viewer();
  // The loaders below use the viewer without testing it, so this return is their guard.
  if (f_target_kind == 0 || !viewer) return;
  switch (Empires_View()) {
    case 1:
      f_treaty->Show_Treaty(
          viewer->Get_Political_Status().Get_Treaty_Elements(f_target_kind, f_target_id));
      f_treaty->Set_Visible(true);
      break;
    case 2:
    case 3:
      // Views 2 and 3 differ only in the report they ask for; view 3 wants the technology one.
      m_load_facts(Empires_View() == 3);
      break;
    case 4:
      m_load_relations();
      break;
    default:
      m_load_messages();
      break;
  }
}

void TDC_Dlg_Empires::m_load_facts(bool technology) {
  TEmpire* viewer = Diplomacy_Viewer();
  // Both reports come from the viewer's knowledge of the target. The general one is also given a
  // function that works out an empire's colony figures when asked.
  const TKnowledge_Report report =
      technology ? viewer->Get_Knowledge().Get_Tech_Report_Lines(f_target_kind, f_target_id)
                 : viewer->Get_Knowledge().Get_Report_Lines(
                       f_target_kind, f_target_id,
                       [](const TEmpire& empire) { return Colony_Figures_Of(empire, true); });
  for (std::size_t n = 0; n < report.Labels.size(); ++n) {
    // A label without a matching value gets an empty one, so the two columns may differ in length.
    f_detail_rows.emplace_back(report.Labels[n],
                               n < report.Values.size() ? report.Values[n] : std::string());
    // The item itself is blank. Draw_Details_Row finds the text in f_detail_rows by row number, so
    // an item and a pair must always be added together.
    f_details->Add_Item(std::string(), std::string(), Empires_Fact_Row);
  }
  f_details->Set_Visible(true);
}

// Lists the parties whose standing with the target can be shown, limited to those the viewer
// itself has met. The target's own status is read only when a row is drawn.
void TDC_Dlg_Empires::m_load_relations() {
  const TPolitical_Status& status = Diplomacy_Viewer()->Get_Political_Status();
  const bool alliance = f_target_kind == Party_Alliance;
  for (int n = 1; Empire_List && n <= Empire_List->Count(); ++n) {
    const TEmpire* empire = Empire_List->Get_Empire(n);
    if (!empire || n == Current_Empire_Number || !status.Has_Contact_With(Party_Empire, n))
      continue;
    const std::uint16_t own = empire->Get_Politics().Alliance_Id;
    // For an alliance, only its own members are skipped: with target alliance 2, an empire in 2 is
    // left out and one in 3 is kept. For an empire, the target itself and every empire in an
    // alliance are skipped.
    if (alliance ? own == f_target_id : (n == f_target_id || own != 0)) continue;
    f_details->Add_Item("1", Int_To_Text(n), Empires_Relation_Row);
  }
  // Adds the alliances the viewer has met, except the target when that is an alliance.
  for (int id = 1; Alliance_List && id <= Alliance_List->Count(); ++id)
    if (Alliance_List->Get_Alliance(id) && !(alliance && id == f_target_id) &&
        status.Has_Contact_With(Party_Alliance, id))
      f_details->Add_Item("2", Int_To_Text(id), Empires_Relation_Row);
  f_details->Set_Visible(true);
}

void TDC_Dlg_Empires::m_load_messages() {
  const TEmpire_Log_Entry_List& log = Diplomacy_Viewer()->Get_Event_Log();
  for (int n = 1; n <= log.Count(); ++n) {
    const TLog_Entry* entry = log.Get_Entry(n);
    // Keeps received messages whose sender matches in both kind and id, since empire 3 and
    // alliance 3 share a number.
    if (!entry || entry->Entry_Kind != Received_Message_Entry || !entry->Message ||
        entry->Message->Sender_Kind != f_target_kind || entry->Message->Sender_Id != f_target_id)
      continue;
    // The list gets both the entry's position in the log and its lasting id.
    f_log_entries->Add_Log_Entry(Current_Empire_Number, n, entry->Entry_Id, true,
                                 Diplomacy_Entry_Flags(*entry), false, true, 2);
    // Stored only for entries that were added, so shown item 1 is f_message_ids[0] even if it
    // stands much later in the log.
    f_message_ids.push_back(entry->Entry_Id);
  }
  f_log_entries->Set_Visible(true);
}

void TDC_Dlg_Empires::Log_Entry_Clicked(std::int32_t item, std::int32_t value) {
  // Items count from 1; anything outside the stored ids is ignored.
  if (item < 1 || item > std::int32_t(f_message_ids.size())) return;
  const std::int32_t id = f_message_ids[std::size_t(item - 1)];
  const TEmpire* viewer = Diplomacy_Viewer();
  // The entry is looked up again by id, so one that has left the log since loading is simply not
  // found.
  const TLog_Entry* entry = viewer ? viewer->Get_Event_Log().Get_Entry_By_Id(id) : nullptr;
  if (!entry) return;
  // The two button values have their own meaning here: the accept value opens the message as a
  // report, and the decline value opens a reply, provided the entry is still unanswered.
  if (value == TDC_Log_Entry_List::Value_Accept)
    m_open_report(Message_Report_Kind, Current_Empire_Number, id);
  else if (value == TDC_Log_Entry_List::Value_Decline && !entry->Answered)
    m_open_communicate(f_target_kind, f_target_id, id);
}

void TDC_Dlg_Empires::m_open_report(std::uint8_t kind, std::int32_t id, std::int32_t object) {
  TReport_Request request;
  request.Viewing_Empire = std::uint16_t(Current_Empire_Number);
  // An alliance report has no owning empire and passes 0; the alliance's id still travels in
  // Value_1.
  request.Owning_Empire = kind == Alliance_Report_Kind ? 0 : std::uint16_t(id);
  request.Report_Kind = kind;
  request.Object_Id = object;
  request.Value_1 = id;
  Open_Report_Frame(request);
}

void TDC_Dlg_Empires::m_open_communicate(std::uint8_t kind, std::int32_t id, std::int32_t replied) {
  // One message window at a time: a second request is ignored until Kill_Child_Control has
  // released the first.
  if (f_communicate) return;
  f_communicate = std::make_unique<TDC_Dlg_Communicate>(f_direct_x, f_main_form);
  if (kind == Party_Empire) f_communicate->Set_Target_Empire(id);
  if (kind == Party_Alliance) f_communicate->Set_Target_Alliance(id);
  if (kind == Party_Other) f_communicate->Set_Target_All();
  // The target is set before the reply. A replied id of 0 stands for a new message.
  if (replied > 0) f_communicate->Reply_To_Log_Entry(replied);
  // Kill_Child_Control recognises the window by this same name.
  m_open_child(*f_communicate, Communicate_Name);
}

void TDC_Dlg_Empires::m_open_comparisons() {
  if (f_comparisons) return;
  f_comparisons = std::make_unique<TDC_Dlg_Comparisons>(f_direct_x, f_main_form);
  // The view is chosen before the window is opened.
  f_comparisons->Setup_Normal_View();
  m_open_child(*f_comparisons, TDC_Dlg_Comparisons::Window_Name);
}

void TDC_Dlg_Empires::m_open_child(TDisplay_Class& child, const char* name) {
  Diplomacy_Open_Child(*this, child, name);
}

void TDC_Dlg_Empires::Panel_Button_Clicked(std::int32_t number) {
  // Five neighbouring buttons map to views 1 to 5, the range Empires_View_Headers is built for:
  // the third button gives (2) + 1 = 3.
  if (number >= First_View_Button && number < First_View_Button + 5) {
    if (TEmpire* viewer = Diplomacy_Viewer())
      viewer->Get_Options().Empires_Setting = std::uint8_t(number - First_View_Button + 1);
    // Needed at once, since the rows now loaded belong to the former view while drawing already
    // reads the new one.
    Load_Details();
  } else if (number == Report_Button && f_target_kind != 0) {
    if (f_target_kind == Party_Alliance)
      m_open_report(Alliance_Report_Kind, f_target_id, f_target_id);
    else
      m_open_report(Empire_Report_Kind, f_target_id, f_target_id);
  } else if (number == Communicate_Button && f_target_kind != 0) {
    m_open_communicate(f_target_kind, f_target_id, 0);
  } else if (number == Communicate_All_Button) {
    m_open_communicate(Party_Other, 0, 0);
  } else if (number == Comparisons_Button) {
    m_open_comparisons();
  } else if (number == Alliance_Button) {
    const TEmpire* viewer = Diplomacy_Viewer();
    // Guards against a second alliance window and against a viewer that has left its alliance
    // since the button was set up.
    if (f_alliance || !viewer || !viewer->Get_Politics().Is_In_Alliance()) return;
    f_alliance = std::make_unique<TDC_Dlg_Alliance>(f_direct_x, f_main_form);
    m_open_child(*f_alliance, Alliance_Name);
  } else if (number == Own_Report_Button) {
    m_open_report(Empire_Report_Kind, Current_Empire_Number, Current_Empire_Number);
  }
}

void TDC_Dlg_Empires::Kill_Child_Control(const std::string& name) {
  // The base class deals with the name first; below, the window is shown again and the matching
  // child released. The pointer test makes a second call for the same child harmless.
  TDC_Dlg_Base_Main_Map::Kill_Child_Control(name);
  if (name == TDC_Dlg_Comparisons::Window_Name && f_comparisons) {
    Set_Hidden_Behind_Child(false);
    f_comparisons->Set_Visible(false);
    f_comparisons.reset();
    return;
  }
  if (name == Alliance_Name && f_alliance) {
    Set_Hidden_Behind_Child(false);
    f_alliance->Set_Visible(false);
    f_alliance.reset();
    return;
  }
  if (name != Communicate_Name || !f_communicate) return;
  Set_Hidden_Behind_Child(false);
  f_communicate->Set_Visible(false);
  // Has to be read before the reset below destroys the window that knows it.
  const bool reply = f_communicate->Is_Reply();
  f_communicate.reset();
  // After a reply window closes, the entry may have become answered, so the details are loaded
  // again to show its present state.
  if (reply) Load_Details();
}

void TDC_Dlg_Empires::Handle_Mouse_Down(std::int32_t button, std::uint8_t shift, std::int32_t x,
                                        std::int32_t y) {
  TDC_Dlg_Base_Main_Map::Handle_Mouse_Down(button, shift, x, y);
  // Runs after the base class has handled the click, and picks up clicks on the portrait and ship
  // areas.
  Check_Zoom_Image_Click(x, y);
}

void TDC_Dlg_Empires::Enable_All_Controls(bool enable) {
  TDC_Dlg_Base_Main_Map::Enable_All_Controls(enable);
  // f_empires is the first control made, so its absence means that there is nothing to switch yet.
  if (!f_empires) return;
  // The cast gives the braced list a single pointer type, which the loop needs.
  for (TDC_List* list :
       {f_empires.get(), f_details.get(), static_cast<TDC_List*>(f_treaty.get())}) {
    list->f_hover_highlight = enable;
    list->Set_Enabled(enable);
  }
  // The log list has a hover switch of its own and so stays outside the loop.
  f_log_entries->f_hover_items = enable;
  f_log_entries->Set_Enabled(enable);
  f_header->Set_Enabled(enable);
}

void TDC_Dlg_Empires::Position_Contents() {
  // Allows a call before the controls have been made.
  if (!f_empires) return;
  f_empires->Set_Name_And_Bounds("TDC_Dlg_Empires.Empires List", f_left + 24, f_top + 70, 284, 671);
  f_header->Set_Name_And_Bounds("TDC_Dlg_Empires.Header Details", f_left + 320, f_top + 481, 453,
                                25);
  // The details, log and treaty lists get the same bounds, as only one of them is visible at a
  // time.
  f_details->Set_Name_And_Bounds("TDC_Dlg_Empires.Details List", f_left + 324, f_top + 509, 446,
                                 232);
  f_log_entries->Set_Name_And_Bounds("TDC_Dlg_Empires.Log Entries List", f_left + 324, f_top + 509,
                                     446, 232);
  f_treaty->Set_Name_And_Bounds("TDC_Dlg_Empires.Treaty Elements List", f_left + 324, f_top + 509,
                                446, 232);
}

// ==== Drawing ====

void TDC_Dlg_Empires::Draw_Empire_Row(std::int32_t n, std::int32_t x, std::int32_t y,
                                      bool selected) {
  std::uint8_t kind = 0;
  std::int32_t id = 0;
  const TEmpire* viewer = Diplomacy_Viewer();
  if (!f_direct_x || !Display_Object || !viewer || !Empires_Row_Party(*f_empires, n, kind, id))
    return;
  // The backdrop goes first so that picture and text land on top of it.
  Diplomacy_Row_Backdrop(*f_empires, n, x, y);
  // Rows hold only empires or alliances, and the party was just found to exist, so when empire is
  // null the code below may use alliance.
  const TEmpire* empire = Party_Empire_Object(kind, id);
  const TAlliance_Obj* alliance = Party_Alliance_Object(kind, id);
  if (empire)
    Display_Object->Draw_Empire_Main_Bitmap(x, y, id, 2, false);
  else
    Display_Object->Draw_Alliance_Main_Bitmap(x, y, id, 2, false);
  TDiplomacy_Pen pen(*f_direct_x, 32);
  if (selected) pen.Colour(TDisplay_Object::Setting_Color_38());
  pen.Text(x + 50, y, Party_Name(kind, id));
  pen.Text(x + 50, y + 14,
           empire ? empire->Get_Emperor_Full_Name()
                  : Int_To_Text(alliance->Get_Member_Count()) + " " + Empires_Text(30));
  const TPolitical_Status& status = viewer->Get_Political_Status();
  const std::string word = status.Get_Status_Short_Name(kind, id);
  const std::string attitude = viewer->Get_Politics().Get_Opinion_Text(kind, id);
  const bool attitudes = Empires_Attitudes_Shown();
  // A label with its value and the value's colour. Empty values are left out, so later lines move
  // up instead of leaving a gap.
  std::vector<std::pair<std::string, std::pair<std::string, std::uint32_t>>> lines;
  if (!word.empty())
    lines.push_back({Empires_Text(31), {word, status.Get_Status_Colour(kind, id)}});
  if (!attitude.empty()) lines.push_back({Empires_Text(32), {attitude, Empires_Silver}});
  // Remembers how many lines precede the attitude figures; only these take part in measuring the
  // label column.
  const std::size_t measured = lines.size();
  if (attitudes) {
    // The other side's value for the viewer: from an empire's ministers, or from an alliance's own
    // opinion.
    const std::int32_t theirs =
        empire ? empire->Get_Ministers().Get_Party_Value(Party_Empire, Current_Empire_Number)
               : alliance->Get_Opinion_Value(Party_Empire, Current_Empire_Number);
    const std::int32_t ours = viewer->Get_Ministers().Get_Party_Value(kind, id);
    // Pairs a label with its value text: label 37 shows their value of the viewer, label 38 the
    // viewer's value of them. The number replaces the placeholder held in text 34.
    for (const auto& [label, value] : {std::pair{37, 35}, std::pair{38, 36}})
      lines.push_back({Empires_Text(label),
                       {Replace_Placeholder(Empires_Text(value), Empires_Text(34),
                                            Int_To_Text(label == 37 ? theirs : ours)),
                        Empires_Silver}});
  }
  pen.Font(30);
  for (std::size_t l = 0; l < lines.size(); ++l) {
    pen.Text(x + 54, y + 30 + 12 * std::int32_t(l), lines[l].first);
    // The column width is settled during the first drawings and then left alone, which spares
    // measuring the labels every time.
    if (l >= measured || f_measured_frames >= 2) continue;
    const std::int32_t width = pen.Width(lines[l].first);
    // Labels start at 54, and the new width leaves 4 pixels after them: a label 60 wide needs 114,
    // so a column of 100 grows to 118. The column never shrinks.
    if (width + 54 > f_label_width) f_label_width = width + 58;
  }
  // Row 1 serves as the counter of drawings; after its second one no further labels are measured.
  if (n == 1 && f_measured_frames < 2) ++f_measured_frames;
  pen.Font(32);
  // The attitude labels were not measured, so 20 extra pixels are added while they are shown.
  const std::int32_t value_x = x + f_label_width + (attitudes ? 20 : 0);
  for (std::size_t l = 0; l < lines.size(); ++l) {
    pen.Colour(lines[l].second.second);
    pen.Text(value_x, y + 30 + 12 * std::int32_t(l), lines[l].second.first);
  }
}

void TDC_Dlg_Empires::Draw_Details_Row(std::int32_t n, std::int32_t x, std::int32_t y,
                                       std::int32_t width) {
  if (!f_direct_x) return;
  const std::uint8_t view = Empires_View();
  // Fact rows take their text from f_detail_rows; the bounds test covers a view that has changed
  // since the rows were loaded.
  if ((view == 2 || view == 3) && n >= 1 && n <= std::int32_t(f_detail_rows.size())) {
    TDiplomacy_Pen pen(*f_direct_x, 32);
    pen.Text(x + 4, y, f_detail_rows[std::size_t(n - 1)].first);
    pen.Right(x + width - 4, y, f_detail_rows[std::size_t(n - 1)].second);
    return;
  }
  std::uint8_t kind = 0;
  std::int32_t id = 0;
  // What is left are relation rows, which carry a party in their text and key like those of the
  // main list.
  if (view != 4 || !Empires_Row_Party(*f_details, n, kind, id)) return;
  if (Display_Object && kind == Party_Empire)
    Display_Object->Draw_Empire_Main_Bitmap(x, y, id, 2, false);
  if (Display_Object && kind == Party_Alliance)
    Display_Object->Draw_Alliance_Main_Bitmap(x, y, id, 2, false);
  // This is the target's own status, so the row shows how the target stands with that party, not
  // how the viewer does.
  const TPolitical_Status* status = Party_Status(f_target_kind, f_target_id);
  TDiplomacy_Pen pen(*f_direct_x, 32);
  pen.Text(x + 50, y, Party_Name(kind, id));
  if (status) pen.Right(x + width - 4, y, status->Get_Status_Name(kind, id));
}

std::vector<std::pair<std::int32_t, std::int32_t>> TDC_Dlg_Empires::Member_Picture_Places(
    int members) {
  std::vector<std::pair<std::int32_t, std::int32_t>> places;
  // Places are relative to the window; m_draw_alliance_half adds the window's corner.
  std::int32_t x = 459, y = 330;
  for (int n = 0; n < std::min(members, Most_Member_Pictures); ++n) {
    places.emplace_back(x, y);
    x += 48;
    // Six pictures of 48 pixels fill the 288 of a row: the sixth stands at 699, the next x would
    // be 747, so the seventh goes to 459, 366.
    if (x >= 459 + 288) {
      x = 459;
      y += 36;
    }
  }
  return places;
}

void TDC_Dlg_Empires::Draw_Contents() {
  TDC_Dlg_Base_Main_Map::Draw_Contents();
  if (!Display_Object || !f_direct_x) return;
  if (Empires_Attitudes_Shown()) {
    // What the viewing empire's computer ministers are about, on black.
    Display_Object->Fill_Rect_RGB(RECT{f_left + 344, f_top + 22, f_left + 644, f_top + 222}, 0, 0,
                                  0);
    if (const TEmpire* viewer = Diplomacy_Viewer()) {
      TDiplomacy_Pen pen(*f_direct_x, 32);
      pen.Text(f_left + 351, f_top + 27, viewer->Get_Ministers().Script_State_Text);
    }
  }
  // The selected party can disappear while the window is open, so it is checked at each drawing.
  if (f_target_kind == 0 || !Party_Exists(f_target_kind, f_target_id)) return;
  if (f_portrait) Display_Object->Draw_Surface(f_left + 325, f_top + 274, f_portrait->DDBS());
  // Whatever its size, the ship picture is scaled into the 64 pixel square that m_load_pictures
  // made clickable.
  if (f_ship_style)
    Display_Object->Draw_Surface_Stretched(
        RECT{f_left + 703, f_top + 334, f_left + 767, f_top + 398}, f_ship_style->DDBS(),
        RECT{0, 0, f_ship_style->Width, f_ship_style->Height});
  if (f_target_kind == Party_Empire)
    m_draw_empire_half();
  else
    m_draw_alliance_half();
  const TEmpire* viewer = Diplomacy_Viewer();
  if (!viewer) return;
  TDiplomacy_Pen pen(*f_direct_x, 21);
  pen.Text(f_left + 469, f_top + 286, Party_Name(f_target_kind, f_target_id));
  pen.Font(32);
  // Status, trade and opinion stand 24 pixels apart, and all three are the viewer's view of the
  // target.
  pen.Text(f_left + 460, f_top + 409,
           viewer->Get_Political_Status().Get_Status_Name(f_target_kind, f_target_id));
  pen.Text(f_left + 460, f_top + 433,
           viewer->Get_Politics().Get_Trade_Text(f_target_kind, f_target_id));
  pen.Text(f_left + 460, f_top + 457,
           viewer->Get_Politics().Get_Opinion_Text(f_target_kind, f_target_id));
}

void TDC_Dlg_Empires::m_draw_empire_half() {
  Display_Object->Draw_Empire_Main_Bitmap(f_left + 461, f_top + 332, f_target_id, 1, false);
  const TEmpire* empire = Party_Empire_Object(Party_Empire, f_target_id);
  const TRace* race = empire ? empire->Get_Race() : nullptr;
  // Without a race there is no planet type or atmosphere to show, so only the empire's picture is
  // drawn.
  if (!race) return;
  m_draw_type_picture(true, 561, race->Physical_Type);
  m_draw_type_picture(false, 632, race->Atmosphere);
}

// Draws one of two pictures with its name as caption; the flag chooses between planet types and
// atmospheres, each with its own data list and picture set.
void TDC_Dlg_Empires::m_draw_type_picture(bool planet_type, std::int32_t x, std::int32_t number) {
  // Numbers below 1 stand for no type and draw nothing.
  if (number <= 0) return;
  std::string name;
  if (planet_type && Planet_Physical_Types) {
    Display_Object->Draw_Planet_Types_Picture(f_left + x, f_top + 334,
                                              Planet_Physical_Types->Get_Icon_Number(number));
    name = Planet_Physical_Types->Get_Name(number);
  } else if (!planet_type && Atmosphere_Types) {
    Display_Object->Draw_Atmospheres_Picture(f_left + x, f_top + 334,
                                             Atmosphere_Types->Get_Icon_Number(number));
    name = Atmosphere_Types->Get_Name(number);
  }
  Fonts_Draw_Two_Line_Caption(*f_direct_x, 5, name, f_left + x, f_top + 334, 64, 64, 16, 12, true,
                              true);
}

void TDC_Dlg_Empires::m_draw_alliance_half() {
  // Blackens the strip in which the member pictures are laid out, whose first place is 459, 330.
  Display_Object->Fill_Rect_RGB(RECT{f_left + 457, f_top + 328, f_left + 770, f_top + 404}, 0, 0,
                                0);
  Display_Object->Draw_Alliance_Main_Bitmap(f_left + 342, f_top + 303, f_target_id, 1, false);
  const TAlliance_Obj* alliance = Party_Alliance_Object(Party_Alliance, f_target_id);
  if (!alliance) return;
  const auto places = Member_Picture_Places(alliance->Get_Member_Count());
  // Runs over the places rather than the members, so the limit on pictures holds. Places count
  // from 0 and members from 1, hence the + 1.
  for (std::size_t n = 0; n < places.size(); ++n)
    Display_Object->Draw_Empire_Main_Bitmap(f_left + places[n].first, f_top + places[n].second,
                                            alliance->Get_Member_Id(int(n) + 1), 2, false);
}
