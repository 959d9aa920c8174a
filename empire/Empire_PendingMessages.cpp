// Pending messages: the queue, its execution and its stream form.

#include "empire/Empire_PendingMessages.h"

#include <algorithm>

#include "core/Value_Streams.h"
#include "empire/Empire_Checks.h"
#include "empire/Politics.h"

namespace {

constexpr std::int64_t Most_Messages = 65535;
// A message with its text takes at least some twenty tagged values.
constexpr std::int64_t Smallest_Message_Bytes = 20;

}  // namespace

// Message 1 sits at index 0. The pointer leads into the queue's own storage, so it must not be
// kept across an Add_Message, Keep_Only, Assign or Clear.
const TPolitics_Message_Values* TEmpire_PendingMessages::Get_Message(int n) const {
  return n >= 1 && n <= Count() ? &m_messages[n - 1].Message : nullptr;
}

// A number outside the queue answers a shared static string, which lets the method return a
// reference in both cases.
const std::string& TEmpire_PendingMessages::Get_Text(int n) const {
  static const std::string empty;
  return n >= 1 && n <= Count() ? m_messages[n - 1].Text : empty;
}

void TEmpire_PendingMessages::Add_Message(const TPolitics_Message_Values& message,
                                          const std::string& text) {
  m_messages.push_back({message, text});
}

void TEmpire_PendingMessages::Keep_Only(
    const std::function<bool(const TPolitics_Message_Values&)>& allowed) {
  std::erase_if(m_messages, [&](const TPending& pending) { return !allowed(pending.Message); });
}

void TEmpire_PendingMessages::Execute_All() {
  // The count is fixed before the loop: a message appended during execution is not carried out,
  // and the Clear below drops it.
  const int count = Count();
  for (int n = 0; n < count; ++n) Execute_Message(m_messages[n].Message, m_messages[n].Text, true);
  Clear();
}

int TEmpire_PendingMessages::Count_Responses() const {
  return static_cast<int>(
      std::count_if(m_messages.begin(), m_messages.end(),
                    [](const TPending& pending) { return Is_Answer_Kind(pending.Message.Kind); }));
}

// Writes the count, then each message's values followed by its text; Load_From_Stream reads in
// that same order. A false from a message leaves the part written so far in the stream.
bool TEmpire_PendingMessages::Save_To_Stream(TWriter& writer) const {
  Stream_Write_Longint(writer, Count());
  for (const TPending& pending : m_messages) {
    if (!pending.Message.Save_To_Stream(writer)) return false;
    Stream_Write_Text(writer, pending.Text);
  }
  return true;
}

bool TEmpire_PendingMessages::Load_From_Stream(TReader& reader) {
  Clear();
  const std::int32_t stored = Stream_Read_Longint(reader);
  if (stored <= 0) return true;
  const int count = Check_Stored_Count(reader, stored, Most_Messages, Smallest_Message_Bytes);
  // Messages are read into a local list and moved into the queue once the last one is complete.
  // After a failure the queue stays empty from the Clear above rather than half filled.
  std::vector<TPending> messages(static_cast<std::size_t>(count));
  for (TPending& pending : messages) {
    if (!pending.Message.Load_From_Stream(reader)) return false;
    pending.Text = Stream_Read_Text(reader);
  }
  m_messages = std::move(messages);
  return true;
}
