// An empire's knowledge of the others: the uncertainties, the estimates
// made from each known empire's true figures, and the reports over them.
#include "empire/Empire_Knowledge.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/GameStringUtilities.h"
#include "core/Value_Streams.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Checks.h"
#include "galaxy/SolarSystemList.h"
#include "gamedata/Datafile_TechArea.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "rules/Datafile_Main_Strings.h"

namespace {

// Cuts toward zero, so 7.9 gives 7 and -7.9 gives -7. The result must fit 32 bits, because casting
// a larger double to an integer is undefined.
std::int32_t Truncated(double x) {
  return static_cast<std::int32_t>(std::trunc(x));
}

// The empire's true values, as an entry about it.
TKnown_Empire Exact_Entry(const TEmpire& empire, const TKnowledge_Figures& figures) {
  TKnown_Empire entry;
  entry.Known_Empire_Id = empire.Id;
  // Counting from 1 and appending puts area n at index n - 1, and the sizes below follow the same
  // rule. The reports turn the index back into a number with n + 1, so no area or size may be left
  // out here.
  for (int area = 1; area <= Tech_Area_Count; ++area)
    entry.Tech_Estimates.push_back(empire.Get_Research().Get_Tech_Level(area));
  for (int size = 1; size <= Vehicle_Size_Count; ++size)
    entry.Size_Estimates.push_back(empire.Get_Statistics().Get_In_Service(size));
  // These figures come from the caller's source, while the tech levels and in-service counts above
  // are read from the empire itself.
  entry.Systems_Estimate = figures.Systems;
  entry.Colonies_Estimate = figures.Colonies;
  entry.Races_Estimate = figures.Races;
  entry.Population_Estimate = figures.Population;
  for (std::size_t n = 0; n < entry.Economy_Estimates.size(); ++n)
    entry.Economy_Estimates[n] = figures.Economy[n];
  return entry;
}

// Each value times its own random factor of the uncertainty, with the
// floors and the rounding the estimates keep.
void Blur(TKnown_Empire& entry, int uncertainty) {
  // Each call draws a new factor, so the values of one entry err independently: systems may come
  // out too high while colonies come out too low.
  auto factor = [uncertainty] { return TEmpire_Knowledge::Random_Factor(uncertainty); };
  // Levels and size counts have no floor: level 1 times 0.75 is cut to 0, and the reports then
  // leave that line out.
  for (auto& level : entry.Tech_Estimates)
    level = static_cast<std::uint16_t>(Truncated(factor() * level));
  for (auto& count : entry.Size_Estimates) count = Truncated(factor() * count);
  // The floor of 1 holds for a true figure of 0 too, so a met empire without colonies still shows
  // 1 here.
  for (std::int32_t* count :
       {&entry.Systems_Estimate, &entry.Colonies_Estimate, &entry.Races_Estimate})
    *count = std::max(Truncated(factor() * *count), 1);
  // Population is cut to whole hundreds with a floor of 500: 1234 times 1.1 is 1357, which becomes
  // 1300, while 430 becomes 400 and then 500.
  const std::int32_t population = Truncated(factor() * entry.Population_Estimate) / 100 * 100;
  entry.Population_Estimate = population < 501 ? 500 : population;
  // Cut to whole thousands with no floor: 2500 times 1.5 is 3750, kept as 3000, and a result below
  // 1000 is kept as 0.
  for (double& value : entry.Economy_Estimates)
    value = static_cast<double>(Truncated(factor() * value / 1000)) * 1000;
}

// Adds the source to the sums of the target; tech levels keep the highest.
void Merge(TKnown_Empire& target, const TKnown_Empire& source) {
  // The shorter list sets the bound, so lists of different lengths are not overrun; surplus
  // elements of the source are ignored.
  const auto areas = std::min(target.Tech_Estimates.size(), source.Tech_Estimates.size());
  for (std::size_t n = 0; n < areas; ++n)
    target.Tech_Estimates[n] = std::max(target.Tech_Estimates[n], source.Tech_Estimates[n]);
  const auto sizes = std::min(target.Size_Estimates.size(), source.Size_Estimates.size());
  for (std::size_t n = 0; n < sizes; ++n) target.Size_Estimates[n] += source.Size_Estimates[n];
  target.Systems_Estimate += source.Systems_Estimate;
  target.Colonies_Estimate += source.Colonies_Estimate;
  target.Races_Estimate += source.Races_Estimate;
  target.Population_Estimate += source.Population_Estimate;
  for (std::size_t n = 0; n < target.Economy_Estimates.size(); ++n)
    target.Economy_Estimates[n] += source.Economy_Estimates[n];
}

// A missing empire list gives the same nullptr as an unknown number, so callers need a single
// test.
const TEmpire* Empire_Numbered(int n) {
  return Empire_List ? Empire_List->Get_Empire(n) : nullptr;
}

std::string Knowledge_Text(int entry) {
  return Main_Strings_Text(Sec::Empire_Knowledge, entry);
}

// The values a report shows and the uncertainty it names.
struct TGathered {
  TKnown_Empire Values;
  int Uncertainty = 0;
};

// Both lists grow together, which keeps label n beside value n. Headings and spacer lines pass
// empty text instead of skipping a list.
void Add_Line(TKnowledge_Report& report, const std::string& label, const std::string& value) {
  report.Labels.push_back(label);
  report.Values.push_back(value);
}

// The uncertainty line and an empty line.
TKnowledge_Report Report_Head(const TGathered& gathered) {
  TKnowledge_Report report;
  Add_Line(report, Knowledge_Text(1), Int_To_Text(gathered.Uncertainty) + "%");
  Add_Line(report, "", "");
  return report;
}

// Stands in for the whole report, without the uncertainty line that Report_Head puts first.
TKnowledge_Report Nothing_Known() {
  TKnowledge_Report report;
  Add_Line(report, Knowledge_Text(13), "");
  return report;
}

}  // namespace

TKnowledge_Figures Colony_Figures_Of(const TEmpire& empire, bool use_minister_totals) {
  // The ministers' copy is taken first and replaced by a fresh count unless the caller asked for
  // it. With no system list the count is all zeros.
  TColony_Totals_Rec totals = empire.Get_Ministers().Colony_Totals;
  if (!use_minister_totals)
    totals = System_List ? System_List->Get_Empire_Colony_Totals(empire.Id, false)
                         : TColony_Totals_Rec{};
  return {totals.Systems_With_Colonies, totals.Colonies, totals.Races, totals.Population,
          totals.Production};
}

std::uint16_t TEmpire_Knowledge::Get_Empire_Id() const {
  return m_empire.Id;
}

void TEmpire_Knowledge::Reset() {
  Uncertainty.fill(100);
  Uncertainty[0] = 0;
  Entries.clear();
}

// The owner reference is not copied: the object goes on describing what its own empire knows.
void TEmpire_Knowledge::Assign(const TEmpire_Knowledge& source) {
  Uncertainty = source.Uncertainty;
  Entries = source.Entries;
}

double TEmpire_Knowledge::Random_Factor(int uncertainty) {
  // An uncertainty of 25 draws 75 to 125 and gives 0.75 to 1.25. At 0 the factor is exactly 1, so
  // a blurred entry then differs from the truth just by its rounding and floors.
  return Random_Integer(100 - uncertainty, 100 + uncertainty) / 100.0;
}

void TEmpire_Knowledge::Update_From(const TKnowledge_Figures_Source& figures_of) {
  // Drops the old entries, so pointers obtained from Find_Entry before this call must not be used
  // afterwards.
  Reset();
  const TPolitical_Status& status = m_empire.Get_Political_Status();
  const std::int32_t last_turn = Current_Game_Date - Game_Date_Step;
  // Capped at 24 because Uncertainty has no slot for a higher number.
  const int last = Empire_List ? std::min(Empire_List->Count(), Knowledge_Empire_Count) : 0;
  for (int id = 1; id <= last; ++id) {
    const TEmpire* empire = Empire_Numbered(id);
    // An empire skipped here keeps the 100 set by Reset and gets no entry, which is what makes the
    // reports say that nothing is known.
    if (!empire || !status.Has_Contact_With(Political_Target_Empire, id)) continue;
    const int cap = status.Is_Friendly_To(Political_Target_Empire, id) ? 25 : 50;
    const int reports = m_empire.Get_Event_Log().Count_Kind_10_Entries(empire->Id, last_turn);
    // A friend with 4 reports ends at 25 - 4 = 21; another empire with 60 reports ends at 0, since
    // 50 - 60 is raised to 0.
    const int uncertainty = std::max(std::min<int>(cap, Uncertainty[id]) - reports, 0);
    Uncertainty[id] = static_cast<std::uint16_t>(uncertainty);
    // The true values are copied first and blurred in place, so the stored entry no longer holds
    // them.
    TKnown_Empire entry = Exact_Entry(*empire, figures_of(*empire));
    Blur(entry, uncertainty);
    Entries.push_back(std::move(entry));
  }
}

void TEmpire_Knowledge::Update(bool use_minister_totals) {
  Update_From([use_minister_totals](const TEmpire& empire) {
    return Colony_Figures_Of(empire, use_minister_totals);
  });
}

const TKnown_Empire* TEmpire_Knowledge::Find_Entry(int empire_number) const {
  // Searched by id, since skipped empires make an entry's position differ from its empire number.
  // The returned pointer leads into Entries and lasts until the list is next changed.
  const auto found = std::find_if(Entries.begin(), Entries.end(), [&](const TKnown_Empire& entry) {
    return entry.Known_Empire_Id == empire_number;
  });
  return found == Entries.end() ? nullptr : &*found;
}

namespace {

// What the viewer knows of the subject: its own values exactly, another
// empire's entry, or the members of an alliance summed (tech levels at the
// highest); nothing when the viewer knows nothing of it.
std::optional<TGathered> Gather(const TEmpire_Knowledge& knowledge, const TEmpire& viewer, int kind,
                                int subject, const TKnowledge_Figures_Source& figures_of) {
  // Wrapped in a lambda so that the figures source, which may count over the systems, runs only
  // when the viewer's own values are needed.
  auto exact = [&] { return Exact_Entry(viewer, figures_of(viewer)); };
  if (kind == Knowledge_Subject_Empire) {
    if (subject == viewer.Id) return TGathered{exact(), 0};
    const TKnown_Empire* entry = knowledge.Find_Entry(subject);
    // The range test protects the Uncertainty index on the next line.
    if (!entry || subject < 1 || subject > Knowledge_Empire_Count) return std::nullopt;
    return TGathered{*entry, knowledge.Uncertainty[subject]};
  }
  // Alliance id 0 is refused; otherwise the empires whose Alliance_Id is 0 would be summed as if
  // they were one alliance.
  if (kind != Knowledge_Subject_Alliance || subject == 0) return std::nullopt;
  std::optional<TGathered> sum;
  // The sum runs over the viewer's entries, so a member it has no contact with is missing from the
  // totals. If no entry matches, the sum stays empty and the caller reports nothing known.
  for (const TKnown_Empire& entry : knowledge.Entries) {
    const TEmpire* member = Empire_Numbered(entry.Known_Empire_Id);
    if (!member || member->Get_Politics().Alliance_Id != subject) continue;
    const bool own = member == &viewer;
    const TKnown_Empire values = own ? exact() : entry;
    // The first member is copied instead of merged, which gives Merge lists of the right length to
    // add to.
    if (!sum)
      sum = TGathered{values, 0};
    else
      Merge(sum->Values, values);
    sum->Uncertainty = own ? 0 : knowledge.Uncertainty[entry.Known_Empire_Id];
  }
  return sum;
}

}  // namespace

TKnowledge_Report TEmpire_Knowledge::Get_Report_Lines(
    int kind, int subject, const TKnowledge_Figures_Source& figures_of) const {
  const std::optional<TGathered> gathered = Gather(*this, m_empire, kind, subject, figures_of);
  if (!gathered) return Nothing_Known();
  const TKnown_Empire& values = gathered->Values;
  TKnowledge_Report report = Report_Head(*gathered);
  // The order must match the game texts: entries 2 to 5 label these four counts, and 6 to 10 the
  // five economy values below.
  const std::array<std::int32_t, 4> counts = {values.Systems_Estimate, values.Colonies_Estimate,
                                              values.Races_Estimate, values.Population_Estimate};
  for (std::size_t n = 0; n < counts.size(); ++n)
    Add_Line(report, Knowledge_Text(2 + static_cast<int>(n)), Real_To_Whole_Text(counts[n]));
  Add_Line(report, "", "");
  for (std::size_t n = 0; n < values.Economy_Estimates.size(); ++n)
    Add_Line(report, Knowledge_Text(6 + static_cast<int>(n)),
             Real_To_Whole_Text(values.Economy_Estimates[n]));
  Add_Line(report, "", "");
  Add_Line(report, Knowledge_Text(11), "");
  bool listed = false;
  // A size that the game data lacks, or whose estimate is not above 0, gets no line. If none is
  // listed, text 12 takes their place.
  for (std::size_t n = 0; n < values.Size_Estimates.size(); ++n)
    if (const TVehicle_Size* size = Get_Vehicle_Size(static_cast<int>(n) + 1);
        size && values.Size_Estimates[n] > 0) {
      Add_Line(report, size->Name, Real_To_Whole_Text(values.Size_Estimates[n]));
      listed = true;
    }
  if (!listed) Add_Line(report, Knowledge_Text(12), "");
  return report;
}

TKnowledge_Report TEmpire_Knowledge::Get_Tech_Report_Lines(int kind, int subject) const {
  // The tech report reads nothing but levels, so empty figures spare it a colony count when the
  // viewer's own entry is built.
  const TKnowledge_Figures_Source no_figures = [](const TEmpire&) { return TKnowledge_Figures{}; };
  const std::optional<TGathered> gathered = Gather(*this, m_empire, kind, subject, no_figures);
  if (!gathered) return Nothing_Known();
  TKnowledge_Report report = Report_Head(*gathered);
  Add_Line(report, Knowledge_Text(14), "");
  bool listed = false;
  const std::vector<std::uint16_t>& levels = gathered->Values.Tech_Estimates;
  for (std::size_t n = 0; n < levels.size(); ++n)
    if (const TTech_Area* area = Get_Tech_Area(static_cast<int>(n) + 1); area && levels[n] > 0) {
      Add_Line(report, area->Name, Knowledge_Text(15) + " " + Int_To_Text(levels[n]));
      listed = true;
    }
  if (!listed) Add_Line(report, Knowledge_Text(12), "");
  return report;
}

bool TEmpire_Knowledge::Save(TWriter& writer) const {
  // The count goes first and index 0 is left out; Load reads in the same order.
  Stream_Write_Word(writer, Knowledge_Empire_Count);
  for (int n = 1; n <= Knowledge_Empire_Count; ++n) Stream_Write_Word(writer, Uncertainty[n]);
  return true;
}

bool TEmpire_Knowledge::Load(TReader& reader) {
  // Done before the version tests, so a file older than 0.79 leaves every uncertainty at 100. The
  // entries stay empty until the next update, as they are not stored.
  Reset();
  if (!File_Version_At_Least("0.79")) return true;
  // Files from 0.79 up to 0.82 hold the 24 words with no count before them; reading one there
  // would swallow the first uncertainty.
  const int count = File_Version_At_Least("0.82")
                        ? Read_Word_Count(reader, Knowledge_Empire_Count, 2)
                        : Knowledge_Empire_Count;
  for (int n = 1; n <= count; ++n) Uncertainty[n] = Stream_Read_Word(reader);
  return true;
}
