#pragma once

// The map compiler without its window: the game type list and choice, the
// game data a map needs, reading a text map, building the game's systems and
// objects from its records, writing the compiled map, the drawing of the
// quadrant map as it grows, and the command-line run.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "utilities/mapwright/Map_Records.h"

// The game type chosen when none is named: the default game type's name.
inline constexpr char Default_Game_Type_Name[] = "Standard Game";
// The command-line run's exit codes.
inline constexpr int Map_Exit_Written = 0;
inline constexpr int Map_Exit_Not_Compiled = 1;
inline constexpr int Map_Exit_Unknown_Game_Type = 2;
// How many warp links of a system the drawing shows.
inline constexpr int Drawn_Link_Maximum = 20;

class TMap_Compiler {
 public:
  using TLines = std::vector<std::string>;
  // What the window shows: the status text, an error list (lines, title,
  // map path) and a repaint of the drawing. The command line leaves them empty.
  std::function<void(const std::string& text)> Show_Status;
  std::function<void(const TLines& lines, const std::string& title, const std::string& path)>
      Show_Errors;
  std::function<void()> Repaint;

  // Sets the root folder (two folders above the program's), creates the path
  // settings and the string table and loads it, then lists the game types.
  // program_folder is a game path ending in "\".
  explicit TMap_Compiler(const std::string& program_folder);
  ~TMap_Compiler();
  TMap_Compiler(const TMap_Compiler&) = delete;
  TMap_Compiler& operator=(const TMap_Compiler&) = delete;

  bool Batch_Mode = false;

  // ---- Game types ----
  void Build_Game_Type_List();
  // The combo box's list: the display names sorted, each once, and the one
  // to preselect (0-based; -1 with none).
  const TLines& Get_Combo_Names() const { return m_combo_names; }
  int Get_Default_Combo_Index() const { return m_default_index; }
  // Activates the game type of the display name; empty: the chosen one, or
  // the default game type when none is chosen. False (after the status
  // line says so) when a name is given and no game type has it; a chosen or
  // default name that none has leaves the active game type as it is.
  bool Select_Game_Type(const std::string& name, const std::string& chosen);
  // What the status line and the result file say of a game type name that no
  // game type has: the game types folder, and the names there are.
  TLines Unknown_Game_Type_Lines(const std::string& name) const;

  // ---- Game data and compiling ----
  bool Load_Game_Data();
  void Free_Game_Data();
  bool Read_Map_File(const std::string& path, TLines& list);
  // True when the compiled map was written. A text map whose name is only
  // its extension is refused: its compiled map would have no name.
  bool Compile_Map_File(const std::string& path, TLines& list);
  void Compile_System(std::int32_t i, TLines& list);
  void Compile_Object(std::int32_t i, const TMap_Space_Object& object, TLines& list,
                      std::int32_t j);
  // The compiled map's path for a text map: the program folder (or the user
  // files folder when the program folder cannot be written) and the text
  // map's file name, in lower case, with the map extension.
  std::string Get_Output_Path(const std::string& map_path) const;

  // The command-line run: map path and game type name (empty: the default).
  // Writes the result file (a new file renamed into its place), and on
  // failure names the first result line and the result file on standard
  // error. Answers the exit code: written, not compiled, or an unknown game
  // type (nothing is compiled).
  int Run_Batch(const std::string& map_path, const std::string& game_type);
  // Where the result file of a command-line run goes.
  std::string Get_Result_Path() const;

  // ---- The drawing ----
  void Clear_Map_Drawing();
  void Refresh_Map_Drawing();
  struct TDrawn_System {
    std::int32_t X = 0, Y = 0, Link_Count = 0;
    std::array<std::int32_t, Drawn_Link_Maximum + 1> Links{};  // 1-based
  };
  // 1-based: index 0 unused.
  const std::vector<TDrawn_System>& Get_Drawn_Systems() const { return m_drawn; }
  std::int32_t Get_Drawn_System_Count() const {
    return m_drawn.empty() ? 0 : static_cast<std::int32_t>(m_drawn.size()) - 1;
  }

  const std::string& Get_Program_Folder() const { return m_program_folder; }

 private:
  void m_Status(const std::string& text);
  // The folder compiled maps and results go to, ending in "\".
  std::string m_Output_Folder() const;

  std::string m_program_folder;
  TLines m_game_type_names, m_game_type_folders, m_combo_names;
  int m_default_index = -1;
  std::vector<TDrawn_System> m_drawn;
};

// The error list's lines as the window and the result file show them: the
// title, a rule, the map's path, an empty line, then the lines.
TMap_Compiler::TLines Map_Error_Report(const std::string& title, const std::string& path,
                                       const TMap_Compiler::TLines& lines);

// The program's folder as a game path ending in "\".
std::string Map_Program_Folder();
