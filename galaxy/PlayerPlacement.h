#pragma once

// The players' start in a new galaxy: the choice of every player's home
// system and homeworld (creating the planet where none fits), the hand-over
// to the empires, the set-up of every player and the closing update of every
// system, cut into steps that one frame each runs; and the driver that feeds
// those steps with the frame clock or, headless, back to back.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TPlayer_Setup;
class TRace;
class TSystem;

inline constexpr int Placement_Player_Slots = 24;

class TPlayer_Map_Placement {
 public:
  TPlayer_Map_Placement();
  ~TPlayer_Map_Placement();
  TPlayer_Map_Placement(const TPlayer_Map_Placement&) = delete;
  TPlayer_Map_Placement& operator=(const TPlayer_Map_Placement&) = delete;

  // The game settings' largest number of systems + 364.
  static std::int32_t Get_Total_Steps();
  // Runs one step (1..total); false when the placement must stop.
  bool Execute_Step(std::int32_t step);

  // 0 for a player outside 1..24 or not placed yet.
  std::int32_t Get_Home_System(int player) const;
  std::int32_t Get_Home_Location(int player) const;

 private:
  void m_Collect_Homeworld_Candidates();
  void m_Use_Start_Systems();
  void m_Collect_Player_Candidates(int player);
  void m_Choose_Homeworld(int player, int pass);
  bool m_Place_Without_Candidate(int player);
  bool m_Place_In_One_Of(int player, std::vector<std::int32_t> systems);
  bool m_Passes_Tests(int player, std::int32_t object_id, int pass, bool for_pass) const;
  bool m_Passes_Distance(int player, std::int32_t system_id, int pass) const;
  bool m_Is_Free_System(std::int32_t system_id) const;
  void m_Take_Home(int player, std::int32_t object_id);
  void m_Hand_Homes_To_Empires(int player) const;

  std::array<std::int32_t, Placement_Player_Slots + 1> m_home_system{};
  std::array<std::int32_t, Placement_Player_Slots + 1> m_home_location{};
  // Ids of the objects that can be homeworlds, and the survivors of the
  // current player's tests and of the current pass.
  std::vector<std::int32_t> m_candidates;
  std::vector<std::int32_t> m_player_candidates;
  std::vector<std::int32_t> m_pass_candidates;
  std::unique_ptr<TPlayer_Setup> m_setup;
};

// Makes a homeworld for the player in the system, at the location or, for
// 0, at a drawn free sector away from the stars, of a type fitting its race,
// and registers it; a tutorial's players take their fixed values when asked.
// Answers the new object's id; 0 when the player has no empire or the system
// has no free sector.
std::int32_t Create_Homeworld(int player, std::int32_t system_id, std::int32_t location,
                              bool tutorial_values);

// A location of the system that a new homeworld may take: drawn in the inner
// three quarters of the grid, in a sector holding no object and with no star
// closer than 3 sector steps; when the draws keep failing the sectors of that
// area are scanned in order. 0 when no sector qualifies.
std::int32_t Draw_Homeworld_Location(const TSystem& system);

// A planet type fitting the race, with the homeworld size when the game asks
// for strict sizes; 0 when none fits.
std::uint16_t Draw_Homeworld_Type(const TRace* race);

// Feeds the placement steps: one whenever at least 1 ms has gathered, with
// the progress shown through the host, until a step fails or the last step
// has run; then the callback learns whether it succeeded.
class TPlayer_Placement_Driver {
 public:
  using TCompletion = std::function<void(bool success)>;

  void Start_Player_Placement(TCompletion completion);
  void Player_Placement_Timer(double elapsed_ms);
  bool Is_Running() const { return m_running; }
  std::int32_t Get_Steps_Run() const { return m_step; }

 private:
  void m_Finish_Player_Placement(bool success);

  bool m_running = false;
  double m_gathered = 0;
  std::int32_t m_step = 0;
  std::int32_t m_total = 0;
  float m_percent = 0;
  float m_increment = 0;
  TCompletion m_completion;
  std::unique_ptr<TPlayer_Map_Placement> m_placement;
};

// The whole placement without a frame clock; steps_run (when given) learns
// how many steps ran.
bool Run_Player_Placement(std::int32_t* steps_run = nullptr);
