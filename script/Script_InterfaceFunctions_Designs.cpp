// Interface functions for scripts: vehicle designs, read and changed field
// by field, and the lists of an empire's designs.

#include "script/Script_InterfaceFunctions_Designs.h"

#include <array>

#include "core/GameStringUtilities.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/VehicleDesignList.h"
#include "rules/Abilities_Const.h"
#include "script/Script_InterfaceFunctions.h"
#include "script/Script_InterfaceFunctions_Objects.h"
#include "script/Script_InterfaceFunctions_Table.h"

TVehicle_Design* Interface_Arg_Design(int n) {
  const std::int32_t id = Interface_Arg_Long(n);
  // -1 is settled before the list is asked, since the work design is not in the list. The answer
  // is nullptr until a script has begun one.
  if (id == -1) return Work_Design.get();
  // Both sources keep ownership: the pointer is valid until the work design is replaced or the
  // listed design goes away.
  return Vehicle_Design_List ? Vehicle_Design_List->Get_Design_By_Id(id) : nullptr;
}

namespace {

// The design of argument n, never the work design.
TVehicle_Design* Listed_Design_Arg(int n) {
  // Used where the work design makes no sense as an answer, such as whether a design has been used
  // or when an empire has seen it.
  return Interface_Arg_Long(n) == -1 ? nullptr : Interface_Arg_Design(n);
}

// The design of argument design_arg when it belongs to the empire of
// argument empire_arg.
TVehicle_Design* Owned_Design_Arg(int empire_arg, int design_arg) {
  TVehicle_Design* design = Interface_Arg_Design(design_arg);
  // The raw number of the empire argument is compared with the design's owner; no empire is looked
  // up. The argument positions are parameters because some functions take the empire first and
  // others the design first.
  return design && design->Empire_Id == Interface_Arg_Long(empire_arg) ? design : nullptr;
}

// The value read from the design, or the zero value of its type without one.
template <class T, class Read>
void Answer(const TVehicle_Design* design, Read read) {
  // The conversion to T picks the result type the script gets, and T{} keeps that type when there
  // is no design: empty text, 0 or false.
  Interface_Result(design ? T(read(*design)) : T{});
}

// Changes the design when there is one; true when there was.
template <class Change>
void Change_Design(TVehicle_Design* design, Change change) {
  // Callers pass nullptr to refuse a change. Further conditions, such as a missing empire, are
  // therefore folded into the pointer before the call, and the script sees false.
  if (design) change(*design);
  Interface_Result(design != nullptr);
}

void New_Work_Design(std::int16_t) {
  TEmpire* empire = Interface_Arg_Empire(1);
  if (!empire) return Interface_Result(std::int32_t(0));
  // Replaces any earlier work design, which is freed with all that was placed in it. Pointers to
  // the old one are dead after this line.
  Work_Design = std::make_unique<TVehicle_Design>();
  Work_Design->Empire_Id = empire->Id;
  // -1 is the id under which the other functions find the work design; a script passes it on as
  // the design argument.
  Interface_Result(std::int32_t(-1));
}

void Set_Size(std::int16_t) {
  TEmpire* empire = Interface_Arg_Empire(1);
  // The design is dropped when the empire is missing, because the change below reads the empire's
  // research without a test of its own.
  TVehicle_Design* design = empire ? Interface_Arg_Design(2) : nullptr;
  const std::int32_t size = Interface_Arg_Long(3);
  // The size is set at the level held by the empire of argument 1, which need not be the design's
  // owner.
  Change_Design(design, [empire, size](TVehicle_Design& d) {
    d.Set_Vehicle_Size(std::uint16_t(size),
                       std::uint16_t(empire->Get_Research().Get_Vehicle_Size_Level(size)));
  });
}

void Has_Component_Named(std::int16_t) {
  const TVehicle_Design* design = Interface_Arg_Design(1);
  const std::string name = Interface_Arg_String(2);
  Interface_Result(design && design->Get_Components().Count_Components_Named(name) > 0);
}

void Has_Ability(std::int16_t) {
  TEmpire* empire = Interface_Arg_Empire(1);
  TVehicle_Design* design = Interface_Arg_Design(2);
  // 0 stands for an unknown ability name and is ruled out below, so such a name answers false.
  const std::uint16_t ability = Find_Ability_Type(Interface_Arg_String(3));
  Interface_Result(empire && design && ability &&
                   design->Get_Abilities().Has_Ability(empire->Id, ability));
}

void Seen_Turn(std::int16_t) {
  const TVehicle_Design* design = Listed_Design_Arg(1);
  const TEmpire* empire = Interface_Arg_Empire(2);
  // The empire number is checked against the size of the table before it is used as an index.
  // Without a design or an empire the answer is 0.
  Interface_Result(design && empire && empire->Id <= TVehicle_Design::Empire_Slots
                       ? design->Seen_Turns[empire->Id]
                       : 0);
}

void Set_Seen_Turn(std::int16_t) {
  TVehicle_Design* design = Listed_Design_Arg(1);
  const TEmpire* empire = Interface_Arg_Empire(2);
  const std::int32_t turn = Interface_Arg_Long(3);
  // Without the empire the design is passed as nullptr, so the lambda, which reads empire->Id, is
  // not run and the answer is false.
  Change_Design(empire ? design : nullptr,
                [empire, turn](TVehicle_Design& d) { d.Set_Seen_Turn(empire->Id, turn); });
}

void Set_Stratagem(std::int16_t) {
  TEmpire* empire = Interface_Arg_Empire(1);
  TVehicle_Design* design = Owned_Design_Arg(1, 2);
  // The name is looked up among the empire's own stratagems. An unknown name gives 0, and the
  // design then keeps the stratagem it has.
  const std::uint16_t id =
      empire ? empire->Get_Stratagems().Find_Id_By_Name(Interface_Arg_String(3)) : 0;
  Change_Design(id ? design : nullptr, [id](TVehicle_Design& d) { d.Set_Stratagem_Id(id); });
}

// The player number of argument 1 when it is one of the game's empires.
std::int32_t Player_Arg() {
  const std::int32_t empire = Interface_Arg_Long(1);
  // The number is checked against the count of empires, which runs from 1, so 0 can mean no such
  // empire.
  return Empire_List && empire >= 1 && empire <= Empire_List->Count() ? empire : 0;
}

void Count_Empire_Designs(std::int16_t) {
  const std::int32_t empire = Player_Arg();
  if (!empire || !Vehicle_Design_List) return Interface_Result(std::int32_t(0));
  const std::int32_t count = Vehicle_Design_List->Count_Designs_Of(std::uint16_t(empire));
  // The list is made on first use and kept between calls, because Empire_Design_Id reads from it
  // by position. It is freed with the rest of the design state.
  if (!Empire_Design_Ids) Empire_Design_Ids = std::make_unique<TLongintList>();
  if (Empire_Design_Ids->Count() != count) {
    Empire_Design_Ids->Clear();
    // The list takes no more than its largest capacity. The count returned below is that of all
    // the empire's designs, so it can exceed the number of ids kept.
    for (std::int32_t id : Vehicle_Design_List->Get_Design_Ids_Of(std::uint16_t(empire)))
      if (Empire_Design_Ids->Count() < TLongintList::Largest_Capacity) Empire_Design_Ids->Add(id);
  }
  Interface_Result(count);
}

void Empire_Design_Id(std::int16_t) {
  const std::int32_t index = Interface_Arg_Long(2);
  // Depends on an earlier call of Count_Empire_Designs, which fills the list. Positions run from 1
  // to its length; with 12 ids held, 12 is answered and 0 or 13 gives 0.
  const bool found =
      Player_Arg() && Empire_Design_Ids && index >= 1 && index <= Empire_Design_Ids->Count();
  Interface_Result(found ? Empire_Design_Ids->Get_Item(index) : 0);
}

void Newest_Of_Type(std::int16_t) {
  const TEmpire* empire = Interface_Arg_Empire(1);
  Interface_Result(empire && Vehicle_Design_List ? Vehicle_Design_List->Get_Newest_Design_Of_Type(
                                                       empire->Id, Interface_Arg_String(2))
                                                 : 0);
}

void Has_Of_Type(std::int16_t) {
  const TEmpire* empire = Interface_Arg_Empire(1);
  Interface_Result(empire && Vehicle_Design_List &&
                   Vehicle_Design_List->Has_Design_Of_Type(empire->Id, Interface_Arg_String(2)));
}

void Untyped_Designs(std::int16_t) {
  const TEmpire* empire = Interface_Arg_Empire(1);
  TLongintList* list = Interface_Arg_Long_List(2);
  // All checks come before the list is cleared, so a false answer leaves the script's list
  // untouched.
  if (!empire || !list || !Vehicle_Design_List) return Interface_Result(false);
  list->Clear();
  // Ids beyond the list's capacity are left out, and the answer is still true.
  for (std::int32_t id : Vehicle_Design_List->Get_Untyped_Design_Ids(empire->Id))
    if (list->Count() < TLongintList::Largest_Capacity) list->Add(id);
  Interface_Result(true);
}

using S = std::string;
using L = std::int32_t;
using B = bool;
using D = TVehicle_Design;

// Each entry ties a script function number to its routine. Four of them, 1, 3, 13 and 19, are the
// building steps declared in the header; the rest are in this table or above it.
constexpr auto Functions = std::to_array<TInterface_Function>({
    {1, Interface_Prepare_Design_Work},
    {2, New_Work_Design},
    {3, Interface_Create_Permanent_Design},
    {4,
     [](std::int16_t) {
       // The text is read into a local first and captured by reference. That is sound because
       // Change_Design runs the lambda before it returns.
       const S text = Interface_Arg_String(3);
       Change_Design(Owned_Design_Arg(1, 2), [&text](D& d) { d.AI_Design_Type = text; });
     }},
    {5,
     [](std::int16_t) {
       const B flag = Interface_Arg_Boolean(2);
       // Function 5 takes the flag from the script, so it can also clear the mark; function 21 can
       // just set it.
       Change_Design(Interface_Arg_Design(1), [flag](D& d) { d.Set_Obsolete(flag); });
     }},
    {6,
     [](std::int16_t) {
       const S text = Interface_Arg_String(2);
       Change_Design(Interface_Arg_Design(1), [&text](D& d) { d.General_Type = text; });
     }},
    {7, Set_Size},
    {8,
     [](std::int16_t) {
       const S text = Interface_Arg_String(2);
       Change_Design(Interface_Arg_Design(1), [&text](D& d) { d.Design_Class_Name = text; });
     }},
    {9,
     [](std::int16_t) { Answer<S>(Interface_Arg_Design(1), [](const D& d) { return d.Name; }); }},
    {10,
     [](std::int16_t) {
       const S text = Interface_Arg_String(2);
       Change_Design(Interface_Arg_Design(1), [&text](D& d) { d.Name = text; });
     }},
    {11,
     [](std::int16_t) {
       // Space still free: a design with 500 in total and 320 used answers 180.
       Answer<L>(Interface_Arg_Design(1),
                 [](const D& d) { return d.Total_Tonnage_Space - d.Get_Space_Used(); });
     }},
    {12,
     [](std::int16_t) {
       Answer<L>(Interface_Arg_Design(1), [](const D& d) { return d.Total_Tonnage_Space; });
     }},
    {13, Interface_New_Design_Name},
    {14,
     [](std::int16_t) {
       Answer<L>(Interface_Arg_Design(1), [](const D& d) { return d.Vehicle_Size_Id; });
     }},
    {15,
     [](std::int16_t) {
       // Ids of listed designs are above 0, so the comparison turns the id found into a yes or no.
       // The work design is not searched.
       Interface_Result(Vehicle_Design_List &&
                        Vehicle_Design_List->Find_Design_Id_By_Name(Interface_Arg_String(1)) > 0);
     }},
    {16,
     [](std::int16_t) {
       Answer<B>(Owned_Design_Arg(1, 2), [](const D& d) { return d.Can_Be_Upgraded(); });
     }},
    {17,
     [](std::int16_t) {
       Answer<L>(Owned_Design_Arg(1, 2), [](const D& d) { return d.Date_Created; });
     }},
    {18,
     [](std::int16_t) {
       Answer<S>(Owned_Design_Arg(1, 2), [](const D& d) { return d.General_Type; });
     }},
    {19, Interface_Place_Component},
    {20,
     [](std::int16_t) {
       Answer<S>(Interface_Arg_Design(1), [](const D& d) { return d.AI_Design_Type; });
     }},
    {21,
     [](std::int16_t) {
       Change_Design(Interface_Arg_Design(1), [](D& d) { d.Set_Obsolete(true); });
     }},
    {22,
     [](std::int16_t) {
       Answer<B>(Interface_Arg_Design(1), [](const D& d) { return d.Obsolete; });
     }},
    {23,
     [](std::int16_t) {
       // The cost is copied, or left as zeros without a design, so the three numbers can be read
       // in either case.
       const D* d = Interface_Arg_Design(1);
       const TResource_Amounts cost = d ? d->Cost : TResource_Amounts{};
       Interface_Result_Three_Reals(cost[0], cost[1], cost[2]);
     }},
    {24,
     [](std::int16_t) {
       Answer<B>(Interface_Arg_Design(1), [](const D& d) { return d.Is_Unit(); });
     }},
    {25, Has_Component_Named},
    {26, Has_Ability},
    {27,
     [](std::int16_t) {
       Answer<L>(Interface_Arg_Design(1), [](const D& d) { return d.Space_Movement; });
     }},
    {28,
     [](std::int16_t) {
       Answer<L>(Interface_Arg_Design(1), [](const D& d) { return d.Ground_Movement; });
     }},
    {29,
     [](std::int16_t) {
       Answer<B>(Listed_Design_Arg(1), [](const D& d) { return d.Has_Been_Used; });
     }},
    {30, Seen_Turn},
    {31, Set_Seen_Turn},
    {32,
     [](std::int16_t) {
       Answer<S>(Interface_Arg_Design(1), [](const D& d) { return d.Get_Size_Name(); });
     }},
    {33,
     [](std::int16_t) {
       // The order differs from most functions here: argument 1 is the design and argument 2 the
       // empire. Function 34 is the same.
       Answer<L>(Owned_Design_Arg(2, 1), [](const D& d) { return d.Get_Supply_Usage(); });
     }},
    {34,
     [](std::int16_t) {
       Answer<L>(Owned_Design_Arg(2, 1), [](const D& d) { return d.Get_Ordnance_Usage(); });
     }},
    {35, Set_Stratagem},
    {36,
     [](std::int16_t) {
       Answer<S>(Owned_Design_Arg(1, 2), [](const D& d) { return d.Get_Stratagem_Name(); });
     }},
    {50, Count_Empire_Designs},
    {51, Empire_Design_Id},
    {52, Newest_Of_Type},
    {53, Has_Of_Type},
    {54, Untyped_Designs},
});

}  // namespace

// A view of the constant table, valid for as long as the program runs.
std::span<const TInterface_Function> Interface_Design_Functions() {
  return Functions;
}
