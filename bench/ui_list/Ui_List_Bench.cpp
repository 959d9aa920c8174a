// Times one frame of a scrolling list of 100,000 items scrolled to the
// middle (the drawing pass with the hover bar and the queued texts of the
// shown rows, and a hit test) beside the same frame
// of a list of 20 items as the reference: only the shown items are walked,
// so the ratio stays near 1. No display: the texts go into the window's
// queue, which each frame empties.
// Usage: ui_list_bench [item count]

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/Bench_Timing.h"
#include "ui/toolkit/DC_List.h"

namespace {

constexpr int Frames = 2000;
constexpr int List_Left = 100, List_Top = 50, List_Width = 400, List_Height = 400;
constexpr int Item_Height = 20;  // twenty rows a page

struct TBench_List_Screen {
  TDisplay_Class window{nullptr, nullptr, TDisplay_Class::Kind_Window};
  TDC_List list{nullptr, nullptr};
  long checks = 0;

  explicit TBench_List_Screen(int count) {
    window.Set_Name_And_Bounds("Dlg Bench", 0, 0, 1023, 767, false);
    window.Set_Visible(true);
    list.Set_Name_And_Bounds("Bench List", List_Left, List_Top, List_Width, List_Height);
    list.Set_Visible(true);
    window.Add_Child_Control(&list);
    // Texts of one length in both lists, numbered with six digits.
    for (int i = 1; i <= count; ++i) {
      char number[16];
      std::snprintf(number, sizeof number, "%06d", i % 1000000);
      list.Add_Item(std::string("Supply convoy ") + number, number, Item_Height);
    }
    list.Set_Top_Index(count / 2);
    list.Set_Selected_Index(count / 2 + 3);
  }
  void Frame(int n) {
    list.f_hovered = true;
    list.f_hover_x = List_Left + 50;
    list.f_hover_y = List_Top + 5 + (n % 19) * Item_Height;
    window.f_text_count = 0;
    list.Draw_Control();
    checks += window.f_text_count + list.f_highlight_index % 7;
    checks += list.Get_Item_At(0, list.f_hover_y) % 3;
  }
};

}  // namespace

int main(int argc, char** argv) {
  const int count = argc > 1 ? std::atoi(argv[1]) : 100000;
  if (count < 40) {
    std::fprintf(stderr, "usage: ui_list_bench [item count of at least 40]\n");
    return 2;
  }
  TBench_List_Screen large(count), small(20);
  const double large_seconds = Best_Seconds([&] {
    for (int n = 0; n < Frames; ++n) large.Frame(n);
  });
  const double small_seconds = Best_Seconds([&] {
    for (int n = 0; n < Frames; ++n) small.Frame(n);
  });
  std::printf("ui_list: %d frames of a list 400 pixels high, 20 rows a page (checks %ld, %ld)\n",
              Frames, large.checks, small.checks);
  std::printf("  %d items, top at %d:  %8.2f us a frame\n", count, large.list.f_top_index,
              large_seconds * 1e6 / Frames);
  std::printf("  20 items (reference):      %8.2f us a frame\n", small_seconds * 1e6 / Frames);
  std::printf("  ratio large / small:       %8.3f\n", large_seconds / small_seconds);
  return 0;
}
