// The network tests' shared lobby: reading a complete file during the call.
#include "turn/TCPIP_Test_Support.h"

#include "platform/Game_Files.h"

namespace tcpip_test {

std::string TRecording_Lobby::Game_Files_Real(const std::string& path) {
  return Game_Files::Real_Path(path);
}

}  // namespace tcpip_test
