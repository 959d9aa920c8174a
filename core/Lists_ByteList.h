#pragma once

#include <cstdint>

#include "core/Lists_Value_List.h"
#include "rules/Main_Strings_Sections.h"

// A growable list of bytes; at most 65,520 elements (its count is 16-bit).
class TbyteList : public TValue_List<uint8_t, uint16_t, 65520, Sec::Lists_ByteList, 1> {};
