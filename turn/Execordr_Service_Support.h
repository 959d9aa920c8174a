#pragma once

// What the service orders share: the placeholders of their messages, the
// owner's event-log entries with the vehicle's own pictures, the refusal
// the player sees, and the work after a vehicle leaves the galaxy.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "empire/PlanetOwner_Support.h"

class TSpace_Object;
class TSpace_Object_Pointer_List;

// The event-log kinds of the service orders' entries.
inline constexpr std::uint8_t Service_Refused = 52, Service_Vehicle_Gone = 63,
                              Service_Units_Gone = 82;
// The third kind value: 5 for mothballing and reactivation, else 1.
inline constexpr std::uint8_t Service_Category_State = 5, Service_Category_Other = 1;

// The object's name, its system and sector, and the reason, for the
// "ExecOrdr" placeholders of the messages.
std::vector<TPlanet_Log_Text> Service_Placeholders(const TSpace_Object& object,
                                                   const std::string& reason = {});
// An entry in the log of the owner (the object's own unless given) with
// the object's own pictures.
void Log_Service_Entry(const TSpace_Object& object, int message,
                       const std::vector<TPlanet_Log_Text>& texts, std::uint8_t kind,
                       std::uint8_t category, std::uint16_t owner = 0);
// A refusal the player watching sees in a window (the message's own title
// and text unless others are given), else an entry.
void Refuse_Service(const TSpace_Object& object, int message,
                    const std::vector<TPlanet_Log_Text>& texts, std::uint8_t category,
                    const std::string& window_title = {}, const std::string& window_text = {});
// The construction queues of the owner (the object's own unless given)
// are rebuilt and the watching player's ship list reloads its sector.
void Rebuild_Service_Queues(const TSpace_Object& object, std::uint16_t owner = 0);
// Every unit a unit group carries, counted against its design as destroyed
// or as lost otherwise; another vehicle counts once against its own.
void Count_Vehicle_Loss(const TSpace_Object& object, bool destroyed);
// The vehicle is marked for deletion, its system updated and the owner's
// queues rebuilt.
void Take_Out_Of_Galaxy(TSpace_Object& object);
// The act for each present member in turn: 1 when it succeeded for the
// last, else 2.
std::uint8_t For_Each_Service_Member(TSpace_Object_Pointer_List& group,
                                     const std::function<bool(TSpace_Object&)>& act);
