// Speech keys, the names put into a speech text and the cut-outs.
#include "ui/windows/diplomacy/Speech_Composer.h"

#include "core/GameStringUtilities.h"
#include "empire/Politics.h"
#include "gamedata/AI_Datafile.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

// Produces the proposed wording of a message in steps: type, tone and variant become a key, the
// key fetches a text, names replace its markers and the marked parts are cut out. Speech_Keys
// builds its list through Speech_Key too, so listed keys and looked-up keys have one format. The
// words in the keys and the markers come from the same strings section, so editing an entry there
// affects the speech files that use it.
const std::string& Speech_Marker_Text(int entry) {
  return Main_Strings_Text(Sec::DC_Dlg_Communicate, entry);
}

std::string Speech_Key(int type, bool hostile, int variant) {
  std::string key;
  if (type == Speech_Agree_Type || type == Speech_Refuse_Type) {
    const std::string& answer = Speech_Marker_Text(
        type == Speech_Agree_Type ? Speech_Marker::Agree : Speech_Marker::Refuse);
    key = Speech_Marker_Text(Speech_Marker::Reply) + " " +
          Speech_Marker_Text(hostile ? Speech_Marker::Hostile : Speech_Marker::Friendly) + " " +
          answer + " " + answer;
  } else {
    // The tone plays no part for these types: hostile true and false give the same key.
    key = Speech_Marker_Text(Speech_Marker::Message) + " " + Get_Message_Kind_Name(type);
  }
  return key + " " + std::to_string(variant);
}

std::vector<std::string> Speech_Keys() {
  std::vector<std::string> keys;
  for (int type = 1; type <= Message_Kind_Count; ++type)
    for (int variant = 1; variant <= Speech_Variant_Count; ++variant)
      keys.push_back(Speech_Key(type, false, variant));
  // Two tones, two answers and five variants add 20 keys.
  for (bool hostile : {false, true})
    for (int type : {Speech_Agree_Type, Speech_Refuse_Type})
      for (int variant = 1; variant <= Speech_Variant_Count; ++variant)
        keys.push_back(Speech_Key(type, hostile, variant));
  return keys;
}

std::string Cut_Out_Parts(const std::string& text, const std::string& start, const std::string& end,
                          const std::string& replacement) {
  // An empty marker matches at once; with both empty, from would never advance and the loop would
  // not end.
  if (start.empty() || end.empty()) return text;
  // Searching uses the lower-case copy but cutting uses the original, so both must have the same
  // length for the positions to fit.
  const std::string lower = Lower_Case_Text(text);
  const std::string lower_start = Lower_Case_Text(start), lower_end = Lower_Case_Text(end);
  std::string result;
  std::size_t from = 0;
  for (;;) {
    const std::size_t open = lower.find(lower_start, from);
    if (open == std::string::npos) break;
    const std::size_t close = lower.find(lower_end, open + lower_start.size());
    if (close == std::string::npos) break;
    // With "ab[x]cd", markers "[" and "]" and replacement "-", open is 2, close is 4 and from
    // becomes 5, giving "ab-cd".
    result += text.substr(from, open - from) + replacement;
    from = close + lower_end.size();
  }
  // A start marker without an end marker stays in the text with all that follows it.
  return result + text.substr(from);
}

std::string Compose_Speech(const TAI_Datafile& speech, const std::string& key,
                           const TSpeech_Names& names) {
  std::string text = speech.Get_Text(key);
  for (const auto& [entry, name] : names)
    text = Replace_Text(text, Speech_Marker_Text(entry), name, Replace_All | Replace_Ignore_Case);
  // Cutting comes after the names, so a name placed inside a cut part disappears with it.
  return Cut_Out_Parts(text, Speech_Marker_Text(Speech_Marker::Cut_Start),
                       Speech_Marker_Text(Speech_Marker::Cut_End),
                       Speech_Marker_Text(Speech_Marker::Cut_Replacement));
}
