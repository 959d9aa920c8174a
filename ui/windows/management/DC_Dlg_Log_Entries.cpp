// The event log window's entries: the order of the live entries, where each
// entry goes in a view and its filter, the counts of the statistics panel,
// and the rows the list is filled with from the live log and the archive.
#include <algorithm>

#include "core/Global.h"
#include "core/Global_Formats.h"
#include "core/Path_Settings.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_EventLog.h"
#include "empire/Empire_Options.h"
#include "gamedata/Datafile_GameSettings.h"
#include "media/Display_Fonts.h"
#include "media/XDX_DirectX.h"
#include "media/XDX_Surfaces.h"
#include "platform/Game_Files.h"
#include "turn/HistoryStatistics.h"
#include "ui/toolkit/DC_Log_Entry_List.h"
#include "ui/windows/management/DC_Dlg_Log.h"

namespace {

// Must be the font the counts are drawn in, because Measure_Counts takes their pixel widths with
// it.
constexpr int Log_Count_Font = 32;
// Entries whose Current_Empire is above this are left out of the live list and its counts.
constexpr std::int32_t Log_Last_Current_Empire = 24;

TEmpire* Log_Entries_Current_Empire() {
  return Empire_List ? Empire_List->Get_Empire(Current_Empire_Number) : nullptr;
}

}  // namespace

// Views 1 to 4 have filters, and the leading 0 only pads the index. In views 1 to 3 the number is
// one filter for all plus one for each category: view 1 counts categories 6 to 9, so 5. The
// archive's three filters are the grades 1 to 3.
std::int32_t TDC_Dlg_Log::Filter_Count(std::int32_t view) {
  static constexpr std::int32_t Counts[] = {0, 5, 6, 3, 3};
  return view >= 1 && view <= 4 ? Counts[view] : 0;
}

// Count is the entry's slot in f_counts, from 6 up to 10, and Listed says whether it gets a row.
// In view 1 an entry of grade 1 and category 8 has slot 6 + 8 - 6 = 8 and is listed by filter 1,
// or by filter 4, as 6 + 4 - 2 = 8.
TDC_Dlg_Log::TView_Place TDC_Dlg_Log::Place_In_View(std::int32_t view, std::int32_t filter,
                                                    std::int32_t grade, std::int32_t category) {
  TView_Place place;
  // The categories of each view's grade that it counts: first, last.
  static constexpr std::int32_t First[] = {0, 6, 1, 10}, Last[] = {0, 9, 5, 11};
  if (view >= 1 && view <= 3 && grade == view && category >= First[view] &&
      category <= Last[view]) {
    place.Count = 6 + category - First[view];
    place.Listed = filter == 1 || category == First[view] + filter - 2;
  }
  // View 2's first filter lists entries of every grade, also those it doesn't count, so the list
  // can be longer than the view's total.
  if (view == 2 && filter == 1) place.Listed = true;
  return place;
}

std::vector<const TLog_Entry*> TDC_Dlg_Log::Ordered_Entries(const TEmpire_Log_Entry_List& log,
                                                            std::int32_t today,
                                                            std::int32_t start_date) {
  std::vector<const TLog_Entry*> entries;
  for (int n = 1; n <= log.Count(); ++n) {
    const TLog_Entry* entry = log.Get_Entry(n);
    if (entry->Game_Date <= today && entry->Game_Date >= start_date &&
        entry->Current_Empire <= Log_Last_Current_Empire)
      entries.push_back(entry);
  }
  // Newest first, then the higher Current_Empire. The sort is stable, so entries equal in both
  // keep the log's order.
  std::stable_sort(entries.begin(), entries.end(), [](const TLog_Entry* a, const TLog_Entry* b) {
    if (a->Game_Date != b->Game_Date) return a->Game_Date > b->Game_Date;
    return a->Current_Empire > b->Current_Empire;
  });
  return entries;
}

// f_rows must stay in step with f_list: item n is described by f_rows[n - 1]. The archive adds
// rows only in the archive view and the live log only in the others, so the two never mix. The
// scroll position needs the rows in place, and the texts need the finished counts.
void TDC_Dlg_Log::Load_List() {
  f_list->Clear_Items();
  f_rows.clear();
  f_counts.fill(0);
  m_load_archive_rows();
  m_load_live_rows();
  if (const TEmpire_Options* options = Options(); options && options->Log_Scroll_Position > 0)
    f_list->Set_Top_Index(std::int32_t(options->Log_Scroll_Position));
  Measure_Counts();
}

void TDC_Dlg_Log::m_load_archive_rows() {
  // Emptied before the first return, so that no entries of an earlier load remain when there is no
  // current empire.
  f_archive->Clear();
  if (!Log_Entries_Current_Empire()) return;
  // No archive yet is no fault; a damaged one is reported by the reader.
  const std::string path = Path_Settings ? Path_Settings->Get_Player_Log_Archive_File_Name(
                                               "", Current_Empire_Number, true)
                                         : std::string();
  if (!path.empty() && Game_Files::File_Exists(path))
    Read_Log_Archive(Current_Empire_Number, *f_archive, false);
  // The archive's size is shown in every view, which is why the file is read even when its rows
  // aren't wanted.
  f_counts[4] = f_archive->Count();
  if (View() != Archive_View) return;
  for (int n = 1; n <= f_archive->Count(); ++n) {
    const TLog_Entry& entry = *f_archive->Get_Entry(n);
    // Slots 5 to 7 hold the archive's grades here. In the other views slots 5 to 10 hold the
    // view's total and categories, and the live loop leaves them alone in the archive view.
    if (entry.Grade >= 1 && entry.Grade <= 3) ++f_counts[4 + entry.Grade];
    if (entry.Grade == Filter()) m_add_row(entry, true);
  }
}

void TDC_Dlg_Log::m_load_live_rows() {
  TEmpire* empire = Log_Entries_Current_Empire();
  if (!empire) return;
  const std::int32_t start = Game_Settings ? Game_Settings->Start_Date : 0;
  const std::int32_t view = View(), filter = Filter();
  for (const TLog_Entry* entry :
       Ordered_Entries(empire->Get_Event_Log(), Current_Game_Date, start)) {
    // The live grades go to slots 1 to 3 in every view, so this comes before the archive view is
    // skipped.
    if (entry->Grade >= 1 && entry->Grade <= 3) ++f_counts[entry->Grade];
    if (view == Archive_View) continue;
    const TView_Place place = Place_In_View(view, filter, entry->Grade, entry->Category);
    if (place.Count > 0) {
      ++f_counts[5];
      ++f_counts[std::size_t(place.Count)];
    }
    if (place.Listed) m_add_row(*entry, false);
  }
}

void TDC_Dlg_Log::m_add_row(const TLog_Entry& entry, bool archived) {
  std::uint8_t flags = 0;
  if (entry.Has_Combat_Report())
    flags |= TDC_Log_Entry_List::Flag_Combat_Replay | TDC_Log_Entry_List::Flag_Combat_Details;
  const bool message =
      entry.Entry_Kind == Received_Message_Entry || entry.Entry_Kind == Sent_Message_Entry;
  if (!archived && message) flags |= TDC_Log_Entry_List::Flag_Accept;
  // Only a received message that is still unanswered can be declined, while sent and answered ones
  // keep just the accept flag.
  if (!archived && entry.Entry_Kind == Received_Message_Entry && entry.Message && !entry.Answered)
    flags |= TDC_Log_Entry_List::Flag_Decline;
  const std::int32_t size = Picture_Size();
  f_list->Add_Entry_Item(entry, size != 3, flags, !archived, archived || entry.Read, size);
  // The row keeps the id and not the pointer. Item_Entry looks the entry up again on each call.
  f_rows.push_back({archived, entry.Entry_Id});
}

bool TDC_Dlg_Log::Item_Is_Archived(std::int32_t item) const {
  return item >= 1 && item <= Item_Count() && f_rows[std::size_t(item - 1)].Archived;
}

const TLog_Entry* TDC_Dlg_Log::Item_Entry(std::int32_t item) const {
  if (item < 1 || item > Item_Count()) return nullptr;
  const TLog_Row& row = f_rows[std::size_t(item - 1)];
  if (row.Archived) return f_archive->Get_Entry_By_Id(row.Entry_Id);
  TEmpire* empire = Log_Entries_Current_Empire();
  return empire ? empire->Get_Event_Log().Get_Entry_By_Id(row.Entry_Id) : nullptr;
}

// Slot 0 is the game date and slots 1 to 10 are the counts. Without a DirectX object the texts are
// still made, but their widths stay 0.
void TDC_Dlg_Log::Measure_Counts() {
  f_count_texts[0] = Tenths_To_Text(Current_Game_Date);
  for (std::size_t n = 1; n <= 10; ++n) f_count_texts[n] = Real_To_Grouped_Text(f_counts[n]);
  f_count_widths.fill(0);
  if (!f_direct_x) return;
  TXDirectDrawBasicSurface& canvas = f_direct_x->RenderTarget();
  Fonts_Set_Main_Font(&canvas, Log_Count_Font);
  for (std::size_t n = 0; n <= 10; ++n)
    f_count_widths[n] = Fonts_Text_Width(&canvas, f_count_texts[n]);
  canvas.ReleaseHandle();
}
