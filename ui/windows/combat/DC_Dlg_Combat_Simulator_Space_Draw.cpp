// The space combat simulator's drawing: the statistics and the items of its
// two lists.
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "empire/Alliance.h"
#include "empire/CargoItemList.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/SpaceLst.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"
#include "media/XDX_Surfaces.h"
#include "ui/windows/combat/DC_Dlg_Combat_Simulator_Space.h"

namespace {

// The numbers pick fonts by index: headings and owner names use 7, item names 5, statistic labels
// and the size line of a unit group 30, statistic values 32.
constexpr int Simulator_Label_Font = 30, Simulator_Value_Font = 32, Simulator_Heading_Font = 7,
              Simulator_Name_Font = 5;
constexpr std::uint32_t Simulator_White = 0x00FFFFFF;
constexpr std::int32_t Simulator_Value_Right = 306;

// Draws on the framework's render target and gives its context back.
class TSimulator_Pen {
 public:
  // Borrows the render target by reference, so a pen must not outlive the surface. Used as a
  // temporary, as in TSimulator_Pen(*f_direct_x).Text(...), it is destroyed at the end of that
  // statement and releases the handle right after the text is drawn.
  explicit TSimulator_Pen(TXDirectX& direct_x) : m_canvas(direct_x.RenderTarget()) {}
  ~TSimulator_Pen() { m_canvas.ReleaseHandle(); }
  // A copy would release the same handle a second time when it is destroyed, so pens can't be
  // copied.
  TSimulator_Pen(const TSimulator_Pen&) = delete;
  TSimulator_Pen& operator=(const TSimulator_Pen&) = delete;

  void Text(int font, std::uint32_t colour, std::int32_t x, std::int32_t y,
            const std::string& text) {
    // Returns before the canvas is touched, so callers may pass a name that was not found without
    // testing it first.
    if (text.empty()) return;
    Fonts_Set_Main_Font(&m_canvas, font);
    Fonts_Set_Color(&m_canvas, colour);
    Fonts_Draw_Text(&m_canvas, x, y, text);
  }

 private:
  TXDirectDrawBasicSurface& m_canvas;
};

std::uint32_t Name_Colour(bool selected) {
  return selected ? TDisplay_Object::Setting_Color_38() : Simulator_White;
}

// Turns an item's key into the object it names. A key that is no number becomes 0, and ids of 0 or
// less are not looked up, so callers get null and must test for it. The object still belongs to
// Space_Object_List.
const TSpace_Object* Drawn_Object(const std::string& key) {
  const std::int32_t id = Try_Text_To_Int(key).value_or(0);
  return Space_Object_List && id > 0 ? Space_Object_List->Get_Object_By_ID(id) : nullptr;
}

// The design whose ship-set picture stands for a ship or a unit group: the
// ship's own, the group's first unit's.
const TVehicle_Design* Drawn_Design(const TSpace_Object& object) {
  // A unit group has its design in its cargo, not in its own design id. Without cargo the result
  // is null, as it is when the design list is absent, and the caller then leaves out the picture.
  if (object.Get_Kind() == Space_Object_Kind::Unit_Group)
    return object.Get_Cargo() ? object.Get_Cargo()->Get_First_Unit_Design() : nullptr;
  return Vehicle_Design_List ? Vehicle_Design_List->Get_Design_By_Id(object.Get_Design_Id())
                             : nullptr;
}

}  // namespace

void TDC_Dlg_Combat_Simulator_Space::Draw_Contents() {
  for (int n = 1; n <= Statistic_Count; ++n) {
    // Rows are 12 apart, but the last one drops a further 12 to stand apart from the others: row 1
    // is at f_top + 43, row 7 at f_top + 115 and row 8 at f_top + 139 instead of f_top + 127.
    const std::int32_t y = f_top + 43 + 12 * (n - 1) + (n == Statistic_Count ? 12 : 0);
    Set_Text_Font(Simulator_Label_Font);
    Set_Text_Color(Simulator_White);
    Add_Text_To_Draw(f_left + 26, y, Statistic(n).Label);
    Add_Text_To_Draw_Right(Simulator_Value_Font, f_left + Simulator_Value_Right, y,
                           Statistic(n).Text);
  }
}

// The sign of value chooses the owner: -3 means alliance 3, while 3 means empire 3. Zero, which is
// also what an unreadable key gives, takes the empire branch. The picture call does not depend on
// the record being found; only the name stays empty then.
void TDC_Dlg_Combat_Simulator_Space::m_draw_owner(std::int32_t x, std::int32_t y,
                                                  std::int32_t value) {
  std::string name;
  if (value < 0) {
    const TAlliance_Obj* alliance = Alliance_List ? Alliance_List->Get_Alliance(-value) : nullptr;
    if (alliance) name = alliance->Get_Name();
    if (Display_Object) Display_Object->Draw_Alliance_Main_Bitmap(x + 4, y, -value, 2, false);
  } else {
    const TEmpire* empire = Empire_List ? Empire_List->Get_Empire(value) : nullptr;
    if (empire) name = empire->Get_Empire_Full_Name();
    if (Display_Object) Display_Object->Draw_Empire_Main_Bitmap(x + 4, y, value, 2, false);
  }
  TSimulator_Pen(*f_direct_x).Text(Simulator_Heading_Font, Simulator_White, x + 54, y, name);
}

// Each item carries its kind as a number in text and its subject in key, whose meaning depends on
// the kind: heading words, an owner value, a design id or an object id. Text "3" with key "57"
// draws design 57, and text "4" with the same key draws object 57. Text that is no number gives
// kind 0, which matches no branch and draws nothing.
void TDC_Dlg_Combat_Simulator_Space::m_draw_design_item(std::int32_t x, std::int32_t y,
                                                        bool selected, const std::string& text,
                                                        const std::string& key) {
  if (!f_direct_x) return;
  const int kind = Try_Text_To_Int(text).value_or(0);
  if (kind == Label_Item) {
    TSimulator_Pen(*f_direct_x).Text(Simulator_Heading_Font, Simulator_White, x + 8, y, key);
  } else if (kind == Owner_Item) {
    m_draw_owner(x, y, Try_Text_To_Int(key).value_or(0));
  } else if (kind == Vehicle_Item) {
    const std::int32_t id = Try_Text_To_Int(key).value_or(0);
    const TVehicle_Design* design =
        Vehicle_Design_List ? Vehicle_Design_List->Get_Design_By_Id(id) : nullptr;
    // A design that is no longer in the list leaves its row blank.
    if (!design) return;
    // The picture comes from the set of the empire that owns the design, which need not be the
    // empire under whose heading the item stands.
    if (Display_Object)
      Display_Object->Draw_Empire_Shipset_Picture(x + 12, y, std::uint16_t(design->Empire_Id),
                                                  design->Get_Picture_Number(), false, false);
    TSimulator_Pen(*f_direct_x)
        .Text(Simulator_Name_Font, Name_Colour(selected), x + 58, y + 8, design->Name);
  } else if (kind == Stellar_Item) {
    const TSpace_Object* object = Drawn_Object(key);
    if (!object) return;
    if (Display_Object)
      Display_Object->Draw_Planets_Picture(x + 12, y, object->Get_Picture_Number(), false, false);
    TSimulator_Pen(*f_direct_x)
        .Text(Simulator_Name_Font, Name_Colour(selected), x + 58, y + 8, object->Get_Name());
  }
}

void TDC_Dlg_Combat_Simulator_Space::m_draw_vehicle_item(std::int32_t x, std::int32_t y,
                                                         bool selected, const std::string& text,
                                                         const std::string& key) {
  if (!f_direct_x) return;
  const int kind = Try_Text_To_Int(text).value_or(0);
  if (kind == Label_Item) {
    TSimulator_Pen(*f_direct_x).Text(Simulator_Heading_Font, Simulator_White, x + 8, y, key);
    return;
  }
  if (kind == Owner_Item) {
    m_draw_owner(x, y, Try_Text_To_Int(key).value_or(0));
    return;
  }
  // Unlike the designs list, whatever is neither heading nor owner is taken as an object id here,
  // and the object's own kind decides how it is drawn.
  const TSpace_Object* object = Drawn_Object(key);
  if (!object) return;
  const std::uint8_t object_kind = object->Get_Kind();
  const bool group = object_kind == Space_Object_Kind::Unit_Group;
  const bool vehicle = group || object_kind == Space_Object_Kind::Ship;
  // A simulator empire has no ship set of its own: a vehicle shows its
  // design's picture from the design owner's set.
  if (Display_Object) {
    if (vehicle) {
      // Without a design the picture is skipped, but the name below is still drawn.
      if (const TVehicle_Design* design = Drawn_Design(*object))
        Display_Object->Draw_Empire_Shipset_Picture(x + 12, y, std::uint16_t(design->Empire_Id),
                                                    design->Get_Picture_Number(), false, false);
    } else {
      Display_Object->Draw_Planets_Picture(x + 12, y, object->Get_Picture_Number(), false, false);
    }
  }
  TSimulator_Pen pen(*f_direct_x);
  pen.Text(Simulator_Name_Font, Name_Colour(selected), x + 58, y + 8, object->Get_Name());
  // Only groups get a second line, 16 below the name and 4 further right, giving the size name of
  // their units.
  if (group)
    pen.Text(Simulator_Label_Font, Simulator_White, x + 62, y + 24,
             object->Get_Vehicle_Size_Name());
}
