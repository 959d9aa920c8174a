// The display device's surfaces: their pixel memory in a declared format,
// locks, blits (keyed, stretched, filled), colour keys, drawing contexts,
// palettes and clippers; texture surfaces kept in step with their device
// textures; the 2-D page composited over the 3-D frame.
#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstring>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/Display_Device.h"

namespace {

// The side limit, in pixels, is tested in Make_Pixels before the row size is worked out, so that
// the 32-bit product of width and bytes can't wrap: 16384 pixels of 4 bytes make a pitch of 65536.
constexpr std::uint32_t Display_Max_Side = 16384;
// The limit is 256 MiB for one surface and is itself allowed: 16384 x 4096 pixels of 4 bytes come
// to exactly that, one row more is refused with DDERR_OUTOFVIDEOMEMORY.
constexpr std::uint64_t Display_Max_Bytes = 256ull << 20;

// Pixels are put together byte by byte, low byte first, so p needs no alignment and a 3-byte pixel
// doesn't read into its neighbour.
std::uint32_t Display_Read_Pixel(const std::uint8_t* p, std::uint32_t bytes) {
  switch (bytes) {
    case 1:
      return p[0];
    case 2:
      return p[0] | (p[1] << 8);
    case 3:
      return p[0] | (p[1] << 8) | (p[2] << 16);
    default:
      // The top byte is widened to unsigned before the shift, since p[3] would otherwise be
      // promoted to a signed int, and a value of 128 or more shifted by 24 doesn't fit in that.
      return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
  }
}

// The mirror of Display_Read_Pixel: the low `bytes` bytes of the value are stored and the bits
// above them dropped.
void Display_Write_Pixel(std::uint8_t* p, std::uint32_t bytes, std::uint32_t value) {
  for (std::uint32_t i = 0; i < bytes; ++i) p[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// One channel of a pixel value widened to 8 bits; `missing` without a mask.
std::uint32_t Display_Channel(std::uint32_t value, std::uint32_t mask, std::uint32_t missing) {
  // This return also keeps the division below from a zero `top`, as a mask without bits would give
  // (1 << 0) - 1.
  if (mask == 0) return missing;
  // Shift and bit count describe the channel only if the mask is one unbroken run of bits, which
  // the code takes for granted.
  const int shift = std::countr_zero(mask);
  const int bits = std::popcount(mask);
  // The arithmetic is in 64 bits because a 32-bit mask would need a shift by 32 here, and because
  // v * 255 may pass 32 bits.
  const std::uint64_t top = (1ull << bits) - 1;
  const std::uint64_t v = (value & mask) >> shift;
  // Adding half of `top` rounds to the nearest level and maps the channel's ends to 0 and 255.
  // With a 5-bit channel holding 16, (16 * 255 + 15) / 31 gives 132.
  return static_cast<std::uint32_t>((v * 255 + top / 2) / top);
}

// The way back from Display_Channel: an 8-bit level is scaled to the mask's width, rounded and
// shifted into place. For a 5-bit mask 132 gives (132 * 31 + 127) / 255 = 16, the value it was
// widened from. A format without this channel contributes no bits.
std::uint32_t Display_Narrow(std::uint32_t channel, std::uint32_t mask) {
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  const std::uint64_t top = (1ull << std::popcount(mask)) - 1;
  return static_cast<std::uint32_t>(((channel * top + 127) / 255) << shift) & mask;
}

// The rectangle cut to 0..width x 0..height; false when nothing is left.
bool Display_Clip(RECT& r, std::int64_t width, std::int64_t height) {
  // The bounds come in as 64-bit numbers so that unsigned surface sizes compare properly with
  // signed edges. The rectangle is changed even when the answer is false, so a caller mustn't go
  // on using it then.
  r.left = static_cast<std::int32_t>(std::max<std::int64_t>(r.left, 0));
  r.top = static_cast<std::int32_t>(std::max<std::int64_t>(r.top, 0));
  r.right = static_cast<std::int32_t>(std::min<std::int64_t>(r.right, width));
  r.bottom = static_cast<std::int32_t>(std::min<std::int64_t>(r.bottom, height));
  return r.left < r.right && r.top < r.bottom;
}

RECT Display_Whole(const TDisplay_Surface& s) {
  return RECT{0, 0, static_cast<std::int32_t>(s.Width), static_cast<std::int32_t>(s.Height)};
}

// Whether rectangle `outer` holds all of `inner`.
bool Display_Covers(const RECT& outer, const RECT& inner) {
  // Shared edges count as covered, so a rectangle covers itself. Clear_Page relies on this when it
  // is handed exactly the drawn area.
  return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
         outer.bottom >= inner.bottom;
}

// The rectangle cut to what it shares with `other`; false when that is nothing.
bool Display_Intersect(RECT& r, const RECT& other) {
  r.left = std::max(r.left, other.left);
  r.top = std::max(r.top, other.top);
  r.right = std::min(r.right, other.right);
  r.bottom = std::min(r.bottom, other.bottom);
  return r.left < r.right && r.top < r.bottom;
}

// Display_Load32, Display_Store32 and the row copies move pixels in the machine's own byte order,
// while Display_Read_Pixel and Display_Write_Pixel spell out low byte first. The two ways agree
// only on a little-endian machine.
static_assert(std::endian::native == std::endian::little, "pixels are stored low byte first");

// The copy through memcpy reads four bytes at an address of unknown alignment without breaking the
// aliasing rules.
std::uint32_t Display_Load32(const std::uint8_t* p) {
  std::uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}

void Display_Store32(std::uint8_t* p, std::uint32_t v) {
  std::memcpy(p, &v, 4);
}

// Whether two formats store a colour alike, so that a copy needs no conversion.
bool Display_Same_Format(const DDPIXELFORMAT& a, const DDPIXELFORMAT& b) {
  // An alpha mask counts only under DDPF_ALPHAPIXELS; without the flag its leftover value mustn't
  // make two equal formats look different.
  const auto alpha = [](const DDPIXELFORMAT& f) {
    return (f.dwFlags & DDPF_ALPHAPIXELS) ? f.dwRGBAlphaBitMask : 0u;
  };
  // Sizes are compared in bytes, so bit counts of 15 and 16 agree as long as the masks do. Two
  // palette-indexed formats also match, and their copy moves the indices without regard to either
  // palette.
  return Pixel_Bytes(a) == Pixel_Bytes(b) && a.dwFlags == b.dwFlags &&
         a.dwRBitMask == b.dwRBitMask && a.dwGBitMask == b.dwGBitMask &&
         a.dwBBitMask == b.dwBBitMask && alpha(a) == alpha(b);
}

// What one blit does with each source pixel: skipped when keyed and in the
// key's range, else written with `mask` (the page's top byte cleared).
struct Display_Blit {
  bool keyed = false;
  // The range is kept as its low end and its length, so that a single unsigned comparison tests
  // both ends.
  std::uint32_t key_low = 0, key_span = 0;
  std::uint32_t mask = 0xFFFFFFFFu;
  // Values below the low end wrap round to large numbers and so fail the test too. With a key of
  // 10 to 12 the span is 2: 11 gives 1 and is skipped, 13 gives 3 and is written, 9 gives
  // 0xFFFFFFFF and is written.
  bool Skips(std::uint32_t value) const { return keyed && value - key_low <= key_span; }
};

// A row of w 32-bit pixels set to one value.
void Display_Fill_Row32(std::uint8_t* row, std::size_t w, std::uint32_t value) {
  std::size_t x = 0;
#if defined(__SSE2__)
  const __m128i four = _mm_set1_epi32(static_cast<int>(value));
  // The unaligned store is needed because a row may begin at any pixel of the clip, not just on a
  // 16-byte boundary.
  for (; x + 4 <= w; x += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(row + 4 * x), four);
#endif
  // Finishes the zero to three pixels left over by the blocks of four, or does the whole row where
  // SSE2 isn't available.
  for (; x < w; ++x) Display_Store32(row + 4 * x, value);
}

// The clip must already lie inside the surface and not be empty, since rows are addressed straight
// from it. The value is a raw pixel in the surface's own format, and Blt has masked it for the
// page beforehand.
void Display_Fill(TDisplay_Surface& d, const RECT& clip, std::uint32_t value) {
  const std::uint32_t bytes = Pixel_Bytes(d.Format);
  const std::size_t w = std::size_t(clip.right - clip.left);
  for (std::int32_t y = clip.top; y < clip.bottom; ++y) {
    std::uint8_t* row = d.Memory.data() + std::size_t(y) * d.Pitch + std::size_t(clip.left) * bytes;
    if (bytes == 1) {
      std::memset(row, static_cast<int>(value & 0xFF), w);
    } else if (bytes == 4) {
      Display_Fill_Row32(row, w, value);
    } else {
      // Only 2- and 3-byte pixels come here; their size has no bulk store above, so they are
      // written one at a time.
      for (std::size_t x = 0; x < w; ++x) Display_Write_Pixel(row + x * bytes, bytes, value);
    }
  }
}

// One row of 32-bit pixels; true when a pixel was written. Four pixels go
// at a time: each one is stored, a keyed-out one with the value it had.
bool Display_Copy_Row32(std::uint8_t* out, const std::uint8_t* in, std::size_t w,
                        const Display_Blit& blit) {
  std::size_t x = 0;
  bool written = false;
#if defined(__SSE2__)
  const __m128i mask = _mm_set1_epi32(static_cast<int>(blit.mask));
  if (!blit.keyed) {
    for (; x + 4 <= w; x += 4) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 4 * x));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4 * x), _mm_and_si128(v, mask));
    }
    // The loop above has run at least once exactly when the row holds four pixels or more, and
    // without a key each of them was written.
    written = w >= 4;
  } else {
    // Unsigned v - low > span, as a signed comparison with the top bits flipped.
    const __m128i sign = _mm_set1_epi32(INT32_MIN);
    // SSE2 compares 32-bit integers only as signed. Flipping the top bit of both sides keeps the
    // unsigned order: 0 becomes the smallest signed number and 0xFFFFFFFF the largest.
    const __m128i low = _mm_set1_epi32(static_cast<int>(blit.key_low));
    const __m128i span = _mm_xor_si128(_mm_set1_epi32(static_cast<int>(blit.key_span)), sign);
    // Gathers the `keep` masks of the row, so that one test at the end tells whether any pixel got
    // past the key.
    __m128i any = _mm_setzero_si128();
    for (; x + 4 <= w; x += 4) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 4 * x));
      // The old destination pixels are read first because the store below puts back four pixels at
      // once, including the ones the key leaves alone.
      const __m128i old = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + 4 * x));
      // A lane becomes all ones where the pixel lies outside the key's range, the opposite of
      // Display_Blit::Skips, and all zeros where it is to be left out.
      const __m128i keep = _mm_cmpgt_epi32(_mm_xor_si128(_mm_sub_epi32(v, low), sign), span);
      const __m128i result =
          _mm_or_si128(_mm_and_si128(keep, _mm_and_si128(v, mask)), _mm_andnot_si128(keep, old));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4 * x), result);
      any = _mm_or_si128(any, keep);
    }
    written = _mm_movemask_epi8(any) != 0;
  }
#endif
  // The tail uses Skips itself, so the vector code above has to stay in agreement with it;
  // otherwise the last pixels of a row would be keyed differently from the rest.
  for (; x < w; ++x) {
    const std::uint32_t v = Display_Load32(in + 4 * x);
    if (blit.Skips(v)) continue;
    Display_Store32(out + 4 * x, v & blit.mask);
    written = true;
  }
  return written;
}

// An unscaled copy between surfaces of one format: the source's pixel
// (sx, sy) goes to the clip's top left corner. True when a pixel was written.
bool Display_Copy_Same(TDisplay_Surface& d, const RECT& clip, const TDisplay_Surface& s,
                       std::int64_t sx, std::int64_t sy, const Display_Blit& blit) {
  // One pixel size serves both surfaces, which holds because Blit_Rects comes here only after
  // Display_Same_Format. It has also cut the clip to both surfaces, so no bounds are tested here.
  const std::uint32_t bytes = Pixel_Bytes(d.Format);
  const std::size_t w = std::size_t(clip.right - clip.left);
  bool drawn = false;
  for (std::int32_t y = clip.top; y < clip.bottom; ++y) {
    const std::uint8_t* in =
        s.Memory.data() + std::size_t(sy + (y - clip.top)) * s.Pitch + std::size_t(sx) * bytes;
    std::uint8_t* out = d.Memory.data() + std::size_t(y) * d.Pitch + std::size_t(clip.left) * bytes;
    // A plain memcpy will do only when no pixel is skipped or masked. The rows mustn't overlap;
    // Blit_Rects sees to that by reading from a copy when source and destination are one surface.
    if (!blit.keyed && blit.mask == 0xFFFFFFFFu) {
      std::memcpy(out, in, w * bytes);
      drawn = true;
    } else if (bytes == 4) {
      drawn |= Display_Copy_Row32(out, in, w, blit);
    } else {
      for (std::size_t x = 0; x < w; ++x) {
        const std::uint32_t v = Display_Read_Pixel(in + x * bytes, bytes);
        if (blit.Skips(v)) continue;
        // No mask is applied to these narrower pixels: Page_Mask gives all ones for pixel sizes
        // other than 4 bytes.
        Display_Write_Pixel(out + x * bytes, bytes, v);
        drawn = true;
      }
    }
  }
  return drawn;
}

// A pixel value of one format as the nearest of another, remembering the
// last answer (pictures come in runs of one colour).
class Display_Converter {
 public:
  // The formats are held by reference and the palette by pointer, so they have to outlive the
  // converter. It is meant to live for one copy, as a change of palette entries in between would
  // leave a remembered answer out of date.
  Display_Converter(const DDPIXELFORMAT& from, const DDPIXELFORMAT& to,
                    const TDisplay_Palette* palette)
      : m_from(from), m_to(to), m_palette(palette), m_same(Display_Same_Format(from, to)) {}
  std::uint32_t operator()(std::uint32_t value) {
    // Equal formats return the value untouched, which keeps palette indices as indices instead of
    // turning them into colours and back.
    if (m_same) return value;
    // m_known tells an empty memory from a remembered 0: without it a first pixel of 0 would match
    // the initial m_in and get the initial m_out without being converted.
    if (!m_known || value != m_in) {
      m_in = value;
      m_out = ARGB_To_Pixel(m_to, Pixel_To_ARGB(m_from, value, m_palette));
      m_known = true;
    }
    return m_out;
  }

 private:
  const DDPIXELFORMAT& m_from;
  const DDPIXELFORMAT& m_to;
  const TDisplay_Palette* m_palette;
  bool m_same;
  bool m_known = false;
  std::uint32_t m_in = 0, m_out = 0;
};

// The source columns (or rows) read by the clip's columns when `whole`
// (first..last of the destination) shows `part` of the source: the nearest
// pixel, -1 outside the source's `size`.
std::vector<std::int64_t> Display_Source_Lines(std::int32_t clip_first, std::int32_t clip_last,
                                               std::int32_t whole_first, std::int32_t whole_last,
                                               std::int32_t part_first, std::int32_t part_last,
                                               std::uint32_t size) {
  // The caller must not pass an empty `whole`, as it is the divisor below; Blit_Rects returns
  // early for empty rectangles. The subtraction is widened first because two 32-bit edges may lie
  // more than 2^31 apart.
  const std::uint64_t whole = std::uint64_t(std::int64_t(whole_last) - whole_first);
  const std::uint64_t part = std::uint64_t(std::int64_t(part_last) - part_first);
  std::vector<std::int64_t> lines;
  lines.reserve(std::size_t(clip_last - clip_first));
  for (std::int64_t i = clip_first; i < clip_last; ++i) {
    // Below 2^32 times below 2^32: the product fits in 64 bits.
    const std::uint64_t offset = std::uint64_t(i - whole_first);
    // The division rounds down: two source pixels stretched over four give the columns 0, 0, 1, 1.
    const std::int64_t line = part_first + std::int64_t(offset * part / whole);
    // A source rectangle may reach beyond its surface; such lines are marked here and passed over
    // by the copy, leaving the destination's pixels as they were.
    lines.push_back(line >= 0 && line < std::int64_t(size) ? line : -1);
  }
  return lines;
}

// The general copy: each pixel of the clip takes the source pixel its row
// and column tables name, converted to the destination's format. True when
// a pixel was written.
bool Display_Copy_Mapped(TDisplay_Surface& d, const RECT& clip, const TDisplay_Surface& s,
                         const std::vector<std::int64_t>& rows,
                         const std::vector<std::int64_t>& columns, const Display_Blit& blit,
                         const TDisplay_Palette* palette) {
  // Source and destination pixel sizes are kept apart, as this path also serves blits between
  // different formats. Both tables are indexed from the clip's top left corner.
  const std::uint32_t sb = Pixel_Bytes(s.Format), db = Pixel_Bytes(d.Format);
  Display_Converter convert(s.Format, d.Format, palette);
  bool drawn = false;
  for (std::int32_t y = clip.top; y < clip.bottom; ++y) {
    const std::int64_t sy = rows[std::size_t(y - clip.top)];
    if (sy < 0) continue;
    const std::uint8_t* in = s.Memory.data() + std::size_t(sy) * s.Pitch;
    std::uint8_t* out = d.Memory.data() + std::size_t(y) * d.Pitch;
    for (std::int32_t x = clip.left; x < clip.right; ++x) {
      const std::int64_t sx = columns[std::size_t(x - clip.left)];
      if (sx < 0) continue;
      const std::uint32_t value = Display_Read_Pixel(in + std::size_t(sx) * sb, sb);
      // The key is tested on the raw source value, before conversion, because a colour key is
      // given in the source surface's format.
      if (blit.Skips(value)) continue;
      // The mask comes after the conversion, since it speaks of the destination's pixel:
      // converting to a format with alpha could otherwise fill the top byte again.
      Display_Write_Pixel(out + std::size_t(x) * db, db, convert(value) & blit.mask);
      drawn = true;
    }
  }
  return drawn;
}

// One channel of a pixel format as a table of its values' 8-bit levels
// (what Display_Channel gives), for channels of up to 8 bits.
struct Display_Channel_Table {
  std::uint32_t Mask = 0;
  int Shift = 0;
  std::array<std::uint8_t, 256> Levels{};
  // Works out each level once through Display_Channel, so a lookup gives the same result as the
  // slow path. False means that the channel is wider than the table and the caller has to convert
  // pixel by pixel.
  bool Make(std::uint32_t mask, std::uint32_t missing) {
    Mask = mask;
    Shift = mask ? std::countr_zero(mask) : 0;
    // A zero mask has no bits, so the loop below fills only entry 0, with `missing`. The lookup
    // then gives index 0 for whatever value comes in, and no separate case is needed for an absent
    // channel.
    const int bits = std::popcount(mask);
    if (bits > 8) return false;
    for (std::uint32_t v = 0; v < (1u << bits); ++v)
      Levels[v] = static_cast<std::uint8_t>(Display_Channel(v << Shift, mask, missing));
    return true;
  }
  // The masked and shifted value stays below 256 because Make refuses wider channels; the table
  // mustn't be used after Make has returned false.
  std::uint32_t operator()(std::uint32_t value) const { return Levels[(value & Mask) >> Shift]; }
};

// The 32-bit formats whose pixels already are ARGB (with their own alpha,
// or opaque).
bool Display_Is_ARGB32(const DDPIXELFORMAT& f) {
  // The alpha mask is left out of the test on purpose of the split: Display_Rows_ARGB32 settles
  // the top byte for the different alpha cases.
  return Pixel_Bytes(f) == 4 && !(f.dwFlags & DDPF_PALETTEINDEXED8) && f.dwRBitMask == 0xFF0000u &&
         f.dwGBitMask == 0xFF00u && f.dwBBitMask == 0xFFu;
}

// `argb` must have room for Width * Height values, packed without padding, while the surface's
// rows are Pitch bytes apart.
void Display_Rows_ARGB32(const TDisplay_Surface& s, std::uint32_t* argb) {
  const bool alpha = (s.Format.dwFlags & DDPF_ALPHAPIXELS) != 0;
  const std::uint32_t alpha_mask = alpha ? s.Format.dwRGBAlphaBitMask : 0;
  for (std::uint32_t y = 0; y < s.Height; ++y) {
    std::uint32_t* out = argb + std::size_t(y) * s.Width;
    std::memcpy(out, s.Memory.data() + std::size_t(y) * s.Pitch, std::size_t(s.Width) * 4);
    // Alpha already fills the top byte, so the copied row is finished.
    if (alpha_mask == 0xFF000000u) continue;
    if (alpha_mask == 0) {
      // Without alpha the top byte of a pixel has no meaning and may hold anything; it is set so
      // that the result is opaque.
      for (std::uint32_t x = 0; x < s.Width; ++x) out[x] |= 0xFF000000u;
      continue;
    }
    // An alpha mask of another shape is widened to 8 bits and put in the top byte. The channel is
    // read from out[x] before the assignment replaces it.
    for (std::uint32_t x = 0; x < s.Width; ++x)
      out[x] = (out[x] & 0xFFFFFFu) | (Display_Channel(out[x], alpha_mask, 255) << 24);
  }
}

// A surface's pixels as ARGB, rows from the top: ARGB rows copied, indexed
// pixels and narrow channels through tables, anything else pixel by pixel.
void Display_Surface_ARGB(const TDisplay_Surface& s, const TDisplay_Palette* palette,
                          std::vector<std::uint32_t>& argb) {
  // The vector is resized and not cleared, because each of the paths below writes every pixel.
  argb.resize(std::size_t(s.Width) * s.Height);
  const DDPIXELFORMAT& f = s.Format;
  const std::uint32_t bytes = Pixel_Bytes(f);
  if (Display_Is_ARGB32(f)) {
    Display_Rows_ARGB32(s, argb.data());
    return;
  }
  // The walk over the pixels is shared by the three slower paths, which differ only in `convert`.
  // It is a generic lambda, so each conversion is compiled into its own loop instead of being
  // called through a pointer.
  const auto each_pixel = [&](const auto& convert) {
    for (std::uint32_t y = 0; y < s.Height; ++y) {
      const std::uint8_t* row = s.Memory.data() + std::size_t(y) * s.Pitch;
      std::uint32_t* out = argb.data() + std::size_t(y) * s.Width;
      for (std::uint32_t x = 0; x < s.Width; ++x)
        out[x] = convert(Display_Read_Pixel(row + x * bytes, bytes));
    }
  };
  if (f.dwFlags & DDPF_PALETTEINDEXED8) {
    std::array<std::uint32_t, 256> colours{};
    // An indexed surface has at most 256 colours, so the palette is looked up 256 times and not
    // once for each pixel. Without a palette the table holds the grey ramp of Pixel_To_ARGB.
    for (std::uint32_t i = 0; i < 256; ++i) colours[i] = Pixel_To_ARGB(f, i, palette);
    each_pixel([&](std::uint32_t v) { return colours[v & 0xFF]; });
    return;
  }
  Display_Channel_Table a, r, g, b;
  const std::uint32_t alpha_mask = (f.dwFlags & DDPF_ALPHAPIXELS) ? f.dwRGBAlphaBitMask : 0;
  // The alpha table gets 255 for a missing channel and the colours get 0, the same defaults as in
  // Pixel_To_ARGB, so that both paths agree.
  if (a.Make(alpha_mask, 255) && r.Make(f.dwRBitMask, 0) && g.Make(f.dwGBitMask, 0) &&
      b.Make(f.dwBBitMask, 0)) {
    each_pixel([&](std::uint32_t v) { return a(v) << 24 | r(v) << 16 | g(v) << 8 | b(v); });
    return;
  }
  // Reached when a channel has more than 8 bits, such as a 10-bit one, which the tables can't
  // hold.
  each_pixel([&](std::uint32_t v) { return Pixel_To_ARGB(f, v, palette); });
}

}  // namespace

// Zero stands for a format without pixels this code can address: a depth buffer or an unlisted bit
// count. Make_Pixels turns it into DDERR_INVALIDPIXELFORMAT, so surfaces with memory have a size
// of 1 to 4.
std::uint32_t Pixel_Bytes(const DDPIXELFORMAT& format) {
  if (format.dwFlags & DDPF_ZBUFFER) return 0;
  switch (format.dwRGBBitCount) {
    case 8:
      return 1;
    case 15:
    case 16:
      return 2;
    case 24:
      return 3;
    case 32:
      return 4;
  }
  return 0;
}

std::uint32_t Pixel_To_ARGB(const DDPIXELFORMAT& format, std::uint32_t value,
                            const TDisplay_Palette* palette) {
  if (format.dwFlags & DDPF_PALETTEINDEXED8) {
    const std::uint32_t i = value & 0xFF;
    // An indexed pixel without a palette is shown as an opaque grey of its own index: 0x40 becomes
    // 0xFF404040.
    if (!palette) return 0xFF000000u | (i << 16) | (i << 8) | i;
    const PALETTEENTRY& e = palette->Entries[i];
    // The peFlags byte of an entry carries alpha only in a palette created with DDPCAPS_ALPHA;
    // otherwise the colour is opaque.
    const std::uint32_t a = palette->Alpha ? e.peFlags : 255;
    return (a << 24) | (std::uint32_t(e.peRed) << 16) | (std::uint32_t(e.peGreen) << 8) | e.peBlue;
  }
  const std::uint32_t alpha_mask =
      (format.dwFlags & DDPF_ALPHAPIXELS) ? format.dwRGBAlphaBitMask : 0;
  return (Display_Channel(value, alpha_mask, 255) << 24) |
         (Display_Channel(value, format.dwRBitMask, 0) << 16) |
         (Display_Channel(value, format.dwGBitMask, 0) << 8) |
         Display_Channel(value, format.dwBBitMask, 0);
}

std::uint32_t ARGB_To_Pixel(const DDPIXELFORMAT& format, std::uint32_t argb) {
  // No palette is searched: the low byte, which is blue, becomes the index. This undoes the grey
  // ramp of Pixel_To_ARGB, where index 0x40 became 0xFF404040 and so comes back as 0x40.
  if (format.dwFlags & DDPF_PALETTEINDEXED8) return argb & 0xFF;
  const std::uint32_t alpha_mask =
      (format.dwFlags & DDPF_ALPHAPIXELS) ? format.dwRGBAlphaBitMask : 0;
  return Display_Narrow(argb >> 24, alpha_mask) |
         Display_Narrow((argb >> 16) & 0xFF, format.dwRBitMask) |
         Display_Narrow((argb >> 8) & 0xFF, format.dwGBitMask) |
         Display_Narrow(argb & 0xFF, format.dwBBitMask);
}

// Display_Narrow is run once for each of the 256 levels of a channel, with the result already
// shifted to its place. One entry from each table, joined by OR, equals what ARGB_To_Pixel gives
// for a format that isn't indexed.
TARGB_Packer::TARGB_Packer(const DDPIXELFORMAT& format)
    : m_indexed((format.dwFlags & DDPF_PALETTEINDEXED8) != 0) {
  const std::uint32_t alpha_mask =
      (format.dwFlags & DDPF_ALPHAPIXELS) ? format.dwRGBAlphaBitMask : 0;
  for (std::uint32_t v = 0; v < 256; ++v) {
    m_alpha[v] = Display_Narrow(v, alpha_mask);
    m_red[v] = Display_Narrow(v, format.dwRBitMask);
    m_green[v] = Display_Narrow(v, format.dwGBitMask);
    m_blue[v] = Display_Narrow(v, format.dwBBitMask);
  }
}

// DDPF_ALPHAPIXELS is not set, so the pixels read as opaque whatever their top byte holds.
// CreateTexture adds the flag and an alpha mask to this same layout.
DDPIXELFORMAT Display_Pixel_Format() {
  DDPIXELFORMAT f;
  f.dwFlags = DDPF_RGB;
  f.dwRGBBitCount = 32;
  f.dwRBitMask = 0xFF0000u;
  f.dwGBitMask = 0xFF00u;
  f.dwBBitMask = 0xFFu;
  return f;
}

// Surface handles count from 1 and are the slot number plus one, which leaves 0 free to mean no
// surface. The Used test matters because a released slot stays in the list while a later one is
// still in use.
bool TDisplay_Device::Valid_Surface(int surface) const {
  return surface >= 1 && surface <= static_cast<int>(m_surfaces.size()) &&
         m_surfaces[surface - 1].Used;
}

const TDisplay_Surface* TDisplay_Device::Surface(int surface) const {
  return Valid_Surface(surface) ? &m_surfaces[surface - 1] : nullptr;
}

// Mip-map levels and back buffers have slots of their own and are counted too.
int TDisplay_Device::Live_Surface_Count() const {
  int n = 0;
  for (const auto& s : m_surfaces) n += s.Used ? 1 : 0;
  return n;
}

// Needs Caps, Width and Height to be set beforehand; fills in Format, Pitch and zeroed Memory. On
// failure the surface is half filled, so Make_Surface leaves without adding it to the list.
HRESULT TDisplay_Device::Make_Pixels(TDisplay_Surface& s, const DDSURFACEDESC2& desc) {
  // A depth buffer keeps its declared format but gets no memory here. Check_Blit_Surface sees the
  // empty memory and refuses to lock or blit it.
  if (s.Caps & DDSCAPS_ZBUFFER) {
    s.Format = desc.ddpfPixelFormat;
    return DD_OK;
  }
  // The primary surface takes the display's own format even when the description names another
  // one.
  s.Format = (desc.dwFlags & DDSD_PIXELFORMAT) && !(s.Caps & DDSCAPS_PRIMARYSURFACE)
                 ? desc.ddpfPixelFormat
                 : Display_Pixel_Format();
  const std::uint32_t bytes = Pixel_Bytes(s.Format);
  if (bytes == 0 || ((s.Format.dwFlags & DDPF_PALETTEINDEXED8) && bytes != 1))
    return DDERR_INVALIDPIXELFORMAT;
  if (s.Width > Display_Max_Side || s.Height > Display_Max_Side) return E_INVALIDARG;
  // Rows are padded to a multiple of 4 bytes: 5 pixels of 2 bytes take 10 bytes and get a pitch of
  // 12. Code that walks a surface has to step by Pitch and not by the width.
  s.Pitch = (s.Width * bytes + 3) & ~3u;
  if (std::uint64_t(s.Pitch) * s.Height > Display_Max_Bytes) return DDERR_OUTOFVIDEOMEMORY;
  s.Memory.assign(std::size_t(s.Pitch) * s.Height, 0);
  return DD_OK;
}

// Takes the first unused slot or adds one, and returns its number plus one. Device textures are
// numbered apart from surfaces, so the two kinds of handle mustn't be mixed.
int TDisplay_Device::Make_Device_Texture() {
  std::size_t slot = 0;
  while (slot < m_textures.size() && m_textures[slot].Used) ++slot;
  if (slot == m_textures.size()) m_textures.emplace_back();
  // A reused slot is reset first, so that nothing of its former texture shows through.
  m_textures[slot] = TDisplay_Texture{};
  m_textures[slot].Used = true;
  return static_cast<int>(slot) + 1;
}

// New surfaces go to the end of the list and don't fill gaps, because GetAttachedSurface and
// ReleaseSurface find back buffers by the handles that follow the primary's. On failure `surface`
// stays 0.
HRESULT TDisplay_Device::Make_Surface(const DDSURFACEDESC2& desc, int& surface) {
  surface = 0;
  TDisplay_Surface s;
  s.Used = true;
  s.Caps = desc.dwCaps;
  if (desc.dwCaps & DDSCAPS_PRIMARYSURFACE) {
    // The primary ignores any size in the description: it has the size of the display mode, or of
    // the client area when no mode is set.
    s.Width = m_mode_set ? m_mode_width : Client_Width;
    s.Height = m_mode_set ? m_mode_height : Client_Height;
  } else {
    if (!(desc.dwFlags & DDSD_WIDTH) || !(desc.dwFlags & DDSD_HEIGHT) || desc.dwWidth == 0 ||
        desc.dwHeight == 0)
      return E_INVALIDARG;
    s.Width = desc.dwWidth;
    s.Height = desc.dwHeight;
  }
  const bool texture = desc.dwCaps & DDSCAPS_TEXTURE;
  if (texture) {
    const auto& caps = Device_Info.Desc;
    // A power of two has a single bit, which v & (v - 1) clears: 64 & 63 is 0, while 96 & 95 is
    // 64. Zero is ruled out separately.
    const auto pow2 = [](std::uint32_t v) { return v && (v & (v - 1)) == 0; };
    if (s.Width > caps.dwMaxTextureWidth || s.Height > caps.dwMaxTextureHeight) return E_INVALIDARG;
    if ((caps.dwTextureCaps & D3DPTEXTURECAPS_POW2) && (!pow2(s.Width) || !pow2(s.Height)))
      return E_INVALIDARG;
    if ((caps.dwTextureCaps & D3DPTEXTURECAPS_SQUAREONLY) && s.Width != s.Height)
      return E_INVALIDARG;
  }
  if (HRESULT r = Make_Pixels(s, desc); !Succeeded(r)) return r;
  // A chain is made only when the surface is a texture, has the mip-map capability and states a
  // count; the count is then held to 1..16, the top level included.
  const std::uint32_t levels =
      texture && (desc.dwFlags & DDSD_MIPMAPCOUNT) && (desc.dwCaps & DDSCAPS_MIPMAP)
          ? std::clamp<std::uint32_t>(desc.dwMipMapCount, 1, 16)
          : 1;
  if (texture) {
    s.Texture = Make_Device_Texture();
    // Marked stale from the start, so that Bring_Texture_In_Step converts the pixels when the
    // texture is first bound.
    s.Texture_Stale = true;
  }
  m_surfaces.push_back(std::move(s));
  surface = static_cast<int>(m_surfaces.size());
  // The smaller levels of a mip-map chain, each half the one before.
  int previous = surface;
  for (std::uint32_t level = 1; level < levels; ++level) {
    TDisplay_Surface child;
    const TDisplay_Surface& above = m_surfaces[previous - 1];
    child.Used = true;
    child.Mip_Child = true;
    // A smaller level has no device texture of its own. This link lets Touch mark the top level
    // stale when one of its smaller levels changes.
    child.Mip_Top = surface;
    child.Caps = DDSCAPS_TEXTURE | DDSCAPS_MIPMAP;
    // A side stops at 1 while the other goes on halving: 8 x 2 is followed by 4 x 1, 2 x 1 and 1 x
    // 1.
    child.Width = std::max(1u, above.Width / 2);
    child.Height = std::max(1u, above.Height / 2);
    child.Format = above.Format;
    DDSURFACEDESC2 child_desc;
    child_desc.dwFlags = DDSD_PIXELFORMAT;
    child_desc.ddpfPixelFormat = above.Format;
    Make_Pixels(child, child_desc);
    m_surfaces.push_back(std::move(child));
    m_surfaces[previous - 1].Mip_Next = static_cast<int>(m_surfaces.size());
    previous = static_cast<int>(m_surfaces.size());
  }
  if (desc.dwCaps & DDSCAPS_FLIP) {
    for (std::uint32_t i = 0; i < desc.dwBackBufferCount; ++i) {
      // Copying the finished surface gives the back buffer the same size, format and zeroed
      // pixels. The capabilities are then replaced, so it doesn't carry DDSCAPS_FLIP and releasing
      // it doesn't take other buffers along.
      TDisplay_Surface back = m_surfaces[surface - 1];
      back.Caps = DDSCAPS_BACKBUFFER | DDSCAPS_3DDEVICE;
      m_surfaces.push_back(std::move(back));
    }
  }
  return DD_OK;
}

HRESULT TDisplay_Device::CreateSurface(const DDSURFACEDESC2& desc, int& surface) {
  surface = 0;
  if (HRESULT r = Enter("IDirectDraw7::CreateSurface"); !Succeeded(r)) return r;
  if (!m_directdraw) return E_FAIL_CODE;
  return Make_Surface(desc, surface);
}

// A request for a mip-map level is answered first and gives the next smaller one, so a caller
// walks the chain by asking again with the handle it received. The end of the chain is
// DDERR_NOTFOUND.
HRESULT TDisplay_Device::GetAttachedSurface(int surface, std::uint32_t caps, int& attached) {
  attached = 0;
  if (HRESULT r = Enter("IDirectDrawSurface7::GetAttachedSurface"); !Succeeded(r)) return r;
  if (!Valid_Surface(surface)) return E_INVALIDARG;
  if (caps & DDSCAPS_MIPMAP) {
    attached = m_surfaces[surface - 1].Mip_Next;
    return attached ? DD_OK : DDERR_NOTFOUND;
  }
  // A back buffer isn't linked to its primary; it is known by having the very next handle and the
  // back buffer capability.
  const int next = surface + 1;
  if (caps & DDSCAPS_BACKBUFFER && Valid_Surface(next) &&
      (m_surfaces[next - 1].Caps & DDSCAPS_BACKBUFFER)) {
    attached = next;
    return DD_OK;
  }
  return DDERR_NOTFOUND;
}

// Only the depth buffer's handle is noted; no pixels are touched. A handle of 0 isn't valid, so
// this call can't be used to detach.
HRESULT TDisplay_Device::AddAttachedSurface(int surface, int zbuffer) {
  if (HRESULT r = Enter("IDirectDrawSurface7::AddAttachedSurface"); !Succeeded(r)) return r;
  if (!Valid_Surface(surface) || !Valid_Surface(zbuffer)) return DDERR_CANNOTATTACHSURFACE;
  m_surfaces[surface - 1].Attached_Z = zbuffer;
  return DD_OK;
}

void TDisplay_Device::ReleaseSurface(int surface) {
  // A smaller mip-map level can't be released by itself, as that would break the chain; it goes
  // when its top level does.
  if (!Valid_Surface(surface) || m_surfaces[surface - 1].Mip_Child) return;
  Enter("IDirectDrawSurface7::Release");
  // Clears what the device still holds about a surface before emptying its slot. Without this the
  // bound texture or the page could point to a slot that later belongs to something else.
  const auto drop = [this](int id) {
    TDisplay_Surface& s = m_surfaces[id - 1];
    if (s.Texture) {
      m_textures[s.Texture - 1] = TDisplay_Texture{};
      if (m_texture == s.Texture) m_texture = 0;
      // The backend is told after the device's texture slot has been emptied, and while s.Texture
      // still holds the number.
      Backend_Texture_Changed(s.Texture);
    }
    if (m_texture_surface == id) m_texture_surface = 0;
    if (m_page == id) {
      m_page = 0;
      m_page_clean = false;
    }
    s = TDisplay_Surface{};
  };
  // A flipping primary takes its back buffers with it, a mip-map chain its
  // smaller levels.
  if (m_surfaces[surface - 1].Caps & DDSCAPS_FLIP) {
    for (int back = surface + 1;
         Valid_Surface(back) && (m_surfaces[back - 1].Caps & DDSCAPS_BACKBUFFER); ++back)
      drop(back);
  }
  for (int level = m_surfaces[surface - 1].Mip_Next; Valid_Surface(level);) {
    // The link is read before drop, which resets the level along with its Mip_Next.
    const int next = m_surfaces[level - 1].Mip_Next;
    drop(level);
    level = next;
  }
  // The surface itself goes last, since its capabilities and its mip-map link are needed to find
  // the others. Only unused slots at the end are then removed, so the remaining handles keep their
  // meaning: after 2 of 1, 2, 3 is released, 3 stays 3.
  drop(surface);
  while (!m_surfaces.empty() && !m_surfaces.back().Used) m_surfaces.pop_back();
}

// Drops the pixels but keeps the surfaces, so their handles, sizes and formats stay valid. Calls
// that test m_surfaces_lost then answer DDERR_SURFACELOST. The page's flags are reset because its
// contents are gone.
void TDisplay_Device::Lose_Surfaces() {
  m_surfaces_lost = true;
  m_page_drawn = false;
  m_page_clean = false;
  // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
  for (TDisplay_Surface& s : m_surfaces) std::vector<std::uint8_t>().swap(s.Memory);
  for (TDisplay_Texture& t : m_textures) {
    if (!t.Used) continue;
    t.Width = t.Height = 0;
    std::vector<std::uint32_t>().swap(t.Pixels);
    t.Smaller_Levels.clear();
  }
  Backend_Textures_Lost();
}

HRESULT TDisplay_Device::Flip() {
  if (HRESULT r = Enter("IDirectDrawSurface7::Flip"); !Succeeded(r)) return r;
  if (m_surfaces_lost) return DDERR_SURFACELOST;
  // The page has to be drawn over the frame before the frame is shown, otherwise its contents
  // would miss this frame.
  Composite_Page();
  Show_Frame();
  return DD_OK;
}

// The common gate for blits, locks and drawing contexts. A surface without memory is an error,
// while a locked one or one whose drawing context is held is busy, so its pixels have one user at
// a time.
HRESULT TDisplay_Device::Check_Blit_Surface(int surface) const {
  if (!Valid_Surface(surface)) return E_INVALIDARG;
  const TDisplay_Surface& s = m_surfaces[surface - 1];
  if (s.Memory.empty()) return E_INVALIDARG;
  if (s.Locked || s.DC_Held) return DDERR_SURFACEBUSY;
  return DD_OK;
}

// To be called after a surface's pixels, or what they stand for, have changed. It marks the
// texture for conversion and, for the page, widens the area that Composite_Page has to deal with.
void TDisplay_Device::Touch(int surface, const RECT& area) {
  TDisplay_Surface& s = m_surfaces[surface - 1];
  if (s.Texture) s.Texture_Stale = true;
  if (Valid_Surface(s.Mip_Top)) m_surfaces[s.Mip_Top - 1].Texture_Stale = true;
  if (surface != m_page) return;
  RECT clip = area;
  if (!Display_Clip(clip, s.Width, s.Height)) return;
  // With nothing drawn, m_page_area still holds an old rectangle, so it is replaced and not
  // widened.
  if (!m_page_drawn) {
    m_page_area = clip;
  } else {
    // The drawn area is one bounding rectangle: 0,0..10,10 joined with 50,50..60,60 gives
    // 0,0..60,60, which includes pixels nobody drew.
    m_page_area.left = std::min(m_page_area.left, clip.left);
    m_page_area.top = std::min(m_page_area.top, clip.top);
    m_page_area.right = std::max(m_page_area.right, clip.right);
    m_page_area.bottom = std::max(m_page_area.bottom, clip.bottom);
  }
  m_page_drawn = true;
}

HRESULT TDisplay_Device::Blt(int destination, int source) {
  return Blt(destination, nullptr, source, nullptr, DDBLT_WAIT, nullptr);
}

HRESULT TDisplay_Device::Blt(int destination, const RECT* destination_rect, int source,
                             const RECT* source_rect, std::uint32_t flags, const DDBLTFX* fx) {
  if (HRESULT r = Enter("IDirectDrawSurface7::Blt"); !Succeeded(r)) return r;
  if (m_surfaces_lost) return DDERR_SURFACELOST;
  // The primary is handled before Check_Blit_Surface, and the rectangles and flags are not looked
  // at: the copy only presents what has been drawn.
  if (Valid_Surface(destination) && (m_surfaces[destination - 1].Caps & DDSCAPS_PRIMARYSURFACE)) {
    // A copy onto the primary shows the frame.
    if (!Valid_Surface(source)) return E_INVALIDARG;
    Composite_Page();
    Show_Frame();
    return DD_OK;
  }
  if (HRESULT r = Check_Blit_Surface(destination); !Succeeded(r)) return r;
  TDisplay_Surface& d = m_surfaces[destination - 1];
  const RECT dr = destination_rect ? *destination_rect : Display_Whole(d);
  // Reversed edges are an error, but equal ones are let through and end as a successful blit that
  // does nothing.
  if (dr.left > dr.right || dr.top > dr.bottom) return DDERR_INVALIDRECT;
  // A fill is settled before the source is checked, so the source handle may be 0 or anything
  // else.
  if (flags & DDBLT_COLORFILL) {
    if (!fx) return E_INVALIDARG;
    RECT clip = dr;
    // A fill wholly outside the surface succeeds without marking it as changed.
    if (!Display_Clip(clip, d.Width, d.Height)) return DD_OK;
    Display_Fill(d, clip, fx->dwFillColor & Page_Mask(destination));
    Touch(destination, clip);
    return DD_OK;
  }
  if (HRESULT r = Check_Blit_Surface(source); !Succeeded(r)) return r;
  const TDisplay_Surface& s = m_surfaces[source - 1];
  const RECT sr = source_rect ? *source_rect : Display_Whole(s);
  if (sr.left > sr.right || sr.top > sr.bottom) return DDERR_INVALIDRECT;
  return Blit_Rects(destination, dr, source, sr, (flags & DDBLT_KEYSRC) != 0);
}

// Fills and blits to a 32-bit page write pixels with a top byte of zero: a fill colour of
// 0xFF102030 is stored as 0x00102030. Other surfaces, and a page of another pixel size, get their
// values unchanged.
std::uint32_t TDisplay_Device::Page_Mask(int surface) const {
  return surface == m_page && Pixel_Bytes(m_surfaces[surface - 1].Format) == 4 ? 0x00FFFFFFu
                                                                               : 0xFFFFFFFFu;
}

// Both handles must have passed Check_Blit_Surface, and the rectangles must not be reversed. The
// work goes to Display_Copy_Same when neither size nor format changes, and otherwise through line
// tables to Display_Copy_Mapped.
HRESULT TDisplay_Device::Blit_Rects(int destination, const RECT& dr, int source, const RECT& sr,
                                    bool keyed) {
  TDisplay_Surface& d = m_surfaces[destination - 1];
  const std::int64_t dw = std::int64_t(dr.right) - dr.left, dh = std::int64_t(dr.bottom) - dr.top;
  const std::int64_t sw = std::int64_t(sr.right) - sr.left, sh = std::int64_t(sr.bottom) - sr.top;
  // An empty rectangle has nothing to copy, and an empty destination would also be a division by
  // zero in Display_Source_Lines.
  if (dw == 0 || dh == 0 || sw == 0 || sh == 0) return DD_OK;
  // A copy within one surface reads a copy of its pixels, so that the
  // rectangles may overlap.
  TDisplay_Surface own_copy;
  if (source == destination) own_copy = d;
  const TDisplay_Surface& s = source == destination ? own_copy : m_surfaces[source - 1];
  Display_Blit blit;
  // A key whose low end lies above its high end is taken as no key; its span below would wrap
  // round to a large number, but is then not used.
  blit.keyed = keyed && s.Has_Key && s.Key.dwColorSpaceLowValue <= s.Key.dwColorSpaceHighValue;
  blit.key_low = s.Key.dwColorSpaceLowValue;
  blit.key_span = s.Key.dwColorSpaceHighValue - s.Key.dwColorSpaceLowValue;
  blit.mask = Page_Mask(destination);
  RECT clip = dr;
  if (dw == sw && dh == sh) {
    // Unscaled: the destination clipped to both surfaces, the source moved alike.
    clip.left = static_cast<std::int32_t>(
        std::max<std::int64_t>({dr.left, 0, std::int64_t(dr.left) - sr.left}));
    clip.top = static_cast<std::int32_t>(
        std::max<std::int64_t>({dr.top, 0, std::int64_t(dr.top) - sr.top}));
    // The third term is where the source's right edge lands, so the copy stops at the last column
    // the source has.
    clip.right = static_cast<std::int32_t>(std::min<std::int64_t>(
        {dr.right, d.Width, std::int64_t(dr.left) + (std::int64_t(s.Width) - sr.left)}));
    clip.bottom = static_cast<std::int32_t>(std::min<std::int64_t>(
        {dr.bottom, d.Height, std::int64_t(dr.top) + (std::int64_t(s.Height) - sr.top)}));
    if (clip.left >= clip.right || clip.top >= clip.bottom) return DD_OK;
    const std::int64_t sx = sr.left + (std::int64_t(clip.left) - dr.left);
    const std::int64_t sy = sr.top + (std::int64_t(clip.top) - dr.top);
    if (Display_Same_Format(s.Format, d.Format)) {
      // Touch is called only when a pixel was written. A blit whose pixels are all keyed out costs
      // neither a texture conversion nor a page composition.
      if (Display_Copy_Same(d, clip, s, sx, sy, blit)) Touch(destination, clip);
      return DD_OK;
    }
  } else if (!Display_Clip(clip, d.Width, d.Height)) {
    return DD_OK;
  }
  // Where only the format differs, the clip already lies within both surfaces and the tables
  // simply count up; in a stretched blit they also do the source's clipping, with -1.
  const auto rows =
      Display_Source_Lines(clip.top, clip.bottom, dr.top, dr.bottom, sr.top, sr.bottom, s.Height);
  const auto columns =
      Display_Source_Lines(clip.left, clip.right, dr.left, dr.right, sr.left, sr.right, s.Width);
  if (Display_Copy_Mapped(d, clip, s, rows, columns, blit, Palette(s.Palette)))
    Touch(destination, clip);
  return DD_OK;
}

HRESULT TDisplay_Device::BltFast(int destination, std::uint32_t x, std::uint32_t y, int source,
                                 const RECT* source_rect, std::uint32_t flags) {
  if (HRESULT r = Enter("IDirectDrawSurface7::BltFast"); !Succeeded(r)) return r;
  if (m_surfaces_lost) return DDERR_SURFACELOST;
  if (HRESULT r = Check_Blit_Surface(destination); !Succeeded(r)) return r;
  if (HRESULT r = Check_Blit_Surface(source); !Succeeded(r)) return r;
  const TDisplay_Surface& d = m_surfaces[destination - 1];
  const TDisplay_Surface& s = m_surfaces[source - 1];
  const RECT sr = source_rect ? *source_rect : Display_Whole(s);
  // Unlike Blt, nothing is clipped: a source or destination that reaches outside its surface is
  // refused as a whole. The signs are tested first, so the casts to unsigned below can't turn a
  // negative edge into a large one.
  if (sr.left < 0 || sr.top < 0 || sr.left > sr.right || sr.top > sr.bottom ||
      std::uint32_t(sr.right) > s.Width || std::uint32_t(sr.bottom) > s.Height)
    return DDERR_INVALIDRECT;
  const std::uint64_t w = std::uint32_t(sr.right - sr.left), h = std::uint32_t(sr.bottom - sr.top);
  // w and h are 64-bit, so the sums can't wrap even for an x near 2^32. Passing this test also
  // means that the edges fit into the signed RECT that follows.
  if (x + w > d.Width || y + h > d.Height) return DDERR_INVALIDRECT;
  if (w == 0 || h == 0) return DD_OK;
  const RECT dr{std::int32_t(x), std::int32_t(y), std::int32_t(x + w), std::int32_t(y + h)};
  return Blit_Rects(destination, dr, source, sr, (flags & DDBLTFAST_SRCCOLORKEY) != 0);
}

HRESULT TDisplay_Device::GetSurfaceDesc(int surface, DDSURFACEDESC2& desc) {
  if (!Valid_Surface(surface)) return E_INVALIDARG;
  const TDisplay_Surface& s = m_surfaces[surface - 1];
  // The description is reset first, so nothing the caller had put in it remains.
  desc = DDSURFACEDESC2{};
  desc.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT | DDSD_PIXELFORMAT | DDSD_PITCH;
  desc.dwWidth = s.Width;
  desc.dwHeight = s.Height;
  desc.lPitch = static_cast<std::int32_t>(s.Pitch);
  desc.ddpfPixelFormat = s.Format;
  desc.dwCaps = s.Caps;
  // The count includes the surface itself and stays 0 without smaller levels: one smaller level
  // gives max(0, 1) + 1 = 2, a second one 3. Asked of a smaller level, it counts from there down.
  for (int level = s.Mip_Next; Valid_Surface(level); level = m_surfaces[level - 1].Mip_Next)
    desc.dwMipMapCount = std::max(desc.dwMipMapCount, 1u) + 1;
  if (desc.dwMipMapCount) desc.dwFlags |= DDSD_MIPMAPCOUNT;
  return DD_OK;
}

HRESULT TDisplay_Device::Lock(int surface, DDSURFACEDESC2& desc) {
  if (HRESULT r = Enter("IDirectDrawSurface7::Lock"); !Succeeded(r)) return r;
  if (m_surfaces_lost) return DDERR_SURFACELOST;
  if (HRESULT r = Check_Blit_Surface(surface); !Succeeded(r)) return r;
  // GetSurfaceDesc resets the description, so the pointer and its flag have to be added after it.
  GetSurfaceDesc(surface, desc);
  TDisplay_Surface& s = m_surfaces[surface - 1];
  desc.dwFlags |= DDSD_LPSURFACE;
  // The caller gets the surface's own memory and not a copy, and writes through it straight away.
  // Rows are lPitch bytes apart.
  desc.lpSurface = s.Memory.data();
  s.Locked = true;
  return DD_OK;
}

HRESULT TDisplay_Device::Unlock(int surface) {
  if (!Valid_Surface(surface)) return E_INVALIDARG;
  TDisplay_Surface& s = m_surfaces[surface - 1];
  if (!s.Locked) return DDERR_NOTLOCKED;
  s.Locked = false;
  // What was written through the pointer isn't known, so the whole surface counts as changed, even
  // if the caller only read from it.
  Touch(surface, Display_Whole(s));
  return DD_OK;
}

HRESULT TDisplay_Device::SetColorKey(int surface, std::uint32_t flags, const DDCOLORKEY* key) {
  if (HRESULT r = Enter("IDirectDrawSurface7::SetColorKey"); !Succeeded(r)) return r;
  if (!Valid_Surface(surface) || !(flags & DDCKEY_SRCBLT)) return E_INVALIDARG;
  TDisplay_Surface& s = m_surfaces[surface - 1];
  // A null key takes the colour key away; keyed blits from this surface then copy all its pixels.
  s.Has_Key = key != nullptr;
  s.Key = key ? *key : DDCOLORKEY{};
  return DD_OK;
}

HRESULT TDisplay_Device::GetDC(int surface) {
  if (HRESULT r = Enter("IDirectDrawSurface7::GetDC"); !Succeeded(r)) return r;
  if (m_surfaces_lost) return DDERR_SURFACELOST;
  if (HRESULT r = Check_Blit_Surface(surface); !Succeeded(r)) return r;
  m_surfaces[surface - 1].DC_Held = true;
  // Starts a new record of whether the context's pixels are asked for; DC_Surface sets it and
  // ReleaseDC reads it.
  m_surfaces[surface - 1].DC_Written = false;
  return DD_OK;
}

HRESULT TDisplay_Device::ReleaseDC(int surface, bool drawn) {
  if (!Valid_Surface(surface)) return E_INVALIDARG;
  TDisplay_Surface& s = m_surfaces[surface - 1];
  if (!s.DC_Held) return DDERR_NOTLOCKED;
  s.DC_Held = false;
  // The surface counts as changed only if its pixels were handed out and the caller says it drew.
  // The exchange stands first, so the record is cleared even when `drawn` is false.
  if (std::exchange(s.DC_Written, false) && drawn) Touch(surface, Display_Whole(s));
  return DD_OK;
}

// Gives out the surface for drawing only while its context is held, and notes that it did so.
// Asking for it is enough to set the mark, whether or not anything is then written.
TDisplay_Surface* TDisplay_Device::DC_Surface(int surface) {
  if (!Valid_Surface(surface) || !m_surfaces[surface - 1].DC_Held) return nullptr;
  TDisplay_Surface& s = m_surfaces[surface - 1];
  s.DC_Written = true;
  return &s;
}

HRESULT TDisplay_Device::CreatePalette(std::uint32_t flags, const PALETTEENTRY* entries,
                                       int& palette) {
  palette = 0;
  if (HRESULT r = Enter("IDirectDraw7::CreatePalette"); !Succeeded(r)) return r;
  if (!m_directdraw || !entries || !(flags & DDPCAPS_8BIT)) return E_INVALIDARG;
  TDisplay_Palette p;
  p.Used = true;
  p.Alpha = flags & DDPCAPS_ALPHA;
  // `entries` must point to 256 entries; the count isn't passed and can't be checked. They are
  // copied, so the caller's array isn't needed afterwards.
  std::copy(entries, entries + 256, p.Entries.begin());
  std::size_t slot = 0;
  while (slot < m_palettes.size() && m_palettes[slot].Used) ++slot;
  if (slot == m_palettes.size()) m_palettes.emplace_back();
  m_palettes[slot] = p;
  palette = static_cast<int>(slot) + 1;
  return DD_OK;
}

void TDisplay_Device::ReleasePalette(int palette) {
  if (!Palette(palette)) return;
  m_palettes[palette - 1] = TDisplay_Palette{};
  // Palette slots are reused, so a surface that kept the old number would silently take on the
  // next palette created there.
  for (TDisplay_Surface& s : m_surfaces)
    if (s.Palette == palette) s.Palette = 0;
}

HRESULT TDisplay_Device::SetPalette(int surface, int palette) {
  if (HRESULT r = Enter("IDirectDrawSurface7::SetPalette"); !Succeeded(r)) return r;
  if (!Valid_Surface(surface) || (palette != 0 && !Palette(palette))) return E_INVALIDARG;
  m_surfaces[surface - 1].Palette = palette;
  // The pixels stay the same, but indexed ones now stand for other colours, so the device texture
  // made from them has to be converted again.
  Touch(surface, Display_Whole(m_surfaces[surface - 1]));
  return DD_OK;
}

// Null for 0, for a number out of range and for a released slot. Pixel_To_ARGB accepts that null
// and falls back to greys, so blits needn't test for it.
const TDisplay_Palette* TDisplay_Device::Palette(int palette) const {
  return palette >= 1 && palette <= static_cast<int>(m_palettes.size()) &&
                 m_palettes[palette - 1].Used
             ? &m_palettes[palette - 1]
             : nullptr;
}

HRESULT TDisplay_Device::CreateClipper(int& clipper) {
  clipper = 0;
  if (HRESULT r = Enter("IDirectDraw7::CreateClipper"); !Succeeded(r)) return r;
  if (!m_directdraw) return E_FAIL_CODE;
  // A clipper is no more than a flag that says its number is taken. The first free one is used
  // again, and a new one is added only when there is none.
  auto free = std::find(m_clippers.begin(), m_clippers.end(), false);
  if (free == m_clippers.end()) free = m_clippers.insert(m_clippers.end(), false);
  *free = true;
  clipper = static_cast<int>(free - m_clippers.begin()) + 1;
  return DD_OK;
}

void TDisplay_Device::ReleaseClipper(int clipper) {
  if (clipper < 1 || clipper > static_cast<int>(m_clippers.size())) return;
  m_clippers[clipper - 1] = false;
  // Surfaces let go of the number, as CreateClipper may hand it out again.
  for (TDisplay_Surface& s : m_surfaces)
    if (s.Clipper == clipper) s.Clipper = 0;
}

// The window handle is not kept; the call only answers whether the clipper exists.
HRESULT TDisplay_Device::SetClipperHWnd(int clipper, std::uintptr_t) {
  if (HRESULT r = Enter("IDirectDrawClipper::SetHWnd"); !Succeeded(r)) return r;
  return clipper >= 1 && clipper <= static_cast<int>(m_clippers.size()) && m_clippers[clipper - 1]
             ? DD_OK
             : E_INVALIDARG;
}

HRESULT TDisplay_Device::SetClipper(int surface, int clipper) {
  if (HRESULT r = Enter("IDirectDrawSurface7::SetClipper"); !Succeeded(r)) return r;
  if (!Valid_Surface(surface)) return E_INVALIDARG;
  // A clipper of 0 detaches. The number is stored with the surface, but Blit_Rects cuts a blit to
  // the surfaces' own bounds and doesn't look at it.
  if (clipper != 0 &&
      (clipper > static_cast<int>(m_clippers.size()) || clipper < 1 || !m_clippers[clipper - 1]))
    return E_INVALIDARG;
  m_surfaces[surface - 1].Clipper = clipper;
  return DD_OK;
}

int TDisplay_Device::Live_Clipper_Count() const {
  return static_cast<int>(std::count(m_clippers.begin(), m_clippers.end(), true));
}

// ---- Textures ----

HRESULT TDisplay_Device::CreateTexture(std::uint32_t width, std::uint32_t height,
                                       const std::vector<std::uint32_t>& argb, int& texture) {
  texture = 0;
  if (HRESULT r = Enter("IDirectDraw7::CreateSurface(texture)"); !Succeeded(r)) return r;
  // The pixel count has to match exactly, since the rows are copied without further checks. A size
  // of 0 with no pixels passes here and is turned down by Make_Surface.
  if (argb.size() != std::size_t(width) * height) return E_INVALIDARG;
  DDSURFACEDESC2 desc;
  desc.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT | DDSD_PIXELFORMAT;
  desc.dwWidth = width;
  desc.dwHeight = height;
  desc.dwCaps = DDSCAPS_TEXTURE;
  desc.ddpfPixelFormat = Display_Pixel_Format();
  // With 8 bits of alpha in the top byte, the surface's pixels have the same layout as the ARGB
  // values, so rows can be copied as they are.
  desc.ddpfPixelFormat.dwFlags |= DDPF_ALPHAPIXELS;
  desc.ddpfPixelFormat.dwRGBAlphaBitMask = 0xFF000000u;
  // `texture` receives a surface handle, the kind that SetTexture expects, and not the number of
  // the device texture behind it. The pixels reach the device texture later, as Make_Surface has
  // marked it stale.
  if (HRESULT r = Make_Surface(desc, texture); !Succeeded(r)) return r;
  TDisplay_Surface& s = m_surfaces[texture - 1];
  for (std::uint32_t y = 0; y < height; ++y)
    std::memcpy(s.Memory.data() + std::size_t(y) * s.Pitch, argb.data() + std::size_t(y) * width,
                std::size_t(width) * 4);
  return DD_OK;
}

HRESULT TDisplay_Device::SetTexture(int stage, int surface) {
  if (stage != 0) return E_INVALIDARG;
  // A smaller mip-map level has no device texture and is refused here; the top level has to be
  // bound. A surface of 0 unbinds.
  if (surface != 0 && (!Valid_Surface(surface) || !m_surfaces[surface - 1].Texture))
    return E_INVALIDARG;
  m_texture_surface = surface;
  m_texture = surface ? m_surfaces[surface - 1].Texture : 0;
  // Changes made to the surface before this call reach the device texture now. With 0 the call
  // returns at once.
  Bring_Texture_In_Step(surface);
  return D3D_OK;
}

const TDisplay_Texture* TDisplay_Device::Device_Texture(int surface) const {
  if (!Valid_Surface(surface) || !m_surfaces[surface - 1].Texture) return nullptr;
  return &m_textures[m_surfaces[surface - 1].Texture - 1];
}

void TDisplay_Device::Bring_Texture_In_Step(int surface) {
  if (!Valid_Surface(surface)) return;
  TDisplay_Surface& s = m_surfaces[surface - 1];
  // While m_dry is set or the memory is gone the work is put off: Texture_Stale stays set, so a
  // later call does the conversion.
  if (!s.Texture || !s.Texture_Stale || s.Memory.empty() || m_dry) return;
  TDisplay_Texture& t = m_textures[s.Texture - 1];
  t.Width = s.Width;
  t.Height = s.Height;
  const TDisplay_Palette* palette = Palette(s.Palette);
  Display_Surface_ARGB(s, palette, t.Pixels);
  t.Smaller_Levels.clear();
  for (int level = s.Mip_Next; Valid_Surface(level); level = m_surfaces[level - 1].Mip_Next) {
    const TDisplay_Surface& l = m_surfaces[level - 1];
    t.Smaller_Levels.emplace_back();
    // A smaller level without a palette of its own is converted with the top level's.
    Display_Surface_ARGB(l, l.Palette ? Palette(l.Palette) : palette, t.Smaller_Levels.back());
  }
  s.Texture_Stale = false;
  s.Texture_Digest = Surface_Pixels_Digest(s);
  ++m_texture_conversions;
  // The backend is told last, when the pixels of all levels are in place.
  Backend_Texture_Changed(s.Texture);
}

// ---- The 2-D page ----

void TDisplay_Device::Clear_Page(const RECT& area) {
  if (!Valid_Surface(m_page)) return;
  TDisplay_Surface& s = m_surfaces[m_page - 1];
  if (s.Memory.empty()) return;
  RECT clip = area;
  if (Pixel_Bytes(s.Format) != 4 || !Display_Clip(clip, s.Width, s.Height)) return;
  // On a clean page only what was drawn holds anything to empty.
  if (m_page_clean && !m_page_drawn) return;
  RECT fill = clip;
  // On a clean page the fill shrinks to the drawn area: after a 10 x 10 blit, clearing a whole 640
  // x 480 page writes 100 pixels and not 307200. Without overlap there is nothing to empty, and
  // the flags stay true as they are.
  if (m_page_clean && !Display_Intersect(fill, m_page_area)) return;
  for (std::int32_t y = fill.top; y < fill.bottom; ++y)
    Display_Fill_Row32(s.Memory.data() + std::size_t(y) * s.Pitch + std::size_t(fill.left) * 4,
                       std::size_t(fill.right - fill.left), Page_Empty);
  // The test uses `clip`, the area asked for, and not `fill`, which may have been cut down. Only a
  // clear of the whole surface can make a page clean that wasn't.
  if (Display_Covers(clip, Display_Whole(s))) m_page_clean = true;
  // Clearing all that was drawn leaves nothing to compose.
  if (m_page_drawn && Display_Covers(clip, m_page_area)) m_page_drawn = false;
}

void TDisplay_Device::Composite_Page() {
  if (!m_page_drawn || !Valid_Surface(m_page)) return;
  // The digest and the backend both need the page's pixels, so they come before the clearing.
  Digest_Page(m_surfaces[m_page - 1]);
  if (m_device && !m_dry) Backend_Composite_Page(m_surfaces[m_page - 1]);
  // The page is emptied even when the backend was passed over, so the next frame starts without
  // this one's drawing.
  Clear_Page(m_page_area);
  // Set here as well because Clear_Page returns early, with the flag still set, for a page whose
  // pixels aren't 4 bytes.
  m_page_drawn = false;
}
