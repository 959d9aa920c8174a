#pragma once

// The script compiler: a source in the readable script language becomes the
// code tree of a compiled script, the same node classes the game reads.

#include <string>

#include "script/Script_File.h"
#include "tools/scriptc/Script_Parse_Lexer.h"

// Compiles the source into the program (which is cleared first). The source
// name becomes the program's one source name. Raises EScript_Parse_Error at
// the first fault, with its line and column.
void Compile_Script_Source(const std::string& source, const std::string& source_name,
                           TScript_File& program);
