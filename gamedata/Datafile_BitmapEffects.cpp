/*
 * Keeps the global list of bitmap effects, filled from data files one group at a time.
 * Load_Bitmap_Effects either extends the present list or starts a new one, then runs a loader that
 * builds an effect per record, stamps it with the group and hands it to the list, which owns it.
 * The group stamp lets Free_Bitmap_Effects_Of_Group drop one file's effects and leave the others.
 * The lookups by name and by type walk the same list and answer 0 when it does not exist.
 */
#include "gamedata/Datafile_BitmapEffects.h"

#include <algorithm>
#include <utility>

#include "core/Debug_Log.h"
#include "core/Global.h"
#include "core/Path_Settings.h"
#include "gamedata/Datafile_Record_Table.h"
#include "rules/Datafile_Record_Fields.h"

std::unique_ptr<TBitmap_Effect_List> Bitmap_Effect_List;

namespace {

thread_local TTable_Keys Effect_Keys = TTable_Keys::Of_Section(Sec::Datafile_BitmapEffects);
// A frame's keys: entries 11 to 14 with the frame's number in place of entry 10.
thread_local TNumbered_Keys Frame_Keys(Sec::Datafile_BitmapEffects);
thread_local TTable_Names Blend_Modes(1, 13, Blend_Mode_Name);

void Log_Line(const std::string& text) {
  if (Debug_Flags[0]) Write_Debug_Log_Line(1, text);
}

}  // namespace

// Takes ownership. The number is the size after the insertion, so the first effect of an empty
// list gets 1 and 0 stays free to mean none.
void TBitmap_Effect_List::Add(std::unique_ptr<TBitmap_Effect> effect) {
  m_effects.push_back(std::move(effect));
  m_effects.back()->Number = static_cast<std::uint16_t>(m_effects.size());
}

TBitmap_Effect* TBitmap_Effect_List::Get_Effect(int n) const {
  return n >= 1 && n <= Count() ? m_effects[static_cast<std::size_t>(n) - 1].get() : nullptr;
}

void TBitmap_Effect_List::Remove_Group(std::uint8_t group) {
  // Destroys the effects themselves, so pointers to them from Get_Effect must not be used
  // afterwards.
  std::erase_if(m_effects, [group](const auto& effect) { return effect->Group == group; });
}

TBitmap_Effect_Data_File_Loader::TBitmap_Effect_Data_File_Loader(std::string file_name,
                                                                 TBitmap_Effect_List& list,
                                                                 std::uint8_t group)
    : TData_File_Loader(std::move(file_name)), f_list(list), f_group(group) {}

// Returns 0 both for a missing field and for an unknown blend name, but only the unknown name is
// recorded as an error.
std::uint8_t TBitmap_Effect_Data_File_Loader::m_Blend(int entry) {
  const TData_File_Key& key = Effect_Keys.Get(entry);
  std::string value;
  if (!Get_Field(key, value, true)) return 0;
  const int mode = Blend_Modes.Value_Of(value);
  if (mode == 0) Add_Invalid_Value_Error(value, key.Text());
  return static_cast<std::uint8_t>(mode);
}

void TBitmap_Effect_Data_File_Loader::Read_Record(int) {
  auto effect = std::make_unique<TBitmap_Effect>();
  effect->Group = f_group;
  std::string value;
  // The order must match entries 2 to 6, because the loop below picks the target by entry - 2:
  // entry 4 goes to texts[2], the name.
  std::string* texts[] = {&effect->First_Text, &effect->Type, &effect->Name, &effect->Bitmap_File,
                          &effect->Sound_File};
  const auto field = [&](int entry) { return Get_Field(Effect_Keys.Get(entry), value, true); };
  for (int entry = 2; entry <= 6; ++entry) {
    field(entry);
    *texts[entry - 2] = Value_To_String(value);
    if (entry == 4) Set_Record_Name(value);
  }
  // A missing size leaves the 0 the effect was created with.
  if (field(7)) effect->Width = Value_To_Single(value);
  if (field(8)) effect->Height = Value_To_Single(value);
  effect->Source_Blend = m_Blend(15);
  effect->Destination_Blend = m_Blend(16);
  const int frames = field(9) ? Value_To_Count(*this, value, Effect_Keys.Get(9).Text()) : 0;
  for (int n = 1; n <= frames; ++n) {
    // The new frame starts with four zeros, so a coordinate whose key is missing stays 0. For
    // frame 3, i = 2 reads template entry 13 with 3 in the place of the text of entry 10.
    std::array<float, 4>& frame = effect->Frames.emplace_back();
    for (int i = 0; i < 4; ++i)
      if (Get_Field(Frame_Keys.Get(11 + i, 10, n), value, true))
        frame[static_cast<std::size_t>(i)] = Value_To_Single(value);
  }
  // The effect joins the list only once it is complete; frames with missing coordinates do not
  // keep it out.
  f_list.Add(std::move(effect));
}

bool Load_Bitmap_Effects(std::uint8_t group, bool append, const std::string& path,
                         std::vector<std::string>* errors) {
  Log_Line("*** Load_Bitmap_Effects - Start ***");
  Log_Line("Load_Bitmap_Effects - FilePath = " + path);
  // Appending without a list would leave nothing to dereference below, so a missing list is
  // created in that case too.
  if (!append || !Bitmap_Effect_List) {
    Free_Bitmap_Effects();
    Bitmap_Effect_List = std::make_unique<TBitmap_Effect_List>();
  }
  const bool loaded = Run_Data_File_Loader<TBitmap_Effect_Data_File_Loader>(
      path, Sec::Datafile_BitmapEffects, 1, errors, *Bitmap_Effect_List, group);
  if (!loaded) Log_Line("Load_Bitmap_Effects - Data File Load Error");
  Log_Line("*** Load_Bitmap_Effects - End ***");
  return loaded;
}

bool Load_System_Bitmap_Effects() {
  return Load_Bitmap_Effects(
      1, false, Path_Settings ? Path_Settings->Get_System_Effects_File() : std::string());
}

bool Free_Bitmap_Effects() {
  Log_Line("*** Free_Bitmap_Effects - Start ***");
  const bool existed = Bitmap_Effect_List != nullptr;
  Bitmap_Effect_List.reset();
  Log_Line("*** Free_Bitmap_Effects - End ***");
  return existed;
}

void Free_Bitmap_Effects_Of_Group(std::uint8_t group) {
  if (Bitmap_Effect_List) Bitmap_Effect_List->Remove_Group(group);
}

int Find_Bitmap_Effect(const std::string& name) {
  if (!Bitmap_Effect_List) return 0;
  int found = 0;
  for (int n = 1; n <= Bitmap_Effect_List->Count(); ++n)
    if (Compare_Text_No_Case(Bitmap_Effect_List->Get_Effect(n)->Name, name) == 0)
      found = Bitmap_Effect_List->Get_Effect(n)->Number;
  return found;
}

// Collects the numbers of all matching effects first and draws once among them, so each match has
// its own place in the draw.
int Get_Random_Bitmap_Effect(const std::string& type) {
  if (!Bitmap_Effect_List) return 0;
  std::vector<int> numbers;
  for (int n = 1; n <= Bitmap_Effect_List->Count(); ++n)
    if (Compare_Text_No_Case(Bitmap_Effect_List->Get_Effect(n)->Type, type) == 0)
      numbers.push_back(Bitmap_Effect_List->Get_Effect(n)->Number);
  // Without this check the draw would run over an empty range and index an empty vector.
  if (numbers.empty()) return 0;
  // The draw counts from 1 and the vector from 0: with three matches a draw of 3 picks index 2.
  return numbers[static_cast<std::size_t>(Random_Integer(1, static_cast<int>(numbers.size()))) - 1];
}
