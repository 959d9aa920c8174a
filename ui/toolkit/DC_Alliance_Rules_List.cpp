// The alliance rules and treaty lists: the lines each agreement adds, their
// measured explanations, and the drawing of each line kind on the canvas.
#include "ui/toolkit/DC_Alliance_Rules_List.h"

#include "core/GameStringUtilities.h"
#include "core/Path_Settings.h"
#include "empire/Alliance.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Politics_AllianceRules.h"
#include "empire/Politics_TreatyElements.h"
#include "media/Display_Fonts.h"
#include "media/XDX_DirectX.h"
#include "media/XDX_DrawSurface.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

namespace {

// Shows an alliance's rules or a treaty as list lines, and treaty proposals with their proposers.
// Each line is stored as a kind in its text and a rule or element number in its key, and the draw
// callback turns both back into numbers and draws that kind. The wording is read again from
// f_rules, f_treaty or the proposals at each draw, so the objects behind those plain pointers must
// live as long as their lines are shown. Explanations are measured when they are added, with the
// same line height of 14 that drawing uses.
std::string Agreement_Text(int section, int entry) {
  return Main_Strings ? Main_Strings->Get_Text(section, entry) : std::string();
}

// Draws on the back buffer's canvas in a main font; the device context is
// given back also when drawing fails.
template <typename Draw>
void Agreement_Draw(TXDirectX* direct_x, int font, Draw draw) {
  if (!direct_x) return;
  TXDirectDrawBasicSurface& target = direct_x->RenderTarget();
  try {
    Fonts_Set_Main_Font(&target, font);
    draw(target);
  } catch (...) {
  }
  target.ReleaseHandle();
}

}  // namespace

// ---- TDC_Alliance_Rules_List ----

TDC_Alliance_Rules_List::TDC_Alliance_Rules_List(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_List(direct_x, main_form) {
  // The lines are only there to be read, so neither a selection nor the mouse marks one.
  f_show_selection = false;
  f_hover_highlight = false;
  f_on_draw_item = [this](const std::string&, std::int32_t, std::int32_t left, std::int32_t top,
                          std::int32_t width, std::int32_t height, bool, const std::string& text,
                          const std::string& key, bool) {
    // A key that is not a number counts as 0 and the line is not drawn. This is why lines that
    // belong to no rule, such as the name, still carry the key "1".
    const std::int32_t number = Text_To_Int_Default(key, 0);
    if (number > 0) Draw_Rules_Line(Text_To_Int_Default(text, 0), number, left, top, width, height);
  };
  Clear_Items();
}

// Defined here because the header only declares TXDirectDrawSurface, and the unique_ptr needs the
// full type to delete it.
TDC_Alliance_Rules_List::~TDC_Alliance_Rules_List() = default;

void TDC_Alliance_Rules_List::Make_Flag_Surface() {
  // The old picture goes first, so rules without a flag, or a missing display, leave no surface of
  // an earlier alliance behind.
  f_srf_alliance_logo_bitmap.reset();
  if (!f_rules || f_rules->Flag_Picture.empty() || !Display_Object || !Path_Settings) return;
  Display_Object->Create_Surface(Path_Settings->Get_Flag_Picture(f_rules->Flag_Picture),
                                 f_srf_alliance_logo_bitmap, Flag_Surface_Name, 1);
}

void TDC_Alliance_Rules_List::Show_Rules(const TAlliance_Rules* rules) {
  Clear_List();
  f_rules = rules;
  if (!rules) {
    // Kind 7 is the line for nothing to show, used for missing rules and, at the end, for rules
    // that added no line.
    Add_Item("7", "1", 24);
    return;
  }
  if (!rules->Name.empty()) {
    Add_Item("1", "1", 24);
    Add_Item("2", "1", 18);
  }
  if (!rules->Flag_Picture.empty()) {
    Add_Item("3", "1", 24);
    Add_Item("4", "1", 34);
    Make_Flag_Surface();
  }
  for (int rule = 1; rule <= Alliance_Rule_Count; ++rule) {
    // Only a rule that is switched on gets lines: a heading of kind 5 and an explanation of kind
    // 6, both with the rule's number as key.
    if (!rules->Get_Rule(rule)) continue;
    const std::string number = Int_To_Text(rule);
    Add_Item("5", number, 24);
    const std::int32_t measured =
        Measure_Wrapped(Body_Font, rules->Get_Stored_Value_Text(rule), f_width - 20, 1000, 14);
    // The 4 extra pixels keep the explanation apart from the next heading; a measured height of 42
    // gives a line of 46.
    Add_Item("6", number, measured + 4);
  }
  if (f_item_count == 0) Add_Item("7", "1", 24);
}

bool TDC_Alliance_Rules_List::Load_Surfaces() {
  if (!TDC_List::Load_Surfaces()) return false;
  // The flag is built again from f_rules once the base list has its surfaces; with no rules set
  // this leaves it empty.
  Make_Flag_Surface();
  return true;
}

// Draws one line by its kind. Each text takes the canvas and gives it back on its own, so no line
// relies on the font or handle of another.
void TDC_Alliance_Rules_List::Draw_Rules_Line(std::int32_t kind, std::int32_t number,
                                              std::int32_t left, std::int32_t top,
                                              std::int32_t width, std::int32_t height) {
  const int section = Sec::DC_Base_Alliance_Rules_List;
  const auto text_at = [&](int font, std::int32_t x, const std::string& text) {
    Agreement_Draw(f_direct_x, font, [&](TCanvas& c) { Fonts_Draw_Text(&c, x, top, text); });
  };
  const auto wrapped = [&](const std::string& text) {
    Agreement_Draw(f_direct_x, Body_Font, [&](TCanvas& c) {
      Fonts_Draw_Wrapped_Text(&c, left + 12, top, width - 14, height, text, 14, false);
    });
  };
  switch (kind) {
    case 1:
      return text_at(Title_Font, left + 4, Agreement_Text(section, 1));
    case 2:
      return wrapped(f_rules ? f_rules->Name : std::string());
    case 3:
      return text_at(Title_Font, left + 4, Agreement_Text(section, 2));
    case 4:
      if (f_srf_alliance_logo_bitmap && Display_Object)
        Display_Object->Draw_Surface_Stretched(RECT{left + 12, top, left + 58, top + 34},
                                               f_srf_alliance_logo_bitmap->DDBS(),
                                               RECT{94, 1, 140, 35});
      return;
    case 5:
      return text_at(Title_Font, left + 4, Alliance_Rule_Name(number));
    case 6:
      return wrapped(f_rules ? f_rules->Get_Stored_Value_Text(number) : std::string());
    case 7:
      return text_at(Body_Font, left + 4, Agreement_Text(section, 3));
    default:
      return;
  }
}

// ---- TDC_Treaty_Elements_List ----

TDC_Treaty_Elements_List::TDC_Treaty_Elements_List(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_List(direct_x, main_form) {
  f_show_selection = false;
  f_hover_highlight = false;
  f_on_draw_item = [this](const std::string&, std::int32_t item, std::int32_t left,
                          std::int32_t top, std::int32_t width, std::int32_t height, bool,
                          const std::string& text, const std::string& key, bool) {
    // The item's position is passed on too, because a proposal line is found by its item and not
    // by its key, which is "1" for all of them.
    const std::int32_t number = Text_To_Int_Default(key, 0);
    if (number > 0)
      Draw_Treaty_Line(item, Text_To_Int_Default(text, 0), number, left, top, width, height);
  };
  // In the constructor this runs the class's own Clear_Items, which gives f_item_proposals its
  // entry 0.
  Clear_Items();
}

void TDC_Treaty_Elements_List::Clear_Items() {
  TDC_List::Clear_Items();
  f_treaty = nullptr;
  f_proposals.clear();
  // Items count from 1, so entry 0 is a placeholder that keeps item n at index n.
  f_item_proposals.assign(1, 0);
}

void TDC_Treaty_Elements_List::Show_Treaty(const TTreaty_Elements* treaty) {
  Clear_List();
  // Clear_Items sets f_treaty to null, so the new treaty is stored only after the clearing.
  f_treaty = treaty;
  if (treaty && !treaty->Name.empty()) {
    Add_Item("1", "1", 24);
    Add_Item("2", "1", 18);
  }
  // A null treaty skips the loop and ends with the kind 5 line below, as does one without a name
  // or elements.
  for (int n = 1; treaty && n <= Treaty_Element_Count; ++n) {
    if (!treaty->Get_Element(n)) continue;
    const std::string number = Int_To_Text(n);
    Add_Item("3", number, 24);
    // The 12 taken off the width is the indent that kind 4 lines are drawn with.
    const std::int32_t measured = Measure_Wrapped(Body_Font, treaty->Get_Element_Description(n),
                                                  Get_Item_Width() - 12, 1000, 14);
    Add_Item("4", number, measured + 4);
  }
  if (f_item_count == 0) Add_Item("5", "1", 24);
}

void TDC_Treaty_Elements_List::Add_Proposal(std::int32_t proposer_kind, std::int32_t proposer_id,
                                            const std::string& text, std::uint32_t colour,
                                            const TTreaty_Elements* treaty) {
  f_proposals.push_back(TProposal{proposer_kind, proposer_id, text, colour, treaty});
  Add_Item("6", "1", 34);
  // Lines added before without a proposal get 0 here. With four such lines on a cleared list, the
  // first proposal is item 5: the list grows to six entries, 1 to 4 stay 0 and entry 5 becomes 1.
  f_item_proposals.resize(static_cast<std::size_t>(f_item_count) + 1, 0);
  f_item_proposals[static_cast<std::size_t>(f_item_count)] =
      static_cast<std::int32_t>(f_proposals.size());
}

// Draws the proposer's picture at the left, the name beside it and the proposal's text at the
// right edge. A proposer kind other than 1 or 2 gets no picture and an empty name.
void TDC_Treaty_Elements_List::Draw_Proposal(const TProposal& proposal, std::int32_t left,
                                             std::int32_t top, std::int32_t width) {
  std::string name;
  if (proposal.Proposer_Kind == 1) {
    if (Display_Object)
      Display_Object->Draw_Empire_Main_Bitmap(left + 4, top, proposal.Proposer_Id, 2, false);
    const TEmpire* empire = Empire_List ? Empire_List->Get_Empire(proposal.Proposer_Id) : nullptr;
    if (empire) name = empire->Get_Empire_Full_Name();
  } else if (proposal.Proposer_Kind == 2) {
    if (Display_Object)
      Display_Object->Draw_Alliance_Main_Bitmap(left + 4, top, proposal.Proposer_Id, 2, false);
    const TAlliance_Obj* alliance =
        Alliance_List ? Alliance_List->Get_Alliance(proposal.Proposer_Id) : nullptr;
    if (alliance) name = alliance->Get_Name();
  }
  Agreement_Draw(f_direct_x, Body_Font, [&](TCanvas& c) {
    Fonts_Draw_Text(&c, left + 54, top, name);
    // The colour is set after the name is drawn, so it applies only to the text on the right.
    Fonts_Set_Color(&c, proposal.Color);
    // The text's own width is taken off so that it ends 4 pixels before the edge: with left 10,
    // width 200 and a text 40 wide it starts at 166.
    Fonts_Draw_Text(&c, left + width - 4 - Fonts_Text_Width(&c, proposal.Text), top, proposal.Text);
  });
}

void TDC_Treaty_Elements_List::Draw_Treaty_Line(std::int32_t item, std::int32_t kind,
                                                std::int32_t number, std::int32_t left,
                                                std::int32_t top, std::int32_t width,
                                                std::int32_t height) {
  // An item past the end of the list counts as no proposal; a negative one becomes a huge index in
  // the cast and ends the same way.
  const auto proposal = static_cast<std::size_t>(
      static_cast<std::size_t>(item) < f_item_proposals.size() ? f_item_proposals[std::size_t(item)]
                                                               : 0);
  // Drawing a proposal line also changes f_treaty, which then holds the treaty of the last
  // proposal line drawn.
  if (proposal > 0) f_treaty = f_proposals[proposal - 1].Treaty;
  const int section = Sec::DC_Base_Treaty_Elements_List;
  const auto text_at = [&](int font, std::int32_t x, const std::string& text) {
    Agreement_Draw(f_direct_x, font, [&](TCanvas& c) { Fonts_Draw_Text(&c, x, top, text); });
  };
  switch (kind) {
    case 1:
      return text_at(Title_Font, left + 4, Agreement_Text(section, 1));
    case 2:
      return text_at(Body_Font, left + 12, f_treaty ? f_treaty->Name : std::string());
    case 3:
      return text_at(Title_Font, left + 4, Treaty_Element_Name(number));
    case 4:
      Agreement_Draw(f_direct_x, Body_Font, [&](TCanvas& c) {
        Fonts_Draw_Wrapped_Text(&c, left + 12, top, width - 12, height,
                                f_treaty ? f_treaty->Get_Element_Description(number) : "", 14,
                                false);
      });
      return;
    case 5:
      return text_at(Body_Font, left + 4, Agreement_Text(section, 2));
    case 6:
      // Proposal numbers start at 1, so the test keeps 0 from becoming an index before the first
      // entry.
      if (proposal > 0) Draw_Proposal(f_proposals[proposal - 1], left, top, width);
      return;
    default:
      return;
  }
}
