// Cargo items of every kind and whole cargo lists read from arbitrary
// bytes: a damaged record must end in a stream error, never crash, hang or
// allocate beyond what the bytes justify; a record that loads must write
// itself back to bytes that load again into the same record.
//
// The first byte picks the file version the record claims (low three bits)
// and, with bit 3, one item instead of a list. Design 1 exists with one
// component, so unit records meet both a design that fits them and none.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/Global.h"
#include "core/Value_Streams.h"
#include "empire/CargoItemList.h"
#include "empire/VehicleDesignList.h"
#include "rules/Datafile_Formula_List.h"
#include "tests/fuzz/Fuzz_Support.h"
#include "tests/fuzz/Fuzz_Target.h"

namespace fuzz_cargo {

const char* const Versions[] = {"2.00", "1.73", "1.72", "1.69", "1.00", "0.82", "0.77", "0.76"};

// A damaged record is reported to the loader by these errors.
template <typename T>
bool Load(T& record, TReader& reader) {
  try {
    return record.Load(reader);
  } catch (const EGame_Error&) {
    return false;
  }
}

template <typename T>
void Check(const std::uint8_t* data, std::size_t size) {
  T first, second;
  Check_Record(
      data, size, first, second, [](T& t, TReader& r) { return Load(t, r); },
      [](const T& t, TWriter& w) { t.Save(w); }, Versions[0]);
}

void Add_Design() {
  auto design = std::make_unique<TVehicle_Design>();
  TVehicle_Comp_Rec record;
  design->Get_Components().Add_Component_Copy(record);
  Vehicle_Design_List->Add_Design(std::move(design));
}

int Test_One_Input(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t choice = data[0];
  Loaded_File_Version = Versions[choice & 7];
  Formula_List = std::make_unique<TFormula_List>();
  Vehicle_Design_List = std::make_unique<TVehicle_Design_List>();
  Add_Design();
  if (choice & 8)
    Check<TCargo_Item>(data + 1, size - 1);
  else
    Check<TCargo_Item_List>(data + 1, size - 1);
  Vehicle_Design_List.reset();
  Formula_List.reset();
  return 0;
}

const bool Registered = Register_Fuzz_Target("fuzz_cargo", Test_One_Input);

}  // namespace fuzz_cargo
