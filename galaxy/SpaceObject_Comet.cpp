// Comets: their name and size.

#include "galaxy/SpaceObject_Comet.h"

#include "gamedata/Datafile_StellarObjTypes.h"

// Gives each comet the same section text as its name, and takes its size class from the type, or 0
// without comet details.
std::string TComet::Get_Name() const {
  return Get_Section_Text(Sec::SpaceObject_Comet, 1);
}

std::uint8_t TComet::Get_Comet_Size() const {
  const TStellar_Object_Type* type = Get_Type();
  return type && type->Comet_Details ? type->Comet_Details->Size_Class : 0;
}

std::unique_ptr<TSpace_Object> TComet::New_Instance() const {
  return std::make_unique<TComet>();
}
