// The space combat's overlay texts laid out and written.
#include "combat/Combat_Space_Overlay.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <sstream>

#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "combat_model/Combat_Report.h"
#include "gamedata/Datafile_GameSettings.h"
#include "media/Display_Fonts.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

namespace {

constexpr int Overlay_Font = 22;
constexpr TColor Overlay_White = 0xFFFFFF;
constexpr std::int32_t Message_Line_Spacing = 12, Message_Line_Offset = 300;
constexpr std::int32_t Debug_Label_X = 10, Debug_Value_X = 150, Debug_First_Y = 60;
// The texts of the information block beyond the Part's first ten.
constexpr int Text_In_Formation = 43, Text_Formation_Leader = 44, Text_Yes = 45, Text_No = 46;

const std::string& Render_Text(int n) {
  return Main_Strings_Text(Sec::Combat_Render, n);
}

// Four significant digits, not four decimals: 123.456 becomes 123.5, and 12340 becomes 1.234e+04,
// as the stream turns to exponents from 10000 up at this precision.
std::string Overlay_Number(double value) {
  std::ostringstream out;
  out.precision(4);
  out << value;
  return out.str();
}

double Overlay_Degrees(float radians) {
  return double(radians) * 180.0 / std::numbers::pi;
}

// The title colour (41) and the information block's (37) of the settings'
// colour table; white without settings.
TColor Overlay_Setting_Colour(bool title) {
  if (!Game_Settings) return Overlay_White;
  return title ? Game_Settings->Warning_Color : Game_Settings->Highlight_Color;
}

void Add_Message_Line_Texts(const TSpace_Overlay_Frame& frame,
                            std::vector<TSpace_Overlay_Text>& texts) {
  if (!Combat_Message_Lines) return;
  const TCombat_Message_Lines& lines = *Combat_Message_Lines;
  const std::int32_t count = std::int32_t(lines.Lines.size());
  const std::vector<std::int32_t> rows =
      Message_Line_Rows(frame.Screen_Top, frame.Screen_Height, count);
  for (std::int32_t n = 0; n < count; ++n) {
    const std::size_t line = std::size_t(count - 1 - n);
    texts.push_back({5, rows[std::size_t(n)], lines.Lines[line],
                     Overlay_Windows_Colour(lines.Colours[line]), Overlay_Font});
  }
}

std::string Debug_Order_Kind(std::uint8_t kind) {
  // Kinds 1 to 4 take texts 39 to 42, so 3 gives text 41; 0 and kinds above 4 take text 38, which
  // the block also shows where it has no value.
  return kind >= 1 && kind <= 4 ? Render_Text(38 + kind) : Render_Text(38);
}

std::string Debug_Id(std::int32_t id) {
  return id != 0 ? std::to_string(id) : Render_Text(38);
}

using TDebug_Row =
    std::function<void(const std::string& label, const std::string& value, std::int32_t x)>;

std::string Debug_Destination(const TCombat_Draw_Object& piece) {
  float x = 0, y = 0;
  // x and y are used only when the call returns true; otherwise text 33 replaces the whole value.
  if (!piece.Get_Move_Destination(x, y)) return Render_Text(33);
  return Render_Text(32) + " - " + Overlay_Number(x) + ", " + Overlay_Number(y);
}

// Measures the angle from the other side of the full turn: a quarter turn gives 270, and 0 shows
// as 360 because nothing wraps it back.
double Overlay_Turned_Degrees(float radians) {
  return Overlay_Degrees(float(2 * std::numbers::pi) - radians);
}

std::string Debug_Piece_Name(std::int32_t id) {
  // An id of 0 or less, a missing piece list and an id the list does not find end alike in a null
  // piece and so in text 38.
  const TCombat_Draw_Object* piece =
      id > 0 && Combat_Draw_Object_List ? Combat_Draw_Object_List->Get_Piece_By_Id(id) : nullptr;
  if (!piece) return Render_Text(38);
  std::string name;
  piece->Get_Name(name);
  return name;
}

// The ground block: headings and courses measured the other way round,
// the move target by name and no formation rows.
void Add_Ground_Debug_Rows(const TCombat_Draw_Object& piece, const TDebug_Row& row) {
  row(Render_Text(5), Overlay_Number(Overlay_Turned_Degrees(piece.Get_Heading())), Debug_Label_X);
  row(Render_Text(6), Overlay_Number(Overlay_Degrees(piece.Get_Model_Rotation_X())), Debug_Label_X);
  row(Render_Text(7), Overlay_Number(Overlay_Degrees(piece.Get_Model_Rotation_Y())), Debug_Label_X);
  row(Render_Text(8), Overlay_Number(piece.Get_Speed()), Debug_Label_X);
  row(Render_Text(31), Debug_Destination(piece), Debug_Label_X);
  row(Render_Text(34), Overlay_Number(Overlay_Turned_Degrees(piece.Get_Course())), Debug_Label_X);
  // Text 38 stands here instead of Targeting_Mode, but the row is still added, so the rows after
  // it keep the same heights as in the space block.
  row(Render_Text(35), Render_Text(38), Debug_Label_X);
  row(Render_Text(36), Debug_Order_Kind(piece.Move_Order_Kind), Debug_Label_X);
  row(Render_Text(37), Debug_Piece_Name(piece.Move_Target_Id), Debug_Label_X);
}

// Headings are shown unturned here, the course row holds text 38, and the move target appears by
// id. The two formation rows push the object rows 24 lower than in the ground block.
void Add_Space_Debug_Rows(const TCombat_Draw_Object& piece, const TDebug_Row& row) {
  const std::string yes = Render_Text(Text_Yes), no = Render_Text(Text_No);
  row(Render_Text(5), Overlay_Number(Overlay_Degrees(piece.Get_Heading())), Debug_Label_X);
  row(Render_Text(6), Overlay_Number(Overlay_Degrees(piece.Get_Model_Rotation_X())), Debug_Label_X);
  row(Render_Text(7), Overlay_Number(Overlay_Degrees(piece.Get_Model_Rotation_Y())), Debug_Label_X);
  row(Render_Text(8), Overlay_Number(piece.Get_Speed()), Debug_Label_X);
  row(Render_Text(31), Debug_Destination(piece), Debug_Label_X);
  row(Render_Text(34), Render_Text(38), Debug_Label_X);
  row(Render_Text(35), std::to_string(piece.Targeting_Mode), Debug_Label_X);
  row(Render_Text(36), Debug_Order_Kind(piece.Move_Order_Kind), Debug_Label_X);
  row(Render_Text(37), Debug_Id(piece.Move_Target_Id), Debug_Label_X);
  row(Render_Text(Text_In_Formation), piece.In_Formation ? yes : no, Debug_Label_X);
  row(Render_Text(Text_Formation_Leader), piece.Is_Formation_Leader ? yes : no, Debug_Label_X);
}

void Add_Debug_Block(const TCombat_Draw_Object& piece, std::vector<TSpace_Overlay_Text>& texts,
                     bool ground) {
  const TColor colour = Overlay_Setting_Colour(false);
  std::int32_t y = Debug_First_Y;
  // Each call places a label and its value at the current y and then moves y down 12, so the order
  // of the calls is the layout: 60, 72, 84 and so on. An empty value still takes up its row. The
  // function captures locals by reference and must not outlive this call.
  const TDebug_Row row = [&](const std::string& label, const std::string& value,
                             std::int32_t label_x) {
    texts.push_back({label_x, y, label, colour, Overlay_Font});
    if (!value.empty()) texts.push_back({Debug_Value_X, y, value, colour, Overlay_Font});
    y += Message_Line_Spacing;
  };
  std::string type_name;
  TCombat_Draw_Object::Get_Piece_Type_Name(piece.Get_Type_Code(), type_name);
  const TVector3& p = piece.Position;
  row(Render_Text(2) + " ", std::to_string(piece.Piece_Id), 5);
  row(Render_Text(3), type_name, Debug_Label_X);
  row(Render_Text(4), Overlay_Number(p.X) + ", " + Overlay_Number(p.Y) + ", " + Overlay_Number(p.Z),
      Debug_Label_X);
  if (ground)
    Add_Ground_Debug_Rows(piece, row);
  else
    Add_Space_Debug_Rows(piece, row);
  row(Render_Text(9), std::to_string(piece.Object_Id), Debug_Label_X);
  if (const TSpace_Object* object = piece.Get_Space_Object())
    row(Render_Text(10), object->Get_Name(), 20);
}

}  // namespace

// Swaps the red and blue bytes, keeps green in place and drops the top byte: 0x00112233 becomes
// 0x00332211.
TColor Overlay_Windows_Colour(std::uint32_t rgb) {
  return (rgb >> 16 & 0xFFu) | (rgb & 0xFF00u) | (rgb & 0xFFu) << 16;
}

std::vector<std::int32_t> Message_Line_Rows(std::int32_t screen_top, std::int32_t screen_height,
                                            std::int32_t count) {
  std::vector<std::int32_t> rows;
  // With top 0, height 768 and count 2 the base is 468, and subtracting before each push gives 456
  // and then 444. A count of 0 or less returns no rows.
  std::int32_t y = screen_top + screen_height - Message_Line_Offset;
  for (std::int32_t n = 0; n < count; ++n) {
    y -= Message_Line_Spacing;
    rows.push_back(y);
  }
  return rows;
}

std::vector<TSpace_Overlay_Text> Space_Overlay_Texts(const TSpace_Overlay_Frame& frame) {
  return Combat_Overlay_Texts(frame, false);
}

// Builds the list from the frame and the combat globals: title, message lines, click prompt, then
// the block of the first selected piece. Each part has its own condition and adds nothing when it
// fails, so the list may be empty. No canvas is touched here.
std::vector<TSpace_Overlay_Text> Combat_Overlay_Texts(const TSpace_Overlay_Frame& frame,
                                                      bool ground) {
  std::vector<TSpace_Overlay_Text> texts;
  if (frame.Show_Title)
    texts.push_back({5, frame.Lower_Panel_Top - 20, Render_Text(1) + " " + frame.Title,
                     Overlay_Setting_Colour(true), Overlay_Font});
  Add_Message_Line_Texts(frame, texts);
  if (Combat_Click_Mode > 0) {
    // Centres the prompt: at screen width 1024 and text width 200 it starts at 412. Without a
    // Text_Width function the width counts as 0, and the text starts at the middle of the screen.
    const std::int32_t width = frame.Text_Width ? frame.Text_Width(Combat_Click_Prompt) : 0;
    texts.push_back({frame.Screen_Width / 2 - width / 2, frame.Upper_Panel_Bottom + 20,
                     Combat_Click_Prompt, Overlay_White, Overlay_Font});
  }
  if (Combat_Show_Piece_Debug && Combat_Draw_Object_List)
    if (const TCombat_Draw_Object* piece = Combat_Draw_Object_List->Get_Piece_By_Id(
            Combat_Draw_Object_List->Get_First_Selected_Id()))
      Add_Debug_Block(*piece, texts, ground);
  return texts;
}

// Lays the texts out afresh on each call, in the space form. Font and colour are set before each
// text, so none depends on what the one before it left on the canvas. A null canvas draws nothing.
void Draw_Space_Overlay_Texts(TCanvas* canvas, const TSpace_Overlay_Frame& frame) {
  if (!canvas) return;
  for (const TSpace_Overlay_Text& text : Space_Overlay_Texts(frame)) {
    Fonts_Set_Main_Font(canvas, text.Font);
    Fonts_Set_Color(canvas, text.Colour);
    Fonts_Draw_Text(canvas, text.X, text.Y, text.Text);
  }
}
