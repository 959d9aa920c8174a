#pragma once

// The engine answers a step shares among its ships: which components of a
// design give thrust to a ship of one empire.

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

class TVehicle_Design;
class TShip_Component;
class TVehicle_Comp_Rec;

// While open, whether a design's component gives thrust is asked of the
// component's own abilities once per design and owner, and every ship of
// that design reads the answer. A component whose gathering acts (calls a
// function, such as a draw of numbers) is asked anew every time, as often as
// without the answers; any other reads only its own entries and its level.
// A caller opens the answers only over a step in which no design or
// component changes.
class TEngine_Answers {
 public:
  TEngine_Answers();
  ~TEngine_Answers();
  TEngine_Answers(const TEngine_Answers&) = delete;
  TEngine_Answers& operator=(const TEngine_Answers&) = delete;

  // Whether component n (1-based) of the design, its record given, gives
  // thrust to a ship of the empire; read from the open answers when there
  // are some.
  static bool Gives_Thrust(const TVehicle_Design& design, std::int32_t n,
                           const TVehicle_Comp_Rec& record, std::uint16_t empire);

 private:
  // What is known of one component: not yet asked, no, yes, or ask each time.
  enum class TAnswer : std::int8_t { Unknown, No, Yes, Ask };
  struct TDesign_Answers {
    const TVehicle_Design* Design = nullptr;
    std::uint16_t Empire = 0;
    std::vector<TAnswer> Components;
  };
  std::vector<TDesign_Answers> m_designs;
  std::size_t m_last = 0;
  // The answers by component, level and empire: designs placing the same
  // component at the same level share them.
  std::map<std::tuple<const TShip_Component*, std::int32_t, std::uint16_t>, TAnswer> m_components;
  TEngine_Answers* m_outer;

  TAnswer& m_answer(const TVehicle_Design& design, std::int32_t n, std::uint16_t empire);
  TAnswer m_component_answer(TShip_Component& data, const TVehicle_Comp_Rec& record,
                             std::uint16_t empire);
};
