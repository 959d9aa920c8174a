// The script compiler's parser: declarations, functions, statements and
// expressions of a source, written straight into the compiled code tree.

#include "tools/scriptc/Script_Parse.h"

#include <initializer_list>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "core/GameStringUtilities.h"
#include "tools/scriptc/Script_Parse_Checks.h"
#include "tools/scriptc/Script_Parse_Names.h"

namespace {

namespace Msg = Script_Parse_Message;
namespace Kw = Script_Keyword;

// A parse reads one source and puts one name into Strings, so every declaration, header and
// function carries this same index.
constexpr std::uint16_t Source_Index = 1;
// The two tags mark a declaration, while the Scope_ values below mark a use of a variable in an
// expression or assignment. They are separate sets, although 1 and 2 mean function and global in
// both.
constexpr std::uint8_t Function_Scope_Tag = 1;
constexpr std::uint8_t Global_Scope_Tag = 2;
constexpr std::uint8_t Scope_Function = 1;
constexpr std::uint8_t Scope_Global = 2;
constexpr std::uint8_t Scope_Predefined = 5;
constexpr std::uint8_t Kind_Parameter = 1;
constexpr std::uint8_t Kind_Variable = 2;
// Functions, parameters and variables are referred to by 1-based numbers held in 16 bits, so the
// entry numbered 65535 is the last one such a number can name.
constexpr std::size_t Count_Limit = 65535;
// Nesting of blocks and expressions in the source; each level makes at most
// a few levels in the compiled tree, which stays within what the reader takes.
constexpr int Nesting_Limit = 25;

// Operator codes of the compiled expressions.
namespace Op {
constexpr std::uint16_t Add = 1;
constexpr std::uint16_t Subtract = 2;
constexpr std::uint16_t Divide = 3;
constexpr std::uint16_t Multiply = 4;
constexpr std::uint16_t Power = 5;
constexpr std::uint16_t And = 6;
constexpr std::uint16_t Or = 7;
constexpr std::uint16_t Xor = 8;
constexpr std::uint16_t Not = 9;
}  // namespace Op

struct TSymbol_Operator {
  const char* Symbol;
  std::uint16_t Code;
};
// The codes go on where those of Op stop, at 10, because both kinds end up in the same
// Operator_Code of an operator word and must not overlap.
constexpr TSymbol_Operator Comparisons[] = {{"=", 10},  {"<>", 11}, {">", 12},
                                            {">=", 13}, {"<", 14},  {"<=", 15}};

using TWords = std::vector<std::unique_ptr<TScript_Formula_Word>>;

// A call whose callee is known only once every function has been read.
struct TPending_Call {
  // Points into the compiled tree, which owns the call. The call sits in its own allocation behind
  // a unique_ptr, so it stays where it is when the line or word around it is moved into place.
  TScript_CodeCall* Call;
  TScript_Source_Position Position;
  // Holds one position for each argument, in the order of Call->Arguments, so that an error found
  // after the parse can still point at the argument itself.
  std::vector<TScript_Source_Position> Argument_Positions;
};

// An assignment whose value's kind is known once every call is resolved.
struct TPending_Set {
  // Points into the tree as TPending_Call does; the position kept beside it is that of the value's
  // first token, not of the name that is set.
  const TScript_CodeSet* Set;
  std::string Name;
  TScript_Source_Position Position;
};

struct TPending_Header {
  // A 0-based place in Headers. An index is kept rather than a pointer because the entries are
  // stored by value and can move when the list grows.
  std::size_t Header;
  TScript_Source_Position Position;
};

// Reads the tokens once from front to back by recursive descent, one method for each rule of the
// language, and writes each piece into the program as it is recognised. Whatever depends on
// functions further down is put on the pending lists and settled by Run after the last token. An
// error is thrown as EScript_Parse_Error from wherever it is found and ends the whole parse, so
// there is no recovery and the program then stays half filled.
class TParser {
 public:
  TParser(const std::string& source, const std::string& source_name, TScript_File& program)
      : m_tokens(Script_Source_Tokens(source)), m_program(program) {
    // The program may hold an earlier result, so it is emptied first; the source name then becomes
    // the first string, before anything refers to it by Source_Index.
    m_program.Clear();
    m_program.Strings.push_back(source_name);
  }

  void Run() {
    m_expect_keyword(Kw::Program);
    m_program.Program_Name = m_expect_kind(TScript_Token_Kind::Text).Text;
    while (m_token().Kind != TScript_Token_Kind::End) {
      if (m_accept_keyword(Kw::Var))
        m_add_declaration(m_program.Globals, Global_Scope_Tag, nullptr);
      else if (m_accept_keyword(Kw::Declare))
        m_header();
      else if (m_accept_keyword(Kw::Function))
        m_function();
      else
        m_fail_expected(Kw::Function);
    }
    // The order of these three steps matters. Headers need the complete function table, calls go
    // through headers that are already known to match a function, and the kind of an assigned
    // value may depend on what a call in it was resolved to.
    m_resolve_headers();
    for (const TPending_Call& pending : m_pending_calls) m_resolve_call(pending);
    for (const TPending_Set& pending : m_pending_sets) m_check_assignment(pending);
  }

 private:
  // Never changed after construction. Methods keep references to tokens such as the start or name
  // of a construct while they read on, and those would dangle if the vector grew.
  std::vector<TScript_Token> m_tokens;
  // Stops at the End token and never passes it, so m_tokens[m_at] is always valid. Looking at m_at
  // + 1 is allowed only when the current token is known not to be End.
  std::size_t m_at = 0;
  TScript_File& m_program;
  TScript_Parse_Names m_names;
  std::map<std::string, std::size_t> m_function_numbers;  // lower-cased name -> 1-based
  // Kept apart from the function numbers, so a name may have both a header and a function, in
  // either order, but not two of the same sort.
  std::map<std::string, std::size_t> m_header_numbers;
  std::vector<TPending_Call> m_pending_calls;
  std::vector<TPending_Header> m_pending_headers;
  std::vector<TPending_Set> m_pending_sets;
  // The function being read, or null between functions. It points at an object the program owns
  // through a unique_ptr, so it and the copies in blocks and statements hold while more functions
  // are added.
  TScript_FunctionDef* m_function_def = nullptr;
  std::uint16_t m_function_number = 0;
  // The statement line that newly made expression words are attached to. m_new_statement moves it
  // on and nothing moves it back, so a method that reads an expression after a nested block has to
  // set it again itself, as m_case does.
  TScript_CodeLine* m_line = nullptr;
  // Blocks, expressions and the recursive operators share this one counter, so it is their
  // combined depth that is limited.
  int m_depth = 0;

  // ---- Tokens ----

  const TScript_Token& m_token() const { return m_tokens[m_at]; }
  // Answers the token just passed. At the end of the file it answers End again without moving, so
  // a loop that keeps taking tokens cannot run off the vector.
  const TScript_Token& m_take() {
    const TScript_Token& token = m_tokens[m_at];
    if (token.Kind != TScript_Token_Kind::End) ++m_at;
    return token;
  }
  // The kind is checked first so that a quoted text that happens to spell a keyword is not taken
  // for one.
  bool m_is_keyword(int keyword) const {
    return m_token().Kind == TScript_Token_Kind::Name && m_names.Keyword(m_token().Text) == keyword;
  }
  bool m_accept_keyword(int keyword) {
    if (!m_is_keyword(keyword)) return false;
    m_take();
    return true;
  }
  bool m_accept_symbol(const char* symbol) {
    if (!m_token().Is_Symbol(symbol)) return false;
    m_take();
    return true;
  }

  // Reports at the current token, the one not yet taken. Once the offending token has been passed,
  // m_fail_at with a saved position has to be used instead.
  [[noreturn]] void m_fail(int message, const std::string& name = {},
                           const std::string& number = {}, const std::string& text = {}) const {
    throw EScript_Parse_Error(m_token().Position, Script_Parse_Text(message, name, number, text));
  }
  [[noreturn]] void m_fail_at(TScript_Source_Position position, int message,
                              const std::string& name = {}, const std::string& number = {}) const {
    throw EScript_Parse_Error(position, Script_Parse_Text(message, name, number));
  }
  // What a message shows for the word found: its text, or the end of the file.
  std::string m_found_text() const {
    if (m_token().Kind == TScript_Token_Kind::End) return Script_Parse_Text(Msg::End_Of_File);
    // The quotes let the reader of the message tell a text from a name or keyword of the same
    // spelling.
    if (m_token().Kind == TScript_Token_Kind::Text) return "\"" + m_token().Text + "\"";
    return m_token().Text;
  }
  [[noreturn]] void m_fail_expected_text(const std::string& expected) const {
    m_fail(Msg::Expected, m_found_text(), {}, expected);
  }
  [[noreturn]] void m_fail_expected(int keyword) const {
    m_fail_expected_text(m_names.Keyword_Text(keyword));
  }

  void m_expect_keyword(int keyword) {
    if (!m_accept_keyword(keyword)) m_fail_expected(keyword);
  }
  void m_expect_symbol(const char* symbol) {
    if (!m_accept_symbol(symbol)) m_fail_expected_text(symbol);
  }
  const TScript_Token& m_expect_kind(TScript_Token_Kind kind) {
    if (m_token().Kind != kind) m_fail(Msg::Expected_Expression, m_found_text());
    return m_take();
  }
  // A name of the source's own: no keyword.
  const TScript_Token& m_expect_name() {
    // Keyword answers 0 for a word that is not reserved. Refusing the others here is what keeps
    // variables, parameters and functions from taking a keyword's name.
    if (m_token().Kind != TScript_Token_Kind::Name || m_names.Keyword(m_token().Text) != 0)
      m_fail(Msg::Expected_Expression, m_found_text());
    return m_take();
  }

  // Takes the size before an entry is added: with 65534 entries one more is accepted and becomes
  // number 65535, with 65535 the next is refused.
  void m_check_count(std::size_t count) const {
    if (count >= Count_Limit) m_fail(Msg::Too_Many, {}, Int_To_Text(std::int32_t(Count_Limit)));
  }

  // Counts one level of nesting for its lifetime.
  class TNesting {
   public:
    // The function's body is level 1, and entering level 26 raises. The destructor does not run
    // for a constructor that throws, so m_depth then stays one too high, which no longer matters
    // because the error ends the parse.
    explicit TNesting(TParser& parser) : m_parser(parser) {
      if (++m_parser.m_depth > Nesting_Limit) m_parser.m_fail(Msg::Too_Deep);
    }
    ~TNesting() { --m_parser.m_depth; }
    // A copy would count the level down a second time when it is destroyed.
    TNesting(const TNesting&) = delete;
    TNesting& operator=(const TNesting&) = delete;

   private:
    TParser& m_parser;
  };

  // ---- Declarations ----

  std::uint8_t m_type() {
    const int keyword =
        m_token().Kind == TScript_Token_Kind::Name ? m_names.Keyword(m_token().Text) : 0;
    if (keyword < Kw::First_Type || keyword > Kw::Last_Type) {
      std::string types;
      // Any type would have been accepted here, so the message lists every type keyword, separated
      // by commas.
      for (int type = Kw::First_Type; type <= Kw::Last_Type; ++type)
        types += (types.empty() ? "" : ", ") + m_names.Keyword_Text(type);
      m_fail_expected_text(types);
    }
    m_take();
    // Relies on the type keywords standing in the same order as the Script_Type values from
    // Boolean on: the first keyword gives Boolean, the next Boolean + 1. A type added to one of
    // the two must be added at the same place in the other.
    return std::uint8_t(keyword - Kw::First_Type + Script_Type::Boolean);
  }

  // NAME ":" TYPE [":=" LITERAL], into the list; refused when the name is
  // already in the list or in the other list given.
  TScript_VarDeclaration& m_add_declaration(TScript_Declaration_List& list, std::uint8_t scope_tag,
                                            const TScript_Declaration_List* other) {
    const TScript_Token& name = m_expect_name();
    // Names are compared without regard to case, so Count and count are the same name. Locals are
    // checked against the parameters through the other list, but not against the globals, which a
    // local may therefore hide.
    if (m_find(list, name.Text) || (other && m_find(*other, name.Text)))
      m_fail_at(name.Position, Msg::Declared_Twice, name.Text);
    m_check_count(list.size());
    auto declaration = std::make_unique<TScript_VarDeclaration>();
    declaration->Name = name.Text;
    declaration->Scope_Tag = scope_tag;
    declaration->Source_Index = Source_Index;
    declaration->Source_Line = name.Position.Line;
    m_expect_symbol(":");
    declaration->Value_Type = m_type();
    if (m_accept_symbol(":=")) {
      // Kept because the literal has already been read when the type is found not to fit, and the
      // message should point at its beginning.
      const TScript_Token& start = m_token();
      declaration->Initial_Value = m_literal();
      if (!m_convert(*declaration->Initial_Value, declaration->Value_Type))
        m_fail_at(start.Position, Msg::Initial_Value_Type, declaration->Name);
    }
    // Added only when complete, so its own initial value cannot have seen it. The reference
    // answered stays valid while the list grows, because the list holds pointers and not the
    // declarations themselves.
    list.push_back(std::move(declaration));
    return *list.back();
  }

  static const TScript_VarDeclaration* m_find(const TScript_Declaration_List& list,
                                              const std::string& name) {
    for (const auto& declaration : list)
      if (Compare_Text_No_Case(declaration->Name, name) == 0) return declaration.get();
    return nullptr;
  }
  // Answers a 1-based index, with 0 for a name not found, which m_variable uses directly as its
  // test. The cast loses nothing because m_check_count keeps each list at 65535 entries or fewer.
  static std::uint16_t m_index_of(const TScript_Declaration_List& list, const std::string& name) {
    for (std::size_t i = 0; i < list.size(); ++i)
      if (Compare_Text_No_Case(list[i]->Name, name) == 0) return std::uint16_t(i + 1);
    return 0;
  }

  // "(" [[ref] NAME ":" TYPE [":=" LITERAL] {"," ...}] ")" ":" TYPE
  void m_signature(TScript_FunctionHeaderDef& header, const TScript_Token& name) {
    // Shared by declared headers and real functions. The caller has already taken the name and
    // passes it in, so reading starts at the opening parenthesis.
    header.Name = name.Text;
    header.Source_Index = Source_Index;
    header.Source_Line = name.Position.Line;
    m_expect_symbol("(");
    if (!m_accept_symbol(")")) {
      do {
        // The word ref stands before the name, so it is read first and remembered until
        // m_add_declaration has made the parameter it belongs to.
        const bool by_reference = m_accept_keyword(Kw::Ref);
        m_add_declaration(header.Parameters, Function_Scope_Tag, nullptr).By_Reference =
            by_reference ? 1 : 0;
      } while (m_accept_symbol(","));
      m_expect_symbol(")");
    }
    m_expect_symbol(":");
    header.Result = std::make_unique<TScript_VarDeclaration>();
    // The result is named with its keyword, which m_expect_name refuses for anything else, so no
    // parameter or local can share the name.
    header.Result->Name = m_names.Keyword_Text(Kw::Result);
    header.Result->Scope_Tag = Function_Scope_Tag;
    header.Result->Source_Index = Source_Index;
    header.Result->Source_Line = name.Position.Line;
    header.Result->Value_Type = m_type();
  }

  void m_header() {
    m_expect_keyword(Kw::Function);
    const TScript_Token& name = m_expect_name();
    // The number is taken from the size before the entry is added, plus 1. A second header of the
    // same name makes emplace fail, whatever the case of its letters.
    if (!m_header_numbers.emplace(Lower_Case_Text(name.Text), m_program.Headers.size() + 1).second)
      m_fail_at(name.Position, Msg::Declared_Twice, name.Text);
    m_check_count(m_program.Headers.size());
    TScript_File::THeader_Entry entry;
    entry.Header = std::make_unique<TScript_FunctionHeaderDef>();
    m_signature(*entry.Header, name);
    // Must come before the push_back below, while the size is still the 0-based place the new
    // header will get.
    m_pending_headers.push_back({m_program.Headers.size(), name.Position});
    m_program.Headers.push_back(std::move(entry));
  }

  void m_function() {
    const TScript_Token& name = m_expect_name();
    // The name is entered before the body is read, and calls are looked up only after the whole
    // source, so a function may call itself or one that follows it.
    if (!m_function_numbers.emplace(Lower_Case_Text(name.Text), m_program.Functions.size() + 1)
             .second)
      m_fail_at(name.Position, Msg::Declared_Twice, name.Text);
    m_check_count(m_program.Functions.size());
    // The function joins the program before its signature and body are read, so that its
    // size-based number and its address are final when variables, blocks and statements refer to
    // them.
    m_program.Functions.push_back(std::make_unique<TScript_FunctionDef>());
    m_function_def = m_program.Functions.back().get();
    m_function_number = std::uint16_t(m_program.Functions.size());
    m_function_def->Source_Index = Source_Index;
    m_function_def->Source_Line = name.Position.Line;
    m_signature(m_function_def->Header, name);
    // All var lines stand before the first statement. One found later reaches m_statement, which
    // reports it with a message of its own.
    while (m_accept_keyword(Kw::Var))
      m_add_declaration(m_function_def->Locals, Function_Scope_Tag,
                        &m_function_def->Header.Parameters);
    m_block_to_end(m_function_def->Body, Kw::Function, name.Position);
    m_function_def = nullptr;
  }

  // Every declared header stands for the function of its name, with as many
  // parameters.
  void m_resolve_headers() {
    for (const TPending_Header& pending : m_pending_headers) {
      TScript_File::THeader_Entry& entry = m_program.Headers[pending.Header];
      // A header without a function of its name is refused here even if nothing calls it.
      const auto found = m_function_numbers.find(Lower_Case_Text(entry.Header->Name));
      if (found == m_function_numbers.end() ||
          m_program.Functions[found->second - 1]->Header.Parameters.size() !=
              entry.Header->Parameters.size())
        m_fail_at(pending.Position, Msg::Header_Mismatch, entry.Header->Name);
      entry.Target_Function = std::uint16_t(found->second);
    }
  }

  // ---- Literals ----

  // A literal value: a number (with a leading "-"), a text, true or false, a
  // list "[...]" or three numbers "{a, b, c}".
  std::unique_ptr<TScript_Constant> m_literal() {
    auto value = std::make_unique<TScript_Constant>();
    const TScript_Token& start = m_token();
    if (m_accept_symbol("[")) {
      m_list_literal(*value, start.Position);
    } else if (m_accept_symbol("{")) {
      // Exactly three numbers are needed, whole or real: {1, 2.5, -3} is stored as 1.0, 2.5 and
      // -3.0. A missing or extra one is reported at the opening brace.
      double components[3] = {};
      for (int i = 0; i < 3; ++i) {
        if (i > 0 && !m_accept_symbol(",")) m_fail_at(start.Position, Msg::Vector_Size);
        components[i] = m_number_item();
      }
      if (!m_accept_symbol("}")) m_fail_at(start.Position, Msg::Vector_Size);
      value->Set_Three_Reals(components[0], components[1], components[2]);
    } else if (m_token().Kind == TScript_Token_Kind::Text) {
      value->Set_String(m_take().Text);
    } else if (m_accept_keyword(Kw::True) || m_accept_keyword(Kw::False)) {
      // The keyword has already been taken by now, so the saved first token tells which of the two
      // it was.
      value->Set_Boolean(m_names.Keyword(start.Text) == Kw::True);
    } else {
      m_number(*value);
    }
    return value;
  }

  // A whole or real number, with an optional leading "-".
  void m_number(TScript_Constant& value) {
    // The tokens carry no sign of their own; the minus is a separate symbol and is applied when
    // the value is stored.
    const bool negative = m_accept_symbol("-");
    const TScript_Token& token = m_token();
    if (token.Kind == TScript_Token_Kind::Integer)
      value.Set_Long(negative ? -m_take().Integer : m_take().Integer);
    else if (token.Kind == TScript_Token_Kind::Real)
      value.Set_Real(negative ? -m_take().Real : m_take().Real);
    else
      m_fail(Msg::Expected_Expression, m_found_text());
  }
  double m_number_item() {
    TScript_Constant item;
    m_number(item);
    return item.Get_Type() == Script_Type::Long ? item.Get_Long() : item.Get_Real();
  }

  // Items all texts (a string list), all whole numbers (a long list) or
  // numbers with at least one real (a single list); "[]" is an empty long
  // list, which a declaration takes as its own list type.
  void m_list_literal(TScript_Constant& value, TScript_Source_Position start) {
    // The items are collected first because the list's type is known only at its end: in [1, 2,
    // 2.5] the last item turns the two whole numbers before it into reals.
    std::vector<TScript_Constant> items;
    if (!m_accept_symbol("]")) {
      do {
        items.emplace_back();
        if (m_token().Kind == TScript_Token_Kind::Text)
          items.back().Set_String(m_take().Text);
        else
          m_number(items.back());
      } while (m_accept_symbol(","));
      m_expect_symbol("]");
    }
    // Real counts as a number as well, so ["a", 1] and ["a", 1.5] are both mixed and refused,
    // while [1, 2.5] becomes a single list. With no items all three stay false and the long list
    // is chosen.
    bool texts = false, numbers = false, reals = false;
    for (const TScript_Constant& item : items) {
      texts |= item.Get_Type() == Script_Type::String;
      numbers |= item.Get_Type() != Script_Type::String;
      reals |= item.Get_Type() == Script_Type::Real;
    }
    if (texts && numbers) m_fail_at(start, Msg::Mixed_List);
    if (texts) {
      std::vector<std::string> list;
      for (const TScript_Constant& item : items) list.push_back(item.Get_String());
      value.Set_String_List(&list, {});
    } else if (reals) {
      TSingleList list;
      for (const TScript_Constant& item : items)
        m_add_item(list, item.Get_Type() == Script_Type::Long ? item.Get_Long() : item.Get_Real(),
                   start);
      value.Set_Single_List(&list, {});
    } else {
      TLongintList list;
      for (const TScript_Constant& item : items) m_add_item(list, item.Get_Long(), start);
      value.Set_Long_List(&list, {});
    }
  }
  // A number lists hold only so many of.
  template <typename TList>
  void m_add_item(TList& list, double item, TScript_Source_Position start) const {
    // The list raises EListError when it takes no more. This is turned into a parse error at the
    // list's opening bracket, naming the number of items that did fit.
    try {
      list.Add(typename TList::Element(item));
    } catch (const EListError&) {
      m_fail_at(start, Msg::Too_Many, {}, Int_To_Text(list.Count()));
    }
  }

  // Makes the literal a value of the declared type where it can stand for
  // one: a whole number for a real, an empty list for any list, whole
  // numbers for a single list.
  static bool m_convert(TScript_Constant& value, std::uint8_t type) {
    // Changes the value in place and answers true, or answers false and leaves it as it was. A
    // whole 3 given to a real becomes 3.0, but a real given to a whole number type is refused.
    const std::uint8_t from = value.Get_Type();
    if (from == type) return true;
    if (from == Script_Type::Long && type == Script_Type::Real) {
      value.Set_Real(value.Get_Long());
      return true;
    }
    if (from != Script_Type::Long_List) return false;
    const TLongintList& longs = *value.Get_Long_List();
    if (type == Script_Type::Single_List) {
      // Filled completely before it is stored, because longs refers to the list inside the very
      // value that is about to be replaced.
      TSingleList list;
      for (int i = 1; i <= longs.Count(); ++i) list.Add(float(longs.Get_Item(i)));
      value.Set_Single_List(&list, {});
      return true;
    }
    // Only an empty list gets through: "[]" was read as a long list and becomes the default value
    // of a string list, while [1] for a string list is refused.
    if (longs.Count() != 0 || type != Script_Type::String_List) return false;
    value.Set_Default(type);
    return true;
  }

  // ---- Blocks and statements ----

  // Statements up to one of the closing keywords, which is left unread.
  // Raises when the file ends first, naming the keyword that opened the block.
  int m_block(TScript_CodeBlock& block, std::initializer_list<int> closing, int opener,
              TScript_Source_Position opened) {
    // Lasts for the whole block, so statements in it are read one level deeper and the level is
    // given back on every way out.
    TNesting nesting(*this);
    block.Function = m_function_def;
    for (;;) {
      // Tested before the closing words, since End matches none of them; the message gives the
      // opening keyword and its line, which help more than the end of the file does.
      if (m_token().Kind == TScript_Token_Kind::End)
        m_fail(Msg::No_End, {}, Int_To_Text(opened.Line), m_names.Keyword_Text(opener));
      // The keyword is left for the caller because what follows depends on it: m_if goes on
      // differently for elsif, else and end, and m_case still needs the next "is".
      for (int keyword : closing)
        if (m_is_keyword(keyword)) return keyword;
      m_check_count(block.Lines.size());
      block.Lines.push_back(m_statement());
    }
  }

  // The statements up to "end", which is read too.
  void m_block_to_end(TScript_CodeBlock& block, int opener, TScript_Source_Position opened) {
    m_block(block, {Kw::End}, opener, opened);
    m_take();
  }

  // A new statement line of the kind with its statement object; expressions
  // read next belong to it.
  template <typename TStatement>
  std::pair<std::unique_ptr<TScript_CodeLine>, TStatement*> m_new_statement(std::uint8_t kind,
                                                                            int source_line) {
    // Used for every statement, because it sets up the links between line, statement and function
    // in one place. The caller gets the owning line and a typed pointer to the statement inside
    // it, which stays valid when the line is moved into a block.
    auto line = std::make_unique<TScript_CodeLine>();
    line->Function = m_function_def;
    line->Kind = kind;
    line->Source_Line = source_line;
    // Set before the caller reads any expression, so a method must create its statement first and
    // parse afterwards, or the words would be attached to the line before.
    m_line = line.get();
    auto statement = std::make_unique<TStatement>();
    statement->Line = line.get();
    statement->Function = m_function_def;
    TStatement* result = statement.get();
    line->Statement = std::move(statement);
    return {std::move(line), result};
  }

  using TStatement_Parser = std::unique_ptr<TScript_CodeLine> (TParser::*)(TScript_Source_Position);

  // A statement by its first word: a keyword, or a name that is set or
  // called.
  std::unique_ptr<TScript_CodeLine> m_statement() {
    // The opening keyword is already taken when one of these methods is called, and its position
    // is handed over for line numbers and messages.
    static const std::pair<int, TStatement_Parser> parsers[] = {
        {Kw::If, &TParser::m_if_statement}, {Kw::Loop, &TParser::m_loop},
        {Kw::While, &TParser::m_while},     {Kw::Exit, &TParser::m_exit_when},
        {Kw::For, &TParser::m_for},         {Kw::Case, &TParser::m_case},
        {Kw::Result, &TParser::m_result}};
    const TScript_Token& start = m_token();
    const int keyword = start.Kind == TScript_Token_Kind::Name ? m_names.Keyword(start.Text) : 0;
    for (const auto& [word, parse] : parsers) {
      if (keyword != word) continue;
      m_take();
      return (this->*parse)(start.Position);
    }
    if (keyword == Kw::Var) m_fail(Msg::Locals_First);
    if (keyword == 0 && start.Kind == TScript_Token_Kind::Name)
      return m_set_or_call(start.Position.Line);
    m_fail(Msg::Expected_Statement, m_found_text());
  }

  std::unique_ptr<TScript_CodeLine> m_set_or_call(int line_number) {
    // One token of look-ahead decides: a name followed by "(" is a call, any other name must be
    // the target of ":=". The next token exists because the current one is a name and not End.
    if (m_tokens[m_at + 1].Is_Symbol("(")) {
      auto [line, call] = m_new_statement<TScript_CodeCall>(Script_Statement::Call, line_number);
      m_call(*call);
      // The move has to be written out: line is a structured binding, which a return does not move
      // by itself, and a unique_ptr cannot be copied.
      return std::move(line);
    }
    auto [line, set] = m_new_statement<TScript_CodeSet>(Script_Statement::Set, line_number);
    const TScript_Token& target = m_token();
    set->Target = m_assignable();
    m_expect_symbol(":=");
    const TScript_Source_Position value_position = m_token().Position;
    set->Value = m_expression();
    // The check waits until the end because the value may contain a call to a function that has
    // not been read yet.
    m_pending_sets.push_back({set, target.Text, value_position});
    return std::move(line);
  }

  // A variable the source may change: a parameter, local or global.
  TScript_Variable m_assignable() {
    const TScript_Token& name = m_expect_name();
    TScript_Variable variable = m_variable(name);
    // Predefined constants are found by the same lookup as variables, so they are refused here,
    // for assignments and for the counters of for loops alike.
    if (variable.Scope == Scope_Predefined)
      m_fail_at(name.Position, Msg::Constant_Changed, name.Text);
    return variable;
  }

  std::unique_ptr<TScript_Condition> m_condition() {
    auto condition = std::make_unique<TScript_Condition>();
    condition->Expression = m_expression();
    return condition;
  }

  std::unique_ptr<TScript_CodeLine> m_if_statement(TScript_Source_Position start) {
    // Gives m_if the form the statement table needs; m_if itself also takes the opening keyword,
    // so that a missing end is reported against the right word.
    return m_if(start.Line, Kw::If, start);
  }

  // After "if" or "elsif": CONDITION then BLOCK, then elsif (an if of its own
  // in the else-block), else BLOCK or end.
  std::unique_ptr<TScript_CodeLine> m_if(int line_number, int opener,
                                         TScript_Source_Position opened) {
    // For "if a then X elsif b then Y else Z end" the outer if gets an else-block with a single
    // line, a second if holding Y and Z. The innermost call reads the only "end", and the outer
    // ones return without looking for another.
    auto [line, statement] = m_new_statement<TScript_CodeIf>(Script_Statement::If, line_number);
    statement->Longs[0] = line_number;
    statement->Condition = m_condition();
    m_expect_keyword(Kw::Then);
    statement->Then_Block = std::make_unique<TScript_CodeBlock>();
    const int closing =
        m_block(*statement->Then_Block, {Kw::Elsif, Kw::Else, Kw::End}, opener, opened);
    const TScript_Token& at = m_take();
    if (closing == Kw::End) return std::move(line);
    statement->Else_Block = std::make_unique<TScript_CodeBlock>();
    // Set by hand because the elsif branch fills this block directly and does not go through
    // m_block, which would set it.
    statement->Else_Block->Function = m_function_def;
    if (closing == Kw::Elsif) {
      // Each elsif sits inside the one before it in the compiled tree, so a long chain uses up
      // levels: in a function's outermost block the tenth elsif is read at level 11.
      TNesting nesting(*this);
      statement->Else_Block->Lines.push_back(m_if(at.Position.Line, Kw::Elsif, at.Position));
      return std::move(line);
    }
    m_block_to_end(*statement->Else_Block, Kw::Else, at.Position);
    return std::move(line);
  }

  std::unique_ptr<TScript_CodeLine> m_loop(TScript_Source_Position opened) {
    auto [line, statement] = m_new_statement<TScript_CodeLoop>(Script_Statement::Loop, opened.Line);
    statement->Longs[0] = opened.Line;
    m_block_to_end(statement->Block, Kw::Loop, opened);
    return std::move(line);
  }

  // while CONDITION do BLOCK end: a loop whose first statement leaves it
  // when the condition does not hold.
  std::unique_ptr<TScript_CodeLine> m_while(TScript_Source_Position opened) {
    auto [line, statement] = m_new_statement<TScript_CodeLoop>(Script_Statement::Loop, opened.Line);
    statement->Longs[0] = opened.Line;
    statement->Block.Function = m_function_def;
    // Created after the loop so that m_line is now the exit line and the condition's words belong
    // to it.
    auto [exit_line, exit] =
        m_new_statement<TScript_CodeExitWhen>(Script_Statement::Exit_When, opened.Line);
    exit->Condition = std::make_unique<TScript_Condition>();
    // "while a < b do" thus becomes a loop that starts with "exit when not (a < b)".
    exit->Condition->Expression = m_negated(m_expression());
    m_expect_keyword(Kw::Do);
    // Goes in before the body is read. m_block appends to what the block already holds, so the
    // test stays first and a condition that is false from the start skips the body entirely.
    statement->Block.Lines.push_back(std::move(exit_line));
    m_block_to_end(statement->Block, Kw::While, opened);
    return std::move(line);
  }

  std::unique_ptr<TScript_CodeLine> m_exit_when(TScript_Source_Position start) {
    m_expect_keyword(Kw::When);
    auto [line, exit] =
        m_new_statement<TScript_CodeExitWhen>(Script_Statement::Exit_When, start.Line);
    exit->Condition = m_condition();
    return std::move(line);
  }

  std::unique_ptr<TScript_CodeLine> m_for(TScript_Source_Position opened) {
    auto [line, statement] = m_new_statement<TScript_CodeFor>(Script_Statement::For, opened.Line);
    statement->Longs[0] = opened.Line;
    // The counter is not declared by the loop; it must already exist as a parameter, local or
    // global.
    statement->Counter = m_assignable();
    m_expect_symbol(":=");
    statement->Start = m_expression();
    m_expect_keyword(Kw::To);
    statement->End = m_expression();
    m_expect_keyword(Kw::Do);
    m_block_to_end(statement->Body, Kw::For, opened);
    return std::move(line);
  }

  // case SELECTOR {is VALUE ":" BLOCK} end
  std::unique_ptr<TScript_CodeLine> m_case(TScript_Source_Position opened) {
    auto [line, statement] = m_new_statement<TScript_CodeCase>(Script_Statement::Case, opened.Line);
    statement->Longs[0] = opened.Line;
    statement->Selector = m_expression();
    while (!m_accept_keyword(Kw::End)) {
      // Without this test a file that ends between branches would only be told that "is" was
      // expected, not which case was left open.
      if (m_token().Kind == TScript_Token_Kind::End)
        m_fail(Msg::No_End, {}, Int_To_Text(opened.Line), m_names.Keyword_Text(Kw::Case));
      const TScript_Token& at = m_token();
      m_expect_keyword(Kw::Is);
      m_check_count(statement->Cases.size());
      TScript_CodeCase::TCase entry;
      entry.Source_Line = at.Position.Line;
      // The block of the branch before has moved m_line to its own statements; this sets it back
      // so that the value belongs to the case line.
      m_line = line.get();
      entry.Value = m_expression();
      m_expect_symbol(":");
      entry.Block = std::make_unique<TScript_CodeBlock>();
      // Stops before the next "is" or the closing "end", and the loop's own tests then read that
      // word. A branch may be empty.
      m_block(*entry.Block, {Kw::Is, Kw::End}, Kw::Case, opened);
      statement->Cases.push_back(std::move(entry));
    }
    return std::move(line);
  }

  std::unique_ptr<TScript_CodeLine> m_result(TScript_Source_Position start) {
    auto [line, statement] =
        m_new_statement<TScript_CodeReturn>(Script_Statement::Return, start.Line);
    m_expect_symbol(":=");
    statement->Expression = m_expression();
    return std::move(line);
  }

  // ---- Calls ----

  // NAME "(" [[ref] EXPRESSION {"," ...}] ")"; the callee is found once every
  // function is known.
  void m_call(TScript_CodeCall& call) {
    const TScript_Token& name = m_expect_name();
    call.Callee_Name = name.Text;
    m_expect_symbol("(");
    TPending_Call pending{&call, name.Position, {}};
    if (!m_accept_symbol(")")) {
      do {
        m_check_count(call.Arguments.size());
        TScript_CodeCall::TArgument argument;
        const TScript_Token& start = m_token();
        // Taken before ref is read, so a message about the argument points at ref when it is
        // there.
        pending.Argument_Positions.push_back(start.Position);
        argument.By_Reference = m_accept_keyword(Kw::Ref);
        argument.Expression = m_expression();
        // An argument marked ref must be a bare variable: ref x is accepted, while ref x + 1, ref
        // (x) and a predefined constant are refused.
        if (argument.By_Reference && !m_is_changeable_variable(*argument.Expression))
          m_fail_at(start.Position, Msg::Reference_Needs_Variable);
        call.Arguments.push_back(std::move(argument));
      } while (m_accept_symbol(","));
      m_expect_symbol(")");
    }
    // Added only after the arguments, so inner calls come first: F(G(1)) queues G and then F. When
    // F's argument kinds are checked, G has already been resolved.
    m_pending_calls.push_back(std::move(pending));
  }

  static bool m_is_changeable_variable(const TScript_Formula_Block& block) {
    // The cast below is valid only for a variable word, so the kind is tested first. Parentheses
    // always make a sub-expression word, which is why (x) does not count as a variable.
    if (block.Word_Count() != 1 || block.Words[0]->Get_Word_Kind() != Script_Word::Variable)
      return false;
    return static_cast<const TScript_Formula_Word_Variable&>(*block.Words[0]).Variable->Scope !=
           Scope_Predefined;
  }

  // Own functions first (through a declared header when there is one), then
  // the built-in and interface functions.
  void m_resolve_call(const TPending_Call& pending) {
    TScript_CodeCall& call = *pending.Call;
    const std::string key = Lower_Case_Text(call.Callee_Name);
    const TScript_FunctionHeaderDef* header = nullptr;
    // The lookup goes header, own function, library, so a function of the source hides a library
    // function of the same name. Headers and own functions store a 1-based index, library
    // functions their own number.
    if (const auto found = m_header_numbers.find(key); found != m_header_numbers.end()) {
      call.Call_Kind = Script_Call::Declared_Header;
      call.Function_Index = std::uint16_t(found->second);
      header = m_program.Headers[found->second - 1].Header.get();
    } else if (const auto own = m_function_numbers.find(key); own != m_function_numbers.end()) {
      call.Call_Kind = Script_Call::Own_Function;
      call.Function_Index = std::uint16_t(own->second);
      header = &m_program.Functions[own->second - 1]->Header;
    } else if (const TScript_Library_Function* library = m_names.Function(call.Callee_Name)) {
      call.Call_Kind = library->Call_Kind;
      call.Function_Number = library->Number;
      m_check_library_call(pending);
      return;
    } else {
      m_fail_at(pending.Position, Msg::Unknown_Function, call.Callee_Name);
    }
    // Only too many arguments are an error for the source's own functions; fewer are accepted.
    // Library calls, by contrast, need the exact number.
    if (call.Arguments.size() > header->Parameters.size())
      throw EScript_Parse_Error(
          pending.Position,
          Script_Parse_Text(Msg::Too_Many_Arguments, call.Callee_Name,
                            Int_To_Text(std::int32_t(header->Parameters.size()))));
    // Makes ref optional at the call: if the parameter is declared ref, F(x) is passed by
    // reference even without the word, while F(x + 1) stays a value. An argument already marked
    // ref is left as it is.
    for (std::size_t i = 0; i < call.Arguments.size(); ++i)
      if (header->Parameters[i]->By_Reference &&
          m_is_changeable_variable(*call.Arguments[i].Expression))
        call.Arguments[i].By_Reference = true;
  }

  // The arguments' number and, where the source shows them, their kinds
  // against the function's signature.
  void m_check_library_call(const TPending_Call& pending) {
    const TScript_CodeCall& call = *pending.Call;
    const TScript_Function_Signature* signature =
        Find_Script_Function_Signature(call.Call_Kind, call.Function_Number);
    // With no signature to check against, the call is accepted as written.
    if (!signature) return;
    const std::string form = Script_Function_Form(*signature);
    // The signature's arguments are a C string with one character for each argument, so its length
    // is the number expected and character i is the kind of argument i.
    const std::size_t expected = std::char_traits<char>::length(signature->Arguments);
    if (call.Arguments.size() != expected)
      throw EScript_Parse_Error(
          pending.Position,
          Script_Parse_Text(Msg::Argument_Count, call.Callee_Name,
                            Int_To_Text(std::int32_t(call.Arguments.size())), form));
    for (std::size_t i = 0; i < expected; ++i)
      if (!Script_Kind_Suits(signature->Arguments[i],
                             Script_Static_Kind(*call.Arguments[i].Expression, m_program)))
        throw EScript_Parse_Error(pending.Argument_Positions[i],
                                  Script_Parse_Text(Msg::Argument_Kind, call.Callee_Name,
                                                    Int_To_Text(std::int32_t(i + 1)), form));
  }

  // A value whose kind the source shows must be of the variable's type.
  void m_check_assignment(const TPending_Set& pending) {
    const char expected = Script_Variable_Kind(pending.Set->Target, m_program);
    const char given = pending.Set->Value ? Script_Static_Kind(*pending.Set->Value, m_program) : 0;
    // A kind of 0 means it cannot be told from the source, and such an assignment is let through;
    // only two known, different kinds are refused.
    if (expected != 0 && given != 0 && expected != given)
      throw EScript_Parse_Error(
          pending.Position,
          Script_Parse_Text(Msg::Assigned_Kind, pending.Name, {}, Script_Kind_Word(expected)));
  }

  // ---- Variables ----

  // Parameters and locals of the function, then globals, then the predefined
  // constants.
  TScript_Variable m_variable(const TScript_Token& name) {
    TScript_Variable variable;
    variable.Kind = Kind_Variable;
    if (m_function_def) {
      variable.Scope = Scope_Function;
      variable.Function_Index = m_function_number;
      const TScript_FunctionHeaderDef& header = m_function_def->Header;
      // The assignment inside the test is intended: the index is stored and 0 falls through to the
      // next place to look.
      if ((variable.Declaration_Index = m_index_of(header.Parameters, name.Text))) {
        variable.Kind = Kind_Parameter;
        // The name is copied from the declaration, so the program holds the declared spelling even
        // where the source uses other capitals.
        variable.Name = header.Parameters[variable.Declaration_Index - 1u]->Name;
        return variable;
      }
      if ((variable.Declaration_Index = m_index_of(m_function_def->Locals, name.Text))) {
        variable.Name = m_function_def->Locals[variable.Declaration_Index - 1u]->Name;
        return variable;
      }
    }
    // The search inside the function may have set both fields, so they are set anew before the
    // globals are tried.
    variable.Function_Index = 0;
    variable.Scope = Scope_Global;
    if ((variable.Declaration_Index = m_index_of(m_program.Globals, name.Text))) {
      variable.Name = m_program.Globals[variable.Declaration_Index - 1u]->Name;
      return variable;
    }
    // The last place to look. Having no declaration to copy from, a constant gets its name in
    // lower case; an index of 0 here means that nothing at all is called that.
    variable.Scope = Scope_Predefined;
    variable.Name = Lower_Case_Text(name.Text);
    if ((variable.Declaration_Index = m_names.Constant(name.Text))) return variable;
    m_fail_at(name.Position, Msg::Unknown_Name, name.Text);
  }

  // ---- Expressions ----
  // Conventional precedence, lowest first: or and xor; and; not; the
  // comparisons; + and -; * and /; ^ (to the right); a leading "-". The
  // compiled form evaluates strictly from left to right, so every right
  // operand that is more than one word becomes a sub-expression word.

  template <typename TWord>
  std::unique_ptr<TWord> m_word() {
    auto word = std::make_unique<TWord>();
    word->Line = m_line;
    return word;
  }
  std::unique_ptr<TScript_Formula_Word> m_operator(std::uint16_t code) {
    auto word = m_word<TScript_Formula_Word_Operator>();
    word->Operator_Code = code;
    return word;
  }
  std::unique_ptr<TScript_Formula_Block> m_block_of(TWords words) {
    auto block = std::make_unique<TScript_Formula_Block>();
    block->Line = m_line;
    block->Words = std::move(words);
    return block;
  }
  // The words as one operand: themselves when they are one, else a
  // sub-expression word holding them.
  std::unique_ptr<TScript_Formula_Word> m_operand(TWords words) {
    // Wrapping is what keeps the grouping: in a + b * c the right side has three words and becomes
    // one sub-expression, whereas a lone word is used as it is.
    if (words.size() == 1 && words[0]->Get_Word_Kind() != Script_Word::Operator)
      return std::move(words[0]);
    auto word = m_word<TScript_Formula_Word_Block>();
    word->Block = m_block_of(std::move(words));
    return word;
  }
  // The left side stays flat, because reading from left to right already groups it: a - b - c is
  // simply five words, and a * b + c needs no sub-expression either.
  TWords m_binary(TWords left, std::uint16_t code, TWords right) {
    // Two words are added, so the check looks one ahead: a left side of 65533 words may still grow
    // to 65535, a longer one is refused.
    m_check_count(left.size() + 1);
    left.push_back(m_operator(code));
    left.push_back(m_operand(std::move(right)));
    return left;
  }
  TWords m_prefixed(std::uint16_t code, TWords operand) {
    TWords words;
    words.push_back(m_operator(code));
    words.push_back(m_operand(std::move(operand)));
    return words;
  }

  std::unique_ptr<TScript_Formula_Block> m_expression() {
    // Parentheses, arguments and conditions all come through here, so each of them counts as a
    // level.
    TNesting nesting(*this);
    return m_block_of(m_or());
  }
  // The expression's value negated: "not" and the expression as one operand.
  std::unique_ptr<TScript_Formula_Block> m_negated(std::unique_ptr<TScript_Formula_Block> block) {
    // Takes the words out of the given block, which is then dropped. For a and b the result is
    // "not" followed by one sub-expression, so the negation covers the whole condition and not
    // just a.
    return m_block_of(m_prefixed(Op::Not, std::move(block->Words)));
  }

  // One level of operators that group to the left: operands of the next
  // tighter level joined by any operator of the level, a keyword or a symbol.
  struct TInfix {
    // 0 when the operator is a symbol; otherwise Symbol is left unused.
    int Keyword;
    const char* Symbol;
    std::uint16_t Code;
  };
  // Reads one operand, then adds an operator and operand for as long as one of this level follows:
  // a - b + c grows from a to a - b and then to a - b + c. An operator of another level ends the
  // loop and is left for a caller.
  TWords m_infix_level(TWords (TParser::*next)(), std::initializer_list<TInfix> operators) {
    TWords words = (this->*next)();
    for (;;) {
      const TInfix* found = nullptr;
      for (const TInfix& infix : operators)
        if (infix.Keyword ? m_is_keyword(infix.Keyword) : m_token().Is_Symbol(infix.Symbol))
          found = &infix;
      if (!found) return words;
      m_take();
      words = m_binary(std::move(words), found->Code, (this->*next)());
    }
  }
  // Both operators share one level, so a or b xor c means (a or b) xor c.
  TWords m_or() {
    return m_infix_level(&TParser::m_and, {{Kw::Or, "", Op::Or}, {Kw::Xor, "", Op::Xor}});
  }
  TWords m_and() { return m_infix_level(&TParser::m_not, {{Kw::And, "", Op::And}}); }
  // Calls itself, so "not not a" is allowed, and each "not" uses up a level. It stands below the
  // comparisons: "not a = b" negates the result of a = b.
  TWords m_not() {
    if (!m_accept_keyword(Kw::Not)) return m_comparison();
    TNesting nesting(*this);
    return m_prefixed(Op::Not, m_not());
  }
  const TSymbol_Operator* m_comparison_operator() const {
    for (const TSymbol_Operator& comparison : Comparisons)
      if (m_token().Is_Symbol(comparison.Symbol)) return &comparison;
    return nullptr;
  }
  TWords m_comparison() {
    TWords words = m_sum();
    if (const TSymbol_Operator* comparison = m_comparison_operator()) {
      m_take();
      words = m_binary(std::move(words), comparison->Code, m_sum());
      // A second comparison is refused, since a < b < c would otherwise compare the truth value of
      // a < b with c. Written as (a < b) = c it is accepted.
      if (m_comparison_operator()) m_fail(Msg::Chained_Comparison);
    }
    return words;
  }
  TWords m_sum() {
    return m_infix_level(&TParser::m_product, {{0, "+", Op::Add}, {0, "-", Op::Subtract}});
  }
  TWords m_product() {
    return m_infix_level(&TParser::m_power, {{0, "*", Op::Multiply}, {0, "/", Op::Divide}});
  }
  TWords m_power() {
    TWords words = m_unary();
    if (!m_accept_symbol("^")) return words;
    TNesting nesting(*this);
    // Recursing for the right side groups to the right: 2 ^ 3 ^ 2 becomes 2 ^ (3 ^ 2), which is
    // 512 and not 64. The left side comes from m_unary, so -2 ^ 2 is (-2) ^ 2, which is 4.
    return m_binary(std::move(words), Op::Power, m_power());
  }
  // A leading "-": part of a number written after it, else 0 minus the
  // operand.
  TWords m_unary() {
    if (!m_token().Is_Symbol("-")) return m_primary();
    // For -5 the minus is left unread, because m_literal takes sign and number together as one
    // constant. In a - 5 this is not reached, since m_sum has already taken the minus as its
    // operator.
    const TScript_Token_Kind next = m_tokens[m_at + 1].Kind;
    if (next == TScript_Token_Kind::Integer || next == TScript_Token_Kind::Real)
      return m_single(m_constant_word(m_literal()));
    m_take();
    TNesting nesting(*this);
    // -x becomes the three words 0, minus and x. The recursion handles repeated signs: - -5 is 0
    // minus the constant -5, which gives 5.
    TWords words = m_single(m_constant_word(std::make_unique<TScript_Constant>()));
    static_cast<TScript_Formula_Word_Constant&>(*words[0]).Value.Set_Long(0);
    return m_binary(std::move(words), Op::Subtract, m_unary());
  }

  static TWords m_single(std::unique_ptr<TScript_Formula_Word> word) {
    TWords words;
    words.push_back(std::move(word));
    return words;
  }
  std::unique_ptr<TScript_Formula_Word> m_constant_word(std::unique_ptr<TScript_Constant> value) {
    auto word = m_word<TScript_Formula_Word_Constant>();
    word->Value.Assign(*value);
    return word;
  }

  // A literal, "(" EXPRESSION ")" (always a sub-expression word), a call or
  // a variable.
  TWords m_primary() {
    const TScript_Token& token = m_token();
    if (m_accept_symbol("(")) {
      auto word = m_word<TScript_Formula_Word_Block>();
      // Kept as a sub-expression even around a single word, so (a + b) * c is evaluated in the
      // written order.
      word->Block = m_expression();
      m_expect_symbol(")");
      return m_single(std::move(word));
    }
    const bool name = token.Kind == TScript_Token_Kind::Name;
    const int keyword = name ? m_names.Keyword(token.Text) : 0;
    if (name && keyword == 0) {
      if (m_tokens[m_at + 1].Is_Symbol("(")) {
        auto word = m_word<TScript_Formula_Word_Function>();
        word->Call = std::make_unique<TScript_CodeCall>();
        // A call inside an expression is not made by m_new_statement, so its line and function are
        // filled in here; from there on m_call treats it like a call statement.
        word->Call->Line = m_line;
        word->Call->Function = m_function_def;
        m_call(*word->Call);
        return m_single(std::move(word));
      }
      auto word = m_word<TScript_Formula_Word_Variable>();
      word->Variable = std::make_unique<TScript_Variable>(m_variable(m_take()));
      return m_single(std::move(word));
    }
    const bool literal = keyword == Kw::True || keyword == Kw::False || token.Is_Symbol("[") ||
                         token.Is_Symbol("{") || token.Kind == TScript_Token_Kind::Text ||
                         token.Kind == TScript_Token_Kind::Integer ||
                         token.Kind == TScript_Token_Kind::Real;
    // Checked before m_literal is entered, so anything that cannot begin an operand is reported
    // with the same message at the token itself.
    if (!literal) m_fail(Msg::Expected_Expression, m_found_text());
    return m_single(m_constant_word(m_literal()));
  }
};

}  // namespace

void Compile_Script_Source(const std::string& source, const std::string& source_name,
                           TScript_File& program) {
  // The parser lives only for this statement, and its pending pointers go with it. If it throws,
  // the program has already been cleared and partly refilled, so the caller must not use it.
  TParser(source, source_name, program).Run();
}
