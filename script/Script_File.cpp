// Reading and writing compiled scripts, and finding their functions, calls
// and declarations.

#include "script/Script_File.h"

#include <exception>

#include "core/GameStringUtilities.h"
#include "core/Saved_File_Layer.h"
#include "core/Value_Streams.h"
#include "platform/Game_Files.h"
#include "rules/Datafile_Main_Strings.h"

namespace {

constexpr std::size_t Reader_Buffer_Size = 64 * 1024;

// Without a string table the text is empty and the message is only the path with the closing quote
// and full stop, so the path "a.csf" gives a.csf".
std::string Load_Failure_Message(const std::string& path) {
  const std::string text = Main_Strings ? Main_Strings->Get_Text(Sec::Script_File, 1) : "";
  return text + path + "\".";
}

}  // namespace

void TScript_File::Clear() {
  Program_Name.clear();
  Functions.clear();
  Globals.clear();
  Headers.clear();
  Strings.clear();
  Slots.Clear();
  Debug_Lines.clear();
  Predefined.clear();
  // Goes back to zero together with the list: Add_Predefined_Declaration uses it as an index and
  // adds an element only when it equals the size, so 3 left over an empty list would index past
  // the end.
  Predefined_Filled = 0;
}

// A missing file, a failed read and a std::exception from any loader all come out the same way:
// false, an empty program and a message. On success the message stays empty.
bool TScript_File::Load_From_File(const std::string& path, std::string& message) {
  message.clear();
  bool loaded = false;
  if (Game_Files::File_Exists(path)) {
    try {
      TMemoryStream stream;
      TReader reader(stream, Reader_Buffer_Size);
      if (Read_Stream_From_File(path, stream, reader, false)) {
        // Has to run before any field is read, because Load_From_Stream starts at once with the
        // program name.
        Begin_Encrypted_Read(reader, false);
        loaded = Load_From_Stream(reader);
      }
    } catch (const std::exception&) {
      loaded = false;
    }
  }
  if (!loaded) {
    // An exception can leave the lists partly filled, so they are dropped before returning.
    Clear();
    message = Load_Failure_Message(path);
  }
  return loaded;
}

// Never returns false: failure leaves as an exception, with whatever was read up to then still in
// the lists. A caller that catches it has to call Clear, as Load_From_File does.
bool TScript_File::Load_From_Stream(TReader& reader) {
  Clear();
  Program_Name = Stream_Read_Text(reader);

  TScript_Load_Context context{reader};
  int count = Read_Script_Count(reader);
  Functions.reserve(std::size_t(count));
  for (int i = 0; i < count; ++i) {
    // The definition is on the heap before it is read because its blocks and lines keep its
    // address, which must not change when the list grows.
    Functions.push_back(std::make_unique<TScript_FunctionDef>());
    Functions.back()->Load_From_Stream(context);
  }

  Load_Declarations(reader, Globals);

  count = Read_Script_Count(reader);
  Headers.reserve(std::size_t(count));
  for (int i = 0; i < count; ++i) {
    THeader_Entry entry;
    entry.Header = std::make_unique<TScript_FunctionHeaderDef>();
    entry.Header->Load_From_Stream(reader);
    entry.Target_Function = Stream_Read_Word(reader);
    Headers.push_back(std::move(entry));
  }

  count = Read_Script_Count(reader);
  Strings.reserve(std::size_t(count));
  for (int i = 0; i < count; ++i) Strings.push_back(Stream_Read_Text(reader));

  Slots.Load_From_Stream(reader);
  return true;
}

// Only the program and its slot table are written; debug lines, predefined declarations and the
// other state of a run are left out. The order of the lists is the file format and has to change
// here and in Load_From_Stream together.
bool TScript_File::Save_To_Stream(TWriter& writer) const {
  Stream_Write_Text(writer, Program_Name);
  Write_Script_Count(writer, Functions.size());
  for (const auto& function : Functions) function->Save_To_Stream(writer);
  Save_Declarations(writer, Globals);
  Write_Script_Count(writer, Headers.size());
  for (const THeader_Entry& entry : Headers) {
    entry.Header->Save_To_Stream(writer);
    Stream_Write_Word(writer, entry.Target_Function);
  }
  Write_Script_Count(writer, Strings.size());
  for (const std::string& text : Strings) Stream_Write_Text(writer, text);
  Slots.Save_To_Stream(writer);
  return true;
}

namespace {

// A slot number of 0 means that no slot is kept, so the next Declare takes a free one.
void Forget_Slots(const TScript_Declaration_List& list) {
  for (const auto& declaration : list) declaration->Slot = 0;
}

void Forget_Slots(TScript_FunctionHeaderDef& header) {
  if (header.Result) header.Result->Slot = 0;
  Forget_Slots(header.Parameters);
}

}  // namespace

// Slot numbers kept by declarations refer to the table being replaced, so every global, result,
// parameter and local has to forget its number. Predefined declarations are passed over here
// because Add_Predefined_Declaration clears each slot when it refills the entry.
void TScript_File::Restart(TReader& slot_table) {
  Slots.Load_From_Stream(slot_table);
  Debug_Lines.clear();
  Debug_Level = 0;
  Predefined_Filled = 0;
  Call_Stack.clear();
  Steps_Left = 0;
  Depth = 0;
  Debug_Text_Size = 0;
  Forget_Slots(Globals);
  for (const auto& function : Functions) {
    Forget_Slots(function->Header);
    Forget_Slots(function->Locals);
  }
  for (const THeader_Entry& entry : Headers) Forget_Slots(*entry.Header);
}

std::string TScript_File::Get_String(int index) const {
  // Numbers start at 1: with three strings, 1 gives the first, while 0 and 4 give an empty text.
  if (index < 1 || index > String_Count()) return {};
  return Strings[std::size_t(index - 1)];
}

// Entries below Predefined_Filled belong to this run and those above it are spare from earlier
// ones. After a run with five declarations and a Restart, the next five calls overwrite the same
// objects and a sixth adds one.
void TScript_File::Add_Predefined_Declaration(const TScript_VarDeclaration& declaration) {
  if (Predefined_Filled == Predefined.size())
    Predefined.push_back(std::make_unique<TScript_VarDeclaration>());
  TScript_VarDeclaration& copy = *Predefined[Predefined_Filled++];
  copy.Name = declaration.Name;
  copy.Value_Type = declaration.Value_Type;
  copy.Scope_Tag = declaration.Scope_Tag;
  copy.By_Reference = declaration.By_Reference;
  if (!declaration.Initial_Value) {
    copy.Initial_Value.reset();
  } else {
    // An existing constant is emptied and used again, which saves an allocation on each repeated
    // run.
    if (copy.Initial_Value)
      copy.Initial_Value->Reset();
    else
      copy.Initial_Value = std::make_unique<TScript_Constant>();
    copy.Initial_Value->Assign(*declaration.Initial_Value);
  }
  // The number in the source declaration is not taken over; the copy gets its own slot when it is
  // declared.
  copy.Slot = 0;
  copy.Source_Index = declaration.Source_Index;
  copy.Source_Line = declaration.Source_Line;
}

int TScript_File::Find_Function_Definition(const std::string& name) const {
  // Searching from the end lets the last of several equal names win: with A, B and a, looking for
  // "A" gives 3.
  for (int i = Function_Count(); i >= 1; --i)
    if (Compare_Text_No_Case(Functions[std::size_t(i - 1)]->Header.Name, name) == 0) return i;
  return 0;
}

const TScript_FunctionHeaderDef* TScript_File::Find_Callable(const std::string& expected_name,
                                                             std::uint8_t call_kind,
                                                             std::uint16_t function_index) const {
  const TScript_FunctionHeaderDef* header = nullptr;
  // The test for at least 1 keeps index 0 from wrapping round to a huge number in the subtraction.
  // An index outside its list leaves the header null.
  if (call_kind == Script_Call::Own_Function && function_index >= 1 &&
      function_index <= Function_Count())
    header = &Functions[function_index - 1u]->Header;
  else if (call_kind == Script_Call::Declared_Header && function_index >= 1 &&
           function_index <= Header_Count())
    header = Headers[function_index - 1u].Header.get();
  if (header && Compare_Text_No_Case(header->Name, expected_name) != 0) return nullptr;
  return header;
}

std::uint8_t TScript_File::Get_Callable_Result_Type(const std::string& expected_name,
                                                    std::uint8_t call_kind,
                                                    std::uint16_t function_index) const {
  const TScript_FunctionHeaderDef* header = Find_Callable(expected_name, call_kind, function_index);
  // The 0 covers both a callable that is not found and one without a result, so a caller cannot
  // tell them apart by this value.
  return header && header->Result ? header->Result->Value_Type : 0;
}
