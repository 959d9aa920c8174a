/*
 * Gives combat tests a controllable piece, ready-made models and a readable record of what a
 * combat reports. Values written to a test piece's fields come back through its overridden
 * queries, so combat code sees a change the next time it asks. The model helpers build their
 * geometry in memory. The log takes another path: while the scope object lives, the maker it
 * installs hands out spies, which append text to a vector owned by the test. That vector must
 * outlive both the scope and the spies.
 */
#pragma once

// Small pieces and a log spy for the combat tests: a piece whose structure,
// base flag, ground troops and retreat answer the test sets, which counts
// its time steps; a recorder that keeps one line per log record.

#include <cmath>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "combat_model/Combat_Draw_Object.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "combat_model/Combat_Log_Recorder.h"
#include "xfile_model/XFile_Geometry.h"

struct TTest_Piece : TCombat_Draw_Object {
  explicit TTest_Piece(std::uint8_t type, std::uint16_t owner = 0) : TCombat_Draw_Object(type) {
    Owner_Empire = owner;
  }
  // Counts first, then runs the ordinary step, so a counted piece still goes through time as the
  // base class does.
  void Timer_Step(double elapsed_ms) override {
    ++Steps;
    TCombat_Draw_Object::Timer_Step(elapsed_ms);
  }
  float Get_Maximum_Structure() const override { return Maximum; }
  float Get_Current_Structure() const override { return Current; }
  bool Is_Base() const override { return Base; }
  bool Has_Empire_Troops(std::uint16_t empire) const override { return Troops.count(empire) > 0; }
  // The base rule is worked out even when the test has set an answer, because value_or evaluates
  // its argument first; the result is then dropped.
  bool Can_Retreat() const override {
    return Retreat_Answer.value_or(TCombat_Draw_Object::Can_Retreat());
  }

  int Steps = 0;
  float Maximum = 0, Current = 0;
  bool Base = false;
  std::set<std::uint16_t> Troops;
  // Empty leaves the decision to the base class; a stored false is a real answer and forbids the
  // retreat.
  std::optional<bool> Retreat_Answer;
};

// A model of that radius, one unit above and below its centre, with the
// firing points (position, arcs in tenths of a degree) in its own frame.
inline std::unique_ptr<TXFile_Object_Placement> Test_Model(
    float radius, const std::vector<TXFile_Object_Firing_Point>& firing_points = {}) {
  auto model = std::make_unique<TXFile_Object_Placement>();
  model->f_radius = radius;
  // Just x and y grow with the radius: radius 3 gives a box from (-3, -3, -1) to (3, 3, 1).
  model->f_min_corner = {-radius, -radius, -1};
  model->f_max_corner = {radius, radius, 1};
  for (const TXFile_Object_Firing_Point& point : firing_points)
    model->Add_Firing_Point(point.Position, point.Arc_Start, point.Arc_End);
  return model;
}

// A model whose mesh is a line of vertices a tenth apart along x, from
// -radius to radius: a sphere touches it only near that line.
inline std::unique_ptr<TXFile_Object_Placement> Test_Line_Model(float radius) {
  // Rounds, since a float product such as 0.3 times 10 need not be exactly 3. The radius must give
  // at least one step, which makes the three vertices the face below refers to.
  const int steps = int(std::lround(radius * 10));
  std::string text = "xof 0303txt 0032\nMesh Line {\n" + std::to_string(2 * steps + 1) + ";";
  // Counts in whole steps and divides each time, so no rounding error adds up along the line.
  // Radius 0.1 gives x = -0.1, 0 and 0.1; commas part the vertices and a further semicolon closes
  // the list.
  for (int n = -steps; n <= steps; ++n)
    text += " " + std::to_string(float(n) / 10) + ";0;0;" + (n < steps ? "," : ";");
  // One face over the first three vertices. They lie on one line, so it has no area, and further
  // vertices belong to no face.
  text += "\n1; 3;0,1,2;;\n}\n";
  TXFile_Document document;
  std::string error;
  auto model = Test_Model(radius);
  // Text that fails to parse leaves the model with its radius and box but without this geometry.
  if (document.Parse(text, error)) model->Set_Geometry(TXFile_Geometry::From_Document(document));
  model->Update_Cached_Matrices();
  return model;
}

inline TTest_Piece& Add_Test_Piece(TCombat_Draw_Object_List& list, std::uint8_t type,
                                   std::uint16_t owner = 0, TVector3 position = {},
                                   std::int32_t id = 0, std::int32_t warp_point_object = 0) {
  auto piece = std::make_unique<TTest_Piece>(type, owner);
  // Placed before it is added, so the list receives the piece already in position.
  piece->Set_Position(position);
  // Taken before the move empties the unique_ptr. The piece keeps its address on the heap, so the
  // returned reference holds for as long as the piece exists.
  TTest_Piece& added = *piece;
  list.Add_Piece(std::move(piece), id, warp_point_object);
  return added;
}

// A record becomes one line: a word or two, then the values in parameter order, parted by spaces.
// Unnamed parameters, such as positions, are left out, so records that differ only in those give
// equal lines. Tests match this text, so changing a word or the order changes what they must
// expect.
class TCombat_Log_Spy : public TCombat_Log_Recorder {
 public:
  // Keeps a reference, not a copy: the lines stay with the test after the recorder is destroyed,
  // and several spies can add to one vector.
  explicit TCombat_Log_Spy(std::vector<std::string>& lines) : m_lines(lines) {}
  // A bool goes through to_string as an integer: combat 3, system 12, location 4 in the background
  // gives "space start 3 12 4 1".
  void Add_Space_Combat_Start(std::int32_t combat_id, std::int32_t system, std::int32_t location,
                              bool background) override {
    m_lines.push_back("space start " + std::to_string(combat_id) + " " + std::to_string(system) +
                      " " + std::to_string(location) + " " + std::to_string(background));
  }
  // The name is written without quotes, so one with a space in it takes up two words of the line.
  void Add_Ground_Combat_Start(std::int32_t combat_id, std::int32_t system, const std::string& name,
                               std::int32_t planet_id, bool background,
                               std::int32_t location) override {
    m_lines.push_back("ground start " + std::to_string(combat_id) + " " + std::to_string(system) +
                      " " + name + " " + std::to_string(planet_id) + " " +
                      std::to_string(background) + " " + std::to_string(location));
  }
  void Add_Piece_Removed(std::int32_t piece_id) override {
    m_lines.push_back("removed " + std::to_string(piece_id));
  }
  void Add_Warp_Arrival(std::int32_t piece_id, const TVector3&) override {
    m_lines.push_back("arrival " + std::to_string(piece_id));
  }
  void Add_Warp_Departure(std::int32_t piece_id, const TVector3&) override {
    m_lines.push_back("departure " + std::to_string(piece_id));
  }
  // The amount is cut toward zero, so 7.9 is written as 7. Both flags are bools, so a swap would
  // compile unnoticed: flag_b comes first in the call and in the line.
  void Add_Piece_Event(std::int32_t piece_id, std::int32_t attacker_id, std::int16_t damage_type,
                       float amount, std::int32_t text_number, const TVector3&, bool flag_b,
                       bool flag_a) override {
    m_lines.push_back("event " + std::to_string(piece_id) + " " + std::to_string(attacker_id) +
                      " " + std::to_string(damage_type) + " " + std::to_string(int(amount)) + " " +
                      std::to_string(text_number) + " " + std::to_string(flag_b) + " " +
                      std::to_string(flag_a));
  }
  // The shot id stands last, so shots alike in all other written values share the start of their
  // lines, such as "fired 1 1 2 1 1".
  void Add_Weapon_Fired(std::int32_t piece_id, std::int32_t weapon, std::int32_t target_id,
                        const TVector3&, const TVector3&, std::int32_t point_number, bool hit,
                        std::int32_t shot_id) override {
    m_lines.push_back("fired " + std::to_string(piece_id) + " " + std::to_string(weapon) + " " +
                      std::to_string(target_id) + " " + std::to_string(point_number) + " " +
                      std::to_string(hit) + " " + std::to_string(shot_id));
  }
  // Duration, size and delay lose their fractions; a delay of 0.5 reads as 0.
  void Add_Explosion_Created(std::int32_t creator_id, std::int32_t effect, std::int32_t piece_id,
                             float duration, float size, float delay, const TVector3&,
                             const TVector3&) override {
    m_lines.push_back("explosion " + std::to_string(creator_id) + " " + std::to_string(effect) +
                      " " + std::to_string(piece_id) + " " + std::to_string(int(duration)) + " " +
                      std::to_string(int(size)) + " " + std::to_string(int(delay)));
  }
  void Add_Ring_Explosion_Created(std::int32_t creator_id, std::int32_t effect,
                                  std::int32_t piece_id, float, const TVector3&, float, float,
                                  std::int32_t) override {
    m_lines.push_back("ring " + std::to_string(creator_id) + " " + std::to_string(effect) + " " +
                      std::to_string(piece_id));
  }
  void Add_Shield_Hit_Created(std::int32_t source_id, std::int32_t target_id, const TVector3&,
                              std::int32_t colour, bool following, bool looping,
                              std::int32_t piece_id) override {
    m_lines.push_back("shield hit " + std::to_string(source_id) + " " + std::to_string(target_id) +
                      " " + std::to_string(colour) + " " + std::to_string(following) + " " +
                      std::to_string(looping) + " " + std::to_string(piece_id));
  }
  // The kind is a byte, but to_string promotes it to int and writes a number, not a character.
  void Add_Capture_Pod_Launched(std::int32_t piece_id, std::int32_t target_id,
                                std::int32_t source_id, float strength, std::uint8_t kind,
                                const TVector3&, std::uint16_t owner) override {
    m_lines.push_back("pod " + std::to_string(piece_id) + " " + std::to_string(target_id) + " " +
                      std::to_string(source_id) + " " + std::to_string(int(strength)) + " " +
                      std::to_string(kind) + " " + std::to_string(owner));
  }
  void Add_Cargo_Transfer(std::uint16_t transfer_value, std::int32_t item_key,
                          std::int32_t to_object_id, std::int32_t from_object_id,
                          bool removal) override {
    m_lines.push_back("cargo " + std::to_string(transfer_value) + " " + std::to_string(item_key) +
                      " " + std::to_string(to_object_id) + " " + std::to_string(from_object_id) +
                      " " + std::to_string(removal));
  }
  void Add_Ground_Piece_Placed(std::int32_t planet_id, std::uint16_t owner, const TVector3&,
                               std::int32_t design_id) override {
    m_lines.push_back("placed " + std::to_string(planet_id) + " " + std::to_string(owner) + " " +
                      std::to_string(design_id));
  }

 private:
  std::vector<std::string>& m_lines;
};

// Installs a log spy writing into lines for the combats opened meanwhile.
struct TCombat_Log_Spy_Scope {
  // The capture refers to the caller's vector itself, so it stays valid after the constructor
  // returns. Each call of the maker yields a new spy on that same vector.
  explicit TCombat_Log_Spy_Scope(std::vector<std::string>& lines) {
    Set_Combat_Log_Maker([&lines] { return std::make_unique<TCombat_Log_Spy>(lines); });
  }
  // Clears the maker and does not restore an earlier one, so scopes must not be nested: the end of
  // an inner one would also end the outer one's spying.
  ~TCombat_Log_Spy_Scope() { Set_Combat_Log_Maker(nullptr); }
};
