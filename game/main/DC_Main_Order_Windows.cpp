// The order dialogs in the main screen's window table: the target choice,
// the option list of the orders on ticked items, the resource conversion,
// the change orders and the warp transit order dialogs, what the order
// entry hands them and what they answer.
#include <memory>
#include <vector>

#include "core/Lists_LongIntList.h"
#include "game/main/DC_Main_Window_Table.h"
#include "ui/toolkit/DC_Dlg_Option_List.h"
#include "ui/windows/management/DC_Dlg_Change_Orders.h"
#include "ui/windows/management/DC_Dlg_Change_Warp_Transit_Order.h"
#include "ui/windows/management/DC_Dlg_Convert_Resources.h"
#include "ui/windows/management/DC_Dlg_Select_Space_Object.h"

namespace {

std::int32_t Order_Window_Value(const TDC_Main_Window_Opening& opening, std::size_t n) {
  return n < opening.Values.size() ? opening.Values[n] : 0;
}

// Opened with the viewing player, the full-view flag, the reference design
// (a refit's current design), the target kind, then the ids, and the title;
// answers the chosen id as its first value.
class TMain_Table_Select_Space_Object : public TDC_Dlg_Select_Space_Object, public TDC_Main_Window {
 public:
  using TDC_Dlg_Select_Space_Object::TDC_Dlg_Select_Space_Object;
  void Setup_Opening(const TDC_Main_Window_Opening& opening) override {
    const std::vector<std::int32_t>& v = opening.Values;
    const std::vector<std::int32_t> ids(v.size() > 4 ? v.begin() + 4 : v.end(), v.end());
    Setup(opening.Texts.empty() ? std::string() : opening.Texts.front(),
          std::uint16_t(Order_Window_Value(opening, 0)), ids,
          std::uint8_t(Order_Window_Value(opening, 3)), Order_Window_Value(opening, 2),
          std::uint8_t(Order_Window_Value(opening, 1)));
  }
  std::int32_t Answer_Value(int n) const override { return n == 1 ? Get_Selected_Target() : 0; }
};

// Opened with the object, the list kind and the title; answers 2 after
// OK, 1 otherwise, the object, the count of ticked ids, then the ids.
class TMain_Table_Option_List : public TDC_Dlg_Option_List, public TDC_Main_Window {
 public:
  using TDC_Dlg_Option_List::TDC_Dlg_Option_List;
  void Setup_Opening(const TDC_Main_Window_Opening& opening) override {
    Setup_Options(Order_Window_Value(opening, 0), Order_Window_Value(opening, 1),
                  opening.Texts.empty() ? std::string() : opening.Texts.front());
  }
  std::int32_t Answer() const override { return m_checked().Accepted ? 2 : 1; }
  std::int32_t Answer_Value(int n) const override {
    const TChecked checked = m_checked();
    if (n == 1) return checked.Object;
    if (n == 2) return checked.Ids.Count();
    return n > 2 && n - 2 <= checked.Ids.Count() ? checked.Ids.Get_Item(n - 2) : 0;
  }

 private:
  struct TChecked {
    bool Accepted = false;
    std::int32_t Object = 0;
    TLongintList Ids;
  };
  TChecked m_checked() const {
    TChecked checked;
    Get_Checked_Items(checked.Accepted, checked.Object, checked.Ids);
    return checked;
  }
};

// Opened with the object and the title; answers 2 after OK, 1 otherwise,
// the count of conversions, then from, to, amount and result of each.
class TMain_Table_Convert_Resources : public TDC_Dlg_Convert_Resources, public TDC_Main_Window {
 public:
  using TDC_Dlg_Convert_Resources::TDC_Dlg_Convert_Resources;
  void Setup_Opening(const TDC_Main_Window_Opening& opening) override {
    Setup(Order_Window_Value(opening, 0),
          opening.Texts.empty() ? std::string() : opening.Texts.front());
  }
  std::int32_t Answer() const override { return OK() ? 2 : 1; }
  std::int32_t Answer_Value(int n) const override {
    if (n == 1) return std::int32_t(Conversions().size());
    const std::size_t row = std::size_t(n - 2) / 4;
    if (n < 2 || row >= Conversions().size()) return 0;
    const TConversion& c = Conversions()[row];
    const std::int32_t values[4] = {c.From, c.To, c.Amount, c.Result};
    return values[std::size_t(n - 2) % 4];
  }
};

// Opened with the vehicle (0 for a fleet) and the fleet.
class TMain_Table_Change_Orders : public TDC_Dlg_Change_Orders, public TDC_Main_Window {
 public:
  using TDC_Dlg_Change_Orders::TDC_Dlg_Change_Orders;
  void Setup_Opening(const TDC_Main_Window_Opening& opening) override {
    Setup(Order_Window_Value(opening, 0), Order_Window_Value(opening, 1));
  }
  std::int32_t Answer() const override { return Get_Result(); }
};

// Opened with the fleet.
class TMain_Table_Warp_Transit : public TDC_Dlg_Change_Warp_Transit_Order, public TDC_Main_Window {
 public:
  using TDC_Dlg_Change_Warp_Transit_Order::TDC_Dlg_Change_Warp_Transit_Order;
  void Setup_Opening(const TDC_Main_Window_Opening& opening) override {
    Set_Fleet(Order_Window_Value(opening, 0));
  }
};

template <typename T>
TDC_Main_Window_Factory Order_Window_Factory() {
  return [](TXDirectX* direct_x, THost_Form* main_form) {
    return std::unique_ptr<TDisplay_Class>(std::make_unique<T>(direct_x, main_form));
  };
}

}  // namespace

void Register_Order_Windows() {
  Register_Main_Window(TDC_Dlg_Change_Orders::Window_Name,
                       Order_Window_Factory<TMain_Table_Change_Orders>());
  Register_Main_Window(TDC_Dlg_Change_Warp_Transit_Order::Window_Name,
                       Order_Window_Factory<TMain_Table_Warp_Transit>());
  Register_Main_Window(TDC_Dlg_Convert_Resources::Window_Name,
                       Order_Window_Factory<TMain_Table_Convert_Resources>());
  Register_Main_Window("Dlg Option List", Order_Window_Factory<TMain_Table_Option_List>());
  Register_Main_Window(TDC_Dlg_Select_Space_Object::Window_Name,
                       Order_Window_Factory<TMain_Table_Select_Space_Object>());
}
