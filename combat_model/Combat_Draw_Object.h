// The base of every combat piece: the state every piece shares and its 127
// virtual operations in their fixed order, most with a working default.
// Pieces that stand for a game object forward their questions to it by id.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "combat_model/Combat_Presenter.h"
#include "combat_model/Combat_Weapon_Rec.h"
#include "core/Scene_Object.h"
#include "galaxy/SpaceObj.h"
#include "xfile_model/XFile_Object_Set.h"

class TAbilities_Base;
class TShip_Component;
class TCargo_Item_List;
class TCargo_Item;
class TStratagem;
class TVehicle_Design;
struct TGround_Unit_Record;

// Piece type codes.
namespace Combat_Piece_Kind {
inline constexpr std::uint8_t Planet = 1;
inline constexpr std::uint8_t Asteroid = 2;
inline constexpr std::uint8_t Nebula = 3;
inline constexpr std::uint8_t Ship = 4;
inline constexpr std::uint8_t Torpedo = 5;
inline constexpr std::uint8_t Directed_Torpedo = 6;
inline constexpr std::uint8_t Explosion = 7;
inline constexpr std::uint8_t Ring_Explosion = 8;
inline constexpr std::uint8_t Beam = 9;
inline constexpr std::uint8_t Bolt = 10;
inline constexpr std::uint8_t Warp_Point = 12;
inline constexpr std::uint8_t Star = 13;
inline constexpr std::uint8_t Shield_Hit = 15;
inline constexpr std::uint8_t Capture_Pod = 17;
inline constexpr std::uint8_t Unit = 18;
inline constexpr std::uint8_t Ground_Unit = 19;
inline constexpr std::uint8_t Ground_Facility = 20;
inline constexpr std::uint8_t Ground_Mountain = 21;
inline constexpr std::uint8_t Ground_Building = 22;
}  // namespace Combat_Piece_Kind

// What draw item n of a piece is: its block, the model, value label or
// target it belongs to, and a model's own effect item.
struct TCombat_Draw_Item {
  enum class TKind : std::uint8_t {
    None,
    Warp_Effect,
    Effect_Marker,
    Model,
    Model_Effect_Item,
    Name_Label,
    Value_Label,
    Range_Circle,
    Target_Marker,
    Target_Line,
    Own_Marker,
    Move_Line,
    Move_Marker
  };
  TKind Kind = TKind::None;
  std::int32_t Number = 0;
  std::int32_t Sub_Number = 0;
};

class TCombat_Draw_Object : public TScene_Object {
 public:
  // Every piece class passes its type code.
  explicit TCombat_Draw_Object(std::uint8_t type_code);
  ~TCombat_Draw_Object() override;
  TCombat_Draw_Object(const TCombat_Draw_Object&) = delete;
  TCombat_Draw_Object& operator=(const TCombat_Draw_Object&) = delete;

  // ---- Non-virtual operations ----
  void Set_Piece_Id(std::int32_t id) { Piece_Id = id; }
  void Set_Radius(float size) { Radius = size; }
  const TVector3& Get_Position() const { return Position; }
  // The game object: the cached one, else a fresh look-up by id.
  TSpace_Object* Get_Space_Object() const;
  void Refresh_Space_Object();
  void Set_Destroyed(bool flag);
  void Set_Removed(bool flag) {
    Is_Removed = flag;
    Shown = !flag;
  }
  void Set_Shown(bool flag) { Shown = flag; }
  void Set_Selectable(bool flag) { Selectable = flag; }
  void Set_Selected(bool flag) { Selected = flag; }
  void Set_Targeting_Mode(std::int32_t mode) { Targeting_Mode = mode; }
  void Set_Auto_Move(bool flag) { Auto_Move = flag; }
  void Set_In_Formation(bool flag);
  void Set_Hold_Point(const TVector3& point);
  void Set_Primary_Target(std::int32_t piece_id, float range);
  void Queue_For_Deletion();
  float Get_Distance_To(const TCombat_Draw_Object* other) const;
  static float Get_Flat_Distance(const TVector3& a, const TVector3& b);
  float Get_Planet_Radius() const;
  float Get_Object_Heading() const;
  static std::int32_t Get_Source_Object_Id(std::int32_t piece_id);
  // 1 front, 4, 3 and 2 turning from the heading; boundaries go to the later
  // of the two sectors in the order 4, 3, 2, 1.
  std::int32_t Get_Direction_Sector(const TVector3& point) const;
  static void Clamp_To_Combat_Area(float& x, float& y);
  void Compute_Target_Class();
  static void Get_Piece_Type_Name(std::uint8_t type, std::string& text);
  static void Get_Piece_Type_Report_Icon(std::uint8_t type, std::int32_t& a, std::int32_t& b);
  void Mark_Object_Placed();
  static void Get_Miss_Point(const TCombat_Draw_Object* shooter, const TCombat_Draw_Object* target,
                             TVector3& point, bool wide);
  bool Can_Player_Command(std::uint16_t empire) const;
  // Models (1-based), owned from then on; the piece grows to cover each
  // model added (its size, or its own radius when the size is not above 0).
  std::int32_t Add_Model(std::unique_ptr<TXFile_Object_Placement> model, float size);
  const TXFile_Object_Placement* Get_Model(std::int32_t n) const { return Model_Set.Model(n); }
  // Zero without models; else the last model's position or one vertex of
  // its mesh in its own coordinates.
  void Get_Random_Model_Point(TVector3& point) const;
  // The last model's corners; zero without models.
  void Get_Model_Bounds(TVector3& min_corner, TVector3& max_corner) const;
  // The last model's explosion effect, colour and size; empty without models.
  void Get_Model_Explosion_Settings(std::string& effect_name, std::uint32_t& colour,
                                    float& size) const;
  // Weapons (1-based); a zeroed record outside 1..count.
  std::int32_t Weapon_Count() const { return std::int32_t(Weapons.size()); }
  TCombat_Weapon_Rec Get_Weapon(std::int32_t n) const;
  void Add_Weapon(const TCombat_Weapon_Rec& weapon) { Weapons.push_back(weapon); }
  float Get_Model_Rotation_X() const;
  float Get_Model_Rotation_Y() const;
  void Set_Model_Rotation_X(float angle);
  void Set_Model_Rotation_Y(float angle);

  // ---- Time step and timed effects ----
  void Step_Target_Timer(double elapsed_ms);
  void Step_Space_Move_Timer(double elapsed_ms);
  void Step_Ground_Move_Timer(double elapsed_ms);
  void Start_Warp_Effect(std::uint8_t kind);
  bool Is_Warp_Effect_Done() const { return Warp_Effect_State == 0; }
  void Step_Warp_Effect();
  void Add_Reload_Penalty(float ms);
  void Delay_Reloads(float ms);
  void Add_Speed_Reduction(float percent);
  void Add_Disable_Time(float ms);
  void Add_Confusion_Time(float ms);
  void Take_Over(float ms, std::uint16_t empire);
  void Add_Drift_Velocity(const TVector3& vector);
  void Launch_Units(std::int32_t unit_type, std::int32_t count);

  // ---- Weapons, targets, threat and target classes ----
  // The weapon level: 2 in a ground combat, else 1.
  static int Combat_Weapon_Level();
  void Refresh_Weapon_Status();
  // The game object's own range for the level, or (from weapons, or without
  // an object) the longest range among the weapons not disabled.
  float Get_Maximum_Range(bool from_weapons, int level) const;
  void Set_Weapon_Target(std::int32_t n, std::int32_t target_id, bool by_hand);
  void Set_All_Weapon_Targets(std::int32_t target_id, bool by_hand);
  void Clear_Weapon_Targets(bool by_hand) { Set_All_Weapon_Targets(0, by_hand); }
  void Move_Weapon_Threat(std::int32_t old_target, std::int32_t new_target, std::int32_t n);
  void Clear_Weapon_Threat();
  void Add_Threat(float amount) { Threat_Received += amount; }
  void Remove_Threat(float amount) { Threat_Received -= amount; }
  // The distinct targets above 0 in weapon order; the list is kept only
  // while target lines are shown, the number always answered.
  std::int32_t Collect_Target_Ids();
  void End_Move_Order();
  void Set_Move_Target(std::int32_t target_id);
  void Set_Move_Order_2(std::int32_t target_id);
  void Set_Move_Order_3(std::int32_t target_id);
  void Set_Move_Order_4(std::int32_t target_id);
  float Compute_Strength(int level) const;
  std::int32_t Get_Kind4_Damage() const;
  // One entry per vehicle type, set for the types some usable weapon may
  // fire at.
  void Get_Targetable_Kinds(std::vector<std::uint8_t>& kinds, bool kind4_only) const;
  void Refresh_Boarding_Flags();
  // The orders panel's flag commands: the fleet group page (22) for a piece
  // of a fleet, board (19) and invade (18) by the boarding flags.
  bool Command_22_Allowed() const { return Get_Fleet_Id() > 0; }
  bool Command_19_Allowed() const { return Can_Board; }
  bool Command_18_Allowed() const { return Carries_Kind_26; }

  // ---- Firing ----
  void Count_Down_Reloads(double elapsed_ms);
  void Restart_Reload(std::int32_t n);
  void Reset_All_Reloads();
  bool Can_Weapon_Target(const TCombat_Draw_Object* target, const TCombat_Weapon_Rec& weapon,
                         bool range_unchecked, std::uint8_t target_kind) const;
  bool Find_Firing_Point(const TVector3& target_point, TVector3& point, bool& from_model,
                         std::int32_t& number) const;
  // Arc ends in tenths of a degree turned back from the heading; both 0:
  // every direction.
  bool Is_In_Firing_Arc(const TVector3& target_point, const TVector3& firing_point, float arc_start,
                        float arc_end, float heading) const;
  bool Has_Line_Of_Fire(const TCombat_Draw_Object* target, const TCombat_Weapon_Rec& weapon,
                        const TVector3& start) const;
  // Percent 1..99; 0 when it cannot be worked out.
  std::int32_t Get_To_Hit_Chance(const TCombat_Draw_Object* target,
                                 const TCombat_Weapon_Rec& weapon) const;
  void Fire_Weapons();
  bool Fire_Weapon(std::int32_t n, std::int32_t target_id, std::int32_t piece_id, bool forced,
                   bool hit, bool from_model, std::int32_t point_number,
                   const TVector3& firing_point, const TVector3& start);
  bool Launch_Capture_Pod(std::int32_t target_id, std::int32_t source_id, float strength,
                          std::uint8_t kind, const TVector3& position, std::uint16_t owner);

  // ---- Hit search ----
  bool Find_Space_Hit(std::int32_t& hit_id, TVector3& contact, double elapsed_ms,
                      std::int32_t excluded_id, bool shield_test, bool& shielded) const;
  // The ground search looks round the place (tile_x, tile_y) in whole
  // units, as far as the mover's radius and this step's travel reach.
  bool Find_Ground_Hit(std::int32_t& hit_id, TVector3& contact, std::int32_t tile_x,
                       std::int32_t tile_y, double elapsed_ms, std::int32_t excluded_id,
                       bool shield_test, bool& shielded) const;
  bool Test_Space_Hit_On(std::int32_t& hit_id, TVector3& contact, double elapsed_ms,
                         std::int32_t piece_id, bool shield_test, bool& shielded) const;
  bool Test_Ground_Hit_On(std::int32_t& hit_id, TVector3& contact, double elapsed_ms,
                          std::int32_t piece_id, bool shield_test, bool& shielded) const;
  bool Test_Hit_Space(const TCombat_Draw_Object& target, TVector3& contact, double elapsed_ms,
                      bool shield_test, bool& shielded) const;
  bool Test_Hit_Ground(const TCombat_Draw_Object& target, TVector3& contact, double elapsed_ms,
                       bool shield_test, bool& shielded) const;

  // ---- Effect pieces; each answers the new piece's id, 0 for none ----
  std::int32_t Create_Explosion(std::int32_t effect, const TVector3& position,
                                std::int32_t piece_id, bool forced, float duration, float size,
                                float delay, const TVector3& drift);
  std::int32_t Create_Explosion_Named(const std::string& name, const TVector3& position,
                                      float delay, const TVector3& drift);
  std::int32_t Create_Explosion_Random(const std::string& name, const TVector3& position,
                                       float delay, const TVector3& drift);
  std::int32_t Create_Explosion_Random_Sized(const std::string& name, const TVector3& position,
                                             float size, float delay, const TVector3& drift);
  std::int32_t Create_Impact_Explosion(const TVector3& position, const TVector3& drift,
                                       const std::string& name, std::int32_t chance);
  std::int32_t Create_Impact_Explosion_Random(const TVector3& position, const TVector3& drift,
                                              const std::string& name, std::int32_t chance);
  std::int32_t Create_Ring_Explosion(const std::string& name, std::int32_t effect,
                                     std::int32_t piece_id, bool forced, float delay,
                                     const TVector3& position, float start_radius, float size,
                                     std::int32_t colour);
  std::int32_t Create_Shield_Hit(std::int32_t source_id, std::int32_t target_id,
                                 std::int32_t piece_id, bool forced, bool following, bool looping,
                                 std::int32_t colour, const TVector3& point);

  // ---- The 127 virtual operations, in their fixed order ----
  virtual std::uint8_t Get_Type_Code() const { return m_type_code; }
  virtual void Attach_Space_Object(std::int32_t object_id);
  virtual void Set_Owner_Empire(std::uint16_t empire);
  virtual std::int32_t Get_Source_Piece_Id() const { return 0; }
  virtual std::int32_t Get_Target_Piece_Id() const { return 0; }
  virtual bool Can_Retreat() const;
  virtual void Timer_Step(double elapsed_ms);
  virtual void Render() {}
  virtual void Frame_Move();
  virtual std::uint16_t Get_Design_Empire() const;
  virtual void Set_Position(const TVector3& position);
  // Whether the piece's place and heading are its game object's: a ship's
  // are; a ground piece stands on its planet and leaves the planet's own.
  virtual bool Places_Its_Object() const { return true; }
  virtual bool Is_Base() const;
  virtual bool Has_Ability_156() const;
  virtual bool Can_Colonize() const;
  virtual bool Has_Special_Ability() const;
  virtual bool Has_Weapon_Kind_4() const;
  virtual bool Is_Cargo_Ship() const;
  virtual bool Has_Ability_140() const;
  virtual bool Can_Launch_Units() const;
  virtual std::int32_t Get_System_Id() const;
  virtual std::int32_t Get_Sector() const;
  virtual std::int32_t Get_Launch_Unit_Type() const;
  virtual float Get_Shields() const;
  virtual float Get_Maximum_Shields() const;
  virtual void Set_Shields(float points);
  virtual float Get_Maximum_Armor() const;
  virtual float Get_Armor() const;
  virtual float Get_Size() const;
  virtual float Get_Damage() const;
  virtual float Get_Current_Structure() const;
  virtual float Get_Maximum_Structure() const;
  virtual float Get_Total_Hit_Points() const;
  virtual std::int32_t Get_Damage_Percent() const;
  virtual std::int32_t Get_Crew() const;
  virtual std::int32_t Get_Crew_Maximum() const;
  virtual float Get_Crew_Strength() const;
  virtual std::int32_t Get_Crew_Race_Id() const;
  virtual double Get_Experience() const;
  virtual void Get_Design_Text_A(std::int32_t index, std::string& text) const;
  virtual void Get_Design_Text_B(std::int32_t index, std::string& text) const;
  virtual TVehicle_Design* Get_Vehicle_Design() const;
  virtual double Get_Supplies() const;
  virtual double Get_Ordnance() const;
  virtual double Get_Supply_Capacity() const;
  virtual double Get_Ordnance_Capacity() const;
  virtual void Get_Name(std::string& text) const;
  virtual void Get_Type_Name(std::string& text) const;
  virtual void Get_Class_Name(std::string& text) const;
  virtual void Get_Heading_Text(std::string& text) const;
  virtual void Get_Speed_Text(std::string& text) const;
  virtual void Get_Armor_Text(std::string& text) const;
  virtual void Get_Shields_Text(std::string& text) const;
  virtual void Get_Hull_Damage_Text(std::string& text) const;
  virtual void Get_Hull_Text(std::string& text) const;
  virtual void Get_Supplies_Text(std::string& text) const;
  virtual void Get_Ordnance_Text(std::string& text) const;
  virtual void Get_Crew_Text(std::string& text) const;
  virtual void Get_Colony_Text(std::string& text) const;
  virtual void Get_Colony_Text_B(std::string& text) const;
  virtual void Get_Colony_Text_C(std::string& text) const;
  virtual void Get_Object_Value_Text(std::int32_t index, std::string& text) const;
  virtual void Get_Object_Condition_Text(std::string& text) const;
  virtual std::uint32_t Get_Display_Colour() const;
  virtual std::uint8_t Get_Vehicle_Size_Type() const;
  virtual TCargo_Item_List* Get_Cargo() const;
  virtual bool Has_Ground_Combat() const;
  virtual TAbilities_Base* Get_Abilities() const;
  virtual bool Are_Weapons_Disabled() const;
  virtual std::int32_t Get_Component_Count() const;
  virtual TVehicle_Comp_Rec* Get_Component(std::int32_t n) const;
  virtual TVehicle_Comp_Rec* Find_Component(std::int32_t key_1, std::int32_t key_2) const;
  virtual double Get_Cargo_Capacity() const;
  virtual double Get_Cargo_Used() const;
  virtual bool Get_Formation_Point(float& x, float& y);
  virtual bool Get_Order_Target_Point(float& x, float& y, std::int32_t& target_id);
  virtual std::int32_t Get_Fleet_Group() const;
  virtual std::int32_t Get_Fleet_Id() const;
  virtual std::int32_t Get_Transit_Order() const;
  virtual std::int32_t Get_Movement_Left() const;
  virtual void Set_Heading(float radians);
  virtual float Get_Heading() const;
  virtual float Get_Course() const { return 0; }
  virtual bool Get_Firing_Point(std::int32_t n, TVector3& point, bool& from_model, float& arc_start,
                                float& arc_end) const;
  virtual std::int32_t Get_Weapon_Colour() const;
  virtual bool Has_Draw_Items() const { return Count_Draw_Items() > 0; }
  virtual bool Has_Draw_Items_B() const { return Count_Draw_Items() > 0; }
  // The warp effect, the effect marker, each model with its own effect
  // items, the name and value labels, the range circle, the target markers
  // and lines and the movement line and marker, as far as each is shown.
  // Each item lies at its own distance; one out of view draws nothing.
  virtual std::int32_t Count_Draw_Items() const;
  virtual float Get_Draw_Item_Distance(std::int32_t n) const;
  virtual void Draw_Item(std::int32_t n);
  virtual bool Is_Visible() const;
  virtual float Get_Camera_Distance() const;
  virtual void Transform_Point(const TVector3& point, TVector3& result) const;
  virtual void Transform_Point_B(const TVector3& point, TVector3& result) const;
  virtual void List_Model_Textures(std::vector<std::string>& names, TWordList& kinds) const;
  virtual void Assign_Model_Textures(const std::vector<std::string>& names,
                                     const TWordList& numbers);
  virtual void Update_Models() {}
  virtual void Move_Toward(float /*x*/, float /*y*/) {}
  virtual bool Get_Move_Destination(float& /*x*/, float& /*y*/) const { return false; }
  virtual float Get_Speed() const { return 0; }
  virtual void Set_Speed(float /*speed*/) {}
  virtual float Get_Maximum_Speed() const { return 0; }
  virtual void Get_Velocity(TVector3& vector) const { vector = {}; }
  virtual bool Is_Active() const { return !Is_Removed; }
  // A sphere of the radius about the point, moving at the speed for the
  // time, against the models' meshes: true with the touched vertex as the
  // contact; the contact is left as it is otherwise.
  virtual bool Hit_Test(const TVector3& point, TVector3& contact, double elapsed_ms, float speed,
                        float radius) const;
  virtual bool Hit_Test_B(const TVector3& point, TVector3& contact, double elapsed_ms, float speed,
                          float radius) const;
  virtual void Build_Weapon_List();
  virtual void Build_Weapon_List_From_Cargo(const TCargo_Item* item);
  virtual void Clear_Weapon_List();
  virtual TStratagem* Get_Stratagem() const;
  virtual std::uint8_t Get_Target_Kind() const;
  virtual std::uint16_t Get_Shield_Armor_Type() const;
  virtual float Get_Attack_Bonus() const { return 0; }
  virtual float Get_Defense_Bonus() const { return 0; }
  virtual float Get_Combat_Bonus() const { return 0; }
  virtual void Set_Shot_Effect(const std::string& /*text*/) {}
  virtual void Fire_Weapon_Record(std::int32_t /*firing_piece_id*/,
                                  std::int32_t /*target_piece_id*/, bool /*hit*/,
                                  const TCombat_Weapon_Rec& /*weapon*/) {}
  virtual void Set_Firing_Point(const TVector3& /*aim_point*/, std::int32_t /*number*/,
                                bool /*model_relative*/) {}
  virtual void Take_Hit(std::int32_t attacker_id, std::int16_t damage_type, bool replay,
                        bool flag_a, bool flag_b, const TVector3& position, const std::string& text,
                        float amount);
  virtual std::int32_t Get_Unit_Type_Index() const { return 0; }
  virtual TGround_Unit_Record* Get_Ground_Record() const { return nullptr; }
  virtual void Reserved_Operation() {}
  virtual bool Get_Ground_Flag() const { return false; }
  virtual void Add_Supplies(double amount);
  virtual void Add_Ordnance(double amount);
  virtual void Set_Intercepted(bool /*flag*/) {}
  virtual float Get_Radius() const { return Radius; }
  virtual float Get_Threat_Value() const { return 0; }

  // ---- Boarding ----
  // A party of the empire joins the piece: its strength adds to that
  // empire's party, or it starts one with the source as its sender; the
  // boarding marker shows.
  void Add_Boarding_Party(std::int32_t source_piece_id, std::uint16_t empire, float strength);
  // One boarding fight; the time step runs it every 1000 ms while boarded.
  void Run_Boarding_Cycle();
  // Party n (1-based); 0 outside 1..count.
  std::int32_t Get_Boarding_Party_Count() const { return Boarding_Party_Count(); }
  float Get_Boarding_Strength(std::int32_t n) const;
  std::int32_t Get_Boarding_Party_Source(std::int32_t n) const;
  std::uint16_t Get_Boarding_Party_Empire(std::int32_t n) const;
  // Where the name label and value label n (1..3) stand above the piece.
  void Get_Name_Label_Point(TVector3& point) const;
  void Get_Value_Label_Point(std::int32_t n, TVector3& point) const;
  // A command given: the target lines or the movement line show for two
  // seconds of combat time, fading.
  void Show_Target_Lines_For_A_While();
  void Show_Move_Line_For_A_While();
  // The effect marker of the named picture over the piece, or none.
  void Show_Effect_Marker(const std::string& effect_name, std::uint8_t kind);
  void Hide_Effect_Marker();
  // Draw item n found by walking the blocks in the order they are counted.
  TCombat_Draw_Item Locate_Draw_Item(std::int32_t n) const;
  // The drawing of single items: a text on a camera-facing quad, the
  // effect marker, the warp opening, a marker square (lit at time left /
  // duration when fading) and the target and movement lines.
  void Draw_Text_Label(const TVector3& point, const std::string& text, std::uint32_t colour,
                       float size);
  void Draw_Effect_Marker();
  void Draw_Warp_Effect();
  void Draw_Marker_Quad(std::int32_t effect, const TVector3& point, std::int32_t duration,
                        float time_left, bool fading, float half_size);
  void Draw_Target_Line(const TVector3& from, const TVector3& to, std::int32_t duration,
                        float time_left, bool fading);
  void Draw_Move_Line(const TVector3& from, const TVector3& to, std::int32_t duration,
                      float time_left, bool fading);

  // ---- Asked of the piece classes beyond the 127 ----
  // The game object's defence against boarding parties and the strength of
  // the parties it sends (its troops); 0 without such values.
  virtual float Get_Object_Boarding_Defence() const { return 0; }
  virtual float Get_Object_Boarding_Strength() const { return 0; }
  // Whether the piece's game object counts galaxy ability 140 for its owner
  // as a percent (the chance its crew destroys it rather than surrender).
  virtual std::int32_t Get_Self_Destruct_Percent() const;
  // A planet: empire k had ground troops on it at its last check.
  virtual bool Has_Empire_Troops(std::uint16_t /*empire*/) const { return false; }
  // A launched unit: its cargo item and the carrier it came from (0 with
  // its unit group), then its stores. The base keeps item and carrier.
  virtual void Setup_Carried_Unit(std::int32_t item_id, std::int32_t carrier_id) {
    Cargo_Item_Id = item_id;
    Launch_Carrier_Id = carrier_id;
  }
  virtual void Set_Carried_Supplies(float /*capacity*/, float /*amount*/) {}
  virtual void Set_Carried_Ordnance(float /*capacity*/, float /*amount*/) {}
  virtual std::int32_t Get_Launch_Carrier_Id() const { return Launch_Carrier_Id; }
  std::int32_t Launch_Carrier_Id = 0;

  // ---- What the drawing helper picks the piece by ----
  std::int32_t Pick_Id() const override { return Piece_Id; }
  TScene_Sphere Pick_Sphere() const override {
    return {{Position.X, Position.Y, Position.Z}, Radius};
  }
  bool Is_Shown() const override { return Shown; }
  bool Is_In_Scene() const override { return !Is_Removed; }
  void Collect_Texture_Names(std::vector<std::string>& names, TWordList& kinds) const override {
    List_Model_Textures(names, kinds);
  }
  void Assign_Textures(const std::vector<std::string>& names, const TWordList& numbers) override {
    Assign_Model_Textures(names, numbers);
  }
  void After_Texture_Reload() override {}
  double Distance_To_Camera(const TScene_Point& eye) const override;

  // ---- What the damage types' effects read of a piece ----
  std::uint8_t Get_Kind() const { return Get_Type_Code(); }
  // Everything but planets, asteroids, nebulae, warp points, stars and the
  // fixed ground pieces.
  bool Is_Movable() const;
  bool Is_Planet() const { return Get_Type_Code() == Combat_Piece_Kind::Planet; }
  bool Is_Ground_Building() const { return Get_Type_Code() == Combat_Piece_Kind::Ground_Building; }
  bool Is_Controlled_By(std::uint16_t empire) const { return Can_Player_Command(empire); }
  // The piece's shields: its game object's when it has one, else its own.
  float Get_Shield_Points() const;
  void Set_Shield_Points(float points);
  // Raised by the signed amount; never below 0.
  void Change_Quantity(float amount);
  std::int32_t Cargo_Item_Id = 0;  // the cargo item a carried unit stands for
  float Armor_Value = 0;
  float Current_Speed = 0;
  std::uint16_t Shield_Level = 0;
  float Quantity = 0;

  // ---- Fields in declaration order ----
  // The models with their offsets, angles and spin; without models it
  // keeps the piece's own heading and rotations.
  TXFile_Object_Set Model_Set;
  std::int32_t Piece_Id = 0;
  std::uint8_t Object_Kind = 0;
  std::int32_t Object_Id = 0;
  mutable TSpace_Object* Space_Object = nullptr;
  std::uint16_t Owner_Empire = 0;
  float Radius = 0;
  TVector3 Position;
  bool Shown = true;
  bool Selectable = false;
  bool Selected = false;
  bool Is_Destroyed = false;
  bool Effect_Marker_Shown = false;
  std::uint8_t Effect_Marker_Kind = 0;
  std::int16_t Effect_Marker_Number = 0;
  float Effect_Marker_Size = 0;
  TVector3 Effect_Marker_Position;
  bool Has_Name_Label = false;
  bool Has_Value_Labels = false;
  std::uint8_t Warp_Effect_State = 0;  // 0 none, 1 opening, 2 closing
  std::int16_t Warp_Effect_Number = 0;
  float Warp_Effect_Size = 0;
  std::vector<TCombat_Weapon_Rec> Weapons;  // weapon n at n - 1
  std::int32_t Usable_Weapon_Count = 0;
  float Maximum_Range = 0;
  std::int32_t Target_Count = 0;
  std::vector<std::int32_t> Target_Ids;
  float Strength = 0;
  std::int32_t Maximum_Structure_At_Start = 0;
  std::int32_t Primary_Target_Id = 0;
  float Engage_Range = 0;
  std::uint8_t Move_Order_Kind = 0;
  std::int32_t Move_Target_Id = 0;
  bool Hold_Point_Set = false;
  TVector3 Hold_Point;
  std::uint8_t Target_Class = 0;
  bool In_Formation = false;
  bool Is_Formation_Leader = false;
  std::int32_t Targeting_Mode = 2;
  bool Auto_Move = true;
  float Move_Timer = 0;
  float Target_Timer = 0;
  bool Can_Board = false;
  bool Carries_Kind_26 = false;
  bool Unit_Flag_A = false, Unit_Flag_B = false;
  float Boarding_Timer = 0;
  bool Is_Being_Boarded = false;
  std::vector<float> Boarding_Strengths;
  std::vector<std::int32_t> Boarding_Party_Sources;
  std::vector<std::uint16_t> Boarding_Party_Empires;
  bool Is_Removed = false;
  bool Owner_Is_Human = true;
  bool Owner_Is_Human_B = true;
  bool Show_Target_Lines = false;
  float Target_Lines_Time = 0;
  std::int32_t Target_Lines_Duration = 2000;
  bool Show_Move_Line = false;
  float Move_Line_Time = 0;
  std::int32_t Move_Line_Duration = 2000;
  TVector3 Drift_Velocity;
  std::int32_t Reload_Penalty = 0;
  std::int32_t Speed_Reduction = 0;
  float Disable_Time = 0;
  std::int16_t Control_Empire = 0;
  float Control_Time = 0;
  std::uint16_t Owner_Before_Takeover = 0;
  float Confusion_Time = 0;
  float Confusion_Retarget_Time = 0;
  float Threat_Received = 0;
  std::vector<float> Launch_Timers;
  TCan_Launch_Unit_Type_Array Can_Launch;
  TTime_Per_Units_Launch_Array Launch_Intervals;
  TNum_Units_Per_Launch_Group Launch_Group_Sizes;
  bool Launch_Flag = false;
  float Spin_Rate = 0, Spin_Rate_B = 0, Spin_Rate_C = 0;
  float Regeneration_Timer = 0;

  std::int32_t Model_Count() const { return Model_Set.Model_Count(); }
  std::int32_t Launch_Type_Count() const { return std::int32_t(Launch_Timers.size()); }
  std::uint16_t Boarding_Party_Count() const { return std::uint16_t(Boarding_Strengths.size()); }

 private:
  bool Value_Labels_Shown() const;
  bool Name_Label_Shown() const;
  bool Range_Circle_Shown() const;
  bool Target_Items_Shown() const;
  bool Move_Items_Shown(float& x, float& y) const;
  // Target k of the lines (1-based): of the kept list, else of the weapons.
  const TCombat_Draw_Object* Get_Draw_Target(std::int32_t k) const;
  // The movement destination at the height of the target points.
  TVector3 Get_Draw_Destination() const;
  void Draw_Label_Item(const TCombat_Draw_Item& item);
  void Draw_Overlay_Item(const TCombat_Draw_Item& item);
  void Draw_Target_Item(const TCombat_Draw_Item& item);
  void Fill_Weapon_Record(std::int32_t n, bool disabled, int level, const TShip_Component& type,
                          const TVehicle_Comp_Rec& component);
  void Start_Weapon_List();
  void Step_Drift(double elapsed_ms);
  void Step_Timed_Effects(float scaled_ms);
  void Step_Confusion(float scaled_ms);
  void Step_Unit_Launches(float scaled_ms);
  void Step_Spin(float scaled_ms);
  void Owner_Is_Human_From(std::uint16_t empire);

  std::uint8_t m_type_code;
  float m_own_shield_points = 0;
};

// The display name of a piece type from the string table; empty without one.
std::string Combat_Piece_Kind_Name(std::uint8_t kind);
// The report icon pair of a piece type, as the report frame's help topic.
void Combat_Piece_Kind_Help_Topic(std::uint8_t kind, std::int32_t& section, std::int32_t& index);
