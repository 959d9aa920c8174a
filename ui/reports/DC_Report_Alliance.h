// TDC_Report_Alliance: the report of one alliance: its banner, name,
// founding date and member count, then one block per member: the member's
// banner and name, its races, the technologies the viewing empire knows
// that member to have, and its history.
#pragma once

#include <array>

#include "ui/reports/DC_Report_Simple.h"

class TDC_List;

class TDC_Report_Alliance : public TDC_Report_Simple {
 public:
  static constexpr const char* Panel_Class_Name = "TDC_Report_Alliance";
  static constexpr std::int32_t Alliance_Help_Section = 115;
  // The row keys of the members list.
  static constexpr const char *Plain_Row = "0", *Banner_Row = "1", *Heading_Row = "2",
                              *Technology_Row = "3";

  TDC_Report_Alliance(TXDirectX* direct_x, TDisplay_Class* owner_window, THost_Form* main_form);
  ~TDC_Report_Alliance() override;

  void Show_Route(const TReport_Route& route);
  void Show_Item(std::uint16_t viewer, std::uint16_t subject, std::uint8_t show_all,
                 std::int32_t extra_a, std::int32_t extra_b, std::int32_t alliance_id,
                 std::uint16_t key);
  std::string Get_Background_File() override;
  // The alliance report keeps the plain panel's mouse handling.
  void Handle_Mouse_Down(std::int32_t button, std::uint8_t shift, std::int32_t x,
                         std::int32_t y) override {
    TDisplay_Class::Handle_Mouse_Down(button, shift, x, y);
  }
  void Position_Children() override;

  TDC_List& Members_List() const { return *f_members; }
  // Draws a row of the members list by its key.
  void Draw_Member_Row(std::int32_t left, std::int32_t top, const std::string& text,
                       const std::string& key);

 protected:
  void Draw_Contents() override;

 private:
  void Add_Member_Block(std::uint16_t member_id);

  std::uint16_t f_viewer = 0, f_key = 0;
  std::uint8_t f_show_all = 0;
  std::int32_t f_alliance_id = 0;
  std::unique_ptr<TDC_List> f_members;
  // Every member's technology rows, one query per member; a technology
  // row's text is its position here.
  std::vector<std::string> f_tech_names, f_tech_values;
  // The name, the founding date and the member count.
  std::array<TReport_Text, 3> f_texts{};
};
