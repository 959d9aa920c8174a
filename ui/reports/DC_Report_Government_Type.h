// TDC_Report_Government_Type and TDC_Report_Society_Type: the twin reports
// of a government or a society: name, description, abilities and
// requirements, without a picture. They differ in their record list, help
// section, ability item type and the height of their lists.
#pragma once

#include <array>

#include "ui/reports/DC_Report_Simple.h"

class TAbilities_Inherent;
class TRequirements;

class TDC_Report_Rule_Type : public TDC_Report_Simple {
 public:
  // What tells the twins apart: the record's name, description, abilities
  // and requirements come from Find (false when the id names nothing).
  struct TRecord {
    const std::string* Name = nullptr;
    const std::string* Description = nullptr;
    TAbilities_Inherent* Abilities = nullptr;
    const TRequirements* Requirements = nullptr;
  };
  struct TKind {
    const char* Class_Name;
    std::int32_t Help_Section;
    std::uint8_t Item_Type;
    TReport_Place Abilities, Requirements;
    bool (*Find)(int number, TRecord& record);
    std::string (*Background)();
  };

  TDC_Report_Rule_Type(TXDirectX* direct_x, TDisplay_Class* owner_window, THost_Form* main_form,
                       const TKind& kind);

  void Show_Route(const TReport_Route& route);
  void Show_Item(std::uint16_t viewer, std::uint16_t subject, std::uint8_t show_all,
                 std::int32_t extra_a, std::int32_t extra_b, std::int32_t type_id,
                 std::uint16_t level);
  std::string Get_Background_File() override;

  bool Has_Record() const { return f_found; }

 protected:
  void Draw_Contents() override;

 private:
  TKind f_kind;
  std::uint16_t f_viewer = 0, f_level = 0;
  std::uint8_t f_show_all = 0;
  std::int32_t f_type_id = 0;
  bool f_found = false;
  // The name and the description.
  std::array<TReport_Text, 2> f_texts{};
};

class TDC_Report_Government_Type : public TDC_Report_Rule_Type {
 public:
  static constexpr const char* Panel_Class_Name = "TDC_Report_Government_Type";
  TDC_Report_Government_Type(TXDirectX* direct_x, TDisplay_Class* owner_window,
                             THost_Form* main_form);
};

class TDC_Report_Society_Type : public TDC_Report_Rule_Type {
 public:
  static constexpr const char* Panel_Class_Name = "TDC_Report_Society_Type";
  TDC_Report_Society_Type(TXDirectX* direct_x, TDisplay_Class* owner_window, THost_Form* main_form);
};
