// The combat piece's own questions: whether it moves, who commands it, its
// camera distance, and the names and help topics of the piece kinds.
#include "combat_model/Combat_Draw_Object.h"

#include <algorithm>
#include <cmath>

#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

bool Combat_Is_Simulation = false;

namespace {

// The string-table entries of the kinds above the section's run of names.
constexpr int Piece_Kind_Last_Numbered_Name = 20;
constexpr int Piece_Kind_Mountain_Entry = 28;
constexpr int Piece_Kind_Building_Entry = 29;
// The help topics of the space pieces and of the ground pieces.
constexpr std::int32_t Piece_Space_Help_Section = 68;
constexpr std::int32_t Piece_Ground_Help_Section = 67;

int Piece_Kind_Name_Entry(std::uint8_t kind) {
  if (kind >= 1 && kind <= Piece_Kind_Last_Numbered_Name) return kind;
  if (kind == Combat_Piece_Kind::Ground_Mountain) return Piece_Kind_Mountain_Entry;
  if (kind == Combat_Piece_Kind::Ground_Building) return Piece_Kind_Building_Entry;
  return 0;
}

}  // namespace

bool TCombat_Draw_Object::Is_Movable() const {
  using namespace Combat_Piece_Kind;
  switch (m_kind) {
    case Planet:
    case Asteroid:
    case Nebula:
    case Warp_Point:
    case Star:
    case Ground_Facility:
    case Ground_Mountain:
    case Ground_Building:
      return false;
    default:
      return true;
  }
}

bool TCombat_Draw_Object::Is_Controlled_By(std::uint16_t empire) const {
  if (Combat_Is_Simulation) return true;
  const bool commanded = m_kind == Combat_Piece_Kind::Ship || m_kind == Combat_Piece_Kind::Unit ||
                         m_kind == Combat_Piece_Kind::Ground_Unit;
  return commanded && Owner_Empire == empire;
}

double TCombat_Draw_Object::Distance_To_Camera(const TScene_Point& eye) const {
  const double dx = double(m_position.X) - eye.X, dy = double(m_position.Y) - eye.Y,
               dz = double(m_position.Z) - eye.Z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

void TCombat_Draw_Object::Change_Quantity(float amount) {
  Quantity = std::max(Quantity + amount, 0.0f);
}

void TCombat_Draw_Object::Add_Take_Over(std::uint16_t owner, std::int32_t amount) {
  if (owner != Take_Over_Owner) {
    Take_Over_Owner = owner;
    Take_Over_Counter = 0;
  }
  Take_Over_Counter += amount;
}

std::string Combat_Piece_Kind_Name(std::uint8_t kind) {
  const int entry = Piece_Kind_Name_Entry(kind);
  if (entry == 0 || !Main_Strings) return std::string();
  return Main_Strings->Get_Text(Sec::Combat_DrawObject, entry);
}

void Combat_Piece_Kind_Help_Topic(std::uint8_t kind, std::int32_t& section, std::int32_t& index) {
  section = kind >= 1 && kind <= Combat_Piece_Kind::Unit ? Piece_Space_Help_Section
            : kind >= Combat_Piece_Kind::Ground_Unit && kind <= Combat_Piece_Kind::Ground_Building
                ? Piece_Ground_Help_Section
                : 0;
  index = section != 0 ? 1 : 0;
}
