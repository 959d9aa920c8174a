// The alliance window and its target dialog without a display, on a small
// real game: what the target dialog answers for each way of closing it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/Shipped_Game.h"
#include "ui/toolkit/DC_List.h"
#include "ui/windows/diplomacy/DC_Dlg_Select_Message_Target.h"

namespace {

using TTarget_Dialog = TDC_Dlg_Select_Message_Target;

class Alliance_Window_Game : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(New_Shipped_Game(11, 3, 1));
    Current_Empire_Number = 1;
  }
  void TearDown() override { Current_Empire_Number = 0; }
};

TEST_F(Alliance_Window_Game, TargetDialogAnswersOnlyAChosenRow) {
  struct TCase {
    const char* Name;
    std::int32_t Selected;  // 0 none
    enum { Cancel, OK, Double_Click, Escape } Action;
    bool Closed, Chosen;
    std::int32_t Kind, Id;
  };
  const TCase cases[] = {
      {"OK on the alliance row", 2, TCase::OK, true, true, 2, 7},
      {"double click on the every-empire row", 3, TCase::Double_Click, true, true, 3, 1},
      {"OK without a row stays open", 0, TCase::OK, false, false, 0, 0},
      {"double click without a row stays open", 0, TCase::Double_Click, false, false, 0, 0},
      {"cancel with a row", 1, TCase::Cancel, true, false, 0, 0},
      {"escape with a row", 1, TCase::Escape, true, false, 0, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TTarget_Dialog dialog(nullptr, nullptr);
    dialog.Setup("Choose", {1, 2, 3}, {2, 7, 1});
    ASSERT_EQ(dialog.Message_List().Get_Item_Count(), 3);
    EXPECT_EQ(dialog.Message_List().Get_Item_Text(3), "3");
    if (c.Selected) dialog.Message_List().Set_Selected_Index(c.Selected);
    std::uint16_t key = 27;
    switch (c.Action) {
      case TCase::Cancel:
        dialog.Button_Clicked(TTarget_Dialog::Cancel_Button_Name);
        break;
      case TCase::OK:
        dialog.Button_Clicked("tdc_dlg_select_message_target.button 2");
        break;
      case TCase::Double_Click:
        dialog.Target_Row_Double_Clicked();
        break;
      case TCase::Escape:
        EXPECT_TRUE(dialog.Handle_Key_Down(key, 0));
        break;
    }
    EXPECT_EQ(dialog.f_kill_object, c.Closed);
    bool chosen = !c.Chosen;
    std::int32_t kind = -1, id = -1;
    dialog.Get_Result(chosen, kind, id);
    EXPECT_EQ(chosen, c.Chosen);
    EXPECT_EQ(kind, c.Kind);
    EXPECT_EQ(id, c.Id);
  }
}

}  // namespace
