// The unit transfer dialog's drawing (object headers, order rows, unit rows,
// the quantity and the view label) and the reports a right click opens.
#include "core/Global.h"
#include "empire/CargoItemList.h"
#include "empire/VehicleDesign.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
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
#include "ui/windows/management/DC_Dlg_Transfer_Units.h"

namespace {

// Row_Right_Clicked starts with the object report kind and switches to the item kind only when the
// click landed on a unit row.
constexpr std::uint8_t Units_Object_Report = 19, Units_Item_Report = 7;

}  // namespace

void TDC_Dlg_Transfer_Units::Draw_Texts(TXDirectDrawBasicSurface& canvas) {
  m_draw_quantity(canvas, f_quantity_text, f_condensed_button.get());
}

// Picks one of three layouts from what Row_Of returns. No row means an object header, a negative
// Item_Index an order row, and anything else a unit row. An item with neither a row nor an object
// draws nothing.
void TDC_Dlg_Transfer_Units::Draw_Row(bool space_list, std::int32_t item, std::int32_t left,
                                      std::int32_t top, std::int32_t width, std::int32_t height,
                                      bool selected) {
  if (!Display_Object || !f_direct_x) return;
  const TTransfer_Unit_List_Rec* row = Row_Of(space_list, item);
  if (!row) {
    const TSpace_Object* object = m_object(Object_Of(space_list, item));
    if (!object) return;
    const RECT rect{left, top, left + width, top + height};
    // The band behind a header is left out while the item is the list's hovered one, and also when
    // no game settings are loaded.
    if ((space_list ? f_space : f_cargo)->f_hover_index != item && Game_Settings)
      Display_Object->Fill_Rect(rect, TDisplay_Object::Setting_Color(73));
    if (object->Get_Kind() == Space_Object_Kind::Planet)
      Display_Object->Draw_Planets_Picture(left, top, object->Get_Picture_Number(), true, false);
    else if (object->Get_Kind() == Space_Object_Kind::Ship ||
             object->Get_Kind() == Space_Object_Kind::Unit_Group)
      Display_Object->Draw_Empire_Shipset_Picture(left, top, object->Get_Owner_Empire(),
                                                  object->Get_Picture_Number(), true, false);
    TTransfer_Row_Pen pen(*f_direct_x, selected);
    pen.Text(left + 48, top, object->Get_Name());
    pen.Text(left + 54, top + 16, object->Get_Unit_Space_Text());
  } else if (row->Item_Index < 0) {
    Display_Object->Draw_Bullet_Icon(left + 6, top, 3);
    TTransfer_Row_Pen pen(*f_direct_x, selected);
    pen.Text(left + 25, top - 2, row->Item_Text);
  } else {
    Display_Object->Draw_Bullet_Icon(left + 32, top + 14, selected ? 2 : 1);
    // A unit row may have no item or no design. It then loses only its picture, and the bullet and
    // both texts are still drawn.
    if (const TVehicle_Design* design = row->Item ? row->Item->Get_Unit_Design() : nullptr)
      Display_Object->Draw_Empire_Shipset_Picture(left + 51, top,
                                                  row->Item->Get_Unit_Design_Empire_Id(),
                                                  design->Get_Picture_Number(), false, false);
    TTransfer_Row_Pen pen(*f_direct_x, selected);
    pen.Text(left + 99, top, row->Item_Text);
    pen.Text(left + 105, top + 16, row->Space_Text);
  }
}

// ==== Reports ====

void TDC_Dlg_Transfer_Units::Row_Right_Clicked(bool space_list, std::int32_t item) {
  const TSpace_Object* object = m_object(Object_Of(space_list, item));
  const TTransfer_Unit_List_Rec* row = Row_Of(space_list, item);
  // A header item has an object but no row, so it passes and opens the object's report. Order
  // rows, condensed rows and rows without an item stop here, which also makes row->Item safe to
  // dereference below.
  if (!object || (row && (row->Item_Index < 0 || row->Condensed || !row->Item))) return;
  TReport_Request request;
  request.Viewing_Empire = std::uint16_t(Current_Empire_Number);
  request.Owning_Empire = object->Get_Owner_Empire();
  request.Flag = f_in_combat ? 1 : 0;
  request.Object_Id = object->Id;
  request.Value_1 = object->System;
  request.Value_2 = object->Sector;
  request.Report_Kind = Units_Object_Report;
  // For a unit row the unit's id replaces the system number in Value_1. Object_Id still names the
  // carrier or group and Value_2 still holds the sector, so the order of these assignments
  // matters.
  if (row) {
    request.Report_Kind = Units_Item_Report;
    request.Value_1 = row->Item->Id;
  }
  m_open_report(request);
}
