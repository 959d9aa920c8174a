/*
 * Keeps an empire's minister state: script texts and numbers, party and alliance pairs, minister
 * names with their on/off flags, and the control switches. Save writes these as one unmarked
 * sequence and Load must read them back in the same order, so a change to one needs the same
 * change in the other. Load also accepts older layouts, choosing counts and sections by the file's
 * version. The script lists and pairs are numbered from 1, the ministers from 0.
 */
#include "script/Ai_Minis.h"

#include "empire/EmpireList.h"
#include "empire/Empire_Checks.h"
#include "galaxy/SolarSystemList.h"

namespace {

// Empties the table and reads count (text, value) pairs into it; those past
// the table are read and dropped.
template <std::size_t N>
void Read_Pairs(TReader& reader, int count, std::array<std::string, N>& texts,
                std::array<std::int32_t, N>& values) {
  texts.fill(std::string());
  values.fill(0);
  for (int n = 1; n <= count; ++n) {
    std::string text = Stream_Read_Text(reader);
    const std::int32_t value = Stream_Read_Longint(reader);
    // Slot 0 is never filled. With N at 21 and a count of 25, pairs 1 to 20 are kept, while 21 to
    // 25 are still consumed so that the next field starts at the right place.
    if (n < static_cast<int>(N)) {
      texts[n] = std::move(text);
      values[n] = value;
    }
  }
}

// The count written is N - 1 because slot 0 is left out; Load reads that word before it calls
// Read_Pairs.
template <std::size_t N>
void Write_Pairs(TWriter& writer, const std::array<std::string, N>& texts,
                 const std::array<std::int32_t, N>& values) {
  Stream_Write_Word(writer, static_cast<std::uint16_t>(N - 1));
  for (std::size_t n = 1; n < N; ++n) {
    Stream_Write_Text(writer, texts[n]);
    Stream_Write_Longint(writer, values[n]);
  }
}

}  // namespace

std::uint16_t TMinisters::Get_Empire_Id() const {
  return m_empire.Id;
}

// With no system list the previous totals stay in place.
void TMinisters::Update_Colony_Totals(std::uint16_t empire, bool deplete) {
  if (System_List) Colony_Totals = System_List->Get_Empire_Colony_Totals(empire, deplete);
}

// The party and alliance pairs, the control switches and the colony totals of this object are left
// as they are.
void TMinisters::Assign(const TMinisters& other) {
  Reserved_Text = other.Reserved_Text;
  Script_State = other.Script_State;
  Script_State_Text = other.Script_State_Text;
  Script_Texts = other.Script_Texts;
  for (int n = 1; n <= Minister_List_Count; ++n) Script_Numbers[n].Assign(other.Script_Numbers[n]);
  Minister_Names = other.Minister_Names;
  Minister_Active = other.Minister_Active;
}

bool TMinisters::Save(TWriter& writer) const {
  Stream_Write_Text(writer, Reserved_Text);
  Stream_Write_Longint(writer, Script_State);
  Stream_Write_Text(writer, Script_State_Text);
  Stream_Write_Byte(writer, Minister_List_Count);
  for (int n = 1; n <= Minister_List_Count; ++n) {
    Stream_Write_String_List(writer, Script_Texts[n]);
    Stream_Write_Longint_List(writer, Script_Numbers[n]);
  }
  Write_Pairs(writer, Party_Texts, Party_Values);
  Write_Pairs(writer, Alliance_Texts, Alliance_Values);
  Stream_Write_Word(writer, static_cast<std::uint16_t>(Minister_Names.size()));
  // One count serves both vectors, so Minister_Active must be at least as long as Minister_Names.
  for (std::size_t n = 0; n < Minister_Names.size(); ++n) {
    Stream_Write_Text(writer, Minister_Names[n]);
    Stream_Write_Boolean(writer, Minister_Active[n]);
  }
  Stream_Write_Boolean(writer, Control_New_Assets);
  Stream_Write_Boolean(writer, Control_All_Assets);
  Stream_Write_Boolean(writer, Take_Over_When_Absent);
  return true;
}

bool TMinisters::Load(TReader& reader) {
  Reserved_Text = Stream_Read_Text(reader);
  Script_State = Stream_Read_Longint(reader);
  Script_State_Text = Stream_Read_Text(reader);
  for (int n = 1; n <= Minister_List_Count; ++n) {
    Script_Texts[n].clear();
    Script_Numbers[n].Clear();
  }
  // Each list pair takes two counts.
  int lists = Minister_List_Count;
  // Versions between 0.78 and 0.82 store no count and hold Minister_List_Count lists; 0.78 and
  // earlier hold a single one.
  if (File_Version_At_Least("0.82"))
    lists = Read_Byte_Count(reader, 255, 4);
  else if (File_Version_At_Most("0.78"))
    lists = 1;
  for (int n = 1; n <= lists; ++n) {
    TStream_String_List texts;
    TLongintList numbers;
    Stream_Read_String_List(reader, texts);
    Stream_Read_Longint_List(reader, numbers);
    if (n <= Minister_List_Count) {
      Script_Texts[n] = std::move(texts);
      Script_Numbers[n].Assign(numbers);
    }
  }
  // Lists from before 1.55 are read only to move the stream past them, then dropped.
  if (!File_Version_At_Least("1.55"))
    for (int n = 1; n <= Minister_List_Count; ++n) {
      Script_Texts[n].clear();
      Script_Numbers[n].Clear();
    }
  // A pair takes a text and a value.
  int parties = 20;
  // From 0.78 up to 0.82 there is one pair per empire and no stored count, so the empire list must
  // already have its full count here. Earlier files always hold 20 pairs.
  if (File_Version_At_Least("0.82"))
    parties = Read_Word_Count(reader, 65535, 4);
  else if (File_Version_At_Least("0.78"))
    parties = Empire_List ? Empire_List->Count() : 0;
  Read_Pairs(reader, parties, Party_Texts, Party_Values);
  if (File_Version_At_Least("1.55"))
    Read_Pairs(reader, Read_Word_Count(reader, 65535, 4), Alliance_Texts, Alliance_Values);
  const int ministers = Read_Word_Count(reader, 65535, 3);
  // Sizing both vectors to the same count keeps names and flags paired by index, as Save relies
  // on.
  Minister_Names.assign(static_cast<std::size_t>(ministers), std::string());
  Minister_Active.assign(static_cast<std::size_t>(ministers), false);
  for (int n = 0; n < ministers; ++n) {
    Minister_Names[n] = Stream_Read_Text(reader);
    Minister_Active[n] = Stream_Read_Boolean(reader);
  }
  Control_New_Assets = Stream_Read_Boolean(reader);
  Control_All_Assets = Stream_Read_Boolean(reader);
  Take_Over_When_Absent = Stream_Read_Boolean(reader);
  return true;
}
