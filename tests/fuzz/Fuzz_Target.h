#pragma once

// The fuzz targets share one program. Each target's file registers its
// input step under the target's name; the program, started under that name
// (a link to it), fuzzes that target alone.

#include <cstddef>
#include <cstdint>

using TFuzz_Test_One_Input = int (*)(const std::uint8_t* data, std::size_t size);

// Adds the target to the program's list; true, for the file's constant that
// registers it as the program starts.
bool Register_Fuzz_Target(const char* name, TFuzz_Test_One_Input test);
