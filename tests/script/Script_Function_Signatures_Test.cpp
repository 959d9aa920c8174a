// The forms the compiler checks calls against name exactly the functions the
// engine runs: every built-in and every interface function has one form, and
// no form stands for a function the engine lacks.

#include "script/Script_Function_Signatures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>

#include "script/Script_BuiltInFunctions.h"
#include "script/Script_File_Expressions.h"
#include "script/Script_InterfaceFunctions_Table.h"

namespace {

std::set<std::uint16_t> Numbers(std::span<const TScript_Function_Signature> signatures) {
  std::set<std::uint16_t> numbers;
  for (const TScript_Function_Signature& signature : signatures) numbers.insert(signature.Number);
  return numbers;
}

TEST(Script_Function_Signatures, Every_Built_In_Function_Has_Exactly_One_Form) {
  std::set<std::uint16_t> engine;
  for (int entry = 1; entry <= Script_BuiltIn_Count(); ++entry)
    engine.insert(Script_BuiltIn_Number(entry));
  EXPECT_EQ(Numbers(Built_In_Function_Signatures()), engine);
  // The engine checks a call's arguments against the form: every argument
  // of the signature, each taking some type.
  for (const TScript_Function_Signature& signature : Built_In_Function_Signatures()) {
    EXPECT_NE(Script_BuiltIn_Function(signature.Number), nullptr) << signature.Number;
    const TScript_BuiltIn_Form& form = Script_BuiltIn_Form(signature.Number);
    EXPECT_EQ(form.Count, std::strlen(signature.Arguments)) << signature.Number;
    for (std::size_t i = 0; i < form.Count; ++i)
      EXPECT_NE(form.Types[i], 0) << signature.Number << " " << i + 1;
  }
  EXPECT_EQ(Script_BuiltIn_Form(9999).Count, 0);
}

TEST(Script_Function_Signatures, Every_Interface_Function_Has_Exactly_One_Form) {
  std::set<std::uint16_t> engine;
  for (const auto group : Interface_Function_Groups())
    for (const TInterface_Function& function : group) engine.insert(std::uint16_t(function.Number));
  EXPECT_EQ(engine.size(), 489u);
  EXPECT_EQ(Numbers(Interface_Function_Signatures()), engine);
}

// Each form has a known kind for every argument and its result, names
// either every argument or none, and says what the function does.
TEST(Script_Function_Signatures, Every_Form_Uses_Known_Kinds) {
  const std::string arguments = "BLRSATFVO";
  const std::string results = "BLRSV-";
  for (const auto table : {Built_In_Function_Signatures(), Interface_Function_Signatures()})
    for (const TScript_Function_Signature& signature : table) {
      SCOPED_TRACE(signature.Number);
      for (const char* kind = signature.Arguments; *kind; ++kind)
        EXPECT_NE(arguments.find(*kind), std::string::npos);
      EXPECT_NE(results.find(signature.Result), std::string::npos);
      EXPECT_GT(std::strlen(signature.Meaning), 0u);
      const std::string names = signature.Argument_Names;
      if (!names.empty()) {
        EXPECT_EQ(std::count(names.begin(), names.end(), ' ') + 1,
                  std::ptrdiff_t(std::strlen(signature.Arguments)));
      }
    }
  EXPECT_NE(Find_Script_Function_Signature(Script_Call::Interface, 1), nullptr);
  EXPECT_EQ(Find_Script_Function_Signature(Script_Call::Interface, 37), nullptr);
  EXPECT_EQ(Find_Script_Function_Signature(Script_Call::Own_Function, 1), nullptr);
}

}  // namespace
