/*
 * Reads the ground surface data file into the global Ground_Surface_Details and answers the
 * scene's questions about it: which surface type fits a planet, which road tile fits a set of
 * directions, and random names, counts and buildings. Loading creates a fresh object and runs the
 * loader, whose Read_Record clears it and reads the general fields, roads, buildings, texture
 * lists and surface types in turn. Field names come from entries of Main_Strings, with
 * placeholders replaced by item numbers. Textures are loaded separately and on request, so the
 * road tiles have no slots until Load_Road_Textures has run.
 */
#include "gamedata/Datafile_GroundSurfaceDetails.h"

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Host_Interface.h"
#include "core/Path_Settings.h"
#include "gamedata/Datafile_AtmosphereTypes.h"
#include "gamedata/Datafile_PlanetPhysicalTypes.h"
#include "gamedata/Datafile_Record_Table.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Datafile_Record_Fields.h"
#include "rules/GeneralReports.h"

std::unique_ptr<TGround_Surface_Details> Ground_Surface_Details;

namespace {

// Texture kind of the ground textures in the texture cache.
constexpr int Ground_Texture_Kind = 2;

constexpr int Section = Sec::Datafile_GroundSurfaceDetails;
// The placeholder of the surface type's number in the keys of a surface type.
constexpr int Surface_Placeholder = 2;

// Main_Strings is used without a check, so it has to be loaded before a lookup or a load runs.
const std::string& Surface_Text(int entry) {
  return Main_Strings->Get_Text(Section, entry);
}

thread_local TTable_Keys Plain_Keys = TTable_Keys::Of_Section(Section);
thread_local TNumbered_Keys Numbered_Keys(Section);

const TData_File_Key& Plain_Key(int entry) {
  return Plain_Keys.Get(entry);
}

// Entry's text with the placeholder of placeholder_entry replaced by i.
const TData_File_Key& Key(int entry, int placeholder_entry, int32_t i) {
  return Numbered_Keys.Get(entry, placeholder_entry, i);
}

// The keys of the entries of a surface type's nested list: the entry's text
// with the surface type's number in place and the inner placeholder replaced
// by the entry's number; one key list per surface type.
class TNested_Keys {
 public:
  TNested_Keys(int entry, int inner_placeholder_entry)
      : m_entry(entry), m_inner_placeholder_entry(inner_placeholder_entry) {}

  // Entry j of surface type i's list.
  const TData_File_Key& Get(int32_t i, int32_t j) {
    // The list is indexed by the surface type's number itself, so asking for type 3 first builds
    // lists 0 to 3, and list 0 merely keeps the numbers aligned. Growing the vector can move the
    // lists, which is why callers use the returned key at once.
    const auto place = static_cast<std::size_t>(i);
    while (m_by_type.size() <= place) m_by_type.push_back(m_Keys_Of(m_by_type.size()));
    return m_by_type[place].Get(j);
  }

 private:
  TTable_Keys m_Keys_Of(std::size_t type) const {
    // The three entries arrive as texts[0] to texts[2]: the pattern, the surface type's
    // placeholder and the inner one. For type 2 and entry 3 the first replacement puts in 2, the
    // second puts 3 into that result. The lambda captures type by value because it is kept after
    // this method returns.
    return TTable_Keys(Section, {m_entry, Surface_Placeholder, m_inner_placeholder_entry},
                       [type](int j, const std::vector<std::string>& texts) {
                         const std::string outer = Replace_Placeholder(
                             texts[0], texts[1], Int_To_Text(static_cast<int32_t>(type)));
                         return Replace_Placeholder(outer, texts[2], Int_To_Text(j));
                       });
  }

  int m_entry;
  int m_inner_placeholder_entry;
  std::vector<TTable_Keys> m_by_type;  // by surface type number
};

// Each thread has its own key lists, so they can grow on demand without a lock.
thread_local TNested_Keys Name_Keys(12, 11);
thread_local TNested_Keys Texture_Keys(17, 16);

// Gives 0 without asking the host when no path is found for the file; callers take 0 as no
// texture.
int32_t Load_Texture(const std::string& file) {
  const std::string path = Path_Settings->Get_Model_Picture(file);
  return path.empty() ? 0 : Host().Load_Texture(path, Ground_Texture_Kind, false);
}

}  // namespace

// Turns the 1-based number into a 0-based index, so n = 1 gives element 0. The pointer goes into
// the vector and is valid only until Surface_Types is cleared or resized. The other methods that
// take a type number rely on the null result for their range check.
const TGroundSurfaceType* TGround_Surface_Details::Get_Surface_Type(int32_t n) const {
  return n >= 1 && n <= Surface_Type_Count() ? &Surface_Types[static_cast<std::size_t>(n - 1)]
                                             : nullptr;
}

void TGround_Surface_Details::Clear() {
  Default_Texture.clear();
  Colour = 0;
  Building_Types.clear();
  First_Textures.clear();
  Second_Textures.clear();
  Surface_Types.clear();
  Road_Textures.clear();
}

void TGround_Surface_Details::Set_Surface_Type_Count(int32_t n) {
  // Clearing first makes the resize build every element anew, so no names or textures of earlier
  // types remain. A count of 0 or less leaves the list empty.
  Surface_Types.clear();
  if (n > 0) Surface_Types.resize(static_cast<std::size_t>(n));
}

void TGround_Surface_Details::Add_Building_Type(const std::string& first, const std::string& second,
                                                int32_t number, const std::string& third) {
  // The braces follow the member order of TGroundSurfaceBuildingType, where the number comes last,
  // unlike in the parameter list.
  Building_Types.push_back({first, second, third, number});
}

void TGround_Surface_Details::Add_First_Texture(const std::string& file) {
  First_Textures.push_back(file);
}

void TGround_Surface_Details::Add_Second_Texture(const std::string& file) {
  Second_Textures.push_back(file);
}

// File order decides between several matches: if type 1 has the wildcard and type 2 names the
// wanted kind for the same pairing, type 1 is returned. A specific kind therefore has to stand
// before the wildcard in the file.
int32_t TGround_Surface_Details::Find_Surface_Type(int32_t physical_type, int32_t atmosphere,
                                                   const std::string& kind) const {
  const std::string wildcard = Surface_Text(19);
  for (int32_t n = 1; n <= Surface_Type_Count(); ++n) {
    const TGroundSurfaceType& t = *Get_Surface_Type(n);
    if (t.Physical_Type != physical_type || t.Atmosphere != atmosphere) continue;
    if (Compare_Text_No_Case(t.Kind, wildcard) == 0 || Compare_Text_No_Case(t.Kind, kind) == 0)
      return n;
  }
  return 0;
}

int32_t TGround_Surface_Details::Get_First_Count(int32_t n) const {
  const TGroundSurfaceType* t = Get_Surface_Type(n);
  return t ? Random_Integer(t->First_Count_Low, t->First_Count_High) : 0;
}

int32_t TGround_Surface_Details::Get_Second_Count(int32_t n) const {
  const TGroundSurfaceType* t = Get_Surface_Type(n);
  return t ? Random_Integer(t->Second_Count_Low, t->Second_Count_High) : 0;
}

std::string TGround_Surface_Details::Get_Random_Name(int32_t n) const {
  const TGroundSurfaceType* t = Get_Surface_Type(n);
  // An empty list has to be caught here, since the draw below would otherwise run from 1 to 0.
  if (!t || t->Names.empty()) return {};
  // The draw is 1-based like the type numbers: with three names, a draw of 3 gives index 2.
  const int32_t k = Random_Integer(1, static_cast<int32_t>(t->Names.size()));
  return t->Names[static_cast<std::size_t>(k - 1)];
}

int32_t TGround_Surface_Details::Load_Surface_Texture(int32_t n) const {
  const TGroundSurfaceType* t = Get_Surface_Type(n);
  return t ? Load_Texture(t->Texture_File) : 0;
}

int32_t TGround_Surface_Details::Load_Second_Surface_Texture(int32_t n) const {
  const TGroundSurfaceType* t = Get_Surface_Type(n);
  return t ? Load_Texture(t->Second_Texture_File) : 0;
}

int32_t TGround_Surface_Details::Load_Default_Texture() const {
  return Load_Texture(Default_Texture);
}

bool TGround_Surface_Details::Load_Surface_Texture_List(int32_t n,
                                                        std::vector<int32_t>& slots) const {
  const TGroundSurfaceType* t = Get_Surface_Type(n);
  if (!t) return false;
  bool added = false;
  for (const std::string& file : t->Textures) {
    const int32_t slot = Load_Texture(file);
    // A file that gives no slot is skipped and the rest still load, so positions in slots need not
    // match positions in Textures. Slots already in the caller's vector stay.
    if (slot <= 0) continue;
    slots.push_back(slot);
    added = true;
  }
  return added;
}

// Loads each picture once and shares its slot among the tiles that use it. For the files A, B, A
// the first step sets tiles 1 and 3, the second sets tile 2, and the third tile is skipped, which
// makes two loads.
void TGround_Surface_Details::Load_Road_Textures() {
  // A slot of 0 marks a tile as not yet handled in the loop below, so old slots must be reset or a
  // repeated call would load nothing.
  for (TRoadTextureType& tile : Road_Textures) tile.Texture_Slot = 0;
  for (std::size_t i = 0; i < Road_Textures.size(); ++i) {
    if (Road_Textures[i].Texture_Slot != 0) continue;
    const int32_t slot = Load_Texture(Road_Textures[i].Texture_File);
    // Starting at i gives the tile its own slot as well; the tiles before it have already been
    // handled.
    for (std::size_t j = i; j < Road_Textures.size(); ++j)
      if (Compare_Text_No_Case(Road_Textures[j].Texture_File, Road_Textures[i].Texture_File) == 0)
        Road_Textures[j].Texture_Slot = slot;
  }
}

// With no building types the result is false and the output arguments keep their values.
bool TGround_Surface_Details::Get_Random_Building_Type(std::string& first, std::string& second,
                                                       int32_t& number, std::string& third) const {
  if (Building_Types.empty()) return false;
  const TGroundSurfaceBuildingType& b =
      Building_Types[static_cast<std::size_t>(Random_Integer(1, Building_Type_Count()) - 1)];
  first = b.First;
  second = b.Second;
  number = b.Number;
  third = b.Third;
  return true;
}

// Returns the tile's 1-based number, not its texture slot. All four directions must agree, so a
// tile that connects more than was asked for does not match.
int32_t TGround_Surface_Details::Find_Road_Texture(bool direction_1, bool direction_2,
                                                   bool direction_3, bool direction_4) const {
  const std::array<bool, 4> wanted = {direction_1, direction_2, direction_3, direction_4};
  std::vector<int32_t> matching;
  // The sum is 64 bits wide because several 32-bit weights could overflow a 32-bit one.
  int64_t weight_sum = 0;
  for (int32_t n = 1; n <= Road_Texture_Count(); ++n) {
    const TRoadTextureType& tile = Road_Textures[static_cast<std::size_t>(n - 1)];
    if (tile.Directions != wanted) continue;
    matching.push_back(n);
    weight_sum += tile.Weight;
  }
  if (matching.empty()) return 0;
  // A single match is taken whatever its weight, even 0; weights matter only between several
  // tiles.
  if (matching.size() == 1) return matching.front();
  // The sum becomes the upper end of a 32-bit draw, so it has to be at least 1 and fit in an
  // int32_t.
  if (weight_sum <= 0 || weight_sum > INT32_MAX) return 0;
  const int32_t r = Random_Integer(1, static_cast<int32_t>(weight_sum));
  int64_t s = 0;
  for (int32_t n : matching) {
    const int32_t weight = Road_Textures[static_cast<std::size_t>(n - 1)].Weight;
    // Walks the running sum until the draw falls in a tile's share. With weights 2 and 3, draws 1
    // and 2 pick the first tile and 3 to 5 the second. Neighbouring ranges share an end value,
    // which goes to the earlier tile because it is tested first.
    if (s <= r && r <= s + weight) return n;
    s += weight;
  }
  return 0;
}

// The loader keeps a reference to details and writes straight into it, so details must outlive the
// loader.
TGround_Surface_Details_Data_File_Loader::TGround_Surface_Details_Data_File_Loader(
    std::string file_name, TGround_Surface_Details& details, TGround_Surface_Name_Lookups names)
    : TData_File_Loader(std::move(file_name)), f_details(details), f_names(std::move(names)) {}

// Copies the view into a string of its own, so the result survives later reads. It does not use
// f_value, unlike the other read helpers, which overwrite it.
std::string TGround_Surface_Details_Data_File_Loader::m_Read_Text(const TData_File_Key& key) {
  std::string_view value;
  Get_Field(key, value, true);
  return std::string(value);
}

std::uint16_t TGround_Surface_Details_Data_File_Loader::m_Read_Word(const TData_File_Key& key) {
  return Get_Field(key, f_value, true) ? Value_To_Word(f_value) : 0;
}

std::uint16_t TGround_Surface_Details_Data_File_Loader::m_Read_Count(const TData_File_Key& key) {
  return Get_Field(key, f_value, true)
             ? static_cast<std::uint16_t>(Value_To_Count(*this, f_value, key.Text()))
             : 0;
}

int32_t TGround_Surface_Details_Data_File_Loader::m_Read_Name_Number(
    const TData_File_Key& key, const std::function<int32_t(const std::string&)>& lookup) {
  const bool present = Get_Field(key, f_value, true);
  // An absent field, an empty lookup and an unknown name all end as 0 and are reported alike. The
  // lookup is tested first because calling an empty std::function throws.
  const int32_t number = present && lookup ? lookup(f_value) : 0;
  if (number == 0) Add_Invalid_Value_Error(f_value, key.Text());
  return number;
}

void TGround_Surface_Details_Data_File_Loader::m_Read_Roads() {
  const std::uint16_t count = m_Read_Count(Plain_Key(27));
  for (int32_t i = 1; i <= count; ++i) {
    TRoadTextureType tile;
    tile.Texture_File = m_Read_Text(Key(29, 28, i));
    std::string& value = f_value;
    if (Get_Field(Key(30, 28, i), value, true)) {
      const std::string lower = Lower_Case_Text(value);
      // Entries 32 to 35 hold the texts of directions 1 to 4; for d = 3, entry 34 sets
      // Directions[2]. Each text is searched for within the field, so one field can name several
      // directions.
      for (int d = 1; d <= 4; ++d)
        tile.Directions[d - 1] =
            Find_Text_Position(Lower_Case_Text(Surface_Text(31 + d)), lower) > 0;
    }
    if (Get_Field(Key(31, 28, i), value, true)) tile.Weight = Value_To_Integer(value);
    // A refused tile is not stored and later ones move up: if tile 2 of the file is refused, its
    // tile 3 becomes number 2 in Road_Textures.
    if (m_Read_Road_Rotation(Key(36, 28, i), tile.Rotation))
      f_details.Road_Textures.push_back(tile);
  }
}

bool TGround_Surface_Details_Data_File_Loader::m_Read_Road_Rotation(const TData_File_Key& key,
                                                                    std::uint16_t& rotation) {
  // The field is optional: without it the tile is accepted and keeps the rotation it came with,
  // which is 0 here.
  if (!Get_Field(key, f_value, true)) return true;
  const std::optional<int32_t> degrees = Try_Text_To_Int(f_value);
  // Text that is not a number is refused too, as are 450 and -90, since the angle is not reduced
  // to one turn.
  if (degrees && (*degrees == 0 || *degrees == 90 || *degrees == 180 || *degrees == 270)) {
    rotation = static_cast<std::uint16_t>(*degrees);
    return true;
  }
  Add_Invalid_Value_Error(f_value, key.Text());
  return false;
}

void TGround_Surface_Details_Data_File_Loader::m_Read_Buildings() {
  const std::uint16_t count = m_Read_Count(Plain_Key(39));
  for (int32_t i = 1; i <= count; ++i) {
    const std::string first = m_Read_Text(Key(41, 40, i));
    const std::string second = m_Read_Text(Key(42, 40, i));
    const std::string third = m_Read_Text(Key(43, 40, i));
    const int32_t number = Get_Field(Key(44, 40, i), f_value, true) ? Value_To_Integer(f_value) : 0;
    // A building without its first text is dropped without an error, so stored numbers can be
    // lower than those in the file.
    if (!first.empty()) f_details.Add_Building_Type(first, second, number, third);
  }
}

void TGround_Surface_Details_Data_File_Loader::m_Read_Texture_List(int count_entry, int file_entry,
                                                                   std::vector<std::string>& list) {
  const std::uint16_t count = m_Read_Count(Plain_Key(count_entry));
  // Empty file names are kept, so the list grows by exactly count entries. Both texture lists use
  // the same placeholder entry, 40, as the buildings.
  for (int32_t i = 1; i <= count; ++i) list.push_back(m_Read_Text(Key(file_entry, 40, i)));
}

void TGround_Surface_Details_Data_File_Loader::m_Read_Surface_Type(int32_t i,
                                                                   TGroundSurfaceType& t) {
  // This is another name for f_value, which the read helpers overwrite, so a value has to be used
  // before the next read.
  std::string& value = f_value;
  t.Physical_Type = m_Read_Name_Number(Key(3, 2, i), f_names.Physical_Type);
  t.Atmosphere = m_Read_Name_Number(Key(4, 2, i), f_names.Atmosphere);
  t.Kind = m_Read_Text(Key(5, 2, i));
  t.Texture_File = m_Read_Text(Key(6, 2, i));
  t.Second_Texture_File = m_Read_Text(Key(7, 2, i));
  // Without the field the colour stays 0.
  if (Get_Field(Key(24, 2, i), value, true)) t.First_Colour = Value_To_DX_Color(value);
  if (Get_Field(Key(25, 2, i), value, true)) t.Second_Colour = Value_To_DX_Color(value);
  t.First_Count_Low = m_Read_Count(Key(8, 2, i));
  t.First_Count_High = m_Read_Count(Key(9, 2, i));
  const std::uint16_t names = m_Read_Count(Key(10, 2, i));
  // These keys carry two numbers, the surface type's and the name's, so they come from Name_Keys
  // rather than Key.
  for (int32_t j = 1; j <= names; ++j) t.Names.push_back(m_Read_Text(Name_Keys.Get(i, j)));
  t.Second_Count_Low = m_Read_Count(Key(37, 2, i));
  t.Second_Count_High = m_Read_Count(Key(38, 2, i));
  t.Third_Low = m_Read_Word(Key(13, 2, i));
  t.Third_High = m_Read_Word(Key(14, 2, i));
  const std::uint16_t textures = m_Read_Count(Key(15, 2, i));
  for (int32_t j = 1; j <= textures; ++j) t.Textures.push_back(m_Read_Text(Texture_Keys.Get(i, j)));
}

// The whole file is read as one record, so the record number is not used.
void TGround_Surface_Details_Data_File_Loader::Read_Record(int) {
  Set_Record_Name(Surface_Text(1));
  f_details.Clear();
  f_details.Default_Texture = m_Read_Text(Plain_Key(20));
  if (Get_Field(Plain_Key(26), f_value, true)) f_details.Colour = Value_To_DX_Color(f_value);
  m_Read_Roads();
  m_Read_Buildings();
  m_Read_Texture_List(45, 46, f_details.First_Textures);
  m_Read_Texture_List(47, 48, f_details.Second_Textures);
  f_details.Set_Surface_Type_Count(0);
  // All types are created before they are filled, so the vector does not move while
  // m_Read_Surface_Type holds a reference to one of its elements.
  f_details.Set_Surface_Type_Count(m_Read_Count(Plain_Key(1)));
  for (int32_t i = 1; i <= f_details.Surface_Type_Count(); ++i)
    m_Read_Surface_Type(i, f_details.Surface_Types[static_cast<std::size_t>(i - 1)]);
}

bool Load_Ground_Surface_Details_File(const std::string& path,
                                      const TGround_Surface_Name_Lookups& names) {
  // The new object replaces the old one before the file is looked for. After a missing file the
  // global is therefore empty but not null, and pointers into the old object are no longer valid.
  Ground_Surface_Details = std::make_unique<TGround_Surface_Details>();
  if (!File_Exists(path)) {
    Note_Missing_Data_File(path);
    return false;
  }
  TGround_Surface_Details_Data_File_Loader loader(path, *Ground_Surface_Details, names);
  loader.Load();
  // When errors were found the object still holds what could be read, although the answer is
  // false.
  if (loader.Get_Error_List().empty()) return true;
  Show_Data_File_Errors(loader.Get_Error_List(), Surface_Text(18), path);
  return false;
}

bool Load_Ground_Surface_Details(const TGround_Surface_Name_Lookups& names) {
  return Load_Ground_Surface_Details_File(Path_Settings->Get_Combat_Ground_Surface_Details_File(),
                                          names);
}

// The lambdas look at the global tables when they are called, not when they are made. Both tables
// have to be loaded before the surface file is read; otherwise each name gives 0 and is reported
// as an invalid value.
TGround_Surface_Name_Lookups Loaded_Planet_Type_Names() {
  return {[](const std::string& name) {
            return Planet_Physical_Types ? Planet_Physical_Types->Find_By_Name(name) : 0;
          },
          [](const std::string& name) {
            return Atmosphere_Types ? Atmosphere_Types->Find_By_Name(name) : 0;
          }};
}

bool Load_Ground_Surface_Details() {
  return Load_Ground_Surface_Details(Loaded_Planet_Type_Names());
}

// Leaves the global null, unlike a failed load, so users have to check it before the next load.
void Free_Ground_Surface_Details() {
  Ground_Surface_Details.reset();
}
