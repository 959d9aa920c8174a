// The engine's draw of the models benchmark: one placed model per ship with
// its engine glows, running lights and an animated sprite, updated and
// drawn each frame as the system view does, the effect items of all ships
// ordered by their distance from the camera.
#pragma once

#include <memory>
#include <vector>

#include "bench/models/Models_Fleet.h"
#include "media/XFile_Object.h"

class TXDirectX;
struct TXOwner_Form;

class TEngine_Fleet {
 public:
  // Needs the drawing helper, the texture and model caches and the bitmap
  // effects with their textures loaded. The kinds' meshes are read from
  // the models as loaded.
  TEngine_Fleet(TXDirectX& framework, TXOwner_Form& form, std::vector<TFleet_Ship_Kind>& kinds,
                const std::vector<TFleet_Place>& places);
  // One frame: the camera, the clear, each ship's update and model, the
  // sorted effect items; then the present.
  void Draw(const TFleet_Camera& camera);
  void Present();
  void Frame(const TFleet_Camera& camera) {
    Draw(camera);
    Present();
  }
  const TXFile_Object& Ship(std::size_t n) const { return *m_ships[n]; }
  std::uint16_t Sprite_Texture() const { return m_sprite_texture; }
  // Effect items drawn since the start.
  long Items_Drawn() const { return m_items_drawn; }
  int Frames() const { return m_frame; }

 private:
  struct TItem {
    float Distance;
    TXFile_Object* Ship;
    int Number;
  };
  void Place_Ship(const TFleet_Ship_Kind& kind, const TFleet_Place& place);
  void Give_Textures(TXFile_Object& ship);

  TXDirectX& m_framework;
  TXOwner_Form& m_form;
  std::vector<TFleet_Place> m_places;
  std::vector<std::unique_ptr<TXFile_Object>> m_ships;
  std::vector<TItem> m_items;
  std::uint16_t m_sprite_texture = 0;
  int m_frame = 0;
  long m_items_drawn = 0;
};
