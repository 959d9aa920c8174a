// The government and society reports: the fill from the type record and
// where the name and description stand.
#include "ui/reports/DC_Report_Government_Type.h"

#include "core/Path_Settings.h"
#include "gamedata/Datafile_GovernmentTypes.h"
#include "gamedata/Datafile_Societies.h"
#include "ui/reports/DC_Report_Container.h"
#include "ui/toolkit/DC_Bullet_List.h"

namespace {

constexpr std::array<TReport_Help_Region, 4> Rule_Type_Rows{
    {{2, 4, 4, 483, 23}, {3, 4, 28, 483, 108}, {4, 1, 140, 489, 23}, {5, 1, 305, 489, 23}}};
// Used both to wrap the description in Show_Item and to draw it in Draw_Contents; the two must
// agree or the lines would be broken for another width.
constexpr TReport_Place Rule_Type_Description_Box{10, 31, 474, 102};

// A template because governments and societies are separate types that merely share these four
// member names. The record receives pointers into the type itself, not copies, so it is good only
// while that type exists. On null the record is left untouched.
template <typename T>
bool Rule_Type_Record(T* type, TDC_Report_Rule_Type::TRecord& record) {
  if (!type) return false;
  record = {&type->Name, &type->Description, &type->Abilities, &type->Requirements};
  return true;
}

bool Find_Government_Record(int number, TDC_Report_Rule_Type::TRecord& record) {
  return Rule_Type_Record(Get_Government_Type(number), record);
}
bool Find_Society_Record(int number, TDC_Report_Rule_Type::TRecord& record) {
  return Rule_Type_Record(Get_Society_Type(number), record);
}
std::string Government_Background() {
  return Path_Settings ? Path_Settings->Get_Dlg_Report_GovernmentType_Bitmap() : std::string();
}
std::string Society_Background() {
  return Path_Settings ? Path_Settings->Get_Dlg_Report_SocietyType_Bitmap() : std::string();
}

}  // namespace

// The kind is copied into f_kind, so the temporary that the derived constructors pass may end with
// the call.
TDC_Report_Rule_Type::TDC_Report_Rule_Type(TXDirectX* direct_x, TDisplay_Class* owner_window,
                                           THost_Form* main_form, const TKind& kind)
    : TDC_Report_Simple(direct_x, kind.Class_Name, owner_window, main_form, kind.Help_Section, 4,
                        5),
      f_kind(kind) {
  Place_Lists(kind.Abilities, kind.Requirements);
  Add_Help_Regions(kind.Help_Section, Rule_Type_Rows);
  // Must follow the setting of f_kind, because Get_Background_File calls through its function
  // pointer.
  Load_Background_File();
}

std::string TDC_Report_Rule_Type::Get_Background_File() {
  return f_kind.Background();
}

void TDC_Report_Rule_Type::Show_Route(const TReport_Route& route) {
  const TReport_Request& r = route.Request;
  Show_Item(r.Viewing_Empire, r.Owning_Empire, r.Flag, r.Value_1, r.Value_2, r.Object_Id,
            r.Word_Value);
}

// Fills the panel from the record with the given id. The subject empire and both extra values are
// ignored.
void TDC_Report_Rule_Type::Show_Item(std::uint16_t viewer, std::uint16_t, std::uint8_t show_all,
                                     std::int32_t, std::int32_t, std::int32_t type_id,
                                     std::uint16_t level) {
  f_viewer = viewer;
  f_show_all = show_all;
  f_type_id = type_id;
  f_level = level;
  // Texts and lists are emptied before the lookup, so an id that names nothing leaves a blank
  // panel and not the previous type's data.
  f_texts = {};
  Clear_Lists();
  TRecord record;
  f_found = f_kind.Find(type_id, record);
  if (!f_found) return;
  // The record's pointers are used only within this call: the name and description are turned into
  // prepared texts at once, and f_texts is all that drawing needs. A successful Find has set all
  // four pointers, so none is tested here.
  f_texts[0] = Prepare_Text(*record.Name);
  f_texts[1] = Prepare_Wrapped_Text(*record.Description, Rule_Type_Description_Box);
  Fill_Abilities(record.Abilities, f_kind.Item_Type, 0, level);
  std::vector<std::string> requirements;
  record.Requirements->Get_Descriptions(requirements);
  Fill_Requirements(requirements);
}

void TDC_Report_Rule_Type::Draw_Contents() {
  if (!f_found) return;
  Draw_Text_At(f_texts[0], 64, 7);
  Draw_Description(f_texts[1], Rule_Type_Description_Box);
}

// Both lists are 134 high: abilities run from 167 to 301, just above the help row at 305, and
// requirements from 332 to 466. The function pointers are what make the shared base read
// governments.
TDC_Report_Government_Type::TDC_Report_Government_Type(TXDirectX* direct_x,
                                                       TDisplay_Class* owner_window,
                                                       THost_Form* main_form)
    : TDC_Report_Rule_Type(direct_x, owner_window, main_form,
                           {Panel_Class_Name,
                            77,
                            Ability_Owner::Government_Type,
                            {4, 167, 484, 134},
                            {4, 332, 484, 134},
                            &Find_Government_Record,
                            &Government_Background}) {}

TDC_Report_Society_Type::TDC_Report_Society_Type(TXDirectX* direct_x, TDisplay_Class* owner_window,
                                                 THost_Form* main_form)
    : TDC_Report_Rule_Type(direct_x, owner_window, main_form,
                           {Panel_Class_Name, 82, Ability_Owner::Society_Type, Abilities_Place,
                            Requirements_Place, &Find_Society_Record, &Society_Background}) {
  Requirements_List().f_show_selection = false;
}
