// The drawing helper's empire, race, alliance and galactic-news pictures:
// loading them in batches and one by one (ship-set sheets shared between
// empires that name one file), their textures and main colours, and drawing
// them framed, as insignia, as cells and as clipped bands.
#include <cmath>
#include <cstdlib>

#include "core/Debug_Log.h"
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/MachineOptions.h"
#include "core/Path_Settings.h"
#include "empire/Alliance.h"
#include "empire/EmpireList.h"
#include "empire/Race.h"
#include "media/Display_Object.h"
#include "media/Texture_List.h"
#include "media/XDX_DrawSurface.h"
#include "media/XDX_Images.h"
#include "rules/GeneralReports.h"

namespace {

using TSurface_Slot = std::unique_ptr<TXDirectDrawSurface>;

// The tag doubles as the texture cache's group number, so textures sharing a tag are freed
// together.
constexpr std::int32_t Empires_Flag_Texture_Tag = 7;
constexpr std::int32_t Empires_Ship_Set_Texture_Tag = 8;
// Free_Combat_Textures also frees group 10, so a kept unit texture number only holds until that
// call.
constexpr std::int32_t Empires_Unit_Texture_Tag = 10;
constexpr int Empires_Texture_Kind = TTexture_List::Kind_Black_Transparent;
constexpr std::int32_t Empires_Ship_Set_Cell = 42;
constexpr int Empires_Race_Stored_Form = 3;  // a race's picture name as it stores it

// Empire and race slots count from 1, so 0 can mean "none" throughout.
bool Empires_Slot_Ok(std::int32_t n) {
  return n >= 1 && n <= TDisplay_Object::Empire_Slots;
}
bool Alliances_Slot_Ok(std::int32_t n) {
  return n >= 1 && n <= TDisplay_Object::Alliance_Slots;
}

// A number past the helper's slots: not loaded, and noted in the debug log.
void Empires_Log_Skip(const char* what, std::int32_t number, std::int32_t slots) {
  // Callers log this and still report success, so one empire too many does not stop a batch.
  Write_Debug_Log_Line(1, std::string("TDisplay_Object: ") + what + " " + Int_To_Text(number) +
                              " has no picture slot (there are " + Int_To_Text(slots) +
                              "); its pictures are not loaded");
}

// When this is true, the batch and reload paths leave the ship-set texture out.
bool Empires_Texture_Depth_Full() {
  return !Machine_Options || Machine_Options->Texture_Mode == 2;
}

TEmpire* Empires_Get(std::int32_t empire) {
  return Empire_List ? Empire_List->Get_Empire(empire) : nullptr;
}

TAlliance_Obj* Alliances_Get(std::int32_t alliance) {
  return Alliance_List ? Alliance_List->Get_Alliance(alliance) : nullptr;
}

// The race's small portraits picture in the game's "empires\" folder, made
// from the name as the race stores it.
std::string Empires_Race_Picture_Path(const TRace& race) {
  const std::string stored = race.Get_Small_Portraits_File(Empires_Race_Stored_Form);
  // Without the path settings the folder is put together by hand from the game root.
  return Path_Settings ? Path_Settings->Get_Empire_Folder_File(stored)
                       : Game_Root_Folder + "empires\\" + stored;
}

// The race list index of the empire's race; 0 when none.
std::int32_t Empires_Race_Index(const TEmpire* empire) {
  // List indexes start at 1, so callers test for a result above 0 before loading a race picture.
  if (!empire || !Race_List) return 0;
  return Race_List->Get_Index_Of_Race(empire->Race_Id);
}

std::int32_t Empires_Load_Texture(const std::string& path, std::int32_t tag) {
  return Texture_Cache ? Texture_Cache->Load_Texture(path, static_cast<std::uint8_t>(tag),
                                                     Empires_Texture_Kind)
                       : 0;
}

// The Windows colour (0x00BBGGRR) of the picture file's pixel; 0 when the
// file does not read or the pixel lies outside it.
std::uint32_t Empires_File_Pixel(const std::string& path, std::int32_t x, std::int32_t y) {
  // LoadImage fills one of the two holders, depending on the picture's format, so each is tried in
  // turn below.
  std::unique_ptr<TPlatform_Bitmap> bitmap;
  std::unique_ptr<TTgaImage> tga;
  std::string why;
  if (!LoadImage(path, false, bitmap, tga, why)) return 0;
  std::uint32_t rgb = 0;
  // Only the upper bounds are tested, so x and y must not be negative. The callers here pass fixed
  // positions.
  if (bitmap && x < bitmap->Width && y < bitmap->Height) {
    rgb = bitmap->Pixels[static_cast<std::size_t>(y) * bitmap->Width + x] & 0xFFFFFF;
  } else if (tga && x < tga->Width && y < tga->Height) {
    // The TGA pixel keeps its colour in the upper three bytes, and the shift drops the lowest one.
    rgb = tga->Pixels[static_cast<std::size_t>(y) * tga->Width + x] >> 8;
  } else {
    return 0;
  }
  // Swaps the outer bytes to turn 0xRRGGBB into the Windows order: 0x112233 becomes 0x332211.
  return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}

std::string Empires_Slot_Name(const char* field, std::int32_t number) {
  return std::string("TDisplay_Object_") + field + Int_To_Text(number);
}

RECT Empires_Rect(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) {
  return RECT{left, top, left + width, top + height};
}

}  // namespace

// ---- Batches ----

bool TDisplay_Object::Load_Empire_Bitmaps() {
  // Every sheet is about to be freed, so all loans are cancelled first. Handing sheets over to
  // heirs, as Release_Ship_Set_Sheet does, would be pointless here.
  for (int e = 1; e <= TDisplay_Object::Empire_Slots; ++e) f_arr_empire_borrowed_shipset_[e] = 0;
  for (int e = 1; e <= TDisplay_Object::Empire_Slots; ++e) {
    Display_Object_Free_Surface(f_arr_srf_empire_main_bitmap_[e]);
    // Race pictures use slot numbers with the same limit as empires, so one loop covers both.
    Display_Object_Free_Surface(f_arr_srf_race_smaller_bitmap_[e]);
    Display_Object_Free_Surface(f_arr_srf_empire_shipset_[e]);
  }
  bool result = true;
  const int empires = Empire_List ? Empire_List->Count() : 0;
  // The first failed load ends the loop, and the race pictures below are then skipped too.
  for (int e = 1; e <= empires && result; ++e) {
    const TEmpire* empire = Empires_Get(e);
    // An empty place in the list is skipped before the slot test, so it is neither logged nor
    // counted as a failure.
    if (!empire) continue;
    if (!Empires_Slot_Ok(e)) {
      Empires_Log_Skip("empire", e, TDisplay_Object::Empire_Slots);
      continue;
    }
    // Simulated empires get only a main bitmap and their race picture: no flag textures and no
    // ship-set sheet.
    if (!empire->Simulated) {
      result = Load_Empire_Textures(e);
      if (result && !Empires_Texture_Depth_Full()) result = Load_Empire_Ship_Set_Texture(e);
    }
    if (result)
      result = empire->Simulated ? Load_Simulated_Empire_Main_Bitmap(empire->Simulator_Number, e)
                                 : Load_Empire_Main_Bitmap(e);
    // Sheets load in empire order, so of several empires naming one file the lowest number owns
    // the surface and later ones borrow it.
    if (result && !empire->Simulated) result = Load_Empire_Ship_Set_Sheet(e);
  }
  const int races = Race_List ? Race_List->Count() : 0;
  // Runs over the whole race list by index, not only over races that some empire uses.
  for (int r = 1; r <= races && result; ++r) result = Load_Race_Picture(r);
  return result;
}

// Refreshes one empire while the others stay loaded. It always takes the path of an ordinary
// empire, without looking at Simulated, and stops at the first step that fails.
bool TDisplay_Object::Reload_Empire_Bitmaps(std::int32_t empire) {
  if (!Empires_Slot_Ok(empire)) {
    Empires_Log_Skip("empire", empire, TDisplay_Object::Empire_Slots);
    return true;
  }
  Display_Object_Free_Surface(f_arr_srf_empire_main_bitmap_[empire]);
  // Released rather than simply freed, because other empires may be drawing from this sheet.
  Release_Ship_Set_Sheet(empire);
  bool result = Load_Empire_Textures(empire);
  if (result && !Empires_Texture_Depth_Full()) result = Load_Empire_Ship_Set_Texture(empire);
  if (result) result = Load_Empire_Main_Bitmap(empire);
  if (result) result = Load_Empire_Ship_Set_Sheet(empire);
  // An empire without a known race gives 0, and the race step is then left out without failing the
  // reload.
  const std::int32_t race = Empires_Race_Index(Empires_Get(empire));
  if (result && race > 0) result = Load_Race_Picture(race);
  return result;
}

bool TDisplay_Object::Load_Alliance_Bitmaps() {
  for (int a = 1; a <= TDisplay_Object::Alliance_Slots; ++a)
    Display_Object_Free_Surface(f_arr_srf_alliance_main_bitmap_[a]);
  bool result = true;
  const int alliances = Alliance_List ? Alliance_List->Count() : 0;
  for (int a = 1; a <= alliances && result; ++a) {
    // Missing alliances are skipped here because Load_Alliance_Main_Bitmap would report them as a
    // failure and end the batch.
    if (!Alliances_Get(a)) continue;
    if (!Alliances_Slot_Ok(a)) {
      Empires_Log_Skip("alliance", a, TDisplay_Object::Alliance_Slots);
      continue;
    }
    result = Load_Alliance_Main_Bitmap(a);
    // The textures' result is not looked at: only a failed main bitmap ends the loop.
    if (result) Load_Alliance_Textures(a);
  }
  return result;
}

// ---- Textures ----

bool TDisplay_Object::Load_Empire_Textures(std::int32_t empire) {
  // An unknown or out-of-range empire is no error: the method reports success and leaves the kept
  // numbers as they were.
  const TEmpire* e = Empires_Slot_Ok(empire) ? Empires_Get(empire) : nullptr;
  if (!e) return true;
  const TDatafile_Empire_Main& data = e->Get_Empire_Data();
  // Each kept number is what the texture cache returned, or 0 when there is no cache.
  f_arr_empire_flag_texture_[empire] =
      Empires_Load_Texture(data.Get_Flag_Texture_File(File_Name_Full), Empires_Flag_Texture_Tag);
  f_arr_empire_ship_flag_texture_[empire] = Empires_Load_Texture(
      data.Get_Ship_Flag_Texture_File(File_Name_Full), Empires_Flag_Texture_Tag);
  f_arr_empire_fleet_flag_texture_[empire] = Empires_Load_Texture(
      data.Get_Fleet_Flag_Texture_File(File_Name_Full), Empires_Flag_Texture_Tag);
  return true;
}

bool TDisplay_Object::Load_Empire_Ship_Set_Texture(std::int32_t empire) {
  // Kept apart from Load_Empire_Textures because its callers load it only when
  // Empires_Texture_Depth_Full is false.
  const TEmpire* e = Empires_Slot_Ok(empire) ? Empires_Get(empire) : nullptr;
  if (!e) return true;
  f_arr_empire_shipset_texture_[empire] = Empires_Load_Texture(
      e->Get_Empire_Data().Get_Ship_Set_Texture_File(File_Name_Full), Empires_Ship_Set_Texture_Tag);
  return true;
}

bool TDisplay_Object::Load_Empire_Unit_Texture(std::int32_t empire) {
  // Neither Load_Empire_Bitmaps nor Reload_Empire_Bitmaps calls this, so unit textures have to be
  // asked for separately.
  const TEmpire* e = Empires_Slot_Ok(empire) ? Empires_Get(empire) : nullptr;
  if (!e) return true;
  f_arr_empire_unit_texture_[empire] = Empires_Load_Texture(
      e->Get_Empire_Data().Get_Unit_Texture_File(File_Name_Full), Empires_Unit_Texture_Tag);
  return true;
}

bool TDisplay_Object::Load_Alliance_Textures(std::int32_t alliance) {
  // Follows the empire version: no such alliance means success with nothing changed.
  const TAlliance_Obj* a = Alliances_Slot_Ok(alliance) ? Alliances_Get(alliance) : nullptr;
  if (!a) return true;
  f_arr_alliance_flag_texture_[alliance] =
      Empires_Load_Texture(a->Get_Flag_Texture_File(File_Name_Full), Empires_Flag_Texture_Tag);
  f_arr_alliance_ship_flag_texture_[alliance] =
      Empires_Load_Texture(a->Get_Flag_Ship_Texture_File(File_Name_Full), Empires_Flag_Texture_Tag);
  f_arr_alliance_fleet_flag_texture_[alliance] = Empires_Load_Texture(
      a->Get_Flag_Fleet_Texture_File(File_Name_Full), Empires_Flag_Texture_Tag);
  return true;
}

// ---- Single pictures ----

bool TDisplay_Object::Load_Main_Bitmap(TSurface_Slot& slot, const std::string& path,
                                       const std::string& name, std::int32_t colour_x,
                                       std::int32_t colour_y, std::int32_t* colour) {
  // Emptied before any test, so a failed load leaves no picture instead of the previous one.
  Display_Object_Free_Surface(slot);
  // Only a file that fails this test makes the method return false, after telling the player. The
  // colour then keeps its old value.
  if (!TDisplay_Object::Picture_File_Is_Plausible(path)) {
    Show_Missing_Or_Unreadable_File(path);
    return false;
  }
  // The colour comes from the file and not from the surface, so it is set even when creating the
  // surface fails. Pictures without a main colour pass null.
  if (colour) *colour = static_cast<std::int32_t>(Empires_File_Pixel(path, colour_x, colour_y));
  // A surface that cannot be created does not count as failure. The slot has to be tested before
  // drawing, as the drawing methods do.
  if (Create_Surface(path, slot, name, 1)) Dump_Surface_To_Log(slot.get());
  return true;
}

bool TDisplay_Object::Load_Empire_Main_Bitmap(std::int32_t empire) {
  // A number past the slots is logged and passes as success, while a missing empire below returns
  // false and would stop a batch.
  if (!Empires_Slot_Ok(empire)) {
    Empires_Log_Skip("empire", empire, TDisplay_Object::Empire_Slots);
    return true;
  }
  const TEmpire* e = Empires_Get(empire);
  if (!e) {
    Display_Object_Free_Surface(f_arr_srf_empire_main_bitmap_[empire]);
    return false;
  }
  // Pixel (127, 39) lies outside every picture area of the sheet: the middle flag ends above row
  // 35, the small one ends before column 123 and the insignia start at column 141. It serves
  // purely as the sample for the main colour.
  return Load_Main_Bitmap(f_arr_srf_empire_main_bitmap_[empire],
                          e->Get_Empire_Data().Get_Flag_File(File_Name_Full),
                          Empires_Slot_Name("f_arr_srf_empire_main_bitmap_", empire), 127, 39,
                          &f_arr_empire_main_color_[empire]);
}

bool TDisplay_Object::Load_Simulated_Empire_Main_Bitmap(std::int32_t picture_number,
                                                        std::int32_t empire) {
  if (!Empires_Slot_Ok(empire)) {
    Empires_Log_Skip("empire", empire, TDisplay_Object::Empire_Slots);
    return true;
  }
  // Picture number 3, for example, gives "Simulated_Empire3_Set.bmp".
  const std::string file = "Simulated_Empire" + Int_To_Text(picture_number) + "_Set.bmp";
  const std::string path = Path_Settings ? Path_Settings->Get_Flag_Picture(file)
                                         : Game_Picture_Path("pictures\\flags\\", file);
  // The result is dropped on purpose of the flow below: a missing flag picture is shown to the
  // player, but only the race picture decides the return value.
  Load_Main_Bitmap(f_arr_srf_empire_main_bitmap_[empire], path,
                   Empires_Slot_Name("f_arr_srf_empire_main_bitmap_", empire), 127, 39,
                   &f_arr_empire_main_color_[empire]);
  const std::int32_t race = Empires_Race_Index(Empires_Get(empire));
  return race > 0 ? Load_Race_Picture(race) : true;
}

// Takes an empire number and a race list index, which are checked separately. A number outside the
// slots, such as race 0 for "none", is ignored.
bool TDisplay_Object::Free_Simulated_Empire_Bitmaps(std::int32_t empire, std::int32_t race_index) {
  if (Empires_Slot_Ok(empire)) Display_Object_Free_Surface(f_arr_srf_empire_main_bitmap_[empire]);
  if (Empires_Slot_Ok(race_index))
    Display_Object_Free_Surface(f_arr_srf_race_smaller_bitmap_[race_index]);
  return true;
}

// Gives up one empire's sheet without breaking the others. Suppose 2 owns a sheet that 5 and 7
// borrow: releasing 2 moves the surface to 5, clears 5's loan and points 7 at 5. An empire that
// only borrowed just loses its loan. The number must be a valid slot, which both callers check
// first.
void TDisplay_Object::Release_Ship_Set_Sheet(std::int32_t empire) {
  f_arr_empire_borrowed_shipset_[empire] = 0;
  // Empires that borrow this sheet keep it: the first of them takes it over.
  std::int32_t heir = 0;
  for (int e = 1; e <= TDisplay_Object::Empire_Slots; ++e) {
    // Loans always name the owner directly, so one pass in rising order finds every borrower, and
    // the heir is known before later ones are redirected.
    if (f_arr_empire_borrowed_shipset_[e] != empire) continue;
    if (heir == 0) {
      heir = e;
      f_arr_empire_borrowed_shipset_[e] = 0;
      // Moving the surface keeps it alive under its new owner without reading the file again.
      f_arr_srf_empire_shipset_[e] = std::move(f_arr_srf_empire_shipset_[empire]);
    } else {
      f_arr_empire_borrowed_shipset_[e] = static_cast<std::uint16_t>(heir);
    }
  }
  // After a hand-over this slot is already empty, so a surface is destroyed here only when nobody
  // borrowed it.
  Display_Object_Free_Surface(f_arr_srf_empire_shipset_[empire]);
}

bool TDisplay_Object::Load_Empire_Ship_Set_Sheet(std::int32_t empire) {
  if (!Empires_Slot_Ok(empire)) {
    Empires_Log_Skip("empire", empire, TDisplay_Object::Empire_Slots);
    return true;
  }
  // Must come before the search below. If 5 inherits the sheet of 2 and 2 still names the same
  // file, the search finds it at 5 and 2 becomes the borrower.
  Release_Ship_Set_Sheet(empire);
  const TEmpire* e = Empires_Get(empire);
  // The old sheet is already released at this point, so a missing empire ends up with none.
  if (!e) return false;
  const std::string path = e->Get_Empire_Data().Get_Ship_Set_Picture_File(File_Name_Full);
  if (!TDisplay_Object::Picture_File_Is_Plausible(path)) {
    Show_Missing_Or_Unreadable_File(path);
    return false;
  }
  // Only slots that hold a surface themselves are considered, never borrowers. That keeps every
  // loan one step long, which Ship_Set_Sheet_Owner relies on.
  for (int other = 1; other <= TDisplay_Object::Empire_Slots; ++other) {
    const TXDirectDrawSurface* sheet = f_arr_srf_empire_shipset_[other].get();
    // Case is ignored because Windows treats paths differing only in case as one file.
    if (other != empire && sheet && Compare_Text_No_Case(sheet->Image, path) == 0) {
      f_arr_empire_borrowed_shipset_[empire] = static_cast<std::uint16_t>(other);
      return true;
    }
  }
  TSurface_Slot& slot = f_arr_srf_empire_shipset_[empire];
  // As with the main bitmaps, a surface that cannot be created still returns true and leaves the
  // slot without a picture.
  if (Create_Surface(path, slot, Empires_Slot_Name("f_arr_srf_empire_shipset_", empire), 1))
    Dump_Surface_To_Log(slot.get());
  return true;
}

bool TDisplay_Object::Load_Race_Picture(std::int32_t race_index) {
  // The argument is an index into the race list, not a race id; Empires_Race_Index converts from
  // one to the other.
  if (!Empires_Slot_Ok(race_index)) {
    Empires_Log_Skip("race", race_index, TDisplay_Object::Empire_Slots);
    return true;
  }
  const TRace* race = Race_List ? Race_List->Get_Race_By_Index(race_index) : nullptr;
  // Unlike a missing empire, a missing race counts as success, and its slot is not emptied.
  if (!race) return true;
  return Load_Main_Bitmap(
      f_arr_srf_race_smaller_bitmap_[race_index], Empires_Race_Picture_Path(*race),
      Empires_Slot_Name("f_arr_srf_race_smaller_bitmap_", race_index), 0, 0, nullptr);
}

bool TDisplay_Object::Load_Alliance_Main_Bitmap(std::int32_t alliance) {
  if (!Alliances_Slot_Ok(alliance)) {
    Empires_Log_Skip("alliance", alliance, TDisplay_Object::Alliance_Slots);
    return true;
  }
  const TAlliance_Obj* a = Alliances_Get(alliance);
  // Clears the slot so that the picture of an alliance that is gone cannot be drawn any more.
  if (!a) {
    Display_Object_Free_Surface(f_arr_srf_alliance_main_bitmap_[alliance]);
    return false;
  }
  const std::string& flag = a->Get_Flag_Picture_Name();
  const std::string path = Path_Settings ? Path_Settings->Get_Flag_Picture(flag)
                                         : Game_Picture_Path("pictures\\flags\\", flag);
  // Pixel (136, 40) again lies outside the flag and insignia areas, below the middle flag and
  // right of the small one, and gives the alliance's main colour.
  return Load_Main_Bitmap(f_arr_srf_alliance_main_bitmap_[alliance], path,
                          Empires_Slot_Name("f_arr_srf_alliance_main_bitmap_", alliance), 136, 40,
                          &f_arr_alliance_main_color_[alliance]);
}

bool TDisplay_Object::Load_Galactic_News_Bitmap() {
  // The result is ignored: a missing picture is shown to the player, and the method still reports
  // success.
  Load_Main_Bitmap(f_srf_galactic_news_main_bitmap,
                   Game_Picture_Path("pictures\\ui\\", "flag_GalacticNews.bmp"),
                   "TDisplay_Object_f_srf_galactic_news_main_bitmap", 0, 0, nullptr);
  return true;
}

// ---- Kept numbers ----

std::int32_t TDisplay_Object::Get_Empire_Flag_Texture(std::int32_t empire) const {
  // These getters return 0 for a number outside the slots, the same value that is kept when there
  // was no texture cache to load into.
  return Empires_Slot_Ok(empire) ? f_arr_empire_flag_texture_[empire] : 0;
}
std::int32_t TDisplay_Object::Get_Empire_Ship_Flag_Texture(std::int32_t empire) const {
  return Empires_Slot_Ok(empire) ? f_arr_empire_ship_flag_texture_[empire] : 0;
}
std::int32_t TDisplay_Object::Get_Empire_Fleet_Flag_Texture(std::int32_t empire) const {
  return Empires_Slot_Ok(empire) ? f_arr_empire_fleet_flag_texture_[empire] : 0;
}
std::int32_t TDisplay_Object::Get_Empire_Ship_Set_Texture(std::int32_t empire) const {
  return Empires_Slot_Ok(empire) ? f_arr_empire_shipset_texture_[empire] : 0;
}
std::int32_t TDisplay_Object::Get_Empire_Unit_Texture(std::int32_t empire) const {
  return Empires_Slot_Ok(empire) ? f_arr_empire_unit_texture_[empire] : 0;
}
std::int32_t TDisplay_Object::Get_Alliance_Flag_Texture(std::int32_t alliance) const {
  return Alliances_Slot_Ok(alliance) ? f_arr_alliance_flag_texture_[alliance] : 0;
}
std::int32_t TDisplay_Object::Get_Alliance_Ship_Flag_Texture(std::int32_t alliance) const {
  return Alliances_Slot_Ok(alliance) ? f_arr_alliance_ship_flag_texture_[alliance] : 0;
}
std::int32_t TDisplay_Object::Get_Alliance_Fleet_Flag_Texture(std::int32_t alliance) const {
  return Alliances_Slot_Ok(alliance) ? f_arr_alliance_fleet_flag_texture_[alliance] : 0;
}

// The colour is in Windows order, 0x00BBGGRR, as sampled by Empires_File_Pixel. For pixel values
// to write to a surface use the next method.
std::uint32_t TDisplay_Object::Get_Empire_Main_Color(std::int32_t empire) const {
  return Empires_Slot_Ok(empire) ? static_cast<std::uint32_t>(f_arr_empire_main_color_[empire]) : 0;
}

std::uint32_t TDisplay_Object::Get_Empire_Main_Color_Pixel(std::int32_t empire) const {
  // Converts on each call, so nothing has to be refreshed when the kept colour changes.
  return Color_To_Surface_Color(Get_Empire_Main_Color(empire));
}

// The slot whose surface holds this empire's sheet. With 2 noted as lender for empire 5 the answer
// is 2; with 0 noted it is 5 itself. A 0 result means the number is no slot. The owner's surface
// can still be empty if loading failed.
std::int32_t TDisplay_Object::Ship_Set_Sheet_Owner(std::int32_t empire) const {
  if (!Empires_Slot_Ok(empire)) return 0;
  const std::int32_t lender = f_arr_empire_borrowed_shipset_[empire];
  return Empires_Slot_Ok(lender) ? lender : empire;
}

// ---- Layouts ----

bool TDisplay_Object::Main_Bitmap_Rect(std::int32_t size, RECT& rect) {
  // One sheet holds three sizes of the picture, separated by one-pixel gaps. Right and bottom are
  // exclusive: size 1 covers columns 1 to 92 and rows 1 to 68.
  switch (size) {
    case 1:
      rect = Empires_Rect(1, 1, 92, 68);
      return true;
    case 2:
      rect = Empires_Rect(94, 1, 46, 34);
      return true;
    case 3:
      rect = Empires_Rect(94, 36, 29, 22);
      return true;
    default:
      // An unknown size also empties the rectangle, so callers never see leftover values.
      rect = RECT{0, 0, 0, 0};
      return false;
  }
}

// The insignia share the sheet with the flag pictures and start at column 141, right of the middle
// size, which ends before column 140.
bool TDisplay_Object::Insignia_Rect(std::int32_t size, RECT& rect) {
  rect = size == 1   ? Empires_Rect(141, 1, 68, 68)
         : size == 2 ? Empires_Rect(210, 1, 34, 35)
                     : RECT{0, 0, 0, 0};
  return size == 1 || size == 2;
}

// Here the sizes belong to the race sheet: 36 and 42 pixels square, side by side.
bool TDisplay_Object::Race_Picture_Rect(std::int32_t size, RECT& rect) {
  rect = size == 1   ? Empires_Rect(1, 1, 36, 36)
         : size == 2 ? Empires_Rect(38, 1, 42, 42)
                     : RECT{0, 0, 0, 0};
  return size == 1 || size == 2;
}

// ---- Drawing ----

void TDisplay_Object::Draw_Main_Frame(std::int32_t x, std::int32_t y, std::int32_t size) {
  const TXDirectDrawSurface* misc = f_srf_misc_backgrounds.get();
  // Without the backgrounds sheet the frame is left out and the picture stays as drawn.
  if (!misc || !misc->DDBS()) return;
  const auto piece = [&](std::int32_t px, std::int32_t py, RECT r) {
    Draw_Surface_Rect(px, py, r, misc->DDBS());
  };
  // The frame is pieced together from a 42-pixel tile to match Main_Bitmap_Rect exactly: 42 + 42 +
  // 8 = 92 wide and 42 + 26 = 68 high. The lower row comes from source row 101 on, so it continues
  // the pattern instead of repeating the top.
  if (size == 1) {
    piece(x, y, RECT{133, 59, 175, 101});
    piece(x + 42, y, RECT{133, 59, 175, 101});
    piece(x + 84, y, RECT{133, 59, 141, 101});
    piece(x, y + 42, RECT{133, 101, 175, 127});
    piece(x + 42, y + 42, RECT{133, 101, 175, 127});
    piece(x + 84, y + 42, RECT{133, 101, 141, 127});
  } else if (size == 2) {
    // 42 + 4 = 46 wide and 34 high, the middle size.
    piece(x, y, RECT{133, 59, 175, 93});
    piece(x + 42, y, RECT{133, 59, 137, 93});
  } else if (size == 3) {
    // The small size, 29 by 22, fits in a single piece. Any other size draws no frame.
    piece(x, y, RECT{133, 59, 162, 81});
  }
}

void TDisplay_Object::Draw_Main_Picture(TXDirectDrawSurface* picture, std::int32_t x,
                                        std::int32_t y, std::int32_t size, bool framed) {
  RECT source;
  // An empty slot, a lost surface or an unknown size draws nothing, frame included.
  if (!picture || !picture->DDBS() || !Main_Bitmap_Rect(size, source)) return;
  Draw_Surface_Rect(x, y, source, picture->DDBS());
  // Drawn after the picture, because the frame goes over the same area.
  if (framed) Draw_Main_Frame(x, y, size);
}

void TDisplay_Object::Draw_Empire_Main_Bitmap(std::int32_t x, std::int32_t y, std::int32_t empire,
                                              std::int32_t size, bool framed) {
  // The range must be tested before the array is indexed; an empty slot is left to
  // Draw_Main_Picture.
  if (!Empires_Slot_Ok(empire)) return;
  Draw_Main_Picture(f_arr_srf_empire_main_bitmap_[empire].get(), x, y, size, framed);
}

void TDisplay_Object::Draw_Alliance_Main_Bitmap(std::int32_t x, std::int32_t y,
                                                std::int32_t alliance, std::int32_t size,
                                                bool framed) {
  if (!Alliances_Slot_Ok(alliance)) return;
  Draw_Main_Picture(f_arr_srf_alliance_main_bitmap_[alliance].get(), x, y, size, framed);
}

void TDisplay_Object::Draw_Galactic_News_Bitmap(std::int32_t x, std::int32_t y, std::int32_t size) {
  // Always drawn without a frame.
  Draw_Main_Picture(f_srf_galactic_news_main_bitmap.get(), x, y, size, false);
}

void TDisplay_Object::Draw_Empire_Insignia(std::int32_t x, std::int32_t y, std::int32_t empire,
                                           std::int32_t size) {
  RECT source;
  if (!Empires_Slot_Ok(empire) || !Insignia_Rect(size, source)) return;
  // The insignia are cut from the empire's main bitmap, so they appear only once that picture is
  // loaded.
  const TXDirectDrawSurface* picture = f_arr_srf_empire_main_bitmap_[empire].get();
  if (picture && picture->DDBS()) Draw_Surface_Rect(x, y, source, picture->DDBS());
}

void TDisplay_Object::Draw_Empire_Insignia_Stretched(const RECT& destination, std::int32_t empire,
                                                     std::int32_t size) {
  RECT source;
  if (!Empires_Slot_Ok(empire) || !Insignia_Rect(size, source)) return;
  const TXDirectDrawSurface* picture = f_arr_srf_empire_main_bitmap_[empire].get();
  // Scales the chosen insignia to fill the destination, without keeping its proportions.
  if (picture && picture->DDBS()) Draw_Surface_Stretched(destination, picture->DDBS(), source);
}

void TDisplay_Object::Draw_Race_Smaller_Bitmap(std::int32_t x, std::int32_t y,
                                               std::int32_t race_index, std::int32_t size,
                                               bool half) {
  RECT source;
  if (!Empires_Slot_Ok(race_index) || !Race_Picture_Rect(size, source)) return;
  const TXDirectDrawSurface* picture = f_arr_srf_race_smaller_bitmap_[race_index].get();
  if (!picture || !picture->DDBS()) return;
  if (!half) {
    Draw_Surface_Rect(x, y, source, picture->DDBS());
    return;
  }
  // Half of 36 is 18 and half of 42 is 21, so both sizes halve without a remainder.
  const std::int32_t w = (source.right - source.left) / 2, h = (source.bottom - source.top) / 2;
  Draw_Surface_Stretched(RECT{x, y, x + w, y + h}, picture->DDBS(), source);
}

void TDisplay_Object::Draw_Empire_Shipset_Picture(std::int32_t x, std::int32_t y,
                                                  std::int32_t empire, std::int32_t n,
                                                  bool black_key, bool half) {
  // Limited by the number of players, and then again by the slots through the owner lookup, which
  // gives 0 past them.
  if (empire < 1 || empire > Number_Of_Players) return;
  const std::int32_t owner = Ship_Set_Sheet_Owner(empire);
  if (owner == 0) return;
  // The cell is taken from the owner's sheet, which may belong to another empire. Cells are 42
  // pixels, and 21 is passed for half size.
  Draw_Set_Cell(f_arr_srf_empire_shipset_[owner].get(), x, y, n, Empires_Ship_Set_Cell, black_key,
                half ? Empires_Ship_Set_Cell / 2 : 0);
}

// Picks the surface and the area within it for a clipped drawing. The surface stays owned by its
// slot. On null the rectangle may not have been set, so the pointer has to be tested first.
TXDirectDrawSurface* TDisplay_Object::Clipped_Picture(std::int32_t kind, std::int32_t number,
                                                      std::int32_t size, RECT& rect) const {
  switch (kind) {
    case Clip_Empire_Main:
      if (!Empires_Slot_Ok(number) || !Main_Bitmap_Rect(size, rect)) return nullptr;
      return f_arr_srf_empire_main_bitmap_[number].get();
    case Clip_Alliance_Main:
      if (!Alliances_Slot_Ok(number) || !Main_Bitmap_Rect(size, rect)) return nullptr;
      return f_arr_srf_alliance_main_bitmap_[number].get();
    case Clip_Galactic_News:
      if (!Main_Bitmap_Rect(size, rect)) return nullptr;
      return f_srf_galactic_news_main_bitmap.get();
    case Clip_Empire_Insignia:
      if (!Empires_Slot_Ok(number) || !Insignia_Rect(size, rect)) return nullptr;
      return f_arr_srf_empire_main_bitmap_[number].get();
    default:
      return nullptr;
  }
}

// Cuts a band of source rows down to what the picture has and shrinks the destination at the same
// scale. Rows count from the picture's own top. With a height of 68, rows 34 to 102 drawn 136 high
// have a scale of 2: 34 rows remain and become 68 high.
bool TDisplay_Object::Clipped_Band(std::int32_t x, std::int32_t y, std::int32_t dest_width,
                                   std::int32_t dest_height, const RECT& picture,
                                   std::int32_t source_top, std::int32_t source_bottom,
                                   RECT& source, RECT& destination) {
  const std::int32_t h = picture.bottom - picture.top;
  // Also keeps the divisions below from dividing by zero: a band needing a cut always has some
  // height. A band that merely touches an edge passes and comes out with zero height.
  if (h < source_top || source_bottom < 0) return false;
  if (source_bottom > h) {
    const float s =
        static_cast<float>(dest_height) / static_cast<float>(source_bottom - source_top);
    dest_height = static_cast<std::int32_t>(static_cast<float>(std::abs(h - source_top)) * s);
    source_bottom = h;
  }
  // Rows above the picture push the destination down. Rows -10 to 40 drawn 100 high have a scale
  // of 2, so y moves by 20, the height drops to 80 and rows 0 to 40 remain.
  if (source_top < 0) {
    const float s =
        static_cast<float>(dest_height) / static_cast<float>(source_bottom - source_top);
    const std::int32_t shift = static_cast<std::int32_t>(static_cast<float>(-source_top) * s);
    y += shift;
    dest_height -= shift;
    source_top = 0;
  }
  // Only here are the rows moved to the picture's place in its sheet.
  source = RECT{picture.left, picture.top + source_top, picture.right, picture.top + source_bottom};
  destination = RECT{x, y, x + dest_width, y + dest_height};
  return true;
}

void TDisplay_Object::Draw_Main_Bitmap_Clipped(std::int32_t x, std::int32_t y,
                                               std::int32_t dest_width, std::int32_t dest_height,
                                               std::int32_t kind, std::int32_t number,
                                               std::int32_t size, std::int32_t source_top,
                                               std::int32_t source_bottom) {
  RECT picture_rect, source, destination;
  const TXDirectDrawSurface* picture = Clipped_Picture(kind, number, size, picture_rect);
  // Tested before the rectangle is used, since a null picture may leave it unset.
  if (!picture || !picture->DDBS()) return;
  if (!Clipped_Band(x, y, dest_width, dest_height, picture_rect, source_top, source_bottom, source,
                    destination))
    return;
  Draw_Surface_Stretched(destination, picture->DDBS(), source);
}

bool TDisplay_Object::Get_Foreign_Alliance(std::int32_t viewing_empire, std::int32_t shown_empire,
                                           std::int32_t& alliance) const {
  // Set first, so every false return leaves 0 in the output.
  alliance = 0;
  const TEmpire* shown = Empires_Get(shown_empire);
  const TEmpire* viewing = Empires_Get(viewing_empire);
  const std::int32_t a = shown ? shown->Get_Politics().Alliance_Id : 0;
  const std::int32_t b = viewing ? viewing->Get_Politics().Alliance_Id : 0;
  // Being in no alliance does not hide the other's: a viewer with 0 looking at a member of 3 gets
  // true and 3. Members of the same alliance, and an empire looking at itself, get false.
  if (a == 0 || shown_empire == viewing_empire || a == b) return false;
  alliance = a;
  return true;
}
