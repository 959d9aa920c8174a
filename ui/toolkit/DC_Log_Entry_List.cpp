// The log-entry list: the title line, the wrapped text and answer buttons
// of ordinary entries, the participant tables of combat entries, and the
// entry's picture spread over the item's lines.
#include "ui/toolkit/DC_Log_Entry_List.h"

#include "core/Global_Formats.h"
#include "empire/Alliance.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_EventLog.h"
#include "media/Display_Object.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

namespace {
// Gives an empty string while Main_Strings is null, so captions come out blank and the list can
// still be built.
std::string Log_List_Text(int index) {
  return Main_Strings ? Main_Strings->Get_Text(Sec::DC_Base_Log_Entry_List, index) : std::string();
}

std::string Log_List_Combat_Text(int index) {
  return Main_Strings ? Main_Strings->Get_Text(Sec::Combat_Global, index) : std::string();
}

// Turns a picture_size code into the side of the picture in pixels: 2 gives 64, 3 gives 0, and
// other values, 1 included, give 128. A result of 0 makes Add_Entry_Item leave out both the
// picture and the indent for it.
std::int32_t Log_List_Picture_Pixels(std::int32_t size) {
  return size == 2 ? 64 : size == 3 ? 0 : 128;
}

constexpr std::int32_t Log_List_Date_X = 620;
}  // namespace

TDC_Log_Entry_List::TDC_Log_Entry_List(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Report_List(direct_x, main_form) {}

// Forgets whose log is shown along with the items. f_combat_details is left alone, so a refilled
// list keeps the chosen combat table.
void TDC_Log_Entry_List::Clear_Items() {
  TDC_Report_List::Clear_Items();
  f_log_empire = f_log_alliance = 0;
}

void TDC_Log_Entry_List::Add_Log_Entry(std::int32_t empire, std::int32_t entry_number,
                                       std::int32_t entry_id, bool show_picture,
                                       std::uint8_t button_flags, bool mark_title,
                                       bool no_background, std::int32_t picture_size) {
  // Stored before the lookups, so the number is kept even when the empire or the entry is not
  // found and no item is added.
  f_log_empire = static_cast<std::uint16_t>(empire);
  TEmpire* owner = Empire_List ? Empire_List->Get_Empire(empire) : nullptr;
  if (!owner) return;
  const TEmpire_Log_Entry_List& log = owner->Get_Event_Log();
  // A positive entry_number wins and entry_id is then ignored. With (3, 57) entry number 3 is
  // taken, with (0, 57) the entry whose id is 57, and with (0, 0) nothing is added.
  const TLog_Entry* entry = entry_number > 0 ? log.Get_Entry(entry_number)
                            : entry_id > 0   ? log.Get_Entry_By_Id(entry_id)
                                             : nullptr;
  if (entry)
    Add_Entry_Item(*entry, show_picture, button_flags, mark_title, no_background, picture_size);
}

// Works as Add_Log_Entry does, but on an alliance's log. f_log_empire is not reset here, so both
// owner numbers can be set until Clear_Items runs.
void TDC_Log_Entry_List::Add_Alliance_Log_Entry(std::int32_t alliance, std::int32_t entry_number,
                                                std::int32_t entry_id, bool show_picture,
                                                std::uint8_t button_flags, bool mark_title,
                                                bool no_background, std::int32_t picture_size) {
  f_log_alliance = static_cast<std::uint16_t>(alliance);
  TAlliance_Obj* owner = Alliance_List ? Alliance_List->Get_Alliance(alliance) : nullptr;
  if (!owner) return;
  const TEmpire_Log_Entry_List& log = owner->Get_Event_Log();
  const TLog_Entry* entry = entry_number > 0 ? log.Get_Entry(entry_number)
                            : entry_id > 0   ? log.Get_Entry_By_Id(entry_id)
                                             : nullptr;
  if (entry)
    Add_Entry_Item(*entry, show_picture, button_flags, mark_title, no_background, picture_size);
}

// Builds the item complete, from title through body to picture, and hands it to the list as the
// last step. The item carries the entry's Entry_Id, not its number in the log, whichever of the
// two the caller used to find it.
void TDC_Log_Entry_List::Add_Entry_Item(const TLog_Entry& entry, bool show_picture,
                                        std::uint8_t button_flags, bool mark_title,
                                        bool no_background, std::int32_t picture_size) {
  auto item = std::make_unique<TReport_List_Item>();
  item->f_direct_x = f_direct_x;
  const bool combat = entry.Has_Combat_Report();
  item->Set_Id(entry.Entry_Id);
  // Combat items need six parts: the heading of the detail table has six texts, and its rows have
  // a flag plus five columns.
  item->Set_Parts_Per_Line(combat ? 6 : 5);
  item->Set_No_Background(no_background);
  const std::int32_t w = Get_Item_Width();
  const std::int32_t s = Log_List_Picture_Pixels(picture_size);
  // Without a picture the text starts at 4 and may use the whole item width. A 128 pixel picture
  // moves the start to 136 and takes 132 off the width; a 64 pixel one gives 72 and 68.
  std::int32_t x0 = 4, text_width = w;
  if (show_picture && s > 0) {
    x0 = s + 8;
    text_width = w - s - 4;
  }
  const std::string date = Log_List_Text(1) + " " + Tenths_To_Text(entry.Game_Date);
  // A list narrower than the fixed date column puts the date 120 pixels before its right edge: a
  // width of 500 gives x 380.
  const std::int32_t xd = f_width >= Log_List_Date_X ? Log_List_Date_X : f_width - 120;
  item->Add_Kind_Line({Report_Part::Title, Report_Part::Text}, {mark_title, false},
                      {entry.Title, date}, {x0, xd}, 18);
  if (picture_size == 1) item->Add_Spacer_Line(0, 14);
  if (combat)
    Add_Combat_Lines(*item, entry, x0, button_flags);
  else
    Add_Ordinary_Lines(*item, entry, x0, text_width, button_flags);
  // Comes after the body, because the picture is spread over the item's lines and they have to
  // exist by then.
  if (show_picture && s > 0) Add_Entry_Picture(*item, entry, s);
  Add_Report_Item(std::move(item));
}

// Adds the wrapped text and then the answer buttons the entry's kind allows. A received message
// can have Accept and Decline, a sent one just Accept, and other kinds get no buttons whatever the
// flags say.
void TDC_Log_Entry_List::Add_Ordinary_Lines(TReport_List_Item& item, const TLog_Entry& entry,
                                            std::int32_t x0, std::int32_t text_width,
                                            std::uint8_t flags) {
  item.Add_Wrapped_Text(entry.Text, x0, 16, text_width);
  const bool received = entry.Entry_Kind == Received_Message_Entry;
  const bool message = received || entry.Entry_Kind == Sent_Message_Entry;
  bool buttons = false;
  // Both answers share one line, with Decline 100 pixels to the right of Accept. A sent message
  // with both flags fails this test and gets its single Accept button below.
  if (received && (flags & Flag_Decline) && (flags & Flag_Accept)) {
    item.Add_Two_Buttons_Line(Value_Accept, Value_Decline, Log_List_Text(12), Log_List_Text(2), x0,
                              x0 + 100);
    buttons = true;
  } else {
    if (message && (flags & Flag_Accept)) {
      item.Add_Spacer_Line(0, 14);
      item.Add_Button_Line(Value_Accept, Log_List_Text(12), x0);
      buttons = true;
    }
    if (received && (flags & Flag_Decline)) {
      if (!buttons) item.Add_Spacer_Line(0, 14);
      item.Add_Button_Line(Value_Decline, Log_List_Text(2), x0);
      buttons = true;
    }
  }
  if (buttons) item.Add_Spacer_Line(0, 10);
}

// Asks from the point of view of entry.Owner_Number, so the result can differ between logs for the
// same empire. The looked-up number is used only when the lookup reports success.
std::int32_t TDC_Log_Entry_List::Shown_Alliance(const TLog_Entry& entry,
                                                std::int32_t empire) const {
  std::int32_t alliance = 0;
  if (Display_Object && Display_Object->Get_Foreign_Alliance(entry.Owner_Number, empire, alliance))
    return alliance;
  return 0;
}

// Matches the state by its displayed text, so that text must come from the same string table as
// the texts compared here. The first match wins, and a state that matches none is green.
std::uint32_t TDC_Log_Entry_List::State_Color(const std::string& state) {
  // A missing string table yields empty texts, and without the empty test an empty state would
  // equal the first of them and turn red.
  const auto is = [&](int index) { return !state.empty() && state == Log_List_Combat_Text(index); };
  if (is(1) || is(3)) return TDisplay_Object::Make_Color(254, 1, 0);
  if (is(19) || is(20)) return TDisplay_Object::Make_Color(255, 255, 3);
  if (is(18)) return TDisplay_Object::Make_Color(255, 146, 31);
  if (is(21)) return TDisplay_Object::Make_Color(255, 255, 253);
  if (is(16)) return TDisplay_Object::Make_Color(20, 124, 245);
  return TDisplay_Object::Make_Color(9, 240, 0);
}

// Lists the single participants, one row for each record, under a heading of two lines. The upper
// line has empty texts in its first three places so that its two captions land over the columns at
// 434 and 470.
void TDC_Log_Entry_List::Add_Detail_Table(TReport_List_Item& item, const TLog_Entry& entry,
                                          const TCombat_Message_Values& combat, std::int32_t x0) {
  item.Add_Text_Line({"", "", "", Log_List_Text(14), Log_List_Text(15)},
                     {0, 0, 0, x0 + 434, x0 + 470}, 16);
  item.Add_Text_Line({Log_List_Text(5), Log_List_Text(6), Log_List_Text(7), Log_List_Text(16),
                      Log_List_Text(16), Log_List_Text(9)},
                     {x0 + 4, x0 + 60, x0 + 260, x0 + 434, x0 + 470, x0 + 510}, 16);
  // Scans the records once per empire number to group the rows without sorting: records of empires
  // 3, 1, 3 come out as 1, 3, 3, each group in message order. The loop starts at 0, so records
  // with Start_Empire 0 are shown first.
  for (std::int32_t empire = 0; empire <= TCombat_Message_Values::Empire_Slots; ++empire) {
    for (int n = 1; n <= combat.Count(); ++n) {
      TCombat_Message_Entry record;
      combat.Get_Entry(n, record);
      if (record.Start_Empire != empire) continue;
      item.Add_Flag_Line(empire, Shown_Alliance(entry, empire), x0 + 4,
                         {record.Name, record.Class_Name, std::to_string(record.Start_Damage) + "%",
                          std::to_string(record.End_Damage) + "%", record.Result_Text},
                         {x0 + 60, x0 + 260, x0 + 434, x0 + 470, x0 + 510},
                         {0, 0, 0, 0, State_Color(record.Result_Text)}, 22);
    }
  }
  item.Add_Spacer_Line(0, 14);
  item.Add_Spacer_Line(0, 14);
}

// Shows one block for each empire that took part: a flag line with a name, then its losses by
// class. Counts and sizes at the start stand at 260 and 300, those at the end at 460 and 500,
// under the two headings at 260 and 460.
void TDC_Log_Entry_List::Add_Summary_Table(TReport_List_Item& item, const TLog_Entry& entry,
                                           const TCombat_Message_Values& combat, std::int32_t x0) {
  item.Add_Text_Line({Log_List_Text(5), Log_List_Text(4), Log_List_Text(10)},
                     {x0 + 50, x0 + 260, x0 + 460}, 12);
  item.Add_Spacer_Line(0, 6);
  TCombat_Message_Values::TEmpire_Flags took_part{};
  combat.Get_Empire_Flags(took_part);
  // Empire numbers index the flags directly and start at 1 here, so slot 0 is not looked at,
  // unlike in the detail table.
  for (std::int32_t empire = 1; empire <= TCombat_Message_Values::Empire_Slots; ++empire) {
    if (!took_part[static_cast<std::size_t>(empire)]) continue;
    const std::int32_t alliance = Shown_Alliance(entry, empire);
    std::string name;
    // An empire with a shown alliance appears under the alliance's name. If that alliance cannot
    // be found the name stays empty, because the empire's own name belongs to the case without an
    // alliance.
    if (alliance > 0) {
      if (const TAlliance_Obj* a = Alliance_List ? Alliance_List->Get_Alliance(alliance) : nullptr)
        name = a->Get_Name();
    } else if (const TEmpire* e = Empire_List ? Empire_List->Get_Empire(empire) : nullptr) {
      name = e->Get_Empire_Full_Name();
    }
    item.Add_Flag_Line(empire, alliance, x0 + 4, {name}, {x0 + 50}, {}, 22);
    std::vector<TCombat_Loss_Row> rows;
    combat.Build_Loss_Table(static_cast<std::uint16_t>(empire), rows);
    for (const TCombat_Loss_Row& row : rows)
      item.Add_Kind_Line(
          {Report_Part::Text, Report_Part::Body_Text, Report_Part::Body_Text,
           Report_Part::Body_Text, Report_Part::Body_Text},
          {}, {row.Class_Name, row.Start_Count, row.Start_Size, row.End_Count, row.End_Size},
          {x0 + 60, x0 + 260, x0 + 300, x0 + 460, x0 + 500}, 12);
    item.Add_Spacer_Line(0, 14);
  }
}

// Dereferences entry.Combat without a test, so call it only for entries with a combat report, as
// Add_Entry_Item does.
void TDC_Log_Entry_List::Add_Combat_Lines(TReport_List_Item& item, const TLog_Entry& entry,
                                          std::int32_t x0, std::uint8_t flags) {
  const TCombat_Message_Values& combat = *entry.Combat;
  // Read while the item is built, so a change of f_combat_details shows only in items added
  // afterwards.
  if (f_combat_details)
    Add_Detail_Table(item, entry, combat, x0);
  else
    Add_Summary_Table(item, entry, combat, x0);
  bool buttons = false;
  if ((flags & Flag_Combat_Details) && (flags & Flag_Combat_Replay)) {
    item.Add_Two_Buttons_Line(Value_Details, Value_Replay, Log_List_Text(11), Log_List_Text(13), x0,
                              x0 + 100);
    buttons = true;
  } else {
    if (flags & Flag_Combat_Details) {
      item.Add_Spacer_Line(0, 14);
      item.Add_Button_Line(Value_Details, Log_List_Text(11), x0);
      buttons = true;
    }
    if (flags & Flag_Combat_Replay) {
      if (!buttons) item.Add_Spacer_Line(0, 14);
      item.Add_Button_Line(Value_Replay, Log_List_Text(13), x0);
      buttons = true;
    }
  }
  if (buttons) item.Add_Spacer_Line(0, 10);
}

// Adds a picture part in every case. Kind 0 with an empty text stands for no picture, and the part
// still takes up its size by size place.
void TDC_Log_Entry_List::Add_Entry_Picture(TReport_List_Item& item, const TLog_Entry& entry,
                                           std::int32_t size) {
  TLog_Picture first, second;
  entry.Get_Pictures(first, second);
  std::uint16_t kind = 0;
  std::string text, file;
  switch (first.Kind) {
    case 2: {
      // A picture that is not there (this version ships few event pictures;
      // an entry that names none points at the program folder) shows none,
      // quietly: the row keeps its place for it.
      if (!TDisplay_Object::Picture_File_Is_Plausible(first.Name)) break;
      file = first.Name;
      // A picture from a file is named by its slot in the list: slot 7 gives kind 1 and the text
      // "7". A slot of 0 or less falls back to kind 0.
      const std::int32_t slot = Add_Picture(file);
      kind = slot > 0 ? 1 : 0;
      text = slot > 0 ? std::to_string(slot) : std::string();
      break;
    }
    case 3:
      kind = TDisplay_Object::Clip_Empire_Main;
      text = first.Name;
      break;
    case 4:
      kind = TDisplay_Object::Clip_Alliance_Main;
      text = first.Name;
      break;
    default:
      break;
  }
  item.Add_Picture_Part(kind, text, 0, file, 0, 0, 128, size, size);
}
