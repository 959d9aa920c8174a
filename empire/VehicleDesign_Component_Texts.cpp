// The texts and files of a component placed on a design: its values as the
// design window and the reports show them, and its weapon's damage,
// accuracy and fire interval.

#include <string>

#include "core/GameStringUtilities.h"
#include "core/Global_Formats.h"
#include "core/Global_Names.h"
#include "empire/VehicleDesign_Component.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

namespace {

// Turns the values stored in a placed component into display text. Numbers come from the record or
// its weapon properties, are formatted here and joined with words from the main strings, while
// pictures and requirement lines are fetched from the component's definition. The methods are
// const and compute no component values anew, so a text shows what the last set-up left in the
// record.
enum TComponent_Text : int {
  Tonnage_Unit = 8,
  Thousands_Suffix = 9,
  Fire_Interval_Template = 10,
  Fire_Interval_Placeholder = 11,
};

// Looks the entry up in the VehicleDesigns section. Without loaded strings it gives an empty text,
// so a space then shows as its number and a trailing blank.
std::string Text(TComponent_Text entry) {
  return Main_Strings ? Main_Strings->Get_Text(Sec::VehicleDesigns, entry) : std::string();
}

std::string With_Tonnage_Unit(std::int32_t value) {
  return Real_To_Grouped_Text(value) + " " + Text(Tonnage_Unit);
}

// Thousands as their count and the suffix, smaller values plainly, a
// negative value as nothing.
std::string Damage_Amount_Text(std::int32_t value) {
  if (value < 0) return {};
  // Integer division drops the remainder: 1999 becomes 1 with the suffix, while 999 stays 999.
  if (value >= 1000) return std::to_string(value / 1000) + Text(Thousands_Suffix);
  return std::to_string(value);
}

}  // namespace

std::string TVehicle_Comp_Rec::Get_Target_Text() const {
  return Weapon_Properties ? Weapon_Properties->Get_Target_Text() : std::string();
}

std::string TVehicle_Comp_Rec::Get_Damage_Text(double range, int kind, std::int32_t& maximum,
                                               std::int32_t& minimum) const {
  // Fills both of the caller's outputs before either return, so they hold the raw numbers even
  // when the text is "0". The call takes minimum first, the reverse of this method's own
  // parameters.
  Get_Damage_At_Range(kind, range, minimum, maximum);
  if (minimum <= 0 && maximum <= 0) return "0";
  // At least one value is above 0 here; a minimum of -5 with a maximum of 20 gives "-20".
  return Damage_Amount_Text(minimum) + "-" + Damage_Amount_Text(maximum);
}

std::string TVehicle_Comp_Rec::Get_Accuracy_Text(std::int32_t range, int kind,
                                                 std::int32_t& value) const {
  value = Get_Accuracy_At_Range(range, kind);
  return std::to_string(value);
}

std::string TVehicle_Comp_Rec::Get_Fire_Interval_Text() const {
  if (!Weapon_Properties) return {};
  // Dividing by 1000.0 instead of 1000 keeps the fraction: 2500 milliseconds become 2.5 seconds.
  const std::string seconds =
      Real_To_Text_Formatted(Weapon_Properties->Fire_Interval / 1000.0, Float_Format_Fixed, 15, 2);
  return Replace_Placeholder(Text(Fire_Interval_Template), Text(Fire_Interval_Placeholder),
                             seconds);
}

std::string TVehicle_Comp_Rec::Get_Space_Text() const {
  return With_Tonnage_Unit(Space_Taken);
}

std::string TVehicle_Comp_Rec::Get_Structure_Text() const {
  return With_Tonnage_Unit(Structure);
}

std::string TVehicle_Comp_Rec::Get_Supply_Text() const {
  return Real_To_Grouped_Text(Supply_Used);
}

std::string TVehicle_Comp_Rec::Get_Ordnance_Text() const {
  return Real_To_Grouped_Text(Ordnance_Used);
}

std::string TVehicle_Comp_Rec::Get_Weapon_Type_Name() const {
  return Component_Kind_Name(Weapon_Type);
}

std::string TVehicle_Comp_Rec::Get_Picture_File(int form) const {
  const TShip_Component* definition = Get_Definition();
  return definition ? definition->Get_Picture_File(form) : std::string();
}

std::string TVehicle_Comp_Rec::Get_Large_Portrait_File(int form) const {
  const TShip_Component* definition = Get_Definition();
  return definition ? definition->Get_Large_Portrait_File(form) : std::string();
}

int TVehicle_Comp_Rec::Get_Requirement_Texts(std::vector<std::string>& list) const {
  const TShip_Component* definition = Get_Definition();
  return definition ? definition->Get_Description_Lines(list) : 0;
}
