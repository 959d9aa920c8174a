/*
 * Drives the compressor's form without showing it: each test fills the two path fields, fires a
 * button's callback and then reads the status line, the progress bar and the files on disk.
 * Results are held against zlib's own one-call output. Failures reach the user in two ways, which
 * the tests keep apart: a bad source or a failed write shows in the status line, while a target
 * that cannot be created goes to the error box, replaced here by a recorder. Folder listings show
 * whether a run left extra files behind.
 */
#include "utilities/compressor/FrmMain.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>
#include <zlib.h>

namespace fs = std::filesystem;

namespace {

std::string Read_File(const fs::path& Path) {
  std::ifstream In(Path, std::ios::binary);
  return {std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
}

void Write_File(const fs::path& Path, const std::string& Bytes) {
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the form opens it.
  std::ofstream(Path, std::ios::binary) << Bytes;
}

// The stream zlib makes of the whole input in one call at level 6.
std::string Reference_Stream(const std::string& Bytes) {
  // Size goes in as the room available, with compressBound covering the worst case, and comes back
  // as the length written. Without the resize below, the string would keep trailing zero bytes and
  // match no file.
  uLongf Size = compressBound(Bytes.size());
  std::string Stream(Size, '\0');
  EXPECT_EQ(compress2(reinterpret_cast<Bytef*>(Stream.data()), &Size,
                      reinterpret_cast<const Bytef*>(Bytes.data()), Bytes.size(), 6),
            Z_OK);
  Stream.resize(Size);
  return Stream;
}

// Text lines mixed with runs of noise, larger than one block of the streamer.
std::string Mixed_Bytes(std::size_t Size) {
  std::string Bytes;
  // A fixed seed makes the same bytes in every run, and unsigned arithmetic wraps without
  // undefined behaviour. The noise takes the top byte of each number because the low bits of such
  // a generator repeat after short periods.
  std::uint32_t Seed = 12345;
  while (Bytes.size() < Size) {
    Seed = Seed * 1103515245u + 12345u;
    if (Seed % 3 == 0) {
      for (int I = 0; I < 512; ++I) Bytes += static_cast<char>((Seed = Seed * 69069u + 1u) >> 24);
    } else {
      Bytes += "Record " + std::to_string(Seed % 1000) + ": cargo hold, hull plating\r\n";
    }
  }
  // The last piece may run past the size asked for, so the surplus is cut off.
  Bytes.resize(Size);
  return Bytes;
}

// Each test gets a new form and a folder named after the process and the test, so tests running
// side by side do not share files.
class Squashbox_Form : public ::testing::Test {
 protected:
  void SetUp() override {
    Folder = fs::temp_directory_path() /
             ("squashbox-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process numbers come round again, so a folder left by a run that was broken off is removed
    // first; Listing would count its files.
    fs::remove_all(Folder);
    fs::create_directories(Folder);
    // The recorder takes the place of the error box and also notes what the form showed at that
    // moment, so a test can compare it with what remains after the callback returns.
    Form.Error_Box = [this](const std::string& Text) {
      Errors.push_back(Text);
      Status_At_Error = Status();
      Progress_At_Error = Form.ProgressBar.value();
    };
  }
  void TearDown() override { fs::remove_all(Folder); }

  std::string Path(const std::string& Name) const { return (Folder / Name).string(); }

  void Run(TSquash_Mode Mode, const std::string& From, const std::string& To) {
    // The input fields keep their own copy of the text. The callback runs to its end inside
    // do_callback, so the result can be read as soon as Run returns.
    Form.edt_from.value(From.c_str());
    Form.edt_to.value(To.c_str());
    if (Mode == TSquash_Mode::Compress)
      Form.btn_compress.do_callback();
    else
      Form.btn_decompress.do_callback();
  }

  std::string Status() const {
    // A label that was never set may be a null pointer, from which a std::string must not be
    // built.
    return Form.lbl_status.label() ? Form.lbl_status.label() : std::string();
  }

  // Only names directly in the folder are listed; what lies in a subfolder needs a check of its
  // own.
  std::set<std::string> Listing() const {
    std::set<std::string> Names;
    for (const auto& Entry : fs::directory_iterator(Folder))
      Names.insert(Entry.path().filename().string());
    return Names;
  }

  fs::path Folder;
  TForm1 Form;
  std::vector<std::string> Errors;
  std::string Status_At_Error;
  float Progress_At_Error = -1;
};

TEST_F(Squashbox_Form, RoundTripGivesTheSameBytesAndAPlainZlibStream) {
  const struct {
    const char* Name;
    std::string Bytes;
  } Cases[] = {
      {"empty", ""},
      {"small", "From the outer colonies\r\nto the core worlds.\r\n"},
      {"several blocks", Mixed_Bytes(700 * 1024)},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    const std::string Source = Path(std::string(Case.Name) + ".dat");
    Write_File(Source, Case.Bytes);

    Run(TSquash_Mode::Compress, Source, Source + ".zz");
    EXPECT_EQ(Status(), "Complete.");
    EXPECT_EQ(Form.ProgressBar.value(), 100);
    // Equality with the one-call stream means that working in blocks must leave no trace, such as
    // a flush between blocks. It also ties the form to compression level 6.
    EXPECT_EQ(Read_File(Source + ".zz"), Reference_Stream(Case.Bytes));

    Run(TSquash_Mode::Decompress, Source + ".zz", Source + ".out");
    EXPECT_EQ(Status(), "Complete.");
    EXPECT_EQ(Form.ProgressBar.value(), 100);
    EXPECT_EQ(Read_File(Source + ".out"), Case.Bytes);
  }
  EXPECT_TRUE(Errors.empty());
  // Three cases leave three files each: .dat, .zz and .out.
  EXPECT_EQ(Listing().size(), 9u) << "no temporary file is left behind";
}

// A source that is no zlib stream at all is told plainly; a stream that
// goes wrong later is a damaged one, with zlib's words. Either names the file.
TEST_F(Squashbox_Form, BadStreamNamesTheFileAndKeepsTheTarget) {
  const std::string Good = Reference_Stream("The whole of the source file");
  const std::string Plain = "Error: \"source.zz\" is not a compressed file.";
  const std::string Damaged = "Error: \"source.zz\" is a damaged compressed file (data error).";
  // The first two bytes of a zlib stream are its header, and they decide between the two messages.
  // 0x78BB is a valid header (30907 = 31 * 997) with the dictionary bit set, yet it counts as not
  // compressed. Cutting three bytes off the end breaks the four-byte checksum after the data. A
  // 0xFF at the start of the first block asks for block type 3, which deflate reserves. Bytes
  // after a complete stream count as damage too, even when they form a second good stream.
  const struct {
    const char* Name;
    std::string Bytes;
    std::string Status;
  } Cases[] = {
      {"no zlib stream", "Plain text, not compressed at all", Plain},
      {"empty file", "", Plain},
      {"one byte of a header", Good.substr(0, 1), Plain},
      {"a header asking for a dictionary", std::string("\x78\xBB") + Good.substr(2), Plain},
      {"a header and nothing more", Good.substr(0, 2), Damaged},
      {"stream cut short", Good.substr(0, Good.size() - 3), Damaged},
      {"a damaged block", Good.substr(0, 2) + "\xFF\xFF\xFF" + Good.substr(5), Damaged},
      {"data after the stream", Good + "x", Damaged},
      {"two streams", Good + Good, Damaged},
  };
  const std::string Target = Path("target.txt");
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    Write_File(Path("source.zz"), Case.Bytes);
    Write_File(Target, "keep me");
    // The bar starts full, as after an earlier success, so the 0 expected below shows that the
    // failed run reset it.
    Form.ProgressBar.value(100);

    Run(TSquash_Mode::Decompress, Path("source.zz"), Target);
    EXPECT_EQ(Status(), Case.Status);
    EXPECT_EQ(Form.ProgressBar.value(), 0);
    EXPECT_EQ(Read_File(Target), "keep me");
    // The exact listing also proves that no partly written output stays behind. The extra
    // parentheses keep the macro from splitting its arguments at the comma inside the braces.
    EXPECT_EQ(Listing(), (std::set<std::string>{"source.zz", "target.txt"}));
  }
  EXPECT_TRUE(Errors.empty());
}

TEST_F(Squashbox_Form, MissingSourceOnlySetsTheStatus) {
  // A folder given as the source must be reported like a missing file, not opened.
  fs::create_directory(Path("folder"));
  Write_File(Path("target"), "keep me");
  const struct {
    std::string Source, Status;
  } Cases[] = {{Path("absent"), "Error: File not found: \"absent\""},
               {Path("folder"), "Error: File not found: \"folder\""},
               {"", "Error: File not found: \"\""}};
  for (const auto& [Source, Shown] : Cases) {
    SCOPED_TRACE(Source);
    Run(TSquash_Mode::Compress, Source, Path("target"));
    EXPECT_EQ(Status(), Shown);
    EXPECT_EQ(Form.ProgressBar.value(), 0);
  }
  EXPECT_EQ(Read_File(Path("target")), "keep me");
  EXPECT_TRUE(Errors.empty());
}

// Targets that cannot be created: the error box shows why, the status line
// keeps its working text and nothing is written.
TEST_F(Squashbox_Form, UncreatableTargetShowsTheErrorBoxAndWritesNothing) {
  const std::string Source = Path("source.txt");
  Write_File(Source, "original bytes");
  fs::create_directory(Path("folder"));
  // The link and the path through folder/.. name the source with different text, so comparing path
  // strings would not recognise them. Writing to either would destroy the file being read.
  fs::create_symlink(Source, Path("link.txt"));
  const struct {
    const char* Name;
    std::string Target;
    const char* Reason;
  } Cases[] = {
      {"empty path", "", "No such file or directory"},
      {"missing folder", Path("absent/out.zz"), "No such file or directory"},
      {"a folder", Path("folder"), "Is a directory"},
      {"the source itself", Source, "it is the source file"},
      {"the source by another path", Path("folder/../source.txt"), "it is the source file"},
      {"a link to the source", Path("link.txt"), "it is the source file"},
  };
  // Taken after the folder and the link exist, so any difference later comes from a run.
  const auto Before = Listing();
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    // The recorder keeps its texts across cases; without this the count of one would fail from the
    // second case on.
    Errors.clear();
    Run(TSquash_Mode::Compress, Source, Case.Target);
    ASSERT_EQ(Errors.size(), 1u);
    EXPECT_NE(Errors[0].find(Case.Reason), std::string::npos) << Errors[0];
    EXPECT_EQ(Status_At_Error, "Compressing...");
    EXPECT_EQ(Status(), "Compressing...");
    EXPECT_EQ(Form.ProgressBar.value(), 0);
    EXPECT_EQ(Read_File(Source), "original bytes");
    EXPECT_EQ(Listing(), Before);
    // The listing does not look inside the folder, so a file created there would otherwise go
    // unnoticed.
    EXPECT_TRUE(fs::is_empty(Path("folder")));
  }
}

// Caps the size of files this process may write (root included) for one scope.
class TFile_Size_Limit {
 public:
  explicit TFile_Size_Limit(rlim_t Bytes) {
    getrlimit(RLIMIT_FSIZE, &m_Saved);
    // Writing past the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write fails with EFBIG instead, and the form gets an error it can report.
    m_Old_Handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit Limit = m_Saved;
    // Only the soft limit is lowered. The hard limit stays as saved, so the destructor can raise
    // the soft one again without special rights.
    Limit.rlim_cur = Bytes;
    setrlimit(RLIMIT_FSIZE, &Limit);
  }
  ~TFile_Size_Limit() {
    // The limit goes back before the signal handler, so there is no moment at which the cap is in
    // force and the signal could end the process.
    setrlimit(RLIMIT_FSIZE, &m_Saved);
    std::signal(SIGXFSZ, m_Old_Handler);
  }

 private:
  rlimit m_Saved{};
  void (*m_Old_Handler)(int);
};

TEST_F(Squashbox_Form, FailingWriteLeavesTheExistingTargetAsItWas) {
  const std::string Source = Path("noise.bin");
  // Noise hardly compresses, so 2 MiB of input gives far more output than the 512 KiB allowed and
  // the write fails partway.
  std::string Noise(2 * 1024 * 1024, '\0');
  std::uint32_t Seed = 7;
  for (char& Byte : Noise) Byte = static_cast<char>((Seed = Seed * 69069u + 1u) >> 24);
  Write_File(Source, Noise);
  Write_File(Path("target.zz"), "keep me");
  {
    // The cap holds for the whole process, so it is confined to this block and lifted before the
    // checks below.
    const TFile_Size_Limit Limit(512 * 1024);
    Run(TSquash_Mode::Compress, Source, Path("target.zz"));
  }
  EXPECT_EQ(Status(), "Write error: File too large");
  EXPECT_EQ(Form.ProgressBar.value(), 0);
  // The old content can only survive if the new bytes do not go straight over the target while
  // they are being written.
  EXPECT_EQ(Read_File(Path("target.zz")), "keep me");
  EXPECT_EQ(Listing(), (std::set<std::string>{"noise.bin", "target.zz"}));
  EXPECT_TRUE(Errors.empty());
}

TEST_F(Squashbox_Form, TargetKeepsItsAccessBitsWhenReplaced) {
  Write_File(Path("source.txt"), "abc");
  Write_File(Path("target.zz"), "old");
  // These bits are 0640, which differs from the 0644 that a new file gets under the common umask
  // of 022, so a replacement with default bits would show.
  fs::permissions(Path("target.zz"),
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  Run(TSquash_Mode::Compress, Path("source.txt"), Path("target.zz"));
  EXPECT_EQ(Status(), "Complete.");
  EXPECT_EQ(fs::status(Path("target.zz")).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// The "..." buttons open their dialog in the right folder and fill their field
// only when the user picks a file.
TEST_F(Squashbox_Form, FileButtonsFillTheirFieldOnlyWhenAFileIsPicked) {
  const std::string Test_Folder = (fs::path(OVX_RUN_DIR).parent_path() / "tests").string();
  const struct {
    const char* Name;
    // The references bind each case to the live controls of the fixture's form, so a case works on
    // the same widgets as the callback.
    Fl_Button& Button;
    Fl_Input& Field;
    TFile_Dialog_Kind Kind;
    std::string Start_Folder;
    std::optional<std::string> Picked;
    std::string Expected;
  } Cases[] = {
      {"open, picked", Form.btn_getfrom, Form.edt_from, TFile_Dialog_Kind::Open, Test_Folder,
       Path("picked.dat"), Path("picked.dat")},
      {"open, cancelled", Form.btn_getfrom, Form.edt_from, TFile_Dialog_Kind::Open, Test_Folder,
       std::nullopt, "before"},
      {"save, picked", Form.btn_getto, Form.edt_to, TFile_Dialog_Kind::Save, Folder.string(),
       Path("out.zz"), Path("out.zz")},
      {"save, cancelled", Form.btn_getto, Form.edt_to, TFile_Dialog_Kind::Save, Folder.string(),
       std::nullopt, "before"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    // The order matters. In the save cases the source path stays in its field, and its folder is
    // where the dialog is expected to open. In the open cases the next line replaces it, so that
    // "before" can be seen to survive a cancelled dialog.
    Form.edt_from.value(Path("source.dat").c_str());
    Case.Field.value("before");
    std::vector<std::pair<TFile_Dialog_Kind, std::string>> Calls;
    Form.File_Dialog = [&](TFile_Dialog_Kind Kind, const std::string& Start) {
      Calls.emplace_back(Kind, Start);
      return Case.Picked;
    };
    Case.Button.do_callback();
    ASSERT_EQ(Calls.size(), 1u);
    EXPECT_EQ(Calls[0].first, Case.Kind);
    EXPECT_EQ(fs::path(Calls[0].second), fs::path(Case.Start_Folder));
    EXPECT_STREQ(Case.Field.value(), Case.Expected.c_str());
  }
}

TEST(Squashbox_Layout, ControlsSitWhereTheFormPutsThem) {
  TForm1 Form;
  EXPECT_STREQ(Form.label(), "OVX Compressor");
  EXPECT_EQ(Form.w(), 476);
  EXPECT_EQ(Form.h(), 215);
  // A null text means that the label is not checked. The ampersands belong to the labels: FLTK
  // reads them as marking the shortcut key.
  const struct {
    Fl_Widget& Control;
    int X, Y, W, H;
    const char* Text;
  } Cases[] = {
      {Form.Label1, 16, 16, 23, 13, "From"},
      {Form.edt_from, 72, 16, 353, 21, nullptr},
      {Form.btn_getfrom, 432, 16, 25, 25, "..."},
      {Form.Label2, 16, 48, 13, 13, "To"},
      {Form.edt_to, 72, 48, 353, 21, nullptr},
      {Form.btn_getto, 432, 48, 25, 25, "..."},
      {Form.lbl_status, 16, 88, 441, 13, nullptr},
      {Form.ProgressBar, 16, 112, 441, 25, nullptr},
      {Form.btn_compress, 16, 160, 137, 41, "&Compress"},
      {Form.btn_decompress, 160, 160, 137, 41, "&Decompress"},
      {Form.btn_quit, 328, 160, 137, 41, "&Quit"},
  };
  // Matching the number of children with the table makes a control added to the form fail here
  // until it gets a row.
  EXPECT_EQ(Form.children(), static_cast<int>(std::size(Cases)));
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Text ? Case.Text : "");
    EXPECT_EQ(Case.Control.parent(), &Form);
    // FLTK measures a child's position from its window's corner, so these numbers hold wherever
    // the window stands.
    EXPECT_EQ((std::vector{Case.Control.x(), Case.Control.y(), Case.Control.w(), Case.Control.h()}),
              (std::vector{Case.X, Case.Y, Case.W, Case.H}));
    if (Case.Text) {
      EXPECT_STREQ(Case.Control.label(), Case.Text);
    }
  }
  EXPECT_EQ(Form.ProgressBar.minimum(), 0);
  EXPECT_EQ(Form.ProgressBar.maximum(), 100);
  EXPECT_EQ(Form.ProgressBar.value(), 0);
}

}  // namespace
