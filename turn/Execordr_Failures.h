#pragma once

// The one way the order routines report a failure: a message to the player
// in a turn-based game, an event-log entry for the owner in a simultaneous
// one; with the log words the failure texts come from.

#include <cstdint>
#include <string>

class TSpace_Object;

// How a routine reports its failure: the log word of the message's title,
// the log message of the event-log entry, and whether the message adds the
// full stop the failure texts are written without.
struct TFailure_Report {
  int Title_Word;
  int Log_Message;
  bool Full_Stop;
};

// Nothing for an empty failure text. The entry's placeholders are the
// object's name, its system's name and the failure text.
void Report_Order_Failure(const TSpace_Object& object, const TFailure_Report& report,
                          const std::string& failure);

// The log word (Log_Word, politics log) with the "ExecOrdr" placeholder
// replaced by the value.
std::string Log_Word(int n, int placeholder, const std::string& value);
