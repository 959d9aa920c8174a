/*
 * Checks how a player's machine options are loaded, saved, remapped and applied, against a
 * throwaway program folder, config folder and data folder on the real disk. The fixture points the
 * game's root global and two environment variables at these folders and installs a host that
 * counts what would be shown to the player. The load tests save a known set, change the store file
 * or the folders, then load a fresh set and compare. Root, environment and host are process-wide,
 * so TearDown has to restore the first two and remove the third.
 */
#include "core/MachineOptions.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Host_Interface.h"
#include "platform/Registry.h"
#include "rules/Datafile_Main_Strings.h"
#include "tests/rules/Rules_Test_Support.h"

namespace {

namespace fs = std::filesystem;

// Adds lists and messages into one number that the fixture owns. The host holds a bare pointer to
// it, so it must be uninstalled before the fixture is destroyed.
class TCounting_Host : public THost {
 public:
  explicit TCounting_Host(int* count) : f_count(count) {}
  void Show_List(const std::string&, const std::vector<std::string>&) override { ++*f_count; }
  void Show_Message(const std::string&, const std::string&) override { ++*f_count; }

 private:
  int* f_count;
};

// Looks up the name an option is stored under by its entry number in the strings, so tests that
// edit the store need not repeat the names. Main_Strings is dereferenced and must be set before
// the call.
std::string Name(int entry) {
  return Main_Strings->Get_Text(Sec::MachineOptions, entry);
}

class MachineOptions_Test : public TShipped_Strings_Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep test processes that run side by side out of each
    // other's folders.
    Folder =
        fs::temp_directory_path() / ("ovx_machine_options_" + std::to_string(::getpid()) + "_" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an aborted run with the same process id may have left; a missing folder is no
    // error here.
    fs::remove_all(Folder);
    fs::create_directories(Folder / "program");
    Saved_Root = Game_Root_Folder;
    // The trailing backslash is needed because the folder is used as a prefix that names are
    // appended to.
    Game_Root_Folder = (Folder / "program").string() + "\\";
    // The store and the user data folder are found through these two variables, so without them a
    // test would work on the settings of whoever runs it.
    Set_Env("XDG_CONFIG_HOME", (Folder / "config").string());
    Set_Env("XDG_DATA_HOME", (Folder / "data").string());
    Install_Host(std::make_unique<TCounting_Host>(&Reports));
  }
  void TearDown() override {
    // The host goes first, while the counter it points to still exists.
    Install_Host(nullptr);
    Game_Root_Folder = Saved_Root;
    // A variable that was not set before is removed again rather than set to an empty text.
    for (auto& [name, value] : Saved_Env)
      value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
    fs::remove_all(Folder);
  }

  // Sets a variable for the test and remembers its earlier value once. A second call for the same
  // name must not save again, or TearDown would restore the test's own value.
  void Set_Env(const std::string& name, const std::string& value) {
    if (!Saved_Env.count(name)) {
      const char* old = std::getenv(name.c_str());
      // The old value is copied into a string before setenv runs, because the pointer from getenv
      // may not survive that call. An empty optional marks a variable that was unset.
      Saved_Env[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    ::setenv(name.c_str(), value.c_str(), 1);
  }

  // The file the options are stored in, below the redirected config folder; tests use it to damage
  // or block the store directly.
  std::string Store_Path() const {
    return (Folder / "config" / "orvandel" / "registry.txt").string();
  }

  // Options whose user folder is already decided, so loading does not touch folders.
  static TMachine_Options Decided_Defaults() {
    TMachine_Options options;
    options.Reset_Key_Bindings(true);
    options.User_Folder_Decided = 1;
    // The round-trip test copies this flag into its expected set along with the rest.
    options.Options_Saved = true;
    return options;
  }

  // Loads into a fresh set and expects Load to answer true, which it also does when the defaults
  // had to be used. Tests where the folders cannot be created or the config folder is blocked call
  // Load themselves and check only that nothing is thrown.
  TMachine_Options Loaded() {
    TMachine_Options options;
    EXPECT_TRUE(options.Load());
    return options;
  }

  // Rewrites one stored value as a raw line of the store.
  void Replace_Store_Line(const std::string& name, const std::string& replacement) {
    // The whole store is read into memory and the stream closed before the same file is opened
    // again for writing.
    std::ifstream in(Store_Path(), std::ios::binary);
    std::stringstream text, out;
    text << in.rdbuf();
    in.close();
    std::string line;
    bool found = false;
    while (std::getline(text, line)) {
      // The closing quote and the equals sign belong to the match, so a name ending in " 5" does
      // not also hit the one ending in " 50".
      if (line.starts_with("\"" + name + "\"=")) {
        found = true;
        // An empty replacement drops the line altogether, which is how a test makes a value
        // missing.
        if (!replacement.empty()) out << replacement << "\n";
      } else {
        out << line << "\n";
      }
    }
    // A name that is not in the store fails here, before the file is rewritten. ASSERT leaves only
    // this helper; the calling test goes on.
    ASSERT_TRUE(found) << name;
    // The temporary stream truncates the file and is flushed and closed at the end of this
    // statement, so a load right after sees the new text.
    std::ofstream(Store_Path(), std::ios::binary) << out.str();
  }

  fs::path Folder;
  std::string Saved_Root;
  // Original values of the changed variables; an empty optional means the variable was not set.
  std::map<std::string, std::optional<std::string>> Saved_Env;
  int Reports = 0;
};

TEST_F(MachineOptions_Test, CreateLeavesEveryBindingUnboundAndResetGivesTheDefaults) {
  TMachine_Options options;
  // Commands are numbered from 1 to 271, and -1 marks a command that has not been bound yet.
  for (int n = 1; n <= 271; ++n) EXPECT_EQ(options.Key_Bindings[n], -1);
  options.Key_Bindings[16] = 7;
  // With false only unbound commands are filled: command 16 keeps 7, while command 1 goes from -1
  // to 1083. With true, further down, command 16 is overwritten as well.
  options.Reset_Key_Bindings(false);
  EXPECT_EQ(options.Key_Bindings[16], 7) << "bound commands keep their key";
  EXPECT_EQ(options.Key_Bindings[1], 1083);
  options.Reset_Key_Bindings(true);
  EXPECT_EQ(options.Key_Bindings[16], 'S');
  // A binding is the key code plus 1000 for Ctrl and 2000 for Shift, so 1083 is Ctrl with 83, the
  // letter S. A 0 means no default key, and 272, past the last command, also answers 0.
  const std::pair<int, int> samples[] = {
      {1, 1083},   {21, 8},    {54, 2065}, {70, 0},     {114, 107},  {120, 2190}, {136, 1090},
      {137, 1088}, {153, 187}, {160, 117}, {205, 2013}, {257, 2013}, {271, 0},    {272, 0}};
  for (auto [command, key] : samples) EXPECT_EQ(Default_Key_Binding(command), key) << command;
}

TEST_F(MachineOptions_Test, NothingStoredGivesDefaultsAndKeepsFilesInTheWritableProgramFolder) {
  TMachine_Options options = Loaded();
  TMachine_Options expected;
  // A fresh set has no bindings, so the expected one needs the defaults and the folder decision
  // that loading adds.
  expected.Reset_Key_Bindings(true);
  expected.User_Folder_Decided = 1;
  EXPECT_EQ(options, expected);
  EXPECT_EQ(options.Autosave_Interval, 1) << "a new user's games are saved every turn";
  for (const char* sub :
       {"Backup", "GameSetups", "History", "Maps", "SavedEmpires", "Savegame", "Temp"})
    EXPECT_TRUE(fs::is_directory(Folder / "program" / sub)) << sub;
  EXPECT_TRUE(fs::is_empty(Folder / "program" / "Temp")) << "the probe file is gone";
  // The program folder could be written to, so the user data folder must not even be created.
  EXPECT_FALSE(fs::exists(Folder / "data" / "orvandel"));
  // A store that does not exist yet is normal and must not be reported.
  EXPECT_EQ(Reports, 0);
}

TEST_F(MachineOptions_Test, EveryOptionAndEveryBindingRoundTripsThroughTheStore) {
  TMachine_Options options = Decided_Defaults();
  options.Sound_Volume = 40;
  options.Music_Volume = 60;
  // The quotes inside the text must survive a store that itself puts quotes around names.
  options.Display_Driver_Name = "Driver \"One\"";
  options.Display_Driver_Index = 3;
  options.Device_Name = "Device";
  options.Device_Index = 4;
  options.Video_Mode_Text = "1024 x 768";
  options.Video_Mode_Index = 5;
  options.Use_System_Memory = true;
  options.Texture_Mode = 1;
  options.Space_Box_Quality = 0;
  options.Brightness_Offset = -35.5;
  options.Show_Frame_Rate = true;
  options.System_Edge_Scroll_Speed = 3;
  options.Combat_Edge_Scroll_Speed = 1;
  // This has to be the folder the set-up would choose; another stored folder would be dropped on
  // loading.
  options.User_Folder = User_Data_Folder();
  options.Sound_On = false;
  options.Music_On = false;
  options.Option_23 = false;
  options.Setup_Detail_Mode = 2;
  options.Help_Level = 0;
  options.Log_Keep_Turns = 200;
  options.Combat_Log_Length = 10;
  options.Last_Saved_Game = "Savegame\\Turn 12.sav";
  for (int n = 1; n <= 8; ++n) options.Switches[n] = !options.Switches[n];
  options.Ship_Move_Speed = 4;
  options.Replay_Speed = 1;
  options.Replay_Move_Speed = 3;
  // Neighbouring entries differ, so a shift by one place in the stored list would show.
  for (int n = 1; n <= 11; ++n) options.List_Detail[n] = n % 2 == 0;
  options.Option_41 = true;
  options.Help_Delay = 2000;
  options.Autosave_Interval = 255;
  for (int n = 1; n <= 10; ++n) {
    options.Recent_Texts_1[n] = "host " + std::to_string(n);
    options.Recent_Texts_2[n] = "address " + std::to_string(n);
  }
  // Command 5 gets 35 + 1000 = 1035. Commands 136 and 137, where a stored 0 is remapped, get 184
  // and 1191; the one 0 falls on command 256.
  for (int n = 1; n <= 271; ++n) options.Key_Bindings[n] = (n * 7) % 256 + (n % 4) * 1000;
  options.Key_Bindings[20] = -1;
  ASSERT_TRUE(options.Save());

  TMachine_Options expected = options;
  // Loading fills this field with the program folder in lower case, so the expected set gets it by
  // hand.
  expected.Program_Folder = Lower_Case_Text(Game_Root_Folder);
  EXPECT_EQ(Loaded(), expected);
}

TEST_F(MachineOptions_Test, StoredValuesAreReadWithTheirRemappings) {
  TMachine_Options options = Decided_Defaults();
  // Stored volumes of 10 and 6 come back as 100 and 80, while the 40 and 60 of the round-trip test
  // come back as they were.
  options.Sound_Volume = 10;
  options.Music_Volume = 6;
  // A stored 0 is replaced by the default for commands 136 and 137; command 138 shows that 0 is
  // otherwise a real value and stays.
  options.Key_Bindings[136] = 0;
  options.Key_Bindings[137] = 0;
  options.Key_Bindings[138] = 0;
  ASSERT_TRUE(options.Save());
  TMachine_Options loaded = Loaded();
  EXPECT_EQ(loaded.Sound_Volume, 100);
  EXPECT_EQ(loaded.Music_Volume, 80);
  EXPECT_EQ(loaded.Key_Bindings[136], 1090);
  EXPECT_EQ(loaded.Key_Bindings[137], 1088);
  EXPECT_EQ(loaded.Key_Bindings[138], 0);
}

TEST_F(MachineOptions_Test, ABadValueMakesTheWholeSetFallBackToTheDefaults) {
  struct TCase {
    const char* What;
    // Number of the string that gives the stored name, as passed to Name.
    int Entry;
    std::string Line;  // the stored line that replaces the value; empty removes it
  };
  const TCase cases[] = {
      {"byte above 255", 151, "=integer:300"},
      {"negative byte", 149, "=integer:-1"},
      {"text for a number", 5, "=text:\"loud\""},
      {"number for a real", 44, "=integer:3"},
      {"damaged number", 28, "=integer:2x"},
      {"missing number", 148, ""},
      {"missing Boolean", 45, ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    // Starts each case with no store, so damage from the case before cannot carry over.
    fs::remove_all(Folder / "config");
    TMachine_Options options = Decided_Defaults();
    options.Help_Delay = 1000;
    options.Key_Bindings[16] = 'X';
    options.User_Folder = "kept\\";
    ASSERT_TRUE(options.Save());
    // Line holds just the part after the quoted name, so the name is put in front here. The empty
    // case must stay empty, because that is what removes the line.
    Replace_Store_Line(Name(c.Entry), c.Line.empty() ? "" : "\"" + Name(c.Entry) + "\"" + c.Line);
    TMachine_Options loaded = Loaded();
    // The stored 1000 was valid and is still dropped for the default 500: one bad option discards
    // the whole set, bindings included.
    EXPECT_EQ(loaded.Help_Delay, 500);
    EXPECT_EQ(loaded.Key_Bindings[16], 'S');
    EXPECT_EQ(loaded.User_Folder, "") << "the user folder is chosen again";
    EXPECT_EQ(loaded.User_Folder_Decided, 1);
  }
}

TEST_F(MachineOptions_Test, AMissingOrDamagedBindingGetsItsDefaultAndTheRestAreKept) {
  TMachine_Options options = Decided_Defaults();
  // Command n gets 500 + n, so a kept binding shows its own number: 506 for command 6, 771 for
  // command 271.
  for (int n = 1; n <= 271; ++n) options.Key_Bindings[n] = 500 + n;
  ASSERT_TRUE(options.Save());
  // Bindings are stored one by one under a shared name plus the command number. Unlike the other
  // options, a missing or unreadable one is replaced alone.
  Replace_Store_Line(Name(46) + " 5", "");
  Replace_Store_Line(Name(46) + " 7", "\"" + Name(46) + " 7\"=integer:x");
  TMachine_Options loaded = Loaded();
  EXPECT_EQ(loaded.Key_Bindings[5], Default_Key_Binding(5));
  EXPECT_EQ(loaded.Key_Bindings[7], Default_Key_Binding(7));
  EXPECT_EQ(loaded.Key_Bindings[6], 506);
  EXPECT_EQ(loaded.Key_Bindings[271], 771);
}

TEST_F(MachineOptions_Test, KeysAreFoundByGroupWithCtrlAndShift) {
  TMachine_Options options;
  options.Reset_Key_Bindings(true);
  // 3000 + 81 is Ctrl and Shift with Q, a combination put in by hand for command 140.
  options.Key_Bindings[140] = 3000 + 'Q';
  struct TCase {
    int Key;
    TShift_State Shift;
    int Group;
    int Command;
  };
  // The same key can mean different commands in different groups: Ctrl with S is 1 in group 1 and
  // 152 in group 2. Alt is ignored, so Alt with S finds 16 like S alone. Ctrl and Shift must match
  // exactly: with both held, S finds nothing and answers 0 rather than falling back to Ctrl with
  // S.
  const TCase cases[] = {
      {'S', ssCtrl, 1, 1},   {'S', ssCtrl, 2, 152}, {'S', 0, 1, 16},
      {'S', ssAlt, 1, 16},   {'A', ssShift, 1, 54}, {'Q', ssCtrl | ssShift, 1, 140},
      {'F', ssCtrl, 3, 195}, {114, 0, 1, 6},        {115, 0, 1, 126},
      {'F', ssCtrl, 5, 0},   {189, 0, 3, 171},      {'S', ssCtrl | ssShift, 1, 0},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(options.Find_Command_For_Key(c.Key, c.Shift, c.Group), c.Command)
        << c.Key << " " << int(c.Shift) << " group " << c.Group;
}

TEST_F(MachineOptions_Test, BindingTextsNameTheKeyAndItsModifiers) {
  TMachine_Options options;
  const std::pair<int, std::string> cases[] = {{1083, "Ctrl + S"},
                                               {2065, "Shift + A"},
                                               {3083, "Ctrl + Shift + S"},
                                               {123, "F12"},
                                               {107, "Num +"},
                                               {49, "1"},
                                               {192, "`"},
                                               {220, "\\"},
                                               {8, "Backspace"},
                                               {2013, "Shift + Enter"},
                                               {0, ""},
                                               {99, "Num 3"},
                                               {33, "Page Up"},
                                               {40, "Down"},
                                               {1221, "Ctrl + ]"}};
  for (const auto& [binding, text] : cases) {
    // Command 10 is merely a slot for the value under test.
    options.Key_Bindings[10] = binding;
    EXPECT_EQ(options.Get_Key_Binding_Text(10), text) << binding;
  }
  // Numbers outside 1 to 271 answer an empty text.
  EXPECT_EQ(options.Get_Key_Binding_Text(0), "");
  EXPECT_EQ(options.Get_Key_Binding_Text(272), "");
}

TEST_F(MachineOptions_Test, BrightnessStaysWithinItsRange) {
  TMachine_Options options;
  options.Brightness_Offset = 253;
  options.Increase_Brightness();
  EXPECT_EQ(options.Brightness_Offset, 255);
  options.Increase_Brightness();
  EXPECT_EQ(options.Brightness_Offset, 255);
  // One step from -252 already arrives at the lower limit of -255.
  options.Brightness_Offset = -252;
  options.Decrease_Brightness();
  EXPECT_EQ(options.Brightness_Offset, -255);
  // The offset is cut to -10 before it is added: 5 stops at 0, 20 becomes 10 and 11 becomes 1. The
  // top byte FF is left alone.
  options.Brightness_Offset = -10.7;
  EXPECT_EQ(options.Apply_Brightness(0xFF05140Bu), 0xFF000A01u);
  // Cut to 20: 250 stops at 255, 235 becomes exactly 255 and 0 becomes 20, which is hexadecimal
  // 14.
  options.Brightness_Offset = 20.9;
  EXPECT_EQ(options.Apply_Brightness(0x00FAEB00u), 0x00FFFF14u);
  // An offset that is not a number leaves the component as it is.
  options.Brightness_Offset = std::nan("");
  EXPECT_EQ(options.Adjust_Colour_Component(77), 77);
}

TEST_F(MachineOptions_Test, RecentTextsKeepTenWithoutDuplicates) {
  TMachine_Options options;
  // The newest text goes to place 1, so the eleventh pushes out "host1" and "host2" ends in place
  // 10.
  for (int n = 1; n <= 11; ++n) options.Add_Recent_Text_1("host" + std::to_string(n));
  EXPECT_EQ(options.Recent_Texts_1[1], "host11");
  EXPECT_EQ(options.Recent_Texts_1[10], "host2");
  const auto before = options.Recent_Texts_1;
  // A text that is already listed, whatever its letter case, changes nothing; it is not even moved
  // to the front.
  options.Add_Recent_Text_1("HOST9");
  EXPECT_EQ(options.Recent_Texts_1, before);
  options.Add_Recent_Text_2("address");
  EXPECT_EQ(options.Recent_Texts_2[1], "address");
}

TEST_F(MachineOptions_Test, AutosaveFollowsTheInterval) {
  TMachine_Options options;
  // The date is a global shared with other tests. The checks use EXPECT, so the restoring line at
  // the end is reached even after a failure.
  const int saved_date = Current_Game_Date;
  options.Autosave_Interval = 5;
  Current_Game_Date = 10;
  EXPECT_TRUE(options.Is_Autosave_Turn(true));
  EXPECT_FALSE(options.Is_Autosave_Turn(false));
  Current_Game_Date = 12;
  EXPECT_FALSE(options.Is_Autosave_Turn(true));
  // An interval of 0 turns autosave off, even on date 10, which was an autosave turn with interval
  // 5.
  options.Autosave_Interval = 0;
  Current_Game_Date = 10;
  EXPECT_FALSE(options.Is_Autosave_Turn(true));
  Current_Game_Date = saved_date;
}

TEST_F(MachineOptions_Test, AReadOnlyProgramFolderSendsTheFilesToTheUserDataFolder) {
  // Nothing can be created in the program folder's Temp folder.
  std::ofstream(Folder / "program" / "Temp") << "in the way";
  TMachine_Options options = Loaded();
  // The user folder is kept as a game path, so each slash of the disk path is expected as a
  // backslash.
  const std::string expected =
      Replace_Text((Folder / "data").string() + "/orvandel/", "/", "\\", Replace_All);
  EXPECT_EQ(options.User_Folder, expected) << "a game path";
  EXPECT_EQ(options.User_Folder_Decided, 1);
  for (const char* sub :
       {"Backup", "GameSetups", "History", "Maps", "SavedEmpires", "Savegame", "Temp"})
    EXPECT_TRUE(fs::is_directory(Folder / "data" / "orvandel" / sub)) << sub;
  EXPECT_EQ(Reports, 0);
  // The chosen folder survives being stored, because it is the very folder the set-up would
  // choose.
  ASSERT_TRUE(options.Save());
  EXPECT_EQ(Loaded().User_Folder, options.User_Folder) << "decided once";
}

TEST_F(MachineOptions_Test, UserFoldersThatCannotBeCreatedFallBackWithOneReport) {
  std::ofstream(Folder / "program" / "Temp") << "in the way";
  // With a file where the data folder should be, the second choice fails as well.
  std::ofstream(Folder / "data") << "in the way too";
  TMachine_Options options;
  EXPECT_NO_THROW(options.Load());
  EXPECT_EQ(options.User_Folder, "");
  EXPECT_EQ(options.User_Folder_Decided, 0) << "chosen again at the next start";
  EXPECT_EQ(Reports, 1);
}

TEST_F(MachineOptions_Test, AnUnwritableConfigFolderStillLoadsAndReportsAFailedSave) {
  // A file in place of the config folder means the store can be neither found nor created below
  // it.
  std::ofstream(Folder / "config") << "not a folder";
  TMachine_Options options;
  EXPECT_NO_THROW(options.Load());
  EXPECT_EQ(options.Sound_Volume, 100);
  EXPECT_FALSE(options.Save());
  // The count covers the load and the save together: one report in all.
  EXPECT_EQ(Reports, 1);
  EXPECT_FALSE(Write_Install_Directory());
}

// The user folder is only ever one the set-up chooses: a stored folder
// elsewhere (whose Temp folder the game would empty) is chosen again.
TEST_F(MachineOptions_Test, AStoredUserFolderElsewhereIsChosenAgain) {
  const std::string data_folder = User_Data_Folder();
  // The fourth entry starts with the proper data folder and then climbs out of it, so comparing
  // just the beginning of the path would not be enough. Saving accepts these texts; they are
  // dropped on loading.
  for (const std::string& stored :
       {std::string("/home\\"), (Folder / "victim").string() + "\\", std::string("..\\..\\"),
        data_folder + "..\\..\\", std::string("elsewhere\\")}) {
    SCOPED_TRACE(stored);
    TMachine_Options options = Decided_Defaults();
    options.User_Folder = stored;
    ASSERT_TRUE(options.Save());
    const TMachine_Options loaded = Loaded();
    EXPECT_EQ(loaded.User_Folder, "") << "the writable program folder";
    EXPECT_EQ(loaded.User_Folder_Decided, 1);
  }
  EXPECT_EQ(Reports, 0);
}

// A store file that cannot be read is reported once, the defaults apply and
// the file is never replaced.
TEST_F(MachineOptions_Test, AnUnreadableStoreIsReportedAndLeftAlone) {
  fs::create_directories(fs::path(Store_Path()).parent_path());
  // A named pipe exists at the path but is no regular file, and simply opening it for reading
  // would wait until somebody writes to it.
  ASSERT_EQ(::mkfifo(Store_Path().c_str(), 0644), 0);
  TMachine_Options options = Loaded();
  EXPECT_EQ(options.Sound_Volume, 100);
  EXPECT_EQ(options.Key_Bindings[1], 1083);
  EXPECT_EQ(Reports, 1);
  EXPECT_FALSE(options.Save());
  EXPECT_FALSE(Write_Install_Directory());
  // Save and Write_Install_Directory both fail, yet they add one report between them.
  EXPECT_EQ(Reports, 2);
  EXPECT_TRUE(fs::is_fifo(Store_Path()));
}

TEST_F(MachineOptions_Test, TheInstallDirectoryIsTheLowerCaseProgramFolder) {
  // The capital P shows that the stored path is lowered; no folder of that spelling is made.
  Game_Root_Folder = (Folder / "Program").string() + "\\";
  ASSERT_TRUE(Write_Install_Directory());
  // Reads the value back through a registry object of its own, so the check rests on what reached
  // the file.
  TRegistry store(Store_Path());
  ASSERT_TRUE(store.Open_Key("Software\\Brannoch\\Orvandel", false));
  EXPECT_EQ(store.Read_String("Install Directory"), Lower_Case_Text(Game_Root_Folder));
}

}  // namespace
