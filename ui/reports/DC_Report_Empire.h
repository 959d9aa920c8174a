// TDC_Report_Empire: the report of one empire: its banner, its names and
// its government (fetched at each draw, so a renamed empire shows its new
// names at once), its races as pictures that open their race reports, its
// abilities, the technologies the viewing empire knows it to have, and its
// history.
#pragma once

#include "ui/reports/DC_Report_Simple.h"

class TDC_Image_List;
class TDC_List;
class TDC_MultiLine_EditText;
class TEmpire;

class TDC_Report_Empire : public TDC_Report_Simple {
 public:
  static constexpr const char* Panel_Class_Name = "TDC_Report_Empire";
  static constexpr std::int32_t Empire_Help_Section = 72;
  static constexpr std::uint8_t Race_Report_Kind = 22;

  TDC_Report_Empire(TXDirectX* direct_x, TDisplay_Class* owner_window, THost_Form* main_form);
  ~TDC_Report_Empire() override;

  void Show_Route(const TReport_Route& route);
  void Show_Item(std::uint16_t viewer, std::uint16_t subject, std::uint8_t show_all,
                 std::int32_t extra_a, std::int32_t extra_b, std::int32_t empire_id,
                 std::uint16_t key);
  std::string Get_Background_File() override;
  // The banner takes no clicks.
  void Handle_Mouse_Down(std::int32_t, std::uint8_t, std::int32_t, std::int32_t) override {}
  void Position_Children() override;
  // A chosen races cell: the race report of its race; nothing for an empty
  // cell.
  void Race_Cell_Selected(std::int32_t race_id);

  TDC_Image_List& Races_List() const { return *f_races; }
  TDC_List& Technologies_List() const { return *f_technologies; }
  TDC_MultiLine_EditText& History_Edit() const { return *f_history; }

 protected:
  void Draw_Contents() override;

 private:
  void Draw_Race_Cell(std::int32_t left, std::int32_t top, std::int32_t race_id, bool selected);
  void Draw_Technology_Row(std::int32_t left, std::int32_t top, std::int32_t width,
                           const std::string& text, const std::string& key);

  std::uint16_t f_viewer = 0, f_key = 0;
  std::uint8_t f_show_all = 0;
  std::int32_t f_empire_id = 0;
  std::unique_ptr<TDC_Image_List> f_races;
  std::unique_ptr<TDC_List> f_technologies;
  std::unique_ptr<TDC_MultiLine_EditText> f_history;
};

// What the viewing empire knows of the empire's technologies: the name of
// each tech area it believes the empire to have reached and the level (its
// own levels exactly); empty without an estimate.
struct TKnown_Tech_Levels {
  std::vector<std::string> Names, Values;
};
TKnown_Tech_Levels Report_Known_Tech_Levels(std::uint16_t viewer, std::int32_t empire_id);

// The report-list settings the empire, race and alliance panels give their
// lists: the page shows through, no hover bar, no selection colour.
void Report_Plain_List_Settings(TDC_List& list, const std::string& name, const TReport_Place& place,
                                std::int32_t left, std::int32_t top);
// A display-only text box: no caret, no typing, never focused.
void Report_Display_Only_Edit(TDC_MultiLine_EditText& edit);
