// The design editor and its choosers opened through the main screen's
// window table, each with the values its openers hand it, answering what
// they were closed with.
#include <gtest/gtest.h>

#include <memory>

#include "core/Global.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "game/main/DC_Main_Window_Table.h"
#include "support/Shipped_Game.h"
#include "ui/toolkit/DC_EditText.h"
#include "ui/windows/management/DC_Dlg_Design_Create.h"
#include "ui/windows/management/DC_Dlg_Select_Vehicle_Name.h"
#include "ui/windows/management/DC_Dlg_Select_Vehicle_Size.h"

namespace {

// Opens the design editor and the hull and name choosers by their names in the main screen's
// window table, the way the screen itself would reach them. SetUp starts a game, makes empire 1
// current and registers the windows; Open then looks up a factory, builds the window and hands it
// its opening values. The test drives buttons directly and reads what each window answers. The
// results are chained: the hull picked first feeds the editor, and the design stored there feeds
// the upgrade.
class Design_Windows : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(New_Shipped_Game(19, 2, 1));
    Current_Empire_Number = 1;
    Register_Main_Windows();
  }
  static std::unique_ptr<TDisplay_Class> Open(const char* name,
                                              const TDC_Main_Window_Opening& opening) {
    const TDC_Main_Window_Factory* factory = Find_Main_Window(name);
    EXPECT_NE(factory, nullptr) << name;
    if (!factory) return nullptr;
    std::unique_ptr<TDisplay_Class> window = (*factory)(nullptr, nullptr);
    // Opening values reach a window that derives from TDC_Main_Window; another kind is returned
    // without them.
    if (auto* main_window = dynamic_cast<TDC_Main_Window*>(window.get()))
      main_window->Setup_Opening(opening);
    return window;
  }
  static const TDC_Main_Window& Answers(const std::unique_ptr<TDisplay_Class>& window) {
    // A reference cast throws std::bad_cast for a window of another kind, so a wrong type cannot
    // pass as an empty answer.
    return dynamic_cast<const TDC_Main_Window&>(*window);
  }
};

TEST_F(Design_Windows, EachOpensWithItsValuesAndAnswersItsResult) {
  auto size_window = Open(TDC_Dlg_Select_Vehicle_Size::Window_Name, {{1}, {}});
  auto& sizes = dynamic_cast<TDC_Dlg_Select_Vehicle_Size&>(*size_window);
  ASSERT_NE(sizes.Get_Size_Id(), 0);
  sizes.Button_Clicked(TDC_Dlg_Select_Vehicle_Size::Accept_Button_Name);
  EXPECT_EQ(Answers(size_window).Answer(), 2);
  EXPECT_EQ(Answers(size_window).Answer_Value(1), sizes.Get_Size_Id());
  EXPECT_EQ(Answers(size_window).Answer_Value(2), sizes.Get_Size_Level());

  auto name_window = Open(TDC_Dlg_Select_Vehicle_Name::Window_Name, {});
  auto& names = dynamic_cast<TDC_Dlg_Select_Vehicle_Name&>(*name_window);
  names.Edit_Box().Set_Text(" Warden ");
  names.Button_Clicked(TDC_Dlg_Select_Vehicle_Name::Accept_Button_Name);
  EXPECT_EQ(Answers(name_window).Answer(), 2);
  EXPECT_EQ(Answers(name_window).Answer_Text(1), "Warden");

  // Copied out of the chooser so that the editor opens on the hull just accepted.
  const std::int32_t size = sizes.Get_Size_Id(), level = sizes.Get_Size_Level();
  auto new_window = Open(TDC_Dlg_Design_Create::Window_Name, {{1, 1, size, level}, {}});
  auto& editor = dynamic_cast<TDC_Dlg_Design_Create&>(*new_window);
  EXPECT_EQ(editor.Get_Design().Vehicle_Size_Id, size);
  editor.Get_Design().Name = "Warden";
  // Stored by hand because the editor is then cancelled; the upgrade below needs a design id that
  // exists in the list.
  const std::int32_t id = Vehicle_Design_List->Add_Design_Copy(editor.Get_Design());
  editor.Press_Bottom_Button(TDC_Dlg_Design_Create::Cancel_Name);
  EXPECT_EQ(Answers(new_window).Answer(), 2);

  auto upgrade_window = Open(TDC_Dlg_Design_Create::Window_Name, {{2, id, 1, 0, 0}, {}});
  auto& upgrade = dynamic_cast<TDC_Dlg_Design_Create&>(*upgrade_window);
  // rfind at position 0 is a prefix test: the upgrade's name must be "Warden", a space and
  // something more.
  EXPECT_EQ(upgrade.Get_Design().Name.rfind("Warden ", 0), 0u) << upgrade.Get_Design().Name;
  EXPECT_NE(upgrade.Get_Design().Name, "Warden");
  Vehicle_Design_List->Delete_Design(id);
}

}  // namespace
