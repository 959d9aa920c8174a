// The viewer's command-line face for scripts and tests: the scene of one
// class file offscreen, command lines applied as if typed, a number of
// frames, the last frame written as a picture and the sizes report written.
#pragma once

#include <functional>
#include <istream>
#include <string>
#include <vector>

#include "utilities/hullscope/Viewer_State.h"

struct TViewer_Batch_Options {
  std::string Class_File;
  std::string Commands_File;  // empty for none
  long Frames = 1;
  std::string Screenshot;  // empty for none
};

// False with the reason for arguments that are not the batch's.
bool Viewer_Read_Batch_Options(const std::vector<std::string>& arguments,
                               TViewer_Batch_Options& options, std::string& error);

// A line of the commands file: "key NAME [COUNT]" presses a key (a letter or
// digit, or Esc, Left, Right, Up, Down, PadPlus, PadMinus, F1 to F5, Tilde)
// COUNT times (0 to 10,000); any other line is typed on the command line.
// The virtual-key code of a key name; 0 when the name is none of those.
int Viewer_Key_Named(const std::string& name);
// Applies the commands file's lines, read from the stream, to the state;
// false at the first key line that names no key or asks for more presses.
// Each command's note and the refusal go to report.
bool Viewer_Apply_Commands(TViewer_State& state, std::istream& in,
                           const std::function<void(const std::string&)>& report);

// Runs the batch; the exit code: 0, or 1 with a message on standard error
// when the set cannot be loaded or the display cannot be had.
int Viewer_Run_Batch(const std::string& program_folder, const TViewer_Batch_Options& options);
