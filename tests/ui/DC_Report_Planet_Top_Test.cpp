// The planet top panel over a small shipped game, with no display: what a
// viewer sees of an own, a foreign, a partly seen and an unowned planet
// (texts by place, emblem, status icons), the production as the system
// delivers it, the net row kept until the next Set_Object, the replay form,
// the help regions and the picture files it shows.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Formats.h"
#include "core/Path_Settings.h"
#include "empire/CargoItemList.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/PlanetOwner.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_Planet.h"
#include "gamedata/Datafile_GameSettings.h"
#include "media/Display_Object.h"
#include "support/Shipped_Game.h"
#include "turn/GameOptions.h"
#include "turn/MovementLog_ReplayObjects.h"
#include "ui/reports/DC_Report_Top_Panels.h"

namespace {

using Planet_Text_Place = std::pair<std::int32_t, std::int32_t>;

// Keys each text by its x and y, so a test can ask what stands at a place. Of two texts at one
// place the later wins. The pointers lead into the panel's own f_texts, so the map must not be
// used after the panel is gone or has rebuilt its texts.
std::map<Planet_Text_Place, const TTop_Panel_Text*> Planet_Texts(const TDC_Report_Top_Base& panel) {
  std::map<Planet_Text_Place, const TTop_Panel_Text*> texts;
  for (const TTop_Panel_Text& text : panel.f_texts) texts[{text.X, text.Y}] = &text;
  return texts;
}

// Works with two planets of one system: the home planet of empire 1 and another that nobody owns.
// The tests colonise the second one as they need it.
class Planet_Top : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(New_Shipped_Game(53, 2, 0));
    Current_Empire_Number = 1;
    home_id = Home_Planet_Id(1);
    ASSERT_NE(home_id, 0);
    // Indices run from 1 to Get_Count() inclusive, and the loop stops at the first match because
    // other_id is then no longer 0.
    for (int index = 1; index <= Space_Object_List->Get_Count() && other_id == 0; ++index) {
      const TSpace_Object* object = Space_Object_List->Get_Object_By_Index(index);
      if (object && object->Get_Kind() == Space_Object_Kind::Planet &&
          object->System == Planet(home_id).System && object->Get_Owner_Empire() == 0)
        other_id = object->Id;
    }
    ASSERT_NE(other_id, 0);
  }
  static TPlanet& Planet(std::int32_t id) {
    // A cast to a reference throws when the object is not a planet, so a wrong id ends the test
    // instead of reading the wrong type.
    return dynamic_cast<TPlanet&>(*Space_Object_List->Get_Object_By_ID(id));
  }
  // Every empire's sight over every system, as the full map knowledge
  // gives it.
  static void Everyone_Sees_Everything() {
    // The setting is changed only while Update_All works out the sight. Putting it back does not
    // take that sight away, so the panels built afterwards still see everything.
    const std::int32_t knowledge = Game_Options->Map_Knowledge;
    Game_Options->Map_Knowledge = 4;
    System_List->Update_All();
    Game_Options->Map_Knowledge = knowledge;
  }
  static std::unique_ptr<TDC_Report_Planet_Top> Panel(std::uint16_t viewer, std::int32_t id,
                                                      bool full_view = false,
                                                      std::int32_t mode = 0) {
    auto panel = std::make_unique<TDC_Report_Planet_Top>(nullptr, nullptr);
    // Has to come before Set_Object, which fills the panel. The replay test passes mode 14 here,
    // and by then the panel must know which form to build.
    panel->f_display_mode = mode;
    panel->Set_Object(viewer, full_view, 0, 0, id);
    return panel;
  }
  std::int32_t home_id = 0, other_id = 0;
};

// Viewer and owner are both empire 1, so details, full visibility and status icons must all come
// together.
TEST_F(Planet_Top, TheOwnerSeesEveryValueWhereTheLayoutPutsIt) {
  TPlanet& home = Planet(home_id);
  auto panel = Panel(1, home_id);
  EXPECT_TRUE(panel->f_details);
  EXPECT_EQ(panel->f_visibility, 3);
  EXPECT_EQ(panel->f_name, home.Get_Name());
  EXPECT_FALSE(panel->f_wrapped_name) << "the single-line name";
  const auto texts = Planet_Texts(*panel);
  struct Expected {
    Planet_Text_Place place;
    std::string text;
    std::int32_t colour;  // of the game settings' table; 0 the font's own
  };
  // The production and net rows are compared with the panel's own numbers, so this table proves
  // their place, format and colour; the amounts are checked in the production test. Index 4 stands
  // left of index 3, while the resource texts are numbered from 1.
  const std::vector<Expected> layout = {
      {{167, 28}, home.Get_Planet_Physical_Type_Name(), 0},
      {{229, 28}, home.Get_Planet_Size_Name(), 0},
      {{324, 28}, home.Get_Atmosphere_Name(), 0},
      {{198, 70}, home.Get_Planet_Owner()->Colony_Type, 0},
      {{308, 70}, home.Get_Population_Text(), 0},
      {{417, 70}, Real_To_Abbreviated_Plain_Text(panel->f_production[4]), 31},
      {{485, 70}, Real_To_Abbreviated_Plain_Text(panel->f_production[3]), 30},
      {{318, 92}, home.Get_Resource_Value_Text(1), 27},
      {{401, 92}, home.Get_Resource_Value_Text(2), 28},
      {{482, 92}, home.Get_Resource_Value_Text(3), 29},
      {{318, 117}, Real_To_Abbreviated_Plain_Text(panel->f_net_resources[0]), 27},
      {{401, 117}, Real_To_Abbreviated_Plain_Text(panel->f_net_resources[1]), 28},
      {{482, 117}, Real_To_Abbreviated_Plain_Text(panel->f_net_resources[2]), 29},
  };
  for (const Expected& e : layout) {
    SCOPED_TRACE(e.text);
    // Stops here with the place in the message. Without it, the lookup by at() would throw on a
    // missing text and say less.
    ASSERT_TRUE(texts.count(e.place)) << e.place.first << ", " << e.place.second;
    const TTop_Panel_Text& text = *texts.at(e.place);
    EXPECT_EQ(text.Text, e.text);
    EXPECT_EQ(text.Own_Colour, e.colour == 0);
    // Colour is compared only where the text does not use the font's own, since 0 in the table is
    // no entry of the settings.
    if (e.colour != 0) {
      EXPECT_EQ(text.Colour, TDisplay_Object::Setting_Color(e.colour));
    }
  }
  // Kept out of the table because its colour is taken from the planet and not from the game
  // settings.
  const TTop_Panel_Text& condition = *texts.at({437, 28});
  EXPECT_EQ(condition.Text, home.Get_Conditions_Text(false));
  EXPECT_FALSE(condition.Own_Colour) << "the live planet's condition colour";
  EXPECT_EQ(condition.Colour, home.Get_Display_Colour());
  const TTop_Emblem emblem = panel->Emblem();
  EXPECT_TRUE(emblem.Shown);
  EXPECT_EQ(emblem.Owner, 1);
  // A frame belongs to an owner that is only remembered, as the next test shows. Here the owner is
  // seen directly.
  EXPECT_FALSE(emblem.Framed);
  EXPECT_TRUE(panel->Shows_Status_Icons());
}

TEST_F(Planet_Top, WhatEachViewerSeesOfAForeignAPartlySeenAndAnUnownedPlanet) {
  // The first fields set the planet up, the rest say what empire 1 must then see.
  struct View_Case {
    const char* what;
    std::uint16_t owner;         // of the other planet, 0 none
    bool seen_fully;             // through everyone's sight
    std::uint16_t remembered;    // the owner empire 1 remembers there
    bool own_population_aboard;  // empire 1's population in its cargo
    std::uint8_t visibility;
    bool population_shown, emblem_shown, framed, icons;
    std::uint16_t emblem_owner;
  };
  // The remembered rows show that the emblem follows memory and not the truth: the third planet
  // has no owner, yet the framed emblem of empire 2 is drawn. Its icons still appear, because they
  // go by the real owner.
  const std::vector<View_Case> cases = {
      {"a foreign colony seen fully", 2, true, 0, false, 3, true, true, false, false, 2},
      {"a foreign colony seen partly, remembered", 2, false, 2, false, 2, false, true, true, false,
       2},
      {"an unowned planet seen partly, remembered", 0, false, 2, false, 2, false, true, true, true,
       2},
      {"own population aboard a foreign colony", 2, false, 0, true, 3, true, true, false, false, 2},
      {"an unowned planet", 0, false, 0, false, 2, false, false, false, true, 0},
  };
  for (const View_Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new game for every case, so that colonies, sight and memories do not leak into the next
    // one. The arguments are those of SetUp, and other_id is used on as it is.
    ASSERT_TRUE(New_Shipped_Game(53, 2, 0));
    TPlanet& planet = Planet(other_id);
    // Colonise before the sight is updated, so that the update already finds the colony in place.
    if (c.owner != 0) planet.Colonize(c.owner);
    if (c.seen_fully) Everyone_Sees_Everything();
    if (c.remembered != 0) planet.Set_Remembered_Owner(1, c.remembered);
    // No sight is updated in this case. People of the viewer in the cargo are enough to lift the
    // visibility from 2 to 3.
    if (c.own_population_aboard)
      planet.Get_Cargo()->Add_Population(1, Empire_List->Get_Empire(1)->Race_Id, 10, 100, 0, true);
    auto panel = Panel(1, other_id);
    // In none of the cases is the viewer the owner, so even full visibility brings no details:
    // colony name, fourth and fifth value and net row have to stay away.
    EXPECT_FALSE(panel->f_details);
    EXPECT_EQ(panel->f_visibility, c.visibility);
    const auto texts = Planet_Texts(*panel);
    EXPECT_FALSE(texts.count({198, 70})) << "no colony name";
    EXPECT_FALSE(texts.count({417, 70}) || texts.count({485, 70})) << "no fourth or fifth value";
    EXPECT_FALSE(texts.count({318, 117})) << "no net row";
    EXPECT_EQ(texts.count({308, 70}) == 1, c.population_shown);
    // The three resource values are shown in every case, for the partly seen planets as well.
    for (std::int32_t column : {318, 401, 482}) EXPECT_TRUE(texts.count({column, 92}));
    const TTop_Emblem emblem = panel->Emblem();
    EXPECT_EQ(emblem.Shown, c.emblem_shown);
    // An emblem that is not shown has no owner worth comparing.
    if (c.emblem_shown) {
      EXPECT_EQ(emblem.Owner, c.emblem_owner);
    }
    EXPECT_EQ(emblem.Framed, c.framed);
    EXPECT_EQ(panel->Shows_Status_Icons(), c.icons);
  }
}

TEST_F(Planet_Top, FullViewShowsAForeignColonysDetails) {
  Planet(other_id).Colonize(2);
  // The third argument asks for the full view. It gives the details that mere visibility 3 does
  // not, without making the viewer an owner.
  auto panel = Panel(1, other_id, true);
  EXPECT_TRUE(panel->f_details);
  EXPECT_EQ(panel->f_visibility, 3);
  EXPECT_TRUE(Planet_Texts(*panel).count({318, 117}));
  EXPECT_FALSE(panel->Shows_Status_Icons()) << "icons only for the owner and unowned planets";
}

TEST_F(Planet_Top, ProductionIsWhatTheSystemDeliversAndTheNetRowIsKeptUntilSetObject) {
  // A colony of the first empire with the home world's people and
  // facilities, in a system other than its home system.
  std::int32_t far_id = 0;
  // Searches as in SetUp but for a planet of another system, because the home system delivers
  // everything and would hide the effect of the percentage.
  for (int index = 1; index <= Space_Object_List->Get_Count() && far_id == 0; ++index) {
    const TSpace_Object* object = Space_Object_List->Get_Object_By_Index(index);
    if (object && object->Get_Kind() == Space_Object_Kind::Planet &&
        object->System != Planet(home_id).System && object->Get_Owner_Empire() == 0)
      far_id = object->Id;
  }
  ASSERT_NE(far_id, 0);
  TPlanet& far = Planet(far_id);
  far.Set_Colony(*Planet(home_id).Get_Planet_Owner());
  // Brings the planet's values up to date with the colony just set, before its totals are read.
  far.Recalculate_Values();
  TFive_Reals whole{};
  far.Get_Five_Totals(true, whole);
  // With no production, half of it would equal all of it and the checks below would pass without
  // proving anything.
  ASSERT_GT(whole[0], 0);
  TResource_Amounts upkeep{};
  far.Get_Maintenance_Cost(upkeep);
  const TColony_Totals_Rec totals =
      System_List->Get_System(far.System)->Get_Player_Colony_Totals(1, false, nullptr);
  // A system with this ability delivers in full whatever the percentage is, so the halves expected
  // below need it to be absent.
  ASSERT_FALSE(totals.System_Ability);
  const std::int32_t percent = Game_Settings->System_Percent;
  Game_Settings->System_Percent = 50;
  auto half = Panel(1, far_id);
  for (std::size_t n = 0; n < 5; ++n) EXPECT_DOUBLE_EQ(half->f_production[n], whole[n] / 2) << n;
  // Upkeep is taken off after the share and is not scaled itself. With a production of 100 and an
  // upkeep of 30 the net is 50 - 30 = 20, not 35.
  EXPECT_DOUBLE_EQ(half->f_net_resources[0], whole[0] / 2 - upkeep[0]);
  const auto net = half->f_net_resources;
  // Takes a copy of the text, because the refreshes below may rebuild the entries the map points
  // to.
  const std::string net_text = Planet_Texts(*half).at({318, 117})->Text;
  // Changes the rule behind the panel's back. A net row worked out again in Refresh would now be
  // higher, so equal values prove that it was left alone.
  Game_Settings->System_Percent = 100;
  half->Refresh();
  half->Refresh();
  EXPECT_EQ(half->f_net_resources, net) << "refreshes leave the net row as Set_Object made it";
  EXPECT_EQ(Planet_Texts(*half).at({318, 117})->Text, net_text);
  // Setting the object again reads the new percentage, and at 100 the production equals the
  // planet's full totals.
  half->Set_Object(1, false, 0, 0, far_id);
  EXPECT_EQ(half->f_production, whole);
  // The settings are global. The checks since the change are EXPECTs, which carry on after a
  // failure, so the old value is put back even then.
  Game_Settings->System_Percent = percent;
}

TEST_F(Planet_Top, DeliveredProductionByTheSystemsFlagsAndPlace) {
  // At 25 percent these become 25, 10, 5, 2.5 and 2, which shows that the shares are not rounded
  // to whole numbers.
  const TFive_Reals production{100, 40, 20, 10, 8};
  TEmpire& empire = *Empire_List->Get_Empire(1);
  const std::int32_t percent = Game_Settings->System_Percent;
  Game_Settings->System_Percent = 25;
  struct Delivery {
    int empire;
    std::int32_t system;
    bool ability_114;
    double share;
  };
  // Home system and ability each give the full share on their own, and without both the percentage
  // applies. An empire number past the end of the list gets nothing, even with the ability set.
  for (const Delivery& d : {Delivery{1, empire.Home_System_Id, false, 1},
                            Delivery{1, empire.Home_System_Id + 1, true, 1},
                            Delivery{1, empire.Home_System_Id + 1, false, 0.25},
                            Delivery{Empire_List->Count() + 1, empire.Home_System_Id, true, 0}}) {
    TColony_Totals_Rec totals;
    totals.System_Ability = d.ability_114;
    const TFive_Reals delivered =
        System_List->Get_Delivered_Production(d.empire, d.system, totals, production);
    for (std::size_t n = 0; n < 5; ++n)
      EXPECT_DOUBLE_EQ(delivered[n], production[n] * d.share) << d.empire << " " << d.system;
  }
  Game_Settings->System_Percent = percent;
}

TEST_F(Planet_Top, TheReplayFormReadsTheCopyWithoutIconsOrProduction) {
  // The replay list is global and normally filled elsewhere, so the test makes its own and clears
  // it again at the end.
  Movement_Replay_Objects = std::make_unique<TMovement_Replay_SpaceObject_List>();
  // The id returned belongs to the copy in the replay list, not to the planet on the map. Only a
  // panel in replay mode is given it here.
  const std::int32_t copy_id = Movement_Replay_Objects->Add_From_Object(Planet(home_id));
  auto panel = Panel(1, copy_id, false, 14);
  EXPECT_EQ(panel->f_name, Planet(home_id).Get_Name());
  // Icon slots are numbered from 1 to Status_Icon_Count inclusive.
  for (int n = 1; n <= Status_Icon_Count; ++n) EXPECT_FALSE(panel->f_status_icons[n].Shown) << n;
  EXPECT_EQ(panel->f_production, TFive_Reals{});
  const auto texts = Planet_Texts(*panel);
  EXPECT_EQ(texts.at({229, 28})->Text, Planet(home_id).Get_Planet_Size_Name());
  EXPECT_TRUE(texts.at({437, 28})->Own_Colour) << "the copy keeps no condition colour";
  // The text is made from the bare population number here, whereas the live form uses the planet's
  // own Get_Population_Text.
  EXPECT_EQ(texts.at({308, 70})->Text, Population_To_Text(Planet(home_id).Get_Population()));
  // The net row is still drawn in replay, with the text for 0 because there is no production
  // behind it.
  EXPECT_EQ(texts.at({318, 117})->Text, Real_To_Abbreviated_Plain_Text(0));
  Movement_Replay_Objects.reset();
}

TEST_F(Planet_Top, TheTenHelpRegionsAreRebuiltOnEveryRefresh) {
  auto panel = Panel(2, other_id);
  // Slot 0 of the panel's regions is unused, so the copy starts at slot 1.
  std::vector<THelp_Area_Region_Rec> regions(panel->f_help_regions.begin() + 1,
                                             panel->f_help_regions.end());
  // A planet with a zoom region has it in front, as Kind 2. Removing it gives the fixed regions
  // the same positions with or without a zoom: atmosphere at 2, the last of the ten at 9.
  if (!regions.empty() && regions.front().Kind == 2) regions.erase(regions.begin());
  ASSERT_GE(regions.size(), 10u);
  const THelp_Area_Region_Rec& atmosphere = regions[2];
  EXPECT_EQ(atmosphere.Section, 79);
  EXPECT_EQ(atmosphere.Index, 5);
  EXPECT_EQ(std::tie(atmosphere.Left, atmosphere.Top, atmosphere.Width, atmosphere.Height),
            std::make_tuple(261, 4, 126, 41));
  EXPECT_EQ(regions[9].Index, 12);
  const std::int32_t count = panel->f_help_region_count;
  // A refresh that appended regions instead of starting over would raise the count.
  panel->Refresh();
  EXPECT_EQ(panel->f_help_region_count, count);
}

// The panel shows the type's own picture and zooms into the planet's surface
// picture, which lives with the surface pictures, not beside the planet
// pictures; looked up there the zoom region would be missing.
TEST_F(Planet_Top, ThePictureAndTheSurfaceZoomAreFilesOfTheRunFolder) {
  auto panel = Panel(1, home_id);
  const TPlanet& planet = Planet(home_id);
  EXPECT_EQ(panel->f_portrait_path, planet.Get_Picture_File(File_Name_Full));
  EXPECT_TRUE(File_Exists(panel->f_portrait_path)) << panel->f_portrait_path;
  // Slot 0 is unused, so a zoom region in slot 1 needs a size of at least 2.
  ASSERT_GE(panel->f_help_regions.size(), 2u);
  const THelp_Area_Region_Rec& zoom = panel->f_help_regions[1];
  ASSERT_EQ(zoom.Kind, 2) << "the zoom region comes first";
  // The path is built from the bare portrait name, without a folder, and the path settings then
  // supply the place of the surface pictures.
  EXPECT_EQ(zoom.Text,
            Path_Settings->Get_Planet_Surface_Picture(planet.Get_Portrait_File(File_Name_Bare)));
  EXPECT_TRUE(File_Exists(zoom.Text)) << zoom.Text;
  EXPECT_EQ(zoom.Extra, home_id);
  EXPECT_EQ(std::tie(zoom.Left, zoom.Top, zoom.Width, zoom.Height),
            std::make_tuple(6, 6, 128, 128));
}

TEST_F(Planet_Top, AClickAsksForThePlanetReportAsTheCurrentEmpire) {
  // Viewer 2 is chosen to differ from Current_Empire_Number, which is 1; otherwise the request
  // could not show which of the two it took.
  auto panel = Panel(2, home_id);
  const TReport_Request request = panel->Click_Request();
  EXPECT_EQ(request.Viewing_Empire, 1) << "the current empire, not the panel's viewer";
  EXPECT_EQ(request.Owning_Empire, 1);
  EXPECT_EQ(request.Report_Kind, 19);
  EXPECT_EQ(request.Object_Id, home_id);
  EXPECT_EQ(request.Value_1, Planet(home_id).System);
}

}  // namespace
