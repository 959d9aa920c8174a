#pragma once

// Names of the value types and of the two truth values in debug lines.

#include <cstdint>
#include <string>

// The string-table name of a value type 1..9; empty for any other type.
const std::string& Script_Type_Name(std::uint8_t type);
std::string Script_Boolean_Text(bool value);
