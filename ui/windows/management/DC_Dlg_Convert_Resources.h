// TDC_Dlg_Convert_Resources: the dialog in which the player builds, for one
// object, a list of resource conversions: an amount of one of the three
// resources turned into another, less the object's loss percentage. The
// step one click adds or removes is kept in the current player's options.
// It changes nothing in the game; with OK the opener turns every conversion
// into an order of the object.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/toolkit/DC_Dlg_Base.h"

class TDC_Header_Bar;
class TDC_List;

class TDC_Dlg_Convert_Resources : public TDC_Dlg_Base {
 public:
  static constexpr const char* Window_Name = "Dlg Convert Resources";
  static constexpr std::int32_t Width = 818, Height = 760;
  static constexpr const char* OK_Button_Name = "TDC_Dlg_Convert_Resources.Button 1";
  static constexpr const char* Cancel_Button_Name = "TDC_Dlg_Convert_Resources.Button 2";
  static constexpr const char* Convert_Button_Name = "TDC_Dlg_Convert_Resources.Button Convert";
  static constexpr const char* Unconvert_Button_Name = "TDC_Dlg_Convert_Resources.Button Unconvert";
  static constexpr const char* Minus_Button_Name = "TDC_Dlg_Convert_Resources.Arrow Button Minus";
  static constexpr const char* Plus_Button_Name = "TDC_Dlg_Convert_Resources.Arrow Button Plus";
  static constexpr const char* From_Header_Name = "TDC_Dlg_Convert_Resources.From Header";
  static constexpr const char* To_Header_Name = "TDC_Dlg_Convert_Resources.To Header";
  static constexpr const char* From_List_Name = "TDC_Dlg_Convert_Resources.From List";
  static constexpr const char* To_List_Name = "TDC_Dlg_Convert_Resources.To List";
  static constexpr std::int32_t Largest_Step = 10000000, Largest_Amount = 99999999;
  static constexpr int Help_Group = 26;

  // One conversion: from resource, amount, to resource, result.
  struct TConversion {
    std::int32_t From = 0, Amount = 0, To = 0, Result = 0;
    bool operator==(const TConversion&) const = default;
  };

  TDC_Dlg_Convert_Resources(TXDirectX* direct_x, THost_Form* main_form);
  // Writes the step back to the current player's options.
  ~TDC_Dlg_Convert_Resources() override;

  // The loss comes from the object's highest ability 127 at its place, held
  // to 0..100; 0 when the object does not exist.
  void Setup(std::int32_t object_id, const std::string& title);
  // The four lists in this parameter order, entry n for conversion n.
  void Get_Conversions(std::vector<std::int32_t>& from, std::vector<std::int32_t>& to,
                       std::vector<std::int32_t>& amounts,
                       std::vector<std::int32_t>& results) const;
  const std::vector<TConversion>& Conversions() const { return f_conversions; }
  bool OK() const { return f_ok; }
  std::int32_t Loss() const { return f_loss; }
  std::int32_t Step() const { return f_step; }
  // What an amount gives after the loss.
  static std::int32_t Result_Of(std::int32_t amount, std::int32_t loss);

  void Fill_Lists();
  void Convert_Clicked(const std::string& name);
  void Arrow_Clicked(const std::string& name);
  void Draw_Item(const std::string& text, const std::string& key, bool highlighted, std::int32_t x,
                 std::int32_t y);

  void Button_Clicked(const std::string& name) override;
  bool Handle_Key_Down(std::uint16_t& key, std::uint8_t shift) override;
  void Position_Children() override;

  TDC_List& From_List() { return *f_from_list; }
  TDC_List& To_List() { return *f_to_list; }

 protected:
  void Draw_Texts(TXDirectDrawBasicSurface& canvas) override;

 private:
  std::unique_ptr<TDC_List> m_make_list(const char* name, int help);
  std::unique_ptr<TDC_Header_Bar> m_make_header(const char* name, std::uint16_t icon, int caption,
                                                int help, std::int32_t x);

  std::unique_ptr<TDC_Text_Button> f_ok_button, f_cancel_button, f_convert_button,
      f_unconvert_button;
  std::unique_ptr<TDC_Button> f_minus_button, f_plus_button;
  std::unique_ptr<TDC_Header_Bar> f_from_header, f_to_header;
  std::unique_ptr<TDC_List> f_from_list, f_to_list;
  std::vector<TConversion> f_conversions;
  std::int32_t f_object_id = 0;
  std::int32_t f_loss = 0;
  std::int32_t f_step = 1;
  bool f_ok = false;
};
