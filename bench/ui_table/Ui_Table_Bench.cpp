// Times the table control's filling pass (rows, cell texts and sort values)
// and its Sort_And_Show by three keys over 5,000 rows of 20 data columns,
// beside the core's row sort alone over the same values as the reference:
// the showing adds copying the sort values and one list item per row, so
// the ratio stays a small constant. No display: texts are stored whole.
// Usage: ui_table_bench [row count]

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/Bench_Timing.h"
#include "core/Sort.h"
#include "ui/toolkit/DC_List_And_Header.h"

namespace {

constexpr int Columns = 20;

// The sort text of a cell: empty in even columns (they sort by number).
std::string Bench_Sort_Text(int row, int column) {
  if (column % 2 == 0) return {};
  return "Sector " + std::to_string((row * 7919 + column * 131) % 97);
}

float Bench_Sort_Number(int row, int column) {
  return float((row * 104729 + column * 15485863) % 1013);
}

void Bench_Fill(TDC_List_And_Header& table, int rows) {
  table.Clear_Rows();
  table.Set_Column_Count(Columns);
  table.Reserve_Rows(rows);
  for (int r = 1; r <= rows; ++r) {
    table.New_Row();
    table.Set_Current_Row_Values(1, r, 1, 0, 0);
    table.Set_Current_Row_Height(20);
    for (int c = 1; c <= Columns; ++c) {
      table.Set_Current_Cell_Text(c, 1, "Value " + std::to_string(r + c));
      table.Set_Current_Cell_Sort_Value(c, Bench_Sort_Text(r, c), Bench_Sort_Number(r, c));
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int rows = argc > 1 ? std::atoi(argv[1]) : 5000;
  if (rows < 10 || rows > 16000) {
    std::fprintf(stderr, "usage: ui_table_bench [row count from 10 to 16000]\n");
    return 2;
  }
  TDisplay_Class window{nullptr, nullptr, TDisplay_Class::Kind_Window};
  window.Set_Name_And_Bounds("Dlg Bench", 0, 0, 1023, 767, false);
  TDC_List_And_Header table(nullptr, &window, nullptr);
  table.Set_Name_And_Bounds("Bench Table", 10, 10, 900, 700);
  window.Add_Child_Control(&table);
  for (int c = 1; c <= Columns; ++c)
    table.Add_Column(std::uint16_t(c), 0, "C", 40, true, true, 0, 0, 0, "", 0);
  Sort_Key_List keys;
  Reset_Sort_Keys(keys);
  Add_Sort_Key(keys, 3, 1);
  Add_Sort_Key(keys, 2, 0);
  Add_Sort_Key(keys, 5, 1);

  const double fill_seconds = Best_Seconds([&] { Bench_Fill(table, rows); }, 5);
  const double show_seconds = Best_Seconds([&] { table.Sort_And_Show(keys, true); });

  TList_Sort_Singles reals(static_cast<std::size_t>(rows));
  TList_Sort_Strings texts(static_cast<std::size_t>(rows));
  for (int r = 1; r <= rows; ++r)
    for (int c = 1; c <= Columns; ++c) {
      reals[r - 1].push_back(Bench_Sort_Number(r, c));
      texts[r - 1].push_back(Bench_Sort_Text(r, c));
    }
  long check = 0;
  const double sort_seconds = Best_Seconds([&] {
    TLongintList order;
    order.Set_Capacity(rows);
    for (int p = 1; p <= rows; ++p) order.Add(p);
    Sort_List_Rows(order, reals, texts, keys, Columns, rows);
    check += order.Get_Item(1);
  });
  std::printf("ui_table: %d rows x %d columns, sorted by three keys (first row %d, check %ld)\n",
              rows, Columns, table.Get_Item_Row(1), check);
  std::printf("  filling the table:           %9.2f ms\n", fill_seconds * 1e3);
  std::printf("  Sort_And_Show:               %9.2f ms\n", show_seconds * 1e3);
  std::printf("  core row sort alone (ref):   %9.2f ms\n", sort_seconds * 1e3);
  std::printf("  ratio Sort_And_Show / sort:  %9.3f\n", show_seconds / sort_seconds);
  return 0;
}
