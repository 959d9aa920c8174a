#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Progress.H>

#include "utilities/compressor/Squash_Stream.h"

enum class TFile_Dialog_Kind { Open, Save };

// Squashbox's window: two file fields, three buttons, a status line and a
// progress bar. The controls are public so the program and its tests can
// reach them by name.
class TForm1 : public Fl_Double_Window {
 public:
  // Shows an error's text in a message box and waits for the user.
  using TError_Box = std::function<void(const std::string& Text)>;
  // Lets the user pick a file, starting in Folder; nothing when cancelled.
  using TFile_Dialog =
      std::function<std::optional<std::string>(TFile_Dialog_Kind Kind, const std::string& Folder)>;

  TForm1();

  // Centres the window on the desktop before it first appears.
  void show() override;
  using Fl_Double_Window::show;

  void btn_getfromClick();
  void btn_gettoClick();
  void btn_compressClick();
  void btn_decompressClick();
  void btn_quitClick();

  // Both default to FLTK's own dialogs; tests put their own in.
  TError_Box Error_Box;
  TFile_Dialog File_Dialog;

  Fl_Box Label1;
  Fl_Input edt_from;
  Fl_Button btn_getfrom;
  Fl_Box Label2;
  Fl_Input edt_to;
  Fl_Button btn_getto;
  Fl_Box lbl_status;
  Fl_Progress ProgressBar;
  Fl_Button btn_compress;
  Fl_Button btn_decompress;
  Fl_Button btn_quit;

 private:
  void m_Run(TSquash_Mode Mode);
  void m_Set_Status(const std::string& Text);
};

// The program's main form.
extern std::unique_ptr<TForm1> Form1;

// The folder the running program was started from.
std::string Program_Folder();
