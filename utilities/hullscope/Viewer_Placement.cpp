// The ship set's folders and the places of its model classes.
#include "utilities/hullscope/Viewer_Placement.h"

#include "core/GameStringUtilities.h"

// Derives a ship set's name and folder from its class file and lays its classes out on a grid. The
// name is the part of the file name before the first underscore, so "data/Alpha_Classes.txt" gives
// "Alpha", and a file without one gives "ERROR".
std::string Viewer_Set_Name(const std::string& class_file) {
  const std::size_t slash = class_file.find_last_of("/\\");
  const std::string name = slash == std::string::npos ? class_file : class_file.substr(slash + 1);
  const std::size_t bar = name.find('_');
  if (bar == std::string::npos) return "ERROR";
  return Trim_Text(name.substr(0, bar));
}

std::string Viewer_Set_Folder(const std::string& set_name) {
  return "..\\..\\empires\\" + set_name + "\\";
}

// Returns one place per name, in the same order, so an index fits both lists. Stations have fixed
// places and do not move the grid position on.
std::vector<D3DVECTOR> Viewer_Place_Classes(const std::vector<std::string>& class_names) {
  std::vector<D3DVECTOR> places;
  float x = Viewer_Grid_Step, y = Viewer_Grid_Step;
  for (std::size_t i = 0; i < class_names.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    const std::string name = Lower_Case_Text(class_names[i]);
    if (name.find("spacestation") != std::string::npos) {
      places.push_back({30, 60, 0});
    } else if (name.find("starbase") != std::string::npos) {
      places.push_back({80, 60, 0});
    } else {
      places.push_back({x, y, 0});
      x += Viewer_Grid_Step;
      if (number % Viewer_Row_Length == 0) {
        x = Viewer_Grid_Step;
        y += Viewer_Grid_Step;
      }
    }
  }
  return places;
}
