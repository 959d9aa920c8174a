// The report container: every kind routed to its panel class (space
// objects by their kind, combat pieces by their type, the kinds without a
// panel to none), and one panel at a time: the old one freed before the
// next, a request that ends in nothing leaving the container empty, the
// panel placed, named, filled and tied to the frame.
#include <gtest/gtest.h>

#include "combat_model/Combat_Draw_Object.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "core/Global.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "support/Shipped_Game.h"
#include "ui/reports/DC_Report_Base.h"
#include "ui/reports/DC_Report_Container.h"
#include "ui/toolkit/DC_Dlg_Report_Frame.h"

namespace {

using P = TReport_Panel_Class;

// Nearly every field gets a different number, so a route that swaps or drops one is noticed. The
// viewing empire 2 also differs from the current player, 1, which shows when a route replaces it.
TReport_Request Container_Request(std::uint8_t kind, std::int32_t id, std::uint16_t key = 0) {
  TReport_Request request;
  request.Viewing_Empire = 2;
  request.Owning_Empire = 3;
  request.Flag = 1;
  request.Value_1 = 11;
  request.Value_2 = 12;
  request.Report_Kind = kind;
  request.Object_Id = id;
  request.Word_Value = key;
  request.Value_3 = 13;
  request.Value_4 = 14;
  return request;
}

TEST(Report_Route, EveryKindGoesToItsClassAndTheOthersToNone) {
  struct Row {
    std::uint8_t kind;
    P panel;
    const char* name;
  };
  // Class and control name are checked separately because neither follows from the other: kinds 21
  // and 28 share the name "Dlg Report Empire" but have different classes, and kinds 35, 36 and 41
  // share the message panel.
  const Row rows[] = {
      {1, P::Component, "Dlg Report Component"},
      {2, P::Mount, "Dlg Report Mount"},
      {3, P::Facility, "Dlg Report Facility"},
      {4, P::Tech_Area, "Dlg Report Tech Area"},
      {5, P::Cultural_Achievement, "Dlg Report Cultural Achievement"},
      {6, P::Damage_Type, "Dlg Report Damage Type"},
      {8, P::Government_Type, "Dlg Report Government Type"},
      {10, P::Society_Type, "Dlg Report Society Type"},
      {11, P::Vehicle_Size, "Dlg Report Vehicle Size"},
      {12, P::Vehicle_Design, "Dlg Report Vehicle Design"},
      {14, P::Generic, "Dlg Report Generic"},
      {18, P::Ship, "Dlg Report Ship"},
      {21, P::Empire, "Dlg Report Empire"},
      {22, P::Race, "Dlg Report Race"},
      {24, P::Experience_Type, "Dlg Report Experience Type"},
      {28, P::Alliance, "Dlg Report Empire"},
      {29, P::Fleet, "Dlg Report Fleet"},
      {30, P::Formation, "Dlg Report Formation"},
      {31, P::Formation, "Dlg Report Formation"},
      {32, P::Strategy, "Dlg Report Strategy"},
      {34, P::Unit, "Dlg Report Unit"},
      {35, P::Message, "Dlg Report Message"},
      {36, P::Message, "Dlg Report Message"},
      {40, P::Intelligence_Achievement, "Dlg Report Intelligence Achievement"},
      {41, P::Message, "Dlg Report Message"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(int(row.kind));
    const TReport_Route route = Route_Report_Request(Container_Request(row.kind, 5, 6));
    EXPECT_EQ(route.Class, row.panel);
    EXPECT_STREQ(route.Control_Name, row.name);
    EXPECT_EQ(route.Request.Report_Kind, row.kind) << "the formation panel is told its kind";
    EXPECT_EQ(route.Request.Object_Id, 5);
    EXPECT_EQ(route.Form, row.kind == 14 ? TReport_Route::Star_System : TReport_Route::Standard);
    EXPECT_EQ(route.Show_Other_Party, row.kind == 36);
    EXPECT_EQ(route.Alliance_Proposal, row.kind == 41);
    // The request came in with owning empire 3, so a 0 here proves that the route cleared it for
    // kind 41.
    EXPECT_EQ(route.Request.Owning_Empire, row.kind == 41 ? 0 : 3) << "no empire for proposals";
  }
  // Kinds 19 and 33 appear in neither list, because their class depends on an object or a piece
  // that must be looked up. The fixture tests below cover them with a game in place.
  for (int kind : {0, 7, 9, 13, 15, 16, 17, 20, 23, 25, 26, 27, 37, 38, 39, 42, 255}) {
    SCOPED_TRACE(kind);
    EXPECT_EQ(Route_Report_Request(Container_Request(std::uint8_t(kind), 5)).Class, P::None);
  }
}

// A panel class standing in for one whose panel the table has no entry
// for; it counts the panels alive and keeps the route it was shown.
struct Probe_Panel : TDC_Report_Base {
  Probe_Panel(TXDirectX* dx, TDisplay_Class* owner, THost_Form* form)
      : TDC_Report_Base(dx, "TDC_Report_Probe", owner, form) {
    // Counting in the constructor and the destructor lets a test see a panel that was not freed,
    // or one freed too late.
    ++alive;
  }
  ~Probe_Panel() override { --alive; }
  std::string Get_Background_File() override { return std::string(); }
  void Show_Route(const TReport_Route& r) {
    route = r;
    // Keeps the name as it was at this moment, which proves that the container names a panel
    // before it shows the route. Looking at f_name afterwards could not tell the order.
    named_before_show = f_name;
  }
  TReport_Route route;
  std::string named_before_show;
  // Shared by all probe panels in the program, so a panel that outlives its test would upset the
  // counts of the next one.
  static inline int alive = 0;
};

// Probe entries for the classes of the test, the table's own put back after.
struct Probe_Entries {
  // Each class may be listed once only. A second mention would save the probe's entry as if it
  // were the table's own, and the destructor, which restores in list order, would put that back
  // last.
  explicit Probe_Entries(std::initializer_list<P> classes) {
    for (P c : classes) {
      // The entry is copied before the next line overwrites it in the table.
      saved.emplace_back(c, Report_Panel_Entry(c));
      Report_Panel_Entry(c) = Report_Panel_Entry_For<Probe_Panel>();
    }
  }
  ~Probe_Entries() {
    for (auto& [c, entry] : saved) Report_Panel_Entry(c) = entry;
  }
  std::vector<std::pair<P, TReport_Panel_Entry>> saved;
};

class Report_Container : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(New_Shipped_Game(41, 2, 0));
    Current_Empire_Number = 1;
  }
  void TearDown() override { Combat_Draw_Object_List.reset(); }
  // Objects are counted from 1 up to and including the count. The result is 0 when the game has
  // none of this kind, so callers assert on it before they use the id.
  static std::int32_t First_Object_Of_Kind(std::uint8_t kind) {
    for (int i = 1; i <= Space_Object_List->Get_Count(); ++i)
      if (Space_Object_List->Get_Object_By_Index(i)->Get_Kind() == kind)
        return Space_Object_List->Get_Object_By_Index(i)->Id;
    return 0;
  }
  static std::int32_t Add_Piece(std::uint8_t type, std::int32_t object_id) {
    // The list is made with the first piece, so tests without pieces run with no combat list.
    if (!Combat_Draw_Object_List)
      Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
    auto piece = std::make_unique<TCombat_Draw_Object>(type);
    // The id is set directly with nothing attached, so a piece may have any type and any object
    // id, even 0.
    piece->Object_Id = object_id;
    return Combat_Draw_Object_List->Add_Piece(std::move(piece), 0);
  }
};

TEST_F(Report_Container, SpaceObjectsGoByTheirKindAndAShipAsKind18) {
  const std::int32_t ship = Add_Design_And_Ship(1, "Probe Cruiser").second;
  const std::int32_t planet = Home_Planet_Id(1);
  const std::int32_t star = First_Object_Of_Kind(Space_Object_Kind::Star);
  ASSERT_NE(star, 0);
  const TReport_Route as_ship = Route_Report_Request(Container_Request(18, ship, 4));
  // The same ship is requested as kind 18 and as kind 19, and both routes must agree in class,
  // name, form and viewer.
  const TReport_Route as_object = Route_Report_Request(Container_Request(19, ship, 4));
  EXPECT_EQ(as_object.Class, P::Ship);
  EXPECT_STREQ(as_object.Control_Name, as_ship.Control_Name);
  EXPECT_EQ(as_object.Form, as_ship.Form);
  EXPECT_EQ(as_object.Request.Viewing_Empire, as_ship.Request.Viewing_Empire);
  EXPECT_EQ(as_object.Request.Object_Id, ship);
  EXPECT_EQ(as_object.Request.Word_Value, 4);
  const TReport_Route for_planet = Route_Report_Request(Container_Request(19, planet));
  EXPECT_EQ(for_planet.Class, P::Planet);
  EXPECT_STREQ(for_planet.Control_Name, "Dlg Report Planet");
  const TReport_Route for_star = Route_Report_Request(Container_Request(19, star));
  EXPECT_EQ(for_star.Class, P::Generic);
  EXPECT_EQ(for_star.Form, TReport_Route::Space_Object);
  // No object has this id, so the route ends in no panel.
  EXPECT_EQ(Route_Report_Request(Container_Request(19, 1999999999)).Class, P::None);
}

TEST_F(Report_Container, CombatPiecesGoByTheirType) {
  const std::int32_t field = First_Object_Of_Kind(Space_Object_Kind::Asteroids);
  ASSERT_NE(field, 0);
  namespace K = Combat_Piece_Kind;
  struct Row {
    std::uint8_t type;
    P panel;
  };
  // All pieces stand for the same asteroid field, so the piece's type is the one thing that can
  // change the class from row to row.
  const Row rows[] = {{K::Planet, P::CombatPiece_Space},
                      {K::Ship, P::CombatPiece_Space},
                      {16, P::CombatPiece_Space},
                      {K::Unit, P::CombatPiece_Space},
                      {K::Asteroid, P::Generic},
                      {K::Nebula, P::Generic},
                      {K::Warp_Point, P::Generic},
                      {K::Star, P::Generic},
                      {K::Ground_Unit, P::CombatPiece_Ground},
                      {K::Ground_Facility, P::CombatPiece_Ground},
                      {K::Ground_Mountain, P::CombatPiece_Ground},
                      {K::Ground_Building, P::CombatPiece_Ground},
                      {K::Torpedo, P::None},
                      {K::Explosion, P::None},
                      {K::Shield_Hit, P::None},
                      {K::Capture_Pod, P::None}};
  for (const Row& row : rows) {
    SCOPED_TRACE(int(row.type));
    const std::int32_t piece = Add_Piece(row.type, field);
    const TReport_Route route = Route_Report_Request(Container_Request(33, piece, 9));
    EXPECT_EQ(route.Class, row.panel);
    if (row.panel != P::Generic) {
      // Ship, unit and ground panels look the piece up themselves, so their request keeps the
      // piece's id. The generic panel knows nothing of pieces and gets the object's id instead.
      EXPECT_EQ(route.Request.Object_Id, piece);
      continue;
    }
    // The field the piece stands for, as the current player sees it.
    EXPECT_STREQ(route.Control_Name, "Dlg Report Generic");
    EXPECT_EQ(route.Form, TReport_Route::Space_Object);
    // The request said viewer 2 and word value 9. The route puts in the current player, 1, and
    // clears the word value, but leaves the owning empire at 3.
    EXPECT_EQ(route.Request.Viewing_Empire, 1);
    EXPECT_EQ(route.Request.Owning_Empire, 3);
    EXPECT_EQ(route.Request.Object_Id, field);
    EXPECT_EQ(route.Request.Word_Value, 0);
  }
  EXPECT_EQ(Route_Report_Request(Container_Request(33, 999999)).Class, P::None);
}

TEST_F(Report_Container, OnePanelAtATimeTheOldOneFreedFirst) {
  // The probes make panels countable for the classes this test opens. Declared first, they are
  // destroyed last, so the table's own entries return after the frame and its panel are gone.
  Probe_Entries probes{P::Race, P::Component, P::Generic};
  TDisplay_Class owner(nullptr, nullptr, TDisplay_Class::Kind_Window);
  owner.Set_Name_And_Bounds("Owner", 0, 0, 1023, 767, false);
  TDC_Dlg_Report_Frame frame(nullptr, &owner, nullptr);
  frame.Set_Name_Centered("Dlg Report Frame", true);
  TDC_Report_Container& container = *frame.f_container;
  container.Show_Report(Container_Request(22, 3));
  ASSERT_EQ(Probe_Panel::alive, 1);
  EXPECT_EQ(container.Panel_Class(), P::Race);
  // Kind 22 opened the race panel and kind 1 now replaces it. A count of 2 would mean that the old
  // panel was kept.
  container.Show_Report(Container_Request(1, 7, 2));
  EXPECT_EQ(Probe_Panel::alive, 1) << "the race panel is freed like every other";
  ASSERT_EQ(container.Panel_Class(), P::Component);
  // The cast holds because the component entry was replaced by the probe's; the class is asserted
  // just before.
  auto& panel = static_cast<Probe_Panel&>(*container.Panel());
  EXPECT_EQ(panel.named_before_show, "Dlg Report Component");
  EXPECT_EQ(panel.route.Request.Object_Id, 7);
  EXPECT_EQ(panel.f_left, container.f_left);
  EXPECT_EQ(panel.f_top, container.f_top);
  EXPECT_EQ(panel.f_outer_frame, &frame);
  EXPECT_TRUE(panel.f_visible);
  EXPECT_EQ(panel.f_parent, &container);
  EXPECT_EQ(container.f_child_count, 1);
  // The frame moves: the panel goes along under its name.
  const std::int32_t left_before = container.f_left;
  // The frame is moved by 30 and 20 under its old name and size. Position_Children then carries
  // the move down to the container and from there to the panel.
  frame.Set_Name_And_Bounds(frame.f_name, frame.f_left + 30, frame.f_top + 20, frame.f_width,
                            frame.f_height, true);
  frame.Position_Children();
  EXPECT_EQ(container.f_left, left_before + 30);
  EXPECT_EQ(panel.f_left, container.f_left);
  EXPECT_EQ(panel.f_top, container.f_top);
  EXPECT_EQ(panel.f_name, "Dlg Report Component");

  // Requests that end in nothing leave the container empty.
  const std::int32_t torpedo = Add_Piece(Combat_Piece_Kind::Torpedo, 0);
  for (const TReport_Request& nothing :
       {Container_Request(33, torpedo), Container_Request(0, 1), Container_Request(42, 1),
        Container_Request(19, 1999999999)}) {
    SCOPED_TRACE(int(nothing.Report_Kind));
    // A panel is opened anew in each round, so the empty container afterwards is the work of the
    // failing request and not left from the round before.
    container.Show_Report(Container_Request(1, 7));
    ASSERT_EQ(Probe_Panel::alive, 1);
    container.Show_Report(nothing);
    EXPECT_EQ(Probe_Panel::alive, 0);
    EXPECT_EQ(container.Panel(), nullptr);
    EXPECT_EQ(container.f_child_count, 0);
    // The container remembers the last request even when it led to no panel.
    EXPECT_EQ(container.f_request.Report_Kind, nothing.Report_Kind);
  }
  // A class without a panel entry shows nothing either.
  const TReport_Panel_Entry strategy = Report_Panel_Entry(P::Strategy);
  // Kind 32 does have a route, to the strategy class, so here the container has to cope with an
  // entry that is empty. The entry is put back before the checks.
  Report_Panel_Entry(P::Strategy) = {};
  container.Show_Report(Container_Request(32, 1));
  Report_Panel_Entry(P::Strategy) = strategy;
  EXPECT_EQ(container.Panel(), nullptr);
  container.Show_Report(Container_Request(22, 3));
  // The container is still usable after requests that showed nothing.
  EXPECT_EQ(Probe_Panel::alive, 1);
}

}  // namespace
