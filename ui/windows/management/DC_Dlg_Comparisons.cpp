// The comparisons window's frame and figures: construction, the two views,
// the list of comparable empires, the scores and ranks, the victory
// conditions met, the history and the chart's axes, and the page buttons.
#include "ui/windows/management/DC_Dlg_Comparisons.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "core/Debug_Log.h"
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Formats.h"
#include "core/Global_Turn.h"
#include "core/Path_Settings.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Options.h"
#include "gamedata/Datafile_VictoryConditions.h"
#include "media/Display_Fonts.h"
#include "media/XDX_DirectX.h"
#include "media/XDX_Surfaces.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "turn/Empire_Score.h"
#include "turn/GameOptions.h"
#include "ui/toolkit/DC_Option_List.h"

namespace {

// Works out the numbers behind three pages (score table, victory conditions, history chart) and
// switches between them. A setup method sets the game-end flag, loads the statistics, fills the
// empire list and then simulates a click on a page button; that order matters, because loading
// reads the flag and the victory page needs the condition count. The cells keep their text with
// its measured width, so drawing need not measure again. Empires, columns, conditions and chart
// points are numbered from 1, and the readers answer numbers out of range with an empty cell,
// false or 0.
const std::string& Comparisons_Text(int n) {
  return Main_Strings_Text(Sec::DC_Dlg_Comparisons, n);
}

constexpr int Comparisons_Figure_Font = 32;
// Fits the longest empire names beside the picture, within the list.
constexpr int Comparisons_List_Font = 13;
// The box in which a victory condition's name is wrapped, and the distance between its lines.
constexpr std::int32_t Comparisons_Name_Width = 130, Comparisons_Name_Height = 36,
                       Comparisons_Name_Spacing = 12;

// Header lines 2 and 3 of each table column (0 for none).
constexpr int Comparisons_Header_Texts[TDC_Dlg_Comparisons::Column_Count][2] = {
    {0, 9}, {0, 10}, {0, 11}, {12, 13}, {14, 13}, {0, 15}, {0, 17}, {0, 18}, {0, 19}, {22, 21}};
// The captions of the chart's statistic buttons 12 to 17.
constexpr int Comparisons_Chart_Captions[] = {3, 11, 12, 14, 15, 18};

// Measures texts in the figures' font on the framework's render target and
// gives its context back.
class TComparisons_Measure {
 public:
  // The font is selected once here and serves all measurements until the object goes, so an
  // instance should live no longer than the loop that needs it.
  explicit TComparisons_Measure(TXDirectX* direct_x)
      : m_canvas(direct_x ? &direct_x->RenderTarget() : nullptr) {
    if (m_canvas) Fonts_Set_Main_Font(m_canvas, Comparisons_Figure_Font);
  }
  // Runs on leaving the scope, also when an exception passes through a load, so the render
  // target's handle is not kept.
  ~TComparisons_Measure() {
    if (m_canvas) m_canvas->ReleaseHandle();
  }
  // A copy would release the same handle a second time.
  TComparisons_Measure(const TComparisons_Measure&) = delete;
  TComparisons_Measure& operator=(const TComparisons_Measure&) = delete;

  // Without a canvas the width is 0 but the text is kept.
  TDC_Dlg_Comparisons::TCell Cell(const std::string& text) {
    return {text, m_canvas ? Fonts_Text_Width(m_canvas, text) : 0};
  }
  // The name's lines wrapped into the condition column, the last at 3.
  std::array<TDC_Dlg_Comparisons::TCell, 4> Name_Lines(const std::string& name) {
    std::vector<std::string> lines;
    if (m_canvas)
      Fonts_Wrap_Text_To_List(m_canvas, 0, 0, Comparisons_Name_Width, Comparisons_Name_Height, name,
                              Comparisons_Name_Spacing, lines);
    else
      lines.push_back(name);
    std::array<TDC_Dlg_Comparisons::TCell, 4> result{};
    // Fills from the bottom: two lines land in 2 and 3 and leave 1 empty, one line lands in 3. Of
    // four lines the first is dropped, since three places exist. Place 0 stays unused.
    for (std::size_t n = 0; n < lines.size() && n < 3; ++n)
      result[3 - n] = Cell(lines[lines.size() - 1 - n]);
    return result;
  }

 private:
  TXDirectDrawBasicSurface* m_canvas;
};

TEmpire* Comparisons_Player() {
  return Empire_List ? Empire_List->Get_Empire(Current_Empire_Number) : nullptr;
}

}  // namespace

TDC_Dlg_Comparisons::TDC_Dlg_Comparisons(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Dlg_Base_Main(direct_x, main_form, true) {
  m_setup_frame();
  m_setup_list();
  m_setup_headers();
}

// Lets the list go first, while the window that its draw callback refers to is still whole.
TDC_Dlg_Comparisons::~TDC_Dlg_Comparisons() {
  f_list.reset();
}

void TDC_Dlg_Comparisons::m_setup_frame() {
  Set_Title(Comparisons_Text(1));
  Set_Title_Bar_Help(1, Help_Group, 1, std::string(), 0);
  Load_Background(Path_Settings ? Path_Settings->Get_Dlg_Comparisons_Bitmap() : "", Prefix);
  Setup_OK_Cancel_Buttons(std::string(), false, 0, Comparisons_Text(2), true, 0);
  Set_Bottom_Button_Help(2, 1, Help_Group, 9, std::string(), 0);
  Hide_Panel_Buttons_1_To_7();
  // Relies on the table, victory and chart buttons having consecutive numbers; captions 3 to 5 and
  // help entries 4 to 6 run along with them.
  for (std::int32_t n = 0; n < 3; ++n) {
    Setup_Panel_Button(Table_Button + n, true, Comparisons_Text(3 + n), 4, 1, false);
    Set_Panel_Button_Help(Table_Button + n, 1, Help_Group, 4 + n, std::string(), 0);
  }
  Setup_Panel_Button(Check_All_Button, true, Comparisons_Text(6), 1, 0, false);
  Setup_Panel_Button(Uncheck_All_Button, true, Comparisons_Text(7), 1, 0, false);
  Set_Panel_Button_Help(Check_All_Button, 1, Help_Group, 7, std::string(), 0);
  Set_Panel_Button_Help(Uncheck_All_Button, 1, Help_Group, 8, std::string(), 0);
  Add_Help_Area_Region(1, Help_Group, 3, std::string(), 0, 21, 246, 751, 498);
}

void TDC_Dlg_Comparisons::m_setup_list() {
  f_list = std::make_unique<TDC_Option_List>(f_direct_x, f_main_form);
  f_list->Set_Name_And_Bounds(List_Name, f_left + List_Left, f_top + List_Top, List_Width,
                              List_Height);
  f_list->Set_Help_Info(1, Help_Group, 2, std::string(), 0);
  f_list->f_transparent = true;
  f_list->f_option_font = Comparisons_List_Font;
  // The callback captures the window itself, which is valid as long as the list lives because the
  // window owns it. The key text it passes on names the empire.
  f_list->f_on_draw_option = [this](const std::string&, std::int32_t, std::int32_t x,
                                    std::int32_t y, std::int32_t, std::int32_t, bool,
                                    const std::string& text, const std::string& key,
                                    bool) { m_draw_empire_item(x, y, text, key); };
  f_list->Set_Visible(true);
  Add_Child_Control(f_list.get());
}

void TDC_Dlg_Comparisons::m_setup_headers() {
  TComparisons_Measure measure(f_direct_x);
  for (int c = 1; c <= Column_Count; ++c)
    for (int line = 2; line <= 3; ++line)
      if (const int text = Comparisons_Header_Texts[c - 1][line - 2]; text != 0)
        f_headers[std::size_t(c)][std::size_t(line)] = measure.Cell(Comparisons_Text(text));
}

void TDC_Dlg_Comparisons::Position_Contents() {
  if (f_list)
    f_list->Set_Name_And_Bounds(List_Name, f_left + List_Left, f_top + List_Top, List_Width,
                                List_Height);
}

// The base class does not know the list as one of its buttons, so it is switched here as well.
void TDC_Dlg_Comparisons::Enable_All_Controls(bool enable) {
  TDC_Dlg_Base_Main::Enable_All_Controls(enable);
  if (f_list) f_list->Set_Enabled(enable);
}

// ==== The two views ====

// The statistics come before the page, so that opening into the victory
// conditions finds their count for the page buttons.
void TDC_Dlg_Comparisons::Setup_Normal_View() {
  // Must be set before loading, because both load methods read it.
  f_game_end = false;
  Load_Statistics();
  Load_Empire_List();
  const TEmpire* player = Comparisons_Player();
  const std::uint8_t view = player ? player->Get_Options().Comparisons_Setting : 1;
  // View 3 gives Table_Button + 2, the chart. A stored value outside 1 to 3, or no player, opens
  // the table.
  const std::int32_t button = Table_Button + (view >= 1 && view <= 3 ? view - 1 : 0);
  // Goes through the normal click handler, so the page's buttons are set up as if the player had
  // chosen it. The checked state is set separately.
  Panel_Button_Clicked(button);
  Set_Panel_Button_Checked(button, true);
}

void TDC_Dlg_Comparisons::Setup_Game_End_View() {
  f_game_end = true;
  // The chart needs the history, which Load_Statistics does not read at game end.
  Enable_Panel_Button(Chart_Button, false);
  Load_Statistics();
  Load_Empire_List();
  Panel_Button_Clicked(Table_Button);
  Set_Panel_Button_Checked(Table_Button, true);
}

void TDC_Dlg_Comparisons::Load_Empire_List() {
  f_list->Clear_List();
  if (!Empire_List) return;
  std::int32_t n = 0;
  for (int j = 1; j <= Empire_List->Count(); ++j) {
    const TEmpire* empire = Empire_List->Get_Empire(j);
    // Numbers without an empire, eliminated empires and the simulator's empires are not offered.
    if (!empire || empire->Eliminated || empire->Is_Simulator_Empire()) continue;
    // During play the list holds just the empires whose score the player may see; at game end this
    // limit falls away.
    if (!f_game_end && !Can_See_Empire_Score(Current_Empire_Number, j)) continue;
    // The list numbers its options without gaps, while the key text keeps the empire number. If
    // empire 2 is skipped, empires 1 and 3 become options 1 and 2 with the keys "1" and "3", which
    // Shown_Empires reads back.
    f_list->Add_Option_With_Key(empire->Get_Empire_Full_Name(), std::string(), ++n, true, 1,
                                Int_To_Text(j));
  }
}

// ==== The figures ====

bool TDC_Dlg_Comparisons::Load_Statistics() {
  // Everything is reset before loading, so a failure part of the way leaves empty figures and not
  // those of an earlier load.
  f_cells.clear();
  f_ranks.clear();
  f_condition_lines.clear();
  f_met.clear();
  f_history = THistory_Statistics_Table{};
  f_axis.fill(0);
  f_scale.fill(0);
  f_first_date = f_last_date = 0;
  f_failure_text.clear();
  f_empire_count = Empire_List ? Empire_List->Count() : 0;
  // An exception from any of the steps ends in a logged failure and a false result. Figures loaded
  // before it stay available.
  try {
    m_load_scores();
    m_load_conditions();
    if (!f_game_end) {
      // An unreadable history counts as a failure, though the scores and conditions are already in
      // place by then.
      if (!Read_History_Statistics(Current_Empire_Number, f_history)) {
        m_note_failure("the history file cannot be read");
        return false;
      }
      Compute_Chart_Scales();
    }
  } catch (const std::exception& error) {
    m_note_failure(error.what());
    return false;
  }
  return true;
}

void TDC_Dlg_Comparisons::m_note_failure(const std::string& what) {
  Write_Debug_Log_Line(1, std::string(Prefix) + ": the statistics could not be loaded: " + what);
  // The player gets a general text; the exact cause goes to the debug log only.
  f_failure_text = Comparisons_Text(28);
}

// Scores from colony totals worked out afresh: the empires' own stored
// totals are left as the turn made them.
void TDC_Dlg_Comparisons::m_load_scores() {
  TComparisons_Measure measure(f_direct_x);
  f_cells.resize(std::size_t(f_empire_count));
  // Keeps the unrounded scores for ranking, since the cells hold just formatted text.
  std::vector<double> keys(std::size_t(f_empire_count), 0.0);
  for (int i = 1; i <= f_empire_count; ++i) {
    TEmpire_Score_Rec record;
    Compute_Empire_Score(i, record, false);
    keys[std::size_t(i - 1)] = record.Score;
    // In column order from column 2: values[0] is the score in column 2, and the last entry adds
    // ships and bases for column 10. A new column needs a value at the matching place.
    const double values[] = {record.Score,
                             record.Resource_Income,
                             record.Research_Income,
                             record.Intelligence_Income,
                             double(record.Tech_Levels),
                             double(record.Colonies),
                             double(record.Population),
                             double(record.Units),
                             double(record.Ships) + double(record.Bases)};
    auto& cells = f_cells[std::size_t(i - 1)];
    for (int c = 2; c <= Column_Count; ++c)
      cells[std::size_t(c)] = measure.Cell(Real_To_Grouped_Text(values[c - 2]));
  }
  // Ranks need all the scores, so column 1 is filled in a second pass. The ranking covers all the
  // empires, including those missing from the list, so the ranks on show may have gaps.
  f_ranks = Dense_Ranks(keys);
  for (int i = 1; i <= f_empire_count; ++i) {
    const std::int32_t rank = f_ranks[std::size_t(i - 1)];
    f_cells[std::size_t(i - 1)][1] = measure.Cell(Int_To_Text(rank) + Get_Rank_Suffix(rank));
  }
}

void TDC_Dlg_Comparisons::m_load_conditions() {
  if (!Game_Options || !Empire_List) return;
  const TLongintList& ids = Game_Options->f_victory_conditions;
  TComparisons_Measure measure(f_direct_x);
  const std::string& variable = Comparisons_Text(23);
  // Sized for all the empires and conditions with false as the start, so whatever is skipped below
  // counts as not met.
  f_met.assign(std::size_t(f_empire_count), std::vector<bool>(std::size_t(ids.Count()), false));
  for (std::int32_t k = 1; k <= ids.Count(); ++k) {
    TVictory_Condition* condition = Get_Victory_Condition(ids.Get_Item(k));
    // An unknown condition still gets a blank entry; without it the later names would no longer
    // match their columns in f_met.
    f_condition_lines.push_back(condition ? measure.Name_Lines(condition->Name)
                                          : std::array<TCell, 4>{});
    if (!condition) continue;
    for (int j = 1; j <= f_empire_count; ++j) {
      const TEmpire* empire = Empire_List->Get_Empire(j);
      if (!empire) continue;
      // The requirement refers to the empire under test through this variable, so it has to be set
      // anew before each evaluation.
      condition->Requirements.Add_Variable(variable, j);
      f_met[std::size_t(j - 1)][std::size_t(k - 1)] =
          condition->Requirements.Evaluate_Placement(empire, empire->Get_Race(), nullptr, 0);
    }
  }
}

// Gives equal keys the same rank and leaves no gap after them: 50, 80, 50, 20 become 2, 1, 2, 3.
std::vector<std::int32_t> TDC_Dlg_Comparisons::Dense_Ranks(const std::vector<double>& keys) {
  std::vector<std::int32_t> ranks(keys.size(), 0);
  // An upper limit above all expected scores. A key of 999999999 or more is not picked in any pass
  // and keeps rank 0.
  double bound = 999999999;
  for (std::size_t r = 1; r <= keys.size(); ++r) {
    double best = -999999999;
    // Finds the largest key below the one ranked in the pass before.
    for (double key : keys)
      if (key > best && key < bound) best = key;
    for (std::size_t i = 0; i < keys.size(); ++i)
      if (keys[i] == best) ranks[i] = std::int32_t(r);
    // The next pass looks strictly below this value, so tied keys use up one rank together.
    bound = best;
  }
  return ranks;
}

const std::string& TDC_Dlg_Comparisons::Get_Rank_Suffix(std::int32_t rank) {
  // Ranks 1, 2 and 3 use texts 24, 25 and 26; all other numbers share text 27.
  return Comparisons_Text(rank >= 1 && rank <= 3 ? 23 + rank : 27);
}

double TDC_Dlg_Comparisons::Get_History_Value(int empire, int point, int statistic) const {
  // Checked against the fixed size of the history table, not against the number of points read.
  if (empire < 1 || empire > History_Empire_Count || point < 1 || point > History_Row_Count)
    return 0;
  const TEmpire_Score_Rec& r = f_history.At(empire, point);
  // The statistic numbers are those in Chart_Statistics. Unlike the table, which adds them up, the
  // chart keeps ships (10) and bases (11) apart.
  switch (statistic) {
    case 1:
      return r.Score;
    case 2:
      return r.Resource_Income;
    case 3:
      return r.Research_Income;
    case 4:
      return r.Intelligence_Income;
    case 5:
      return r.Tech_Levels;
    case 6:
      return r.Colonised_Systems;
    case 7:
      return r.Colonies;
    case 8:
      return r.Population;
    case 9:
      return r.Units;
    case 10:
      return r.Ships;
    case 11:
      return r.Bases;
    default:
      return 0;
  }
}

// A maximum just past a step (10.5 over 10) is held by the next step, so
// that no line rises above the top grid line.
double TDC_Dlg_Comparisons::Axis_For_Maximum(double maximum) {
  // The smallest axis is 10, which also keeps the division in Compute_Chart_Scales away from zero.
  if (maximum <= 10) return 10;
  double step = 1000000;
  // The step is a tenth of the next power of ten above the maximum: 250 lies below 1000, so the
  // step is 100. From 1,000,000 on it stays at 1,000,000.
  for (double limit : {100.0, 1000.0, 10000.0, 100000.0, 1000000.0})
    if (maximum < limit) {
      step = limit / 10;
      break;
    }
  // Adding 0.9 before cutting off rounds most values up: 250 gives trunc(2.5 + 0.9) = 3, an axis
  // of 300. For 205 it gives trunc(2.95) = 2, so 200, which is too low, and the next line raises
  // it to 300.
  const double axis = std::trunc(maximum / step + 0.9) * step;
  return axis < maximum ? axis + step : axis;
}

std::string TDC_Dlg_Comparisons::Axis_Label(double axis, int line) {
  return Real_To_Grouped_Text(std::trunc(line * axis / 4));
}

// The records hold the turn they were made in; the date moves on with each
// turn by the date step, so a record's date follows from today's.
std::int32_t TDC_Dlg_Comparisons::Point_Date(int point) const {
  // 0 stands for no date, also when no empire has a record at this point.
  if (point < 1 || point > f_history.Row_Count) return 0;
  // A record is in use when it carries its own empire's number. The first such record is enough;
  // with a step of 1, one made three turns ago lies three before today's date.
  for (int e = 1; e <= History_Empire_Count; ++e)
    if (const TEmpire_Score_Rec& r = f_history.At(e, point); r.Empire_Id == e)
      return Current_Game_Date - (Current_Turn_Number - r.Turn) * Game_Date_Step;
  return 0;
}

void TDC_Dlg_Comparisons::Compute_Chart_Scales() {
  const int points = f_history.Row_Count;
  // Without points the axes, scales and dates keep the zeros Load_Statistics gave them.
  if (points < 1) return;
  // Starts above any expected date so that the first real one replaces it.
  f_first_date = 9999999;
  f_last_date = 0;
  // The history has a fixed number of empire places, so empires beyond it do not reach the chart.
  const int empires = std::min(f_empire_count, History_Empire_Count);
  for (int s = 1; s <= Statistic_Count; ++s) {
    double maximum = 0;
    for (int e = 1; e <= empires; ++e)
      for (int p = 1; p <= points; ++p) {
        // Unused records are passed over, or their contents would affect the maximum and the
        // dates.
        if (f_history.At(e, p).Empire_Id != e) continue;
        maximum = std::max(maximum, Get_History_Value(e, p, s));
        if (const std::int32_t date = Point_Date(p); date >= 1) {
          f_last_date = std::max(f_last_date, date);
          f_first_date = std::min(f_first_date, date);
        }
      }
    // Taken over all the empires with records, not just the ticked ones, so the axis stays put
    // when the player changes the selection.
    f_axis[std::size_t(s)] = Axis_For_Maximum(maximum);
    // Chart height per unit of the statistic: a value times this is its height above the base
    // line.
    f_scale[std::size_t(s)] = Chart_Height / f_axis[std::size_t(s)];
  }
}

// ==== Readers ====

const TDC_Dlg_Comparisons::TCell& TDC_Dlg_Comparisons::Cell(int empire, int column) const {
  // Static because a reference is returned, which must outlive the call.
  static const TCell none;
  if (empire < 1 || empire > int(f_cells.size()) || column < 1 || column > Column_Count)
    return none;
  return f_cells[std::size_t(empire - 1)][std::size_t(column)];
}

const TDC_Dlg_Comparisons::TCell& TDC_Dlg_Comparisons::Header(int column, int line) const {
  static const TCell none;
  if (column < 1 || column > Column_Count || line < 1 || line > 3) return none;
  return f_headers[std::size_t(column)][std::size_t(line)];
}

const TDC_Dlg_Comparisons::TCell& TDC_Dlg_Comparisons::Condition_Line(int condition,
                                                                      int line) const {
  static const TCell none;
  if (condition < 1 || condition > Condition_Count() || line < 1 || line > 3) return none;
  return f_condition_lines[std::size_t(condition - 1)][std::size_t(line)];
}

bool TDC_Dlg_Comparisons::Met(int empire, int condition) const {
  if (empire < 1 || empire > int(f_met.size())) return false;
  // The row is as long as the number of conditions, so the test below covers both ends.
  const auto& flags = f_met[std::size_t(empire - 1)];
  return condition >= 1 && condition <= int(flags.size()) && flags[std::size_t(condition - 1)];
}

std::int32_t TDC_Dlg_Comparisons::Rank(int empire) const {
  return empire >= 1 && empire <= int(f_ranks.size()) ? f_ranks[std::size_t(empire - 1)] : 0;
}

std::int32_t TDC_Dlg_Comparisons::Last_Victory_Page() const {
  // Pages count from 0. If a page held 4 conditions, 4 of them would give page 0 and 5 would give
  // page 1. No conditions also give 0.
  return Condition_Count() > 0 ? (Condition_Count() - 1) / Conditions_Per_Page : 0;
}

// Returns empire numbers in list order, read from the key text and not from the option's position.
// A key that is no number becomes 0, which the readers answer with empty figures.
std::vector<int> TDC_Dlg_Comparisons::Shown_Empires() const {
  std::vector<int> empires;
  for (std::int32_t i = 1; i <= f_list->Get_Item_Count(); ++i)
    if (const TOption_List_Item_Rec& r = f_list->Record(i); r.Option_Key > 0 && r.State == 1)
      empires.push_back(Try_Text_To_Int(f_list->Get_Item_Key(i)).value_or(0));
  return empires;
}

std::vector<int> TDC_Dlg_Comparisons::Table_Empires() const {
  std::vector<int> empires = Shown_Empires();
  // Keeps the first empires of the list and drops the rest when more are ticked than the table has
  // rows.
  if (empires.size() > std::size_t(Table_Row_Limit)) empires.resize(std::size_t(Table_Row_Limit));
  return empires;
}

// ==== The page buttons ====

void TDC_Dlg_Comparisons::m_store_view(std::uint8_t view) {
  f_view = view;
  // The game-end view always opens on the table, so it must not overwrite the page the player
  // prefers during play.
  if (f_game_end) return;
  if (TEmpire* player = Comparisons_Player()) player->Get_Options().Comparisons_Setting = view;
}

// Takes captions and checks off the page buttons, which the chart uses for its statistics.
void TDC_Dlg_Comparisons::m_plain_page_buttons() {
  for (std::int32_t n = First_Page_Button; n <= Last_Page_Button; ++n)
    Setup_Panel_Button(n, true, std::string(), 2, 0, false);
}

void TDC_Dlg_Comparisons::m_set_page_buttons_enabled() {
  // Both ends of the paging are disabled, so with two pages just one of the buttons works at a
  // time.
  Enable_Panel_Button(Next_Button, f_victory_page < Last_Victory_Page());
  Enable_Panel_Button(Previous_Button, f_victory_page > 0);
}

// The page buttons mean different things on different pages, so the later branches test f_view as
// well as the number.
void TDC_Dlg_Comparisons::Panel_Button_Clicked(std::int32_t number) {
  if (number == Table_Button) {
    m_store_view(1);
    m_plain_page_buttons();
  } else if (number == Victory_Button) {
    m_store_view(2);
    // Comes before the paging buttons are set up, so nothing of the chart's captions remains under
    // them.
    m_plain_page_buttons();
    // Paging appears only when the conditions do not fit on one page. The count comes from
    // Load_Statistics, which must have run before.
    if (Condition_Count() > Conditions_Per_Page) {
      Setup_Panel_Button(Next_Button, true, Main_Strings_Text(Sec::DC_Dlg_Tutorial, 3), 1, 0,
                         false);
      Setup_Panel_Button(Previous_Button, true, Main_Strings_Text(Sec::DC_Dlg_Tutorial, 2), 1, 0,
                         false);
      m_set_page_buttons_enabled();
    }
  } else if (number == Chart_Button && !f_game_end) {
    m_store_view(3);
    // Chart_Statistics and the caption table are read side by side, so both need the same length
    // and order. The button of the current statistic starts out checked.
    for (std::size_t n = 0; n < Chart_Statistics.size(); ++n) {
      const int statistic = Chart_Statistics[n];
      Setup_Panel_Button(First_Page_Button + std::int32_t(n), true,
                         Comparisons_Text(Comparisons_Chart_Captions[n]), 4, 2,
                         statistic == f_chart_statistic);
    }
  } else if (number >= First_Page_Button && number <= Last_Page_Button && f_view == 3) {
    // The branch's range test keeps this index within the six statistics. On the other pages the
    // same numbers fall through to the tests below.
    f_chart_statistic = Chart_Statistics[std::size_t(number - First_Page_Button)];
  } else if ((number == Next_Button || number == Previous_Button) && f_view == 2 &&
             Condition_Count() > Conditions_Per_Page) {
    // The clamp keeps the page between 0 and the last one even if a disabled button's click
    // arrives.
    f_victory_page =
        std::clamp(f_victory_page + (number == Next_Button ? 1 : -1), 0, Last_Victory_Page());
    m_set_page_buttons_enabled();
  } else if (number == Check_All_Button || number == Uncheck_All_Button) {
    // Ticks or clears the list's options; Shown_Empires picks up the change the next time it is
    // asked.
    f_list->Set_Option_Checked(1, 0, number == Check_All_Button);
  }
}
