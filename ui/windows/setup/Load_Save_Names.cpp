// The typed-name rule, extensions and folder listings of the load and save
// windows.
#include "ui/windows/setup/Load_Save_Names.h"

#include "core/GameStringUtilities.h"
#include "media/Display_Fonts.h"
#include "media/XDX_DirectX.h"
#include "media/XDX_Surfaces.h"
#include "platform/Game_Files.h"

namespace {

constexpr int Listing_Limit = 1000;

// The dot stays in the result, so "Game.sav" gives ".sav"; a name without a dot gives an empty
// text.
std::string Extension_Of(const std::string& name) {
  const std::size_t dot = name.find_last_of('.');
  return dot == std::string::npos ? std::string() : name.substr(dot);
}

}  // namespace

bool Is_Bare_File_Name(const std::string& name) {
  // ".." is refused anywhere in the name, so "a..b" fails as well as a step up to the parent
  // folder.
  if (Trim_Text(name).empty() || name.find("..") != std::string::npos) return false;
  // The cast matters where char is signed: without it bytes of 128 and up would count as negative
  // and be refused as control characters.
  for (const char c : name)
    if (c == '\\' || c == '/' || c == ':' || static_cast<unsigned char>(c) < 32) return false;
  return true;
}

std::string With_Extension(const std::string& name, const std::string& extension) {
  // Only the last extension counts: with ".sav", "Game.SAV" stays as it is and "Game.v2" becomes
  // "Game.v2.sav".
  return Compare_Text_No_Case(Extension_Of(name), extension) == 0 ? name : name + extension;
}

std::string Without_Extension(const std::string& name) {
  const std::size_t dot = name.find_last_of('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

std::vector<TListed_File> List_Folder_Files(const std::string& folder,
                                            const std::string& extension) {
  std::vector<TListed_File> files;
  for (const std::string& name : Game_Files::List_Folder(
           folder, "*" + extension, Game_Files::Entry_Kind::Files, Listing_Limit)) {
    TListed_File file;
    file.Name = name;
    // The folder is joined as it stands, so it must already end in its separator. A file whose
    // time cannot be read is still listed.
    Game_Files::File_Modified_Time(folder + name, file.Modified);
    files.push_back(std::move(file));
  }
  return files;
}

std::int32_t Fitted_Font_Height(TXDirectX* direct_x, int font,
                                const std::vector<std::string>& texts, std::int32_t width) {
  if (!direct_x) return 0;
  TXDirectDrawBasicSurface& canvas = direct_x->RenderTarget();
  Fonts_Set_Main_Font(&canvas, font);
  std::string widest;
  int widest_width = -1;
  for (const std::string& text : texts)
    if (const int w = Fonts_Text_Width(&canvas, text); w > widest_width) {
      widest_width = w;
      widest = text;
    }
  // One fit for the widest text serves the rest, which are no wider.
  const int height = Fonts_Fit_Text_Width(&canvas, widest, width);
  canvas.ReleaseHandle();
  return height;
}
