// The construction queue set window: its modes and the queue it edits.
#include "ui/windows/management/DC_Dlg_Construction_Queue_Set.h"

#include "empire/ConstructionQueue.h"
#include "ui/toolkit/DC_List.h"
#include "ui/windows/management/DC_Dlg_Select_Queue_Type.h"

TDC_Dlg_Construction_Queue_Set::TDC_Dlg_Construction_Queue_Set(TXDirectX* direct_x,
                                                               THost_Form* main_form)
    : TDC_Dlg_Base_Main_Map(direct_x, main_form),
      f_scratch_queue(std::make_unique<TConstruction_Queue>()),
      f_items_list(std::make_unique<TDC_List>(direct_x, main_form)),
      f_queue_list(std::make_unique<TDC_List>(direct_x, main_form)) {}

TDC_Dlg_Construction_Queue_Set::~TDC_Dlg_Construction_Queue_Set() = default;

void TDC_Dlg_Construction_Queue_Set::Set_Single_Construction_Queue(std::int32_t object_id) {
  f_single_mode = true;
  f_object_id = object_id;
}

void TDC_Dlg_Construction_Queue_Set::Set_Multiple_Construction_Queues(
    const std::vector<std::int32_t>& object_ids, bool add_to_every_queue) {
  f_single_mode = false;
  f_object_ids = object_ids;
  f_add_to_every_queue = add_to_every_queue;
}

bool TDC_Dlg_Construction_Queue_Set::Load_Surfaces() {
  return TDC_Dlg_Base_Main_Map::Load_Surfaces();
}

void TDC_Dlg_Construction_Queue_Set::Kill_Child_Control(const std::string& name) {
  TDC_Dlg_Base_Main_Map::Kill_Child_Control(name);
}

void TDC_Dlg_Construction_Queue_Set::Handle_Mouse_Down(std::int32_t, std::uint8_t, std::int32_t,
                                                       std::int32_t) {}
void TDC_Dlg_Construction_Queue_Set::Panel_Button_Clicked(std::int32_t) {}
void TDC_Dlg_Construction_Queue_Set::Panel_Button_Value_Changed(std::int32_t, std::uint8_t, bool,
                                                                bool, std::int32_t) {}
std::int32_t TDC_Dlg_Construction_Queue_Set::Get_Panel_Button_Value(std::int32_t number) {
  return number == Amount_Button ? f_amount : 0;
}
void TDC_Dlg_Construction_Queue_Set::Closing() {}
void TDC_Dlg_Construction_Queue_Set::Draw_Contents() {
  TDC_Dlg_Base_Main_Map::Draw_Contents();
}
void TDC_Dlg_Construction_Queue_Set::Position_Contents() {}
void TDC_Dlg_Construction_Queue_Set::General_Options_Closed() {}
void TDC_Dlg_Construction_Queue_Set::Enable_All_Controls(bool enable) {
  TDC_Dlg_Base_Main_Map::Enable_All_Controls(enable);
}
