#include "core/Game_File_Version.h"

#include <utility>

#include "core/Global.h"
#include "core/Value_Streams.h"

void Write_File_Version(TWriter& writer) {
  Stream_Write_Text(writer, Game_File_Version);
}

TFile_Version_Read::TFile_Version_Read(TReader& reader) {
  std::string version = Stream_Read_Text(reader);
  m_before = std::exchange(Loaded_File_Version, std::move(version));
}

TFile_Version_Read::~TFile_Version_Read() {
  Loaded_File_Version = std::move(m_before);
}
