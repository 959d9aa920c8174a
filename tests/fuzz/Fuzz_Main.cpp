// The fuzz targets' one program: started as fuzz_<name> (a link to it), it
// hands libFuzzer's inputs to the target registered under that name.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "tests/fuzz/Fuzz_Target.h"

namespace {

std::map<std::string, TFuzz_Test_One_Input>& Targets() {
  static std::map<std::string, TFuzz_Test_One_Input> targets;
  return targets;
}

TFuzz_Test_One_Input Chosen = nullptr;

}  // namespace

bool Register_Fuzz_Target(const char* name, TFuzz_Test_One_Input test) {
  Targets().emplace(name, test);
  return true;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  const std::string name = *argc > 0 ? std::filesystem::path((*argv)[0]).filename().string() : "";
  const auto found = Targets().find(name);
  if (found == Targets().end()) {
    std::fprintf(stderr,
                 "no fuzz target is named \"%s\"; start the program as one of:", name.c_str());
    for (const auto& [target, test] : Targets()) std::fprintf(stderr, " %s", target.c_str());
    std::fprintf(stderr, "\n");
    std::exit(2);
  }
  Chosen = found->second;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return Chosen(data, size);
}
