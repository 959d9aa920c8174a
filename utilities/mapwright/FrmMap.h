#pragma once

// Mapwright's window: the quadrant map drawing, the status line, the game
// type choice and the button that loads and compiles a text map; and the
// window that lists a map's errors.

#include <functional>
#include <memory>
#include <optional>
#include <string>

// The model's headers come before FLTK's, whose X headers define macros
// that clash with the model's names.
#include "utilities/mapwright/Map_Compiler.h"

#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Text_Buffer.H>
#include <FL/Fl_Text_Display.H>
#include <FL/Fl_Widget.H>

class TFrm_Map;

// The paint box: draws the form's drawing of the map.
class TMap_Paint_Box : public Fl_Widget {
 public:
  TMap_Paint_Box(int X, int Y, int W, int H, TFrm_Map& Form);
  void draw() override;

 private:
  TFrm_Map& m_form;
};

// The error list: a read-only text filling the window above a panel with
// the Close button.
class TDlg_Map_Error_List : public Fl_Double_Window {
 public:
  TDlg_Map_Error_List();
  void btn_CloseClick();
  void Fill(const TMap_Compiler::TLines& Lines, const std::string& Title,
            const std::string& Map_Path);
  // The lines under the title alone (a loader's report).
  void Fill_Report(const std::string& Title, const TMap_Compiler::TLines& Lines);

  Fl_Text_Buffer Text;
  Fl_Text_Display memo;
  Fl_Group Panel1;
  Fl_Button btn_Close;
};

class TFrm_Map : public Fl_Double_Window {
 public:
  // Lets the user pick a text map, starting in Folder with the filter;
  // nothing when cancelled.
  using TOpen_Dialog = std::function<std::optional<std::string>(
      const std::string& Folder, const std::string& Default_Extension, const std::string& Filter)>;
  // Shows the error list modally; tests put their own in.
  using TError_List = std::function<void(const TMap_Compiler::TLines& Lines,
                                         const std::string& Title, const std::string& Map_Path)>;

  explicit TFrm_Map(const std::string& Program_Folder);
  ~TFrm_Map() override;

  void show() override;
  using Fl_Double_Window::show;

  void btn_loadClick();
  void pnt_mapPaint();

  TOpen_Dialog OpenDialog1;
  TError_List Error_List;
  // Shows what a failing game data loader reports (title and lines); the
  // window's own host sends the loaders' reports here while it is open.
  std::function<void(const std::string& Title, const TMap_Compiler::TLines& Lines)> Loader_Errors;

  TMap_Paint_Box pnt_map;
  Fl_Box lbl_status;
  Fl_Box Label1;
  Fl_Choice cmb_gametype;
  Fl_Button btn_load;

  TMap_Compiler& Compiler() { return *m_compiler; }
  // The text map chosen last (empty until one is).
  const std::string& Get_File_Name() const { return m_file_name; }

 private:
  void m_Set_Status(const std::string& Text);
  void m_Fill_Game_Types();

  std::unique_ptr<TMap_Compiler> m_compiler;
  std::string m_file_name;
};

// Shows the lines in a new error list window and waits until it is closed.
void Show_Map_Error_List(const TMap_Compiler::TLines& Lines, const std::string& Title,
                         const std::string& Map_Path);
// Shows a loader's report in a new error list window and waits until it is closed.
void Show_Map_Loader_Report(const std::string& Title, const TMap_Compiler::TLines& Lines);
