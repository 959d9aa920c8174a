// A cargo item's life cycle, saved record, kind-independent values and the
// access to its population, facility and store payloads.

#include "empire/CargoItem.h"

#include <algorithm>
#include <cmath>

#include "core/Value_Streams.h"
#include "empire/Alliance.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Checks.h"
#include "empire/VehicleDesign.h"
#include "gamedata/Datafile_Facility.h"
#include "gamedata/Datafile_GameSettings.h"

namespace {

// Files older than this hold a population group's rate as a whole number.
constexpr char First_Version_With_Real_Rate[] = "0.77";
// The happiness and rate of a group that changes hands.
constexpr std::int32_t Handed_Over_Happiness = 50;
constexpr float Handed_Over_Rate = 50.0f;

// Without loaded game settings the factor falls back to 5, so callers need no check of their own.
// The three factor functions after this one do the same with their own defaults.
float Population_Structure_Factor() {
  return Game_Settings ? Game_Settings->Cargo_Factor_1 : 5.0f;
}

float Population_Space_Factor() {
  return Game_Settings ? Game_Settings->Cargo_Factor_2 : 5.0f;
}

// With the default of 0.1, an amount of 25 supplies gives 2.5, which Get_Max_Structure cuts to 2.
float Supplies_Structure_Factor() {
  return Game_Settings ? Game_Settings->Supplies_Factor : 0.1f;
}

float Ordnance_Structure_Factor() {
  return Game_Settings ? Game_Settings->Ordnance_Factor : 0.1f;
}

const TFacility* Facility_Of(const TCargo_Item_Facility& facility) {
  return Get_Facility(facility.Facility_Id);
}

// Gives nullptr while there is no empire list, so a caller has to test the result before using it.
TEmpire* Empire_Of(std::uint16_t empire) {
  return Empire_List ? Empire_List->Get_Empire(empire) : nullptr;
}

// The amounts start at zero, so a facility id without a record costs nothing instead of leaving
// the values undefined. The empire and the facility's level both go into the cost formula.
TResource_Amounts Facility_Cost(const TCargo_Item_Facility& facility, std::uint16_t empire) {
  TResource_Amounts amounts{};
  if (const TFacility* record = Facility_Of(facility))
    record->f_cost.Evaluate(empire, facility.Level, amounts);
  return amounts;
}

// A cost view of a facility (object type 3) or a unit (object type 2)
// through one of the empire's scaling rules; zero without the empire.
template <class F>
TResource_Amounts Cost_View(const TCargo_Item& item, std::uint16_t empire,
                            const TCargo_Cost_Percentages& p, F view) {
  // The scaling rules are methods of the empire, so without one there is nothing to ask. The view
  // receives the unscaled cost, the object type and the percentage cut to a whole number: 12.9
  // arrives as 12.
  const TEmpire* owner = Empire_Of(empire);
  if (!owner) return {};
  if (const TCargo_Item_Facility* facility = item.Facility())
    return view(*owner, Facility_Cost(*facility, empire), 3, Cargo_Whole(p.Facility));
  return {};
}

}  // namespace

// Cuts toward zero and holds the result within 32 bits: -2.7 gives -2, and 3000000000 gives
// 2147483647. NaN has to be caught first, because std::clamp passes it through, and converting NaN
// or an out-of-range double to an integer is undefined.
std::int32_t Cargo_Whole(double x) {
  if (std::isnan(x)) return 0;
  return static_cast<std::int32_t>(std::clamp(x, -2147483648.0, 2147483647.0));
}

// ---- Life cycle and kind set-up ----

void TCargo_Item::m_make_payload(std::uint8_t kind) {
  // Replaces whatever payload was there, which frees an earlier unit, with a default one of the
  // given kind. Kind itself is not touched, so callers set it alongside. A unit lives on the heap
  // and is given this item's pointer. An unknown kind leaves the item without a payload.
  switch (kind) {
    case Cargo_Kind::Population:
      m_payload = TCargo_Item_Population{};
      break;
    case Cargo_Kind::Facility:
      m_payload = TCargo_Item_Facility{};
      break;
    case Cargo_Kind::Unit:
      m_payload = std::make_unique<TCargo_Item_Unit>(this);
      break;
    case Cargo_Kind::Supplies:
      m_payload = TCargo_Item_Supplies{};
      break;
    case Cargo_Kind::Ordnance:
      m_payload = TCargo_Item_Ordnance{};
      break;
    default:
      m_payload = std::monostate{};
  }
}

void TCargo_Item::Assign(const TCargo_Item& source) {
  // Assigning an item to itself changes nothing and spares the copy of a unit.
  if (&source == this) return;
  Id = source.Id;
  Kind = source.Kind;
  Has_Position = source.Has_Position;
  Position = source.Position;
  Facing = source.Facing;
  // A unit is held by unique_ptr and can't be copied by plain assignment. A new unit is built with
  // this item as its owner, not the source, and then takes over the source's values, so the two
  // items share no unit.
  if (const auto* unit = std::get_if<std::unique_ptr<TCargo_Item_Unit>>(&source.m_payload)) {
    auto copy = std::make_unique<TCargo_Item_Unit>(this);
    copy->Assign(**unit);
    m_payload = std::move(copy);
    return;
  }
  std::visit(
      [this](const auto& payload) {
        using T = std::decay_t<decltype(payload)>;
        // The visitor is compiled for every alternative of the variant, the unit pointer included.
        // Without if constexpr the assignment of a unique_ptr would not compile, even though units
        // have already returned above.
        if constexpr (!std::is_same_v<T, std::unique_ptr<TCargo_Item_Unit>>) m_payload = payload;
      },
      source.m_payload);
}

void TCargo_Item::Make_Population(std::uint16_t race, std::uint16_t empire, std::int32_t amount,
                                  std::int32_t happiness, float rate) {
  Kind = Cargo_Kind::Population;
  m_payload = TCargo_Item_Population{race, empire, amount, happiness, rate};
}

void TCargo_Item::Make_Facility(std::uint16_t empire, std::int32_t facility_id, std::int32_t level,
                                std::int32_t damage) {
  Kind = Cargo_Kind::Facility;
  // Reset_Facility does nothing unless the item already holds a facility, so an empty one has to
  // be in place before the call.
  m_payload = TCargo_Item_Facility{};
  Reset_Facility(empire, facility_id, level, damage);
}

void TCargo_Item::Make_Unit(std::uint16_t empire, std::int32_t vehicle_type, std::int32_t design_id,
                            bool fill_stores) {
  Kind = Cargo_Kind::Unit;
  // The payload must exist before Setup is called on it, since Get_Unit_Payload looks it up in the
  // item.
  m_make_payload(Kind);
  Get_Unit_Payload()->Setup(empire, vehicle_type, design_id, fill_stores);
}

void TCargo_Item::Make_Supplies(float amount) {
  Kind = Cargo_Kind::Supplies;
  m_payload = TCargo_Item_Supplies{amount};
}

void TCargo_Item::Make_Ordnance(float amount) {
  Kind = Cargo_Kind::Ordnance;
  m_payload = TCargo_Item_Ordnance{amount};
}

void TCargo_Item::Set_Position(const TVector3& position) {
  Position = position;
  Has_Position = true;
}

// ---- Saved record ----

bool TCargo_Item::Save(TWriter& writer) const {
  // The order and width of these writes is the record format, and Load reads the fields back in
  // the same sequence. A change here needs the matching change there, with a version check if
  // older files are still to load.
  Stream_Write_Longint(writer, Id);
  Stream_Write_Byte(writer, Kind);
  Stream_Write_Boolean(writer, Has_Position);
  Stream_Write_Vector(writer, Position.X, Position.Y, Position.Z);
  Stream_Write_Single(writer, Facing);
  // This flag tells Load whether payload fields follow. The payload's type is not written
  // separately: Load derives it from Kind, so Kind and payload must agree when an item is saved.
  Stream_Write_Boolean(writer, Has_Payload());
  if (const TCargo_Item_Population* p = Population()) {
    Stream_Write_Word(writer, p->Race_Id);
    Stream_Write_Word(writer, p->Empire_Id);
    Stream_Write_Longint(writer, p->Amount);
    Stream_Write_Longint(writer, p->Happiness);
    Stream_Write_Single(writer, p->Rate);
  } else if (const TCargo_Item_Facility* f = Facility()) {
    Stream_Write_Longint(writer, f->Facility_Id);
    Stream_Write_Longint(writer, f->Level);
    Stream_Write_Longint(writer, f->Damage);
    Stream_Write_Longint(writer, f->Structure);
  } else if (const TCargo_Item_Unit* unit = Get_Unit_Payload()) {
    unit->Save(writer);
  } else if (const float* amount = m_store_amount()) {
    Stream_Write_Single(writer, *amount);
  }
  return true;
}

bool TCargo_Item::Load(TReader& reader) {
  Id = Stream_Read_Longint(reader);
  Kind = Stream_Read_Byte(reader);
  Has_Position = Stream_Read_Boolean(reader);
  Stream_Read_Vector(reader, Position.X, Position.Y, Position.Z);
  Facing = Stream_Read_Single(reader);
  // The old payload goes before the flag is read, so an item loaded from a record without one ends
  // up empty and keeps nothing from its earlier use.
  Free_Payload();
  if (!Stream_Read_Boolean(reader)) return true;
  // Creates the payload that Kind calls for, so that the tests below pick the branch that matches
  // what Save wrote. With an unknown kind no branch applies and nothing more is read.
  m_make_payload(Kind);
  if (TCargo_Item_Population* p = Population()) {
    p->Race_Id = Stream_Read_Word(reader);
    p->Empire_Id = Stream_Read_Word(reader);
    p->Amount = Stream_Read_Longint(reader);
    p->Happiness = Stream_Read_Longint(reader);
    // Older files store a whole number here, so it must be read as one and then converted: 45
    // becomes 45.0. Reading it as a real would misinterpret its bits.
    p->Rate = File_Version_At_Least(First_Version_With_Real_Rate)
                  ? Stream_Read_Single(reader)
                  : static_cast<float>(Stream_Read_Longint(reader));
  } else if (TCargo_Item_Facility* f = Facility()) {
    f->Facility_Id = Stream_Read_Longint(reader);
    f->Level = Stream_Read_Longint(reader);
    f->Damage = Stream_Read_Longint(reader);
    f->Structure = Stream_Read_Longint(reader);
  } else if (TCargo_Item_Unit* unit = Get_Unit_Payload()) {
    unit->Load(reader);
  } else if (float* amount = m_store_amount()) {
    *amount = Stream_Read_Single(reader);
  }
  return true;
}

void TCargo_Item::After_Load() {
  // Units are the only kind with work left after loading; for the others this does nothing.
  if (TCargo_Item_Unit* unit = Get_Unit_Payload()) unit->After_Load();
}

// ---- Kind-independent values ----

float* TCargo_Item::m_store_amount() {
  // Lets supplies and ordnance share one code path. The pointer leads into the payload itself, so
  // writing through it changes the item, and it must not be kept once the payload is replaced.
  // Every other kind gives nullptr, which callers also use as the test for a store.
  if (auto* s = std::get_if<TCargo_Item_Supplies>(&m_payload)) return &s->Amount;
  if (auto* o = std::get_if<TCargo_Item_Ordnance>(&m_payload)) return &o->Amount;
  return nullptr;
}

const float* TCargo_Item::m_store_amount() const {
  // Casting const away is harmless here because the other overload only looks up the address, and
  // the result is handed out as a pointer to const.
  return const_cast<TCargo_Item*>(this)->m_store_amount();
}

std::int32_t TCargo_Item::Get_Max_Structure() const {
  // Population and stores derive their structure from the amount, so it shrinks as they do: 10
  // people at a factor of 5 give 50. Facilities and units return a stored value.
  if (const TCargo_Item_Population* p = Population())
    return Cargo_Whole(p->Amount * static_cast<double>(Population_Structure_Factor()));
  if (const TCargo_Item_Facility* f = Facility()) return f->Structure;
  if (const TCargo_Item_Unit* unit = Get_Unit_Payload()) return unit->Max_Structure;
  if (const auto* s = std::get_if<TCargo_Item_Supplies>(&m_payload))
    return Cargo_Whole(s->Amount * static_cast<double>(Supplies_Structure_Factor()));
  if (const auto* o = std::get_if<TCargo_Item_Ordnance>(&m_payload))
    return Cargo_Whole(o->Amount * static_cast<double>(Ordnance_Structure_Factor()));
  return 0;
}

std::int32_t TCargo_Item::Get_Damage() const {
  // Only facilities and units record damage. Population and stores report 0, so their current
  // structure equals their maximum.
  if (const TCargo_Item_Facility* f = Facility()) return f->Damage;
  if (const TCargo_Item_Unit* unit = Get_Unit_Payload()) return unit->Damage_Total;
  return 0;
}

std::int32_t TCargo_Item::Get_Current_Structure() const {
  return Get_Max_Structure() - Get_Damage();
}

double TCargo_Item::Get_Cargo_Space(std::uint16_t empire) const {
  // Population space is cut to a whole number, while a store takes exactly its amount, so 2.5
  // supplies fill 2.5. The empire matters only for a facility, whose space comes from a formula. A
  // facility or design that can't be found takes no space.
  if (const TCargo_Item_Population* p = Population())
    return Cargo_Whole(p->Amount * static_cast<double>(Population_Space_Factor()));
  if (const TCargo_Item_Facility* f = Facility()) {
    const TFacility* record = Facility_Of(*f);
    return record ? record->Evaluate_Level_Formula(empire, f->Level) : 0;
  }
  if (Get_Unit_Payload()) {
    const TVehicle_Design* design = Get_Unit_Design();
    return design ? design->Total_Tonnage_Space : 0;
  }
  if (const float* amount = m_store_amount()) return *amount;
  return 0;
}

float TCargo_Item::Get_Space_Per_Amount() const {
  // This is the uncut factor. With a factor of 2.5, 3 people would need 7.5 by this value, whereas
  // Get_Cargo_Space answers 7.
  if (Population()) return Population_Space_Factor();
  return m_store_amount() ? 1.0f : 0.0f;
}

bool TCargo_Item::Is_Divisible() const {
  return Population() || m_store_amount();
}

double TCargo_Item::Get_Amount() const {
  if (const TCargo_Item_Population* p = Population()) return p->Amount;
  if (const float* amount = m_store_amount()) return *amount;
  return 0;
}

bool TCargo_Item::Reduce_Amount(double n) {
  // True means that the item is now used up, not merely that the reduction worked. From 10 people,
  // taking 4 leaves 6 and answers false, taking 10 leaves 0 and answers true, and asking for 12
  // changes nothing and answers false.
  if (TCargo_Item_Population* p = Population()) {
    if (p->Amount < n) return false;
    // People are counted whole and the remainder is cut: taking 9.5 from 10 leaves 0.5, which
    // becomes 0 and counts as used up.
    p->Amount = std::max(0, Cargo_Whole(p->Amount - n));
    return p->Amount == 0;
  }
  if (float* amount = m_store_amount()) {
    if (n > *amount) return false;
    *amount = n >= *amount ? 0.0f : static_cast<float>(*amount - n);
    return *amount == 0;
  }
  return false;
}

bool TCargo_Item::Is_Movable_By(std::uint16_t empire, bool ignore_owner) const {
  // Ownership matters for units alone, and empire 0 or ignore_owner lifts that test. Population
  // and stores can be moved by any empire, facilities by none.
  if (const TCargo_Item_Unit* unit = Get_Unit_Payload())
    return unit->Empire_Id == empire || empire == 0 || ignore_owner;
  return Is_Divisible();
}

std::uint16_t TCargo_Item::Get_Owner_Id() const {
  // A facility's payload holds no empire, which is why the cost and space functions take one as a
  // parameter.
  if (const TCargo_Item_Population* p = Population()) return p->Empire_Id;
  return Get_Unit_Empire();
}

std::int32_t TCargo_Item::Get_Type_Object_Id() const {
  if (const TCargo_Item_Population* p = Population()) return p->Race_Id;
  if (const TCargo_Item_Facility* f = Facility()) return f->Facility_Id;
  return Get_Unit_Design_Id();
}

bool TCargo_Item::Matches_Object_Id(std::int32_t id) const {
  // Stores have no type id to compare, so they match whatever id is asked for. An item without a
  // payload matches none.
  if (m_store_amount()) return true;
  return Has_Payload() && Get_Type_Object_Id() == id;
}

bool TCargo_Item::Is_Same_Kind_As(const TCargo_Item& other) const {
  // Compares what identifies the cargo, not its state: two groups of the same race and empire
  // match whatever their amount or happiness, and two facilities match at different levels or
  // damage.
  if (const TCargo_Item_Population* p = Population()) {
    const TCargo_Item_Population* q = other.Population();
    return q && q->Race_Id == p->Race_Id && q->Empire_Id == p->Empire_Id;
  }
  if (const TCargo_Item_Facility* f = Facility())
    return other.Facility() && other.Facility()->Facility_Id == f->Facility_Id;
  if (const TCargo_Item_Unit* unit = Get_Unit_Payload()) {
    const TCargo_Item_Unit* u = other.Get_Unit_Payload();
    return u && u->Empire_Id == unit->Empire_Id && u->Design_Id == unit->Design_Id;
  }
  // Only supplies, ordnance and empty items get this far. The variant index tells the two stores
  // apart, and index 0 matches nothing, not even another index 0.
  return m_payload.index() != 0 && other.m_payload.index() == m_payload.index();
}

void TCargo_Item::Set_Owner_Empire(std::uint16_t empire) {
  if (TCargo_Item_Population* p = Population()) p->Empire_Id = empire;
  // The unit's empire is changed through its own method, not by writing the field as for
  // population. Facilities and stores have no owner to change.
  if (TCargo_Item_Unit* unit = Get_Unit_Payload()) unit->Set_Empire(empire);
}

std::array<double, 3> TCargo_Item::Get_Cost(std::uint16_t empire) const {
  if (const TCargo_Item_Facility* f = Facility()) {
    const TResource_Amounts amounts = Facility_Cost(*f, empire);
    return {double(amounts[0]), double(amounts[1]), double(amounts[2])};
  }
  return {};
}

TResource_Amounts TCargo_Item::Get_Upkeep(std::uint16_t empire,
                                          const TCargo_Cost_Percentages& p) const {
  // The lambda selects the empire's rule and Cost_View does the rest. The scrap and charge values
  // below differ from this one only in the method they call.
  return Cost_View(*this, empire, p, [](const TEmpire& e, const auto& cost, int type, int share) {
    return e.Get_Maintenance_Cost(cost, type, share);
  });
}

TResource_Amounts TCargo_Item::Get_Scrap_Value(std::uint16_t empire,
                                               const TCargo_Cost_Percentages& p) const {
  return Cost_View(*this, empire, p, [](const TEmpire& e, const auto& cost, int type, int share) {
    return e.Get_Scrap_Return(cost, type, share);
  });
}

TResource_Amounts TCargo_Item::Get_Charge_Value(std::uint16_t empire,
                                                const TCargo_Cost_Percentages& p) const {
  return Cost_View(*this, empire, p, [](const TEmpire& e, const auto& cost, int type, int share) {
    return e.Get_Alternate_Return(cost, type, share);
  });
}

// ---- Kind-specific access ----

void TCargo_Item::Get_Population_Details(std::uint16_t& race, std::uint16_t& empire,
                                         std::int32_t& amount) const {
  // For any other kind the arguments keep their earlier values, so the caller should initialise
  // them. Get_Population_Values behaves the same way.
  if (const TCargo_Item_Population* p = Population()) {
    race = p->Race_Id;
    empire = p->Empire_Id;
    amount = p->Amount;
  }
}

void TCargo_Item::Get_Population_Values(std::uint16_t& race, std::uint16_t& empire,
                                        std::int32_t& happiness, float& rate) const {
  if (const TCargo_Item_Population* p = Population()) {
    race = p->Race_Id;
    empire = p->Empire_Id;
    happiness = p->Happiness;
    rate = p->Rate;
  }
}

void TCargo_Item::Set_Population_Details(std::uint16_t race, std::uint16_t empire,
                                         std::int32_t amount, std::int32_t happiness, float rate) {
  // Changes an existing group only. Turning another kind of item into population takes
  // Make_Population, which also sets Kind.
  if (TCargo_Item_Population* p = Population()) *p = {race, empire, amount, happiness, rate};
}

void TCargo_Item::Change_Population_Owner(int owner_kind, std::int32_t owner_id, int new_owner_kind,
                                          std::int32_t new_owner_id) {
  TCargo_Item_Population* p = Population();
  if (!p) return;
  // Owner kind 1 is an empire and 2 an alliance. The giver stays nullptr for an empire, for an id
  // without an alliance and while there is no alliance list, and then only the direct comparison
  // with the empire can match.
  const TAlliance_Obj* giver =
      owner_kind == 2 && Alliance_List ? Alliance_List->Get_Alliance(owner_id) : nullptr;
  const bool matches =
      (owner_kind == 1 && p->Empire_Id == owner_id) || (giver && giver->Is_Member(p->Empire_Id));
  // A group that belongs neither to the giving empire nor to a member of the giving alliance is
  // left as it is, so a caller can run this over all cargo without sorting it first.
  if (!matches) return;
  if (new_owner_kind == 1) p->Empire_Id = static_cast<std::uint16_t>(new_owner_id);
  TAlliance_Obj* taker =
      new_owner_kind == 2 && Alliance_List ? Alliance_List->Get_Alliance(new_owner_id) : nullptr;
  // An alliance can't own people itself, so the group goes to its next member in turn. Each call
  // advances the rotation, which spreads several groups over the members. The count is checked
  // because the rotation answers 0 for an alliance without members, and that would become the
  // owner.
  if (taker && taker->Get_Member_Count() > 0) p->Empire_Id = taker->Next_Member_In_Rotation();
  p->Happiness = Handed_Over_Happiness;
  p->Rate = Handed_Over_Rate;
}

void TCargo_Item::Get_Facility_Details(std::int32_t& facility_id, std::int32_t& level,
                                       std::int32_t& damage, std::int32_t& structure) const {
  // Unlike the population getters, this one writes all four arguments in every case: an item that
  // is no facility yields the values of a default payload.
  const TCargo_Item_Facility f = Facility() ? *Facility() : TCargo_Item_Facility{};
  facility_id = f.Facility_Id;
  level = f.Level;
  damage = f.Damage;
  structure = f.Structure;
}

void TCargo_Item::Reset_Facility(std::uint16_t empire, std::int32_t facility_id, std::int32_t level,
                                 std::int32_t damage) {
  // Damage below 0 is raised to 0, and the structure starts at 0, where it stays if the facility
  // has no record.
  TCargo_Item_Facility* f = Facility();
  if (!f) return;
  *f = {facility_id, level, std::max(0, damage), 0};
  // The result is stored, and Get_Max_Structure returns it without running the formula again.
  // Writing a new Level directly would therefore leave the old structure in place; going through
  // this method updates both.
  if (const TFacility* record = Facility_Of(*f))
    f->Structure = record->Evaluate_Structure_Formula(empire, level);
}

void TCargo_Item::Get_Supplies_Amount(float& amount) const {
  // The argument is left alone unless the item holds supplies; ordnance does not count. The
  // ordnance getter below mirrors this.
  if (const auto* s = std::get_if<TCargo_Item_Supplies>(&m_payload)) amount = s->Amount;
}

void TCargo_Item::Set_Supplies_Amount(float amount) {
  if (auto* s = std::get_if<TCargo_Item_Supplies>(&m_payload)) s->Amount = amount;
}

void TCargo_Item::Get_Ordnance_Amount(float& amount) const {
  if (const auto* o = std::get_if<TCargo_Item_Ordnance>(&m_payload)) amount = o->Amount;
}

void TCargo_Item::Set_Ordnance_Amount(float amount) {
  // Ignored unless the item already holds ordnance. Make_Ordnance is the way to turn another item
  // into ordnance.
  if (auto* o = std::get_if<TCargo_Item_Ordnance>(&m_payload)) o->Amount = amount;
}
