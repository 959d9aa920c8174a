#pragma once

// Fleet templates: stored patterns of a fleet (a name, two formations and
// ten template groups) that an empire keeps and a saved game carries.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TEmpire;
class TWriter;
class TReader;

inline constexpr int Template_Group_Count = 10;

struct TTemplate_Task_Force_Rec {
  std::uint8_t Used = 0;
  std::string Name;
  std::int16_t Value_1 = 0;
  std::int16_t Value_2 = 0;
};

class TFleet_Template {
 public:
  explicit TFleet_Template(const TEmpire& owner) : m_owner(owner) {}

  std::string Name;
  std::int16_t Formation_1 = 1;
  std::int16_t Formation_2 = 1;
  std::array<TTemplate_Task_Force_Rec, Template_Group_Count + 1> Groups{};  // 1..10

  // Groups outside 1..10 are ignored.
  void Clear_Group(int group);
  void Clear_Groups();
  // Name, formations and groups.
  void Assign(const TFleet_Template& other);
  std::uint16_t Get_Empire_Id() const;
  bool Save_To_Stream(TWriter& writer) const;
  bool Load_From_Stream(TReader& reader);

 private:
  const TEmpire& m_owner;
};

class TEmpire_Fleet_Template_List {
 public:
  explicit TEmpire_Fleet_Template_List(const TEmpire& owner) : m_owner(owner) {}

  int Count() const { return static_cast<int>(m_templates.size()); }
  // nullptr for 0 or past the count.
  TFleet_Template* Get_Template(int index) const;
  // Appends a copy owned by this list's empire; answers the new count.
  int Add_Template(const TFleet_Template& source);
  void Clear() { m_templates.clear(); }
  void Assign(const TEmpire_Fleet_Template_List& other);
  bool Save_To_Stream(TWriter& writer) const;
  // Clears; each template read well is appended as a copy.
  bool Load_From_Stream(TReader& reader);

 private:
  const TEmpire& m_owner;
  std::vector<std::unique_ptr<TFleet_Template>> m_templates;  // template n at n - 1
};
