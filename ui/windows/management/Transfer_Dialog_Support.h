// What the cargo and unit transfer dialogs share: the picture sheets they
// hold, the steps of the quantity arrows, and the unit groups their own moves emptied, deleted when
// a dialog closes if they are still empty, with every other object marked for deletion left as it
// was.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Lists_LongIntList.h"

class TSpace_Object;
class TXDirectDrawBasicSurface;
class TXDirectX;

// The selection kinds the openers pass: a space object, a fleet.
inline constexpr std::int32_t Transfer_Object_Selection = 19, Transfer_Fleet_Selection = 29;
// Fills the list with the selected objects and the members of the selected
// fleets of the current player (kinds and ids side by side).
void Transfer_Selected_Objects(const std::vector<std::int32_t>& kinds,
                               const std::vector<std::int32_t>& ids, TLongintList& objects);

// The quantity that means all.
inline constexpr std::int32_t Transfer_All_Quantity = 99999999;
// One arrow press: plus steps 1, 10, ... 100000 up to all, minus back down
// the same steps; another value moves by one; the result within 1 .. all.
std::int32_t Transfer_Step_Quantity(std::int32_t quantity, bool plus);

// The picture sheets the transfer dialogs draw from (planets, facilities,
// components, long blue buttons), held while a dialog is open.
class TTransfer_Picture_Sheets {
 public:
  TTransfer_Picture_Sheets();
  ~TTransfer_Picture_Sheets();
  TTransfer_Picture_Sheets(const TTransfer_Picture_Sheets&) = delete;
  TTransfer_Picture_Sheets& operator=(const TTransfer_Picture_Sheets&) = delete;

 private:
  bool m_held = false;
};

// Writes a transfer list's row texts on the framework's render target, in
// the row font and white (the highlight colour when selected), and gives
// the target's context back.
class TTransfer_Row_Pen {
 public:
  TTransfer_Row_Pen(TXDirectX& direct_x, bool selected);
  ~TTransfer_Row_Pen();
  TTransfer_Row_Pen(const TTransfer_Row_Pen&) = delete;
  TTransfer_Row_Pen& operator=(const TTransfer_Row_Pen&) = delete;
  void Text(std::int32_t x, std::int32_t y, const std::string& text);
  void Font(int font);

 private:
  TXDirectDrawBasicSurface& m_canvas;
};

// Whether the object is a unit group that carries nothing besides supplies
// and ordnance.
bool Transfer_Group_Is_Empty(const TSpace_Object& object);
// Notes the object when it is an emptied unit group (each id once).
void Transfer_Note_Emptied_Group(TLongintList& groups, const TSpace_Object& object);
// Deletes the noted groups that are still empty; groups that took units
// again stay, and so do the other objects' marks.
void Transfer_Delete_Emptied_Groups(const TLongintList& groups);
