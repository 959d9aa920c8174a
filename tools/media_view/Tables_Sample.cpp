// The viewer's tables sample: a built-in game's planets in the table
// control under the current empire's list settings, its event log in the
// log-entry list and an alliance's proposals, over the main form's frame
// and input routing.
#include "tools/media_view/Tables_Sample.h"

#include <chrono>
#include <cstdio>
#include <vector>

#include "common_music/Sound_DSMixer.h"
#include "common_music/Sound_DSWaveFiles.h"
#include "common_music/Sound_Main.h"
#include "core/Global.h"
#include "core/Host_Interface.h"
#include "core/Struct.h"
#include "display/Display_Host.h"
#include "empire/Alliance.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_EventLog.h"
#include "empire/Politics_AllianceProposal.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_Planet.h"
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"
#include "platform/Input_Events.h"
#include "platform/Sound_Device.h"
#include "turn/New_Game.h"
#include "ui/toolkit/DC_Alliance_Proposal_List.h"
#include "ui/toolkit/DC_List_And_Header.h"
#include "ui/toolkit/DC_Log_Entry_List.h"
#include "ui/toolkit/DC_Popup_Menu.h"

namespace {

// The planets window's data columns.
enum Tables_Column { Col_Name = 1, Col_Type, Col_Owner, Col_Population, Col_Capacity, Col_Id };
// This must equal the highest Tables_Column value, because columns are numbered from 1 and
// Read_Keys drops a stored key above it.
constexpr int Tables_Column_Count = 6;
constexpr int Tables_Planets_Window = 2;  // the planets window's column settings
constexpr int Tables_Layout_Group = 1;

// A column layout offered in the header menu: the caption of its menu item and the Tables_Column
// numbers to show, from left to right.
struct TTables_Layout {
  const char* name;
  std::vector<int> columns;
};

// The position here plus one is the number stored in Planets_Setting and used as the menu item's
// id, so reordering the rows changes what a stored setting shows. Show_Columns checks against 3,
// which has to follow the number of rows.
const TTables_Layout Tables_Layouts[] = {
    {"Overview", {Col_Name, Col_Type, Col_Owner, Col_Population}},
    {"Population", {Col_Name, Col_Population, Col_Capacity}},
    {"Everything", {Col_Name, Col_Type, Col_Owner, Col_Population, Col_Capacity, Col_Id}}};

// Captions and widths are both indexed by Tables_Column. Slot 0 is a filler because the columns
// start at 1, so Col_Owner, which is 3, finds "Owner" and 220.
const char* const Tables_Captions[] = {"", "Name", "Type", "Owner", "Population", "Capacity", "Id"};
const int Tables_Widths[] = {0, 180, 150, 220, 120, 120, 80};

// Without an empire list, or when the list gives no empire for the number, the planet is shown as
// "Unclaimed".
std::string Tables_Owner_Name(int empire) {
  const TEmpire* e = Empire_List ? Empire_List->Get_Empire(empire) : nullptr;
  return e ? e->Get_Empire_Full_Name() : std::string("Unclaimed");
}

}  // namespace

// The screen owns its controls as members and adds them to itself as children by address. Its
// constructor reads the empire and space object lists, so the game must exist before it is made.
class TTables_Sample_Screen : public TDisplay_Class {
 public:
  explicit TTables_Sample_Screen(TXDirectX* dx)
      : TDisplay_Class(dx, nullptr, Kind_Window),
        m_table(dx, this, nullptr),
        m_log(dx, nullptr),
        m_proposals(dx, nullptr),
        m_menu(dx, nullptr) {
    // The children leave a margin and gaps of 10: the table ends at 10 + 1004 = 1014, as the
    // proposals do at 620 + 394, and the lower lists start at 420, 10 below the table's end at
    // 410.
    Set_Name_And_Bounds("Dlg Tables", 0, 0, 1023, 767, false);
    Set_Visible(true);
    m_table.Set_Name_And_Bounds("Planets Table", 10, 10, 1004, 400);
    m_log.Set_Name_And_Bounds("Event Log", 10, 420, 600, 338);
    m_proposals.Set_Name_And_Bounds("Proposals", 620, 420, 394, 338);
    for (TDisplay_Class* c :
         {static_cast<TDisplay_Class*>(&m_table), static_cast<TDisplay_Class*>(&m_log),
          static_cast<TDisplay_Class*>(&m_proposals)}) {
      c->Set_Visible(true);
      Add_Child_Control(c);
    }
    // The menu sits in a layer of its own because it opens over the table. It is not made visible
    // here; the header's right click does that.
    m_menu.Set_Layer(1);
    Add_Child_Control(&m_menu);
    // The order matters from here on: the keys are read before the first sort, and the rows and
    // column formats are filled in before the columns are chosen and the table is sorted.
    Wire();
    Read_Keys();
    Fill_Planets();
    Show_Columns();
    m_table.Sort_And_Show(m_keys, true);
    Fill_Log();
    Fill_Proposals();
  }

 private:
  // Gives a reference into the current empire itself, so what the callbacks assign is kept in the
  // game's empire and not in the screen. Empire_List and the current empire must exist, as neither
  // is checked.
  TEmpire_Options& Options() {
    return Empire_List->Get_Empire(Current_Empire_Number)->Get_Options();
  }

  // Connects the controls to the screen. The handlers that change the table capture this, so the
  // screen must stay at one address while its controls live; the ones that only write a log line
  // capture nothing.
  void Wire() {
    m_table.f_on_sort_click = [this](const std::string&, std::int32_t id, std::uint8_t direction) {
      // The clicked column goes into the key list, which is then stored with the empire before the
      // table is sorted by the same list.
      Push_Sort_Key(m_keys, id, direction);
      Write_Keys();
      m_table.Sort_And_Show(m_keys, true);
      Sample_Log("sorted by column " + std::to_string(id) + " direction " +
                 std::to_string(direction));
    };
    m_table.Set_On_Header_Right_Click(
        [this](const std::string&, std::uint8_t, std::int32_t x, std::int32_t y) {
          // The menu is emptied and built again at each right click, so the radio mark follows the
          // Planets_Setting of that moment.
          m_menu.Clear_Items();
          m_menu.Add_Item(TDC_Popup_Menu::Kind_Title, "Column layout", 0, 0, 0, false);
          int n = 0;
          for (const TTables_Layout& layout : Tables_Layouts) {
            ++n;
            // The number n serves as the item's id and is compared with the stored setting. With
            // Planets_Setting at 2, the second item, "Population", gets the mark.
            m_menu.Add_Item(TDC_Popup_Menu::Kind_Radio, layout.name, n, n, Tables_Layout_Group,
                            n == Options().Planets_Setting);
          }
          m_menu.Show_At("Main List Popup Menu", x, y);
          m_menu.Set_Visible(true);
        });
    m_menu.f_on_choose = [this](const std::string&, std::int32_t id, std::int32_t) {
      m_menu.Set_Visible(false);
      // Ids below 1 choose no layout: the title item carries 0, and id - 1 would fall before the
      // start of Tables_Layouts.
      if (id < 1) return;
      // Stored first, because Show_Columns reads the layout back from the options. Id 2 selects
      // Tables_Layouts[1], which shows the name, population and capacity columns.
      Options().Planets_Setting = static_cast<std::uint8_t>(id);
      Show_Columns();
      m_table.Sort_And_Show(m_keys, true);
      Sample_Log("layout " + std::string(Tables_Layouts[id - 1].name));
    };
    m_table.f_on_report_request = [](const TReport_Request& r) {
      Sample_Log("report of kind " + std::to_string(r.Report_Kind) + " for object " +
                 std::to_string(r.Object_Id));
    };
    m_log.f_on_button_click = [](const std::string&, std::int32_t item, std::int32_t value,
                                 std::int32_t) {
      Sample_Log("log item " + std::to_string(item) + " button " + std::to_string(value));
    };
    m_proposals.f_on_button_click = [](const std::string&, std::int32_t item, std::int32_t value,
                                       std::int32_t) {
      Sample_Log("proposal item " + std::to_string(item) + " button " + std::to_string(value));
    };
  }

  // The planets window's sort keys as the empire keeps them: the column
  // settings' keys in order, the direction in the shown flag.
  void Read_Keys() {
    // The key list is emptied first, so that it holds the stored keys alone, in their stored
    // order.
    Reset_Sort_Keys(m_keys);
    const auto& settings = Options().Column_Settings[Tables_Planets_Window];
    // The settings are counted from 1. A key outside 1 to 6 names no column of this table and is
    // skipped, so stored keys 4, 0, 1 give population first and then name.
    for (int i = 1; i <= Column_Setting_Count; ++i)
      if (settings[i].Key >= 1 && settings[i].Key <= Tables_Column_Count)
        Add_Sort_Key(m_keys, settings[i].Key, settings[i].Shown ? 1 : 0);
    // A criterion of 0 in the first slot means that no stored key was usable; the table is then
    // sorted by name with direction 1.
    if (m_keys[0].Criterion == 0) Add_Sort_Key(m_keys, Col_Name, 1);
  }
  // The reverse of Read_Keys: key slot i - 1 goes to setting i, and direction 1 becomes a set
  // Shown flag, any other direction a cleared one. Every setting is overwritten, so keys dropped
  // by Read_Keys are lost at the first header click.
  void Write_Keys() {
    auto& settings = Options().Column_Settings[Tables_Planets_Window];
    for (int i = 1; i <= Column_Setting_Count; ++i) {
      settings[i].Key = m_keys[i - 1].Criterion;
      settings[i].Shown = m_keys[i - 1].Direction == 1;
    }
  }

  // Every planet of the galaxy, or with filter 2 the empire's own.
  void Fill_Planets() {
    m_table.Clear_Rows();
    // The rows hold all six columns whatever the layout shows, so choosing another layout needs
    // Show_Columns and a sort but no second filling.
    m_table.Set_Column_Count(Tables_Column_Count);
    m_table.Set_Name_Column(Col_Name);
    // Columns from Col_Population on hold numbers and get format 2, the text columns before it
    // format 1. A new column therefore has to go on the right side of that border in the enum.
    for (int c = 1; c <= Tables_Column_Count; ++c)
      m_table.Set_Column_Format(c, std::uint16_t(Tables_Widths[c]), c >= Col_Population ? 2 : 1);
    // The count of all space objects is an upper bound, since objects that are not planets and
    // filtered planets add no row.
    m_table.Reserve_Rows(Space_Object_List->Get_Count());
    const bool own_only = Options().Planets_Filter == 2;
    for (int n = 1; n <= Space_Object_List->Get_Count(); ++n) {
      // The list holds space objects of several kinds; the cast gives null for those that are not
      // planets, and they are skipped.
      const auto* planet = dynamic_cast<const TPlanet*>(Space_Object_List->Get_Object_By_Index(n));
      if (!planet) continue;
      const int owner = planet->Get_Owner_Empire();
      if (own_only && owner != Current_Empire_Number) continue;
      m_table.New_Row();
      m_table.Set_Current_Row_Values(19, planet->Id, std::uint16_t(owner), 0, 0);
      m_table.Set_Current_Row_Height(20);
      // Taken after New_Row, the row count is the number of the row just added, as rows count from
      // 1.
      const int r = m_table.Get_Row_Count();
      // Each cell gets its shown text and a separate sort value. Name, type and owner hand over
      // their text, while population, capacity and id hand over a number, so that 900 and 1000
      // compare as amounts and not by their first digit.
      const auto put = [&](int column, const std::string& text, float number, bool by_text) {
        m_table.Set_Cell_Text(r, column, 1, text);
        m_table.Set_Cell_Sort_Value(r, column, number, by_text ? text : std::string());
      };
      put(Col_Name, planet->Get_Name(), 0, true);
      put(Col_Type, planet->Get_Type_Name(), 0, true);
      put(Col_Owner, Tables_Owner_Name(owner), 0, true);
      put(Col_Population, planet->Get_Population_Text(), float(planet->Get_Population()), false);
      put(Col_Capacity, planet->Get_Population_Capacity_Text(),
          float(planet->Get_Maximum_Population()), false);
      put(Col_Id, std::to_string(planet->Id), float(planet->Id), false);
      // Marks the current empire's own planets by a colour in the owner cell.
      if (owner == Current_Empire_Number)
        m_table.Set_Cell_Color(r, Col_Owner, TDisplay_Object::Make_Color(255, 224, 140));
    }
  }
  void Show_Columns() {
    // A setting outside 1 to 3 falls back to the first layout for display only; the stored value
    // stays as it is.
    int layout = Options().Planets_Setting;
    if (layout < 1 || layout > 3) layout = 1;
    // Columns are cleared first because this runs again at each layout choice and would otherwise
    // append to the columns already there.
    m_table.Clear_Columns();
    for (int c : Tables_Layouts[layout - 1].columns)
      m_table.Add_Column(std::uint16_t(c), 0, Tables_Captions[c], Tables_Widths[c], true, true, 0,
                         0, 0, "", 0);
  }
  // A new game's log is empty: a survey note, a message that waits for an
  // answer and a battle are written into it first.
  static void Write_Sample_Entries(TEmpire_Log_Entry_List& log) {
    log.Add_Entry(Current_Empire_Number, 0, 0, "Survey complete",
                  "Our scouts have charted every world of the home system. Two of them could "
                  "hold a colony once our settlers learn to live in thin air.",
                  0, "", "", 0, 0, 3, 1, 1);
    log.Add_Entry(Current_Empire_Number, 0, 0, "Offer of open lanes",
                  "A neighbour offers free passage through its systems for ten years.", 0, "", "",
                  0, 0, Received_Message_Entry, 3, 11);
    TCombat_Message_Values combat;
    TCombat_Message_Entry ship;
    ship.Name = "Lance";
    ship.Class_Name = "Frigate";
    ship.Start_Empire = ship.End_Empire = static_cast<std::uint16_t>(Current_Empire_Number);
    ship.End_Damage = 40;
    combat.Add_Entry(ship);
    // The same struct is filled again for the other side. Class_Name is not assigned a second
    // time, so Raider is a "Frigate" too.
    ship.Name = "Raider";
    ship.Start_Empire = ship.End_Empire = 2;
    ship.End_Damage = 100;
    combat.Add_Entry(ship);
    log.Add_Combat_Entry(Current_Empire_Number, 0, 0, "Skirmish at the rim", "", combat);
  }
  void Fill_Log() {
    TEmpire_Log_Entry_List& log = Empire_List->Get_Empire(Current_Empire_Number)->Get_Event_Log();
    // Only an empty log gets the sample entries, so entries the game has already written stay as
    // they are.
    if (log.Count() == 0) Write_Sample_Entries(log);
    // Runs from the highest number down and stops after 30 entries: a log of 50 gives entries 50
    // to 21, and one of 3 gives 3, 2 and 1.
    for (int n = log.Count(); n >= 1 && n > log.Count() - 30; --n)
      m_log.Add_Log_Entry(Current_Empire_Number, n, 0, true, 3, true, false, 2);
    Sample_Log("event log entries " + std::to_string(log.Count()));
  }
  // The first alliance's proposals, else a proposal of our own to show.
  void Fill_Proposals() {
    // Alliances are tried in turn until one has put something in the list. The check of
    // Alliance_List is part of the loop condition, so with no list the code goes straight to the
    // built-in proposal.
    for (int a = 1; Alliance_List && a <= Alliance_List->Count(); ++a) {
      TAlliance_Obj* alliance = Alliance_List->Get_Alliance(a);
      if (!alliance) continue;
      for (int n = 1; n <= alliance->Get_Open_Proposals().Count(); ++n)
        m_proposals.Add_Proposal(a, alliance->Get_Open_Proposals().Get_Proposal(n), true);
      if (m_proposals.Get_Report_Item_Count() > 0) return;
    }
    // The proposal is a member because the list is given its address, which has to stay valid
    // after this method returns. It carries one vote for and one against, and alliance number 0,
    // as it belongs to none in the list.
    m_own_proposal.Init_Add_Member(1, 3);
    m_own_proposal.Set_Number(1);
    m_own_proposal.Cast_Vote(1, true, 1, 10, 3);
    m_own_proposal.Cast_Vote(2, false, 2, 10, 3);
    m_proposals.Add_Proposal(0, &m_own_proposal, true);
  }

  TDC_List_And_Header m_table;
  TDC_Log_Entry_List m_log;
  TDC_Alliance_Proposal_List m_proposals;
  TDC_Popup_Menu m_menu;
  Sort_Key_List m_keys{};
  TAlliance_Proposal m_own_proposal;
};

// Defined here and not in the header, because the header only declares the input queue and the
// screen, and a unique_ptr needs the complete type to destroy what it holds.
TTables_Sample::TTables_Sample() = default;
TTables_Sample::~TTables_Sample() {
  Stop();
}

// Brings up the host, the game model and its data, the game, the bitmaps and the sound, in that
// order. The screen comes after all of them, since its constructor already reads the empires,
// planets and logs.
bool TTables_Sample::Start(TXDirectX& dx, const std::string& program_folder) {
  Install_Host(std::make_unique<TDisplay_Host>(dx, dx.Owner()));
  if (!Initialize_Game_Model(program_folder)) {
    std::fprintf(stderr, "media_view: the game model could not be started\n");
    return false;
  }
  for (int step = 1; step <= Core_Data_Step_Count; ++step) Load_Core_Data_Step(step);
  for (int entry = 1; entry <= Data_File_Step_Count; ++entry) Load_Data_File_Step(entry);
  // The fixed seed asks for the same small game at each start.
  TNew_Game_Setup setup;
  setup.Seed = 7;
  setup.Players = 4;
  setup.Quadrant_Size = 1;
  if (!Create_New_Game(setup)) {
    std::fprintf(stderr, "media_view: the built-in game could not be made\n");
    return false;
  }
  Create_Display_Object(dx);
  Display_Object->Load_Basic_Bitmaps(false);
  Display_Object->Load_Buttons_Long_Blue_Bitmap();
  Display_Object->Load_Empire_Bitmaps();
  Enumerate_Sound_Devices();
  Set_Sound_Backend(Open_Sound_Device(0));
  Sound_Intialize_Sound_System();
  Load_All_Sound_Effects();
  Set_Sound_Active(true);
  m_input = std::make_unique<TInput_Event_Queue>();
  m_screen = std::make_unique<TTables_Sample_Screen>(&dx);
  m_last_time = 0;
  // Set only once everything is in place. After a failed start it stays false, and Frame does
  // nothing.
  m_started = true;
  Sample_Log("started");
  return true;
}

// m_double_click_seen is a member so that its state carries over from one frame's routing to the
// next.
void TTables_Sample::Route_Input() {
  Route_Sample_Input(*m_screen, *m_input, m_double_click_seen);
}

void TTables_Sample::Frame(TXDirectX& dx) {
  if (!m_started) return;
  // Input goes first and the timers second, so the tree is drawn with the results of this frame's
  // clicks before the flip shows it.
  Route_Input();
  m_screen->TimerFired(Sample_Elapsed(m_last_time));
  Draw_Sample_Tree(dx, *m_screen, *m_input);
  dx.Flip3D();
}

// Can be called more than once: the flag makes a second call, such as the destructor's after an
// explicit Stop, return at once.
void TTables_Sample::Stop() {
  if (!m_started) return;
  m_started = false;
  // The screen goes first, because its controls were filled from the display objects and the game
  // model that are freed below. The sound system is likewise freed before its backend is taken
  // away.
  m_screen.reset();
  m_input.reset();
  Sound_Free_Sound_System();
  Set_Sound_Active(false);
  Set_Sound_Backend(nullptr);
  Free_Display_Object();
  Free_Game_Model();
  Install_Host(nullptr);
}
