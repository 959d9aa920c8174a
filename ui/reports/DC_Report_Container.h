// TDC_Report_Container: the 492 x 638 control that shows one report panel.
// A request names a report kind; the container routes it to the panel
// class of that kind (space objects by the object's kind, combat pieces by
// the piece's type), frees the panel it showed, and creates, places and
// fills the new one. A kind without a panel, or an object or piece that is
// not there, leaves the container empty. Further reports the panel asks
// for go to the frame that holds the container.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/toolkit/Display_Class.h"

class TDC_Dlg_Report_Frame;
class TDC_Report_Base;
class TSpace_Object;

// The ten values of a report request, in their order: the empire the
// report is drawn for, the empire the thing belongs to, show every detail,
// two values passed through, the kind, the item's id and second key, and
// two more values passed through (components: the mount and its level).
struct TReport_Request {
  std::uint16_t Viewing_Empire = 0;
  std::uint16_t Owning_Empire = 0;
  std::uint8_t Flag = 0;
  std::int32_t Value_1 = 0, Value_2 = 0;
  std::uint8_t Report_Kind = 0;
  std::int32_t Object_Id = 0;
  std::uint16_t Word_Value = 0;
  std::int32_t Value_3 = 0, Value_4 = 0;
};

// The panel classes, in the order the container's references keep them.
enum class TReport_Panel_Class : std::uint8_t {
  None,
  Component,
  Facility,
  Vehicle_Size,
  Vehicle_Design,
  Cultural_Achievement,
  Intelligence_Achievement,
  Damage_Type,
  Empire,
  Alliance,
  Experience_Type,
  Government_Type,
  Tech_Area,
  Society_Type,
  Race,
  Mount,
  Fleet,
  Planet,
  Ship,
  Unit,
  Unit_Group,
  Generic,
  Formation,
  Strategy,
  CombatPiece_Space,
  CombatPiece_Ground,
  Message,
  Count
};

// Where a request goes: the class, its control name and the request as the
// panel's show operation takes it (a combat piece's field or star as the
// generic report of its game object for the current player).
struct TReport_Route {
  // How the generic and the message panels are shown.
  enum TForm : std::uint8_t { Standard, Star_System, Space_Object };
  TReport_Panel_Class Class = TReport_Panel_Class::None;
  const char* Control_Name = "";
  TForm Form = Standard;
  TReport_Request Request;
  // The message panel's two flags: the other party shown, an alliance
  // proposal.
  bool Show_Other_Party = false, Alliance_Proposal = false;
};

TReport_Route Route_Report_Request(const TReport_Request& request);

// The report of a game object (kind 19) as the viewer sees it, at the
// object's place.
TReport_Request Object_Report_Request(const TSpace_Object& object, std::uint16_t viewer);

// How a panel class is made and filled. A class without an entry (its
// panel not built) shows nothing.
struct TReport_Panel_Entry {
  using TCreate = std::unique_ptr<TDC_Report_Base> (*)(TXDirectX*, TDisplay_Class*, THost_Form*);
  using TShow = void (*)(TDC_Report_Base&, const TReport_Route&);
  TCreate Create = nullptr;
  TShow Show = nullptr;
};

// The entry of a class (the table in DC_Report_Panel_Table.cpp).
TReport_Panel_Entry& Report_Panel_Entry(TReport_Panel_Class panel_class);

// The entry of a panel class T: created with (framework, owner window,
// main form), filled by its Show_Route.
template <typename T>
TReport_Panel_Entry Report_Panel_Entry_For() {
  return {[](TXDirectX* dx, TDisplay_Class* owner, THost_Form* form)
              -> std::unique_ptr<TDC_Report_Base> { return std::make_unique<T>(dx, owner, form); },
          [](TDC_Report_Base& panel, const TReport_Route& route) {
            static_cast<T&>(panel).Show_Route(route);
          }};
}

class TDC_Report_Container : public TDisplay_Class {
 public:
  static constexpr std::int32_t Width = 492, Height = 638;

  TDC_Report_Container(TXDirectX* direct_x, TDisplay_Class* owner_window, THost_Form* main_form);
  ~TDC_Report_Container() override;

  void Set_Name_And_Position(const std::string& name, std::int32_t left, std::int32_t top);
  // Frees the panel shown, when there is one.
  void Free_Report_Panels();
  void Set_Report_Frame(TDC_Dlg_Report_Frame* frame) { f_report_frame = frame; }
  // Frees the current panel and shows the panel of the request's kind.
  void Show_Report(const TReport_Request& request);
  // A report's request for a further report, handed to the holding frame.
  void Request_Further_Report(const TReport_Request& request);

  std::int32_t Get_Width() override { return Width; }
  std::int32_t Get_Height() override { return Height; }
  // The panel goes with the container, under the name it was given.
  void Position_Children() override;

  TDC_Report_Base* Panel() const { return f_panel.get(); }
  TReport_Panel_Class Panel_Class() const {
    return f_panel ? f_panel_class : TReport_Panel_Class::None;
  }

  TDisplay_Class* f_owner_window = nullptr;
  TDC_Dlg_Report_Frame* f_report_frame = nullptr;
  TReport_Request f_request;
  bool f_has_request = false;

 private:
  std::unique_ptr<TDC_Report_Base> f_panel;
  TReport_Panel_Class f_panel_class = TReport_Panel_Class::None;
  std::string f_panel_name;
};
