// The version text of the files the game reads and writes.
#include "core/Game_File_Version.h"

#include <utility>

#include "core/Game_File_Version_Write.h"

#include "core/Global.h"
#include "core/Value_Streams.h"

std::string Written_File_Version = Game_File_Version;

void Write_File_Version(TWriter& writer) {
  Stream_Write_Text(writer, Written_File_Version);
}

// These scopes must end in reverse order of their start, since each restores the text it found.
TFile_Version_Write::TFile_Version_Write(std::string version)
    : m_before(std::exchange(Written_File_Version, std::move(version))) {}

TFile_Version_Write::~TFile_Version_Write() {
  Written_File_Version = std::move(m_before);
}

TFile_Version_Read::TFile_Version_Read(TReader& reader) {
  // Read before the global is touched: if this throws, no destructor runs for the half-built
  // object, and Loaded_File_Version still holds its former text.
  std::string version = Stream_Read_Text(reader);
  m_before = std::exchange(Loaded_File_Version, std::move(version));
}

TFile_Version_Read::~TFile_Version_Read() {
  Loaded_File_Version = std::move(m_before);
}
