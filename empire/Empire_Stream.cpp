// The empire's stream record: its own values and, in their fixed order, the
// records of its parts.

#include <algorithm>

#include "core/Path_Settings.h"
#include "core/Struct.h"
#include "empire/Empire.h"
#include "empire/Empire_Checks.h"
#include "empire/Empire_Password.h"
#include "gamedata/Datafile_PlanetPhysicalTypes.h"

namespace {

// Files before this version kept the password itself; from it on, its hash.
constexpr const char* First_Version_With_Password_Hashes = "2.00";
// A note takes its key and its text.
constexpr std::int64_t Smallest_Note_Bytes = 4;

// Answers 0 while no physical type table is loaded, so the colonise flags then take no space in
// the record. The count itself is not stored: a record must be read with as many types as it was
// written with, or every value after the flags shifts.
int Physical_Type_Count() {
  return Planet_Physical_Types ? Planet_Physical_Types->Count() : 0;
}

// Eight words in a fixed order that Read_Fleet_Defaults repeats. A default added to one list needs
// the same place in the other.
void Write_Fleet_Defaults(TWriter& writer, const TEmpire& e) {
  for (const std::uint16_t value :
       {e.Fleet_Formation_1, e.Fleet_Formation_2, e.Group_Formation_1, e.Group_Formation_2,
        e.Strategy_1, e.Strategy_2, e.Strategy_3, e.Strategy_4})
    Stream_Write_Word(writer, value);
}

// Runs once in a full load, at one of two places: in m_load_head for files up to 1.27, after the
// player's name from 1.28 on.
void Read_Fleet_Defaults(TReader& reader, TEmpire& e) {
  for (std::uint16_t* value :
       {&e.Fleet_Formation_1, &e.Fleet_Formation_2, &e.Group_Formation_1, &e.Group_Formation_2,
        &e.Strategy_1, &e.Strategy_2, &e.Strategy_3, &e.Strategy_4})
    *value = Stream_Read_Word(reader);
}

}  // namespace

// Nothing in the record tells which form it has, so Load must be given the same two flags. With
// changes_only the record starts at the password row and leaves out the values before it. A false
// result comes from a part that could not be saved, and the remaining parts are written all the
// same.
bool TEmpire::Save(TWriter& writer, bool changes_only, bool without_colonise_flags) const {
  if (!changes_only) {
    for (const std::string* text :
         {&Emperor_Name, &Emperor_Title, &Empire_Name, &Empire_Type, &Empire_Folder})
      Stream_Write_Text(writer, *text);
    Stream_Write_Word(writer, Government_Type);
    Stream_Write_Word(writer, Id);
    Stream_Write_Word(writer, Race_Id);
    Stream_Write_Boolean(writer, Computer_Controlled);
    Stream_Write_Boolean(writer, Setup_Reserved_Flag);
    Stream_Write_Longint(writer, Home_System_Id);
    Stream_Write_Longint(writer, Home_Location);
    Stream_Write_Text(writer, Description);
    Stream_Write_Text(writer, Happiness_Type_Name);
    Stream_Write_Longint(writer, Construction_Value);
    Stream_Write_Boolean(writer, Minor_Empire);
    Stream_Write_Byte(writer, AI_Level);
    Stream_Write_Byte(writer, Setup_Reserved_Byte);
    Stream_Write_Word(writer, Setup_Reserved_Word);
    // Takes a whole word although the field is a byte; m_load_head refuses a stored value above
    // 255.
    Stream_Write_Word(writer, Setup_Reserved_Small);
    // The amounts are numbered from 1 to 5; index 0 is not stored.
    for (int n = 1; n <= 5; ++n) Stream_Write_Longint(writer, Stored_Amounts[n]);
    // Writes one flag for each physical type, whatever the length of Colonise_Flags. With 5 types
    // and 3 flags held, the last two are written as false, so the reader finds the 5 it expects.
    if (!without_colonise_flags)
      for (int type = 1; type <= Physical_Type_Count(); ++type)
        Stream_Write_Boolean(
            writer, type <= static_cast<int>(Colonise_Flags.size()) && Colonise_Flags[type - 1]);
  }
  // An empire file is shared with other players: it carries no password.
  // A player's orders prove the hash the host holds, also after the player
  // changed its password this turn.
  const TOwn_Password_Change* change = changes_only ? Get_Own_Password_Change() : nullptr;
  // The row is written in each form, with an empty text where no hash may go out, so the values
  // after it keep their place. The shared-file case is tested first and wins over a changed
  // password.
  Stream_Write_Text(writer, without_colonise_flags ? std::string()
                            : change               ? change->Sent_Hash
                                                   : m_password_hash);
  Stream_Write_Text(writer, Player_Name);
  Write_Fleet_Defaults(writer, *this);
  return m_save_parts(writer, changes_only);
}

// The order here is the format: m_load_parts reads the same sequence, and nothing between the
// parts marks where one begins. A new value needs its place in both methods and a version check on
// the reading side.
bool TEmpire::m_save_parts(TWriter& writer, bool changes_only) const {
  m_inherent_abilities.Save_To_Stream(writer);
  m_empire_data.Save_To_Stream(writer);
  m_research.Save(writer);
  m_intelligence.Save(writer);
  // Only the politics and the statistics have a shorter form for changes_only; the other parts are
  // written in full in both cases.
  m_politics.Save_To_Stream(writer, changes_only);
  m_design_types.Save(writer);
  m_colony_types.Save(writer);
  m_queue_types.Save(writer);
  m_options.Save(writer);
  m_statistics.Save(writer, changes_only);
  m_knowledge.Save(writer);
  bool saved = m_pending_messages.Save_To_Stream(writer);
  m_save_own_values(writer);
  // The call stands left of && so that it runs even when an earlier part has failed. Turned round,
  // a failure would skip the later parts and shift the rest of the record.
  saved = m_ministers.Save(writer) && saved;
  Stream_Write_Boolean(writer, Eliminated);
  Stream_Write_Boolean(writer, Pending_Elimination);
  Stream_Write_Text(writer, Network_Player_Text);
  Stream_Write_Text(writer, Ship_Experience_Table);
  Stream_Write_Word(writer, Ship_Experience_Index);
  Stream_Write_Text(writer, Fleet_Experience_Table);
  Stream_Write_Word(writer, Fleet_Experience_Index);
  Stream_Write_Boolean(writer, Maintenance_Enabled);
  Stream_Write_Double(writer, Score);
  // Follows the rule of the colonise flags: one counter for each unit type, with 0 for types that
  // the held list does not reach.
  for (int type = 1; type <= Unit_Type_Count(); ++type)
    Stream_Write_Longint(writer, type <= static_cast<int>(Unit_Serial_Counters.size())
                                     ? Unit_Serial_Counters[type - 1]
                                     : 0);
  saved = m_event_log.Save_To_Stream(writer) && saved;
  saved = m_fleets.Save_To_Stream(writer) && saved;
  saved = m_fleet_templates.Save_To_Stream(writer) && saved;
  saved = m_stratagems.Save_To_Stream(writer) && saved;
  saved = m_warp_transit_type.Save(writer) && saved;
  saved = m_resupply_order.Save(writer) && saved;
  // The count is stored in a word. Without this check 65536 notes would be written as a count of
  // 0, with the notes still following.
  if (Notes.size() > 65535) throw EStream_Range_Error("Too many notes to store");
  Stream_Write_Word(writer, static_cast<std::uint16_t>(Notes.size()));
  for (const TEmpire_Note& note : Notes) {
    Stream_Write_Longint(writer, note.Key);
    Stream_Write_Text(writer, note.Text);
  }
  return saved;
}

// From the score count to the avoided lists.
void TEmpire::m_save_own_values(TWriter& writer) const {
  // Must stay in step with m_load_own_values. The waypoints run from 1, and their number goes
  // before them.
  Stream_Write_Longint(writer, Score_Count);
  Stream_Write_Byte(writer, Waypoint_Count);
  for (int n = 1; n <= Waypoint_Count; ++n) {
    Stream_Write_Text(writer, Waypoints[n].Name);
    Stream_Write_Longint(writer, Waypoints[n].System_Id);
    Stream_Write_Longint(writer, Waypoints[n].Location);
  }
  Stream_Write_String_List(writer, Repair_Priorities_1);
  Stream_Write_String_List(writer, Repair_Priorities_2);
  Stream_Write_String_List(writer, Repair_Priorities_3);
  Stream_Write_Longint_List(writer, Avoided_Warp_Systems);
  Stream_Write_Longint_List(writer, Avoided_Warp_Points);
  Stream_Write_Longint_List(writer, Avoided_Systems);
}

// For a player's record, false means either that the password row was refused or that a part was
// damaged; Load_Player_Record tells the two apart. Values read before a failure stay in the
// empire, as nothing is rolled back.
bool TEmpire::Load(TReader& reader, bool changes_only, bool without_colonise_flags) {
  if (changes_only) {
    if (Load_Player_Record(reader) != TPlayer_Record::Loaded) return false;
  } else {
    m_load_head(reader, without_colonise_flags);
    m_read_password(reader);
    Player_Name = Stream_Read_Text(reader);
    // A 1.28 file has the fleet defaults here; a 1.27 file has them in the head, after
    // Construction_Value. The two version checks exclude each other, so the eight words are never
    // read twice.
    if (File_Version_At_Least("1.28")) Read_Fleet_Defaults(reader, *this);
    if (!m_load_parts(reader, false)) return false;
  }
  // The head skips the flag row in this form, so flags from before the load would otherwise
  // survive. The list keeps its length and only its values go to 0.
  if (without_colonise_flags) std::fill(Colonise_Flags.begin(), Colonise_Flags.end(), 0);
  return true;
}

// The values before the password row, which a player's record leaves out.
void TEmpire::m_load_head(TReader& reader, bool without_colonise_flags) {
  for (std::string* text :
       {&Emperor_Name, &Emperor_Title, &Empire_Name, &Empire_Type, &Empire_Folder})
    *text = Stream_Read_Text(reader);
  Government_Type = Stream_Read_Word(reader);
  Id = Stream_Read_Word(reader);
  Race_Id = Stream_Read_Word(reader);
  Computer_Controlled = Stream_Read_Boolean(reader);
  Setup_Reserved_Flag = Stream_Read_Boolean(reader);
  Home_System_Id = Stream_Read_Longint(reader);
  Home_Location = Stream_Read_Longint(reader);
  Description = Stream_Read_Text(reader);
  Happiness_Type_Name = Stream_Read_Text(reader);
  Construction_Value = Stream_Read_Longint(reader);
  // The older place of the fleet defaults, the counterpart of the check in Load.
  if (File_Version_At_Most("1.27")) Read_Fleet_Defaults(reader, *this);
  Minor_Empire = Stream_Read_Boolean(reader);
  AI_Level = Stream_Read_Byte(reader);
  Setup_Reserved_Byte = Stream_Read_Byte(reader);
  Setup_Reserved_Word = Stream_Read_Word(reader);
  // Read as a word and narrowed only after the check: 255 passes, while 256 would become 0 in a
  // byte and so throws.
  const std::uint16_t small = Stream_Read_Word(reader);
  if (small > 255) throw EStream_Range_Error("Stored value out of range for a byte");
  Setup_Reserved_Small = static_cast<std::uint8_t>(small);
  for (int n = 1; n <= 5; ++n) Stored_Amounts[n] = Stream_Read_Longint(reader);
  if (!without_colonise_flags) {
    // Sized from the loaded type table before reading, so the list has one entry for each type and
    // the loop takes just as many booleans as Save wrote.
    Colonise_Flags.assign(static_cast<std::size_t>(Physical_Type_Count()), 0);
    for (std::uint8_t& flag : Colonise_Flags) flag = Stream_Read_Boolean(reader) ? 1 : 0;
  }
}

// The password row is tested before any value is assigned here, so a refused record does not
// replace the empire's values. The row has been taken from the stream by then.
TEmpire::TPlayer_Record TEmpire::Load_Player_Record(TReader& reader) {
  if (!Accepts_Player_Password_Row(Stream_Read_Text(reader)))
    return TPlayer_Record::Not_From_Player;
  // A player's record also contains these three values, and m_load_parts overwrites them. They are
  // kept aside and put back, whether the parts load or report a failure, so a player's orders
  // cannot change the score or the elimination state.
  const bool eliminated = Eliminated, pending = Pending_Elimination;
  const double score = Score;
  Player_Name = Stream_Read_Text(reader);
  if (File_Version_At_Least("1.28")) Read_Fleet_Defaults(reader, *this);
  const bool loaded = m_load_parts(reader, true);
  Eliminated = eliminated;
  Pending_Elimination = pending;
  Score = score;
  return loaded ? TPlayer_Record::Loaded : TPlayer_Record::Damaged;
}

void TEmpire::m_read_password(TReader& reader) {
  const std::string stored = Stream_Read_Text(reader);
  // An older file keeps the password itself, and a row that is not a hash
  // of ours was written as typed: only its hash stays.
  const bool hashed =
      File_Version_At_Least(First_Version_With_Password_Hashes) && Is_Password_Hash(stored);
  // Both conditions must hold: a row in a 1.99 file is hashed even if it looks like a hash
  // already.
  m_password_hash = hashed ? stored : Hash_Password(stored);
  // A full load replaces the hash, so a password change noted before it no longer applies.
  m_own_password_change = {};
}

// Stops at the first part that fails, since the start of the next one is only known once the part
// before it has been read in full. Parts already read keep their new values.
bool TEmpire::m_load_parts(TReader& reader, bool changes_only) {
  if (!m_inherent_abilities.Load_From_Stream(reader) || !m_empire_data.Load_From_Stream(reader) ||
      !m_research.Load(reader) || !m_intelligence.Load(reader) ||
      !m_politics.Load_From_Stream(reader, changes_only) || !m_design_types.Load(reader) ||
      !m_colony_types.Load(reader) || !m_queue_types.Load(reader) || !m_options.Load(reader) ||
      !m_statistics.Load(reader, changes_only) || !m_knowledge.Load(reader) ||
      !m_pending_messages.Load_From_Stream(reader))
    return false;
  // Files of versions 1.46 and 1.47 have one more longint here. It is read and dropped to reach
  // the next value; Save writes none.
  if (File_Version_At_Least("1.46") && File_Version_At_Most("1.47")) Stream_Read_Longint(reader);
  m_load_own_values(reader);
  if (!m_ministers.Load(reader)) return false;
  Eliminated = Stream_Read_Boolean(reader);
  Pending_Elimination = Stream_Read_Boolean(reader);
  Network_Player_Text = Stream_Read_Text(reader);
  Ship_Experience_Table = Stream_Read_Text(reader);
  Ship_Experience_Index = Stream_Read_Word(reader);
  Fleet_Experience_Table = Stream_Read_Text(reader);
  Fleet_Experience_Index = Stream_Read_Word(reader);
  Maintenance_Enabled = Stream_Read_Boolean(reader);
  Score = Stream_Read_Double(reader);
  // The stream holds no count for these, so the list is sized from the unit types known now.
  Unit_Serial_Counters.assign(static_cast<std::size_t>(Unit_Type_Count()), 0);
  for (std::int32_t& counter : Unit_Serial_Counters) counter = Stream_Read_Longint(reader);
  if (!m_event_log.Load_From_Stream(reader) || !m_fleets.Load_From_Stream(reader) ||
      !m_fleet_templates.Load_From_Stream(reader) || !m_stratagems.Load_From_Stream(reader) ||
      !m_warp_transit_type.Load(reader) || !m_resupply_order.Load(reader))
    return false;
  // An empire saved without stratagems takes those of its strategies file
  // (there is none to read without the path settings).
  if (m_stratagems.Get_Count() == 0 && Path_Settings)
    m_stratagems.Load_From_File(m_ministers.Get_AI_Strategies_File());
  // Cleared first, so that loading into an empire already in use replaces its notes and does not
  // add to them. The highest count accepted below is the one m_save_parts allows.
  Notes.clear();
  const int notes = Read_Word_Count(reader, 65535, Smallest_Note_Bytes);
  for (int n = 0; n < notes; ++n) {
    TEmpire_Note note;
    note.Key = Stream_Read_Longint(reader);
    note.Text = Stream_Read_Text(reader);
    Notes.push_back(std::move(note));
  }
  return true;
}

void TEmpire::m_load_own_values(TReader& reader) {
  Score_Count = Stream_Read_Longint(reader);
  // A waypoint takes its name, its system and its location.
  const int waypoints =
      File_Version_At_Least("0.82") ? Read_Byte_Count(reader, Waypoint_Count, 6) : Waypoint_Count;
  // Files before 0.82 have no count and hold all Waypoint_Count entries. Every slot is blanked
  // first: with a stored count of 2, the slots from 3 up must not keep waypoints from before the
  // load.
  Waypoints.fill(TWaypoint{});
  for (int n = 1; n <= waypoints; ++n) {
    Waypoints[n].Name = Stream_Read_Text(reader);
    Waypoints[n].System_Id = Stream_Read_Longint(reader);
    Waypoints[n].Location = Stream_Read_Longint(reader);
  }
  Stream_Read_String_List(reader, Repair_Priorities_1);
  Stream_Read_String_List(reader, Repair_Priorities_2);
  Stream_Read_String_List(reader, Repair_Priorities_3);
  // One empty list of the three is enough to call for the defaults, so the test waits until all
  // three have been read.
  if (Repair_Priorities_1.empty() || Repair_Priorities_2.empty() || Repair_Priorities_3.empty())
    Fill_Default_Repair_Priorities();
  Stream_Read_Longint_List(reader, Avoided_Warp_Systems);
  Stream_Read_Longint_List(reader, Avoided_Warp_Points);
  Stream_Read_Longint_List(reader, Avoided_Systems);
}
