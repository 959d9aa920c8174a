// The system view's draw objects: ids and slots of the list, look-ups by id
// and space object around a deleted object, the reach of added models, and
// the texture names of their placed models loaded into group 3 for all
// objects or for one.
#include <gtest/gtest.h>

#include <memory>

#include "display/Draw_Object_List.h"
#include "media/Display_Sets_World.h"
#include "media/XFile_Object.h"

namespace {

TDraw_Object& Add_Test_Object(TDraw_Object_List& list, std::int32_t space_object_id) {
  auto object = std::make_unique<TDraw_Object>(nullptr, &list, nullptr);
  object->Space_Object_Id = space_object_id;
  TDraw_Object& added = *object;
  list.Add(std::move(object));
  return added;
}

// A placed model at the position with the radius, without a model file
// loaded, naming an override or a transparent texture.
std::unique_ptr<TXFile_Object> Test_Model(D3DVECTOR position, float radius,
                                          const std::string& override_texture = "",
                                          const std::string& transparent_texture = "") {
  auto model = std::make_unique<TXFile_Object>(nullptr, nullptr, nullptr);
  model->Set_Model(nullptr, nullptr, "Test.x", override_texture, transparent_texture, 0, false, "",
                   "");
  model->Set_Position_Offset(position.x, position.y, position.z);
  model->f_radius = radius;
  return model;
}

TEST(Draw_Object_List, IdsSlotsAndLookUpsAroundADeletedObject) {
  EXPECT_EQ(System_View_Scene_Objects, nullptr);
  {
    TDraw_Object_List list;
    EXPECT_EQ(System_View_Scene_Objects, &list);
    Add_Test_Object(list, 40);
    TDraw_Object& second = Add_Test_Object(list, 41);
    Add_Test_Object(list, 0);  // a marker shows no space object
    Add_Test_Object(list, 41);
    EXPECT_EQ(second.Id, 2);
    EXPECT_EQ(list.Find_By_Id(2), &second);
    EXPECT_EQ(list.Find_By_Space_Object(41), &second);  // the first showing it
    EXPECT_EQ(list.Find_Scene_Object_Of_Space_Object(40), list.Get(1));
    list.Mark_For_Deletion(2);
    list.Mark_For_Deletion(2);
    list.Mark_For_Deletion(99);
    list.Delete_Marked();
    EXPECT_EQ(list.Count(), 4);  // the slot stays, empty
    EXPECT_EQ(list.Get(2), nullptr);
    EXPECT_EQ(list.Find_By_Id(2), nullptr);
    EXPECT_EQ(list.Index_Of_Id(2), 0);
    EXPECT_EQ(list.Find_By_Space_Object(41), list.Get(4));
    EXPECT_EQ(list.Index_Of_Id(4), 4);
    for (std::int32_t outside : {0, 5, -1}) EXPECT_EQ(list.Get(outside), nullptr) << outside;
    EXPECT_EQ(list.Find_By_Space_Object(77), nullptr);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(Add_Test_Object(list, 40).Id, 5);  // ids go on after a clear
  }
  EXPECT_EQ(System_View_Scene_Objects, nullptr);
}

TEST(Draw_Object, ModelsWidenTheExtentAndTheRadiusByTheirReach) {
  TDraw_Object_List list;
  TDraw_Object& object = Add_Test_Object(list, 40);
  struct Case {
    D3DVECTOR position;
    float radius, size_override, extent;
  };
  const Case cases[] = {
      {{0, 0, 0}, 7, 0, 7},   // its own radius
      {{3, 4, 0}, 9, 2, 7},   // the override instead: 5 + 2 reaches no farther
      {{6, 8, 0}, 1, 0, 11},  // 10 away
  };
  for (const Case& c : cases) {
    object.Add_Model(Test_Model(c.position, c.radius), c.size_override);
    EXPECT_FLOAT_EQ(object.Extent, c.extent);
    EXPECT_FLOAT_EQ(object.Radius, c.extent);
  }
  EXPECT_EQ(object.Get_Model_Count(), 3);
  EXPECT_FLOAT_EQ(object.Model_Offsets[2].y, 8);
  EXPECT_EQ(object.Get_Model(0), nullptr);
  EXPECT_EQ(object.Get_Model(4), nullptr);
  EXPECT_EQ(object.Get_Model(3)->f_radius, 1);
}

// Draw objects with textured placed models, a drawing helper and a small
// texture cache.
struct Draw_Object_Textures : ::testing::Test {
  Display_Sets_World w;
  TDisplay_Object* d = nullptr;
  TDraw_Object_List list;

  void SetUp() override {
    d = &w.Helper();
    Create_Texture_Cache(*w.f.dx);
    for (const char* file : {"Hull.bmp", "Glow.bmp", "Deck.bmp"})
      w.Write_Bmp(Texture_File(file), 8, 8, Display_Sets_Colour);
  }
  std::string Texture_File(const std::string& name) const { return w.Game_File("Models\\", name); }
  TXFile_Object& Add_Model(TDraw_Object& object, const std::string& override_texture,
                           const std::string& transparent_texture = "") {
    object.Add_Model(Test_Model({0, 0, 0}, 1, override_texture, transparent_texture), 0);
    return *object.Get_Model(object.Get_Model_Count());
  }
  static std::uint8_t Group_Of(std::int32_t number) {
    for (int slot = 1; slot <= Texture_Cache->Count(); ++slot)
      if (Texture_Cache->Get_Surface_Index(slot) == number) return Texture_Cache->Group_Tag(slot);
    return 0;
  }
};

TEST_F(Draw_Object_Textures, EveryPlacedModelTakesTheNumbersOfItsTextures) {
  TDraw_Object& planet = Add_Test_Object(list, 40);
  TXFile_Object& hull = Add_Model(planet, Texture_File("HULL.bmp"));
  TXFile_Object& glow = Add_Model(planet, "", Texture_File("Glow.bmp"));
  TDraw_Object& ship = Add_Test_Object(list, 41);
  TXFile_Object& missing = Add_Model(ship, Texture_File("Missing.bmp"));
  TXFile_Object& same_hull = Add_Model(ship, Texture_File("hull.BMP"));
  d->Load_Draw_Object_Textures();
  EXPECT_GT(hull.f_override_texture_number, 0);
  EXPECT_EQ(same_hull.f_override_texture_number, hull.f_override_texture_number);
  EXPECT_GT(glow.f_transparent_texture_number, 0);
  EXPECT_NE(glow.f_transparent_texture_number, hull.f_override_texture_number);
  EXPECT_EQ(missing.f_override_texture_number, 0);
  EXPECT_TRUE(w.Reported("issing"));
  EXPECT_EQ(Group_Of(hull.f_override_texture_number), 3);
  EXPECT_EQ(Group_Of(glow.f_transparent_texture_number), 3);
  EXPECT_EQ(Texture_Cache->Count(), 2);
}

TEST_F(Draw_Object_Textures, OneObjectByItsIdOrByItsSpaceObject) {
  TDraw_Object& first = Add_Test_Object(list, 40);
  TXFile_Object& hull = Add_Model(first, Texture_File("Hull.bmp"));
  TDraw_Object& second = Add_Test_Object(list, 41);
  TXFile_Object& deck = Add_Model(second, Texture_File("Deck.bmp"));
  d->Reload_Draw_Object_Textures(40, second.Id);  // the draw object id decides
  EXPECT_EQ(hull.f_override_texture_number, 0);
  EXPECT_GT(deck.f_override_texture_number, 0);
  d->Reload_Draw_Object_Textures(40, 0);
  EXPECT_GT(hull.f_override_texture_number, 0);
  d->Reload_Draw_Object_Textures(77, 0);  // none of either: nothing
  d->Reload_Draw_Object_Textures(0, 99);
  EXPECT_EQ(Texture_Cache->Count(), 2);
}

}  // namespace
