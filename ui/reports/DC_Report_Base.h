// TDC_Report_Base: the 492 x 638 base of every report panel. It holds the
// background picture its report class names (reloaded when the surfaces
// come back), and opens the further reports its panels ask for: through the
// report frame that shows the panel, or, standing in no frame, in up to
// three nested report frames of its own.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "ui/reports/DC_Report_Container.h"
#include "ui/toolkit/Display_Class.h"

class TXDirectDrawSurface;
class TDC_Dlg_Report_Frame;

class TDC_Report_Base : public TDisplay_Class {
 public:
  static constexpr std::int32_t Width = 492, Height = 638;
  static constexpr int Frame_Slots = 3;
  static constexpr const char* Frame_Name_Stem = "Dlg Report Frame Report Base ";
  static constexpr const char* Background_Suffix = "_f_dds_Background";
  static constexpr const char* Replaced_Background_Name = "TDC_Report_Base_f_dds_Background";

  // Creators call Load_Background_File once the report class is whole.
  TDC_Report_Base(TXDirectX* direct_x, std::string name_prefix, TDisplay_Class* owner_window,
                  THost_Form* main_form);
  ~TDC_Report_Base() override;

  // The panel's size never changes and it is never modal.
  void Set_Name_And_Position(const std::string& name, std::int32_t left, std::int32_t top);
  // Another picture in place of the background; none for an empty name or
  // a missing file.
  void Set_Background_File(const std::string& file);
  // Opens a further report, passed on unchanged to the outer frame when
  // there is one; a fourth nested frame of its own is not opened.
  void Open_Report_Frame(const TReport_Request& request);
  void Set_Report_Frame(TDC_Dlg_Report_Frame* frame) { f_outer_frame = frame; }

  std::int32_t Get_Width() override { return Width; }
  std::int32_t Get_Height() override { return Height; }
  bool Load_Surfaces() override;
  void Kill_Child_Control(const std::string& name) override;
  // The background, whole and unscaled at the panel's corner; report
  // classes draw their contents after it.
  void Draw_Control() override;

  // The background picture's full path, or empty for none.
  virtual std::string Get_Background_File() = 0;

  const std::string& Name_Prefix() const { return f_name_prefix; }
  TDC_Dlg_Report_Frame* Nested_Frame(int slot) const;

  std::unique_ptr<TXDirectDrawSurface> f_background;
  TDisplay_Class* f_owner_window = nullptr;
  TDC_Dlg_Report_Frame* f_outer_frame = nullptr;

 protected:
  // The background the report class names (the creation's last step).
  void Load_Background_File();

 private:
  void Free_Background();
  bool Create_Background(const std::string& file, const std::string& surface_name);

  std::string f_name_prefix;
  // Slots 1..3.
  std::array<std::unique_ptr<TDC_Dlg_Report_Frame>, Frame_Slots + 1> f_frames;
};
