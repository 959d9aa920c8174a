/*
 * Keeps a numbered table of fonts read from a data file. Load_Main_Fonts_File creates or clears
 * the global table and lends it to the loader, whose Read_Record appends a font for each record
 * that names a font file. Font numbers therefore follow the accepted records and can differ from
 * the record numbers in the file.
 */
#include "gamedata/Datafile_MainFonts.h"

#include <algorithm>

#include "core/GameStringUtilities.h"
#include "core/Path_Settings.h"
#include "gamedata/Datafile_Record_Table.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/GeneralReports.h"

std::unique_ptr<TDatafile_Main_Fonts> Main_Fonts;

namespace {

constexpr char Report_Title[] = "Main Fonts Data File";
constexpr char Unnamed_Record[] = "Main";

}  // namespace

void TDatafile_Main_Fonts::Clear() {
  f_count = 0;
  f_fonts.clear();
  f_fonts.shrink_to_fit();
}

void TDatafile_Main_Fonts::Add_Font(const std::string& file_name, const std::string& face_name,
                                    std::uint32_t colour, bool italic, bool bold,
                                    std::int32_t size) {
  // Storage grows in steps of 50 plus the unused element 0: the first font makes 51 elements, a
  // capacity of 50, and the 51st font makes 101.
  if (f_count + 1 > Get_Capacity()) f_fonts.resize(Get_Capacity() + Capacity_Step + 1u);
  // The record is filled by position and takes bold before italic, while the parameters come the
  // other way round; swapping them would still compile.
  f_fonts[static_cast<std::size_t>(++f_count)] =
      TMain_Font_Rec{file_name, face_name, size, bold, italic, colour};
}

TMain_Font_Rec TDatafile_Main_Fonts::Get_Font(int n) const {
  if (n < 1 || n > f_count) return {};
  return f_fonts[static_cast<std::size_t>(n)];
}

void TDatafile_Main_Fonts::Get_Font_Files(std::vector<std::string>& list) const {
  list.clear();
  for (int n = 1; n <= f_count; ++n) {
    const std::string& name = f_fonts[static_cast<std::size_t>(n)].File_Name;
    // The list is sorted at every step, so the search finds either the equal name or the place to
    // insert. "B.ttf", "a.ttf", "b.TTF" give "a.ttf", "B.ttf": the first spelling is kept.
    const auto place = std::lower_bound(
        list.begin(), list.end(), name,
        [](const std::string& a, const std::string& b) { return Compare_Text_No_Case(a, b) < 0; });
    if (place == list.end() || Compare_Text_No_Case(*place, name) != 0) list.insert(place, name);
  }
}

TMain_Font_Rec Default_Main_Font() {
  // All three colour bytes are 255, which is white in either byte order.
  return TMain_Font_Rec{"DejaVuSans.ttf", "DejaVu Sans", -10, false, false, 0x00FFFFFF};
}

TDatafile_Main_Fonts_Data_File_Loader::TDatafile_Main_Fonts_Data_File_Loader(
    std::string file_name, TDatafile_Main_Fonts& fonts)
    : TData_File_Loader(std::move(file_name)), f_fonts(fonts) {}

void TDatafile_Main_Fonts_Data_File_Loader::Read_Record(int) {
  const int section = Sec::Datafile_MainFonts;
  // A stand-by name, so that a record without a file name still has one.
  Set_Record_Name(Unnamed_Record);
  std::string file_name;
  if (Get_Field(section, 1, file_name)) Set_Record_Name(file_name);
  std::string face_name;
  Get_Field(section, 2, face_name);
  std::string value;
  // A missing size counts as 0. One outside the range is set to 0 as well, and the font is still
  // added.
  std::int32_t size = Get_Field(section, 3, value) ? Value_To_Integer(value) : 0;
  // A character height (positive) or a cell height (negative), in pixels.
  if (!Count_In_Range(*this, size, value, Section_Text(section, 3), Largest_Data_File_Count,
                      -Largest_Data_File_Count))
    size = 0;
  const bool bold = Get_Field(section, 4, value) && Value_To_Boolean(value);
  const bool italic = Get_Field(section, 5, value) && Value_To_Boolean(value);
  const std::uint32_t colour = Get_Field(section, 6, value) ? Value_To_Color(value) : 0;
  // Fields of a record without a file name are still converted and checked, but the record takes
  // no font number.
  if (!file_name.empty()) f_fonts.Add_Font(file_name, face_name, colour, italic, bold, size);
}

bool Load_Main_Fonts_File(const std::string& path) {
  if (!Main_Fonts) Main_Fonts = std::make_unique<TDatafile_Main_Fonts>();
  Main_Fonts->Clear();
  // The loader holds a reference to the table, so Main_Fonts must not be freed or replaced while
  // it runs.
  TDatafile_Main_Fonts_Data_File_Loader loader(path, *Main_Fonts);
  loader.Load();
  if (loader.Get_Error_List().empty()) return true;
  Show_Data_File_Errors(loader.Get_Error_List(), Report_Title, path);
  return false;
}

bool Load_Main_Fonts() {
  // Path_Settings must exist before this call.
  return Load_Main_Fonts_File(Path_Settings->Get_Main_Fonts_File());
}

void Free_Main_Fonts() {
  Main_Fonts.reset();
}
