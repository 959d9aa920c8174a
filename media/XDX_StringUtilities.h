// The framework's string and message-box helpers.
#pragma once

#include <cstdio>
#include <string>

#include "media/XDX_Components.h"

// Writes the text and a CR LF line end; false when the write failed.
bool WriteLogLine(std::FILE* file, const std::string& text);
// The part of the text from start (1-based), at most count characters.
std::string StrCopy(const std::string& text, int start, int count);
int StrLength(const std::string& text);
std::string StrLowerCase(const std::string& text);
// The owner's message box; 0 when it has none.
int ShowMessageBox(TXOwner_Form& owner, const std::string& text, const std::string& caption,
                   unsigned flags);
