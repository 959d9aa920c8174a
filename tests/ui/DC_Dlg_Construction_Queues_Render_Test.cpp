// The construction queues window drawn on the real backend offscreen over a
// small game from the shipped content: each shown row's check box is the
// tick box picture of its state, each row's name is written in the name
// column, and the list below the last row stays empty; the status view's
// icons in large and small rows, and the custom layout dialog with a
// selected row, against reference pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>

#include "core/Global.h"
#include "core/Lists_ByteList.h"
#include "core/Lists_LongIntList.h"
#include "empire/ConstructionQueue.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "media/XDX_DrawSurface.h"
#include "media/XDX_Surfaces.h"
#include "support/Render_Test.h"
#include "support/Shipped_Game.h"
#include "ui/toolkit/DC_List_And_Header.h"
#include "ui/toolkit/DC_Option_List.h"
#include "ui/windows/management/DC_Dlg_Construction_Queues.h"
#include "ui/windows/setup/DC_Dlg_Create_Custom_Layout.h"

namespace {

// Holds no state of its own: each test builds its game, its framework and its display object, and
// calls Free_Display_Object once its windows are gone.
class Queues_Render : public TShipped_Game_Test {};

// Pixels are stored row by row, so in a 1024 wide frame (5, 2) is entry 2 * 1024 + 5 = 2053. The
// mask drops the top byte, which leaves only the three colour channels to compare. There is no
// range check: x and y must lie inside the frame.
std::uint32_t Queues_Render_At(const TPng_Picture& frame, int x, int y) {
  return frame.Pixels[std::size_t(y) * std::size_t(frame.Width) + std::size_t(x)] & 0xFFFFFF;
}

// A sheet's colour at (x, y); keyed when it is the transparent colour.
std::uint32_t Queues_Sheet_At(const Render_Test_Framework& f, const TXDirectDrawSurface& sheet,
                              int x, int y, bool& keyed) {
  const TDisplay_Surface& s = *f.device->Surface(sheet.DDBS()->Surface());
  const std::uint32_t bytes = s.Format.dwRGBBitCount / 8;
  // Pitch is the length of a row in bytes, so y is scaled by it, while x is scaled by the bytes of
  // one pixel.
  const std::uint8_t* p = s.Memory.data() + std::size_t(y) * s.Pitch + std::size_t(x) * bytes;
  std::uint32_t v = 0;
  // Puts the pixel together with its lowest byte first: the bytes 33 22 11 (hex) become 0x112233.
  for (std::uint32_t i = 0; i < bytes; ++i) v |= std::uint32_t(p[i]) << (8 * i);
  // The key is compared with the raw pixel value, before the channels are taken apart, because its
  // low and high bounds are in the sheet's own format.
  keyed = s.Has_Key && v >= s.Key.dwColorSpaceLowValue && v <= s.Key.dwColorSpaceHighValue;
  // Moves a channel down to bit 0: with the mask 0x00FF00 the shift is 8. An empty mask gives 0
  // instead of a shift by the full width. The channel is not widened, so the result compares with
  // a frame pixel only when the masks are eight bits wide.
  auto channel = [v](std::uint32_t mask) {
    return mask ? (v & mask) >> std::countr_zero(mask) : 0u;
  };
  return channel(s.Format.dwRBitMask) << 16 | channel(s.Format.dwGBitMask) << 8 |
         channel(s.Format.dwBBitMask);
}

// Frame pixels at (x, y) that differ from the cell of the tick box sheet.
int Queues_Box_Differences(const Render_Test_Framework& f, const TPng_Picture& frame, int cell,
                           int x, int y) {
  RECT source;
  // A cell without a source rectangle returns -1, which no caller expecting 0 differences can take
  // for a match.
  if (!Display_Object->Button_Source_Rect(false, false, false, 5, cell, source)) return -1;
  const TXDirectDrawSurface& sheet = *Display_Object->Button_Sheet(5);
  int differing = 0;
  for (int sy = source.top; sy < source.bottom; ++sy)
    for (int sx = source.left; sx < source.right; ++sx) {
      bool keyed = false;
      const std::uint32_t want = Queues_Sheet_At(f, sheet, sx, sy, keyed);
      // Sheet coordinates are turned into offsets from the cell's corner before x and y are added.
      // Keyed pixels are skipped, since the row's background shows through there and the sheet
      // cannot tell its colour.
      if (!keyed && Queues_Render_At(frame, x + sx - source.left, y + sy - source.top) != want)
        ++differing;
    }
  return differing;
}

// Pixels of a rectangle bright enough to be text.
int Queues_Bright_Pixels(const TPng_Picture& frame, int left, int top, int width, int height) {
  int bright = 0;
  for (int y = top; y < top + height; ++y)
    for (int x = left; x < left + width; ++x) {
      const std::uint32_t p = Queues_Render_At(frame, x, y);
      // The three channels must add up to more than 420, an average above 140: 0x8C8C8C gives
      // exactly 420 and does not count, 0x8D8D8D gives 423 and does.
      if (((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) > 3 * 140) ++bright;
    }
  return bright;
}

TEST_F(Queues_Render, RowsShowTheirBoxesAndNames) {
  ASSERT_TRUE(New_Shipped_Game(11, 2, 1));
  Current_Empire_Number = 1;
  int colonised = 0;
  // Takes the first two planets without an owner. Together with the home planet they give the
  // three rows that the checks below need.
  for (int n = 1; n <= Space_Object_List->Get_Count() && colonised < 2; ++n) {
    TSpace_Object& object = *Space_Object_List->Get_Object_By_Index(n);
    if (object.Get_Kind() != Space_Object_Kind::Planet || object.Get_Owner_Empire() != 0) continue;
    object.Change_Owner(1);
    object.Set_Name(colonised == 0 ? "Render Alpha" : "Render Beta");
    ++colonised;
  }
  TEmpire_Options& options = Empire_List->Get_Empire(1)->Get_Options();
  // Setting 1 at 2 is multiple mode and setting 2 at 1 is the large row of 42 pixels. Both are set
  // before the window is built.
  options.Queues_Setting_1 = 2;
  options.Queues_Setting_2 = 1;
  Render_Test_Framework framework(1024, 768);
  // Without an offscreen device there is nothing to compare, so the test is skipped rather than
  // failed.
  if (!framework.dx) GTEST_SKIP() << "no offscreen OpenGL: " << framework.failure;
  Create_Display_Object(*framework.dx);
  Display_Object->Load_Basic_Bitmaps(false);
  Display_Object->Load_Empire_Bitmaps();
  Text_Drawing_Enabled = true;
  {
    // The window lives in a block of its own so that it is destroyed before Free_Display_Object
    // takes away the pictures it draws with.
    TDC_Dlg_Construction_Queues window(framework.dx.get(), nullptr);
    window.Set_Name_At_Position(TDC_Dlg_Construction_Queues::Window_Name, 0, 0, false);
    window.Set_Visible(true);
    TDC_List_And_Header& list = window.List();
    const std::int32_t items = list.f_list->Get_Item_Count();
    ASSERT_GE(items, 3) << "the home planet and the two colonies";
    // Ticks the second displayed item only. Set_Check wants a table row, so the display position
    // is translated first.
    window.Set_Check(list.Get_Item_Row(2), true);
    // Starts from black, so a pixel that nothing draws on can never count as bright.
    framework.dx->ClearViewport(0xFF000000u);
    window.Drawpage();
    framework.dx->Flip3D();
    const TPng_Picture frame = framework.Frame();
    // Cells start where their column does, but not left of the list.
    const std::int32_t box_left = std::max(list.f_header->Get_Column_Left(1), list.f_list->f_left);
    const std::int32_t name_left = list.f_header->Get_Column_Left(3);
    const std::int32_t name_width = list.f_header->Get_Column_Width(3);
    std::int32_t last_bottom = 0;
    for (std::int32_t item = 1; item <= items; ++item) {
      SCOPED_TRACE(item);
      std::int32_t top = 0, bottom = 0, line = 0;
      list.Get_Item_Bounds(item, top, bottom, line);
      ASSERT_EQ(bottom - top, 42);
      // Cell 6 is the ticked box and cell 7 the empty one. In a 42 pixel row the box begins 8
      // pixels below the row's top.
      EXPECT_EQ(Queues_Box_Differences(framework, frame, item == 2 ? 6 : 7, box_left, top + 8), 0);
      EXPECT_GT(Queues_Bright_Pixels(frame, name_left, top, name_width, bottom - top), 20)
          << list.Get_Cell_Text(list.Get_Item_Row(item), 6);
      last_bottom = bottom;
    }
    // last_bottom is left at the end of the last row by the loop; two more pixels are skipped
    // before the empty area is measured.
    EXPECT_EQ(Queues_Bright_Pixels(frame, box_left, last_bottom + 2, 400, 100), 0)
        << "nothing below the last row";
    // The window's title stands in its bar.
    EXPECT_GT(Queues_Bright_Pixels(frame, 75, 2, 160, 22), 30);
  }
  Free_Display_Object();
}

// The status view (picture, name and the icons) of the home colony and two
// more with filled queues, drawn with large rows and with small ones.
TEST_F(Queues_Render, TheStatusViewDrawsTheIconsInLargeAndSmallRows) {
  ASSERT_TRUE(New_Shipped_Game(11, 2, 1));
  Current_Empire_Number = 1;
  int colonised = 0;
  std::string reason;
  for (int n = 1; n <= Space_Object_List->Get_Count() && colonised < 2; ++n) {
    TSpace_Object& object = *Space_Object_List->Get_Object_By_Index(n);
    if (object.Get_Kind() != Space_Object_Kind::Planet || object.Get_Owner_Empire() != 0) continue;
    object.Change_Owner(1);
    object.Set_Name(colonised == 0 ? "Render Alpha" : "Render Beta");
    // The queues are filled before the window is built, so its first list already has items to
    // draw icons for.
    object.Get_Construction_Queue()->Add_Item(1, 1, 1, 1, false, reason);
    ++colonised;
  }
  TEmpire_Options& options = Empire_List->Get_Empire(1)->Get_Options();
  options.Queues_Column_Set = 6;
  // The order of the rows is part of the reference picture, so the sort key on the name column is
  // fixed here instead of being left to the options.
  options.Column_Settings[5][1] = {TDC_Dlg_Construction_Queues::Name_Column, true};
  Render_Test_Framework framework(1024, 768);
  if (!framework.dx) GTEST_SKIP() << "no offscreen OpenGL: " << framework.failure;
  Create_Display_Object(*framework.dx);
  Display_Object->Load_Basic_Bitmaps(false);
  Display_Object->Load_Empire_Bitmaps();
  Text_Drawing_Enabled = true;
  // Size 1 gives rows of 42 pixels and size 3 rows of 14. Each pass builds its own window after
  // the option is set, and that window is gone before the next pass.
  for (std::uint8_t size : {std::uint8_t(1), std::uint8_t(3)}) {
    SCOPED_TRACE(int(size));
    options.Queues_Setting_2 = size;
    TDC_Dlg_Construction_Queues window(framework.dx.get(), nullptr);
    window.Set_Name_At_Position(TDC_Dlg_Construction_Queues::Window_Name, 0, 0, false);
    window.Set_Visible(true);
    TDC_List_And_Header& list = window.List();
    // The cut below runs from the name column over the icons, so it only makes sense while the
    // status column comes directly after the name.
    ASSERT_EQ(list.f_header->Get_Column_Id(4), TDC_Dlg_Construction_Queues::Status_Column);
    framework.dx->ClearViewport(0xFF000000u);
    window.Drawpage();
    framework.dx->Flip3D();
    const TPng_Picture frame = framework.Frame();
    // The rows from the name to the end of the icons.
    const std::int32_t left = list.f_header->Get_Column_Left(3);
    std::int32_t top = 0, bottom = 0, line = 0;
    list.Get_Item_Bounds(1, top, bottom, line);
    // Three rows are cut out: 126 pixels high with large rows, 42 with small ones.
    EXPECT_TRUE(Matches_Reference(Render_Cut(frame, left, top, 360, size == 1 ? 3 * 42 : 3 * 14),
                                  "ui", size == 1 ? "queues_status_large" : "queues_status_small",
                                  8, 40));
  }
  Free_Display_Object();
}

TEST_F(Queues_Render, TheCustomLayoutDialogShowsItsColumnsWithTheSelectedRow) {
  ASSERT_TRUE(New_Shipped_Game(11, 2, 1));
  Current_Empire_Number = 1;
  // One own layout of list kind 5 with the columns 6 and 11; the zeros are empty places.
  Empire_List->Get_Empire(1)->Get_Options().Custom_Layouts = {
      {5, "Mine", {6, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}};
  Render_Test_Framework framework(1024, 768);
  if (!framework.dx) GTEST_SKIP() << "no offscreen OpenGL: " << framework.failure;
  Create_Display_Object(*framework.dx);
  Display_Object->Load_Basic_Bitmaps(false);
  Text_Drawing_Enabled = true;
  {
    std::vector<std::string> names = {"Picture", "Name", "Sector", "Building", "Done In"};
    TLongintList ids;
    TbyteList codes;
    // Names, ids and codes run in parallel, five entries each, so a column added to one must be
    // added to the others at the same place.
    for (std::uint8_t c : {5, 6, 7, 11, 12}) {
      ids.Add(c);
      codes.Add(c);
    }
    TCustom_Layout_Request request;
    request.Value = 5;
    // The request only points at the three lists. They are declared before the dialog and
    // therefore outlive it.
    request.Names = &names;
    request.Value_1 = 1;
    request.Value_2 = 1;
    request.Value_3 = 721;
    request.Ids = &ids;
    request.Bytes = &codes;
    TDC_Dlg_Create_Custom_Layout dialog(framework.dx.get(), nullptr);
    dialog.Set_Name_At_Position("Dlg Create Custom Layout", 0, 0, false);
    dialog.Setup(request);
    dialog.Element_List().Set_Selected_Index(3);
    dialog.Set_Visible(true);
    framework.dx->ClearViewport(0xFF000000u);
    dialog.Drawpage();
    framework.dx->Flip3D();
    const TPng_Picture frame = framework.Frame();
    // The title bar and the list's first rows.
    EXPECT_TRUE(
        Matches_Reference(Render_Cut(frame, 0, 0, 462, 180), "ui", "custom_layout_dialog", 8, 40));
  }
  Free_Display_Object();
}

}  // namespace
