// The reports that need no window of their own: data-file error lists,
// error texts and messages, through the host.
#include "rules/GeneralReports.h"

#include <utility>

#include "core/Host_Interface.h"
#include "platform/Game_Files.h"
#include "rules/Datafile_Base_Loader.h"
#include "rules/Datafile_Main_Strings.h"

namespace {

constexpr char Report_Rule[] = "-------------------------";

std::string Report_Text(int entry) {
  return Main_Strings_Text(Sec::GeneralReports, entry);
}

}  // namespace

std::vector<std::string> Data_File_Error_Report(const std::vector<std::string>& errors,
                                                const std::string& title,
                                                const std::string& file_path) {
  std::vector<std::string> lines;
  lines.reserve(errors.size() + 3);
  lines.push_back(title);
  lines.push_back(Report_Text(1) + " " + file_path);
  lines.push_back(Report_Rule);
  lines.insert(lines.end(), errors.begin(), errors.end());
  return lines;
}

void Show_Data_File_Errors(const std::vector<std::string>& errors, const std::string& title,
                           const std::string& file_path) {
  Host().Show_List(Report_Text(2), Data_File_Error_Report(errors, title, file_path));
}

void Show_Error_Text(const std::string& text) {
  Host().Show_Message(Report_Text(3), Report_Text(4) + " " + text);
}

void Show_File_Error(const std::string& file, const std::string& reason) {
  Show_Error_Text(file + ": " + reason);
}

void Show_Missing_Or_Unreadable_File(const std::string& file) {
  Show_File_Error(file,
                  Game_Files::File_Exists(file) ? Unreadable_File_Reason() : Missing_File_Reason());
}

void Show_Message(const std::string& title, const std::string& text) {
  Host().Show_Message(title, text);
}

void Show_Message_2(const std::string& title, const std::string& text) {
  Show_Message(title, text);
}

void Show_Message_With_Callback(const std::string& title, const std::string& text, int value,
                                TMessage_Callback callback) {
  Host().Show_Message_With_Callback(title, text, value, std::move(callback));
}
