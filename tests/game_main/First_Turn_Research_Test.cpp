// The research points a new empire begins with, in a new game from the
// shipped content: the end of the first turn spends them on the chosen
// field, several levels at once, and the log of that turn says so.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_EventLog.h"
#include "gamedata/Datafile_TechArea.h"
#include "rules/Datafile_Main_Strings.h"
#include "support/Shipped_Game.h"
#include "turn/Execordr_Loop.h"
#include "turn/Master_StateMachine.h"

namespace {

constexpr std::int32_t First_Research_Seed = 47;
constexpr int Starting_Points_Message = 278, Level_Reached_Message = 205;

class First_Turn_Research : public TShipped_Game_Test {
 protected:
  // The frames of the state machine from the state until the person gives
  // orders again (no sooner than the first frames).
  static void Run_Until_Orders(std::int32_t state, int first_frames) {
    Master_State_Machine->Set_State(state);
    for (int frame = 0; frame < 50000; ++frame) {
      Execute_Orders_Timer(100);
      Master_State_Machine->Apply_Pending_State();
      if (frame >= first_frames &&
          Master_State_Machine->Get_Current_State() == Master_State::Giving_Orders &&
          Master_State_Machine->Get_Pending_State() == 0 && !Movement_Loop_Active)
        break;
    }
  }
  // The log's entries of the date with the message's title.
  static int Entries(const TEmpire& empire, std::int32_t date, int message) {
    const TEmpire_Log_Entry_List& log = empire.Get_Event_Log();
    const std::string title = Main_Strings->Get_Log_Message_Title(message);
    int found = 0;
    for (int n = 1; n <= log.Count(); ++n)
      if (log.Get_Entry(n)->Game_Date == date && log.Get_Entry(n)->Title == title) ++found;
    return found;
  }
};

TEST_F(First_Turn_Research, TheStartingPointsAreToldOfAndBuyLevelsOfTheChosenField) {
  ASSERT_TRUE(New_Shipped_Game(First_Research_Seed, 2, 1));
  TEmpire& own = *Empire_List->Get_Empire(1);
  const std::int32_t first_date = Current_Game_Date;
  const std::int32_t points = own.Stored_Amounts[4];
  ASSERT_GT(points, 0);

  int physics = 0;
  for (int area = 1; area <= Tech_Area_Count; ++area)
    if (Get_Tech_Area(area) && Get_Tech_Area(area)->Name == "Physics") physics = area;
  ASSERT_GT(physics, 0);
  const std::uint16_t before = own.Get_Research().Get_Tech_Level(physics);
  own.Get_Research().Set_Allocation(physics, 100);
  Master_State_Machine = std::make_unique<TMaster_State_Machine>();
  Run_Until_Orders(Master_State::First_Turn, 0);
  if (own.Stored_Amounts[4] >= points) Run_Until_Orders(Master_State::Turn_Ended, 5);
  ASSERT_LT(own.Stored_Amounts[4], points) << "the first turn's research spent them";
  const int rise = own.Get_Research().Get_Tech_Level(physics) - before;
  EXPECT_GE(rise, 3) << "the starting points buy several levels at once";
  int logged = 0;
  for (std::int32_t date = first_date; date <= Current_Game_Date; ++date)
    logged += Entries(own, date, Level_Reached_Message);
  EXPECT_EQ(logged, rise) << "each level bought is logged";
  // The log of the turn that spent them says where they came from.
  const TEmpire_Log_Entry_List& log = own.Get_Event_Log();
  int told = 0;
  for (int n = 1; n <= log.Count(); ++n) {
    const TLog_Entry& entry = *log.Get_Entry(n);
    if (entry.Title != Main_Strings->Get_Log_Message_Title(Starting_Points_Message)) continue;
    ++told;
    const std::size_t amount = entry.Text.find(" research points");
    ASSERT_NE(amount, std::string::npos) << entry.Text;
    const std::size_t start = entry.Text.rfind(' ', amount - 1) + 1;
    EXPECT_GE(std::stoi(entry.Text.substr(start, amount - start)), points) << entry.Text;
    EXPECT_GT(Entries(own, entry.Game_Date, Level_Reached_Message), 0) << "on the same turn";
  }
  EXPECT_EQ(told, 1);
  Master_State_Machine.reset();
}

}  // namespace
