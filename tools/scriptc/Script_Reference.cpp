// The generated reference of the game's functions for the language
// description.

#include "tools/scriptc/Script_Reference.h"

#include <span>

#include "core/GameStringUtilities.h"
#include "script/Script_File_Expressions.h"
#include "script/Script_Function_Signatures.h"
#include "tools/scriptc/Script_Parse_Checks.h"
#include "tools/scriptc/Script_Parse_Lexer.h"
#include "tools/scriptc/Script_Parse_Names.h"

namespace {

namespace Msg = Script_Parse_Message;

// The lines that open and close the generated section of the description.
constexpr const char* Section_Begin = "<!-- scriptc --reference begin -->\n";
// The line break belongs to both markers, so a marker is found only if a plain newline follows it
// directly.
constexpr const char* Section_End = "<!-- scriptc --reference end -->\n";

std::string Table(const TScript_Parse_Names& names, int heading, std::uint8_t call_kind,
                  std::span<const TScript_Function_Signature> signatures) {
  // The blank line sets the heading apart from the table, and the separator row has four cells to
  // match the four columns written below.
  std::string text = Script_Parse_Text(heading) + "\n\n" +
                     Script_Parse_Text(Msg::Reference_Columns) + "\n|---|---|---|---|\n";
  // Rows follow the order of the signatures. A function that no script can call by name still gets
  // its row, with nothing between the backticks.
  for (const TScript_Function_Signature& signature : signatures)
    text += "| " + Int_To_Text(signature.Number) + " | `" +
            names.Function_Name(call_kind, signature.Number) + "` | " +
            Script_Function_Form(signature) + " | " + signature.Meaning + " |\n";
  return text;
}

}  // namespace

std::string Script_Function_Reference() {
  // The names are read afresh on each call, so the string table must be loaded before this runs.
  const TScript_Parse_Names names;
  return Table(names, Msg::Reference_Built_In, Script_Call::Built_In,
               Built_In_Function_Signatures()) +
         "\n" +
         Table(names, Msg::Reference_Interface, Script_Call::Interface,
               Interface_Function_Signatures());
}

std::string Reference_Section(const std::string& document) {
  const std::size_t begin = document.find(Section_Begin);
  if (begin == std::string::npos) return {};
  const std::size_t start = begin + std::char_traits<char>::length(Section_Begin);
  // The search starts behind the opening marker, so a closing marker earlier in the document is
  // not taken.
  const std::size_t end = document.find(Section_End, start);
  // Neither marker is part of the result. An empty result can mean a missing marker or a section
  // with nothing in it.
  return end == std::string::npos ? std::string() : document.substr(start, end - start);
}

bool Replace_Reference_Section(std::string& document, const std::string& reference) {
  const std::size_t begin = document.find(Section_Begin);
  if (begin == std::string::npos) return false;
  const std::size_t start = begin + std::char_traits<char>::length(Section_Begin);
  const std::size_t end = document.find(Section_End, start);
  if (end == std::string::npos) return false;
  // Both markers have been found by now, so a failure never leaves a half-changed document. They
  // stay in place for the next run, and because the generated reference ends with a newline, the
  // closing marker keeps its own line.
  document.replace(start, end - start, reference);
  return true;
}
