// What the combat-piece top panels read of their piece, where each text
// stands, the emblem, the help regions, the click's report request and the
// vanished piece.
#include "ui/reports/DC_Report_Combatant_Top.h"

#include <algorithm>

#include "combat_model/CombatObj_GroundFacility.h"
#include "combat_model/CombatObj_GroundUnit.h"
#include "combat_model/CombatObj_Unit.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "core/GameStringUtilities.h"
#include "empire/CargoItem.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_MainFonts.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"
#include "media/XDX_DrawSurface.h"

namespace {

// Puts a combat piece's details on a report panel in two separate passes, reading and drawing.
// Set_Object stores the piece's id, rebuilds the help regions and loads the pictures; Read_Values
// then looks the piece up, copies its texts into f_piece_texts and measures the two that must fit
// their columns. Draw_Control works from those stored texts and does not look the piece up, so a
// panel whose piece has gone still shows what was read last. Since just the id is kept, each step
// that needs the piece finds it again through Combat_Top_Piece and has to cope with null. The
// space and ground panels share this code and differ through f_space.
constexpr int Combat_Top_Value_Font = TDC_Report_Top_Base::Value_Font;
constexpr int Combat_Top_Name_Font = TDC_Report_Top_Base::Name_Font;
// These fits equal the widths of the type and class boxes in Combat_Top_Regions (entries 3 and 4),
// so a box that is resized there needs its fit changed here.
constexpr std::int32_t Combat_Top_Type_Fit = 116, Combat_Top_Class_Fit = 112;
// Each row lies 24 below the top of its boxes in Combat_Top_Regions: 4 + 24 = 28, 48 + 24 = 72, 92
// + 24 = 116.
constexpr std::int32_t Combat_Top_Row_1 = 28, Combat_Top_Row_2 = 72, Combat_Top_Row_3 = 116;
constexpr std::int32_t Combat_Top_Wrap_Width = 128, Combat_Top_Wrap_Height = 64;
constexpr std::int32_t Combat_Top_Wrap_Line = 12, Combat_Top_Wrap_Bottom = 130;
constexpr std::uint32_t Combat_Top_White = 0xFFFFFF;

// Entry, left, top, width, height: the same in both panels.
struct TCombat_Top_Region {
  std::int32_t Entry, Left, Top, Width, Height;
};
// Positions are relative to the panel's corner. Entry 2 covers the portrait, and the others tile
// three rows 44 apart. The centres used in Text_Draws are the middles of these boxes, for example
// 254 + 112 / 2 = 310, so boxes and texts have to move together.
constexpr TCombat_Top_Region Combat_Top_Regions[] = {
    {2, 6, 6, 128, 128},    {3, 137, 4, 116, 43},   {4, 254, 4, 112, 43},  {5, 367, 4, 60, 43},
    {6, 428, 4, 59, 43},    {7, 137, 48, 116, 43},  {8, 254, 48, 112, 43}, {9, 367, 48, 120, 43},
    {10, 137, 92, 116, 43}, {11, 254, 92, 112, 43}, {12, 367, 92, 120, 43}};

// Gives null for an id below 1, and also while no combat list exists, which callers must expect at
// any time.
TCombat_Draw_Object* Combat_Top_Piece(std::int32_t id) {
  return Combat_Draw_Object_List && id > 0 ? Combat_Draw_Object_List->Get_Piece_By_Id(id) : nullptr;
}

// Both numbers lose their fraction by truncation, not rounding: 12.9 of 40.0 reads "12/40".
std::string Combat_Top_Pair(double left, double maximum) {
  return std::to_string(static_cast<std::int64_t>(left)) + "/" +
         std::to_string(static_cast<std::int64_t>(maximum));
}

// Fills the texts that depend on the game object behind the piece. Planets, comets and other kinds
// leave Remaining empty, and Text_Draws skips empty texts.
void Combat_Top_Object_Texts(const TCombat_Draw_Object& piece, const TSpace_Object& object,
                             TCombat_Piece_Top_Texts& t) {
  const std::uint8_t kind = object.Get_Kind();
  if (kind == Space_Object_Kind::Ship || kind == Space_Object_Kind::Unit_Group) {
    t.Type = object.Get_Design_Name();
    t.Class = object.Get_Vehicle_Size_Name();
    const std::int32_t most = object.Get_Movement_Maximum();
    // Movement left is capped at the maximum, so 7 left of 5 reads "5/5".
    t.Remaining = Combat_Top_Pair(std::min<std::int32_t>(most, object.Get_Movement_Left()), most);
  } else if (kind == Space_Object_Kind::Planet || kind == Space_Object_Kind::Comet) {
    t.Type = object.Get_Planet_Physical_Type_Name();
    t.Class = object.Get_Planet_Size_Name();
  } else {
    piece.Get_Type_Name(t.Type);
    piece.Get_Class_Name(t.Class);
  }
  // Structure comes from the piece, not from the game object, so it shows the state within the
  // combat.
  t.Structure = Combat_Top_Pair(piece.Get_Current_Structure(), piece.Get_Maximum_Structure());
  t.Cargo = object.Get_Unit_Space_Text();
}

// The pieces that stand for a carried unit or a ground piece: the game
// object they hold is their carrier or planet, not what they show.
bool Combat_Top_Carried(std::uint8_t type) {
  // The comparison relies on the numeric order of the kinds: whatever is numbered from Ground_Unit
  // upwards counts as carried, including a kind added there later.
  return type == Combat_Piece_Kind::Unit || type >= Combat_Piece_Kind::Ground_Unit;
}

// The cargo item a unit, ground unit or ground facility piece stands for.
const TCargo_Item* Combat_Top_Cargo_Item(const TCombat_Draw_Object& piece) {
  // The concrete class decides, not the type code. Null for other pieces sends Load_Piece_Pictures
  // on to the game object.
  if (const auto* unit = dynamic_cast<const TCombatObj_Unit*>(&piece)) return unit->Get_Item();
  if (const auto* ground = dynamic_cast<const TCombatObj_GroundUnit*>(&piece))
    return ground->Get_Cargo_Item();
  if (const auto* facility = dynamic_cast<const TCombatObj_GroundFacility*>(&piece))
    return facility->Get_Item();
  return nullptr;
}

// The colour a main font draws in by itself.
std::uint32_t Combat_Top_Font_Colour(int font) {
  return Main_Fonts ? Main_Fonts->Get_Font(font).Colour : 0;
}

// The texts on the back buffer's canvas.
class TCombat_Top_Screen_Canvas : public TCombat_Top_Canvas {
 public:
  explicit TCombat_Top_Screen_Canvas(TXDirectDrawBasicSurface& canvas) : m_canvas(canvas) {}
  void Draw_Text(std::int32_t left, std::int32_t top, const TCombat_Top_Draw& text) override {
    // The main font is chosen first, then height and colour are laid over it. A height of 0 means
    // the font's own height stays.
    Fonts_Set_Main_Font(&m_canvas, text.Font);
    if (text.Height != 0) Fonts_Set_Height(&m_canvas, text.Height);
    Fonts_Set_Color(&m_canvas, text.Colour);
    if (text.Wrapped)
      Fonts_Draw_Centered_Wrapped_Text(&m_canvas, left + text.X, top + text.Y,
                                       Combat_Top_Wrap_Width, Combat_Top_Wrap_Height, text.Text,
                                       Combat_Top_Wrap_Line, false);
    else
      Fonts_Draw_Text(&m_canvas, left + text.X, top + text.Y, text.Text);
  }

 private:
  TXDirectDrawBasicSurface& m_canvas;
};

}  // namespace

// Collects the texts in two steps: first those that are read the same way for each piece, then
// type, class and structure by what the piece stands for. Second_Cargo carries the supplies text.
// Carried pieces end up without Remaining and Cargo, which are set from a game object alone.
TCombat_Piece_Top_Texts Combat_Piece_Top_Texts(const TCombat_Draw_Object& piece) {
  TCombat_Piece_Top_Texts t;
  piece.Get_Name(t.Name);
  piece.Get_Heading_Text(t.Heading);
  piece.Get_Speed_Text(t.Speed);
  piece.Get_Shields_Text(t.Shields);
  piece.Get_Supplies_Text(t.Second_Cargo);
  piece.Get_Crew_Text(t.Crew);
  const std::uint8_t type = piece.Get_Type_Code();
  const TSpace_Object* object = piece.Get_Space_Object();
  // A carried piece may hold an object too, but that is its carrier or planet; without the second
  // test the panel would show the carrier's design and movement.
  if (object && !Combat_Top_Carried(type)) {
    Combat_Top_Object_Texts(piece, *object, t);
    return t;
  }
  piece.Get_Type_Name(t.Type);
  piece.Get_Class_Name(t.Class);
  if (type == Combat_Piece_Kind::Unit)
    t.Structure = Combat_Top_Pair(piece.Get_Current_Structure(), piece.Get_Maximum_Structure());
  else
    piece.Get_Hull_Text(t.Structure);
  return t;
}

TDC_Report_CombatPiece_Top::TDC_Report_CombatPiece_Top(TXDirectX* direct_x, THost_Form* main_form,
                                                       TReport_Top_Class what, bool space)
    : TDC_Report_Top_Base(direct_x, main_form, std::move(what)), f_space(space) {
  f_wrapped_name = true;
}

// The simulation flag matters to the space panel only; the ground panel shows its values and takes
// clicks whatever the flag says.
bool TDC_Report_CombatPiece_Top::Simulated() const {
  return f_space && Combat_Is_Simulation;
}

void TDC_Report_CombatPiece_Top::Add_Piece_Help_Regions() {
  const int group = f_space ? Space_Help_Group : Ground_Help_Group;
  for (const TCombat_Top_Region& r : Combat_Top_Regions)
    Add_Help_Area_Region(1, group, r.Entry, std::string(), 0, r.Left, r.Top, r.Width, r.Height);
}

// The cargo item wins over the game object, so a carried unit shows its own picture and not its
// carrier's. With neither, Load_Portrait gets an empty name.
void TDC_Report_CombatPiece_Top::Load_Piece_Pictures(const TCombat_Draw_Object& piece) {
  const TSpace_Object* object = piece.Get_Space_Object();
  std::string picture, zoom;
  if (const TCargo_Item* item = Combat_Top_Cargo_Item(piece)) {
    picture = item->Get_Picture_File(2);
    zoom = item->Get_Portrait_File(2);
  } else if (object && !Combat_Top_Carried(piece.Get_Type_Code())) {
    picture = object->Get_Picture_File(2);
    zoom = object->Get_Portrait_File(2);
  }
  Load_Portrait(picture);
  // The zoom region covers the same 128 x 128 square as the portrait and is added only if the file
  // exists. It carries the game object's id in space when there is one, otherwise the piece's id.
  if (!zoom.empty() && File_Exists(zoom))
    Add_Help_Area_Region(2, 0, 0, zoom, f_space && object ? object->Id : f_object_id, 6, 6, 128,
                         128);
}

// Points the panel at another piece. If the piece can't be found, the id, viewer and plain help
// regions are already the new ones, while pictures and texts remain those of the piece before.
void TDC_Report_CombatPiece_Top::Set_Object(std::uint16_t player, bool full_view,
                                            std::int32_t no_click, std::int32_t piece_id) {
  // Regions are added, not replaced, so the old ones, including the last piece's zoom region, must
  // go first.
  Clear_Help_Area_Regions();
  Add_Piece_Help_Regions();
  Set_Viewer(player, full_view);
  f_object_id = piece_id;
  f_no_click = no_click != 0;
  // Allows one new request for a reload; without this reset a miss on the last piece would silence
  // the request for this one.
  f_reload_requested = false;
  const TCombat_Draw_Object* piece = Combat_Top_Piece(piece_id);
  if (!piece) return;
  Load_Piece_Pictures(*piece);
  Update_Values();
}

// Returns true when the piece was read. On a miss it returns false once, as the sign that a reload
// is wanted, and true on later misses until Set_Object clears the flag. A space panel without a
// combat list gets true at once.
bool TDC_Report_CombatPiece_Top::Read_Values() {
  const TCombat_Draw_Object* piece = Combat_Top_Piece(f_object_id);
  if (!piece) {
    // The texts stay as last read; the sector list is asked once.
    const bool ask = !f_reload_requested && (Combat_Draw_Object_List || !f_space);
    f_reload_requested = true;
    return !ask;
  }
  Set_Owner(piece->Owner_Empire);
  f_system = piece->Get_System_Id();
  f_sector = piece->Get_Sector();
  f_piece_texts = Combat_Piece_Top_Texts(*piece);
  f_name = f_piece_texts.Name;
  Measure_Piece_Texts();
  return true;
}

// Must run after f_piece_texts is filled. The sizes are zeroed first, so an empty text or a
// missing device leaves 0 instead of the previous piece's values.
void TDC_Report_CombatPiece_Top::Measure_Piece_Texts() {
  f_type_height = f_type_width = f_class_height = f_class_width = 0;
  if (!f_direct_x) return;
  TXDirectDrawBasicSurface& canvas = f_direct_x->RenderTarget();
  const auto measure = [&canvas](const std::string& text, std::int32_t fit, std::int32_t& height,
                                 std::int32_t& width) {
    if (text.empty()) return;
    Fonts_Set_Main_Font(&canvas, Combat_Top_Value_Font);
    height = Fonts_Fit_Text_Width(&canvas, text, fit);
    // The width is taken after the fit and stored with the height, because width_of in Text_Draws
    // measures at the font's own height and would put a fitted text off centre.
    width = Fonts_Text_Width(&canvas, text);
  };
  measure(f_piece_texts.Type, Combat_Top_Type_Fit, f_type_height, f_type_width);
  measure(f_piece_texts.Class, Combat_Top_Class_Fit, f_class_height, f_class_width);
  canvas.ReleaseHandle();
}

// Gives 0 if the owner has no alliance, is the viewer, or shares the viewer's alliance. With owner
// alliance 3 and viewer alliance 1 the result is 3; with 3 and 3 it is 0, and the empire's emblem
// is drawn.
std::uint16_t TDC_Report_CombatPiece_Top::Foreign_Alliance() const {
  const bool foreign =
      f_owner_alliance != 0 && f_owner != f_viewing_player && f_owner_alliance != f_viewer_alliance;
  return foreign ? f_owner_alliance : 0;
}

// Builds the list of texts without drawing them, at positions relative to the panel's corner, so
// the same list serves f_text_canvas and the screen.
std::vector<TCombat_Top_Draw> TDC_Report_CombatPiece_Top::Text_Draws() const {
  std::vector<TCombat_Top_Draw> draws;
  const TCombat_Piece_Top_Texts& t = f_piece_texts;
  // The name is anchored at its bottom: a wrapped height of 24 starts it at 130 - 24 = 106, and
  // more lines grow upwards over the portrait.
  if (!f_name.empty())
    draws.push_back({Combat_Top_Name_Font, 0, Combat_Top_Font_Colour(Combat_Top_Name_Font), 6,
                     Combat_Top_Wrap_Bottom - f_wrapped_name_height, f_name, true});
  TXDirectDrawBasicSurface* canvas = f_direct_x ? &f_direct_x->RenderTarget() : nullptr;
  const auto width_of = [canvas](const std::string& text) {
    if (!canvas) return 0;
    Fonts_Set_Main_Font(canvas, Combat_Top_Value_Font);
    return Fonts_Text_Width(canvas, text);
  };
  // A negative width means "measure it here"; type and class pass their stored width instead. A
  // text 51 wide around 194 starts at 194 - 25 = 169.
  const auto centred = [&](const std::string& text, std::int32_t centre, std::int32_t row,
                           std::uint32_t colour, std::int32_t height = 0, std::int32_t width = -1) {
    if (text.empty()) return;
    if (width < 0) width = width_of(text);
    draws.push_back({Combat_Top_Value_Font, height, colour, centre - width / 2, row, text, false});
  };
  const std::uint32_t own = Combat_Top_Font_Colour(Combat_Top_Value_Font);
  centred(t.Type, 194, Combat_Top_Row_1, own, f_type_height, f_type_width);
  centred(t.Class, 310, Combat_Top_Row_1, own, f_class_height, f_class_width);
  centred(t.Heading, 397, Combat_Top_Row_1, own);
  centred(t.Speed, 458, Combat_Top_Row_1, own);
  // In a simulation the six values of the two lower rows are left out; they are still read, just
  // not drawn.
  if (!Simulated()) {
    centred(t.Remaining, 194, Combat_Top_Row_2, TDisplay_Object::Setting_Color(34));
    centred(t.Shields, 310, Combat_Top_Row_2, TDisplay_Object::Setting_Color(35));
    centred(t.Structure, 427, Combat_Top_Row_2, TDisplay_Object::Setting_Color(36));
    centred(t.Cargo, 194, Combat_Top_Row_3, TDisplay_Object::Setting_Color(32));
    centred(t.Second_Cargo, 310, Combat_Top_Row_3, TDisplay_Object::Setting_Color(33));
    centred(t.Crew, 427, Combat_Top_Row_3, Combat_Top_White);
  }
  if (canvas) canvas->ReleaseHandle();
  return draws;
}

// An alliance emblem takes the place of the empire's, and owner 0 gets none.
void TDC_Report_CombatPiece_Top::Draw_Piece_Emblem(std::int32_t x, std::int32_t y) const {
  if (const std::uint16_t alliance = Foreign_Alliance())
    Display_Object->Draw_Alliance_Main_Bitmap(x + 6, y + 6, alliance, 2, false);
  else if (f_owner != 0)
    Display_Object->Draw_Empire_Main_Bitmap(x + 6, y + 6, f_owner, 2, false);
}

// Paints from back to front: background, portrait stretched to 128 x 128, emblem on the portrait's
// corner, then texts.
void TDC_Report_CombatPiece_Top::Draw_Control() {
  if (!f_visible) return;
  const std::int32_t x = f_left, y = f_top;
  if (Display_Object) {
    if (f_background) Display_Object->Draw_Surface(x, y, f_background->DDBS());
    if (const TXDirectDrawBasicSurface* basic = f_portrait ? f_portrait->DDBS() : nullptr) {
      const RECT whole{0, 0, static_cast<std::int32_t>(basic->Width()),
                       static_cast<std::int32_t>(basic->Height())};
      Display_Object->Draw_Surface_Stretched(RECT{x + 6, y + 6, x + 134, y + 134}, basic, whole);
    }
    Draw_Piece_Emblem(x, y);
  }
  // Text_Draws uses the render target for measuring and releases its handle, so it has to finish
  // before the drawing below starts.
  const std::vector<TCombat_Top_Draw> draws = Text_Draws();
  // A canvas set here takes the texts instead of the back buffer, and works without a device.
  if (f_text_canvas) {
    for (const TCombat_Top_Draw& draw : draws) f_text_canvas->Draw_Text(x, y, draw);
    return;
  }
  if (!f_direct_x) return;
  TXDirectDrawBasicSurface& surface = f_direct_x->RenderTarget();
  TCombat_Top_Screen_Canvas screen(surface);
  for (const TCombat_Top_Draw& draw : draws) screen.Draw_Text(x, y, draw);
  surface.ReleaseHandle();
}

// Both empires in the request are the piece's owner, not the panel's viewer. If the piece has
// gone, just the report kind and the id are filled.
TReport_Request TDC_Report_CombatPiece_Top::Click_Request() const {
  TReport_Request request;
  request.Report_Kind = Piece_Report_Kind;
  request.Object_Id = f_object_id;
  if (const TCombat_Draw_Object* piece = Combat_Top_Piece(f_object_id)) {
    request.Viewing_Empire = piece->Owner_Empire;
    request.Owning_Empire = piece->Owner_Empire;
    request.Value_1 = piece->Get_System_Id();
    request.Value_2 = piece->Get_Sector();
  }
  return request;
}

void TDC_Report_CombatPiece_Top::Handle_Mouse_Down(std::int32_t button, std::uint8_t,
                                                   std::int32_t x, std::int32_t y) {
  // The zoom image is tried first, so it still answers when f_no_click or a simulation blocks the
  // report.
  if (Check_Zoom_Image_Click(x, y)) return;
  if (button != 0 || f_no_click || f_object_id < 1) return;
  // Only the space panel needs the combat list and a real combat before it opens a report.
  if (f_space && (!Combat_Draw_Object_List || Combat_Is_Simulation)) return;
  if (x < f_left || x > f_left + Width || y < f_top || y > f_top + Height) return;
  Open_Report(Click_Request());
}

TDC_Report_CombatPiece_Space_Top::TDC_Report_CombatPiece_Space_Top(TXDirectX* direct_x,
                                                                   THost_Form* main_form)
    : TDC_Report_CombatPiece_Top(
          direct_x, main_form,
          {"TDC_Report_CombatPiece_Space_Top", "Dlg_Report_Combat_Piece_Space_Top.bmp",
           Piece_Report_Kind, 250, true},
          true) {}

// Apart from class name and background, the false flag is the sole difference from the space
// panel; it selects the ground help group and switches off the simulation rules.
TDC_Report_CombatPiece_Ground_Top::TDC_Report_CombatPiece_Ground_Top(TXDirectX* direct_x,
                                                                     THost_Form* main_form)
    : TDC_Report_CombatPiece_Top(
          direct_x, main_form,
          {"TDC_Report_CombatPiece_Ground_Top", "Dlg_Report_Combat_Piece_Ground_Top.bmp",
           Piece_Report_Kind, 250, true},
          false) {}
