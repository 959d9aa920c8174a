// Cutting the session stream into frames and the bodies of the session frames.
#include "platform/Net_Frames.h"

#include <algorithm>

// Packs and unpacks the little-endian frames of the session stream and the bodies inside them. The
// reader is fed whatever pieces the socket delivers, keeps its place between calls and appends
// each frame once it is whole; the body decoders then check the sizes again for their own layout.
std::uint32_t Net_Read_U32(const std::uint8_t* bytes) {
  return std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 | std::uint32_t(bytes[2]) << 16 |
         std::uint32_t(bytes[3]) << 24;
}

void Net_Write_U32(std::uint8_t* bytes, std::uint32_t value) {
  for (int n = 0; n < 4; ++n) bytes[n] = std::uint8_t(value >> (8 * n));
}

std::vector<std::uint8_t> Encode_Net_Frame(TNet_Frame_Kind kind, const std::uint8_t* body,
                                           std::size_t size) {
  // Five bytes stand before the body: four of length and one of kind. The length counts the kind
  // but not itself, so a body of 10 bytes gives a length of 11 and a frame of 15.
  std::vector<std::uint8_t> frame(5 + size);
  Net_Write_U32(frame.data(), std::uint32_t(1 + size));
  frame[4] = std::uint8_t(kind);
  if (size > 0) std::copy(body, body + size, frame.begin() + 5);
  return frame;
}

static bool Net_Is_Known_Kind(std::uint8_t kind) {
  // Relies on the kinds being consecutive; a kind added after the last one needs this upper bound
  // moved.
  return kind >= std::uint8_t(TNet_Frame_Kind::Join) &&
         kind <= std::uint8_t(TNet_Frame_Kind::Player_Deleted);
}

bool TNet_Frame_Reader::m_Take_Length() {
  m_length = Net_Read_U32(m_length_bytes);
  // Checked before the reserve, so a peer's claimed length cannot ask for more than 2025 bytes.
  // Zero fails because m_frame[0] must exist as the kind.
  if (m_length == 0 || m_length > Net_Frame_Bound) {
    m_error = "frame length " + std::to_string(m_length) + " outside 1.." +
              std::to_string(Net_Frame_Bound);
    return false;
  }
  m_frame.clear();
  m_frame.reserve(m_length);
  return true;
}

bool TNet_Frame_Reader::Feed(const std::uint8_t* data, std::size_t size,
                             std::vector<TNet_Frame>& frames) {
  if (Broken()) return false;
  std::size_t at = 0;
  while (at < size) {
    if (m_length_have < 4) {
      // The length is gathered byte by byte because a piece may end in the middle of it.
      m_length_bytes[m_length_have++] = data[at++];
      if (m_length_have == 4 && !m_Take_Length()) return false;
      continue;
    }
    const std::size_t take = std::min(size - at, m_length - m_frame.size());
    m_frame.insert(m_frame.end(), data + at, data + at + take);
    at += take;
    if (m_frame.size() < m_length) continue;
    if (!Net_Is_Known_Kind(m_frame[0])) {
      // Frames completed earlier in this call stay in the caller's list although the answer is
      // false.
      m_error = "unknown frame kind " + std::to_string(m_frame[0]);
      return false;
    }
    frames.push_back({TNet_Frame_Kind(m_frame[0]), {m_frame.begin() + 1, m_frame.end()}});
    m_length_have = 0;
  }
  return true;
}

std::vector<std::uint8_t> Encode_Net_Join(const TNet_Join& join) {
  std::vector<std::uint8_t> body;
  for (const std::string* name : {&join.Session_Name, &join.Player_Name}) {
    const std::size_t size = std::min(name->size(), Net_Name_Bound);
    body.push_back(std::uint8_t(size));
    body.insert(body.end(), name->begin(), name->begin() + size);
  }
  return body;
}

std::optional<TNet_Join> Decode_Net_Join(const std::vector<std::uint8_t>& body) {
  TNet_Join join;
  std::size_t at = 0;
  for (std::string* name : {&join.Session_Name, &join.Player_Name}) {
    if (at >= body.size()) return std::nullopt;
    const std::size_t size = body[at++];
    if (size > Net_Name_Bound || size > body.size() - at) return std::nullopt;
    name->assign(body.begin() + at, body.begin() + at + size);
    at += size;
  }
  // Bytes left over after the two names make the whole join unreadable.
  if (at != body.size()) return std::nullopt;
  return join;
}

std::vector<std::uint8_t> Encode_Net_Id_Body(std::uint32_t id, const std::uint8_t* rest,
                                             std::size_t size) {
  std::vector<std::uint8_t> body(4 + size);
  Net_Write_U32(body.data(), id);
  if (size > 0) std::copy(rest, rest + size, body.begin() + 4);
  return body;
}

std::optional<std::uint32_t> Net_Body_Id(const std::vector<std::uint8_t>& body) {
  if (body.size() < 4) return std::nullopt;
  return Net_Read_U32(body.data());
}
