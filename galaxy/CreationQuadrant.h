#pragma once

// The quadrant creator: builds the galaxy of a new game in 2N + 9 steps (N the
// settings' maximum number of systems) so that a frame clock can show
// progress between them: fresh registries, the type data, the number of
// systems, their map positions, their warp links, then every system filled
// and every warp point joined to its partner.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TSystem_Creator;

// The quadrant map: map positions lie in 1..67 and 1..49.
inline constexpr std::int32_t Quadrant_Width = 67;
inline constexpr std::int32_t Quadrant_Height = 49;

class TQuadrant_Creator {
 public:
  static constexpr std::int32_t Link_Maximum = 10;
  static constexpr std::int32_t Search_Radius = 68;
  static constexpr std::int32_t Tries_Maximum = 1000;

  // Link tables for systems 1..table_size.
  TQuadrant_Creator(TSystem_Creator& system_creator, std::int32_t table_size, bool show_progress);
  ~TQuadrant_Creator();
  TQuadrant_Creator(const TQuadrant_Creator&) = delete;
  TQuadrant_Creator& operator=(const TQuadrant_Creator&) = delete;

  // Runs the work of step 1..2N + 9 and advances the progress; false when
  // the step failed.
  bool Execute_Step(std::int32_t step);

  std::int32_t Get_Number_Of_Systems() const { return m_number_of_systems; }
  // Slot n (1..10) of system s; 0 for an empty slot.
  std::int32_t Get_Link_Target(std::int32_t s, std::int32_t n) const;
  std::int32_t Get_Link_Count(std::int32_t s) const;
  // False when the connection pass gave up with systems it could not reach.
  bool Is_Network_Connected() const { return m_network_connected; }
  float Get_Percent() const { return m_percent; }

  // The pieces of the steps, open to tests.
  void Place_Systems();
  void Get_Candidate_Position(std::int32_t i, std::int32_t& x, std::int32_t& y);
  bool Is_Too_Close(std::int32_t x, std::int32_t y, std::int32_t count) const;
  void Create_Warp_Links();
  void Link_To_Candidates(std::int32_t s, const std::vector<std::int32_t>& list);
  void Add_Warp_Link(std::int32_t s, std::int32_t a);
  void Connect_All_Systems();
  std::int32_t Choose_System_Type(std::int32_t k) const;
  void Set_Number_Of_Systems(std::int32_t n) { m_number_of_systems = n; }
  void Set_Quadrant_Type_Index(std::int32_t index) { m_quadrant_type_index = index; }

 private:
  bool m_choose_system_count();
  void m_add_backgrounds(std::int32_t id);
  void m_fill_system(std::int32_t k);
  void m_finish_system(std::int32_t k);
  void m_mark_reachable_systems(std::vector<std::uint8_t>& marks) const;
  void m_link_to_nearest_reached(std::int32_t i, const std::vector<std::uint8_t>& marks);
  std::int32_t m_distance(std::int32_t a, std::int32_t b) const;
  void m_advance_progress();

  TSystem_Creator& m_system_creator;
  bool m_show_progress;
  std::int32_t m_total_steps;
  float m_percent = 0;
  float m_increment;
  std::int32_t m_number_of_systems = 0;
  std::int32_t m_quadrant_type_index = 0;
  std::int32_t m_tries = 0;
  std::int32_t m_current_system = 0;
  std::int32_t m_systems_placed = 0;
  std::int32_t m_extra_spacing = 0;
  bool m_network_connected = true;
  std::vector<std::array<std::int32_t, Link_Maximum + 1>> m_link_targets;
  std::vector<std::int32_t> m_link_counts;
};

// ---- The creation driven by a frame clock ----

// Told at the end whether the galaxy was made.
using TQuadrant_Creation_Callback = std::function<void(bool success)>;

// Starts a creation (when none runs); with show_progress the host's progress
// window follows it. Nothing is built until the timer runs.
void Start_Quadrant_Creation(bool show_progress, TQuadrant_Creation_Callback callback);
// Called once per frame with the milliseconds since the last: one step runs
// whenever 20 ms have gathered; the surplus is dropped.
void Quadrant_Creation_Timer(double elapsed_milliseconds);
// Frees both creators, ends the creation and calls the callback.
void Finish_Quadrant_Creation(bool success);
bool Is_Quadrant_Creation_Running();
std::int32_t Get_Quadrant_Creation_Step();
std::int32_t Get_Quadrant_Creation_Total_Steps();
// The creator of the running creation; nullptr when none runs.
TQuadrant_Creator* Get_Quadrant_Creator();
