// The shipped sounds: every numbered effect and every sound a data file
// names resolves through the sound effects file to a short, audible PCM
// wave, and every music track of the settings decodes, lasts a minute and
// loops without a click.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "gamedata/Datafile_GameSettings.h"
#include "rules/Datafile_Base_Loader.h"
#include "rules/Datafile_Base_Parser.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "support/Read_File.h"

namespace {

namespace fs = std::filesystem;

fs::path Sound_Test_Run_Folder() {
  return fs::path(OVX_RUN_DIR);
}

std::string Sound_Test_Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// One record of the sound effects file, as the sound list reads it.
struct TSound_Test_Record {
  std::string Name;
  std::string File;
  std::int32_t Minimum_Distance = 0;
  std::int32_t Maximum_Distance = 0;
  std::int32_t Gate = 0;
  bool Positional = false;
};

class TSound_Test_Loader : public TData_File_Loader {
 public:
  explicit TSound_Test_Loader(std::string file) : TData_File_Loader(std::move(file)) {}
  std::vector<TSound_Test_Record> Records;

 protected:
  void Read_Record(int) override {
    TSound_Test_Record record;
    std::string value;
    Get_Field(Sec::Sound_List, 1, record.Name);
    Get_Field(Sec::Sound_List, 2, record.File);
    Get_Field(Sec::Sound_List, 3, value);
    record.Minimum_Distance = Value_To_Integer(value);
    Get_Field(Sec::Sound_List, 4, value);
    record.Maximum_Distance = Value_To_Integer(value);
    Get_Field(Sec::Sound_List, 5, value);
    record.Gate = Value_To_Integer(value);
    Get_Field(Sec::Sound_List, 6, value);
    record.Positional = Value_To_Boolean(value);
    Records.push_back(record);
  }
};

// What a wave file holds, from its RIFF chunks.
struct TSound_Test_Wave {
  std::uint16_t Format = 0;
  std::uint16_t Channels = 0;
  std::uint32_t Rate = 0;
  std::uint16_t Bits = 0;
  std::vector<std::int16_t> Samples;
};

std::uint32_t Sound_Test_Little(const std::string& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) {
    value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  }
  return value;
}

// The wave's format and 16-bit samples; nothing when it is no RIFF WAVE
// file with a format chunk and a data chunk.
std::optional<TSound_Test_Wave> Sound_Test_Read_Wave(const fs::path& path) {
  const std::string bytes = Read_File<std::string>(path);
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
    return std::nullopt;
  }
  TSound_Test_Wave wave;
  bool have_format = false;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::string id = bytes.substr(at, 4);
    const std::size_t size = Sound_Test_Little(bytes, at + 4, 4);
    const std::size_t body = at + 8;
    if (body + size > bytes.size()) return std::nullopt;
    if (id == "fmt " && size >= 16) {
      wave.Format = static_cast<std::uint16_t>(Sound_Test_Little(bytes, body, 2));
      wave.Channels = static_cast<std::uint16_t>(Sound_Test_Little(bytes, body + 2, 2));
      wave.Rate = Sound_Test_Little(bytes, body + 4, 4);
      wave.Bits = static_cast<std::uint16_t>(Sound_Test_Little(bytes, body + 14, 2));
      have_format = true;
    } else if (id == "data" && have_format && wave.Bits == 16) {
      for (std::size_t i = 0; i + 1 < size; i += 2) {
        wave.Samples.push_back(static_cast<std::int16_t>(Sound_Test_Little(bytes, body + i, 2)));
      }
      return wave;
    }
    at = body + size + (size & 1);
  }
  return std::nullopt;
}

class Sound_Content : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(
        Load_Main_Strings_File((Sound_Test_Run_Folder() / "data/MainStrings.txt").string()));
  }
  static void TearDownTestSuite() { Main_Strings.reset(); }

  // The counted records of the shipped sound effects file, by lower-cased
  // name (the first record of a name wins, as in the sound list).
  static std::map<std::string, TSound_Test_Record> Effects_By_Name(
      std::vector<std::string>& errors) {
    TSound_Test_Loader loader((Sound_Test_Run_Folder() / "data/SoundEffects.txt").string());
    loader.Load();
    errors = loader.Get_Error_List();
    std::map<std::string, TSound_Test_Record> effects;
    for (const TSound_Test_Record& record : loader.Records) {
      if (record.Name.empty() || record.File.empty() || record.Gate < 1 || record.Gate > 65535) {
        continue;
      }
      effects.emplace(Sound_Test_Lower(record.Name), record);
    }
    return effects;
  }

  // The non-empty values of one key in a data file of the run folder.
  static std::vector<std::string> Values_Of(const std::string& file, const std::string& key) {
    std::ifstream in(Sound_Test_Run_Folder() / "data" / file, std::ios::binary);
    std::vector<std::string> values;
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      const std::string head = key + " := ";
      if (line.rfind(head, 0) == 0 && line.size() > head.size()) {
        values.push_back(line.substr(head.size()));
      }
    }
    return values;
  }
};

TEST_F(Sound_Content, EveryNamedSoundResolvesToAShortAudiblePcmWave) {
  std::vector<std::string> errors;
  const std::map<std::string, TSound_Test_Record> effects = Effects_By_Name(errors);
  EXPECT_EQ(errors, std::vector<std::string>{});
  // The numbered effects of the game, then every sound the rules' data
  // files name for weapons and explosions.
  std::set<std::string> names;
  for (int entry = 1; entry <= 39; ++entry) {
    const std::string& name = Main_Strings->Get_Text(Sec::Sound_Main, entry);
    EXPECT_FALSE(name.empty() || name.front() == '[') << "Sound_Main " << entry;
    names.insert(name);
  }
  for (const std::string& name :
       Values_Of("Components.txt", Main_Strings->Get_Text(Sec::Datafile_ShipComponent, 41))) {
    names.insert(name);
  }
  for (const char* file : {"BitmapEffects_System.txt", "BitmapEffects_SpaceCombat.txt"})
    for (const std::string& name :
         Values_Of(file, Main_Strings->Get_Text(Sec::Datafile_BitmapEffects, 6)))
      names.insert(name);
  EXPECT_GT(names.size(), 50u);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const auto effect = effects.find(Sound_Test_Lower(name));
    ASSERT_NE(effect, effects.end());
    EXPECT_LE(effect->second.Minimum_Distance, effect->second.Maximum_Distance);
    const std::optional<TSound_Test_Wave> wave =
        Sound_Test_Read_Wave(Sound_Test_Run_Folder() / "sounds" / effect->second.File);
    ASSERT_TRUE(wave.has_value());
    EXPECT_EQ(wave->Format, 1);
    EXPECT_EQ(wave->Channels, 1);
    EXPECT_TRUE(wave->Rate == 22050 || wave->Rate == 44100) << wave->Rate;
    ASSERT_FALSE(wave->Samples.empty());
    EXPECT_LT(wave->Samples.size(), 5u * wave->Rate);
    int peak = 0;
    for (std::int16_t s : wave->Samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GT(peak, 16000);
    // Faded in and out: both ends start and stop near silence.
    EXPECT_LT(std::abs(static_cast<int>(wave->Samples.front())), 300);
    EXPECT_LT(std::abs(static_cast<int>(wave->Samples.back())), 300);
  }
}

// The largest step between neighbouring samples of one channel within a
// stretch of frames on either side of the seam, where the end of a looping
// track meets its start.
float Sound_Test_Largest_Step_Near_Seam(const std::vector<float>& frames, int channels,
                                        int channel) {
  const std::size_t stride = static_cast<std::size_t>(channels);
  const std::size_t count = frames.size() / stride;
  const std::size_t reach = std::min<std::size_t>(256, count / 2);
  float largest = 0.0f;
  for (std::size_t i = 1; i < reach; ++i) {
    const std::size_t head = i * stride + static_cast<std::size_t>(channel);
    const std::size_t tail = (count - i) * stride + static_cast<std::size_t>(channel);
    largest = std::max(largest, std::abs(frames[head] - frames[head - stride]));
    largest = std::max(largest, std::abs(frames[tail] - frames[tail - stride]));
  }
  return largest;
}

TEST_F(Sound_Content, EveryMusicTrackDecodesLastsAMinuteAndLoopsWithoutAClick) {
  TGame_Settings settings;
  std::vector<std::string> errors;
  ASSERT_TRUE(Load_Game_Settings_File((Sound_Test_Run_Folder() / "data/settings.txt").string(),
                                      settings, &errors));
  std::set<std::string> tracks;
  for (const auto* list : {&settings.Game_Start_Music, &settings.Game_Music, &settings.Combat_Music,
                           &settings.Finale_Music}) {
    EXPECT_FALSE(list->empty());
    tracks.insert(list->begin(), list->end());
  }
  for (const std::string& track : tracks) {
    SCOPED_TRACE(track);
    SF_INFO info{};
    SNDFILE* file =
        sf_open((Sound_Test_Run_Folder() / "music" / track).string().c_str(), SFM_READ, &info);
    ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
    std::vector<float> frames(static_cast<std::size_t>(info.frames * info.channels));
    const sf_count_t read = sf_readf_float(file, frames.data(), info.frames);
    sf_close(file);
    EXPECT_EQ(info.format & SF_FORMAT_TYPEMASK, SF_FORMAT_OGG);
    ASSERT_EQ(read, info.frames);
    ASSERT_GT(info.samplerate, 0);
    EXPECT_GE(static_cast<double>(info.frames) / info.samplerate, 60.0);
    float peak = 0.0f;
    for (float s : frames) peak = std::max(peak, std::abs(s));
    EXPECT_GT(peak, 0.3f);
    for (int c = 0; c < info.channels; ++c) {
      const float first = frames[static_cast<std::size_t>(c)];
      const float last = frames[frames.size() - static_cast<std::size_t>(info.channels - c)];
      EXPECT_LE(std::abs(first - last), Sound_Test_Largest_Step_Near_Seam(frames, info.channels, c))
          << "channel " << c;
    }
  }
}

}  // namespace
