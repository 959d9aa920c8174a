// The drawing helper's creation and destruction, the view values and their
// defaults, the two surface factories with the check of a picture file
// before it is loaded, the surface dump and the screen size; the global
// helper's own create and free.
#include "media/Display_Object.h"

#include <algorithm>

#include <cstdio>
#include <exception>
#include <utility>

#include "core/Debug_Log.h"
#include "core/Global.h"
#include "core/MachineOptions.h"
#include "core/Value_Streams.h"
#include "gamedata/Datafile_GameSettings.h"
#include "media/XDX_DirectX.h"
#include "media/XDX_DrawSurface.h"
#include "media/XDX_Textures.h"
#include "platform/Game_Files.h"
#include "rules/GeneralReports.h"

// Builds and tears down the global drawing helper and makes the DirectDraw surfaces that its
// pictures live on. Creation sets the view defaults first and then loads the basic sheets;
// destruction drops the grid and space box data and then frees the bitmaps. Both surface factories
// follow one path: make the component, switch auto-start off, fill in its properties, start it on
// the framework, and take its active state as the result. They share the framework pointer, which
// is not owned, and the two colour keys. Saving and loading the view values must keep the same
// field order, because the stream carries no tags.
std::unique_ptr<TDisplay_Object> Display_Object;

namespace {

constexpr int Display_Object_Debug_Switch = 5;
// The smallest picture file that can hold a picture: a TGA header.
constexpr std::int64_t Display_Object_Smallest_Picture = 18;

// Writes only while debug switch 5 is on. Callers build the text before the call, so joined
// strings cost their time even when nothing is logged.
void Display_Object_Log(const std::string& text) {
  if (Debug_Flags[Display_Object_Debug_Switch]) Write_Debug_Log_Line(1, text);
}

// Without machine options the answer is false, so surfaces are then not forced into system memory.
bool Display_Object_System_Memory() {
  return Machine_Options && Machine_Options->Use_System_Memory;
}

const char* Display_Object_Yes_No(bool value) {
  return value ? "TRUE" : "FALSE";
}

// A colour as the form designer names it: a standard colour's name, else "$"
// and eight hexadecimal digits.
std::string Display_Object_Color_Text(std::uint32_t colour) {
  // The values hold red in the lowest byte and blue in the third: 0x0000FF is red and 0xFF0000 is
  // blue. A Direct3D colour, which has these two the other way round, would get the wrong name
  // here.
  static const std::pair<std::uint32_t, const char*> names[] = {
      {0x000000, "clBlack"}, {0x000080, "clMaroon"},     {0x008000, "clGreen"},
      {0x008080, "clOlive"}, {0x800000, "clNavy"},       {0x800080, "clPurple"},
      {0x808000, "clTeal"},  {0x808080, "clGray"},       {0xC0C0C0, "clSilver"},
      {0x0000FF, "clRed"},   {0x00FF00, "clLime"},       {0x00FFFF, "clYellow"},
      {0xFF0000, "clBlue"},  {0xFF00FF, "clFuchsia"},    {0xFFFF00, "clAqua"},
      {0xFFFFFF, "clWhite"}, {0xC0DCC0, "clMoneyGreen"}, {0xF0CAA6, "clSkyBlue"},
      {0xF0FBFF, "clCream"}, {0xA4A0A0, "clMedGray"}};
  // All 32 bits are compared, so a value with anything in its top byte matches no name. The key
  // 0x00FF00FF gives "clFuchsia", while 0x00123456 falls through to "$00123456".
  for (const auto& [value, name] : names)
    if (value == colour) return name;
  // The longest result is "$", eight digits and the closing zero, ten bytes in all.
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "$%.8X", colour);
  return buffer;
}

const char* Display_Object_Dimension_Text(TddSurfaceDimension dimension) {
  switch (dimension) {
    case sdFromFile:
      return "FromFile";
    case sdFromScreen:
      return "FromScreen";
    case sdExact:
      return "Exact";
    case sdFromWindow:
      return "FromWindow";
  }
  // Reached only for a value outside the four cases; the dump then shows the label with nothing
  // after it.
  return "";
}

}  // namespace

// The framework is kept as a plain pointer, so it must outlive the helper. The defaults come
// before the sheets, so the view fields are already set while the sheets load.
TDisplay_Object::TDisplay_Object(TXDirectX& framework) : f_framework(&framework) {
  Display_Object_Log("TDisplay_Object.Create - Start");
  Set_Default_Values();
  Load_Basic_Bitmaps(false);
  Display_Object_Log("TDisplay_Object.Create - End");
}

TDisplay_Object::~TDisplay_Object() {
  Display_Object_Log("TDisplay_Object.Destroy - Start");
  f_sector_states.clear();
  f_space_box_count = 0;
  f_space_box_quads.clear();
  f_grid_vertices.clear();
  f_grid_vertex_count = 0;
  f_sector_edges.clear();
  Free_All_Bitmaps(false);
  Display_Object_Log("TDisplay_Object.Destroy - End");
}

// Can run with or without game settings: without them the camera's x and step become 0 and the
// distance stays at 740. Values that depend on the settings are therefore right only if the
// settings are loaded before this runs.
void TDisplay_Object::Set_Default_Values() {
  Display_Object_Log("TDisplay_Object.Set_Default_Values - Start");
  f_view_mode = 2;
  f_show_mouse_pointer = true;
  // The basis vectors and the matrix are only placeholders here; Set_Camera derives the real basis
  // from a view.
  f_camera_eye = {0, 0, 0};
  f_camera_at = {0, 0, 0};
  f_camera_up_given = {0, 1, 0};
  f_camera_right = {0, 0, 0};
  f_camera_up = {0, 0, 0};
  f_camera_back = {0, 0, 0};
  f_camera_matrix = Identity_Matrix();
  // With settings this is only an upper bound. For example, a grid origin y of 300 and a system
  // radius of 200 give 300 + 200 + 100 = 600, so the distance becomes 600; a radius of 500 gives
  // 900 and leaves 740.
  f_camera_distance = 740;
  // Within the system view's zoom range: at most 100 beyond the system's
  // edge.
  if (Game_Settings && Game_Settings->System_Radius > 0)
    f_camera_distance = std::min(
        f_camera_distance,
        static_cast<float>(Game_Settings->Grid_Origin_Y + Game_Settings->System_Radius + 100));
  f_camera_x = Game_Settings ? static_cast<float>(Game_Settings->Grid_Origin_X) : 0.0f;
  f_camera_y = 300;
  f_camera_y_offset = 0;
  f_camera_step = Game_Settings ? static_cast<float>(Game_Settings->Sector_Spacing) : 0.0f;
  // Half a turn, in radians.
  f_camera_angle = 3.1415927f;
  // The system's centre is seen in the middle of the view above the lower
  // panels.
  f_camera_look_offset = {0, 60, 0};
  Display_Object_Log("TDisplay_Object.Set_Default_Values - End");
}

// Writes six singles, the look offset and then the view mode as 16 bits. Load_View_Values reads by
// position alone, so any change of order, type or number must be made in both, and it makes
// existing saved data unreadable.
bool TDisplay_Object::Save_View_Values(TWriter& writer) const {
  for (float value : {f_camera_distance, f_camera_x, f_camera_y, f_camera_y_offset, f_camera_step,
                      f_camera_angle})
    Stream_Write_Single(writer, value);
  Stream_Write_Vector(writer, f_camera_look_offset.x, f_camera_look_offset.y,
                      f_camera_look_offset.z);
  // Only the low 16 bits are kept, so a view mode must lie in 0..65535 to come back unchanged.
  Stream_Write_Word(writer, static_cast<std::uint16_t>(f_view_mode));
  return true;
}

bool TDisplay_Object::Load_View_Values(TReader& reader) {
  for (float* value : {&f_camera_distance, &f_camera_x, &f_camera_y, &f_camera_y_offset,
                       &f_camera_step, &f_camera_angle})
    *value = Stream_Read_Single(reader);
  Stream_Read_Vector(reader, f_camera_look_offset.x, f_camera_look_offset.y,
                     f_camera_look_offset.z);
  f_view_mode = Stream_Read_Word(reader);
  return true;
}

// The size is asked for only once the file is known to exist. Both limits are included: 17 bytes
// is refused, 18 bytes passes. The content is not looked at, so a file that passes can still fail
// to load.
bool TDisplay_Object::Picture_File_Is_Plausible(const std::string& path) {
  if (!Game_Files::File_Exists(path)) return false;
  const std::int64_t size = Game_Files::File_Size(path);
  return size >= Display_Object_Smallest_Picture && size <= Game_Files::Whole_File_Limit;
}

bool TDisplay_Object::Create_Surface(const std::string& path,
                                     std::unique_ptr<TXDirectDrawSurface>& surface,
                                     const std::string& name, std::uint8_t color_key) {
  Display_Object_Log("TDisplay_Object.Create_Surface - Start");
  Display_Object_Log("Filename: " + path);
  Display_Object_Log("surf_name: " + name);
  // The old surface goes before anything is checked, so a failed call leaves the caller without
  // the previous picture.
  surface.reset();
  bool result = false;
  std::string failure;
  try {
    if (f_framework && Picture_File_Is_Plausible(path)) {
      // Counted only for files that pass the check, and not taken back if the start fails. With
      // the count at 4, the name "planets" becomes "planets_5", so loading the same sheet twice
      // gives two different names.
      ++f_surface_count;
      surface = std::make_unique<TXDirectDrawSurface>(f_framework->Owner(),
                                                      name + "_" + std::to_string(f_surface_count));
      // Auto-start is off so that the surface starts only at the explicit Start below, once all
      // its properties are set.
      surface->SetAutoStart(false);
      surface->UseFile = true;
      surface->IgnoreDuplicateTextures = true;
      surface->Image = path;
      surface->SurfaceDimension = sdFromFile;
      // Key 1 is magenta and key 2 black by default; any other number sets no key.
      if (color_key == 1) surface->SetColorKey(f_color_key_1);
      if (color_key == 2) surface->SetColorKey(f_color_key_2);
      surface->MustUseSystemMemory = Display_Object_System_Memory();
      surface->Start(*f_framework);
      result = surface->Active();
    }
    Display_Object_Log("TDisplay_Object.Create_Surface - End");
  } catch (const std::exception& error) {
    // The exception ends here; its text is kept so that the report below can show the reason.
    result = false;
    failure = error.what();
  }
  if (!result) {
    // A surface that never became active is dropped, so the caller does not hold an unusable one.
    if (surface && !surface->Active()) surface.reset();
    // No exception text means that the file was refused by the check or the surface did not become
    // active; the report then names only the path.
    if (failure.empty())
      Show_Missing_Or_Unreadable_File(path);
    else
      Show_File_Error(path, failure);
  }
  return result;
}

// Unlike Create_Surface, this uses the name without a number, always sets the second colour key
// and shows no message on failure. Callers learn of a failure only from the result.
bool TDisplay_Object::Create_Surface_Exact(std::unique_ptr<TXDirectDrawSurface>& surface,
                                           const std::string& name, std::int32_t width,
                                           std::int32_t height) {
  Display_Object_Log("TDisplay_Object.Create_Surface_Exact - Start");
  Display_Object_Log("surf_name: " + name);
  Display_Object_Log("width: " + std::to_string(width));
  Display_Object_Log("height: " + std::to_string(height));
  bool result = false;
  try {
    if (f_framework) {
      surface = std::make_unique<TXDirectDrawSurface>(f_framework->Owner(), name);
      surface->SetAutoStart(false);
      surface->UseFile = false;
      surface->SurfaceDimension = sdExact;
      surface->IgnoreDuplicateTextures = true;
      surface->Width = width;
      surface->Height = height;
      surface->SetColorKey(f_color_key_2);
      surface->MustUseSystemMemory = Display_Object_System_Memory();
      surface->Start(*f_framework);
      result = surface->Active();
    }
  } catch (const std::exception&) {
    result = false;
  }
  Display_Object_Log("TDisplay_Object.Create_Surface_Exact - End");
  return result;
}

// Lists first what the component was asked for, then what its basic surface really has, so that
// the two can be compared. No surface gives an empty list; a component without a basic surface
// ends with "DDBS = nil".
std::vector<std::string> TDisplay_Object::Surface_Description(const TXDirectDrawSurface* surface) {
  std::vector<std::string> lines;
  if (!surface) return lines;
  auto number = [](std::uint64_t value) { return std::to_string(value); };
  auto size_lines = [&](std::uint64_t width, std::uint64_t height, std::uint64_t bits) {
    lines.push_back("Width:                   " + number(width));
    lines.push_back("Height:                  " + number(height));
    lines.push_back("Bits:                    " + number(bits));
  };
  lines.push_back("-----------------------------------");
  lines.push_back("Name:                    " + surface->Name());
  lines.push_back(std::string("Active:                  ") +
                  Display_Object_Yes_No(surface->Active()));
  // The signed fields pass through 32 bits unsigned before they widen to 64, so a width of -1
  // shows as 4294967295 and not as a 20-digit number.
  size_lines(static_cast<std::uint32_t>(surface->Width),
             static_cast<std::uint32_t>(surface->Height),
             static_cast<std::uint32_t>(surface->Bits));
  lines.push_back("Image:                   " + surface->Image);
  lines.push_back(std::string("UseFile:                 ") +
                  Display_Object_Yes_No(surface->UseFile));
  lines.push_back(std::string("SurfaceDimension:        ") +
                  Display_Object_Dimension_Text(surface->SurfaceDimension));
  lines.push_back(std::string("MustUseSystemMemory:     ") +
                  Display_Object_Yes_No(surface->MustUseSystemMemory));
  lines.push_back(std::string("MustUseVideoMemory:      ") +
                  Display_Object_Yes_No(surface->MustUseVideoMemory));
  lines.push_back("ColorKey:                " + Display_Object_Color_Text(surface->ColorKey()));
  lines.push_back(std::string("AutoStart:               ") +
                  Display_Object_Yes_No(surface->AutoStart()));
  lines.push_back(std::string("IgnoreDuplicateTextures: ") +
                  Display_Object_Yes_No(surface->IgnoreDuplicateTextures));
  const TXDirectDrawBasicSurface* basic = surface->DDBS();
  if (!basic) {
    lines.push_back("DDBS = nil");
    return lines;
  }
  std::string text;
  lines.push_back("DDBS ------");
  basic->GetDescription(text);
  lines.push_back("DimensionAsText:         " + text);
  basic->GetMaskText(text);
  lines.push_back("MaskAsText:              " + text);
  size_lines(basic->Width(), basic->Height(), basic->Bits());
  lines.push_back(std::string("Active:                  ") +
                  Display_Object_Yes_No(basic->Active()));
  lines.push_back(std::string("HasAlpha:                ") +
                  Display_Object_Yes_No(basic->HasAlpha()));
  lines.push_back("RedMask:                 " + number(basic->RedMask()));
  lines.push_back("GreenMask:               " + number(basic->GreenMask()));
  lines.push_back("BlueMask:                " + number(basic->BlueMask()));
  DDSURFACEDESC2 desc;
  // Without a framework behind the basic surface the description is not filled, and the lines
  // below show the values of a fresh one.
  if (basic->DirectX()) basic->DirectX()->Device().GetSurfaceDesc(basic->Surface(), desc);
  lines.push_back("SurfaceDesc ------");
  lines.push_back("dwSize:                  " + number(desc.dwSize));
  lines.push_back("dwFlags:                 " + number(desc.dwFlags));
  lines.push_back("dwHeight:                " + number(desc.dwHeight));
  lines.push_back("dwWidth:                 " + number(desc.dwWidth));
  return lines;
}

void TDisplay_Object::Dump_Surface_To_Log(const TXDirectDrawSurface* surface) const {
  // Tested before the description is built, so a dump costs almost nothing while the switch is
  // off.
  if (!Debug_Flags[Display_Object_Debug_Switch]) return;
  for (const std::string& line : Surface_Description(surface)) Write_Debug_Log_Line(1, line);
}

std::int32_t TDisplay_Object::Screen_Width() const {
  return f_framework ? static_cast<std::int32_t>(f_framework->Viewport().dwWidth) : 0;
}

std::int32_t TDisplay_Object::Screen_Height() const {
  return f_framework ? static_cast<std::int32_t>(f_framework->Viewport().dwHeight) : 0;
}

// None when there is no framework or the target is not active, so callers must test the result.
// The surface belongs to the framework and must not be freed.
TXDirectDrawBasicSurface* TDisplay_Object::Render_Target() const {
  if (!f_framework) return nullptr;
  TXDirectDrawBasicSurface& target = f_framework->RenderTarget();
  return target.Active() ? &target : nullptr;
}

// Does nothing for an empty pointer and leaves the pointer empty, so a second call has no effect.
void Display_Object_Free_Surface(std::unique_ptr<TXDirectDrawSurface>& surface) {
  if (!surface) return;
  surface->Stop();
  surface.reset();
}

void Create_Display_Object(TXDirectX& framework) {
  // The new helper is fully built before the pointer takes it. During its constructor the global
  // still holds the old helper or none, and an old helper is destroyed only after the new one has
  // loaded its sheets.
  Display_Object = std::make_unique<TDisplay_Object>(framework);
}

void Free_Display_Object() {
  Display_Object.reset();
}
