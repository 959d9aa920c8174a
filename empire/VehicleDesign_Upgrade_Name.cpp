// The name an upgraded copy of a design takes: the next name numeral.
#include "core/GameStringUtilities.h"
#include "core/Global_Formats.h"
#include "empire/VehicleDesign.h"

std::string Upgraded_Design_Name(const std::string& name) {
  const std::string trimmed = Trim_Text(name);
  const std::size_t blank = trimmed.rfind(' ');
  if (blank != std::string::npos) {
    const std::string last_word = trimmed.substr(blank + 1);
    for (std::int32_t n = 1; n <= 30; ++n)
      if (Compare_Text_No_Case(last_word, Name_Numeral_Text(n)) == 0)
        return Trim_Text(trimmed.substr(0, blank)) + " " + Name_Numeral_Text(n + 1);
  }
  return trimmed + " " + Name_Numeral_Text(2);
}
