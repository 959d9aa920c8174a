// TDisplay_Host: the host the game installs once DirectX has started: the
// media engine's host with the system view's draw-object list made and
// freed in its place among the display managers.
#pragma once

#include "media/Media_Host.h"

class TDisplay_Host : public TMedia_Host {
 public:
  using TMedia_Host::TMedia_Host;

 protected:
  void Create_Draw_Object_List() override;
  void Free_Draw_Object_List() override;
};
