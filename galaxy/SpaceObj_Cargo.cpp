// Handing an object's cargo over to another object of its owner in its
// sector, before the object leaves the galaxy.

#include <algorithm>
#include <initializer_list>

#include "core/Lists_LongIntList.h"
#include "empire/CargoItem.h"
#include "empire/CargoItemList.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"

namespace {

// Chooses who receives the cargo, then moves it over one kind at a time. Transfer_Cargo_To takes
// the receiver named by id, or else lets Best_Receiver rank the objects in the giver's sector by
// type and then by free room. The stores_only flag acts on both halves: it narrows the room that
// is compared as well as the kinds that are loaded.
constexpr std::initializer_list<std::uint8_t> Store_Kinds{Cargo_Kind::Supplies,
                                                          Cargo_Kind::Ordnance};
constexpr std::initializer_list<std::uint8_t> All_Kinds{Cargo_Kind::Population,
                                                        Cargo_Kind::Facility, Cargo_Kind::Unit,
                                                        Cargo_Kind::Supplies, Cargo_Kind::Ordnance};

// Colonies first, then bases, then ships; 0 for what takes nothing.
int Receiver_Rank(const TSpace_Object& object) {
  if (!object.Get_Cargo()) return 0;
  if (object.Get_Kind() == Space_Object_Kind::Planet) return object.Is_Colonized() ? 3 : 0;
  if (object.Get_Kind() != Space_Object_Kind::Ship) return 0;
  return object.Is_Base() ? 2 : 1;
}

// The room for the kinds handed over; the shared hold of people,
// facilities and units counts once.
double Room_For(const TSpace_Object& object, bool stores_only) {
  double room = 0;
  for (const std::uint8_t kind : Store_Kinds) room += object.Get_Cargo_Free_By_Kind(kind);
  if (stores_only) return room;
  double hold = 0;
  for (const std::uint8_t kind : {Cargo_Kind::Population, Cargo_Kind::Facility, Cargo_Kind::Unit})
    hold = std::max(hold, object.Get_Cargo_Free_By_Kind(kind));
  // With 40 free for supplies, 10 for ordnance and 30 for each of the other three kinds, the
  // result is 50 + 30 = 80, not 140.
  return room + hold;
}

TSpace_Object* Best_Receiver(const TSpace_Object& giver, bool stores_only) {
  const TSystem* system = System_List ? System_List->Get_System(giver.System) : nullptr;
  if (!system || !Space_Object_List) return nullptr;
  TLongintList ids;
  system->Get_Sector_Object_IDs(giver.Sector, ids);
  TSpace_Object* best = nullptr;
  int best_rank = 0;
  double best_room = 0;
  for (std::int32_t n = 1; n <= ids.Count(); ++n) {
    TSpace_Object* object = Space_Object_List->Get_Object_By_ID(ids.Get_Item(n));
    if (!object || object == &giver || object->Get_Owner_Empire() != giver.Get_Owner_Empire())
      continue;
    const int rank = Receiver_Rank(*object);
    const double room = rank > 0 ? Room_For(*object, stores_only) : 0;
    // Rank comes before room: a colony with no room still beats a ship with 500 free. Room decides
    // only between equal ranks, and a full tie keeps the object found first. Rank 0 can't win,
    // since best_rank starts at 0.
    if (rank > best_rank || (rank == best_rank && rank > 0 && room > best_room)) {
      best = object;
      best_rank = rank;
      best_room = room;
    }
  }
  return best;
}

}  // namespace

void TSpace_Object::Transfer_Cargo_To(bool stores_only, std::int32_t receiver_id) {
  TCargo_Item_List* cargo = Get_Cargo();
  TSpace_Object* receiver =
      receiver_id > 0
          ? (Space_Object_List ? Space_Object_List->Get_Object_By_ID(receiver_id) : nullptr)
          : Best_Receiver(*this, stores_only);
  // A receiver given by id has passed none of the checks in Best_Receiver, so it may be this
  // object itself or have no cargo list.
  if (!cargo || !receiver || receiver == this || !receiver->Get_Cargo()) return;
  // The free room is asked for again with each kind, after the kinds before it have been handed
  // over.
  for (const std::uint8_t kind : stores_only ? Store_Kinds : All_Kinds)
    receiver->Get_Cargo()->Load_Matching(Get_Owner_Empire(), *cargo, kind, 0, 0,
                                         receiver->Get_Cargo_Free_By_Kind(kind), false, false, 0,
                                         0);
  receiver->Recalculate_Values();
}
