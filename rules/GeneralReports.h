#pragma once

#include <functional>
#include <string>
#include <vector>

// Reports to the player that need no window of their own. They reach the
// screen through the host interface.

// Title line, file line, a line of dashes, then every error line.
std::vector<std::string> Data_File_Error_Report(const std::vector<std::string>& errors,
                                                const std::string& title,
                                                const std::string& file_path);
void Show_Data_File_Errors(const std::vector<std::string>& errors, const std::string& title,
                           const std::string& file_path);
void Show_Error_Text(const std::string& text);
// The error box naming the file and why it failed: "<file>: <reason>".
void Show_File_Error(const std::string& file, const std::string& reason);
// The same for a file that is not there, or one there that cannot be read.
void Show_Missing_Or_Unreadable_File(const std::string& file);
void Show_Message(const std::string& title, const std::string& text);
void Show_Message_2(const std::string& title, const std::string& text);
// The callback receives the player's answer and the value.
using TMessage_Callback = std::function<void(int answer, int value)>;
void Show_Message_With_Callback(const std::string& title, const std::string& text, int value,
                                TMessage_Callback callback);
