// TDC_Dlg_Game_Options: the dialog of this machine's own settings: frame
// rate, sound and music, the speeds of ships, scrolling and replays,
// autosave, set-up detail, help pop-ups, log lengths and the list windows'
// detail lines. Every opening reads the settings store again; the one
// button and Esc both store the choices, apply the volumes, start or stop
// the music when its setting changed, and close.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/toolkit/DC_Dlg_Base.h"

class TDC_Option_List;

class TDC_Dlg_Game_Options : public TDC_Dlg_Base {
 public:
  static constexpr const char* Window_Name = "Dlg Game Options";
  static constexpr std::int32_t Width = 462, Height = 566;
  static constexpr const char* Button_Name = "TDC_Dlg_Game_Options.Button 1";
  static constexpr const char* List_Name = "TDC_Dlg_Game_Options.Options List";
  static constexpr int Help_Section = 34;
  // The groups whose boxes stand for volumes, and the box that stands for off.
  static constexpr std::int32_t Sound_Group = 2, Music_Group = 3, Volume_Off_Box = 47;

  TDC_Dlg_Game_Options(TXDirectX* direct_x, THost_Form* main_form);
  ~TDC_Dlg_Game_Options() override;

  // ==== Overridden operations ====
  void Button_Clicked(const std::string& name) override;
  bool Handle_Key_Down(std::uint16_t& key, std::uint8_t shift) override;
  void Position_Children() override;

  // ==== Operations ====
  // Reads the settings store again and lists every group with its boxes.
  void Fill_Options();
  // Takes the boxes into the machine options, applies the volumes and the
  // music, and writes the settings store.
  void Store_Options();
  bool Validate() const { return true; }

  TDC_Option_List& Options_List() { return *f_list; }

 private:
  // Takes the group's first ticked box into its volume and switch; whether
  // the setting changed.
  bool m_store_volume_group(std::int32_t group);

  std::unique_ptr<TDC_Text_Button> f_button;
  std::unique_ptr<TDC_Option_List> f_list;
};
