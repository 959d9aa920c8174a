// The star system scene of the media viewer and the benchmark: the display
// managers over the run folder's content, the space box with background
// tiles, the stellar models and the ships, and a frame drawn in the system
// view's order (box, models, then every effect item from far to near).
#include "tools/media_view/System_Scene.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <numbers>

#include "core/Global.h"
#include "core/Lists_WordList.h"
#include "core/MachineOptions.h"
#include "core/Path_Settings.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "gamedata/Datafile_BitmapEffects.h"
#include "gamedata/Datafile_GameSettings.h"
#include "media/Display_Object.h"
#include "media/Texture_List.h"
#include "media/XDX_D3DHelpers.h"
#include "media/XDX_DirectX.h"
#include "media/XDX_Light.h"
#include "media/XFile_List.h"
#include "media/XFile_Object.h"
#include "rules/Datafile_Main_Strings.h"

namespace {

// Sizes and distances in parts of the system radius.
constexpr float Scene_Camera_Distance = 2.1f;
// Together with the distance this puts the eye about 2.39 system radii from the centre, looking
// down at about 29 degrees.
constexpr float Scene_Camera_Height = 1.15f;
// The size that ships are scaled to, and also the height at which they are placed: with a system
// radius of 1000 both are 20.
constexpr float Scene_Ship_Radius = 0.02f;
// The sector whose marker the scene shows.
const std::int32_t Scene_Marked_Location = TGame_Settings::Make_Location(3, -2);
constexpr std::uint8_t Scene_Model_Texture_Group = 3;

struct TScene_Stellar {
  const char* Model;
  const char* Texture;
  float Radius, Orbit, Angle;
};

// The star at the centre, then planets and asteroids on their orbits
// (radius and orbit in parts of the system radius, angle in radians).
constexpr std::array<TScene_Stellar, 7> Scene_Stellar_Models{{
    {"star_sphere.x", "Yellow_Star.bmp", 0.08f, 0, 0},
    {"planet_sphere.x", "Rocky_Planet.bmp", 0.018f, 0.28f, 0.4f},
    {"planet_sphere.x", "Rocky_Planet.bmp", 0.024f, 0.45f, 2.3f},
    {"planet_sphere.x", "Gas_Giant.bmp", 0.05f, 0.68f, 4.1f},
    {"planet_sphere.x", "Gas_Giant.bmp", 0.04f, 0.9f, 5.6f},
    {"asteroid.x", "Asteroid.bmp", 0.01f, 0.58f, 1.2f},
    {"asteroid.x", "Asteroid.bmp", 0.008f, 0.6f, 1.35f},
}};

// The shipped system types' background tiles, on faces the circling camera
// sees.
struct TScene_Background {
  std::uint8_t Face, Row, Column;
  const char* Picture;
};
constexpr std::array<TScene_Background, 5> Scene_Backgrounds{{
    {4, 2, 3, "Background_Glow_01.bmp"},
    {4, 3, 1, "Background_Stars_01.bmp"},
    {5, 2, 2, "Background_Dust_01.bmp"},
    {6, 3, 3, "Background_Stars_02.bmp"},
    {1, 2, 2, "Background_Glow_01.bmp"},
}};

// The ship models of every empire folder of the run folder, in name order.
std::vector<std::string> Scene_Ship_Files(const std::string& run_folder) {
  std::vector<std::string> files;
  std::error_code error;
  // The error code makes a missing empires folder give an empty list here, which Place_Ships then
  // reports.
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(run_folder + "/empires", error)) {
    const std::string name = entry.path().filename().string();
    // The name must be longer than the ending, so a file called just "_cruiser.x" is passed over.
    // No name can have two of these endings, so a file is added once at most.
    for (const char* kind : {"_cruiser.x", "_frigate.x", "_destroyer.x", "_escort.x"})
      if (name.size() > std::strlen(kind) && name.ends_with(kind))
        files.push_back(entry.path().string());
  }
  // Directory order is not fixed; sorting gives the same ship the same model on each run over the
  // same files.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

// Loads nothing; the game's globals are first touched in Build.
TSystem_Scene::TSystem_Scene(TXDirectX& framework, TXOwner_Form& form, std::string run_folder)
    : m_framework(framework), m_form(form), m_run_folder(std::move(run_folder)) {}

TSystem_Scene::~TSystem_Scene() {
  // The models were set up through the model and texture caches, so they go before those caches
  // are freed below.
  m_models.clear();
  // A scene that was not built has set none of the globals and must leave them alone.
  if (!m_built) return;
  System_List.reset();
  Current_System_Number = m_saved_system;
  Free_Model_Cache();
  Free_Texture_Cache();
  Free_Display_Object();
  Free_Bitmap_Effects();
  Free_Game_Settings();
  Machine_Options.reset();
  Path_Settings.reset();
  Game_Root_Folder = m_saved_root;
}

// Fills the scene in the order its parts need: content, space box, background system, models,
// ships. On false, failure holds the reason and the destructor clears what was already made. Draw
// needs a Build that returned true.
bool TSystem_Scene::Build(const TSystem_Scene_Options& options, std::string& failure) {
  if (!Load_Content(failure)) return false;
  // Create_Space_Box takes no detail argument, so the detail has to be stored in the options
  // before the call.
  Machine_Options->Space_Box_Quality = static_cast<std::uint8_t>(options.Space_Box_Detail);
  if (!Display_Object->Create_Space_Box()) {
    failure = "no space box of detail " + std::to_string(options.Space_Box_Detail);
    return false;
  }
  Add_Background_System();
  // System 1 is the one that Add_Background_System has just made, so this cannot come earlier.
  Display_Object->Set_Space_Box_System_Backgrounds(1);
  // Ships are not tried after a stellar model has failed, so the first reason stays in failure.
  return Place_Stellar_Models(failure) && Place_Ships(options.Ships, failure);
}

bool TSystem_Scene::Load_Content(std::string& failure) {
  // Set before anything is loaded, so that the destructor also clears up after a load that stops
  // halfway.
  m_built = true;
  m_saved_root = Game_Root_Folder;
  // Ends in a backslash, the separator also used by the folder names passed to Path_Settings. The
  // old value is saved first and put back by the destructor.
  Game_Root_Folder = m_run_folder + "\\";
  Path_Settings = std::make_unique<TPath_Settings>();
  Machine_Options = std::make_unique<TMachine_Options>();
  // A string table that is already loaded is used as it is. The destructor does not free it, so a
  // later scene finds it again.
  if (!Main_Strings && !Load_Main_Strings_File(m_run_folder + "/data/MainStrings.txt")) {
    failure = "the string table could not be read";
    return false;
  }
  // Positions and sizes are multiples of the system radius; at 0 the whole scene would shrink into
  // its centre.
  if (!Load_Game_Settings() || Game_Settings->System_Radius <= 0) {
    failure = "the game settings could not be read";
    return false;
  }
  m_radius = static_cast<float>(Game_Settings->System_Radius);
  m_centre_x = static_cast<float>(Game_Settings->Grid_Origin_X);
  m_centre_y = static_cast<float>(Game_Settings->Grid_Origin_Y);
  // Comes before the effect textures are loaded and before Place_Ships looks up effects by name.
  if (!Load_System_Bitmap_Effects()) {
    failure = "the system view's bitmap effects could not be read";
    return false;
  }
  Create_Display_Object(m_framework);
  Create_Texture_Cache(m_framework);
  Create_Model_Cache(m_framework, m_form);
  Display_Object->Load_Effect_Textures();
  m_light = std::make_unique<TXDirect3DLight>(m_form, "WDirect3DLight1");
  m_light->Light().dltType = D3DLIGHT_POINT;
  m_light->Light().dvAttenuation0 = 1.0f;
  // Places the light above the star, whose own radius is only 0.08 of the system's, so it lies
  // outside the star's sphere.
  m_light->Light().dvPosition = {m_centre_x, m_centre_y, 0.4f * m_radius};
  m_light->Light().dvRange = std::bit_cast<float>(0x5DCCB70Cu);
  m_light->SetAmbientColor(0x0F0F0F);
  m_light->SetDiffuseColor(0xBFBFBF);
  m_light->SetLightOn(true);
  m_light->Start(m_framework);
  m_light->Update();
  return true;
}

// Turns parts of the system radius into world coordinates. With the centre at 0, 0 and a radius of
// 1000, the input 0.5, -0.25, 0.02 becomes 500, -250, 20.
void TSystem_Scene::Place(TXFile_Object& model, float x, float y, float z) const {
  model.Set_Position_Offset(m_centre_x + x * m_radius, m_centre_y + y * m_radius, z * m_radius);
}

void TSystem_Scene::Add_Background_System() {
  // One system is enough: it exists to carry the background tiles, and it is made the current one.
  System_List = std::make_unique<TSystem_List>();
  System_List->Create_Systems(1);
  m_saved_system = Current_System_Number;
  Current_System_Number = 1;
  for (const TScene_Background& b : Scene_Backgrounds)
    System_List->Get_System(1)->Add_Stellar_Background(
        TStellar_Background_Rec{b.Face, b.Row, b.Column, b.Picture});
}

// Loads each texture the model names and hands the surface numbers back. paths and numbers run
// side by side, so exactly one number must be added per path, in the same order.
void TSystem_Scene::Load_Model_Textures(TXFile_Object& model) {
  std::vector<std::string> paths;
  TWordList kinds, numbers;
  model.Collect_Texture_Names(paths, kinds);
  for (std::size_t i = 0; i < paths.size(); ++i) {
    // The word list counts from 1 while the vector counts from 0, hence the added 1.
    const int slot = Texture_Cache->Load_Texture(paths[i], Scene_Model_Texture_Group,
                                                 kinds.Get_Item(static_cast<std::int32_t>(i) + 1));
    // Load_Texture returns a cache slot, but the model is given surface numbers, so the slot is
    // translated first.
    numbers.Add(static_cast<std::uint16_t>(Texture_Cache->Get_Surface_Index(slot)));
  }
  model.Assign_Textures(paths, numbers);
}

bool TSystem_Scene::Place_Stellar_Models(std::string& failure) {
  for (const TScene_Stellar& s : Scene_Stellar_Models) {
    auto model = std::make_unique<TXFile_Object>(&m_framework, &m_form, nullptr);
    const std::string file = Path_Settings->Get_Game_File("pictures\\models\\", s.Model);
    model->Set_Model(&m_framework, &m_form, file, Path_Settings->Get_Model_Picture(s.Texture), "",
                     0, true, "", "");
    // The radius is checked as well as the slot because the scale below divides by it.
    if (model->f_model_slot <= 0 || model->f_radius <= 0) {
      failure = std::string("the model ") + s.Model + " could not be loaded";
      return false;
    }
    // Fits the model to its wanted size: for a system radius of 1000, the star's 0.08 asks for 80,
    // so a model of radius 4 is scaled by 20.
    const float scale = s.Radius * m_radius / model->f_radius;
    model->Set_Scale(scale, scale, scale);
    // From angle and orbit to a place on the grid plane: orbit 0.28 at angle 0.4 gives about
    // 0.258, 0.109.
    Place(*model, s.Orbit * std::cos(s.Angle), s.Orbit * std::sin(s.Angle), 0);
    model->f_spin_axis = {0, 0, 1};
    model->f_spin_speed = 0.0002f;
    Load_Model_Textures(*model);
    m_models.push_back(std::move(model));
  }
  return true;
}

bool TSystem_Scene::Place_Ships(int count, std::string& failure) {
  const std::vector<std::string> files = Scene_Ship_Files(m_run_folder);
  // A scene with no ships asked for is valid without any ship files.
  if (files.empty() && count > 0) {
    failure = "no ship models in the empire folders";
    return false;
  }
  const auto effect = [](const char* name) {
    return static_cast<std::uint16_t>(Find_Bitmap_Effect(name));
  };
  for (int i = 0; i < count; ++i) {
    auto ship = std::make_unique<TXFile_Object>(&m_framework, &m_form, nullptr);
    // One engine on each side, at -1.5 and 1.5, with a running light twice as far out, at -3 and
    // 3.
    for (float side : {-1.5f, 1.5f}) {
      ship->Add_Engine_Point({side, -10, 0}, {0, -1, 0}, 0x3060FF, 2);
      ship->Add_Light_Point({2 * side, -6, 0.5f});
    }
    ship->Add_Firing_Point({0, 8, 0.5f}, 3150, 450);
    ship->f_engine_glow_effect = effect("Engine Glow");
    ship->f_light_point_effect = effect("Running Light");
    ship->f_firing_flare_effect = effect("Firing Flare");
    // The files are used in turn: with three of them, ship 4 takes file 1 again.
    ship->Set_Model(&m_framework, &m_form, files[std::size_t(i) % files.size()], "", "", 0, true,
                    "", "");
    if (ship->f_model_slot <= 0) {
      failure = "the ship model " + files[std::size_t(i) % files.size()] + " could not be loaded";
      return false;
    }
    // Unlike a stellar model, a ship without a radius is not an error; it just keeps its own
    // scale.
    if (ship->f_radius > 0) {
      const float scale = Scene_Ship_Radius * m_radius / ship->f_radius;
      ship->Set_Scale(scale, scale, scale);
    }
    // Groups of four near the orbits, each ship a little apart.
    const float angle = 0.55f * static_cast<float>(i / 4) + 0.3f;
    // The orbit grows by 0.07 per group and starts again after nine groups, while the angle keeps
    // growing. Ship 6 is number 2 of group 1: angle 0.85, orbit 0.39 and offset 0.07, which places
    // it at about 0.327, 0.293.
    const float orbit = 0.32f + 0.07f * static_cast<float>((i / 4) % 9);
    const float offset = 0.035f * static_cast<float>(i % 4);
    // The offset shifts only x, and the height lifts a scaled ship by its own radius above the
    // grid plane.
    Place(*ship, orbit * std::cos(angle) + offset, orbit * std::sin(angle), Scene_Ship_Radius);
    // Ships of one group differ by 0.2 radians in heading, so they do not stand parallel.
    ship->Set_Heading(angle + 1.0f + 0.2f * static_cast<float>(i % 4));
    Load_Model_Textures(*ship);
    m_models.push_back(std::move(ship));
  }
  return true;
}

// Draws one frame but does not flip it to the screen; that is left to the caller. The elapsed time
// moves only the effects.
void TSystem_Scene::Draw(float camera_turn, double elapsed_milliseconds) {
  TDisplay_Object& d = *Display_Object;
  const float r = m_radius;
  const D3DVECTOR at{m_centre_x, m_centre_y, 0}, up{0, 0, 1};
  // camera_turn is in radians: at 0 the eye is south of the centre, and at a quarter turn it is to
  // the east. Distance and height stay the same all the way round.
  const D3DVECTOR eye{at.x + r * Scene_Camera_Distance * std::sin(camera_turn),
                      at.y - r * Scene_Camera_Distance * std::cos(camera_turn),
                      r * Scene_Camera_Height};
  // The ratio 1 suits a square picture.
  m_framework.SetTransform_Projection(float(std::numbers::pi / 4), 1,
                                      static_cast<float>(Machine_Options->View_Distance));
  m_framework.SetTransform_View(eye, at, up);
  m_framework.SetTransform_World(Identity_Matrix());
  d.Set_Camera(eye, at, up);
  m_framework.ClearViewport(0xFF000000u);
  d.Update_Sector_Grid_States(false);
  d.Draw_Space_Box();
  d.Draw_Sector_Grid();
  d.Draw_Sector_Markers(false, Scene_Marked_Location);
  Draw_Models();
  // Effects advance after the drawing, so a frame shows them as the previous call left them.
  for (const auto& model : m_models) model->Update_Effects(elapsed_milliseconds);
}

// Draws in two passes. The models come first, and then the effect items of all models in one
// common order, because sorting within each model would go wrong where the effects of two ships
// overlap.
void TSystem_Scene::Draw_Models() {
  // Clears the render states left by the space box, grid and markers.
  Display_Object->Force_Default_Render_States();
  for (const auto& model : m_models) {
    // The matrices are brought up to date before the model is drawn with them and before the
    // effect distances are asked for below.
    model->Update_Cached_Matrices();
    model->Draw();
  }
  // Every model's effect items, the farthest first.
  struct TItem {
    TXFile_Object* Model;
    int Number;
    float Distance;
  };
  // The items hold plain pointers into m_models and live only for this call, during which that
  // list does not change.
  std::vector<TItem> items;
  for (const auto& model : m_models)
    for (int n = 1; n <= model->Count_Effect_Items(); ++n)
      items.push_back({model.get(), n, model->Get_Effect_Item_Distance(n)});
  // Distances 5, 9, 9 come out as 9, 9, 5. The stable sort keeps equal items in list order, so
  // they do not swap places from frame to frame.
  std::stable_sort(items.begin(), items.end(),
                   [](const TItem& a, const TItem& b) { return a.Distance > b.Distance; });
  for (const TItem& item : items) item.Model->Draw_Effect_Item(item.Number);
}
