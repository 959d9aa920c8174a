// The planet report's bottom panel: what a viewer may know of a planet (a
// foreign one seen partly, one holding the viewer's own people, an own
// one, a foreign one with every detail shown), portraits shared by file,
// and the tabs with their pictures and help regions.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "Report_Recording_Painter.h"
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "empire/CargoItem.h"
#include "empire/CargoItemList.h"
#include "empire/ConstructionQueue.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Race.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_GameSettings.h"
#include "rules/Datafile_Main_Strings.h"
#include "support/Shipped_Game.h"
#include "ui/reports/DC_Report_Planet_Bottom.h"
#include "ui/reports/DC_Report_Shells.h"
#include "ui/toolkit/DC_Bullet_List.h"
#include "ui/toolkit/DC_Dlg_Report_Frame.h"
#include "ui/toolkit/DC_Image_List.h"

namespace {

using TBottom = TDC_Report_Planet_Bottom;

// Counts the entries that are not 0. A cargo index starts at 1, so a 0 in the grid holds no item
// and a partly filled row adds only its used cells.
std::size_t Cells(const TDC_Image_List& list) {
  std::size_t cells = 0;
  for (const auto& row : list.f_grid)
    for (std::int32_t cell : row) cells += cell != 0 ? 1 : 0;
  return cells;
}

// The panel looks at the home planet of empire 2 while empire 1 is the current player. Viewer 1 is
// therefore the foreigner and viewer 2 the owner throughout these tests.
class Planet_Bottom : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(New_Shipped_Game(41, 2, 0));
    Current_Empire_Number = 1;
    planet_id = Home_Planet_Id(2);
    ASSERT_NE(planet_id, 0);
    TSystem* system = System_List->Get_System(Planet().System);
    ASSERT_NE(system, nullptr);
    // Explored system and game setting together stand behind the partial sight, level 2, that the
    // tests expect for empire 1. Without them the "seen partly" rows would start from another
    // state.
    system->Set_Explored_By_Player(1, true);
    Game_Settings->Seen_In_Explored_System[Space_Object_Kind::Planet] = true;
    // Stock for the cargo tab. The checks on supplies and ordnance need entries in the cargo, or a
    // list hidden from a foreigner could not be told from an empty one.
    Cargo().Add_Supplies(false, false, 50);
    Cargo().Add_Ordnance(false, false, 20);
  }
  // Looks the planet up by id on every call instead of keeping a pointer. The result is
  // dereferenced unchecked, so SetUp has to find a valid planet_id first.
  TSpace_Object& Planet() const { return *Space_Object_List->Get_Object_By_ID(planet_id); }
  TCargo_Item_List& Cargo() const { return *Planet().Get_Cargo(); }
  static std::uint16_t Race_Of(std::uint16_t empire) {
    return Empire_List->Get_Empire(empire)->Race_Id;
  }
  // The cargo indices of one kind, in cargo order.
  std::vector<std::int32_t> Indices_Of(std::uint8_t kind) const {
    // Item numbers run from 1 to Count() inclusive. The result is ascending, so it can be compared
    // directly with the panel's cell lists.
    std::vector<std::int32_t> indices;
    for (std::int32_t i = 1; i <= Cargo().Count(); ++i)
      if (Cargo().Get_Item(i)->Get_Kind() == kind) indices.push_back(i);
    return indices;
  }
  std::int32_t planet_id = 0;
};

// Each row builds a new panel over the same planet, so the cargo is the only thing that carries
// over from row to row.
TEST_F(Planet_Bottom, WhatTheViewerSeesGoesByOwnershipVisibilityAndShowAll) {
  // Both kinds must be present, otherwise the comparisons for level 3 would hold between empty
  // lists and prove nothing.
  ASSERT_FALSE(Indices_Of(Cargo_Kind::Facility).empty());
  ASSERT_FALSE(Indices_Of(Cargo_Kind::Population).empty());
  struct Row {
    const char* what;
    std::uint16_t viewer;
    bool show_all, viewer_people;
    // The expected Own(), which is not plain ownership: show_all makes it true for viewer 1 as
    // well. Having people aboard raises the level to 3 but leaves it false.
    bool own;
    std::uint8_t level;
  };
  const Row rows[] = {
      {"foreign, seen partly", 1, false, false, false, 2},
      {"own", 2, false, false, true, 3},
      {"foreign with every detail", 1, true, false, true, 3},
      // Last: the viewer's people stay in the cargo.
      {"foreign, holding the viewer's people", 1, false, true, false, 3},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Five people of empire 1's race, owned by empire 1, go into the foreign planet's cargo.
    // Nothing removes them afterwards.
    if (row.viewer_people) Cargo().Add_Population(1, Race_Of(1), 5, 0, 0, false);
    TBottom bottom(nullptr, nullptr);
    bottom.Show_Object(row.viewer, row.show_all, planet_id, 0);
    EXPECT_EQ(bottom.Own(), row.own);
    EXPECT_EQ(bottom.Level(), row.level);
    // Level 2 must leave all three lists empty, although the planet's cargo does hold such items.
    if (row.level < 3) {
      EXPECT_TRUE(bottom.Facility_Cells().empty());
      EXPECT_TRUE(bottom.Cargo_Cells().empty());
      EXPECT_TRUE(bottom.Race_Items().empty());
    } else {
      // Compares the indices themselves and not only their number, so a wrong order or an item of
      // another kind would show up too.
      EXPECT_EQ(bottom.Facility_Cells(), Indices_Of(Cargo_Kind::Facility));
      std::vector<std::int32_t> races;
      for (const TBottom::TRace_Item& item : bottom.Race_Items()) races.push_back(item.Cargo_Index);
      EXPECT_EQ(races, Indices_Of(Cargo_Kind::Population));
      std::vector<std::int32_t> stores = Indices_Of(Cargo_Kind::Supplies);
      // The two kinds are gathered one after the other, for example 4, 9 and then 6. The sort
      // below restores cargo order, 4, 6, 9, in which the panel lists them.
      for (std::int32_t i : Indices_Of(Cargo_Kind::Ordnance)) stores.push_back(i);
      std::sort(stores.begin(), stores.end());
      EXPECT_EQ(bottom.Cargo_Cells(), row.own ? stores : std::vector<std::int32_t>{})
          << "supplies and ordnance only for the owner";
    }
    // The planet may have no construction queue. A null queue counts as 0 rows, as does a queue
    // the viewer may not see.
    const TConstruction_Queue* queue = Planet().Get_Construction_Queue();
    const std::size_t queued = row.own && queue ? std::size_t(queue->Count()) : 0;
    EXPECT_EQ(bottom.Queue_Rows().size(), queued);
  }
}

TEST_F(Planet_Bottom, TheDamageListShowsTheColonysDamagedFacilitiesOrNone) {
  const std::vector<std::int32_t> facilities = Indices_Of(Cargo_Kind::Facility);
  ASSERT_FALSE(facilities.empty());
  // Sums the maximum structure of the facilities standing now. The facility added later is not in
  // this sum, which is why item_structure is added to it for the total.
  std::int64_t structure = 0;
  for (std::int32_t i : facilities) structure += Cargo().Get_Item(i)->Get_Max_Structure();
  // Filled in by Get_Facility_Details. The id and level are used again to add a facility of the
  // same kind, and the structure is the damage that ruins it wholly.
  std::int32_t facility_id = 0, level = 0, damage = 0, item_structure = 0;
  Cargo()
      .Get_Item(facilities.front())
      ->Get_Facility_Details(facility_id, level, damage, item_structure);
  ASSERT_EQ(damage, 0);
  // With a total of 250, one point gives 100 / 250 = 0 in whole numbers. The expected line still
  // says 1%, so this bound makes sure the row tests the least value shown for real damage.
  ASSERT_GT(structure + item_structure, 200) << "one point must be below 1 %";
  struct Row {
    const char* what;
    std::int32_t added_damage;  // on a further facility of the same kind
    std::vector<std::string> lines;
  };
  const std::int64_t total = structure + item_structure;
  // Whole-number percentage with the added facility counted in the total. With ten facilities of
  // 100 and an eleventh of 100 fully damaged, it is 10000 / 1100 = 9.
  const std::string half = std::to_string(item_structure * 100 / total);
  const Row rows[] = {
      {"undamaged", 0, {"None"}},
      {"one point", 1, {"Facilities 1% damaged"}},
      {"a whole facility", item_structure, {"Facilities " + half + "% damaged"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    if (row.added_damage > 0) {
      // Takes out the facility added by the row before, so that damage does not pile up. The index
      // list is read again for each deletion, because a deletion changes the cargo. In the first
      // damaged row there is nothing to remove.
      while (Indices_Of(Cargo_Kind::Facility).size() > facilities.size())
        Cargo().Delete_Item(Indices_Of(Cargo_Kind::Facility).back());
      Cargo().Add_Facility(2, facility_id, level, row.added_damage, false);
    }
    // Viewer 1 sees level 2 and must get an empty list, not even "None". Viewer 2 owns the planet
    // and gets the row's line.
    for (std::uint16_t viewer : {1, 2}) {
      SCOPED_TRACE(viewer);
      TBottom bottom(nullptr, nullptr);
      bottom.Show_Object(viewer, false, planet_id, 0);
      std::vector<std::string> shown;
      for (std::int32_t n = 1; n <= bottom.Damage_List().Get_Item_Count(); ++n)
        shown.push_back(bottom.Damage_List().Get_Item_Text(n));
      EXPECT_EQ(shown, bottom.Level() > 2 ? row.lines : std::vector<std::string>{})
          << "only a planet seen whole shows its damage";
    }
  }
}

TEST_F(Planet_Bottom, RacesSharingAPortraitFileLoadItOnce) {
  const TRace& race = *Race_List->Get_Race(Race_Of(2));
  // The copy is a race with an id of its own but the same picture file, so portraits kept by race
  // would give one too many.
  const int twin = Race_List->Add_Race_Copy(race);
  Cargo().Add_Population(2, std::uint16_t(twin), 10, 0, 0, false);
  Cargo().Add_Population(2, Race_Of(1), 10, 0, 0, false);
  TBottom bottom(nullptr, nullptr);
  bottom.Show_Object(2, false, planet_id, 0);
  ASSERT_EQ(bottom.Race_Items().size(), 3u);
  // Whether the races of the two empires use different picture files depends on the game's data,
  // so the expected number is worked out here. The comparison ignores case.
  const bool distinct =
      Compare_Text_No_Case(race.Get_Picture_File(2),
                           Race_List->Get_Race(Race_Of(1))->Get_Picture_File(2)) != 0;
  EXPECT_EQ(bottom.Race_Portraits().size(), distinct ? 2u : 1u);
  // Portrait numbers start at 1. The items follow cargo order: the home race first, then the twin,
  // then the race of empire 1.
  EXPECT_EQ(bottom.Race_Items()[0].Portrait, 1);
  EXPECT_EQ(bottom.Race_Items()[1].Portrait, 1) << "the twin race reuses the first portrait";
  // A planet that is not there leaves the panel as it was.
  bottom.Show_Object(2, false, 1999999999, 0);
  EXPECT_EQ(bottom.Race_Items().size(), 3u);
}

TEST_F(Planet_Bottom, TabsChangeByTheirHeadsAndCarryTheirHelpRegions) {
  TBottom bottom(nullptr, nullptr);
  bottom.Set_Name_And_Position("Bottom", 100, 200);
  EXPECT_EQ(bottom.Selected_Tab(), 1);
  // Help regions a tab adds to the six of the tab heads, indexed by tab with slot 0 unused. Tab 2
  // has 6 + 3 = 9 regions, tab 6 just the 6.
  const int extra[] = {0, 3, 3, 1, 1, 1, 0};
  // Help entry of each tab's head, again with slot 0 unused. The head regions fill slots 1 to 6 of
  // f_help_regions whichever tab is selected.
  const int head_entry[] = {0, 13, 19, 21, 23, 26, 29};
  for (int tab = 1; tab <= 6; ++tab) {
    SCOPED_TRACE(tab);
    // Heads are 81 wide and start at the panel's left edge, so tab 3 is clicked at 100 + 2 * 81 +
    // 40 = 302. Row 24 is the last one that still counts as the bar.
    bottom.Handle_Mouse_Down(1, 0, 100 + (tab - 1) * 81 + 40, 200 + 24);
    EXPECT_EQ(bottom.Selected_Tab(), tab);
    EXPECT_EQ(bottom.f_help_region_count, 6 + extra[tab]);
    EXPECT_EQ(bottom.f_help_regions[std::size_t(tab)].Index, head_entry[tab]);
  }
  // The loop left tab 6 selected. This click lies in the column of tab 1 but one row too low, so
  // tab 1 would be selected if the bar were taller.
  bottom.Handle_Mouse_Down(1, 0, 100 + 40, 200 + 25);
  // Six heads end at 6 * 81 = 486, so an offset of 491 is past the last one although it is in the
  // right row.
  bottom.Handle_Mouse_Down(1, 0, 100 + 491, 200);
  EXPECT_EQ(bottom.Selected_Tab(), 6) << "below the bar and past tab 6 nothing is selected";
  // The edges to the pixel: 99 is left of the panel and gives 0, while 100 + 486 - 1 = 585 is the
  // last column of tab 6.
  EXPECT_EQ(bottom.Tab_At(99, 200), 0);
  EXPECT_EQ(bottom.Tab_At(100 + 6 * 81 - 1, 200), 6);
}

TEST_F(Planet_Bottom, ARightClickOnAFacilityOpensItsReportForThePlanet) {
  TDisplay_Class holder(nullptr, nullptr, TDisplay_Class::Kind_Window);
  TDC_Report_Planet shell(nullptr, &holder, nullptr);
  shell.Set_Name_And_Position("Dlg Report Planet", 0, 0);
  shell.Show_Object(2, false, planet_id, 0);
  // The shell hands out its bottom panel through a more general type. The cast is unchecked and
  // relies on the planet shell having built a TBottom there.
  auto& bottom = static_cast<TBottom&>(*shell.Bottom_Panel());
  // The sums give the point 244, 180. The shell has just been shown and the facilities tab, number
  // 4, is not selected yet, so the click there must not open a report.
  const std::int32_t second_cell_x = 7 + 223 + 4 + 10, cell_y = 139 + 31 + 10;
  bottom.Handle_Mouse_Down(1, 0, second_cell_x, cell_y);
  EXPECT_EQ(shell.Nested_Frame(1), nullptr) << "only on the facilities tab";
  bottom.Select_Tab(4);
  ASSERT_GE(bottom.Facility_Cells().size(), 2u);
  TDC_Image_List& grid = bottom.Facility_List();
  // Calls the grid's handler directly with the cargo index of the second facility. The last
  // argument tells the buttons apart: 0 is the left one, 1 the right one.
  grid.f_on_cell_selected(grid.f_name, bottom.Facility_Cells()[1], 2, 1, 0);
  EXPECT_EQ(shell.Nested_Frame(1), nullptr) << "a left click opens nothing";
  grid.f_on_cell_selected(grid.f_name, bottom.Facility_Cells()[1], 2, 1, 1);
  ASSERT_NE(shell.Nested_Frame(1), nullptr);
  // The request the nested frame was opened with. It has to name the facility by its id and level,
  // not by the cargo index that the cell carries.
  const TReport_Request& request = shell.Nested_Frame(1)->f_container->f_request;
  std::int32_t facility = 0, level = 0, damage = 0, structure = 0;
  Cargo()
      .Get_Item(bottom.Facility_Cells()[1])
      ->Get_Facility_Details(facility, level, damage, structure);
  EXPECT_EQ(request.Report_Kind, 3);
  EXPECT_EQ(request.Object_Id, facility);
  EXPECT_EQ(request.Word_Value, level);
  EXPECT_EQ(request.Owning_Empire, 2);
  // The shell was shown for viewer 2, yet the nested report takes Current_Empire_Number, which
  // SetUp made 1.
  EXPECT_EQ(request.Viewing_Empire, 1) << "drawn for the current player";
  EXPECT_EQ(request.Value_3, planet_id);
}

TEST_F(Planet_Bottom, EachVisibilityDrawsItsOwnPagesAndLists) {
  const std::size_t facilities = Indices_Of(Cargo_Kind::Facility).size();
  struct Row {
    const char* what;
    std::uint16_t viewer;
    bool show_all, viewer_people;
    // What the lists hold: facility cells, cargo cells, races.
    std::size_t facility_cells, cargo_cells, races;
    bool colony_header, own_texts;
  };
  // Counted before the loop. The last row adds a population of its own to the cargo and so expects
  // one race more.
  const std::size_t races = Indices_Of(Cargo_Kind::Population).size();
  const std::size_t stores =
      Indices_Of(Cargo_Kind::Supplies).size() + Indices_Of(Cargo_Kind::Ordnance).size();
  const Row rows[] = {
      {"foreign, seen partly", 1, false, false, 0, 0, 0, false, false},
      {"own", 2, false, false, facilities, stores, races, true, true},
      {"foreign with every detail", 1, true, false, facilities, stores, races, true, true},
      {"foreign, holding the viewer's people", 1, false, true, facilities, 0, races + 1, false,
       false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    if (row.viewer_people) Cargo().Add_Population(1, Race_Of(1), 5, 0, 0, false);
    // Declared before the panel, so it outlives it and is already in place when the panel is built
    // and drawn.
    Report_Recording::Scope recording;
    TBottom bottom(nullptr, nullptr);
    bottom.Set_Name_And_Position("Bottom", 0, 0);
    bottom.Show_Object(row.viewer, row.show_all, planet_id, 0);
    EXPECT_EQ(Cells(bottom.Facility_List()), row.facility_cells);
    EXPECT_EQ(Cells(bottom.Cargo_List()), row.cargo_cells);
    EXPECT_EQ(std::size_t(bottom.Races_List().Get_Item_Count()), row.races);
    // The count is tested first, so the text of item 1 is only read from a list that has one.
    EXPECT_EQ(bottom.Abilities_List().Get_Item_Count() > 0 &&
                  bottom.Abilities_List().Get_Item_Text(1) == "Colony",
              row.colony_header)
        << "foreign planets show their inherent abilities alone";
    // Nothing is damaged here, so a planet seen at level 3 has the single line "None" and a partly
    // seen one has no line.
    EXPECT_EQ(bottom.Damage_List().Get_Item_Count(), bottom.Level() > 2 ? 1 : 0);
    // Indexed by tab. Tabs with an empty string have no caption to look for; they are still
    // selected and drawn, but nothing is checked in what they draw.
    const std::array<const char*, 7> own_caption{
        "", "", "", "", "Facility space:", "Cargo space:", ""};
    for (int tab = 1; tab <= 6; ++tab) {
      SCOPED_TRACE(tab);
      bottom.Select_Tab(tab);
      // Cleared after the tab change, so that only the texts of this one Draw_Control are
      // searched.
      recording.lines.clear();
      bottom.Draw_Control();
      const std::string caption = own_caption[std::size_t(tab)];
      if (caption.empty()) continue;
      const bool drawn = std::any_of(
          recording.lines.begin(), recording.lines.end(),
          [&](const std::string& line) { return line.find(caption) != std::string::npos; });
      EXPECT_EQ(drawn, row.own_texts);
    }
    // The loop ended on tab 6, so its list alone may still be visible. A list left on from an
    // earlier tab would show up here.
    const std::array<bool, 7> visible{false,
                                      bottom.Damage_List().f_visible,
                                      bottom.Races_List().f_visible,
                                      bottom.Queue_List().f_visible,
                                      bottom.Facility_List().f_visible,
                                      bottom.Cargo_List().f_visible,
                                      bottom.Abilities_List().f_visible};
    for (int tab = 1; tab <= 6; ++tab) EXPECT_EQ(visible[std::size_t(tab)], tab == 6) << tab;
  }
}

// Needs no game, only the string file that supplies the captions. As no object is shown, the six
// captions are all that is drawn.
TEST(Planet_Bottom_Drawing, TheCaptionsAreCentredOnTheirHeadsTheSelectedOneWhite) {
  Report_Recording::Scope recording;
  ASSERT_TRUE(Load_Main_Strings_File(std::string(OVX_RUN_DIR) + "/data/MainStrings.txt"));
  TBottom bottom(nullptr, nullptr);
  bottom.Set_Name_And_Position("Bottom", 10, 172);
  bottom.Select_Tab(3);
  bottom.Draw_Control();
  // The strings are global, so they are released before the check. The recorded lines hold their
  // own text and are not affected.
  Main_Strings.reset();
  // The fourth and fifth fields are x and y. At 6 per letter each caption's middle lies 43 from
  // its head's left edge: "Surface" is 42 wide and 32 + 21 = 10 + 43, "Races" is 30 wide and 119 +
  // 15 = 91 + 43.
  EXPECT_EQ(recording.lines, (std::vector<std::string>{
                                 "39 0 000000 32 174 Surface",
                                 "39 0 000000 119 174 Races",
                                 "39 0 FFFFFF 191 174 Building",
                                 "39 0 000000 266 174 Facilities",
                                 "39 0 000000 362 174 Cargo",
                                 "39 0 000000 431 174 Abilities",
                             }));
}

}  // namespace
