// The record of the data files a stretch of loading read.

#include "rules/Datafile_Read_Record.h"

#include <algorithm>

namespace {

// The innermost recording alive on this thread, null when there is none. Each recording keeps the
// one before it in m_outer, so together they form a stack.
thread_local TData_File_Read_Recording* Running_Recording = nullptr;

}  // namespace

// The first stamp noted for a path is the one kept; noting the path again with an equal stamp
// changes nothing.
void TData_File_Read_Record::Note(const std::string& real_path, const TFile_Stamp& stamp) {
  const auto same = [&real_path](const auto& file) { return file.first == real_path; };
  const auto found = std::find_if(m_files.begin(), m_files.end(), same);
  if (found == m_files.end()) {
    m_files.emplace_back(real_path, stamp);
  } else if (!(found->second == stamp)) {
    // Read twice with a change between: the record cannot vouch for it.
    found->second.Trusted = false;
  }
}

bool TData_File_Read_Record::Unchanged() const {
  // all_of answers true for an empty list, so the empty record needs its own answer.
  if (m_files.empty()) return false;
  return std::all_of(m_files.begin(), m_files.end(), [](const auto& file) {
    return file.second.Trusted && File_Stamp_Of(file.first) == file.second;
  });
}

std::vector<std::string> TData_File_Read_Record::Paths() const {
  std::vector<std::string> paths;
  for (const auto& file : m_files) paths.push_back(file.first);
  return paths;
}

TData_File_Read_Recording::TData_File_Read_Recording(TData_File_Read_Record& record)
    : m_record(record), m_outer(Running_Recording) {
  Running_Recording = this;
}

// Puts the outer recording back, so recordings must end in the reverse order of their start and on
// the thread that started them.
TData_File_Read_Recording::~TData_File_Read_Recording() {
  Running_Recording = m_outer;
}

void TData_File_Read_Recording::Note(const std::string& real_path, const TFile_Stamp& stamp) {
  for (TData_File_Read_Recording* recording = this; recording; recording = recording->m_outer)
    recording->m_record.Note(real_path, stamp);
}

void Note_Data_File_Read(const std::string& real_path, const TFile_Stamp& stamp) {
  if (Running_Recording) Running_Recording->Note(real_path, stamp);
}

void Note_Data_File_Read(const std::string& real_path) {
  // The stamp is taken only while a recording runs, and at the time of this call.
  if (Running_Recording) Running_Recording->Note(real_path, File_Stamp_Of(real_path));
}
