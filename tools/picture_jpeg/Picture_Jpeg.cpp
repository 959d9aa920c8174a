// The shared JPEG writer and reader of our picture drawing programs, over
// libjpeg with its fatal errors turned into a jump back to the caller.
#include "Picture_Jpeg.h"

// jpeglib.h needs size_t and FILE declared before it.
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

#include <algorithm>
#include <csetjmp>

namespace {

// Writes RGB pixels as a JPEG file, and decodes a JPEG file to learn its size. Both functions
// point libjpeg at a TError_Manager, whose jump target is set before any other library call that
// can fail, so a fatal error returns there, frees the library's state and closes the file. Public
// must stay the first member, because On_Error gets a pointer to it and casts that to the whole
// struct.
struct TError_Manager {
  jpeg_error_mgr Public;
  std::jmp_buf Jump;
};

void On_Error(j_common_ptr info) {
  std::longjmp(reinterpret_cast<TError_Manager*>(info->err)->Jump, 1);
}

std::uint8_t Channel(double value) {
  // The added 0.5 rounds to nearest: 0.5 gives 128, and 1.0 gives 255.5, cut to 255.
  return std::uint8_t(std::clamp(value, 0.0, 1.0) * 255 + 0.5);
}

}  // namespace

void Put_Rgb(std::uint8_t* p, TColour c) {
  p[0] = Channel(c.R);
  p[1] = Channel(c.G);
  p[2] = Channel(c.B);
}

// The pixels must hold width * height * 3 bytes, rows from the top, in R, G, B order.
bool Write_Jpeg(const std::string& path, const std::vector<std::uint8_t>& pixels, int width,
                int height, int quality) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  jpeg_compress_struct info{};
  TError_Manager error{};
  info.err = jpeg_std_error(&error.Public);
  // Replaces the standard handler, which would end the program.
  error.Public.error_exit = On_Error;
  if (setjmp(error.Jump)) {
    jpeg_destroy_compress(&info);
    std::fclose(file);
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file);
  info.image_width = JDIMENSION(width);
  info.image_height = JDIMENSION(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    // The library advances next_scanline itself. At width 100, row 2 starts at byte 600.
    JSAMPROW row =
        const_cast<JSAMPROW>(&pixels[std::size_t(info.next_scanline) * std::size_t(width) * 3]);
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  // Buffered bytes may reach the disk only on closing, so a failure there counts too.
  return std::fclose(file) == 0;
}

std::pair<unsigned, unsigned> Decode_Jpeg(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return {0, 0};
  jpeg_decompress_struct info{};
  TError_Manager error{};
  // Declared ahead of setjmp so that a jump does not skip its destructor.
  std::vector<std::uint8_t> row;
  info.err = jpeg_std_error(&error.Public);
  error.Public.error_exit = On_Error;
  if (setjmp(error.Jump)) {
    jpeg_destroy_decompress(&info);
    std::fclose(file);
    return {0, 0};
  }
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, file);
  jpeg_read_header(&info, TRUE);
  jpeg_start_decompress(&info);
  // The output sizes are valid only after jpeg_start_decompress.
  row.resize(std::size_t(info.output_width) * std::size_t(info.output_components));
  while (info.output_scanline < info.output_height) {
    JSAMPROW rows[1] = {row.data()};
    // Every row overwrites the one before: only the decoding matters, not the pixels.
    jpeg_read_scanlines(&info, rows, 1);
  }
  const std::pair<unsigned, unsigned> size{info.output_width, info.output_height};
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  std::fclose(file);
  return size;
}
