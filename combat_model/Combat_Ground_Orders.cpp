// The ground combat's commands, built on the space combat's where they act
// alike: self-destruction open to ground units, fire-at without target
// lines, and the piece windows only where a main screen shows them.
#include "combat_model/Combat_Ground_Orders.h"

#include <string>
#include <vector>

#include "combat_model/Combat_Draw_Object.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "combat_model/Combat_Presenter.h"
#include "combat_model/Combat_Space_Orders.h"
#include "combat_model/Combat_Space_Time.h"
#include "core/Host_Interface.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

namespace {

// Commands from the panel come in through Combat_Ground_Command, which hands most of them to the
// space combat's handlers under that side's numbers and keeps only self-destruction here. A
// command that needs a point or a piece leaves its mode in Combat_Click_Mode, and the click
// functions read that shared mode to decide who finishes it. Fire-at is finished here, while
// moves, weapon choice and approach go back to the space handlers.
constexpr int Ground_Orders_Refusal_Sound = 9, Ground_Orders_Done_Sound = 39;
constexpr int Ground_Orders_Self_Destruct_Title = 4;

const std::string& Ground_Orders_Text(int n) {
  return Main_Strings_Text(Sec::Combat_Orders, n);
}

void Ground_Orders_End_Mode() {
  Combat_Click_Mode = Combat_Click::None;
  Combat_Click_Prompt.clear();
}

// Shows the reason and plays the refusal sound. It leaves the click mode alone, so a command
// already waiting goes on waiting.
void Ground_Orders_Refuse(const std::string& text) {
  Combat_Presenter().Show_Message_Box(Ground_Orders_Text(Ground_Orders_Self_Destruct_Title), text);
  Combat_Presenter().Play_Sound_Effect(Ground_Orders_Refusal_Sound);
}

bool Ground_Orders_May_Self_Destruct(std::uint8_t type) {
  using namespace Combat_Piece_Kind;
  return type == Ship || type == Unit || type == Ground_Unit;
}

// The first piece that may not destroy itself stops the command; else the
// question waits in click mode 4.
void Ground_Orders_Self_Destruct() {
  const std::vector<TCombat_Draw_Object*> pieces = Combat_Selected_Pieces();
  // All selected pieces are checked before anything changes, so one unfit piece refuses the order
  // for the whole selection and only the first such piece is reported.
  for (const TCombat_Draw_Object* piece : pieces) {
    const std::uint8_t type = piece->Get_Type_Code();
    if (!Ground_Orders_May_Self_Destruct(type)) {
      std::string name;
      TCombat_Draw_Object::Get_Piece_Type_Name(type, name);
      Ground_Orders_Refuse(Ground_Orders_Text(5) + " " + name + " " + Ground_Orders_Text(6));
      return;
    }
    if (!piece->Has_Ability_140()) {
      Ground_Orders_Refuse(Ground_Orders_Text(7));
      return;
    }
  }
  // An empty selection passes the loop unchecked and must stop here, or the question would be
  // asked about nothing.
  if (pieces.empty()) return;
  // Nothing is destroyed yet; the mode records what the coming answer is for.
  Combat_Click_Mode = Combat_Click::Confirm_Self_Destruct;
  Combat_Click_Prompt.clear();
  Combat_Presenter().Ask_Question(Ground_Orders_Text(Ground_Orders_Self_Destruct_Title),
                                  Ground_Orders_Text(8));
}

// Every click ends the mode with the order sound; only a piece is fired at.
void Ground_Orders_Fire_At(std::int32_t piece_id) {
  // Id 0, a click on no piece, or an id no longer in the list sets no targets, but the mode still
  // ends below.
  const bool exists = piece_id > 0 && Combat_Draw_Object_List->Get_Piece_By_Id(piece_id);
  if (exists)
    for (TCombat_Draw_Object* piece : Combat_Selected_Pieces())
      piece->Set_All_Weapon_Targets(piece_id, true);
  Combat_Presenter().Play_Sound_Effect(Ground_Orders_Done_Sound);
  Ground_Orders_End_Mode();
}

}  // namespace

void Combat_Ground_Command(std::uint8_t command) {
  switch (command) {
    case 1:
    case 2:
    case 3:
    case 4:
      Combat_Space_Time_Command(command);
      break;
    case 5:
    case 6:
    case 7:
    case 8:
      Combat_Space_Command(command);
      break;
    case 9:
      // From here the numbers no longer match the space combat's: 9 becomes 11, 10 becomes 12 and
      // 11 becomes 14. Passing them through unchanged would run a different command.
      Combat_Space_Command(11);
      break;
    case 10:
      if (Host().Main_Screen_Exists()) Combat_Space_Command(12);
      break;
    case 11:
      if (Host().Main_Screen_Exists()) Combat_Space_Command(14);
      break;
    case 12:
      Ground_Orders_Self_Destruct();
      break;
    default:
      break;
  }
}

bool Combat_Ground_Toggle_Pause() {
  return Combat_Toggle_Pause();
}

bool Combat_Ground_Click_Point(float x, float y) {
  if (Combat_Click_Mode != Combat_Click::Move_To_Point) return false;
  Combat_Space_Click_Point(x, y);
  // True says that the move mode was waiting and the click was handed on, not that any piece can
  // reach the point.
  return true;
}

void Combat_Ground_Click_Piece(std::int32_t piece_id) {
  // Without a selection the click is dropped and the mode stays pending.
  if (!Combat_Has_Selection()) return;
  switch (Combat_Click_Mode) {
    case Combat_Click::Fire_At_Piece:
      Ground_Orders_Fire_At(piece_id);
      break;
    case Combat_Click::Choose_Weapons:
    case Combat_Click::Approach_Piece:
      Combat_Space_Click_Piece(piece_id);
      break;
    // Modes such as boarding, invading or using a warp point are not completed by a click in a
    // ground combat.
    default:
      break;
  }
}
