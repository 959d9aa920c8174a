#pragma once

// Diplomatic messages and their packages: a message's kind, sender, target,
// tone, named party, system and planet, the package each side gives, a
// treaty and a set of alliance rules; a package's items, each naming a thing
// that can change hands or a count of things asked for without naming them.

#include <cstdint>
#include <string>
#include <vector>

#include "empire/Politics_AllianceRules.h"
#include "empire/Politics_TreatyElements.h"

class TWriter;
class TReader;

// Kinds of package item.
namespace Package_Item {
inline constexpr std::uint8_t System = 1;
inline constexpr std::uint8_t Planet = 2;
inline constexpr std::uint8_t Resource = 3;
inline constexpr std::uint8_t Tech_Area = 4;
inline constexpr std::uint8_t Ship = 5;
inline constexpr std::uint8_t System_Map = 6;
inline constexpr std::uint8_t Contact = 8;
inline constexpr std::uint8_t Planet_Count = 9;
inline constexpr std::uint8_t Tech_Area_Count = 10;
inline constexpr std::uint8_t Ship_Count = 11;
inline constexpr std::uint8_t System_Map_Count = 12;
inline constexpr std::uint8_t Contact_Count = 13;
// An item id that stands for any thing of its kind.
inline constexpr std::int32_t Any = -1;
}  // namespace Package_Item

struct TPackage_Item {
  std::string Name;  // the thing's name when it was put in
  std::uint8_t Kind = 0;
  std::int32_t Id = 0;
  std::int32_t Amount = 0;  // of a resource or a count; 0 for named things
  bool operator==(const TPackage_Item&) const = default;
};

class TMessage_Package {
 public:
  int Count() const { return static_cast<int>(m_items.size()); }
  void Clear() { m_items.clear(); }
  // Count n; new items are empty.
  void Set_Count(int n);
  void Assign(const TMessage_Package& other) { m_items = other.m_items; }
  // 0 outside 1..count.
  std::uint8_t Get_Item_Kind(int position) const;
  std::int32_t Get_Item_Id(int position) const;
  std::int32_t Get_Item_Amount(int position) const;
  const std::string& Get_Item_Name(int position) const;
  // An amount joins an item of the same kind and id (capped at two
  // thousand million); anything else is appended.
  void Add_Item(const std::string& name, std::uint8_t kind, std::int32_t id, std::int32_t amount);
  // An amount item drops by the amount and goes when it reaches 0; any other
  // item goes.
  void Reduce_Item(int position, std::int32_t amount);
  void Delete_Item(int position);
  bool Has_Count_Items() const;
  // Whether the empire has everything the package names to give.
  bool Can_Giver_Provide(std::uint16_t empire) const;
  // The kind name of the item.
  std::string Get_Element_Text(int position) const;

  bool Save_To_Stream(TWriter& writer) const;
  bool Load_From_Stream(TReader& reader);

  bool operator==(const TMessage_Package&) const = default;

 private:
  const TPackage_Item* m_item(int position) const;

  std::vector<TPackage_Item> m_items;  // item n at n - 1
};

class TPolitics_Message_Values {
 public:
  std::uint8_t Kind = 0;  // 1..58
  std::uint8_t Sender_Kind = 0;
  std::int32_t Sender_Id = 0;
  std::uint8_t Target_Kind = 0;
  std::int32_t Target_Id = 0;
  std::uint8_t Tone = 0;  // 1..3
  std::uint8_t Mentioned_Kind = 0;
  std::int32_t Mentioned_Id = 0;
  std::int32_t System_Id = 0;
  std::int32_t Planet_Id = 0;
  TMessage_Package Offer;   // what the sender gives
  TMessage_Package Demand;  // what the target gives
  TTreaty_Elements Treaty;
  TAlliance_Rules Rules;

  // Every number 0, both packages, the treaty and the rules cleared.
  void Clear() { *this = TPolitics_Message_Values{}; }
  void Assign(const TPolitics_Message_Values& other) { *this = other; }
  void Set_Header(std::uint8_t kind, std::uint8_t sender_kind, std::int32_t sender_id,
                  std::uint8_t target_kind, std::int32_t target_id, std::uint8_t tone);
  void Set_Mentioned_Party(std::uint8_t kind, std::int32_t id);
  // The kinds to which the communication window offers answers 31 and 32.
  bool Is_Kind_33_To_58() const { return Kind >= 33 && Kind <= 58; }
  // The picture of the sender (side 0) or target (side 1) in the event-log
  // list: its kind and the text naming it.
  void Get_Party_Picture(int side, std::uint8_t& picture_kind, std::string& text) const;

  bool Save_To_Stream(TWriter& writer) const;
  // Old files have one more byte after the tone (up to "0.80") and a word
  // naming an empire as the mentioned party (below "1.55"). False for a
  // damaged treaty.
  bool Load_From_Stream(TReader& reader);

  bool operator==(const TPolitics_Message_Values&) const = default;
};

// Texts of package items: the kind's name, the thing's current name, the
// text shown for it, and whether the stored name still fits the thing.
std::string Package_Item_Kind_Name(std::uint8_t kind);
std::string Package_Item_Name(std::uint8_t kind, std::int32_t id);
std::string Package_Item_Display_Text(std::uint8_t kind, std::int32_t id, std::int32_t amount,
                                      bool show_amount, bool name_still_valid);
bool Item_Name_Still_Matches(std::uint8_t kind, std::int32_t id, const std::string& stored_name);
