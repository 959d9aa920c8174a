// The space-object registry's full and changes forms over arbitrary bytes,
// read into a registry that holds one object of every kind (the vehicles and
// the colonised planet of the current empire). A load that fails must leave
// the registry as it was and say why; one that succeeds must save, load and
// save again to the same bytes. Never a crash, a hang or an allocation
// beyond what the bytes justify.
//
// The first byte picks the form (bit 0: changes), the file version the
// reader assumes (bit 1: one older than 1.11) and whether the rest is
// scrambled (bit 2).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/Global.h"
#include "core/Saved_File_Layer.h"
#include "core/Value_Streams.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_Planet.h"
#include "rules/Datafile_Formula_List.h"
#include "rules/Datafile_Main_Strings.h"
#include "tests/fuzz/Fuzz_Target.h"

namespace fuzz_space_list {

using TBytes = std::vector<std::uint8_t>;

constexpr const char* Current_Version = "1.80";
constexpr const char* Old_Version = "1.10";
constexpr std::uint16_t Current_Empire = 1;

bool Set_Up() {
  return Load_Main_Strings_File(std::string(OVX_SOURCE_DIR) + "/content/data/MainStrings.txt");
}

TBytes Saved(const TSpace_Object_List& list) {
  TMemoryStream stream;
  {
    TWriter writer(stream, 4096);
    list.Save(writer, false, false);
  }
  return TBytes(stream.Memory(), stream.Memory() + stream.Get_Size());
}

enum class TResult { Unread, Failed, Loaded };

// Unread when the selector of a scrambled stream is damaged: the registry
// is not asked then.
TResult Load(TSpace_Object_List& list, const std::uint8_t* data, std::size_t size,
             bool changes_only, bool scrambled) {
  TMemoryStream stream;
  stream.Write(data, size);
  stream.Set_Position(0);
  TReader reader(stream, 255);
  TResult result = TResult::Unread;
  try {
    Begin_Encrypted_Read(reader, scrambled);
    result = list.Load(reader, false, changes_only) ? TResult::Loaded : TResult::Failed;
  } catch (const EGame_Error&) {
  }
  Scrambling_On = false;
  return result;
}

// Kind k under id k; the planet, the ship and the unit group belong to the
// current empire.
void Fill_Every_Kind(TSpace_Object_List& list) {
  for (std::uint8_t kind = 1; kind <= Space_Object_Kind::Last_Class; ++kind) {
    std::unique_ptr<TSpace_Object> object = Create_Space_Object_Of_Kind(kind);
    object->System = 1;
    object->Set_Owner_Value(Current_Empire);
    if (auto* planet = dynamic_cast<TPlanet*>(object.get())) planet->Colonize(Current_Empire);
    list.Add_Object(*object, true);
  }
}

int Test_One_Input(const std::uint8_t* data, std::size_t size) {
  static const bool ready = Set_Up();
  if (!ready || size == 0) return 0;
  const bool changes_only = (data[0] & 1) != 0;
  const bool scrambled = (data[0] & 4) != 0;
  Loaded_File_Version = (data[0] & 2) != 0 ? Old_Version : Current_Version;
  Current_Empire_Number = Current_Empire;
  Formula_List = std::make_unique<TFormula_List>();
  Space_Object_List = std::make_unique<TSpace_Object_List>();
  Fill_Every_Kind(*Space_Object_List);
  const TBytes before = Saved(*Space_Object_List);
  const TResult result = Load(*Space_Object_List, data + 1, size - 1, changes_only, scrambled);
  if (result == TResult::Failed) {
    if (Saved(*Space_Object_List) != before || Space_Object_List->Get_Load_Error().empty())
      std::abort();
  } else if (result == TResult::Loaded) {
    const TBytes first = Saved(*Space_Object_List);
    Loaded_File_Version = Current_Version;
    TSpace_Object_List again;
    if (Load(again, first.data(), first.size(), false, false) != TResult::Loaded) std::abort();
    if (Saved(again) != first) std::abort();
  }
  Space_Object_List.reset();
  Formula_List.reset();
  return 0;
}

const bool Registered = Register_Fuzz_Target("fuzz_space_list", Test_One_Input);

}  // namespace fuzz_space_list
