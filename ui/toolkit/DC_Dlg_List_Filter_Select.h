// TDC_Dlg_List_Filter_Select: the dialog that chooses the filters of a list
// window (systems, planets, colonies, ships, designs, component groups of
// the design creation, construction queues), one radio group per filter,
// and stores the choice in the current player's empire options on OK.
#pragma once

#include <set>

#include "ui/toolkit/DC_Dlg_Option_Frame.h"

class TEmpire_Options;

class TDC_Dlg_List_Filter_Select : public TDC_Dlg_Option_Frame {
 public:
  static constexpr const char* Prefix = "TDC_Dlg_List_Filter_Select";

  TDC_Dlg_List_Filter_Select(TXDirectX* direct_x, THost_Form* main_form);

  // List type 1..7.
  void Setup_Filter(std::int32_t list_type);
  void Button_Clicked(const std::string& name) override;
  void List_Double_Clicked();

  std::int32_t f_list_type = 0;
  bool f_accepted = false;
  std::set<std::string> f_group_names;

 private:
  void Add_Filter_Group(std::int32_t group, int header, std::initializer_list<int> entries,
                        std::int32_t stored);
  void Add_Component_Groups(const TEmpire_Options* options);
  void Store_Choice(TEmpire_Options& options) const;
};
