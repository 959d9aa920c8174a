#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rules/Datafile_Base_Loader.h"

// An animated sprite cut frame by frame from a picture in "pictures\effects\".
struct TBitmap_Effect {
  std::uint16_t Number = 0;  // position in the list, set when added
  std::uint8_t Group = 0;
  std::uint16_t Texture_Slot = 0;
  std::string First_Text;
  std::string Type;
  std::string Name;
  std::string Bitmap_File;
  std::string Sound_File;
  float Width = 0;
  float Height = 0;
  std::uint8_t Source_Blend = 0;
  std::uint8_t Destination_Blend = 0;
  std::int32_t Frame_Time = 50;  // milliseconds per frame
  // Per frame: texture start x, start y, end x, end y.
  std::vector<std::array<float, 4>> Frames;

  int Frame_Count() const { return static_cast<int>(Frames.size()); }
};

// Every bitmap effect in use, 1..Count(); each remembers the group it was
// loaded with so that a group can be removed again.
class TBitmap_Effect_List {
 public:
  void Add(std::unique_ptr<TBitmap_Effect> effect);
  int Count() const { return static_cast<int>(m_effects.size()); }
  // nullptr for 0 or beyond the count.
  TBitmap_Effect* Get_Effect(int n) const;
  void Remove_Group(std::uint8_t group);

 private:
  std::vector<std::unique_ptr<TBitmap_Effect>> m_effects;
};

extern std::unique_ptr<TBitmap_Effect_List> Bitmap_Effect_List;

// Reads a bitmap-effect file as the given group; without append (or with no
// list yet) the list starts empty. With errors shows them and answers false.
bool Load_Bitmap_Effects(std::uint8_t group, bool append, const std::string& path,
                         std::vector<std::string>* errors = nullptr);
// Group 1 from "BitmapEffects_System.txt".
bool Load_System_Bitmap_Effects();
// True when a list existed.
bool Free_Bitmap_Effects();
void Free_Bitmap_Effects_Of_Group(std::uint8_t group);
// The last effect of that name (letter case ignored); 0 when none.
int Find_Bitmap_Effect(const std::string& name);
// One of the effects of that type drawn at random; 0 when none.
int Get_Random_Bitmap_Effect(const std::string& type);

class TBitmap_Effect_Data_File_Loader : public TData_File_Loader {
 public:
  TBitmap_Effect_Data_File_Loader(std::string file_name, TBitmap_Effect_List& list,
                                  std::uint8_t group);

 protected:
  void Read_Record(int record_number) override;

 private:
  std::uint8_t m_Blend(int entry);

  TBitmap_Effect_List& f_list;
  std::uint8_t f_group;
};
