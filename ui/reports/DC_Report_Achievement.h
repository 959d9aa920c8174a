// TDC_Report_Cultural_Achievement and TDC_Report_Intelligence_Achievement:
// the twin reports of an achievement at a level: the sheet icon, the name,
// the level, the description, its abilities at that level and its
// requirements. They differ in their record list, picture sheet, help
// section and ability item type.
#pragma once

#include <array>

#include "media/Display_Object.h"
#include "ui/reports/DC_Report_Simple.h"

class TAchievement;

class TDC_Report_Achievement : public TDC_Report_Simple {
 public:
  // What tells the twins apart.
  struct TKind {
    const char* Class_Name;
    std::int32_t Help_Section;
    std::uint8_t Item_Type;
    TDisplay_Object::TPicture_Set Sheet;
    TAchievement* (*Find)(int number);
  };

  TDC_Report_Achievement(TXDirectX* direct_x, TDisplay_Class* owner_window, THost_Form* main_form,
                         const TKind& kind);
  ~TDC_Report_Achievement() override;

  void Show_Route(const TReport_Route& route);
  void Show_Item(std::uint16_t viewer, std::uint16_t subject, std::int32_t extra_a,
                 std::int32_t extra_b, std::int32_t achievement_id, std::uint16_t level);
  std::string Get_Background_File() override;

  const TAchievement* Achievement() const { return f_achievement; }

 protected:
  void Draw_Contents() override;

 private:
  TKind f_kind;
  std::uint16_t f_viewer = 0, f_level = 0;
  std::int32_t f_achievement_id = 0;
  TAchievement* f_achievement = nullptr;
  // The name, the level and the description.
  std::array<TReport_Text, 3> f_texts{};
};

class TDC_Report_Cultural_Achievement : public TDC_Report_Achievement {
 public:
  static constexpr const char* Panel_Class_Name = "TDC_Report_Cultural_Achievement";
  TDC_Report_Cultural_Achievement(TXDirectX* direct_x, TDisplay_Class* owner_window,
                                  THost_Form* main_form);
};

class TDC_Report_Intelligence_Achievement : public TDC_Report_Achievement {
 public:
  static constexpr const char* Panel_Class_Name = "TDC_Report_Intelligence_Achievement";
  TDC_Report_Intelligence_Achievement(TXDirectX* direct_x, TDisplay_Class* owner_window,
                                      THost_Form* main_form);
};
