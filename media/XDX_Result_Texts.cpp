// Our sentences for the DirectX result codes, one table per interface kind.
#include <cstdio>
#include <utility>

#include "media/XDX_DirectX.h"

namespace {

// Turns a result code, together with the kind of interface it came from, into a sentence for a
// message. DirectX_Result_Text picks the table for the kind and XDX_Find_Result scans it from the
// top. A code that is not there is looked up in the common table, and failing that it is written
// out as a hexadecimal number. The tables are constant and hold string literals, so nothing has to
// be set up or freed.
struct XDX_Result_Entry {
  HRESULT Code;
  const char* Text;
};

// The fallback for each known kind, which is why these codes are not repeated in the other tables.
constexpr XDX_Result_Entry XDX_Common_Results[] = {
    {DD_OK, "The request completed successfully."},
    {E_FAIL_CODE, "The device could not carry out the request."},
    {E_INVALIDARG, "One or more of the values passed to the device are not valid."},
    {E_OUTOFMEMORY, "There is not enough memory to carry out the request."},
};

constexpr XDX_Result_Entry XDX_DirectDraw_Results[] = {
    {DDERR_CANNOTATTACHSURFACE, "This surface can not be attached to the requested surface."},
    {DDERR_INVALIDMODE, "The display does not offer the requested mode."},
    {DDERR_NOEXCLUSIVEMODE, "The display mode can only be changed with exclusive access."},
    {DDERR_OUTOFVIDEOMEMORY, "There is not enough display memory for the surface."},
    {DDERR_SURFACELOST, "The surface lost its memory and must be restored."},
    {DDERR_WASSTILLDRAWING, "The surface is still being drawn."},
    {DDERR_NOTFOUND, "The requested surface was not found."},
    {DDERR_NODIRECTDRAWHW, "The chosen display driver is not available."},
    {DDERR_SURFACEBUSY, "The surface is locked or its drawing context is held."},
    {DDERR_INVALIDRECT, "The rectangle does not fit the surface."},
    {DDERR_NOTLOCKED, "The surface was not locked."},
    {DDERR_INVALIDPIXELFORMAT, "The pixel format is not one the device can make."},
    {DDERR_NOPALETTEATTACHED, "The surface has no palette."},
};

// The last two rows also stand in the DirectDraw table. They are needed here because a lookup for
// Direct3D reads just this table and the common one.
constexpr XDX_Result_Entry XDX_Direct3D_Results[] = {
    {D3DERR_INVALID_DEVICE, "The requested 3-D device is not available."},
    {D3DERR_VIEWPORTHASNODEVICE, "The viewport needs a 3-D device first."},
    {DDERR_SURFACELOST, "The surface lost its memory and must be restored."},
    {DDERR_OUTOFVIDEOMEMORY, "There is not enough display memory for the surface."},
};

constexpr XDX_Result_Entry XDX_DirectInput_Results[] = {
    {DIERR_DEVICENOTREG, "The input device is not present."},
    {DIERR_NOTACQUIRED, "The input device has not been acquired."},
};

// The array size is deduced, so a new row needs no count changed. The first match wins, and
// nullptr tells the caller to try elsewhere.
template <std::size_t N>
const char* XDX_Find_Result(const XDX_Result_Entry (&table)[N], HRESULT code) {
  for (const XDX_Result_Entry& e : table)
    if (e.Code == code) return e.Text;
  return nullptr;
}

}  // namespace

std::string DirectX_Result_Text(int kind, HRESULT code) {
  const char* text = nullptr;
  switch (kind) {
    case dxerrDirectDraw:
      text = XDX_Find_Result(XDX_DirectDraw_Results, code);
      break;
    case dxerrDirect3D:
      text = XDX_Find_Result(XDX_Direct3D_Results, code);
      break;
    case dxerrDirectInput:
      text = XDX_Find_Result(XDX_DirectInput_Results, code);
      break;
    // This kind has no table of its own; text stays null and the common table is tried.
    case dxerrDirectSound:
      break;
    // An unknown kind gives an empty string, even for a code that the common table holds.
    default:
      return {};
  }
  if (!text) text = XDX_Find_Result(XDX_Common_Results, code);
  if (text) return text;
  // The finished text takes 31 characters and a terminator, so it fits. The cast to unsigned
  // prints a negative code as its eight hexadecimal digits.
  char unknown[64];
  std::snprintf(unknown, sizeof unknown, "Unknown result code 0x%08X.",
                static_cast<unsigned>(code));
  return unknown;
}
