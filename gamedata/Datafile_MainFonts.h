#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rules/Datafile_Base_Loader.h"

// One font the game draws text in: a font file of "fonts\", the face it
// provides, the character height in pixels, style and text colour.
struct TMain_Font_Rec {
  std::string File_Name;
  std::string Face_Name;
  std::int32_t Size = 0;
  bool Bold = false;
  bool Italic = false;
  std::uint32_t Colour = 0;  // Windows colour value: red in the low byte
};

// The numbered fonts of "MainFonts.txt", addressed 1..count.
class TDatafile_Main_Fonts {
 public:
  static constexpr int Capacity_Step = 50;

  void Clear();
  void Add_Font(const std::string& file_name, const std::string& face_name, std::uint32_t colour,
                bool italic, bool bold, std::int32_t size);
  // A copy of font n; the empty record outside 1..count.
  TMain_Font_Rec Get_Font(int n) const;
  int Get_Count() const { return f_count; }
  int Get_Capacity() const { return static_cast<int>(f_fonts.size()) - (f_fonts.empty() ? 0 : 1); }
  // Every file name once, sorted without regard to letter case; the list is emptied first.
  void Get_Font_Files(std::vector<std::string>& list) const;

 private:
  int f_count = 0;
  std::vector<TMain_Font_Rec> f_fonts;  // element 0 unused
};

extern std::unique_ptr<TDatafile_Main_Fonts> Main_Fonts;

// The record drawing falls back on when there is no fonts table.
TMain_Font_Rec Default_Main_Font();

// Empties the table (creating it when needed) and reads the file; errors are
// shown and make the answer false, the fonts read so far stay.
bool Load_Main_Fonts();
bool Load_Main_Fonts_File(const std::string& path);
void Free_Main_Fonts();

class TDatafile_Main_Fonts_Data_File_Loader : public TData_File_Loader {
 public:
  TDatafile_Main_Fonts_Data_File_Loader(std::string file_name, TDatafile_Main_Fonts& fonts);

 protected:
  void Read_Record(int record_number) override;

 private:
  TDatafile_Main_Fonts& f_fonts;
};
