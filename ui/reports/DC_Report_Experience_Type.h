// TDC_Report_Experience_Type: the report of one experience type: its name,
// its description, the thirteen experience gain factors (one row for each
// kind of event, whatever the record holds) and each crew level with the
// abilities it gives.
#pragma once

#include <array>

#include "ui/reports/DC_Report_Simple.h"

class TDC_List;
class TShip_Experience_Level;

class TDC_Report_Experience_Type : public TDC_Report_Simple {
 public:
  static constexpr const char* Panel_Class_Name = "TDC_Report_Experience_Type";
  static constexpr std::int32_t Experience_Help_Section = 73;
  static constexpr TReport_Place Experience_Place{4, 167, 484, 134}, Steps_Place{4, 332, 484, 134};
  static constexpr std::int32_t Experience_Row_Height = 16;

  TDC_Report_Experience_Type(TXDirectX* direct_x, TDisplay_Class* owner_window,
                             THost_Form* main_form);
  ~TDC_Report_Experience_Type() override;

  void Show_Route(const TReport_Route& route);
  void Show_Item(std::uint16_t viewer, std::uint16_t subject, std::int32_t extra_a,
                 std::int32_t extra_b, std::int32_t experience_id, std::uint16_t level);
  std::string Get_Background_File() override;
  void Position_Children() override;

  const TShip_Experience_Level* Experience_Type() const { return f_experience; }
  TDC_List& Experience_List() const { return *f_experience_list; }

 protected:
  void Draw_Contents() override;

 private:
  void Fill_Steps();
  void Draw_Experience_Row(std::int32_t n, std::int32_t left, std::int32_t top);

  std::uint16_t f_viewer = 0, f_level = 0;
  std::int32_t f_experience_id = 0;
  TShip_Experience_Level* f_experience = nullptr;
  std::unique_ptr<TDC_List> f_experience_list;
  // The name and the description.
  std::array<TReport_Text, 2> f_texts{};
};

// The name of experience event kind n (1 to 13); empty outside.
std::string Experience_Effect_Name(int n);
