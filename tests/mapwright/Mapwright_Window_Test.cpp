// Mapwright's window under a virtual X server: its fixed geometry, the game
// type list, a compile of the small sample map through a click on its
// button (the open dialog answering with the map), the status line and the
// drawn quadrant map against the reference picture; Cancel does nothing.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// GoogleTest and the model come before the X headers, whose macros clash with their names.
#include <gtest/gtest.h>

#include "mapwright/Mapwright_Run.h"
#include "platform/Png_File.h"
#include "utilities/mapwright/FrmMap.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

namespace {

namespace fs = std::filesystem;

template <typename TCondition>
bool Wait_For(TCondition Condition) {
  const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!Condition() && std::chrono::steady_clock::now() < Deadline) Fl::wait(0.05);
  return Condition();
}

// A press and release of the left button at a point of the window, through
// FLTK's own event dispatch.
void Click(Fl_Window& Window, int X, int Y) {
  Fl::e_x = X;
  Fl::e_y = Y;
  Fl::e_x_root = Window.x() + X;
  Fl::e_y_root = Window.y() + Y;
  Fl::e_keysym = FL_Button + FL_LEFT_MOUSE;
  Fl::e_state = FL_BUTTON1;
  Fl::handle(FL_PUSH, &Window);
  Fl::e_state = 0;
  Fl::handle(FL_RELEASE, &Window);
}

const fs::path Reference =
    fs::path(OVX_SOURCE_DIR) / "tests" / "mapwright" / "Window_Sample_Small.png";

// An RGB picture as FLTK reads it back, as a PNG picture.
TPng_Picture Picture_Of(const unsigned char* Pixels, int Width, int Height) {
  TPng_Picture Picture{Width, Height, {}};
  for (int I = 0; I < Width * Height; ++I)
    Picture.Pixels.push_back(0xFF000000u | std::uint32_t(Pixels[3 * I]) << 16 |
                             std::uint32_t(Pixels[3 * I + 1]) << 8 | Pixels[3 * I + 2]);
  return Picture;
}

// MAPWRIGHT_WRITE_REFERENCE=1 stores the drawn map as the new reference.
void Maybe_Write_Reference(const TPng_Picture& Drawn) {
  if (std::getenv("MAPWRIGHT_WRITE_REFERENCE")) Write_Png_File(Reference.string(), Drawn);
}

// Saves a picture of the whole window when MAPWRIGHT_SCREENSHOT names a .png file.
void Save_Screenshot(TFrm_Map& Form) {
  const char* Name = std::getenv("MAPWRIGHT_SCREENSHOT");
  if (!Name) return;
  Form.make_current();
  const std::unique_ptr<unsigned char[]> Pixels(fl_read_image(nullptr, 0, 0, Form.w(), Form.h()));
  Write_Png_File(Name, Picture_Of(Pixels.get(), Form.w(), Form.h()));
}

class Mapwright_Window : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    Form = std::make_unique<TFrm_Map>(Mapwright_Run::Program_Folder().string() + "\\");
    Form->Error_List = [this](const TMap_Compiler::TLines& Lines, const std::string&,
                              const std::string&) { Errors = Lines; };
    Form->Loader_Errors = [this](const std::string& Title, const TMap_Compiler::TLines&) {
      Errors.push_back(Title);
    };
  }
  void TearDown() override { Form.reset(); }

  std::unique_ptr<TFrm_Map> Form;
  TMap_Compiler::TLines Errors;
};

TEST_F(Mapwright_Window, HasItsControlsAndListsEachGameTypeOnce) {
  EXPECT_EQ((std::vector{Form->w(), Form->h()}), (std::vector{610, 705}));
  EXPECT_STREQ(Form->label(), "Orvandel - Map Compiler");
  const auto Place = [](const Fl_Widget& W) { return std::vector{W.x(), W.y(), W.w(), W.h()}; };
  EXPECT_EQ(Place(Form->pnt_map), (std::vector{4, 4, 600, 600}));
  EXPECT_EQ(Place(Form->lbl_status), (std::vector{4, 612, 601, 29}));
  EXPECT_EQ(Place(Form->Label1), (std::vector{8, 656, 55, 13}));
  EXPECT_EQ(Place(Form->cmb_gametype), (std::vector{76, 652, 301, 21}));
  EXPECT_EQ(Place(Form->btn_load), (std::vector{452, 648, 149, 49}));
  EXPECT_STREQ(Form->Label1.label(), "Game Type");
  EXPECT_STREQ(Form->btn_load.label(), "&Load && Compile Map");
  ASSERT_EQ(Form->cmb_gametype.size() - 1, 2) << "the items and the menu's end";
  EXPECT_STREQ(Form->cmb_gametype.text(0), "Skirmish");
  EXPECT_STREQ(Form->cmb_gametype.text(1), Default_Game_Type_Name);
  EXPECT_EQ(Form->cmb_gametype.value(), 1) << "the default game type is chosen";
}

TEST_F(Mapwright_Window, CompilesTheSampleMapThroughItsButton) {
  const fs::path Map = fs::path(OVX_RUN_DIR) / "maps" / "Sample_Small.txt";
  std::string Asked_Folder, Asked_Extension;
  Form->OpenDialog1 = [&](const std::string& Folder, const std::string& Extension,
                          const std::string&) -> std::optional<std::string> {
    Asked_Folder = Folder;
    Asked_Extension = Extension;
    return Map.string();
  };
  Form->show();
  ASSERT_TRUE(Wait_For([&] { return Form->visible() != 0; }));
  Click(*Form, 452 + 70, 648 + 20);
  EXPECT_TRUE(Errors.empty());
  EXPECT_EQ(Asked_Folder, Mapwright_Run::Program_Folder().string() + "/");
  EXPECT_EQ(Asked_Extension, "txt");
  const fs::path Compiled = Mapwright_Run::Program_Folder() / "sample_small.map";
  EXPECT_EQ(std::string(Form->lbl_status.label()),
            "The compiled map was written to " + Compiled.string() + ".");
  EXPECT_TRUE(fs::exists(Compiled));
  fs::remove(Compiled);
  ASSERT_EQ(Form->Compiler().Get_Drawn_System_Count(), 3) << "the drawing stays after the compile";

  std::unique_ptr<unsigned char[]> Pixels;
  ASSERT_TRUE(Wait_For([&] {
    Fl::flush();
    XSync(fl_display, False);
    Form->make_current();
    Pixels.reset(fl_read_image(nullptr, 4, 4, 600, 600));
    // The first system's cell is white once the paint has arrived.
    const int At = (12 * 20 + 5) * 600 + 8 * 20 + 4;
    return Pixels && Pixels[3 * At] == 255 && Pixels[3 * At + 2] == 255;
  }));
  const TPng_Picture Drawn = Picture_Of(Pixels.get(), 600, 600);
  Maybe_Write_Reference(Drawn);
  Save_Screenshot(*Form);
  TPng_Picture Expected;
  std::string Failure;
  ASSERT_TRUE(Read_Png_File(Reference.string(), Expected, Failure)) << Reference << ": " << Failure;
  ASSERT_EQ(Expected.Pixels.size(), Drawn.Pixels.size());
  int Different = 0;
  for (std::size_t I = 0; I < Drawn.Pixels.size(); ++I)
    Different += (Drawn.Pixels[I] & 0xFFFFFF) != (Expected.Pixels[I] & 0xFFFFFF);
  EXPECT_EQ(Different, 0);
}

TEST_F(Mapwright_Window, CancelInTheOpenDialogDoesNothing) {
  Form->OpenDialog1 = [](const std::string&, const std::string&,
                         const std::string&) -> std::optional<std::string> { return std::nullopt; };
  Form->btn_load.do_callback();
  EXPECT_STREQ(Form->lbl_status.label() ? Form->lbl_status.label() : "", "");
  EXPECT_TRUE(Errors.empty());
  EXPECT_EQ(Form->Compiler().Get_Drawn_System_Count(), 0);
}

TEST_F(Mapwright_Window, AMapWithErrorsOpensTheErrorList) {
  const fs::path Map = Mapwright_Run::Write_Map("window_bad.txt", {{"Name := Lone"}});
  Form->OpenDialog1 = [&](const std::string&, const std::string&,
                          const std::string&) -> std::optional<std::string> {
    return Map.string();
  };
  Form->btn_load.do_callback();
  ASSERT_FALSE(Errors.empty());
  EXPECT_EQ(Errors.front(), "Line 5: Could not find the field \"Description\" in record \"Lone\".");
  TDlg_Map_Error_List Dialog;
  Dialog.Fill({"one", "two"}, "Title", "map.txt");
  // The buffer answers a copy of its text that the caller frees.
  const std::unique_ptr<char, decltype(&std::free)> Shown(Dialog.Text.text(), &std::free);
  EXPECT_STREQ(Shown.get(),
               ("Title\n" + std::string(58, '=') + "\nText map: map.txt\n\none\ntwo\n").c_str());
  Dialog.Fill_Report("Loader", {"line"});
  const std::unique_ptr<char, decltype(&std::free)> Report(Dialog.Text.text(), &std::free);
  EXPECT_STREQ(Report.get(), "Loader\nline\n");
  EXPECT_EQ((std::vector{Dialog.w(), Dialog.h(), Dialog.btn_Close.x(), Dialog.btn_Close.y()}),
            (std::vector{691, 713, 292, 713 - 81 + 16}));
}

}  // namespace
