// The text .x reader: header check, tokens (words, numbers, strings, braces,
// separators, comments), template skipping and the data object tree with
// its names indexed for references.
#include "platform/XFile_Parser.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>

#include "platform/Game_Files.h"

namespace {

// Four fields of four characters: the magic, the version, the format and the float size, as in
// "xof 0302txt 0032".
constexpr std::size_t XFile_Header_Size = 16;

// Text is a quoted string and Guid an identifier in angles; numbers arrive as Word and are told
// apart later by XFile_Number.
enum class XFile_Token_Kind { End, Word, Text, Open, Close, Guid };

// Text is a view into the source being parsed, without the quotes or angles of a delimited token.
// Line is where the token starts.
struct XFile_Token {
  XFile_Token_Kind Kind = XFile_Token_Kind::End;
  std::string_view Text;
  int Line = 1;
};

// Signs and dots count as word characters, so "-1.5e+3" is one word. The cast matters because
// isalnum is undefined for negative char values.
bool XFile_Word_Char(char c) {
  const auto u = static_cast<unsigned char>(c);
  return std::isalnum(u) || c == '_' || c == '-' || c == '+' || c == '.' || u >= 0x80;
}

// Walks the text once, front to back, with m_line kept in step with m_pos. Every path that passes
// a newline has to count it, or the line numbers in later errors drift.
class XFile_Tokenizer {
 public:
  explicit XFile_Tokenizer(std::string_view text) : m_text(text) {}

  // The next token; separators (white space, commas, semicolons) and
  // comments are passed over. False with `error` for a character that
  // starts no token or an unterminated string or identifier in angles.
  bool Next(XFile_Token& token, std::string& error) {
    // Comes before the line is stored, so that the token gets its own line and not that of the
    // token before it.
    Skip_Separators();
    token.Line = m_line;
    token.Text = {};
    if (m_pos >= m_text.size()) {
      token.Kind = XFile_Token_Kind::End;
      return true;
    }
    const char c = m_text[m_pos];
    if (c == '{' || c == '}') {
      token.Kind = c == '{' ? XFile_Token_Kind::Open : XFile_Token_Kind::Close;
      token.Text = m_text.substr(m_pos++, 1);
      return true;
    }
    if (c == '"' || c == '<') return Delimited(token, c == '"' ? '"' : '>', error);
    if (!XFile_Word_Char(c)) {
      error = "unexpected character";
      return false;
    }
    // The character at start has already passed XFile_Word_Char, so a word is never empty;
    // XFile_Number depends on that.
    const std::size_t start = m_pos;
    while (m_pos < m_text.size() && XFile_Word_Char(m_text[m_pos])) ++m_pos;
    token.Kind = XFile_Token_Kind::Word;
    token.Text = m_text.substr(start, m_pos - start);
    return true;
  }
  int Line() const { return m_line; }
  // Passes over a template's body (array bounds, restrictions in square
  // brackets and all) up to the brace that closes the one just read; false
  // at the end of the text or past the depth limit.
  bool Skip_Block(std::string& error) {
    // Starts at 1 because the caller has already read the opening brace as a token.
    int depth = 1;
    for (; m_pos < m_text.size(); ++m_pos) {
      const char c = m_text[m_pos];
      if (c == '\n') ++m_line;
      if (c == '{' && ++depth > TXFile_Document::Max_Depth) {
        error = "templates nested too deeply";
        return false;
      }
      if (c == '}' && --depth == 0) {
        // Returning skips the loop's own increment, so the closing brace is stepped over here;
        // otherwise Next would hand it out as a stray Close.
        ++m_pos;
        return true;
      }
    }
    error = "unterminated template";
    return false;
  }

 private:
  void Skip_Separators() {
    while (m_pos < m_text.size()) {
      const char c = m_text[m_pos];
      if (c == '\n') ++m_line;
      // A comment stops at its newline without consuming it, so the next round counts the line. A
      // single slash is no separator and is refused by Next.
      if (c == '#' || (c == '/' && m_pos + 1 < m_text.size() && m_text[m_pos + 1] == '/')) {
        while (m_pos < m_text.size() && m_text[m_pos] != '\n') ++m_pos;
        continue;
      }
      if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != ',' && c != ';' && c != '\f' &&
          c != '\v')
        return;
      ++m_pos;
    }
  }
  // Takes everything up to the next closing character, with no escapes. Newlines inside are
  // counted, but the token keeps its opening line, which is also the line an unterminated string
  // reports.
  bool Delimited(XFile_Token& token, char close, std::string& error) {
    const std::size_t start = ++m_pos;
    const std::size_t end = m_text.find(close, start);
    if (end == std::string_view::npos) {
      error = close == '"' ? "unterminated string" : "unterminated identifier in angles";
      return false;
    }
    for (std::size_t i = start; i < end; ++i)
      if (m_text[i] == '\n') ++m_line;
    token.Kind = close == '"' ? XFile_Token_Kind::Text : XFile_Token_Kind::Guid;
    token.Text = m_text.substr(start, end - start);
    m_pos = end + 1;
    return true;
  }

  std::string_view m_text;
  std::size_t m_pos = 0;
  int m_line = 1;
};

// A finite number written as a whole word; false for anything else.
bool XFile_Number(std::string_view word, double& out) {
  // The word must not be empty.
  const char c = word.front();
  // from_chars also accepts "inf" and "nan"; checking the first character leaves such words to
  // serve as names.
  if (!std::isdigit(static_cast<unsigned char>(c)) && c != '-' && c != '+' && c != '.')
    return false;
  // from_chars takes no leading plus, so it is stepped over.
  const char* first = word.data() + (c == '+' ? 1 : 0);
  const char* last = word.data() + word.size();
  const auto [end, status] = std::from_chars(first, last, out);
  // The whole word must be used up, so "2nd" is no number; "1e999" is out of range and "-inf" is
  // not finite, so both are refused too.
  return status == std::errc() && end == last && std::isfinite(out);
}

// Reads the data objects of one level until its closing brace (or the end
// of the text at the top level).
class XFile_Object_Reader {
 public:
  XFile_Object_Reader(XFile_Tokenizer& tokens, std::string& error)
      : m_tokens(tokens), m_error(error) {}

  // Succeeds only at the end of the text. An object joins the list once it is complete, and a
  // number, string or stray brace between objects ends the parse.
  bool Top_Level(std::vector<std::unique_ptr<TXFile_Data_Object>>& objects) {
    XFile_Token token;
    while (Next(token)) {
      if (token.Kind == XFile_Token_Kind::End) return true;
      if (token.Kind != XFile_Token_Kind::Word || XFile_Is_Number(token.Text))
        return Fail(token, "a data object or template was expected");
      if (token.Text == "template") {
        if (!Skip_Template()) return false;
        continue;
      }
      auto object = std::make_unique<TXFile_Data_Object>();
      if (!Object(token, *object, 1)) return false;
      objects.push_back(std::move(object));
    }
    return false;
  }

 private:
  static bool XFile_Is_Number(std::string_view word) {
    double ignored = 0;
    return XFile_Number(word, ignored);
  }
  // The tokenizer has already written its message to m_error; the empty text tells Fail to keep it
  // and only add the line.
  bool Next(XFile_Token& token) { return m_tokens.Next(token, m_error) || Fail(token, ""); }
  bool Fail(const XFile_Token& token, const std::string& what) {
    if (!what.empty()) m_error = what;
    m_error = "line " + std::to_string(token.Line) + ": " + m_error;
    return false;
  }

  // "template" Name { ... } with any braces inside balanced.
  bool Skip_Template() {
    XFile_Token token;
    if (!Next(token)) return false;
    if (token.Kind != XFile_Token_Kind::Word) return Fail(token, "a template name was expected");
    if (!Next(token)) return false;
    if (token.Kind != XFile_Token_Kind::Open) return Fail(token, "a template body was expected");
    // The token still holds the opening brace, so an unclosed template is reported at the line
    // where its body began.
    return m_tokens.Skip_Block(m_error) || Fail(token, "");
  }

  // Type [Name] [<guid>] { data, nested objects and references }
  bool Object(const XFile_Token& type, TXFile_Data_Object& object, int depth) {
    // Object and Body call each other for nested objects; this check is what bounds their
    // recursion.
    if (depth > TXFile_Document::Max_Depth) return Fail(type, "objects nested too deeply");
    object.Type = std::string(type.Text);
    object.Line = type.Line;
    XFile_Token token;
    if (!Next(token)) return false;
    if (token.Kind == XFile_Token_Kind::Word) {
      object.Name = std::string(token.Text);
      if (!Next(token)) return false;
    }
    // The identifier is read and dropped; only the type and the name are kept.
    if (token.Kind == XFile_Token_Kind::Guid && !Next(token)) return false;
    if (token.Kind != XFile_Token_Kind::Open)
      return Fail(token, "an opening brace was expected after " + object.Type);
    return Body(object, depth);
  }

  // Sorts an object's contents into Values and Children up to its closing brace. Each list keeps
  // the file's order, but the order between a value and a child is not recorded.
  bool Body(TXFile_Data_Object& object, int depth) {
    XFile_Token token;
    while (Next(token)) {
      switch (token.Kind) {
        case XFile_Token_Kind::End:
          return Fail(token, "the object " + object.Type + " is not closed");
        case XFile_Token_Kind::Close:
          return true;
        case XFile_Token_Kind::Guid:
          break;
        case XFile_Token_Kind::Text:
          // A string's value holds its index in Texts, taken before the string is added: the first
          // gets 0. Numbers carry -1 there.
          object.Values.push_back({0, static_cast<std::int32_t>(object.Texts.size())});
          object.Texts.emplace_back(token.Text);
          break;
        case XFile_Token_Kind::Open:
          if (!Reference(object)) return false;
          break;
        // A word that is not a number starts a nested object, so a misspelt number is reported as
        // a missing opening brace after it.
        case XFile_Token_Kind::Word:
          if (double number = 0; XFile_Number(token.Text, number)) {
            object.Values.push_back({number, -1});
          } else {
            auto child = std::make_unique<TXFile_Data_Object>();
            if (!Object(token, *child, depth + 1)) return false;
            object.Children.push_back({std::move(child), {}});
          }
          break;
      }
    }
    return false;
  }

  // { Name [<guid>] } or { <guid> }
  bool Reference(TXFile_Data_Object& object) {
    XFile_Token token;
    std::string name;
    if (!Next(token)) return false;
    if (token.Kind == XFile_Token_Kind::Word) {
      name = std::string(token.Text);
      if (!Next(token)) return false;
    }
    if (token.Kind == XFile_Token_Kind::Guid && !Next(token)) return false;
    if (token.Kind != XFile_Token_Kind::Close) return Fail(token, "a reference is not closed");
    object.Children.push_back({nullptr, std::move(name)});
    return true;
  }

  XFile_Tokenizer& m_tokens;
  std::string& m_error;
};

// The length is checked first because substr throws when it starts past the end. The float size
// must be a known one but changes nothing later: every number is parsed from its text as a double.
bool XFile_Check_Header(std::string_view text, std::string& error) {
  if (text.size() < XFile_Header_Size || text.substr(0, 4) != "xof ") {
    error = "not a .x file (no \"xof \" header)";
    return false;
  }
  const std::string_view format = text.substr(8, 4);
  if (format == "bin ") {
    error = "binary .x files are not read; only text .x files are";
    return false;
  }
  if (format == "tzip" || format == "bzip") {
    error = "compressed .x files are not read; only text .x files are";
    return false;
  }
  if (format != "txt ") {
    error = "unknown .x file format \"" + std::string(format) + "\"";
    return false;
  }
  const std::string_view float_size = text.substr(12, 4);
  if (float_size != "0032" && float_size != "0064") {
    error = "unknown .x float size \"" + std::string(float_size) + "\"";
    return false;
  }
  return true;
}

}  // namespace

// Replaces whatever the document held, and leaves it empty on failure. Names are indexed only
// after the whole tree is built.
bool TXFile_Document::Parse(std::string_view text, std::string& error) {
  m_objects.clear();
  m_names.clear();
  error.clear();
  if (!XFile_Check_Header(text, error)) return false;
  // The rest of the header's line stays in the text, so its newline is counted and line numbers
  // match the file.
  XFile_Tokenizer tokens(text.substr(XFile_Header_Size));
  XFile_Object_Reader reader(tokens, error);
  if (!reader.Top_Level(m_objects)) {
    m_objects.clear();
    return false;
  }
  for (const auto& object : m_objects) Index_Names(*object, 1);
  return true;
}

bool TXFile_Document::Load(const std::string& real_path, std::string& error) {
  std::string bytes;
  switch (Game_Files::Read_Whole_File(real_path, bytes, Max_File_Size)) {
    case Game_Files::Read_Refusal::None:
      return Parse(bytes, error);
    case Game_Files::Read_Refusal::Missing:
      error = "no such file";
      break;
    default:
      error = "the file cannot be read (or is too large)";
      break;
  }
  // Parse clears the document itself; this does the same when the file could not be read, so no
  // earlier contents survive a failed load. The names point into the objects and must go with
  // them.
  m_objects.clear();
  m_names.clear();
  return false;
}

// Depth is bounded by the parse, so this recursion is too.
void TXFile_Document::Index_Names(const TXFile_Data_Object& object, int depth) {
  // An existing entry is left alone, so of several objects with one name the first in the file,
  // counting a parent before its children, is the one found.
  if (!object.Name.empty()) m_names.emplace(object.Name, &object);
  if (depth >= Max_Depth) return;
  for (const TXFile_Child& child : object.Children)
    if (child.Object) Index_Names(*child.Object, depth + 1);
}

// The pointer belongs to the document and is good until the next Parse or Load.
const TXFile_Data_Object* TXFile_Document::Find_Named(const std::string& name) const {
  const auto found = m_names.find(name);
  return found == m_names.end() ? nullptr : found->second;
}

// Gives a nested object directly and looks a reference up by name; null for an empty or unknown
// name.
const TXFile_Data_Object* TXFile_Document::Resolve(const TXFile_Child& child) const {
  if (child.Object) return child.Object.get();
  return child.Reference.empty() ? nullptr : Find_Named(child.Reference);
}

// ---- Value reader ----

const TXFile_Value* TXFile_Value_Reader::Next() {
  // Failure sticks: once m_ok is false every later read fails too, so a caller may test only the
  // last of a run of reads.
  if (!m_ok || m_next >= m_object.Values.size()) {
    m_ok = false;
    return nullptr;
  }
  return &m_object.Values[m_next++];
}

// Checks without consuming anything. It returns m_ok and not just the comparison, so it also fails
// after an earlier bad read, even for n = 0.
bool TXFile_Value_Reader::Require(std::uint64_t n) {
  if (Left() < n) m_ok = false;
  return m_ok;
}

// Takes whole numbers from 0 to limit: 3 passes, while 2.5, -1 and a string fail and leave out
// unchanged. The range is checked before the cast, which would be undefined for a double that does
// not fit.
bool TXFile_Value_Reader::Count(std::uint32_t& out, std::uint32_t limit) {
  const TXFile_Value* v = Next();
  if (!v || v->Is_Text() || v->Number < 0 || v->Number > limit ||
      v->Number != std::floor(v->Number)) {
    m_ok = false;
    return false;
  }
  out = static_cast<std::uint32_t>(v->Number);
  return true;
}

// The bound lies just under the largest float, about 3.4e38, so the cast cannot overflow; 1e39 is
// refused.
bool TXFile_Value_Reader::Float(float& out) {
  const TXFile_Value* v = Next();
  if (!v || v->Is_Text() || std::fabs(v->Number) > 3.0e38) {
    m_ok = false;
    return false;
  }
  out = static_cast<float>(v->Number);
  return true;
}

// The value holds only an index; the characters are in the object's Texts.
bool TXFile_Value_Reader::Text(std::string& out) {
  const TXFile_Value* v = Next();
  if (!v || !v->Is_Text()) {
    m_ok = false;
    return false;
  }
  out = m_object.Texts[static_cast<std::size_t>(v->Text)];
  return true;
}
