// Order queues over arbitrary bytes: a damaged record must fail to load with
// a stream error, never crash, hang or allocate beyond what its size can
// justify. The first byte picks a plain or a scrambled read. A queue that
// loads is described, and its plain record must load to a queue that writes
// the same bytes again.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/Saved_File_Layer.h"
#include "galaxy/ShpOrder.h"
#include "tests/fuzz/Fuzz_Support.h"
#include "tests/fuzz/Fuzz_Target.h"

namespace fuzz_orders {

bool Load(const std::uint8_t* data, std::size_t size, bool scrambled, TOrders_List& queue) {
  TMemoryStream stream;
  stream.Write(data, size);
  stream.Set_Position(0);
  TReader reader(stream, 4096);
  try {
    Begin_Encrypted_Read(reader, scrambled);
    return queue.Load(reader);
  } catch (const EGame_Error&) {
    return false;
  }
}

void Save(const TOrders_List& queue, TMemoryStream& stream) {
  TWriter writer(stream, 4096);
  Begin_Encrypted_Write(writer, false);
  queue.Save(writer);
  writer.Flush_Buffer();
}

int Test_One_Input(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  TOrders_List queue;
  if (!Load(data + 1, size - 1, (data[0] & 1) != 0, queue)) return 0;
  std::vector<std::string> lines;
  queue.Fill_Order_Texts(lines, 1);
  queue.Remove_Invalid_Target_Orders(1);
  TMemoryStream first;
  Save(queue, first);
  TOrders_List again;
  if (!Load(first.Memory(), std::size_t(first.Get_Size()), false, again)) std::abort();
  TMemoryStream second;
  Save(again, second);
  if (!Same_Bytes(first, second)) std::abort();
  return 0;
}

const bool Registered = Register_Fuzz_Target("fuzz_orders", Test_One_Input);

}  // namespace fuzz_orders
