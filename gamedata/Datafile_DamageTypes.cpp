/*
 * Reads the damage types and works out what a hit of each type does beyond plain damage. The
 * loader fills one table slot per record with percentages per vehicle type, shield level and armor
 * level, and with a list of special effects. Can_Affect tells beforehand whether a hit could do
 * anything to a combat piece, while Apply_Effects carries out the effects in list order, passing a
 * changeable amount and a result from one to the next. Effects that need the origin of the hit
 * take it from two globals, which must be set before Apply_Effects is called.
 */
#include "gamedata/Datafile_DamageTypes.h"

#include <algorithm>
#include <cmath>

#include "combat_model/Combat_Draw_Object.h"
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Path_Settings.h"
#include "core/Struct.h"
#include "empire/PlanetOwner.h"
#include "galaxy/SpaceLst.h"
#include "gamedata/Datafile_Record_Table.h"
#include "gamedata/Datafile_ShieldAndArmorLevels.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "rules/Abilities_Galaxy.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Datafile_Record_Fields.h"
#include "rules/GeneralReports.h"

// Slot 0 stays empty so that numbers start at 1 and 0 can mean no damage type.
std::vector<std::unique_ptr<TDamage_Type>> Damage_Types(1);
std::int32_t Damage_Type_Count = 0;
// Shared by all damage types: the position gives effect kinds 3 and 4 their direction, and the
// object is the attacker for kinds 8 and 12. Both keep their last value until they are set again.
TVector3 Effect_Source_Position;
std::int32_t Effect_Source_Object = 0;

namespace {

// The ability that protects an owner's pieces from being taken over.
constexpr std::uint16_t Take_Over_Protection_Ability = 66;

std::string Damage_Text(int entry) {
  return Main_Strings ? Main_Strings->Get_Text(Sec::Datafile_DamageTypes, entry) : std::string();
}

thread_local TTable_Keys Damage_Keys = TTable_Keys::Of_Section(Sec::Datafile_DamageTypes);
thread_local TNumbered_Keys Entry_Keys(Sec::Datafile_DamageTypes);
thread_local TTable_Names Effect_Kinds(1, Damage_Effect_Kind_Count, Damage_Effect_Kind_Name);

// The key of an entry of a list: the template entry's text with the
// placeholder entry's text replaced by n.
const TData_File_Key& Entry_Key(int template_entry, int placeholder_entry, int n) {
  return Entry_Keys.Get(template_entry, placeholder_entry, n);
}

// Gives nullptr without a space object list, which callers treat like an attacker that no longer
// exists.
TSpace_Object* Find_Space_Object(std::int32_t id) {
  return Space_Object_List ? Space_Object_List->Get_Object_By_ID(id) : nullptr;
}

// The colony value an effect raises takes the entry's amount within 0..65535.
std::uint16_t Colony_Value_Of(float amount) {
  // The cast cuts off the fraction, so 12.7 becomes 12; the clamp comes first because converting a
  // float outside the target's range is undefined.
  return static_cast<std::uint16_t>(std::clamp(amount, 0.0f, 65535.0f));
}

// Moves the piece's shield points to the attacker, as far as the attacker's
// shields have room below their maximum.
void Drain_Shields(TCombat_Draw_Object& piece, TSpace_Object& attacker) {
  // With the attacker at 80 of 100 and the piece at 50, room is 20, so 20 points move: the
  // attacker ends at 100 and the piece at 30.
  const float room = static_cast<float>(attacker.Get_Maximum_Shield_Points()) -
                     static_cast<float>(attacker.Get_Shield_Points());
  const float moved = std::min(piece.Get_Shield_Points(), room);
  // Also stops a negative amount, which arises when the attacker is already above its maximum and
  // would otherwise move points the wrong way.
  if (!(moved > 0)) return;
  attacker.Set_Shield_Points(
      static_cast<std::int32_t>(static_cast<float>(attacker.Get_Shield_Points()) + moved));
  piece.Set_Shield_Points(piece.Get_Shield_Points() - moved);
}

// Adds to the piece's velocity the horizontal direction (dx, dy) scaled to
// length `length`; nothing for a zero direction.
void Add_Push(TCombat_Draw_Object& piece, float dx, float dy, float length) {
  // Dividing by the norm makes the direction one unit long: (3, 4) with length 10 has norm 5 and
  // adds (6, 8).
  const float norm = std::sqrt(dx * dx + dy * dy);
  if (norm == 0) return;
  piece.Add_Drift_Velocity({dx / norm * length, dy / norm * length, 0});
}

// Gives an offset between amount and one and a half times amount, on either side: for 100 it lies
// in 100 to 150 or in -150 to -100, so the piece is not left near where it was.
float Scatter_Offset(float amount) {
  const bool plus = Random_Integer(1, 2) == 1;
  const float offset = amount + static_cast<float>(Random_Real(0, amount / 2));
  return plus ? offset : -offset;
}

const TDamage_Level_Entry* First_Level_Entry(const std::vector<TDamage_Level_Entry>& entries,
                                             int level) {
  for (const TDamage_Level_Entry& entry : entries)
    if (entry.Level == level) return &entry;
  return nullptr;
}

// Turns a position counted from 1 into a pointer, nullptr outside the list; the entry getters
// below rely on it for their empty or 0 answers.
template <class T>
const T* Entry_At(const std::vector<T>& entries, int n) {
  return n >= 1 && n <= static_cast<int>(entries.size()) ? &entries[n - 1] : nullptr;
}

}  // namespace

TDamage_Type::TDamage_Type() : Requirements(TFormula_Object_Ref(this), Formula_Slot::Damage_Type) {}

// A vehicle type that is not listed takes full damage, and of two entries for the same type the
// first counts.
float TDamage_Type::Get_Vehicle_Type_Percent(std::uint8_t vehicle_type) const {
  for (const TDamage_Vehicle_Type_Entry& entry : Vehicle_Type_Entries)
    if (entry.Vehicle_Type == vehicle_type) return entry.Percent;
  return 100;
}

// A level without an entry means full damage and nothing bypassing the shields, so the file needs
// to list only the levels that differ.
void TDamage_Type::Get_Shield_Values(int shield_level, float& damage_percent,
                                     float& bypass_percent) const {
  const TDamage_Level_Entry* entry = First_Level_Entry(Shield_Entries, shield_level);
  damage_percent = entry ? entry->Damage_Percent : 100;
  bypass_percent = entry ? entry->Bypass_Percent : 0;
}

void TDamage_Type::Get_Armor_Values(int armor_level, float& damage_percent,
                                    float& bypass_percent) const {
  const TDamage_Level_Entry* entry = First_Level_Entry(Armor_Entries, armor_level);
  damage_percent = entry ? entry->Damage_Percent : 100;
  bypass_percent = entry ? entry->Bypass_Percent : 0;
}

void TDamage_Type::Get_Vehicle_Type_Entry_Name(int n, std::string& text) const {
  const auto* entry = Entry_At(Vehicle_Type_Entries, n);
  text = entry ? Vehicle_Type_Name(entry->Vehicle_Type) : std::string();
}

// Unlike Get_Vehicle_Type_Percent, n is a position in the list here and not a vehicle type, and a
// position outside the list gives 0 instead of 100.
float TDamage_Type::Get_Vehicle_Type_Entry_Percent(int n) const {
  const auto* entry = Entry_At(Vehicle_Type_Entries, n);
  return entry ? entry->Percent : 0;
}

// The list stores only level numbers; the name is looked up in the loaded levels and is empty when
// they are absent.
void TDamage_Type::Get_Shield_Entry_Name(int n, std::string& text) const {
  const auto* entry = Entry_At(Shield_Entries, n);
  text = entry && Shield_And_Armor_Levels
             ? Shield_And_Armor_Levels->Get_Shield_Level_Name(entry->Level)
             : std::string();
}

float TDamage_Type::Get_Shield_Entry_Bypass(int n) const {
  const auto* entry = Entry_At(Shield_Entries, n);
  return entry ? entry->Bypass_Percent : 0;
}

float TDamage_Type::Get_Shield_Entry_Percent(int n) const {
  const auto* entry = Entry_At(Shield_Entries, n);
  return entry ? entry->Damage_Percent : 0;
}

void TDamage_Type::Get_Armor_Entry_Name(int n, std::string& text) const {
  const auto* entry = Entry_At(Armor_Entries, n);
  text = entry && Shield_And_Armor_Levels
             ? Shield_And_Armor_Levels->Get_Armor_Level_Name(entry->Level)
             : std::string();
}

float TDamage_Type::Get_Armor_Entry_Bypass(int n) const {
  const auto* entry = Entry_At(Armor_Entries, n);
  return entry ? entry->Bypass_Percent : 0;
}

float TDamage_Type::Get_Armor_Entry_Percent(int n) const {
  const auto* entry = Entry_At(Armor_Entries, n);
  return entry ? entry->Damage_Percent : 0;
}

void TDamage_Type::Set_Effect_Source_Position(const TVector3& position) {
  Effect_Source_Position = position;
}

void TDamage_Type::Set_Effect_Source_Object(std::int32_t space_object_id) {
  Effect_Source_Object = space_object_id;
}

bool TDamage_Type::Apply_Effects(int target_kind, TSpace_Object* space_object,
                                 TCombat_Draw_Object* piece, float& amount) const {
  if (Effects.empty()) return false;
  // The target kind decides which of the two pointers counts. The other is cleared so that an
  // effect meant for one sort of target cannot act on something the caller passed along with it; a
  // cargo item leaves neither.
  if (target_kind >= 17 && target_kind <= 19) {
    piece = nullptr;
  } else if (target_kind == Damage_Target::Combat_Piece) {
    space_object = nullptr;
  } else if (target_kind == Damage_Target::Cargo_Item) {
    space_object = nullptr;
    piece = nullptr;
  } else {
    return false;
  }
  bool result = false;
  // The result is threaded through: an effect that does not apply usually hands back the result it
  // was given, so the answer comes from the last effect that set its own. The amount is shared in
  // the same way, and a change made by one effect is seen by the next and by the caller.
  for (const TDamage_Effect_Entry& effect : Effects)
    result = m_Apply_Effect(effect, space_object, piece, amount, result);
  return result;
}

bool TDamage_Type::m_Apply_Effect(const TDamage_Effect_Entry& effect, TSpace_Object* space_object,
                                  TCombat_Draw_Object* piece, float& amount, bool result) const {
  TSpace_Object* const s = space_object;
  TCombat_Draw_Object* const p = piece;
  switch (effect.Kind) {
    case 1:
      if (TPlanet_Owner* colony = s ? s->Get_Planet_Owner() : nullptr) {
        // Takes the larger value, so repeated hits do not add up and a weaker hit does not lower
        // the range. This uses the amount of the effect entry, not the amount of the hit.
        colony->Sensor_Range = std::max(colony->Sensor_Range, Colony_Value_Of(effect.Amount));
        return true;
      }
      return result;
    case 2:
      if (!s || s->Get_Kind() != Space_Object_Kind::Planet) return result;
      // The amount is scaled down and negated: 500 changes the conditions by -0.5.
      s->Add_Conditions(true, -amount / 1000);
      return true;
    case 3:
      if (!p) return result;
      if (p->Is_Movable())
        Add_Push(*p, p->Get_Position().X - Effect_Source_Position.X,
                 p->Get_Position().Y - Effect_Source_Position.Y, amount / 100);
      return true;
    case 4:
      if (!p) return result;
      if (p->Is_Movable()) {
        const float dx = Effect_Source_Position.X - p->Get_Position().X;
        const float dy = Effect_Source_Position.Y - p->Get_Position().Y;
        const float dz = Effect_Source_Position.Z - p->Get_Position().Z;
        // Limits the pull to a fifth of the distance. At distance 100 an amount of 50 becomes 20
        // and the added speed 0.2. Height counts in the distance, although the pull itself is
        // horizontal, and the reduced amount stays in force for later effects.
        const float fifth = std::sqrt(dx * dx + dy * dy + dz * dz) / 5;
        if (fifth < amount) amount = fifth;
        Add_Push(*p, dx, dy, amount / 100);
      }
      return true;
    case 5:
      if (!p) return result;
      if (p->Is_Movable()) {
        // X and Y are drawn separately and the height is kept. The warp effect is started while
        // the piece is still at its old position.
        TVector3 target = p->Get_Position();
        target.X += Scatter_Offset(amount);
        target.Y += Scatter_Offset(amount);
        p->Start_Warp_Effect(2);
        p->Set_Position(target);
      }
      return true;
    case 6:
      if (!p) return result;
      p->Add_Reload_Penalty(amount);
      return true;
    case 7:
      if (!p) return result;
      p->Delay_Reloads(amount);
      return true;
    case 8:
      if (p && p->Is_Movable() && !p->Is_Ground_Building()) {
        if (TSpace_Object* attacker = Find_Space_Object(Effect_Source_Object)) {
          const std::uint16_t owner = attacker->Get_Owner_Empire();
          TGalaxy_Abilities* galaxy = Get_Galaxy_Ability_Query();
          bool protected_owner = false;
          if (galaxy) {
            galaxy->Set_Source(owner, attacker->System, attacker->Sector,
                               Ability_Owner::Space_Object, attacker);
            protected_owner = galaxy->Has(owner, Take_Over_Protection_Ability);
          }
          if (!protected_owner) p->Take_Over(amount * 1000, owner);
        }
      }
      return true;
    case 9:
      if (!p) return result;
      p->Change_Quantity(-amount);
      return true;
    case 10:
      if (!p) return result;
      p->Add_Disable_Time(amount * 1000);
      return true;
    case 11:
      if (s) return false;
      if (p) {
        // The shield points are read before they are set to 0 because the new amount depends on
        // them: 300 points and an amount of 50 give 150. Without shields the amount becomes 0.
        const float shields = p->Get_Shield_Points();
        if (shields > 0) {
          p->Set_Shield_Points(0);
          amount = shields * amount / 100;
        } else {
          amount = 0;
        }
        return false;
      }
      return true;
    case 12:
      if (!p) return result;
      // Draining needs somewhere to put the points, so without the attacker the piece keeps its
      // shields and the result is unchanged.
      if (TSpace_Object* attacker = Find_Space_Object(Effect_Source_Object)) {
        Drain_Shields(*p, *attacker);
        return true;
      }
      return result;
    case 13:
      if (!p) return result;
      p->Add_Speed_Reduction(amount);
      return true;
    case 14:
      if (p && p->Is_Movable() && !p->Is_Ground_Building()) p->Add_Confusion_Time(amount * 1000);
      return result;
    default:
      return result;
  }
}

// Tests the state of the piece without changing it, for instance that there are weapons to delay,
// shields to drain or speed to reduce. Kinds not listed make no demand.
bool TDamage_Type::m_Effect_Allows(const TDamage_Effect_Entry& effect,
                                   const TCombat_Draw_Object& piece) const {
  switch (effect.Kind) {
    case 1:
      return piece.Is_Planet() && piece.Owner_Empire != 0;
    case 2:
      return piece.Is_Planet();
    case 3:
    case 4:
    case 5:
    case 8:
    case 14:
      return piece.Is_Movable();
    case 6:
    case 7:
      return !piece.Weapons.empty();
    case 11:
    case 12:
      return piece.Get_Shield_Points() > 0;
    case 13:
      return piece.Current_Speed != 0;
    default:
      return true;
  }
}

// Narrows the answer step by step: the vehicle type first, then the outermost layer still
// standing, then the effects. A later step can only be reached with a positive answer or leave a
// negative one as it is.
bool TDamage_Type::Can_Affect(const TCombat_Draw_Object& piece, std::uint8_t vehicle_type) const {
  bool result = Vehicle_Type_Entries.empty() || Get_Vehicle_Type_Percent(vehicle_type) != 0;
  if (result) {
    const float shields = piece.Get_Shield_Points();
    // Less than one shield point counts as shields down, so 0.5 leads to the armor and structure
    // tests and 1 to the shield tests.
    if (shields < 1) {
      if (piece.Armor_Value > 0)
        result = !Stopped_By_Armor;
      else if (Structure_Percent == 0)
        result =
            Structure_Factor > 0 || !Effects.empty() || (Planet_Value > 0 && piece.Is_Planet());
    } else {
      result = !Stopped_By_Shields;
      if (result && !Shield_Entries.empty()) {
        float damage_percent = 0;
        float bypass_percent = 0;
        Get_Shield_Values(piece.Shield_Level, damage_percent, bypass_percent);
        // A level that lets no damage through can still be passed by the share that bypasses it,
        // so 0 damage with 25 bypass counts as able to affect.
        if (damage_percent == 0) result = bypass_percent != 0;
      }
    }
  }
  // All effects must accept the piece: a single one that does not, such as a push on a piece that
  // cannot move, turns the whole answer to false.
  for (const TDamage_Effect_Entry& effect : Effects)
    if (result) result = m_Effect_Allows(effect, piece);
  return result;
}

bool TDamage_Type_Data_File_Loader::m_Field(int entry, std::string& value) {
  return Get_Field(Damage_Keys.Get(entry), value, true);
}

void TDamage_Type_Data_File_Loader::m_Read_Vehicle_Types(TDamage_Type& type) {
  std::string value;
  int count = 0;
  if (m_Field(5, value)) count = Value_To_Count(*this, value, Damage_Keys.Get(5).Text());
  // Entry 7 is the key template of the type name and entry 8 that of the percentage; in both the
  // text of entry 6 is replaced by i.
  for (int i = 1; i <= count; ++i) {
    TDamage_Vehicle_Type_Entry entry;
    const TData_File_Key& name_key = Entry_Key(7, 6, i);
    if (Get_Field(name_key, value, true)) {
      entry.Vehicle_Type = static_cast<std::uint8_t>(Enumeration_Value_Of(
          value, 1, Vehicle_Type_Count(), [](int32_t t) { return Vehicle_Type_Name(t); }));
      if (entry.Vehicle_Type == 0) Add_Invalid_Value_Error(value, name_key.Text());
    }
    if (Get_Field(Entry_Key(8, 6, i), value, true)) entry.Percent = Value_To_Single(value);
    // Type 0 means the name was missing or unknown. Such an entry is left out, so a count of 3
    // with one bad name gives a list of two.
    if (entry.Vehicle_Type != 0) type.Vehicle_Type_Entries.push_back(entry);
  }
}

// Shield and armor lists have the same layout under different keys, so one routine reads both and
// the flag picks the keys and the level names.
void TDamage_Type_Data_File_Loader::m_Read_Levels(std::vector<TDamage_Level_Entry>& entries,
                                                  bool shields) {
  // Entries: count, level-name template, bypass template, damage-percent template.
  const int count_entry = shields ? 9 : 12;
  const int name_entry = shields ? 10 : 39;
  const int bypass_entry = shields ? 11 : 41;
  const int percent_entry = shields ? 38 : 40;
  std::string value;
  int count = 0;
  if (m_Field(count_entry, value))
    count = Value_To_Count(*this, value, Damage_Keys.Get(count_entry).Text());
  // level_name below uses Shield_And_Armor_Levels without a check and depends on this count being
  // 0 when no levels are loaded. The levels therefore have to be loaded before the damage types
  // for their names to be recognized.
  const int level_count = !Shield_And_Armor_Levels ? 0
                          : shields ? Shield_And_Armor_Levels->Get_Shield_Level_Count()
                                    : Shield_And_Armor_Levels->Get_Armor_Level_Count();
  auto level_name = [shields](int32_t level) {
    return shields ? Shield_And_Armor_Levels->Get_Shield_Level_Name(level)
                   : Shield_And_Armor_Levels->Get_Armor_Level_Name(level);
  };
  for (int i = 1; i <= count; ++i) {
    TDamage_Level_Entry entry;
    const TData_File_Key& name_key = Entry_Key(name_entry, 6, i);
    if (Get_Field(name_key, value, true)) {
      entry.Level =
          static_cast<std::uint16_t>(Enumeration_Value_Of(value, 1, level_count, level_name));
      if (entry.Level == 0) Add_Invalid_Value_Error(value, name_key.Text());
    }
    if (Get_Field(Entry_Key(bypass_entry, 6, i), value, true))
      entry.Bypass_Percent = Value_To_Single(value);
    if (Get_Field(Entry_Key(percent_entry, 6, i), value, true))
      entry.Damage_Percent = Value_To_Single(value);
    if (entry.Level != 0) entries.push_back(entry);
  }
}

void TDamage_Type_Data_File_Loader::m_Read_Effects(TDamage_Type& type) {
  std::string value;
  int count = 0;
  if (m_Field(20, value)) count = Value_To_Count(*this, value, Damage_Keys.Get(20).Text());
  for (int i = 1; i <= count; ++i) {
    TDamage_Effect_Entry entry;
    const TData_File_Key& name_key = Entry_Key(22, 21, i);
    Get_Field(name_key, value, true);
    // The number found for the name is the one that the switches in m_Apply_Effect and
    // m_Effect_Allows work with, so the order of the names in the main strings must match those
    // cases.
    if (!value.empty()) entry.Kind = Effect_Kinds.Value_Of(value);
    if (entry.Kind == 0) Add_Invalid_Value_Error(value, name_key.Text());
    if (Get_Field(Entry_Key(23, 21, i), value, true)) entry.Amount = Value_To_Single(value);
    // The order in the file becomes the order of application, which matters because an effect can
    // change the amount for those after it.
    if (entry.Kind != 0) type.Effects.push_back(entry);
  }
}

void TDamage_Type_Data_File_Loader::Read_Record(int n) {
  // Grows the table just enough for index n: the first record raises the size from 1 to 2.
  if (static_cast<int>(Damage_Types.size()) <= n)
    Damage_Types.resize(static_cast<std::size_t>(n) + 1);
  Damage_Types[n] = std::make_unique<TDamage_Type>();
  // The count is simply the latest record number, so records have to arrive in rising order
  // without gaps; Find_Damage_Type uses each slot up to the count unchecked.
  Damage_Type_Count = n;
  TDamage_Type& type = *Damage_Types[n];
  std::string value;
  if (m_Field(2, value)) type.Name = value;
  Set_Record_Name(type.Name);
  if (m_Field(3, value)) type.Description = value;
  if (m_Field(4, value)) type.Icon_Number = Value_To_Byte(value);
  if (m_Field(17, value)) type.Stopped_By_Shields = Value_To_Boolean(value);
  if (m_Field(18, value)) type.Stopped_By_Armor = Value_To_Boolean(value);
  // These lists go through the name tables of vehicle types and levels, and their errors are
  // reported under the record name set above.
  m_Read_Vehicle_Types(type);
  m_Read_Levels(type.Shield_Entries, true);
  m_Read_Levels(type.Armor_Entries, false);
  if (m_Field(14, value)) type.Structure_Percent = Value_To_Single(value);
  if (m_Field(15, value)) type.Cargo_Percent = Value_To_Single(value);
  if (m_Field(16, value)) type.Planet_Value = Value_To_Single(value);
  if (m_Field(19, value)) type.Structure_Factor = Value_To_Single(value);
  if (m_Field(42, value)) type.Restricted_Use = Value_To_Boolean(value);
  m_Read_Effects(type);
  // Wraps this loader so that the requirements and abilities read their own keys from the same
  // record.
  TRecord_Fields fields(*this);
  type.Requirements.Read_From_Record(fields, true);
  type.Abilities.Read_From_Record(0, 0, true, fields);
}

bool Load_Damage_Types_File(const std::string& path, std::vector<std::string>* errors) {
  // The old types are released before reading, so pointers from Get_Damage_Type must not be kept
  // across a load.
  Free_Damage_Types();
  TDamage_Type_Data_File_Loader loader(path);
  loader.Load();
  // The caller gets its copy of the errors whether or not there are any, so a list from an earlier
  // load is overwritten.
  if (errors) *errors = loader.Get_Error_List();
  if (loader.Get_Error_List().empty()) return true;
  Show_Data_File_Errors(loader.Get_Error_List(), Damage_Text(1), path);
  return false;
}

bool Load_Damage_Types() {
  return Load_Damage_Types_File(Path_Settings ? Path_Settings->Get_Damage_Types_File()
                                              : std::string());
}

void Free_Damage_Types() {
  Damage_Types.clear();
  // Brings back the empty slot 0 that the numbering from 1 depends on.
  Damage_Types.resize(1);
  Damage_Type_Count = 0;
}

TDamage_Type* Get_First_Damage_Type() {
  return Get_Damage_Type(1);
}

TDamage_Type* Get_Damage_Type(int n) {
  return n >= 1 && n <= Damage_Type_Count ? Damage_Types[n].get() : nullptr;
}

// Returns the first match, so with two types of the same name the later one can be reached only by
// number.
int Find_Damage_Type(const std::string& name) {
  for (int n = 1; n <= Damage_Type_Count; ++n)
    if (Compare_Text_No_Case(Damage_Types[n]->Name, name) == 0) return n;
  return 0;
}

std::string Damage_Effect_Kind_Name(int kind) {
  // The names lie in consecutive entries after entry 23: kind 1 is entry 24 and kind 5 is entry
  // 28. A kind out of range gives an empty text instead of some other entry.
  return kind >= 1 && kind <= Damage_Effect_Kind_Count ? Damage_Text(23 + kind) : std::string();
}
