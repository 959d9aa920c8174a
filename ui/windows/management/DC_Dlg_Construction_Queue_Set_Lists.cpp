// The construction queue set window's data: the candidate rows of the items
// list by item kind with their costs, times, sizes and counts, the rows of
// the queue list with their times, and the texts of the object panel.
#include <algorithm>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Formats.h"
#include "core/Lists_LongIntList.h"
#include "empire/CargoItemList.h"
#include "empire/ConstructionQueue.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_ConstructionQueues.h"
#include "empire/Empire_Research.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_Facility.h"
#include "media/Display_Fonts.h"
#include "media/XDX_DirectX.h"
#include "media/XDX_Surfaces.h"
#include "rules/Datafile_Main_Strings.h"
#include "ui/toolkit/DC_List.h"
#include "ui/windows/management/DC_Dlg_Construction_Queue_Set.h"

namespace {

using TItem_Row = TDC_Dlg_Construction_Queue_Set::TItem_Row;
using TQueue_Row = TDC_Dlg_Construction_Queue_Set::TQueue_Row;

// Both fonts must match those the drawing uses for names and figures, because the widths and
// heights measured here are applied there unchecked.
constexpr int Name_Font = 36, Figure_Font = 32;
constexpr int Name_Fit_Width = 295;
// The never and on-hold texts are drawn 34 pixels further left.
constexpr std::int32_t Long_Time_Shift = 34;
// The starting value of the search for the quickest queue. A queue that reports this many turns or
// more is not chosen.
constexpr std::int32_t No_Time = 999999;

std::string CQS_List_Text(int entry) {
  return Main_Strings_Text(Sec::DC_Dlg_Construction_Queue_Set, entry);
}

TEmpire* CQS_List_Empire() {
  // Empires are numbered from 1, so both ends are tested before the list is asked.
  if (!Empire_List || Current_Empire_Number < 1 || Current_Empire_Number > Empire_List->Count())
    return nullptr;
  return Empire_List->Get_Empire(Current_Empire_Number);
}

TSpace_Object* CQS_List_Object(std::int32_t id) {
  return Space_Object_List && id > 0 ? Space_Object_List->Get_Object_By_ID(id) : nullptr;
}

// A name with its level: "Name (Level n)" in the table's words.
std::string CQS_Level_Name(const std::string& name, std::int32_t level) {
  // The table's entry has to bring the opening bracket, since only the closing one is added here.
  return name + ' ' + CQS_List_Text(31) + ' ' + std::to_string(level) + ')';
}

// With 2 in the system and 7 in all the text is "2/7".
std::string CQS_Pair(std::int32_t here, std::int32_t everywhere) {
  return std::to_string(here) + '/' + std::to_string(everywhere);
}

// The player's facilities of the kind at any level, in the system (0:
// everywhere).
std::int32_t CQS_Count_Facilities(std::uint16_t player, std::int32_t facility,
                                  std::int32_t system) {
  if (!Space_Object_List) return 0;
  TLongintList ids;
  // The whole list of the player's objects is gathered on each call. Load_Items_List calls this
  // twice for a facility row, so the cost grows with both facilities and objects.
  Space_Object_List->Get_Player_Object_IDs(player, ids);
  std::int32_t count = 0;
  for (std::int32_t n = 1; n <= ids.Count(); ++n) {
    const TSpace_Object* object = Space_Object_List->Get_Object_By_ID(ids.Get_Item(n));
    // System 0 turns the filter off, which gives the count everywhere.
    if (!object || (system > 0 && object->System != system)) continue;
    // Objects without cargo cannot hold facilities and add nothing.
    if (const TCargo_Item_List* cargo = object->Get_Cargo())
      count += cargo->Count_Facility(facility);
  }
  return count;
}

// Measures texts in the main fonts on the framework's render target; all
// zero without a framework.
class TCQS_Measure {
 public:
  explicit TCQS_Measure(TXDirectX* direct_x)
      : m_canvas(direct_x ? &direct_x->RenderTarget() : nullptr) {}
  ~TCQS_Measure() {
    // The context is given back when the measure goes out of scope, which in the loaders below is
    // the end of the method.
    if (m_canvas) m_canvas->ReleaseHandle();
  }
  TCQS_Measure(const TCQS_Measure&) = delete;
  TCQS_Measure& operator=(const TCQS_Measure&) = delete;

  std::int32_t Width(int font, const std::string& text) {
    // Zero is a usable answer: Right then simply draws the text from its end point onwards.
    if (!m_canvas || text.empty()) return 0;
    Fonts_Set_Main_Font(m_canvas, font);
    return Fonts_Text_Width(m_canvas, text);
  }
  std::int32_t Fitted_Height(int font, const std::string& text, int width) {
    // The drawing takes 0 as "keep the font's height", so a missing framework does not shrink
    // names to nothing.
    if (!m_canvas) return 0;
    Fonts_Set_Main_Font(m_canvas, font);
    return Fonts_Fit_Text_Width(m_canvas, text, width);
  }

 private:
  TXDirectDrawBasicSurface* m_canvas;
};

// One candidate of the items list.
struct TCQS_Candidate {
  // Level stays 0 for designs, and Count is filled for upgrades alone.
  std::int32_t Id = 0, Level = 0, Count = 0;
  std::string Name, Group;
};

void CQS_Facility_Candidates(const TEmpire& empire, std::vector<TCQS_Candidate>& out) {
  TLongintList items, levels;
  // The two lists run in parallel: entry n of levels belongs to entry n of items.
  empire.Get_Research().Get_Available_Facilities(items, levels, true, 1);
  for (std::int32_t n = 1; n <= items.Count(); ++n) {
    const TFacility* facility = Get_Facility(items.Get_Item(n));
    // Numbers without a facility record and levels below 1 are left out, so later code can rely on
    // a real facility and level.
    if (!facility || levels.Get_Item(n) < 1) continue;
    out.push_back({items.Get_Item(n), levels.Get_Item(n), 0,
                   CQS_Level_Name(facility->f_name, levels.Get_Item(n)), facility->f_group_str});
  }
}

void CQS_Design_Candidates(std::uint16_t player, bool units, std::vector<TCQS_Candidate>& out) {
  if (!Vehicle_Design_List) return;
  for (int n = 1; n <= Vehicle_Design_List->Count(); ++n) {
    const TVehicle_Design* design = Vehicle_Design_List->Get_Design(n);
    // Designs of other empires and obsolete ones are not offered. The owner is cast to the
    // player's type so that both sides compare at the same width.
    if (!design || std::uint16_t(design->Empire_Id) != player || design->Obsolete) continue;
    // One design list serves two buttons: with units set only units pass, otherwise only ships and
    // bases.
    if (units ? !design->Is_Unit() : !design->Is_Ship_Or_Base()) continue;
    out.push_back({design->Id, 0, 0, design->Name, design->Get_Vehicle_Type_Name()});
  }
}

void CQS_Upgrade_Candidates(const TEmpire& empire, std::int32_t object_id,
                            const std::vector<std::int32_t>& object_ids,
                            std::vector<TCQS_Candidate>& out) {
  TLongintList ids, types, levels, counts;
  // In single mode object_id names the object and object_ids is empty. In multiple mode object_id
  // is 0 and the ids say which objects to look at.
  for (std::int32_t id : object_ids) ids.Add(id);
  empire.Get_Research().Get_Upgradable_Facilities_In_Cargo(object_id, ids, types, levels, counts);
  for (std::int32_t n = 1; n <= types.Count(); ++n) {
    const TFacility* facility = Get_Facility(types.Get_Item(n));
    if (!facility) continue;
    out.push_back({types.Get_Item(n), levels.Get_Item(n), counts.Get_Item(n),
                   CQS_Level_Name(facility->f_name, levels.Get_Item(n)), facility->f_group_str});
  }
}

// The group names without duplicates (letter case ignored), sorted.
std::vector<std::string> CQS_Group_Names(const std::vector<TCQS_Candidate>& candidates) {
  std::vector<std::string> names;
  for (const TCQS_Candidate& candidate : candidates) {
    // The first spelling met is the one kept: after "Armor", a candidate with "ARMOR" adds no
    // second name and will be listed under "Armor".
    const bool known = std::any_of(names.begin(), names.end(), [&](const std::string& name) {
      return Compare_Text_No_Case(name, candidate.Group) == 0;
    });
    if (!known) names.push_back(candidate.Group);
  }
  std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return Compare_Text_No_Case(a, b) < 0;
  });
  return names;
}

}  // namespace

const TItem_Row* TDC_Dlg_Construction_Queue_Set::Item_Row(std::int32_t row) const {
  // Rows count from 1 and the vector from 0. Row 0, which an unreadable key turns into, gives
  // null, so callers must test the result.
  return row >= 1 && row <= std::int32_t(f_item_rows.size()) ? &f_item_rows[std::size_t(row - 1)]
                                                             : nullptr;
}

const TQueue_Row* TDC_Dlg_Construction_Queue_Set::Queue_Row(std::int32_t position) const {
  return position >= 1 && position <= std::int32_t(f_queue_rows.size())
             ? &f_queue_rows[std::size_t(position - 1)]
             : nullptr;
}

std::int32_t TDC_Dlg_Construction_Queue_Set::Item_Id(std::int32_t row) const {
  // An unknown row gives 0 instead of failing.
  return row >= 1 && row <= std::int32_t(f_item_ids.size()) ? f_item_ids[std::size_t(row - 1)] : 0;
}

std::int32_t TDC_Dlg_Construction_Queue_Set::Item_Level(std::int32_t row) const {
  // Designs carry level 0 as well, so a result of 0 does not by itself tell that the row is
  // unknown.
  return row >= 1 && row <= std::int32_t(f_item_levels.size()) ? f_item_levels[std::size_t(row - 1)]
                                                               : 0;
}

void TDC_Dlg_Construction_Queue_Set::Load_Items_List() {
  // Everything is emptied before the early return below, so a vanished queue leaves an empty list
  // and not the rows of the last load.
  f_items_list->Clear_Items();
  f_item_rows.clear();
  f_item_ids.clear();
  f_item_levels.clear();
  f_upgrade_counts.clear();
  TEmpire* empire = CQS_List_Empire();
  // A queue whose object has gone offers nothing.
  if (!empire || (f_single_mode && !Edited_Queue())) return;
  const auto player = std::uint16_t(Current_Empire_Number);
  const std::int32_t kind = Pressed_Item_Kind();
  std::vector<TCQS_Candidate> candidates;
  // Item kinds are 1 for facilities, 2 for ships and bases, 3 for units and 4 for upgrades. With
  // any other value there are no candidates and the list stays empty.
  if (kind == 1) CQS_Facility_Candidates(*empire, candidates);
  if (kind == 2 || kind == 3) CQS_Design_Candidates(player, kind == 3, candidates);
  if (kind == 4)
    CQS_Upgrade_Candidates(*empire, f_single_mode ? f_object_id : 0,
                           f_single_mode ? std::vector<std::int32_t>() : f_object_ids, candidates);
  // The empire's queue list is brought up to date before the queue is read for times and before
  // Update_Items_Stats counts what is queued.
  empire->Get_Construction_Queues().Update_Queue_List(player);
  // Several queues have no common time, so in multiple mode the pointer is null and the time
  // column stays empty.
  const TConstruction_Queue* queue = f_single_mode ? Edited_Queue() : nullptr;
  const std::string never = Construction_Queue_Text(19), held = Construction_Queue_Text(20);
  TCQS_Measure measure(f_direct_x);
  for (const TCQS_Candidate& candidate : candidates) {
    // The three vectors and f_item_rows grow by one entry per candidate in the same order. A
    // candidate must never be skipped halfway, or row numbers would point at another one's id or
    // level.
    f_item_ids.push_back(candidate.Id);
    f_item_levels.push_back(candidate.Level);
    f_upgrade_counts.push_back(candidate.Count);
    TItem_Row row;
    TConstruction_Queue_Item item;
    // A temporary item with a count of 1 is used just to ask for the cost and picture of one
    // piece. It does not enter a queue.
    item.Init(Queue_Item_Kind(kind), candidate.Id, 1, std::uint16_t(candidate.Level));
    TResource_Amounts cost{};
    item.Get_Cost(player, cost);
    row.Texts[1] = std::to_string(item.Get_Picture_Number());
    row.Texts[2] = candidate.Name;
    for (int r = 0; r < 3; ++r) row.Texts[std::size_t(3 + r)] = Real_To_Grouped_Text(cost[r]);
    if (queue) row.Texts[6] = queue->Get_Turns_Text(queue->Get_Turns_To_Complete(cost));
    // Column 7 is the size: for a facility the value its formula gives at this level, for a design
    // its total tonnage.
    if (kind == 1)
      row.Texts[7] = Real_Thousands_To_Text(
          float(item.Get_Facility()->Evaluate_Level_Formula(player, candidate.Level)));
    if (const TVehicle_Design* design = item.Get_Design()) {
      row.Texts[7] = Real_Thousands_To_Text(float(design->Total_Tonnage_Space));
      // The owner is kept for the drawing, which needs it to find the shipset of the picture.
      row.Texts[10] = std::to_string(std::uint16_t(design->Empire_Id));
    }
    if (kind == 4) row.Texts[8] = Real_To_Grouped_Text(candidate.Count);
    // Facilities are counted by number alone, at any level, so the rows of two levels of one
    // facility would show the same pair.
    if (kind == 1)
      row.Texts[11] = CQS_Pair(CQS_Count_Facilities(player, candidate.Id, f_system_id),
                               CQS_Count_Facilities(player, candidate.Id, 0));
    if (kind == 2 || kind == 3)
      row.Texts[11] = CQS_Pair(
          Space_Object_List->Count_Player_Objects_Of_Design(player, candidate.Id, f_system_id),
          Space_Object_List->Count_Player_Objects_Of_Design(player, candidate.Id, 0));
    row.Name_Height = measure.Fitted_Height(Name_Font, row.Texts[2], Name_Fit_Width);
    // Columns before 3 hold the picture and the name and are not right-aligned. Column 12 is still
    // empty at this point and is measured in Update_Items_Stats.
    for (std::size_t column = 3; column < row.Texts.size(); ++column)
      row.Widths[column] = measure.Width(Figure_Font, row.Texts[column]);
    // The widened width moves the start, not the text's size: a text 50 wide is stored as 84 and
    // starts at 183 - 84 = 99 instead of 133.
    if (Compare_Text_No_Case(row.Texts[6], never) == 0 ||
        Compare_Text_No_Case(row.Texts[6], held) == 0)
      row.Widths[6] += Long_Time_Shift;
    f_item_rows.push_back(std::move(row));
  }
  // This needs the finished rows, ids and levels, so it comes after the loop.
  Update_Items_Stats();
  for (const std::string& group : CQS_Group_Names(candidates)) {
    // The heading's empty key is what Draw_Item_Row recognises it by.
    f_items_list->Add_Unselectable_Item(group, std::string(), Heading_Row_Height);
    // The key is the candidate's index plus 1, whatever group it falls in. If the first and third
    // candidates share a group, the list shows keys 1 and 3 under one heading.
    for (std::size_t r = 0; r < candidates.size(); ++r)
      if (Compare_Text_No_Case(candidates[r].Group, group) == 0)
        f_items_list->Add_Item(candidates[r].Name, std::to_string(r + 1), Item_Row_Height);
  }
}

// Rewrites the queued counts in the existing rows without rebuilding the list. Load_Queue_List
// calls it too, so the counts follow a change to the queue while the items list stays as it is.
void TDC_Dlg_Construction_Queue_Set::Update_Items_Stats() {
  TEmpire* empire = CQS_List_Empire();
  if (!empire) return;
  const TEmpire_Construction_Queues& queues = empire->Get_Construction_Queues();
  const std::int32_t kind = Pressed_Item_Kind();
  TCQS_Measure measure(f_direct_x);
  for (std::size_t r = 0; r < f_item_rows.size(); ++r) {
    TItem_Row& row = f_item_rows[r];
    // Upgrade rows, and the case of kind 0, show no queued count. Their widths are cleared with
    // the texts so that no old value remains.
    if (kind == 4 || kind == 0) {
      row.Texts[9].clear();
      row.Texts[12].clear();
      row.Widths[9] = row.Widths[12] = 0;
      continue;
    }
    // Rows, ids and levels share one index, which Load_Items_List guarantees by filling them
    // together.
    const std::int32_t id = f_item_ids[r];
    const auto level = std::uint16_t(f_item_levels[r]);
    // Queued facilities are counted for this exact level, unlike the existing ones in column 11.
    // Designs have no level and go by id.
    row.Texts[12] = kind == 1 ? CQS_Pair(queues.Count_Queued_Facilities(id, level, f_system_id),
                                         queues.Count_Queued_Facilities(id, level, 0))
                              : CQS_Pair(queues.Count_Queued_Designs(id, f_system_id),
                                         queues.Count_Queued_Designs(id, 0));
    row.Widths[12] = measure.Width(Figure_Font, row.Texts[12]);
  }
}

void TDC_Dlg_Construction_Queue_Set::Load_Queue_List() {
  f_queue_list->Clear_Items();
  f_queue_rows.clear();
  const TConstruction_Queue* queue = Edited_Queue();
  const auto player = std::uint16_t(Current_Empire_Number);
  std::vector<const TConstruction_Queue*> holders;
  // In multiple mode the edited queue is not one of an object, so the real queues of the chosen
  // objects are collected to work out times. Objects that are gone or have no queue are passed
  // over.
  if (!f_single_mode)
    for (std::int32_t id : f_object_ids)
      if (const TSpace_Object* object = CQS_List_Object(id);
          object && object->Get_Construction_Queue())
        holders.push_back(object->Get_Construction_Queue());
  TCQS_Measure measure(f_direct_x);
  // Without a queue the loop does not run, but the counts at the end are still refreshed.
  for (int p = 1; queue && p <= queue->Count(); ++p) {
    const TConstruction_Queue_Item& item = *queue->Get_Item(p);
    TQueue_Row row;
    row.Texts[1] = std::to_string(item.Kind);
    row.Texts[2] = std::to_string(item.Get_Picture_Number());
    // Level 0 means the item has none, and the plain name is shown.
    row.Texts[3] = item.Level > 0 ? CQS_Level_Name(item.Get_Name(), item.Level) : item.Get_Name();
    TResource_Amounts cost{};
    item.Get_Total_Cost(player, cost);
    // The first item takes the queue's own completion text. Later ones are worked out from their
    // own cost alone, so their times are not added up over the items before them.
    if (f_single_mode && p == 1) {
      row.Texts[4] = queue->Get_Completion_Text();
    } else if (f_single_mode) {
      row.Texts[4] = queue->Get_Turns_Text(queue->Get_Turns_To_Complete(cost));
    } else {
      // Shows the time of the quickest of the chosen queues, worded by that queue itself.
      const TConstruction_Queue* best = nullptr;
      std::int32_t best_turns = No_Time;
      for (const TConstruction_Queue* holder : holders) {
        const std::int32_t turns = holder->Get_Turns_To_Complete(cost);
        // A tie keeps the earlier queue: with 5, 3 and 3 turns the second is chosen and the third
        // does not replace it.
        if (turns >= best_turns) continue;
        best_turns = turns;
        best = holder;
      }
      // If no queue is below the limit, the time stays blank.
      if (best) row.Texts[4] = best->Get_Turns_Text(best_turns);
    }
    row.Texts[5] = std::to_string(item.Count);
    row.Texts[6] = std::to_string(item.Kind == Queue_Item_Design ? item.Get_Design_Owner() : 0);
    row.Name_Height = measure.Fitted_Height(Name_Font, row.Texts[3], Name_Fit_Width);
    // The key is the position from 1, which is also the index Queue_Row expects, so both lists
    // must be filled in the same pass.
    f_queue_list->Add_Item(row.Texts[3], std::to_string(p), Queue_Row_Height);
    f_queue_rows.push_back(std::move(row));
  }
  Update_Items_Stats();
}

void TDC_Dlg_Construction_Queue_Set::Update_Label_Data() {
  // Cleared first, so that without an object or a queue the panel shows empty texts and not those
  // of the last object.
  f_label_texts.fill(std::string());
  f_label_widths.fill(0);
  const TSpace_Object* object = m_object();
  const TConstruction_Queue* queue = Edited_Queue();
  if (!object || !queue) return;
  const auto player = std::uint16_t(Current_Empire_Number);
  f_label_texts[1] = object->Get_Name();
  f_label_texts[2] = object->Get_Unit_Space_Text();
  f_label_texts[3] = object->Get_Facility_Space_Text();
  f_label_texts[4] = Boolean_To_Yes_No_Text(queue->Can_Build_Facilities());
  f_label_texts[5] = Boolean_To_Yes_No_Text(queue->Can_Build_Vehicles());
  f_label_texts[6] = Boolean_To_Yes_No_Text(queue->Can_Build_Units());
  f_label_texts[7] = queue->Get_Boost_Text();
  f_label_texts[8] = queue->Get_Repeat_Text();
  f_label_texts[9] = queue->Get_Hold_Text();
  f_label_texts[10] = queue->Get_Rally_Point_Text(player);
  TResource_Amounts rates{};
  queue->Get_Rate_Per_Turn(rates);
  // Slots 11 to 13 hold the rates of the three resources, in the order the drawing reads them.
  for (int r = 0; r < 3; ++r) f_label_texts[std::size_t(11 + r)] = Real_To_Grouped_Text(rates[r]);
  TSystem* system = System_List ? System_List->Get_System(object->System) : nullptr;
  // A system that cannot be found counts as not having the ability and gives the text for no.
  f_label_texts[14] = Boolean_To_Yes_No_Text(system && system->Has_Player_Ability_114(player));
  TCQS_Measure measure(f_direct_x);
  // Slot 0 is not used. Every width is measured in the figure font, so it suits only texts drawn
  // right-aligned in that font.
  for (std::size_t n = 1; n < f_label_texts.size(); ++n)
    f_label_widths[n] = measure.Width(Figure_Font, f_label_texts[n]);
  auto region = [this](std::int32_t entry, std::int32_t top) {
    Add_Help_Area_Region(1, Help_Group, entry, std::string(), 0, 23, top, 285, 12);
  };
  // A help region is added only where a line has text. The tops follow the same step of 12 as the
  // lines drawn for texts 7 to 9.
  if (!f_label_texts[7].empty()) region(30, 145);
  if (!f_label_texts[8].empty()) region(31, 157);
  if (!f_label_texts[9].empty()) region(32, 169);
}
