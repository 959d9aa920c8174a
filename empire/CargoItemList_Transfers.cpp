// Moving cargo from another list into this one: by id, by position, items
// like a pattern, loads matching filters, everything, and units that pass
// to their carrier.

#include <algorithm>
#include <cmath>

#include "empire/CargoItemList.h"

namespace {

// Units of vehicle types with this capability pass to the list that takes
// over their carrier's units.
constexpr int Capability_Passes_With_Carrier = 26;
// The space limit of Load_Matching when the caller gives none.
constexpr double Unlimited_Load = 1000000;

// A planet never gives up its last people: taking n of the group would
// reach the planet's whole population, so one stays.
double Planet_Rule(const TCargo_Item_List& source, const TCargo_Item& item, double n) {
  // The comparison is with the whole population and not with the group. With groups of 10 and 5,
  // all 10 may leave; with a single group of 10, asking for 10 gives 9. A last group of 1 gives 0,
  // which callers must treat as nothing to move.
  if (source.Owner_Is_Planet() && item.Population() && n >= source.Get_Total_Population())
    return item.Get_Amount() - 1;
  return n;
}

// How many of a divisible item fit the space (all of them when the item
// takes none).
double Fitting(double n, double space, float per_amount) {
  // With 20 space and 3 per unit, 10 become 6. When all of n fits it is returned as it is,
  // fraction included. The test for a positive per_amount also prevents a division by zero.
  if (per_amount > 0 && space < per_amount * n) return std::trunc(space / per_amount);
  return n;
}

// The transfers pass false to their adding calls and come here once at the end, so the owners are
// not recalculated for every item moved.
void Recalculate_Both(TCargo_Item_List& source, TCargo_Item_List& target, bool recalculate) {
  if (!recalculate) return;
  source.Recalculate_Owner();
  target.Recalculate_Owner();
}

}  // namespace

std::int32_t TCargo_Item_List::Transfer_From(std::uint16_t empire, TCargo_Item_List& source,
                                             std::int32_t item_id, double space, double count,
                                             bool recalculate, bool ignore_owner,
                                             std::uint16_t new_owner) {
  TCargo_Item* item = space > 0 && item_id > 0 ? source.Get_Item_By_Id(item_id) : nullptr;
  if (!item || !item->Is_Movable_By(empire, ignore_owner)) return 0;
  std::int32_t answer = 0;
  // A divisible item goes in the amount asked or not at all: n is not cut down to the space, as it
  // is in Transfer_By_Index. With 1 space per unit and room for 10, asking for 12 moves nothing.
  if (item->Is_Divisible()) {
    double n = std::min(count, item->Get_Amount());
    n = Planet_Rule(source, *item, n);
    if (n > 0 && space >= item->Get_Space_Per_Amount() * n) {
      // Adding comes before reducing, since the item may be deleted from the source by the next
      // step and could then no longer be read.
      Add_Amount_Of(*item, n, false, new_owner);
      if (item->Reduce_Amount(n)) source.Delete_Item_By_Id(item_id);
      answer = 1;
    }
  } else if (space >= item->Get_Cargo_Space(empire)) {
    answer = Add_Item_Copy(*item, false, new_owner);
    source.Delete_Item_By_Id(item_id);
  }
  Recalculate_Both(source, *this, recalculate);
  return answer;
}

std::int32_t TCargo_Item_List::Transfer_By_Index(std::uint16_t empire, TCargo_Item_List& source,
                                                 std::int32_t index, double space, double count,
                                                 bool add_here, bool remove_from_source, bool force,
                                                 bool same_item_only, bool recalculate,
                                                 bool ignore_owner, std::uint16_t new_owner) {
  TCargo_Item* item = space > 0 ? source.Get_Item(index) : nullptr;
  // force overrides who may move the item, but the checks on space below still apply.
  if (!item || (!item->Is_Movable_By(empire, ignore_owner) && !force)) return 0;
  std::int32_t answer = 0;
  if (item->Is_Divisible()) {
    const float per_amount = item->Get_Space_Per_Amount();
    double n = Fitting(std::min(count, item->Get_Amount()), space, per_amount);
    // The planet rule matters just when people really leave; a copy takes nobody away.
    if (remove_from_source) n = Planet_Rule(source, *item, n);
    if (n >= 1 && space >= per_amount * n) {
      if (add_here) Add_Amount_Of(*item, n, false, new_owner);
      if (remove_from_source && item->Reduce_Amount(n)) source.Delete_Item(index);
      answer = 1;
    }
  } else {
    // The same item again only while it stays in the source.
    const bool same_item = same_item_only && !remove_from_source;
    // Kind is kept aside because the first item may be deleted during the loop while the later
    // ones are still compared with it.
    const std::uint8_t kind = item->Kind;
    while (count > 0 && item) {
      const double taken = item->Get_Cargo_Space(empire);
      // Every item of the run must be movable, not just the first.
      const bool moves = item->Kind == kind && taken <= space &&
                         (force || item->Is_Movable_By(empire, ignore_owner));
      if (moves) {
        if (add_here) answer = Add_Item_Copy(*item, false, new_owner);
        if (remove_from_source) source.Delete_Item(index);
        // Steps back to make up for the ++index below. After item 3 is deleted the next one slides
        // into place 3, and going to 2 and back to 3 finds it.
        --index;
        count -= 1;
        space -= taken;
      }
      if (same_item) {
        // The item stays the same on this path, so once it fails to fit it would fail forever; the
        // break ends the loop.
        if (!moves) break;
      } else {
        item = source.Get_Item(++index);
      }
    }
  }
  Recalculate_Both(source, *this, recalculate);
  return answer;
}

std::int32_t TCargo_Item_List::Transfer_Like(std::uint16_t empire, TCargo_Item_List& source,
                                             const TCargo_Item& pattern, double space, double count,
                                             bool add_here, bool remove_from_source, bool force,
                                             bool recalculate, bool ignore_owner,
                                             std::uint16_t new_owner) {
  std::int32_t answer = 0;
  // The index is not advanced in the loop header, because after a deletion the next item already
  // stands at the same position. The pattern is read on each turn, so it must not be an item of
  // the source that gets deleted here.
  for (std::int32_t index = 1; index <= source.Count() && space > 0 && count > 0;) {
    TCargo_Item& item = *source.Get_Item(index);
    if (!item.Is_Same_Kind_As(pattern) || (!item.Is_Movable_By(empire, ignore_owner) && !force)) {
      ++index;
      continue;
    }
    if (item.Is_Divisible()) {
      const float per_amount = item.Get_Space_Per_Amount();
      double n = Fitting(std::min(count, item.Get_Amount()), space, per_amount);
      if (remove_from_source) n = Planet_Rule(source, item, n);
      // Fractions may move here, while Transfer_By_Index asks for at least 1.
      if (n <= 0 || space < per_amount * n) {
        ++index;
        continue;
      }
      if (add_here) Add_Amount_Of(item, n, false, new_owner);
      ++answer;
      // What moved counts against the count asked and the space left.
      count -= n;
      space -= per_amount * n;
      if (remove_from_source && item.Reduce_Amount(n))
        source.Delete_Item(index);
      else
        ++index;
    } else {
      const double taken = item.Get_Cargo_Space(empire);
      if (taken > space) {
        ++index;
        continue;
      }
      if (add_here) answer = Add_Item_Copy(item, false, new_owner);
      // The index stays as it is in both cases. After a deletion it points to the next item;
      // without one the same item is copied again until count or space runs out, so a count of 3
      // adds up to three copies.
      if (remove_from_source) source.Delete_Item(index);
      count -= 1;
      space -= taken;
    }
  }
  Recalculate_Both(source, *this, recalculate);
  return answer;
}

std::int32_t TCargo_Item_List::Load_Matching(std::uint16_t empire, TCargo_Item_List& source,
                                             std::uint8_t kind, std::int32_t vehicle_type,
                                             double space_limit, double space, bool recalculate,
                                             bool ignore_owner, std::uint16_t new_owner,
                                             std::int32_t object_id) {
  // space is the room there is and limit a further bound for this call; both go down with each
  // load, and the loop ends when either is used up. A kind, vehicle type or object id of 0 means
  // any.
  double limit = space_limit == 0 ? Unlimited_Load : space_limit;
  std::int32_t moved = 0;
  for (std::int32_t index = 1; index <= source.Count() && space > 0 && limit != 0;) {
    TCargo_Item& item = *source.Get_Item(index);
    const bool takes_part = (kind == 0 || item.Kind == kind) &&
                            (vehicle_type == 0 || item.Get_Unit_Type() == vehicle_type) &&
                            (object_id == 0 || item.Matches_Object_Id(object_id)) &&
                            item.Is_Movable_By(empire, ignore_owner);
    if (!takes_part) {
      ++index;
      continue;
    }
    const bool divisible = item.Is_Divisible();
    const double per_unit = divisible ? item.Get_Space_Per_Amount() : item.Get_Cargo_Space(empire);
    // Whole units of amount only: a fraction left in a store stays.
    double n = divisible ? std::floor(item.Get_Amount()) : 1;
    // The smallest of three bounds wins. With 7.5 in the store, 2 space per unit, 11 space and a
    // limit of 8, the bounds are 7, 5 and 4, so 4 move and 3.5 stay. Items that take no space are
    // not bounded by it.
    if (per_unit > 0) n = std::min({n, std::floor(space / per_unit), std::floor(limit / per_unit)});
    // Groups that moved out completely are already deleted from the source, so the last one left
    // is recognised here and keeps one: a last group of 5 gives at most 4.
    if (divisible && source.Owner_Is_Planet() && item.Population() &&
        !source.Has_Other_Population_Group(item.Id))
      n = std::min(n, item.Get_Amount() - 1);
    if (n < 1) {
      ++index;
      continue;
    }
    if (divisible)
      Add_Amount_Of(item, n, false, new_owner);
    else
      Add_Item_Copy(item, false, new_owner);
    // Counts units of amount and not items, so 4 people from one group add 4.
    moved = Add_Capped(moved, Cargo_Whole(n));
    space -= per_unit * n;
    limit -= per_unit * n;
    // An indivisible item is deleted outright; Reduce_Amount is reached for divisible ones alone.
    if (!divisible || item.Reduce_Amount(n))
      source.Delete_Item(index);
    else
      ++index;
  }
  Recalculate_Both(source, *this, recalculate);
  return moved;
}

// Takes everything, without regard to space, ownership or the planet rule. The source must be a
// different list: each turn adds one item here and removes one there, so with the same list the
// count would never reach 0.
void TCargo_Item_List::Move_All_From(TCargo_Item_List& source, bool recalculate,
                                     std::uint16_t new_owner) {
  while (source.Count() > 0) {
    Add_Item_Copy(*source.Get_Item(1), false, new_owner);
    source.Delete_Item(1);
  }
  Recalculate_Both(source, *this, recalculate);
}

void TCargo_Item_List::Take_Units_With_Capability_26(TCargo_Item_List& source, bool recalculate,
                                                     std::uint16_t new_owner) {
  // Units are taken whatever their space, and the index advances just past items that stay, so
  // neighbours of a removed unit are not missed.
  for (std::int32_t index = 1; index <= source.Count();) {
    const TCargo_Item& item = *source.Get_Item(index);
    if (item.Get_Unit_Payload() && item.Unit_Has_Capability(Capability_Passes_With_Carrier)) {
      Add_Item_Copy(item, false, new_owner);
      source.Delete_Item(index);
    } else {
      ++index;
    }
  }
  Recalculate_Both(source, *this, recalculate);
}
