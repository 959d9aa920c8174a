// The combat-piece report's bottom panels over a small shipped game with no
// display: the damage percentages, the tab strip, the deck plan with its
// slot percentages, hovered component and right clicks, what each piece
// kind fills (weapons, cargo, status) in both twins, the status sections,
// and a combat and game left byte-identical by opening every report.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Report_Recording_Painter.h"
#include "combat_model/CombatObj_GroundUnit.h"
#include "combat_model/CombatObj_Ship.h"
#include "combat_model/CombatObj_Stellar.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "core/Global.h"
#include "core/Global_Formats.h"
#include "core/Global_Random.h"
#include "core/Value_Streams_Base.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "gamedata/Datafile_Inventory_Layout.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "support/Shipped_Game.h"
#include "turn/GameSaveLoad_Model.h"
#include "ui/reports/DC_Report_Shells.h"
#include "ui/toolkit/DC_Bullet_List.h"
#include "ui/toolkit/DC_Button.h"
#include "ui/toolkit/DC_Dlg_Report_Frame.h"
#include "ui/toolkit/DC_Image_List.h"

namespace {

// The shell stands at 10, 20 and its bottom panel starts at 20 + 139 = 159. As neither offset is
// 0, a panel that mixed up screen and panel positions would miss the points the tests aim at.
constexpr std::int32_t Piece_Shell_Left = 10, Piece_Shell_Top = 20;
constexpr std::int32_t Piece_Bottom_Top = Piece_Shell_Top + 139;

struct Piece_Holder : TDisplay_Class {
  Piece_Holder() : TDisplay_Class(nullptr, nullptr, Kind_Window) {
    Set_Name_And_Bounds("Owner", 0, 0, 1023, 767, false);
    Set_Visible(true);
  }
};

std::vector<std::uint8_t> Piece_Game_Bytes() {
  TMemoryStream stream;
  {
    // The inner block destroys the writer before the stream's memory is copied. Bytes still
    // waiting in its buffer would otherwise be absent from the snapshot.
    TWriter writer(stream, 16);
    EXPECT_TRUE(Write_Model_Sections(writer, [](int) {}));
  }
  std::vector<std::uint8_t> bytes(stream.Memory(), stream.Memory() + stream.Get_Size());
  // The random state is added as four bytes, lowest first: 0x01020304 becomes 04 03 02 01. A
  // report that drew a random number would thus show up even if it changed nothing in the model.
  const std::uint32_t state = Get_Random_State();
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(std::uint8_t(state >> shift));
  return bytes;
}

// What the combat keeps of each piece that a report could touch.
std::string Piece_State(const TCombat_Draw_Object& piece) {
  std::string text = std::to_string(piece.Piece_Id) + " " + std::to_string(piece.Owner_Empire) +
                     " " + std::to_string(piece.Get_Damage()) + " " +
                     std::to_string(piece.Targeting_Mode) + " " + std::to_string(piece.Auto_Move);
  // Weapons are numbered from 1, and each adds its target and remaining reload, as in 7/250.
  for (std::int32_t n = 1; n <= piece.Weapon_Count(); ++n)
    text += " " + std::to_string(piece.Get_Weapon(n).Target_Id) + "/" +
            std::to_string(piece.Get_Weapon(n).Reload_Left);
  return text;
}

// Empty separator items are kept, so a comparison also checks where the sections of the list begin
// and end.
std::vector<std::string> Status_Texts(const TDC_Bullet_Header_List& list) {
  std::vector<std::string> texts;
  for (std::int32_t n = 1; n <= list.Get_Item_Count(); ++n) texts.push_back(list.Get_Item_Text(n));
  return texts;
}

// A cell of 0 holds nothing. A grid with the rows 1, 2 and 3, 0 counts as 3 cells.
std::int32_t Cargo_Cells(const TDC_Image_List& list) {
  std::int32_t cells = 0;
  for (const auto& row : list.f_grid)
    for (std::int32_t cell : row) cells += cell != 0 ? 1 : 0;
  return cells;
}

std::string Bottom_Text(int n) {
  return Main_Strings_Text(Sec::DC_Report_CombatPiece_Bottom, n);
}

// Sets up a small combat with three pieces: a damaged ship of empire 1, the home planet of empire
// 2, and a ground unit that has no space object behind it. Tests open a twin's shell on a piece
// through Open and then read the bottom panel's lists or the recorded drawing. The ids are kept
// rather than pointers, and Piece looks the object up whenever it is needed.
class CombatPiece_Bottom : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(New_Shipped_Game(53, 2, 0));
    Current_Empire_Number = 1;
    // Neither empire is computer controlled by default, because that setting empties a ship's
    // weapon list. The test of the piece kinds switches it for each row.
    for (std::uint16_t e = 1; e <= 2; ++e)
      Empire_List->Get_Empire(e)->Set_Computer_Controlled(false);
    // This has to come before the pieces, since it sets the design and ship ids they are made
    // from.
    Make_Deck_Design();
    Clear_Global_Combat_Values();
    Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
    ship_piece = Add(std::make_unique<TCombatObj_Ship>(), ship_id);
    planet_piece = Add(std::make_unique<TCombatObj_Planet>(), Home_Planet_Id(2));
    auto ground = std::make_unique<TCombatObj_GroundUnit>();
    // The ground unit carries its own cargo item of the design. It is then added with object id 0,
    // which tells Add to attach nothing.
    ground->Make_Own_Cargo_Item(2, Vehicle_Design_List->Get_Design(design_id)->Get_Vehicle_Type(),
                                design_id);
    ground_piece = Add(std::move(ground), 0);
    // Only the ship and the ground unit get weapons, two each; the planet's weapon list is
    // expected to be empty.
    for (std::int32_t id : {ship_piece, ground_piece})
      for (int n = 1; n <= 2; ++n) Piece(id).Add_Weapon(TCombat_Weapon_Rec{});
  }
  void TearDown() override {
    Combat_Draw_Object_List.reset();
    Clear_Global_Combat_Values();
    Free_Inventory_Layouts();
  }
  // Empire 1's design of three plates on the first two slots of deck 1
  // and the first slot of deck 2, and a ship of it, slightly damaged.
  void Make_Deck_Design() {
    design_id = Add_Design_And_Ship(1, "Deck Cruiser").first;
    TVehicle_Design& design = *Vehicle_Design_List->Get_Design(design_id);
    // The list is numbered from 1, and deleting its first component until none is left empties it
    // whatever the design came with.
    TVehicle_Design_Component_List& list = design.Get_Components();
    while (list.Count() > 0) list.Delete_Component(1);
    // The second number is the slot and the last one the deck. This gives slots 1 and 2 of deck 1,
    // then slot 1 of deck 2.
    const TComp_Placement places[] = {{1, 1, 0, 0, 1}, {1, 2, 0, 0, 1}, {1, 1, 0, 0, 2}};
    for (const TComp_Placement& place : places) {
      TVehicle_Comp_Rec record;
      record.Setup(1, 1, &design, 1, 0, 0, place);
      list.Add_Component_Copy(record);
    }
    const TSpace_Object& home = *Space_Object_List->Get_Object_By_ID(Home_Planet_Id(1));
    TShip ship;
    ship.System = home.System;
    ship.Sector = home.Sector;
    ship.Initialise_New_Ship(1, design_id, true, 0, true, true);
    // The repair comes first so that the damage below is all the ship has. The percentages the
    // tests expect depend on it.
    ship.Repair_All_Components();
    ship_id = Space_Object_List->Add_Object(ship);
    // The damage goes to the ship held by the list, not to the local one it was added from.
    TSpace_Object& added = *Space_Object_List->Get_Object_By_ID(ship_id);
    structure = added.Get_Component(1)->Structure;
    // The first plate loses 1 point, the second half its structure and the third nothing. The deck
    // plan test reads these as 1%, 50% and 0%.
    added.Add_Component_Damage(1, 1, true);
    added.Add_Component_Damage(2, structure / 2, true);
  }
  std::int32_t Add(std::unique_ptr<TCombat_Draw_Object> piece, std::int32_t object_id) {
    // Attaching comes before the move, as the local pointer is empty once the list has taken the
    // piece.
    if (object_id != 0) piece->Attach_Space_Object(object_id);
    return Combat_Draw_Object_List->Add_Piece(std::move(piece), 0);
  }
  TCombat_Draw_Object& Piece(std::int32_t id) const {
    return *Combat_Draw_Object_List->Get_Piece_By_Id(id);
  }
  // Works for either twin, since both bottom panels share the base class returned. The panel is
  // reached through the shell, so the reference must not be used after the shell is gone.
  template <typename Shell>
  static TDC_Report_CombatPiece_Bottom& Open(Shell& shell, std::int32_t piece_id) {
    shell.Set_Name_And_Position("Dlg Report Piece", Piece_Shell_Left, Piece_Shell_Top);
    shell.Show_Piece(1, false, piece_id);
    return static_cast<TDC_Report_CombatPiece_Bottom&>(*shell.Bottom_Panel());
  }
  // The screen point inside slot n of the shown layout.
  static void Slot_Point(const TDC_Report_CombatPiece_Bottom& bottom, int n, std::int32_t& x,
                         std::int32_t& y) {
    // Turns a slot's place in the layout into a screen point: the plan is drawn at 0.65 of its
    // size, starting 4 right of and 32 below the panel's corner, and the last 5 pixels step inside
    // the slot. A slot at 100, 40 gives x = 10 + 4 + 65 + 5 = 84 and y = 159 + 32 + 26 + 5 = 222.
    const TInventory_Slot slot = bottom.Layout()->Get_Slot(n);
    x = Piece_Shell_Left + 4 + std::int32_t(slot.X * 0.65) + 5;
    y = Piece_Bottom_Top + 32 + std::int32_t(slot.Y * 0.65) + 5;
  }
  // Keeps the recorded lines that begin with 34 and a space, and of those only what follows the
  // last space, such as 50%. The order of drawing is kept, which is the order the tests compare.
  static std::vector<std::string> Slot_Percent_Lines(const std::vector<std::string>& lines) {
    std::vector<std::string> kept;
    for (const std::string& line : lines)
      if (line.rfind("34 ", 0) == 0) kept.push_back(line.substr(line.rfind(' ') + 1));
    return kept;
  }

  // The ids are 0 until SetUp fills them. The structure is that of a single plate, from which the
  // damage totals are worked out.
  std::int32_t design_id = 0, ship_id = 0, structure = 0;
  std::int32_t ship_piece = 0, planet_piece = 0, ground_piece = 0;
  Piece_Holder holder;
};

TEST(CombatPiece_Bottom_Percent, SlotsRaiseAnyDamageToOnePercentCargoDoesNot) {
  struct Row {
    double damage, structure;
    std::int32_t slot, cargo;
  };
  // The rows cover the edges: with a structure of 0, damage counts as 100 but no damage as 0.
  // Damage of 4 in 1000 is 0.4 percent, which a slot raises to 1 and cargo cuts to 0. Damage of
  // 999 stays at 99 in both, so 100 is not shown early.
  const Row rows[] = {{5, 0, 100, 100},    {0, 0, 0, 0},      {4, 1000, 1, 0},    {0, 1000, 0, 0},
                      {500, 1000, 50, 50}, {0.5, 1000, 1, 0}, {999, 1000, 99, 99}};
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.damage) + " of " + std::to_string(row.structure));
    EXPECT_EQ(Combat_Piece_Slot_Percent(row.damage, row.structure), row.slot);
    // Cargo works in whole numbers, so the damage of 0.5 arrives here as 0.
    EXPECT_EQ(Combat_Piece_Cargo_Percent(std::int32_t(row.damage), std::int32_t(row.structure)),
              row.cargo);
  }
}

TEST_F(CombatPiece_Bottom, TheSummaryHasOneLinePerGroupSummedAndAnOverallTotal) {
  TDC_Report_CombatPiece_Space shell(nullptr, &holder, nullptr);
  const TDC_Report_CombatPiece_Bottom& bottom = Open(shell, ship_piece);
  const std::string group = Get_Component(1)->Type_Name;
  // The design has three equal plates, one of them undamaged, so the total is three times the
  // structure. With a structure of 200 the damage is 1 + 100 = 101, and 101 * 100 / 600 gives 16%.
  const std::int64_t damage = 1 + structure / 2, total = 3 * std::int64_t(structure);
  const std::string percent = std::to_string(damage * 100 / total) + "%";
  // All three plates belong to one group, so its line and the overall line carry the same
  // percentage, with an empty line between them.
  const std::vector<TShip_Damage_Line> expected{{group, percent}, {}, {Bottom_Text(29), percent}};
  EXPECT_EQ(bottom.Damage_Summary(), expected);
  // No structure: any damage is all of it.
  TVehicle_Comp_Rec bare;
  bare.Component_Id = 1;
  bare.Damage = 3;
  EXPECT_EQ(Combat_Piece_Damage_Summary({&bare, nullptr}, "T").front().Percent, "100%");
}

TEST_F(CombatPiece_Bottom, TheTabStripSelectsWithAnyButtonAndIgnoresTheRestOfTheStrip) {
  TDC_Report_CombatPiece_Space shell(nullptr, &holder, nullptr);
  TDC_Report_CombatPiece_Bottom& bottom = Open(shell, ship_piece);
  struct Row {
    const char* what;
    int from;
    std::int32_t dx, dy, button;
    int tab;
  };
  // The rows trace the strip's limits: 404 across still belongs to the fifth tab and 405 does not,
  // while 25 down is the last row and 26 lies below it. A click outside leaves the tab the row
  // started from.
  const Row rows[] = {{"right of the fifth tab", 1, 405, 5, 0, 1},
                      {"the current tab", 3, 170, 5, 0, 3},
                      {"left button", 1, 90, 5, 0, 2},
                      {"right button", 1, 170, 5, 1, 3},
                      {"middle button on the strip's lower edge", 1, 250, 25, 2, 4},
                      {"the fifth tab's right end", 1, 404, 0, 0, 5},
                      {"below the strip", 1, 90, 26, 0, 1}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    bottom.Select_Tab(row.from);
    bottom.Handle_Mouse_Down(row.button, 0, Piece_Shell_Left + row.dx, Piece_Bottom_Top + row.dy);
    EXPECT_EQ(bottom.Current_Tab(), row.tab);
    const bool shown[] = {bottom.Targeting_List().f_visible, bottom.Cargo_List().f_visible,
                          bottom.Abilities_List().f_visible, bottom.Status_List().f_visible};
    // The array starts with the list of tab 2, so entry 0 belongs to tab 2 and entry 3 to tab 5.
    // On tab 1 all four must be hidden.
    for (int list = 0; list < 4; ++list) EXPECT_EQ(shown[list], list + 2 == row.tab) << list;
    EXPECT_EQ(bottom.Deck_Button(1).f_visible, row.tab == 1);
    // The five tabs have a help region each. Tab 1 adds two, tab 4 none and the others one, which
    // makes 7, 5 and 6.
    EXPECT_EQ(bottom.f_help_region_count, 5 + (row.tab == 1 ? 2 : row.tab == 4 ? 0 : 1));
  }
}

TEST_F(CombatPiece_Bottom, TheDeckPlanShowsSlotPercentagesAndOpensTheHoveredComponent) {
  Report_Recording::Scope recording;
  std::int32_t x1 = 0, y1 = 0;
  {
    // This shell serves only to find slot 1 on the screen. It closes with the block, and each row
    // below starts with a shell of its own.
    TDC_Report_CombatPiece_Space shell(nullptr, &holder, nullptr);
    const TDC_Report_CombatPiece_Bottom& bottom = Open(shell, ship_piece);
    ASSERT_NE(bottom.Layout(), nullptr) << "the design empire's layout of the vehicle size";
    ASSERT_GE(bottom.Layout()->Slot_Count, 2);
    Slot_Point(bottom, 1, x1, y1);
  }
  struct Row {
    const char* what;
    int deck;
    std::int32_t x, y;
    std::vector<std::string> percents;
    bool hovered;
  };
  // Deck button 1 shows the portrait, so button 2 shows the design's deck 1 and button 3 its deck
  // 2. The point 0, 0 lies outside the shell, which starts at 10, 20, and hovers nothing.
  const Row rows[] = {
      {"deck 1: the portrait alone", 1, x1, y1, {}, false},
      {"deck 2 off the slots", 2, 0, 0, {"1%", "50%"}, false},
      {"deck 2 over slot 1", 2, x1, y1, {"1%", "50%"}, true},
      {"deck 3 over its one component", 3, x1, y1, {"0%"}, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    TDC_Report_CombatPiece_Space shell(nullptr, &holder, nullptr);
    TDC_Report_CombatPiece_Bottom& bottom = Open(shell, ship_piece);
    // The number at the end of the button's name selects the deck, so the name must be spelled
    // with the class name of the space twin.
    bottom.Deck_Button_Clicked("TDC_Report_CombatPiece_Space_Bottom.DECK BUTTON " +
                               std::to_string(row.deck));
    ASSERT_EQ(bottom.Selected_Deck(), row.deck);
    // Opening the report and choosing the deck may record lines as well; clearing here leaves just
    // those of the draw under test.
    recording.lines.clear();
    // The draw has to come before the clicks, as it is where the pointer's position is given and
    // the hovered component is checked.
    bottom.Draw_With_Mouse(row.x, row.y);
    EXPECT_EQ(Slot_Percent_Lines(recording.lines), row.percents);
    EXPECT_EQ(bottom.Hovered().Component_Id, row.hovered ? 1 : 0);
    bottom.Handle_Mouse_Down(0, 0, row.x, row.y);
    EXPECT_EQ(shell.Nested_Frame(1), nullptr) << "a left click opens nothing";
    bottom.Handle_Mouse_Down(1, 0, row.x, row.y);
    EXPECT_EQ(shell.Nested_Frame(1) != nullptr, row.hovered);
    // Without a nested frame there is no request to read. The check above has already reported a
    // frame that is wrongly absent.
    if (!shell.Nested_Frame(1)) continue;
    const TReport_Request& request = shell.Nested_Frame(1)->f_container->f_request;
    // The nested report is asked for the component by its id, and its place comes from the piece,
    // not from the design.
    EXPECT_EQ(request.Report_Kind, 1);
    EXPECT_EQ(request.Object_Id, 1);
    EXPECT_EQ(request.Owning_Empire, 1);
    EXPECT_EQ(request.Viewing_Empire, 1);
    EXPECT_EQ(request.Value_1, Piece(ship_piece).Get_System_Id());
    EXPECT_EQ(request.Value_2, Piece(ship_piece).Get_Sector());
  }
}

TEST_F(CombatPiece_Bottom, EachPieceKindFillsWhatItsTwinShows) {
  struct Row {
    const char* what;
    bool space;
    std::int32_t piece;
    bool computer;
    std::int32_t weapons, cargo;
    bool decks;
  };
  // These two pieces have nothing but a type code, so they check that a panel opens with no
  // object, weapons, cargo or decks behind it.
  const std::int32_t other_16 = Add(std::make_unique<TCombat_Draw_Object>(16), 0);
  const std::int32_t mountain = Add(std::make_unique<TCombat_Draw_Object>(21), 0);
  // The cargo counts are read from the game, so the rows do not depend on what the shipped data
  // puts aboard.
  const std::int32_t planet_cargo =
      Space_Object_List->Get_Object_By_ID(Home_Planet_Id(2))->Get_Cargo()->Count();
  const std::int32_t ship_cargo =
      Space_Object_List->Get_Object_By_ID(ship_id)->Get_Cargo()->Count();
  // Computer control hides the weapons of the ship, 2 becoming 0, but not those of the ground
  // unit, and the ship's cargo stays in view.
  const Row rows[] = {{"own ship", true, ship_piece, false, 2, ship_cargo, true},
                      {"a computer's ship", true, ship_piece, true, 0, ship_cargo, true},
                      {"a computer's ground unit", false, ground_piece, true, 2, 0, true},
                      {"a planet", true, planet_piece, false, 0, planet_cargo, false},
                      {"type code 16", true, other_16, false, 0, 0, false},
                      {"type code 21", false, mountain, false, 0, 0, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Both empires are set before the report opens, since the lists are filled at that time. Every
    // row sets the flag anew, so none inherits it from the row before.
    for (std::uint16_t e = 1; e <= 2; ++e)
      Empire_List->Get_Empire(e)->Set_Computer_Controlled(row.computer);
    TDC_Report_CombatPiece_Space space(nullptr, &holder, nullptr);
    TDC_Report_CombatPiece_Ground ground(nullptr, &holder, nullptr);
    // Both shells are built, but only the row's twin is opened on the piece.
    TDC_Report_CombatPiece_Bottom& bottom =
        row.space ? Open(space, row.piece) : Open(ground, row.piece);
    EXPECT_EQ(bottom.Current_Tab(), 1);
    EXPECT_EQ(bottom.Targeting_List().Get_Item_Count(), row.weapons);
    EXPECT_EQ(Cargo_Cells(bottom.Cargo_List()), row.cargo);
    EXPECT_EQ(bottom.Deck_Button(1).f_visible, row.decks);
    EXPECT_GE(bottom.Status_List().Get_Item_Count(), 5) << "orders and automatic control";
    EXPECT_EQ(bottom.Damage_Summary().empty(), !row.decks);
    EXPECT_EQ(bottom.f_help_regions[1].Section, row.space ? 68 : 67);
  }
}

TEST_F(CombatPiece_Bottom, ThePlanetShowsItsValuesInsteadOfADeckPlan) {
  Report_Recording::Scope recording;
  TDC_Report_CombatPiece_Space shell(nullptr, &holder, nullptr);
  TDC_Report_CombatPiece_Bottom& bottom = Open(shell, planet_piece);
  bottom.Draw_With_Mouse(0, 0);
  std::vector<std::string> captions;
  for (const std::string& line : recording.lines)
    if (line.rfind("30 0 font 346 ", 0) == 0)
      captions.push_back(line.substr(line.find(' ', 14) + 1));
  EXPECT_EQ(captions, (std::vector<std::string>{Bottom_Text(40), Bottom_Text(41), Bottom_Text(42),
                                                Bottom_Text(43), Bottom_Text(44)}));
  EXPECT_TRUE(Slot_Percent_Lines(recording.lines).empty());
  EXPECT_EQ(bottom.Layout(), nullptr);
}

TEST_F(CombatPiece_Bottom, TheStatusListNamesOrdersBoardingEffectsAndControl) {
  TCombat_Draw_Object& piece = Piece(ship_piece);
  // One value is set for each section of the list before the report opens: a move order towards
  // the planet, a boarding party of 120 from empire 2, a reload penalty and the automatic control
  // settings.
  piece.Move_Order_Kind = 1;
  piece.Move_Target_Id = planet_piece;
  piece.Is_Being_Boarded = true;
  piece.Add_Boarding_Party(planet_piece, 2, 120);
  piece.Reload_Penalty = 1500;
  piece.Targeting_Mode = 3;
  piece.Auto_Move = true;
  TDC_Report_CombatPiece_Space shell(nullptr, &holder, nullptr);
  const TDC_Report_CombatPiece_Bottom& bottom = Open(shell, ship_piece);
  std::string planet;
  Piece(planet_piece).Get_Name(planet);
  const std::string party = Empire_List->Get_Empire(2)->Get_Empire_Full_Name() + " " +
                            Bottom_Text(24) + " 120 " + Bottom_Text(21);
  const std::string points = " " + Bottom_Text(21);
  // The whole list is compared in order, with its empty lines, so a section that is absent or
  // misplaced fails the test. The penalty of 1500 appears with a thousands separator, and the last
  // line follows the piece's own Can_Retreat.
  const std::vector<std::string> expected{Bottom_Text(11),
                                          Bottom_Text(12) + " " + planet,
                                          "",
                                          Bottom_Text(18),
                                          "0 " + Bottom_Text(19) + " 0" + points,
                                          "0 " + Bottom_Text(23) + " 0" + points,
                                          party,
                                          "",
                                          Bottom_Text(54),
                                          "Weapons reload 1,500 ms slower.",
                                          "",
                                          Bottom_Text(26),
                                          Bottom_Text(27) + " " + Boolean_To_Yes_No_Text(false),
                                          Bottom_Text(28) + " " + Boolean_To_Yes_No_Text(true),
                                          "",
                                          Bottom_Text(74),
                                          Bottom_Text(Piece(ship_piece).Can_Retreat() ? 75 : 76)};
  EXPECT_EQ(Status_Texts(bottom.Status_List()), expected);
}

TEST_F(CombatPiece_Bottom, OpeningEveryReportLeavesTheCombatAndTheGameAsTheyWere) {
  // Both snapshots are taken before the first shell is built, so changes made merely by opening a
  // report are caught too.
  const std::vector<std::uint8_t> before = Piece_Game_Bytes();
  std::vector<std::string> pieces_before;
  for (std::int32_t id : {ship_piece, planet_piece, ground_piece})
    pieces_before.push_back(Piece_State(Piece(id)));
  Report_Recording::Scope recording;
  for (std::int32_t id : {ship_piece, planet_piece, ground_piece}) {
    TDC_Report_CombatPiece_Space space(nullptr, &holder, nullptr);
    TDC_Report_CombatPiece_Ground ground(nullptr, &holder, nullptr);
    // Every piece is opened in both twins, including the one not meant for it, and every tab is
    // drawn: 3 pieces, 2 shells and 5 tabs make 30 draws. The pointers stay valid because both
    // shells last until the end of the round.
    for (TDC_Report_CombatPiece_Bottom* bottom : {&Open(space, id), &Open(ground, id)})
      for (int tab = 1; tab <= 5; ++tab) {
        bottom->Select_Tab(tab);
        bottom->Draw_With_Mouse(Piece_Shell_Left + 20, Piece_Bottom_Top + 60);
        // The targeting list's item handler is called directly, so it runs even for the planet,
        // whose list has no items to draw.
        bottom->Targeting_List().f_on_draw_item("", 1, 0, 0, 0, 0, false, "1", "", false);
      }
  }
  std::vector<std::string> pieces_after;
  // The ids are taken in the same order as before, so each text is compared with that of the same
  // piece.
  for (std::int32_t id : {ship_piece, planet_piece, ground_piece})
    pieces_after.push_back(Piece_State(Piece(id)));
  EXPECT_EQ(pieces_after, pieces_before);
  EXPECT_EQ(Piece_Game_Bytes(), before);
}

}  // namespace
