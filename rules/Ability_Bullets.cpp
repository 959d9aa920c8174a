// The abilities lists of the report panels: the heading, the grouping by
// scope class and the two ways of asking for the descriptions.
#include "rules/Ability_Bullets.h"

#include "core/Global_Names.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "rules/Abilities_Base.h"
#include "rules/Abilities_Const.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

namespace {

constexpr int No_Abilities_Text = 12;

}  // namespace

std::string Ability_Bullets_Heading(std::uint8_t source_kind,
                                    const TGalaxy_Abilities::TSource_Object& source) {
  if (std::holds_alternative<std::monostate>(source)) return std::string();
  if (source_kind == Ability_Owner::Space_Object) {
    // The kind can say space object while the variant holds another type or a null pointer; both
    // cases fall through to the name of the source kind itself.
    if (auto* const* object = std::get_if<TSpace_Object*>(&source); object && *object)
      return Get_Space_Object_Kind_Name((*object)->Get_Kind());
  }
  return Item_Type_Name(source_kind);
}

void Fill_Ability_Bullet_List(TAbility_Bullet_Lines& list, const std::vector<std::string>& texts,
                              const TbyteList& scopes, const std::string& heading) {
  if (texts.empty()) {
    list.Add_Top_Level_Item(Main_Strings_Text(Sec::DC_Report_Planet_Bottom, No_Abilities_Text), 1);
    return;
  }
  // Counts headers added, not classes tried, so group numbers have no gaps: with abilities only in
  // classes 1 and 3, the headers get groups 1 and 2.
  std::int32_t headers = 0;
  for (int scope_class = 1; scope_class <= Get_Ability_Scope_Class_Count(); ++scope_class) {
    std::int32_t items = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      // Texts count from 0, the byte list from 1. A text beyond the end of the scopes gets scope 0
      // and is left out, with no read past the list.
      const int scope = i < std::size_t(scopes.Count()) ? scopes.Get_Item(std::int32_t(i) + 1) : 0;
      if (texts[i].empty() || Get_Ability_Scope_Class(scope) != scope_class) continue;
      // The header waits for the first text that passes, so a class without abilities shows none.
      // If texts exist but none passes, the list gets no line at all.
      if (items == 0)
        list.Add_Header(scope_class == 1 ? heading : Get_Ability_Scope_Class_Name(scope_class),
                        ++headers);
      list.Add_Bullet_Item(texts[i], ++items);
    }
  }
}

void Fill_Ability_Bullets_For_Source(bool own_only, TAbility_Bullet_Lines& list,
                                     std::uint16_t empire, std::int32_t context,
                                     const TGalaxy_Abilities::TSource_Object& source,
                                     std::uint8_t source_kind, std::int32_t location,
                                     std::int32_t system) {
  TGalaxy_Abilities* galaxy = Get_Galaxy_Ability_Query();
  if (!galaxy) return;
  const std::string heading = Ability_Bullets_Heading(source_kind, source);
  // Get_Ability_Descriptions is not told the source, so it must be set first. System comes before
  // location here but after it in this function's parameters; both are 32-bit integers, so a swap
  // would still compile.
  galaxy->Set_Source(empire, system, location, source_kind, source);
  std::vector<std::string> texts;
  TbyteList scopes;
  galaxy->Get_Ability_Descriptions(texts, scopes, own_only, context);
  Fill_Ability_Bullet_List(list, texts, scopes, heading);
}

void Fill_Ability_Bullets_For_Holder(TAbilities_Base* holder, TAbility_Bullet_Lines& list,
                                     std::uint16_t empire, std::int32_t system,
                                     std::int32_t context, std::uint8_t source_kind,
                                     const TGalaxy_Abilities::TSource_Object& source) {
  if (!holder) return;
  const std::string heading = Ability_Bullets_Heading(source_kind, source);
  std::vector<std::string> texts;
  TbyteList scopes;
  // Empire and system travel with the call itself, so no Set_Source step is needed.
  holder->Get_Ability_Descriptions(empire, system, 0, texts, scopes, context);
  Fill_Ability_Bullet_List(list, texts, scopes, heading);
}
