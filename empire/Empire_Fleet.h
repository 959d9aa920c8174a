#pragma once

// An empire's fleets: named groups of its ships and unit groups, each with
// its place, experience, formations, leader and ten fleet groups. The
// members are not held here; they carry their fleet's id themselves.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TEmpire;
class TLongintList;
class TWordList;
class TOrders_List;
class TReader;
class TSpace_Object;
class TWriter;

inline constexpr int Fleet_Group_Count = 10;

struct TTask_Force_Rec {
  std::uint8_t Used = 0;
  std::string Name;
  std::uint16_t Strategy_1 = 0, Strategy_2 = 0;    // stratagem ids per combat mode
  std::uint16_t Formation_1 = 0, Formation_2 = 0;  // group formation ids
  std::int32_t Leader = 0;                         // ship id, 0 none
};

class TFleet {
 public:
  explicit TFleet(TEmpire& owner) : m_owner(owner) {}

  std::uint16_t Id = 0;  // its slot in the owner's list
  std::string Name;
  std::int32_t System = 0;
  std::int32_t Location = 0;
  double Experience = 0;
  std::uint16_t Fleet_Formation_1 = 1, Fleet_Formation_2 = 1;
  std::uint8_t Flagged = 0;
  std::uint8_t Keep_When_Empty = 0;
  std::int32_t Leader = 0;
  std::array<TTask_Force_Rec, Fleet_Group_Count + 1> Groups{};  // 1..10

  // ---- Identity, place and records ----
  std::uint16_t Get_Empire_Id() const;
  // A new fleet at the place: the name given, or one made from the number
  // after name_number; the owner's formations and one first group.
  void Init_New_Fleet(const std::string& name, std::int32_t system, std::int32_t location,
                      std::uint8_t flagged, std::int32_t name_number);
  // The number in words, then the word for a fleet.
  static std::string Make_Fleet_Name(std::int32_t number);
  // The units (place 1) to thousands (place 4) digit; 0 for another place.
  static std::int32_t Get_Name_Digit(std::int32_t number, int place);
  // Takes the new id and copies everything else.
  void Assign(const TFleet& other, std::uint16_t new_id);
  // Unused: no name, no place, no experience, formations and flags 0, every
  // group cleared (the leader stays).
  void Reset();
  bool Is_Unused() const { return Name.empty() && System == 0 && Location == 0; }
  void Set_Position(std::int32_t system, std::int32_t location) {
    System = system;
    Location = location;
  }
  // Follows the first member; without one, true only when the fleet is kept
  // when empty.
  bool Update_Position_From_Members();
  bool Save_To_Stream(TWriter& writer) const;
  bool Load_From_Stream(TReader& reader);

  // ---- Members: the owner's objects at the fleet's place carrying its id ----
  void Get_Member_Ids(TLongintList& ids, bool append) const;
  // The same members as objects, in member order.
  void Get_Members(std::vector<TSpace_Object*>& members) const;
  std::int32_t Get_First_Member_Id() const;
  std::int32_t Count_Members() const;
  // The index in the member list (the last match); 0 when absent.
  std::int32_t Find_Member_Position(std::int32_t ship_id) const;
  // The leader, or the first member without one.
  std::int32_t Get_Leader() const;
  void Set_Leader(std::int32_t ship_id) { Leader = ship_id; }
  // Told by a member after it took or dropped the fleet's id. The last
  // member leaving disbands the fleet; a fleet with members always has a
  // used group (Ensure_Group).
  void Member_Joined(std::int32_t ship_id, std::uint16_t group);
  void Member_Left(std::int32_t ship_id);
  // Every object of the owner carrying the id leaves; the slot is reset.
  void Disband();
  // The members' warp transit places become 1..n in their order, members
  // that just joined (place 0) last.
  void Renumber_Warp_Transit();
  std::int32_t Next_Warp_Transit_Position() const;
  // The first member's queue that holds orders, else the first member's;
  // nullptr without members.
  TOrders_List* Get_Orders() const;

  // ---- Fleet groups 1..10; other numbers and unused groups are ignored ----
  void Clear_Group(int group);
  void Clear_Groups() { Groups.fill(TTask_Force_Rec{}); }
  // Takes the first unused group; 0 when all ten are used.
  int Add_Group();
  void Remove_Group(int group) { Clear_Group(group); }
  // Without a used group but with members: adds one and puts every member
  // in it.
  void Ensure_Group();
  int Count_Groups() const;
  // The numbers of the used groups, in order, in place of the list's entries.
  void Get_Used_Groups(TLongintList& groups) const;
  void Get_Used_Groups(TWordList& groups) const;
  void Set_Group_Name(int group, const std::string& name);
  // The strategy or the formation of combat mode 1 or 2 (another mode
  // changes nothing).
  void Set_Group_Strategy(int group, std::uint16_t strategy, int mode);
  void Set_Group_Formation(int group, std::uint16_t formation, int mode);
  // The strategy or the formation of combat mode 1 or 2; 0 for another
  // mode or an unused group.
  std::uint16_t Get_Group_Strategy(int group, int mode) const;
  std::uint16_t Get_Group_Formation(int group, int mode) const;
  // Steps from start (forward or backward, wrapping 1..10) to the first used
  // group; start when none is found.
  int Find_Used_Group(int start, bool forward, bool backward) const;
  std::int32_t Get_Group_Leader_Id(int group) const;
  // 0 chooses a new leader at once.
  void Set_Group_Leader(int group, std::int32_t ship_id);
  // The first member (in member order) of the group.
  void Choose_Group_Leader(int group);
  void Get_Group_Member_Ids(int group, TLongintList& ids) const;
  std::int32_t Count_Group_Members(int group) const;
  // The index in the group's member list (the last match); 0 when absent.
  std::int32_t Find_Group_Member_Position(int group, std::int32_t ship_id) const;
  // Some member of the group has fleet flag 1.
  bool Group_Has_Fleet_Flag_Member(int group) const;
  void Set_Group_Of_All_Members(int group);
  bool Uses_Stratagem(std::uint16_t stratagem_id) const;

  // ---- Texts (Empire_Fleet_Texts.cpp) ----
  // The system's name and the word for a system, then the sector's
  // coordinates when the fleet stands in one.
  std::string Get_Location_Text() const;
  std::string Get_Member_Count_Text() const;
  // Empty for an unused group.
  std::string Get_Group_Name(int group) const;
  std::string Get_Group_Member_Count_Text(int group) const;
  // The names of the group's stratagem (in the owner's stratagem list) and
  // of its group formation for combat mode 1 or 2; empty for none.
  std::string Get_Group_Strategy_Name(int group, int mode) const;
  std::string Get_Group_Formation_Name(int group, int mode) const;
  // "left/maximum" of the slowest owned member.
  std::string Get_Movement_Text() const;
  // Damage and maximum structure, each in thousands, as "damage/maximum".
  std::string Get_Structure_Text() const;
  // "amount/capacity", or the word for none when no member counted.
  std::string Get_Supply_Text() const;
  std::string Get_Ordnance_Text() const;
  // The experience level's name in the owner's fleet experience table.
  std::string Get_Experience_Text() const;
  // The names of the fleet formations of the two combat modes; empty
  // for 0 or past the formations.
  std::string Get_Primary_Formation_Name() const;
  std::string Get_Secondary_Formation_Name() const;

  // ---- Experience and flags ----
  // Never below 0.
  void Add_Experience(double points);
  // Handed on to every member.
  void Set_Flagged(std::uint8_t value);
  void Toggle_Flagged() { Set_Flagged(Flagged != 0 ? 0 : 1); }

  // ---- Member totals and member-wide actions ----
  // The smallest movement left and maximum of the owned members; 0 and 0
  // without members.
  void Get_Movement(std::uint16_t& left, std::uint16_t& maximum) const;
  // Damage and maximum structure summed over the owned members.
  void Get_Structure_Totals(std::int32_t& damage, std::int32_t& maximum) const;
  std::uint16_t Get_Highest_Movement_Maximum() const;
  // Supplies, capacity and use of the owned members that share supplies;
  // none is true when no member counted.
  void Get_Supply_Totals(double& amount, double& capacity, double& use, bool& none) const;
  // The same for ordnance, of the owned members that can leave the fleet.
  void Get_Ordnance_Totals(double& amount, double& capacity, double& use, bool& none) const;
  // Shares supplies and ordnance evenly, as far as each member's capacity
  // allows; what a full member cannot take goes to those with room.
  void Distribute_Supplies();
  // Some member can colonise, for its owner.
  bool Any_Member_Can_Colonize() const;
  // Some member's cargo holds that kind for its owner; with a unit type
  // name, only units of that type count.
  bool Any_Member_Carries_Cargo(std::uint8_t kind, const std::string& unit_type) const;
  // Some owned member could go dormant and is not; some owned member is.
  bool Any_Member_Can_Go_Dormant() const;
  bool Any_Member_Dormant() const;
  // The last owned member's local movement under way; 0 when none.
  std::uint8_t Get_Local_Movement_Order() const;
  void Members_Go_Dormant();
  void Members_Wake_Up();
  void Members_Set_Movement_Left(std::uint16_t points);
  void Members_Use_Movement_Point();
  void Members_Restore_Movement();
  void Members_Spend_Movement_Credit();

  // ---- Orders for every member; each member counts as changed ----
  void Apply_Tactical_Command(std::uint8_t kind, std::int32_t system, std::int32_t location,
                              std::int32_t target);
  // An order with every field, as the order queue takes it.
  void Add_Order_Full(std::uint8_t kind, std::int32_t system, std::int32_t location,
                      std::int32_t target, std::uint8_t flag_1, std::uint8_t flag_2,
                      std::int32_t value_1, std::int32_t value_2, const std::string& text);
  void Copy_Orders_From(const TOrders_List& orders);
  void Clear_Orders();
  void Set_Orders_Repeat(bool value);
  void Advance_Orders();
  void Delete_Order(int index);
  void Set_Current_Order(std::uint16_t index);
  bool Has_Repeating_Orders() const;
  // Whether some member passes the test: 1 an active construction queue,
  // 2 repeating orders, 3 a sentry order first, 4 low on supplies, 5 no
  // supplies, 6 dormant, 7 the first status byte, 8 something queued to
  // build, 9 resources to extract, 10 damage. False for any other test.
  bool Member_Test(int test) const;
  // Movable and has an order queue, and idle by the game's idle options.
  bool Is_Idle() const;

 private:
  // Every member, in member order.
  template <typename F>
  void m_for_each_member(F act) const;
  // Every member owned by the fleet's owner.
  template <typename F>
  void m_for_each_owned_member(F act) const;
  // Every member with an order queue, which then counts as changed.
  template <typename F>
  void m_for_each_order_list(F act);
  // The fleet is in use at a system that exists: only then it has members.
  bool m_has_place() const;
  // The object stands at the fleet's place, is the owner's and carries the
  // fleet's id.
  bool m_is_member(const TSpace_Object& object) const;
  bool m_valid_group(int group) const { return group >= 1 && group <= Fleet_Group_Count; }
  bool m_used_group(int group) const { return m_valid_group(group) && Groups[group].Used != 0; }
  void m_share(bool supplies, std::vector<TSpace_Object*>& noted);
  // The totals of one store (supplies, else ordnance) over the owned
  // members that share it.
  void m_store_totals(bool supplies, double& amount, double& capacity, double& use,
                      bool& none) const;
  // A used group of that name with the owner's strategies and formations.
  TTask_Force_Rec m_new_group(const std::string& name) const;

  TEmpire& m_owner;
};

class TEmpire_Fleet_List {
 public:
  explicit TEmpire_Fleet_List(TEmpire& owner) : m_owner(owner) {}

  std::uint16_t Fleets_Made = 0;  // numbers the names of new fleets

  int Count() const { return static_cast<int>(m_fleets.size()); }
  // nullptr for 0 or past the count.
  TFleet* Get_Fleet(int id) const;
  bool Is_Fleet_In_Use(int id) const;
  int Count_Fleets_In_Use() const;
  // A copy of the fleet takes the first unused slot (counted in Fleets_Made
  // when asked), else it is appended; answers its id.
  int Add_Fleet(const TFleet& source, bool count_it);
  int Append_Fleet(const TFleet& source);
  // Resets the fleet; the slot stays.
  void Delete_Fleet(int id);
  void Clear() { m_fleets.clear(); }
  // Copies fleet by fleet through Add_Fleet, so used fleets close up the
  // slots of unused ones before them.
  void Assign(const TEmpire_Fleet_List& other);
  bool Save_To_Stream(TWriter& writer) const;
  // Every stored slot, unused fleets included, keeps its id.
  bool Load_From_Stream(TReader& reader);

  void Distribute_Supplies_All();
  void Set_Flagged_All(std::uint8_t value);
  // Disbands every fleet in use that has lost its members and is not kept
  // when empty; the others move to their first member's place.
  void Check_Fleets();
  // Every fleet in use with members gets a used group (Ensure_Group).
  void Ensure_Groups_All();
  bool Any_Fleet_Uses_Stratagem(std::uint16_t stratagem_id) const;
  // The fleets in use that are idle.
  int Count_Idle_Fleets() const;
  // The fleets in use that can move and still await orders before the turn
  // ends (as their orders list tells it).
  int Count_Fleets_Awaiting_Orders() const;

 private:
  TEmpire& m_owner;
  std::vector<std::unique_ptr<TFleet>> m_fleets;  // fleet n at n - 1
};

// A ship or unit group that has just changed its fleet (from old_fleet to
// its present one) tells both fleets, when they are in use and it has an
// owner.
void Tell_Fleets_Of_Member(const TSpace_Object& member, std::uint16_t old_fleet);

// A member that has moved takes its fleet, when in use, to its new place.
void Tell_Fleet_Of_Place(const TSpace_Object& member);
