// TDC_Dlg_Select_Elements: the pick-list of a treaty's terms: its name and,
// for each of the 26 treaty elements, whether it is part of the treaty and
// which of its choices applies. It edits a copy; the caller takes the copy
// when the result is 2.
#pragma once

#include <cstdint>
#include <string>

#include "empire/Politics_TreatyElements.h"
#include "ui/windows/diplomacy/DC_Dlg_Select_Terms.h"

class TDC_Dlg_Select_Elements : public TDC_Dlg_Select_Terms {
 public:
  static constexpr const char* Window_Name = "Dlg Select Elements";
  static constexpr int Help_Group = 100;
  static constexpr std::int32_t Treaty_Names_Kind = 13;

  TDC_Dlg_Select_Elements(TXDirectX* direct_x, THost_Form* main_form);

  // With new_treaty set the copy's parties become the sender and the
  // recipient.
  void Setup(std::uint8_t sender_kind, std::int32_t sender_id, bool new_treaty,
             const TTreaty_Elements& treaty, std::int32_t recipient_id,
             std::uint8_t recipient_kind);
  const TTreaty_Elements& Get_Elements() const { return f_treaty; }
  void Load_Elements_List();

 protected:
  TRefusal Check_Input() const override;
  void Apply_Choices() override;
  bool Disables_While_Asking() const override { return true; }
  void Position_Own_Controls() override { Place_List(95, 602); }

 private:
  TTreaty_Elements f_treaty;
};
