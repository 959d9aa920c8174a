// What the combat start and end dialogs share: the empires a combat
// involves (every empire number a combat can use, the simulators' slots
// above 24 included), the alliance pictures shown beside them, the empire
// list drawn in rows, and the place of the combat in words.
#pragma once

#include <array>
#include <cstdint>
#include <string>

class TCanvas;

// Empire numbers 1..28: the 24 empire slots and the combat simulators' four.
inline constexpr int Dlg_Combat_Empire_Slots = 28;
using TDlg_Combat_Empires = std::array<bool, Dlg_Combat_Empire_Slots + 1>;
using TDlg_Combat_Alliances = std::array<std::uint16_t, Dlg_Combat_Empire_Slots + 1>;

// Owners of the system's objects in the sector that can fight: ships and
// unit groups always, planets when colonised.
TDlg_Combat_Empires Mark_Combat_Empires_At_Sector(std::int32_t system_id, std::int32_t sector);
// The planet's owner and the design empires of the units it holds; none
// when the planet does not exist.
TDlg_Combat_Empires Mark_Ground_Combat_Empires(std::int32_t planet_id);
// The owners of the running combat's pieces.
TDlg_Combat_Empires Mark_Piece_Owners();
// For each marked empire, the foreign alliance the viewing empire sees it in
// (0: its own picture).
TDlg_Combat_Alliances Dlg_Combat_Alliance_Pictures(const TDlg_Combat_Empires& empires);

// Space: first, the system's name, second, the sector, " - ".
std::string Dlg_Combat_Space_Location(int section, int first, int second, std::int32_t system_id,
                                      std::int32_t sector);
// The name of the planet's system, empty when it has none.
std::string Dlg_Combat_Planet_System_Name(std::int32_t planet_id);

// The empires' full names in rows 34 pixels apart from (left + 78, top +
// 100) in main font 6, under the heading in main font 9.
void Draw_Dlg_Combat_Empires(TCanvas& canvas, std::int32_t left, std::int32_t top,
                             const std::string& heading, const TDlg_Combat_Empires& empires);
// The pictures of those rows from (left + 28, top + 90), drawn while no
// canvas holds the back buffer.
void Draw_Dlg_Combat_Pictures(std::int32_t left, std::int32_t top,
                              const TDlg_Combat_Empires& empires,
                              const TDlg_Combat_Alliances& alliances);
