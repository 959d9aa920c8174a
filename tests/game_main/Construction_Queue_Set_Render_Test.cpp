// The construction queue set window on the real backend offscreen over a
// shipped game: a design heading, a selected design row and a queue row
// drawn where the window's layout puts them; and the main screen opening
// the window on the selected homeworld through the construction key.
#include <SDL.h>

#include <memory>

#include "Main_Screen_World.h"
#include "core/Global.h"
#include "core/MachineOptions.h"
#include "empire/ConstructionQueue.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/SpaceLst.h"
#include "game/main/DC_Main_Host.h"
#include "game/main/DC_Main_Orders_Panel.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "platform/Input_Events.h"
#include "support/Render_Test.h"
#include "support/Shipped_Game.h"
#include "ui/toolkit/DC_List.h"
#include "ui/windows/management/DC_Dlg_Construction_Queue_Set.h"
#include "ui/windows/management/DC_Dlg_Select_Queue_Type.h"

namespace {

using TCQS_Drawn_Window = TDC_Dlg_Construction_Queue_Set;

// The window needs a form to report to; these empty overrides let it be drawn alone, without a
// main screen reacting to its calls.
struct TCQS_Form : THost_Form {
  void Simple_Main_Drawing_Sequence() override {}
  void Launch_Zoom_Dlg(const std::string&) override {}
  void Full_Window_Opened() override {}
  void Full_Window_Closed() override {}
};

// The main screen's host handing out the selected object.
class TCQS_Selected_Object_Host : public TDC_Main_Host {
 public:
  using TDC_Main_Host::TDC_Main_Host;
  // Both vectors are replaced, not appended to, so the answer is one kind and one id at the same
  // position. Object has to be set before the screen asks, since it starts at 0.
  void Get_Ship_List_Selection(std::vector<std::int32_t>& kinds,
                               std::vector<std::int32_t>& ids) override {
    kinds.assign(1, Selected_Object_Item);
    ids.assign(1, Object);
  }
  std::int32_t Object = 0;
};

// Each test gets a shipped game with empire 1 as the current player and an offscreen framework of
// 1024 by 768. The display object is created on the framework's device and loads the basic and
// empire pictures, because the windows draw with them. Without OpenGL the test is skipped with dx
// still null, which is why TearDown checks it.
class Construction_Queue_Set_Render : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(New_Shipped_Game(11, 2, 1));
    Current_Empire_Number = 1;
    Home = Home_Planet_Id(1);
    framework = std::make_unique<Render_Test_Framework>(1024, 768);
    if (!framework->dx) GTEST_SKIP() << "no offscreen OpenGL: " << framework->failure;
    Create_Display_Object(*framework->dx);
    Display_Object->Load_Basic_Bitmaps(false);
    Display_Object->Load_Empire_Bitmaps();
    Text_Drawing_Enabled = true;
  }
  // The order matters: the second test installs a host built on the framework's device and form,
  // so a plain test host replaces it before the display object and then the framework are freed.
  void TearDown() override {
    Install_Host(std::make_unique<TTest_Host>(Reports()));
    if (framework && framework->dx) Free_Display_Object();
    framework.reset();
    Current_Empire_Number = 0;
  }

  std::unique_ptr<Render_Test_Framework> framework;
  std::int32_t Home = 0;
};

TEST_F(Construction_Queue_Set_Render, AHeadingADesignRowAndAQueueRowWhereTheLayoutPutsThem) {
  // The window takes its item kind from this option when a queue is set, so it is written first; 2
  // lists ship and base designs.
  Empire_List->Get_Empire(1)->Get_Options().Queue_Set_Setting = 2;
  TCQS_Form form;
  TCQS_Drawn_Window window(framework->dx.get(), &form);
  window.Set_Name_At_Position(TCQS_Drawn_Window::Window_Name, 0, 0, false);
  window.Set_Visible(true);
  window.Set_Single_Construction_Queue(Home);
  EXPECT_NE(window.f_background, nullptr) << "the window's background picture";
  EXPECT_NE(TDC_Dlg_Select_Queue_Type(framework->dx.get(), &form).f_background, nullptr)
      << "the type name dialog's";
  TDC_List& items = window.Items_List();
  ASSERT_GE(items.Get_Item_Count(), 2);
  // Headings carry an empty key. Row 1 is a heading here, so row 2 is the first design and can be
  // selected and added.
  ASSERT_TRUE(items.Get_Item_Key(1).empty()) << "the heading of the first design type";
  items.Set_Selected_Index(2);
  window.Panel_Button_Clicked(TCQS_Drawn_Window::Add_Button);
  ASSERT_EQ(window.Queue_List().Get_Item_Count(), 1);
  // A row's key is a number in text form, which Item_Id turns into the id of the design.
  const std::int32_t design = window.Item_Id(std::stoi(items.Get_Item_Key(2)));
  window.Drawpage();
  framework->dx->Flip3D();
  const TPng_Picture frame = framework->Frame();
  Write_Png_File(::testing::TempDir() + "construction_queue_set.png", frame);

  // The heading row (40 high at the list's top): its grey bar from 4 to 2
  // pixels above the row's middle, ending 4 pixels before the row's end.
  const int heading_middle =
      TCQS_Drawn_Window::Lists_Top + TCQS_Drawn_Window::Heading_Row_Height / 2;
  constexpr std::uint32_t Grey = 0x969696;
  // With a row of 40 the middle lies 20 below the list's top. The sample 3 above it falls inside
  // the bar, while the samples 2 below and 6 above fall outside and must not be grey.
  EXPECT_EQ(Render_Pixel(frame, 300, heading_middle - 3), Grey);
  EXPECT_NE(Render_Pixel(frame, 300, heading_middle + 2), Grey);
  EXPECT_NE(Render_Pixel(frame, 300, heading_middle - 6), Grey);
  // The selected design row below it: its name in the selection colour.
  const int row_top = TCQS_Drawn_Window::Lists_Top + TCQS_Drawn_Window::Heading_Row_Height;
  const std::uint32_t selected = Render_Frame_Colour(TDisplay_Object::Setting_Color_38());
  // Only pixels of exactly the selection colour are counted, and more than 20 suffice, so the
  // check depends on the name being drawn there and not on the exact shape of its letters.
  EXPECT_GT(Render_Count(frame, TCQS_Drawn_Window::Items_Left + 46, row_top,
                         TCQS_Drawn_Window::Items_Left + 340, row_top + 14, selected),
            20);
  EXPECT_EQ(Render_Count(frame, TCQS_Drawn_Window::Items_Left + 46, row_top + 28,
                         TCQS_Drawn_Window::Items_Left + 340, row_top + 66, selected),
            0)
      << "only the name takes the selection colour";
  // The queue row: its name in white at the queue list's top.
  EXPECT_EQ(window.Queue_List().Get_Item_Text(1),
            Vehicle_Design_List->Get_Design_By_Id(design)->Name);
  // The same kind of count for the queue list; the added row is not selected there, so its name is
  // looked for in white.
  EXPECT_GT(Render_Count(frame, TCQS_Drawn_Window::Queue_Left + 46, TCQS_Drawn_Window::Lists_Top,
                         TCQS_Drawn_Window::Queue_Left + 340, TCQS_Drawn_Window::Lists_Top + 14,
                         0xFFFFFF),
            20);
  EXPECT_EQ(Render_Count(frame, TCQS_Drawn_Window::Queue_Left + 46,
                         TCQS_Drawn_Window::Lists_Top + 42, TCQS_Drawn_Window::Queue_Left + 340,
                         TCQS_Drawn_Window::Lists_Top + 80, 0xFFFFFF),
            0)
      << "one row only";
}

TEST_F(Construction_Queue_Set_Render, TheConstructionKeyOpensTheWindowOnTheSelectedHomeworld) {
  // The reference is kept because Install_Host takes the ownership; the test still has to set
  // Object afterwards.
  auto owned_host = std::make_unique<TCQS_Selected_Object_Host>(*framework->dx, framework->form);
  TCQS_Selected_Object_Host& host = *owned_host;
  Install_Host(std::move(owned_host));
  Host().Create_Display_Managers();
  // The test presses Q and expects construction, so the bindings are put back to a known set
  // first.
  Machine_Options->Reset_Key_Bindings(true);
  host.Object = Home;
  TCounting_Host_Form host_form;
  Master_State_Machine = std::make_unique<TMaster_State_Machine>();
  {
    // The inner block destroys the screen before the display managers are freed and the state
    // machine is reset below.
    TDC_Main screen(framework->dx.get(), &host_form, nullptr);
    screen.Set_Name_At_Position("Main Window", 0, 0, false);
    screen.Set_Visible(true);
    Close_Opening_Windows(screen);
    screen.Show_Panels(true);
    screen.Set_Display_Mode(0);
    // The orders panel offers construction for a colonised homeworld (the
    // window tests check that); here it stands for the panel.
    screen.f_panels.Orders_Command_Available = [](int command) { return command == 6; };
    const TSpace_Object& home = *Space_Object_List->Get_Object_By_ID(Home);
    // The current system and sector are set to the homeworld's before the timer runs, so the
    // screen works on the place where the selected object stands.
    Current_System_Number = home.System;
    Current_Sector_Number = home.Sector;
    screen.Timer(10);
    auto* orders = dynamic_cast<TDC_Main_Orders_Panel*>(screen.Panel(5));
    ASSERT_NE(orders, nullptr);
    orders->Show_Page(1);
    EXPECT_EQ(orders->Button_Command(7), 6) << "the first page's seventh button gives construction";
    TInput_Translator translator;
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_q;
    key.key.keysym.scancode = SDL_SCANCODE_Q;
    std::vector<TInput_Event> events;
    translator.Translate(key, events);
    // One SDL event may give several input events; only those of the key-down kind are handed to
    // the screen.
    for (const TInput_Event& e : events)
      if (e.Kind == TInput_Event_Kind::Key_Down) screen.Key_Down(e.Key, e.Shift);
    auto* window =
        dynamic_cast<TCQS_Drawn_Window*>(screen.Open_Window(TCQS_Drawn_Window::Window_Name));
    ASSERT_NE(window, nullptr) << "Q gives the construction order";
    EXPECT_TRUE(window->Is_Single_Mode());
    // The pointers are compared: the window must edit the homeworld's own queue and not a copy of
    // it.
    EXPECT_EQ(window->Edited_Queue(), home.Get_Construction_Queue());
  }
  Host().Free_Display_Managers();
  Master_State_Machine.reset();
}

}  // namespace
