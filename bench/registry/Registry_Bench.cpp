// Prints, for settings stores of 10,000 and 20,000 keys (two values each), the
// best of several runs of parsing the store's text, of opening a store on the
// unchanged file and reading one value, and of a plain std::getline pass over
// the same text, with the ratio of the parse to the getline pass.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "bench/Bench_Timing.h"
#include "platform/Registry.h"

namespace {

std::string Store_Text(int keys) {
  std::string text;
  for (int n = 1; n <= keys; ++n)
    text += "[Software\\Brannoch\\Orvandel\\Key " + std::to_string(n) + "]\n\"Value " +
            std::to_string(n) + "\"=integer:" + std::to_string(n) + "\n\"Name\"=text:\"key " +
            std::to_string(n) + "\"\n";
  return text;
}

void Measure(int keys, const std::string& folder) {
  const std::string text = Store_Text(keys);
  const std::string path = folder + "/registry_" + std::to_string(keys) + ".txt";
  std::ofstream(path, std::ios::binary) << text;
  std::size_t sink = 0;
  const double parse = Best_Seconds([&] { sink += TRegistry_Keys::Parse(text).Has_Key("x"); });
  const double open = Best_Seconds([&] {
    TRegistry store(path);
    if (store.Open_Key("Software\\Brannoch\\Orvandel\\Key " + std::to_string(keys), false))
      sink += std::size_t(store.Read_Integer("Value " + std::to_string(keys)));
  });
  const double getline = Best_Seconds([&] {
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) sink += line.size();
  });
  std::printf(
      "%6d keys  parse %8.2f ms   open unchanged %8.3f ms   getline %8.2f ms   "
      "ratio %5.2fx\n",
      keys, parse * 1e3, open * 1e3, getline * 1e3, parse / getline);
  if (sink == 0) std::printf("  (nothing read)\n");
}

}  // namespace

int main() {
  const std::string folder = (std::filesystem::temp_directory_path() /
                              ("ovx_registry_bench_" + std::to_string(::getpid())))
                                 .string();
  std::filesystem::create_directories(folder);
  for (int keys : {10000, 20000}) Measure(keys, folder);
  std::filesystem::remove_all(folder);
  return 0;
}
