/*
 * Runs a small window that takes a source and a target path and has Squash_File compress or
 * decompress from one to the other. The browse buttons fill the two fields through File_Dialog,
 * and m_Run reads the fields when a work button is clicked, so typed and picked paths are treated
 * alike. The answer comes back as a TSquash_Result, which m_Run turns into a message box or a
 * status text. The work runs inside the click handler, so the window handles no events until
 * Squash_File returns.
 */
#include "utilities/compressor/FrmMain.h"

#include <filesystem>
#include <system_error>

#include <FL/Fl.H>
#include <FL/Fl_Native_File_Chooser.H>
#include <FL/fl_ask.H>

std::unique_ptr<TForm1> Form1;

namespace {

namespace fs = std::filesystem;

constexpr int Text_Size = 11;

void Show_Error_Box(const std::string& Text) {
  fl_alert("%s", Text.c_str());
}

std::optional<std::string> Pick_File(TFile_Dialog_Kind Kind, const std::string& Folder) {
  Fl_Native_File_Chooser Chooser(Kind == TFile_Dialog_Kind::Open
                                     ? Fl_Native_File_Chooser::BROWSE_FILE
                                     : Fl_Native_File_Chooser::BROWSE_SAVE_FILE);
  if (!Folder.empty()) Chooser.directory(Folder.c_str());
  if (Chooser.show() != 0 || Chooser.filename() == nullptr || *Chooser.filename() == '\0')
    return std::nullopt;
  return std::string(Chooser.filename());
}

// Escape does not close the window; only the close box and Quit do.
void Close_Window(Fl_Widget* Window, void*) {
  // FLTK runs a window's callback for Escape too, as a shortcut event, which tells it apart from a
  // click on the close box.
  if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape) return;
  Window->hide();
}

template <void (TForm1::*Handler)()>
void Bind(Fl_Widget& Control, TForm1* Form) {
  // FLTK takes a plain function pointer and one data pointer. A lambda without captures converts
  // to the first, so the handler comes in as a template argument and the form travels as the data.
  Control.callback([](Fl_Widget*, void* Data) { (static_cast<TForm1*>(Data)->*Handler)(); }, Form);
}

void Style_Label(Fl_Box& Label) {
  Label.align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
  Label.labelsize(Text_Size);
}

}  // namespace

// The controls are members, created inside the window's own group in the
// order they are declared.
TForm1::TForm1()
    : Fl_Double_Window(476, 215, "OVX Compressor"),
      Error_Box(Show_Error_Box),
      File_Dialog(Pick_File),
      Label1(16, 16, 23, 13, "From"),
      edt_from(72, 16, 353, 21),
      btn_getfrom(432, 16, 25, 25, "..."),
      Label2(16, 48, 13, 13, "To"),
      edt_to(72, 48, 353, 21),
      btn_getto(432, 48, 25, 25, "..."),
      lbl_status(16, 88, 441, 13),
      ProgressBar(16, 112, 441, 25),
      btn_compress(16, 160, 137, 41, "&Compress"),
      btn_decompress(160, 160, 137, 41, "&Decompress"),
      btn_quit(328, 160, 137, 41, "&Quit") {
  // Closes the group that the window's constructor opened, so widgets made later do not become its
  // children.
  end();
  callback(Close_Window);
  Style_Label(Label1);
  Style_Label(Label2);
  Style_Label(lbl_status);
  // The status line paints its own background, so a shorter text hides a longer one.
  lbl_status.box(FL_FLAT_BOX);
  lbl_status.align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE | FL_ALIGN_CLIP);
  for (Fl_Input* Edit : {&edt_from, &edt_to}) Edit->textsize(Text_Size);
  for (Fl_Button* Button : {&btn_getfrom, &btn_getto, &btn_compress, &btn_decompress, &btn_quit})
    Button->labelsize(Text_Size);
  ProgressBar.minimum(0);
  ProgressBar.maximum(100);
  ProgressBar.value(0);
  ProgressBar.selection_color(fl_rgb_color(0, 0, 128));
  Bind<&TForm1::btn_getfromClick>(btn_getfrom, this);
  Bind<&TForm1::btn_gettoClick>(btn_getto, this);
  Bind<&TForm1::btn_compressClick>(btn_compress, this);
  Bind<&TForm1::btn_decompressClick>(btn_decompress, this);
  Bind<&TForm1::btn_quitClick>(btn_quit, this);
  size_range(w(), h(), w(), h());
}

void TForm1::show() {
  if (!shown()) {
    int X, Y, W, H;
    Fl::screen_work_area(X, Y, W, H);
    // On a work area of 1920 by 1040 at 0, 0 this gives 722, 412. A window already on screen stays
    // where the user put it.
    position(X + (W - w()) / 2, Y + (H - h()) / 2);
  }
  Fl_Double_Window::show();
}

void TForm1::btn_getfromClick() {
  if (const auto Path = File_Dialog(TFile_Dialog_Kind::Open, Program_Folder()))
    edt_from.value(Path->c_str());
}

void TForm1::btn_gettoClick() {
  // "/data/a.bin" gives "/data". An empty source field gives an empty folder, and Pick_File then
  // sets no starting folder.
  const std::string Folder = fs::path(edt_from.value()).parent_path().string();
  if (const auto Path = File_Dialog(TFile_Dialog_Kind::Save, Folder)) edt_to.value(Path->c_str());
}

void TForm1::btn_compressClick() {
  m_Run(TSquash_Mode::Compress);
}

void TForm1::btn_decompressClick() {
  m_Run(TSquash_Mode::Decompress);
}

void TForm1::btn_quitClick() {
  hide();
}

void TForm1::m_Run(TSquash_Mode Mode) {
  ProgressBar.value(0);
  m_Set_Status("");
  const std::string From = edt_from.value();
  const std::string To = edt_to.value();
  const std::string Name = "\"" + fs::path(From).filename().string() + "\"";
  std::error_code Error;
  // With an error code passed in, a failed lookup answers false instead of throwing; folders and
  // an empty field end here too.
  if (!fs::is_regular_file(From, Error)) {
    m_Set_Status("Error: File not found: " + Name);
    return;
  }
  m_Set_Status(Mode == TSquash_Mode::Compress ? "Compressing..." : "Decompressing...");
  // Lets FLTK draw the new status now, since nothing is redrawn while Squash_File runs.
  Fl::check();

  const TSquash_Result Result = Squash_File(From, To, Mode);
  switch (Result.Outcome) {
    case TSquash_Outcome::Open_Failed:
      Error_Box(Result.Message);
      return;
    case TSquash_Outcome::Work_Failed:
      m_Set_Status(Result.Message);
      return;
    case TSquash_Outcome::Not_Compressed:
      m_Set_Status("Error: " + Name + " is not a compressed file.");
      return;
    case TSquash_Outcome::Damaged:
      m_Set_Status("Error: " + Name + " is a damaged compressed file (" + Result.Message + ").");
      return;
    case TSquash_Outcome::Done:
      m_Set_Status("Complete.");
      ProgressBar.value(100);
      return;
  }
}

void TForm1::m_Set_Status(const std::string& Text) {
  // The label needs its own copy, because callers often pass a temporary text that is gone after
  // the call.
  lbl_status.copy_label(Text.c_str());
  lbl_status.redraw();
}

std::string Program_Folder() {
  std::error_code Error;
  // On Linux this link names the running executable. When it cannot be read the answer is empty,
  // which Pick_File takes as no starting folder.
  const fs::path Program = fs::read_symlink("/proc/self/exe", Error);
  return Error ? std::string() : Program.parent_path().string();
}
