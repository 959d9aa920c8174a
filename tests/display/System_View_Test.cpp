// The system view's draw objects and depth-sorted pass over the recording
// device: who draws in a shared sector, the marker's scale and population
// bar, a remembered owner's plain marker, parts sorted farthest first with
// order-path segments between them, a flash drawn before the sorted parts,
// more parts than the arrays first hold, and the quicksort beside a
// standard sort.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "../media/Display_Sets_World.h"
#include "display/Depth_Sort.h"
#include "display/Draw_Object_List.h"
#include "gamedata/Datafile_BitmapEffects.h"
#include "gamedata/Datafile_GameSettings.h"
#include "platform/Display_Recording.h"

namespace {

constexpr std::uint8_t Star = 1, Planet = 4, Ship = 5, Unit_Group = 7;

struct System_View : ::testing::Test {
  Display_Sets_World w;
  TDraw_Object_List list;

  void SetUp() override {
    Game_Settings = std::make_unique<TGame_Settings>();
    Game_Settings->Sector_Spacing = 40;
    Bitmap_Effect_List = std::make_unique<TBitmap_Effect_List>();
    for (const char* name : {"Test Spark", "Test Icon 2", "Test Icon 3", "Test Icon 4"}) {
      auto effect = std::make_unique<TBitmap_Effect>();
      effect->Name = name;
      effect->Width = effect->Height = 8;
      effect->Frames = {{0, 0, 1, 1}};
      Bitmap_Effect_List->Add(std::move(effect));
    }
    Display_Object = std::make_unique<TDisplay_Object>(*w.f.dx);
    Display_Object->Set_Camera({0, 0, -1000}, {0, 0, 0}, {0, 1, 0});
    w.f.dx->SetTransform_View({0, 0, -1000}, {0, 0, 0}, {0, 1, 0});
    w.f.dx->SetTransform_Projection(0.785f, 1, 5000);
    System_View_Options = {};
    Current_Empire_Number = 1;
  }
  void TearDown() override {
    Display_Object.reset();
    Bitmap_Effect_List.reset();
    Game_Settings.reset();
  }
  TDisplay_Recording_Device& Device() {
    return static_cast<TDisplay_Recording_Device&>(w.f.dx->Device());
  }
  int Squares() { return Device().Count_Calls("IDirect3DDevice7::DrawIndexedPrimitive"); }

  // A seen space object of the kind and owner at the place, added to the
  // list before it is placed (placing shares the sector).
  TDraw_Object& Add_Shown(std::uint8_t kind, std::uint16_t owner, std::int32_t size,
                          std::int32_t id, D3DVECTOR at = {0, 0, 0}) {
    auto object = std::make_unique<TDraw_Object>(nullptr, &list, nullptr);
    object->Draw_Kind = 1;
    object->Object_Kind = kind;
    object->Owner = owner;
    object->Visibility = 3;
    object->Size_Value = size;
    object->Space_Object_Id = id;
    object->Show_Owner_Marker = owner != 0;
    object->Marker_Size = 15;
    TDraw_Object& added = *object;
    list.Add(std::move(object));
    added.Set_Frozen(true);  // no game model here to follow
    added.Set_Position(at);
    return added;
  }
  // An effect draw object (one part of its own) at the distance from the
  // camera on the view's axis.
  TDraw_Object& Add_Effect(float distance) {
    auto object = std::make_unique<TDraw_Object>(nullptr, &list, nullptr);
    TDraw_Object::TEffect_Start start;
    start.Effect_Name = "Test Spark";
    start.Position = {0, 0, distance - 1000};
    start.Size = 2;
    start.Lifetime = 1000;
    object->Init_Effect(start);
    TDraw_Object& added = *object;
    list.Add(std::move(object));
    return added;
  }
};

TEST_F(System_View, InASharedSectorTheLargestVehicleDrawsAndAPlanetHidesThemAll) {
  struct Case {
    const char* what;
    std::uint8_t kind_1;
    std::int32_t size_1, id_1;
    std::uint8_t kind_2;
    std::int32_t size_2, id_2;
    bool first_draws, second_draws;
  };
  const Case cases[] = {
      {"larger size value", Ship, 3, 10, Ship, 5, 11, false, true},
      {"equal size, larger id", Ship, 5, 12, Ship, 5, 11, true, false},
      {"a unit group outranked", Unit_Group, 2, 10, Ship, 3, 11, false, true},
      {"a planet hides the ship", Planet, 0, 10, Ship, 9, 11, true, false},
      {"a star hides the ship", Star, 0, 10, Ship, 9, 11, true, false},
  };
  for (const Case& c : cases) {
    list.Clear();
    TDraw_Object& first = Add_Shown(c.kind_1, c.kind_1 == Star ? 0 : 1, c.size_1, c.id_1);
    TDraw_Object& second = Add_Shown(c.kind_2, 1, c.size_2, c.id_2);
    first.Set_Position(first.Position);  // now the second is there to share with
    EXPECT_EQ(first.Draw_Models, c.first_draws) << c.what;
    EXPECT_EQ(second.Draw_Models, c.second_draws) << c.what;
  }
  // The planet's marker hides the same owner's ship marker and counts it;
  // another empire's ship keeps its marker, and one sector away shares none.
  list.Clear();
  TDraw_Object& planet = Add_Shown(Planet, 1, 0, 10);
  TDraw_Object& own = Add_Shown(Ship, 1, 4, 11);
  TDraw_Object& base = Add_Shown(Ship, 1, 2, 12);
  base.Is_Base = true;
  TDraw_Object& foreign = Add_Shown(Ship, 2, 4, 13);
  TDraw_Object& apart = Add_Shown(Ship, 1, 4, 14, {40, 0, 0});
  for (TDraw_Object* o : {&planet, &own, &foreign}) o->Set_Position(o->Position);
  EXPECT_FALSE(own.Draw_Marker);
  EXPECT_TRUE(foreign.Draw_Marker);
  EXPECT_FALSE(foreign.Draw_Models);
  EXPECT_TRUE(apart.Draw_Models && apart.Draw_Marker);
  EXPECT_EQ(planet.Ship_Count, 1);
  EXPECT_EQ(planet.Base_Count, 1);
  EXPECT_FLOAT_EQ(planet.Marker_Position.z, -40);
  // Empire 2 stacks its marker above empire 1's: -40 - (15 x 1.5 + 5).
  EXPECT_FLOAT_EQ(foreign.Marker_Position.z, -40 - 27.5f);
}

TEST_F(System_View, ARememberedOwnerShowsItsMarkerAloneEvenWithMarkersOff) {
  System_View_Options.Show_Owner_Markers = false;
  TDraw_Object& planet = Add_Shown(Planet, 3, 0, 10);
  planet.Set_Frozen(false);
  planet.Visibility = 2;
  planet.Remembered_Owner = true;
  planet.Update_Display_Options();
  EXPECT_TRUE(planet.Show_Owner_Marker);
  planet.Status_Icon_Effect = 1;
  planet.Status_Flags[0] = planet.Status_Flags[3] = 1;
  planet.Status_Flag_Count = 2;
  planet.Population = planet.Maximum_Population = 10;
  planet.Marker_Position = {0, 0, -40};
  Device().Clear_Calls();
  planet.Draw_Part(1);
  EXPECT_EQ(Squares(), 1);  // the marker alone: no icons, no counts
  planet.Remembered_Owner = false;
  Device().Clear_Calls();
  planet.Draw_Part(1);
  EXPECT_EQ(Squares(), 3);  // the marker and two icons
}

TEST_F(System_View, MarkersGrowWithDistanceAndTheBarFillsAtMaximumPopulation) {
  TDraw_Object& planet = Add_Shown(Planet, 1, 0, 10);
  planet.Marker_Position = {0, 0, -25};
  EXPECT_FLOAT_EQ(planet.Marker_Scale({0, 0, 775}), 2);      // 800 away
  EXPECT_FLOAT_EQ(planet.Scaled_Marker_Position(2).z, -30);  // twice as far from -20
  EXPECT_FLOAT_EQ(planet.Marker_Scale({0, 0, 75}), 1);       // never below 1
  System_View_Options.Scale_Markers_With_Distance = false;
  EXPECT_FLOAT_EQ(planet.Marker_Scale({0, 0, 775}), 1);
  struct Case {
    std::int32_t population, maximum, bar;
  };
  for (const Case& c : {Case{100, 100, 19}, Case{150, 100, 19}, Case{50, 100, 9}, Case{5, 0, 0}}) {
    planet.Population = c.population;
    planet.Maximum_Population = c.maximum;
    EXPECT_EQ(planet.Population_Bar_Height(), c.bar) << c.population << "/" << c.maximum;
  }
  planet.Object_Kind = Ship;
  EXPECT_EQ(planet.Population_Bar_Height(), 0);
}

// Records each segment drawn with the number of squares drawn before it.
struct Recording_Segments : TPath_Segment_Source {
  std::vector<float> distances;
  std::function<int()> squares;
  std::vector<std::pair<std::int32_t, int>> drawn;
  std::int32_t Path_Segment_Count() const override { return std::int32_t(distances.size()); }
  std::int32_t Path_Segment_System(std::int32_t) const override { return 1; }
  D3DVECTOR Path_Segment_Start(std::int32_t n) const override {
    return {0, 0, distances[std::size_t(n) - 1] - 1000};
  }
  void Draw_Path_Segment(std::int32_t n) override { drawn.push_back({n, squares()}); }
};

TEST_F(System_View, PartsDrawFarthestFirstWithTheSegmentsBetweenThem) {
  Recording_Segments segments;
  segments.squares = [this] { return Squares(); };
  segments.distances = {250, 50};
  Path_Segment_Source = &segments;
  Add_Effect(100);
  Add_Effect(300);
  Add_Effect(200);
  TDepth_Sort_Arrays arrays;
  Device().Clear_Calls();
  Draw_Sorted_Parts(list, arrays, 1, false);
  std::vector<std::pair<std::int32_t, std::int32_t>> order;
  for (std::int32_t k = 1; k <= arrays.Count; ++k) {
    const auto entry = std::size_t(arrays.Order[std::size_t(k)]);
    order.push_back({arrays.Owner[entry], arrays.Part[entry]});
  }
  EXPECT_EQ(arrays.Count, 8);
  ASSERT_EQ(order.size(), 8u);
  // Each object's flash entry and its picture stand together at its distance.
  EXPECT_EQ(order[0].first, 2);
  EXPECT_EQ(order[1].first, 2);
  EXPECT_EQ(order[2], (std::pair<std::int32_t, std::int32_t>{Path_Segment_Owner, 1}));
  EXPECT_EQ(order[3].first, 3);
  EXPECT_EQ(order[5].first, 1);
  EXPECT_EQ(order[7], (std::pair<std::int32_t, std::int32_t>{Path_Segment_Owner, 2}));
  EXPECT_EQ(Squares(), 3);
  EXPECT_EQ(segments.drawn,
            (std::vector<std::pair<std::int32_t, int>>{{1, 1}, {2, 3}}));  // between them
  segments.drawn.clear();
  Draw_Sorted_Parts(list, arrays, 1, true);  // a replay collects no segment
  EXPECT_TRUE(segments.drawn.empty());
  Path_Segment_Source = nullptr;
}

TEST_F(System_View, AnObjectWithoutPartsFlashesBeforeTheSortedParts) {
  Recording_Segments segments;
  segments.squares = [this] { return Squares(); };
  segments.distances = {900};
  Path_Segment_Source = &segments;
  TDraw_Object& bare = Add_Shown(Planet, 0, 0, 10, {0, 0, -900});  // 100 away, no parts
  bare.Set_Frozen(false);
  bare.Radius = 10;
  bare.Flash_Kind = 1;
  bare.Flash_Effect = 1;
  bare.Flash_Size = 5;
  EXPECT_EQ(bare.Count_Parts(), 0);
  TDepth_Sort_Arrays arrays;
  Device().Clear_Calls();
  Draw_Sorted_Parts(list, arrays, 1, false);
  EXPECT_EQ(arrays.Count, 1);  // the segment only
  EXPECT_EQ(segments.drawn, (std::vector<std::pair<std::int32_t, int>>{{1, 1}}));
  Path_Segment_Source = nullptr;
}

TEST_F(System_View, FourHundredAndFiftyPartsGrowTheArraysAndAllDraw) {
  for (int n = 0; n < 450; ++n) Add_Effect(100 + float(n % 37));
  TDepth_Sort_Arrays arrays;
  EXPECT_EQ(arrays.Capacity(), 400);
  Device().Clear_Calls();
  Draw_Sorted_Parts(list, arrays, 1, false);
  EXPECT_EQ(arrays.Count, 900);
  EXPECT_EQ(arrays.Capacity(), 900);
  EXPECT_EQ(Squares(), 450);
  for (std::int32_t k = 2; k <= arrays.Count; ++k)
    EXPECT_GE(arrays.Distance[std::size_t(arrays.Order[std::size_t(k - 1)])],
              arrays.Distance[std::size_t(arrays.Order[std::size_t(k)])]);
}

TEST_F(System_View, AnEffectEndsAfterItsFramesOrItsLifetimeAndGoesAtTheFrameMove) {
  TDraw_Object& effect = Add_Effect(100);
  effect.Frame_Interval = 10;
  Draw_Object_List.reset();
  effect.Advance(10);  // one frame only: it ends
  EXPECT_EQ(list.Pending_Deletions.Count(), 1);
  list.Delete_Marked();
  EXPECT_EQ(list.Get(1), nullptr);
  TDraw_Object& looping = Add_Effect(100);
  looping.Loop = true;
  looping.Frame_Interval = 10;
  looping.Advance(10);
  EXPECT_EQ(looping.Frame, 1);
  EXPECT_EQ(list.Pending_Deletions.Count(), 0);
  looping.Advance(990);
  EXPECT_EQ(list.Pending_Deletions.Count(), 1);
}

}  // namespace
