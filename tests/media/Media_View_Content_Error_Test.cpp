// The display viewer over a program folder whose stellar model is missing or
// damaged: the content error reaches its top, and it ends with code 1 and a
// message naming the model instead of aborting.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

// The run folder's entries linked, the models folder made real with every
// model but the damaged one linked; that one missing or replaced by garbage.
void Make_Viewer_Folder(const fs::path& folder, const std::string& model, bool garbage) {
  const fs::path run = OVX_RUN_DIR;
  fs::create_directories(folder / "pictures" / "models");
  for (const auto& entry : fs::directory_iterator(run))
    if (entry.path().filename() != "pictures" && entry.path().filename() != "media_view")
      fs::create_symlink(entry.path(), folder / entry.path().filename());
  for (const auto& entry : fs::directory_iterator(run / "pictures"))
    if (entry.path().filename() != "models")
      fs::create_symlink(entry.path(), folder / "pictures" / entry.path().filename());
  for (const auto& entry : fs::directory_iterator(run / "pictures" / "models"))
    if (entry.path().filename() != model)
      fs::create_symlink(entry.path(), folder / "pictures" / "models" / entry.path().filename());
  if (garbage) std::ofstream(folder / "pictures" / "models" / model) << "not a model at all";
  fs::copy_file(run / "media_view", folder / "media_view");
}

TEST(Media_View, A_Missing_Or_Damaged_Stellar_Model_Ends_The_Viewer_With_Its_Name) {
  const fs::path root =
      fs::temp_directory_path() / ("ovx_media_view_" + std::to_string(::getpid()));
  for (const bool garbage : {false, true}) {
    SCOPED_TRACE(garbage ? "damaged" : "missing");
    fs::remove_all(root);
    Make_Viewer_Folder(root, "star_sphere.x", garbage);
    const fs::path told = root / "stderr.txt";
    const std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy exec '" +
                                (root / "media_view").string() +
                                "' --system --frames 2 --screenshot '" +
                                (root / "shot.png").string() + "' 2>'" + told.string() + "'";
    const int status = std::system(command.c_str());
    std::ifstream in(told);
    const std::string text(std::istreambuf_iterator<char>(in), {});
    ASSERT_TRUE(WIFEXITED(status)) << text;
    EXPECT_EQ(WEXITSTATUS(status), 1) << text;
    EXPECT_NE(text.find("star_sphere.x"), std::string::npos) << text;
  }
  fs::remove_all(root);
}

}  // namespace
