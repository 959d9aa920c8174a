// The mount report: its fill from the mount record and where its texts
// stand.
#include "ui/reports/DC_Report_Mount.h"

#include "core/Path_Settings.h"
#include "gamedata/Datafile_ShipCompEnhancement.h"

namespace {

// The values of a row read as help entry, left, top, width and height. The row 137, 28, 350, 108
// surrounds Mount_Description_Box (143, 31, 341, 102), so the two have to move together.
constexpr std::array<TReport_Help_Region, 6> Mount_Rows{{{2, 6, 6, 128, 128},
                                                         {3, 137, 4, 259, 23},
                                                         {4, 397, 4, 90, 23},
                                                         {5, 137, 28, 350, 108},
                                                         {6, 1, 140, 489, 23},
                                                         {7, 1, 302, 489, 23}}};

}  // namespace

TDC_Report_Mount::TDC_Report_Mount(TXDirectX* direct_x, TDisplay_Class* owner_window,
                                   THost_Form* main_form)
    : TDC_Report_Simple(direct_x, Panel_Class_Name, owner_window, main_form, Mount_Help_Section, 6,
                        7) {
  Add_Help_Regions(Mount_Help_Section, Mount_Rows);
  // This call stands in the derived constructor's body: while the base class is still being built,
  // a virtual call would not reach this class's Get_Background_File.
  Load_Background_File();
}

std::string TDC_Report_Mount::Get_Background_File() {
  return Path_Settings ? Path_Settings->Get_Dlg_Report_Mount_Bitmap() : std::string();
}

void TDC_Report_Mount::Show_Route(const TReport_Route& route) {
  const TReport_Request& r = route.Request;
  // Of these values the viewer, the flag, the object id and the word value have an effect;
  // Show_Item leaves its second, fourth and fifth parameters unnamed.
  Show_Item(r.Viewing_Empire, r.Owning_Empire, r.Flag, r.Value_1, r.Value_2, r.Object_Id,
            r.Word_Value);
}

void TDC_Report_Mount::Show_Item(std::uint16_t viewer, std::uint16_t, std::uint8_t show_all,
                                 std::int32_t, std::int32_t, std::int32_t mount_id,
                                 std::uint16_t level) {
  f_viewer = viewer;
  f_show_all = show_all;
  f_mount_id = mount_id;
  f_level = level;
  // The old texts, portrait and list rows go before the result of the lookup is tested, so an
  // unknown id leaves f_mount null and nothing of the previous mount's texts.
  f_texts = {};
  Free_Portrait();
  Clear_Lists();
  f_mount = Get_Component_Enhancement(mount_id);
  if (!f_mount) return;
  Load_Portrait(f_mount->Get_Picture_File(2));
  Add_Zoom_Region(f_mount->Get_Large_Portrait_File(2), mount_id);
  f_texts[0] = Prepare_Text(f_mount->Name);
  f_texts[1] = Prepare_Text(f_mount->Short_Label);
  f_texts[2] = Prepare_Text(f_mount->First_Text, 0, Description_Font);
  Fill_Abilities(&f_mount->Abilities, Ability_Owner::Enhancement, 0, level);
  std::vector<std::string> requirements;
  f_mount->Get_Description_Lines(requirements);
  Fill_Requirements(requirements);
}

void TDC_Report_Mount::Draw_Contents() {
  if (!f_mount) return;
  Draw_Text_At(f_texts[0], 197, 7);
  Draw_Text_Right(f_texts[1], 483, 7);
  const TReport_Text& description = f_texts[2];
  // The name and the short label are already drawn here, so a mount without a description still
  // shows both. Anything added below this test is skipped for such a mount.
  if (description.Text.empty()) return;
  Painter().Draw_Wrapped_Text(description.Font, 0, f_left + Mount_Description_Box.Left,
                              f_top + Mount_Description_Box.Top, Mount_Description_Box.Width,
                              Mount_Description_Box.Height, description.Text,
                              description.Line_Height);
}
