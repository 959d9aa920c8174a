// The text .x reader: the object tree of a small file (templates skipped,
// comments, names, strings, nesting, references), the refused headers and
// broken texts with their reasons, and the bounded value reader.
#include "platform/XFile_Parser.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const char* const XFile_Parser_Sample = R"(xof 0303txt 0032
// a comment line
# another comment
template Vector {
 <3D82AB5E-62DA-11cf-AB39-0020AF71E433>
 FLOAT x; FLOAT y; FLOAT z; array Vector v[3]; [Vector <3D82AB5E-62DA-11cf-AB39-0020AF71E433>]
}
Material Red { 1.0;0.0;0.0;1.0;; 5.0; 0;0;0;; 0;0;0;; TextureFilename { "red\\hull.bmp"; } }
Frame Top {
  FrameTransformMatrix { 1,0,0,0,0,1,0,0,0,0,1,0,1.5,-2,3e1,1;; }
  Mesh { 3; -1.5;0;0;, 1;0;0;, 0;1;0;; 1; 3;0,1,2;;  { Red } { <12345678-0000-0000-0000-000000000000> } }
}
)";

TEST(XFile_Parser, Reads_Objects_Values_Nesting_And_References) {
  TXFile_Document doc;
  std::string error;
  ASSERT_TRUE(doc.Parse(XFile_Parser_Sample, error)) << error;
  ASSERT_EQ(doc.Objects().size(), 2u);
  const TXFile_Data_Object& red = *doc.Objects()[0];
  EXPECT_EQ(red.Type, "Material");
  EXPECT_EQ(red.Name, "Red");
  // 4 + 1 + 3 + 3 numbers make 11; the doubled semicolons add no values.
  EXPECT_EQ(red.Values.size(), 11u);
  ASSERT_EQ(red.Children.size(), 1u);
  const TXFile_Data_Object& texture = *red.Children[0].Object;
  EXPECT_EQ(texture.Type, "TextureFilename");
  ASSERT_EQ(texture.Texts.size(), 1u);
  // The sample is a raw literal and holds two backslashes. Both come back, because the parser
  // leaves backslashes in strings as they stand.
  EXPECT_EQ(texture.Texts[0], "red\\\\hull.bmp");

  const TXFile_Data_Object& top = *doc.Objects()[1];
  EXPECT_EQ(top.Line, 9);
  ASSERT_EQ(top.Children.size(), 2u);
  const TXFile_Data_Object& matrix = *top.Children[0].Object;
  ASSERT_EQ(matrix.Values.size(), 16u);
  EXPECT_DOUBLE_EQ(matrix.Values[12].Number, 1.5);
  EXPECT_DOUBLE_EQ(matrix.Values[13].Number, -2);
  EXPECT_DOUBLE_EQ(matrix.Values[14].Number, 30);
  const TXFile_Data_Object& mesh = *top.Children[1].Object;
  EXPECT_TRUE(mesh.Name.empty());
  // 3, nine coordinates, 1, 3 and the indices 0, 1, 2 make 15. References in braces count as
  // children, not as values.
  EXPECT_EQ(mesh.Values.size(), 15u);
  ASSERT_EQ(mesh.Children.size(), 2u);
  EXPECT_EQ(mesh.Children[0].Reference, "Red");
  // Resolving gives the very object the document holds, hence the comparison of addresses. The
  // reference by identifier alone finds nothing and gives null.
  EXPECT_EQ(doc.Resolve(mesh.Children[0]), &red);
  EXPECT_EQ(doc.Resolve(mesh.Children[1]), nullptr);
  EXPECT_EQ(doc.Find_Named("red"), nullptr);  // names match exactly
}

TEST(XFile_Parser, Refuses_Headers_And_Broken_Texts_With_A_Reason) {
  // Counting from 0 up to and including Max_Depth opens one level too many. The braces balance, so
  // that depth alone causes the refusal.
  const std::string deep = [] {
    std::string text = "xof 0303txt 0032\n";
    for (int i = 0; i <= TXFile_Document::Max_Depth; ++i) text += "Frame {";
    for (int i = 0; i <= TXFile_Document::Max_Depth; ++i) text += "}";
    return text;
  }();
  // The reason is a fragment searched for within the message, so the wording around it may change
  // but the fragment may not.
  struct Case {
    std::string text;
    const char* reason;
  };
  const Case cases[] = {
      {"xof 0303bin 0032\x01\x02", "binary"},
      {"xof 0303tzip0032", "compressed"},
      {"xof 0303bzip0064", "compressed"},
      {"xof 0303txt 0016", "float size"},
      {"xof 03", "not a .x file"},
      {"MZ\x90\x00 not a model file", "not a .x file"},
      {"xof 0303txt 0032\nFrame A { 1; ", "not closed"},
      {"xof 0303txt 0032\nFrame A { } }", "line 2"},
      {"xof 0303txt 0032\nTextureFilename { \"open; }", "unterminated string"},
      {"xof 0303txt 0032\nFrame A { <1234 }", "unterminated identifier"},
      {"xof 0303txt 0032\ntemplate T { [...] ", "unterminated template"},
      {"xof 0303txt 0032\nFrame A { { B }", "not closed"},
      {"xof 0303txt 0032\nFrame A { { B C D } }", "reference"},
      {"xof 0303txt 0032\nFrame A { 1; @ }", "unexpected character"},
      {"xof 0303txt 0032\nFrame A B C { }", "opening brace"},
      {"xof 0303txt 0032\n1.5 { }", "data object"},
      {"xof 0303txt 0032\nMesh { 1; nan; }", "opening brace"},
      {deep, "too deeply"},
  };
  for (const Case& c : cases) {
    TXFile_Document doc;
    std::string error;
    EXPECT_FALSE(doc.Parse(c.text, error)) << c.text;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << " -> " << error;
    // A refused text leaves no half-built tree, even where the text breaks off after a Frame was
    // opened.
    EXPECT_TRUE(doc.Objects().empty());
  }
}

TEST(XFile_Parser, Value_Reader_Checks_Every_Read_Against_What_Is_Left) {
  TXFile_Document doc;
  std::string error;
  ASSERT_TRUE(doc.Parse("xof 0303txt 0032\nA { 3; 2.5; -1; \"t\"; 4294967296; }", error));
  const TXFile_Data_Object& a = *doc.Objects()[0];
  // r walks through the five values, while reads expected to fail before the last one use
  // temporary readers, so that their failure does not stick to r.
  TXFile_Value_Reader r(a);
  std::uint32_t n = 0;
  float f = 0;
  std::string text;
  EXPECT_TRUE(r.Count(n, 3));
  EXPECT_EQ(n, 3u);
  EXPECT_FALSE(TXFile_Value_Reader(a).Count(n, 2));  // above the limit
  // Count took the 3, so four values are left. A new reader has five, which is why it refuses 6.
  EXPECT_TRUE(r.Require(4));
  EXPECT_FALSE(TXFile_Value_Reader(a).Require(6));
  EXPECT_TRUE(r.Float(f));
  EXPECT_FALSE(TXFile_Value_Reader(r).Count(n));  // -1 is no count
  EXPECT_TRUE(r.Float(f));
  EXPECT_FALSE(TXFile_Value_Reader(r).Float(f));  // a string is no number
  EXPECT_TRUE(r.Text(text));
  EXPECT_EQ(text, "t");
  // 4294967296 is 2 to the power 32, one more than std::uint32_t can hold. This read uses r
  // itself, so the failure stays for the checks after it.
  EXPECT_FALSE(r.Count(n));  // past 32 bits
  EXPECT_FALSE(r.Ok());
  EXPECT_FALSE(r.Float(f));  // once failed, every read fails
  EXPECT_EQ(r.Left(), 0u);
}

TEST(XFile_Parser, A_Missing_File_Is_Refused) {
  TXFile_Document doc;
  std::string error;
  EXPECT_FALSE(doc.Load("/nonexistent/model.x", error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
