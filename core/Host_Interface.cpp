/*
 * Holds the one installed host and the null host's reports to standard error. Host() always has an
 * object to refer to, because an empty pointer is never stored.
 */
#include "core/Host_Interface.h"

#include <cstdio>

void THost::Show_List(const std::string& title, const std::vector<std::string>& lines) {
  std::fprintf(stderr, "%s\n", title.c_str());
  for (const std::string& line : lines) std::fprintf(stderr, "%s\n", line.c_str());
}

void THost::Show_Message(const std::string& title, const std::string& text) {
  std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
}

void THost::Show_Message_With_Callback(const std::string&, const std::string&, int,
                                       std::function<void(int, int)>) {}

namespace {
std::unique_ptr<THost>& Installed_Host() {
  // Built on the first call, so Host() already works during static initialisation.
  static std::unique_ptr<THost> host = std::make_unique<THost>();
  return host;
}
}  // namespace

THost& Host() { return *Installed_Host(); }

void Install_Host(std::unique_ptr<THost> host) {
  // The previous host is destroyed here, so references obtained earlier from Host() become
  // invalid.
  Installed_Host() = host ? std::move(host) : std::make_unique<THost>();
}
