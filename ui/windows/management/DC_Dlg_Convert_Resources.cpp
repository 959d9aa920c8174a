// The resource conversion dialog: the six pairs, the conversions built
// with the step, the step's arrows and the answer.
#include "ui/windows/management/DC_Dlg_Convert_Resources.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Formats.h"
#include "core/Global_Names.h"
#include "core/Path_Settings.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"
#include "media/XDX_DrawSurface.h"
#include "rules/Abilities_Galaxy.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "ui/toolkit/DC_Header_Bar.h"
#include "ui/toolkit/DC_List.h"

namespace {

constexpr std::uint16_t Conversion_Loss_Ability = 127;
constexpr std::int32_t Conversion_Row_Height = 20;
constexpr int Conversion_Item_Font = 5, Conversion_Step_Font = 32, Conversion_Step_Label = 28;

// The pair of each From key 1..6: from resource, to resource.
constexpr std::int32_t Conversion_Pairs[7][2] = {{0, 0}, {1, 2}, {1, 3}, {2, 1},
                                                 {2, 3}, {3, 1}, {3, 2}};

const std::string& Conversion_Text(int entry) {
  return Main_Strings_Text(Sec::DC_Dlg_Convert_Resources, entry);
}

// Gives the current player's own options, not a copy, so the destructor can write the step through
// the pointer. Returns null when there is no empire list or the current number is outside 1 to its
// count.
TEmpire_Options* Conversion_Options() {
  if (!Empire_List || Current_Empire_Number < 1 || Current_Empire_Number > Empire_List->Count())
    return nullptr;
  return &Empire_List->Get_Empire(Current_Empire_Number)->Get_Options();
}

// A key that is not a number becomes 0, which Convert_Clicked refuses as outside 1 to 6.
std::int32_t Conversion_Key(const std::string& key) {
  return Try_Text_To_Int(key).value_or(0);
}

}  // namespace

// Builds the controls, starts from the step kept in the player's options and ends with
// Position_Children, which gives the buttons the names their click handlers compare. The lists
// stay empty until Setup runs.
TDC_Dlg_Convert_Resources::TDC_Dlg_Convert_Resources(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Dlg_Base(direct_x, main_form, Width, Height, "TDC_Dlg_Convert_Resources_f_dds_Background",
                   true) {
  // Paired with the Free call in the destructor.
  if (Display_Object) Display_Object->Load_Buttons_Long_Blue_Bitmap();
  if (const TEmpire_Options* options = Conversion_Options())
    f_step = options->Convert_Resources_Value;
  Load_Background(Path_Settings ? Path_Settings->Get_Dlg_Transfer_Bitmap() : "");
  Set_Drag_Area(23, 0, 189, 26);
  f_title_centre_x = 116;
  Add_Help_Area_Region(1, 106, 1, std::string(), 0, 23, 0, 189, 26);
  Add_Help_Area_Region(1, 106, 6, std::string(), 0, 357, 669, 105, 26);
  f_ok_button = Make_Caption_Button(Sec::DC_Dlg_Convert_Resources, 1, 0);
  f_ok_button->Set_Help_Info(1, Help_Group, 7, std::string(), 0);
  f_cancel_button = Make_Caption_Button(Sec::DC_Dlg_Convert_Resources, 2, 0);
  f_cancel_button->Set_Help_Info(1, Help_Group, 8, std::string(), 0);
  f_convert_button = Make_Caption_Button(Sec::DC_Dlg_Convert_Resources, 3, 1);
  f_unconvert_button = Make_Caption_Button(Sec::DC_Dlg_Convert_Resources, 5, 1);
  // Both buttons share one handler, which tells them apart by the name it receives.
  for (TDC_Text_Button* button : {f_convert_button.get(), f_unconvert_button.get()}) {
    button->Set_Style(10);
    button->f_on_click = [this](const std::string& name, std::int32_t, std::uint8_t) {
      Convert_Clicked(name);
    };
  }
  f_convert_button->Set_Help_Info(1, Help_Group, 4, std::string(), 0);
  f_unconvert_button->Set_Help_Info(1, Help_Group, 6, std::string(), 0);
  // One pass makes both arrows; comparing the slot's address decides which image and help text the
  // button gets.
  for (auto* slot : {&f_minus_button, &f_plus_button}) {
    auto button = std::make_unique<TDC_Button>(direct_x, main_form);
    button->Set_Style(5);
    button->Set_Image_Index(slot == &f_minus_button ? 5 : 4);
    button->Set_Help_Info(1, Help_Group, slot == &f_minus_button ? 10 : 9, std::string(), 0);
    button->f_on_click = [this](const std::string& name, std::int32_t, std::uint8_t) {
      Arrow_Clicked(name);
    };
    button->Set_Visible(true);
    // The child list receives a plain pointer while the dialog's member takes ownership just
    // after. Moving the unique_ptr does not move the button, so the registered pointer stays
    // valid.
    Add_Child_Control(button.get());
    *slot = std::move(button);
  }
  f_from_header = m_make_header(From_Header_Name, 101, 8, 2, 30);
  f_to_header = m_make_header(To_Header_Name, 103, 10, 3, 413);
  f_from_list = m_make_list(From_List_Name, 2);
  f_to_list = m_make_list(To_List_Name, 3);
  Position_Children();
}

TDC_Dlg_Convert_Resources::~TDC_Dlg_Convert_Resources() {
  // Keeps the step for the next time the dialog opens, whether the player confirmed or cancelled.
  if (TEmpire_Options* options = Conversion_Options()) options->Convert_Resources_Value = f_step;
  if (Display_Object) Display_Object->Free_Buttons_Long_Blue_Bitmap();
}

// Makes a header with a single column as wide as the bar, 377 pixels. The x passed in must match
// the one in Position_Children, which sets the bounds again.
std::unique_ptr<TDC_Header_Bar> TDC_Dlg_Convert_Resources::m_make_header(const char* name,
                                                                         std::uint16_t icon,
                                                                         int caption, int help,
                                                                         std::int32_t x) {
  auto header = std::make_unique<TDC_Header_Bar>(f_direct_x, f_main_form);
  header->Set_Name_And_Bounds(name, f_left + x, f_top + 40, 377, 25);
  header->Add_Column(1, icon, Conversion_Text(caption), 377, true, false, 1, Help_Group, help,
                     std::string(), 0);
  header->Set_Visible(true);
  Add_Child_Control(header.get());
  return header;
}

std::unique_ptr<TDC_List> TDC_Dlg_Convert_Resources::m_make_list(const char* name, int help) {
  auto list = std::make_unique<TDC_List>(f_direct_x, f_main_form);
  // These bounds give the size but just a provisional place at the dialog's corner;
  // Position_Children puts the list under its header.
  list->Set_Name_And_Bounds(name, f_left, f_top, 370, 594);
  list->Set_Help_Info(1, Help_Group, help, std::string(), 0);
  list->f_transparent = true;
  // Each item is painted by Draw_Item. The callback holds the dialog's pointer, so the list must
  // not outlive the dialog, which owns it.
  list->f_on_draw_item = [this](const std::string&, std::int32_t, std::int32_t x, std::int32_t y,
                                std::int32_t, std::int32_t, bool highlighted,
                                const std::string& text, const std::string& key,
                                bool) { Draw_Item(text, key, highlighted, x, y); };
  list->Set_Visible(true);
  Add_Child_Control(list.get());
  return list;
}

// Takes the loss in percent off the amount and drops the fraction: 15 at a loss of 25 gives 15 *
// 75 / 100 = 11.25, so 11. The product is formed as a double because a large amount times 100
// would overflow 32 bits. A loss of 100 or more gives 0.
std::int32_t TDC_Dlg_Convert_Resources::Result_Of(std::int32_t amount, std::int32_t loss) {
  return std::int32_t(std::trunc(double(amount) * (100 - std::clamp(loss, 0, 100)) / 100));
}

// Must run before the player converts anything: it fixes the loss for the object, and results
// already stored are not worked out again. Without an object the loss is 0 and conversions are one
// to one.
void TDC_Dlg_Convert_Resources::Setup(std::int32_t object_id, const std::string& title) {
  f_object_id = object_id;
  Set_Dialog_Title(title);
  f_loss = 0;
  TSpace_Object* object =
      object_id > 0 && Space_Object_List ? Space_Object_List->Get_Object_By_ID(object_id) : nullptr;
  if (object && System_List) {
    TGalaxy_Abilities& galaxy = System_List->Get_Abilities();
    const std::uint16_t owner = object->Get_Owner_Empire();
    // The ability query below works on the source set here, so this call has to come first.
    galaxy.Set_Source(owner, object->System, object->Sector, Ability_Owner::Space_Object, object);
    f_loss = std::clamp(galaxy.Highest_Integer(owner, Conversion_Loss_Ability, 1, 0), 0, 100);
  }
  Fill_Lists();
}

// Splits the conversions into four parallel lists: index i in each belongs to the same conversion.
// Whatever the lists held before is discarded.
void TDC_Dlg_Convert_Resources::Get_Conversions(std::vector<std::int32_t>& from,
                                                std::vector<std::int32_t>& to,
                                                std::vector<std::int32_t>& amounts,
                                                std::vector<std::int32_t>& results) const {
  from.clear();
  to.clear();
  amounts.clear();
  results.clear();
  for (const TConversion& c : f_conversions) {
    from.push_back(c.From);
    to.push_back(c.To);
    amounts.push_back(c.Amount);
    results.push_back(c.Result);
  }
}

void TDC_Dlg_Convert_Resources::Fill_Lists() {
  // Read before the lists are cleared, so that the selection and the scroll position can be put
  // back after the rebuild.
  const std::int32_t from_selected = f_from_list->Get_Selected_Index(),
                     from_top = f_from_list->f_top_index,
                     to_selected = f_to_list->Get_Selected_Index(), to_top = f_to_list->f_top_index;
  f_from_list->Clear_Items();
  f_to_list->Clear_Items();
  // The key is the index into Conversion_Pairs, and key 1 shows text 13, key 6 text 18. The order
  // of these texts must therefore follow that of the pairs.
  for (int key = 1; key <= 6; ++key)
    f_from_list->Add_Item(Conversion_Text(12 + key), Int_To_Text(key), Conversion_Row_Height);
  // Items stand in the order of f_conversions and count from 1, which lets Convert_Clicked use the
  // selected index to find the conversion.
  for (std::size_t i = 0; i < f_conversions.size(); ++i) {
    const TConversion& c = f_conversions[i];
    f_to_list->Add_Item(Resource_Type_Name(c.From) + "(" + Int_To_Text(c.Amount) + ") -> " +
                            Resource_Type_Name(c.To) + "(" + Int_To_Text(c.Result) + ")",
                        Int_To_Text(std::int32_t(i + 1)), Conversion_Row_Height);
  }
  for (auto [list, selected, top] : {std::tuple{f_from_list.get(), from_selected, from_top},
                                     std::tuple{f_to_list.get(), to_selected, to_top}}) {
    // A removed conversion can leave the old index past the end: with the third of three selected
    // and then removed, the selection moves to 2.
    if (selected > 0) list->Set_Selected_Index(std::min(selected, list->Get_Item_Count()));
    if (top > 0) list->Set_Top_Index(top);
  }
}

// Converting adds one step to the chosen pair, and taking back removes one step from the selected
// conversion. Both end by rebuilding the lists; a missing selection or an unknown name returns
// with nothing changed.
void TDC_Dlg_Convert_Resources::Convert_Clicked(const std::string& name) {
  if (Compare_Text_No_Case(name, Convert_Button_Name) == 0) {
    const std::int32_t key = Conversion_Key(f_from_list->Get_Selected_Key());
    if (key < 1 || key > 6) return;
    const std::int32_t from = Conversion_Pairs[key][0], to = Conversion_Pairs[key][1];
    // Searches from the back, so that once a pair has several entries the newest one is the one
    // that grows.
    const auto last =
        std::find_if(f_conversions.rbegin(), f_conversions.rend(),
                     [&](const TConversion& c) { return c.From == from && c.To == to; });
    // The limit is tested before the step is added, so an entry at exactly Largest_Amount still
    // takes one more step; beyond it a new entry is started.
    if (last != f_conversions.rend() && last->Amount <= Largest_Amount) {
      last->Amount += f_step;
      // Worked out from the whole amount, not summed from single steps, so fractions are not lost
      // on each click: at a loss of 25 a step of 1 yields 0, but four of them make 4 and yield 3.
      last->Result = Result_Of(last->Amount, f_loss);
    } else {
      f_conversions.push_back({from, f_step, to, Result_Of(f_step, f_loss)});
    }
  } else if (Compare_Text_No_Case(name, Unconvert_Button_Name) == 0) {
    const std::int32_t n = f_to_list->Get_Selected_Index();
    if (n < 1 || n > std::int32_t(f_conversions.size())) return;
    TConversion& c = f_conversions[std::size_t(n - 1)];
    // Stops at zero when less than a step is left: 1500 with a step of 1000 goes to 500, then to
    // 0.
    c.Amount = c.Amount < f_step ? 0 : c.Amount - f_step;
    c.Result = Result_Of(c.Amount, f_loss);
    // An emptied conversion leaves the list. The reference c is no longer valid after the erase
    // and must not be used below it.
    if (c.Amount == 0) f_conversions.erase(f_conversions.begin() + (n - 1));
  } else {
    return;
  }
  Fill_Lists();
}

// Moves the step by a factor of ten between 1 and Largest_Step. A step that is not a power of ten
// matches no s and stays as it is.
void TDC_Dlg_Convert_Resources::Arrow_Clicked(const std::string& name) {
  if (Compare_Text_No_Case(name, Plus_Button_Name) == 0 && f_step < Largest_Step) {
    for (std::int32_t s = 1; s < Largest_Step; s *= 10)
      if (f_step == s) {
        f_step = s * 10;
        // Without this return the next s would equal the new step, and one click would run from 1
        // all the way to the largest step.
        return;
      }
  } else if (Compare_Text_No_Case(name, Minus_Button_Name) == 0 && f_step > 1) {
    for (std::int32_t s = 10; s <= Largest_Step; s *= 10)
      if (f_step == s) {
        f_step = s / 10;
        return;
      }
  }
}

// Records the answer in f_ok and marks the dialog for removal. Any other name leaves it open.
void TDC_Dlg_Convert_Resources::Button_Clicked(const std::string& name) {
  if (Compare_Text_No_Case(name, OK_Button_Name) == 0)
    f_ok = true;
  else if (Compare_Text_No_Case(name, Cancel_Button_Name) == 0)
    f_ok = false;
  else
    return;
  Set_Kill_Object(true);
}

bool TDC_Dlg_Convert_Resources::Handle_Key_Down(std::uint16_t& key, std::uint8_t) {
  // Virtual key codes: 27 is Escape, 38 and 107 are Up and the keypad's plus, 40 and 109 are Down
  // and the keypad's minus. Escape alone returns true; the step keys act and still return false.
  if (key == 27) {
    Button_Clicked(Cancel_Button_Name);
    return true;
  }
  if (key == 38 || key == 107) Arrow_Clicked(Plus_Button_Name);
  if (key == 40 || key == 109) Arrow_Clicked(Minus_Button_Name);
  return false;
}

void TDC_Dlg_Convert_Resources::Draw_Item(const std::string& text, const std::string& key,
                                          bool highlighted, std::int32_t x, std::int32_t y) {
  if (key.empty() || !f_direct_x) return;
  TXDirectDrawBasicSurface& canvas = f_direct_x->RenderTarget();
  Fonts_Set_Main_Font(&canvas, Conversion_Item_Font);
  if (highlighted) Fonts_Set_Color(&canvas, TDisplay_Object::Setting_Color_38());
  Fonts_Draw_Text(&canvas, x + 6, y, text);
  canvas.ReleaseHandle();
}

void TDC_Dlg_Convert_Resources::Draw_Texts(TXDirectDrawBasicSurface& canvas) {
  // The font has to be set before the text is measured. The text is centred on 410, between the
  // two arrows: one 80 pixels wide starts at 370.
  Fonts_Set_Main_Font(&canvas, Conversion_Step_Font);
  const std::string text = Main_Strings_Text(Sec::DC_Dlg_Transfer_Cargo, Conversion_Step_Label) +
                           " " + Real_To_Grouped_Text(f_step);
  Fonts_Draw_Text(&canvas, f_left + 410 - Fonts_Text_Width(&canvas, text) / 2, f_top + 674, text);
}

// Places everything relative to the dialog's corner, so it has to run again whenever f_left or
// f_top changes.
void TDC_Dlg_Convert_Resources::Position_Children() {
  const auto place = [this](TDisplay_Class* control, const char* name, std::int32_t x,
                            std::int32_t y) {
    // The cast gives null for a missing control as well as for one that is not a button, and both
    // are skipped.
    if (auto* button = dynamic_cast<TDC_Button*>(control))
      button->Set_Name_And_Position(name, f_left + x, f_top + y);
  };
  place(f_ok_button.get(), OK_Button_Name, 573, 722);
  place(f_cancel_button.get(), Cancel_Button_Name, 675, 722);
  place(f_convert_button.get(), Convert_Button_Name, 30, 668);
  place(f_unconvert_button.get(), Unconvert_Button_Name, 661, 668);
  place(f_minus_button.get(), Minus_Button_Name, 331, 669);
  place(f_plus_button.get(), Plus_Button_Name, 463, 669);
  if (f_from_header)
    f_from_header->Set_Name_And_Bounds(From_Header_Name, f_left + 30, f_top + 40, 377, 25);
  if (f_to_header)
    f_to_header->Set_Name_And_Bounds(To_Header_Name, f_left + 413, f_top + 40, 377, 25);
  // The header ends at 40 + 25 = 65, so a list at 68 starts 3 pixels below it and ends at 662,
  // just above the buttons at 668.
  if (f_from_list)
    f_from_list->Set_Name_And_Bounds(From_List_Name, f_left + 34, f_top + 68, 370, 594);
  if (f_to_list) f_to_list->Set_Name_And_Bounds(To_List_Name, f_left + 417, f_top + 68, 370, 594);
}
