// Collecting the combat's result report, writing it to the empires, and the
// fading message lines over the combat.
#include "combat_model/Combat_Report.h"

#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "combat_model/Combat_MessageValues.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Happiness.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "turn/GameOptions.h"

// Keeps a before-and-after record of the combat's pieces and turns it into the empires' reports.
// Record_Piece_Message stores a piece's start state in Combat_Message_Values; Write_Combat_Report
// later looks the piece up again by its id, compares it with that state and fills in the fate.
// Recording must therefore come before the fighting changes the piece, and the report must be
// written while the piece list still stands. Separately, the message lines live in
// Combat_Message_Lines, where a frame step darkens them until they go; without that object the
// line calls do nothing.
std::unique_ptr<TCombat_Message_Lines> Combat_Message_Lines;

namespace {

namespace Fate_Text {
constexpr int Captured = 1, Destroyed = 3, Space_Combat = 4, Ground_Combat = 5, Retreated = 16,
              Damaged = 17, Disarmed_Immobile = 18, Disarmed = 19, Immobile = 20, Unharmed = 21;
}  // namespace Fate_Text

// Also the mark by which Remove_Destroyed_Objects knows a lost ship: it deletes ships whose
// End_Damage is at least 100.
constexpr std::uint8_t Report_Destroyed_Damage = 100;
constexpr double Report_Fade_Interval_Ms = 50;
// A full channel of 255 needs 128 fades to reach 0, so with more than 50 ms between fades a bright
// line lasts over 6.4 seconds.
constexpr std::uint32_t Report_Fade_Step = 2;

std::string Report_Text(int entry) {
  return Main_Strings_Text(Sec::Combat_Global, entry);
}

// Compares piece ids, not object ids, because several pieces can belong to one game object and
// each needs its own entry.
bool Report_Has_Entry_For(std::int32_t piece_id) {
  TCombat_Message_Entry entry;
  for (int n = 1; n <= Combat_Message_Values->Count(); ++n) {
    Combat_Message_Values->Get_Entry(n, entry);
    if (entry.Piece_Id == piece_id) return true;
  }
  return false;
}

// Takes down what the end state is compared with. The end fields stay unset until Report_End_Entry
// or Write_Combat_Report fills them.
TCombat_Message_Entry Report_Start_Entry(const TCombat_Draw_Object& piece) {
  TCombat_Message_Entry entry;
  entry.Object_Id = piece.Object_Id;
  const std::uint8_t type = piece.Get_Type_Code();
  // Units and kinds numbered from Ground_Unit up are cargo items of their object, so the object id
  // alone would not tell them apart; other pieces get item 0.
  const bool carried = type == Combat_Piece_Kind::Unit || type >= Combat_Piece_Kind::Ground_Unit;
  entry.Item_Id = carried ? piece.Cargo_Item_Id : 0;
  entry.Piece_Id = piece.Piece_Id;
  entry.Piece_Type = type;
  piece.Get_Name(entry.Name);
  entry.Start_Empire = piece.Owner_Empire;
  entry.Arrived = Combat_Is_Arrived_Empire(piece.Owner_Empire);
  if (type == Combat_Piece_Kind::Planet)
    entry.Class_Name = Get_Space_Object_Kind_Name(Space_Object_Kind::Planet);
  else
    piece.Get_Class_Name(entry.Class_Name);
  entry.Size = type == Combat_Piece_Kind::Planet ? 0 : std::int32_t(piece.Get_Size());
  entry.Start_Damage = std::uint8_t(piece.Get_Damage_Percent());
  // Without these two flags a piece that never had weapons or engines would be reported at the end
  // as disarmed or immobile.
  entry.Was_Armed = piece.Weapon_Count() > 0;
  entry.Could_Move = piece.Get_Maximum_Speed() > 0;
  return entry;
}

// The fate of a piece still in the list or among those that retreated.
void Report_End_Entry(TCombat_Message_Entry& entry, const TCombat_Draw_Object& piece,
                      bool retreated) {
  entry.End_Damage = std::uint8_t(piece.Get_Damage_Percent());
  const bool disarmed = entry.Was_Armed && piece.Weapon_Count() == 0;
  const bool immobile = entry.Could_Move && !(piece.Get_Maximum_Speed() > 0);
  // Captured is what remains when no case below applies: the piece did not retreat and its owner
  // is now another empire, not 0.
  int text = Fate_Text::Captured;
  // Losing its owner counts as destruction even for a piece still listed, and is tested first so
  // that it outranks a retreat.
  if (entry.Start_Empire > 0 && piece.Owner_Empire == 0) {
    entry.End_Damage = Report_Destroyed_Damage;
    text = Fate_Text::Destroyed;
  } else if (retreated) {
    text = Fate_Text::Retreated;
  } else if (piece.Owner_Empire == entry.Start_Empire) {
    // Lost weapons or movement outrank plain damage: a ship at 40 percent that still moves but has
    // no weapons left reads Disarmed, not Damaged.
    if (disarmed && immobile)
      text = Fate_Text::Disarmed_Immobile;
    else if (disarmed)
      text = Fate_Text::Disarmed;
    else if (immobile)
      text = Fate_Text::Immobile;
    else
      text = entry.End_Damage > 0 ? Fate_Text::Damaged : Fate_Text::Unharmed;
  }
  entry.Result_Text = Report_Text(text);
  entry.End_Empire = piece.Owner_Empire;
}

// Only the remainder by 50 counts, so codes 14 and 64 are the same case. For 14 and 17 an arrived
// empire gets 9 and the other side 10; for 15 and 16 it is the reverse; every other remainder
// gives 11 to both.
std::uint8_t Report_Happiness_Kind(std::uint8_t code, bool arrived) {
  switch (code % 50) {
    case 14:
    case 17:
      return arrived ? 9 : 10;
    case 15:
    case 16:
      return arrived ? 10 : 9;
    default:
      return 11;
  }
}

std::string Report_Event_Text() {
  if (Combat_Planet_Id >= 1)
    return Report_Text(Fate_Text::Ground_Combat) + " " + Combat_Planet_Name;
  // If the system can't be found, the text is kept with an empty name instead of the report being
  // dropped.
  const TSystem* system = System_List ? System_List->Get_System(Combat_System_Number) : nullptr;
  return Report_Text(Fate_Text::Space_Combat) + " " + (system ? system->Name : std::string());
}

// Needs the finished entries: both the log entry and the result code are drawn from
// Combat_Message_Values as a whole.
void Report_To_Empire(std::uint16_t empire_number, bool arrived) {
  TEmpire* empire = Empire_List ? Empire_List->Get_Empire(empire_number) : nullptr;
  if (!empire) return;
  const std::string text = Report_Event_Text();
  empire->Get_Event_Log().Add_Combat_Entry(empire_number, Combat_System_Number, Combat_Sector,
                                           std::string(), text, *Combat_Message_Values);
  const std::uint8_t code = Combat_Message_Values->Get_Result_Code(empire_number);
  empire->Get_Happiness().Add_Event(Report_Happiness_Kind(code, arrived), 1, Combat_System_Number,
                                    Combat_Sector);
}

// Works on the three low bytes and leaves the top byte 0. For example 0x0103FF becomes 0x0001FD:
// FF drops to FD, 03 to 01, and 01 stops at 0.
std::uint32_t Report_Faded(std::uint32_t colour) {
  std::uint32_t faded = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const std::uint32_t channel = (colour >> shift) & 0xFF;
    // The channels are unsigned, so taking 2 from 1 would wrap to a huge value and spill into the
    // other colours; hence the comparison first.
    faded |= (channel > Report_Fade_Step ? channel - Report_Fade_Step : 0) << shift;
  }
  return faded;
}

}  // namespace

void Record_Piece_Message(std::int32_t index, std::int32_t piece_id) {
  if (!Combat_Draw_Object_List || !Combat_Message_Values) return;
  const TCombat_Draw_Object_List& list = *Combat_Draw_Object_List;
  // An index of 1 or more decides alone: if no piece stands there, the id is not tried.
  const TCombat_Draw_Object* piece = index >= 1      ? list.Get_Piece(index)
                                     : piece_id >= 1 ? list.Get_Piece_By_Id(piece_id)
                                                     : nullptr;
  // A second call for the same piece leaves the first entry untouched, so the start state stays
  // the earliest one recorded.
  if (!piece || piece->Owner_Empire == 0 || Report_Has_Entry_For(piece->Piece_Id) ||
      !piece->Get_Space_Object())
    return;
  Combat_Message_Values->Add_Entry(Report_Start_Entry(*piece));
}

void Record_All_Piece_Messages() {
  if (!Combat_Draw_Object_List) return;
  for (std::int32_t n = 1; n <= Combat_Draw_Object_List->Count(); ++n) Record_Piece_Message(n, 0);
}

void Write_Combat_Report() {
  if (!Combat_Message_Values) return;
  TCombat_Message_Values::TEmpire_Flags took_part{}, arrived{};
  TCombat_Message_Entry entry;
  for (int n = 1; n <= Combat_Message_Values->Count(); ++n) {
    Combat_Message_Values->Get_Entry(n, entry);
    const TCombat_Draw_Object* piece = nullptr;
    const TCombat_Draw_Object* gone = nullptr;
    if (Combat_Draw_Object_List) {
      piece = Combat_Draw_Object_List->Get_Piece_By_Id(entry.Piece_Id);
      gone = Combat_Draw_Object_List->Get_Retreated_Piece_By_Id(entry.Piece_Id);
    }
    // The flags are indexed by empire number itself, so numbers outside 1 to Combat_Empire_Slots
    // must not reach them.
    if (entry.Start_Empire >= 1 && entry.Start_Empire <= Combat_Empire_Slots) {
      took_part[entry.Start_Empire] = true;
      arrived[entry.Start_Empire] = entry.Arrived;
    }
    if (gone || piece) {
      // A piece found among the retreated is judged by that record, even if the list also answers
      // for its id.
      Report_End_Entry(entry, gone ? *gone : *piece, gone != nullptr);
    } else {
      // A piece found in neither place is gone: it counts as destroyed and stays with the empire
      // that had it at the start.
      entry.End_Damage = Report_Destroyed_Damage;
      entry.Result_Text = Report_Text(Fate_Text::Destroyed);
      entry.End_Empire = entry.Start_Empire;
    }
    // The changes were made to a local entry and reach the report only through this call.
    Combat_Message_Values->Set_Entry(n, entry);
  }
  // The id and all fates must be in place before the loop below, since each empire's log entry is
  // given the whole set of values.
  Combat_Message_Values->Set_Combat_Id(Game_Options ? Game_Options->f_combat_counter : Combat_Id);
  for (int e = 1; e <= Combat_Empire_Slots; ++e)
    if (took_part[std::size_t(e)]) Report_To_Empire(std::uint16_t(e), arrived[std::size_t(e)]);
}

void Create_Message_Lines() {
  Combat_Message_Lines = std::make_unique<TCombat_Message_Lines>();
}

void Free_Message_Lines() {
  Combat_Message_Lines.reset();
}

// Text and colour share an index, so both vectors must grow together. A line added in black goes
// at the next fade.
void Add_Message_Line(const std::string& text, std::uint32_t colour) {
  if (!Combat_Message_Lines) return;
  Combat_Message_Lines->Lines.push_back(text);
  Combat_Message_Lines->Colours.push_back(colour);
}

void Fade_Message_Lines_Step(double elapsed_ms) {
  if (!Combat_Message_Lines) return;
  TCombat_Message_Lines& lines = *Combat_Message_Lines;
  if (lines.Lines.empty()) {
    // Clearing the time here keeps an idle stretch from shortening the first interval of the next
    // line.
    lines.Fade_Ms = 0;
    return;
  }
  lines.Fade_Ms += elapsed_ms;
  if (lines.Fade_Ms > Report_Fade_Interval_Ms) {
    Fade_Message_Lines();
    // The excess is dropped, not carried over: frames of 30 ms fade at 60 and start again from 0,
    // and one very long frame still fades only once.
    lines.Fade_Ms = 0;
  }
}

void Fade_Message_Lines() {
  if (!Combat_Message_Lines) return;
  TCombat_Message_Lines& lines = *Combat_Message_Lines;
  std::size_t kept = 0;
  for (std::size_t n = 0; n < lines.Lines.size(); ++n) {
    // Tested before the fade, so a line that has just reached black stays in the list until the
    // following call.
    if ((lines.Colours[n] & 0xFFFFFF) == 0) continue;
    lines.Lines[kept] = std::move(lines.Lines[n]);
    lines.Colours[kept++] = Report_Faded(lines.Colours[n]);
  }
  lines.Lines.resize(kept);
  lines.Colours.resize(kept);
}
