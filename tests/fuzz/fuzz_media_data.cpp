// The media's content text files over arbitrary files, with the shipped
// model loaded around them: the main fonts, the sound effects, the bitmap
// effects, the HUD settings, a model class file and the ground surface
// details. Every problem must end as an error line or a refusal, never a
// crash, a hang or an allocation beyond what the file asks for; the shipped
// data is back in place after each input.
//
// The first byte picks the reader ('A' + n for reader n); the rest is the file.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Fuzz_Shipped_Data.h"
#include "common_music/Sound_List.h"
#include "gamedata/Datafile_BitmapEffects.h"
#include "gamedata/Datafile_GroundSurfaceDetails.h"
#include "gamedata/Datafile_HUDSettings.h"
#include "gamedata/Datafile_MainFonts.h"
#include "gamedata/Datafile_XFiles.h"
#include "tests/fuzz/Fuzz_Target.h"

namespace fuzz_media_data {

using TMedia_Reader = TFuzz_File_Reader;

const std::vector<TMedia_Reader>& Media_Readers() {
  static const std::vector<TMedia_Reader> readers = {
      [](const std::string& path) {
        TFuzz_Set_Aside keep(Main_Fonts);
        Load_Main_Fonts_File(path);
      },
      [](const std::string& path) {
        TFuzz_Set_Aside keep(Master_Sound_List);
        Load_Master_Sound_List(path);
      },
      [](const std::string& path) {
        TFuzz_Set_Aside keep(Bitmap_Effect_List);
        std::vector<std::string> errors;
        Load_Bitmap_Effects(1, false, path, &errors);
        Load_Bitmap_Effects(2, true, path, &errors);
      },
      [](const std::string& path) {
        TFuzz_Set_Aside keep(HUD_Settings);
        Load_HUD_Settings(path);
      },
      [](const std::string& path) {
        TClass_XFile_List classes;
        std::vector<std::string> errors;
        classes.Load_From_File(path, "fuzz", "fuzz\\", &errors);
      },
      [](const std::string& path) {
        TFuzz_Set_Aside keep(Ground_Surface_Details);
        Load_Ground_Surface_Details_File(path, Loaded_Planet_Type_Names());
      },
  };
  return readers;
}

int Test_One_Input(const std::uint8_t* data, std::size_t size) {
  return Fuzz_Shipped_Readers(Media_Readers(), "media.txt", data, size);
}

const bool Registered = Register_Fuzz_Target("fuzz_media_data", Test_One_Input);

}  // namespace fuzz_media_data
