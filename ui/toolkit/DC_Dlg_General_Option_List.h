// TDC_Dlg_General_Option_List: the dialog that edits the options of a
// construction queue in place: whether it is held, boosted or repeated, and
// the rally waypoint to which its new units go. The choices are written
// back into the queue only when the dialog is freed.
#pragma once

#include "ui/toolkit/DC_Dlg_Option_Frame.h"

class TConstruction_Queue;

class TDC_Dlg_General_Option_List : public TDC_Dlg_Option_Frame {
 public:
  static constexpr const char* Prefix = "TDC_Dlg_General_Option_List";
  static constexpr int Waypoint_Count = 10;

  TDC_Dlg_General_Option_List(TXDirectX* direct_x, THost_Form* main_form);
  // Writes the choices back for kind 1.
  ~TDC_Dlg_General_Option_List() override;

  void Setup_General_Options(std::uint8_t kind, std::uint16_t empire_number,
                             TConstruction_Queue* queue);
  void Button_Clicked(const std::string& name) override;

  // The boost may change now unless turns are still counted while it is off.
  static bool Boost_May_Change(const TConstruction_Queue& queue);
  // Switches the boost on only when no turns are counted.
  static void Set_Boost(TConstruction_Queue& queue, bool on);

  std::uint8_t f_kind = 0;
  std::uint16_t f_empire_number = 0;
  TConstruction_Queue* f_queue = nullptr;

 private:
  void Fill_Queue_Options();
  void Write_Back() const;
};
