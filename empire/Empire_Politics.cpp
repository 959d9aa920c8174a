#include "empire/Empire_Politics.h"

#include "core/Value_Streams.h"
#include "empire/Empire.h"

TEmpire_Politics::TEmpire_Politics(TEmpire& empire) : m_empire(empire), m_status(&empire) {}

std::uint16_t TEmpire_Politics::Get_Empire_Id() const {
  return m_empire.Id;
}

void TEmpire_Politics::Reset() {
  Alliance_Id = 0;
  Leave_Request = false;
  m_status.Clear();
}

void TEmpire_Politics::Assign(const TEmpire_Politics& other) {
  Alliance_Id = other.Alliance_Id;
  Leave_Request = other.Leave_Request;
  m_status.Assign(other.m_status);
}

bool TEmpire_Politics::Save_To_Stream(TWriter& writer, bool changes_only) const {
  if (!changes_only) Stream_Write_Word(writer, Alliance_Id);
  Stream_Write_Boolean(writer, Leave_Request);
  return m_status.Save_To_Stream(writer, changes_only);
}

bool TEmpire_Politics::Load_From_Stream(TReader& reader, bool changes_only) {
  if (!changes_only) Alliance_Id = Stream_Read_Word(reader);
  Leave_Request = Stream_Read_Boolean(reader);
  return m_status.Load_From_Stream(reader, changes_only);
}
