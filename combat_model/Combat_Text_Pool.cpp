// The running combat's text pool: texts stored once and named by number.
#include "combat_model/Combat_Global.h"
#include "core/GameStringUtilities.h"

namespace {

constexpr std::size_t Combat_Pool_Growth = 10;

// Text n at n - 1; the capacity grows in steps of ten.
std::vector<std::string>& Combat_Pool_Texts() {
  static std::vector<std::string> texts;
  return texts;
}

}  // namespace

std::int32_t Add_Pool_Text(const std::string& text) {
  std::vector<std::string>& texts = Combat_Pool_Texts();
  for (std::size_t n = texts.size(); n >= 1; --n)
    if (Compare_Text_No_Case(texts[n - 1], text) == 0) return std::int32_t(n);
  if (texts.size() == texts.capacity()) texts.reserve(texts.capacity() + Combat_Pool_Growth);
  texts.push_back(text);
  return std::int32_t(texts.size());
}

std::string Get_Pool_Text(std::int32_t number) {
  const std::vector<std::string>& texts = Combat_Pool_Texts();
  return number >= 1 && std::size_t(number) <= texts.size() ? texts[std::size_t(number) - 1]
                                                            : std::string();
}

std::int32_t Combat_Text_Pool_Count() {
  return std::int32_t(Combat_Pool_Texts().size());
}

void Clear_Combat_Text_Pool() {
  std::vector<std::string>& texts = Combat_Pool_Texts();
  texts.clear();
  texts.shrink_to_fit();
  texts.reserve(Combat_Pool_Growth);
}
