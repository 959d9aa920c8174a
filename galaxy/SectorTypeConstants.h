#pragma once

// The words of the sector-type texts for the small numbers that stellar-object
// types, planet sizes and system types store: physical types, size classes
// and the three star properties. One table per kind of value serves both
// directions: the name of a value, and the value of a name read from a data
// file. Value 0 means none and is named by the first text; a value outside a
// table has no name.

#include <cstdint>
#include <string>

// Physical types 0..7 (1 planet, 2 asteroid field, 3 storm, 4 star, 5 warp
// point, 6 the second star kind, 7 comet).
std::string Get_Physical_Type_Name(std::uint8_t value);
// Size classes 0..5.
std::string Get_Size_Name(std::uint8_t value);
// Star properties 1 (values 0..4), 2 (0..7) and 3 (0..3).
std::string Get_Star_Property_1_Value_Name(std::uint8_t value);
std::string Get_Star_Property_2_Value_Name(std::uint8_t value);
std::string Get_Star_Property_3_Value_Name(std::uint8_t value);

// The last size class 1..5 whose name equals the text exactly; 0 when none.
std::uint8_t Find_Size_By_Name(const std::string& text);
// The last physical type 1..7 named so, letter case ignored; 0 when none.
std::uint8_t Find_Physical_Type_By_Name(const std::string& text);
// The last value 1.. of star property 1, 2 or 3 named so, letter case
// ignored; 0 when none or for another property.
std::uint8_t Find_Star_Property_By_Name(int property, const std::string& text);
