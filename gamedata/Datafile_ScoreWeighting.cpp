/*
 * Holds the weights of the empire score, reads them from a data file and computes the score as a
 * weighted sum. A load puts a new all-zero object in Score_Weighting and hands it to the loader,
 * which fills it key by key. Compute_Score takes its weighting as an argument and does not touch
 * the global one.
 */
#include "gamedata/Datafile_ScoreWeighting.h"

#include <utility>

#include "core/Lists_Value_List.h"
#include "core/Path_Settings.h"
#include "gamedata/Datafile_Record_Table.h"

std::unique_ptr<TScore_Weighting> Score_Weighting;

namespace {

// The weights in the order their terms are added.
constexpr std::array<int, Score_Weight_Count> Term_Order = {
    24, 25, 26, 27, 21, 22, 23, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 2,
    3,  4,  5,  6,  7,  8,  9,  10, 11, 16, 17, 18, 19, 15, 14, 20, 12, 13, 43, 42, 1};

// Runs before the array access in both accessors, so a wrong index throws instead of reaching
// outside the array.
void Check_Weight_Index(int i) {
  if (i < 1 || i > Score_Weight_Count)
    throw EListError(Sec::Lists_SingleList, Section_Text(Sec::Lists_SingleList, 1));
}

}  // namespace

void TScore_Weighting::Set_Weight(int i, double value) {
  Check_Weight_Index(i);
  m_weights[static_cast<std::size_t>(i) - 1] = value;
}

double TScore_Weighting::Get_Weight(int i) const {
  Check_Weight_Index(i);
  return m_weights[static_cast<std::size_t>(i) - 1];
}

// Floating-point sums depend on the order of addition, so reordering Term_Order can change the
// last digits of a score. The table must name each weight once: a repeated number would count
// twice, an omitted one not at all. Quantities are indexed by i itself, while the weights are
// stored at i - 1.
double Compute_Score(const TScore_Weighting& weighting, const TScore_Quantities& quantities) {
  double score = 0;
  for (int i : Term_Order)
    score += weighting.Get_Weight(i) * quantities.Quantity[static_cast<std::size_t>(i)];
  return score;
}

// Entry 1 of the section is the title for errors, so keys start one later: weight 1 uses entry 2,
// weight 43 entry 44.
std::string Get_Score_Weight_Key(int i) {
  if (i < 1 || i > Score_Weight_Count) return {};
  return Section_Text(Sec::Datafile_ScoreWeighting, i + 1);
}

TScore_Weighting_Data_File_Loader::TScore_Weighting_Data_File_Loader(std::string file_name,
                                                                     TScore_Weighting& weighting)
    : TData_File_Loader(std::move(file_name)), f_weighting(weighting) {}

// The record number is ignored: a further record writes into the same weights. A weight whose key
// is missing keeps its value, 0 after a fresh load.
void TScore_Weighting_Data_File_Loader::Read_Record(int) {
  std::string value;
  for (int i = 1; i <= Score_Weight_Count; ++i)
    if (Get_Field(Get_Score_Weight_Key(i), value, true))
      f_weighting.Set_Weight(i, Value_To_Real(value));
}

bool Load_Score_Weighting_File(const std::string& path, std::vector<std::string>* errors) {
  // The old weights are destroyed before reading starts. After a failed load the new object stays,
  // with the weights that could be read and 0 for the rest.
  Score_Weighting = std::make_unique<TScore_Weighting>();
  return Run_Data_File_Loader<TScore_Weighting_Data_File_Loader>(path, Sec::Datafile_ScoreWeighting,
                                                                 1, errors, *Score_Weighting);
}

bool Load_Score_Weighting() {
  return Load_Score_Weighting_File(Path_Settings ? Path_Settings->Get_Score_Weighting_File()
                                                 : std::string());
}

void Free_Score_Weighting() {
  Score_Weighting.reset();
}
