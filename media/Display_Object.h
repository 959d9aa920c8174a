// TDisplay_Object: the one drawing helper of the game program, with every
// picture sheet of the interface, the view values saved with the game, the
// camera, the space box and grid data, the render-state cache, the mouse
// fields, the surface factories and the 2-D helpers (copies, fills, colours,
// button cells, small icons, status icons and the mouse pointer), the
// picture sets and the empire, race and alliance pictures.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "media/Label_Texture_Cache.h"
#include "platform/Display_Types.h"

class TXDirectX;
class TXDirectDrawSurface;
class TXDirectDrawBasicSurface;
class TXDirect3DTexture;
class TWriter;
class TReader;

// The text queue of the window a control lies in, as the header column
// drawing fills it: the interface's controls provide it.
class TDisplay_Text_Queue {
 public:
  virtual ~TDisplay_Text_Queue() = default;
  virtual void Set_Text_Font(int font_number) = 0;
  virtual void Set_Text_Height(std::int32_t height) = 0;
  virtual void Set_Text_Color(std::uint32_t colour) = 0;
  virtual void Add_Text_To_Draw(std::int32_t x, std::int32_t y, const std::string& text) = 0;
};

// One square of the background space box.
struct TSpace_Box_Quad {
  std::int32_t Texture = 0;
  std::array<D3DLVERTEX, 4> Vertices{};
  D3DVECTOR Centre{};
  float Half_Size = 0;
  std::int32_t Test_Point_Count = 0;
  std::array<D3DVECTOR, 9> Test_Points{};
  float Test_Radius = 0;
  std::uint8_t Face = 0, Row = 0, Column = 0;
};

// A picture sheet with the number of its users.
struct TDisplay_Counted_Sheet {
  std::unique_ptr<TXDirectDrawSurface> Surface;
  std::int32_t Count = 0;
};

class TDisplay_Object {
 public:
  static constexpr int Empire_Slots = 24;
  static constexpr int Alliance_Slots = 10;
  static constexpr int Line_Vertex_Count = 2001;
  static constexpr int No_Hover_Sector = -9999;
  // The two colour keys of the surface factories.
  static constexpr std::uint32_t Color_Key_Magenta = 0x00FF00FF;
  static constexpr std::uint32_t Color_Key_Black = 0x00000000;

  // Creation loads the basic sheets at once.
  explicit TDisplay_Object(TXDirectX& framework);
  ~TDisplay_Object();
  TDisplay_Object(const TDisplay_Object&) = delete;
  TDisplay_Object& operator=(const TDisplay_Object&) = delete;

  // ---- View values ----
  void Set_Default_Values();
  bool Save_View_Values(TWriter& writer) const;
  bool Load_View_Values(TReader& reader);
  void Set_View_Mode(std::uint16_t mode) { f_view_mode = mode; }
  static constexpr std::int32_t First_System_View_Mode() { return 1; }
  static constexpr std::int32_t Last_System_View_Mode() { return 2; }
  static constexpr std::int32_t First_Space_Combat_View_Mode() { return 10; }
  static constexpr std::int32_t Space_Combat_View_Mode_Count() { return 3; }
  static constexpr std::int32_t First_Ground_Combat_View_Mode() { return 10; }
  static constexpr std::int32_t Ground_Combat_View_Mode_Count() { return 2; }
  static constexpr std::int32_t First_Other_Combat_View_Mode() { return 20; }
  static constexpr std::int32_t Other_Combat_View_Mode_Count() { return 2; }

  // ---- Surface factories ----
  // A started surface from the image file, named name + "_" + the running
  // count; false and none (reported with the path) when it cannot be made.
  bool Create_Surface(const std::string& path, std::unique_ptr<TXDirectDrawSurface>& surface,
                      const std::string& name, std::uint8_t color_key);
  // A started empty surface of that size under exactly that name.
  bool Create_Surface_Exact(std::unique_ptr<TXDirectDrawSurface>& surface, const std::string& name,
                            std::int32_t width, std::int32_t height);
  // The surface's description in the debug log (debug switch 5).
  void Dump_Surface_To_Log(const TXDirectDrawSurface* surface) const;
  // The dump's lines, also without the switch.
  static std::vector<std::string> Surface_Description(const TXDirectDrawSurface* surface);
  // Whether a picture file is worth loading: a file of a size a picture can
  // have (a missing, empty or huge file is never opened).
  static bool Picture_File_Is_Plausible(const std::string& path);
  std::int32_t Screen_Width() const;
  std::int32_t Screen_Height() const;

  // ---- Basic picture sheets and the freeing of pictures ----
  bool Load_Basic_Bitmaps(bool keep_counts);
  void Free_Basic_Bitmaps(bool keep_counts);
  void Free_All_Bitmaps(bool keep_counts);
  void Free_Empire_And_Alliance_Bitmaps();
  // The control panel sheet's file name for the loaded button variant.
  std::string Control_Panel_File_Name() const;

  // ---- Copies and fills on the render target ----
  void Draw_Surface(std::int32_t x, std::int32_t y, const TXDirectDrawBasicSurface* source);
  void Draw_Surface_Rect(std::int32_t x, std::int32_t y, const RECT& source_rect,
                         const TXDirectDrawBasicSurface* source);
  void Draw_Surface_Stretched(const RECT& destination, const TXDirectDrawBasicSurface* source,
                              const RECT& source_rect);
  void Fill_Rect(const RECT& rect, std::uint32_t pixel);
  void Fill_Rect_RGB(const RECT& rect, std::uint8_t red, std::uint8_t green, std::uint8_t blue);

  // ---- Colours ----
  std::uint32_t RGB_To_Surface_Color(std::uint8_t red, std::uint8_t green, std::uint8_t blue) const;
  std::uint32_t Color_To_Surface_Color(std::uint32_t colour) const;
  static std::uint32_t Make_Color(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
  // Colour n of the game settings' colour table as a Windows colour; 0 for
  // a number the table does not give and while there are no game settings.
  static std::uint32_t Setting_Color(int n);
  static std::uint32_t Setting_Color_37();
  static std::uint32_t Setting_Color_38();
  std::uint32_t Setting_Color_69() const;
  std::uint32_t Setting_Color_70() const;
  std::uint32_t Setting_Color_71() const;
  std::uint32_t Setting_Color_72() const;
  std::uint32_t Setting_Color_73() const;
  static std::uint32_t Damage_Percent_Color(std::int32_t percent);

  // ---- Button and header pictures ----
  static void Button_Cell_Size(std::int32_t sheet_type, std::int32_t& width, std::int32_t& height);
  static std::int32_t Button_Text_Margin(std::int32_t sheet_type, std::int32_t variant);
  // The source rectangle of a button cell in its state row; false for a
  // sheet type outside 1..11.
  bool Button_Source_Rect(bool disabled, bool pressed, bool hovered, std::int32_t sheet_type,
                          std::int32_t cell, RECT& source) const;
  // The sheet of a button sheet type; none outside 1..11 or when not loaded.
  TXDirectDrawSurface* Button_Sheet(std::int32_t sheet_type) const;
  void Draw_Button_Image(std::int32_t x, std::int32_t y, bool disabled, bool pressed, bool hovered,
                         std::int32_t sheet_type, std::int32_t cell);
  void Draw_Button_Image_Stretched(std::int32_t x, std::int32_t y, std::int32_t width,
                                   std::int32_t height, bool disabled, bool pressed, bool hovered,
                                   std::int32_t sheet_type, std::int32_t cell);
  void Draw_Sidebar_Frame(std::int32_t x, std::int32_t y, std::int32_t row);
  void Draw_Column_Header_Icon(std::int32_t x, std::int32_t y, bool hover, std::int32_t icon);
  void Draw_Header_Column(std::int32_t x, std::int32_t y, TDisplay_Text_Queue* owner, bool inactive,
                          bool pressed, bool hover, std::int32_t caption_offset,
                          bool centre_caption, std::int32_t caption_height,
                          std::int32_t caption_width, std::int32_t font_height,
                          const std::string& caption, bool centre_icon, std::int32_t icon_offset,
                          std::int32_t icon, std::int32_t width);
  void Draw_Header_End(std::int32_t x, std::int32_t y);

  // ---- Small icons, status icons and the mouse pointer ----
  void Draw_Bullet_Icon(std::int32_t x, std::int32_t y, std::int32_t n);
  void Draw_Portrait_Frame(std::int32_t x, std::int32_t y, bool shown, bool highlighted);
  void Draw_Small_Frame(std::int32_t x, std::int32_t y, bool shown, bool highlighted);
  void Draw_System_Marker(std::int32_t x, std::int32_t y, std::uint16_t empire, bool large,
                          std::int32_t kind);
  void Draw_Resource_Icon(std::int32_t x, std::int32_t y, std::int32_t kind);
  void Draw_Large_Slot_Frame(std::int32_t x, std::int32_t y, bool first_row,
                             std::int32_t slot_type);
  void Draw_Slot_Frame(std::int32_t x, std::int32_t y, bool first_row, std::int32_t slot_type);
  void Draw_Comparison_Icon(std::int32_t x, std::int32_t y);
  void Draw_Check_Mark(std::int32_t x, std::int32_t y);
  void Draw_Game_Master_Emblem(std::int32_t x, std::int32_t y);
  void Draw_Object_Frame(std::int32_t x, std::int32_t y);
  void Draw_Bar_Piece(std::int32_t x, std::int32_t y, bool long_piece, std::int32_t colour_type);
  void Draw_Transfer_Icon(std::int32_t x, std::int32_t y);
  void Draw_Formation_Marker(std::int32_t x, std::int32_t y, std::int32_t n);
  void Draw_Login_Picture(std::int32_t x, std::int32_t y);
  void Draw_Marker_Icon(std::int32_t x, std::int32_t y, bool small);
  void Draw_Status_Icon(std::int32_t x, std::int32_t y, bool small, std::int32_t n);
  void Draw_Mouse_Pointer(std::int32_t x, std::int32_t y, std::int32_t kind,
                          std::int32_t screen_height, std::int32_t screen_width);

  // ==== Render-state cache, effect textures, screen shade, 3-D line,
  // effect billboard and colour scaling ====
  // The cache remembers what it sent: a Set_ sends a state only when it
  // differs from the cached value, a Force_ always sends it; both store it.
  // An alpha test asked for on a device that cannot alpha-test is off.
  void Force_Z_Write_Enable(bool enable);
  void Set_Z_Write_Enable(bool enable);
  void Force_Texture_Perspective(bool enable);
  void Set_Texture_Perspective(bool enable);
  void Force_Alpha_Test_Enable(bool enable);
  void Set_Alpha_Test_Enable(bool enable);
  void Set_Alpha_Ref(std::int32_t value);
  void Set_Alpha_Func(std::int32_t comparison);
  void Force_Alpha_Blend_Enable(bool enable);
  void Set_Alpha_Blend_Enable(bool enable);
  void Set_Src_Blend(std::int32_t blend);
  void Set_Dest_Blend(std::int32_t blend);
  void Force_Lighting(bool enable);
  void Set_Lighting(bool enable);
  void Force_Ambient_Light(std::uint32_t colour);
  void Set_Ambient_Light(std::uint32_t colour);
  // The ambient presets with the player's brightness: grey 0.5, grey 0.6,
  // black and white.
  void Set_Ambient_Half();
  void Set_Ambient_060();
  void Set_Ambient_Black();
  void Set_Ambient_White();
  // Grey 0.5 forced, without brightness.
  void Force_Ambient_Default();
  // Z writing, texture perspective and lighting on, alpha test and blend
  // off, the default ambient: all forced.
  void Force_Default_Render_States();
  // The states a model is drawn with, through the cache.
  void Restore_Model_Render_States();
  // The opaque grey g (0..1) as a Direct3D colour: alpha 255, each
  // component g x 255 rounded to the nearest (halves to the even one).
  static std::uint32_t Grey_Color(double grey);

  // Effect textures. An effect's type here is the group its file was loaded
  // as: 1 the system view's effects, 2 the combat's.
  // Type 1 into texture group 1, finding the four named effects.
  void Load_Effect_Textures();
  // Type 2 into texture group 2.
  void Load_Combat_Effect_Textures();
  void Load_Effect_Textures_Of_Type(std::uint8_t effect_type, std::uint8_t group);
  // Texture groups 2, 4 and 10.
  void Free_Combat_Textures();
  void Free_Texture_Group(std::uint8_t group);
  // Texture group 3.
  void Free_System_View_Textures();
  // Model textures: the texture files the models of the system view's draw
  // objects (group 3) or of the combat pieces (group 4) need, loaded into
  // the cache, their surface numbers handed back to the models. Nothing
  // without the draw-object or piece list.
  void Load_Draw_Object_Textures();
  // One draw object: the one of the draw object id when that is above 0,
  // else the one showing the space object; nothing when there is none.
  void Reload_Draw_Object_Textures(std::int32_t space_object_id, std::int32_t draw_object_id);
  void Load_Combat_Piece_Textures();
  void Load_Combat_Piece_Textures_Of(std::int32_t piece_id);

  // A translucent grey rectangle in screen pixels: kind 1 dark, kind 2
  // light, any other kind nothing. The transforms come back as they were.
  void Draw_Shade_Rectangle(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                            std::int32_t kind);
  // One line in the colour (a Direct3D colour); the device's result.
  HRESULT Draw_3D_Line(const D3DVECTOR& from, const D3DVECTOR& to, std::uint32_t colour);
  // The effect's picture set on stage 0 and its first frame's texture
  // rectangle (left, top, right, bottom; all 0 without frames); false when
  // there is no such effect.
  bool Set_Effect_First_Frame(std::int32_t effect_number, std::array<float, 4>& frame);
  // The effect's first frame as a square of half size facing the camera
  // (the camera matrix) at the position.
  void Draw_Effect_Billboard(std::int32_t effect_number, const D3DVECTOR& position,
                             float half_size);
  // Red, green and blue times the factor, truncated and at most 255 (a
  // negative factor gives 0); alpha 0.
  static std::uint32_t Scale_Color(std::uint32_t colour, float factor);
  void Set_Grid_Values(std::int32_t cell_size, std::int32_t count_1, std::int32_t count_2);
  // ==== End of the render-state cache and its drawing helpers ====

  // ==== Camera, picking, projection and plane geometry ====
  // (media/Display_Object_Camera.cpp and media/Display_Object_Geometry.cpp)
  // The view of the frame: stores it and derives the camera basis.
  void Set_Camera(const D3DVECTOR& eye, const D3DVECTOR& at, const D3DVECTOR& up);
  // The sphere is not wholly outside the view.
  bool Is_Sphere_Visible(const D3DVECTOR& centre, float radius) const;
  // The world points on the near plane and at the view distance under the
  // screen point.
  void Screen_To_World_Ray(std::int32_t sx, std::int32_t sy, D3DVECTOR& near_point,
                           D3DVECTOR& far_point) const;
  // Where the ray under the screen point meets the plane at height z; with
  // within_area only inside the system view's extent.
  bool Screen_To_Plane(std::int32_t sx, std::int32_t sy, float z, float& x, float& y,
                       bool within_area) const;
  bool Screen_To_Plane_Z10(std::int32_t sx, std::int32_t sy, float& x, float& y) const;
  bool Mouse_To_Plane(float& x, float& y, float z) const;
  void Update_Mouse_Position();
  void Update_Mouse_World_Z10();
  void Update_Mouse_World_Z0();
  // The screen corners on the plane z = 10; true when all four met it.
  bool Update_Screen_Corners();
  // The id of the shown combat piece under the mouse nearest to the eye; 0
  // for none.
  std::int32_t Pick_Combat_Piece() const;
  // The device's world, view and projection matrices and the viewport's.
  void Get_Transforms(D3DMATRIX& world, D3DMATRIX& view, D3DMATRIX& projection,
                      D3DMATRIX& viewport) const;
  // The screen point of a world point; false when it lies outside the view
  // across or up and down.
  static bool Project_Point(const D3DMATRIX& world, const D3DMATRIX& view,
                            const D3DMATRIX& projection, const D3DMATRIX& viewport,
                            const D3DVECTOR& point, double& sx, double& sy);
  // The screen rectangle of a camera-facing square of half size `size`
  // around the point.
  bool Get_Billboard_Screen_Rect(const D3DVECTOR& point, bool all_required, RECT& rect,
                                 const D3DMATRIX& world, const D3DMATRIX& view,
                                 const D3DMATRIX& projection, const D3DMATRIX& viewport,
                                 float size) const;
  // Heading, distance and point at an angle: the model's one copy.
  static double Angle_To_Point(float x1, float y1, float x2, float y2);
  static float Distance_2D(float x1, float y1, float x2, float y2);
  static void Point_At_Angle(double& x, double& y, double angle, double radius);
  // Rectangles (left, top, right, bottom, edges included) that share a
  // point; also those that cross like a plus sign.
  static bool Rects_Overlap(const RECT& a, const RECT& b);
  // Only a corner of one lies in the other (edges included): rectangles
  // that cross like a plus sign do not meet.
  static bool Rects_Meet_At_Corner(const RECT& a, const RECT& b);
  // B lies wholly inside A.
  static bool Rect_Contains(const RECT& a, const RECT& b);
  // The quadrant map painter's values after the framework.
  struct TQuadrant_Map_Values {
    std::int32_t Left = 0, Top = 0;
    bool Replay = false, Large = false;
    std::int32_t Map_Mode = 0;
    bool All_Names = false, Show_Marked = false, Plain_Icons = false;
    RECT Clip{};
    std::int32_t Current_System = 0, Hover_System = 0;
    std::uint16_t Player = 0;
    std::int32_t Cell_Height = 0, Cell_Width = 0;
  };
  using TQuadrant_Map_Painter = void (*)(TXDirectX& framework, const TQuadrant_Map_Values& values);
  // The system view installs its painter; none leaves the map undrawn.
  static void Install_Quadrant_Map_Painter(TQuadrant_Map_Painter painter);
  void Draw_Quadrant_Map(const TQuadrant_Map_Values& values) const;

  // ==== Picture sets (counted sheets of equal square cells, the long blue
  // button sheets, the combat swap of the order and control panel sheets,
  // the tab buttons and the texts over component pictures) and the empire,
  // race, alliance and galactic-news pictures ====
  // (media/Display_Object_Sets.cpp and media/Display_Object_Empires.cpp)
  // The picture sets that count their users, in the helper's field order.
  enum class TPicture_Set {
    Systems,
    Planets,
    Components,
    Facilities,
    Mounts,
    Damage_Types,
    Cultural_Ach,
    Intel_Ach,
    Tech_Areas,
    Planet_Types,
    Atmospheres,
    Tab_Buttons,
    Buttons_Long_Blue,
    Buttons_Long_Blue2
  };
  // The kinds of picture Draw_Main_Bitmap_Clipped cuts its band from.
  static constexpr std::int32_t Clip_Empire_Main = 3;
  static constexpr std::int32_t Clip_Alliance_Main = 4;
  static constexpr std::int32_t Clip_Galactic_News = 5;
  static constexpr std::int32_t Clip_Empire_Insignia = 6;

  // ---- Counted picture sets: a user more (the first loads the sheet) and a
  // user fewer (the last frees it); both always true ----
  bool Load_Picture_Set(TPicture_Set set);
  bool Free_Picture_Set(TPicture_Set set);
  std::int32_t Picture_Set_Users(TPicture_Set set) const;
  // The set's sheet; none while it is not loaded.
  TXDirectDrawSurface* Picture_Set_Sheet(TPicture_Set set) const;

  bool Load_Systems_Bitmap() { return Load_Picture_Set(TPicture_Set::Systems); }
  bool Free_Systems_Bitmap() { return Free_Picture_Set(TPicture_Set::Systems); }
  bool Load_Planets_Bitmap() { return Load_Picture_Set(TPicture_Set::Planets); }
  bool Free_Planets_Bitmap() { return Free_Picture_Set(TPicture_Set::Planets); }
  bool Load_Components_Bitmap() { return Load_Picture_Set(TPicture_Set::Components); }
  bool Free_Components_Bitmap() { return Free_Picture_Set(TPicture_Set::Components); }
  bool Load_Facilities_Bitmap() { return Load_Picture_Set(TPicture_Set::Facilities); }
  bool Free_Facilities_Bitmap() { return Free_Picture_Set(TPicture_Set::Facilities); }
  bool Load_Mounts_Bitmap() { return Load_Picture_Set(TPicture_Set::Mounts); }
  bool Free_Mounts_Bitmap() { return Free_Picture_Set(TPicture_Set::Mounts); }
  bool Load_Damage_Types_Bitmap() { return Load_Picture_Set(TPicture_Set::Damage_Types); }
  bool Free_Damage_Types_Bitmap() { return Free_Picture_Set(TPicture_Set::Damage_Types); }
  bool Load_Cultural_Ach_Bitmap() { return Load_Picture_Set(TPicture_Set::Cultural_Ach); }
  bool Free_Cultural_Ach_Bitmap() { return Free_Picture_Set(TPicture_Set::Cultural_Ach); }
  bool Load_Intel_Ach_Bitmap() { return Load_Picture_Set(TPicture_Set::Intel_Ach); }
  bool Free_Intel_Ach_Bitmap() { return Free_Picture_Set(TPicture_Set::Intel_Ach); }
  bool Load_Tech_Areas_Bitmap() { return Load_Picture_Set(TPicture_Set::Tech_Areas); }
  bool Free_Tech_Areas_Bitmap() { return Free_Picture_Set(TPicture_Set::Tech_Areas); }
  bool Load_Planet_Types_Bitmap() { return Load_Picture_Set(TPicture_Set::Planet_Types); }
  bool Free_Planet_Types_Bitmap() { return Free_Picture_Set(TPicture_Set::Planet_Types); }
  bool Load_Atmospheres_Bitmap() { return Load_Picture_Set(TPicture_Set::Atmospheres); }
  bool Free_Atmospheres_Bitmap() { return Free_Picture_Set(TPicture_Set::Atmospheres); }
  bool Load_Tab_Buttons_Bitmap() { return Load_Picture_Set(TPicture_Set::Tab_Buttons); }
  bool Free_Tab_Buttons_Bitmap() { return Free_Picture_Set(TPicture_Set::Tab_Buttons); }
  bool Load_Buttons_Long_Blue_Bitmap() { return Load_Picture_Set(TPicture_Set::Buttons_Long_Blue); }
  bool Free_Buttons_Long_Blue_Bitmap() { return Free_Picture_Set(TPicture_Set::Buttons_Long_Blue); }
  bool Load_Buttons_Long_Blue2_Bitmap() {
    return Load_Picture_Set(TPicture_Set::Buttons_Long_Blue2);
  }
  bool Free_Buttons_Long_Blue2_Bitmap() {
    return Free_Picture_Set(TPicture_Set::Buttons_Long_Blue2);
  }

  // The source rectangle of cell n (from 1, row by row) of a sheet of that
  // width cut in square cells of that size; false for a cell below 1 or a
  // sheet narrower than one cell.
  static bool Picture_Set_Cell_Rect(std::int32_t n, std::int32_t cell_size,
                                    std::int32_t sheet_width, RECT& rect);

  // ---- Drawing cells (a sheet that is not loaded draws nothing) ----
  void Draw_Systems_Picture(std::int32_t x, std::int32_t y, std::int32_t n, bool half);
  void Draw_Planets_Picture(std::int32_t x, std::int32_t y, std::int32_t n, bool black_key,
                            bool half);
  void Draw_Components_Picture(std::int32_t x, std::int32_t y, std::int32_t n, bool black_key);
  void Draw_Components_Picture_Stretched(const RECT& destination, std::int32_t n, bool black_key);
  void Draw_Facilities_Picture(std::int32_t x, std::int32_t y, std::int32_t n, bool black_key);
  void Draw_Mounts_Picture(std::int32_t x, std::int32_t y, std::int32_t n, bool black_key);
  void Draw_Damage_Types_Picture(std::int32_t x, std::int32_t y, std::int32_t n);
  void Draw_Cultural_Ach_Picture(std::int32_t x, std::int32_t y, std::int32_t n);
  void Draw_Intel_Ach_Picture(std::int32_t x, std::int32_t y, std::int32_t n);
  void Draw_Tech_Areas_Picture(std::int32_t x, std::int32_t y, std::int32_t n);
  void Draw_Planet_Types_Picture(std::int32_t x, std::int32_t y, std::int32_t n);
  void Draw_Atmospheres_Picture(std::int32_t x, std::int32_t y, std::int32_t n);
  // Row 2 with second, else row 1 with selected, else row 0 of the tab sheet.
  void Draw_Tab_Button(std::int32_t x, std::int32_t y, bool selected, bool second);

  // Queues the slot label, count, damage percentage and enhancement name
  // shown over a 42 x 42 component picture at (x, y), as the current
  // empire's options ask, into the text queue of the control's window.
  void Draw_Component_Annotations(TDisplay_Text_Queue* control, std::int32_t x, std::int32_t y,
                                  std::int32_t slot_type, std::int32_t count, std::int32_t amount,
                                  std::int32_t maximum, std::int32_t enhancement,
                                  bool hide_slot_label);
  // The percentage the annotations show for a damage amount of a maximum.
  static std::int32_t Annotation_Percent(std::int32_t amount, std::int32_t maximum);

  // ---- The order and control panel sheets of the combat displays ----
  // Both sheets freed, then the combat pair (combat) or the normal pair
  // loaded; false when a sheet could not be loaded.
  bool Load_Combat_Order_Buttons(bool combat);
  bool Load_Ground_Combat_Order_Buttons(bool combat);

  // ---- Empire, race, alliance and galactic-news pictures ----
  // Empire numbers and race indexes above 24 and alliance numbers above 10
  // have no slots: the loaders skip them with a line in the debug log.
  bool Load_Empire_Bitmaps();
  bool Reload_Empire_Bitmaps(std::int32_t empire);
  bool Load_Empire_Textures(std::int32_t empire);
  bool Load_Empire_Ship_Set_Texture(std::int32_t empire);
  bool Load_Empire_Unit_Texture(std::int32_t empire);
  bool Load_Empire_Main_Bitmap(std::int32_t empire);
  bool Load_Empire_Ship_Set_Sheet(std::int32_t empire);
  bool Load_Race_Picture(std::int32_t race_index);
  bool Load_Simulated_Empire_Main_Bitmap(std::int32_t picture_number, std::int32_t empire);
  bool Free_Simulated_Empire_Bitmaps(std::int32_t empire, std::int32_t race_index);
  bool Load_Alliance_Bitmaps();
  bool Load_Alliance_Main_Bitmap(std::int32_t alliance);
  bool Load_Alliance_Textures(std::int32_t alliance);
  bool Load_Galactic_News_Bitmap();

  // Kept texture numbers and colours; 0 for a number without a slot.
  std::int32_t Get_Empire_Flag_Texture(std::int32_t empire) const;
  std::int32_t Get_Empire_Ship_Flag_Texture(std::int32_t empire) const;
  std::int32_t Get_Empire_Fleet_Flag_Texture(std::int32_t empire) const;
  std::int32_t Get_Empire_Ship_Set_Texture(std::int32_t empire) const;
  std::int32_t Get_Empire_Unit_Texture(std::int32_t empire) const;
  std::int32_t Get_Alliance_Flag_Texture(std::int32_t alliance) const;
  std::int32_t Get_Alliance_Ship_Flag_Texture(std::int32_t alliance) const;
  std::int32_t Get_Alliance_Fleet_Flag_Texture(std::int32_t alliance) const;
  std::uint32_t Get_Empire_Main_Color(std::int32_t empire) const;
  std::uint32_t Get_Empire_Main_Color_Pixel(std::int32_t empire) const;
  // The empire whose ship-set sheet the empire draws from: itself, or the
  // empire it borrows from; 0 for a number without a slot.
  std::int32_t Ship_Set_Sheet_Owner(std::int32_t empire) const;

  // The main-bitmap layout's rectangle of a size (1..3) as left, top, right,
  // bottom; false (and an empty rectangle) for any other size.
  static bool Main_Bitmap_Rect(std::int32_t size, RECT& rect);
  // The insignia rectangle of size 1 or 2; false otherwise.
  static bool Insignia_Rect(std::int32_t size, RECT& rect);
  // The race picture's rectangle of size 1 or 2; false otherwise.
  static bool Race_Picture_Rect(std::int32_t size, RECT& rect);

  void Draw_Empire_Main_Bitmap(std::int32_t x, std::int32_t y, std::int32_t empire,
                               std::int32_t size, bool framed);
  void Draw_Alliance_Main_Bitmap(std::int32_t x, std::int32_t y, std::int32_t alliance,
                                 std::int32_t size, bool framed);
  void Draw_Galactic_News_Bitmap(std::int32_t x, std::int32_t y, std::int32_t size);
  void Draw_Empire_Insignia(std::int32_t x, std::int32_t y, std::int32_t empire, std::int32_t size);
  void Draw_Empire_Insignia_Stretched(const RECT& destination, std::int32_t empire,
                                      std::int32_t size);
  void Draw_Race_Smaller_Bitmap(std::int32_t x, std::int32_t y, std::int32_t race_index,
                                std::int32_t size, bool half);
  void Draw_Empire_Shipset_Picture(std::int32_t x, std::int32_t y, std::int32_t empire,
                                   std::int32_t n, bool black_key, bool half);
  void Draw_Main_Bitmap_Clipped(std::int32_t x, std::int32_t y, std::int32_t dest_width,
                                std::int32_t dest_height, std::int32_t kind, std::int32_t number,
                                std::int32_t size, std::int32_t source_top,
                                std::int32_t source_bottom);
  // The band Draw_Main_Bitmap_Clipped stretches: the picture's rectangle
  // (left, top, width, height) and the wanted band give the source and
  // destination rectangles; false when nothing is drawn.
  static bool Clipped_Band(std::int32_t x, std::int32_t y, std::int32_t dest_width,
                           std::int32_t dest_height, const RECT& picture, std::int32_t source_top,
                           std::int32_t source_bottom, RECT& source, RECT& destination);
  bool Get_Foreign_Alliance(std::int32_t viewing_empire, std::int32_t shown_empire,
                            std::int32_t& alliance) const;

  // ==== Sector grid, sector markers and combat grid ====
  // (media/Display_Object_Grid.cpp, media/Display_Object_Markers.cpp and
  // media/Display_Object_Combat_Grid.cpp)
  // Sector states: outside the system area, unobserved, observed with no
  // detection, 1..98 the detection level, the sector's flag.
  static constexpr std::int32_t Sector_Outside_Area = -2;
  static constexpr std::int32_t Sector_Unobserved = -1;
  static constexpr std::int32_t Sector_Observed = 0;
  static constexpr std::int32_t Sector_Highest_Level = 98;
  static constexpr std::int32_t Sector_Flagged = 99;
  // The states of the shown system (the replay's copy with replay) for the
  // current empire, one per sector index, and the sector under the mouse.
  void Update_Sector_Grid_States(bool replay);
  // The line list of every sector border in the system area, each line
  // between two sectors stored once, and the six edges of each sector.
  void Build_Sector_Grid();
  // The borders in their states' colours: a shared border takes the colour
  // of the higher rank. Built on first use and again after a failed draw.
  void Draw_Sector_Grid();
  // The hovered sector's marker (with show_hover), the location's (above 0)
  // and the selected location's.
  void Draw_Sector_Markers(bool show_hover, std::int32_t location);
  // The effect's first frame as a square lying in the plane, tinted by the
  // ambient colour (a Direct3D colour).
  void Draw_Sector_Marker(const D3DVECTOR& position, std::int32_t effect_number,
                          std::uint32_t colour);
  // The combat grid's cell size, columns and rows, centred on 0 and
  // covering the space collision map; its lower corner and height. Like
  // every operation of this block, nothing without game settings.
  void Compute_Combat_Grid_Extent(float& x0, float& y0, float& z);
  // The combat grid, the collision map's cells when the game options show
  // them, and the outline of the piece (the hovered one for id 0).
  void Draw_Combat_Grid(bool show_piece, std::int32_t piece_id, float x0, float y0, float z);
  void Draw_Combat_Area_Circle();
  // The rectangle between the corners' x and y, at height 10 or, raised,
  // just above the plane (-0.02).
  void Draw_Selection_Rectangle(const D3DVECTOR& corner_1, const D3DVECTOR& corner_2, bool raised);
  // A point (d, e) from a cell's left and top lies in the hexagonal sector
  // of a cell of spacing s.
  static bool Is_In_Sector_Cell(float d, float e, std::int32_t spacing);
  // The rank of a state's border (0 for a state with none) and its colour.
  static std::int32_t Sector_State_Rank(std::int32_t state);
  static std::uint32_t Sector_State_Color(std::int32_t state);
  // Colours 52..58 of the game settings' colour table: the seven map
  // colours, as Direct3D colours; 0 for other numbers and without settings.
  static std::uint32_t Grid_Table_Color(std::int32_t n);
  // The main form's point light, which a marker switches off while it is
  // drawn; none leaves the light alone. Not owned.
  class TModel_Point_Light* f_marker_light = nullptr;
  // ==== End of the sector grid, sector markers and combat grid ====

  // ==== Staged picture loading and the restore after a lost device ====
  // (media/Display_Object_Loading.cpp and media/Display_Object_Restore.cpp)
  // One of the six picture steps that end the staged data loading: 1 the
  // basic sheets, 2 the main command sheet, 3 the main orders sheet, 4 the
  // space box, 5 the galactic news picture, 6 the effect textures; any other
  // step does nothing. False when the step failed (a missing sheet keeps the
  // old one) or raised an error.
  bool Load_Bitmap_For_Game(std::int32_t step, bool keep_counts);
  // The main orders sheet's file name for the loaded button variant.
  std::string Main_Orders_File_Name() const;
  // Every picture made anew after the device lost its surfaces (the picture
  // sets in use included), and every model of the system view and of the
  // combat given the new texture numbers; true when all came back. The
  // models take their numbers even when loading stopped at a failure.
  bool Reload_All_Pictures();
  // The textures of those image files made anew and their new numbers
  // given to every model of the system view and of the combat.
  void Reload_Model_Textures(const std::vector<std::string>& paths);
  // The empire pictures, then, when they loaded, the alliance pictures.
  bool Reload_Empire_And_Alliance_Bitmaps();
  // ==== End of the staged picture loading and the restore ====

  // ==== Background space box ====
  // (media/Display_Object_Space_Box.cpp)
  // A cube of star-field quads around the camera, drawn with the camera's
  // rotation only. The plain picture is texture group 5, a system's
  // background tiles group 6.
  static constexpr std::uint8_t Space_Box_Texture_Group = 5;
  static constexpr std::uint8_t Space_Box_Background_Group = 6;
  static constexpr const char* Space_Box_Picture_Name = "SkyBoxEmptySpace.bmp";
  // The box of the machine's detail option (0: 6 quads, 1: 30, 2: 96); false
  // and the box as it was for any other detail.
  bool Create_Space_Box();
  bool Create_Space_Box_Of_Detail(std::int32_t detail);
  // The builders replace the box; always true.
  bool Create_Space_Box_6_Quads();
  bool Create_Space_Box_30_Quads();
  bool Create_Space_Box_96_Quads();
  // The plain picture on every quad, then the system's background pictures
  // on the tiles whose face, row and column they name (a later one wins).
  void Set_Space_Box_System_Backgrounds(std::int32_t system_id);
  // The quads in view, z test off, without the camera's translation.
  void Draw_Space_Box();
  // The box edge for a view distance: its corners lie at three quarters of
  // the view distance from the centre.
  static float Space_Box_Edge(float view_distance);
  // Quad n (1..count) has a visible test point.
  bool Space_Box_Quad_Visible(std::int32_t n) const;
  // ==== End of the background space box ====

  // ==== Fields ====
  // Switches and identity.
  bool f_drawing_enabled = true;
  bool f_scene_hidden = false;
  D3DVECTOR f_origin{0, 0, 0};
  TXDirectX* f_framework = nullptr;  // not owned
  std::int32_t f_surface_count = 0;
  std::uint32_t f_color_key_1 = Color_Key_Magenta;
  std::uint32_t f_color_key_2 = Color_Key_Black;

  // Basic picture sheets.
  std::unique_ptr<TXDirectDrawSurface> f_srf_misc_backgrounds;
  std::unique_ptr<TXDirectDrawSurface> f_srf_mousepointers;
  std::unique_ptr<TXDirectDrawSurface> f_srf_status_icons;
  std::unique_ptr<TXDirectDrawSurface> f_srf_buttons_close;
  std::unique_ptr<TXDirectDrawSurface> f_srf_buttons_tinytopdlg;
  std::unique_ptr<TXDirectDrawSurface> f_srf_buttons_sidebar_frames;
  std::unique_ptr<TXDirectDrawSurface> f_srf_buttons_sidebar_panel;
  std::unique_ptr<TXDirectDrawSurface> f_srf_buttons_sidebar_jewels;
  std::unique_ptr<TXDirectDrawSurface> f_srf_buttons_arrows;
  std::unique_ptr<TXDirectDrawSurface> f_srf_buttons_main_command;
  std::unique_ptr<TXDirectDrawSurface> f_srf_buttons_column_header_icons;
  std::unique_ptr<TXDirectDrawSurface> f_srf_buttons_column_header_bars;
  std::unique_ptr<TXDirectDrawSurface> f_srf_buttons_main_orders;
  std::unique_ptr<TXDirectDrawSurface> f_srf_buttons_minimize;
  std::unique_ptr<TXDirectDrawSurface> f_srf_buttons_control_panel;
  TDisplay_Counted_Sheet f_srf_buttons_long_blue;
  TDisplay_Counted_Sheet f_srf_buttons_long_blue2;

  // Label lettering textures.
  std::unique_ptr<TXDirect3DTexture> f_tex_label_text;
  TXDirectDrawBasicSurface* f_bas_label_text = nullptr;  // of the texture
  int f_dds_label_text = 0;                              // device surface, 0 for none
  std::unique_ptr<TXDirect3DTexture> f_tex_label_text_square;
  TXDirectDrawBasicSurface* f_bas_label_text_square = nullptr;
  int f_dds_label_text_square = 0;
  // The labels and marker counts drawn on those sheets' copies, by what
  // they show.
  TLabel_Texture_Cache f_kept_labels;

  // Empire, race, alliance and news pictures: index 0 is not used.
  std::array<std::unique_ptr<TXDirectDrawSurface>, Empire_Slots + 1> f_arr_srf_empire_main_bitmap_;
  std::array<std::unique_ptr<TXDirectDrawSurface>, Empire_Slots + 1> f_arr_srf_race_smaller_bitmap_;
  std::array<std::unique_ptr<TXDirectDrawSurface>, Empire_Slots + 1> f_arr_srf_empire_shipset_;
  std::array<std::uint16_t, Empire_Slots + 1> f_arr_empire_borrowed_shipset_{};
  std::array<std::int32_t, Empire_Slots + 1> f_arr_empire_flag_texture_{};
  std::array<std::int32_t, Empire_Slots + 1> f_arr_empire_ship_flag_texture_{};
  std::array<std::int32_t, Empire_Slots + 1> f_arr_empire_fleet_flag_texture_{};
  std::array<std::int32_t, Empire_Slots + 1> f_arr_empire_shipset_texture_{};
  std::array<std::int32_t, Empire_Slots + 1> f_arr_empire_unit_texture_{};
  std::array<std::int32_t, Empire_Slots + 1> f_arr_empire_main_color_{};
  std::unique_ptr<TXDirectDrawSurface> f_srf_galactic_news_main_bitmap;
  std::array<std::unique_ptr<TXDirectDrawSurface>, Alliance_Slots + 1>
      f_arr_srf_alliance_main_bitmap_;
  std::array<std::int32_t, Alliance_Slots + 1> f_arr_alliance_main_color_{};
  std::array<std::int32_t, Alliance_Slots + 1> f_arr_alliance_flag_texture_{};
  std::array<std::int32_t, Alliance_Slots + 1> f_arr_alliance_ship_flag_texture_{};
  std::array<std::int32_t, Alliance_Slots + 1> f_arr_alliance_fleet_flag_texture_{};

  // Picture sets, each with the number of its users.
  TDisplay_Counted_Sheet f_srf_systems;
  TDisplay_Counted_Sheet f_srf_planets;
  TDisplay_Counted_Sheet f_srf_components;
  TDisplay_Counted_Sheet f_srf_facilities;
  TDisplay_Counted_Sheet f_srf_mounts;
  TDisplay_Counted_Sheet f_srf_damage_types;
  TDisplay_Counted_Sheet f_srf_cultural_ach;
  TDisplay_Counted_Sheet f_srf_intel_ach;
  TDisplay_Counted_Sheet f_srf_tech_areas;
  TDisplay_Counted_Sheet f_srf_planet_types;
  TDisplay_Counted_Sheet f_srf_atmospheres;
  TDisplay_Counted_Sheet f_srf_tab_buttons;

  // View mode, hovered sector, space box and pointer switch.
  std::int32_t f_view_mode = 2;  // saved as 16 bits
  std::int32_t f_hover_location = 0;
  std::int32_t f_space_box_texture = 0;
  std::int32_t f_space_box_count = 0;
  std::vector<TSpace_Box_Quad> f_space_box_quads;  // index 0 is not used
  bool f_show_mouse_pointer = true;

  // Camera; the last seven are the view values saved with the game.
  D3DVECTOR f_camera_eye{0, 0, 0};
  D3DVECTOR f_camera_at{0, 0, 0};
  D3DVECTOR f_camera_up_given{0, 1, 0};
  D3DVECTOR f_camera_right{0, 0, 0};
  D3DVECTOR f_camera_up{0, 0, 0};
  D3DVECTOR f_camera_back{0, 0, 0};
  D3DMATRIX f_camera_matrix = Identity_Matrix();
  float f_camera_distance = 740;
  float f_camera_x = 0;  // the game settings' grid origin x
  float f_camera_y = 300;
  float f_camera_y_offset = 0;
  float f_camera_step = 0;  // the game settings' sector spacing
  float f_camera_angle = 3.1415927f;
  D3DVECTOR f_camera_look_offset{0, -120, 0};

  // 3-D scratch data.
  std::vector<D3DLVERTEX> f_line_vertices = std::vector<D3DLVERTEX>(Line_Vertex_Count);
  std::vector<std::int32_t> f_sector_states;
  std::vector<D3DLVERTEX> f_grid_vertices;
  std::int32_t f_grid_vertex_count = 0;
  std::vector<std::array<std::array<std::int32_t, 2>, 6>> f_sector_edges;

  // Render-state cache.
  bool f_rs_z_write = false;
  bool f_rs_texture_perspective = false;
  bool f_rs_alpha_test = false;
  std::int32_t f_rs_alpha_ref = 0;
  std::int32_t f_rs_alpha_func = 1;
  bool f_rs_alpha_blend = false;
  std::int32_t f_rs_src_blend = 1;
  std::int32_t f_rs_dest_blend = 1;
  bool f_rs_lighting = false;
  std::uint32_t f_rs_ambient = 0;

  // Model drawing switches.
  bool f_show_model_axes = false;
  bool f_show_bitmap_effects = true;
  bool f_glow_colour_as_is = true;
  bool f_show_firing_points = false;
  bool f_show_firing_arcs = false;

  // Button sheet variants.
  bool f_combat_buttons_loaded = false;
  bool f_ground_combat_buttons_loaded = false;

  // Named bitmap effects.
  std::uint16_t f_effect_named_28 = 0;
  std::uint16_t f_effect_named_29 = 0;
  std::uint16_t f_effect_named_30 = 0;  // the sector marker
  std::uint16_t f_effect_named_31 = 0;

  // Mouse.
  std::uint8_t f_mouse_pointer_kind = 1;  // 1 arrow, 2 help, 3 move
  std::int32_t f_mouse_x = 0, f_mouse_y = 0;
  bool f_mouse_on_plane = false;
  D3DVECTOR f_mouse_world{0, 0, 0};
  std::int32_t f_hover_sector_x = No_Hover_Sector, f_hover_sector_y = No_Hover_Sector;
  bool f_corners_valid = false;
  std::array<D3DVECTOR, 4> f_screen_corners{};

  // Combat grid.
  std::int32_t f_grid_cell_size = 0, f_grid_columns = 0, f_grid_rows = 0;
  std::int32_t f_hover_space_piece = 0, f_hover_ground_piece = 0;

  // Marker indices: a quad's two triangles in both windings.
  std::array<std::uint16_t, 12> f_marker_indices{0, 1, 3, 1, 2, 3, 3, 1, 0, 3, 2, 1};

 private:
  // Picture sets and empire pictures.
  // The game file of that folder and name through the path settings.
  static std::string Game_Picture_Path(const std::string& folder, const std::string& name);
  void Draw_Set_Cell(TXDirectDrawSurface* sheet, std::int32_t x, std::int32_t y, std::int32_t n,
                     std::int32_t cell_size, bool black_key, std::int32_t half_size);
  void Draw_Set_Cell_Stretched(TXDirectDrawSurface* sheet, const RECT& destination, std::int32_t n,
                               std::int32_t cell_size, bool black_key);
  bool Load_Button_Pair(const std::string& orders_file, const std::string& control_panel_file);
  bool Load_Button_Sheet(std::unique_ptr<TXDirectDrawSurface>& field, const std::string& field_name,
                         const std::string& file_name);
  bool Load_Main_Bitmap(std::unique_ptr<TXDirectDrawSurface>& slot, const std::string& path,
                        const std::string& name, std::int32_t colour_x, std::int32_t colour_y,
                        std::int32_t* colour);
  void Release_Ship_Set_Sheet(std::int32_t empire);
  void Draw_Main_Frame(std::int32_t x, std::int32_t y, std::int32_t size);
  void Draw_Main_Picture(TXDirectDrawSurface* picture, std::int32_t x, std::int32_t y,
                         std::int32_t size, bool framed);
  TXDirectDrawSurface* Clipped_Picture(std::int32_t kind, std::int32_t number, std::int32_t size,
                                       RECT& rect) const;
  // Basic sheets and the 2-D helpers.
  void Load_Basic_Sheet(std::unique_ptr<TXDirectDrawSurface>& field, const std::string& field_name,
                        const std::string& file_name);
  void Load_Label_Texture(std::unique_ptr<TXDirect3DTexture>& texture,
                          TXDirectDrawBasicSurface*& basic, int& device_surface,
                          const std::string& file_name);
  void Draw_Misc_Rect(std::int32_t x, std::int32_t y, std::int32_t left, std::int32_t top,
                      std::int32_t width, std::int32_t height);
  TXDirectDrawBasicSurface* Render_Target() const;
};

// The global drawing helper: made once DirectX has started, freed before it
// stops. The host's display managers create and free it through these.
extern std::unique_ptr<TDisplay_Object> Display_Object;
void Create_Display_Object(TXDirectX& framework);
void Free_Display_Object();

// Frees a surface component when present: stopped first, then gone.
void Display_Object_Free_Surface(std::unique_ptr<TXDirectDrawSurface>& surface);
