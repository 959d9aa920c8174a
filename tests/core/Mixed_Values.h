/*
 * Writes one fixed sequence of sample values to a stream and reads it back with a comparison for
 * each. Write and Read mirror each other: a value added to, moved in or taken from one must be
 * changed in the other at the same place, and both must get the same scrambled flag. A plain
 * header comes first, and the flag takes effect after it.
 */
#pragma once

#include <cstdint>
#include <string>

#include "core/Saved_File_Layer.h"
#include "core/Value_Streams.h"

// One fixed file of every kind of value, written and read the way a saved
// game is: a plain header, then the scrambled values. Shared by the golden
// tests and the fuzz target.
namespace Mixed_Values {

inline const char Header_Text[] = "Orvandel test file";

inline void Write(TWriter& w, bool scrambled) {
  Begin_Encrypted_Write(w, false);  // the switch keeps its setting from the last file
  Stream_Write_Plain_Text(w, Header_Text);
  Stream_Write_Integer(w, 3);
  // Set after the header, so the header reads the same with either setting.
  Begin_Encrypted_Write(w, scrambled);
  Stream_Write_Boolean(w, true);
  Stream_Write_Boolean(w, false);
  Stream_Write_Byte(w, 200);
  Stream_Write_Word(w, 40000);
  // The numbers sit at size limits: -129 is one below a signed byte and 32768 one above a signed
  // 16-bit value.
  Stream_Write_Integer(w, -129);
  Stream_Write_Longint(w, 32768);
  Stream_Write_Cardinal(w, 123456789u);
  Stream_Write_Double(w, -0.1);
  Stream_Write_Single(w, 3.25f);
  Stream_Write_Vector(w, 1.0f, -2.5f, 1e-3f);
  Stream_Write_Text(w, "Kessary Reach");
  // Longer than a single length byte could count.
  Stream_Write_Text(w, std::string(300, 'q'));
  Stream_Write_Plain_Text(w, "plain");
  TLongintList longs;
  for (std::int32_t v : {0, 127, -128, 70000}) longs.Add(v);
  Stream_Write_Longint_List(w, longs);
  TWordList words;
  words.Add(65535);
  Stream_Write_Word_List(w, words);
  TbyteList bytes;
  bytes.Add(1);
  bytes.Add(255);
  Stream_Write_Byte_List(w, bytes);
  TSingleList singles;
  singles.Add(0.5f);
  Stream_Write_Single_List(w, singles);
  Stream_Write_String_List(w, {"north", "", "south"});
  TBitList bits;
  bits.Set_Bit(0, true);
  // Bit 32 makes the list 33 bits long, one more than fits in 32.
  bits.Set_Bit(32, true);
  Stream_Write_Bit_List(w, bits);
  Stream_Write_Raw_Byte(w, 0x5A);
  Stream_Write_Raw_Word(w, 0xBEEF);
  Stream_Write_Raw_Smallint(w, -300);
  Stream_Write_Raw_Longint(w, -1);
  Stream_Write_Raw_Cardinal(w, 0xCAFEF00D);
  Stream_Write_Raw_Single(w, 2.0f);
}

// Reads what Write wrote; answers whether every value came back. Raises the
// stream errors for damaged input.
inline bool Read(TReader& r, bool scrambled) {
  Begin_Encrypted_Read(r, false);
  bool same = Stream_Read_Plain_Text(r) == Header_Text;
  same &= Stream_Read_Integer(r) == 3;
  Begin_Encrypted_Read(r, scrambled);
  // A mismatch is noted but reading goes on, so the later values are still read from their proper
  // places.
  same &= Stream_Read_Boolean(r) == true;
  same &= Stream_Read_Boolean(r) == false;
  same &= Stream_Read_Byte(r) == 200;
  same &= Stream_Read_Word(r) == 40000;
  same &= Stream_Read_Integer(r) == -129;
  same &= Stream_Read_Longint(r) == 32768;
  same &= Stream_Read_Cardinal(r) == 123456789u;
  same &= Stream_Read_Double(r) == -0.1;
  same &= Stream_Read_Single(r) == 3.25f;
  float x, y, z;
  Stream_Read_Vector(r, x, y, z);
  same &= x == 1.0f && y == -2.5f && z == 1e-3f;
  same &= Stream_Read_Text(r) == "Kessary Reach";
  same &= Stream_Read_Text(r) == std::string(300, 'q');
  same &= Stream_Read_Plain_Text(r) == "plain";
  TLongintList longs;
  Stream_Read_Longint_List(r, longs);
  // List items count from 1, so item 4 is the last of the four; bits count from 0.
  same &= longs.Count() == 4 && longs.Get_Item(4) == 70000;
  TWordList words;
  Stream_Read_Word_List(r, words);
  same &= words.Count() == 1 && words.Get_Item(1) == 65535;
  TbyteList bytes;
  Stream_Read_Byte_List(r, bytes);
  same &= bytes.Count() == 2 && bytes.Get_Item(2) == 255;
  TSingleList singles;
  Stream_Read_Single_List(r, singles);
  same &= singles.Count() == 1 && singles.Get_Item(1) == 0.5f;
  TStream_String_List texts;
  Stream_Read_String_List(r, texts);
  same &= texts == TStream_String_List{"north", "", "south"};
  TBitList bits;
  Stream_Read_Bit_List(r, bits);
  same &= bits.Size() == 33 && bits.Get_Bit(0) && bits.Get_Bit(32) && !bits.Get_Bit(1);
  same &= Stream_Read_Raw_Byte(r) == 0x5A;
  same &= Stream_Read_Raw_Word(r) == 0xBEEF;
  same &= Stream_Read_Raw_Smallint(r) == -300;
  same &= Stream_Read_Raw_Longint(r) == -1;
  same &= Stream_Read_Raw_Cardinal(r) == 0xCAFEF00D;
  same &= Stream_Read_Raw_Single(r) == 2.0f;
  // Bytes left over after the last value also count as a failure.
  return same && r.Bytes_Left() == 0;
}

}  // namespace Mixed_Values
