// The sections of a saved game over the model's lists, and the in-memory
// copy that a failed load restores.
#include "turn/GameSaveLoad_Model.h"

#include "combat_model/Combat_Simulator.h"
#include "core/Global.h"
#include "core/Global_Random.h"
#include "core/Global_Turn.h"
#include "core/Host_Interface.h"
#include "core/Path_Settings.h"
#include "core/Saved_File_Layer.h"
#include "core/Value_Streams.h"
#include "empire/Alliance.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Fleet.h"
#include "empire/GalacticNews.h"
#include "empire/Race.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "gamedata/Datafile_ScenarioSettings.h"
#include "rules/Datafile_Main_Strings.h"
#include "script/ExternalEvents.h"
#include "turn/CargoLaunch.h"
#include "turn/GameOptions.h"

namespace {

// A loaded fleet with members has a used group, as the members' changes
// keep it in play.
void Arrange_Fleets() {
  for (int n = 1; n <= Empire_List->Count(); ++n)
    if (TEmpire* empire = Empire_List->Get_Empire(n)) empire->Get_Fleets().Ensure_Groups_All();
}

// Both section functions use these ten objects without testing them again, so they ask here before
// the first byte is written or read.
bool Model_Exists() {
  return Game_Options && External_Events && System_List && Race_List && Empire_List &&
         Alliance_List && Galactic_News && Vehicle_Design_List && Space_Object_List &&
         Cargo_Launch_Tracking;
}

// The values go out with no count or tag: the floats, then the vector, then the word.
// Read_View_Values has to take them in that order, or every later section is read from the wrong
// place.
void Write_View_Values(TWriter& w) {
  const TView_Values values = Host().Get_View_Values();
  for (float v : values.Values) Stream_Write_Single(w, v);
  Stream_Write_Vector(w, values.X, values.Y, values.Z);
  Stream_Write_Word(w, values.Word);
}

void Read_View_Values(TReader& r) {
  TView_Values values;
  for (float& v : values.Values) v = Stream_Read_Single(r);
  Stream_Read_Vector(r, values.X, values.Y, values.Z);
  values.Word = Stream_Read_Word(r);
  Host().Set_View_Values(values);
}

void Write_View_State(TWriter& w) {
  Stream_Write_Longint(w, Current_System_Number);
  Stream_Write_Longint(w, Current_Sector_Number);
  Stream_Write_Byte(w, std::uint8_t(Current_Empire_Number));
  Stream_Write_Longint(w, Random_Seed_Value);
}

void Read_View_State(TReader& r) {
  Current_System_Number = Stream_Read_Longint(r);
  Current_Sector_Number = Stream_Read_Longint(r);
  Current_Empire_Number = Stream_Read_Byte(r);
  Set_Random_Seed(Stream_Read_Longint(r));
}

// Every empire and race takes its pictures anew (the drawing helper, when
// there is one).
void Reload_Empire_Pictures() {
  for (int e = 1; e <= Empire_List->Count(); ++e)
    if (Empire_List->Get_Empire(e)) Host().Reload_Empire_Bitmaps(e);
}

}  // namespace

void TSaved_Game_Globals::Take() {
  Players = Number_Of_Players;
  Game_Date = Current_Game_Date;
  Turn_Number = Current_Turn_Number;
  Auto_Play_Turns = Game_Options ? Game_Options->f_auto_play_turns : 0;
}

void TSaved_Game_Globals::Apply() const {
  Number_Of_Players = std::uint16_t(Players);
  Current_Game_Date = Game_Date;
  Current_Turn_Number = Turn_Number;
  if (Game_Options) Game_Options->f_auto_play_turns = Auto_Play_Turns;
}

bool Describe_Slot(int slot, TSaved_Game_Slot& entry) {
  const TEmpire* empire = Empire_List ? Empire_List->Get_Empire(slot) : nullptr;
  if (!empire) return false;
  entry.Slot_Number = std::uint16_t(slot);
  entry.Empire_Name = empire->Get_Empire_Full_Name();
  entry.Emperor_Name = empire->Get_Emperor_Full_Name();
  entry.Flag_File = empire->Get_Empire_Data().Get_Flag_File(File_Name_Full);
  entry.Player_Name = empire->Player_Name;
  entry.Status_Label = empire->Eliminated ? Main_Strings->Get_Text(Sec::GameSaveLoad, 19) + "  "
                                          : Main_Strings->Get_Text(Sec::GameSaveLoad, 18) + " ";
  return true;
}

// Only who controls the empire is asked, so an eliminated human player still counts, while an
// empty slot does not.
int Count_Human_Slots() {
  int count = 0;
  for (int slot = 1; slot <= Number_Of_Players; ++slot) {
    const TEmpire* empire = Empire_List ? Empire_List->Get_Empire(slot) : nullptr;
    if (empire && !empire->Is_Computer_Controlled()) ++count;
  }
  return count;
}

// The order of the calls is the format: a section added, dropped or moved here needs the same
// change in Read_Model_Sections. A false can come after some sections are already in the stream,
// so the caller must discard what was written.
bool Write_Model_Sections(TWriter& w, const TSection_Progress& progress) {
  if (!Model_Exists()) return false;
  Write_View_Values(w);
  if (!Game_Options->Save_To_Stream(w) || !External_Events->Save_To_Stream(w)) return false;
  Write_View_State(w);
  Write_Scenario_State(w);
  progress(20);
  if (!System_List->Save_To_Stream(w, false, false)) return false;
  progress(30);
  if (!Race_List->Save(w, false)) return false;
  progress(35);
  if (!Empire_List->Save(w)) return false;
  progress(55);
  if (!Alliance_List->Save_To_Stream(w, 0)) return false;
  progress(60);
  if (!Galactic_News->Save_To_Stream(w)) return false;
  progress(65);
  Vehicle_Design_List->Save_To_Stream(w);
  progress(70);
  if (!Space_Object_List->Save(w, false, false)) return false;
  progress(75);
  const bool saved = Cargo_Launch_Tracking->Save_To_Stream(w);
  progress(80);
  return saved;
}

// The sections are read straight into the live lists, so a false or a stream error leaves the
// model part old and part new. A snapshot taken beforehand is what brings the old game back.
bool Read_Model_Sections(TReader& r, const TSection_Progress& progress) {
  if (!Model_Exists()) return false;
  // A simulation kept over the game being replaced has nothing to go back to.
  Combat_Simulator_Forget_Game();
  Read_View_Values(r);
  if (!Game_Options->Load_From_Stream(r)) return false;
  progress(5);
  External_Events->Load_From_Stream(r);
  Read_View_State(r);
  progress(10);
  Read_Scenario_State(r);
  progress(15);
  // The objects are emptied here although their own section comes near the end, so that none of
  // the replaced game's are listed while systems, races and empires are exchanged.
  Space_Object_List->Clear();
  if (!System_List->Load_From_Stream(r, false, false)) return false;
  progress(20);
  if (!Race_List->Load(r, false)) return false;
  progress(25);
  // A failure is held in loaded until the pictures and the system update have run. The chain of
  // conditions below then skips alliances and news, as the stream no longer stands at the start of
  // a section.
  bool loaded = Empire_List->Load(r);
  // A simulator that was open when the game was saved leaves no empire.
  if (loaded) Remove_Leftover_Simulator_Empires();
  Reload_Empire_Pictures();
  progress(45);
  loaded = loaded && Alliance_List->Load_From_Stream(r, 0) && Galactic_News->Load_From_Stream(r);
  System_List->Update_All();
  progress(50);
  if (!loaded || !Host().Drop_Empire_And_Alliance_Pictures()) return false;
  progress(55);
  Vehicle_Design_List->Load_From_Stream(r);
  progress(60);
  if (!Space_Object_List->Load(r, false, false)) return false;
  Arrange_Fleets();
  progress(65);
  if (!Cargo_Launch_Tracking->Load_From_Stream(r)) return false;
  progress(70);
  // The first update ran before the designs, space objects and cargo launches were in; this one
  // goes over the systems with the model complete.
  System_List->Update_All();
  progress(75);
  return true;
}

namespace {

// The storage of the last snapshot freed, for the next one taken.
std::unique_ptr<TMemoryStream>& Spare_Snapshot_Stream() {
  static std::unique_ptr<TMemoryStream> spare;
  return spare;
}

}  // namespace

// At most one spare is kept: when two snapshots end, the first leaves its stream here and the
// second frees its own.
TGame_Model_Snapshot::~TGame_Model_Snapshot() {
  if (m_stream && !Spare_Snapshot_Stream()) Spare_Snapshot_Stream() = std::move(m_stream);
}

bool TGame_Model_Snapshot::Take() {
  if (!m_stream) {
    m_stream = std::move(Spare_Snapshot_Stream());
    if (!m_stream) m_stream = std::make_unique<TMemoryStream>();
  }
  m_stream->Set_Size(0);
  m_globals.Take();
  // The cipher switch is global. It is turned off to keep the copy plain and put back after the
  // catch, so that a stream error does not leave it changed for the caller.
  const bool scrambling = Scrambling_On;
  Scrambling_On = false;
  bool written = false;
  try {
    TWriter writer(*m_stream, 4096);
    written = Write_Model_Sections(writer, [](int) {});
  } catch (const EGame_Error&) {
    written = false;
  }
  Scrambling_On = scrambling;
  // The stream was emptied at the start, so a failed second Take loses the earlier copy too;
  // m_taken then keeps Restore from reading a partial one.
  m_taken = written;
  return written;
}

bool TGame_Model_Snapshot::Restore() {
  if (!m_taken) return false;
  m_stream->Set_Position(0);
  TReader reader(*m_stream, 4096);
  // The kept copy is plain, so a cipher left on by the failed load would garble it. Unlike in
  // Take, the switch stays off afterwards.
  Scrambling_On = false;
  // The globals go back first, so the section readers run with the old game's player count, date
  // and turn.
  m_globals.Apply();
  try {
    return Read_Model_Sections(reader, [](int) {});
  } catch (const EGame_Error&) {
    return false;
  }
}
