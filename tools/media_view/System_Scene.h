// A star system drawn as the system view draws it, for the media viewer and
// the system scene benchmark: the background space box with background
// tiles, the sector grid with a sector marker, a star and its planets from
// the model cache, and ships with engine glows, running lights and firing
// points, seen from a camera that circles the star.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TXDirectX;
struct TXOwner_Form;
class TXDirect3DLight;
class TXFile_Object;

struct TSystem_Scene_Options {
  int Ships = 40;
  int Space_Box_Detail = 2;
};

class TSystem_Scene {
 public:
  // The framework must be started; the run folder holds the content.
  TSystem_Scene(TXDirectX& framework, TXOwner_Form& form, std::string run_folder);
  ~TSystem_Scene();
  TSystem_Scene(const TSystem_Scene&) = delete;
  TSystem_Scene& operator=(const TSystem_Scene&) = delete;

  // Loads what the scene needs and places its models; false, with the
  // reason, when a part of the content is missing.
  bool Build(const TSystem_Scene_Options& options, std::string& failure);
  // One frame (without the flip): the camera at that turn around the star,
  // the effects moved on by the milliseconds.
  void Draw(float camera_turn, double elapsed_milliseconds);
  int Model_Count() const { return static_cast<int>(m_models.size()); }

 private:
  bool Load_Content(std::string& failure);
  bool Place_Stellar_Models(std::string& failure);
  bool Place_Ships(int count, std::string& failure);
  void Add_Background_System();
  void Load_Model_Textures(TXFile_Object& model);
  // At (x, y, z) in parts of the system radius from the system's centre.
  void Place(TXFile_Object& model, float x, float y, float z) const;
  void Draw_Models();

  TXDirectX& m_framework;
  TXOwner_Form& m_form;
  std::string m_run_folder;
  std::string m_saved_root;
  std::unique_ptr<TXDirect3DLight> m_light;
  std::vector<std::unique_ptr<TXFile_Object>> m_models;
  bool m_built = false;
  float m_radius = 1, m_centre_x = 0, m_centre_y = 0;  // the system area
  std::int32_t m_saved_system = 0;
};
