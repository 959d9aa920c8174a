// The design editor and the hull and name choosers as windows of the main
// screen's table.
#include "game/main/DC_Main_Design_Windows.h"

#include <memory>
#include <utility>

#include "game/main/DC_Main_Window_Table.h"
#include "ui/windows/management/DC_Dlg_Design_Create.h"
#include "ui/windows/management/DC_Dlg_Select_Vehicle_Name.h"
#include "ui/windows/management/DC_Dlg_Select_Vehicle_Size.h"

namespace {

// Joins three management dialogs to the main screen's window table. Each class here inherits both
// a dialog and TDC_Main_Window, so the opener can hand over its numbers through Setup_Opening and
// read the outcome back through Answer, Answer_Value or Answer_Text without knowing the dialog.
// Opening values are read through one helper that gives 0 for an index past the end, so a short
// list is accepted. The registration stores a factory under the dialog's own Window_Name, and a
// lookup by that name finds nothing until it has run.
std::int32_t Design_Opening_Value(const TDC_Main_Window_Opening& opening, std::size_t n) {
  return n < opening.Values.size() ? opening.Values[n] : 0;
}

class TMain_Table_Design_Create : public TDC_Dlg_Design_Create, public TDC_Main_Window {
 public:
  using TDC_Dlg_Design_Create::TDC_Dlg_Design_Create;
  void Setup_Opening(const TDC_Main_Window_Opening& opening) override {
    const auto v = [&](std::size_t n) { return Design_Opening_Value(opening, n); };
    // The first value picks the setup, and anything but 1 or 2 leaves the dialog as constructed.
    // The casts keep the low 8 or 16 bits. Values {1, 3, 12} give type 3, hull 12 and, for the
    // missing fourth value, level 0.
    if (v(0) == 1) Setup_New_Design(std::uint8_t(v(1)), std::uint16_t(v(2)), std::uint16_t(v(3)));
    if (v(0) == 2) Setup_From_Design(v(1), v(2) != 0, v(3) != 0, v(4) != 0);
  }
  std::int32_t Answer() const override { return f_close_result; }
};

class TMain_Table_Select_Size : public TDC_Dlg_Select_Vehicle_Size, public TDC_Main_Window {
 public:
  using TDC_Dlg_Select_Vehicle_Size::TDC_Dlg_Select_Vehicle_Size;
  void Setup_Opening(const TDC_Main_Window_Opening& opening) override {
    Setup(std::uint8_t(Design_Opening_Value(opening, 0)));
  }
  std::int32_t Answer() const override { return Get_Result(); }
  // An index other than 1 or 2 gives 0.
  std::int32_t Answer_Value(int n) const override {
    return n == 1 ? Get_Size_Id() : n == 2 ? Get_Size_Level() : 0;
  }
};

class TMain_Table_Select_Name : public TDC_Dlg_Select_Vehicle_Name, public TDC_Main_Window {
 public:
  using TDC_Dlg_Select_Vehicle_Name::TDC_Dlg_Select_Vehicle_Name;
  // The flag filled by Get_Name decides the answer: 2 when it is set, else 1, so 0 is not an
  // answer of this window.
  std::int32_t Answer() const override { return m_result().first ? 2 : 1; }
  std::string Answer_Text(int n) const override {
    return n == 1 ? m_result().second : std::string();
  }

 private:
  // Asks the dialog afresh on each call, so the answer and the text both follow its state at the
  // time they are read.
  std::pair<bool, std::string> m_result() const {
    std::pair<bool, std::string> result;
    Get_Name(result.first, result.second);
    return result;
  }
};

template <class TWindow>
TDC_Main_Window_Factory Design_Window_Factory() {
  // The return type is spelled out because the lambda must yield the base pointer that the table's
  // factory type expects, not a pointer to TWindow.
  return [](TXDirectX* direct_x, THost_Form* main_form) -> std::unique_ptr<TDisplay_Class> {
    return std::make_unique<TWindow>(direct_x, main_form);
  };
}

}  // namespace

void Register_Design_Windows() {
  Register_Main_Window(TDC_Dlg_Design_Create::Window_Name,
                       Design_Window_Factory<TMain_Table_Design_Create>());
  Register_Main_Window(TDC_Dlg_Select_Vehicle_Size::Window_Name,
                       Design_Window_Factory<TMain_Table_Select_Size>());
  Register_Main_Window(TDC_Dlg_Select_Vehicle_Name::Window_Name,
                       Design_Window_Factory<TMain_Table_Select_Name>());
}
