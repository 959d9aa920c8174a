// The generic report's bottom panel over a small shipped game with no
// display: a star system's notes typed into the box stay in the current
// player's empire through closing, reopening, saving and loading; closing
// unchanged writes nothing; a space object has no notes box.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Global.h"
#include "core/Value_Streams_Base.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "support/Shipped_Game.h"
#include "turn/GameSaveLoad_Model.h"
#include "ui/reports/DC_Report_Shells.h"
#include "ui/toolkit/DC_MultiLine_EditText.h"

namespace {

// Saves the whole model into memory and returns the bytes, so two calls can be compared to find
// any change in the game state, not just in the notes.
std::vector<std::uint8_t> Generic_Game_Bytes() {
  TMemoryStream stream;
  {
    // The inner block ends the writer's life before the stream's memory is copied below, so the
    // copy is taken after the writer is done.
    TWriter writer(stream, 16);
    EXPECT_TRUE(Write_Model_Sections(writer, [](int) {}));
  }
  return {stream.Memory(), stream.Memory() + stream.Get_Size()};
}

class Generic_Bottom : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    // The game must exist first: the home planet lookup below reads the object list that this call
    // sets up.
    ASSERT_TRUE(New_Shipped_Game(41, 2, 0));
    Current_Empire_Number = 1;
    system_id = Space_Object_List->Get_Object_By_ID(Home_Planet_Id(1))->System;
  }
  // The notes box of a system report opened and left open while the
  // action runs; the report closes after it.
  template <typename Action>
  void With_System_Report(Action action) const {
    // The shell is a local, so returning from this method destroys it, and that close is what
    // stores the typed notes. Read the empire's note after the call, not inside the action.
    TDC_Report_Generic shell(nullptr, nullptr, nullptr);
    shell.Set_Name_And_Position("Dlg Report Generic", 0, 0);
    shell.Show_System(1, 1, false, system_id);
    auto& bottom = static_cast<TDC_Report_Generic_Bottom&>(*shell.Bottom_Panel());
    // A failed assertion returns from this helper alone: the action is skipped, but the test that
    // called it goes on.
    ASSERT_NE(bottom.Notes_Box(), nullptr);
    action(*bottom.Notes_Box());
  }
  // Feeds the text through the key handler one key at a time, so the box changes as it would for a
  // typing player rather than by setting f_text.
  static void Type(TDC_MultiLine_EditText& box, const std::string& text) {
    for (char c : text) {
      char typed = c;
      box.Handle_Key_Press(typed);
    }
  }
  std::int32_t system_id = 0;
};

TEST_F(Generic_Bottom, TypedNotesStayThroughClosingReopeningSavingAndLoading) {
  With_System_Report([](TDC_MultiLine_EditText& box) {
    EXPECT_TRUE(box.f_focused) << "the box takes the keys";
    EXPECT_EQ(box.f_text, "");
    Type(box, "Rich moons");
  });
  const TEmpire& empire = *Empire_List->Get_Empire(1);
  EXPECT_EQ(empire.Get_Note(system_id), "Rich moons");
  EXPECT_FALSE(Empire_List->Get_Empire(2)->Has_Note(system_id));
  // The reopened box must take new keys after the stored text, or the joined note expected after
  // the load would come out in another order.
  With_System_Report([](TDC_MultiLine_EditText& box) {
    EXPECT_EQ(box.f_text, "Rich moons");
    Type(box, ", no gates");
  });
  TMemoryStream stream;
  {
    TWriter writer(stream, 16);
    ASSERT_TRUE(Write_Model_Sections(writer, [](int) {}));
  }
  // Spoils the note in memory after the save, so the last check can pass only if loading replaced
  // it.
  Empire_List->Get_Empire(1)->Set_Note(system_id, "lost");
  // Writing left the position at the end of the stream; reading has to start from the beginning.
  stream.Set_Position(0);
  {
    TReader reader(stream, 16);
    ASSERT_TRUE(Read_Model_Sections(reader, [](int) {}));
  }
  With_System_Report([](TDC_MultiLine_EditText& box) {
    EXPECT_EQ(box.f_text, "Rich moons, no gates") << "the notes came back with the game";
  });
}

TEST_F(Generic_Bottom, ClosingUnchangedWritesNothing) {
  With_System_Report([&](TDC_MultiLine_EditText& box) { Type(box, "Seen"); });
  const std::vector<std::uint8_t> before = Generic_Game_Bytes();
  // Empties the notes without opening a report, which gives the bytes of a game where empire 1 has
  // none.
  Empire_List->Get_Empire(1)->Notes.clear();
  const std::vector<std::uint8_t> cleared = Generic_Game_Bytes();
  With_System_Report([](TDC_MultiLine_EditText&) {});
  EXPECT_EQ(Generic_Game_Bytes(), cleared) << "no empty note is added";
  EXPECT_FALSE(Empire_List->Get_Empire(1)->Has_Note(system_id));
  // Puts the same note back, so the bytes must equal the first snapshot again after a close that
  // changed nothing.
  Empire_List->Get_Empire(1)->Set_Note(system_id, "Seen");
  With_System_Report([](TDC_MultiLine_EditText&) {});
  EXPECT_EQ(Generic_Game_Bytes(), before);
}

TEST_F(Generic_Bottom, ASpaceObjectHasNoNotesBox) {
  // Zero stands for "not found" and also keeps the loop going; the list is indexed from 1.
  std::int32_t star = 0;
  for (int i = 1; i <= Space_Object_List->Get_Count() && star == 0; ++i)
    if (Space_Object_List->Get_Object_By_Index(i)->Get_Kind() == Space_Object_Kind::Star)
      star = Space_Object_List->Get_Object_By_Index(i)->Id;
  ASSERT_NE(star, 0);
  TDC_Report_Generic shell(nullptr, nullptr, nullptr);
  shell.Show_Space_Object(1, 0, false, 0, 0, star, 0);
  auto& bottom = static_cast<TDC_Report_Generic_Bottom&>(*shell.Bottom_Panel());
  EXPECT_EQ(bottom.Notes_Box(), nullptr);
  EXPECT_EQ(bottom.f_help_region_count, 1);
}

}  // namespace
