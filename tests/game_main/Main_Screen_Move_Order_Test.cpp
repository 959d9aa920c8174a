// A move order given through the main screen offscreen with synthetic SDL
// events in a game from the shipped content: a ship is selected, the move
// key pressed and a sector clicked; the prompt shows, the order is appended
// and, turn by turn, the ship's draw object reaches the sector.
#include <SDL.h>

#include <cmath>
#include <memory>

#include "Main_Screen_World.h"
#include "core/Global.h"
#include "display/Draw_Object_List.h"
#include "galaxy/ShpOrder.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "galaxy/SpaceObject_Ship.h"
#include "game/main/DC_Main_Host.h"
#include "game/main/DC_Main_Quadrant_Map.h"
#include "gamedata/Datafile_GameSettings.h"
#include "platform/Display_Matrices.h"
#include "platform/Input_Events.h"
#include "rules/Datafile_Main_Strings.h"
#include "support/Shipped_Game.h"
#include "turn/Execordr_Loop.h"

namespace {

constexpr std::int32_t Move_Order_Seed = 47;

// The main screen's host handing out one selected ship.
class TSelected_Ship_Host : public TDC_Main_Host {
 public:
  using TDC_Main_Host::TDC_Main_Host;
  void Get_Ship_List_Selection(std::vector<std::int32_t>& kinds,
                               std::vector<std::int32_t>& ids) override {
    kinds.assign(Ship ? 1 : 0, Selected_Object_Item);
    ids.assign(Ship ? 1 : 0, Ship);
  }
  std::int32_t Ship = 0;
};

class Main_Screen_Move_Order : public TShipped_Game_Test {
 protected:
  static void SetUpTestSuite() { Start_Shipped_Model(std::make_unique<TTest_Host>(Reports())); }

  // One frame as the main form draws it: the timer, the camera, the point
  // under the mouse on the plane, then the 3-D pass and the page.
  static void Frame(TDC_Main& screen, TXDirectX& dx, double elapsed) {
    screen.Timer(elapsed);
    TDisplay_Object& o = *Display_Object;
    TCamera_View view;
    view.Camera_Mode = o.f_view_mode;
    view.View_Distance = o.f_camera_distance;
    view.View_X = o.f_camera_x;
    view.View_Y = o.f_camera_y;
    view.View_Z = o.f_camera_y_offset;
    view.View_Angle = o.f_camera_angle;
    view.Target_Y = o.f_camera_look_offset.y;
    view.Centre_X = static_cast<float>(Game_Settings->Grid_Origin_X);
    view.Centre_Y = static_cast<float>(Game_Settings->Grid_Origin_Y);
    const TCamera_Place place = Camera_For_Mode(view);
    o.Set_Camera(place.Eye, place.At, place.Up);
    dx.SetTransform_View(place.Eye, place.At, place.Up);
    dx.ClearViewport(0xFF000000u);
    if (Succeeded(dx.Device().BeginScene())) {
      screen.Draw_Objects();
      dx.Device().EndScene();
    }
    screen.Drawpage();
    dx.Flip3D();
  }
  // How many pixels of the band across the middle of the screen differ.
  static int Band_Difference(const TPng_Picture& a, const TPng_Picture& b, int top, int bottom) {
    int differing = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = 312; x < 712; ++x) {
        const std::size_t i = std::size_t(y) * std::size_t(a.Width) + std::size_t(x);
        if (Render_Channel_Difference(a.Pixels[i], b.Pixels[i]) > 40) ++differing;
      }
    return differing;
  }
  // The events the SDL event as the main form routes them.
  static void Send(TInput_Translator& translator, TDC_Main& screen, const SDL_Event& event) {
    std::vector<TInput_Event> events;
    translator.Translate(event, events);
    for (const TInput_Event& e : events) {
      switch (e.Kind) {
        case TInput_Event_Kind::Mouse_Down:
          screen.Mouse_Down(e.Button, e.Shift, e.X, e.Y);
          break;
        case TInput_Event_Kind::Mouse_Up:
          screen.Mouse_Up(e.Button, e.Shift, e.X, e.Y);
          break;
        case TInput_Event_Kind::Mouse_Move:
          screen.Mouse_Move(e.Shift, e.X, e.Y);
          break;
        case TInput_Event_Kind::Key_Down:
          screen.Key_Down(e.Key, e.Shift);
          break;
        case TInput_Event_Kind::Key_Press:
          screen.Key_Press(e.Character);
          break;
        default:
          break;
      }
    }
    Display_Object->f_mouse_x = translator.Mouse_X();
    Display_Object->f_mouse_y = translator.Mouse_Y();
  }
  // A screen point over the sector, found by moving the pointer over the
  // screen; false when the sector is not in view.
  static bool Point_Over(std::int32_t location, int& x, int& y) {
    TDisplay_Object& o = *Display_Object;
    for (y = 0; y < 768; y += 8)
      for (x = 0; x < 1024; x += 8) {
        o.f_mouse_x = x;
        o.f_mouse_y = y;
        o.Update_Mouse_World_Z0();  // as the screen's 3-D pass finds it
        o.Update_Sector_Grid_States(false);
        if (o.f_hover_location == location) return true;
      }
    return false;
  }
};

TEST_F(Main_Screen_Move_Order, Select_Press_Move_Click_A_Sector_And_The_Ship_Gets_There) {
  ASSERT_TRUE(New_Shipped_Game(Move_Order_Seed, 2, 1));
  // The first turn runs headless up to the person's orders.
  Master_State_Machine = std::make_unique<TMaster_State_Machine>();
  Master_State_Machine->Set_State(Master_State::First_Turn);
  for (int frame = 0; frame < 50000; ++frame) {
    Execute_Orders_Timer(100);
    Master_State_Machine->Apply_Pending_State();
    if (Master_State_Machine->Get_Current_State() == Master_State::Giving_Orders &&
        Master_State_Machine->Get_Pending_State() == 0 && !Movement_Loop_Active)
      break;
  }
  Render_Test_Framework framework(1024, 768);
  if (!framework.dx) GTEST_SKIP() << "no offscreen OpenGL: " << framework.failure;
  Create_Display_Object(*framework.dx);
  auto owned_host = std::make_unique<TSelected_Ship_Host>(*framework.dx, framework.form);
  TSelected_Ship_Host& host = *owned_host;
  Install_Host(std::move(owned_host));
  Host().Create_Display_Managers();
  Machine_Options->Reset_Key_Bindings(true);
  TCounting_Host_Form host_form;
  {
    TDC_Main screen(framework.dx.get(), &host_form, nullptr);
    screen.Set_Name_At_Position("Main Window", 0, 0, false);
    screen.Set_Visible(true);
    Close_Opening_Windows(screen);
    screen.Show_Panels(true);
    screen.Set_Display_Mode(0);
    screen.f_panels.Orders_Command_Available = [](int command) { return command == 1; };
    ASSERT_EQ(Current_Empire_Number, 1);
    // A ship of the person's at the home planet, three sectors a turn.
    const TSpace_Object* home = Space_Object_List->Get_Object_By_ID(Home_Planet_Id(1));
    ASSERT_NE(home, nullptr);
    TShip built;
    built.Owner = 1;
    built.System = home->System;
    built.Sector = home->Sector;
    const std::int32_t id = Space_Object_List->Add_Object(built);
    auto& ship = dynamic_cast<TShip&>(*Space_Object_List->Get_Object_By_ID(id));
    ship.Movement_Maximum = ship.Movement_Left = 3;
    Host().Rebuild_System_View();
    ship.Get_Orders()->Clear();
    Current_System_Number = ship.System;
    Current_Sector_Number = ship.Sector;
    host.Ship = ship.Id;
    Display_Object->Set_Default_Values();
    Frame(screen, *framework.dx, 10);
    ASSERT_TRUE(Draw_Object_List);
    ASSERT_NE(Draw_Object_List->Find_By_Space_Object(ship.Id), nullptr);

    const std::int32_t start = ship.Sector;
    const std::int32_t target = start + 2;  // two sectors along the row
    int x = 0, y = 0;
    ASSERT_TRUE(Point_Over(target, x, y));
    TInput_Translator translator;
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = x;
    motion.motion.y = y;
    Send(translator, screen, motion);
    Frame(screen, *framework.dx, 0);
    const TPng_Picture before = framework.Frame();
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_m;
    key.key.keysym.scancode = SDL_SCANCODE_M;
    Send(translator, screen, key);
    EXPECT_EQ(screen.f_pending_input, 1);
    EXPECT_EQ(screen.f_order_prompt, Main_Strings_Text(Sec::GameTactCommands, 1));
    Frame(screen, *framework.dx, 0);
    const int prompt_y = screen.Panel(2)->f_top + screen.Panel(2)->Get_Height() + 20;
    EXPECT_GT(Band_Difference(before, framework.Frame(), prompt_y - 8, prompt_y + 8), 50)
        << "the prompt is drawn under the button panel";
    EXPECT_EQ(Band_Difference(before, framework.Frame(), prompt_y + 30, prompt_y + 60), 0);
    ASSERT_EQ(Display_Object->f_hover_location, target);
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = x;
    press.button.y = y;
    Send(translator, screen, press);
    press.type = SDL_MOUSEBUTTONUP;
    Send(translator, screen, press);
    EXPECT_EQ(screen.f_pending_input, 0);
    EXPECT_TRUE(screen.f_order_prompt.empty());
    EXPECT_EQ(Current_Sector_Number, start) << "the click answered the question only";

    // Turn-based, the order runs at once: over the next frames the ship
    // and its draw object arrive.
    const TGame_Point goal = Game_Settings->Get_Location_Position(target);
    for (int frame = 0; frame < 2000 && ship.Sector != target; ++frame)
      Frame(screen, *framework.dx, 50);
    EXPECT_EQ(ship.Sector, target);
    for (int frame = 0; frame < 200; ++frame) Frame(screen, *framework.dx, 50);
    const TDraw_Object* drawn = Draw_Object_List->Find_By_Space_Object(ship.Id);
    ASSERT_NE(drawn, nullptr);
    EXPECT_NEAR(drawn->Position.x, goal.X, 1.0);
    EXPECT_NEAR(drawn->Position.y, goal.Y, 1.0);
  }
  Host().Free_Display_Managers();
  Install_Host(std::make_unique<TTest_Host>(Reports()));
  Free_Display_Object();
  Master_State_Machine.reset();
}

}  // namespace

namespace {

// The starting camera shows the home system above the lower panels; every
// planet in view there, clicked at the screen point of its centre, selects
// its own sector; and after the camera left the system a click on it in the
// mini-map brings it back.
TEST_F(Main_Screen_Move_Order, A_Click_On_A_Planets_Middle_Selects_The_Planets_Sector) {
  ASSERT_TRUE(New_Shipped_Game(Move_Order_Seed, 2, 1));
  Render_Test_Framework framework(1024, 768);
  if (!framework.dx) GTEST_SKIP() << "no offscreen OpenGL: " << framework.failure;
  // The main form's projection, which the screen's pick ray assumes.
  framework.dx->SetTransform_Projection(0.7853982f, 1.0f,
                                        static_cast<float>(Machine_Options->View_Distance));
  Create_Display_Object(*framework.dx);
  Install_Host(std::make_unique<TSelected_Ship_Host>(*framework.dx, framework.form));
  Host().Create_Display_Managers();
  Display_Object->Load_Effect_Textures();  // as the staged loading does: the markers' pictures
  TCounting_Host_Form host_form;
  {
    TDC_Main screen(framework.dx.get(), &host_form, nullptr);
    screen.Set_Name_At_Position("Main Window", 0, 0, false);
    screen.Set_Visible(true);
    Close_Opening_Windows(screen);
    screen.Show_Panels(true);
    screen.Set_Display_Mode(0);
    Current_Empire_Number = 1;
    const TSpace_Object* home = Space_Object_List->Get_Object_By_ID(Home_Planet_Id(1));
    ASSERT_NE(home, nullptr);
    Current_System_Number = home->System;
    Host().Rebuild_System_View();
    Display_Object->Set_Default_Values();
    Display_Object->Set_Default_Values();
    Frame(screen, *framework.dx, 10);
    D3DMATRIX world, view, projection, viewport;
    Display_Object->Get_Transforms(world, view, projection, viewport);
    world = Identity_Matrix();  // the last model drawn left its own
    // The starting camera shows the system's centre between the button
    // panel and the lower panels.
    double sx = 0, sy = 0;
    ASSERT_TRUE(TDisplay_Object::Project_Point(
        world, view, projection, viewport,
        D3DVECTOR{float(Game_Settings->Grid_Origin_X), float(Game_Settings->Grid_Origin_Y), 0}, sx,
        sy));
    const double upper_top = screen.Panel(2)->f_top + screen.Panel(2)->Get_Height();
    const double upper_bottom = screen.Panel(3)->f_top;
    EXPECT_GT(sy, upper_top + (upper_bottom - upper_top) / 4);
    EXPECT_LT(sy, upper_bottom - (upper_bottom - upper_top) / 4);
    TInput_Translator translator;
    int clicked = 0;
    for (int n = 1; n <= Space_Object_List->Get_Count(); ++n) {
      const TSpace_Object* planet = Space_Object_List->Get_Object_By_Index(n);
      if (!planet || planet->System != home->System ||
          planet->Get_Kind() != Space_Object_Kind::Planet)
        continue;
      const TDraw_Object* drawn = Draw_Object_List->Find_By_Space_Object(planet->Id);
      ASSERT_NE(drawn, nullptr);
      if (!TDisplay_Object::Project_Point(world, view, projection, viewport, drawn->Position, sx,
                                          sy) ||
          sy <= upper_top || sy >= upper_bottom)
        continue;
      SCOPED_TRACE(planet->Get_Name());
      Current_Sector_Number = 0;
      SDL_Event event{};
      event.type = SDL_MOUSEMOTION;
      event.motion.x = int(std::lround(sx));
      event.motion.y = int(std::lround(sy));
      Send(translator, screen, event);
      Frame(screen, *framework.dx, 0);
      const TPng_Picture unselected = framework.Frame();
      event = SDL_Event{};
      event.type = SDL_MOUSEBUTTONDOWN;
      event.button.button = SDL_BUTTON_LEFT;
      event.button.x = int(std::lround(sx));
      event.button.y = int(std::lround(sy));
      Send(translator, screen, event);
      event.type = SDL_MOUSEBUTTONUP;
      Send(translator, screen, event);
      EXPECT_EQ(Current_Sector_Number, planet->Sector)
          << TGame_Settings::Get_Location_Text(planet->Sector) << " clicked at " << sx << ", "
          << sy;
      // The selection marker shows around the planet.
      Frame(screen, *framework.dx, 0);
      const TPng_Picture selected = framework.Frame();
      int marked = 0;
      for (int y = int(sy) - 30; y <= int(sy) + 30; ++y)
        for (int x = int(sx) - 30; x <= int(sx) + 30; ++x) {
          if (x < 0 || y < 0 || x >= selected.Width || y >= selected.Height) continue;
          const std::size_t i = std::size_t(y) * std::size_t(selected.Width) + std::size_t(x);
          if (Render_Channel_Difference(selected.Pixels[i], unselected.Pixels[i]) > 40) ++marked;
        }
      EXPECT_GT(marked, 20) << "the selected sector's marker";
      ++clicked;
    }
    EXPECT_GE(clicked, 3) << "the home system's planets are in view";

    // The camera leaves the system; a click on it in the mini-map brings it
    // back into view.
    const auto centre_row = [&] {
      Frame(screen, *framework.dx, 10);
      Display_Object->Get_Transforms(world, view, projection, viewport);
      world = Identity_Matrix();
      double cx = 0, cy = 0;
      const bool seen = TDisplay_Object::Project_Point(
          world, view, projection, viewport,
          D3DVECTOR{float(Game_Settings->Grid_Origin_X), float(Game_Settings->Grid_Origin_Y), 0},
          cx, cy);
      return seen ? cy : -1.0;
    };
    Display_Object->f_camera_look_offset.y = 400;
    const double away = centre_row();
    EXPECT_TRUE(away < upper_top || away > upper_bottom) << away;
    TDC_Main_Quadrant_Map& map = *screen.f_quadrant_map;
    const RECT area = map.Map_Area();
    int map_x = -1, map_y = -1;
    for (int y = area.top; y < area.bottom && map_x < 0; ++y)
      for (int x = area.left; x < area.right && map_x < 0; ++x)
        if (map.Nearest_Explored_System(x, y) == home->System) {
          map_x = x;
          map_y = y;
        }
    ASSERT_GE(map_x, 0) << "the home system is on the mini-map";
    map.Handle_Mouse_Down(0, 0, map_x, map_y);
    EXPECT_EQ(Current_System_Number, home->System);
    const double back = centre_row();
    EXPECT_GT(back, upper_top);
    EXPECT_LT(back, upper_bottom);
  }
  Host().Free_Display_Managers();
  Install_Host(std::make_unique<TTest_Host>(Reports()));
  Free_Display_Object();
}

}  // namespace
