// The cargo transfer dialog's drawing (headers of objects and the pool,
// order rows, item rows, the quantity and the view label) and the reports a
// right click opens.
#include "core/Global.h"
#include "empire/CargoItemList.h"
#include "empire/VehicleDesign.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_Facility.h"
#include "gamedata/Datafile_GameSettings.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"
#include "media/XDX_Surfaces.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "ui/reports/DC_Report_Container.h"
#include "ui/toolkit/DC_Dlg_Report_Frame.h"
#include "ui/toolkit/DC_List.h"
#include "ui/windows/management/DC_Dlg_Transfer_Cargo.h"

namespace {

// Paints the rows of both lists and turns a right click on a row into a report request. Both paths
// start at Row_Of, which finds the record behind a list item, and then branch on its Item_Index: 0
// is a header, below 0 an order, above 0 a cargo item. The texts are already in the record, so
// drawing only places them. The record's Item pointer is followed for pictures and reports, so
// rows must not outlive the cargo they point into.
constexpr int Cargo_Label_Font = 6;
constexpr std::uint8_t Cargo_Object_Report = 19, Cargo_Item_Report = 7, Cargo_Design_Report = 12;

}  // namespace

// A facility or unit whose record cannot be found gets no picture. The default case takes in
// whatever kind is not named above it.
void Draw_Cargo_Item_Picture(const TCargo_Item& item, std::int32_t x, std::int32_t y) {
  if (!Display_Object) return;
  switch (item.Get_Kind()) {
    case Cargo_Kind::Population:
      Display_Object->Draw_Race_Smaller_Bitmap(x, y, item.Get_Type_Object_Id(), 1, false);
      break;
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
      Display_Object->Draw_Resource_Icon(x, y, 4);
      break;
  }
}

void TDC_Dlg_Transfer_Cargo::Draw_Texts(TXDirectDrawBasicSurface& canvas) {
  m_draw_quantity(canvas, f_quantity_text, f_condensed_button.get());
}

void TDC_Dlg_Transfer_Cargo::m_draw_header(const TTransfer_Cargo_List_Rec& row, bool to_list,
                                           std::int32_t item, std::int32_t left, std::int32_t top,
                                           std::int32_t width, std::int32_t height, bool selected) {
  const RECT rect{left, top, left + width, top + height};
  // Both lists number their items separately, so the hover index must come from the row's own
  // list.
  const bool hovered = (to_list ? f_to : f_from)->f_hover_index == item;
  // The hovered row is not filled, so what already lies beneath it stays visible behind the texts.
  if (!hovered && Game_Settings)
    Display_Object->Fill_Rect(rect, TDisplay_Object::Setting_Color(73));
  // The pool is told by its id, as m_build_pool leaves Object_Kind of its header at 0. A kind
  // without a branch here gets no picture, but its texts are still drawn.
  if (row.Object_Id == Pool_Object_Id) {
    Display_Object->Draw_Empire_Main_Bitmap(left, top, Active_Empire(), 2, false);
  } else if (row.Object_Kind == Space_Object_Kind::Planet) {
    Display_Object->Draw_Planets_Picture(left, top, std::int32_t(row.Picture), true, false);
  } else if (row.Object_Kind == Space_Object_Kind::Ship ||
             row.Object_Kind == Space_Object_Kind::Unit_Group) {
    Display_Object->Draw_Empire_Shipset_Picture(left, top, std::int32_t(row.Picture_Owner),
                                                std::int32_t(row.Picture), true, false);
  }
  TTransfer_Row_Pen pen(*f_direct_x, selected);
  pen.Text(left + 48, top, row.Name);
  // The figures in the smaller label font, so that five lines fit.
  pen.Font(Cargo_Label_Font);
  // The fifth line starts at top + 16 + 12 * 4 = top + 64. The pool's header is only 42 high,
  // which works because its labels and values stay empty.
  for (int k = 0; k < 5; ++k) {
    pen.Text(left + 58, top + 16 + 12 * k, row.Labels[k]);
    pen.Text(left + 208, top + 16 + 12 * k, row.Values[k]);
  }
}

void TDC_Dlg_Transfer_Cargo::Draw_Row(bool to_list, std::int32_t item, std::int32_t left,
                                      std::int32_t top, std::int32_t width, std::int32_t height,
                                      bool selected) {
  const TTransfer_Cargo_List_Rec* row = Row_Of(to_list, item);
  // m_draw_header uses Display_Object and f_direct_x without testing them, and relies on this
  // check.
  if (!row || !Display_Object || !f_direct_x) return;
  if (row->Item_Index == 0) {
    m_draw_header(*row, to_list, item, left, top, width, height, selected);
  } else if (row->Item_Index < 0) {
    Display_Object->Draw_Bullet_Icon(left + 6, top, 3);
    TTransfer_Row_Pen pen(*f_direct_x, selected);
    pen.Text(left + 25, top - 2, row->Order_Text);
  } else {
    Display_Object->Draw_Bullet_Icon(left + 32, top + 14, selected ? 2 : 1);
    if (row->Item) Draw_Cargo_Item_Picture(*row->Item, left + 51, top);
    TTransfer_Row_Pen pen(*f_direct_x, selected);
    pen.Text(left + 99, top, row->Item_Text);
    pen.Text(left + 105, top + 16, row->Space_Text);
  }
}

// ==== Reports ====

// A pool item has no object in the game: a unit shows its design, other
// items the record of their kind.
void TDC_Dlg_Transfer_Cargo::Row_Right_Clicked(bool to_list, std::int32_t item) {
  const TTransfer_Cargo_List_Rec* row = Row_Of(to_list, item);
  // Orders have no report, and a condensed row can stand for several items, so there is no single
  // one to show.
  if (!row || row->Item_Index < 0 || row->Condensed) return;
  TReport_Request request;
  request.Viewing_Empire = Active_Empire();
  request.Flag = f_full_view ? 1 : 0;
  // The item report replaces Value_1 with the item's id further down, so this assignment has to
  // stay ahead of it.
  request.Value_1 = f_system;
  request.Value_2 = f_sector;
  const TSpace_Object* object =
      row->Object_Id == Pool_Object_Id ? nullptr : m_object(row->Object_Id);
  if (row->Item_Index == 0) {
    // The pool's header ends here, since its object is null.
    if (!object) return;
    request.Owning_Empire = object->Get_Owner_Empire();
    request.Report_Kind = Cargo_Object_Report;
    request.Object_Id = object->Id;
  } else if (!row->Item) {
    return;
  } else if (object) {
    request.Owning_Empire = object->Get_Owner_Empire();
    request.Report_Kind = Cargo_Item_Report;
    request.Object_Id = object->Id;
    request.Value_1 = row->Item->Id;
  } else if (row->Item->Get_Kind() == Cargo_Kind::Unit) {
    // The owner is the active empire, not the design's own, which matches how m_fill_pool adds
    // units.
    request.Owning_Empire = Active_Empire();
    request.Report_Kind = Cargo_Design_Report;
    request.Object_Id = row->Item->Get_Unit_Design_Id();
  } else {
    return;
  }
  m_open_report(request);
}
