// scriptc: compiles one script source into a compiled script file.
//
//   scriptc [--strings MainStrings.txt] SOURCE OUTPUT
//   scriptc [--strings MainStrings.txt] --reference [LANGUAGE.md]
//
// The second form writes the reference of the game's functions: to standard
// output, or into the marked section of the language description (the file
// is rewritten only when the section differs).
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
#include "tools/scriptc/Script_Reference.h"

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

// Prints the reference, or puts it into the description's marked section.
int Write_Reference(int argc, char** argv, int first) {
  const std::string reference = Script_Function_Reference();
  if (argc - first == 0) {
    std::fputs(reference.c_str(), stdout);
    return 0;
  }
  const std::string path = argv[first];
  std::string document;
  if (argc - first != 1) return Fail(Script_Parse_Text(Msg::Usage, argv[0]));
  if (!Read_Source(path, document)) return Fail(Script_Parse_Text(Msg::Source_Unreadable, path));
  const std::string before = document;
  if (!Replace_Reference_Section(document, reference))
    return Fail(Script_Parse_Text(Msg::No_Reference_Section, path));
  if (document == before) return 0;
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << document;
  return file ? 0 : Fail(Script_Parse_Text(Msg::Output_Unwritable, path));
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
  if (argc > first && std::string(argv[first]) == "--reference")
    return Write_Reference(argc, argv, first + 1);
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
