/*
 * Reads model class records from a data file into a list that owns them. Load_From_File empties
 * the list, stores the ship set names and runs the loader with the list; Read_Record then builds
 * one class from plain fields, points, collection and bitmap effects, and hands it to the list as
 * its last step. Field keys are texts of one section, chosen by entry number; keys of repeated
 * items have the item's number put in place of a placeholder. A missing field mostly leaves 0,
 * false or empty text.
 */
#include "gamedata/Datafile_XFiles.h"

#include <utility>

#include "core/Global.h"
#include "core/Path_Settings.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_Record_Table.h"
#include "platform/Game_Files.h"

std::unique_ptr<TClass_XFile_List> Model_Class_List;

namespace {

// Entry numbers of the placeholder texts that m_Item_Key replaces; points, collection names and
// effects have one each.
constexpr int Point_Placeholder = 30;
constexpr int Name_Placeholder = 50;
constexpr int Effect_Placeholder = 82;

std::string XFile_Text(int entry) {
  return Section_Text(Sec::Datafile_XFiles, entry);
}

// A random range: the bracketed pair, or the single number as both ends.
void Range_Of(const std::string& value, float& low, float& high) {
  if (Value_To_Random_Range(value, low, high)) return;
  low = high = Value_To_Single(value);
}

// A firing arc in tenths of a degree; a value outside 0..65535 ends the load.
std::uint16_t Arc_Value(const std::string& value) {
  const double tenths = static_cast<double>(Value_To_Single(value)) * 10.0;
  // The cast cuts toward zero, so the limits are open: -0.05 degrees gives -0.5 tenths and is
  // stored as 0, and 6553.5 gives 65535, the highest value that fits. Written as a negated test,
  // so that a NaN, which fails both comparisons, is refused too.
  if (!(tenths > -1.0 && tenths < 65536.0)) throw EConvert_Error(value);
  return static_cast<std::uint16_t>(static_cast<std::int32_t>(tenths));
}

// The value is trimmed and lower-cased before it is looked up among names 1 to 13, so outer blanks
// and letter case make no difference.
std::uint8_t Blend_Of(const std::string& value) {
  return static_cast<std::uint8_t>(
      Enumeration_Value_Of(Lower_Case_Text(Trim_Text(value)), 1, 13, Blend_Mode_Name));
}

}  // namespace

// ---- List ----

void TClass_XFile_List::Clear() {
  Ship_Set_Name.clear();
  Ship_Set_Folder.clear();
  // Destroys the classes, so pointers given out by Get_Class and Find_Class end here.
  m_classes.clear();
}

void TClass_XFile_List::Add(std::unique_ptr<TClass_XFile> model_class) {
  m_classes.push_back(std::move(model_class));
}

const TClass_XFile* TClass_XFile_List::Get_Class(int n) const {
  // n is the place in the order of adding, with 1 at index 0; the Number stored in the class is
  // not looked at.
  return n >= 1 && n <= Count() ? m_classes[static_cast<std::size_t>(n) - 1].get() : nullptr;
}

const TClass_XFile* TClass_XFile_List::Find_Class(const std::string& name) const {
  const TClass_XFile* found = nullptr;
  // Runs to the end instead of stopping at a match, so that a later class replaces an earlier one
  // of the same name.
  for (const auto& model_class : m_classes)
    if (Compare_Text_No_Case(model_class->Name, name) == 0) found = model_class.get();
  return found;
}

bool TClass_XFile_List::Load_From_File(const std::string& path, const std::string& ship_set_name,
                                       const std::string& ship_set_folder,
                                       std::vector<std::string>* errors) {
  Clear();
  // Both names are set after Clear, which would empty them, and before the loader runs, because
  // Read_Record copies them into each class.
  Ship_Set_Name = ship_set_name;
  Ship_Set_Folder = ship_set_folder;
  return Run_Data_File_Loader<TClass_XFile_Data_File_Loader>(path, Sec::Datafile_XFiles, 1, errors,
                                                             *this);
}

bool Load_Stellar_Model_Classes() {
  // The list object is reused by later loads; only its classes are replaced, so a pointer to the
  // list itself stays good.
  if (!Model_Class_List) Model_Class_List = std::make_unique<TClass_XFile_List>();
  return Model_Class_List->Load_From_File(
      Path_Settings ? Path_Settings->Get_XFile_Classes_Stellar_File() : std::string(), {}, {});
}

// ---- Loader ----

TClass_XFile_Data_File_Loader::TClass_XFile_Data_File_Loader(std::string file_name,
                                                             TClass_XFile_List& list)
    : TData_File_Loader(std::move(file_name)), f_list(list) {}

std::string TClass_XFile_Data_File_Loader::m_File_Name(int entry, bool report) {
  std::string name = m_Text(entry, report);
  // An empty name skips the path check, so an optional file that is left out, such as the
  // transparent texture, adds no error about its path.
  if (name.empty() || Game_Files::Is_Safe_Relative_Path(name)) return name;
  Add_Invalid_Value_Error_With_Detail(name, XFile_Text(entry), XFile_Text(83));
  return {};
}

std::string TClass_XFile_Data_File_Loader::m_Text(int entry, bool report) {
  std::string value;
  Get_Field(Sec::Datafile_XFiles, entry, value, report);
  return Value_To_String(value);
}

float TClass_XFile_Data_File_Loader::m_Single(int entry, bool report) {
  std::string value;
  return Get_Field(Sec::Datafile_XFiles, entry, value, report) ? Value_To_Single(value) : 0;
}

int TClass_XFile_Data_File_Loader::m_Count(int entry) {
  std::string value;
  if (!Get_Field(Sec::Datafile_XFiles, entry, value, false)) return 0;
  return Value_To_Count(*this, value, XFile_Text(entry));
}

std::uint32_t TClass_XFile_Data_File_Loader::m_Color(int entry) {
  std::string value;
  return Get_Field(Sec::Datafile_XFiles, entry, value, false) ? Value_To_DX_Color(value) : 0;
}

TModel_Vector TClass_XFile_Data_File_Loader::m_Vector(int x, int y, int z, bool report) {
  // A braced list is evaluated from left to right, so the fields are read in the order X, Y, Z.
  return {m_Single(x, report), m_Single(y, report), m_Single(z, report)};
}

std::string TClass_XFile_Data_File_Loader::m_Item_Key(int entry, int placeholder_entry, int n) {
  // The number goes in as plain decimal without padding: item 12 puts "12" where the placeholder
  // stands in the key.
  return Replace_Placeholder(XFile_Text(entry), XFile_Text(placeholder_entry), std::to_string(n));
}

float TClass_XFile_Data_File_Loader::m_Item_Single(int entry, int placeholder_entry, int n,
                                                   bool report) {
  std::string value;
  return Get_Field(m_Item_Key(entry, placeholder_entry, n), value, report) ? Value_To_Single(value)
                                                                           : 0;
}

// Each of the three lists is led by its own count, and a missing count leaves that list without
// items from the file. A point is added even when some of its fields are missing; those keep 0, so
// the list is as long as the count says.
void TClass_XFile_Data_File_Loader::m_Read_Points(TClass_XFile& c) {
  std::string value;
  const auto item = [&](int entry, int n) {
    return m_Item_Single(entry, Point_Placeholder, n, true);
  };
  const int firing = m_Count(29);
  for (int n = 1; n <= firing; ++n) {
    TModel_Firing_Point point;
    point.Position = {item(31, n), item(32, n), item(33, n)};
    if (Get_Field(m_Item_Key(34, Point_Placeholder, n), value, true))
      point.Arc_Start = Arc_Value(value);
    if (Get_Field(m_Item_Key(35, Point_Placeholder, n), value, true))
      point.Arc_End = Arc_Value(value);
    c.Firing_Points.push_back(point);
  }
  const int engines = m_Count(36);
  for (int n = 1; n <= engines; ++n) {
    TModel_Engine_Point point;
    point.Position = {item(76, n), item(77, n), item(78, n)};
    point.Glow_Offset = {item(38, n), item(39, n), item(40, n)};
    if (Get_Field(m_Item_Key(41, Point_Placeholder, n), value, true))
      point.Glow_Color = Value_To_DX_Color(value);
    point.Glow_Radius = item(42, n);
    c.Engine_Points.push_back(point);
  }
  const int lights = m_Count(43);
  for (int n = 1; n <= lights; ++n)
    c.Light_Points.push_back({item(79, n), item(80, n), item(81, n)});
  // The extra point has position 0, 0, 0 and both arc ends 0. It is added last, so the points from
  // the file keep their indexes, and a class without firing points gets it too.
  if (Game_Settings && Game_Settings->Center_Firing_Point_For_All)
    c.Firing_Points.push_back(TModel_Firing_Point{});
}

// A collection is optional: a missing field is not reported here and leaves the amounts at 0, the
// random selection off and the name list empty.
void TClass_XFile_Data_File_Loader::m_Read_Collection(TClass_XFile& c) {
  std::string value;
  c.Row_Width = m_Single(75, false);
  c.Collection_Radius = m_Single(45, false);
  if (Get_Field(Sec::Datafile_XFiles, 46, value, false))
    c.Collection_Random_Selection = Value_To_Boolean(value);
  c.Collection_Min_Amount = static_cast<std::uint16_t>(m_Count(47));
  c.Collection_Max_Amount = static_cast<std::uint16_t>(m_Count(48));
  const int names = m_Count(49);
  for (int n = 1; n <= names; ++n) {
    Get_Field(m_Item_Key(51, Name_Placeholder, n), value, false);
    c.Collection_Names.push_back(Value_To_String(value));
  }
}

void TClass_XFile_Data_File_Loader::m_Read_Effects(TClass_XFile& c) {
  std::string value;
  const int effects = m_Count(52);
  for (int n = 1; n <= effects; ++n) {
    // The effect is added first and filled in place. The reference holds because nothing else is
    // added to the vector before the next round.
    TClass_XFile_Bitmap_Effect& e = c.Bitmap_Effects.emplace_back();
    const auto field = [&](int entry) {
      // All fields share one string; clearing it keeps the text of the field before from being
      // taken for this one.
      value.clear();
      return Get_Field(m_Item_Key(entry, Effect_Placeholder, n), value, false);
    };
    // x is the first of three entries in a row, one for each axis: range(58, ...) reads 58, 59 and
    // 60 into X, Y and Z. A single number sets both ends, and a missing axis leaves both at 0.
    const auto range = [&](int x, TModel_Vector& low, TModel_Vector& high) {
      float* lows[] = {&low.X, &low.Y, &low.Z};
      float* highs[] = {&high.X, &high.Y, &high.Z};
      for (int i = 0; i < 3; ++i)
        if (field(x + i)) Range_Of(value, *lows[i], *highs[i]);
    };
    if (field(53)) e.Effect_Name = Value_To_String(value);
    if (field(54))
      e.Size = Compare_Text_No_Case(Lower_Case_Text(value), XFile_Text(55)) == 0
                   ? 0
                   : Value_To_Single(value);
    if (field(56))
      e.Duplicate_Count = static_cast<std::uint16_t>(
          Value_To_Count(*this, value, m_Item_Key(56, Effect_Placeholder, n)));
    if (field(57)) e.Frame_Change_Rate = Value_To_Single(value);
    range(58, e.Offset_Low, e.Offset_High);
    range(61, e.Rotation_Low, e.Rotation_High);
    range(64, e.Rotation_Centre_Low, e.Rotation_Centre_High);
    if (field(67)) e.Use_Lighting = Value_To_Boolean(value);
    if (field(72)) e.Source_Blend = Blend_Of(value);
    if (field(73)) e.Destination_Blend = Blend_Of(value);
    if (field(68)) e.Brightness_Change_Rate = Value_To_Single(value);
    if (field(69)) e.Random_Brightness_Start = Value_To_Boolean(value);
    if (field(70)) e.Starting_Brightness = Value_To_DX_Color(value);
    if (field(71)) e.Ending_Brightness = Value_To_DX_Color(value);
    if (field(74)) e.Last_Flag = Value_To_Boolean(value);
  }
}

void TClass_XFile_Data_File_Loader::Read_Record(int n) {
  // The number is kept in 16 bits; without this check record 65536 would be stored as 0.
  if (n > 65535) throw EConvert_Error(std::to_string(n));
  // Held locally until the record is complete: when a conversion throws, as Arc_Value can, the
  // half-read class is freed and does not reach the list.
  auto c = std::make_unique<TClass_XFile>();
  c->Number = static_cast<std::uint16_t>(n);
  c->Name = m_Text(2, true);
  Set_Record_Name(c->Name);
  c->Model_File = m_File_Name(3, true);
  c->Override_Texture = m_File_Name(4, true);
  c->Transparent_Texture = m_File_Name(5, false);
  c->Base_Model_Radius = m_Single(6, true);
  // A missing component of these three vectors reads as 0 without a report, and that holds for the
  // scale as well.
  c->Starting_Rotation = m_Vector(7, 8, 9, false);
  c->Starting_Scale = m_Vector(10, 11, 12, false);
  c->Starting_Position_Offset = m_Vector(13, 14, 15, false);
  std::string value;
  // The pointers let one loop fill the three axes: i = 1 reads entry 17 into the Y ends.
  float* lows[] = {&c->Continual_Rotation_Low.X, &c->Continual_Rotation_Low.Y,
                   &c->Continual_Rotation_Low.Z};
  float* highs[] = {&c->Continual_Rotation_High.X, &c->Continual_Rotation_High.Y,
                    &c->Continual_Rotation_High.Z};
  for (int i = 0; i < 3; ++i)
    if (Get_Field(Sec::Datafile_XFiles, 16 + i, value, false)) Range_Of(value, *lows[i], *highs[i]);
  if (Get_Field(Sec::Datafile_XFiles, 19, value, false))
    Range_Of(value, c->Continual_Rotation_Speed_Low, c->Continual_Rotation_Speed_High);
  c->Brightness_Offset = m_Color(20);
  c->Star_Glow_Color = m_Color(21);
  c->Firing_Flash_Color = m_Color(22);
  c->Explosion_Effect = m_Text(23, false);
  c->Explosion_Centre_Color = m_Color(24);
  c->Explosion_Radius = m_Single(25, false);
  c->Light_Point_Effect = m_Text(26, false);
  c->Engine_Glow_Effect = m_Text(27, false);
  c->Firing_Flare_Effect = m_Text(28, false);
  m_Read_Points(*c);
  m_Read_Collection(*c);
  m_Read_Effects(*c);
  // The ship set names come from the list and not from the record, so all classes of one load
  // carry the same pair.
  c->Ship_Set_Name = f_list.Ship_Set_Name;
  c->Ship_Set_Folder = f_list.Ship_Set_Folder;
  // Ownership passes to the list here and c is null afterwards, so any further field has to be
  // filled in above.
  f_list.Add(std::move(c));
}
