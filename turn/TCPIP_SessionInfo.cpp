#include "turn/TCPIP_SessionInfo.h"

std::unique_ptr<TTCPIP_Session_Information> TCPIP_Session_Information;
