// TDC_Dlg_Login: the small modal dialog in which a player gives the
// empire's password before playing it (mode 1), any player or the game
// master logs in to a loaded game (mode 2), the host ticks the players the
// computer plays (mode 3) or gives a player a new password (mode 4).
// Passwords are compared exactly, letter case included, by their hashes;
// the fourth wrong password closes the dialog with failure.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/toolkit/DC_Dlg_Base.h"

class TDC_EditText;
class TDC_Option_List;
class TEmpire;

class TDC_Dlg_Login : public TDC_Dlg_Base {
 public:
  static constexpr const char* Window_Name = "Dlg Login";
  static constexpr const char* Button_1_Name = "TDC_Dlg_Login.Button 1";
  static constexpr const char* Button_2_Name = "TDC_Dlg_Login.Button 2";
  static constexpr const char* List_Name = "TDC_Dlg_Login.Players List";
  static constexpr const char* Password_Name = "TDC_Dlg_Login.Password Edit";
  static constexpr std::int32_t Width = 462, Height = 566;
  static constexpr std::int32_t Game_Master = 9999;
  // Wrong passwords the dialog takes before it closes.
  static constexpr std::int32_t Attempts_Allowed = 3;
  static constexpr int Text_Font = 38;

  TDC_Dlg_Login(TXDirectX* direct_x, THost_Form* main_form);
  ~TDC_Dlg_Login() override;

  // Mode 1 for the player's empire; modes 3 and 4 for the host.
  void Set_Player_Login(std::int32_t player);
  void Set_Computer_Players();
  void Set_Password_Reset();

  std::uint8_t Get_Mode() const { return f_mode; }
  bool Get_Success() const { return f_success; }
  std::int32_t Get_Empire_Number() const { return f_empire_number; }
  std::int32_t Get_Failed_Attempts() const { return f_failed_attempts; }
  bool Password_Needed() const { return f_password_needed; }
  // The reset code shown to the host by the last press of button 2 in
  // mode 4; empty once the message has gone.
  const std::string& Shown_Reset_Code() const { return f_shown_code; }

  void Button_Clicked(const std::string& name) override;
  bool Handle_Key_Down(std::uint16_t& key, std::uint8_t shift) override;
  void Position_Children() override;

  TDC_Option_List& Players_List() { return *f_list; }
  TDC_EditText& Password_Box() { return *f_password; }
  TDC_Text_Button& Button(int n) { return n == 1 ? *f_button_1 : *f_button_2; }

 protected:
  void Draw_Texts(TXDirectDrawBasicSurface& canvas) override;

 private:
  void m_Fill_List();
  void m_Draw_Item(std::int32_t x, std::int32_t y, const std::string& text, const std::string& key);
  void m_Button_1();
  void m_Button_2();
  void m_Refuse();
  void m_Log_In(std::int32_t number);
  void m_Reset_Password();
  void m_Set_Host_Help(std::int32_t title, std::int32_t button_1, std::int32_t button_2,
                       std::int32_t list);
  std::int32_t m_Chosen() const;
  std::string m_Status_Text() const;

  std::unique_ptr<TDC_Text_Button> f_button_1, f_button_2;
  std::unique_ptr<TDC_Option_List> f_list;
  std::unique_ptr<TDC_EditText> f_password;
  std::uint8_t f_mode = 2;
  std::int32_t f_player = 0;
  bool f_password_needed = true;
  bool f_success = false;
  std::int32_t f_empire_number = 0;
  std::int32_t f_failed_attempts = 0;
  std::string f_shown_code;
};
