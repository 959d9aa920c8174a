// The transfer dialogs' picture sheets, quantity steps, and their emptied unit groups deleted
// at close.
#include "ui/windows/management/Transfer_Dialog_Support.h"

#include <algorithm>
#include <iterator>

#include "core/Global.h"
#include "empire/CargoItemList.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Fleet.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_GameSettings.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"
#include "media/XDX_Surfaces.h"

namespace {

// Supports the transfer dialogs with helpers for the selected objects, shared pictures, quantity
// steps, emptied unit groups and row text. Groups emptied by a transfer are first noted in a list
// and deleted later in one batch, after each has been checked again. The picture sheets and the
// row pen tie a resource to an object's lifetime, taking it in the constructor and giving it back
// in the destructor.
constexpr int Transfer_Row_Font = 5;
constexpr std::uint32_t Transfer_Row_White = 0x00FFFFFF;

// Ordered from smallest to largest, since a step moves to the neighbouring entry; one step up from
// 100000 therefore selects all.
constexpr std::int32_t Transfer_Quantity_Steps[] = {
    1, 10, 100, 1000, 10000, 100000, Transfer_All_Quantity};

}  // namespace

void Transfer_Selected_Objects(const std::vector<std::int32_t>& kinds,
                               const std::vector<std::int32_t>& ids, TLongintList& objects) {
  objects.Clear();
  TEmpire* player = Empire_List ? Empire_List->Get_Empire(Current_Empire_Number) : nullptr;
  // Kinds and ids are parallel, and the loop stops at the shorter one. A selected object adds its
  // own id, a fleet in use the ids of its members; without a player's empire, fleets add nothing.
  for (std::size_t n = 0; n < kinds.size() && n < ids.size(); ++n) {
    if (kinds[n] == Transfer_Object_Selection) objects.Add(ids[n]);
    if (kinds[n] == Transfer_Fleet_Selection && player &&
        player->Get_Fleets().Is_Fleet_In_Use(ids[n]))
      player->Get_Fleets().Get_Fleet(ids[n])->Get_Member_Ids(objects, true);
  }
}

TTransfer_Picture_Sheets::TTransfer_Picture_Sheets() {
  if (!Display_Object) return;
  m_held = true;
  Display_Object->Load_Planets_Bitmap();
  Display_Object->Load_Facilities_Bitmap();
  Display_Object->Load_Components_Bitmap();
  Display_Object->Load_Buttons_Long_Blue_Bitmap();
}

TTransfer_Picture_Sheets::~TTransfer_Picture_Sheets() {
  // Frees only what the constructor loaded: if there was no display then, nothing was held.
  if (!m_held || !Display_Object) return;
  Display_Object->Free_Planets_Bitmap();
  Display_Object->Free_Facilities_Bitmap();
  Display_Object->Free_Components_Bitmap();
  Display_Object->Free_Buttons_Long_Blue_Bitmap();
}

std::int32_t Transfer_Step_Quantity(std::int32_t quantity, bool plus) {
  const std::int32_t* steps = Transfer_Quantity_Steps;
  constexpr std::size_t count = std::size(Transfer_Quantity_Steps);
  const std::int32_t* found = std::find(steps, steps + count, quantity);
  // A quantity off the step list moves by one: 250 becomes 251 or 249. The sum is 64-bit so the
  // largest 32-bit value cannot overflow.
  std::int64_t next = std::int64_t(quantity) + (plus ? 1 : -1);
  if (found != steps + count) {
    const std::size_t at = std::size_t(found - steps);
    // On the list it moves to the next entry and stops at the ends: 10 becomes 100 or 1, and 1
    // stepped down stays 1.
    next = plus ? steps[std::min(at + 1, count - 1)] : steps[at == 0 ? 0 : at - 1];
  }
  return std::int32_t(std::clamp<std::int64_t>(next, 1, Transfer_All_Quantity));
}

bool Transfer_Group_Is_Empty(const TSpace_Object& object) {
  const TCargo_Item_List* cargo = object.Get_Cargo();
  // Supplies and ordnance alone still count as empty. A group without a cargo list does not, so it
  // is never deleted.
  return object.Get_Kind() == Space_Object_Kind::Unit_Group && cargo &&
         !cargo->Has_Cargo_Besides_Supplies_Ordnance();
}

void Transfer_Note_Emptied_Group(TLongintList& groups, const TSpace_Object& object) {
  // These lists count from 1, so an index below 1 means the id is not noted yet.
  if (Transfer_Group_Is_Empty(object) && groups.Index_Of(object.Id) < 1) groups.Add(object.Id);
}

void Transfer_Delete_Emptied_Groups(const TLongintList& groups) {
  if (!Space_Object_List) return;
  TLongintList own;
  for (std::int32_t n = 1; n <= groups.Count(); ++n) {
    // A noted group may have been filled again or be gone by now, so each is looked up and tested
    // anew: of noted ids 5 and 9, with 9 refilled, only 5 is deleted.
    const TSpace_Object* object = Space_Object_List->Get_Object_By_ID(groups.Get_Item(n));
    if (object && Transfer_Group_Is_Empty(*object)) own.Add(object->Id);
  }
  if (own.Count() == 0) return;
  // The batch deletion frees every mark: the others' marks wait aside.
  TLongintList others;
  others.Assign(Space_Object_List->Get_Pending_Deletions());
  // Restoring with the current last id and an empty list clears the marks alone, so the batch
  // takes just the groups marked below; the saved marks come back afterwards.
  Space_Object_List->Restore_Id_State(Space_Object_List->Get_Last_Id(), TLongintList());
  for (std::int32_t n = 1; n <= own.Count(); ++n)
    Space_Object_List->Mark_Object_For_Deletion(own.Get_Item(n));
  Space_Object_List->Delete_Marked_Objects();
  Space_Object_List->Restore_Id_State(Space_Object_List->Get_Last_Id(), others);
}

TTransfer_Row_Pen::TTransfer_Row_Pen(TXDirectX& direct_x, bool selected)
    : m_canvas(direct_x.RenderTarget()) {
  Fonts_Set_Main_Font(&m_canvas, Transfer_Row_Font);
  // The setting colour is used only when the game settings exist; otherwise a selected row is
  // white like the rest.
  Fonts_Set_Color(&m_canvas, selected && Game_Settings ? TDisplay_Object::Setting_Color(38)
                                                       : Transfer_Row_White);
}

TTransfer_Row_Pen::~TTransfer_Row_Pen() {
  // The handle is held for the pen's whole life, so a pen should last no longer than the drawing
  // of its row.
  m_canvas.ReleaseHandle();
}

void TTransfer_Row_Pen::Text(std::int32_t x, std::int32_t y, const std::string& text) {
  if (!text.empty()) Fonts_Draw_Text(&m_canvas, x, y, text);
}

void TTransfer_Row_Pen::Font(int font) {
  // The new font holds for all later texts of this pen, until changed again.
  Fonts_Set_Main_Font(&m_canvas, font);
}
