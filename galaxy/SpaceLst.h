#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class TSpace_Object;

// Ids are issued from 1 up to this and then start again from 1.
inline constexpr std::int32_t Space_Object_Id_Maximum = 2099999999;

// The registry of every space object of the game: their only owner, kept in
// ascending id order. Created by the start-up and again for every new galaxy.
class TSpace_Object_List {
 public:
  TSpace_Object_List();
  ~TSpace_Object_List();
  TSpace_Object_List(const TSpace_Object_List&) = delete;
  TSpace_Object_List& operator=(const TSpace_Object_List&) = delete;

  int Get_Count() const { return static_cast<int>(m_objects.size()); }
  // The object at a 1-based position; nullptr outside 1..count.
  TSpace_Object* Get_Object_By_Index(int index) const;
  // nullptr when no object has the id.
  TSpace_Object* Get_Object_By_ID(std::int32_t id) const;
  // The next id after the last one that no object holds.
  std::int32_t Get_New_Object_ID();
  // Stores a copy of the object under a new id at its ascending place,
  // recalculates the copy and, unless told not to, refreshes the contents of
  // the object's system. The caller keeps the object it passed. Answers the
  // new id.
  std::int32_t Add_Object(const TSpace_Object& object, bool no_system_update = false);
  std::int32_t Get_Last_Id() const { return m_last_id; }
  // Frees every object; the last id stays.
  void Free_All_Objects();

 private:
  std::vector<std::unique_ptr<TSpace_Object>> m_objects;  // position n at n - 1
  std::vector<std::uint8_t> m_kinds;                      // parallel to the objects
  std::int32_t m_last_id = 0;
};

extern std::unique_ptr<TSpace_Object_List> Space_Object_List;
