// The on-screen combat presenter.
#include "combat/Combat_Screen_Presenter.h"

#include <utility>

#include "combat/Combatant_Drawing.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Report.h"
#include "common_music/Sound_Main.h"
#include "gamedata/Datafile_BitmapEffects.h"
#include "media/Display_Object.h"
#include "media/Texture_List.h"
#include "media/XDX_D3DHelpers.h"
#include "media/XDX_DirectX.h"
#include "media/XFile_Object.h"
#include "platform/Display_Device.h"

namespace {

constexpr std::uint32_t Presenter_White = 0xFFFFFF;
// Used with D3DCMP_GREATEREQUAL, so a pixel with alpha 7 or less out of 255 is dropped and one
// with 8 or more is drawn.
constexpr std::int32_t Presenter_Alpha_Ref = 8;
constexpr std::int32_t Presenter_Distance_Mode = 0;

D3DVECTOR Presenter_D3D(const TVector3& v) {
  return {v.X, v.Y, v.Z};
}

// Finds a placed model by piece id and model number, counted from 1. With three models, 1 to 3 are
// looked up while 0 and 4 give null. Null also comes back without a piece list, for an unknown
// piece, or when the model is not a TXFile_Object, so each caller tests the result before using
// it.
TXFile_Object* Presenter_Model(std::int32_t piece_id, std::int32_t model) {
  if (!Combat_Draw_Object_List) return nullptr;
  TCombat_Draw_Object* piece = Combat_Draw_Object_List->Get_Piece_By_Id(piece_id);
  if (!piece || model < 1 || model > piece->Model_Set.Model_Count()) return nullptr;
  return dynamic_cast<TXFile_Object*>(piece->Model_Set.Model(model));
}

}  // namespace

// Takes over both arguments. Either may be empty: without `orders` the message boxes, questions
// and windows are dropped silently, and without a launcher the end of the combat opens nothing.
TCombat_Screen_Presenter::TCombat_Screen_Presenter(TEnded_Launcher launch_ended,
                                                   std::unique_ptr<TCombat_Presenter> orders)
    : m_launch_ended(std::move(launch_ended)), m_orders(std::move(orders)) {}

void TCombat_Screen_Presenter::Show_Message_Box(const std::string& title, const std::string& text) {
  if (m_orders) m_orders->Show_Message_Box(title, text);
}

void TCombat_Screen_Presenter::Ask_Question(const std::string& title, const std::string& text) {
  if (m_orders) m_orders->Ask_Question(title, text);
}

void TCombat_Screen_Presenter::Open_Window(const std::string& name,
                                           const std::vector<std::int32_t>& values) {
  if (m_orders) m_orders->Open_Window(name, values);
}

// Stops the loops still held in m_sounds. Sounds started through Play_Sound are not in that map,
// so they are not touched here.
TCombat_Screen_Presenter::~TCombat_Screen_Presenter() {
  for (const auto& [handle, sound] : m_sounds) Stop_3D_Sound_Effect(sound);
}

void TCombat_Screen_Presenter::Step_Model(std::int32_t piece_id, std::int32_t model,
                                          double elapsed_ms) {
  if (TXFile_Object* placed = Presenter_Model(piece_id, model)) placed->Update_Effects(elapsed_ms);
}

void TCombat_Screen_Presenter::Draw_Piece_Model(std::int32_t piece_id, std::int32_t model) {
  TXFile_Object* placed = Presenter_Model(piece_id, model);
  if (!placed || !Display_Object) return;
  // Effect quads and markers leave lighting off and change the alpha states, so the model states
  // are restored before each model is drawn.
  Display_Object->Restore_Model_Render_States();
  placed->Draw();
}

// Answers 0 for a missing model, so a caller that loops over the count does nothing.
std::int32_t TCombat_Screen_Presenter::Count_Model_Effect_Items(std::int32_t piece_id,
                                                                std::int32_t model) {
  const TXFile_Object* placed = Presenter_Model(piece_id, model);
  return placed ? placed->Count_Effect_Items() : 0;
}

// The 0 for a missing model looks the same as an item right at the camera.
// Count_Model_Effect_Items tells the two apart, as it gives 0 items for such a model.
float TCombat_Screen_Presenter::Get_Model_Effect_Item_Distance(std::int32_t piece_id,
                                                               std::int32_t model,
                                                               std::int32_t item) {
  const TXFile_Object* placed = Presenter_Model(piece_id, model);
  return placed ? placed->Get_Effect_Item_Distance(item) : 0;
}

void TCombat_Screen_Presenter::Draw_Model_Effect_Item(std::int32_t piece_id, std::int32_t model,
                                                      std::int32_t item) {
  if (TXFile_Object* placed = Presenter_Model(piece_id, model)) placed->Draw_Effect_Item(item);
}

void TCombat_Screen_Presenter::Draw_Effect_Square(std::int32_t effect, TCombat_Square_Kind kind,
                                                  const TVector3& centre, float half_size,
                                                  float ambient) {
  Combat_Draw_Effect_Square(effect, kind, centre, half_size, ambient);
}

void TCombat_Screen_Presenter::Draw_Label(const std::string& text, const TVector3& position,
                                          std::uint32_t colour, float size) {
  Combat_Draw_Label(text, position, colour, size);
}

void TCombat_Screen_Presenter::Draw_Line(const TVector3& from, const TVector3& to,
                                         std::uint32_t from_colour, std::uint32_t to_colour) {
  Combat_Draw_Line(from, to, from_colour, to_colour);
}

void TCombat_Screen_Presenter::List_Model_Textures(std::int32_t piece_id, std::int32_t model,
                                                   std::vector<std::string>& names,
                                                   TWordList& kinds) {
  // Without a model both lists stay as the caller passed them.
  if (const TXFile_Object* placed = Presenter_Model(piece_id, model))
    placed->Collect_Texture_Names(names, kinds);
}

void TCombat_Screen_Presenter::Assign_Model_Textures(std::int32_t piece_id, std::int32_t model,
                                                     const std::vector<std::string>& names,
                                                     const TWordList& numbers) {
  if (TXFile_Object* placed = Presenter_Model(piece_id, model))
    placed->Assign_Textures(names, numbers);
}

void TCombat_Screen_Presenter::Load_Piece_Textures(std::int32_t piece_id) {
  if (Display_Object) Display_Object->Load_Combat_Piece_Textures_Of(piece_id);
}

bool TCombat_Screen_Presenter::Load_Unit_Sheet(std::uint16_t empire) {
  return Combat_Load_Unit_Sheet(empire);
}

void TCombat_Screen_Presenter::Draw_Unit_Square(std::uint16_t empire,
                                                const std::array<float, 4>& rectangle,
                                                const std::array<TVector3, 4>& corners) {
  Combat_Draw_Unit_Square(empire, rectangle, corners);
}

void TCombat_Screen_Presenter::Draw_Effect(std::int32_t effect, const TVector3& position,
                                           float size) {
  if (Display_Object) Display_Object->Draw_Effect_Billboard(effect, Presenter_D3D(position), size);
}

// Draws one frame of a bitmap effect as a textured quad on the given world corners. It sets the
// device states it needs, draws, and then puts back alpha blending, alpha test and depth writing.
// Lighting stays off and the blend factors stay as set, so code drawing afterwards must set its
// own.
void TCombat_Screen_Presenter::Draw_Effect_Quad(std::int32_t effect, std::int32_t frame,
                                                const std::array<TVector3, 4>& corners,
                                                std::uint32_t colour, bool additive) {
  TDisplay_Object* helper = Display_Object.get();
  const TBitmap_Effect* picture =
      Bitmap_Effect_List ? Bitmap_Effect_List->Get_Effect(effect) : nullptr;
  // An effect without frames is refused here, which is what makes the fallback to index 0 below
  // valid.
  if (!helper || !helper->f_framework || !picture || picture->Frames.empty()) return;
  // Frames are counted from 1, and a number out of range falls back to the first. With four
  // frames, frame 4 gives index 3, while 0, -1 and 5 all give index 0.
  const std::size_t n =
      frame >= 1 && std::size_t(frame) <= picture->Frames.size() ? std::size_t(frame) - 1 : 0;
  const std::array<float, 4>& f = picture->Frames[n];
  // With depth writing off the quad does not hide what is drawn later behind it, which matters
  // where see-through effects overlap.
  helper->Set_Z_Write_Enable(false);
  helper->Set_Lighting(false);
  helper->Set_Alpha_Test_Enable(true);
  helper->Set_Alpha_Ref(Presenter_Alpha_Ref);
  helper->Set_Alpha_Func(D3DCMP_GREATEREQUAL);
  helper->Set_Alpha_Blend_Enable(true);
  // Additive drawing uses factor one for both source and destination, so the quad's colour is
  // added to what is already on screen and can only brighten it. Otherwise the effect's own two
  // factors are used.
  helper->Set_Src_Blend(additive ? std::int32_t(D3DBLEND_ONE)
                                 : std::int32_t(picture->Source_Blend));
  helper->Set_Dest_Blend(additive ? std::int32_t(D3DBLEND_ONE)
                                  : std::int32_t(picture->Destination_Blend));
  TDisplay_Device& device = helper->f_framework->Device();
  device.SetTexture(0,
                    Texture_Cache ? Texture_Cache->Get_Texture_Surface(picture->Texture_Slot) : 0);
  // A frame holds left, top, right, bottom. The corners must therefore come as left bottom, left
  // top, right top, right bottom. A frame of {0, 0, 0.5, 0.25} gives them (0, 0.25), (0, 0), (0.5,
  // 0) and (0.5, 0.25).
  const float u[4] = {f[0], f[0], f[2], f[2]}, v[4] = {f[3], f[1], f[1], f[3]};
  // The top byte of `colour` is ignored and replaced by full alpha: 0x00FF8000 becomes 0xFFFF8000.
  const D3DCOLOR tint = 0xFF000000u | (colour & 0xFFFFFFu);
  std::array<D3DLVERTEX, 4> fan;
  for (std::size_t k = 0; k < 4; ++k)
    fan[k] = Make_D3DLVertex(corners[k].X, corners[k].Y, corners[k].Z, tint, 0, u[k], v[k]);
  // The fan makes two triangles, corners 0-1-2 and 0-2-3, so the corners must run round the quad;
  // in crossed order the triangles would overlap and leave a gap.
  device.DrawPrimitive(D3DPT_TRIANGLEFAN, D3DFVF_LVERTEX, fan.data(), 4);
  helper->Set_Alpha_Blend_Enable(false);
  helper->Set_Alpha_Test_Enable(false);
  helper->Set_Z_Write_Enable(true);
  // Takes the picture off stage 0 so that later untextured drawing does not pick it up.
  device.SetTexture(0, 0);
}

void TCombat_Screen_Presenter::Play_Sound_Effect_At(int number, const TVector3& position) {
  Play_3D_Sound_Effect_Number(number, Presenter_Distance_Mode, Presenter_D3D(position), {0, 0, 0});
}

// The leading :: reaches the global function; without it the member of the same name would hide it
// and the call with two arguments would not compile.
void TCombat_Screen_Presenter::Play_Sound_Effect(int number) {
  ::Play_Sound_Effect(number, 0);
}

// Starts a sound and forgets it. The answer is 0 in every case because nothing is entered in
// m_sounds, so Stop_Sound cannot end it.
std::int32_t TCombat_Screen_Presenter::Play_Sound(const std::string& file,
                                                  const TVector3& position) {
  if (file.empty()) return 0;
  Play_3D_Sound_Effect(file, Presenter_Distance_Mode, Presenter_D3D(position), {0, 0, 0});
  return 0;
}

// Starts a loop or moves a running one, depending on whether the handle is known. A first call
// with 0 starts the sound and answers 1; later calls with 1 update its position and answer 1
// again. After Stop_Sound(1), a call with 1 starts a new sound and answers 2, so the caller must
// keep the latest answer.
std::int32_t TCombat_Screen_Presenter::Play_Sound_Loop(const std::string& file, std::int32_t handle,
                                                       const TVector3& position) {
  if (file.empty()) return 0;
  const auto known = m_sounds.find(handle);
  if (known == m_sounds.end()) {
    const std::int64_t sound =
        Play_3D_Sound_Effect(file, Presenter_Distance_Mode, Presenter_D3D(position), {0, 0, 0});
    if (sound == 0) return 0;
    // The counter rises only once the sound has started, and before its first use, so handles
    // begin at 1 and 0 can mean no sound. A stopped handle's number is not given out again, so an
    // old handle cannot reach another sound.
    m_sounds[++m_last_handle] = sound;
    return m_last_handle;
  }
  // The sound system's answer replaces the stored value, so the caller's handle stays the same
  // even if the one behind it changes.
  known->second = Update_3D_Sound_Effect(file, Presenter_Distance_Mode, known->second,
                                         Presenter_D3D(position), {0, 0, 0});
  return handle;
}

// Unknown handles, 0 among them, are ignored. The entry is erased after the stop so that the
// destructor does not stop the same sound again.
void TCombat_Screen_Presenter::Stop_Sound(std::int32_t handle) {
  const auto known = m_sounds.find(handle);
  if (known == m_sounds.end()) return;
  Stop_3D_Sound_Effect(known->second);
  m_sounds.erase(known);
}

void TCombat_Screen_Presenter::Show_Message_Line(const std::string& text) {
  Add_Message_Line(text, Presenter_White);
}

void TCombat_Screen_Presenter::Launch_Combat_Ended_Dlg(std::int32_t planet_id) {
  // Calling an empty std::function would throw, hence the test.
  if (m_launch_ended) m_launch_ended(planet_id);
}

bool TCombat_Screen_Presenter::Is_Sphere_Visible(const TVector3& centre, float radius) {
  // Without a display object everything counts as visible, so a caller that skips hidden things
  // skips nothing.
  return !Display_Object || Display_Object->Is_Sphere_Visible(Presenter_D3D(centre), radius);
}

TVector3 TCombat_Screen_Presenter::Get_Camera_Position() {
  if (!Display_Object) return {};
  const D3DVECTOR& eye = Display_Object->f_camera_eye;
  return {eye.x, eye.y, eye.z};
}
