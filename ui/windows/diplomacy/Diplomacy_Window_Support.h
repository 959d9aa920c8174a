// What the alliance and empires windows share: the viewing empire and its
// stored view, their frame and view buttons, the type picture sheets they
// hold, their detail lists, row backdrops, child windows and text pen.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "empire/Empire_Options.h"
#include "ui/toolkit/Display_Class.h"

class TDC_Dlg_Base_Main_Map;
class TDC_List;
class TEmpire;
class TLog_Entry;
class TXDirectDrawBasicSurface;
class TXDirectX;

// The empire whose view is current.
TEmpire* Diplomacy_Viewer();
// The view 1..5 the viewer keeps in that option; 1 when there is none.
std::uint8_t Diplomacy_View(std::uint8_t TEmpire_Options::*setting);

// The planet type and atmosphere picture sheets, held while a window is open.
void Diplomacy_Load_Type_Pictures();
void Diplomacy_Free_Type_Pictures();

// The frame of a diplomacy window: its title (entry 1 of its strings
// section), background, Close button (entry 2) and the help of its title bar,
// Close button, map and map button.
struct TDiplomacy_Frame {
  int Section;
  std::string Background;
  const char* Prefix;
  int Help_Group, Close_Help, Map_Help;
};
void Diplomacy_Setup_Frame(TDC_Dlg_Base_Main_Map& window, const TDiplomacy_Frame& frame);
// Hides panel buttons 1 to 7 and sets up the five view buttons from the first
// on (captions entries 3 to 7, help entries from the first), the viewer's
// view checked.
void Diplomacy_Setup_View_Buttons(TDC_Dlg_Base_Main_Map& window, const TDiplomacy_Frame& frame,
                                  std::int32_t first_button, int first_help, std::uint8_t view);

// Makes the list a transparent child of the window with that help entry.
template <class TList>
std::unique_ptr<TList> Diplomacy_Add_List(TDisplay_Class& window, std::unique_ptr<TList> list,
                                          int help_group, int help) {
  list->f_transparent = true;
  list->Set_Help_Info(1, help_group, help, std::string(), 0);
  window.Add_Child_Control(list.get());
  return list;
}

// Darkens every second row but the one under the mouse.
void Diplomacy_Row_Backdrop(const TDC_List& list, std::int32_t n, std::int32_t x, std::int32_t y);
// A log entry's links: Accept (read), and Decline (answer) while unanswered.
std::uint8_t Diplomacy_Entry_Flags(const TLog_Entry& entry);
// Shows the child centred and modal above the window, which hides behind it.
void Diplomacy_Open_Child(TDisplay_Class& window, TDisplay_Class& child, const char* name);

// Draws texts on the render target and gives its context back.
class TDiplomacy_Pen {
 public:
  TDiplomacy_Pen(TXDirectX& direct_x, int font);
  ~TDiplomacy_Pen();
  TDiplomacy_Pen(const TDiplomacy_Pen&) = delete;
  TDiplomacy_Pen& operator=(const TDiplomacy_Pen&) = delete;

  void Font(int font);
  void Colour(std::uint32_t colour);
  std::int32_t Width(const std::string& text);
  void Text(std::int32_t x, std::int32_t y, const std::string& text);
  void Right(std::int32_t right, std::int32_t y, const std::string& text);

 private:
  TXDirectDrawBasicSurface& m_canvas;
};
