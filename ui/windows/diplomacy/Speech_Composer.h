// The proposed text of a diplomatic message: the key of the speech file's
// entry for a message type, tone of the answer and variant, the names put
// in for the speech markers, and the cut-outs between the start and end
// markers. The markers are entries of the communication window's string
// section.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class TAI_Datafile;

namespace Speech_Marker {
inline constexpr int Reply = 49, Hostile = 50, Friendly = 51, Agree = 52, Refuse = 53, Message = 54;
inline constexpr int Sender_Title = 55, Sender_Emperor = 56, Sender_Empire = 57;
inline constexpr int Recipient_Title = 58, Recipient_Emperor = 59, Recipient_Empire = 60;
inline constexpr int Party_Title = 61, Party_Emperor = 62, Party_Empire = 63;
inline constexpr int Treaty_Name = 64, Treaty_Name_Again = 65, Rules_Name = 66;
inline constexpr int System = 67, Planet = 68;
inline constexpr int Alliance_Title = 69, Alliance_Emperor = 70;
inline constexpr int Cut_Start = 71, Cut_End = 72, Cut_Replacement = 73;
// The entries that stand for a name in a speech text.
inline constexpr int First_Name = 55, Last_Name = 70;
}  // namespace Speech_Marker

inline constexpr int Speech_Variant_Count = 5;
// The types whose key names the answer's tone instead of the type.
inline constexpr int Speech_Agree_Type = 31, Speech_Refuse_Type = 32;

// The text of a marker entry.
const std::string& Speech_Marker_Text(int entry);
// The speech file's key of the type's text in that variant (1..5); hostile
// picks the hostile form of the agree and refuse answers.
std::string Speech_Key(int type, bool hostile, int variant);
// Every key a speech file holds: each type's variants, then the four
// answer forms' variants.
std::vector<std::string> Speech_Keys();

// A marker entry and the name put in for it.
using TSpeech_Names = std::vector<std::pair<int, std::string>>;

// Replaces every part from a start marker to the next end marker after it
// (letter case ignored) by the replacement, scanning on after what it put
// in, so a replacement that holds both markers is never cut again.
std::string Cut_Out_Parts(const std::string& text, const std::string& start, const std::string& end,
                          const std::string& replacement);
// The speech file's text for the key with every name put in (letter case
// of the markers ignored) and the cut-outs made.
std::string Compose_Speech(const TAI_Datafile& speech, const std::string& key,
                           const TSpeech_Names& names);
