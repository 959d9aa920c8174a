// Mapwright's window and its error list, over the map compiler.
// The model's headers come before FLTK's, whose X headers define macros
// that clash with the model's names.
#include "core/Global_Formats.h"
#include "core/Host_Interface.h"
#include "platform/Game_Files.h"
#include "rules/Datafile_Main_Strings.h"
#include "utilities/mapwright/Map_Records.h"

#include "utilities/mapwright/FrmMap.h"

#include <FL/Fl.H>
#include <FL/Fl_Native_File_Chooser.H>
#include <FL/fl_draw.H>

namespace {

// Puts a window over the map compiler: one button click loads the game data, asks for a text map,
// compiles it and frees the data again. The compiler reaches the window through the Show_Status,
// Show_Errors and Repaint callbacks that the constructor fills in, while loader reports arrive
// through the installed host and Loader_Errors. Drawing goes the other way: redraw marks the paint
// box, and FLTK then calls its draw, which reads the compiler's list of drawn systems. Error lists
// run their own event loop, so showing one holds up the caller until it is closed.
constexpr int Map_Text_Size = 11;

// The filter's "name|mask|name|mask" pairs as the file chooser takes them.
std::string Map_Chooser_Filter(const std::string& filter) {
  // Even fields end in a tab and odd ones in a newline: "Maps|*.txt" becomes "Maps", tab, "*.txt",
  // newline.
  std::string result;
  std::size_t start = 0;
  int field = 0;
  while (start <= filter.size()) {
    // Without a further bar, find gives npos; min turns that into the text's end, so the last
    // field is taken too and the next start lies past the end.
    const std::size_t bar = std::min(filter.find('|', start), filter.size());
    result += filter.substr(start, bar - start);
    result += field++ % 2 == 0 ? "\t" : "\n";
    start = bar + 1;
  }
  return result;
}

std::optional<std::string> Map_Pick_File(const std::string& folder, const std::string&,
                                         const std::string& filter) {
  Fl_Native_File_Chooser chooser(Fl_Native_File_Chooser::BROWSE_FILE);
  chooser.directory(folder.c_str());
  chooser.filter(Map_Chooser_Filter(filter).c_str());
  // FLTK's show answers 0 for a pick, 1 for cancel and -1 for an error; the last two both come
  // back as nothing picked.
  if (chooser.show() != 0 || chooser.filename() == nullptr || *chooser.filename() == '\0')
    return std::nullopt;
  return std::string(chooser.filename());
}

// A menu item's text shown as it stands ("/" and "&" are not menu syntax).
std::string Map_Menu_Text(const std::string& text) {
  // FLTK would read "/" as a submenu and "&" as a shortcut mark. "A/B & C" becomes "A\/B && C",
  // which shows as the plain name.
  std::string result;
  for (char c : text) {
    if (c == '/' || c == '\\') result += '\\';
    if (c == '&') result += '&';
    result += c;
  }
  return result;
}

// While the window is open, the loaders' reports go to its error list.
class TMap_Window_Host : public THost {
 public:
  explicit TMap_Window_Host(TFrm_Map& form) : m_form(form) {}
  void Show_List(const std::string& title, const std::vector<std::string>& lines) override {
    // Loader_Errors is a public function object that may be empty; the report is then dropped.
    if (m_form.Loader_Errors) m_form.Loader_Errors(title, lines);
  }
  void Show_Message(const std::string& title, const std::string& text) override {
    Show_List(title, {text});
  }

 private:
  TFrm_Map& m_form;
};

void Map_Show_Dialog(TDlg_Map_Error_List& dialog) {
  int x, y, w, h;
  Fl::screen_work_area(x, y, w, h);
  // Centres in the work area: 1920 by 1040 at 0,0 puts the 691 by 713 error list at 614,163.
  dialog.position(x + (w - dialog.w()) / 2, y + (h - dialog.h()) / 2);
  // The dialog is a local of the caller, so the loop below must run until it is hidden; returning
  // sooner would destroy it at once.
  dialog.show();
  while (dialog.shown()) Fl::wait();
}

// Escape does not close the window.
void Map_Close_Window(Fl_Widget* window, void*) {
  // FLTK also sends Escape to a window's callback, as a shortcut event. This callback replaces the
  // default one, so it has to hide the window itself.
  if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape) return;
  window->hide();
}

}  // namespace

// The form is still under construction here, so its reference is stored and nothing is called on
// it.
TMap_Paint_Box::TMap_Paint_Box(int X, int Y, int W, int H, TFrm_Map& Form)
    : Fl_Widget(X, Y, W, H), m_form(Form) {}

void TMap_Paint_Box::draw() {
  m_form.pnt_mapPaint();
}

TDlg_Map_Error_List::TDlg_Map_Error_List()
    : Fl_Double_Window(691, 713, "Errors"),
      memo(0, 0, 691, 713 - 81),
      Panel1(0, 713 - 81, 691, 81),
      btn_Close(292, 713 - 81 + 16, 129, 49, "&Close") {
  // A group makes itself current when built, so btn_Close became a child of Panel1. The panel is
  // closed first, then the window; otherwise later widgets would land inside them.
  Panel1.end();
  end();
  // The display keeps a pointer to the buffer. Text is declared before memo and so is destroyed
  // after it.
  memo.buffer(&Text);
  memo.textsize(Map_Text_Size);
  memo.scrollbar_align(FL_ALIGN_BOTTOM | FL_ALIGN_RIGHT);
  btn_Close.labelsize(Map_Text_Size);
  btn_Close.callback(
      [](Fl_Widget*, void* Data) { static_cast<TDlg_Map_Error_List*>(Data)->btn_CloseClick(); },
      this);
  set_modal();
}

void TDlg_Map_Error_List::btn_CloseClick() {
  // Hiding makes shown() false, which ends the loop in Map_Show_Dialog.
  hide();
}

void TDlg_Map_Error_List::Fill(const TMap_Compiler::TLines& Lines, const std::string& Title,
                               const std::string& Map_Path) {
  std::string All;
  for (const std::string& Line : Map_Error_Report(Title, Map_Path, Lines)) All += Line + "\n";
  Text.text(All.c_str());
}

void TDlg_Map_Error_List::Fill_Report(const std::string& Title,
                                      const TMap_Compiler::TLines& Lines) {
  std::string All = Title + "\n";
  for (const std::string& Line : Lines) All += Line + "\n";
  Text.text(All.c_str());
}

void Show_Map_Error_List(const TMap_Compiler::TLines& Lines, const std::string& Title,
                         const std::string& Map_Path) {
  TDlg_Map_Error_List Dialog;
  Dialog.Fill(Lines, Title, Map_Path);
  Map_Show_Dialog(Dialog);
}

void Show_Map_Loader_Report(const std::string& Title, const TMap_Compiler::TLines& Lines) {
  TDlg_Map_Error_List Dialog;
  Dialog.Fill_Report(Title, Lines);
  Map_Show_Dialog(Dialog);
}

TFrm_Map::TFrm_Map(const std::string& Program_Folder)
    : Fl_Double_Window(610, 705, "Orvandel - Map Compiler"),
      OpenDialog1(Map_Pick_File),
      Error_List(Show_Map_Error_List),
      Loader_Errors(Show_Map_Loader_Report),
      pnt_map(4, 4, 600, 600, *this),
      lbl_status(4, 612, 601, 29),
      Label1(8, 656, 55, 13, "Game Type"),
      cmb_gametype(76, 652, 301, 21),
      btn_load(452, 648, 149, 49, "&Load && Compile Map") {
  end();
  callback(Map_Close_Window);
  lbl_status.align(FL_ALIGN_LEFT | FL_ALIGN_TOP | FL_ALIGN_INSIDE | FL_ALIGN_WRAP | FL_ALIGN_CLIP);
  lbl_status.box(FL_FLAT_BOX);
  lbl_status.labelsize(Map_Text_Size);
  Label1.align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
  Label1.labelsize(Map_Text_Size);
  cmb_gametype.textsize(Map_Text_Size);
  btn_load.labelsize(Map_Text_Size);
  btn_load.callback([](Fl_Widget*, void* Data) { static_cast<TFrm_Map*>(Data)->btn_loadClick(); },
                    this);
  // Equal minimum and maximum sizes keep the window from being resized.
  size_range(w(), h(), w(), h());

  // Installed before the compiler exists, because the compiler's constructor already runs loaders
  // whose reports should reach this window.
  Install_Host(std::make_unique<TMap_Window_Host>(*this));
  m_compiler = std::make_unique<TMap_Compiler>(Program_Folder);
  m_compiler->Show_Status = [this](const std::string& Text) { m_Set_Status(Text); };
  m_compiler->Show_Errors = [this](const TMap_Compiler::TLines& Lines, const std::string& Title,
                                   const std::string& Path) {
    if (Error_List) Error_List(Lines, Title, Path);
  };
  m_compiler->Repaint = [this] {
    // Compiling runs inside the button's callback, so redraw alone would show nothing until it
    // ends; Fl::check draws the map as it grows.
    pnt_map.redraw();
    Fl::check();
  };
  m_Fill_Game_Types();
}

TFrm_Map::~TFrm_Map() {
  // The compiler goes first, while the host is still there for it. The host refers to this form
  // and must be removed before the form's members are gone.
  m_compiler.reset();
  Install_Host(nullptr);
}

void TFrm_Map::show() {
  // Centres when the window is about to appear; a window already on screen stays where the user
  // put it.
  if (!shown()) {
    int X, Y, W, H;
    Fl::screen_work_area(X, Y, W, H);
    position(X + (W - w()) / 2, Y + (H - h()) / 2);
  }
  Fl_Double_Window::show();
}

void TFrm_Map::m_Fill_Game_Types() {
  cmb_gametype.clear();
  // The items follow the order of Get_Combo_Names, since btn_loadClick uses the chosen position as
  // an index into that list.
  for (const std::string& Name : m_compiler->Get_Combo_Names())
    cmb_gametype.add(Map_Menu_Text(Name).c_str());
  if (m_compiler->Get_Default_Combo_Index() >= 0)
    cmb_gametype.value(m_compiler->Get_Default_Combo_Index());
}

void TFrm_Map::m_Set_Status(const std::string& Text) {
  lbl_status.copy_label(Text.c_str());
  lbl_status.redraw();
}

void TFrm_Map::btn_loadClick() {
  m_Set_Status("");
  Free_Map_Records();
  m_compiler->Clear_Map_Drawing();
  pnt_map.redraw();
  const int Chosen = cmb_gametype.value();
  const auto& Names = m_compiler->Get_Combo_Names();
  // With the first argument empty the answer is true in every case, so it is not checked. No
  // choice (-1) passes an empty name, which selects the default game type.
  m_compiler->Select_Game_Type(
      "", Chosen >= 0 && Chosen < static_cast<int>(Names.size()) ? Names[std::size_t(Chosen)] : "");
  if (m_compiler->Load_Game_Data()) {
    const std::optional<std::string> Picked = OpenDialog1(
        Game_Files::Real_Path(m_compiler->Get_Program_Folder()), Map_Text(1), Map_Text(2));
    if (Picked) {
      m_file_name = *Picked;
      if (Game_Files::File_Exists(m_file_name)) {
        TMap_Compiler::TLines List;
        m_compiler->Compile_Map_File(m_file_name, List);
      } else {
        m_Set_Status(Replace_Placeholder(Map_Text(3), Map_File_Placeholder(), m_file_name));
      }
    }
  }
  // Reached after a failed load, a cancelled pick and a compile alike. The drawing stays visible
  // because the compiler keeps its own copy of the positions.
  m_compiler->Free_Game_Data();
}

void TFrm_Map::pnt_mapPaint() {
  const int X0 = pnt_map.x(), Y0 = pnt_map.y();
  fl_push_clip(X0, Y0, pnt_map.w(), pnt_map.h());
  fl_rectf(X0, Y0, pnt_map.w(), pnt_map.h(), FL_BLACK);
  const auto& Drawn = m_compiler->Get_Drawn_Systems();
  const std::int32_t Count = m_compiler->Get_Drawn_System_Count();
  if (Count > 0) {
    // The 600 by 600 box gives cells of 8 by 12 pixels, so a system at 10,5 is drawn at 84,64 with
    // the box at 4,4.
    const int Cell_W = pnt_map.w() / 68, Cell_H = pnt_map.h() / 50;
    fl_color(fl_rgb_color(0, 0, 255));
    for (std::int32_t I = 1; I <= Count; ++I) {
      const auto& From = Drawn[std::size_t(I)];
      // Link_Count can be larger than the number of links stored, so the loop stops at the array's
      // limit.
      for (int N = 1; N <= std::min(From.Link_Count, Drawn_Link_Maximum); ++N) {
        const std::int32_t D = From.Links[std::size_t(N)];
        // Destinations outside 1 to Count would index beyond the list.
        if (D <= 0 || D > Count) continue;
        const auto& To = Drawn[std::size_t(D)];
        fl_line(X0 + Cell_W * From.X, Y0 + Cell_H * From.Y, X0 + Cell_W * To.X, Y0 + Cell_H * To.Y);
      }
    }
    // A second pass, so that the white cells cover the line ends, which meet at the cells' top
    // left corners.
    for (std::int32_t I = 1; I <= Count; ++I) {
      const auto& System = Drawn[std::size_t(I)];
      fl_rectf(X0 + Cell_W * System.X, Y0 + Cell_H * System.Y, Cell_W, Cell_H, FL_WHITE);
    }
  }
  fl_pop_clip();
}
