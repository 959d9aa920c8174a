// The object reports' bottom panels on a real display: each tab loads its
// own picture of the panel's size under the panel's surface name (the
// unit group's, the unit's and the combat-piece twins' too), and a surface
// loss brings back the picture that was loaded, and only that.
#include <gtest/gtest.h>

#include "DC_Controls_Screen.h"
#include "core/Path_Settings.h"
#include "media/XDX_DrawSurface.h"
#include "ui/reports/DC_Report_Combatant_Bottom.h"
#include "ui/reports/DC_Report_Fleet_Bottom.h"
#include "ui/reports/DC_Report_Planet_Bottom.h"
#include "ui/reports/DC_Report_Ship_Bottom.h"
#include "ui/reports/DC_Report_UnitGroup_Bottom.h"
#include "ui/reports/DC_Report_Unit_Bottom.h"

namespace {

using Report_Bottoms_Screen = DC_Controls::Controls_Screen;

// Walks the tabs of one panel, numbered from 1, while the names count from 0: tab 1 expects
// files[0]. There must be at least as many names as tabs. Every tab is checked twice, once after
// it is selected and once after its surfaces are loaded again, so the reload has to remember the
// current tab's picture. T::Class supplies the surface name's beginning, which lets one check
// serve every panel type.
template <typename T>
void Check_Tab_Pictures(T& bottom, int tabs, const std::vector<std::string>& files) {
  for (int tab = 1; tab <= tabs; ++tab) {
    SCOPED_TRACE(std::string(T::Class) + " tab " + std::to_string(tab));
    bottom.Select_Tab(tab);
    const TXDirectDrawSurface* background = bottom.Background();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->Image,
              Path_Settings->Get_Game_File("pictures\\ui\\", files[std::size_t(tab - 1)]));
    // Finding the text at position 0 checks only how the name begins; whatever follows it is left
    // open.
    EXPECT_EQ(background->Name().rfind(std::string(T::Class) + "_f_dds_Background", 0), 0u);
    // The path is copied because the reload may replace the surface. The old pointer is not used
    // after it; Background is asked again.
    const std::string file = background->Image;
    ASSERT_TRUE(bottom.Load_Surfaces());
    ASSERT_NE(bottom.Background(), nullptr);
    EXPECT_EQ(bottom.Background()->Image, file) << "the same picture comes back";
  }
}

// The panels are built directly on the display, with no parent and no report shown. They hold no
// object's portrait, so a portrait found after the reloads could only have come from the reload
// itself.
TEST_F(Report_Bottoms_Screen, EachTabLoadsItsPictureAndAReloadBringsBackTheSame) {
  TDC_Report_Planet_Bottom planet(f->dx.get(), nullptr);
  Check_Tab_Pictures(planet, 6,
                     {"Dlg_Report_Planet_Surface.bmp", "Dlg_Report_Planet_Races.bmp",
                      "Dlg_Report_Planet_Construction.bmp", "Dlg_Report_Planet_Facilities.bmp",
                      "Dlg_Report_Planet_Cargo.bmp", "Dlg_Report_Planet_Abilities.bmp"});
  EXPECT_TRUE(planet.Race_Portraits().empty()) << "no portrait is made up by a reload";
  EXPECT_EQ(planet.Surface_Picture(), nullptr) << "nor a surface picture";
  TDC_Report_Ship_Bottom ship(f->dx.get(), nullptr);
  Check_Tab_Pictures(ship, 6,
                     {"Dlg_Report_Ship_Damage.bmp", "Dlg_Report_Ship_Orders.bmp",
                      "Dlg_Report_Ship_Construction.bmp", "Dlg_Report_Ship_Components.bmp",
                      "Dlg_Report_Ship_Cargo.bmp", "Dlg_Report_Ship_Abilities.bmp"});
  EXPECT_EQ(ship.Portrait(), nullptr) << "nor a ship portrait";
  TDC_Report_Fleet_Bottom fleet(f->dx.get(), nullptr);
  Check_Tab_Pictures(
      fleet, 5,
      {"Dlg_Report_Fleet_Ships.bmp", "Dlg_Report_Fleet_TF.bmp", "Dlg_Report_Fleet_FormationA.bmp",
       "Dlg_Report_Fleet_FormationD.bmp", "Dlg_Report_Fleet_Transit.bmp"});
  EXPECT_EQ(fleet.Portrait_Count(), 0u);
  // One list serves both twins: the space and the ground panel must load the same five pictures,
  // though each under its own class name.
  const std::vector<std::string> piece_pictures{
      "Dlg_Report_Combat_Piece_Damage.bmp", "Dlg_Report_Combat_Piece_Targeting.bmp",
      "Dlg_Report_Combat_Piece_Cargo.bmp", "Dlg_Report_Combat_Piece_Abilities.bmp",
      "Dlg_Report_Combat_Piece_Status.bmp"};
  TDC_Report_CombatPiece_Space_Bottom space_piece(f->dx.get(), nullptr);
  Check_Tab_Pictures(space_piece, 5, piece_pictures);
  TDC_Report_CombatPiece_Ground_Bottom ground_piece(f->dx.get(), nullptr);
  Check_Tab_Pictures(ground_piece, 5, piece_pictures);
  EXPECT_EQ(ground_piece.Portrait(), nullptr) << "no portrait is made up by a reload";
  TDC_Report_UnitGroup_Bottom group(f->dx.get(), nullptr);
  Check_Tab_Pictures(group, 3,
                     {"Dlg_Report_UnitGroup_Units.bmp", "Dlg_Report_UnitGroup_Orders.bmp",
                      "Dlg_Report_UnitGroup_Abilities.bmp"});
  TDC_Report_Unit_Bottom unit(f->dx.get(), nullptr);
  Check_Tab_Pictures(unit, 3,
                     {"Dlg_Report_Unit_Damage.bmp", "Dlg_Report_Unit_Components.bmp",
                      "Dlg_Report_Unit_Abilities.bmp"});
  // The message is built only when the check fails, so front is never called on an empty list.
  EXPECT_TRUE(reports.empty()) << reports.front();
}

}  // namespace
