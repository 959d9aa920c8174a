// design_sets: writes the starting designs of every stock empire into its
// empire folder.
//
//   design_sets [PROGRAM_FOLDER]
//
// Every empire folder with a main file gets "<folder>_designs.emp": an
// empire file of that stock empire holding a scout, a colony ship, a
// warship and a freighter made of the best parts it has at the start of a
// game, named from its design-names file. The program folder (default: the
// folder of this program) holds the game data the designs are made from.
// Each design's class is the design type of its kind. It fails, naming the
// empire and the kind of design, when the rules give no design of a kind
// that the empire can build at the start, or no design type of its name.

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/GameStringUtilities.h"
#include "core/Global_Formats.h"
#include "core/Global_Random.h"
#include "core/Host_Interface.h"
#include "core/Path_Settings.h"
#include "core/Struct.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_DesignTypes.h"
#include "empire/Race.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/PlayerSetup.h"
#include "gamedata/AI_Datafile_General.h"
#include "gamedata/Datafile_Empire_Main.h"
#include "gamedata/Datafile_Inventory_Layout.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "script/AI_Setup.h"
#include "script/Script_InterfaceFunctions_Designs.h"
#include "turn/GameFiles.h"

namespace {

// Slot sections of a hull.
constexpr int Outside = 1, Armour = 2, Inside = 3;
constexpr std::uint8_t Ship = 1;
constexpr int Space_Combat = 1;
// The set-up steps that give a new empire its starting technology.
constexpr int First_Tech_Step = 2, Last_Tech_Step = 5;
constexpr int First_Numeral = 1;

// Parts of one component type to place in a section; a design lacking a
// needed one is not made. Weapons and colony modules are chosen apart.
struct TPart {
  const char* Type;
  int Section;
  int Count;
  bool Needed;
};

constexpr const char* Weapon_Part = "*weapon";
constexpr const char* Colony_Part = "*colony";

struct TKind {
  const char* AI_Type;
  const char* Hull;
  std::vector<TPart> Parts;
};

// What makes each kind of design what it is goes first; what only helps
// is placed while room is left. Scouts and colony ships stay lean, so that
// a new empire has them out early. Speed is thrust over hull size: the
// scout's light hull outruns the warship, whose third drive (in the room a
// shield would take) outruns the two-drive colony ship and the heavier
// freighter.
const std::vector<TKind>& Kinds() {
  static const std::vector<TKind> kinds = {
      {"Scout",
       "Scout Hull",
       {{"Sensor", Outside, 1, true},
        {"Crew", Inside, 1, true},
        {"Engine", Inside, 1, true},
        {"Bridge", Inside, 1, true},
        {"Supply", Inside, 1, true},
        {"Engine", Inside, 1, false}}},
      {"Colony Ship",
       "Escort Hull",
       {{Colony_Part, Inside, 1, true},
        {"Crew", Inside, 1, true},
        {"Engine", Inside, 1, true},
        {"Bridge", Inside, 1, true},
        {"Supply", Inside, 1, true},
        {"Engine", Inside, 1, false}}},
      {"Warship",
       "Escort Hull",
       {{Weapon_Part, Outside, 1, true},
        {"Crew", Inside, 1, true},
        {"Engine", Inside, 1, true},
        {"Bridge", Inside, 1, true},
        {"Supply", Inside, 1, true},
        {"Engine", Inside, 2, false},
        {Weapon_Part, Outside, 1, false},
        {"Armour", Armour, 2, false},
        {"Sensor", Outside, 1, false}}},
      {"Freighter",
       "Frigate Hull",
       {{"Cargo", Inside, 1, true},
        {"Crew", Inside, 1, true},
        {"Engine", Inside, 1, true},
        {"Bridge", Inside, 1, true},
        {"Supply", Inside, 1, true},
        {"Cargo", Inside, 1, false},
        {"Engine", Inside, 1, false},
        {"Armour", Armour, 1, false},
        {"Sensor", Outside, 1, false}}},
  };
  return kinds;
}

// Weapon types a warship may carry; each empire starts its search at its
// own place in the list, so that the stock empires do not all fight alike.
const std::vector<std::string> Weapon_Types = {"Mass Driver", "Laser Beam", "Plasma Torpedo",
                                               "Seeker Missile"};

// Tells why something failed; always false.
bool Refuse(const std::string& text) {
  std::fprintf(stderr, "design_sets: %s\n", text.c_str());
  return false;
}

std::string Own_Folder() {
  std::error_code error;
  return std::filesystem::read_symlink("/proc/self/exe", error).parent_path().string();
}

bool Load_Game_Data(const std::string& program_folder) {
  if (!Initialize_Game_Model(program_folder)) return false;
  for (int step = 1; step <= Core_Data_Step_Count; ++step)
    if (!Load_Core_Data_Step(step)) return false;
  for (int entry = 1; entry <= Data_File_Step_Count; ++entry) Load_Data_File_Step(entry);
  return true;
}

// The empire of the folder as a new game makes it, with the technology it
// has when the game starts; nullptr when the folder does not make one.
TEmpire* Make_Stock_Empire(const std::string& folder) {
  Empire_List = std::make_unique<TEmpire_List>();
  Race_List = std::make_unique<TRace_List>();
  Vehicle_Design_List = std::make_unique<TVehicle_Design_List>();
  Set_Random_Seed(1);
  if (!Create_AI_Empire(1, 1, false, false, true, folder)) return nullptr;
  TEmpire* empire = Empire_List->Get_Empire(1);
  if (!empire || !empire->Get_Race()) return nullptr;
  // The folder's own planet type, not one drawn for an open atmosphere.
  if (AI_General_Settings && AI_General_Settings->Planet_Type != 0)
    empire->Get_Race()->Set_Planet_Type(AI_General_Settings->Planet_Type);
  TPlayer_Setup setup;
  for (int step = First_Tech_Step; step <= Last_Tech_Step; ++step)
    setup.Execute_Setup_Step(1, 0, 0, step);
  return empire;
}

class TDesigner {
 public:
  TDesigner(TEmpire& empire, const std::string& folder) : m_empire(empire), m_folder(folder) {
    m_owner = static_cast<std::uint16_t>(empire.Id);
    const std::string names = empire.Get_Empire_Data().Get_Design_Names_File(File_Name_Full);
    if (!names.empty()) Read_Text_Lines(names, m_names);
    std::size_t sum = 0;
    for (const char c : folder) sum += static_cast<unsigned char>(c);
    m_first_weapon = sum % Weapon_Types.size();
    m_types.Load_From_File();
  }

  // Adds the design of the kind to the design list; false, with the reason
  // told, when the empire cannot build one.
  bool Make(const TKind& kind) {
    const int size = Find_Vehicle_Size(kind.Hull);
    const std::int32_t size_level =
        size > 0 ? m_empire.Get_Research().Get_Vehicle_Size_Level(size) : 0;
    if (size_level < 1) return m_Tell(kind, std::string("no ") + kind.Hull);
    TVehicle_Design design;
    design.Empire_Id = m_owner;
    design.Set_Vehicle_Size(static_cast<std::uint16_t>(size),
                            static_cast<std::uint16_t>(size_level));
    const TInventory_Layout* layout =
        Get_Inventory_Layout(Get_Vehicle_Size(size)->Get_Inventory_Layout_Index(
            m_empire.Get_Empire_Data().Get_Ship_Set_Name()));
    if (!layout) return m_Tell(kind, std::string("no layout for ") + kind.Hull);
    for (const TPart& part : kind.Parts)
      for (int n = 1; n <= part.Count; ++n)
        if (!m_Place(design, *layout, part) && part.Needed)
          return m_Tell(kind, std::string("no room or no part: ") + part.Type);
    design.Name = m_Next_Name(kind);
    design.AI_Design_Type = kind.AI_Type;
    // Each kind is named after the design type that its owner's type list
    // gives it, which the design's panels show as its class.
    if (m_types.Find(kind.AI_Type) == 0) return m_Tell(kind, "no design type of that name");
    design.Design_Class_Name = kind.AI_Type;
    design.Recalculate();
    std::vector<std::string> problems;
    design.Get_Problems(problems, true);
    if (!problems.empty()) return m_Tell(kind, problems.front());
    return Vehicle_Design_List->Add_Design_Copy(design) > 0;
  }

 private:
  bool m_Tell(const TKind& kind, const std::string& reason) const {
    return Refuse(m_folder + ": " + kind.AI_Type + ": " + reason);
  }

  bool m_Buildable(int component, std::uint8_t section) const {
    const TShip_Component* definition = Get_Component(component);
    return definition && definition->Allows_Vehicle_Type(Ship) &&
           definition->Allows_Slot_Type(section) &&
           m_empire.Get_Research().Get_Component_Level(component) > 0;
  }

  // The last component of the type in the file (the most advanced) that
  // the empire can build for the section; 0 none.
  int m_Best_Of_Type(const std::string& type, std::uint8_t section) const {
    int best = 0;
    for (int n = 1; n <= Component_Count; ++n)
      if (Get_Component(n)->Type_Name == type && m_Buildable(n, section)) best = n;
    return best;
  }

  int m_Weapon(std::uint8_t section) const {
    for (std::size_t k = 0; k < Weapon_Types.size(); ++k) {
      const int n =
          m_Best_Of_Type(Weapon_Types[(m_first_weapon + k) % Weapon_Types.size()], section);
      const TShip_Component* weapon = n ? Get_Component(n) : nullptr;
      if (weapon && weapon->Weapon && weapon->Has_Combat_Mode(Space_Combat) &&
          weapon->Weapon->Can_Target_Type(Ship))
        return n;
    }
    return 0;
  }

  // The colony module that settles the race's own kind of planet.
  int m_Colony_Module(std::uint8_t section) const {
    const TRace* race = m_empire.Get_Race();
    for (int n = 1; race && n <= Component_Count; ++n) {
      if (!m_Buildable(n, section)) continue;
      TVehicle_Design probe;
      TVehicle_Comp_Rec record;
      record.Setup(n, 1, &probe, 0, 0, 0);
      probe.Get_Components().Add_Component_Copy(record);
      if (probe.Get_Abilities().Has_Colonize_Ability_For_Type(0, race->Physical_Type)) return n;
    }
    return 0;
  }

  int m_Choose(const TPart& part) const {
    const auto section = static_cast<std::uint8_t>(part.Section);
    if (std::string(part.Type) == Weapon_Part) return m_Weapon(section);
    if (std::string(part.Type) == Colony_Part) return m_Colony_Module(section);
    return m_Best_Of_Type(part.Type, section);
  }

  // Places one part in the first free slot of its section while the hull
  // has room for it.
  bool m_Place(TVehicle_Design& design, const TInventory_Layout& layout, const TPart& part) const {
    const int component = m_Choose(part);
    int deck = 0;
    const int slot_id = component ? Find_Layout_Slot(design, layout, part.Section, 1, 1, deck) : 0;
    if (!slot_id) return false;
    const TInventory_Slot slot = layout.Get_Slot(slot_id);
    const TComp_Placement placement{
        static_cast<std::uint8_t>(part.Section), slot_id, static_cast<std::uint16_t>(slot.X),
        static_cast<std::uint16_t>(slot.Y), static_cast<std::uint8_t>(deck)};
    TVehicle_Comp_Rec record;
    record.Setup(component, m_empire.Get_Research().Get_Component_Level(component), &design,
                 m_owner, 0, 0, placement);
    if (design.Get_Space_Used() + record.Space_Taken > design.Total_Tonnage_Space) return false;
    design.Get_Components().Add_Component_Copy(record);
    design.Recalculate();
    return true;
  }

  // The next line of the names file no design has, else the empire's name
  // and the kind with a numeral.
  std::string m_Next_Name(const TKind& kind) {
    while (m_next_name < m_names.size()) {
      const std::string name = Trim_Text(m_names[m_next_name++]);
      if (!name.empty() && Vehicle_Design_List->Find_Design_Id_By_Name(name) == 0) return name;
    }
    return m_empire.Empire_Name + " " + kind.AI_Type + " " + Name_Numeral_Text(First_Numeral);
  }

  TEmpire& m_empire;
  std::string m_folder;
  std::uint16_t m_owner = 0;
  std::vector<std::string> m_names;
  std::size_t m_next_name = 0;
  std::size_t m_first_weapon = 0;
  // The design types the game gives the empire; read apart from it, so that
  // its file is written as a new game makes it.
  TEmpire_Design_Types m_types{m_empire};
};

// Makes the folder's designs and writes its file; false, told, on failure.
bool Write_Design_Set(const std::string& folder) {
  TEmpire* empire = Make_Stock_Empire(folder);
  if (!empire) return Refuse(folder + ": the empire cannot be made");
  if (!Load_Inventory_Layouts(empire->Get_Empire_Data().Get_Inventory_Layout_File(File_Name_Full)))
    return Refuse(folder + ": the inventory layouts do not load");
  TDesigner designer(*empire, folder);
  bool made = true;
  for (const TKind& kind : Kinds()) made = designer.Make(kind) && made;
  Free_Inventory_Layouts();
  const std::string file = Get_Stock_Designs_File(folder);
  if (!made) return false;
  if (!Save_Empire_File(*empire, *empire->Get_Race(), file, true, true))
    return Refuse(folder + ": cannot write " + file);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string program_folder = argc > 1 ? argv[1] : Own_Folder();
  Install_Host(nullptr);
  if (!Load_Game_Data(program_folder)) {
    Refuse("the game data in " + program_folder + " does not load");
    return 1;
  }
  std::vector<std::string> folders;
  Path_Settings->List_Empire_Folders(folders);
  int written = 0;
  bool failed = false;
  for (const std::string& folder : folders) {
    if (!File_Exists(Path_Settings->Get_Empire_AI_Main_File(folder))) continue;
    if (Write_Design_Set(folder))
      ++written;
    else
      failed = true;
  }
  Free_Game_Model();
  if (failed) return 1;
  std::printf("design_sets: %d design sets written\n", written);
  return 0;
}
