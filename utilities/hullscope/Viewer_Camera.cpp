// The views of the camera modes.
#include "utilities/hullscope/Viewer_Camera.h"

// Places the eye at z = -(50 + Zoom), so Zoom 10 gives -60; mode 4 also lowers the eye's y by 60,
// and an unlisted mode looks straight on.
TViewer_View Viewer_Camera_View(const TViewer_Camera& c) {
  const float x = c.X, y = c.Y, z = -(50 + c.Zoom);
  const TViewer_Camera start;
  switch (c.Mode) {
    case 2:
      return {{x, y, z}, {x, y + 10, 0}, {0, 0, -1}};
    case 3:
      return {{x, y, z}, {x, y - 10, 0}, {0, 0, -1}};
    case 4:
      return {{x, y - (50 + c.Zoom), z}, {x, y, 0}, {0, 0, -1}};
    case 5:
      return {{start.X, start.Y, -(50 + start.Zoom)}, {start.X, start.Y, 0}, {0, 1, 0}};
    default:
      return {{x, y, z}, {x, y, 0}, {0, 1, 0}};
  }
}
