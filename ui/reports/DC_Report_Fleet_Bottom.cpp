// The fleet report's bottom panel: the members of the subject empire's
// fleet (packed, portraits shared by file), its groups, the transit order
// (members without a number numbered after the highest), the formation
// markers and the tabs with their pictures and help regions.
#include "ui/reports/DC_Report_Fleet_Bottom.h"

#include <algorithm>
#include <array>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Lists_LongIntList.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Fleet.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_Formations.h"
#include "media/Display_Object.h"
#include "media/XDX_DrawSurface.h"
#include "rules/Main_Strings_Sections.h"

namespace {

// The caption of tab 1; the others follow it.
constexpr int Fleet_First_Caption = 5;
constexpr std::int32_t Fleet_Help_Kind = 1;
constexpr const char* Fleet_Background_Suffix = "_f_dds_Background";
constexpr const char* Fleet_Portrait_Suffix = "_f_arr_srf_portrait_bitmap_";
constexpr std::array<std::int32_t, 7> Fleet_Tab_Help_Entry{0, 11, 13, 15, 17, 19, 0};
constexpr std::array<const char*, 6> Fleet_Tab_Pictures{"",
                                                        "Dlg_Report_Fleet_Ships.bmp",
                                                        "Dlg_Report_Fleet_TF.bmp",
                                                        "Dlg_Report_Fleet_FormationA.bmp",
                                                        "Dlg_Report_Fleet_FormationD.bmp",
                                                        "Dlg_Report_Fleet_Transit.bmp"};
// The one further help region of tabs 1, 3, 4 and 5 (4, 28, 483 x 23).
constexpr std::array<std::int32_t, 6> Fleet_Tab_Page_Entry{0, 12, 0, 16, 18, 20};
constexpr std::uint8_t Fleet_Object_Report_Kind = 19;
constexpr TDC_Report_Bottom_Base::TGrid Fleet_Ship_Grid{4, 55, 112, 64, 3, 3, 4, 6};
constexpr std::int32_t Fleet_Formation_Left = 12, Fleet_Formation_Top = 55;
constexpr std::int32_t Fleet_Formation_Cell_Width = 36, Fleet_Formation_Cell_Height = 19;

TFleet_Formation_Marker Fleet_Marker_At(int marker, std::int32_t column, std::int32_t row) {
  return {marker, Fleet_Formation_Left + (column - 1) * Fleet_Formation_Cell_Width + 4,
          Fleet_Formation_Top + (row - 1) * Fleet_Formation_Cell_Height + 3};
}

}  // namespace

std::vector<TFleet_Formation_Marker> Fleet_Formation_Markers(const TFormation* formation,
                                                             int groups_in_use) {
  std::vector<TFleet_Formation_Marker> markers;
  if (!formation) return markers;
  markers.push_back(Fleet_Marker_At(1, formation->Origin_X, formation->Origin_Y));
  const int shown = std::min(groups_in_use - 1, int(formation->Position_Count));
  for (int n = 1; n <= shown; ++n) {
    TFormation_Position position;
    formation->Get_Position(n, position);
    markers.push_back(Fleet_Marker_At(n + 1, position.X, position.Y));
  }
  return markers;
}

TDC_Report_Fleet_Bottom::TDC_Report_Fleet_Bottom(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Report_Bottom_Base(direct_x, main_form, Class) {
  Select_Tab(1);
}

TDC_Report_Fleet_Bottom::~TDC_Report_Fleet_Bottom() {
  Clear_Contents();
  Free_Picture(f_background);
}

void TDC_Report_Fleet_Bottom::Show_Request(const TReport_Request& request) {
  TDC_Report_Bottom_Base::Show_Request(request);
  Show_Fleet(request.Viewing_Empire, request.Owning_Empire, request.Flag != 0, request.Value_1,
             request.Value_2, request.Object_Id);
}

void TDC_Report_Fleet_Bottom::Clear_Contents() {
  f_members.clear();
  f_transit.clear();
  f_groups.clear();
  for (TPortrait& portrait : f_portraits) Free_Picture(portrait.Surface);
  f_portraits.clear();
}

const TFleet* TDC_Report_Fleet_Bottom::Shown_Fleet() const {
  TEmpire* empire = Empire_List ? Empire_List->Get_Empire(f_subject) : nullptr;
  return empire ? empire->Get_Fleets().Get_Fleet(f_fleet_id) : nullptr;
}

void TDC_Report_Fleet_Bottom::Show_Fleet(std::uint16_t viewer, std::uint16_t subject, bool show_all,
                                         std::int32_t, std::int32_t, std::int32_t fleet_id) {
  f_viewer = viewer;
  f_subject = subject;
  f_show_all = show_all;
  f_fleet_id = fleet_id;
  Clear_Contents();
  const TFleet* fleet = Shown_Fleet();
  if (!fleet) return;
  TLongintList ids;
  fleet->Get_Member_Ids(ids, false);
  for (int i = 1; i <= ids.Count(); ++i) Add_Member(*fleet, ids.Get_Item(i));
  Fill_Transit();
  TLongintList groups;
  fleet->Get_Used_Groups(groups);
  for (int i = 1; i <= groups.Count(); ++i) f_groups.push_back(groups.Get_Item(i));
}

std::int32_t TDC_Report_Fleet_Bottom::Shared_Portrait(const std::string& file) {
  for (std::size_t n = 0; n < f_portraits.size(); ++n)
    if (Compare_Text_No_Case(f_portraits[n].File, file) == 0) return std::int32_t(n + 1);
  if (file.empty() || !File_Exists(file)) return 0;
  TPortrait portrait;
  portrait.File = file;
  Load_Picture(file, portrait.Surface,
               Fleet_Portrait_Suffix + std::to_string(f_portraits.size() + 1));
  f_portraits.push_back(std::move(portrait));
  return std::int32_t(f_portraits.size());
}

void TDC_Report_Fleet_Bottom::Add_Member(const TFleet& fleet, std::int32_t id) {
  const TSpace_Object* object =
      Space_Object_List ? Space_Object_List->Get_Object_By_ID(id) : nullptr;
  if (!object) return;
  TMember member;
  member.Object_Id = id;
  member.Kind = object->Get_Kind();
  member.Group = object->Get_Fleet_Value();
  member.Leader = fleet.Get_Group_Leader_Id(member.Group) == id;
  member.Name = object->Get_Name();
  member.Owner = object->Get_Owner_Empire();
  member.Portrait = Shared_Portrait(object->Get_Portrait_File(2));
  f_members.push_back(std::move(member));
}

void TDC_Report_Fleet_Bottom::Fill_Transit() {
  std::int32_t highest = 0;
  std::vector<TTransit_Item> numbered;
  for (const TMember& member : f_members) {
    const TSpace_Object* object = Space_Object_List->Get_Object_By_ID(member.Object_Id);
    numbered.push_back({member.Object_Id, object->Get_Warp_Transit_Type()});
    highest = std::max(highest, numbered.back().Number);
  }
  for (TTransit_Item& item : numbered)
    if (item.Number == 0) item.Number = ++highest;
  std::stable_sort(
      numbered.begin(), numbered.end(),
      [](const TTransit_Item& a, const TTransit_Item& b) { return a.Number < b.Number; });
  f_transit = std::move(numbered);
}

void TDC_Report_Fleet_Bottom::Select_Tab(int tab) {
  if (tab < 1 || tab > Fleet_Tab_Count) return;
  f_selected_tab = tab;
  Free_Picture(f_background);
  Load_Picture(UI_Picture(Fleet_Tab_Pictures[std::size_t(tab)]), f_background,
               Fleet_Background_Suffix);
  Clear_Help_Area_Regions();
  Add_Tab_Head_Regions(Help_Section, Fleet_Tab_Help_Entry, Fleet_Tab_Count);
  if (const std::int32_t entry = Fleet_Tab_Page_Entry[std::size_t(tab)])
    Add_Help_Area_Region(Fleet_Help_Kind, Help_Section, entry, std::string(), 0, 4, 28, 483, 23);
}

int TDC_Report_Fleet_Bottom::Visible_View_Buttons() const {
  if (f_selected_tab != 2) return 0;
  return std::min(View_Button_Count, View_Buttons_Per_Group * int(f_groups.size()));
}

std::vector<TFleet_Formation_Marker> TDC_Report_Fleet_Bottom::Formation_Markers() const {
  const TFleet* fleet = Shown_Fleet();
  if (!fleet || (f_selected_tab != 3 && f_selected_tab != 4)) return {};
  const int index = f_selected_tab == 3 ? fleet->Fleet_Formation_1 : fleet->Fleet_Formation_2;
  return Fleet_Formation_Markers(Get_Fleet_Formation(index), int(f_groups.size()));
}

void TDC_Report_Fleet_Bottom::Handle_Mouse_Down(std::int32_t button, std::uint8_t, std::int32_t x,
                                                std::int32_t y) {
  const int tab = Tab_At(x, y);
  if (tab != 0) {
    if (tab <= Fleet_Tab_Count && tab != f_selected_tab) Select_Tab(tab);
    return;
  }
  if (button != 1 || f_selected_tab != 1) return;
  const int cell = Grid_Cell_At(Fleet_Ship_Grid, x, y);
  if (cell < 1 || cell > int(f_members.size())) return;
  const TMember& member = f_members[std::size_t(cell - 1)];
  const TSpace_Object* object =
      Space_Object_List ? Space_Object_List->Get_Object_By_ID(member.Object_Id) : nullptr;
  TReport_Request request;
  request.Viewing_Empire = std::uint16_t(Current_Empire_Number);
  request.Owning_Empire = member.Owner;
  request.Flag = f_show_all;
  request.Value_1 = object ? object->System : 0;
  request.Value_2 = object ? object->Sector : 0;
  request.Report_Kind = Fleet_Object_Report_Kind;
  request.Object_Id = member.Object_Id;
  Open_Report(request);
}

bool TDC_Report_Fleet_Bottom::Load_Surfaces() {
  if (!TDisplay_Class::Load_Surfaces()) return false;
  bool ok = Reload_Picture(f_background, Fleet_Background_Suffix);
  for (std::size_t n = 0; n < f_portraits.size(); ++n)
    ok =
        Reload_Picture(f_portraits[n].Surface, Fleet_Portrait_Suffix + std::to_string(n + 1)) && ok;
  return ok;
}

void TDC_Report_Fleet_Bottom::Draw_Control() {
  Draw_Tab_Bar(f_background.get(), Fleet_Tab_Count, f_selected_tab, Sec::DC_Report_Fleet_Bottom,
               Fleet_First_Caption);
  Painter().Done();
}
