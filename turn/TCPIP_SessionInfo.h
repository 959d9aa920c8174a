#pragma once

#include <memory>

// What a network game knows of its session: the host, the players and their
// connections.
class TTCPIP_Session_Information {};

extern std::unique_ptr<TTCPIP_Session_Information> TCPIP_Session_Information;
