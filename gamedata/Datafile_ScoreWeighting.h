#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "rules/Datafile_Base_Loader.h"

inline constexpr int Score_Weight_Count = 43;

// The 43 weights of the empire score ("ScoreWeighting.txt"), all 0 until read.
class TScore_Weighting {
 public:
  // i in 1..43; any other i raises EListError (a fault of the caller).
  void Set_Weight(int i, double value);
  double Get_Weight(int i) const;

 private:
  std::array<double, Score_Weight_Count> m_weights{};
};

// What the score counts: Quantity[i] is the amount that weight i multiplies
// (counts as doubles; the "added once for each" terms as their counts).
struct TScore_Quantities {
  std::array<double, Score_Weight_Count + 1> Quantity{};  // index 0 unused
};

// The score: weight times quantity, added in the fixed order of the terms.
double Compute_Score(const TScore_Weighting& weighting, const TScore_Quantities& quantities);

extern std::unique_ptr<TScore_Weighting> Score_Weighting;

bool Load_Score_Weighting();
bool Load_Score_Weighting_File(const std::string& path, std::vector<std::string>* errors = nullptr);
void Free_Score_Weighting();
// The key of weight i (1..43); empty otherwise.
std::string Get_Score_Weight_Key(int i);

class TScore_Weighting_Data_File_Loader : public TData_File_Loader {
 public:
  TScore_Weighting_Data_File_Loader(std::string file_name, TScore_Weighting& weighting);

 protected:
  void Read_Record(int record_number) override;

 private:
  TScore_Weighting& f_weighting;
};
