// Looking up and naming the parties of diplomacy.

#include "empire/Politics_Parties.h"

#include "empire/Alliance.h"
#include "empire/EmpireList.h"

// Turns a party's kind and id into the live empire or alliance through the two global lists,
// giving nullptr for the wrong kind or while the list does not exist. The name, status and log
// lookups try the empire first and the alliance second. A kind matches at most one of them, so the
// order never changes the result.
TEmpire* Party_Empire_Object(std::uint8_t kind, std::int32_t id) {
  return kind == Party_Empire && Empire_List ? Empire_List->Get_Empire(id) : nullptr;
}

TAlliance_Obj* Party_Alliance_Object(std::uint8_t kind, std::int32_t id) {
  return kind == Party_Alliance && Alliance_List ? Alliance_List->Get_Alliance(id) : nullptr;
}

// Kind 3 has no object behind it, so it never exists here.
bool Party_Exists(std::uint8_t kind, std::int32_t id) {
  return Party_Empire_Object(kind, id) || Party_Alliance_Object(kind, id);
}

std::string Party_Name(std::uint8_t kind, std::int32_t id) {
  if (const TEmpire* empire = Party_Empire_Object(kind, id)) return empire->Get_Empire_Full_Name();
  const TAlliance_Obj* alliance = Party_Alliance_Object(kind, id);
  return alliance ? alliance->Get_Name() : std::string();
}

TPolitical_Status* Party_Status(std::uint8_t kind, std::int32_t id) {
  if (TEmpire* empire = Party_Empire_Object(kind, id)) return &empire->Get_Political_Status();
  TAlliance_Obj* alliance = Party_Alliance_Object(kind, id);
  return alliance ? &alliance->Get_Status() : nullptr;
}

TEmpire_Log_Entry_List* Party_Event_Log(std::uint8_t kind, std::int32_t id) {
  if (TEmpire* empire = Party_Empire_Object(kind, id)) return &empire->Get_Event_Log();
  TAlliance_Obj* alliance = Party_Alliance_Object(kind, id);
  return alliance ? &alliance->Get_Event_Log() : nullptr;
}
