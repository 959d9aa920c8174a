// Space-object records of every kind, and warp transit records, read from
// arbitrary bytes: a damaged record must fail its load, never crash, hang or
// allocate beyond what the bytes justify; a record that loads must write
// itself back to bytes that load again into the same record.
//
// The first byte picks the record: its low four bits modulo 9 name the kind
// (0..7 the space-object kinds 1..8, 8 a warp transit record); bit 4 asks
// for the changes form of a space object and bit 5 reads as a file older
// than version 1.11 (and than 0.82 for warp transit records).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/Global.h"
#include "core/Value_Streams.h"
#include "galaxy/SpaceObj.h"
#include "galaxy/WarpTransitType.h"
#include "rules/Datafile_Formula_List.h"
#include "rules/Datafile_Main_Strings.h"
#include "tests/fuzz/Fuzz_Support.h"
#include "tests/fuzz/Fuzz_Target.h"

namespace fuzz_space_object {

bool Load_Table() {
  return Load_Main_Strings_File(std::string(OVX_SOURCE_DIR) + "/content/data/MainStrings.txt");
}

// The version of the files the game writes now.
const char* const Current_Version = "1.80";

int Test_One_Input(const std::uint8_t* data, std::size_t size) {
  static const bool loaded = Load_Table();
  if (!loaded || size == 0) return 0;
  Formula_List = std::make_unique<TFormula_List>();
  const std::uint8_t choice = data[0];
  Loaded_File_Version = (choice & 0x20) != 0 ? "0.81" : Current_Version;
  const int record = (choice & 0x0F) % 9;
  if (record == 8) {
    TWarp_Transit_Type first, second;
    Check_Record(
        data + 1, size - 1, first, second,
        [](TWarp_Transit_Type& t, TReader& r) { return t.Load(r); },
        [](const TWarp_Transit_Type& t, TWriter& w) { t.Save(w); }, Current_Version);
    return 0;
  }
  const std::uint8_t kind = static_cast<std::uint8_t>(record + 1);
  const bool changes_only = (choice & 0x10) != 0;
  std::unique_ptr<TSpace_Object> first = Create_Space_Object_Of_Kind(kind);
  std::unique_ptr<TSpace_Object> second = Create_Space_Object_Of_Kind(kind);
  Check_Record(
      data + 1, size - 1, *first, *second,
      [changes_only](TSpace_Object& o, TReader& r) { return o.Load(r, changes_only); },
      [changes_only](const TSpace_Object& o, TWriter& w) { o.Save(w, false, changes_only); },
      Current_Version);
  first->After_Load();
  first->Get_Name();
  first->Get_Type_Name();
  first->Get_Radius();
  first->Get_Picture_Scale();
  return 0;
}

const bool Registered = Register_Fuzz_Target("fuzz_space_object", Test_One_Input);

}  // namespace fuzz_space_object
