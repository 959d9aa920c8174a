// The component, facility, mount, vehicle size and design reports over a
// small shipped game, drawn through a recording painter: the lists of
// (font, height, colour, x, y, text) every case draws, the weapon tables at
// offsets 0 and 21, the sliders' track and arrows, the maintenance modifier
// and rate, and what a design's owner, a full view and a stranger see.
#include <gtest/gtest.h>

#include "Report_Recording_Painter.h"
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Formats.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "empire/VehicleDesign_Component.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_Facility.h"
#include "gamedata/Datafile_ShipCompEnhancement.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "media/Display_Object.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "support/Shipped_Game.h"
#include "ui/reports/DC_Report_Component.h"
#include "ui/reports/DC_Report_Facility.h"
#include "ui/reports/DC_Report_Mount.h"
#include "ui/reports/DC_Report_Vehicle_Design.h"
#include "ui/reports/DC_Report_Vehicle_Size.h"
#include "ui/toolkit/DC_Bullet_List.h"
#include "ui/toolkit/DC_Button.h"
#include "ui/toolkit/DC_Component_List.h"

namespace {

namespace RR = Report_Recording;
using Report_Lines = std::vector<std::string>;

// The lines the recording painter writes for a text: at x, right-aligned
// to x, or centred on x; nothing for an empty text.
struct Report_Expected {
  // Kept in the order the calls are made. The tests compare the whole list with the painter's, so
  // expected rows must be added in the order the panel draws them.
  Report_Lines lines;
  void At(const std::string& text, int x, int y, int height = 0, int font = 38,
          const std::string& colour = "font") {
    if (text.empty()) return;
    // Gives, for a name at the usual place, "38 0 font 197 7 Name": font, height, colour, x, y,
    // then the text.
    lines.push_back(std::to_string(font) + " " + std::to_string(height) + " " + colour + " " +
                    std::to_string(x) + " " + std::to_string(y) + " " + text);
  }
  // Finds the left edge from the recording painter's fixed character width. At 6 a character,
  // "1,250" ending at 483 starts at 453.
  void Right(const std::string& text, int right, int y, int height = 0,
             const std::string& colour = "font") {
    At(text, right - RR::Char_Width * int(text.size()), y, height, 38, colour);
  }
  void Centre(const std::string& text, int centre, int y) {
    // The half width is a whole-number division done after the multiplication, which must match
    // the panel's own rounding or the x would be one off.
    At(text, centre - RR::Char_Width * int(text.size()) / 2, y);
  }
  void Resources(const std::array<std::string, 3>& texts, const std::array<int, 3>& rights, int y) {
    // The three resource amounts take the colours of settings 27, 28 and 29 in that order, so the
    // texts must stay in resource order.
    for (int i = 0; i < 3; ++i)
      Right(texts[std::size_t(i)], rights[std::size_t(i)], y, 0,
            RR::Colour_Name(TDisplay_Object::Setting_Color(27 + i)));
  }
  // The leading 9 and -9 are fixed here. The mount report's box has 0 in the second place, so its
  // test writes that line by hand.
  void Box(const std::string& text, int x, int y, int width, int height) {
    if (text.empty()) return;
    lines.push_back("box 9 -9 " + std::to_string(x) + " " + std::to_string(y) + " " +
                    std::to_string(width) + "x" + std::to_string(height) + "/14 " + text);
  }
};

// Tells which height the painter records for a text that may be shrunk to fit. A text exactly as
// wide as the space keeps its own height: at 6 a character, 48 characters (288) fit in 290 and 49
// (294) are shrunk.
int Report_Fitted(const std::string& text, int width) {
  return RR::Char_Width * int(text.size()) <= width ? RR::Own_Height : RR::Shrunk_Height;
}

std::array<std::string, 3> Report_Grouped(const TResource_Amounts& amounts) {
  return {Integer_To_Grouped_Text(amounts[0]), Integer_To_Grouped_Text(amounts[1]),
          Integer_To_Grouped_Text(amounts[2])};
}

std::string Report_Unit_Text(std::int32_t value) {
  return Real_To_Short_Text(value) + " " + Main_Strings_Text(Sec::VehicleDesigns, 8);
}

class Report_Item_Panels : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(New_Shipped_Game(29, 2, 0));
    Current_Empire_Number = 1;
  }
  template <typename T>
  std::unique_ptr<T> Panel() {
    // The panel comes back named and placed but with nothing shown yet; each test must call
    // Show_Item before it draws.
    auto panel = std::make_unique<T>(nullptr, nullptr, nullptr);
    panel->Set_Name_And_Position("Dlg Report", 0, 0);
    return panel;
  }
  Report_Lines Drawn(TDC_Report_Simple& panel) {
    // Clearing first makes the result one drawing only, so a panel can be drawn again after a
    // change and compared afresh.
    recording.lines.clear();
    panel.Draw_Control();
    return recording.lines;
  }
  // The first component the test finds for which the record set up for
  // empire 1 at level 1 answers yes; 0 when none.
  template <typename F>
  static std::int32_t Find_Component(F wanted) {
    // Component ids start at 1, which leaves 0 free to mean that none was found. A record is set
    // up anew for each id, so nothing carries over between candidates.
    for (std::int32_t id = 1; id <= Component_Count; ++id) {
      TVehicle_Comp_Rec record;
      record.Setup(id, 1, nullptr, 1, 0, 0);
      if (wanted(record)) return id;
    }
    return 0;
  }
  // Uses the same Setup arguments as the search above, so the expected rows describe the component
  // in the very state in which it was chosen.
  static TVehicle_Comp_Rec Record(std::int32_t id) {
    TVehicle_Comp_Rec record;
    record.Setup(id, 1, nullptr, 1, 0, 0);
    return record;
  }
  // The rows every component shows.
  static void Common_Rows(Report_Expected& e, const TVehicle_Comp_Rec& r) {
    const TShip_Component& c = *r.Get_Definition();
    // The name may take 290 from x 197 and is the one text in these rows that can be shrunk.
    e.At(c.Name, 197, 7, Report_Fitted(c.Name, 290));
    e.Right("1", 223, 31);
    e.Right(Report_Unit_Text(r.Space_Taken), 353, 31);
    e.Right(Report_Unit_Text(r.Structure), 483, 31);
    e.Right(Real_To_Short_Text(r.Supply_Used), 307, 55);
    e.Right(Real_To_Short_Text(r.Ordnance_Used), 483, 55);
    e.Resources(Report_Grouped(r.Cost), {335, 409, 483}, 79);
    e.Box(c.Description, 142, 101, 342, 30);
  }
  static void Weapon_Rows(Report_Expected& e, const TVehicle_Comp_Rec& r) {
    // The four type, interval and damage texts share a limit of 140, in two columns that end at
    // 241 and 482.
    auto fit = [](const std::string& text) { return Report_Fitted(text, 140); };
    const std::string mount = Main_Strings_Text(Sec::Global, 98);
    e.Right(r.Get_Weapon_Type_Name(), 241, 146, fit(r.Get_Weapon_Type_Name()));
    e.Right(mount, 482, 146, fit(mount));
    e.Right(r.Get_Fire_Interval_Text(), 241, 170, fit(r.Get_Fire_Interval_Text()));
    e.Right(r.Get_Damage_Type_Name(), 482, 170, fit(r.Get_Damage_Type_Name()));
    // The note is cut to the characters that fit in 370 before it is measured. At 6 a character
    // that is 61 of them, 366 wide, so it never needs the smaller height allowed for at 383.
    const std::string note = r.Get_Target_Text().substr(0, (378 - 8) / RR::Char_Width);
    e.At(note, 108, 194, Report_Fitted(note, 383));
  }
  // Expects ten columns of one weapon table, column by column: range, damage, then accuracy. The
  // offset slides the ranges and leaves the columns in place, and rows gives the three y values,
  // so the same table can be expected in the upper or the lower position.
  static void Table_Rows(Report_Expected& e, const TVehicle_Comp_Rec& r, int table, int offset,
                         const std::array<int, 3>& rows) {
    for (int i = 1; i <= 10; ++i) {
      // Offset 0 gives ranges 0 to 90. At offset 21 the tenth column is (10 + 21 - 1) * 10 = 300.
      const int range = (i + offset - 1) * 10;
      std::int32_t minimum = 0, maximum = 0;
      // The table comes before the range here, but after it in Get_Accuracy_At_Range below. Both
      // are integers, so swapping them would still compile.
      r.Get_Damage_At_Range(table, range, minimum, maximum);
      // Column centres run from 58 to 463 in steps of 45.
      const int centre = 58 + (i - 1) * 45;
      e.Centre(std::to_string(range), centre, rows[0]);
      e.Centre(Component_Report_Damage_Text(minimum, maximum), centre, rows[1]);
      e.Centre(std::to_string(r.Get_Accuracy_At_Range(range, table)), centre, rows[2]);
    }
  }
  // Being a member, it exists before SetUp runs and outlives the panels that the tests hold as
  // locals.
  RR::Scope recording;
};

TEST_F(Report_Item_Panels, DamageFromAThousandOnIsWrittenInThousands) {
  const std::string k = Main_Strings_Text(Sec::VehicleDesigns, 9);
  // With an empty suffix, 1000 and 1 would read the same and the cases below could not tell them
  // apart.
  ASSERT_FALSE(k.empty());
  struct Case {
    std::int32_t minimum, maximum;
    std::string text;
  };
  // Each end is written on its own, so 999 to 1000 mixes plain and shortened numbers. Thousands
  // are cut, not rounded: 2999 reads as 2. A maximum of 0 gives "0" whatever the minimum. A
  // negative minimum with a positive maximum leaves its side blank, so the minus in "-40" is the
  // separator and not a sign.
  for (const Case& c :
       {Case{0, 0, "0"}, Case{-4, 0, "0"}, Case{0, 12, "0-12"}, Case{5, 999, "5-999"},
        Case{999, 1000, "999-1" + k}, Case{1000, 1000, "1" + k + "-1" + k},
        Case{1500, 2999, "1" + k + "-2" + k}, Case{-3, 40, "-40"}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Component_Report_Damage_Text(c.minimum, c.maximum), c.text);
  }
}

TEST_F(Report_Item_Panels, AComponentThatIsNoWeaponKeepsTheStandardPage) {
  const std::int32_t id = Find_Component([](const TVehicle_Comp_Rec& r) { return !r.Is_Weapon(); });
  ASSERT_NE(id, 0);
  auto panel = Panel<TDC_Report_Component>();
  panel->Show_Item(1, 1, 0, 0, id, 1, 0, 0);
  // Without weapon tables there are no sliders and so no arrow buttons, and the two lists keep
  // their higher places at 167 and 329.
  EXPECT_EQ(panel->Button_Count(), 0);
  EXPECT_EQ(panel->Abilities_List().f_top, 167);
  EXPECT_EQ(panel->Requirements_List().f_top, 329);
  EXPECT_EQ(panel->Abilities_List().f_help_index, 11);
  EXPECT_EQ(panel->f_help_region_count, 12) << "the zoom region and eleven rows";
  EXPECT_EQ(panel->f_help_regions[1].Kind, 2);
  // The first region is the zoom region, and it carries the component's id.
  EXPECT_EQ(panel->f_help_regions[1].Index, id);
  Report_Expected e;
  Common_Rows(e, Record(id));
  EXPECT_EQ(Drawn(*panel), e.lines);
  EXPECT_GE(panel->Abilities_List().Get_Item_Count(), 1);
}

TEST_F(Report_Item_Panels, ADualWeaponShowsBothTablesAndASingleOneItsOwnOnTop) {
  const std::int32_t dual =
      Find_Component([](const TVehicle_Comp_Rec& r) { return r.Targets_Both_Kinds(); });
  // Picks a weapon that has table 2 alone, to show that the page layout follows the number of
  // tables and not the table's number.
  const std::int32_t ground = Find_Component(
      [](const TVehicle_Comp_Rec& r) { return r.Targets_Kind(2) && !r.Targets_Kind(1); });
  ASSERT_NE(dual, 0);
  ASSERT_NE(ground, 0);
  {
    SCOPED_TRACE("dual");
    auto panel = Panel<TDC_Report_Component>();
    panel->Show_Item(1, 1, 0, 0, dual, 1, 0, 0);
    // Two arrows for each slider. Buttons are counted from 1, so 3 and 4 belong to the lower
    // table.
    ASSERT_EQ(panel->Button_Count(), 4);
    EXPECT_TRUE(panel->Is_Dual());
    EXPECT_EQ(panel->Button(3)->f_name, "TDC_Report_Component.Arrow_Button_3");
    EXPECT_EQ(panel->Button(4)->f_left, 455);
    EXPECT_EQ(panel->Button(4)->f_top, 311);
    // The second table pushes the abilities list from 338 to 431. That is the same 93 by which the
    // lower table's rows stand under the upper's (338 against 245).
    EXPECT_EQ(panel->Abilities_List().f_top, 431);
    EXPECT_EQ(panel->Abilities_List().f_height, 86);
    EXPECT_EQ(panel->Requirements_List().f_top, 548);
    EXPECT_EQ(panel->Abilities_List().f_help_index, 17);
    const TVehicle_Comp_Rec r = Record(dual);
    Report_Expected e;
    Common_Rows(e, r);
    Weapon_Rows(e, r);
    // Both tables start at offset 0, and the upper one is drawn in full before the lower.
    Table_Rows(e, r, 1, 0, {245, 266, 287});
    Table_Rows(e, r, 2, 0, {338, 359, 380});
    // Two tables of ten columns make 60 lines, so more than 60 proves that the common and weapon
    // rows are in the list as well.
    EXPECT_GT(e.lines.size(), 60u) << "two tables of ten columns of three";
    EXPECT_EQ(Drawn(*panel), e.lines);
  }
  {
    SCOPED_TRACE("only table 2, scrolled to its end");
    auto panel = Panel<TDC_Report_Component>();
    panel->Show_Item(1, 1, 0, 0, ground, 1, 0, 0);
    ASSERT_EQ(panel->Button_Count(), 2);
    EXPECT_EQ(panel->Single_Table(), 2);
    EXPECT_EQ(panel->Abilities_List().f_top, 338);
    EXPECT_EQ(panel->Requirements_List().f_top, 501);
    // Thirty clicks of one step each go well past the end, so the offset must stop at 21 by
    // itself.
    for (int i = 0; i < 30; ++i) panel->Arrow_Clicked("TDC_Report_Component.Arrow_Button_2");
    // A single table is moved by slider 1 even when, as here, it is table 2 that is shown.
    EXPECT_EQ(panel->Offset(1), 21);
    const TVehicle_Comp_Rec r = Record(ground);
    Report_Expected e;
    Common_Rows(e, r);
    Weapon_Rows(e, r);
    // Table 2 with the upper rows' y values: alone on the page, it takes the place that table 1
    // has in a dual weapon.
    Table_Rows(e, r, 2, 21, {245, 266, 287});
    const Report_Lines drawn = Drawn(*panel);
    EXPECT_EQ(drawn, e.lines);
    // The tenth column is centred on 463, and "300" is 18 wide, so it starts at 463 - 9 = 454.
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), "38 0 font 454 245 300"), drawn.end())
        << "the last column shows range 300";
  }
}

TEST_F(Report_Item_Panels, TheSliderTrackStepsByTenOutsideTheThumbAndTheArrowsByOne) {
  const std::int32_t dual =
      Find_Component([](const TVehicle_Comp_Rec& r) { return r.Targets_Both_Kinds(); });
  ASSERT_NE(dual, 0);
  auto panel = Panel<TDC_Report_Component>();
  panel->Show_Item(1, 1, 0, 0, dual, 1, 0, 0);
  auto release = [&](int x, int y, bool outside = false) {
    panel->Handle_Mouse_Up(0, 0, x, y, outside);
  };
  // One release of the mouse and the two offsets expected after it. The steps run on the same
  // panel, so each starts from the offsets the one before it left and their order matters.
  struct Step {
    int x, y;
    int offset_1, offset_2;
  };
  // The thumb at offset 0 spans x 39 to 123, at 10 from 39 + 156.
  const Step steps[] = {{39, 225, 0, 0},   {123, 225, 0, 0},  {124, 225, 10, 0}, {200, 225, 10, 0},
                        {194, 225, 0, 0},  {300, 220, 10, 0}, {452, 239, 20, 0}, {452, 230, 21, 0},
                        {453, 230, 21, 0}, {30, 230, 21, 0},  {200, 240, 21, 0}, {300, 313, 21, 10},
                        {40, 332, 21, 0}};
  for (const Step& s : steps) {
    SCOPED_TRACE(std::to_string(s.x) + "," + std::to_string(s.y));
    release(s.x, s.y);
    EXPECT_EQ(panel->Offset(1), s.offset_1);
    EXPECT_EQ(panel->Offset(2), s.offset_2);
  }
  release(30, 225, true);
  // This point is on slider 2's track and would move it to 10 in a plain release, so the flag
  // alone keeps it at 0.
  release(300, 320, true);
  EXPECT_EQ(panel->Offset(2), 0) << "a release over a child moves nothing";
  // The empty first entry lets names[n] stand for button n. Buttons 1 and 2 step slider 1 back and
  // forward, 3 and 4 do the same for slider 2.
  const char* names[] = {
      "", "TDC_Report_Component.Arrow_Button_1", "TDC_Report_Component.Arrow_Button_2",
      "TDC_Report_Component.Arrow_Button_3", "TDC_Report_Component.Arrow_Button_4"};
  panel->Arrow_Clicked(names[2]);
  EXPECT_EQ(panel->Offset(1), 21) << "not past 21";
  panel->Arrow_Clicked(names[1]);
  EXPECT_EQ(panel->Offset(1), 20);
  panel->Arrow_Clicked(names[3]);
  EXPECT_EQ(panel->Offset(2), 0) << "not below 0";
  panel->Arrow_Clicked(names[4]);
  EXPECT_EQ(panel->Offset(2), 1);
  // The buttons' own clicks come through their callbacks.
  panel->Button(2)->f_on_click(panel->Button(2)->f_name, 0, 0);
  EXPECT_EQ(panel->Offset(1), 21);
}

TEST_F(Report_Item_Panels, AFacilityChargesItsMaintenanceAtTheModifierOfItsPlace) {
  ASSERT_GE(Facility_Count, 1);
  const TFacility& facility = *Get_Facility(1);
  const std::int32_t planet = Home_Planet_Id(1);
  TEmpire& owner = *Empire_List->Get_Empire(1);
  TFour_Reals at_planet{};
  // Asks the planet itself for the modifiers, so the expected value does not come from the panel's
  // own calculation.
  Space_Object_List->Get_Object_By_ID(planet)->Get_Maintenance_Modifiers(at_planet);
  struct Case {
    const char* name;
    std::int32_t object;
    std::int32_t modifier;
  };
  // Object 0 means no place, and the empire-wide modifier applies. An id that names nothing does
  // not fall back to that modifier but gives 0. The planet's real number is cut to a whole one, as
  // the panel's modifier is an integer.
  const Case cases[] = {{"empire-wide", 0, Facility_Report_Maintenance_Modifier(1, 0)},
                        {"at a planet", planet, std::int32_t(at_planet[2])},
                        {"an id naming nothing", 1999999999, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto panel = Panel<TDC_Report_Facility>();
    // The level 2 passed here is also the 2 in the Evaluate calls and the "2" drawn at 483, so
    // they have to change together.
    panel->Show_Item(1, 1, 0, 0, 1, 2, c.object);
    EXPECT_EQ(panel->Maintenance_Modifier(), c.modifier);
    TResource_Amounts costs{};
    facility.f_cost.Evaluate(1, 2, costs);
    const auto unit = [](std::int32_t v) {
      return Real_To_Short_Text(v) + " " + Main_Strings_Text(Sec::Datafile_Facility, 13);
    };
    Report_Expected e;
    // The name has 199 here and not 290, because the level stands at the right end of the same
    // row.
    e.At(facility.f_name, 197, 7, Report_Fitted(facility.f_name, 199));
    e.Right("2", 483, 7);
    const std::string first = unit(facility.Evaluate_Level_Formula(1, 2));
    e.Right(first, 334, 31, Report_Fitted(first, 155));
    e.Right(unit(facility.Evaluate_Structure_Formula(1, 2)), 483, 31);
    e.Resources(Report_Grouped(costs), {334, 409, 483}, 55);
    // Maintenance is worked out from the costs just evaluated, with the modifier of the case, so
    // this row is what differs between the three places.
    e.Resources(Report_Grouped(owner.Get_Maintenance_Cost(costs, 3, c.modifier)), {334, 409, 483},
                79);
    e.Box(facility.f_description, 142, 101, 342, 30);
    EXPECT_EQ(Drawn(*panel), e.lines);
    EXPECT_EQ(panel->f_help_region_count, 11) << "ten rows and the zoom region";
  }
}

TEST_F(Report_Item_Panels, AnIdNamingNothingLeavesTheBackgroundAndEmptyLists) {
  auto facility = Panel<TDC_Report_Facility>();
  // Shows a real facility first, so the missing one that follows has rows, list items and a
  // portrait to clear.
  facility->Show_Item(1, 1, 0, 0, 1, 1, 0);
  // One past the count is the first id that names nothing; the mount and vehicle size below use 0
  // for the same purpose.
  facility->Show_Item(1, 1, 0, 0, Facility_Count + 1, 1, 0);
  EXPECT_EQ(facility->Facility(), nullptr);
  EXPECT_TRUE(Drawn(*facility).empty());
  EXPECT_EQ(facility->Abilities_List().Get_Item_Count(), 0);
  EXPECT_EQ(facility->Requirements_List().Get_Item_Count(), 0);
  // One fewer than the eleven of a shown facility: the ten rows stay and the zoom region, which
  // needs an item, is gone.
  EXPECT_EQ(facility->f_help_region_count, 10) << "the help regions stay";
  EXPECT_EQ(facility->Portrait(), nullptr);
  auto component = Panel<TDC_Report_Component>();
  component->Show_Item(1, 1, 0, 0, Component_Count + 1, 1, 0, 0);
  EXPECT_TRUE(Drawn(*component).empty());
  // No weapon is known for a missing component, so no arrows are made either.
  EXPECT_EQ(component->Button_Count(), 0);
  EXPECT_EQ(component->f_background, nullptr) << "no background of its own";
  auto mount = Panel<TDC_Report_Mount>();
  mount->Show_Item(1, 1, 0, 0, 0, 0, 1);
  EXPECT_TRUE(Drawn(*mount).empty());
  EXPECT_EQ(mount->Abilities_List().Get_Item_Count(), 0);
  auto size = Panel<TDC_Report_Vehicle_Size>();
  size->Show_Item(1, 1, 0, 0, 0, 0, 1);
  EXPECT_TRUE(Drawn(*size).empty());
  auto design = Panel<TDC_Report_Vehicle_Design>();
  design->Show_Item(1, 1, 0, 0, 0, 1999999);
  EXPECT_TRUE(Drawn(*design).empty());
  EXPECT_EQ(design->f_help_region_count, 21);
}

TEST_F(Report_Item_Panels, AMountShowsItsLabelAndTheTypesItFitsOn) {
  ASSERT_GE(Component_Enhancement_Count, 1);
  const TComponent_Enhancement& mount = *Get_Component_Enhancement(1);
  auto panel = Panel<TDC_Report_Mount>();
  panel->Show_Item(1, 1, 0, 0, 0, 1, 3);
  Report_Expected e;
  e.At(mount.Name, 197, 7);
  e.Right(mount.Short_Label, 483, 7);
  Report_Lines expected = e.lines;
  // An empty text draws no line at all, so nothing is expected for it, as in the Box helper.
  if (!mount.First_Text.empty())
    expected.push_back("box 9 0 143 31 341x102/14 " + mount.First_Text);
  EXPECT_EQ(Drawn(*panel), expected);
  const TDC_Bullet_List& requirements = panel->Requirements_List();
  ASSERT_GE(requirements.Get_Item_Count(), 1);
  // The list is counted from 1, so the item at the count is the last one. The types sentence must
  // stay at the end, after any other requirements.
  EXPECT_EQ(requirements.Get_Item_Text(requirements.Get_Item_Count()),
            Main_Strings_Text(Sec::Datafile_ShipCompEnhancement, 9) + " " +
                mount.Vehicle_Types_Text + ".");
}

TEST_F(Report_Item_Panels, VehicleSizesOfEachTypeAndTheirMaintenanceRate) {
  TEmpire& owner = *Empire_List->Get_Empire(1);
  // Ships, bases, and the first of the unit types (3 and above).
  for (std::uint8_t type : {1, 2, 3}) {
    SCOPED_TRACE(int(type));
    std::uint16_t id = 0;
    for (std::int32_t n = 1; n <= Vehicle_Size_Count && id == 0; ++n) {
      const std::uint8_t t = Get_Vehicle_Size(n)->Vehicle_Type;
      // Types 1 and 2 must match exactly, while 3 stands for any unit type, so the first size of
      // type 3 or above is taken.
      if (type < 3 ? t == type : t >= 3) id = std::uint16_t(n);
    }
    ASSERT_NE(id, 0);
    const TVehicle_Size& size = *Get_Vehicle_Size(id);
    auto panel = Panel<TDC_Report_Vehicle_Size>();
    panel->Show_Item(1, 1, 0, 0, 0, id, 2);
    // Ships and bases pay maintenance of kind 1 and all unit types of kind 2; the kind is used
    // again below to work out the expected cost.
    EXPECT_EQ(panel->Maintenance_Kind(), type >= 3 ? 2 : 1);
    const std::string title =
        size.Name + " " + Main_Strings_Text(Sec::DC_Report_Vehicle_Size, 3) + " 2)";
    const std::string capacity = Real_Thousands_To_Text(float(size.Evaluate_Design_Formula(1, 2)));
    std::string type_name;
    size.Get_Vehicle_Type_Name(type_name);
    TResource_Amounts costs{};
    size.Cost.Evaluate(1, 2, costs);
    const Report_Lines drawn = Drawn(*panel);
    // Stops before drawn[0] is read, since an empty drawing has no first line to look at.
    ASSERT_GE(drawn.size(), 1u);
    // The title is checked by itself before the full list, so a wrong title shows up as one short
    // difference.
    EXPECT_EQ(drawn[0], "38 " + std::to_string(Report_Fitted(title, 290)) + " font 197 7 " + title);
    EXPECT_EQ(drawn[0].back(), ')');
    Report_Expected e;
    e.At(title, 197, 7, Report_Fitted(title, 290));
    e.Right(capacity, 306, 31, Report_Fitted(capacity, 115));
    e.Right(type_name, 482, 31, Report_Fitted(type_name, 114));
    e.Resources(Report_Grouped(costs), {334, 409, 483}, 55);
    const int kind = panel->Maintenance_Kind();
    // The modifier is the owner's rate ability; the shipped empires have none.
    e.Resources(Report_Grouped(owner.Get_Maintenance_Cost(costs, kind, 0)), {334, 409, 483}, 79);
    e.Box(size.Description, 142, 101, 342, 30);
    EXPECT_EQ(drawn, e.lines);
  }
}

TEST_F(Report_Item_Panels, ADesignShowsItsOwnerEverythingAndAStrangerItsNameSizeAndDate) {
  const std::int32_t design_id = Add_Design_And_Ship(1, "Probe Cruiser").first;
  TVehicle_Design& d = *Vehicle_Design_List->Get_Design_By_Id(design_id);
  // Gives empire 2 a date of its own for the design, so its view can be told from the owner's,
  // which shows the date of creation.
  d.Set_Seen_Turn(2, 24017);
  const std::string size_text = d.Get_Vehicle_Size()->Label + " (" +
                                Real_To_Short_Text(d.Total_Tonnage_Space) +
                                Main_Strings_Text(Sec::DC_Report_Vehicle_Design, 2);
  // Rows that each viewer gets, whatever the rights: name, size with tonnage, and a date chosen by
  // the caller.
  auto head = [&](Report_Expected& e, const std::string& date) {
    e.At(d.Name, 197, 7, Report_Fitted(d.Name, 289));
    e.Right(size_text, 376, 31, Report_Fitted(size_text, 183));
    e.Right(date, 483, 31);
  };
  // Rows for the owner and the full view. The text at (483, 55) and the maintenance cost are added
  // for the owner alone, so a full view still shows less than ownership does.
  auto details = [&](Report_Expected& e, bool owner) {
    e.Right(d.Design_Class_Name, 376, 55, Report_Fitted(d.Design_Class_Name, 183));
    if (owner) e.Right(Main_Strings_Text(Sec::DC_Report_Vehicle_Design, 3), 483, 55);
    e.Resources(Report_Grouped(d.Cost), {335, 409, 483}, 92);
    if (owner) e.Resources(Report_Grouped(d.Get_Maintenance_Cost()), {335, 409, 483}, 116);
  };
  struct Case {
    const char* name;
    std::uint16_t viewer;
    std::uint8_t show_all;
  };
  for (const Case& c : {Case{"owner", 1, 0}, Case{"full view", 2, 1}, Case{"stranger", 2, 0}}) {
    SCOPED_TRACE(c.name);
    auto panel = Panel<TDC_Report_Vehicle_Design>();
    panel->Show_Item(c.viewer, 1, c.show_all, 0, 0, design_id);
    // The component list is filled for the stranger too; what is held back from that viewer is the
    // drawn text.
    EXPECT_EQ(panel->Components().f_components->Count(), d.Get_Components().Count());
    EXPECT_GE(panel->Components().f_row_count, 1) << "the design's plates in the grid";
    Report_Expected e;
    // The full view also gets the seen date, because the date goes by who is looking and not by
    // how much is shown.
    head(e, c.viewer == 1 ? d.Get_Date_Created_Text() : Tenths_To_Text(24017));
    if (c.viewer == 1 || c.show_all) {
      details(e, c.viewer == 1);
      const std::string percent = Main_Strings_Text(Sec::Global, 412);
      // Listed column by column, four to a column, and not row by row; a value put in the wrong
      // slot moves to another column.
      const std::array<std::string, 12> grid{
          Integer_To_Grouped_Text(d.Total_Tonnage_Structure - d.Section_1_Structure),
          Design_Report_Ratings_Text(d.Ability_174_Total, d.Ability_81_Total),
          Real_To_Short_Text(d.Space_Movement),
          Real_To_Short_Text(d.Ground_Movement),
          Real_Thousands_To_Text(d.Get_Ability_167_Value()),
          Real_To_Short_Text(d.Get_Space_Used()),
          Integer_To_Grouped_Text(d.Section_1_Structure),
          Real_To_Short_Text(d.Ability_145_Total),
          std::to_string(d.Get_Ability_15_Value()) + percent,
          std::to_string(d.Get_Ability_14_Value()) + percent,
          Trim_Text(Format_Real_Text(20, 2, 0, d.Get_Size_Scaled_Value_1() * 100000.0)),
          Trim_Text(Format_Real_Text(20, 2, 0, d.Get_Size_Scaled_Value_2() * 100000.0))};
      const int rights[] = {160, 321, 483}, rows[] = {146, 170, 194, 218};
      // Entry 5, the space used, has 5 / 4 = 1 and 5 % 4 = 1, so it ends at 321 in the row at y
      // 170.
      for (int i = 0; i < 12; ++i) e.Right(grid[std::size_t(i)], rights[i / 4], rows[i % 4]);
      if (c.viewer == 1)
        e.Right(d.Get_Stratagem_Name(), 483, 242, Report_Fitted(d.Get_Stratagem_Name(), 360));
    }
    EXPECT_EQ(Drawn(*panel), e.lines);
    // The chosen component's name and level under the grid, for those who
    // see the details.
    panel->Components().f_selected_column = panel->Components().f_selected_row = 1;
    const TVehicle_Comp_Rec& first = *panel->Components().Get_Cell_Component(1, 1);
    const std::string name = first.Get_Definition()->Name;
    if (c.viewer == 1 || c.show_all) {
      // The two lines stand at y 592 and 606 and use font 32 instead of the usual 38. They are
      // added to the same list, so the second drawing must repeat all the earlier rows first.
      e.At(name, 48, 638 - 46, Report_Fitted(name, 300), 32);
      e.At(Main_Strings_Text(Sec::DC_Report_Planet_Bottom, 28) + " " + std::to_string(first.Level),
           48, 638 - 32, 0, 32);
    }
    // For the stranger nothing was added, so this checks that choosing a cell does not give away
    // the component's name or level.
    EXPECT_EQ(Drawn(*panel), e.lines);
  }
  // With both ratings at zero the text is entry 5 with "0" put in place of its placeholder, which
  // is entry 8.
  EXPECT_EQ(Design_Report_Ratings_Text(0, 0),
            Replace_Placeholder(Main_Strings_Text(Sec::DC_Report_Vehicle_Design, 5),
                                Main_Strings_Text(Sec::DC_Report_Vehicle_Design, 8), "0"));
}

}  // namespace
