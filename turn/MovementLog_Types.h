// The field exchange of the movement-log records and the kind-dependent
// values every object record carries.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Value_Streams.h"

class TSpace_Object;

// One pass over a record's fields in their file order: the reading pass
// fills them from a stream, the writing pass stores them. Records describe
// their fields once and both passes use the description.
class TMovement_Record_Fields {
 public:
  virtual ~TMovement_Record_Fields() = default;
  virtual bool Is_Reading() const = 0;
  virtual void Byte(std::uint8_t& value) = 0;
  virtual void Word(std::uint16_t& value) = 0;
  virtual void Longint(std::int32_t& value) = 0;
  virtual void Boolean(bool& value) = 0;
  virtual void Single(float& value) = 0;
  virtual void Text(std::string& value) = 0;
  virtual void Strings(TStream_String_List& value) = 0;
  // Reading: raises EStream_Read_Error when count elements of at least
  // min_bytes each cannot fit in the bytes left (or count is negative).
  virtual void Check_Room(std::int64_t count, std::int64_t min_bytes) = 0;

  // A flag kept as a byte.
  void Flag(std::uint8_t& value);
  // Runs of table entries in one call: bytes exchanged as Byte, flags as
  // Flag, and pairs of a byte and a flag in turn.
  virtual void Bytes(std::uint8_t* values, std::size_t count) = 0;
  virtual void Flags(std::uint8_t* values, std::size_t count) = 0;
  virtual void Byte_Flag_Pairs(std::uint8_t* bytes, std::uint8_t* flags, std::size_t count) = 0;
  // A stored count of elements of at least min_bytes each, bounded when read.
  std::int32_t Count(std::int32_t count, std::int64_t min_bytes);
};

class TMovement_Record_Reader : public TMovement_Record_Fields {
 public:
  explicit TMovement_Record_Reader(TReader& reader) : m_reader(reader) {}
  bool Is_Reading() const override { return true; }
  void Byte(std::uint8_t& value) override { value = Stream_Read_Byte(m_reader); }
  void Word(std::uint16_t& value) override { value = Stream_Read_Word(m_reader); }
  void Longint(std::int32_t& value) override { value = Stream_Read_Longint(m_reader); }
  void Boolean(bool& value) override { value = Stream_Read_Boolean(m_reader); }
  void Single(float& value) override { value = Stream_Read_Single(m_reader); }
  void Text(std::string& value) override { value = Stream_Read_Text(m_reader); }
  void Strings(TStream_String_List& value) override { Stream_Read_String_List(m_reader, value); }
  void Check_Room(std::int64_t count, std::int64_t min_bytes) override;
  void Bytes(std::uint8_t* values, std::size_t count) override;
  void Flags(std::uint8_t* values, std::size_t count) override;
  void Byte_Flag_Pairs(std::uint8_t* bytes, std::uint8_t* flags, std::size_t count) override;

 private:
  TReader& m_reader;
};

class TMovement_Record_Writer : public TMovement_Record_Fields {
 public:
  explicit TMovement_Record_Writer(TWriter& writer) : m_writer(writer) {}
  bool Is_Reading() const override { return false; }
  void Byte(std::uint8_t& value) override { Stream_Write_Byte(m_writer, value); }
  void Word(std::uint16_t& value) override { Stream_Write_Word(m_writer, value); }
  void Longint(std::int32_t& value) override { Stream_Write_Longint(m_writer, value); }
  void Boolean(bool& value) override { Stream_Write_Boolean(m_writer, value); }
  void Single(float& value) override { Stream_Write_Single(m_writer, value); }
  void Text(std::string& value) override { Stream_Write_Text(m_writer, value); }
  void Strings(TStream_String_List& value) override { Stream_Write_String_List(m_writer, value); }
  void Check_Room(std::int64_t, std::int64_t) override {}
  // Each run goes to the writer in a few blocks of bytes, not value by value.
  void Bytes(std::uint8_t* values, std::size_t count) override;
  void Flags(std::uint8_t* values, std::size_t count) override;
  void Byte_Flag_Pairs(std::uint8_t* bytes, std::uint8_t* flags, std::size_t count) override;

 private:
  TWriter& m_writer;
};

// A table of rows of equal width held in one block: a system's tables are
// made and freed by the hundred each turn.
class TSight_Rows {
 public:
  // rows x width cells; what fits of the old rows and columns stays, new
  // cells are 0.
  void Size(std::size_t rows, std::size_t width);
  std::size_t Rows() const { return m_rows; }
  bool empty() const { return m_rows == 0; }
  std::uint8_t* operator[](std::size_t row) { return m_cells.data() + row * m_width; }
  const std::uint8_t* operator[](std::size_t row) const { return m_cells.data() + row * m_width; }
  // Copies what fits of the other table's rows and columns.
  void Copy_Fitting(const TSight_Rows& from);

 private:
  std::vector<std::uint8_t> m_cells;
  std::size_t m_rows = 0;
  std::size_t m_width = 0;
};

// What players see of one system. Player tables run 1..P (0 unused);
// sector tables are indexed by the sector index 0..S-1 of the game settings'
// grid.
struct TMovement_Sight_Tables {
  std::vector<std::uint8_t> Explored;      // [player]
  std::vector<std::uint8_t> Cover;         // [sector]
  TSight_Rows Detection;                   // [player][sector]
  TSight_Rows Observed;                    // [player][sector]
  std::vector<std::uint8_t> Sector_Flags;  // [sector]
  TSight_Rows Sight;                       // [player i][player j]
  std::vector<std::uint8_t> Range_Flags;   // [player]

  // Sizes every table for players 1..player_count, keeping what fits.
  void Size(std::int32_t player_count, std::int32_t sectors);
  void Clear() { *this = TMovement_Sight_Tables{}; }
};

// The values of a space object that depend on its kind (1..8); only the
// fields of the stored kind mean anything.
struct TMovement_Kind_Values {
  std::uint8_t Kind = 0;
  std::int32_t Warp_Destination = 0;              // 2
  std::uint16_t Cargo_Count = 0;                  // 4, 5, 7
  std::array<std::int32_t, 3> Resource_Values{};  // 4, 8
  float Condition_Value = 0;                      // 4
  std::uint8_t Colony_Level = 0;                  // 4
  std::int32_t Population = 0;                    // 4
  std::uint16_t Unit_Type = 0;                    // 7
  std::int32_t Maximum_Structure = 0;             // 5, 7
  std::int32_t Current_Structure = 0;             // 5, 7
  std::uint16_t Movement_Left = 0;                // 5, 7
  std::uint16_t Movement_Maximum = 0;             // 5, 7
  float Supplies = 0, Supply_Capacity = 0;        // 5, 7
  float Ordnance = 0, Ordnance_Capacity = 0;      // 5, 7
  std::uint16_t Range = 0;                        // 5, 7
  bool Range_Flag = false;                        // 5, 7
  std::uint16_t Unit_Size_Id = 0;                 // 7

  bool operator==(const TMovement_Kind_Values&) const = default;
};

void Fill_Kind_Values(const TSpace_Object& object, TMovement_Kind_Values& values);
// The kind byte, then the fields of that kind.
void Exchange_Kind_Values(TMovement_Record_Fields& fields, TMovement_Kind_Values& values);
bool Write_Kind_Values(TWriter& writer, const TMovement_Kind_Values& values);
bool Read_Kind_Values(TReader& reader, TMovement_Kind_Values& values);

// Each 0 (false) when the kind does not carry the value.
std::int32_t Kind_Values_Get_Warp_Destination(const TMovement_Kind_Values& values);
std::uint16_t Kind_Values_Get_Cargo_Count(const TMovement_Kind_Values& values);
std::uint16_t Kind_Values_Get_Movement_Left(const TMovement_Kind_Values& values);
std::uint16_t Kind_Values_Get_Movement_Maximum(const TMovement_Kind_Values& values);
float Kind_Values_Get_Supplies(const TMovement_Kind_Values& values);
float Kind_Values_Get_Supply_Capacity(const TMovement_Kind_Values& values);
float Kind_Values_Get_Ordnance(const TMovement_Kind_Values& values);
float Kind_Values_Get_Ordnance_Capacity(const TMovement_Kind_Values& values);
std::uint16_t Kind_Values_Get_Range(const TMovement_Kind_Values& values);
bool Kind_Values_Get_Range_Flag(const TMovement_Kind_Values& values);
std::int32_t Kind_Values_Get_Maximum_Structure(const TMovement_Kind_Values& values);
std::int32_t Kind_Values_Get_Current_Structure(const TMovement_Kind_Values& values);
std::uint16_t Kind_Values_Get_Unit_Size_Id(const TMovement_Kind_Values& values);
