// The field exchange of the movement-log records and the kind values.
#include "turn/MovementLog_Types.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "empire/CargoItemList.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_VehicleSize.h"

namespace K = Space_Object_Kind;

void TMovement_Record_Fields::Flag(std::uint8_t& value) {
  bool flag = value != 0;
  Boolean(flag);
  value = flag ? 1 : 0;
}

std::int32_t TMovement_Record_Fields::Count(std::int32_t count, std::int64_t min_bytes) {
  Longint(count);
  Check_Room(count, min_bytes);
  return count;
}

void TMovement_Record_Reader::Check_Room(std::int64_t count, std::int64_t min_bytes) {
  if (count < 0 || std::uint64_t(count) * std::uint64_t(min_bytes) > m_reader.Bytes_Left())
    throw EStream_Read_Error("A movement-log count exceeds the bytes left");
}

namespace {

// The cipher numbers of a run of values, drawn in the order and from the
// place Next_Cipher_Number draws them, with the selector checked once; the
// global position follows the run when it ends (also when a read fails).
class TCipher_Run {
 public:
  explicit TCipher_Run(std::size_t count) : m_on(Scrambling_On && count > 0) {
    namespace SF = Saved_File_Constants;
    if (!m_on) return;
    if (Cipher_Selector < 0 || Cipher_Selector >= SF::Selector_Count) Raise_Bad_Cipher_Selector();
    m_row = SF::Cipher_Numbers[std::size_t(Cipher_Selector)].data();
    m_position = std::uint32_t(Cipher_Position);
  }
  ~TCipher_Run() {
    if (m_on) Cipher_Position = std::int32_t(m_position);
  }
  TCipher_Run(const TCipher_Run&) = delete;
  TCipher_Run& operator=(const TCipher_Run&) = delete;

  // The value as it is stored (scrambled while the switch is on), and back.
  std::uint8_t Byte(std::uint8_t value) {
    return m_on ? std::uint8_t(value ^ (m_Next() & 0xFF)) : value;
  }
  bool Boolean(bool value) { return m_on && m_Next() % 2 == 0 ? !value : value; }
  bool On() const { return m_on; }

 private:
  std::uint32_t m_Next() { return m_row[m_position++ % Saved_File_Constants::Cipher_Columns]; }

  const bool m_on;
  const std::uint32_t* m_row = nullptr;
  std::uint32_t m_position = 0;
};

// The integer form of a byte value (what TWriter::Write_Integer writes for
// it: one byte after the tag up to 127, two above) and the form of a
// Boolean, put at out; each answers the end. The byte form always stores
// three bytes, so out needs room for them; scrambled values fall on both
// sides of 127 at random, and the form is picked without a branch.
std::uint8_t* Put_Byte(std::uint8_t* out, std::uint8_t value) {
  static_assert(Value_Tag::Int16 == Value_Tag::Int8 + 1);
  const std::uint8_t wide = value >> 7;
  out[0] = std::uint8_t(Value_Tag::Int8 + wide);
  out[1] = value;
  out[2] = 0;
  return out + 2 + wide;
}

std::uint8_t* Put_Boolean(std::uint8_t* out, bool value) {
  *out = value ? Value_Tag::True : Value_Tag::False;
  return out + 1;
}

// The bytes of a run of table values, read from the reader a block at a
// time rather than value by value, yet never past the run's end: a block
// takes only what the rest of the run surely holds, each element taking at
// least `least` bytes.
class TRun_Source {
 public:
  TRun_Source(TReader& reader, std::size_t count, std::size_t least)
      : m_reader(reader), m_left(count), m_least(least) {}

  // Hands every element's bytes and size to take, in order; size (first
  // byte) answers how many bytes an element takes, most bytes at most.
  // While the block holds the longest element whole, elements are taken
  // straight from it.
  template <typename S, typename T>
  void Each(S size, std::size_t most, T take) {
    while (m_left > 0) {
      m_Next(size, take);
      while (m_left > 0 && m_end - m_next >= most) {
        const std::uint8_t* element = m_block.data() + m_next;
        const std::size_t n = size(*element);
        m_next += n;
        --m_left;
        take(element, n);
      }
    }
  }

 private:
  template <typename S, typename T>
  void m_Next(S size, T take) {
    m_Fill(1, m_left * m_least);
    const std::size_t n = size(m_block[m_next]);
    m_Fill(n, n + (m_left - 1) * m_least);
    const std::uint8_t* element = m_block.data() + m_next;
    m_next += n;
    --m_left;
    take(element, n);
  }

  // Makes need bytes ready, reading no more than surely is left of the run.
  void m_Fill(std::size_t need, std::size_t surely) {
    const std::size_t held = m_end - m_next;
    if (held >= need) return;
    std::memmove(m_block.data(), m_block.data() + m_next, held);
    const std::size_t more = std::min(m_block.size() - held, surely - held);
    m_reader.Read(m_block.data() + held, more);
    m_next = 0;
    m_end = held + more;
  }

  TReader& m_reader;
  std::size_t m_left, m_least;
  std::array<std::uint8_t, 2048> m_block;
  std::size_t m_next = 0, m_end = 0;
};

// The size of an integer form from its tag byte, as TReader reads it: the
// tag and 1, 2 or 4 bytes. Worked out rather than looked up, as each size
// tells where the next value starts.
std::size_t Integer_Size(std::uint8_t tag) {
  static_assert(Value_Tag::Int16 == Value_Tag::Int8 + 1 && Value_Tag::Int32 == Value_Tag::Int8 + 2);
  if (tag < Value_Tag::Int8 || tag > Value_Tag::Int32)
    throw EStream_Read_Error("Stored value is not an integer");
  return std::size_t(tag) + (tag == Value_Tag::Int32);
}

// A byte value read back from its integer form: scrambled values keep their
// low byte, plain ones must fit.
std::uint8_t Take_Byte(const std::uint8_t* form, TCipher_Run& run) {
  std::int32_t stored = form[1];
  if (form[0] == Value_Tag::Int8) stored = std::int8_t(form[1]);
  if (form[0] == Value_Tag::Int16) stored = std::int16_t(form[1] | (form[2] << 8));
  if (form[0] == Value_Tag::Int32)
    stored = std::int32_t(std::uint32_t(form[1]) | (std::uint32_t(form[2]) << 8) |
                          (std::uint32_t(form[3]) << 16) | (std::uint32_t(form[4]) << 24));
  if (!run.On() && (stored < 0 || stored > 255)) Raise_Stream_Range("a byte");
  return run.Byte(std::uint8_t(stored));
}

std::uint8_t Take_Flag(std::uint8_t stored, TCipher_Run& run) {
  return run.Boolean(stored == Value_Tag::True) ? 1 : 0;
}

// Writes a run of count elements in blocks: put (out, i) stores element i
// and answers the end; an element takes at most Most_Bytes.
constexpr std::size_t Most_Bytes = 4;
constexpr std::size_t Block_Elements = 512;

template <typename F>
void Write_Run(TWriter& writer, std::size_t count, F put) {
  std::uint8_t block[Block_Elements * Most_Bytes];
  for (std::size_t first = 0; first < count; first += Block_Elements) {
    const std::size_t last = std::min(count, first + Block_Elements);
    std::uint8_t* out = block;
    for (std::size_t i = first; i < last; ++i) out = put(out, i);
    writer.Write(block, std::size_t(out - block));
  }
}

}  // namespace

void TMovement_Record_Reader::Bytes(std::uint8_t* values, std::size_t count) {
  TCipher_Run run(count);
  std::uint8_t* value = values;
  TRun_Source(m_reader, count, 2).Each(Integer_Size, 5, [&](const std::uint8_t* form, std::size_t) {
    *value++ = Take_Byte(form, run);
  });
}

void TMovement_Record_Reader::Flags(std::uint8_t* values, std::size_t count) {
  TCipher_Run run(count);
  m_reader.Read(values, count);
  for (std::size_t i = 0; i < count; ++i) values[i] = Take_Flag(values[i], run);
}

void TMovement_Record_Reader::Byte_Flag_Pairs(std::uint8_t* bytes, std::uint8_t* flags,
                                              std::size_t count) {
  TCipher_Run run(count);
  std::size_t i = 0;
  const auto pair_size = [](std::uint8_t tag) { return Integer_Size(tag) + 1; };
  TRun_Source(m_reader, count, 3).Each(pair_size, 6, [&](const std::uint8_t* pair, std::size_t n) {
    bytes[i] = Take_Byte(pair, run);
    flags[i++] = Take_Flag(pair[n - 1], run);
  });
}

void TMovement_Record_Writer::Bytes(std::uint8_t* values, std::size_t count) {
  TCipher_Run run(count);
  Write_Run(m_writer, count,
            [&](std::uint8_t* out, std::size_t i) { return Put_Byte(out, run.Byte(values[i])); });
}

void TMovement_Record_Writer::Flags(std::uint8_t* values, std::size_t count) {
  TCipher_Run run(count);
  Write_Run(m_writer, count, [&](std::uint8_t* out, std::size_t i) {
    return Put_Boolean(out, run.Boolean(values[i] != 0));
  });
}

void TMovement_Record_Writer::Byte_Flag_Pairs(std::uint8_t* bytes, std::uint8_t* flags,
                                              std::size_t count) {
  TCipher_Run run(count);
  Write_Run(m_writer, count, [&](std::uint8_t* out, std::size_t i) {
    out = Put_Byte(out, run.Byte(bytes[i]));
    return Put_Boolean(out, run.Boolean(flags[i] != 0));
  });
}

void TSight_Rows::Size(std::size_t rows, std::size_t width) {
  if (width == m_width) {
    m_cells.resize(rows * width);
  } else {
    std::vector<std::uint8_t> cells(rows * width);
    const std::size_t fit = std::min(width, m_width);
    for (std::size_t row = 0; row < std::min(rows, m_rows); ++row)
      std::copy_n((*this)[row], fit, cells.data() + row * width);
    m_cells = std::move(cells);
    m_width = width;
  }
  m_rows = rows;
}

void TSight_Rows::Copy_Fitting(const TSight_Rows& from) {
  const std::size_t fit = std::min(m_width, from.m_width);
  for (std::size_t row = 0; row < std::min(m_rows, from.m_rows); ++row)
    std::copy_n(from[row], fit, (*this)[row]);
}

void TMovement_Sight_Tables::Size(std::int32_t player_count, std::int32_t sectors) {
  const std::size_t players = std::size_t(player_count) + 1, s = std::size_t(sectors);
  Explored.resize(players);
  Cover.resize(s);
  Sector_Flags.resize(s);
  Range_Flags.resize(players);
  Detection.Size(players, s);
  Observed.Size(players, s);
  Sight.Size(players, players);
}

namespace {

bool Is_Vehicle_Kind(std::uint8_t kind) {
  return kind == K::Ship || kind == K::Unit_Group;
}

void Fill_Vehicle_Values(const TSpace_Object& object, TMovement_Kind_Values& values) {
  values.Maximum_Structure = object.Get_Maximum_Structure();
  values.Current_Structure = object.Get_Current_Structure();
  values.Movement_Left = object.Get_Movement_Left();
  values.Movement_Maximum = object.Get_Movement_Maximum();
  values.Supplies = float(object.Get_Supplies());
  values.Supply_Capacity = float(object.Get_Supply_Capacity());
  values.Ordnance = float(object.Get_Ordnance());
  values.Ordnance_Capacity = float(object.Get_Ordnance_Capacity());
}

void Exchange_Vehicle_Values(TMovement_Record_Fields& f, TMovement_Kind_Values& v) {
  f.Longint(v.Maximum_Structure);
  f.Longint(v.Current_Structure);
  f.Word(v.Movement_Left);
  f.Word(v.Movement_Maximum);
  f.Single(v.Supplies);
  f.Single(v.Supply_Capacity);
  f.Single(v.Ordnance);
  f.Single(v.Ordnance_Capacity);
  f.Word(v.Cargo_Count);
  f.Word(v.Range);
  f.Boolean(v.Range_Flag);
}

template <typename T>
T Vehicle_Value(const TMovement_Kind_Values& values, T TMovement_Kind_Values::*field) {
  return Is_Vehicle_Kind(values.Kind) ? values.*field : T{};
}

void Exchange_Resources(TMovement_Record_Fields& f, TMovement_Kind_Values& v) {
  for (std::int32_t& value : v.Resource_Values) f.Longint(value);
}

}  // namespace

void Fill_Kind_Values(const TSpace_Object& object, TMovement_Kind_Values& values) {
  values = TMovement_Kind_Values{};
  values.Kind = object.Get_Kind();
  const TCargo_Item_List* cargo = object.Get_Cargo();
  values.Cargo_Count = cargo ? std::uint16_t(cargo->Count()) : 0;
  switch (values.Kind) {
    case K::Warp_Point:
      values.Warp_Destination = object.Get_Warp_Destination_System();
      break;
    case K::Planet:
      for (int r = 1; r <= 3; ++r)
        values.Resource_Values[std::size_t(r - 1)] = object.Get_Resource_Value(r);
      values.Condition_Value = object.Get_Conditions();
      values.Population = cargo ? cargo->Get_Total_Population() : 0;
      break;
    case K::Asteroids:
      for (int r = 1; r <= 3; ++r)
        values.Resource_Values[std::size_t(r - 1)] = object.Get_Resource_Value(r);
      break;
    case K::Unit_Group: {
      values.Unit_Type = object.Get_Unit_Type();
      const TVehicle_Size* size = cargo ? cargo->Get_First_Unit_Vehicle_Size() : nullptr;
      values.Unit_Size_Id = size ? size->Index : 0;
      Fill_Vehicle_Values(object, values);
      break;
    }
    case K::Ship:
      Fill_Vehicle_Values(object, values);
      break;
    default:
      break;
  }
}

void Exchange_Kind_Values(TMovement_Record_Fields& fields, TMovement_Kind_Values& values) {
  fields.Byte(values.Kind);
  switch (values.Kind) {
    case K::Warp_Point:
      fields.Longint(values.Warp_Destination);
      break;
    case K::Planet:
      fields.Word(values.Cargo_Count);
      Exchange_Resources(fields, values);
      fields.Single(values.Condition_Value);
      fields.Byte(values.Colony_Level);
      fields.Longint(values.Population);
      break;
    case K::Ship:
      Exchange_Vehicle_Values(fields, values);
      break;
    case K::Unit_Group:
      fields.Word(values.Unit_Type);
      Exchange_Vehicle_Values(fields, values);
      fields.Word(values.Unit_Size_Id);
      break;
    case K::Asteroids:
      Exchange_Resources(fields, values);
      break;
    default:
      break;
  }
}

bool Write_Kind_Values(TWriter& writer, const TMovement_Kind_Values& values) {
  TMovement_Kind_Values copy = values;
  TMovement_Record_Writer fields(writer);
  Exchange_Kind_Values(fields, copy);
  return true;
}

bool Read_Kind_Values(TReader& reader, TMovement_Kind_Values& values) {
  values = TMovement_Kind_Values{};
  TMovement_Record_Reader fields(reader);
  Exchange_Kind_Values(fields, values);
  return true;
}

std::int32_t Kind_Values_Get_Warp_Destination(const TMovement_Kind_Values& values) {
  return values.Kind == K::Warp_Point ? values.Warp_Destination : 0;
}

std::uint16_t Kind_Values_Get_Cargo_Count(const TMovement_Kind_Values& values) {
  return values.Kind == K::Planet || Is_Vehicle_Kind(values.Kind) ? values.Cargo_Count : 0;
}

std::uint16_t Kind_Values_Get_Movement_Left(const TMovement_Kind_Values& values) {
  return Vehicle_Value(values, &TMovement_Kind_Values::Movement_Left);
}

std::uint16_t Kind_Values_Get_Movement_Maximum(const TMovement_Kind_Values& values) {
  return Vehicle_Value(values, &TMovement_Kind_Values::Movement_Maximum);
}

float Kind_Values_Get_Supplies(const TMovement_Kind_Values& values) {
  return Vehicle_Value(values, &TMovement_Kind_Values::Supplies);
}

float Kind_Values_Get_Supply_Capacity(const TMovement_Kind_Values& values) {
  return Vehicle_Value(values, &TMovement_Kind_Values::Supply_Capacity);
}

float Kind_Values_Get_Ordnance(const TMovement_Kind_Values& values) {
  return Vehicle_Value(values, &TMovement_Kind_Values::Ordnance);
}

float Kind_Values_Get_Ordnance_Capacity(const TMovement_Kind_Values& values) {
  return Vehicle_Value(values, &TMovement_Kind_Values::Ordnance_Capacity);
}

std::uint16_t Kind_Values_Get_Range(const TMovement_Kind_Values& values) {
  return Vehicle_Value(values, &TMovement_Kind_Values::Range);
}

bool Kind_Values_Get_Range_Flag(const TMovement_Kind_Values& values) {
  return Vehicle_Value(values, &TMovement_Kind_Values::Range_Flag);
}

std::int32_t Kind_Values_Get_Maximum_Structure(const TMovement_Kind_Values& values) {
  return Vehicle_Value(values, &TMovement_Kind_Values::Maximum_Structure);
}

std::int32_t Kind_Values_Get_Current_Structure(const TMovement_Kind_Values& values) {
  return Vehicle_Value(values, &TMovement_Kind_Values::Current_Structure);
}

std::uint16_t Kind_Values_Get_Unit_Size_Id(const TMovement_Kind_Values& values) {
  return values.Kind == K::Unit_Group ? values.Unit_Size_Id : 0;
}
