#pragma once

// The diplomatic messages an empire's human player sent during the turn,
// each with the text the player wrote, carried out in the order they were
// sent at the empire's end-of-turn politics step.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "empire/Politics_MessagePackage.h"

class TWriter;
class TReader;

class TEmpire_PendingMessages {
 public:
  int Count() const { return static_cast<int>(m_messages.size()); }
  // nullptr outside 1..count.
  const TPolitics_Message_Values* Get_Message(int n) const;
  const std::string& Get_Text(int n) const;
  void Clear() { m_messages.clear(); }
  void Assign(const TEmpire_PendingMessages& other) { m_messages = other.m_messages; }
  // Appends a copy of the message and the text.
  void Add_Message(const TPolitics_Message_Values& message, const std::string& text);
  // Drops every message the test refuses; the others keep their order.
  void Keep_Only(const std::function<bool(const TPolitics_Message_Values&)>& allowed);
  // Carries out every message queued at the start, in order, then empties
  // the queue.
  void Execute_All();
  // The waiting messages that answer an earlier message.
  int Count_Responses() const;

  bool Save_To_Stream(TWriter& writer) const;
  // A count of 0 or below reads as an empty queue.
  bool Load_From_Stream(TReader& reader);

 private:
  struct TPending {
    TPolitics_Message_Values Message;
    std::string Text;
  };
  std::vector<TPending> m_messages;  // message n at n - 1
};
