// TDC_Dlg_Option_List: the dialog in which the player ticks objects that
// belong to one space object or design: its cargo items (kind 1 only the
// player's own and unowned ones, kind 2 all of them with their scrap
// values), its components of a given ability (kind 3), the player's ships
// at its place (kind 4) or the player's other designs of the same name
// (kind 5). Each option is drawn with the object's picture and name; a
// right-click opens the object's report. The owner reads the ticked ids.
#pragma once

#include <array>

#include "ui/reports/DC_Report_Container.h"
#include "ui/toolkit/DC_Dlg_Option_Frame.h"

class TDC_Dlg_Report_Frame;
class TLongintList;
class TSpace_Object;

class TDC_Dlg_Option_List : public TDC_Dlg_Option_Frame {
 public:
  static constexpr const char* Prefix = "TDC_Dlg_Option_List";
  static constexpr const char* Report_Frame_Name = "Dlg Report Frame";
  static constexpr std::int32_t Option_Height = 42;
  static constexpr int Help_Section = 95;
  static constexpr int Name_Font = 38;

  TDC_Dlg_Option_List(TXDirectX* direct_x, THost_Form* main_form);
  ~TDC_Dlg_Option_List() override;

  void Setup_Options(std::int32_t object_id, std::int32_t kind, const std::string& title);
  void Get_Checked_Items(bool& accepted, std::int32_t& object_id, TLongintList& ids) const;
  void Open_Report(const TReport_Request& request);
  void Button_Clicked(const std::string& name) override;
  void Kill_Child_Control(const std::string& name) override;

  std::int32_t f_object_id = 0;
  std::int32_t f_kind = 0;
  std::array<double, 4> f_scrap_modifiers{};
  std::unique_ptr<TDC_Dlg_Report_Frame> f_report_frame;
  bool f_accepted = false;

 private:
  TSpace_Object* Object() const;
  void Add_Cargo_Options(bool own_and_unowned_only);
  void Add_Ship_Options();
  void Add_Design_Options();
  void Set_Kind_Help();
  void Draw_Option_Content(const std::string& key, std::int32_t x, std::int32_t y);
  void Draw_Scrap_Row(std::int32_t n, std::int32_t x, std::int32_t y);
  void Option_Right_Clicked(const std::string& key);
};
