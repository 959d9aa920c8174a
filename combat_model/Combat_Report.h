// The combat's result report as it is collected and written to the
// empires, and the short message lines shown over the combat while it runs.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The message lines over the combat, oldest first, each with its colour
// (red in the lowest byte, then green and blue); the screen draws them from
// the newest up.
struct TCombat_Message_Lines {
  std::vector<std::string> Lines;
  std::vector<std::uint32_t> Colours;
  double Fade_Ms = 0;
};

// Made by the scene's Create, freed by its Destroy; none otherwise.
extern std::unique_ptr<TCombat_Message_Lines> Combat_Message_Lines;

// Records the piece at the index (from 1), else the one with the id: once,
// and only a piece with an owner and a game object.
void Record_Piece_Message(std::int32_t index, std::int32_t piece_id);
void Record_All_Piece_Messages();
// Ends every entry with the piece's fate and gives each empire that took
// part its event-log entry and happiness event.
void Write_Combat_Report();

void Create_Message_Lines();
void Free_Message_Lines();
void Add_Message_Line(const std::string& text, std::uint32_t colour);
// Frame time, unscaled; a fade at most every 50 ms.
void Fade_Message_Lines_Step(double elapsed_ms);
// Black lines go, every other channel drops by 2.
void Fade_Message_Lines();
