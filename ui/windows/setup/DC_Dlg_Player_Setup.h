// TDC_Dlg_Player_Setup: the full-screen window in which one player entry of
// the game set-up is created or changed over seven pages (the empire, the
// race, the government, the society, the racial traits, the starting
// technology levels and the descriptions). It works on copies of the
// entry's empire and race, so Cancel changes nothing; OK checks the entry
// and writes every page into the copies, which the opener takes over.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "media/XDX_DrawSurface.h"
#include "ui/toolkit/DC_Dlg_Base_Main.h"

class TAbilities_Inherent;
class TDC_EditText;
class TDC_Header_Bar;
class TDC_Image_List;
class TDC_List;
class TDC_MultiLine_EditText;
class TDC_Option_Outline_List;
class TDC_Selection_Outline_List;

// One picture choice of the logo, ship-style or race-portrait lists.
struct TPlayer_Setup_Choice {
  std::unique_ptr<TXDirectDrawSurface> Surface;
  std::string Picture_File;     // the picture's path
  std::string Surface_Name;     // the surface's name
  std::string Name;             // the empire folder; empty for a general flag
  bool General_Flag = false;    // logos of the general flags folders
  std::string Definition_File;  // ship styles: the empire definition file
};

class TDC_Dlg_Player_Setup : public TDC_Dlg_Base_Main {
 public:
  static constexpr const char* Window_Name = "Dlg Player Setup";
  static constexpr const char* Prefix = "TDC_Dlg_Player_Setup";
  static constexpr const char* Traits_List_Name = "TDC_Dlg_Player_Setup.Racial Traits List";
  static constexpr const char* Technology_List_Name = "TDC_Dlg_Player_Setup.Technology List";
  static constexpr std::int32_t OK_Result = 2, Cancel_Result = 1;
  static constexpr int Page_Count = 7;
  static constexpr std::int32_t First_Category_Button = 10, Last_Category_Button = 20;

  // The one-line edits, in the order of the controls table.
  enum TEdit : int {
    Empire_Name_Edit,
    Empire_Type_Edit,
    Emperor_Title_Edit,
    Emperor_Name_Edit,
    Password_Edit,
    Email_Edit,
    Design_Name_File_Edit,
    Minister_Style_Edit,
    Race_Name_Edit,
    Race_Plural_Edit,
    Physical_Type_Edit,
    Edit_Count
  };
  enum TDescription : int { Biology_Descr, Society_Descr, History_Descr, Description_Count };

  TDC_Dlg_Player_Setup(TXDirectX* direct_x, THost_Form* main_form);
  ~TDC_Dlg_Player_Setup() override;

  // Takes copies of the entry's empire and race (the race keeps its id).
  void Set_Up(bool editing, const TEmpire& empire, const TRace& race);
  // In a player's own lobby the computer may not play the entry.
  void Allow_Computer_Control(bool allowed);
  // The working empire and race, still owned by the window.
  void Get_Result(bool& editing, TEmpire*& empire, TRace*& race) const;

  void Show_Page(std::int32_t page);
  std::int32_t Get_Page() const { return f_page; }

  // ==== Hooks of the frame ====
  bool Load_Surfaces() override;
  void Draw_Contents() override;
  void Position_Contents() override;
  bool Validate_Input() override;
  bool Apply_Changes() override;
  void Apply_Help_Option(bool extra_controls) override;
  void Panel_Button_Clicked(std::int32_t number) override;
  void Load_Save_File_Chosen(const TLoad_Save_Result& result) override;
  void Enable_All_Controls(bool enable) override;

  // ==== Header bars and name choices ====
  void Header_Button_Clicked(const std::string& bar, std::int32_t button);
  void Selection_Chosen(const std::string& tag, const std::string& chosen, bool accepted);
  bool Computer_Toggle_On() const;

  // ==== Racial traits (page 5) ====
  std::int32_t Fill_Traits_List(bool count_only);
  void Traits_Changed(const std::string& list_name);
  // Chooses or unchooses trait j in the list as a click does.
  void Set_Trait_Checked(std::int32_t trait, bool checked);

  // ==== Technology (page 6) ====
  void Build_Technology_Categories();
  std::int32_t Fill_Technology_List(std::int32_t button, bool count_only);
  void Update_Research_Points_Left();
  // Whether the row's lower (false) or raise (true) button is disabled.
  bool Level_Button_Disabled(std::int32_t area, bool raise) const;
  void Draw_Technology_Row(std::int32_t x, std::int32_t y, const std::string& key);
  // x and y are relative to the list's left and the row's top.
  void Technology_Row_Clicked(std::int32_t x, std::int32_t y, const std::string& key);

  // ==== Writing the entry ====
  // Full scope writes every page; the partial scope stops after the
  // government and society.
  void Store_Entry(bool full_scope);

  // The descriptions of the abilities, their amounts filled in.
  static std::vector<std::string> Ability_Lines(TAbilities_Inherent& abilities);

  // ==== State ====
  bool f_editing = false;
  bool f_computer_allowed = true;
  std::unique_ptr<TEmpire> f_empire;
  std::unique_ptr<TRace> f_race;
  std::int32_t f_racial_points_left = 0;
  double f_research_points_left = 0;
  std::int32_t f_page = 1;
  std::vector<TPlayer_Setup_Choice> f_logos, f_ship_styles, f_portraits;  // choice n at n - 1
  std::vector<std::string> f_empire_folders;
  std::vector<std::string> f_description_lines;
  std::vector<std::string> f_categories;  // sorted, letter case ignored
  std::int32_t f_all_button = First_Category_Button;
  std::int32_t f_category_button = First_Category_Button;
  std::int32_t f_available_traits = 0, f_available_areas = 0;
  std::string f_last_message;  // the text of the last refusal shown

  // ==== Controls ====
  std::unique_ptr<TDC_Image_List> f_logo_list, f_ship_style_list, f_portrait_list,
      f_planet_type_list, f_atmosphere_list;
  std::array<std::unique_ptr<TDC_EditText>, Edit_Count> f_edits;
  std::array<std::unique_ptr<TDC_MultiLine_EditText>, Description_Count> f_descriptions;
  std::vector<std::unique_ptr<TDC_Header_Bar>> f_header_bars;  // in the order of the table
  std::unique_ptr<TDC_Selection_Outline_List> f_government_list, f_society_list;
  std::unique_ptr<TDC_Option_Outline_List> f_traits_list;
  std::unique_ptr<TDC_List> f_technology_list;

 private:
  void m_Create_Controls();
  void m_Create_Header_Bars();
  void m_Add_Child(TDisplay_Class& control, std::int32_t page);
  void m_Find_Choices();
  void m_Fill_Type_Lists();
  void m_Fill_Government_List();
  void m_Fill_Society_List();
  void m_Show_Entry();
  void m_Add_Page_Help(std::int32_t page);
  void m_Setup_Category_Buttons();
  bool m_Refuse(int text);
  void m_Store_Names();
  void m_Store_Pictures();
  void m_Store_Descriptions();
  void m_Random_Cell(TDC_Image_List& list, const std::vector<std::int32_t>& values);
  TDC_Header_Bar* m_Header_Bar(const std::string& name) const;
  void m_Draw_Image_Cell(const std::string& list, std::int32_t left, std::int32_t top,
                         std::int32_t width, std::int32_t height, std::int32_t value,
                         bool selected);
  bool m_Gives_All_Techs() const;

  std::vector<std::pair<TDisplay_Class*, std::int32_t>> m_paged;  // control, page
};
