#include <gtest/gtest.h>

#include <cstdint>

#include "empire/PlanetOwner.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_Planet.h"
#include "galaxy/SpaceObject_Ship.h"

namespace {

TEST(Space_Object_List, AddedObjectsAreCopiesFoundByTheirNewIds) {
  TSpace_Object_List list;
  TShip ship;
  ship.Name = "Lantern";
  ship.Owner = 2;
  ship.Sector = 100100;
  ship.Shield_Points = 12.5f;
  ship.Maximum_Shield_Points = 30;
  ship.Changed = 1;
  TPlanet planet;
  planet.Name = "Vell";
  planet.Conditions = 0.7f;
  TPlanet_Owner& colony = planet.Colonize(3);
  colony.Shields = 8;
  colony.Maximum_Shields = 20;
  colony.Sensor_Range = 4;

  EXPECT_EQ(list.Add_Object(ship, true), 1);
  EXPECT_EQ(list.Add_Object(planet, true), 2);
  EXPECT_EQ(list.Add_Object(ship, true), 3);
  ship.Name = "Changed later";

  auto* first = dynamic_cast<TShip*>(list.Get_Object_By_ID(1));
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first, &ship);
  EXPECT_EQ(first->Id, 1);
  EXPECT_EQ(first->Name, "Lantern");
  EXPECT_EQ(first->Get_Owner_Empire(), 2);
  EXPECT_EQ(first->Sector, 100100);
  EXPECT_EQ(first->Get_Shield_Points(), 12);
  EXPECT_EQ(first->Get_Maximum_Shield_Points(), 30);
  EXPECT_EQ(first->Changed, 0);

  auto* copy = dynamic_cast<TPlanet*>(list.Get_Object_By_ID(2));
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy->Get_Planet_Owner(), nullptr);
  EXPECT_NE(copy->Get_Planet_Owner(), &colony);
  EXPECT_EQ(copy->Get_Owner_Empire(), 3);
  EXPECT_FLOAT_EQ(copy->Get_Conditions(), 0.7f);
  EXPECT_EQ(copy->Get_Shield_Points(), 8);
  EXPECT_EQ(copy->Get_Maximum_Shield_Points(), 20);
  EXPECT_EQ(copy->Get_Sensor_Range(), 4);

  for (std::int32_t missing : {0, 4, -1}) EXPECT_EQ(list.Get_Object_By_ID(missing), nullptr);

  // Ids keep growing after the objects are freed.
  list.Free_All_Objects();
  EXPECT_EQ(list.Get_Object_By_ID(1), nullptr);
  EXPECT_EQ(list.Add_Object(planet, true), 4);
  EXPECT_EQ(list.Get_Object_By_ID(4)->Get_Kind(), Space_Object_Kind::Planet);
}

TEST(Space_Object_List, ShieldsOfObjectsWithoutThem) {
  TPlanet planet;
  planet.Set_Shield_Points(50);
  EXPECT_EQ(planet.Get_Shield_Points(), 0);
  EXPECT_EQ(planet.Get_Maximum_Shield_Points(), 0);
  EXPECT_EQ(planet.Get_Sensor_Range(), 3);
  TShip ship;
  EXPECT_EQ(ship.Get_Planet_Owner(), nullptr);
  EXPECT_FLOAT_EQ(ship.Get_Conditions(), 0);
}

}  // namespace
