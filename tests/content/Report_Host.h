#pragma once

// A host that keeps every report the content tests provoke, one text each.

#include <string>
#include <vector>

#include "core/Host_Interface.h"

class TReport_Host : public THost {
 public:
  explicit TReport_Host(std::vector<std::string>& reports) : f_reports(reports) {}
  void Show_List(const std::string& title, const std::vector<std::string>& lines) override {
    std::string report = title;
    for (const std::string& line : lines) report += "\n  " + line;
    f_reports.push_back(report);
  }
  void Show_Message(const std::string& title, const std::string& text) override {
    f_reports.push_back(title + ": " + text);
  }

 private:
  std::vector<std::string>& f_reports;
};
