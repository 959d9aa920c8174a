// Diplomacy's texts and event-log entries.

#include "empire/Politics_Log.h"

#include "core/GameStringUtilities.h"
#include "empire/Empire.h"
#include "empire/Politics_MessagePackage.h"
#include "rules/Datafile_Main_Strings.h"

namespace {

// Entry kinds of a message's copies.
constexpr std::uint8_t Received_Message_Entry = 21;
constexpr std::uint8_t Sent_Message_Entry = 96;

}  // namespace

std::string Politics_Text(int entry) {
  return Main_Strings_Text(Sec::Politics, entry);
}

std::string Log_Word(int n) {
  return Main_Strings ? Main_Strings->Get_Log_Word(n) : std::string{};
}

std::string Put_Placeholder(const std::string& text, int entry, const std::string& value) {
  return Replace_Text(text, Politics_Text(entry), value, Replace_All | Replace_Ignore_Case);
}

TLog_Text::TLog_Text(int message) {
  if (!Main_Strings) return;
  Title = Main_Strings->Get_Log_Message_Title(message);
  Text = Main_Strings->Get_Log_Message_Text(message);
}

void TLog_Text::Put_In_Text(int entry, const std::string& value) {
  Text = Put_Placeholder(Text, entry, value);
}

void TLog_Text::Put_In_Both(int entry, const std::string& value) {
  Title = Put_Placeholder(Title, entry, value);
  Put_In_Text(entry, value);
}

void TLog_Text::Add_To(TEmpire& empire, std::int32_t first_id, std::int32_t second_id, TParty party,
                       std::uint8_t entry_kind) const {
  empire.Get_Event_Log().Add_Entry(empire.Id, first_id, second_id, Title, Text, 0, "", "",
                                   party.Kind, party.Id, entry_kind, 2, 3);
}

void Add_Message_Copy(TEmpire& empire, bool received, const TPolitics_Message_Values& message,
                      const std::string& title, const std::string& text) {
  empire.Get_Event_Log().Add_Entry(empire.Id, message.System_Id, 0, title, text, 0, "", "", 0, 0,
                                   received ? Received_Message_Entry : Sent_Message_Entry, 3, 11);
}
