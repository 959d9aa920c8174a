// The JPEG reader over libjpeg: colour pictures as 24-bit RGB, grey ones as
// 8-bit indices over a grey ramp. The library's faults and warnings jump back
// here, so a damaged file is a false answer and never ends the program.
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

#include <csetjmp>

#include "platform/Image_Files.h"

namespace {

// Progressive files may hold any number of scans, each a pass over the whole
// picture; more than this is taken for a damaged or hostile file.
constexpr int Jpeg_Max_Scans = 500;

struct TJpeg_Errors {
  jpeg_error_mgr Manager;
  std::jmp_buf Jump;
  char Message[JMSG_LENGTH_MAX];
};

[[noreturn]] void Jpeg_Jump_Back(j_common_ptr cinfo) {
  auto* errors = reinterpret_cast<TJpeg_Errors*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, errors->Message);
  std::longjmp(errors->Jump, 1);
}

// Trace messages (level 0 and up) are dropped; a warning (level -1) tells of
// corrupt or missing data, which fails the picture as an error does.
void Jpeg_Emit_Message(j_common_ptr cinfo, int level) {
  if (level < 0) Jpeg_Jump_Back(cinfo);
}

void Jpeg_Output_Nothing(j_common_ptr) {}

void Jpeg_Count_Scans(j_common_ptr cinfo) {
  const auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
  if (d->input_scan_number > Jpeg_Max_Scans) {
    auto* errors = reinterpret_cast<TJpeg_Errors*>(cinfo->err);
    std::snprintf(errors->Message, sizeof errors->Message, "more than %d scans", Jpeg_Max_Scans);
    std::longjmp(errors->Jump, 1);
  }
}

void Jpeg_Store_Row(const JSAMPLE* row, bool grey, std::size_t width, std::size_t out,
                    TPlatform_Bitmap& bitmap) {
  for (std::size_t x = 0; x < width; ++x) {
    if (grey) {
      bitmap.Indices[out + x] = row[x];
      bitmap.Pixels[out + x] = row[x] * 0x010101u;
    } else {
      const JSAMPLE* p = row + 3 * x;
      bitmap.Pixels[out + x] = std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2];
    }
  }
}

// The decoding after the header; every fault inside jumps back to the caller's
// mark, so nothing here owns memory of its own (the row buffer is the
// library's).
bool Jpeg_Decode(jpeg_decompress_struct& cinfo, TPlatform_Bitmap& bitmap, std::string& error) {
  jpeg_read_header(&cinfo, TRUE);
  if (!Image_Size_Allowed(cinfo.image_width, cinfo.image_height, error)) return false;
  const bool grey = cinfo.num_components == 1;
  cinfo.out_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
  jpeg_start_decompress(&cinfo);
  const std::size_t width = cinfo.output_width, height = cinfo.output_height;
  if (!Image_Size_Allowed(cinfo.output_width, cinfo.output_height, error)) return false;
  bitmap.Width = static_cast<int>(width);
  bitmap.Height = static_cast<int>(height);
  bitmap.Bits = grey ? 8 : 24;
  if (grey) {
    bitmap.Palette.resize(256);
    for (std::uint32_t i = 0; i < 256; ++i) bitmap.Palette[i] = i * 0x010101u;
    bitmap.Indices.resize(width * height);
  }
  bitmap.Pixels.resize(width * height);
  JSAMPARRAY row = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                              cinfo.output_width * cinfo.output_components, 1);
  while (cinfo.output_scanline < cinfo.output_height) {
    const std::size_t y = cinfo.output_scanline;
    jpeg_read_scanlines(&cinfo, row, 1);
    Jpeg_Store_Row(row[0], grey, width, y * width, bitmap);
  }
  jpeg_finish_decompress(&cinfo);
  return true;
}

}  // namespace

bool Read_Jpeg(const std::uint8_t* data, std::size_t size, TPlatform_Bitmap& bitmap,
               std::string& error) {
  bitmap = {};
  TJpeg_Errors errors{};
  jpeg_decompress_struct cinfo{};
  cinfo.err = jpeg_std_error(&errors.Manager);
  errors.Manager.error_exit = Jpeg_Jump_Back;
  errors.Manager.emit_message = Jpeg_Emit_Message;
  errors.Manager.output_message = Jpeg_Output_Nothing;
  jpeg_progress_mgr progress{};
  progress.progress_monitor = Jpeg_Count_Scans;
  if (setjmp(errors.Jump)) {
    jpeg_destroy_decompress(&cinfo);
    bitmap = {};
    error = std::string("JPEG: ") + errors.Message;
    return false;
  }
  jpeg_create_decompress(&cinfo);
  cinfo.progress = &progress;
  jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
  const bool read = Jpeg_Decode(cinfo, bitmap, error);
  jpeg_destroy_decompress(&cinfo);
  if (!read) bitmap = {};
  return read;
}
