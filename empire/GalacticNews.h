#pragma once

// The game-wide news log that every player sees; saved with the game.

#include <memory>

#include "empire/Empire_EventLog.h"

class TGalactic_News {
 public:
  TEmpire_Log_Entry_List& Get_Log() { return m_log; }
  const TEmpire_Log_Entry_List& Get_Log() const { return m_log; }
  // The news is stored as its log.
  bool Save_To_Stream(TWriter& writer) const { return m_log.Save_To_Stream(writer); }
  bool Load_From_Stream(TReader& reader) { return m_log.Load_From_Stream(reader); }

 private:
  TEmpire_Log_Entry_List m_log;
};

extern std::unique_ptr<TGalactic_News> Galactic_News;
