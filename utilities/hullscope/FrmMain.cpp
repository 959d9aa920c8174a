// The viewer's main form and the scene it starts.
// The model's headers come before FLTK's, whose X headers define macros
// that clash with the model's names.
#include "core/Global_Random.h"
#include "utilities/hullscope/Viewer_Sizes.h"

#include "utilities/hullscope/FrmMain.h"

#include <FL/Fl.H>
#include <FL/filename.H>
#include <FL/fl_ask.H>

namespace {

// Runs the form and, after Start, the frame loop of the scene it owns. The constructor builds the
// scene and fills the three choices from its texts. btn_startClick passes the chosen indexes and
// file to the scene, hides the form and installs m_Idle, through which FLTK calls m_Frame to
// handle keys and draw. Closing the form, losing the scene's window or a closing key leads to
// Close_Program, which sets m_finished for the program's loop to see. m_set_refused carries a
// refused start over to the report and the exit code.
constexpr int Form_Text_Size = 11;
// How many of the load's error lines the box shows under its message.
constexpr std::size_t Form_Shown_Problems = 10;

// A menu item's text shown as it stands ("/", "\", "&" and "_" are not menu syntax).
std::string Form_Menu_Text(const std::string& text) {
  // Puts a backslash before each special character: "A/B" becomes "A\/B", where the bare text
  // would make a submenu A holding B.
  std::string result;
  for (char c : text) {
    if (c == '/' || c == '\\' || c == '&' || c == '_') result += '\\';
    result += c;
  }
  return result;
}

void Form_Label(Fl_Box& label) {
  label.align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
  label.labelsize(Form_Text_Size);
}

void Form_Show_Error_Box(const std::string& text) {
  // The text goes in as an argument because fl_alert reads its first parameter as a printf format;
  // a "%" in a file name stays plain.
  fl_alert("%s", text.c_str());
}

// Closing the form is closing the program, with its report.
void Form_Close_Window(Fl_Widget* window, void*) {
  static_cast<TFrm_Main*>(window)->Close_Program();
}

}  // namespace

TFrm_Main::TFrm_Main(const std::string& Program_Folder)
    : Fl_Double_Window(392, 555, Viewer_Caption),
      Error_Box(Form_Show_Error_Box),
      Panel1(0, 0, 392, 555),
      Label1(8, 16, 60, 13, "Driver"),
      cbDriver(8, 32, 209, 21),
      Label2(8, 56, 80, 13, "Video Mode"),
      cbVideoMode(8, 72, 209, 21),
      Label3(8, 96, 80, 13, "3D Device"),
      cb3Ddevice(8, 112, 209, 21),
      Label4(8, 144, 80, 13, "Set To View"),
      FileListBox(8, 160, 369, 329),
      btn_start(8, 496, 201, 49, "&Start") {
  // FLTK adds new widgets to the group still open, so the members built after Panel1 became its
  // children. Both groups are closed here, the panel first, so that later widgets do not land in
  // them.
  Panel1.end();
  end();
  callback(Form_Close_Window);
  cursor(FL_CURSOR_CROSS);
  for (Fl_Box* label : {&Label1, &Label2, &Label3, &Label4}) Form_Label(*label);
  for (Fl_Choice* choice : {&cbDriver, &cbVideoMode, &cb3Ddevice}) choice->textsize(Form_Text_Size);
  FileListBox.type(FL_HOLD_BROWSER);
  FileListBox.textsize(Form_Text_Size);
  FileListBox.filetype(Fl_File_Browser::FILES);
  FileListBox.filter("*.txt");
  FileListBox.load(".", fl_casealphasort);
  // The list names the folder's files alone.
  for (int Line = FileListBox.size(); Line >= 1; --Line) {
    const std::string Text = FileListBox.text(Line) ? FileListBox.text(Line) : "";
    // FLTK lists folders with a trailing slash. Running from the last line up keeps a removal from
    // shifting lines still to be checked.
    if (Text.empty() || Text.back() == '/') FileListBox.remove(Line);
  }
  btn_start.labelsize(Form_Text_Size);
  btn_start.callback(
      [](Fl_Widget*, void* Data) { static_cast<TFrm_Main*>(Data)->btn_startClick(); }, this);
  size_range(w(), h(), w(), h());

  Set_Display_Random_Seed(
      static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  m_scene = std::make_unique<TViewer_Scene>(Program_Folder);
  m_scene->Load_Effects();
  m_Fill_Choice(cbDriver, m_scene->Driver_Texts());
  m_Fill_Choice(cbVideoMode, m_scene->Video_Mode_Texts());
  m_Fill_Choice(cb3Ddevice, m_scene->Device_Texts());
  // Replaces the first entry, set by m_Fill_Choice, with the last. FLTK's size() counts the
  // closing empty item too: three devices give 4, so the index is 2.
  if (cb3Ddevice.size() > 1) cb3Ddevice.value(cb3Ddevice.size() - 2);
}

TFrm_Main::~TFrm_Main() {
  // The idle callback holds this pointer and draws through m_scene, so it goes before either is
  // destroyed.
  if (m_idle_installed) Fl::remove_idle(m_Idle, this);
  m_scene.reset();
}

void TFrm_Main::show() {
  if (!shown()) {
    int X, Y, W, H;
    Fl::screen_work_area(X, Y, W, H);
    position(X + (W - w()) / 2, Y + (H - h()) / 2);
  }
  Fl_Double_Window::show();
}

void TFrm_Main::m_Fill_Choice(Fl_Choice& Choice, const std::vector<std::string>& Texts) {
  Choice.clear();
  for (const std::string& Text : Texts) Choice.add(Form_Menu_Text(Text).c_str());
  if (!Texts.empty()) Choice.value(0);
}

std::string TFrm_Main::m_Chosen_File() const {
  // Browser lines count from 1; 0 means no selection and gives an empty name.
  const int Line = FileListBox.value();
  if (Line < 1 || !FileListBox.text(Line)) return {};
  return FileListBox.text(Line);
}

void TFrm_Main::btn_startClick() {
  const std::string File = m_Chosen_File();
  if (File.empty() || !m_scene || !m_scene->Has_Display() || m_scene->Started()) return;
  std::vector<std::string> Problems;
  // A choice with nothing selected has the value -1, which max turns into index 0.
  const TViewer_Start Started =
      m_scene->Start(std::max(0, cbVideoMode.value()), std::max(0, cbDriver.value()),
                     std::max(0, cb3Ddevice.value()), File, Problems);
  if (Started == TViewer_Start::Not_A_Class_File) {
    m_set_refused = true;
    std::string Text = Viewer_Not_A_Class_File_Text(File);
    for (std::size_t Line = 0; Line < std::min<std::size_t>(Problems.size(), Form_Shown_Problems);
         ++Line)
      Text += "\n" + Problems[Line];
    Error_Box(Text);
    return;
  }
  if (Started != TViewer_Start::Started) return;
  // A good start after a refused one brings back exit code 0 and the sizes report.
  m_set_refused = false;
  Panel1.hide();
  // The scene's own window takes the form's place.
  hide();
  // Set before the first idle call, so that the first frame's time counts from the start of the
  // scene.
  m_last_tick = std::chrono::steady_clock::now();
  Fl::add_idle(m_Idle, this);
  m_idle_installed = true;
}

void TFrm_Main::m_Idle(void* Data) {
  static_cast<TFrm_Main*>(Data)->m_Frame();
}

void TFrm_Main::m_Frame() {
  std::vector<int> Keys;
  bool Open = m_scene->Poll_Keys(Keys);
  // Every polled key is handled, even after one that closes; no frame is drawn once Open is false.
  for (int Key : Keys)
    if (m_scene->Key_Down(Key) == TViewer_Key_Result::Close) Open = false;
  if (!Open) {
    Close_Program();
    return;
  }
  const auto Now = std::chrono::steady_clock::now();
  const double Elapsed = std::chrono::duration<double, std::milli>(Now - m_last_tick).count();
  m_last_tick = Now;
  m_scene->Draw_Frame(Elapsed);
}

void TFrm_Main::Close_Program() {
  // A second call returns here, so the report is written once.
  if (m_finished) return;
  if (m_idle_installed) {
    Fl::remove_idle(m_Idle, this);
    m_idle_installed = false;
  }
  const TViewer_Models None;
  if (!m_set_refused)
    m_sizes_file = Viewer_Write_Sizes(m_scene ? m_scene->State().Models : None, "");
  if (!m_set_refused && m_sizes_file != Viewer_Sizes_File_Name) {
    // Not in the current folder: the caption says where it went.
    m_caption = std::string(Viewer_Caption) + " - " + Viewer_Sizes_File_Name + " written to " +
                (m_sizes_file.empty() ? std::string("nowhere") : m_sizes_file);
    copy_label(m_caption.c_str());
    if (m_scene) m_scene->Set_Caption(m_caption);
    std::printf("%s\n", m_caption.c_str());
  }
  if (m_scene) m_scene->Stop();
  m_finished = true;
  hide();
}
