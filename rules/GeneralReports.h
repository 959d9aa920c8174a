#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Reports to the player that need no window of their own. They reach the
// screen through the host interface.

// Title line, file line, a line of dashes, then every error line.
std::vector<std::string> Data_File_Error_Report(const std::vector<std::string>& errors,
                                                const std::string& title,
                                                const std::string& file_path);
void Show_Data_File_Errors(const std::vector<std::string>& errors, const std::string& title,
                           const std::string& file_path);
void Show_Error_Text(const std::string& text);
// The error box naming the file and why it failed: "<file>: <reason>".
void Show_File_Error(const std::string& file, const std::string& reason);
// The same for a file that is not there, or one there that cannot be read.
void Show_Missing_Or_Unreadable_File(const std::string& file);
void Show_Message(const std::string& title, const std::string& text);
void Show_Message_2(const std::string& title, const std::string& text);
// The callback receives the player's answer and the value.
using TMessage_Callback = std::function<void(int answer, int value)>;
void Show_Message_With_Callback(const std::string& title, const std::string& text, int value,
                                TMessage_Callback callback);

// ---- Status icons and object markers ----

class TSpace_Object;

inline constexpr int Status_Icon_Count = 24;
inline constexpr int Status_Icon_Help_Section = 111;

// One status icon of an object for a viewer: shown or not, and its help
// entry (the icon's number; 0 gives no help area).
struct TStatus_Icon_State {
  bool Shown = false;
  std::uint8_t Number = 0;
};
// Icons 1..24; entry 0 stays unused.
using TStatus_Icons = std::array<TStatus_Icon_State, Status_Icon_Count + 1>;

// A rectangle by its edges, as the icon walk measures it.
struct TStatus_Icon_Rect {
  std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// The walk's four switches.
struct TStatus_Icon_Walk {
  bool Right_To_Left = false, Small = false, Columns_First = false, Bottom_Up = false;
};

// The icons of the fleet of that number of the empire (when the number is
// not 0 and the empire exists), else of the object, as the viewer sees
// them; every icon off with neither.
void Get_Fleet_Status_Icons(TSpace_Object* object, std::uint16_t empire, std::int32_t fleet_number,
                            std::uint16_t viewer, TStatus_Icons& icons);
// Draws each shown icon that lies wholly inside the rectangle with the
// drawer (x, y, small, icon number); answers how many were drawn.
using TStatus_Icon_Drawer = std::function<void(std::int32_t, std::int32_t, bool, std::int32_t)>;
std::int32_t Draw_Status_Icons(const TStatus_Icons& icons, const TStatus_Icon_Rect& rect,
                               const TStatus_Icon_Walk& walk, const TStatus_Icon_Drawer& draw);
// Hands each shown icon with a help entry its 20 x 20 help area (left, top,
// help entry), placed as the walk places it one pixel in.
using TStatus_Icon_Help_Adder = std::function<void(std::int32_t, std::int32_t, std::int32_t)>;
void Add_Status_Icon_Help_Areas(const TStatus_Icons& icons, const TStatus_Icon_Rect& rect,
                                const TStatus_Icon_Walk& walk, const TStatus_Icon_Help_Adder& add);

// The system view's 16 marker flags of an object for its owner (only the
// first 13 are ever set); answers the count set.
inline constexpr int Object_Marker_Count = 16;
using TObject_Marker_Flags = std::array<std::uint8_t, Object_Marker_Count>;
std::int32_t Get_Object_Marker_Flags(TSpace_Object* object, std::uint16_t viewer,
                                     TObject_Marker_Flags& flags);
