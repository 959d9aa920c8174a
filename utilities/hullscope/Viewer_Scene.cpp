// The viewer's scene: starting the display, loading and placing the ship
// set's models, and drawing every frame with its overlays and text.
#include "utilities/hullscope/Viewer_Scene.h"

#include <SDL.h>

#include <functional>

#include "core/GameStringUtilities.h"
#include "core/Global_Formats.h"
#include "gamedata/Datafile_BitmapEffects.h"
#include "media/Texture_List.h"
#include "media/XDX_D3DHelpers.h"
#include "media/XFile_List.h"
#include "platform/Font_Registry.h"
#include "platform/Game_Files.h"
#include "rules/Datafile_Main_Strings.h"
#include "utilities/hullscope/Viewer_Camera.h"
#include "utilities/hullscope/Viewer_Overlays.h"
#include "utilities/hullscope/Viewer_Placement.h"
#include "utilities/hullscope/Viewer_Text.h"

namespace {

// Builds and runs the viewer's 3-D scene on a framework, a form and a point light that share one
// SDL display device. Start reads the class file first and touches the display only when the file
// holds a ship set; it then creates the texture and model caches, gives the effects their textures
// and places one model per class. Draw_Frame then animates, sets the camera, draws ground, models
// and marks, lays the text on top and flips. Keys travel apart from this: an SDL event watch
// gathers them in m_pressed and Poll_Keys hands them over. Without a display m_framework stays
// null, which the public calls test.
constexpr const char* Scene_Light_Name = "WDirect3DLight1";
constexpr const char* Scene_Effects_File = "BitmapEffects_Combat.txt";
constexpr std::uint8_t Scene_Effect_Group = 1;
constexpr std::uint8_t Scene_Texture_Group = 1;
// 200 per cent of each channel: the models drawn in full ambient light.
constexpr std::uint32_t Scene_Brightness = 0x00C8C8C8;
// Milliseconds that must gather before Animate_Models moves the models on.
constexpr double Scene_Animation_Step = 30;
// The field of view is in radians, here 45 degrees. What lies nearer than 1 or farther than 2000
// units from the eye is cut off.
constexpr float Scene_Far_Plane = 2000, Scene_Near_Plane = 1, Scene_Field_Of_View = 0.7853982f;

// Pairs an SDL key with its virtual-key code, for the keys that the letter and digit ranges of
// Scene_Key_Of do not cover.
struct TScene_Key_Code {
  SDL_Keycode Sdl;
  int Key;
};
constexpr TScene_Key_Code Scene_Key_Codes[] = {
    {SDLK_ESCAPE, Viewer_Key::Escape},      {SDLK_LEFT, Viewer_Key::Left},
    {SDLK_RIGHT, Viewer_Key::Right},        {SDLK_UP, Viewer_Key::Up},
    {SDLK_DOWN, Viewer_Key::Down},          {SDLK_KP_PLUS, Viewer_Key::Pad_Plus},
    {SDLK_KP_MINUS, Viewer_Key::Pad_Minus}, {SDLK_F1, Viewer_Key::F1},
    {SDLK_F2, Viewer_Key::F1 + 1},          {SDLK_F3, Viewer_Key::F1 + 2},
    {SDLK_F4, Viewer_Key::F1 + 3},          {SDLK_F5, Viewer_Key::F5},
    {SDLK_MINUS, Viewer_Key::Minus},        {SDLK_PERIOD, Viewer_Key::Full_Stop},
    {SDLK_BACKQUOTE, Viewer_Key::Tilde},    {SDLK_SPACE, Viewer_Key::Space},
    {SDLK_BACKSPACE, Viewer_Key::Backspace}};

// The virtual-key code of an SDL key; 0 for a key the viewer does not know.
int Scene_Key_Of(SDL_Keycode code) {
  // SDL gives letter keys their lower-case ASCII codes in one unbroken run, so the distance from
  // "a" carries over to the capitals: SDLK_c is 2 past SDLK_a and gives "C". Shift plays no part,
  // as the key code stays the same.
  if (code >= SDLK_a && code <= SDLK_z) return 'A' + (code - SDLK_a);
  if (code >= SDLK_0 && code <= SDLK_9) return '0' + (code - SDLK_0);
  for (const TScene_Key_Code& k : Scene_Key_Codes)
    if (k.Sdl == code) return k.Key;
  // Watch_Keys drops a key that comes back as 0, so no entry of the table may use 0 as its code.
  return 0;
}

// Sets up the framework before its Loaded() call. AutoStart stays off because Start must first
// read the class file and choose mode, driver and device. The model and picture paths set here are
// only a beginning: Start points the two Alt paths at the ship set's own folder.
void Scene_Set_Properties(TXDirectX& dx, const std::string& folder) {
  dx.Program_Folder = folder;
  dx.Name = "DirectX";
  dx.AlwaysStopOnDeActivating = false;
  dx.AutoStart = false;
  dx.SetBackSurfaces(1);
  dx.SetColorKey(0);
  dx.DisableDirect3D = false;
  dx.DisableDirectDraw = false;
  dx.DisableDirectInput = true;
  dx.DisableDirectSound = true;
  dx.dxCoopLevel = dxclAuto;
  dx.dxVideoMode = dxvmAuto;
  dx.ExceptionIgnore = true;
  dx.SetIdle(true);
  dx.LogFile = "Log.log";
  dx.LogType = dxlogNone;
  dx.Path3DxFiles = dx.AltPath3DxFiles = Viewer_Shared_Model_Folder;
  dx.PathImages = dx.AltImagePath = Viewer_Shared_Model_Folder;
  dx.PathWaves = "waves\\";
  dx.UseZBuffer = true;
  dx.vpMinZ = 0;
  dx.vpMaxZ = 1;
  // Keeps a video mode only with more than 8 bits per pixel and room for the whole scene: 1024 x
  // 768 x 16 is accepted, 800 x 600 x 32 and 1280 x 1024 x 8 are refused.
  dx.OnAcceptVideoMode = [](TXDirectX&, const TVideoModeInfo& mode, bool& accept) {
    accept =
        mode.BitCount > 8 && mode.Width >= Viewer_Scene_Width && mode.Height >= Viewer_Scene_Height;
  };
}

// Makes a white-grey point light at the scene's origin, with a range far beyond the far plane so
// that distance cuts no model off from it. Draw_Models turns it off for the models and on again
// before their marks.
void Scene_Set_Light(TXDirect3DLight& light) {
  light.Light().dltType = D3DLIGHT_POINT;
  light.Light().dvPosition = {0, 0, 0};
  light.Light().dvAttenuation0 = 1.0f;
  light.SetAmbientColor(0x0F0F0F);
  light.SetDiffuseColor(0xBFBFBF);
  light.SetSpecularColor(0xBFBFBF);
  light.Light().dvRange = 1.8439090e18f;
  light.SetLightOn(true);
}

std::vector<std::string> Scene_Texts(int count, const std::function<void(int, std::string&)>& get) {
  // A negative count is raised to 0 first; converted to size_t as it is, it would ask for a huge
  // vector. The strings exist before the loop, so `get` fills them in place.
  std::vector<std::string> texts(static_cast<std::size_t>(std::max(0, count)));
  for (int i = 0; i < count; ++i) get(i, texts[static_cast<std::size_t>(i)]);
  return texts;
}

}  // namespace

// Classes are numbered from 1, so the loop runs up to and including Count(). An empty list gives
// false, and so does a list whose classes all lack a model file.
bool Viewer_Holds_Ship_Set(const TClass_XFile_List& classes) {
  for (int n = 1; n <= classes.Count(); ++n)
    if (!classes.Get_Class(n)->Model_File.empty()) return true;
  return false;
}

// Both the sentence and the placeholder in it come from the main string table, so the message
// depends on that table having been loaded.
std::string Viewer_Not_A_Class_File_Text(const std::string& class_file) {
  return Replace_Placeholder(Main_Strings_Text(Sec::Datafile_XFiles, 84),
                             Main_Strings_Text(Sec::DC_Dlg_Load_Save_Game, 21), class_file);
}

// The order matters here: the light is made on the form before the framework is, and the start
// hook is in place before Loaded(). When no device can be made the constructor returns early with
// m_failure filled, leaving light and framework null and no key watch registered.
TViewer_Scene::TViewer_Scene(const std::string& program_folder, bool keep_frames)
    : m_program_folder(program_folder) {
  m_device =
      Make_SDL_Display_Device(Viewer_Scene_Width, Viewer_Scene_Height, Viewer_Caption, m_failure);
  if (!m_device) return;
  m_device->Keep_Frames(keep_frames);
  m_form.Name = "Frm_Main";
  m_light = std::make_unique<TXDirect3DLight>(m_form, Scene_Light_Name);
  Scene_Set_Light(*m_light);
  m_framework = std::make_unique<TXDirectX>(m_form, *m_device);
  Scene_Set_Properties(*m_framework, program_folder);
  m_framework->OnAfterStart = [this](TXDirectX&) { After_Start(); };
  m_framework->Loaded();
  // SDL keeps the bare `this` pointer, so the scene must stay at one address until the destructor
  // removes the watch; the deleted copy operations help to hold that.
  SDL_AddEventWatch(Watch_Keys, this);
  Font_Registry::Set_Default_Font_Folder(Game_Files::Real_Path(program_folder + "\\..\\..\\fonts"));
}

// The key watch goes first, since SDL would otherwise call it with a dead scene. The models and
// both caches are then released in the body, while the framework they were made with still exists;
// the members are destroyed only afterwards, the framework before the light, the form and the
// device.
TViewer_Scene::~TViewer_Scene() {
  if (m_framework) SDL_DelEventWatch(Watch_Keys, this);
  Stop();
  m_state.Models.clear();
  Free_Model_Cache();
  Free_Texture_Cache();
}

// A text's position in the list is the index that Start expects for the driver. The next two lists
// work the same way for video mode and device, and all three are empty without a display.
std::vector<std::string> TViewer_Scene::Driver_Texts() const {
  if (!m_framework) return {};
  return Scene_Texts(m_framework->GetDriverCount(),
                     [&](int i, std::string& t) { m_framework->GetDriverText(i, t); });
}

std::vector<std::string> TViewer_Scene::Video_Mode_Texts() const {
  if (!m_framework) return {};
  return Scene_Texts(m_framework->GetVideoModesCount(),
                     [&](int i, std::string& t) { m_framework->GetVideoModeText(i, t); });
}

std::vector<std::string> TViewer_Scene::Device_Texts() const {
  if (!m_framework) return {};
  return Scene_Texts(m_framework->GetD3DDevicesCount(),
                     [&](int i, std::string& t) { m_framework->GetD3DDeviceText(i, t); });
}

// Must run before Start, which gives textures to the effects it finds in the list at that moment.
// A combat effects file in the current folder takes the place of both shipped files.
void TViewer_Scene::Load_Effects() {
  std::vector<std::string> errors;
  if (Game_Files::File_Exists(Scene_Effects_File)) {
    Load_Bitmap_Effects(Scene_Effect_Group, false, Scene_Effects_File, &errors);
    return;
  }
  // The shipped content names its ships' glows and flares in the system
  // effects and its shots in the space combat effects.
  const std::string data = m_program_folder + "\\..\\..\\data\\";
  Load_Bitmap_Effects(Scene_Effect_Group, false, data + "BitmapEffects_System.txt", &errors);
  Load_Bitmap_Effects(Scene_Effect_Group, true, data + "BitmapEffects_SpaceCombat.txt", &errors);
}

// Called through the framework's OnAfterStart hook, not by Start directly. It sets what stays the
// same from frame to frame; the view transform is left to Draw_Frame, because the camera moves.
void TViewer_Scene::After_Start() {
  TXDirectX& dx = *m_framework;
  dx.Device().Set_Window_Title(Viewer_Caption);
  Set_Render_States();
  dx.SetTransform_World(Identity_Matrix());
  dx.SetTransform_Projection(Scene_Field_Of_View, Scene_Near_Plane, Scene_Far_Plane);
}

// The states a started display begins with. Draw_Models changes lighting, depth writing, alpha and
// ambient in every frame and puts only ambient back to the 0 set here.
void TViewer_Scene::Set_Render_States() {
  TDisplay_Device& device = m_framework->Device();
  device.SetRenderState(D3DRENDERSTATE_AMBIENT, 0);
  device.SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
  device.SetRenderState(D3DRENDERSTATE_DITHERENABLE, true);
  device.SetRenderState(D3DRENDERSTATE_SPECULARENABLE, false);
  device.SetRenderState(D3DRENDERSTATE_ZENABLE, true);
  device.SetRenderState(D3DRENDERSTATE_CULLMODE, D3DCULL_CCW);
  device.SetRenderState(D3DRENDERSTATE_SHADEMODE, D3DSHADE_GOURAUD);
  device.SetRenderState(D3DRENDERSTATE_FILLMODE, D3DFILL_SOLID);
  m_framework->ClearViewport(0);
}

// Every early return before StartAll leaves the display untouched. Load errors are added to
// `problems` even when the file is then turned down, so the caller can show why.
TViewer_Start TViewer_Scene::Start(int video_mode, int driver, int device,
                                   const std::string& class_file,
                                   std::vector<std::string>& problems) {
  if (!m_framework) return TViewer_Start::Display_Failed;
  const std::string set_name = Viewer_Set_Name(class_file);
  std::vector<std::string> errors;
  m_classes.Load_From_File(class_file, set_name, Viewer_Set_Folder(set_name), &errors);
  problems.insert(problems.end(), errors.begin(), errors.end());
  if (!Viewer_Holds_Ship_Set(m_classes)) {
    // Empties the list so that Classes() shows nothing of a file that was refused.
    m_classes.Clear();
    return TViewer_Start::Not_A_Class_File;
  }
  TXDirectX& dx = *m_framework;
  dx.SetVideoMode(video_mode);
  dx.SetDriver(driver);
  dx.SetD3DDevice(device);
  try {
    dx.StartAll();
  } catch (const EDirectXError& error) {
    problems.push_back(std::string("the display did not start: ") + error.what());
    return TViewer_Start::Display_Failed;
  }
  // StartAll can fail in two ways, by throwing or by returning with the framework inactive, and
  // both end as Display_Failed.
  if (!dx.Active()) {
    problems.push_back("the display did not start: " + dx.LastError());
    return TViewer_Start::Display_Failed;
  }
  // From here on Draw_Frame may draw. The caches come next because they are made with the started
  // framework, and the effect textures and models load through them.
  m_started = true;
  Create_Texture_Cache(dx);
  Create_Model_Cache(dx, m_form);
  Load_Effect_Textures();
  // Models and pictures are looked for in the set's folder first.
  dx.AltPath3DxFiles = dx.AltImagePath = Viewer_Set_Folder(set_name);
  // Find_Picture tries AltImagePath before PathImages, so a picture present in both folders is
  // taken from the set's own.
  dx.Path3DxFiles = dx.PathImages = Viewer_Shared_Model_Folder;
  dx.PathWaves = "waves\\";
  std::vector<std::string> names;
  // Class numbers start at 1 and the vectors at 0, so class n has its name and its place at n - 1.
  // Every class adds a name, even one without a model file, to keep the two in step.
  for (int n = 1; n <= m_classes.Count(); ++n) names.push_back(m_classes.Get_Class(n)->Name);
  const std::vector<D3DVECTOR> places = Viewer_Place_Classes(names);
  for (int n = 1; n <= m_classes.Count(); ++n)
    Add_Model(n, names[static_cast<std::size_t>(n) - 1], places[static_cast<std::size_t>(n) - 1],
              problems);
  return TViewer_Start::Started;
}

void TViewer_Scene::Load_Effect_Textures() {
  // No effects were loaded, so there is nothing to give a texture to.
  if (!Bitmap_Effect_List) return;
  for (int n = 1; n <= Bitmap_Effect_List->Count(); ++n) {
    TBitmap_Effect* effect = Bitmap_Effect_List->Get_Effect(n);
    effect->Texture_Slot = static_cast<std::uint16_t>(Texture_Cache->Load_Texture(
        m_program_folder + "\\" + Viewer_Effect_Folder + effect->Bitmap_File, Scene_Texture_Group,
        TTexture_List::Kind_Black_Transparent));
  }
}

// A model that cannot be loaded is reported but still placed and kept in the list, so one bad file
// does not stop the rest of the set. The class data is applied before Set_Model, the place and the
// effects after it.
void TViewer_Scene::Add_Model(int class_number, const std::string& class_name,
                              const D3DVECTOR& place, std::vector<std::string>& problems) {
  const TClass_XFile* model_class = Viewer_Find_Class(m_classes, class_name);
  if (!model_class) return;
  auto model = std::make_unique<TXFile_Object>(m_framework.get(), &m_form, this);
  Viewer_Apply_Model_Class(*model_class, *model);
  try {
    model->Set_Model(m_framework.get(), &m_form, model_class->Model_File,
                     model_class->Override_Texture, model_class->Transparent_Texture, 0, true, "",
                     "");
    Load_Model_Textures(*model);
  } catch (const EDirectXError& error) {
    problems.push_back(
        "class " + Int_To_Text(class_number) + " (" + class_name +
        "): the model did not load: " + Replace_Text(error.what(), "\r", " ", Replace_All));
  }
  model->Set_Position_Offset(place.x, place.y, place.z);
  Viewer_Attach_Class_Effects(*model_class, *model);
  model->Set_Brightness_Colour(Scene_Brightness);
  m_state.Models.push_back({class_number, std::move(model)});
}

// Loads each picture the model names and hands back surface numbers in the same order as the
// paths, since Assign_Textures receives the two lists side by side. Kinds are counted from 1,
// hence the + 1, and the cache's slot is turned into a surface index before it is stored.
void TViewer_Scene::Load_Model_Textures(TXFile_Object& model) {
  std::vector<std::string> paths;
  TWordList kinds;
  model.Collect_Texture_Names(paths, kinds);
  TWordList numbers;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    const int slot = Texture_Cache->Load_Texture(Find_Picture(paths[i]), Scene_Texture_Group,
                                                 kinds.Get_Item(static_cast<int>(i) + 1));
    numbers.Add(static_cast<std::uint16_t>(Texture_Cache->Get_Surface_Index(slot)));
  }
  model.Assign_Textures(paths, numbers);
}

// When neither folder has the file, the bare name goes on to the texture cache, which then deals
// with it as given.
std::string TViewer_Scene::Find_Picture(const std::string& name) const {
  for (const std::string& folder : {m_framework->AltImagePath, m_framework->PathImages})
    if (const std::string path = m_program_folder + "\\" + folder + name;
        Game_Files::File_Exists(path))
      return path;
  return name;
}

// Acts only on an active framework, so the destructor can call it for a scene that has no display
// or was never started.
void TViewer_Scene::Stop() {
  if (m_framework && m_framework->Active()) m_framework->StopAll();
}

void TViewer_Scene::Animate_Models(double elapsed_milliseconds) {
  m_animation_time += elapsed_milliseconds;
  // Short frames are added up rather than lost. With frames of 16 ms the first gathers 16 and
  // returns; the second reaches 32, and the models get all 32 ms in one update before the sum goes
  // back to 0.
  if (m_animation_time < Scene_Animation_Step) return;
  for (TViewer_Model& model : m_state.Models) {
    // Update_Effects also turns the model, so with spinning off the angle from before is put back
    // while the other effects still advance.
    const float kept_angle = model.Object->Get_Spin_Angle();
    model.Object->Update_Effects(m_animation_time);
    if (!m_state.Switches.Spin_Models) model.Object->Set_Spin_Angle(kept_angle);
  }
  m_animation_time = 0;
}

bool TViewer_Scene::Suspended() const {
  return m_framework && m_framework->IsFullScreen() && !m_framework->HasFocus();
}

void TViewer_Scene::Draw_Frame(double elapsed_milliseconds) {
  // m_started is tested first because it is true only when a framework exists, which makes the
  // following call possible. A suspended scene returns before any time is gathered, so its
  // animation and frame count stand still.
  if (!m_started || !m_framework->Active() || Suspended()) return;
  Animate_Models(elapsed_milliseconds);
  // Done in every frame after the animation step, even when that step moved nothing, so that
  // drawing uses matrices matching the current state.
  for (TViewer_Model& model : m_state.Models) model.Object->Update_Cached_Matrices();
  const TViewer_View view = Viewer_Camera_View(m_state.Camera);
  m_framework->SetTransform_View(view.Eye, view.Target, view.Up);
  Render_Scene();
  Draw_Text_Overlay();
  m_fps_time += elapsed_milliseconds;
  ++m_fps_frames;
  if (m_fps_time >= 1000) {
    // Divides by the time really gathered, not by a flat second: 63 frames in 1008 ms give 62.5,
    // cut to 62. Until the first second is full the overlay shows 0.
    m_fps = static_cast<int>(m_fps_frames * 1000 / m_fps_time);
    m_fps_time = 0;
    m_fps_frames = 0;
  }
  m_framework->Flip3D();
}

void TViewer_Scene::Render_Scene() {
  TXDirectX& dx = *m_framework;
  dx.ClearViewport(0);
  TDisplay_Device& device = dx.Device();
  // EndScene must not follow a failed BeginScene, so the 3-D part is skipped; the text overlay and
  // the flip still take place.
  if (device.BeginScene() != D3D_OK) return;
  const TViewer_Switches& s = m_state.Switches;
  if (s.Show_Grid_Map) {
    // Mode 0 is the grid map; the other modes need the models, as their shapes are drawn from
    // them. Either way the ground comes before the models.
    if (s.Ground_Grid_Mode == 0)
      Viewer_Draw_Grid_Map(device);
    else
      Viewer_Draw_Ground_Shapes(device, m_state.Models, s.Ground_Grid_Mode);
  }
  Draw_Models();
  device.EndScene();
}

void TViewer_Scene::Draw_Models() {
  TDisplay_Device& device = m_framework->Device();
  // Each model in full ambient light with the point light off, as its
  // brightness colour asks.
  device.SetRenderState(D3DRENDERSTATE_LIGHTING, true);
  device.SetRenderState(D3DRENDERSTATE_ZWRITEENABLE, true);
  device.SetRenderState(D3DRENDERSTATE_ALPHATESTENABLE, false);
  device.SetRenderState(D3DRENDERSTATE_ALPHABLENDENABLE, false);
  device.SetRenderState(D3DRENDERSTATE_AMBIENT, 0xFFFFFFFFu);
  Set_Light_On(false);
  // All models are drawn before the first mark, so glows, lines and boxes come after every hull
  // and not only their own.
  for (TViewer_Model& model : m_state.Models) model.Object->Draw();
  Set_Light_On(true);
  device.SetRenderState(D3DRENDERSTATE_AMBIENT, 0);
  const TViewer_View view = Viewer_Camera_View(m_state.Camera);
  const TViewer_Facing facing = Viewer_Facing_Of(view.Eye, view.Target, view.Up);
  for (TViewer_Model& model : m_state.Models)
    Viewer_Draw_Model_Marks(*m_framework, *model.Object, m_state.Switches, facing, m_light.get());
}

void TViewer_Scene::Set_Light_On(bool on) {
  if (m_light) m_light->SetLightOn(on);
}

void TViewer_Scene::Draw_Text_Overlay() {
  TXDirectX& dx = *m_framework;
  TVideoModeInfo mode;
  dx.GetCurrentVideoMode(mode);
  // A mode that reports no bit depth is shown as 32 bits.
  const TViewer_Display_Mode shown{dx.GetOutputWidth(), dx.GetOutputHeight(),
                                   mode.BitCount > 0 ? mode.BitCount : 32};
  TXDirectDrawBasicSurface& back = dx.RenderTarget();
  back.Font.Set_Name("Arial");
  back.Font.Set_Height(12);
  back.Font.Set_Style(fsBold);
  back.Brush.Set_Style(TBrushStyle::bsClear);
  for (const TViewer_Text_Line& line :
       Viewer_Overlay_Lines(m_state, m_fps, shown, Viewer_Scene_Height)) {
    back.Font.Set_Color(line.Colour);
    back.TextOut(line.X, line.Y, line.Text);
  }
  // The back surface's handle has to be given back before Draw_Frame flips.
  back.ReleaseHandle();
}

// SDL calls this as each event enters its queue, with the scene in `data` because a static
// function has no object. It only notes the key, held-down repeats included, and leaves the event
// in the queue; SDL ignores a watch's return value.
int TViewer_Scene::Watch_Keys(void* data, SDL_Event* event) {
  if (event->type == SDL_KEYDOWN)
    if (const int key = Scene_Key_Of(event->key.keysym.sym); key != 0)
      static_cast<TViewer_Scene*>(data)->m_pressed.push_back(key);
  return 1;
}

bool TViewer_Scene::Poll_Keys(std::vector<int>& keys) {
  if (!m_framework) return false;
  // The window's events are read here; the watch has taken its keys.
  const bool open = m_framework->Process_App_Events();
  // Taken after Process_App_Events, whose reading of events is what makes the watch fire; taken
  // before, new keys would wait for the next poll. Keys are added to what `keys` already holds,
  // also when the window was asked to close.
  keys.insert(keys.end(), m_pressed.begin(), m_pressed.end());
  m_pressed.clear();
  return open;
}

void TViewer_Scene::Set_Caption(const std::string& caption) {
  if (m_device) m_device->Set_Window_Title(caption);
}

bool TViewer_Scene::Read_Frame(TPng_Picture& picture) const {
  return m_device && m_device->Read_Frame(picture.Pixels, picture.Width, picture.Height);
}
