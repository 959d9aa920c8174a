// Design records and the design list's three stream forms over arbitrary
// bytes: a damaged or hostile record must end in a stream error, never a
// crash, a hang or an allocation beyond what the bytes justify. A design or
// a list that loads must save, load and save again to the same bytes.
//
// The first byte picks the form (bits 0-2: 0 a design's full record, 1 its
// short record, 2 the whole list, 3 a player's changes merged by player 1,
// 4 an empire's designs) and the file version the reader assumes (bits
// 3-4).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Global.h"
#include "core/Value_Streams.h"
#include "empire/EmpireList.h"
#include "empire/VehicleDesignList.h"
#include "rules/Datafile_Formula_List.h"
#include "rules/Datafile_Main_Strings.h"
#include "tests/fuzz/Fuzz_Target.h"

namespace fuzz_design {

using TBytes = std::vector<std::uint8_t>;

const char* const Versions[] = {"2.00", "1.06", "0.87", "0.77"};

bool Set_Up() {
  return Load_Main_Strings_File(std::string(OVX_SOURCE_DIR) + "/content/data/MainStrings.txt");
}

TBytes Written(const std::function<void(TWriter&)>& write) {
  TMemoryStream stream;
  {
    TWriter writer(stream, 4096);
    write(writer);
  }
  return TBytes(stream.Memory(), stream.Memory() + stream.Get_Size());
}

// Whether the read ran to its end without a stream error.
bool Read(const std::uint8_t* data, std::size_t size, const std::function<void(TReader&)>& read) {
  TMemoryStream stream;
  stream.Write(data, size);
  stream.Set_Position(0);
  TReader reader(stream, 255);
  try {
    read(reader);
    return true;
  } catch (const EGame_Error&) {
    return false;
  }
}

// Saving what loaded, loading that and saving again gives the same bytes.
void Check_Round_Trip(const std::function<TBytes()>& save,
                      const std::function<void(TReader&)>& load) {
  const TBytes first = save();
  Loaded_File_Version = Versions[0];
  if (!Read(first.data(), first.size(), load)) std::abort();
  if (save() != first) std::abort();
}

int Test_One_Input(const std::uint8_t* data, std::size_t size) {
  static const bool ready = Set_Up();
  if (!ready || size == 0) return 0;
  const int form = data[0] & 7;
  Loaded_File_Version = Versions[(data[0] >> 3) & 3];
  Current_Empire_Number = 1;
  Number_Of_Players = 4;
  Formula_List = std::make_unique<TFormula_List>();
  Empire_List = std::make_unique<TEmpire_List>();
  Empire_List->Set_Count(4);
  Vehicle_Design_List = std::make_unique<TVehicle_Design_List>();
  TVehicle_Design_List& list = *Vehicle_Design_List;
  const std::uint8_t* rest = data + 1;
  const std::size_t left = size - 1;
  if (form <= 1) {
    const bool short_form = form == 1;
    TVehicle_Design design;
    auto load = [&](TReader& r) { design.Load_From_Stream(r, short_form); };
    if (Read(rest, left, load))
      Check_Round_Trip(
          [&] { return Written([&](TWriter& w) { design.Save_To_Stream(w, short_form); }); }, load);
  } else if (form == 2) {
    auto load = [&](TReader& r) { list.Load_From_Stream(r); };
    if (Read(rest, left, load))
      Check_Round_Trip([&] { return Written([&](TWriter& w) { list.Save_To_Stream(w); }); }, load);
  } else if (form == 3) {
    TDesign_Changes_Merge merge;
    merge.Sender = 1;
    Read(rest, left, [&](TReader& r) { list.Load_Changes_From_Stream(r, merge); });
    if (merge.Old_Ids.size() != merge.New_Ids.size()) std::abort();
  } else {
    Read(rest, left, [&](TReader& r) { list.Load_Empire_Designs(r, 2); });
  }
  Vehicle_Design_List.reset();
  Empire_List.reset();
  Formula_List.reset();
  return 0;
}

const bool Registered = Register_Fuzz_Target("fuzz_design", Test_One_Input);

}  // namespace fuzz_design
