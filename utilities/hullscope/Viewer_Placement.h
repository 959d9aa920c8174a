// Where the viewer puts its models and where it finds them: the ship set's
// name from the class file's name, the set's model folders, and the place of
// each model class in the scene (space stations and starbases apart, the
// others in rows of 18 that break by class number).
#pragma once

#include <string>
#include <vector>

#include "platform/Display_Types.h"

// The text before the first "_" of the file's name (folder dropped), trimmed;
// "ERROR" when the name holds no "_".
std::string Viewer_Set_Name(const std::string& class_file);

// The set's own model folder, relative to the program: "..\..\empires\<set>\".
std::string Viewer_Set_Folder(const std::string& set_name);
// Where models and pictures not in the set's folder are found.
inline constexpr const char* Viewer_Shared_Model_Folder = "..\\..\\pictures\\models\\";
// Where the bitmap effects' pictures are found.
inline constexpr const char* Viewer_Effect_Folder = "..\\..\\pictures\\effects\\";

inline constexpr int Viewer_Row_Length = 18;
inline constexpr float Viewer_Grid_Step = 20;

// The place of every class, in class-number order, from the classes' names.
std::vector<D3DVECTOR> Viewer_Place_Classes(const std::vector<std::string>& class_names);
