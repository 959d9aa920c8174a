// What the picture readers share: the caps on a picture's size.
#include "platform/Image_Files.h"

bool Image_Size_Allowed(std::int64_t width, std::int64_t height, std::string& error) {
  if (width < 1 || height < 1) {
    error = "picture width or height is zero";
    return false;
  }
  if (width > Image_Max_Side || height > Image_Max_Side ||
      static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) > Image_Max_Pixels) {
    error = "picture is larger than the readers allow";
    return false;
  }
  return true;
}
