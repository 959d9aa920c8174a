// Diplomacy's texts and event-log entries.

#include "empire/Politics_Log.h"

#include "core/GameStringUtilities.h"
#include "empire/Alliance.h"
#include "empire/Empire.h"
#include "empire/Empire_EventLog.h"
#include "empire/Politics_MessagePackage.h"
#include "empire/Politics_Parties.h"
#include "rules/Datafile_Main_Strings.h"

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
  Add_To(TParty{Party_Empire, empire.Id}, first_id, second_id, party, entry_kind);
}

void TLog_Text::Add_To(TParty owner, std::int32_t first_id, std::int32_t second_id, TParty party,
                       std::uint8_t entry_kind) const {
  if (TEmpire_Log_Entry_List* log = Party_Event_Log(owner.Kind, owner.Id))
    log->Add_Entry(static_cast<std::uint16_t>(owner.Id), first_id, second_id, Title, Text, 0, "",
                   "", party.Kind, party.Id, entry_kind, 2, 3);
}

void Add_Message_Copy(std::uint8_t party_kind, std::int32_t party_id, bool received,
                      const TPolitics_Message_Values& message, const std::string& title,
                      const std::string& text) {
  TEmpire_Log_Entry_List* log = Party_Event_Log(party_kind, party_id);
  if (!log) return;
  const auto owner = static_cast<std::uint16_t>(party_id);
  if (received) {
    log->Add_Received_Message(owner, message.System_Id, title, text, message);
  } else {
    log->Add_Sent_Message(owner, message.System_Id, title, text, message);
  }
}

void Make_Alliance_Proposal_Log_Entry(const TPolitics_Message_Values& message,
                                      const std::string& text,
                                      const TEmpire_Log_Entry_List& alliance_log,
                                      TLog_Entry& entry) {
  constexpr int Empire_Message = 73, Alliance_Message = 74, Other_Message = 75;
  constexpr int Empire_Name = 108, Line_Break = 109, Sender_Text = 110, Alliance_Name = 111;
  TLog_Text log{Other_Message};
  const bool sender_exists = Party_Exists(message.Sender_Kind, message.Sender_Id);
  if (message.Sender_Kind == Party_Empire) {
    log = sender_exists ? TLog_Text{Empire_Message} : TLog_Text{0};
    if (sender_exists)
      log.Put_In_Text(Empire_Name, Party_Name(message.Sender_Kind, message.Sender_Id));
  } else if (message.Sender_Kind == Party_Alliance) {
    log = TLog_Text{Alliance_Message};
    if (sender_exists)
      log.Put_In_Text(Alliance_Name, Party_Name(message.Sender_Kind, message.Sender_Id));
  }
  if (message.Sender_Kind != Party_Empire || sender_exists) {
    log.Put_In_Text(Line_Break, "\r\n");
    log.Put_In_Text(Sender_Text, text);
  }
  alliance_log.Fill_Received_Message_Entry(entry, static_cast<std::uint16_t>(message.Target_Id),
                                           message.System_Id, log.Title, log.Text, message);
}
