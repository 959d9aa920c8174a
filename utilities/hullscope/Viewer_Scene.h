// The viewer's 3-D scene: the display device and framework with the point
// light, the ship set's models loaded from its class file and placed, the
// per-frame animation, camera, drawing and text overlay, and the keys of the
// scene's window.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gamedata/Datafile_XFiles.h"
#include "media/XDX_DirectX.h"
#include "media/XDX_Light.h"
#include "platform/Png_File.h"
#include "utilities/hullscope/Viewer_Keys.h"
#include "utilities/hullscope/Viewer_State.h"

inline constexpr const char* Viewer_Caption = "OVX Ship Set Viewer";
inline constexpr int Viewer_Scene_Width = 1024;
inline constexpr int Viewer_Scene_Height = 768;

// How a start ended: the scene shows, the display did not start, or the
// chosen file holds no ship set (nothing was started).
enum class TViewer_Start { Started, Display_Failed, Not_A_Class_File };

// Whether a class list holds a ship set: at least one class that names a
// model file.
bool Viewer_Holds_Ship_Set(const TClass_XFile_List& classes);

// What the viewer says of a chosen file that holds no ship set.
std::string Viewer_Not_A_Class_File_Text(const std::string& class_file);

class TViewer_Scene {
 public:
  // Makes the display (its window hidden until the start) and the framework
  // with its lists of drivers, video modes and 3-D devices; Failure() says
  // why when there is no display.
  explicit TViewer_Scene(const std::string& program_folder, bool keep_frames = false);
  ~TViewer_Scene();
  TViewer_Scene(const TViewer_Scene&) = delete;
  TViewer_Scene& operator=(const TViewer_Scene&) = delete;

  bool Has_Display() const { return m_framework != nullptr; }
  const std::string& Failure() const { return m_failure; }
  std::vector<std::string> Driver_Texts() const;
  std::vector<std::string> Video_Mode_Texts() const;
  std::vector<std::string> Device_Texts() const;

  // Loads the bitmap effects: "BitmapEffects_Combat.txt" of the current
  // folder, or the shipped system and space combat effects without one.
  void Load_Effects();
  // Reads the class file, then starts the display in the chosen mode,
  // driver and device (positions in the lists, from 0) and places one model
  // per class. A file that holds no ship set starts nothing and may be
  // followed by another start. `problems` gets what did not load (load
  // errors, models that could not be read).
  TViewer_Start Start(int video_mode, int driver, int device, const std::string& class_file,
                      std::vector<std::string>& problems);
  bool Started() const { return m_started; }
  // A full-screen scene whose window lost the focus draws no frames.
  bool Suspended() const;
  // Stops the display; the models stay for the report.
  void Stop();

  // One frame: animation by the elapsed milliseconds, camera, drawing, flip.
  void Draw_Frame(double elapsed_milliseconds);
  // The keys pressed in the scene's window since the last call, as
  // virtual-key codes; false once the window was asked to close.
  bool Poll_Keys(std::vector<int>& keys);
  TViewer_Key_Result Key_Down(int key) { return Viewer_Key_Down(m_state, key); }
  void Set_Caption(const std::string& caption);
  bool Read_Frame(TPng_Picture& picture) const;

  TViewer_State& State() { return m_state; }
  const TViewer_State& State() const { return m_state; }
  const TClass_XFile_List& Classes() const { return m_classes; }

 private:
  void Set_Render_States();
  void After_Start();
  void Load_Effect_Textures();
  void Add_Model(int class_number, const std::string& class_name, const D3DVECTOR& place,
                 std::vector<std::string>& problems);
  void Load_Model_Textures(TXFile_Object& model);
  // A model's picture in the set's folder or the shared models folder (a
  // path from the program's folder); the name itself when in neither.
  std::string Find_Picture(const std::string& name) const;
  void Animate_Models(double elapsed_milliseconds);
  void Render_Scene();
  void Draw_Models();
  void Draw_Text_Overlay();
  void Set_Light_On(bool on);
  // Takes every key pressed in the scene's window as the events come in.
  static int Watch_Keys(void* data, union SDL_Event* event);

  std::string m_program_folder;
  std::string m_failure;
  std::unique_ptr<TDisplay_Device> m_device;
  TXOwner_Form m_form;
  std::unique_ptr<TXDirect3DLight> m_light;
  std::unique_ptr<TXDirectX> m_framework;
  TClass_XFile_List m_classes;
  TViewer_State m_state;
  bool m_started = false;
  double m_animation_time = 0;  // milliseconds gathered towards the next step
  // Frames per second: frames counted over at least 1000 ms.
  double m_fps_time = 0;
  int m_fps_frames = 0;
  int m_fps = 0;
  std::vector<int> m_pressed;  // keys since the last poll
};
