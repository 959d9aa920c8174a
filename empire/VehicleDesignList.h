#pragma once

// The game-wide list of vehicle designs of every empire, kept in ascending
// id order so that a design is found by binary search; its saved forms (the
// whole list, a player's changes, one empire's designs) and the merge of a
// player's changes.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "empire/VehicleDesign.h"

// Six counts: own ships, bases and other designs; known foreign ships,
// bases and other designs.
using TDesign_Type_Counts = std::array<std::int32_t, 6>;

// What merging a player's changes needs and tells: the player who sent
// them, the reasons designs were refused, and for each of the player's
// designs its id in the player's list and its new id here (0 refused).
struct TDesign_Changes_Merge {
  std::uint16_t Sender = 0;
  std::vector<std::string> Errors;
  std::vector<std::int32_t> Old_Ids, New_Ids;
};

class TVehicle_Design_List {
 public:
  // Ids are stored in 16 bits: they run from 1 to this and then wrap.
  static constexpr std::int32_t Largest_Id = 65535;

  int Count() const { return static_cast<int>(m_designs.size()); }
  // The design at a 1-based position; nullptr outside 1..count.
  TVehicle_Design* Get_Design(int index) const;
  // nullptr when no design has the id; a binary search while the ids
  // ascend, a scan for the first match when the order is broken.
  TVehicle_Design* Get_Design_By_Id(std::int32_t id) const;
  std::int32_t Get_Id_Counter() const { return m_id_counter; }
  // The counter's next value that no design uses, wrapping to 1 after the
  // largest id; 0 when every id is in use.
  std::int32_t Next_Free_Id();
  // Takes the design (or stores a copy), gives it the next free id, marks
  // it changed (and new when asked), keeps the ascending id order,
  // recalculates it and answers the id; 0 (nothing added) when no id is
  // free.
  std::int32_t Add_Design(std::unique_ptr<TVehicle_Design> design, bool mark_new = false);
  std::int32_t Add_Design_Copy(const TVehicle_Design& design, bool mark_new = false);
  // Frees the last design with the id; nothing when none has it.
  void Delete_Design(std::int32_t id);
  // Frees a design added only for a moment and gives the id counter back
  // the value it had before that design was added.
  void Remove_Temporary_Design(std::int32_t id, std::int32_t counter_before) {
    Delete_Design(id);
    m_id_counter = counter_before;
  }
  void Delete_Designs_Of(std::uint16_t empire);
  // Deletes every design whose owning empire's removal test allows it.
  void Remove_Obsolete_Designs();
  // Frees every design; the id counter stays.
  void Clear() {
    m_designs.clear();
    m_Designs_Changed();
  }

  // The last design of the empire with the name (letter case ignored).
  TVehicle_Design* Find_Design_By_Name(const std::string& name, std::uint16_t empire) const;
  // The id of the first design of any empire with the name; 0 when none.
  std::int32_t Find_Design_Id_By_Name(const std::string& name) const;
  std::vector<std::int32_t> Get_Design_Ids_Of(std::uint16_t empire) const;
  std::int32_t Count_Designs_Of(std::uint16_t empire) const;
  // Selection 1 every design; 2 / 3 the viewer's own ships and bases /
  // units, not obsolete; 4 / 5 the same with obsolete ones; 6 / 7 other
  // empires' ships and bases / units the viewer has seen.
  std::vector<std::int32_t> Get_Design_Ids(std::uint16_t viewer, int selection) const;
  // The empire's designs of the vehicle type and class, not obsolete,
  // other than the excluded id (0 none).
  std::vector<std::int32_t> Get_Same_Class_Design_Ids(std::uint16_t empire,
                                                      std::uint8_t vehicle_type,
                                                      std::int32_t excluded_id,
                                                      const std::string& class_name) const;
  // The buildable design of the empire and AI design type created last
  // (the first of equal dates); 0 when none.
  std::int32_t Get_Newest_Design_Of_Type(std::uint16_t empire, const std::string& type) const;
  bool Has_Design_Of_Type(std::uint16_t empire, const std::string& type) const;
  // The empire's designs with an AI design type.
  std::vector<std::int32_t> Get_Typed_Design_Ids(std::uint16_t empire) const;
  // The empire's designs without an AI design type.
  std::vector<std::int32_t> Get_Untyped_Design_Ids(std::uint16_t empire) const;
  // The buildable design of the empire and vehicle type created last,
  // armed only when asked; 0 when none.
  std::int32_t Get_Newest_Buildable_Design(std::uint16_t empire, std::uint8_t vehicle_type,
                                           bool armed_only) const;
  bool Any_Design_Uses_Stratagem(std::uint16_t stratagem_id, std::uint16_t empire) const;
  TDesign_Type_Counts Count_Designs_By_Type(std::uint16_t viewer) const;

  // Every design of another empire is seen by the empire today.
  void Mark_All_Seen_By(std::uint16_t empire);
  // Foreign designs the empire last saw more than 50 date steps ago are
  // forgotten.
  void Forget_Old_Seen_Designs(std::uint16_t empire);
  void Clear_Changed_Flags();
  void Clear_New_Flags();
  void Refresh_All_Components();

  // The whole list (saved games and maps).
  void Save_To_Stream(TWriter& writer) const;
  // The current empire's changed designs and the seen turns it changed of
  // other empires' designs (a player's order file).
  void Save_Changes_To_Stream(TWriter& writer) const;
  // Replaces the list; a damaged stream raises and leaves the list as it
  // was. Ids must ascend.
  void Load_From_Stream(TReader& reader);
  // Merges a player's changes: its valid new designs are added under new
  // ids, its valid changed designs replace its own (and count as changed
  // here), and seen turns are taken only for the sender. A damaged stream raises; designs merged
  // before the damage stay.
  void Load_Changes_From_Stream(TReader& reader, TDesign_Changes_Merge& merge);
  // One empire's designs, cleared of use, obsolescence, seen turns and
  // change (an empire file).
  void Save_Empire_Designs(TWriter& writer, std::uint16_t empire) const;
  // Replaces the empire's designs by the valid ones read, under new ids.
  // A damaged stream raises and leaves the list as it was.
  void Load_Empire_Designs(TReader& reader, std::uint16_t empire);

 private:
  std::int32_t m_Insert(std::unique_ptr<TVehicle_Design> design, bool mark_new);
  std::vector<std::int32_t> m_Ids_By_Typing(std::uint16_t empire, bool typed) const;
  // The owner of each design, position n at n - 1, for the walks over one
  // empire's designs: they read this small table instead of every design.
  // It is made afresh once the list's designs or any design's owner changed
  // since it was made.
  const std::vector<std::uint16_t>& m_Owners() const;
  void m_Designs_Changed() { m_owners_made = false; }

  std::vector<std::unique_ptr<TVehicle_Design>> m_designs;  // position n at n - 1
  std::int32_t m_id_counter = 0;                            // the last id given
  mutable std::vector<std::uint16_t> m_owners;
  mutable bool m_owners_made = false;
  mutable std::uint64_t m_owner_changes = 0;  // the owner change count it was made at
};

extern std::unique_ptr<TVehicle_Design_List> Vehicle_Design_List;
