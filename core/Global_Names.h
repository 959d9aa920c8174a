#pragma once

#include <cstdint>
#include <functional>
#include <string>

// Names of the game's enumerations, all from the string table's section
// Global. Operations with an `unchanged` parameter answer it for a value that
// has no name (the caller's text left as it was); the others answer an empty
// text.

std::string Slot_Type_Long_Name(int32_t slot_type, const std::string& unchanged = {});
std::string Slot_Type_Short_Name(int32_t slot_type, const std::string& unchanged = {});
std::string Resource_Type_Name(int32_t resource_type, const std::string& unchanged = {});
std::string Component_Kind_Name(int32_t kind);
std::string Weapon_Type_Name(int32_t weapon_type, const std::string& unchanged = {});
std::string Order_Type_Name(int32_t order_type, const std::string& unchanged = {});
std::string Item_Type_Name(int32_t item_type);
std::string Order_Target_Class_Name(int32_t target_class, const std::string& unchanged = {});
std::string Formation_Kind_Name(int32_t kind);
std::string Vehicle_Capability_Name(int32_t capability, const std::string& unchanged = {});
std::string Fixed_Object_Kind_Name(int32_t kind, const std::string& unchanged = {});
std::string Stratagem_Kind_Action_Name(int32_t action, const std::string& unchanged = {});
std::string Damage_Percent_Name(int32_t threshold, const std::string& unchanged = {});
std::string Stratagem_Target_Name(int32_t target, const std::string& unchanged = {});
std::string Transit_Choice_Name(int32_t choice, const std::string& unchanged = {});
std::string Stratagem_Slot_Name(int32_t slot, const std::string& unchanged = {});
std::string Stratagem_Slot_Option_Name(int32_t option, const std::string& unchanged = {});
std::string Stratagem_Option_Name(int32_t option, const std::string& unchanged = {});
std::string Resupply_Order_Priority_Name(int32_t choice, const std::string& unchanged = {});
std::string Resupply_Order_Priority_Name_2(int32_t choice, const std::string& unchanged = {});
std::string Fleet_Digit_Name(int32_t digit);
std::string Blend_Mode_Name(int32_t mode);

// The picture of an item type in the report frame: true and the picture
// number when the type has one, else false and 0.
bool Item_Type_Icon(int32_t item_type, int32_t& picture);

// The reverse look-up the data-file loaders use: compares text (letter case
// ignored) with name(v) for v = low .. high and answers the last v that
// matches, or none_value when none does.
int32_t Enumeration_Value_Of(const std::string& text, int32_t low, int32_t high,
                             const std::function<std::string(int32_t)>& name,
                             int32_t none_value = 0);
