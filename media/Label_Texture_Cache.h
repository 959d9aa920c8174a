// Lettering textures kept by what they show: a label or a marker's counts
// is drawn into a texture of its own once, and drawn again only when what
// it shows changes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

class TXDirectX;
class TXDirectDrawBasicSurface;

class TLabel_Texture_Cache {
 public:
  // At most this many are kept; past it, the half used longest ago goes.
  static constexpr std::size_t Most_Kept = 512;
  using TDraw = std::function<void(TXDirectDrawBasicSurface&)>;

  TLabel_Texture_Cache();
  ~TLabel_Texture_Cache();
  TLabel_Texture_Cache(const TLabel_Texture_Cache&) = delete;
  TLabel_Texture_Cache& operator=(const TLabel_Texture_Cache&) = delete;

  // The texture surface, of the sheet's size and format, that shows
  // `shows`: when none is kept for it, one is made and `draw` draws it.
  // 0 when none can be made.
  int Texture(TXDirectX& framework, const TXDirectDrawBasicSurface& sheet, const std::string& shows,
              const TDraw& draw);
  // Frees every kept texture.
  void Clear();
  std::size_t Count() const { return m_kept.size(); }
  // How many were drawn so far.
  std::uint64_t Drawn() const { return m_drawn; }

 private:
  struct TKept {
    std::unique_ptr<TXDirectDrawBasicSurface> Surface;
    std::uint64_t Used = 0;
  };
  void Make_Room();

  std::unordered_map<std::string, TKept> m_kept;
  std::uint64_t m_uses = 0;
  std::uint64_t m_drawn = 0;
  int m_restore_count = 0;  // the device's, when the kept textures were drawn
};
