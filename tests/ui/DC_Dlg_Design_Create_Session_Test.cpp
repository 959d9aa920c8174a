// A scripted session with the viewer's design sample on an X display (run
// the tests under xvfb-run), the X server's test extension moving the
// pointer and pressing the buttons: the player picks a hull, drags a part
// into a slot on the first layer and another on the second, names the
// design from the names list and presses OK; the stored design holds the
// parts where they were placed, under the chosen name.
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

// GoogleTest and the model's headers come before the X headers, whose
// macros clash with their names.
#include <gtest/gtest.h>

#include "core/Global.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "gamedata/Datafile_TechArea.h"
#include "support/Shipped_Game.h"
#include "turn/GameSaveLoad.h"

#include "support/X_Session.h"

namespace {

// A point the sample wrote: the two numbers after " at ".
struct TSession_Point {
  int X = 0, Y = 0;
};

TSession_Point Session_Point_Of(const std::string& line) {
  TSession_Point p;
  const std::size_t at = line.find(" at ");
  if (at != std::string::npos) std::sscanf(line.c_str() + at + 4, "%d %d", &p.X, &p.Y);
  return p;
}

class Design_Session : public TShipped_Game_Test {
 protected:
  TX_Session_Display screen;
  TSession_Program sample;

  void SetUp() override {
    if (const std::string why = screen.Open(); !why.empty()) GTEST_SKIP() << why;
  }
  // The first line so far that starts so; empty when none.
  std::string Line(const std::string& prefix) {
    sample.Read_Available();
    for (const std::string& line : sample.lines)
      if (line.rfind(prefix, 0) == 0) return line;
    return {};
  }
  std::vector<std::string> Lines(const std::string& prefix) {
    sample.Read_Available();
    std::vector<std::string> found;
    for (const std::string& line : sample.lines)
      if (line.rfind(prefix, 0) == 0) found.push_back(line);
    return found;
  }
  bool Wait_For(const std::string& prefix) {
    return sample.Wait_For([&](const std::string& l) { return l.rfind(prefix, 0) == 0; }, 30);
  }
  // From somewhere else, as a hand would come.
  void Click(TSession_Point p) {
    screen.Move(p.X - 30, p.Y - 30);
    screen.Click(p.X, p.Y);
  }
};

TEST_F(Design_Session, AHullPartsOnTwoLayersAndANameFromTheListMakeTheStoredDesign) {
  ASSERT_TRUE(New_Shipped_Game(23, 2, 1));
  Current_Empire_Number = 1;
  TEmpire& empire = *Empire_List->Get_Empire(1);
  for (int area = 1; area <= Tech_Area_Count; ++area)
    empire.Get_Research().Set_Tech_Level(area, 3, empire.Get_Race());
  empire.Get_Options().Design_Create_Setting = 1;
  std::string game = (Settings_Folder() / "design_session.gam").string();
  ASSERT_TRUE(Save_Game(false, false, game, false, true, false));
  ASSERT_TRUE(sample.Start("media_view", {"--ui", "design-editor", game}));
  ASSERT_TRUE(Wait_For("sample: size ok at")) << "the hull chooser";
  ASSERT_TRUE(screen.Find_Window(sample.pid, 200));
  ASSERT_FALSE(Line("sample: size row 1 ").empty());
  Click(Session_Point_Of(Line("sample: size row 1 ")));
  Click(Session_Point_Of(Line("sample: size ok at")));
  ASSERT_TRUE(Wait_For("sample: editor opened"));

  // Two slots and for each a part that fits it.
  std::vector<std::pair<int, TSession_Point>> slots;  // (type, place)
  std::map<int, int> slot_numbers;
  for (const std::string& line : Lines("sample: slot ")) {
    int slot = 0, type = 0;
    std::sscanf(line.c_str(), "sample: slot %d type %d", &slot, &type);
    slot_numbers[int(slots.size())] = slot;
    slots.push_back({type, Session_Point_Of(line)});
  }
  ASSERT_GE(slots.size(), 2u);
  auto part_for = [&](int type, int& id) {
    for (const std::string& line : Lines("sample: part ")) {
      char fits[8] = {};
      std::sscanf(line.c_str(), "sample: part %d fits %7s", &id, fits);
      if (std::string(fits).find(char('0' + type)) != std::string::npos)
        return Session_Point_Of(line);
    }
    id = 0;
    return TSession_Point{};
  };
  // The first two slots for which a shown row holds a part that fits.
  std::vector<std::size_t> chosen;
  std::vector<int> parts;
  std::vector<TSession_Point> rows;
  for (std::size_t k = 0; k < slots.size() && chosen.size() < 2; ++k) {
    int id = 0;
    const TSession_Point row = part_for(slots[k].first, id);
    if (id == 0) continue;
    chosen.push_back(k);
    parts.push_back(id);
    rows.push_back(row);
  }
  ASSERT_EQ(chosen.size(), 2u) << "two slots with parts to fit";
  const int first_part = parts[0], second_part = parts[1];
  const TSession_Point first_row = rows[0], second_row = rows[1];
  slot_numbers = {{0, slot_numbers[int(chosen[0])]}, {1, slot_numbers[int(chosen[1])]}};
  const TSession_Point first_slot = slots[chosen[0]].second, second_slot = slots[chosen[1]].second;
  Click(first_row);
  Click(first_slot);
  Click(Session_Point_Of(Line("sample: button 9 at")));
  Click(second_row);
  Click(second_slot);

  Click(Session_Point_Of(Line("sample: button 15 at")));
  ASSERT_TRUE(Wait_For("sample: name ok at")) << "the name chooser";
  const std::string name_row = Line("sample: name row 1 ");
  ASSERT_FALSE(name_row.empty());
  const std::string name = name_row.substr(name_row.find(" key ") + 6);
  Click(Session_Point_Of(name_row));
  Click(Session_Point_Of(Line("sample: name ok at")));
  screen.Settle(300);
  Click(Session_Point_Of(Line("sample: editor ok at")));
  ASSERT_TRUE(Wait_For("sample: editor closed with OK"));
  std::ostringstream first, second;
  first << "sample: stored part " << first_part << " slot " << slot_numbers[0] << " layer 1";
  second << "sample: stored part " << second_part << " slot " << slot_numbers[1] << " layer 2";
  EXPECT_EQ(Lines("sample: stored part "), (std::vector<std::string>{first.str(), second.str()}));
  EXPECT_EQ(Line("sample: stored design "), "sample: stored design " + name);
  EXPECT_EQ(sample.Wait_For_Exit(200), 0);
}

}  // namespace
