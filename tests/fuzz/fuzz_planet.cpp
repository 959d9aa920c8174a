// Planet records and colony records read from arbitrary bytes: a damaged
// record must fail its load, never crash, hang or allocate beyond what the
// bytes justify; a record that loads must write itself back to bytes that
// load again into the same record.
//
// The first byte picks the record: bit 0 the colony record alone instead of
// a planet, bit 1 the changes form, bit 2 a file of version 1.53 (no changed
// flag, no remembered owners) and bit 3 one of version 1.73 (no changed
// flag).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "Fuzz_Support.h"
#include "core/Global.h"
#include "core/Value_Streams.h"
#include "empire/PlanetOwner.h"
#include "galaxy/SpaceObject_Planet.h"
#include "rules/Datafile_Formula_List.h"
#include "rules/Datafile_Main_Strings.h"
#include "tests/fuzz/Fuzz_Target.h"

namespace fuzz_planet {

const char* const Current_Version = "1.80";

bool Load_Table() {
  return Load_Main_Strings_File(std::string(OVX_SOURCE_DIR) + "/content/data/MainStrings.txt");
}

// Reads one record of the chosen kind from the stream's start.
bool Read(TMemoryStream& stream, bool colony_only, bool changes_only, TPlanet& planet) {
  stream.Set_Position(0);
  TReader reader(stream, 256);
  if (!colony_only) return planet.Load(reader, changes_only);
  if (!planet.Is_Colonized()) planet.Colonize(0);
  return planet.Get_Planet_Owner()->Load(reader, changes_only);
}

void Write(TMemoryStream& stream, bool colony_only, bool changes_only, const TPlanet& planet) {
  TWriter writer(stream, 4096);
  if (colony_only)
    planet.Get_Planet_Owner()->Save(writer, changes_only);
  else
    planet.Save(writer, false, changes_only);
}

int Test_One_Input(const std::uint8_t* data, std::size_t size) {
  static const bool loaded = Load_Table();
  if (!loaded || size == 0) return 0;
  Formula_List = std::make_unique<TFormula_List>();
  const std::uint8_t choice = data[0];
  const bool colony_only = (choice & 1) != 0;
  const bool changes_only = (choice & 2) != 0;
  Loaded_File_Version = (choice & 4) != 0 ? "1.53" : (choice & 8) != 0 ? "1.73" : Current_Version;
  TMemoryStream input;
  input.Write(data + 1, size - 1);
  TPlanet first;
  if (!Read(input, colony_only, changes_only, first)) return 0;
  Loaded_File_Version = Current_Version;
  TMemoryStream written, rewritten;
  Write(written, colony_only, changes_only, first);
  TPlanet second;
  if (!Read(written, colony_only, changes_only, second)) std::abort();
  Write(rewritten, colony_only, changes_only, second);
  if (!Same_Bytes(written, rewritten)) std::abort();
  first.After_Load();
  first.Get_Conditions_Text(false);
  first.Get_Population_Text();
  first.Get_Planet_Total();
  return 0;
}

const bool Registered = Register_Fuzz_Target("fuzz_planet", Test_One_Input);

}  // namespace fuzz_planet
