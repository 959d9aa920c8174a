// TDC_Dlg_Select_Rules: the pick-list of an alliance's rules: its name, its
// logo picked from a grid of the alliance logo pictures, and for each of the
// 27 rules whether it applies and which choice. It edits a copy; the caller
// takes the copy when the result is 2.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "empire/Politics_AllianceRules.h"
#include "ui/windows/diplomacy/DC_Dlg_Select_Terms.h"

class TDC_Image_List;
class TXDirectDrawSurface;

class TDC_Dlg_Select_Rules : public TDC_Dlg_Select_Terms {
 public:
  static constexpr const char* Window_Name = "Dlg Select Rules";
  static constexpr int Help_Group = 97;
  static constexpr std::int32_t Alliance_Names_Kind = 14;

  TDC_Dlg_Select_Rules(TXDirectX* direct_x, THost_Form* main_form);
  ~TDC_Dlg_Select_Rules() override;

  void Setup(const TAlliance_Rules& rules);
  const TAlliance_Rules& Get_Rules() const { return f_rules; }
  void Load_Rules_List();
  // The logo files listed, in the grid's order (paths as found).
  const std::vector<std::string>& Logo_Files() const { return f_logo_files; }
  TDC_Image_List& Logo_List() { return *f_logos; }
  bool Load_Surfaces() override;
  // The frame, then the chosen logo beside its label.
  void Draw_Control() override;

 protected:
  TRefusal Check_Input() const override;
  void Apply_Choices() override;
  void Position_Own_Controls() override;

 private:
  void m_load_logo_pictures();
  void m_draw_logo(std::int32_t index, std::int32_t x, std::int32_t y, bool selected, bool hovered);

  std::unique_ptr<TDC_Image_List> f_logos;
  std::vector<std::string> f_logo_files;                         // logo n at n - 1
  std::vector<std::unique_ptr<TXDirectDrawSurface>> f_pictures;  // logo n at n - 1
  TAlliance_Rules f_rules;
};
