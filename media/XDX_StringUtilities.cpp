// The framework's string and message-box helpers.
#include "media/XDX_StringUtilities.h"

// Stateless helpers that write a log line, cut and lower-case text and pass a message to the
// owner's box; a null file gives false here.
bool WriteLogLine(std::FILE* file, const std::string& text) {
  return file && std::fprintf(file, "%s\r\n", text.c_str()) >= 0;
}

std::string StrCopy(const std::string& text, int start, int count) {
  // Raising the start does not shorten count: start -2 with count 3 on "abcdef" gives "abc".
  if (start < 1) start = 1;
  if (count <= 0 || start > static_cast<int>(text.size())) return {};
  return text.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(count));
}

int StrLength(const std::string& text) {
  return static_cast<int>(text.size());
}

std::string StrLowerCase(const std::string& text) {
  std::string out = text;
  // Just A to Z change, whatever the locale; other bytes stay as they are.
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

int ShowMessageBox(TXOwner_Form& owner, const std::string& text, const std::string& caption,
                   unsigned flags) {
  return owner.Message_Box ? owner.Message_Box(text, caption, flags) : 0;
}
