// TDC_Report_Damage_Type: the report of one damage type: the sheet icon,
// the name, the description and three lists: what the damage does (its
// effects and its shield and armour tables), its abilities and its
// requirements.
#pragma once

#include <array>

#include "ui/reports/DC_Report_Simple.h"

class TDamage_Type;

class TDC_Report_Damage_Type : public TDC_Report_Simple {
 public:
  static constexpr const char* Panel_Class_Name = "TDC_Report_Damage_Type";
  static constexpr std::int32_t Damage_Help_Section = 71;
  static constexpr TReport_Place Damage_Place{4, 167, 484, 134},
      Damage_Abilities_Place{4, 333, 484, 134}, Damage_Requirements_Place{4, 499, 484, 134};

  TDC_Report_Damage_Type(TXDirectX* direct_x, TDisplay_Class* owner_window, THost_Form* main_form);
  ~TDC_Report_Damage_Type() override;

  void Show_Route(const TReport_Route& route);
  void Show_Item(std::uint16_t viewer, std::uint16_t subject, std::int32_t extra_a,
                 std::int32_t extra_b, std::int32_t damage_type_id, std::uint16_t level);
  std::string Get_Background_File() override;
  void Position_Children() override;

  const TDamage_Type* Damage_Type() const { return f_damage_type; }
  TDC_Bullet_Header_List& Damage_List() const { return *f_damage_list; }

 protected:
  void Draw_Contents() override;

 private:
  void Fill_Damage_List();

  std::uint16_t f_viewer = 0, f_level = 0;
  std::int32_t f_damage_type_id = 0;
  TDamage_Type* f_damage_type = nullptr;
  std::unique_ptr<TDC_Bullet_Header_List> f_damage_list;
  // The name and the description.
  std::array<TReport_Text, 2> f_texts{};
};
