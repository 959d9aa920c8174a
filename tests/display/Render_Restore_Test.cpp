// The real backend offscreen with the game's display managers made and
// freed by the installed host over the run folder's content: the six
// picture steps of the staged loading report nothing, a model's texture
// reload reaches every model through the drawing helper, and after the
// device lost every surface and texture the restore keeps the texture
// slots, gives every draw object and combat piece the new surface numbers,
// brings back the sheets, the picture sets in use and the empire pictures,
// and the next frame equals the one before the loss pixel for pixel.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "combat_model/Combat_Draw_Object_List.h"
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/MachineOptions.h"
#include "core/Path_Settings.h"
#include "core/Struct.h"
#include "display/Display_Host.h"
#include "display/Draw_Object_List.h"
#include "empire/EmpireList.h"
#include "gamedata/Datafile_BitmapEffects.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_XFiles.h"
#include "media/Display_Object.h"
#include "media/Texture_List.h"
#include "media/XDX_DrawSurface.h"
#include "media/XDX_Picture_Files.h"
#include "media/XFile_List.h"
#include "media/XFile_Object.h"
#include "rules/Datafile_Main_Strings.h"
#include "support/Render_Test.h"

namespace {

constexpr int Restore_Width = 320, Restore_Height = 240;
constexpr D3DCOLOR Restore_Back = 0xFF102030u;
constexpr D3DVECTOR Restore_Eye{0, 0, -30};
constexpr D3DVECTOR Restore_At{0, 0, 0};

// A square plate of 8 x 8 units facing the eye, lit by its own white glow,
// showing the whole of its texture file.
std::string Restore_Plate_Model(const std::string& texture) {
  return "xof 0303txt 0032\n"
         "Frame Plate {\n"
         "  Mesh Quad {\n"
         "    4; -4;-4;0;, 4;-4;0;, 4;4;0;, -4;4;0;;\n"
         "    2; 3;0,2,1;, 3;0,3,2;;\n"
         "    MeshTextureCoords { 4; 0;1;, 1;1;, 1;0;, 0;0;; }\n"
         "    MeshMaterialList { 1; 2; 0,0;; Material { 1;1;1;1;; 1; 0;0;0;; 1;1;1;;\n"
         "      TextureFilename { \"" +
         texture +
         "\"; } } }\n"
         "  }\n"
         "}\n";
}

// Texture colours: four quarters of distinct colours, tinted per file.
std::vector<std::uint32_t> Restore_Texture_Pixels(std::uint32_t tint) {
  std::vector<std::uint32_t> pixels;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      pixels.push_back(((x < 4 ? 0xC04000u : 0x20C040u) ^ (y < 4 ? 0u : 0x0000C0u)) ^ tint);
  return pixels;
}

// A combat piece with one placed model, counting the reloads it is told of.
struct Restore_Test_Piece : TCombat_Draw_Object {
  std::unique_ptr<TXFile_Object> model;
  int reloads = 0;
  Restore_Test_Piece() : TCombat_Draw_Object(Combat_Piece_Kind::Ship) {}
  void Collect_Texture_Names(std::vector<std::string>& names, TWordList& kinds) const override {
    model->Collect_Texture_Names(names, kinds);
  }
  void Assign_Textures(const std::vector<std::string>& names, const TWordList& numbers) override {
    model->Assign_Textures(names, numbers);
  }
  void After_Texture_Reload() override { ++reloads; }
};

// The game's host with the reports kept.
struct Restore_Test_Host : TDisplay_Host {
  std::vector<std::string>& reports;
  Restore_Test_Host(TXDirectX& framework, TXOwner_Form& form, std::vector<std::string>& kept)
      : TDisplay_Host(framework, form), reports(kept) {}
  void Show_List(const std::string& title, const std::vector<std::string>& lines) override {
    std::string report = title;
    for (const std::string& line : lines) report += " | " + line;
    reports.push_back(report);
  }
  void Show_Message(const std::string& title, const std::string& text) override {
    reports.push_back(title + ": " + text);
  }
};

struct Render_Restore : ::testing::Test {
  std::unique_ptr<Render_Test_Framework> f;
  std::vector<std::string> reports;
  std::string saved_root = Game_Root_Folder;
  std::string folder;
  TDisplay_Object* d = nullptr;
  TXFile_Object* plate = nullptr;
  Restore_Test_Piece* piece = nullptr;

  void SetUp() override {
    f = std::make_unique<Render_Test_Framework>(Restore_Width, Restore_Height);
    if (!f->dx) GTEST_SKIP() << "no offscreen OpenGL: " << f->failure;
    folder = (std::filesystem::temp_directory_path() /
              ("ovx-restore-" + std::to_string(static_cast<long>(getpid()))))
                 .string();
    std::filesystem::create_directories(folder);
    const std::string run = OVX_RUN_DIR;
    Game_Root_Folder = run + "\\";
    Path_Settings = std::make_unique<TPath_Settings>();
    Machine_Options = std::make_unique<TMachine_Options>();
    ASSERT_TRUE(Load_Main_Strings_File(run + "/data/MainStrings.txt"));
    ASSERT_TRUE(Load_System_Bitmap_Effects());
    Game_Settings = std::make_unique<TGame_Settings>();
    Install_Host(std::make_unique<Restore_Test_Host>(*f->dx, f->form, reports));
    Create_Display_Managers();
    d = Display_Object.get();
    ASSERT_NE(d, nullptr);
  }
  void TearDown() override {
    Combat_Draw_Object_List.reset();
    Free_Display_Managers();
    Empire_List.reset();
    Number_Of_Players = 0;
    Free_Bitmap_Effects();
    Game_Settings.reset();
    Main_Strings.reset();
    Machine_Options.reset();
    Path_Settings.reset();
    Game_Root_Folder = saved_root;
    Install_Host(nullptr);
    f.reset();
    if (!folder.empty()) std::filesystem::remove_all(folder);
  }

  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(std::filesystem::path(folder) / name, std::ios::binary) << bytes;
  }
  void Write_Texture(const std::string& name, std::uint32_t tint) const {
    const std::vector<std::uint8_t> bmp = XDX_Pictures::Bmp24(8, 8, Restore_Texture_Pixels(tint));
    Write(name, std::string(bmp.begin(), bmp.end()));
  }
  std::unique_ptr<TXFile_Object> Plate(const std::string& model, float x) const {
    auto object = std::make_unique<TXFile_Object>(f->dx.get(), &f->form, nullptr);
    object->Set_Model(f->dx.get(), &f->form, folder + "\\" + model, "", "", 0, true, "", "");
    object->Set_Position_Offset(x, 0, 0);
    object->Update_Cached_Matrices();
    return object;
  }

  // The run folder's first empire, its pictures in its own folder.
  void Add_Empire() {
    Empire_List = std::make_unique<TEmpire_List>();
    TDatafile_Empire_Main& data = Empire_List->Create_Empire(1)->Get_Empire_Data();
    data.Flag_In_Flag_Folder = false;
    data.Flag_File = "aurelind\\aurelind_flag_set.bmp";
    data.Flag_Texture = "aurelind\\aurelind_flag_texture.bmp";
    data.Ship_Flag_Texture = "aurelind\\aurelind_flag_texture_ship.bmp";
    data.Fleet_Flag_Texture = "aurelind\\aurelind_flag_texture_fleet.bmp";
    data.Ship_Set_Texture = "aurelind\\aurelind_shipset_texture.bmp";
    data.Unit_Texture = "aurelind\\aurelind_unit_texture.bmp";
    data.Ship_Set_Picture = "aurelind\\aurelind_shipset_pictures.bmp";
    Number_Of_Players = 1;
  }

  // A plate in the system view and one in the combat, each with its own
  // texture; a texture loaded before theirs and freed after leaves a hole
  // in the surface list below them, so that their textures made anew take
  // other surface numbers.
  void Build_Scene() {
    Write_Texture("a.bmp", 0);
    Write_Texture("b.bmp", 0x808080);
    Write_Texture("c.bmp", 0xFFFFFF);
    Write("plate_a.x", Restore_Plate_Model("a.bmp"));
    Write("plate_b.x", Restore_Plate_Model("b.bmp"));
    ASSERT_GT(Texture_Cache->Load_Texture(folder + "\\c.bmp", 9, TTexture_List::Kind_Plain), 0);
    ASSERT_NE(Draw_Object_List, nullptr);
    auto draw_object =
        std::make_unique<TDraw_Object>(f->dx.get(), Draw_Object_List.get(), &f->form);
    draw_object->Add_Model(Plate("plate_a.x", -6), 0);
    plate = draw_object->Get_Model(1);
    Draw_Object_List->Add(std::move(draw_object));
    Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
    auto combat_piece = std::make_unique<Restore_Test_Piece>();
    combat_piece->model = Plate("plate_b.x", 6);
    piece = combat_piece.get();
    Combat_Draw_Object_List->Add_Piece(std::move(combat_piece), 0);
    d->Load_Draw_Object_Textures();
    d->Load_Combat_Piece_Textures();
    Texture_Cache->Free_Textures_Of_Group(9);
  }

  TPng_Picture Draw_Frame() {
    f->dx->SetTransform_Projection(0.7853982f, 1.0f, 2000.0f);
    f->dx->SetTransform_View(Restore_Eye, Restore_At, {0, 1, 0});
    f->dx->SetTransform_World(Identity_Matrix());
    d->Set_Camera(Restore_Eye, Restore_At, {0, 1, 0});
    f->dx->ClearViewport(Restore_Back);
    d->Force_Default_Render_States();
    d->Draw_Space_Box();
    d->Force_Default_Render_States();
    plate->Draw();
    piece->model->Draw();
    d->Draw_Surface_Rect(0, 0, RECT{0, 0, 120, 40}, d->f_srf_buttons_main_command->DDBS());
    d->Draw_Surface_Rect(0, 200, RECT{0, 0, 120, 40}, d->f_srf_buttons_main_orders->DDBS());
    d->Draw_Components_Picture(140, 0, 2, false);
    d->Draw_Empire_Main_Bitmap(200, 0, 1, 2, false);
    d->Draw_Galactic_News_Bitmap(260, 190, 3);
    f->dx->Flip3D();
    return f->Frame();
  }

  // The surface number the model's one material holds.
  static int Material_Number(const TXFile_Object& object) {
    const TXDirect3DxFile* model = Model_Cache->Get_XFile(object.f_model_slot);
    const TCD3DFileObject* node = model ? model->Root() : nullptr;
    while (node && node->MaterialCount() == 0) node = node->FirstChild();
    return node ? node->Material(0).TextureSurface : -1;
  }
  // The surface number the texture cache gives the file now.
  static int Cache_Number(const std::string& path) {
    for (int slot = 1; slot <= Texture_Cache->Count(); ++slot)
      if (const TXDirect3DTexture* t = Texture_Cache->Texture(slot);
          t && Compare_Text_No_Case(t->Image, path) == 0)
        return Texture_Cache->Get_Surface_Index(slot);
    return 0;
  }
  // The pixels of the area whose colours differ between the two frames.
  static int Differing(const TPng_Picture& one, const TPng_Picture& other, const RECT& area) {
    int differing = 0;
    for (int y = area.top; y < area.bottom; ++y)
      for (int x = area.left; x < area.right; ++x) {
        const std::size_t i = std::size_t(y) * Restore_Width + std::size_t(x);
        differing += (one.Pixels[i] & 0xFFFFFF) != (other.Pixels[i] & 0xFFFFFF) ? 1 : 0;
      }
    return differing;
  }
  // Each filled slot's image file, in slot order.
  static std::vector<std::string> Slot_Images() {
    std::vector<std::string> images;
    for (int slot = 1; slot <= Texture_Cache->Count(); ++slot) {
      const TXDirect3DTexture* t = Texture_Cache->Texture(slot);
      images.push_back(t ? t->Image : std::string());
    }
    return images;
  }
};

TEST_F(Render_Restore, The_Managers_Come_And_Go_With_The_Host_And_The_Six_Steps_Report_Nothing) {
  EXPECT_NE(Model_Class_List, nullptr);
  EXPECT_NE(Model_Cache, nullptr);
  EXPECT_EQ(System_View_Scene_Objects, Draw_Object_List.get());
  for (int step = 1; step <= 6; ++step) EXPECT_TRUE(d->Load_Bitmap_For_Game(step, true)) << step;
  EXPECT_TRUE(reports.empty()) << reports.front();
  EXPECT_NE(d->f_srf_misc_backgrounds, nullptr);
  EXPECT_NE(d->f_srf_buttons_main_command, nullptr);
  EXPECT_NE(d->f_srf_buttons_main_orders, nullptr);
  EXPECT_NE(d->f_srf_galactic_news_main_bitmap, nullptr);
  EXPECT_GT(d->f_effect_named_30, 0);
  // No system is shown: every quad of the box shows the plain picture.
  ASSERT_GT(d->f_space_box_count, 0);
  ASSERT_GT(d->f_space_box_texture, 0);
  for (int n = 1; n <= d->f_space_box_count; ++n)
    EXPECT_EQ(d->f_space_box_quads[std::size_t(n)].Texture, d->f_space_box_texture) << n;
  Free_Display_Managers();
  EXPECT_EQ(Display_Object, nullptr);
  EXPECT_EQ(Texture_Cache, nullptr);
  EXPECT_EQ(Model_Class_List, nullptr);
  EXPECT_EQ(Model_Cache, nullptr);
  EXPECT_EQ(Draw_Object_List, nullptr);
  EXPECT_EQ(System_View_Scene_Objects, nullptr);
}

TEST_F(Render_Restore, A_Models_Texture_Reload_Gives_Every_Model_The_New_Numbers) {
  ASSERT_TRUE(d->Load_Bitmap_For_Game(1, true));
  Build_Scene();
  const std::string a = Lower_Case_Text(folder + "\\a.bmp"),
                    b = Lower_Case_Text(folder + "\\b.bmp");
  const int a_before = Cache_Number(a), b_before = Cache_Number(b);
  Model_Cache->Reload_Model_Textures(plate->f_model_slot);
  EXPECT_NE(Cache_Number(a), a_before);
  EXPECT_EQ(Material_Number(*plate), Cache_Number(a));
  EXPECT_EQ(Cache_Number(b), b_before);
  EXPECT_EQ(Material_Number(*piece->model), b_before);
  EXPECT_EQ(piece->reloads, 0);
  EXPECT_TRUE(reports.empty()) << reports.front();
}

TEST_F(Render_Restore, After_A_Lost_Device_The_Next_Frame_Equals_The_One_Before) {
  for (int step = 1; step <= 6; ++step) ASSERT_TRUE(d->Load_Bitmap_For_Game(step, true)) << step;
  Add_Empire();
  ASSERT_TRUE(d->Reload_Empire_And_Alliance_Bitmaps());
  d->Load_Components_Bitmap();
  Build_Scene();
  ASSERT_TRUE(reports.empty()) << reports.front();
  const std::string a = Lower_Case_Text(folder + "\\a.bmp"),
                    b = Lower_Case_Text(folder + "\\b.bmp");
  const int a_before = Cache_Number(a), b_before = Cache_Number(b);
  ASSERT_GT(a_before, 0);
  ASSERT_EQ(Material_Number(*plate), a_before);
  ASSERT_EQ(Material_Number(*piece->model), b_before);
  const std::vector<std::string> slots_before = Slot_Images();
  const TPng_Picture before = Draw_Frame();
  ASSERT_EQ(before.Width, Restore_Width);
  ASSERT_NE(before.Pixels[120 * Restore_Width + 100] & 0xFFFFFF, Restore_Back & 0xFFFFFF);

  f->device->Lose_Surfaces();
  ASSERT_TRUE(f->device->Surfaces_Lost());
  f->dx->ActivateAll();
  ASSERT_FALSE(f->device->Surfaces_Lost());
  // The lost sheets and textures came back blank: what they showed is gone.
  const TPng_Picture lost = Draw_Frame();
  EXPECT_GT(Differing(lost, before, RECT{0, 0, 120, 40}), 0);
  EXPECT_GT(Differing(lost, before, RECT{60, 90, 140, 150}), 0);

  EXPECT_TRUE(Restore_Display_Managers());
  EXPECT_TRUE(reports.empty()) << reports.front();
  EXPECT_EQ(Slot_Images(), slots_before);
  EXPECT_NE(Cache_Number(a), a_before);
  EXPECT_EQ(Material_Number(*plate), Cache_Number(a));
  EXPECT_EQ(Material_Number(*piece->model), Cache_Number(b));
  EXPECT_EQ(piece->reloads, 1);
  for (auto* sheet : {&d->f_srf_misc_backgrounds, &d->f_srf_buttons_main_command,
                      &d->f_srf_buttons_main_orders, &d->f_srf_galactic_news_main_bitmap,
                      &d->f_arr_srf_empire_main_bitmap_[1], &d->f_arr_srf_empire_shipset_[1]})
    EXPECT_NE(*sheet, nullptr);
  EXPECT_NE(d->Picture_Set_Sheet(TDisplay_Object::TPicture_Set::Components), nullptr);
  EXPECT_EQ(d->Picture_Set_Users(TDisplay_Object::TPicture_Set::Components), 1);
  EXPECT_EQ(d->Picture_Set_Sheet(TDisplay_Object::TPicture_Set::Planets), nullptr);
  EXPECT_GT(d->Get_Empire_Flag_Texture(1), 0);

  EXPECT_EQ(Differing(Draw_Frame(), before, RECT{0, 0, Restore_Width, Restore_Height}), 0);
}

}  // namespace
