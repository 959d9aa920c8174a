#pragma once

// Runs of small values in the saved files' forms: each value stored exactly
// as Stream_Write_Byte or Stream_Write_Boolean stores it, the cipher drawn
// value by value in the same order, but without the shared state per value.
// The errors are those of the single values (core/Value_Streams.h).

#include <cstddef>
#include <cstdint>

#include "core/Value_Streams_Base.h"

void Stream_Write_Byte_Run(TWriter& writer, const std::uint8_t* values, std::size_t count);
void Stream_Read_Byte_Run(TReader& reader, std::uint8_t* values, std::size_t count);
// Flags: 0 is false, any other value true; read back as 0 or 1.
void Stream_Write_Flag_Run(TWriter& writer, const std::uint8_t* flags, std::size_t count);
void Stream_Read_Flag_Run(TReader& reader, std::uint8_t* flags, std::size_t count);
// For each element in turn its byte, then its flag.
void Stream_Write_Byte_Flag_Run(TWriter& writer, const std::uint8_t* bytes,
                                const std::uint8_t* flags, std::size_t count);
void Stream_Read_Byte_Flag_Run(TReader& reader, std::uint8_t* bytes, std::uint8_t* flags,
                               std::size_t count);
