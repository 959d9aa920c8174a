// The engine's fleet: placing each ship as the system view's owner does and
// drawing a frame through the placed models and the drawing helper.
#include "bench/models/Models_Engine_Fleet.h"

#include <algorithm>

#include "bench/models/Models_Kinds.h"
#include "core/Lists_WordList.h"
#include "gamedata/Datafile_BitmapEffects.h"
#include "media/Display_Object.h"
#include "media/Texture_List.h"
#include "media/XDX_D3DHelpers.h"
#include "media/XDX_DirectX.h"

namespace {

// Builds one engine model object per place and draws the whole fleet frame by frame. The
// constructor places the ships first and then reads each kind's meshes through a ship that has
// loaded its model. Draw moves, updates and draws the hulls while gathering their effect items,
// then draws the items of all ships together from the farthest to the nearest. The frame counter
// drives the headings, and the sprite texture slot is shared by the ships and handed on to the
// reference's setup.
constexpr const char* Engine_Sprite_Effect = "Small Blast";

// A negative result for an unknown name is raised to 0 first; cast directly, -1 would become
// effect number 65535.
std::uint16_t Engine_Effect_Number(const std::string& name) {
  return static_cast<std::uint16_t>(std::max(0, Find_Bitmap_Effect(name)));
}

}  // namespace

// m_ships[s] belongs to places[s], and Draw relies on that pairing too. The meshes are read from
// the first ship of each kind, since the model slot is known only once a ship is placed. A kind no
// ship uses keeps its Meshes as they were: with four kinds and two ships, the last two are not
// read.
TEngine_Fleet::TEngine_Fleet(TXDirectX& framework, TXOwner_Form& form,
                             std::vector<TFleet_Ship_Kind>& kinds,
                             const std::vector<TFleet_Place>& places)
    : m_framework(framework), m_form(form), m_places(places) {
  for (const TFleet_Place& place : places) Place_Ship(kinds[place.Kind], place);
  for (std::size_t k = 0; k < kinds.size(); ++k)
    for (std::size_t s = 0; s < places.size(); ++s)
      if (places[s].Kind == static_cast<int>(k)) {
        Read_Kind_Meshes(m_ships[s]->f_model_slot, kinds[k]);
        break;
      }
}

// Points and effect numbers, the model, its place, then its sprite and
// textures; a first update as long as the place's start time sets the
// ships' blinking and animation apart.
void TEngine_Fleet::Place_Ship(const TFleet_Ship_Kind& kind, const TFleet_Place& place) {
  auto ship = std::make_unique<TXFile_Object>(&m_framework, &m_form, nullptr);
  for (const TFleet_Engine_Point& e : kind.Engines)
    ship->Add_Engine_Point(e.Position, e.Glow_Offset, e.Glow_Colour, e.Glow_Radius);
  for (const D3DVECTOR& l : kind.Lights) ship->Add_Light_Point(l);
  ship->f_engine_glow_effect = Engine_Effect_Number(kind.Engine_Glow_Effect);
  ship->f_light_point_effect = Engine_Effect_Number(kind.Light_Point_Effect);
  ship->Set_Model(&m_framework, &m_form, kind.Model_Path, kind.Texture_Path, "", 0, true, "", "");
  ship->Set_Position_Offset(place.Position.x, place.Position.y, place.Position.z);
  ship->Set_Heading(Fleet_Heading(place, 0));
  ship->Update_Cached_Matrices();
  const TBitmap_Effect* blast =
      Bitmap_Effect_List
          ? Bitmap_Effect_List->Get_Effect(Engine_Effect_Number(Engine_Sprite_Effect))
          : nullptr;
  if (blast) {
    TXFile_Object::TSprite_Settings sprite;
    sprite.Size = Fleet_Sprite_Size(kind);
    sprite.Frame_Change_Rate = static_cast<float>(blast->Frame_Time);
    sprite.Source_Blend = blast->Source_Blend;
    sprite.Destination_Blend = blast->Destination_Blend;
    sprite.Load_Texture = true;
    // The first ship passes 0 and the slot it gets back is kept, so later ships pass the slot
    // already in use.
    sprite.Texture_Slot = m_sprite_texture;
    m_sprite_texture =
        ship->Add_Bitmap_Effect(Engine_Sprite_Effect, Fleet_Sprite_Offset(kind), sprite);
  }
  Give_Textures(*ship);
  ship->Update_Effects(place.Start_Ms);
  m_ships.push_back(std::move(ship));
}

// The paths count from 0 but the word list from 1, hence the + 1. One surface number is added for
// each path, in the same order, so that Assign_Textures can pair them.
void TEngine_Fleet::Give_Textures(TXFile_Object& ship) {
  std::vector<std::string> paths;
  TWordList kinds, numbers;
  ship.Collect_Texture_Names(paths, kinds);
  for (std::size_t p = 0; p < paths.size(); ++p) {
    const int slot =
        Texture_Cache->Load_Texture(paths[p], 1, kinds.Get_Item(static_cast<int>(p) + 1));
    numbers.Add(static_cast<std::uint16_t>(Texture_Cache->Get_Surface_Index(slot)));
  }
  ship.Assign_Textures(paths, numbers);
}

void TEngine_Fleet::Draw(const TFleet_Camera& camera) {
  TDisplay_Object& helper = *Display_Object;
  m_framework.SetTransform_Projection(Fleet_Field_Of_View, Fleet_Near_Plane, camera.Far_Plane);
  m_framework.SetTransform_View(camera.Eye, camera.At, camera.Up);
  m_framework.SetTransform_World(Identity_Matrix());
  helper.Set_Camera(camera.Eye, camera.At, camera.Up);
  m_framework.ClearViewport(Fleet_Back_Colour);
  helper.Force_Default_Render_States();
  // Counted before the headings are taken, so the first drawn frame is 1; frame 0 is the heading
  // given at placing.
  ++m_frame;
  // The items hold this frame's distances and plain pointers to ships that m_ships owns, so the
  // list is built anew each time.
  m_items.clear();
  for (std::size_t s = 0; s < m_ships.size(); ++s) {
    TXFile_Object& ship = *m_ships[s];
    ship.Set_Heading(Fleet_Heading(m_places[s], m_frame));
    ship.Update_Cached_Matrices();
    ship.Update_Effects(Fleet_Frame_Ms);
    ship.Draw();
    for (int n = 1; n <= ship.Count_Effect_Items(); ++n)
      m_items.push_back({ship.Get_Effect_Item_Distance(n), &ship, n});
  }
  // Blended squares must go from far to near, or a nearer one would be blended before what lies
  // behind it. Items at equal distance have no fixed order.
  std::sort(m_items.begin(), m_items.end(),
            [](const TItem& a, const TItem& b) { return a.Distance > b.Distance; });
  // Runs after every hull is drawn, so that one ship's effects also blend over the other ships.
  for (const TItem& item : m_items) item.Ship->Draw_Effect_Item(item.Number);
  m_items_drawn += static_cast<long>(m_items.size());
  m_framework.Device().Complete_Draws();  // the frame is read back before it is shown
}

void TEngine_Fleet::Present() {
  m_framework.Flip3D();
}
