// The drawing helper's model textures over a small texture cache: every
// combat piece's texture files loaded into group 4 under their lower-case
// names with their kinds, an empty name or a missing file giving 0, the
// numbers handed back in order, one piece alone, and nothing without the
// piece list.
#include <gtest/gtest.h>

#include <utility>

#include "Display_Sets_World.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "core/GameStringUtilities.h"

namespace {

// A piece whose models need the given texture files, each with its kind,
// and which keeps the number it is given for each of them.
struct Textured_Test_Piece : TCombat_Draw_Object {
  std::vector<std::pair<std::string, int>> textures;
  std::vector<int> numbers;
  int assigned = 0;

  explicit Textured_Test_Piece(std::vector<std::pair<std::string, int>> files)
      : TCombat_Draw_Object(Combat_Piece_Kind::Ship), textures(std::move(files)) {}
  void Collect_Texture_Names(std::vector<std::string>& names, TWordList& kinds) const override {
    for (const auto& [name, kind] : textures) {
      names.push_back(name);
      kinds.Add(static_cast<std::uint16_t>(kind));
    }
  }
  void Assign_Textures(const std::vector<std::string>& names, const TWordList& given) override {
    ++assigned;
    numbers.clear();
    for (const auto& texture : textures) {
      int number = -1;
      for (std::size_t k = 0; k < names.size(); ++k)
        if (Compare_Text_No_Case(names[k], texture.first) == 0)
          number = given.Get_Item(static_cast<std::int32_t>(k) + 1);
      numbers.push_back(number);
    }
  }
};

struct Model_Textures_Test : ::testing::Test {
  Display_Sets_World w;
  TDisplay_Object* d = nullptr;

  void SetUp() override {
    d = &w.Helper();
    Create_Texture_Cache(*w.f.dx);
    for (const char* file : {"Hull.bmp", "Glow.bmp", "Deck.bmp"})
      w.Write_Bmp(Model_File(file), 8, 8, Display_Sets_Colour);
  }
  std::string Model_File(const std::string& name) const { return w.Game_File("Models\\", name); }
  Textured_Test_Piece& Add(TCombat_Draw_Object_List& list, std::int32_t id,
                           std::vector<std::pair<std::string, int>> files) {
    auto piece = std::make_unique<Textured_Test_Piece>(std::move(files));
    Textured_Test_Piece& added = *piece;
    list.Add_Piece(std::move(piece), id);
    return added;
  }
  // The cache slot whose texture has that surface number; 0 for none.
  static int Slot_Of(int number) {
    for (int slot = 1; slot <= Texture_Cache->Count(); ++slot)
      if (Texture_Cache->Get_Surface_Index(slot) == number) return slot;
    return 0;
  }
};

TEST_F(Model_Textures_Test, EveryPiecesTexturesLoadIntoGroupFourInOrder) {
  TCombat_Draw_Object_List pieces;
  Textured_Test_Piece& first =
      Add(pieces, 1, {{Model_File("HULL.BMP"), 0}, {"", 0}, {Model_File("Glow.bmp"), 1}});
  Textured_Test_Piece& second =
      Add(pieces, 2, {{Model_File("hull.bmp"), 0}, {Model_File("Missing.bmp"), 0}});
  d->Load_Combat_Piece_Textures();
  ASSERT_EQ(first.numbers.size(), 3u);
  EXPECT_GT(first.numbers[0], 0);
  EXPECT_EQ(first.numbers[1], 0);  // an empty name
  EXPECT_GT(first.numbers[2], 0);
  EXPECT_NE(first.numbers[2], first.numbers[0]);
  // The two spellings of the hull are one lower-case file in one slot.
  EXPECT_EQ(second.numbers, (std::vector<int>{first.numbers[0], 0}));
  EXPECT_TRUE(w.Reported("issing"));
  EXPECT_EQ(Texture_Cache->Count(), 2);
  struct Loaded {
    int number, kind;
  };
  for (const Loaded& l : {Loaded{first.numbers[0], 0}, Loaded{first.numbers[2], 1}}) {
    const int slot = Slot_Of(l.number);
    ASSERT_GT(slot, 0) << l.number;
    EXPECT_EQ(Texture_Cache->Group_Tag(slot), 4) << slot;
    EXPECT_EQ(Texture_Cache->Texture(slot)->Flags, TTexture_List::Flags_For_Kind(l.kind)) << slot;
  }
  std::vector<std::string> paths;
  TWordList numbers;
  Texture_Cache->List_Textures(paths, numbers);
  EXPECT_EQ(paths, (std::vector<std::string>{Lower_Case_Text(Model_File("Hull.bmp")),
                                             Lower_Case_Text(Model_File("Glow.bmp"))}));
}

TEST_F(Model_Textures_Test, OnePieceAloneAndNothingWithoutTheList) {
  d->Load_Combat_Piece_Textures();  // no combat: nothing happens
  d->Load_Combat_Piece_Textures_Of(1);
  EXPECT_EQ(Texture_Cache->Count(), 0);
  TCombat_Draw_Object_List pieces;
  Textured_Test_Piece& first = Add(pieces, 1, {{Model_File("Hull.bmp"), 0}});
  Textured_Test_Piece& second = Add(pieces, 2, {{Model_File("Deck.bmp"), 0}});
  d->Load_Combat_Piece_Textures_Of(2);
  EXPECT_EQ(first.assigned, 0);
  ASSERT_EQ(second.numbers.size(), 1u);
  EXPECT_EQ(Texture_Cache->Group_Tag(Slot_Of(second.numbers[0])), 4);
  d->Load_Combat_Piece_Textures_Of(3);  // no such piece
  EXPECT_EQ(Texture_Cache->Count(), 1);
  // Pieces without models (the base) take part without textures.
  pieces.Add_Piece(std::make_unique<TCombat_Draw_Object>(Combat_Piece_Kind::Star), 3);
  d->Load_Combat_Piece_Textures();
  EXPECT_EQ(first.assigned, 1);
  EXPECT_EQ(second.assigned, 2);
  EXPECT_EQ(Texture_Cache->Count(), 2);
}

}  // namespace
