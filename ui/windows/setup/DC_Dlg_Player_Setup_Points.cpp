// The player set-up's points pages: the racial traits bought with the racial
// points (a trait whose requirements no longer hold is dropped at once), the
// technology categories and levels bought with the starting research
// points, and the drawing of both pages.
#include <algorithm>

#include "core/GameStringUtilities.h"
#include "core/Global_Formats.h"
#include "empire/Empire.h"
#include "empire/Empire_Research.h"
#include "empire/Race.h"
#include "gamedata/Datafile_RacialTraits.h"
#include "gamedata/Datafile_TechArea.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"
#include "media/XDX_Surfaces.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "turn/GameOptions.h"
#include "ui/toolkit/DC_Image_List.h"
#include "ui/toolkit/DC_List.h"
#include "ui/toolkit/DC_Option_List.h"
#include "ui/windows/setup/DC_Dlg_Player_Setup.h"

namespace {

// Edits one race and one set of research levels, and keeps two lists, two point balances and the
// page drawing in step with them. A tick runs Traits_Changed, which rewrites the race's traits and
// then corrects the research levels, because traits decide which technology areas are allowed. A
// click on a technology row changes one level in Technology_Row_Clicked. Both paths run a
// count-only pass of the matching fill method and rebuild the list when the count differs from
// that of the last full fill. The drawing methods read the same fields and work out nothing that
// the handlers need.
constexpr std::int32_t Technology_Row_Height = 38;
// Offsets from a row's top left corner. The click test and the row drawing share them, so the
// clickable squares stay under the button pictures.
constexpr std::int32_t Lower_Button_X = 340, Raise_Button_X = 410, Level_Button_Y = 4,
                       Level_Button_Size = 26;
constexpr std::int32_t Points_Font = 5, Description_Font = 9, Points_Label_Font = 16;
// Room for an area's name before its cost.
constexpr std::int32_t Area_Name_Width = 200;

const std::string& Points_Text(int entry) {
  return Main_Strings_Text(Sec::DC_Dlg_Player_Setup, entry);
}

// The area's lowest level a player may choose.
std::int32_t Setup_Area_Minimum(const TTech_Area& area) {
  return area.Starting_Level;
}

// Takes a point relative to the row. Both edges count, so the lower button covers x 340 to 366 and
// y 4 to 30.
bool Setup_Inside_Level_Button(std::int32_t x, std::int32_t y, std::int32_t button_x) {
  return x >= button_x && x <= button_x + Level_Button_Size && y >= Level_Button_Y &&
         y <= Level_Button_Y + Level_Button_Size;
}

// Drops every chosen trait whose requirements no longer hold, again until
// none is dropped: a trait may rest on one that rests on another.
void Setup_Drop_Unsupported_Traits(TRace& race) {
  // If trait 2 rests on trait 5 and trait 5 has just lost its own support, the first pass leaves 2
  // and drops 5, the second drops 2 and the third finds nothing. The loop ends because a further
  // pass needs a trait dropped in the one before, and nothing here sets a trait again.
  for (bool dropped = true; dropped;) {
    dropped = false;
    for (std::int32_t n = 1; n <= race.Trait_Count(); ++n)
      if (race.Get_Trait(n) != 0 && !race.Trait_Allowed(n)) {
        race.Set_Trait(n, 0);
        dropped = true;
      }
  }
}

// The label strips of the pages: page, text, left, top.
struct TSetup_Label {
  std::int32_t Page, Text, Left, Top;
};
// Text is the entry in the window's section of the main strings. Left and Top are relative to the
// window; Draw_Contents adds f_left and f_top and picks the rows of the current page.
constexpr TSetup_Label Setup_Labels[] = {
    {1, 2, 32, 215},   {1, 3, 32, 239},  {1, 4, 32, 263},  {1, 5, 32, 287},  {1, 6, 32, 311},
    {1, 7, 32, 335},   {1, 8, 32, 359},  {1, 9, 32, 383},  {1, 10, 32, 408}, {1, 11, 28, 442},
    {1, 12, 372, 425}, {2, 13, 31, 212}, {2, 14, 31, 236}, {2, 15, 31, 260}, {2, 26, 27, 324},
    {2, 27, 612, 324}, {2, 28, 27, 499}, {3, 29, 298, 33}, {4, 30, 298, 33}, {5, 32, 498, 33},
    {5, 31, 298, 57},  {6, 34, 536, 23}, {6, 33, 308, 23}, {7, 40, 298, 33}, {7, 41, 298, 271},
    {7, 42, 298, 509},
};

}  // namespace

// Without Game_Options the answer is false, so the level buttons stay usable and the balance is
// worked out from zero starting points.
bool TDC_Dlg_Player_Setup::m_Gives_All_Techs() const {
  return Game_Options && Game_Options->Gives_All_Techs();
}

// ==== Racial traits ====

std::int32_t TDC_Dlg_Player_Setup::Fill_Traits_List(bool count_only) {
  // Read before the items are cleared and put back after the refill, so that the list does not
  // jump when a tick adds or removes rows.
  const std::int32_t top = f_traits_list->f_top_index;
  if (!count_only) f_traits_list->Clear_Items();
  std::int32_t count = 0;
  for (std::int32_t j = 1; j <= Racial_Trait_Count; ++j) {
    TRacial_Trait* trait = Get_Racial_Trait(j);
    // A trait the race may not take is left out altogether, which is why one tick can lengthen or
    // shorten the list.
    if (!trait || !f_race->Trait_Allowed(j)) continue;
    ++count;
    if (count_only) continue;
    // The trait's number is the option's key; Traits_Changed and Set_Trait_Checked find the trait
    // again through f_option_keys.
    f_traits_list->Add_Option(trait->Name, j, f_race->Get_Trait(j) != 0);
    f_traits_list->Add_Column_Text(j, Real_To_Grouped_Text(trait->Cost), 426, 2);
    for (const std::string& line : Ability_Lines(trait->Abilities))
      f_traits_list->Add_Description(line);
    f_traits_list->Add_Description(std::string());
  }
  if (!count_only) {
    // Stored by a full fill only, so it stays the count behind the rows on screen, which
    // Traits_Changed compares with a fresh count.
    f_available_traits = count;
    f_traits_list->Set_Top_Index(top);
  }
  return count;
}

void TDC_Dlg_Player_Setup::Traits_Changed(const std::string& list_name) {
  if (list_name != Traits_List_Name) return;
  // The race's traits are rebuilt from the ticks instead of being changed one by one, so an
  // unticked trait needs no handling of its own.
  f_race->Clear_Traits();
  // Options count from 1, so slot 0 is passed over, and a key of 0 or less names no trait.
  for (std::size_t i = 1; i < f_traits_list->f_option_keys.size(); ++i)
    if (f_traits_list->f_option_keys[i] > 0 && f_traits_list->f_states[i] != 0)
      f_race->Set_Trait(f_traits_list->f_option_keys[i], 1);
  // Has to wait until all ticks are copied: a trait may rest on one further down the list, and an
  // earlier test would drop it wrongly.
  Setup_Drop_Unsupported_Traits(*f_race);
  // Worked out after the drop, so a dropped trait costs nothing: 2000 points with traits for 500
  // and 300 leave 1200, or 1500 once the second is dropped.
  f_racial_points_left =
      (Game_Options ? Game_Options->Get_Racial_Points() : 0) - f_race->Get_Traits_Cost();
  TEmpire_Research& research = f_empire->Get_Research();
  // The order matters: levels the new traits forbid go first, then the starting levels are put in,
  // and the balance is taken from the result.
  research.Remove_Disallowed_Levels(f_race.get());
  research.Apply_Starting_Levels(1, f_race.get());
  Update_Research_Points_Left();
  if (Fill_Traits_List(true) != f_available_traits) Fill_Traits_List(false);
}

// Goes through the list's own state and Traits_Changed, so a trait set from code gets the same
// checks as one ticked by the player. A trait that is not listed is left as it is.
void TDC_Dlg_Player_Setup::Set_Trait_Checked(std::int32_t trait, bool checked) {
  for (std::size_t i = 1; i < f_traits_list->f_option_keys.size(); ++i)
    if (f_traits_list->f_option_keys[i] == trait) {
      f_traits_list->f_states[i] = checked ? 1 : 0;
      // Traits_Changed may refill the list and so change f_option_keys, the vector this loop
      // walks; the return keeps the loop from going on over it.
      Traits_Changed(Traits_List_Name);
      return;
    }
}

// ==== Technology ====

void TDC_Dlg_Player_Setup::Update_Research_Points_Left() {
  if (m_Gives_All_Techs()) {
    f_research_points_left = 0;
    return;
  }
  const TEmpire_Research& research = f_empire->Get_Research();
  // The current cost includes the levels the race starts with, so their cost is added back and the
  // player does not pay for them. With 1000 points, starting levels worth 200 and current levels
  // worth 500, 700 are left.
  f_research_points_left = (Game_Options ? Game_Options->Get_Starting_Tech_Points() : 0) +
                           research.Get_Starting_Tech_Cost(f_race.get()) -
                           research.Get_Current_Tech_Cost();
}

void TDC_Dlg_Player_Setup::Build_Technology_Categories() {
  f_categories.clear();
  auto add = [this](const std::string& name) {
    // The search keeps f_categories sorted without regard to case. A group that differs from a
    // listed one only in case is not added again, so the first spelling met stays.
    auto at = std::lower_bound(
        f_categories.begin(), f_categories.end(), name,
        [](const std::string& a, const std::string& b) { return Compare_Text_No_Case(a, b) < 0; });
    if (at == f_categories.end() || Compare_Text_No_Case(*at, name) != 0)
      f_categories.insert(at, name);
  };
  const TEmpire_Research& research = f_empire->Get_Research();
  for (std::int32_t i = 1; i <= Tech_Area_Count; ++i)
    if (const TTech_Area* area = Get_Tech_Area(i);
        area && research.Is_Area_Allowed(i, f_race.get()))
      add(area->Group);
  // This entry stands for all areas. It is sorted in among the groups, so its button is not fixed
  // and has to be looked up below: in third place, n = 2, it is button 12.
  add(Points_Text(1));
  f_all_button = First_Category_Button;
  for (std::size_t n = 0; n < f_categories.size(); ++n)
    if (Compare_Text_No_Case(f_categories[n], Points_Text(1)) == 0)
      f_all_button = First_Category_Button + std::int32_t(n);
}

void TDC_Dlg_Player_Setup::m_Setup_Category_Buttons() {
  // Buttons 10 to 20 show the first eleven categories.
  for (std::size_t n = 0; n < f_categories.size(); ++n) {
    const std::int32_t button = First_Category_Button + std::int32_t(n);
    // Categories past the last button stay in f_categories without a button of their own; their
    // areas can still be reached through the unfiltered list.
    if (button > Last_Category_Button) break;
    Setup_Panel_Button(button, true, f_categories[n], 5, 2,
                       Compare_Text_No_Case(f_categories[n], Points_Text(1)) == 0);
  }
}

// Counts the allowed areas and, unless count_only is set, lists those of the button's category.
// Even a count-only pass changes the research: it clears the level of an area that is no longer
// allowed.
std::int32_t TDC_Dlg_Player_Setup::Fill_Technology_List(std::int32_t button, bool count_only) {
  const std::int32_t top = f_technology_list->f_top_index;
  if (!count_only) f_technology_list->Clear_Items();
  // A number below the first category button, such as 0, means no category was chosen and falls
  // back to the unfiltered list.
  if (button < First_Category_Button) button = f_all_button;
  const std::size_t position = std::size_t(button - First_Category_Button);
  // Button 13 gives position 3, the fourth category. A position past the end of f_categories shows
  // all areas instead of reading outside the vector.
  const bool filtered = button != f_all_button && position < f_categories.size();
  TEmpire_Research& research = f_empire->Get_Research();
  std::int32_t count = 0;
  for (std::int32_t j = 1; j <= Tech_Area_Count; ++j) {
    const TTech_Area* area = Get_Tech_Area(j);
    if (!area) continue;
    if (research.Is_Area_Allowed(j, f_race.get())) {
      // Counted before the category filter, so the total can be compared with f_available_areas
      // whichever category is shown.
      ++count;
      // The key is the area's number as text, which the row's click and draw handlers turn back
      // into a number.
      if (!count_only && (!filtered || area->Group == f_categories[position]))
        f_technology_list->Add_Item(area->Name, std::to_string(j), Technology_Row_Height);
    } else if (research.Get_Tech_Level(j) != 0) {
      research.Clear_Area_Level(j, f_race.get());
    }
  }
  if (!count_only) {
    f_available_areas = count;
    // Keeps the button after the fallback above, so a later refill shows the same category.
    f_category_button = button;
    f_technology_list->Set_Top_Index(top);
  }
  return count;
}

// Serves both the drawing and the click test, so a button drawn as disabled also ignores clicks.
bool TDC_Dlg_Player_Setup::Level_Button_Disabled(std::int32_t area_number, bool raise) const {
  const TTech_Area* area = Get_Tech_Area(area_number);
  if (!area || m_Gives_All_Techs()) return true;
  const std::int32_t level = f_empire->Get_Research().Get_Tech_Level(area_number);
  // With a starting level of 1 and a highest level of 5, lowering stops at 1 and raising at 5. The
  // test against 0 holds even for a negative starting level: 0 less 1 would become 65535 in the
  // caller's 16-bit cast.
  return raise ? level >= area->Highest_Level : level <= Setup_Area_Minimum(*area) || level <= 0;
}

void TDC_Dlg_Player_Setup::Technology_Row_Clicked(std::int32_t x, std::int32_t y,
                                                  const std::string& key) {
  // Area numbers start at 1, so a key that is not a number becomes 0, which belongs to no area.
  const std::int32_t number = Try_Text_To_Int(key).value_or(0);
  if (!Get_Tech_Area(number)) return;
  TEmpire_Research& research = f_empire->Get_Research();
  const std::int32_t level = research.Get_Tech_Level(number);
  bool changed = false;
  if (!Level_Button_Disabled(number, false) && Setup_Inside_Level_Button(x, y, Lower_Button_X)) {
    research.Set_Tech_Level(number, std::uint16_t(level - 1), f_race.get());
    changed = true;
  } else if (!Level_Button_Disabled(number, true) &&
             Setup_Inside_Level_Button(x, y, Raise_Button_X)) {
    research.Set_Tech_Level(number, std::uint16_t(level + 1), f_race.get());
    changed = true;
  }
  if (!changed) return;
  // A new level can open or close other areas, and this pass also clears the levels of closed
  // ones. If the count moved, starting levels are applied and the categories rebuilt before the
  // list, because the filter reads f_categories.
  if (Fill_Technology_List(f_category_button, true) != f_available_areas) {
    research.Apply_Starting_Levels(1, f_race.get());
    Build_Technology_Categories();
    Fill_Technology_List(f_category_button, false);
  }
  // Comes last, so that levels cleared or added by the steps above are in the balance.
  Update_Research_Points_Left();
}

// ==== Drawing ====

void TDC_Dlg_Player_Setup::Draw_Technology_Row(std::int32_t x, std::int32_t y,
                                               const std::string& key) {
  const std::int32_t number = Try_Text_To_Int(key).value_or(0);
  const TTech_Area* area = Get_Tech_Area(number);
  if (!area) return;
  const std::int32_t level = f_empire->Get_Research().Get_Tech_Level(number);
  if (Display_Object) {
    Display_Object->Draw_Tech_Areas_Picture(x + 1, y + 1, area->Picture_Number);
    Display_Object->Draw_Button_Image(x + Lower_Button_X, y + Level_Button_Y,
                                      Level_Button_Disabled(number, false), false, false, 5, 5);
    Display_Object->Draw_Button_Image(x + Raise_Button_X, y + Level_Button_Y,
                                      Level_Button_Disabled(number, true), false, false, 5, 4);
  }
  Set_Text_Font(Points_Font);
  // Set before the texts are added, so the name, cost and level of an area at its highest level
  // are grey.
  if (level >= area->Highest_Level) Set_Text_Color(0x808080);
  std::string name = area->Name;
  if (f_direct_x) {
    // The name is measured in the font it is drawn with. It starts at 42 and may take 200 pixels,
    // so it ends by 242 and leaves room for the cost, which is right-aligned at 310. The handle is
    // released once the measuring is done.
    TXDirectDrawBasicSurface& canvas = f_direct_x->RenderTarget();
    Fonts_Set_Main_Font(&canvas, Points_Font);
    name = Fonts_Ellipsize_Text_To_Width(&canvas, Area_Name_Width, name);
    canvas.ReleaseHandle();
  }
  Add_Text_To_Draw(x + 42, y + 8, name);
  // Shows the price of the next step, not of the level held: at level 3 it is the cost of level 4.
  Add_Text_To_Draw_Right(
      Points_Font, x + 310, y + 8,
      Real_To_Grouped_Text(f_empire->Get_Research().Get_Level_Cost(number, level + 1)));
  Add_Text_To_Draw_Right(Points_Font, x + 400, y + 8, std::to_string(level));
}

void TDC_Dlg_Player_Setup::Draw_Contents() {
  Set_Text_Font(Points_Label_Font);
  for (const TSetup_Label& label : Setup_Labels)
    if (label.Page == f_page)
      Add_Text_To_Draw(f_left + label.Left, f_top + label.Top, Points_Text(label.Text));
  if (f_page == 6) {
    // 310 and 400 are the right edges Draw_Technology_Row uses for the cost and the level, so
    // these headings line up with their columns.
    Add_Text_To_Draw_Right(Points_Font, f_left + 305 + 310, f_top + 102, Points_Text(39));
    Add_Text_To_Draw_Right(Points_Font, f_left + 305 + 400, f_top + 102, Points_Text(38));
  }
  if (Display_Object) {
    // List indexes count from 1, so the logo is at index less one; the range test also covers an
    // index of 0.
    const std::int32_t logo = f_logo_list->Get_Selected_Index();
    if (f_page == 1 && logo >= 1 && logo <= std::int32_t(f_logos.size()) &&
        f_logos[std::size_t(logo - 1)].Surface)
      Display_Object->Draw_Surface_Stretched(
          RECT{f_left + 27, f_top + 489, f_left + 119, f_top + 557},
          f_logos[std::size_t(logo - 1)].Surface->DDBS(), RECT{1, 1, 93, 69});
    // Places a picture by its middle: one 101 pixels wide with cx 454 starts at 404. The size is
    // cast to a signed number before it is halved and subtracted. An index out of range or a
    // choice without a surface draws nothing.
    auto centred = [this](const std::vector<TPlayer_Setup_Choice>& choices, std::int32_t n,
                          std::int32_t cx, std::int32_t cy) {
      if (n < 1 || n > std::int32_t(choices.size()) || !choices[std::size_t(n - 1)].Surface) return;
      const TXDirectDrawBasicSurface* picture = choices[std::size_t(n - 1)].Surface->DDBS();
      Display_Object->Draw_Surface(f_left + cx - std::int32_t(picture->Width()) / 2,
                                   f_top + cy - std::int32_t(picture->Height()) / 2, picture);
    };
    if (f_page == 1) centred(f_ship_styles, f_ship_style_list->Get_Selected_Index(), 454, 514);
    if (f_page == 2) centred(f_portraits, f_portrait_list->Get_Selected_Index(), 91, 413);
  }
  if (f_page == 5)
    Add_Text_To_Draw_Right(Points_Font, f_left + 765, f_top + 33,
                           Real_To_Grouped_Text(f_racial_points_left));
  if (f_page != 6) return;
  Add_Text_To_Draw_Right(Points_Font, f_left + 768, f_top + 23,
                         Real_To_Grouped_Text(f_research_points_left));
  // Only a hovered row, counted from 1, has details to show. With none, the method ends after the
  // labels and the balance.
  const std::int32_t hovered = f_technology_list->f_hover_index;
  const TTech_Area* area =
      hovered > 0
          ? Get_Tech_Area(Try_Text_To_Int(f_technology_list->Get_Item_Key(hovered)).value_or(0))
          : nullptr;
  if (!area) return;
  if (Display_Object)
    Display_Object->Draw_Tech_Areas_Picture(f_left + 305, f_top + 47, area->Picture_Number);
  Set_Text_Font(Points_Font);
  Add_Text_To_Draw(f_left + 345, f_top + 47, area->Name);
  Set_Text_Font(Description_Font);
  Add_Text_To_Draw_In_Rect(f_left + 345, f_top + 61, 418, 30, area->Description, 14);
}
