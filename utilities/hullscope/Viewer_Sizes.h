// The ship sizes report "ShipSizes.txt": every placed model's file, radius,
// scale, position offset, firing points and engine points, in the viewer's
// number formats, written when the viewer closes.
#pragma once

#include <string>

#include "utilities/hullscope/Viewer_Model.h"

inline constexpr const char* Viewer_Sizes_File_Name = "ShipSizes.txt";

// Fixed notation with 4 decimals.
std::string Viewer_Fixed_4(double value);
// Tenths of a degree as degrees with 2 decimals.
std::string Viewer_Degrees(std::int16_t tenths);
// Fixed notation with 2 decimals.
std::string Viewer_Fixed_2(double value);

// The report's text, every line ending with CR LF (empty without models).
std::string Viewer_Sizes_Text(const TViewer_Models& models);

// Writes the report into the folder (a real path with its "/"); when that
// folder cannot be written, into the user-files folder instead. Answers the
// file written, empty when neither could be.
std::string Viewer_Write_Sizes(const TViewer_Models& models, const std::string& folder);
