// The ground surface drawn over the recording backend: only the quads
// centred in the widened view box reach the device, and a draw the busy
// device keeps refusing is tried ten times, then left out and logged.
#include <gtest/gtest.h>

#include "combat/Combat_Ground_Surface_Draw.h"
#include "core/Global.h"
#include "media/Display_Sets_World.h"
#include "platform/Display_Types.h"

namespace {

const std::string Ground_Draw_Call = "IDirect3DDevice7::DrawIndexedPrimitive";

// A row of 10-unit quads centred at x = 5, 15, .. 95 on y = 5, slot 2.
std::vector<TGround_Quad> Ground_Draw_Row() {
  std::vector<TGround_Quad> quads;
  for (int n = 0; n < 10; ++n) Add_Ground_Quad(quads, 2, {5.0f + 10 * n, 5, 0}, 0, 5);
  return quads;
}

}  // namespace

TEST(Combat_Ground_Surface_Draw, OnlyTheQuadsCentredInTheWidenedBoxAreSent) {
  Display_Sets_World w;
  TDisplay_Object& helper = w.Helper();
  struct Case {
    TGround_View_Box box;
    int drawn;
  };
  // The box is widened by half a tile: 20..40 takes the centres 15 to 45.
  for (const Case& c : {Case{{20, 0, 40, 10}, 4}, Case{{0, 0, 100, 10}, 10},
                        Case{{20, 11, 40, 20}, 0}, Case{{-30, 0, -6, 10}, 0}}) {
    w.f.device.Clear_Calls();
    EXPECT_EQ(Draw_Ground_Quads(helper, Ground_Draw_Row(), c.box, 10), 0);
    EXPECT_EQ(w.f.device.Count_Calls(Ground_Draw_Call), c.drawn) << c.box.X0 << " " << c.box.Y0;
  }
  // A quad without a texture is never sent.
  std::vector<TGround_Quad> quads = Ground_Draw_Row();
  quads[0].Texture_Slot = 0;
  w.f.device.Clear_Calls();
  Draw_Ground_Quads(helper, quads, {0, 0, 100, 10}, 10);
  EXPECT_EQ(w.f.device.Count_Calls(Ground_Draw_Call), 9);
}

TEST(Combat_Ground_Surface_Draw, ARefusedDrawIsTriedTenTimesThenLeftOutAndLogged) {
  Display_Sets_World w;
  TDisplay_Object& helper = w.Helper();
  Debug_Flags[13] = true;
  struct Case {
    bool every_draw;  // refused: the first draw only, or every draw
    int calls, skipped;
  };
  const std::vector<TGround_Quad> row = Ground_Draw_Row();
  const std::vector<TGround_Quad> two(row.begin(), row.begin() + 2);
  for (const Case& c : {Case{false, 1 + 1 + 1, 0}, Case{true, 2 * Ground_Draw_Tries, 2}}) {
    w.f.device.Clear_Calls();
    w.f.device.Refuse(Ground_Draw_Call, DDERR_WASSTILLDRAWING, 1, c.every_draw);
    EXPECT_EQ(Draw_Ground_Quads(helper, two, {0, 0, 100, 10}, 10), c.skipped) << c.every_draw;
    EXPECT_EQ(w.f.device.Count_Calls(Ground_Draw_Call), c.calls) << c.every_draw;
    w.f.device.Clear_Refusals();
  }
  Debug_Flags[13] = false;
  EXPECT_NE(w.Debug_Log().find("Draw_Ground_Surface - quad skipped"), std::string::npos);
}
