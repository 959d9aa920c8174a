// The shipped combat content: the combat's model class files load with the
// game's own loader, every model and picture they name is in the run folder
// and reads (each model wound outward and as large as its class says), every
// bitmap effect, class and surface the combat looks up by a
// string-table text or a data file's value is there in the effect files of
// its combat, and the ground surfaces cover every planet and every road piece.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "combat_model/Ground_Surface_Layout.h"
#include "core/GameStringUtilities.h"
#include "gamedata/Datafile_AtmosphereTypes.h"
#include "gamedata/Datafile_BitmapEffects.h"
#include "gamedata/Datafile_GroundSurfaceDetails.h"
#include "gamedata/Datafile_PlanetPhysicalTypes.h"
#include "gamedata/Datafile_XFiles.h"
#include "platform/Image_Files.h"
#include "platform/XFile_Mesh_Reader.h"
#include "platform/XFile_Parser.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "support/Read_File.h"

namespace {

namespace fs = std::filesystem;

const fs::path Combat_Run = fs::path(OVX_RUN_DIR);

std::string Combat_Data(const std::string& file) {
  return (Combat_Run / "data" / file).string();
}

std::string Combat_Content_Trim(std::string text) {
  while (!text.empty() && (text.back() == '\r' || text.back() == ' ')) text.pop_back();
  const auto start = text.find_first_not_of(' ');
  return start == std::string::npos ? std::string() : text.substr(start);
}

// The records of a data file as the (key, value) lines of each, in order.
using TCombat_Record = std::vector<std::pair<std::string, std::string>>;
std::vector<TCombat_Record> Combat_Records(const std::string& file) {
  std::ifstream in(Combat_Data(file), std::ios::binary);
  std::vector<TCombat_Record> records(1);
  for (std::string line; std::getline(in, line);) {
    line = Combat_Content_Trim(line);
    const auto at = line.find(":=");
    if (line.empty() && !records.back().empty()) records.emplace_back();
    if (at == std::string::npos) continue;
    records.back().emplace_back(Combat_Content_Trim(line.substr(0, at)),
                                Combat_Content_Trim(line.substr(at + 2)));
  }
  if (records.back().empty()) records.pop_back();
  return records;
}

std::string Combat_Value(const TCombat_Record& record, const std::string& key) {
  for (const auto& [k, v] : record)
    if (k == key) return v;
  return {};
}

// A model file of the run folder parses and holds a mesh that reads, whose
// faces all turn outward (their corners' normals agree with their winding)
// and whose farthest point, at the class's starting scale, lies at the
// class's radius.
::testing::AssertionResult Combat_Model_Reads(const fs::path& path, const TClass_XFile& c) {
  TXFile_Document document;
  std::string error;
  if (!document.Load(path.string(), error))
    return ::testing::AssertionFailure() << path << ": " << error;
  std::function<const TXFile_Data_Object*(const TXFile_Data_Object&)> mesh_in =
      [&](const TXFile_Data_Object& object) -> const TXFile_Data_Object* {
    if (object.Type == "Mesh") return &object;
    for (const TXFile_Child& child : object.Children)
      if (child.Object)
        if (const TXFile_Data_Object* found = mesh_in(*child.Object)) return found;
    return nullptr;
  };
  const TXFile_Data_Object* mesh = nullptr;
  for (const auto& object : document.Objects())
    if (!mesh) mesh = mesh_in(*object);
  TXFile_Mesh_Data data;
  if (!mesh) return ::testing::AssertionFailure() << path << " holds no mesh";
  if (!XFile_Read_Mesh(*mesh, data, error))
    return ::testing::AssertionFailure() << path << ": " << error;
  if (!data.Has_Normals || data.Normals.size() != data.Positions.size())
    return ::testing::AssertionFailure() << path << " has no normal for every vertex";
  int inward = 0;
  for (std::size_t at = 0; at < data.Faces.size(); at += data.Faces[at] + 1) {
    double face[3] = {0, 0, 0}, corners[3] = {0, 0, 0};
    const std::uint32_t k = data.Faces[at];
    for (std::uint32_t n = 0; n < k; ++n) {
      const D3DVECTOR& a = data.Positions[data.Faces[at + 1 + n]];
      const D3DVECTOR& b = data.Positions[data.Faces[at + 1 + (n + 1) % k]];
      face[0] += (a.y - b.y) * (a.z + b.z);
      face[1] += (a.z - b.z) * (a.x + b.x);
      face[2] += (a.x - b.x) * (a.y + b.y);
      const D3DVECTOR& normal = data.Normals[data.Faces[at + 1 + n]];
      corners[0] += normal.x, corners[1] += normal.y, corners[2] += normal.z;
    }
    if (face[0] * corners[0] + face[1] * corners[1] + face[2] * corners[2] <= 0) ++inward;
  }
  if (inward > 0) return ::testing::AssertionFailure() << path << ": " << inward << " faces inward";
  float radius = 0;
  for (const D3DVECTOR& p : data.Positions)
    radius = std::max(radius, std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z));
  const TModel_Vector& s = c.Starting_Scale;
  const float scale = std::max({s.X, s.Y, s.Z}) > 0 ? std::max({s.X, s.Y, s.Z}) : 1.0f;
  if (std::abs(radius * scale - c.Base_Model_Radius) > c.Base_Model_Radius * 0.1f)
    return ::testing::AssertionFailure() << path << " is drawn at " << radius * scale
                                         << ", its class says " << c.Base_Model_Radius;
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult Combat_Picture_Reads(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return ::testing::AssertionFailure() << path << " is missing";
  const std::vector<std::uint8_t> bytes = Read_File(path);
  if (path.extension() != ".bmp") return ::testing::AssertionSuccess();
  TPlatform_Bitmap bitmap;
  std::string error;
  if (!Read_Bmp(bytes.data(), bytes.size(), bitmap, error))
    return ::testing::AssertionFailure() << path << ": " << error;
  return ::testing::AssertionSuccess();
}

enum class TCombat_Kind { Space, Ground };

class Combat_Content : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(Load_Main_Strings_File(Combat_Data("MainStrings.txt")));
    ASSERT_TRUE(Load_Planet_Physical_Types_File(Combat_Data("PlanetPhysicalTypes.txt")));
    ASSERT_TRUE(Load_Atmosphere_Types_File(Combat_Data("AtmosphereTypes.txt")));
  }
  static void TearDownTestSuite() {
    Free_Bitmap_Effects();
    Free_Ground_Surface_Details();
    Free_Atmosphere_Types();
    Free_Planet_Physical_Types();
    Main_Strings.reset();
  }

  // The effects a combat of that kind has: the system file's and its own.
  static void Load_Effects_Of(TCombat_Kind kind) {
    std::vector<std::string> errors;
    ASSERT_TRUE(Load_Bitmap_Effects(1, false, Combat_Data("BitmapEffects_System.txt"), &errors));
    ASSERT_TRUE(Load_Bitmap_Effects(
        2, true,
        Combat_Data(kind == TCombat_Kind::Space ? "BitmapEffects_SpaceCombat.txt"
                                                : "BitmapEffects_GroundCombat.txt"),
        &errors));
    ASSERT_EQ(errors, std::vector<std::string>{});
  }

  static bool Has_Effect_Type(const std::string& type) {
    for (int n = 1; n <= Bitmap_Effect_List->Count(); ++n)
      if (Compare_Text_No_Case(Bitmap_Effect_List->Get_Effect(n)->Type, type) == 0) return true;
    return false;
  }

  static TClass_XFile_List Load_Classes(const std::string& file) {
    TClass_XFile_List list;
    std::vector<std::string> errors;
    EXPECT_TRUE(list.Load_From_File(Combat_Data(file), "", "", &errors)) << file;
    EXPECT_EQ(errors, std::vector<std::string>{}) << file;
    EXPECT_GT(list.Count(), 0) << file;
    return list;
  }
};

TEST_F(Combat_Content, EveryClassFileLoadsWithItsModelsPicturesSubModelsAndEffects) {
  struct TClass_File_Case {
    const char* File;
    TCombat_Kind Kind;
  };
  for (const TClass_File_Case& c :
       {TClass_File_Case{"Combat_XFileClasses.txt", TCombat_Kind::Space},
        {"Combat_Ground_Facility_XFileClasses.txt", TCombat_Kind::Ground},
        {"Combat_Ground_Surface_XFileClasses.txt", TCombat_Kind::Ground}}) {
    SCOPED_TRACE(c.File);
    Load_Effects_Of(c.Kind);
    const TClass_XFile_List list = Load_Classes(c.File);
    for (int n = 1; n <= list.Count(); ++n) {
      const TClass_XFile& model_class = *list.Get_Class(n);
      SCOPED_TRACE(model_class.Name);
      if (!model_class.Model_File.empty()) {
        EXPECT_GT(model_class.Base_Model_Radius, 0.0f);
        EXPECT_TRUE(Combat_Model_Reads(Combat_Run / "pictures/models" / model_class.Model_File,
                                       model_class));
      }
      for (const std::string& texture :
           {model_class.Override_Texture, model_class.Transparent_Texture})
        if (!texture.empty()) {
          EXPECT_TRUE(Combat_Picture_Reads(Combat_Run / "pictures/models" / texture));
        }
      for (const std::string& sub_model : model_class.Collection_Names)
        EXPECT_NE(list.Find_Class(sub_model), nullptr) << "sub-model " << sub_model;
      EXPECT_LE(model_class.Collection_Min_Amount, model_class.Collection_Max_Amount);
      for (const std::string& effect :
           {model_class.Explosion_Effect, model_class.Light_Point_Effect,
            model_class.Engine_Glow_Effect, model_class.Firing_Flare_Effect})
        if (!effect.empty()) {
          EXPECT_GT(Find_Bitmap_Effect(effect), 0) << effect;
        }
      for (const TClass_XFile_Bitmap_Effect& entry : model_class.Bitmap_Effects)
        EXPECT_GT(Find_Bitmap_Effect(entry.Effect_Name), 0) << entry.Effect_Name;
    }
  }
}

// Texts of the string table that name effects, with the combats that look
// them up; a text both combats read is in both effect files. An effect the
// combat picks at random among those of its name is also found by its type,
// so that either lookup finds the same effects.
TEST_F(Combat_Content, EveryEffectTheCombatNamesIsInTheEffectFilesOfItsCombat) {
  struct TNamed_Effect_Case {
    int Section;
    int Entry;
    bool Space, Ground, Picked;
  };
  const TNamed_Effect_Case cases[] = {
      {Sec::CombatObj_Ship, 2, true, false, true},            // ship explosions
      {Sec::CombatObj_Ship, 4, true, true, true},             // hull and ground unit fires
      {Sec::CombatObj_Unit, 2, true, false, true},            // unit explosions
      {Sec::CombatObj_RingExplosion, 1, true, false, false},  // the ring's flash
      {Sec::CombatObj_ShieldHit, 1, true, false, false},
      {Sec::CombatObj_Weapon_Beam, 3, true, true, false},     // the glow at a beam's ends
      {Sec::CombatObj_GroundUnit, 2, false, true, true},      // ground explosions
      {Sec::CombatObj_GroundFacility, 2, false, true, true},  // fires of facilities, buildings
      {Sec::CombatObj_GroundFacility, 4, false, true, true},  // their death explosions
      {Sec::Combat_DrawObject, 21, true, false, false},       // the warp effect
      {Sec::Combat_DrawObject, 27, true, false, false},       // the boarding marker
      {Sec::Combat_DrawObject, 33, true, false, false},       // ground combat and landing
      {Sec::Combat_DrawObject, 36, true, false, false},       // the invasion marker
      {Sec::Combat_Global, 6, true, true, false},             // the scenes' four markers
      {Sec::Combat_Global, 7, true, true, false},
      {Sec::Combat_Global, 8, true, true, false},
      {Sec::Combat_Global, 9, true, true, false},
  };
  for (TCombat_Kind kind : {TCombat_Kind::Space, TCombat_Kind::Ground}) {
    Load_Effects_Of(kind);
    for (const TNamed_Effect_Case& c : cases) {
      if (!(kind == TCombat_Kind::Space ? c.Space : c.Ground)) continue;
      const std::string& name = Main_Strings_Text(c.Section, c.Entry);
      SCOPED_TRACE((kind == TCombat_Kind::Space ? "space: " : "ground: ") + name);
      EXPECT_FALSE(name.empty() || name.front() == '[') << "the text is not written";
      EXPECT_GT(Find_Bitmap_Effect(name), 0) << "no effect is named so";
      if (c.Picked) {
        EXPECT_TRUE(Has_Effect_Type(name)) << "no effect is of that type";
      }
    }
  }
}

// Every weapon's impact: its type (after the marker that asks for a random
// pick) or its name, in both combats.
TEST_F(Combat_Content, EveryWeaponHasAnImpactInBothCombats) {
  const std::string key = Main_Strings_Text(Sec::Datafile_ShipComponent, 40);
  const std::string marker = Main_Strings_Text(Sec::Datafile_ShipComponent, 67) + " ";
  std::set<std::string> impacts;
  for (const TCombat_Record& record : Combat_Records("Components.txt"))
    if (const std::string impact = Combat_Value(record, key); !impact.empty())
      impacts.insert(impact);
  EXPECT_GT(impacts.size(), 10u);
  for (TCombat_Kind kind : {TCombat_Kind::Space, TCombat_Kind::Ground}) {
    Load_Effects_Of(kind);
    for (const std::string& impact : impacts) {
      SCOPED_TRACE(impact);
      if (impact.rfind(marker, 0) == 0) {
        EXPECT_TRUE(Has_Effect_Type(impact.substr(marker.size())));
      } else {
        EXPECT_GT(Find_Bitmap_Effect(impact), 0);
      }
    }
  }
}

// The pieces the space loader builds from a class: every stellar type but a
// comet has one under its name or its type name; asteroid fields scatter
// sub-models, storms make nebulae from their effect entries, and the capture
// pod's text names its class.
TEST_F(Combat_Content, EveryStellarTypeAndTheCapturePodHaveASpaceClass) {
  const TClass_XFile_List list = Load_Classes("Combat_XFileClasses.txt");
  int checked = 0;
  for (const TCombat_Record& type : Combat_Records("StellarObjectTypes.txt")) {
    const std::string name = Combat_Value(type, "Name"), kind = Combat_Value(type, "Kind");
    if (name.empty() || kind == "Comet") continue;
    SCOPED_TRACE(name);
    const TClass_XFile* found = list.Find_Class(name);
    if (!found) found = list.Find_Class(Combat_Value(type, "Type Name"));
    ASSERT_NE(found, nullptr);
    ++checked;
    if (kind == "Asteroid Field") {
      EXPECT_FALSE(found->Collection_Names.empty());
      EXPECT_GT(found->Collection_Max_Amount, 0);
    } else if (kind == "Storm") {
      EXPECT_FALSE(found->Bitmap_Effects.empty());
    } else {
      EXPECT_FALSE(found->Model_File.empty());
    }
  }
  EXPECT_GT(checked, 40);
  EXPECT_NE(list.Find_Class(Main_Strings_Text(Sec::CombatObj_CapturePod, 1)), nullptr);
}

TEST_F(Combat_Content, EveryFacilityKindHasAGroundClass) {
  const TClass_XFile_List list = Load_Classes("Combat_Ground_Facility_XFileClasses.txt");
  const std::string key = Main_Strings_Text(Sec::Datafile_Facility, 7);
  int checked = 0;
  for (const TCombat_Record& facility : Combat_Records("Facilities.txt")) {
    const std::string class_name = Combat_Value(facility, key);
    if (Combat_Value(facility, "Name").empty()) continue;
    EXPECT_NE(list.Find_Class(class_name), nullptr)
        << Combat_Value(facility, "Name") << ": " << class_name;
    ++checked;
  }
  EXPECT_GT(checked, 20);
}

// The battlefield: a surface type for every planet type's ground, whose
// mountains are surface classes; buildings whose model is a surface class and
// whose pictures are facility pictures; a road texture for each of the
// fifteen road pieces; every ground picture in the models folder.
TEST_F(Combat_Content, TheGroundSurfacesCoverEveryPlanetAndRoadPiece) {
  ASSERT_TRUE(Load_Ground_Surface_Details_File(Combat_Data("Combat_Ground_Surface_Details.txt"),
                                               Loaded_Planet_Type_Names()));
  const TGround_Surface_Details& details = *Ground_Surface_Details;
  const TClass_XFile_List classes = Load_Classes("Combat_Ground_Surface_XFileClasses.txt");
  const fs::path models = Combat_Run / "pictures/models";
  std::set<std::string> pictures{details.Default_Texture};
  for (const TCombat_Record& type : Combat_Records("StellarObjectTypes.txt")) {
    if (Combat_Value(type, "Kind") != "Planet") continue;
    const std::string physical = Combat_Value(type, "Physical Type");
    const std::string atmosphere = Combat_Value(type, "Atmosphere");
    SCOPED_TRACE(Combat_Value(type, "Name") + ": " + physical + " / " + atmosphere);
    const int32_t n = details.Find_Surface_Type(Planet_Physical_Types->Find_By_Name(physical),
                                                Atmosphere_Types->Find_By_Name(atmosphere), "");
    ASSERT_GT(n, 0);
    const TGroundSurfaceType& surface = *details.Get_Surface_Type(n);
    EXPECT_EQ(surface.Names.empty(), surface.First_Count_High == 0);
    for (const std::string& mountain : surface.Names)
      EXPECT_NE(classes.Find_Class(mountain), nullptr) << mountain;
    pictures.insert({surface.Texture_File, surface.Second_Texture_File});
  }
  ASSERT_GT(details.Building_Type_Count(), 0);
  for (const TGroundSurfaceBuildingType& building : details.Building_Types) {
    SCOPED_TRACE(building.First);
    EXPECT_NE(classes.Find_Class(building.First), nullptr);
    EXPECT_GT(building.Number, 0);
    for (const std::string& picture : {building.Second, building.Third})
      EXPECT_TRUE(Combat_Picture_Reads(Combat_Run / "pictures/facilities" / picture));
  }
  for (std::uint8_t code = Ground_Tile::First_Road; code <= Ground_Tile::Last_Road; ++code) {
    const std::array<bool, 4> open = Ground_Road_Openings(code);
    EXPECT_GT(details.Find_Road_Texture(open[0], open[1], open[2], open[3]), 0)
        << "road code " << int(code);
  }
  for (const TRoadTextureType& road : details.Road_Textures) pictures.insert(road.Texture_File);
  for (const auto* list : {&details.First_Textures, &details.Second_Textures}) {
    EXPECT_FALSE(list->empty());
    pictures.insert(list->begin(), list->end());
  }
  for (const std::string& picture : pictures) EXPECT_TRUE(Combat_Picture_Reads(models / picture));
}

}  // namespace
