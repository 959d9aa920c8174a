/*
 * Saves and loads one empire's options as a fixed sequence of values, with a single template,
 * m_stream, listing that sequence for both directions. Save hands it a TOptions_Writer, which
 * emits the current form; Load hands it a TOptions_Reader, which consults the loaded file's
 * version where the form depends on it, skips values no longer kept and leaves alone the fields an
 * older file lacks. The order of calls in m_stream is therefore the file format itself. The
 * version is not held by the reader but asked through global functions, so it must be known before
 * Load runs.
 */
#include "empire/Empire_Options.h"

#include "core/Value_Streams.h"
#include "empire/Empire_Checks.h"
#include "gamedata/Datafile_GameSettings.h"

namespace {

// Writes the current form of the record.
class TOptions_Writer {
 public:
  explicit TOptions_Writer(TWriter& writer) : w(writer) {}
  // Always true, so every version-guarded part of m_stream is written; the writer has no way to
  // produce an older form.
  static bool Has(const char*) { return true; }
  static bool Old() { return false; }
  void Flag(bool value) { Stream_Write_Boolean(w, value); }
  void Byte(std::uint8_t value) { Stream_Write_Byte(w, value); }
  void Word(std::uint16_t value) { Stream_Write_Word(w, value); }
  void Longint(std::int32_t value) { Stream_Write_Longint(w, value); }
  void Single(float value) { Stream_Write_Single(w, value); }
  void Vector(float x, float y, float z) { Stream_Write_Vector(w, x, y, z); }
  void Text(const std::string& value) { Stream_Write_Text(w, value); }
  void Column_Set(std::uint16_t value) { Word(value); }
  // Keys are held as 32-bit numbers but stored in one byte. Without the check a key of 256 would
  // be stored as 0 and come back as a different column.
  void Column_Key(std::int32_t key) {
    if (key < 0 || key > 255) throw EStream_Range_Error("Column key out of range");
    Byte(static_cast<std::uint8_t>(key));
  }
  // A count byte (present in files since the version); answers the count.
  int Count(int count, int, const char*, int, int) {
    Byte(static_cast<std::uint8_t>(count));
    return count;
  }
  void Drop_Bytes(int) {}
  void Drop_Booleans(int) {}
  void Drop_Column_Entry_Extra() {}
  void Drop_Designs_Filter_Extra() {}

 private:
  TWriter& w;
};

// Reads the record of the loaded file's version.
class TOptions_Reader {
 public:
  explicit TOptions_Reader(TReader& reader) : r(reader) {}
  static bool Has(const char* version) { return File_Version_At_Least(version); }
  // Files of version "0.80" or earlier.
  static bool Old() { return File_Version_At_Most("0.80"); }
  void Flag(bool& value) { value = Stream_Read_Boolean(r); }
  void Byte(std::uint8_t& value) { value = Stream_Read_Byte(r); }
  void Word(std::uint16_t& value) { value = Stream_Read_Word(r); }
  void Longint(std::int32_t& value) { value = Stream_Read_Longint(r); }
  void Single(float& value) { value = Stream_Read_Single(r); }
  void Vector(float& x, float& y, float& z) { Stream_Read_Vector(r, x, y, z); }
  void Text(std::string& value) { value = Stream_Read_Text(r); }
  // A word from "0.80", a byte before.
  void Column_Set(std::uint16_t& value) {
    value = Has("0.80") ? Stream_Read_Word(r) : Stream_Read_Byte(r);
  }
  void Column_Key(std::int32_t& key) { key = Stream_Read_Byte(r); }
  // Before version since the file has no count byte, so nothing is read and absent gives the
  // number of items that follow. The first argument matters only to the writer.
  int Count(int, int maximum, const char* since, int absent, int item_bytes) {
    return Has(since) ? Read_Byte_Count(r, maximum, item_bytes) : absent;
  }
  // Reads values only to move the stream past them. The test of Old() keeps newer files, which
  // lack these values, from losing bytes that belong to the next field.
  void Drop_Bytes(int n) {
    for (int i = 0; i < n && Old(); ++i) Stream_Read_Byte(r);
  }
  void Drop_Booleans(int n) {
    for (int i = 0; i < n && Old(); ++i) Stream_Read_Boolean(r);
  }
  // An old column entry has a sixth key and flag pair, which is read in the same order as the
  // others and discarded.
  void Drop_Column_Entry_Extra() {
    Drop_Bytes(1);
    Drop_Booleans(1);
  }
  // A byte before "0.80", a word in "0.80".
  void Drop_Designs_Filter_Extra() {
    // Old() includes 0.80 itself, so past this line Has("0.80") is true for exactly that version
    // and picks the word.
    if (!Old()) return;
    if (Has("0.80"))
      Stream_Read_Word(r);
    else
      Stream_Read_Byte(r);
  }
  // Read_Layouts needs the bare stream for its word count, which no method here reads.
  TReader& Stream() { return r; }

 private:
  TReader& r;
};

void Read_Layouts(TOptions_Reader& io, std::vector<TCustom_Layout>& layouts) {
  // Cleared before the version test, so loading a file older than 0.80 leaves no layouts rather
  // than those held earlier.
  layouts.clear();
  if (!io.Has("0.80")) return;
  // A layout takes its kind, its name and its column count.
  const int count = Read_Word_Count(io.Stream(), 65535, 6);
  for (int n = 1; n <= count; ++n) {
    TCustom_Layout layout;
    io.Byte(layout.List_Kind);
    io.Text(layout.Name);
    // From 0.82 a count byte precedes the columns; files of 0.80 up to 0.82 hold 12 columns
    // without one. When fewer than 12 are stored, the rest stay 0 from the new layout.
    const int columns =
        io.Count(0, Custom_Layout_Column_Count, "0.82", Custom_Layout_Column_Count, 2);
    for (int c = 0; c < columns; ++c) io.Byte(layout.Columns[c]);
    layouts.push_back(std::move(layout));
  }
}

void Write_Layouts(TOptions_Writer& io, const std::vector<TCustom_Layout>& layouts) {
  // The count is stored in a word. Unchecked, 65536 layouts would be written with a count of 0,
  // and the reader would take the first layout for the fields that follow.
  if (layouts.size() > 65535) throw EStream_Range_Error("Too many custom layouts to store");
  io.Word(static_cast<std::uint16_t>(layouts.size()));
  for (const TCustom_Layout& layout : layouts) {
    io.Byte(layout.List_Kind);
    io.Text(layout.Name);
    io.Count(Custom_Layout_Column_Count, 0, "", 0, 0);
    for (const std::uint8_t column : layout.Columns) io.Byte(column);
  }
}

}  // namespace

TEmpire_Options::TEmpire_Options() {
  // Only icons 1 to 5 start on; 6 to 16 keep the false of the array's initialiser, and index 0 is
  // unused.
  for (int n = 1; n <= 5; ++n) Report_Icon_Flags[n] = true;
  // Options may be built before the game settings exist; the three design flags then keep the true
  // given in the class.
  if (Game_Settings) {
    Design_Flag_1 = Game_Settings->Empire_Option_Default_1;
    Design_Flag_2 = Game_Settings->Empire_Option_Default_2;
    Design_Flag_3 = Game_Settings->Empire_Option_Default_3;
  }
}

void TEmpire_Options::Assign(const TEmpire_Options& source) {
  // The scroll position is set aside because the whole-object copy overwrites it. The other fields
  // that are not stored, such as Ships_Transient_Value, are copied.
  const float scroll = Log_Scroll_Position;
  *this = source;
  Log_Scroll_Position = scroll;
}

// The entry is reset in place instead of erased, so later layouts keep their numbers: after
// clearing 2 of 3, layout 3 is still at index 2. A number outside the list is ignored.
void TEmpire_Options::Clear_Custom_Layout(int n) {
  if (n >= 1 && n <= static_cast<int>(Custom_Layouts.size())) Custom_Layouts[n - 1] = {};
}

// TSelf is const for the writer, whose methods take values, and non-const for the reader, whose
// methods take references; that lets the same calls serve both. A field added here needs a Has
// guard with its version, or older files would be read out of step from that point on.
template <class TSelf, class TStream_IO>
void TEmpire_Options::m_stream(TSelf& o, TStream_IO& io) {
  // A
  io.Flag(o.Sees_All);
  io.Drop_Bytes(2);
  io.Flag(o.Show_Log_At_Turn_Start);
  io.Drop_Bytes(1);
  io.Flag(o.Warn_Before_End_Turn);
  io.Drop_Booleans(1);
  io.Flag(o.Confirm_Order_10);
  // A file before 0.81 leaves these five as they were, which is true in a newly built object.
  if (io.Has("0.81")) {
    io.Flag(o.Confirm_Order_42);
    io.Flag(o.Confirm_Order_43);
    io.Flag(o.Confirm_Order_44);
    io.Flag(o.Confirm_Order_45);
    io.Flag(o.Confirm_Order_46);
  }
  io.Flag(o.Options_Window_Flag_1);
  io.Drop_Booleans(4);
  // B
  io.Flag(o.Next_Ship_Skips_Building);
  io.Flag(o.Avoid_Marked_Warp_Points);
  io.Flag(o.Avoid_Marked_Systems);
  io.Flag(o.Next_Ship_Skips_Damaged);
  io.Flag(o.Idle_Skip_3);
  io.Flag(o.Next_Ship_Skips_Fleets);
  io.Flag(o.Setup_Flag_1);
  io.Flag(o.Setup_Flag_2);
  io.Drop_Booleans(1);
  // C
  io.Flag(o.System_View_Flag_1);
  io.Flag(o.Show_Planet_Names);
  io.Flag(o.Ship_Flag);
  io.Flag(o.System_View_Flag_3);
  io.Flag(o.System_View_Flag_4);
  io.Drop_Booleans(2);
  io.Flag(o.System_View_Flag_5);
  io.Drop_Booleans(2);
  io.Flag(o.System_View_Flag_6);
  io.Flag(o.System_View_Flag_7);
  io.Flag(o.System_View_Flag_8);
  // D
  io.Flag(o.System_View_Flag_9);
  io.Flag(o.System_View_Flag_10);
  io.Flag(o.Show_Sector_Location);
  io.Flag(o.Show_System_Summary);
  io.Flag(o.Ship_List_Flag);
  // E
  if (io.Has("0.81")) {
    io.Byte(o.System_View_Mode_1);
    io.Byte(o.System_View_Mode_2);
    // A 0.81 file has all 16 flags and no count byte. From 0.82 the count decides: if it is 5,
    // flags 6 to 16 are not touched.
    const int icons =
        io.Count(Report_Icon_Flag_Count, Report_Icon_Flag_Count, "0.82", Report_Icon_Flag_Count, 1);
    for (int n = 1; n <= icons; ++n) io.Flag(o.Report_Icon_Flags[n]);
  }
  io.Drop_Booleans(11);
  io.Flag(o.Show_Quadrant_Grid);
  io.Flag(o.Show_Warp_Links);
  io.Drop_Booleans(2);
  io.Flag(o.Centre_On_New_Colony);
  // F
  io.Longint(o.View_System_Id);
  io.Longint(o.View_Object_Id);
  if (io.Has("1.15")) {
    for (int n = 1; n <= 6; ++n) io.Single(o.View_Reals[n]);
    io.Vector(o.View_Vector_X, o.View_Vector_Y, o.View_Vector_Z);
    io.Word(o.View_Mode);
  }
  io.Drop_Booleans(1);
  // G
  io.Byte(o.Systems_Filter_1);
  io.Byte(o.Systems_Filter_2);
  io.Column_Set(o.Systems_Column_Set);
  io.Byte(o.Systems_Setting);
  io.Byte(o.Planets_Filter);
  io.Column_Set(o.Planets_Column_Set);
  io.Byte(o.Planets_Setting);
  io.Byte(o.Colonies_Filter);
  io.Column_Set(o.Colonies_Column_Set);
  io.Byte(o.Colonies_Setting);
  io.Byte(o.Ships_Filter);
  io.Column_Set(o.Ships_Column_Set);
  io.Byte(o.Ships_Setting);
  io.Byte(o.Designs_Filter);
  io.Drop_Designs_Filter_Extra();
  // H
  io.Text(o.Design_Filter_Text);
  io.Byte(o.Design_Create_Setting);
  io.Byte(o.Research_Setting_1);
  io.Byte(o.Research_Setting_2);
  io.Byte(o.Intelligence_Setting);
  io.Byte(o.Queues_Filter);
  io.Column_Set(o.Queues_Column_Set);
  io.Byte(o.Queues_Setting_1);
  io.Byte(o.Queues_Setting_2);
  io.Byte(o.Queue_Set_Setting);
  // I
  if constexpr (std::is_same_v<TStream_IO, TOptions_Reader>)
    Read_Layouts(io, o.Custom_Layouts);
  else
    Write_Layouts(io, o.Custom_Layouts);
  // J
  for (int n = 1; n <= 5; ++n) io.Byte(o.Weapons_Grid_Settings[n]);
  for (int n = 1; n <= 6; ++n) io.Byte(o.Log_Settings[n]);
  io.Byte(o.Alliance_Setting);
  io.Byte(o.Empires_Setting);
  io.Byte(o.Comparisons_Setting);
  io.Drop_Bytes(2);
  io.Flag(o.Big_Map_Flag);
  io.Byte(o.Big_Map_Setting);
  io.Drop_Booleans(1);
  // K
  io.Longint(o.Transfer_Cargo_Value);
  if (io.Has("1.07")) io.Flag(o.Transfer_Cargo_Flag);
  io.Longint(o.Transfer_Units_Value);
  if (io.Has("1.07")) io.Flag(o.Transfer_Units_Flag);
  io.Longint(o.Convert_Resources_Value);
  io.Drop_Booleans(4);
  // L: each entry holds the pairs of arrays 1, 3, 2, 4 and 5.
  const int entries = io.Count(Column_Setting_Count, Column_Setting_Count, "0.82", 5, 10);
  for (int n = 1; n <= entries; ++n) {
    // Array 3 comes before array 2 in the stream. Sorting this list would swap the Planets and
    // Colonies columns of existing files.
    for (const int array : {1, 3, 2, 4}) {
      io.Column_Key(o.Column_Settings[array][n].Key);
      io.Flag(o.Column_Settings[array][n].Shown);
    }
    // The discarded pair lies between those of arrays 4 and 5, so this call must stay between
    // them.
    io.Drop_Column_Entry_Extra();
    io.Column_Key(o.Column_Settings[5][n].Key);
    io.Flag(o.Column_Settings[5][n].Shown);
  }
  // M
  io.Flag(o.System_View_Flag_11);
  io.Flag(o.System_View_Flag_12);
  io.Flag(o.Draw_Flag_1);
  io.Flag(o.Draw_Flag_2);
  if (io.Has("1.05")) io.Flag(o.View_Locked);
  io.Flag(o.Design_Flag_1);
  io.Flag(o.Design_Flag_2);
  // Files before 1.20 leave this flag as the constructor set it, from the game settings where
  // there are any.
  if (io.Has("1.20")) io.Flag(o.Design_Flag_3);
  if (io.Has("1.06")) {
    io.Flag(o.Options_Window_Flag_2);
    io.Flag(o.Options_Window_Flag_3);
    io.Flag(o.Options_Window_Flag_4);
    io.Flag(o.Options_Window_Flag_5);
  }
}

bool TEmpire_Options::Save(TWriter& writer) const {
  TOptions_Writer io(writer);
  m_stream(*this, io);
  return true;
}

// Fields are changed as they are read, so an exception partway leaves the object partly loaded.
bool TEmpire_Options::Load(TReader& reader) {
  TOptions_Reader io(reader);
  m_stream(*this, io);
  // Must follow m_stream, which reads this flag from old files too and would overwrite the value
  // set here.
  if (TOptions_Reader::Old()) System_View_Flag_9 = true;
  return true;
}
