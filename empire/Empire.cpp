#include "empire/Empire.h"

#include "empire/Race.h"

TRace* TEmpire::Get_Race() const {
  return Race_List ? Race_List->Get_Race(Race_Id) : nullptr;
}
