// Treaty elements: the treaty record, its stream form, the elements'
// vocabulary and the answers the elements give.

#include "empire/Politics_TreatyElements.h"

#include "core/GameStringUtilities.h"
#include "core/Value_Streams.h"
#include "empire/Empire_Checks.h"
#include "empire/Politics_Parties.h"
#include "gamedata/Datafile_GameSettings.h"
#include "rules/Datafile_Main_Strings.h"

namespace {

// Keeps a treaty's on and value pairs and answers questions from them, with one table giving each
// element's texts, number of choices and default. Pairs and table share the element number, 1 to
// 26, and slot 0 is a filler. Set_Element or Load_From_Stream fills the pairs; the query, trade
// and tribute methods then weigh them against Party_1 and Party_2, so the order of the two parties
// decides what a value means. Saving and loading must go through the fields in the same order.
struct TElement_Words {
  std::uint8_t Name;         // entry of the section naming the element
  std::uint8_t Values;       // how many values a player can pick
  std::uint8_t Default;      // the value while the element is off
  std::uint8_t First_Value;  // entry of value 1's text
  std::uint8_t Step = 1;     // entries between one value's text and the next
};

// The row index is the element number, and the name entries do not follow it: element 14 is named
// by entry 17, 15 by 16 and 26 by 9. The default equals the number of values except for element 2,
// which has 3 values and default 2. Element 11 is the one with step 2, so its value texts are
// entries 81, 83 and 85.
constexpr std::array<TElement_Words, Treaty_Element_Count + 1> Element_Words{{
    {0, 0, 0, 0},      {1, 6, 6, 29},     {3, 3, 2, 41},   {4, 1, 1, 44},    {5, 3, 3, 45},
    {6, 6, 6, 48},     {7, 3, 3, 54},     {8, 3, 3, 57},   {10, 12, 12, 63}, {11, 3, 3, 75},
    {12, 3, 3, 78},    {13, 3, 3, 81, 2}, {14, 6, 6, 87},  {15, 6, 6, 93},   {17, 3, 3, 102},
    {16, 3, 3, 99},    {18, 3, 3, 105},   {19, 3, 3, 108}, {20, 3, 3, 111},  {21, 3, 3, 114},
    {22, 3, 3, 117},   {23, 3, 3, 120},   {24, 3, 3, 123}, {25, 3, 3, 126},  {26, 3, 3, 129},
    {27, 16, 16, 132}, {9, 3, 3, 60},
}};

// Percent of its own income a receiving party's partner pays, by rate.
constexpr std::array<std::int32_t, 9> Tribute_Paid{0, 5, 10, 15, 20, 25, 30, 40, 50};

constexpr int Other_Party_Name = 28;
constexpr int Party_1_Placeholder = 148;
constexpr int Party_2_Placeholder = 149;

// Guards the table and the pairs, both of which have an unused slot 0 and end at 26.
bool Valid_Element(int n) {
  return n >= 1 && n <= Treaty_Element_Count;
}

std::string Elements_Text(int entry) {
  return Main_Strings_Text(Sec::Politics_TreatyElements, entry);
}

// A party of this kind has no id to look up, so a fixed text stands in for its name.
std::string Named_Party(TParty party) {
  return party.Kind == Party_Other ? Elements_Text(Other_Party_Name)
                                   : Party_Name(party.Kind, party.Id);
}

}  // namespace

void TTreaty_Elements::Clear() {
  *this = TTreaty_Elements{};
}

void TTreaty_Elements::Set_Parties(std::uint8_t kind_1, std::int32_t id_1, std::uint8_t kind_2,
                                   std::int32_t id_2) {
  Party_1 = {kind_1, id_1};
  Party_2 = {kind_2, id_2};
}

// Switching an element off also wipes its value, so switching it on again needs the value anew.
// The value is not compared with the element's number of choices here.
void TTreaty_Elements::Set_Element(int n, bool on, std::uint8_t value) {
  if (Valid_Element(n))
    m_elements[n] = {static_cast<std::uint8_t>(on), on ? value : std::uint8_t{0}};
}

std::uint8_t TTreaty_Elements::Get_Element(int n) const {
  return Valid_Element(n) ? m_elements[n].On : 0;
}

std::uint8_t TTreaty_Elements::Get_Element_Value(int n) const {
  if (!Valid_Element(n)) return 0;
  // Element 2 switched off gives 2 here, although 0 is stored.
  return m_elements[n].On ? m_elements[n].Value : Element_Words[n].Default;
}

int TTreaty_Elements::Count_Elements() const {
  int count = 0;
  for (int n = 1; n <= Treaty_Element_Count; ++n) count += m_elements[n].On != 0;
  return count;
}

std::string TTreaty_Elements::Get_Element_Description(int n) const {
  if (!Valid_Element(n)) return {};
  // Passes the stored value and not the default, so an element that is off with value 0 gives an
  // empty text.
  return Treaty_Element_Value_Text(n, m_elements[n].Value, Party_1, Party_2);
}

std::uint8_t TTreaty_Elements::Answer_Political_Query(int query, std::uint8_t subject_kind,
                                                      std::int32_t subject_id, std::int32_t extra,
                                                      std::uint8_t deflt) const {
  // Kind and id must both match, so empire 3 and alliance 3 are different subjects.
  const TParty subject{subject_kind, subject_id};
  const bool is_1 = subject == Party_1;
  const bool is_2 = subject == Party_2;
  // Value 1 names party 1, value 2 party 2, value 3 either; reversed the
  // other way round.
  auto party_test = [&](std::uint8_t value) {
    return (value == 1 && is_1) || (value == 2 && is_2) || value == 3;
  };
  auto reversed_test = [&](std::uint8_t value) {
    return (value == 1 && is_2) || (value == 2 && is_1) || value == 3;
  };
  // Queries 7 to 15 are each forbidden by one element, 16 to 24.
  const int element = query >= 7 && query <= 15    ? query + 9
                      : query == 1                 ? 7
                      : query == 2                 ? 6
                      : query == 3                 ? 12
                      : query == 4                 ? 26
                      : query == 5 || query == 6   ? 2
                      : query == 16                ? 4
                      : query == 17                ? 14
                      : query == 18 || query == 19 ? 5
                                                   : 0;
  // A query without an element arrives here as element 0, which Get_Element reports as off, so it
  // gets the default too. Past this line the element is a valid index.
  if (!Get_Element(element)) return deflt;
  const std::uint8_t value = m_elements[element].Value;
  const bool no_extra = extra == 0;
  switch (query) {
    case 1:
    case 2:
    case 4:
      return party_test(value) ? 1 : deflt;
    case 3:
      // Values 1 and 2 speak for party 1, 3 and 4 for party 2, 5 and 6 for any subject. The odd
      // ones hold only when extra is 0.
      switch (value) {
        case 1:
          return is_1 && no_extra ? 1 : deflt;
        case 2:
          return is_1 ? 1 : deflt;
        case 3:
          return is_2 && no_extra ? 1 : deflt;
        case 4:
          return is_2 ? 1 : deflt;
        case 5:
          // Unlike values 1 and 3, this one answers a firm 0 when extra is set, overriding the
          // default.
          return no_extra ? 1 : 0;
        case 6:
          return 1;
        default:
          return deflt;
      }
    case 5:
      // Queries 5 and 6 read the same element 2. With value 2 and extra 5, query 5 answers 1 and
      // query 6 answers 0; with value 1 and extra 5, query 5 leaves it to the default while query
      // 6 still answers 0.
      if (value == 1) return no_extra ? 1 : deflt;
      return value == 2 || value == 3 ? 1 : deflt;
    case 6:
      if (value == 1 || value == 2) return no_extra ? 1 : 0;
      return value == 3 ? 1 : 0;
    case 16:
    case 17:
      // Here the value names the opposite party: value 1 gives the yes to party 2.
      return reversed_test(value) ? 1 : deflt;
    case 18:
      // Answers 0 to party 1 for values 1 and 2, to party 2 for 3 and 4, and to any subject for 5
      // and 6. Query 19 does so only for the even values, so value 1 denies party 1 query 18 but
      // leaves query 19 at the default.
      return (value >= 1 && value <= 2 && is_1) || ((value == 3 || value == 4) && is_2) ||
                     value == 5 || value == 6
                 ? 0
                 : deflt;
    case 19:
      return (value == 2 && is_1) || (value == 4 && is_2) || value == 6 ? 0 : deflt;
    default:
      // Queries 7 to 15 end here, where a match means no. Query 8 reads element 17, and its value
      // 2 answers 0 to party 2 and the default to the other party.
      return party_test(value) ? 0 : deflt;
  }
}

std::int32_t TTreaty_Elements::Get_Trade_Level_Percent() const {
  // An element that is off becomes value 0, which the range test below turns into 0 percent.
  const int value = Get_Element(1) ? m_elements[1].Value : 0;
  if (!Game_Settings || value < 1 || value > 6) return 0;
  return Game_Settings->Treaty_Values_A[value];
}

namespace {

// Element 25: values 1 to 8 make party 1 pay at that rate, 9 to 16 party 2
// at the value less 8. Answers the rate, or 0 when the element is off or out
// of range.
int Tribute_Rate(std::uint8_t on, std::uint8_t value, bool& party_1_pays) {
  // Value 11 means party 2 pays at rate 3. The flag is set even when the rate is 0, so callers
  // must test the rate before relying on it.
  party_1_pays = value <= 8;
  return on && value >= 1 && value <= 16 ? (value <= 8 ? value : value - 8) : 0;
}

}  // namespace

std::int32_t TTreaty_Elements::Get_Tribute_Received_Percent(std::uint8_t kind,
                                                            std::int32_t id) const {
  bool party_1_pays = false;
  const int rate = Tribute_Rate(m_elements[25].On, m_elements[25].Value, party_1_pays);
  const TParty payer = party_1_pays ? Party_1 : Party_2;
  // Only the payer gets a figure; the receiver or a third party asking here gets 0. With value 11,
  // party 2 gets Treaty_Values_B[3] and party 1 gets 0.
  if (!rate || !Game_Settings || !(payer == TParty{kind, id})) return 0;
  return Game_Settings->Treaty_Values_B[rate];
}

std::int32_t TTreaty_Elements::Get_Tribute_Paid_Percent(std::uint8_t kind, std::int32_t id) const {
  bool party_1_pays = false;
  const int rate = Tribute_Rate(m_elements[25].On, m_elements[25].Value, party_1_pays);
  const TParty receiver = party_1_pays ? Party_2 : Party_1;
  // The mirror case, answered to the receiver: with value 11, party 1 gets Tribute_Paid[3], which
  // is 15. The rate is at most 8 and so stays within the nine entries, and no game settings are
  // needed.
  return rate && receiver == TParty{kind, id} ? Tribute_Paid[rate] : 0;
}

bool TTreaty_Elements::Save_To_Stream(TWriter& writer) const {
  Stream_Write_Text(writer, Name);
  Stream_Write_Byte(writer, Party_1.Kind);
  Stream_Write_Longint(writer, Party_1.Id);
  Stream_Write_Byte(writer, Party_2.Kind);
  Stream_Write_Longint(writer, Party_2.Id);
  // The count goes before the pairs, so that a reader knows how many follow.
  Stream_Write_Byte(writer, Treaty_Element_Count);
  for (int n = 1; n <= Treaty_Element_Count; ++n) {
    Stream_Write_Boolean(writer, m_elements[n].On != 0);
    Stream_Write_Byte(writer, m_elements[n].Value);
  }
  return true;
}

bool TTreaty_Elements::Load_From_Stream(TReader& reader) {
  Name = Stream_Read_Text(reader);
  Party_1.Kind = Stream_Read_Byte(reader);
  Party_1.Id = Stream_Read_Longint(reader);
  Party_2.Kind = Stream_Read_Byte(reader);
  Party_2.Id = Stream_Read_Longint(reader);
  // Files before 0.82 have no count byte; reading one there would swallow the first on flag and
  // shift everything after it.
  const int count = File_Version_At_Least("0.82") ? Stream_Read_Byte(reader) : Treaty_Element_Count;
  // The writer never stores more elements than there are.
  if (count > Treaty_Element_Count) return false;
  // A smaller count, say 20, fills elements 1 to 20 and leaves 21 to 26 as they were.
  for (int n = 1; n <= count; ++n) {
    m_elements[n].On = Stream_Read_Boolean(reader);
    m_elements[n].Value = Stream_Read_Byte(reader);
  }
  return true;
}

std::string Treaty_Element_Name(int n) {
  return Valid_Element(n) ? Elements_Text(Element_Words[n].Name) : std::string{};
}

int Treaty_Element_Value_Count(int n) {
  return Valid_Element(n) ? Element_Words[n].Values : 0;
}

int Treaty_Element_Default_Value(int n) {
  return Valid_Element(n) ? Element_Words[n].Default : 0;
}

std::string Treaty_Element_Value_Text(int n, int value, TParty party_1, TParty party_2) {
  if (!Valid_Element(n) || value < 1 || value > Element_Words[n].Values) return {};
  const TElement_Words& words = Element_Words[n];
  // Value 3 of element 11 is entry 81 + (3 - 1) * 2 = 85.
  std::string text = Elements_Text(words.First_Value + (value - 1) * words.Step);
  // The marks to search for are text entries themselves, so they have to match the marks used in
  // the value texts, apart from case.
  text = Replace_Text(text, Elements_Text(Party_1_Placeholder), Named_Party(party_1),
                      Replace_All | Replace_Ignore_Case);
  return Replace_Text(text, Elements_Text(Party_2_Placeholder), Named_Party(party_2),
                      Replace_All | Replace_Ignore_Case);
}
