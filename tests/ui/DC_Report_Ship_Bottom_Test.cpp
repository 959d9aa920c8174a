// The ship report's bottom panel: the damage summary (groups of one name
// summed, sorted, the total last), the slots' damage rule, and who sees
// the ship's insides, orders and abilities.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/GameStringUtilities.h"
#include "empire/VehicleDesign_Component.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "support/Shipped_Game.h"
#include "ui/reports/DC_Report_Ship_Bottom.h"

namespace {

TEST(Ship_Bottom, ASlotShowsAtLeastOnePercentForAnyDamage) {
  struct Row {
    std::int32_t damage, structure, percent;
  };
  const Row rows[] = {{0, 100, 0}, {4, 1000, 1},  {1000, 1000, 100}, {5, 0, 100},
                      {0, 0, 0},   {50, 100, 50}, {999, 1000, 99}};
  for (const Row& row : rows)
    EXPECT_EQ(Ship_Slot_Damage_Percent(row.damage, row.structure), row.percent)
        << row.damage << " of " << row.structure;
}

class Ship_Bottom_Game : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(New_Shipped_Game(41, 2, 0));
    Current_Empire_Number = 1;
    ship_id = Add_Design_And_Ship(1, "Bottom Cruiser").second;
  }
  TSpace_Object& Ship() const { return *Space_Object_List->Get_Object_By_ID(ship_id); }
  std::int32_t ship_id = 0;
};

TEST_F(Ship_Bottom_Game, GroupsOfOneNameAreSummedSortedAndTotalled) {
  // Two plates of one group, and a component of another group.
  TVehicle_Comp_Rec plate_a = *Ship().Get_Component(1), plate_b = *Ship().Get_Component(2);
  const std::string plate_group = plate_a.Get_Definition()->Type_Name;
  std::int32_t other_id = 0;
  for (std::int32_t id = 2; id < 400 && other_id == 0; ++id)
    if (const TShip_Component* type = Get_Component(id))
      if (Compare_Text_No_Case(type->Type_Name, plate_group) != 0) other_id = id;
  ASSERT_NE(other_id, 0);
  TVehicle_Comp_Rec other;
  other.Component_Id = other_id;
  plate_a.Structure = 1000;
  plate_a.Damage = 4;
  plate_b.Structure = 1000;
  plate_b.Damage = 996;
  other.Structure = 0;
  other.Damage = 0;
  TVehicle_Comp_Rec empty;
  const auto lines = Ship_Damage_Summary({&plate_a, &empty, &other, &plate_b, nullptr}, "Total");
  std::vector<TShip_Damage_Line> expected{{plate_group, "50%"},
                                          {Get_Component(other_id)->Type_Name, "0%"}};
  std::sort(expected.begin(), expected.end(),
            [](const auto& a, const auto& b) { return Compare_Text_No_Case(a.Name, b.Name) < 0; });
  expected.push_back({});
  expected.push_back({"Total", "50%"});
  EXPECT_EQ(lines, expected);
  // A lone slight hit truncates to 0 in the summary.
  plate_b.Damage = 0;
  EXPECT_EQ(Ship_Damage_Summary({&plate_a}, "Total").front().Percent, "0%");
  EXPECT_EQ(Ship_Damage_Summary({}, "Total").back(), (TShip_Damage_Line{"Total", "0%"}));
}

TEST_F(Ship_Bottom_Game, TheInsidesGoToTheOwnerAndToEveryDetailShown) {
  struct Row {
    const char* what;
    std::uint16_t viewer;
    bool show_all, detail, owner_view;
  };
  const Row rows[] = {{"owner", 1, false, true, true},
                      {"foreign, out of scanning", 2, false, false, false},
                      {"foreign with every detail", 2, true, true, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    TDC_Report_Ship_Bottom bottom(nullptr, nullptr);
    bottom.Select_Tab(4);
    bottom.Show_Object(row.viewer, row.show_all, ship_id, 0);
    EXPECT_EQ(bottom.Selected_Tab(), 1) << "every ship starts on the damage tab";
    EXPECT_EQ(bottom.Detail(), row.detail);
    EXPECT_FALSE(bottom.Blocked());
    EXPECT_EQ(bottom.Owner_View(), row.owner_view);
    const std::vector<std::int32_t> cells =
        row.detail ? std::vector<std::int32_t>{1, 2} : std::vector<std::int32_t>{};
    EXPECT_EQ(bottom.Component_Cells(), cells);
    EXPECT_EQ(bottom.Damage_Summary().size(), row.detail ? 3u : 0u);
    EXPECT_EQ(bottom.f_help_region_count, 6 + (row.detail ? 2 : 0));
    EXPECT_EQ(bottom.Selected_Deck(), 2);
  }
}

}  // namespace
