// The combat-piece top panels over a small shipped game with no display:
// every text each twin draws (font, colour, place, text) for a ship, a
// unit, a planet and a ground unit piece and for a simulated combat's space
// panel, the help regions, the click's report request while the piece
// exists and after it is gone, one reload request for a vanished piece, and
// a game left as it was by showing every piece in both twins.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat_model/CombatObj_GroundUnit.h"
#include "combat_model/CombatObj_Ship.h"
#include "combat_model/CombatObj_Stellar.h"
#include "combat_model/CombatObj_Unit.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "core/Global.h"
#include "core/Global_Random.h"
#include "core/Value_Streams_Base.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_MainFonts.h"
#include "media/Display_Object.h"
#include "support/Shipped_Game.h"
#include "turn/GameSaveLoad_Model.h"
#include "ui/reports/DC_Report_Combatant_Top.h"

namespace {

// Keeps every text the panel draws, with the panel's corner.
struct TRecording_Top_Canvas : TCombat_Top_Canvas {
  // The panel's corner is added to a copy, so Draws holds screen positions. A text at X 6 in a
  // panel whose left is 100 is kept as 106, the form in which Golden lists it.
  void Draw_Text(std::int32_t left, std::int32_t top, const TCombat_Top_Draw& text) override {
    TCombat_Top_Draw kept = text;
    kept.X += left;
    kept.Y += top;
    Draws.push_back(kept);
  }
  std::vector<TCombat_Top_Draw> Draws;
};

// The game's saved sections and the generator's state.
std::vector<std::uint8_t> Combat_Top_Game_Bytes() {
  TMemoryStream stream;
  {
    // The inner block ends the writer's life before the stream's bytes are copied out below.
    TWriter writer(stream, 16);
    EXPECT_TRUE(Write_Model_Sections(writer, [](int) {}));
  }
  std::vector<std::uint8_t> bytes(stream.Memory(), stream.Memory() + stream.Get_Size());
  const std::uint32_t state = Get_Random_State();
  // The generator's state goes in as four bytes, lowest first: 0x11223344 adds 44, 33, 22, 11. A
  // random number drawn while a panel is shown therefore changes the result even when the saved
  // sections stay equal.
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(std::uint8_t(state >> shift));
  return bytes;
}

std::uint32_t Font_Colour(int font) {
  // Expected colours are read from the loaded font table, so a changed colour in the font data
  // does not break the tests.
  return Main_Fonts->Get_Font(font).Colour;
}

// Holds one piece of each kind under test by id, not by pointer, because some tests delete a piece
// or the whole list. Drawn gives what a panel really draws and Golden what it should draw; most
// tests compare the two.
class CombatPiece_Top : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    // A failed assertion here keeps the test body from running, but TearDown still runs, so
    // TearDown must cope with a half-built fixture.
    ASSERT_TRUE(New_Shipped_Game(53, 2, 0));
    Current_Empire_Number = 1;
    ship_id = Add_Design_And_Ship(1, "Probe Cruiser").second;
    TSpace_Object& ship = *Space_Object_List->Get_Object_By_ID(ship_id);
    // The damage makes the current structure differ from the maximum: 5 points off 120 give the
    // "115/120" expected further down.
    ship.Add_Component_Damage(1, 5, true);
    planet_id = Home_Planet_Id(2);
    Clear_Global_Combat_Values();
    Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
    ship_piece = Add(std::make_unique<TCombatObj_Ship>(), ship_id);
    planet_piece = Add(std::make_unique<TCombatObj_Planet>(), planet_id);
    // Object id 0 means that no space object is attached, so this piece and the ground unit have
    // just an owner, empire 2.
    unit_piece = Add(std::make_unique<TCombatObj_Unit>(), 0, 2);
    ground_piece = Add(std::make_unique<TCombatObj_GroundUnit>(), 0, 2);
  }
  void TearDown() override {
    Combat_Draw_Object_List.reset();
    // Some tests end with Combat_Is_Simulation still true, so the combat globals are cleared here
    // as well as before each test.
    Clear_Global_Combat_Values();
    // Both hooks are static and the tests' lambdas capture local variables by reference. They must
    // be emptied before another test could call one whose variables no longer exist.
    TDC_Report_Top_Base::Vanished_Object_Reload = nullptr;
    TDC_Report_Top_Base::Main_Screen_Report_Opener = nullptr;
  }
  // Hands the piece to the list, which owns it from then on, and returns its id. The owner is
  // written after the attachment, so an owner that is passed in stands whatever the attachment
  // set; 0 leaves the owner alone.
  std::int32_t Add(std::unique_ptr<TCombat_Draw_Object> piece, std::int32_t object_id,
                   std::uint16_t owner = 0) {
    if (object_id != 0) piece->Attach_Space_Object(object_id);
    if (owner != 0) piece->Owner_Empire = owner;
    return Combat_Draw_Object_List->Add_Piece(std::move(piece), 0);
  }
  // The id must belong to a piece still in the list, since the pointer is dereferenced without a
  // check.
  TCombat_Draw_Object& Piece(std::int32_t id) const {
    return *Combat_Draw_Object_List->Get_Piece_By_Id(id);
  }
  // Places, shows and draws the panel with a new canvas for each call, so drawing one panel twice
  // gives two complete lists and not one that grows. The corner (100, 200) must agree with the
  // numbers in Golden.
  static std::vector<TCombat_Top_Draw> Drawn(TDC_Report_CombatPiece_Top& panel) {
    TRecording_Top_Canvas canvas;
    panel.f_text_canvas = &canvas;
    panel.Set_Name_And_Position("Top", 100, 200);
    panel.Set_Visible(true);
    panel.Draw_Control();
    return canvas.Draws;
  }
  // The three rows of a piece at a panel placed at (100, 200), as the
  // layout puts them (widths are 0 without a display: each text starts at
  // its centre), the lower rows left out when simulated.
  std::vector<TCombat_Top_Draw> Golden(std::int32_t id, bool lower_rows) const {
    const TCombat_Draw_Object& p = Piece(id);
    const TCombat_Piece_Top_Texts t = Combat_Piece_Top_Texts(p);
    const std::uint32_t own = Font_Colour(38);
    // Places are the panel's corner plus an offset: the name at (6, 130) becomes (106, 330), and
    // the first row at Y 28 becomes 228. The order matters too, as the lists are compared entry by
    // entry.
    std::vector<TCombat_Top_Draw> list = {{37, 0, Font_Colour(37), 106, 330, t.Name, true},
                                          {38, 0, own, 294, 228, t.Type},
                                          {38, 0, own, 410, 228, t.Class},
                                          {38, 0, own, 497, 228, t.Heading},
                                          {38, 0, own, 558, 228, t.Speed}};
    if (lower_rows) {
      // The lower rows take their colours from the display settings and not from font 38, except
      // for the crew text, which is plain white. The rows lie at Y 72 and 116 in the panel, hence
      // 272 and 316.
      const auto colour = TDisplay_Object::Setting_Color;
      list.insert(list.end(), {{38, 0, colour(34), 294, 272, t.Remaining},
                               {38, 0, colour(35), 410, 272, t.Shields},
                               {38, 0, colour(36), 527, 272, t.Structure},
                               {38, 0, colour(32), 294, 316, t.Cargo},
                               {38, 0, colour(33), 410, 316, t.Second_Cargo},
                               {38, 0, 0xFFFFFF, 527, 316, t.Crew}});
    }
    // An empty text is not expected to reach the canvas at all, so a piece that lacks some values
    // has a shorter list. The test's ship fills all eleven places.
    std::erase_if(list, [](const TCombat_Top_Draw& d) { return d.Text.empty(); });
    return list;
  }
  std::int32_t ship_id = 0, planet_id = 0;
  std::int32_t ship_piece = 0, planet_piece = 0, unit_piece = 0, ground_piece = 0;
};

// Compares the texts with the ship's own getters, independently of Golden, which would repeat any
// mistake made in Combat_Piece_Top_Texts.
TEST_F(CombatPiece_Top, TheShipsTextsComeFromItsShipAndStandInTheirColumns) {
  const TSpace_Object& ship = *Space_Object_List->Get_Object_By_ID(ship_id);
  const TCombat_Piece_Top_Texts t = Combat_Piece_Top_Texts(Piece(ship_piece));
  EXPECT_EQ(t.Name, ship.Get_Name());
  EXPECT_EQ(t.Type, "Probe Cruiser");
  EXPECT_EQ(t.Class, ship.Get_Vehicle_Size_Name());
  EXPECT_EQ(t.Structure, std::to_string(ship.Get_Maximum_Structure() - ship.Get_Damage()) + "/" +
                             std::to_string(ship.Get_Maximum_Structure()));
  // Without damage the structure check above would pass even if the panel showed the maximum
  // twice.
  EXPECT_NE(ship.Get_Damage(), 0) << "a damaged ship";
  EXPECT_EQ(t.Crew, ship.Get_Crew_Text());
  EXPECT_EQ(Combat_Piece_Top_Texts(Piece(planet_piece)).Type,
            Space_Object_List->Get_Object_By_ID(planet_id)->Get_Planet_Physical_Type_Name());
  EXPECT_EQ(Combat_Piece_Top_Texts(Piece(planet_piece)).Heading, "---") << "a planet stands still";
  // This unit piece is attached to the ship itself, so its space object leads to the ship's
  // design. The type text must come from the unit all the same.
  const std::int32_t carried = Add(std::make_unique<TCombatObj_Unit>(), ship_id, 1);
  EXPECT_NE(Combat_Piece_Top_Texts(Piece(carried)).Type, "Probe Cruiser")
      << "a unit the ship carries does not show the ship's design";
}

TEST_F(CombatPiece_Top, BothTwinsDrawEveryPieceKindAsTheLayoutSays) {
  struct Case {
    const char* what;
    std::int32_t piece;
  };
  for (const Case& c : {Case{"ship", ship_piece}, Case{"unit", unit_piece},
                        Case{"planet", planet_piece}, Case{"ground unit", ground_piece}}) {
    SCOPED_TRACE(c.what);
    const std::int32_t id = c.piece;
    TDC_Report_CombatPiece_Space_Top space(nullptr, nullptr);
    // The arguments are the viewing empire, the full view flag, the no-click flag and the piece's
    // id.
    space.Set_Object(1, true, 0, id);
    EXPECT_EQ(Drawn(space), Golden(id, true));
    TDC_Report_CombatPiece_Ground_Top ground(nullptr, nullptr);
    ground.Set_Object(1, true, 0, id);
    EXPECT_EQ(Drawn(ground), Golden(id, true));
  }
  const std::vector<TCombat_Top_Draw> ship = Golden(ship_piece, true);
  // The size is asserted before the list is indexed. Entry 0 is the name, 1 to 4 the first row, 5
  // and 6 remaining and shields, which puts structure at 7.
  ASSERT_EQ(ship.size(), 11u) << "name, four texts of the first row, three of each other row";
  const auto colour = TDisplay_Object::Setting_Color;
  // Written out in literal numbers, so this check does not lean on the text function that Golden
  // shares with the panels.
  EXPECT_EQ(ship[7], (TCombat_Top_Draw{38, 0, colour(36), 527, 272, "115/120"}))
      << "the damaged ship's structure left of its maximum";
  EXPECT_EQ(ship[1], (TCombat_Top_Draw{38, 0, Font_Colour(38), 294, 228, "Probe Cruiser"}));
}

TEST_F(CombatPiece_Top, ASimulatedCombatsSpacePanelDrawsTheNameAndTheFirstRowOnly) {
  Combat_Is_Simulation = true;
  TDC_Report_CombatPiece_Space_Top space(nullptr, nullptr);
  space.Set_Object(1, true, 0, ship_piece);
  EXPECT_EQ(Drawn(space), Golden(ship_piece, false));
  // Five is the name plus type, class, heading and speed; the six texts of the lower rows are
  // gone.
  EXPECT_EQ(Drawn(space).size(), 5u);
  TDC_Report_CombatPiece_Ground_Top ground(nullptr, nullptr);
  ground.Set_Object(1, true, 0, ship_piece);
  EXPECT_EQ(Drawn(ground), Golden(ship_piece, true)) << "the ground panel has no such rule";
}

TEST_F(CombatPiece_Top, HelpRegionsOfItsOwnGroupAndAnEmblemOfTheForeignAlliance) {
  TDC_Report_CombatPiece_Space_Top space(nullptr, nullptr);
  space.Set_Object(1, true, 0, ship_piece);
  TDC_Report_CombatPiece_Ground_Top ground(nullptr, nullptr);
  ground.Set_Object(1, true, 0, ship_piece);
  // The casts to the common base give both list entries one type, which the loop over a braced
  // list needs.
  for (auto* panel : {static_cast<TDC_Report_CombatPiece_Top*>(&space),
                      static_cast<TDC_Report_CombatPiece_Top*>(&ground)}) {
    std::vector<std::int32_t> entries;
    // Regions are numbered from 1, so slot 0 is passed over.
    for (std::size_t n = 1; n < panel->f_help_regions.size(); ++n)
      if (panel->f_help_regions[n].Kind == 1) entries.push_back(panel->f_help_regions[n].Index);
    EXPECT_EQ(entries, (std::vector<std::int32_t>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    const THelp_Area_Region_Rec& crew = panel->f_help_regions.back();
    EXPECT_EQ(crew.Section, panel == &space ? 68 : 67);
    // The crew region is relative to the panel and fits the crew text's place: its middle is 367 +
    // 120 / 2 = 427, which is the 527 in Golden for a panel at left 100.
    EXPECT_EQ(std::vector<std::int32_t>({crew.Left, crew.Top, crew.Width, crew.Height}),
              std::vector<std::int32_t>({367, 92, 120, 43}));
  }
  EXPECT_EQ(space.f_owner, 1);
  EXPECT_EQ(space.Foreign_Alliance(), 0) << "the viewer's own piece";
}

TEST_F(CombatPiece_Top, TheClickAsksForThePiecesReportAndTheIdAloneOnceItIsGone) {
  std::vector<TReport_Request> opened;
  // Collects the requests instead of opening reports, so the number of entries shows whether a
  // click counted.
  TDC_Report_Top_Base::Main_Screen_Report_Opener = [&opened](const TReport_Request& request) {
    opened.push_back(request);
  };
  TDC_Report_CombatPiece_Space_Top panel(nullptr, nullptr);
  panel.Set_Name_And_Position("Top", 100, 200);
  panel.Set_Object(1, true, 0, ship_piece);
  const TSpace_Object& ship = *Space_Object_List->Get_Object_By_ID(ship_id);
  // The panel's far edge belongs to it: X 592 and Y 340 still count, while X 593 in the next
  // clicks is already outside.
  panel.Handle_Mouse_Down(0, 0, 100 + 492, 200 + 140);
  ASSERT_EQ(opened.size(), 1u) << "the bottom right corner counts";
  EXPECT_EQ(opened[0].Viewing_Empire, 1);
  EXPECT_EQ(opened[0].Owning_Empire, 1);
  EXPECT_EQ(opened[0].Object_Id, ship_piece);
  // Kind 33 is the combat piece report, so the object id in the request is the piece's id and not
  // the ship's.
  EXPECT_EQ(opened[0].Report_Kind, 33);
  EXPECT_EQ(opened[0].Value_1, std::int32_t(ship.System));
  EXPECT_EQ(opened[0].Value_2, ship.Sector);
  // The first argument is the mouse button. This click lies inside the panel, so the button alone
  // makes it fail.
  panel.Handle_Mouse_Down(1, 0, 150, 250);
  panel.Handle_Mouse_Down(0, 0, 100 + 493, 250);
  EXPECT_EQ(opened.size(), 1u) << "a right click and a click outside open nothing";
  Combat_Is_Simulation = true;
  panel.Handle_Mouse_Down(0, 0, 150, 250);
  EXPECT_EQ(opened.size(), 1u) << "no clicks in a simulation";
  // Switched back, so that the next click is judged by the missing piece and not by the simulation
  // rule.
  Combat_Is_Simulation = false;
  // Removing a piece takes two steps: it is queued first and then deleted with everything else in
  // the queue.
  Combat_Draw_Object_List->Queue_Delete(ship_piece);
  Combat_Draw_Object_List->Delete_All_Queued_Objects();
  panel.Handle_Mouse_Down(0, 0, 150, 250);
  ASSERT_EQ(opened.size(), 2u);
  // With the piece gone, the empires and the location fall to 0, but the id and the kind still
  // tell the receiver what was clicked.
  EXPECT_EQ(opened[1].Viewing_Empire, 0);
  EXPECT_EQ(opened[1].Owning_Empire, 0);
  EXPECT_EQ(opened[1].Object_Id, ship_piece);
  EXPECT_EQ(opened[1].Report_Kind, 33);
  EXPECT_EQ(opened[1].Value_1, 0);
  EXPECT_EQ(opened[1].Value_2, 0);
  TDC_Report_CombatPiece_Space_Top inside(nullptr, nullptr);
  inside.Set_Name_And_Position("Top", 100, 200);
  // The third argument, 1, forbids clicks. The planet's piece still exists and the click lies
  // inside, so nothing else could stop the request.
  inside.Set_Object(1, true, 1, planet_piece);
  inside.Handle_Mouse_Down(0, 0, 150, 250);
  EXPECT_EQ(opened.size(), 2u) << "the no-click flag";
}

TEST_F(CombatPiece_Top, AVanishedPieceAsksForOneReloadOverManyRefreshesAndKeepsItsTexts) {
  int reloads = 0;
  TDC_Report_Top_Base::Vanished_Object_Reload = [&reloads] { ++reloads; };
  TDC_Report_CombatPiece_Ground_Top panel(nullptr, nullptr);
  panel.Set_Visible(true);
  panel.Set_Object(1, true, 0, ship_piece);
  const std::vector<TCombat_Top_Draw> before = Drawn(panel);
  Combat_Draw_Object_List->Queue_Delete(ship_piece);
  Combat_Draw_Object_List->Delete_All_Queued_Objects();
  // Each step of 300 ms is longer than the 250 ms interval, so all twenty refresh the panel and
  // find the piece missing, as does the direct Refresh after them. Together they may ask for one
  // reload.
  for (int n = 0; n < 20; ++n) panel.Timer_Step(300);
  panel.Refresh();
  EXPECT_EQ(reloads, 1);
  // The panel must keep the texts it had read earlier, since the piece can no longer supply them.
  EXPECT_EQ(Drawn(panel), before);
  panel.Timer_Step(200);
  EXPECT_EQ(reloads, 1);
  // A lower bound: twenty timer steps and one direct Refresh make 21, and further updates may be
  // counted as well.
  EXPECT_GE(panel.f_update_count, 21) << "refreshed every 250 ms";
  // Dropping the list means that there is no combat at all, which is a different case from a
  // combat that lacks the piece.
  Combat_Draw_Object_List.reset();
  TDC_Report_CombatPiece_Space_Top space(nullptr, nullptr);
  space.Set_Visible(true);
  space.Refresh();
  EXPECT_EQ(reloads, 1) << "the space panel asks nothing without a combat";
}

TEST_F(CombatPiece_Top, ShowingEveryPieceInReplaysAndSimulationsLeavesTheSavedGameAsItWas) {
  // A ship of the other empire, whose design the viewer has not seen.
  const std::int32_t stranger = Add_Design_And_Ship(2, "Lancer").second;
  const std::int32_t stranger_piece = Add(std::make_unique<TCombatObj_Ship>(), stranger);
  const TVehicle_Design* design = Piece(stranger_piece).Get_Vehicle_Design();
  ASSERT_NE(design, nullptr);
  // The snapshot is taken after the second ship and its design are added, because those do change
  // the saved game.
  const std::vector<std::uint8_t> before = Combat_Top_Game_Bytes();
  struct Kind {
    std::int32_t replay;
    bool simulation;
  };
  // The three cases are an ordinary combat, a replay and a simulation. With five pieces, two
  // viewers, two view settings and two panels they make 120 showings.
  for (const Kind& kind : {Kind{0, false}, Kind{7, false}, Kind{0, true}}) {
    Combat_Replay_Id = kind.replay;
    Combat_Is_Simulation = kind.simulation;
    for (std::int32_t id : {ship_piece, planet_piece, unit_piece, ground_piece, stranger_piece})
      for (std::uint16_t viewer : {1, 2})
        for (bool full_view : {false, true}) {
          TDC_Report_CombatPiece_Space_Top space(nullptr, nullptr);
          TDC_Report_CombatPiece_Ground_Top ground(nullptr, nullptr);
          for (TDC_Report_CombatPiece_Top* panel :
               {static_cast<TDC_Report_CombatPiece_Top*>(&space),
                static_cast<TDC_Report_CombatPiece_Top*>(&ground)}) {
            panel->Set_Object(viewer, full_view, 0, id);
            Drawn(*panel);
            // 300 ms is past the refresh interval, so the timer's path is exercised as well as the
            // direct Refresh below.
            panel->Timer_Step(300);
            panel->Refresh();
          }
        }
  }
  // Index 1 is the viewing empire 1, and the design belongs to empire 2. Merely looking at the
  // piece must not count as having seen the design.
  EXPECT_EQ(design->Seen_Turns[1], 0) << "the viewer's sighting is not stamped";
  EXPECT_TRUE(Combat_Top_Game_Bytes() == before);
}

}  // namespace
