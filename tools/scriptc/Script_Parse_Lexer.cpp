// Splitting a script source into its words.

#include "tools/scriptc/Script_Parse_Lexer.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>

#include "core/Global_Formats.h"
#include "rules/Datafile_Main_Strings.h"

namespace {

// Entries of the SymbolReplacement section; their texts are the marks that Script_Parse_Text
// replaces in a message.
constexpr int Name_Placeholder = 3;
constexpr int Number_Placeholder = 2;
constexpr int Text_Placeholder = 24;

// Symbols of two characters first, so that ":=" is not read as ":" and "=".
constexpr const char* Symbols[] = {":=", "<>", "<=", ">=", "(", ")", "[", "]", "{", "}",
                                   ",",  ":",  "+",  "-",  "*", "/", "^", "=", "<", ">"};

// The cast matters: isdigit is undefined for a negative char, which bytes above 127 can be.
bool Is_Digit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Walks the source once from front to back. Each reader starts with m_at on the first character of
// its word and leaves it just behind the last. The source is held by reference and must outlive
// the lexer.
class TLexer {
 public:
  explicit TLexer(const std::string& source) : m_source(source) {}

  std::vector<TScript_Token> Run() {
    std::vector<TScript_Token> tokens;
    for (;;) {
      m_skip_blanks_and_comments();
      TScript_Token token;
      // Taken after the blanks and before reading, so an error raised inside a word points to the
      // word's start.
      token.Position = {m_line, m_column()};
      if (m_at >= m_source.size()) {
        // The end of the source gets a token of its own with only the position set, so the list is
        // never empty.
        tokens.push_back(token);
        return tokens;
      }
      const char c = m_source[m_at];
      // Names are tested first and may contain digits: a1 is one name, while 1a becomes the number
      // 1 and the name a.
      if (Is_Script_Name_Start(c))
        m_read_name(token);
      else if (Is_Digit(c))
        m_read_number(token);
      else if (c == '"')
        m_read_text(token);
      else
        m_read_symbol(token);
      tokens.push_back(std::move(token));
    }
  }

 private:
  const std::string& m_source;
  std::size_t m_at = 0;
  std::size_t m_line_start = 0;
  int m_line = 1;

  // Counted in bytes from 1; a tab counts as one column.
  int m_column() const { return int(m_at - m_line_start) + 1; }

  void m_skip_blanks_and_comments() {
    while (m_at < m_source.size()) {
      const char c = m_source[m_at];
      // Only the line feed advances the line count, so a carriage return before it adds no second
      // line. A comment stops in front of its line feed, which the next pass then counts here.
      if (c == '\n') {
        ++m_at;
        ++m_line;
        m_line_start = m_at;
      } else if (c == ' ' || c == '\t' || c == '\r') {
        ++m_at;
      } else if (m_source.compare(m_at, 2, "//") == 0) {
        while (m_at < m_source.size() && m_source[m_at] != '\n') ++m_at;
      } else {
        return;
      }
    }
  }

  void m_read_name(TScript_Token& token) {
    const std::size_t start = m_at;
    while (m_at < m_source.size() && Is_Script_Name_Part(m_source[m_at])) ++m_at;
    token.Kind = TScript_Token_Kind::Name;
    token.Text = m_source.substr(start, m_at - start);
  }

  void m_read_number(TScript_Token& token) {
    const std::size_t start = m_at;
    while (m_at < m_source.size() && Is_Digit(m_source[m_at])) ++m_at;
    // A point belongs to the number only when a digit follows: 1.5 is one real, but 12. ends as
    // the integer 12 and leaves the point to be read as a symbol.
    const bool real =
        m_at + 1 < m_source.size() && m_source[m_at] == '.' && Is_Digit(m_source[m_at + 1]);
    if (real) {
      ++m_at;
      while (m_at < m_source.size() && Is_Digit(m_source[m_at])) ++m_at;
    }
    token.Text = m_source.substr(start, m_at - start);
    if (real) {
      token.Kind = TScript_Token_Kind::Real;
      token.Real = std::strtod(token.Text.c_str(), nullptr);
      return;
    }
    token.Kind = TScript_Token_Kind::Integer;
    // The length test comes first, so strtoll never sees more than ten digits and cannot overflow.
    // 2147483647 passes and 2147483648 raises. A minus sign is a separate symbol, so the value
    // here is never negative.
    if (token.Text.size() > 10 || std::strtoll(token.Text.c_str(), nullptr, 10) > INT32_MAX)
      throw EScript_Parse_Error(
          token.Position, Script_Parse_Text(Script_Parse_Message::Number_Too_Large, token.Text));
    token.Integer = std::int32_t(std::strtol(token.Text.c_str(), nullptr, 10));
  }

  // A text in double quotes; two double quotes stand for one inside it.
  void m_read_text(TScript_Token& token) {
    token.Kind = TScript_Token_Kind::Text;
    ++m_at;
    for (;;) {
      // A text must close on the line where it opens; the error carries the position of the
      // opening quote.
      if (m_at >= m_source.size() || m_source[m_at] == '\n' || m_source[m_at] == '\r')
        throw EScript_Parse_Error(token.Position,
                                  Script_Parse_Text(Script_Parse_Message::Open_Text));
      const char c = m_source[m_at++];
      if (c != '"') {
        token.Text += c;
      } else if (m_at < m_source.size() && m_source[m_at] == '"') {
        token.Text += '"';
        ++m_at;
      } else {
        return;
      }
    }
  }

  void m_read_symbol(TScript_Token& token) {
    for (const char* symbol : Symbols) {
      // The first match wins. Near the end of the source compare takes only the characters left,
      // so a final < does not match <= and is found later as itself.
      if (m_source.compare(m_at, std::char_traits<char>::length(symbol), symbol) == 0) {
        token.Kind = TScript_Token_Kind::Symbol;
        token.Text = symbol;
        m_at += token.Text.size();
        return;
      }
    }
    throw EScript_Parse_Error(token.Position,
                              Script_Parse_Text(Script_Parse_Message::Bad_Character, {}, {},
                                                std::string(1, m_source[m_at])));
  }
};

}  // namespace

bool Is_Script_Name_Start(char c) {
  return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}

bool Is_Script_Name_Part(char c) {
  return Is_Script_Name_Start(c) || Is_Digit(c);
}

std::vector<TScript_Token> Script_Source_Tokens(const std::string& source) {
  return TLexer(source).Run();
}

// Fills the name, then the number, then the text into the message. Each step searches the result
// of the one before, so the text, which may hold any source character, goes in last and is not
// searched again.
std::string Script_Parse_Text(int entry, const std::string& name, const std::string& number,
                              const std::string& text) {
  // Without loaded strings each lookup gives an empty text instead of following a null pointer.
  const auto table = [](int section, int n) {
    return Main_Strings ? Main_Strings->Get_Text(section, n) : std::string();
  };
  std::string result = table(Sec::Script_Parse, entry);
  result = Replace_Placeholder(result, table(Sec::SymbolReplacement, Name_Placeholder), name);
  result = Replace_Placeholder(result, table(Sec::SymbolReplacement, Number_Placeholder), number);
  return Replace_Placeholder(result, table(Sec::SymbolReplacement, Text_Placeholder), text);
}
