// The quadrant map painted on the recording device's CPU page: a galaxy of
// five systems that empire 1 views (its own, a friend's, a foe's and a
// neutral's ships and colonies, links, a stub, a system unexplored), with
// the shipped icons and fonts, compared with a reference picture; then the
// icon kinds, the label places and the annotations as tables of cases.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "display/Display_DrawQuadrantMap.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Politics_Parties.h"
#include "empire/Politics_PoliticalStatus.h"
#include "empire/Politics_TreatyElements.h"
#include "gamedata/Datafile_MainFonts.h"
#include "platform/Font_Registry.h"
#include "support/Render_Test.h"
#include "tests/galaxy/Space_Object_Test_Fixture.h"
#include "tests/media/XDX_Picture_Files.h"
#include "turn/MovementLog_ReplayObjects.h"

using namespace Space_Object_Test;

namespace {

// A ship whose sensors see its whole system.
class TMap_Ship : public TShip {
 public:
  // Every ship stands in sector (0, 0), while a colonised planet goes to (1, 0), so seeing a
  // colony takes sensors that reach the next sector.
  TMap_Ship(std::uint16_t owner, std::int32_t system) {
    Owner = owner;
    System = system;
    Sector = TGame_Settings::Make_Location(0, 0);
  }
  // The copy starts blank, with owner 0 and system 0, because TMap_Ship has no default
  // constructor.
  std::unique_ptr<TSpace_Object> New_Instance() const override {
    return std::make_unique<TMap_Ship>(0, 0);
  }
  std::uint8_t Get_Sensor_Level() const override { return 3; }
  // The fixture's grid runs from -1 to 1 on both axes, so no two sectors are more than 2 apart on
  // either and a range of 5 covers them all.
  std::uint16_t Get_Sensor_Range() const override { return 5; }
};

// One row of the galaxy table. System ids start at 1, so system id is row id - 1. X and Y are map
// cells, not pixels, and each entry in Ships makes one ship of that owner.
struct TMap_System {
  const char* Name;
  std::int32_t X, Y;
  bool Explored;
  std::vector<std::uint16_t> Ships;  // owners
  std::uint16_t Colony;              // owner of a colonised planet, 0 none
};

// Empire 1 views; 2 is its friend, 3 its foe; ships of 5, which has no
// empire, are neither. System 4 is unexplored, 5 too and at system 2's
// position.
const TMap_System Map_Systems[] = {
    {"Halveth", 4, 3, true, {1}, 0}, {"Corvane", 10, 4, true, {1, 2, 3, 5}, 2},
    {"Ostrel", 6, 9, true, {1}, 3},  {"Pyrrin", 16, 4, false, {}, 0},
    {"Tamsk", 10, 4, false, {}, 0},
};
// Links as (from, to): 1-2 listed both ways, 1-3 only by 1, 3-2 only by 3
// (from the larger id: never drawn), 2-4 toward the unexplored 4, 2-5
// toward the unexplored 5 at the same position.
const std::pair<std::int32_t, std::int32_t> Map_Links[] = {{1, 2}, {2, 1}, {1, 3},
                                                           {3, 2}, {2, 4}, {2, 5}};

// Pixel origin and cell size of the map. Halveth at cell (4, 3) starts at x = 10 + 4 x 12 = 58, y
// = 30 + 3 x 12 = 66. The pixel positions written out in the tests depend on these values.
constexpr std::int32_t Map_Left = 10, Map_Top = 30, Map_Cell = 12;
constexpr int Map_Width = 260, Map_Height = 160;

// Fixture that builds the five systems twice, as live systems and as replay records, and paints
// them on a page whose pixels can be read back. The tests take Values(), change a few fields,
// paint, then count colours or compare the whole picture.
class Quadrant_Map : public TSpace_Object_Test {
 protected:
  XDX_Picture_Framework framework{true};
  // Owns the ships and planets. The systems are handed raw pointers to them, so TearDown drops
  // System_List before clearing this.
  std::vector<std::unique_ptr<TSpace_Object>> objects;
  std::string saved_root;
  std::vector<std::string> font_files;

  void SetUp() override {
    TSpace_Object_Test::SetUp();
    Number_Of_Players = 5;
    Game_Settings->Grid_Columns = Game_Settings->Grid_Rows = 2;
    Game_Settings->Grid_Min_X = Game_Settings->Grid_Min_Y = -1;
    Game_Settings->Grid_Max_X = Game_Settings->Grid_Max_Y = 1;
    Game_Settings->System_Radius = 1000;
    Game_Settings->Build_System_Area();
    // These colours hold blue in the high byte and red in the low one, so 0xC08060 reads back
    // through Rgb() as 0x6080C0. The four differ, which lets a pixel count tell links, names and
    // grid apart.
    Game_Settings->Pen_Color_1 = 0xC08060;   // links
    Game_Settings->Line_Color_1 = 0x40F0F0;  // the hovered name
    Game_Settings->Line_Color_2 = 0xF0D0C0;  // every name
    Game_Settings->Pen_Color_2 = 0x402818;   // grid
    // Politics come first because Make_Galaxy begins by asserting how empire 1 stands towards
    // empire 5.
    Make_Politics();
    Make_Galaxy();
    Start_Drawing();
  }
  void TearDown() override {
    // The display object was created on the framework's device, so it goes first, while the
    // framework, a member of the fixture, still lives.
    Free_Display_Object();
    Game_Root_Folder = saved_root;
    // The path must be spelled exactly as Start_Drawing spelled it when it added the font.
    for (const std::string& file : font_files)
      Font_Registry::Remove_Font_Resource(std::string(OVX_RUN_DIR) + "/fonts/" + file);
    Free_Main_Fonts();
    Font_Registry::Set_Default_Font_Folder("");
    Movement_Replay_Systems.reset();
    System_List.reset();
    objects.clear();
    TSpace_Object_Test::TearDown();
  }

  static TPolitical_Status& Status_Of_1() {
    return Empire_List->Get_Empire(1)->Get_Political_Status();
  }
  // Empire 2 gets a treaty with nothing but its two parties set; empire 3 gets contact and no
  // treaty. The tests take the first as friend and the second as foe. Empire 5 gets neither.
  static void Make_Politics() {
    TTreaty_Elements treaty;
    treaty.Set_Parties(Party_Empire, 1, Party_Empire, 2);
    Status_Of_1().Set_Treaty(Political_Target_Empire, 2, treaty);
    Status_Of_1().Set_Contact(Political_Target_Empire, 3);
  }
  void Make_Galaxy() {
    // Checks the premise of the ship-bar test: owner 5 must count as neither friend nor foe, or
    // its ship at Corvane would add a bar.
    ASSERT_FALSE(Status_Of_1().Is_Friendly_To(Political_Target_Empire, 5));
    ASSERT_FALSE(Status_Of_1().Is_Hostile_To(Political_Target_Empire, 5));
    const std::int32_t count = std::int32_t(std::size(Map_Systems));
    System_List->Set_Count(count);
    Movement_Replay_Systems = std::make_unique<TMovement_Replay_System_List>();
    // The replay records receive a name, a position and empire 1's explored flag, but no ships or
    // colonies. That is why the replay cases expect the bare icon kind 1 and no ship bars.
    Movement_Replay_Systems->Rebuild(count, 5);
    for (std::int32_t id = 1; id <= count; ++id) {
      const TMap_System& m = Map_Systems[id - 1];
      TSystem& s = System(id);
      s.Set_Name(m.Name);
      s.Set_Map_Position(id, m.X, m.Y);
      // Only player 1 has gaps in its knowledge. For Pyrrin the flag is false for p = 1 and true
      // for players 2 to 5.
      for (int p = 1; p <= 5; ++p) s.Set_Explored_By_Player(p, m.Explored || p != 1);
      std::vector<TSpace_Object*> in_system;
      for (const std::uint16_t owner : m.Ships) {
        objects.push_back(std::make_unique<TMap_Ship>(owner, id));
        // The raw pointer stays good when the vector grows, since growth moves the unique_ptrs and
        // not the ships.
        in_system.push_back(objects.back().get());
      }
      if (m.Colony) {
        auto planet = std::make_unique<TPlanet>();
        planet->System = id;
        planet->Sector = TGame_Settings::Make_Location(1, 0);
        planet->Colonize(m.Colony);
        // The pointer has to be taken before the next line moves the planet away and leaves this
        // unique_ptr null.
        in_system.push_back(planet.get());
        objects.push_back(std::move(planet));
      }
      s.Update_Contents_With(in_system, false);
      TMovement_Replay_System& r = *Movement_Replay_Systems->Get_System(id);
      r.Set_Header(id, m.Name, 1, m.X, m.Y);
      r.Set_Explored(1, m.Explored);
    }
    // Each pair adds the link on the from side only, so a link known at both ends needs two
    // entries, as 1-2 has.
    for (const auto& [from, to] : Map_Links) System(from).Add_Warp_Link(900 + to, to, 0);
  }
  void Start_Drawing() {
    const std::string run = OVX_RUN_DIR;
    saved_root = Game_Root_Folder;
    // The root ends in a backslash because game paths are built by appending to it. The font calls
    // below use forward slashes instead.
    Game_Root_Folder = run + "\\";
    Font_Registry::Set_Default_Font_Folder(run + "/fonts");
    ASSERT_TRUE(Load_Main_Fonts_File(run + "/data/MainFonts.txt"));
    // The font list comes from the main fonts just loaded, and is kept so that TearDown can remove
    // the same files.
    Main_Fonts->Get_Font_Files(font_files);
    for (const std::string& file : font_files)
      Font_Registry::Add_Font_Resource(run + "/fonts/" + file);
    Create_Display_Object(*framework.dx);
    ASSERT_TRUE(Display_Object->Create_Surface(run + "\\empires\\aurelind\\aurelind_flag_set.bmp",
                                               Display_Object->f_arr_srf_empire_main_bitmap_[1],
                                               "Empire_1", 1));
    // Leaves the page black, so a test's first paint needs no Clear of its own; tests that paint
    // again must call it between paints.
    Clear();
  }

  TXDirectDrawBasicSurface& Target() const { return framework.dx->RenderTarget(); }
  // Reading pixels holds the page's drawing context: given back first.
  void Clear() {
    Target().ReleaseHandle();
    Target().FillRectColor(RECT{0, 0, int(Target().Width()), int(Target().Height())},
                           Target().RGBToPixel(0, 0, 0));
  }
  // The page's pixel as 0x00RRGGBB.
  std::uint32_t Rgb(int x, int y) const {
    const TColor c = Target().Pixel(x, y);
    // Swaps red and blue: a TColor of 0xC08060 gives 0x60 << 16 | 0x8000 | 0xC0 = 0x6080C0.
    return (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF);
  }
  // Counts exact matches, with right and bottom excluded. Left and top are clamped to 0, but the
  // other two edges are not, so the caller keeps them on the page.
  int Count_In(const RECT& area, std::uint32_t rgb) const {
    int n = 0;
    for (int y = std::max<int>(area.top, 0); y < area.bottom; ++y)
      for (int x = std::max<int>(area.left, 0); x < area.right; ++x) n += Rgb(x, y) == rgb;
    return n;
  }
  TPng_Picture Picture() const {
    TPng_Picture picture;
    picture.Width = Map_Width;
    picture.Height = Map_Height;
    // Row by row from the page's top left corner, with alpha forced to opaque because Rgb() leaves
    // the high byte 0.
    for (int y = 0; y < Map_Height; ++y)
      for (int x = 0; x < Map_Width; ++x) picture.Pixels.push_back(0xFF000000u | Rgb(x, y));
    return picture;
  }
  // The common starting point: player 1, current system 1, and a clip whose right and bottom are
  // the last pixel, 259 and 159.
  static TDisplay_Object::TQuadrant_Map_Values Values() {
    TDisplay_Object::TQuadrant_Map_Values v;
    v.Left = Map_Left;
    v.Top = Map_Top;
    v.Clip = RECT{0, 0, Map_Width - 1, Map_Height - 1};
    v.Current_System = 1;
    v.Player = 1;
    v.Cell_Height = v.Cell_Width = Map_Cell;
    return v;
  }
  // The middle of the system's cell: Corvane gives 10 + 10 x 12 + 6 = 136, and Centre_Y gives 30 +
  // 4 x 12 + 6 = 84. Tamsk shares both.
  static std::int32_t Centre_X(std::int32_t id) {
    return Map_Left + Map_Systems[id - 1].X * Map_Cell + Map_Cell / 2;
  }
  static std::int32_t Centre_Y(std::int32_t id) {
    return Map_Top + Map_Systems[id - 1].Y * Map_Cell + Map_Cell / 2;
  }
};

TEST_F(Quadrant_Map, FiveSystemsWithGridLinksNamesAndShipBarsMatchTheirPicture) {
  // The grid is switched on in the empire's options, not in the values passed to the painter.
  Empire_List->Get_Empire(1)->Get_Options().Show_Quadrant_Grid = true;
  TDisplay_Object::TQuadrant_Map_Values v = Values();
  v.Map_Mode = 4;
  v.All_Names = true;
  v.Hover_System = 3;
  // Through the drawing helper, as the map's windows draw it.
  TDisplay_Object::Install_Quadrant_Map_Painter(Paint_Quadrant_Map);
  Display_Object->Draw_Quadrant_Map(v);
  // The painter is installed through a static function, so it is taken out again to keep it from
  // reaching later tests.
  TDisplay_Object::Install_Quadrant_Map_Painter(nullptr);
  EXPECT_TRUE(Matches_Reference(Picture(), "display", "quadrant_map_five_systems", 0, 0));
}

TEST_F(Quadrant_Map, LinksAreDrawnOnceFromTheSmallerIdAndStubsHaveTheirComputedLength) {
  // Link 2-5 joins two equal positions, so this paint also has to get through a link of length 0.
  Paint_Quadrant_Map(*framework.dx, Values());
  const std::uint32_t link = 0x6080C0;  // Pen_Color_1 as red, green, blue
  // 1-3 is listed only by 1 and drawn; 3-2 only by 3 and not drawn: a point
  // halfway between 3 and 2.
  EXPECT_EQ(Rgb((Centre_X(1) + Centre_X(3)) / 2, (Centre_Y(1) + Centre_Y(3)) / 2), link);
  EXPECT_NE(Rgb((Centre_X(3) + Centre_X(2)) / 2, (Centre_Y(3) + Centre_Y(2)) / 2), link);
  // 2 -> 4 runs 72 pixels to the right: a stub of trunc(72 x 24 / 72) = 24.
  const std::int32_t y = Centre_Y(2), x = Centre_X(2);
  // From x = 136 the stub's last lit pixel is 159; the end point at 160 is left out. The strip
  // checked below runs from there past Pyrrin's centre at 208.
  EXPECT_EQ(Rgb(x + 23, y), link);
  EXPECT_NE(Rgb(x + 24, y), link);
  EXPECT_EQ(Count_In(RECT{x + 24, y - 2, Centre_X(4) + 8, y + 3}, link), 0);
}

TEST_F(Quadrant_Map, IconKindsFollowModePresenceAndWhatThePlayerKnows) {
  // Being a start system is what "marked" means in the cases: system 4 gives kind 6 when marks are
  // asked for and 0 when not.
  System_List->Add_Start_System(4);
  Empire_List->Get_Empire(1)->Add_Avoided_System(3);
  // The rows are filled by position, and swapping two of the three flags would still compile, so
  // keep this order in step with the table.
  struct Case {
    const char* name;
    std::int32_t id, mode;
    std::uint16_t player;
    bool replay, plain, marked;
    std::int32_t kind;
    std::uint16_t empire;
  };
  // Ostrel shows how the mode decides: holding a ship of 1 and a colony of 3, it gives kind 6 in
  // mode 5, where it is avoided, kind 3 in mode 6, which looks for friends' colonies, and kind 8
  // in mode 7.
  const Case cases[] = {
      {"own ships only", 1, 0, 1, false, false, false, 2, 1},
      {"several with the player", 2, 0, 1, false, false, false, 3, 1},
      {"several seen by the friend", 2, 0, 2, false, false, false, 3, 2},
      {"unexplored", 4, 0, 1, false, false, false, 0, 0},
      {"player 0 sees every system", 4, 0, 0, false, false, false, 1, 0},
      {"player 0 sees what anyone saw", 1, 0, 0, false, false, false, 2, 1},
      {"plain, marked, unexplored", 4, 0, 1, false, true, true, 6, 0},
      {"plain, not asked for marks", 4, 0, 1, false, true, false, 0, 0},
      {"plain, known", 2, 0, 1, false, true, true, 1, 0},
      {"avoided in mode 5", 3, 5, 1, false, false, false, 6, 0},
      {"friend's colony in mode 6", 2, 6, 1, false, false, false, 7, 0},
      {"foe's colony in mode 7", 3, 7, 1, false, false, false, 8, 0},
      {"foe's colony seen: several, mode 6", 3, 6, 1, false, false, false, 3, 1},
      {"replay: mode 5 changes nothing", 3, 5, 1, true, false, false, 1, 0},
      {"replay: mode 7 changes nothing", 3, 7, 1, true, false, false, 1, 0},
      {"replay: unexplored", 4, 0, 1, true, false, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TDisplay_Object::TQuadrant_Map_Values v = Values();
    v.Map_Mode = c.mode;
    v.Player = c.player;
    v.Replay = c.replay;
    v.Plain_Icons = c.plain;
    v.Show_Marked = c.marked;
    // 99 is no empire here, so a path that forgot to write the result would fail even where 0 is
    // expected.
    std::uint16_t empire = 99;
    EXPECT_EQ(Quadrant_Map_Icon_Kind(v, c.id, empire), c.kind);
    EXPECT_EQ(empire, c.empire);
  }
}

TEST_F(Quadrant_Map, AnUnknownCurrentSystemIsStillFramed) {
  TDisplay_Object::TQuadrant_Map_Values v = Values();
  v.Current_System = 4;
  Paint_Quadrant_Map(*framework.dx, v);
  const RECT frame{Centre_X(4) - 10, Centre_Y(4) - 10, Centre_X(4) + 10, Centre_Y(4) + 10};
  EXPECT_GT(Count_In(frame, 0xFFD75A), 0);  // the frame's gold
  // No system has id 0, so no frame may appear. Without the Clear the gold of the first paint
  // would still be counted.
  v.Current_System = 0;
  Clear();
  Paint_Quadrant_Map(*framework.dx, v);
  EXPECT_EQ(Count_In(frame, 0xFFD75A), 0);
}

TEST_F(Quadrant_Map, CornerLabelsTryTheirPlacesInOrderAndStayInTheLastOne) {
  const RECT cell{100, 100, 112, 112};
  // The places keep 4 pixels from the cell sideways and above, and touch its bottom edge below:
  // left-below ends at x = 100 - 4 = 96 and starts at 96 - 30 = 66.
  const std::int32_t w = 30, h = 10;
  const RECT left_below{66, 112, 96, 122}, right_below{116, 112, 146, 122},
      right_above{116, 86, 146, 96}, left_above{66, 86, 96, 96};
  struct Case {
    const char* name;
    bool first;
    RECT clip, place;
  };
  // With a clip from x = 110, left-below (from 66) fails and right-below (116 to 146) fits. Ending
  // that clip at y = 100 rules out right-below, whose bottom is 122, and leaves right-above.
  const Case cases[] = {
      {"first: left-below fits", true, {0, 0, 300, 300}, left_below},
      {"first: only the right side", true, {110, 0, 300, 300}, right_below},
      {"first: only above on the right", true, {110, 0, 300, 100}, right_above},
      {"first: nothing fits, left-below again", true, {100, 100, 110, 110}, left_below},
      {"first: only left-above fits, never tried", true, {0, 0, 99, 99}, left_below},
      {"second: left-above fits", false, {0, 0, 300, 300}, left_above},
      {"second: nothing above", false, {0, 100, 300, 300}, left_below},
      {"second: only right-above", false, {110, 0, 300, 100}, right_above},
      {"second: nothing fits, right-below", false, {100, 100, 110, 110}, right_below},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RECT r = Quadrant_Map_Corner_Label(cell, w, h, c.first, c.clip);
    // Compared as lists of edges, since RECT has no equality operator; a failure then prints all
    // four numbers.
    EXPECT_EQ(std::vector<long>({r.left, r.top, r.right, r.bottom}),
              std::vector<long>({c.place.left, c.place.top, c.place.right, c.place.bottom}));
  }
}

TEST_F(Quadrant_Map, AHoveredNameWiderThanTheClipAndInsideItsHeightIsNotDrawn) {
  const std::uint32_t hover_name = 0xF0F040;  // Line_Color_1 as red, green, blue
  struct Case {
    const char* name;
    RECT clip;
    bool drawn;
  };
  // Ostrel's cell is (82, 138)-(94, 150); with no place inside the clip
  // the name stays right below the cell, from x 98 on, and crosses the
  // narrow clip like a plus sign.
  const Case cases[] = {
      {"room enough", {0, 0, Map_Width - 1, Map_Height - 1}, true},
      {"narrower than the name, taller than it", {100, 140, 110, 200}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Clear();
    TDisplay_Object::TQuadrant_Map_Values v = Values();
    v.Clip = c.clip;
    v.Hover_System = 3;
    Paint_Quadrant_Map(*framework.dx, v);
    // The area reaches 40 rows below the map because the second clip runs down to y = 200.
    EXPECT_EQ(Count_In(RECT{0, 0, Map_Width, Map_Height + 40}, hover_name) > 0, c.drawn);
  }
  // The two rectangles overlap, yet neither has a corner in the other: the name's x edges 98 and
  // 133 miss 100-110, and the clip's y edges 140 and 200 miss 150-162. The name is left out
  // although Rects_Overlap is true.
  EXPECT_FALSE(TDisplay_Object::Rects_Meet_At_Corner(RECT{98, 150, 133, 162}, cases[1].clip));
  EXPECT_TRUE(TDisplay_Object::Rects_Overlap(RECT{98, 150, 133, 162}, cases[1].clip));
}

TEST_F(Quadrant_Map, ShipBarsCountFriendsAndFoesAndNothingInReplay) {
  struct Case {
    const char* name;
    bool replay;
    int green, red;
  };
  // Corvane holds ships of 1 and its friend 2 (two green bars), of its foe 3
  // (one red) and of 5, which is neither.
  const Case cases[] = {{"live", false, 2 * 2 * 4, 1 * 2 * 4}, {"replay", true, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Clear();
    TDisplay_Object::TQuadrant_Map_Values v = Values();
    v.Map_Mode = 4;
    v.Replay = c.replay;
    Paint_Quadrant_Map(*framework.dx, v);
    // The area ends at y = 84 - 6 = 78, the top of Corvane's cell, so the icon itself is not
    // counted.
    const RECT above{Centre_X(2) - 12, Centre_Y(2) - 30, Centre_X(2) + 12, Centre_Y(2) - 6};
    EXPECT_EQ(Count_In(above, 0x00FF00), c.green);
    EXPECT_EQ(Count_In(above, 0xFF0000), c.red);
  }
}

TEST_F(Quadrant_Map, FacilityAndDistanceTextsOnlyOutsideReplay) {
  Current_System_Number = 1;
  struct Case {
    const char* name;
    std::int32_t mode;
    bool replay, drawn;
  };
  // Distances from Halveth are written over every other system in white.
  const Case cases[] = {{"distances", 8, false, true},
                        {"distances in replay", 8, true, false},
                        {"no facilities", 1, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Clear();
    TDisplay_Object::TQuadrant_Map_Values v = Values();
    v.Map_Mode = c.mode;
    v.Replay = c.replay;
    Paint_Quadrant_Map(*framework.dx, v);
    // Ends at y = 136, just above Ostrel's cell, which starts at 138, so white inside the icon
    // cannot pass for text.
    const RECT above{Centre_X(3) - 40, Centre_Y(3) - 30, Centre_X(3) + 40, Centre_Y(3) - 8};
    EXPECT_EQ(Count_In(above, 0xFFFFFF) > 0, c.drawn);
  }
}

}  // namespace
