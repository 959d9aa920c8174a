// scriptc: compiles one script source into a compiled script file.
//
//   scriptc [--strings MainStrings.txt] SOURCE OUTPUT
//
// Names and messages come from the string table: the one given, else the
// one in the data folder beside the program.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "core/Game_Exceptions.h"
#include "core/Saved_File_Layer.h"
#include "core/Value_Streams.h"
#include "rules/Datafile_Main_Strings.h"
#include "tools/scriptc/Script_Parse.h"

namespace {

namespace Msg = Script_Parse_Message;

constexpr std::size_t Writer_Buffer_Size = 64 * 1024;

int Fail(const std::string& text) {
  std::fprintf(stderr, "%s\n", text.c_str());
  return 1;
}

std::string Default_Strings_Path() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return (program.parent_path() / "data" / "MainStrings.txt").string();
}

bool Read_Source(const std::string& path, std::string& source) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  source.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  return !file.bad();
}

bool Write_Program(const TScript_File& program, const std::string& path) {
  try {
    TMemoryStream stream;
    TWriter writer(stream, Writer_Buffer_Size);
    Begin_Encrypted_Write(writer, false);
    program.Save_To_Stream(writer);
    return Write_Stream_To_File(path, stream, writer, false);
  } catch (const EGame_Error&) {
    return false;
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string strings = Default_Strings_Path();
  int first = 1;
  if (argc > 2 && std::string(argv[1]) == "--strings") {
    strings = argv[2];
    first = 3;
  }
  if (!Load_Main_Strings_File(strings)) return Fail(strings + ": " + No_String_Table_Text());
  if (argc - first != 2) return Fail(Script_Parse_Text(Msg::Usage, argv[0]));
  const std::string source_path = argv[first];
  const std::string output_path = argv[first + 1];

  std::string source;
  if (!Read_Source(source_path, source))
    return Fail(Script_Parse_Text(Msg::Source_Unreadable, source_path));
  TScript_File program;
  try {
    Compile_Script_Source(source, std::filesystem::path(source_path).filename().string(), program);
  } catch (const EScript_Parse_Error& error) {
    std::ostringstream located;
    located << source_path << ':' << error.Position.Line << ':' << error.Position.Column << ": "
            << error.what();
    return Fail(located.str());
  }
  if (!Write_Program(program, output_path))
    return Fail(Script_Parse_Text(Msg::Output_Unwritable, output_path));
  return 0;
}
