#pragma once

// What the fuzz targets share.

#include <cstddef>
#include <cstring>

#include "core/Value_Streams_Base.h"

// Whether two memory streams hold the same bytes.
inline bool Same_Bytes(const TMemoryStream& a, const TMemoryStream& b) {
  return a.Get_Size() == b.Get_Size() &&
         std::memcmp(a.Memory(), b.Memory(), std::size_t(a.Get_Size())) == 0;
}
