// The table of window factories by window name.
#include "game/main/DC_Main_Window_Table.h"

#include <map>

#include "combat_model/Combat_Global.h"
#include "combat_model/Combat_Space_Orders.h"
#include "combat_model/Combat_Unit_Launch.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Intelligence.h"
#include "game/main/DC_Main.h"
#include "game/main/DC_Main_Design_Windows.h"
#include "game/main/DC_Main_Log_Window.h"
#include "game/main/DC_Main_Queue_Set_Window.h"
#include "game/main/Order_Entry.h"
#include "ui/toolkit/Display_Class.h"
#include "ui/windows/diplomacy/DC_Dlg_Alliance.h"
#include "ui/windows/diplomacy/DC_Dlg_Empires.h"
#include "ui/windows/management/DC_Dlg_Colonies.h"
#include "ui/windows/management/DC_Dlg_Comparisons.h"
#include "ui/windows/management/DC_Dlg_Construction_Queues.h"
#include "ui/windows/management/DC_Dlg_Fleet_Transfer.h"
#include "ui/windows/management/DC_Dlg_Intelligence.h"
#include "ui/windows/management/DC_Dlg_Planets.h"
#include "ui/windows/management/DC_Dlg_Research.h"
#include "ui/windows/management/DC_Dlg_Select_Colony_Type.h"
#include "ui/windows/management/DC_Dlg_Ships.h"
#include "ui/windows/management/DC_Dlg_Systems.h"
#include "ui/windows/management/DC_Dlg_Transfer_Cargo.h"
#include "ui/windows/management/DC_Dlg_Transfer_Units.h"

namespace {

std::map<std::string, TDC_Main_Window_Factory>& Window_Factories() {
  static std::map<std::string, TDC_Main_Window_Factory> factories;
  return factories;
}

// The construction queues and colonies windows give their scrap orders
// through the main screen's order entry.
template <class TWindow>
TDC_Main_Window_Factory Scrap_Order_Window_Factory() {
  return [](TXDirectX* direct_x, THost_Form* main_form) -> std::unique_ptr<TDisplay_Class> {
    auto window = std::make_unique<TWindow>(direct_x, main_form);
    window->f_on_scrap_order = [](std::int32_t object, const TLongintList& ids) {
      if (TDC_Main* screen = Main_Screen())
        screen->Order_Entry().TactGameCommands_Set_Order_Option_List_Items(
            object, ids, TWindow::Scrap_Order_Kind);
    };
    return window;
  };
}

// The colony type dialog is opened on a planet (first value) in a mode
// (second value, 0 when missing); it answers 2 when accepted, 1 otherwise,
// the mode as its first value and the chosen name as its first text.
class TMain_Table_Colony_Type : public TDC_Dlg_Select_Colony_Type, public TDC_Main_Window {
 public:
  using TDC_Dlg_Select_Colony_Type::TDC_Dlg_Select_Colony_Type;
  void Setup_Opening(const TDC_Main_Window_Opening& opening) override {
    const std::vector<std::int32_t>& v = opening.Values;
    Setup(v.empty() ? 0 : v[0], std::uint8_t(v.size() > 1 ? v[1] : 0));
  }
  std::int32_t Answer() const override { return m_result().Accepted ? 2 : 1; }
  std::int32_t Answer_Value(int n) const override { return n == 1 ? m_result().Mode : 0; }
  std::string Answer_Text(int n) const override { return n == 1 ? m_result().Name : std::string(); }

 private:
  struct TResult {
    bool Accepted = false;
    std::string Name;
    std::uint8_t Mode = 0;
  };
  TResult m_result() const {
    TResult result;
    Get_Result(result.Accepted, result.Name, result.Mode);
    return result;
  }
};

// The research window opened on behalf of the event log (a first value
// other than 0) answers 1 as its first value, and the log opens again.
class TMain_Table_Research : public TDC_Dlg_Research, public TDC_Main_Window {
 public:
  using TDC_Dlg_Research::TDC_Dlg_Research;
  void Setup_Opening(const TDC_Main_Window_Opening& opening) override {
    if (!opening.Values.empty()) Set_Return_To_Log(opening.Values.front() != 0);
  }
  std::int32_t Answer_Value(int n) const override { return n == 1 ? Return_To_Log() : 0; }
};

// The fleet transfer window opened by an order shows the player's vehicles
// and fleets at the order's system and sector.
class TMain_Table_Fleet_Transfer : public TDC_Dlg_Fleet_Transfer, public TDC_Main_Window {
 public:
  using TDC_Dlg_Fleet_Transfer::TDC_Dlg_Fleet_Transfer;
  void Setup_Opening(const TDC_Main_Window_Opening& opening) override {
    const auto value = [&](std::size_t n) {
      return n < opening.Values.size() ? opening.Values[n] : 0;
    };
    Setup(value(0), value(1), false, false, std::uint16_t(Current_Empire_Number));
  }
};

// The cargo transfer window opened by an order: the target (0 none), the
// place, then the selection's pairs of kind and id.
class TMain_Table_Transfer_Cargo : public TDC_Dlg_Transfer_Cargo, public TDC_Main_Window {
 public:
  using TDC_Dlg_Transfer_Cargo::TDC_Dlg_Transfer_Cargo;
  void Setup_Opening(const TDC_Main_Window_Opening& opening) override {
    const std::vector<std::int32_t>& v = opening.Values;
    if (v.size() < 3) return;
    std::vector<std::int32_t> kinds, ids;
    for (std::size_t n = 3; n + 1 < v.size(); n += 2) {
      kinds.push_back(v[n]);
      ids.push_back(v[n + 1]);
    }
    Set_Location(v[1], v[2], false);
    Set_Selection(kinds, ids, v[0]);
  }
};

// The unit transfer window: from an order, the target, the place and the
// selection's pairs of kind and id; from a running space combat, the
// combat's place, its simulated flag and the pairs. The groups its launches
// formed in a combat join the combat as the window goes, each once: they
// wait for their carriers' bays.
class TMain_Table_Transfer_Units : public TDC_Dlg_Transfer_Units, public TDC_Main_Window {
 public:
  using TDC_Dlg_Transfer_Units::TDC_Dlg_Transfer_Units;
  ~TMain_Table_Transfer_Units() override {
    if (!In_Combat()) return;
    std::vector<std::int32_t> ids, carriers;
    for (std::int32_t n = 1; n <= Launched_Groups().Count(); ++n) {
      ids.push_back(Launched_Groups().Get_Item(n));
      carriers.push_back(n <= Launched_Carriers().Count() ? Launched_Carriers().Get_Item(n) : 0);
    }
    Combat_Register_Transferred_Units(ids);
    Queue_Transferred_Units(ids, carriers);
  }
  void Setup_Opening(const TDC_Main_Window_Opening& opening) override {
    const std::vector<std::int32_t>& v = opening.Values;
    if (v.size() < 3) return;
    std::vector<std::int32_t> kinds, ids;
    for (std::size_t n = 3; n + 1 < v.size(); n += 2) {
      kinds.push_back(v[n]);
      ids.push_back(v[n + 1]);
    }
    if (Combat_Running) {
      Set_Place(v[0], v[1], true, v[2] != 0);
      Set_Selection(kinds, ids, 0);
    } else {
      Set_Place(v[1], v[2], false, false);
      Set_Selection(kinds, ids, v[0]);
    }
  }
};

// The planets window answers the ship it sent to colonise, 0 none.
class TMain_Table_Planets : public TDC_Dlg_Planets, public TDC_Main_Window {
 public:
  using TDC_Dlg_Planets::TDC_Dlg_Planets;
  std::int32_t Answer() const override { return Sent_Ship(); }
};

// The intelligence window likewise, opened only while the game has
// intelligence on.
class TMain_Table_Intelligence : public TDC_Dlg_Intelligence, public TDC_Main_Window {
 public:
  using TDC_Dlg_Intelligence::TDC_Dlg_Intelligence;
  void Setup_Opening(const TDC_Main_Window_Opening& opening) override {
    if (!opening.Values.empty()) Set_Opened_From_Log(opening.Values.front() != 0);
  }
  std::int32_t Answer_Value(int n) const override { return n == 1 && Opened_From_Log() ? 1 : 0; }
};

// The comparisons window in its normal view, or in the game-end view when
// the launcher's first value is not 0.
class TMain_Table_Comparisons : public TDC_Dlg_Comparisons, public TDC_Main_Window {
 public:
  using TDC_Dlg_Comparisons::TDC_Dlg_Comparisons;
  void Setup_Opening(const TDC_Main_Window_Opening& opening) override {
    if (!opening.Values.empty() && opening.Values.front() != 0)
      Setup_Game_End_View();
    else
      Setup_Normal_View();
  }
};
// The alliance window opens only for a member of an alliance.
TDC_Main_Window_Factory Alliance_Factory() {
  return [](TXDirectX* direct_x, THost_Form* main_form) -> std::unique_ptr<TDisplay_Class> {
    const TEmpire* viewer = Empire_List ? Empire_List->Get_Empire(Current_Empire_Number) : nullptr;
    if (!viewer || !viewer->Get_Politics().Is_In_Alliance()) return nullptr;
    return std::make_unique<TDC_Dlg_Alliance>(direct_x, main_form);
  };
}

// The empires window returns to the log when the log opened it.
class TMain_Table_Empires : public TDC_Dlg_Empires, public TDC_Main_Window {
 public:
  using TDC_Dlg_Empires::TDC_Dlg_Empires;
  void Setup_Opening(const TDC_Main_Window_Opening& opening) override {
    if (!opening.Values.empty()) Set_Return_To_Log(opening.Values.front() != 0);
  }
  std::int32_t Answer_Value(int n) const override { return n == 1 ? Return_To_Log() : 0; }
};

}  // namespace

void Register_Main_Window(const std::string& name, TDC_Main_Window_Factory factory) {
  if (factory)
    Window_Factories()[name] = std::move(factory);
  else
    Window_Factories().erase(name);
}

const TDC_Main_Window_Factory* Find_Main_Window(const std::string& name) {
  const auto found = Window_Factories().find(name);
  return found == Window_Factories().end() ? nullptr : &found->second;
}

void Register_Main_Windows() {
  Register_Setup_Windows();
  Register_Combat_Windows();
  Register_Order_Windows();
  Register_Report_Window();
  Register_Option_Windows();
  Register_Construction_Queue_Set_Window();
  Register_Design_Windows();
  Register_Network_Windows();
  Register_Designs_Window();
  Register_Main_Window(TDC_Dlg_Colonies::Window_Name,
                       Scrap_Order_Window_Factory<TDC_Dlg_Colonies>());
  Register_Main_Window(TDC_Dlg_Construction_Queues::Window_Name,
                       Scrap_Order_Window_Factory<TDC_Dlg_Construction_Queues>());
  Register_Main_Window(TDC_Dlg_Comparisons::Window_Name,
                       [](TXDirectX* direct_x, THost_Form* main_form) {
                         return std::unique_ptr<TDisplay_Class>(
                             std::make_unique<TMain_Table_Comparisons>(direct_x, main_form));
                       });
  Register_Main_Window(TDC_Dlg_Alliance::Window_Name, Alliance_Factory());
  Register_Main_Window(TDC_Dlg_Empires::Window_Name,
                       [](TXDirectX* direct_x, THost_Form* main_form) {
                         return std::unique_ptr<TDisplay_Class>(
                             std::make_unique<TMain_Table_Empires>(direct_x, main_form));
                       });
  Register_Main_Window(TDC_Dlg_Fleet_Transfer::Window_Name,
                       [](TXDirectX* direct_x, THost_Form* main_form) {
                         return std::unique_ptr<TDisplay_Class>(
                             std::make_unique<TMain_Table_Fleet_Transfer>(direct_x, main_form));
                       });
  Register_Main_Window(
      TDC_Dlg_Intelligence::Window_Name, [](TXDirectX* direct_x, THost_Form* main_form) {
        return TEmpire_Intelligence::Is_Game_Option_On()
                   ? std::unique_ptr<TDisplay_Class>(
                         std::make_unique<TMain_Table_Intelligence>(direct_x, main_form))
                   : nullptr;
      });
  Register_Main_Window(TDC_Dlg_Research::Window_Name,
                       [](TXDirectX* direct_x, THost_Form* main_form) {
                         return std::unique_ptr<TDisplay_Class>(
                             std::make_unique<TMain_Table_Research>(direct_x, main_form));
                       });
  Register_Main_Window(TDC_Dlg_Ships::Window_Name, [](TXDirectX* direct_x, THost_Form* main_form) {
    return std::unique_ptr<TDisplay_Class>(std::make_unique<TDC_Dlg_Ships>(direct_x, main_form));
  });
  Register_Main_Window(TDC_Dlg_Select_Colony_Type::Window_Name,
                       [](TXDirectX* direct_x, THost_Form* main_form) {
                         return std::unique_ptr<TDisplay_Class>(
                             std::make_unique<TMain_Table_Colony_Type>(direct_x, main_form));
                       });
  Register_Log_Window();
  Register_Main_Window(TDC_Dlg_Planets::Window_Name,
                       [](TXDirectX* direct_x, THost_Form* main_form) {
                         return std::unique_ptr<TDisplay_Class>(
                             std::make_unique<TMain_Table_Planets>(direct_x, main_form));
                       });
  Register_Main_Window(TDC_Dlg_Systems::Window_Name, [](TXDirectX* direct_x,
                                                        THost_Form* main_form) {
    return std::unique_ptr<TDisplay_Class>(std::make_unique<TDC_Dlg_Systems>(direct_x, main_form));
  });
  Register_Main_Window(TDC_Dlg_Transfer_Cargo::Window_Name,
                       [](TXDirectX* direct_x, THost_Form* main_form) {
                         return std::unique_ptr<TDisplay_Class>(
                             std::make_unique<TMain_Table_Transfer_Cargo>(direct_x, main_form));
                       });
  Register_Main_Window(TDC_Dlg_Transfer_Units::Window_Name,
                       [](TXDirectX* direct_x, THost_Form* main_form) {
                         return std::unique_ptr<TDisplay_Class>(
                             std::make_unique<TMain_Table_Transfer_Units>(direct_x, main_form));
                       });
}
