#pragma once

// The viewer's main form: the choice of driver, video mode and 3-D device,
// the list of the current folder's text files and the Start button; on
// Start, the scene of the chosen ship set in its own window until it closes.

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The model's headers come before FLTK's, whose X headers define macros
// that clash with the model's names.
#include "utilities/hullscope/Viewer_Scene.h"

#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_File_Browser.H>
#include <FL/Fl_Group.H>

class TFrm_Main : public Fl_Double_Window {
 public:
  explicit TFrm_Main(const std::string& Program_Folder);
  ~TFrm_Main() override;

  void show() override;
  using Fl_Double_Window::show;

  // Shows a message in the application's box (tests put their own).
  std::function<void(const std::string& Text)> Error_Box;

  // A chosen file that holds no ship set starts nothing: the box says so
  // and the form stays for another choice.
  void btn_startClick();
  // Writes the sizes report, stops the scene and ends the program's loop.
  // After a refused start with no set shown since, no report is written:
  // the sizes file keeps what it held.
  void Close_Program();
  bool Finished() const { return m_finished; }
  // The program's exit code: 1 when the last start was refused, else 0.
  int Exit_Code() const { return m_set_refused ? 1 : 0; }
  bool Scene_Running() const { return m_scene && m_scene->Started() && !m_finished; }
  // Where the sizes report went, once written.
  const std::string& Sizes_File() const { return m_sizes_file; }
  TViewer_Scene* Scene() { return m_scene.get(); }

  Fl_Group Panel1;
  Fl_Box Label1;
  Fl_Choice cbDriver;
  Fl_Box Label2;
  Fl_Choice cbVideoMode;
  Fl_Box Label3;
  Fl_Choice cb3Ddevice;
  Fl_Box Label4;
  Fl_File_Browser FileListBox;
  Fl_Button btn_start;

 private:
  static void m_Idle(void* Data);
  void m_Frame();
  void m_Fill_Choice(Fl_Choice& Choice, const std::vector<std::string>& Texts);
  std::string m_Chosen_File() const;

  std::unique_ptr<TViewer_Scene> m_scene;
  std::chrono::steady_clock::time_point m_last_tick;
  bool m_finished = false;
  bool m_idle_installed = false;
  bool m_set_refused = false;
  std::string m_sizes_file;
  std::string m_caption = Viewer_Caption;
};
