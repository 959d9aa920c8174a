// The formation and strategy reports over a small shipped game: a
// formation's grid labels drawn through a recording painter (two positions
// in one cell, one of kind 0 grey with its number only), and a strategy's
// entries listed in display order with each entry's own action and
// threshold.
#include <gtest/gtest.h>

#include "Report_Recording_Painter.h"
#include "core/Global.h"
#include "core/Global_Formats.h"
#include "core/Global_Names.h"
#include "core/Struct.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "gamedata/Datafile_Formations.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "support/Shipped_Game.h"
#include "ui/reports/DC_Report_Formation.h"
#include "ui/reports/DC_Report_Strategy.h"
#include "ui/toolkit/DC_Bullet_List.h"

namespace {

namespace RR = Report_Recording;
using Formation_Lines = std::vector<std::string>;

class Report_Formation_Strategy : public TShipped_Game_Test {
 protected:
  // Viewer and owner are empire 1 in both reports, and the stratagem used below is added to that
  // empire.
  void SetUp() override {
    ASSERT_TRUE(New_Shipped_Game(29, 2, 0));
    Current_Empire_Number = 1;
  }
  template <typename T>
  std::unique_ptr<T> Panel() {
    auto panel = std::make_unique<T>(nullptr, nullptr, nullptr);
    panel->Set_Name_And_Position("Dlg Report", 0, 0);
    return panel;
  }
  RR::Scope recording;
};

// A centred grid label as the recording painter writes it.
std::string Formation_Label(const std::string& text, int column, int row,
                            const std::string& colour) {
  // Cells are 36 wide and 19 high, starting at (12, 167). A label is centred 17 into its cell by
  // taking off half its width. For "3" in column 4 of row 3 that is 12 + 108 + 17 = 137 less half
  // a character, with y at 167 + 38 + 3 = 208.
  const int x = 12 + (column - 1) * 36 + 17 - RR::Char_Width * int(text.size()) / 2;
  return "9 0 " + colour + " " + std::to_string(x) + " " +
         std::to_string(167 + (row - 1) * 19 + 3) + " " + text;
}

TEST_F(Report_Formation_Strategy, AFormationDrawsEveryPositionsLabelInItsKindsColour) {
  auto formation = std::make_unique<TFormation>();
  formation->Name = "Spearhead";
  formation->Description = "Two escorts beside the leader.";
  formation->Origin_X = 3;
  formation->Origin_Y = 1;
  formation->Position_Count = 3;
  // Element 0 is unused. Each place gives its column, its row and then its kind. The first two
  // share column 2 of row 2 with kinds 1 and 2, and the third is of kind 0 in column 4 of row 3.
  formation->Positions = {{}, {2, 2, 1, 1}, {2, 2, 2, 2}, {4, 3, 0, 3}};
  Fleet_Formations.push_back(std::move(formation));
  const std::int32_t id = std::int32_t(Fleet_Formations.size()) - 1;
  const std::int32_t count = Fleet_Formation_Count;
  // The formation list is global. The count is set to the new last index so that the id is in
  // range, and the old count is kept for putting back.
  Fleet_Formation_Count = id;
  auto panel = Panel<TDC_Report_Formation>();
  // Kind 30 with this id finds the formation just added. The other two kinds tried below are 31,
  // for task force formations, and 29, which is not a formation.
  panel->Show_Item(1, 1, 0, 0, 0, 30, id);
  recording.lines.clear();
  panel->Draw_Control();
  const Formation_Lines drawn = recording.lines;
  auto other = Panel<TDC_Report_Formation>();
  other->Show_Item(1, 1, 0, 0, 0, 31, id);
  const bool task_force_found = other->Formation() != nullptr;
  other->Show_Item(1, 1, 0, 0, 0, 29, 1);
  const bool other_kind_found = other->Formation() != nullptr;
  // The list and the count are restored before the first check. Everything the checks need has
  // already been copied into locals, so later tests find the shared data unchanged.
  Fleet_Formations.pop_back();
  Fleet_Formation_Count = count;

  const auto text = [](int n) { return Main_Strings_Text(Sec::DC_Report_Formation, n); };
  // The order matters: name, description, the leader's label at the origin, then the places by
  // number. Both labels of the shared cell are recorded, the second drawn over the first.
  EXPECT_EQ(
      drawn,
      (Formation_Lines{
          "38 0 font 64 7 Spearhead", "box 9 -9 10 31 474x102/14 Two escorts beside the leader.",
          Formation_Label(text(1), 3, 1, "FFFFFF"), Formation_Label(text(2) + "1", 2, 2, "0000FF"),
          Formation_Label(text(3) + "2", 2, 2, "FF0000"), Formation_Label("3", 4, 3, "808080")}));
  // The same number may or may not exist among the task force formations, so the expectation is
  // worked out from that list and not fixed.
  EXPECT_EQ(task_force_found, id <= Task_Force_Formation_Count && Get_Task_Force_Formation(id));
  EXPECT_FALSE(other_kind_found);
}

TEST_F(Report_Formation_Strategy, AStrategyListsItsEntriesInDisplayOrder) {
  TEmpire& empire = *Empire_List->Get_Empire(1);
  const std::uint16_t id = empire.Get_Stratagems().Add_Stratagem_Copy(TStratagem(false));
  TStratagem& s = *empire.Get_Stratagems().Get_Stratagem_By_Id(id);
  s.Name = "Close Screen";
  // Entries and orders are both emptied, so the three entries added next are numbered from 1 and
  // nothing the new stratagem began with is listed.
  s.Entries.clear();
  s.Orders.clear();
  // No value is repeated in the same argument across the three entries, so a row filled from the
  // wrong entry is noticed.
  s.Add_Entry(1, 1, 3, 2);
  s.Add_Entry(2, 3, 1, 5);
  s.Add_Entry(3, 6, 2, 8);
  // Shown: entry 3 first, then entry 1, then entry 2.
  s.Orders = {3, 1, 2};
  EXPECT_EQ(Strategy_Entry_At_Position(s, 1), 3);
  // A position past the last gives 0, which is no entry, since entries count from 1.
  EXPECT_EQ(Strategy_Entry_At_Position(s, 4), 0);
  auto panel = Panel<TDC_Report_Strategy>();
  panel->Show_Item(1, 1, 0, 0, 0, id);
  const TDC_Bullet_Header_List& list = panel->Elements_List();
  const std::string kinds_header = Main_Strings_Text(Sec::DC_Report_Strategy, 11);
  std::int32_t first = 0;
  // Looks for the header by its text, because the number of rows above it is not fixed here. The
  // first entry starts two rows below, and the loop stops once first is set.
  for (std::int32_t n = 1; n <= list.Get_Item_Count() && !first; ++n)
    if (list.Get_Item_Text(n) == kinds_header) first = n + 2;
  ASSERT_NE(first, 0);
  // Each entry takes four rows, the last one included. If first were 10, the three entries would
  // fill rows 10 to 21.
  ASSERT_EQ(list.Get_Item_Count(), first + 3 * 4 - 1);
  const std::array<int, 3> shown{3, 1, 2};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const int e = shown[std::size_t(i)];
    const std::int32_t row = first + 4 * i;
    EXPECT_EQ(list.Get_Item_Text(row), Object_Kind_Name(s.Get_Entry_Kind(e)));
    EXPECT_EQ(list.Get_Item_Text(row + 1), Main_Strings_Text(Sec::DC_Report_Strategy, 12));
    EXPECT_EQ(list.Get_Item_Key(row + 1), Stratagem_Kind_Action_Name(s.Get_Entry_Action(e)));
    EXPECT_EQ(list.Get_Item_Key(row + 2), Damage_Percent_Name(s.Get_Entry_Threshold(e)));
  }
  recording.lines.clear();
  panel->Draw_Control();
  // The panel's own drawing gives the name alone. The entries belong to the list and are checked
  // there.
  EXPECT_EQ(recording.lines, (Formation_Lines{"38 0 font 64 7 Close Screen"}));
  // An id the empire does not have, shown on a panel that already listed a stratagem: the old rows
  // must be cleared.
  panel->Show_Item(1, 1, 0, 0, 0, 60000);
  EXPECT_EQ(panel->Elements_List().Get_Item_Count(), 0);
}

}  // namespace
