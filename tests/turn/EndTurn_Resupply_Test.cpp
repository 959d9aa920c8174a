// The resupply order's sorts and the supply sources of the end of the turn.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "empire/Empire_Statistics.h"
#include "tests/turn/EndTurn_Test_Fixture.h"
#include "turn/EndTurn_Repair.h"
#include "turn/Sort_Resupply.h"

namespace {

using namespace End_Turn_Test;

constexpr std::uint16_t Resupply_Storage = 174, Ordnance_Storage = 81, Supply_Source = 230,
                        Ordnance_Source = 231;

class TResupply_Test : public TEnd_Turn_Test {
 protected:
  // A ship of empire 1 in the centre of system 1 holding `supplies` of
  // `capacity` and `ordnance` of `ordnance_capacity`.
  TShip& Stocked(const std::string& type, std::int32_t tonnage, std::uint16_t movement,
                 const std::string& capacity, double supplies,
                 const std::string& ordnance_capacity = "0", double ordnance = 0,
                 std::vector<TAbility_Record> abilities = {}) {
    abilities.push_back(Ability(Resupply_Storage, 1, capacity));
    abilities.push_back(Ability(Ordnance_Storage, 1, ordnance_capacity));
    TShip& ship = Add_Ship(1, Add_Design(type, {}, abilities, tonnage), At(0, 0));
    ship.Movement_Maximum = movement;
    // A new ship comes full.
    ship.Add_Supplies(false, 1, supplies - ship.Get_Supplies());
    ship.Add_Ordnance(false, 1, ordnance - ship.Get_Ordnance());
    return ship;
  }

  static std::vector<std::int32_t> Items(const TLongintList& ids) {
    return {ids.Items(), ids.Items() + ids.Count()};
  }
};

// Ship a: tonnage 100, movement 6, 30 of 50 supplies; b: 300, 2, 10 of 40;
// c: 200, 4, 20 of 80; the type order lists b's type, then a's.
TEST_F(TResupply_Test, Each_Supply_Criterion_Orders_The_Ids) {
  const std::int32_t a = Stocked("Escort", 100, 6, "50", 30).Id;
  const std::int32_t b = Stocked("Carrier", 300, 2, "40", 10).Id;
  const std::int32_t c = Stocked("Scout", 200, 4, "80", 20).Id;
  const struct {
    std::array<std::uint8_t, 4> criteria;
    std::vector<std::int32_t> order;
  } cases[] = {
      {{1, 0, 0, 0}, {b, c, a}},  {{2, 0, 0, 0}, {a, c, b}},  // size
      {{3, 0, 0, 0}, {a, c, b}},  {{4, 0, 0, 0}, {b, c, a}},  // movement
      {{5, 0, 0, 0}, {a, c, b}},  {{6, 0, 0, 0}, {b, c, a}},  // held
      {{7, 0, 0, 0}, {c, b, a}},  {{8, 0, 0, 0}, {a, b, c}},  // room
      {{9, 0, 0, 0}, {b, a, c}},                              // type order, unlisted last
      {{10, 0, 7, 0}, {c, b, a}},                             // no effect: the next decides
  };
  TEmpire_Resupply_Order order;
  order.Supply_Design_Types = {"carrier", "Escort"};
  for (const auto& c_ : cases) {
    for (int n = 1; n <= 4; ++n) order.Set_Supply_Criterion(n, c_.criteria[n - 1]);
    TLongintList ids;
    for (const std::int32_t id : {a, b, c}) ids.Add(id);
    Sort_Supply_Order(ids, order);
    EXPECT_EQ(Items(ids), c_.order) << int(c_.criteria[0]);
  }
  EXPECT_FALSE(Compare_Supply_Order(a, a, true, order));
  EXPECT_FALSE(Compare_Supply_Order(a, 999, true, order));
}

// A tender of empire 1 produces 30 supplies and 10 ordnance; it holds 100 of
// 100 and 20 of 20. Beside it: a (10 of 50 supplies, 0 of 5 ordnance) and b
// (35 of 40, 0 of 50). The source is a receiver too.
TEST_F(TResupply_Test, Sources_Hand_Out_In_The_Resupply_Order_And_Keep_The_Rest) {
  const struct {
    const char* what;
    std::uint8_t criterion;
    double tender, a, b;                             // supplies after
    double tender_ordnance, a_ordnance, b_ordnance;  // ordnance after
  } cases[] = {
      {"most room first", 7, 70, 40, 35, 10, 0, 10},
      {"least room first", 8, 95, 10, 40, 15, 5, 0},
  };
  for (const auto& c : cases) {
    Space_Object_List->Clear();
    TShip& tender = Stocked("Tender", 0, 0, "100", 100, "20", 20,
                            {Ability(Supply_Source, 1, "30"), Ability(Ordnance_Source, 1, "10")});
    TShip& a = Stocked("Escort", 0, 0, "50", 10, "5", 0);
    TShip& b = Stocked("Carrier", 0, 0, "40", 35, "50", 0);
    TEmpire_Resupply_Order& order = Empire(1).Get_Resupply_Order();
    order.Set_Supply_Criterion(1, c.criterion);
    order.Set_Ordnance_Criterion(1, c.criterion);
    Resupply_From_Sources(1, Empire(1));
    EXPECT_DOUBLE_EQ(tender.Get_Supplies(), c.tender) << c.what;
    EXPECT_DOUBLE_EQ(a.Get_Supplies(), c.a) << c.what;
    EXPECT_DOUBLE_EQ(b.Get_Supplies(), c.b) << c.what;
    EXPECT_DOUBLE_EQ(tender.Get_Ordnance(), c.tender_ordnance) << c.what;
    EXPECT_DOUBLE_EQ(a.Get_Ordnance(), c.a_ordnance) << c.what;
    EXPECT_DOUBLE_EQ(b.Get_Ordnance(), c.b_ordnance) << c.what;
  }
}

}  // namespace
