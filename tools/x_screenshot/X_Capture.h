// Reading a program's windows back from an X server: the top-level windows
// that carry the process's _NET_WM_PID, the mapped one of a size, its pixels,
// and the count of pixels by which two pictures differ. Shared by the
// screenshot tool of the scripted sessions and the window tests.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/Png_File.h"

// Xlib's types, kept out of the callers that include GoogleTest first.
typedef struct _XDisplay Display;
typedef unsigned long XID;

namespace X_Capture {

// Installs an error handler that ignores requests about windows that have
// just gone: a program's windows come and go while they are looked at.
void Ignore_Vanished_Windows();
// Every window of the process under the root with its _NET_WM_PID, deepest last.
std::vector<XID> Windows_Of(Display* display, pid_t pid);
// The process's mapped window of that size; 0 when none is there now.
XID Find_Window(Display* display, pid_t pid, int width, int height);
// The same, looked for every 50 ms until the seconds have passed.
XID Wait_For_Window(Display* display, pid_t pid, int width, int height, double seconds);
// The window's pixels as 0xFFRRGGBB, rows from the top; empty when it is gone.
TPng_Picture Read_Window(Display* display, XID window);
// The same of a box of the window, which must lie inside it.
TPng_Picture Read_Box(Display* display, XID window, int left, int top, int width, int height);
// Pixels whose colour differs (alpha ignored); -1 when the sizes differ.
long Differing_Pixels(const TPng_Picture& a, const TPng_Picture& b);

}  // namespace X_Capture
