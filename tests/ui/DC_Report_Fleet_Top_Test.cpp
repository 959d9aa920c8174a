// The fleet top panel over a small shipped game, with no display: the
// values by place, a fleet without members or formations, an empty panel
// for a fleet the owner does not have, the click's request, and that
// viewing never arranges a fleet: the model keeps every fleet with members
// in a used group (when members change and when a game is loaded), so the
// saved game is the same after every top panel was opened as every empire.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "core/Global.h"
#include "core/Global_Random.h"
#include "core/Value_Streams_Base.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Fleet.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_Ship.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "support/Shipped_Game.h"
#include "turn/GameSaveLoad_Model.h"
#include "ui/reports/DC_Report_Top_Panels.h"

namespace {

using Fleet_Text_Place = std::pair<std::int32_t, std::int32_t>;

// Keys each text by its place, so the order in which the panel builds its texts does not matter.
// Of two texts at one place, only the later is kept.
std::map<Fleet_Text_Place, std::string> Fleet_Texts(const TDC_Report_Top_Base& panel) {
  std::map<Fleet_Text_Place, std::string> texts;
  for (const TTop_Panel_Text& text : panel.f_texts) texts[{text.X, text.Y}] = text.Text;
  return texts;
}

// The game's saved sections and the generator's state.
std::vector<std::uint8_t> Fleet_Top_Game_Bytes() {
  TMemoryStream stream;
  {
    // The inner scope ends the writer's life before the stream's memory is copied, so whatever it
    // does on destruction is already in the bytes.
    TWriter writer(stream, 16);
    EXPECT_TRUE(Write_Model_Sections(writer, [](int) {}));
  }
  std::vector<std::uint8_t> bytes(stream.Memory(), stream.Memory() + stream.Get_Size());
  const std::uint32_t state = Get_Random_State();
  // Appends the generator's state low byte first, so 0x01020304 adds 04 03 02 01. A view that drew
  // a random number would then change the result even if the model stayed the same.
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(std::uint8_t(state >> shift));
  return bytes;
}

class Fleet_Top : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(New_Shipped_Game(53, 2, 0));
    Current_Empire_Number = 1;
    std::tie(design, ship_id) = Add_Design_And_Ship(1, "Probe Cruiser");
    const TSpace_Object& ship = Ship();
    TFleet fleet(Owner());
    fleet.Init_New_Fleet("", ship.System, ship.Sector, 0, Fleets().Fleets_Made);
    fleet_id = Fleets().Add_Fleet(fleet, true);
    // The ship joins group 1 from the start, so every test begins with a fleet of one member.
    // Tests about missing groups clear them again.
    Ship().Set_Fleet(static_cast<std::uint16_t>(fleet_id), 1, true, false, false);
  }
  static TEmpire& Owner() { return *Empire_List->Get_Empire(1); }
  static TEmpire_Fleet_List& Fleets() { return Owner().Get_Fleets(); }
  // Fetches by id at each call, as Ship does. This matters in the tests that load a game, since a
  // pointer taken before the load might no longer refer to the current object.
  TFleet& Fleet() const { return *Fleets().Get_Fleet(fleet_id); }
  TSpace_Object& Ship() const { return *Space_Object_List->Get_Object_By_ID(ship_id); }
  // Opens the panel as empire 1 without the full view. Only the owner and the fleet number vary,
  // and they need not name an existing fleet.
  std::unique_ptr<TDC_Report_Fleet_Top> Panel(std::uint16_t owner, std::int32_t fleet) const {
    auto panel = std::make_unique<TDC_Report_Fleet_Top>(nullptr, nullptr);
    panel->Set_Object(1, owner, 0, fleet, 0, 0, false);
    return panel;
  }
  std::int32_t design = 0, ship_id = 0, fleet_id = 0;
};

TEST_F(Fleet_Top, TheFleetsValuesWhereTheLayoutPutsThem) {
  auto panel = Panel(1, fleet_id);
  const TFleet& fleet = Fleet();
  EXPECT_TRUE(panel->f_found);
  EXPECT_EQ(panel->f_name, fleet.Name);
  EXPECT_TRUE(panel->f_wrapped_name);
  // The whole map is compared, so a text at an unexpected place fails as surely as a missing one.
  // The "1" at the end is the number of members.
  const std::map<Fleet_Text_Place, std::string> expected = {
      {{276, 7}, fleet.Get_Primary_Formation_Name()},
      {{276, 31}, fleet.Get_Secondary_Formation_Name()},
      {{196, 76}, fleet.Get_Movement_Text()},
      {{313, 76}, fleet.Get_Structure_Text()},
      {{429, 76}, fleet.Get_Experience_Text()},
      {{196, 119}, fleet.Get_Supply_Text()},
      {{313, 119}, fleet.Get_Ordnance_Text()},
      {{429, 119}, "1"},
  };
  EXPECT_EQ(Fleet_Texts(*panel), expected);
  // Makes sure the first comparison above was of a real name and not of two empty strings.
  EXPECT_FALSE(fleet.Get_Primary_Formation_Name().empty());
  EXPECT_FALSE(panel->Emblem().Shown) << "the insignia stands in place of an emblem";
  EXPECT_TRUE(panel->Shows_Status_Icons());
  // Asserted rather than expected, because the next line indexes the regions.
  ASSERT_EQ(panel->f_help_region_count, 9);
  // The array counts from 0 while the help index counts from 1, so element 7 carries index 8.
  const THelp_Area_Region_Rec& cargo = panel->f_help_regions[7];
  EXPECT_EQ(std::tie(cargo.Section, cargo.Index), std::make_tuple(75, 8));
  EXPECT_EQ(std::tie(cargo.Left, cargo.Top, cargo.Width, cargo.Height),
            std::make_tuple(137, 95, 116, 42));
  // The request must name the fleet together with its owner, since a fleet number has meaning only
  // within one empire's list. The fleet's system and location go with it as the two values.
  const TReport_Request request = panel->Click_Request();
  EXPECT_EQ(request.Report_Kind, 29);
  EXPECT_EQ(request.Object_Id, fleet_id);
  EXPECT_EQ(request.Owning_Empire, 1);
  EXPECT_EQ(request.Value_1, fleet.System);
  EXPECT_EQ(request.Value_2, fleet.Location);
}

TEST_F(Fleet_Top, AFleetWithoutMembersOrFormations) {
  TFleet empty(Owner());
  empty.Init_New_Fleet("", Ship().System, Ship().Sector, 0, Fleets().Fleets_Made);
  // Formation 0 stands for none, and its name must come out as an empty text at its usual place.
  empty.Fleet_Formation_1 = empty.Fleet_Formation_2 = 0;
  const std::int32_t empty_id = Fleets().Add_Fleet(empty, true);
  // A fleet without members still counts as in use. If it did not, the panel would be empty and
  // the lookups below would throw.
  ASSERT_TRUE(Fleets().Is_Fleet_In_Use(empty_id));
  auto panel = Panel(1, empty_id);
  auto texts = Fleet_Texts(*panel);
  const std::string none = Main_Strings_Text(Sec::Empire_Fleet, 5);
  EXPECT_EQ(texts.at({429, 119}), "0");
  // Supply and ordnance show the word for none when there are no members to add up, while the
  // member count shows a plain 0.
  EXPECT_EQ(texts.at({196, 119}), none);
  EXPECT_EQ(texts.at({313, 119}), none);
  EXPECT_EQ(texts.at({276, 7}), "");
  EXPECT_EQ(texts.at({276, 31}), "");
}

TEST_F(Fleet_Top, AFleetTheOwnerDoesNotHaveLeavesThePanelEmptyAndAVanishedOneReloads) {
  // The cases are an owner number below the first empire, an empire without such a fleet, a fleet
  // number the owner does not have, and an owner one past the last empire.
  for (const auto& [owner, fleet] : {std::pair<std::uint16_t, std::int32_t>{0, 1},
                                     {2, 1},
                                     {1, 99},
                                     {std::uint16_t(Empire_List->Count() + 1), 1}}) {
    auto panel = Panel(owner, fleet);
    EXPECT_FALSE(panel->f_found) << owner << " " << fleet;
    EXPECT_TRUE(panel->f_texts.empty());
    EXPECT_TRUE(panel->f_background_path.empty()) << "no background";
  }
  auto panel = Panel(1, fleet_id);
  // The counterpart of the loop above: a fleet that is found does set a background, so the
  // emptiness there means something.
  EXPECT_FALSE(panel->f_background_path.empty());
  int reloads = 0;
  // The hook is static and shared by all top panels, and this one refers to a local counter. It
  // has to be reset before the test returns, and the checks in between use EXPECT so that a
  // failure still reaches the reset.
  TDC_Report_Top_Base::Vanished_Object_Reload = [&] { ++reloads; };
  Fleet().Disband();
  // The fleet was found when the panel opened and is gone now. The refresh asks for one reload and
  // keeps the old texts, unlike a panel opened on a missing fleet.
  panel->Refresh();
  EXPECT_EQ(reloads, 1);
  EXPECT_FALSE(panel->f_texts.empty()) << "the last values stay";
  TDC_Report_Top_Base::Vanished_Object_Reload = nullptr;
}

TEST_F(Fleet_Top, ViewingAFleetNeverArrangesItsGroups) {
  // Puts the fleet in the state the model would mend, a member but no groups, so that any
  // arranging done by a view shows as a new group.
  Fleet().Clear_Groups();
  auto panel = Panel(1, fleet_id);
  panel->Refresh();
  // The periodic step is tried too, since it could touch the fleet without a refresh being asked
  // for.
  panel->Timer_Step(1000);
  EXPECT_EQ(Fleet().Count_Groups(), 0);
}

TEST_F(Fleet_Top, TheModelKeepsEveryFleetWithMembersInAUsedGroup) {
  Fleet().Clear_Groups();
  const std::int32_t second = Add_Design_And_Ship(1, "Probe Escort").second;
  // Joins with group 0, naming none. The fleet must end up with one group, and the first ship,
  // already a member, must be placed in it as well.
  Space_Object_List->Get_Object_By_ID(second)->Set_Fleet(static_cast<std::uint16_t>(fleet_id), 0,
                                                         true, false, false);
  EXPECT_EQ(Fleet().Count_Groups(), 1) << "a member joining";
  EXPECT_EQ(Ship().Get_Fleet_Value(), 1);
  Fleet().Clear_Groups();
  // Fleet 0 takes the ship out. The fleet keeps its first member, so it still needs a used group.
  Space_Object_List->Get_Object_By_ID(second)->Set_Fleet(0, 0, true, false, false);
  EXPECT_EQ(Fleet().Count_Groups(), 1) << "a member leaving";
  // A saved game whose fleet has members and no used group.
  Fleet().Clear_Groups();
  TMemoryStream stream;
  {
    TWriter writer(stream, 16);
    ASSERT_TRUE(Write_Model_Sections(writer, [](int) {}));
  }
  // Writing leaves the position at the end, so it goes back to the start before the sections are
  // read.
  stream.Set_Position(0);
  {
    TReader reader(stream, 16);
    ASSERT_TRUE(Read_Model_Sections(reader, [](int) {}));
  }
  // Both checks fetch their objects by id after the load, so they see the game that was read.
  EXPECT_EQ(Fleet().Count_Groups(), 1) << "loading arranges it";
  EXPECT_EQ(Ship().Get_Fleet_Value(), 1);
}

TEST_F(Fleet_Top, EveryTopPanelOpenedAsEveryEmpireLeavesTheSavedGameAsItWas) {
  // The fleet is saved without groups and loaded again before the first snapshot. The arranging
  // that belongs to loading is thus already done and cannot be mistaken for a change made by
  // viewing.
  Fleet().Clear_Groups();
  {
    TMemoryStream stream;
    {
      TWriter writer(stream, 16);
      ASSERT_TRUE(Write_Model_Sections(writer, [](int) {}));
    }
    stream.Set_Position(0);
    TReader reader(stream, 16);
    ASSERT_TRUE(Read_Model_Sections(reader, [](int) {}));
  }
  const std::vector<std::uint8_t> first = Fleet_Top_Game_Bytes();
  for (int empire = 1; empire <= Empire_List->Count(); ++empire) {
    // The global is set along with the viewer argument, so code that consults either one sees the
    // same empire.
    Current_Empire_Number = static_cast<std::int16_t>(empire);
    const auto viewer = static_cast<std::uint16_t>(empire);
    for (bool full_view : {false, true}) {
      for (int index = 1; index <= Space_Object_List->Get_Count(); ++index) {
        const TSpace_Object* object = Space_Object_List->Get_Object_By_Index(index);
        // An index may hold no object, and the lines below use its id and owner.
        if (!object) continue;
        TDC_Report_Ship_Top ship(nullptr, nullptr);
        TDC_Report_UnitGroup_Top group(nullptr, nullptr);
        TDC_Report_Planet_Top planet(nullptr, nullptr);
        TDC_Report_Generic_Top generic(nullptr, nullptr);
        // Each object goes to the ship, group and planet panels whatever its kind, so a panel
        // given an object of another kind must leave the game alone too.
        for (TDC_Report_Object_Top* panel :
             std::initializer_list<TDC_Report_Object_Top*>{&ship, &group, &planet}) {
          panel->Set_Object(viewer, full_view, 0, 0, object->Id);
          panel->Refresh();
        }
        // The generic panel stands outside the loop because its call takes other arguments, among
        // them the object's owner, sector and system.
        generic.Set_Object(viewer, object->Get_Owner_Empire(), 0, 0, object->Id, object->Sector,
                           object->System, full_view);
        generic.Refresh();
      }
      for (int system = 1; system <= System_List->Get_Count(); ++system) {
        TDC_Report_Generic_Top generic(nullptr, nullptr);
        generic.Set_System(viewer, 0, system, full_view);
        generic.Refresh();
      }
      for (int owner = 1; owner <= Empire_List->Count(); ++owner)
        for (int id = 1; id <= Empire_List->Get_Empire(owner)->Get_Fleets().Count(); ++id) {
          TDC_Report_Fleet_Top fleet(nullptr, nullptr);
          // The viewer and the owner run separately, so each empire also opens the fleets of the
          // others, with and without the full view.
          fleet.Set_Object(viewer, static_cast<std::uint16_t>(owner), 0, id, 0, 0, full_view);
          fleet.Refresh();
        }
    }
  }
  // Put back to the value it had at the first snapshot, so the number left by the loop cannot
  // account for a difference.
  Current_Empire_Number = 1;
  // Compared inside EXPECT_TRUE, so a failure reports a plain false instead of printing two long
  // byte vectors.
  EXPECT_TRUE(Fleet_Top_Game_Bytes() == first);
}

}  // namespace
