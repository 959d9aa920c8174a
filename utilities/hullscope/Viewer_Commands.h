// The viewer's command line: the commands that list a model class and change
// the listed models' firing points, engine points, position offset, scale
// and radius.
#pragma once

#include <string>

#include "utilities/hullscope/Viewer_State.h"

// Runs the command (any letter case) on the state's listed models. A number
// that does not convert changes nothing and answers the note that says so;
// otherwise the answer is empty.
std::string Viewer_Run_Command(TViewer_State& state, const std::string& command);
