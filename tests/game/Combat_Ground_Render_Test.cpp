// The ground scene's marks over the recording backend (only the marks with
// a texture centred in the box are sent), its light, and the ground
// overlay's information block.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/Combat_Ground_Render.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "media/Display_Sets_World.h"
#include "media/XDX_DirectX.h"
#include "platform/Display_Device.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

namespace {

// The name under which the recording backend logs a draw, so it has to match that log exactly for
// the calls to be counted.
const std::string Mark_Draw_Call = "IDirect3DDevice7::DrawIndexedPrimitive";

TGround_Mark Ground_Test_Mark(std::int32_t texture, float x, float y) {
  TGround_Mark mark;
  mark.Kind = 1;
  mark.Texture = texture;
  mark.Centre = {x, y, -0.005f};
  mark.Size = 2;
  return mark;
}

}  // namespace

TEST(Combat_Ground_Render, OnlyTheMarksWithATextureCentredInTheBoxAreDrawn) {
  Display_Sets_World w;
  TDisplay_Object& helper = w.Helper();
  struct Case {
    std::vector<TGround_Mark> marks;
    int drawn;
  };
  // The box runs from 0 to 10 both ways. Each drawn mark takes a call of its own, even next to one
  // with the same texture. In the second case the mark with texture 0 drops out, in the third the
  // one centred at x = 50, and the marks after them are still drawn.
  const Case cases[] = {
      {{Ground_Test_Mark(3, 1, 1), Ground_Test_Mark(3, 2, 2), Ground_Test_Mark(4, 3, 3)}, 3},
      {{Ground_Test_Mark(3, 1, 1), Ground_Test_Mark(0, 2, 2), Ground_Test_Mark(3, 3, 3)}, 2},
      {{Ground_Test_Mark(3, 1, 1), Ground_Test_Mark(4, 50, 2), Ground_Test_Mark(3, 3, 3)}, 2},
      {{}, 0},
  };
  for (const Case& c : cases) {
    // The device is shared by all cases, so earlier calls are cleared to count this case's alone.
    w.f.device.Clear_Calls();
    EXPECT_EQ(Draw_Ground_Marks(helper, c.marks, {0, 0, 10, 10}), c.drawn) << c.marks.size();
    // The returned number must agree with what really reached the device.
    EXPECT_EQ(w.f.device.Count_Calls(Mark_Draw_Call), c.drawn);
  }
}

TEST(Combat_Ground_Render, TheGroundLightIsOnWhileTheSceneIsAndOffAfter) {
  Display_Sets_World w;
  TDisplay_Device& device = w.f.device;
  Combat_Ground_Light_On(device, nullptr);
  // Asserted first, since the light's values mean little unless it was switched on.
  ASSERT_TRUE(device.GetLightEnable(Combat_Ground_Light_Index));
  const D3DLIGHT7& light = device.GetLight(Combat_Ground_Light_Index);
  EXPECT_EQ(light.dltType, D3DLIGHT_DIRECTIONAL);
  EXPECT_FLOAT_EQ(light.dcvDiffuse.r, 1.0f);
  EXPECT_FLOAT_EQ(light.dcvSpecular.g, 0.8f);
  EXPECT_FLOAT_EQ(light.dcvAmbient.b, 0.6f);
  Combat_Ground_Light_Off(device, nullptr);
  EXPECT_FALSE(device.GetLightEnable(Combat_Ground_Light_Index));
}

TEST(Combat_Ground_Render, TheInformationBlockShowsTheGroundRows) {
  ASSERT_TRUE(Init_Global_Combat_Values(0, 0, false, true, false, 0, 0, 0, true));
  Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
  auto piece = std::make_unique<TCombat_Draw_Object>(Combat_Piece_Kind::Ground_Unit);
  // The information block is about the selected piece, and its Object_Id of 77 is the value looked
  // for below.
  piece->Selected = true;
  piece->Object_Id = 77;
  Combat_Draw_Object_List->Add_Piece(std::move(piece), 0);
  // A global switch, turned off again right after the texts are made so that it cannot leak into
  // other tests.
  Combat_Show_Piece_Debug = true;
  const std::vector<TSpace_Overlay_Text> texts = Ground_Overlay_Texts({});
  Combat_Show_Piece_Debug = false;
  // Looks a text up by its exact position. The fallback "(none)" makes a missing row fail with a
  // readable message.
  auto at = [&texts](std::int32_t x, std::int32_t y) {
    for (const TSpace_Overlay_Text& text : texts)
      if (text.X == x && text.Y == y) return text.Text;
    return std::string("(none)");
  };
  // Labels are compared with the game's own string table, so a reworded label does not break the
  // test.
  auto render = [](int n) { return Main_Strings_Text(Sec::Combat_Render, n); };
  // Heading and course measured the other way round: 0 shows as 360.
  EXPECT_EQ(at(150, 96), "360");
  EXPECT_EQ(at(150, 156), "360");
  EXPECT_EQ(at(10, 204), render(9)) << "no formation rows on the ground";
  EXPECT_EQ(at(150, 204), "77");
  // There is no fixture here, so the test clears the global list and combat values itself.
  Combat_Draw_Object_List.reset();
  Clear_Global_Combat_Values();
}
