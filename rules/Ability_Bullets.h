// The abilities lists of the report panels: one header per scope class and
// one bullet line per ability under it, filled from the galaxy-wide query
// about a source or from any one ability holder. The list itself is a
// drawn control; here it is only the three line-adding operations.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Lists_ByteList.h"
#include "rules/Abilities_Galaxy.h"

class TAbility_Bullet_Lines {
 public:
  virtual ~TAbility_Bullet_Lines() = default;
  virtual void Add_Header(const std::string& text, std::int32_t group) = 0;
  virtual void Add_Bullet_Item(const std::string& text, std::int32_t bullet_kind) = 0;
  virtual void Add_Top_Level_Item(const std::string& text, std::int32_t bullet_kind) = 0;
};

// The heading of scope class 1: empty without a source object, else the
// name of the source kind as an item type (of the object's own kind for
// space objects).
std::string Ability_Bullets_Heading(std::uint8_t source_kind,
                                    const TGalaxy_Abilities::TSource_Object& source);

// Texts and scopes are parallel (text n with scope n). An empty text list
// gives the one line saying there are none; abilities of scope 0 or above
// the last scope, and empty texts, are left out.
void Fill_Ability_Bullet_List(TAbility_Bullet_Lines& list, const std::vector<std::string>& texts,
                              const TbyteList& scopes, const std::string& heading);

// Through the galaxy-wide query of the system list, which is asked about
// the source at the place; nothing without a system list.
void Fill_Ability_Bullets_For_Source(bool own_only, TAbility_Bullet_Lines& list,
                                     std::uint16_t empire, std::int32_t context,
                                     const TGalaxy_Abilities::TSource_Object& source,
                                     std::uint8_t source_kind, std::int32_t location,
                                     std::int32_t system);

// One holder's own abilities; nothing for a null holder.
void Fill_Ability_Bullets_For_Holder(TAbilities_Base* holder, TAbility_Bullet_Lines& list,
                                     std::uint16_t empire, std::int32_t system,
                                     std::int32_t context, std::uint8_t source_kind,
                                     const TGalaxy_Abilities::TSource_Object& source);
