// The digest of each frame the device draws, and dry frames: frames that
// only make their digest, so that a frame showing nothing new need not be
// drawn; and a frame's draws and page kept whole for a benchmark.
#include <cstring>
#include <utility>

#include "platform/Display_Device.h"

namespace {

// One step of the digest over a 64-bit word.
std::uint64_t Frame_Digest_Mix(std::uint64_t digest, std::uint64_t word) {
  // The multiplier is odd, so for a given word two different digests never give the same result. A
  // multiplication carries differences only towards the high bits; the shift below brings them
  // back down, so that the next step spreads them again.
  digest = (digest ^ word) * 0x9E3779B97F4A7C15u;
  return digest ^ (digest >> 31);
}

// Reads exactly eight bytes, in the machine's byte order, so the caller must have them. The copy
// allows an address that is not aligned to eight.
std::uint64_t Frame_Digest_Word(const std::uint8_t* bytes) {
  std::uint64_t word;
  std::memcpy(&word, bytes, 8);
  return word;
}

// Long runs (a page's rows) go through four chains side by side, each
// taking every fourth word, so that the steps of one do not wait for the
// others'; the chains start apart and are folded into the digest in order.
std::uint64_t Frame_Digest_Of(std::uint64_t digest, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  std::size_t n = 0;
  // With 100 bytes the chains take three rounds of 32 and stop at 96; no whole word is left, and
  // the last four bytes go into the tail.
  if (size >= 64) {
    std::uint64_t chains[4];
    for (std::uint64_t k = 0; k < 4; ++k) chains[k] = Frame_Digest_Mix(digest, k + 1);
    for (; n + 32 <= size; n += 32)
      for (std::size_t k = 0; k < 4; ++k)
        chains[k] = Frame_Digest_Mix(chains[k], Frame_Digest_Word(bytes + n + 8 * k));
    for (const std::uint64_t chain : chains) digest = Frame_Digest_Mix(digest, chain);
  }
  for (; n + 8 <= size; n += 8) digest = Frame_Digest_Mix(digest, Frame_Digest_Word(bytes + n));
  // The tail starts from the size, so that runs differing only in trailing zero bytes give
  // different tails: one zero byte gives 256, two give 131072. At most seven bytes are shifted in.
  // An empty run reads nothing from the pointer but still takes one step.
  std::uint64_t tail = size;
  for (; n < size; ++n) tail = tail << 8 | bytes[n];
  return Frame_Digest_Mix(digest, tail);
}

}  // namespace

void TDisplay_Device::Digest_Bytes(const void* data, std::size_t size) {
  m_digest = Frame_Digest_Of(m_digest, data, size);
}

// The states change far less often than the draws come: their digest is
// taken again only after a change. The transforms change with most draws.
void TDisplay_Device::Digest_States() {
  // Code that changes one of the six states below must set this flag, or later draws are digested
  // with the old states.
  if (m_states_changed) {
    std::uint64_t d = Digest_Start;
    d = Frame_Digest_Of(d, &m_viewport, sizeof m_viewport);
    d = Frame_Digest_Of(d, m_render_states.data(), sizeof m_render_states);
    d = Frame_Digest_Of(d, m_stage_states.data(), sizeof m_stage_states);
    d = Frame_Digest_Of(d, &m_material, sizeof m_material);
    d = Frame_Digest_Of(d, m_lights.data(), sizeof m_lights);
    d = Frame_Digest_Of(d, m_light_on.data(), sizeof m_light_on);
    m_states_digest = d;
    m_states_changed = false;
  }
  Digest_Value(m_states_digest);
  Digest_Bytes(m_transforms.data(), sizeof m_transforms);
}

// Starts from Digest_Start and not from the running digest, so the result depends only on the
// contents: the surface's memory, its further mip levels and its palette, if it has one. Surface
// numbers count from one, hence the index less one; the first number that is not valid ends the
// chain.
std::uint64_t TDisplay_Device::Surface_Pixels_Digest(const TDisplay_Surface& s) const {
  std::uint64_t d = Frame_Digest_Of(Digest_Start, s.Memory.data(), s.Memory.size());
  for (int level = s.Mip_Next; Valid_Surface(level); level = m_surfaces[level - 1].Mip_Next) {
    const TDisplay_Surface& l = m_surfaces[level - 1];
    d = Frame_Digest_Of(d, l.Memory.data(), l.Memory.size());
  }
  if (const TDisplay_Palette* palette = Palette(s.Palette))
    d = Frame_Digest_Of(d, palette->Entries.data(), sizeof palette->Entries);
  return d;
}

void TDisplay_Device::Digest_Draw(D3DPRIMITIVETYPE type, std::uint32_t format, const void* vertices,
                                  std::uint32_t vertex_count, const std::uint16_t* indices,
                                  std::uint32_t index_count) {
  // The counts go in ahead of the data, so that the same bytes split differently between vertices
  // and indices do not look alike.
  const std::uint32_t head[4] = {static_cast<std::uint32_t>(type), format, vertex_count,
                                 index_count};
  Digest_Bytes(head, sizeof head);
  Digest_Bytes(vertices, std::size_t(vertex_count) *
                             (format == D3DFVF_VERTEX ? sizeof(D3DVERTEX) : sizeof(D3DLVERTEX)));
  if (indices) Digest_Bytes(indices, std::size_t(index_count) * sizeof(std::uint16_t));
  Digest_States();
  if (m_capture && !m_dry) Capture_Draw(type, format, vertices, vertex_count, indices, index_count);
  Digest_Value(m_texture_surface);
  if (Valid_Surface(m_texture_surface)) {
    const TDisplay_Surface& s = m_surfaces[m_texture_surface - 1];
    // A stale texture is digested from its pixels on each draw, as the result is not stored here;
    // otherwise the kept digest spares that work.
    Digest_Value(s.Texture_Stale ? Surface_Pixels_Digest(s) : s.Texture_Digest);
  }
}

// Needs m_capture to be set, which Digest_Draw checks. Vertices and indices are copied because the
// pointers belong to the caller; without indices the list stays empty.
void TDisplay_Device::Capture_Draw(D3DPRIMITIVETYPE type, std::uint32_t format,
                                   const void* vertices, std::uint32_t vertex_count,
                                   const std::uint16_t* indices, std::uint32_t index_count) {
  TDisplay_Captured_Draw d;
  d.Type = type;
  d.Format = format;
  d.Vertex_Count = vertex_count;
  const auto* bytes = static_cast<const std::uint8_t*>(vertices);
  d.Vertices.assign(bytes,
                    bytes + std::size_t(vertex_count) *
                                (format == D3DFVF_VERTEX ? sizeof(D3DVERTEX) : sizeof(D3DLVERTEX)));
  if (indices) d.Indices.assign(indices, indices + index_count);
  d.Transforms = m_transforms;
  d.Render_States = m_render_states;
  d.Stage_States = m_stage_states;
  d.Material = m_material;
  static_assert(Max_Lights == 8, "a captured draw keeps eight lights");
  d.Lights = m_lights;
  d.Light_On = m_light_on;
  d.Viewport = m_viewport;
  d.Texture_Surface = m_texture_surface;
  m_capture->Draws.push_back(std::move(d));
}

void TDisplay_Device::Capture_Clear(const std::vector<D3DRECT>& rects, std::uint32_t flags,
                                    D3DCOLOR colour, float z) {
  if (!m_capture || m_dry) return;
  // Steps() is taken before the clear is added, so it gives the steps that came before it.
  m_capture->Clears.push_back(
      TDisplay_Captured_Clear{m_capture->Steps(), rects, flags, colour, z, m_viewport});
}

void TDisplay_Device::Capture_Page(const TDisplay_Surface& page) {
  m_capture->Page_Width = page.Width;
  m_capture->Page_Height = page.Height;
  TDisplay_Captured_Page& p = m_capture->Pages.emplace_back();
  // The page is already in the list here, so one is taken off to leave it out of its own count.
  p.Steps_Before = m_capture->Steps() - 1;
  p.Area = m_page_area;
  p.Pixels.resize(std::size_t(page.Width) * page.Height);
  // Rows are packed without the padding of the pitch: with a width of 640 and a pitch of 2624, row
  // 2 is read from byte 5248 and written at pixel 1280. Digest_Page has already checked the pixel
  // size and the memory.
  for (std::uint32_t y = 0; y < page.Height; ++y)
    std::memcpy(p.Pixels.data() + std::size_t(y) * page.Width,
                page.Memory.data() + std::size_t(y) * page.Pitch, std::size_t(page.Width) * 4);
}

// The page is compared row by row with what the backend's texture holds:
// rows that did not change keep their digest, and only the changed ones are
// digested again and go to the backend.
void TDisplay_Device::Digest_Page(const TDisplay_Surface& page) {
  const RECT& a = m_page_area;
  Digest_Value(a);
  m_page_bands.clear();
  const std::size_t size = std::size_t(page.Pitch) * page.Height;
  if (Pixel_Bytes(page.Format) != 4 || page.Memory.size() < size) return;
  if (m_capture && !m_dry) Capture_Page(page);
  // The held copy now equals the page though the backend has not had these rows. The flag makes
  // them go up all the same, and it stays set through dry frames until a pass with a backend.
  if (m_page_held.size() != size) {
    m_page_held.assign(page.Memory.begin(), page.Memory.begin() + std::ptrdiff_t(size));
    m_page_rows.assign(page.Height, TPage_Row{});
    m_page_held_new = true;
  }
  const bool backend = m_device && !m_dry;
  std::int32_t band = -1;
  for (std::int32_t y = a.top; y < a.bottom; ++y)
    Digest_Value(Digest_Page_Row(page, y, backend, band));
  // Closes a band that reaches the bottom of the area. Bands leave out their end row: if rows 10
  // to 12 changed, the band is 10, 13.
  if (band >= 0) m_page_bands.emplace_back(band, a.bottom);
  if (backend) m_page_held_new = false;
}

std::uint64_t TDisplay_Device::Digest_Page_Row(const TDisplay_Surface& page, std::int32_t y,
                                               bool backend, std::int32_t& band) {
  const RECT& a = m_page_area;
  const std::size_t at = std::size_t(y) * page.Pitch + std::size_t(a.left) * 4;
  const std::size_t span = std::size_t(a.right - a.left) * 4;
  const std::uint8_t* now = page.Memory.data() + at;
  std::uint8_t* held = m_page_held.data() + at;
  const bool same = std::memcmp(now, held, span) == 0;
  TPage_Row& row = m_page_rows[std::size_t(y)];
  const bool known = same && row.Known && row.Left == a.left && row.Right == a.right;
  const std::uint64_t digest = known ? row.Digest : Frame_Digest_Of(Digest_Start, now, span);
  // A row's record must describe the held bytes. In a dry frame a changed row is not copied to the
  // held page, so its new digest is returned but not recorded.
  if (same || backend) row = TPage_Row{true, a.left, a.right, digest};
  const bool upload = backend && (!same || m_page_held_new);
  if (upload && !same) std::memcpy(held, now, span);
  if (upload && band < 0) band = y;
  if (!upload && band >= 0) {
    m_page_bands.emplace_back(band, y);
    band = -1;
  }
  return digest;
}

void TDisplay_Device::Page_Texture_Made(const TDisplay_Surface& page) {
  const std::size_t size = std::size_t(page.Pitch) * page.Height;
  if (page.Memory.size() < size) return;
  // The old row records described the former held bytes, so they are dropped along with them.
  m_page_held.assign(page.Memory.begin(), page.Memory.begin() + std::ptrdiff_t(size));
  m_page_rows.assign(page.Height, TPage_Row{});
}

void TDisplay_Device::Show_Frame() {
  const std::uint32_t size[2] = {Client_Width, Client_Height};
  Digest_Bytes(size, sizeof size);
  if (!m_gamma_normal) Digest_Value(m_gamma);
  // Taking the digest also resets it, so the next frame starts afresh, dry or not.
  const std::uint64_t digest = std::exchange(m_digest, Digest_Start);
  if (m_dry) {
    // A dry frame stops here: the shown digest, the capture and the backend stay untouched, and
    // the comparison is with the last frame really presented.
    m_dry->Shown = true;
    m_dry->Matched = digest == m_shown_digest;
    return;
  }
  m_frame_repeated = digest == m_shown_digest;
  m_shown_digest = digest;
  m_capture = nullptr;
  Backend_Present();
}

void TDisplay_Device::Begin_Dry_Frame() {
  // The values must stand in the order of TDry_Frame's members. Beginning again before
  // End_Dry_Frame would replace the saved states with those the dry frame has set.
  m_dry = TDry_Frame{m_viewport, m_transforms, m_render_states,   m_stage_states, m_material,
                     m_lights,   m_light_on,   m_texture_surface, m_texture};
  m_digest = Digest_Start;
}

bool TDisplay_Device::End_Dry_Frame() {
  if (!m_dry) return false;
  // Copied out first, since the reset destroys the saved states.
  const TDry_Frame dry = *m_dry;
  m_dry.reset();
  m_viewport = dry.Viewport;
  m_transforms = dry.Transforms;
  m_render_states = dry.Render_States;
  m_stage_states = dry.Stage_States;
  m_material = dry.Material;
  m_lights = dry.Lights;
  m_light_on = dry.Light_On;
  m_texture_surface = dry.Texture_Surface;
  m_texture = dry.Texture;
  // The kept states digest may have been taken from the dry frame's states, so it must be made
  // again. The result is true only if Show_Frame was reached and its digest matched.
  m_states_changed = true;
  m_digest = Digest_Start;
  return dry.Shown && dry.Matched;
}
