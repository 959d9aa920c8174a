#pragma once

// What the design interface functions keep during one run of a script: the
// design being built, the candidate design names, whether a script loaded
// the inventory layouts, and the last list of an empire's design ids; and
// the argument readers the design and data functions share.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Lists_LongIntList.h"
#include "script/Script_InterfaceFunctions.h"

class TComponent_Enhancement;
class TEmpire;
class TInventory_Layout;
class TShip_Component;
class TVehicle_Design;

// The design a script builds; design id -1 names it.
extern std::unique_ptr<TVehicle_Design> Work_Design;
extern std::unique_ptr<std::vector<std::string>> Design_Name_List;
extern bool Script_Layouts_Loaded;
extern std::unique_ptr<TLongintList> Empire_Design_Ids;

// The design whose id argument n holds, -1 the work design; nullptr when
// none has it.
TVehicle_Design* Interface_Arg_Design(int n);

// The enhancement's requirements for use hold at the enhancement level on
// the design, its size at its level and the component at the level.
bool Interface_Enhancement_Usable(TEmpire& empire, TVehicle_Design& design,
                                  TShip_Component& component, std::int32_t level,
                                  TComponent_Enhancement& enhancement,
                                  std::int32_t enhancement_level);

// The slot of the section a component goes to, searched deck level by deck
// level: mode 1 the first free one in slot order (order 1) or reverse slot
// order (order 2); mode 2 the last one in the level that has no record, or
// whose empty record is the order-th slot of the section counted from the
// first level. 0 when none.
int Find_Layout_Slot(const TVehicle_Design& design, const TInventory_Layout& layout, int section,
                     int mode, int order, int& deck);

// The routines of the functions that build designs.
void Interface_Prepare_Design_Work(std::int16_t number);      // 1
void Interface_Create_Permanent_Design(std::int16_t number);  // 3
void Interface_New_Design_Name(std::int16_t number);          // 13
void Interface_Place_Component(std::int16_t number);          // 19
