// Compiling a formula text: the tokenizer, the classification of words,
// function words with their arguments, and the grouping by precedence.

#include <string>
#include <utility>
#include <vector>

#include "core/GameStringUtilities.h"
#include "rules/Datafile_Formula_Functions.h"
#include "rules/Datafile_Formula_Line.h"
#include "rules/Datafile_Main_Strings.h"

namespace {

// Deeper trees than this are refused, so that evaluating, printing and
// freeing a formula never runs out of stack.
inline constexpr int Max_Formula_Depth = 100;

// The entry numbers here tie the parser to the string table: 2 and 3 are the words for true and
// false, the named logical operators sit at their code minus 2, and 1, 8 and 14 to 18 are used in
// error messages.
const std::string& Line_Text(int entry) {
  return Main_Strings_Text(Sec::Datafile_Formula_Line, entry);
}

bool Same_No_Case(const std::string& a, const std::string& b) {
  return Compare_Text_No_Case(a, b) == 0;
}

bool Is_Digit(char c) {
  return c >= '0' && c <= '9';
}

// One object serves a whole formula. Parse_Block calls itself through the function and sub-block
// methods for each nested text, and each failure passes straight back up as false, so m_error
// keeps the message of the first problem found.
class TFormula_Parser {
 public:
  explicit TFormula_Parser(const std::string& whole_text) : m_whole_text(whole_text) {}

  bool Parse_Block(const std::string& input, TFormula_Block& block, int level);
  const std::string& Error() const { return m_error; }

 private:
  // Returns false so that callers can report and leave in one statement. Just the closing quote is
  // added here, so the table entry has to bring the opening one.
  bool m_fail(int entry, const std::string& detail) {
    m_error = Line_Text(entry) + detail + "\"";
    return false;
  }
  bool m_fail_depth() { return m_fail(1, m_whole_text); }
  bool m_classify(const std::string& word, TFormula_Block& block);
  void m_add_number(const std::string& word, TFormula_Block& block);
  int m_operator_code(const std::string& lower_word);
  bool m_parse_function(const std::string& text, TFormula_Block& block, int level);
  bool m_parse_sub_block(const std::string& text, TFormula_Block& block, int level);
  bool m_group(TFormula_Block& block, int level);

  // A reference, so the text must outlive the parser. Nested calls see just their own piece, and
  // this lets bracket, depth and grouping errors quote the complete formula.
  const std::string& m_whole_text;
  std::string m_error;
};

// Splits the text at bracket depth 0 into words, strings, function calls and sub-blocks, adds them
// to the block in order and groups them at the end. The level counts nested blocks and starts at 0
// for the root; the local depth counts open brackets in this text alone.
bool TFormula_Parser::Parse_Block(const std::string& input, TFormula_Block& block, int level) {
  if (level > Max_Formula_Depth) return m_fail_depth();
  const std::string text = Trim_Text(input);
  bool result = true;
  std::string word, string_text, function_text, sub_text;
  int depth = 0;
  bool in_string = false, in_function = false, in_sub = false;
  for (std::size_t i = 0; i < text.size() && result; ++i) {
    const char c = text[i];
    // Tested first, so brackets and spaces inside a string at this level are plain characters. The
    // next quote ends the string; there is no escape for it.
    if (in_string) {
      if (c == '"') {
        block.Add(std::make_unique<TFormula_Word_Constant_String>(string_text));
        string_text.clear();
        in_string = false;
      } else {
        string_text += c;
      }
    } else if (c == '(') {
      // A bracket directly after a word starts a function call, while one after a space or at the
      // start opens a sub-block. Function text keeps its outer brackets, as in "f(1,(2))", because
      // m_parse_function cuts them off; a sub-block loses its outer pair here. Inner brackets stay
      // in both, for the nested call to handle.
      if (depth == 0 && !word.empty()) {
        function_text = word + "(";
        in_function = true;
        word.clear();
      } else if (depth == 0) {
        in_sub = true;
      } else {
        (in_function ? function_text : sub_text) += c;
      }
      ++depth;
    } else if (c == ')') {
      --depth;
      if (depth == 0 && in_function) {
        function_text += ')';
        result = m_parse_function(function_text, block, level);
        word.clear();
        function_text.clear();
        in_function = false;
      } else if (depth == 0) {
        in_sub = false;
        result = m_parse_sub_block(sub_text, block, level);
        sub_text.clear();
      } else {
        (in_function ? function_text : sub_text) += c;
      }
    } else if (in_function) {
      function_text += c;
    } else if (in_sub) {
      sub_text += c;
    } else if (c == '"') {
      in_string = true;
    } else if (c == ' ') {
      if (!Trim_Text(word).empty()) result = m_classify(word, block);
      word.clear();
    } else {
      word += c;
    }
  }
  // The text is trimmed, so no space follows the last word and it has to be classified here.
  // Grouping comes after it, since folding needs both operands in place.
  if (result && !Trim_Text(word).empty()) result = m_classify(word, block);
  if (result) result = m_group(block, level);
  // Checked last and only after success, so that an earlier, more exact message is not replaced.
  if (depth != 0 && result) return m_fail(1, m_whole_text);
  return result;
}

bool TFormula_Parser::m_parse_sub_block(const std::string& text, TFormula_Block& block, int level) {
  auto inner = std::make_unique<TFormula_Block>();
  const bool ok = Parse_Block(text, *inner, level + 1);
  block.Add(std::make_unique<TFormula_Word_Block>(std::move(inner)));
  return ok;
}

// Returns 0 for a word that is no operator, so no operator may use that code. The lists are
// indexed by code: the order of the Formula_Op values must match the order of the symbols and of
// the table entries.
int TFormula_Parser::m_operator_code(const std::string& lower_word) {
  static const char* const forms[] = {"+", "-", "/", "*", "^"};
  for (int code = Formula_Op::Add; code <= Formula_Op::Power; ++code)
    if (lower_word == forms[code - 1]) return code;
  for (int code = Formula_Op::And; code <= Formula_Op::Not; ++code)
    if (Same_No_Case(lower_word, Line_Text(code - 2))) return code;
  if (lower_word == "=" || lower_word == "==") return Formula_Op::Equal;
  static const char* const comparisons[] = {"<>", ">", ">=", "<", "<="};
  for (int code = Formula_Op::Not_Equal; code <= Formula_Op::Less_Equal; ++code)
    if (lower_word == comparisons[code - Formula_Op::Not_Equal]) return code;
  return 0;
}

// A point in the word makes it a real, otherwise it is a whole number. When the conversion gives
// no value the constant becomes 0 and parsing goes on.
void TFormula_Parser::m_add_number(const std::string& word, TFormula_Block& block) {
  if (word.find('.') != std::string::npos)
    block.Add(std::make_unique<TFormula_Word_Constant_Real>(Try_Text_To_Real(word).value_or(0.0)));
  else
    block.Add(std::make_unique<TFormula_Word_Constant_Long>(Try_Text_To_Int(word).value_or(0)));
}

// Expects a word that is not blank, which both callers check, because the first character is read
// without a test.
bool TFormula_Parser::m_classify(const std::string& raw_word, TFormula_Block& block) {
  const std::string word = Trim_Text(raw_word);
  const std::string lower = Lower_Case_Text(word);
  if (Same_No_Case(lower, Line_Text(2))) {
    block.Add(std::make_unique<TFormula_Word_Constant_Boolean>(true));
    return true;
  }
  if (Same_No_Case(lower, Line_Text(3))) {
    block.Add(std::make_unique<TFormula_Word_Constant_Boolean>(false));
    return true;
  }
  if (const int code = m_operator_code(lower)) {
    block.Add(std::make_unique<TFormula_Word_Operator>(code));
    return true;
  }
  if (lower[0] == '[') {
    block.Add(std::make_unique<TFormula_Word_Variable>(lower));
    return true;
  }
  // A lone "-" was already taken as an operator above, so a minus that gets here has more text
  // behind it: "-5" is a single negative constant.
  if (Is_Digit(lower[0]) || (lower[0] == '-' && lower.size() > 1 && Is_Digit(lower[1]))) {
    m_add_number(word, block);
    return true;
  }
  // A minus in front of a variable is written out as a subtraction: "-[x]" adds the three words 0,
  // subtract and [x] to the block.
  if (lower[0] == '-' && lower.size() > 1 && lower[1] == '[') {
    block.Add(std::make_unique<TFormula_Word_Constant_Long>(0));
    block.Add(std::make_unique<TFormula_Word_Operator>(Formula_Op::Subtract));
    block.Add(std::make_unique<TFormula_Word_Variable>(lower.substr(1)));
    return true;
  }
  return m_fail(8, word);
}

bool TFormula_Parser::m_parse_function(const std::string& text, TFormula_Block& block, int level) {
  const std::size_t open = text.find('(');
  if (open == std::string::npos) return m_fail(18, text);
  const std::string name = Lower_Case_Text(text.substr(0, open));
  const int number = Find_Formula_Function(name);
  if (number == 0) {
    m_error = Line_Text(14) + " " + name + " " + Line_Text(15) + text + "\"";
    return false;
  }
  auto function = std::make_unique<TFormula_Word_Function>(name, number);
  // Takes what lies between the first bracket and the final one. For "f(1,2)" the size is 6 and
  // open is 1, so 3 characters from position 2 give "1,2".
  const std::string arguments = text.substr(open + 1, text.size() - open - 2);
  int brackets = 0;
  std::string piece;
  // Parses the collected piece into a new argument block. A blank piece adds no argument, so "f()"
  // has none and "f(1,,2)" has two; the count check below works on that number.
  auto add_piece = [&]() {
    const std::string trimmed = Trim_Text(piece);
    piece.clear();
    return trimmed.empty() || Parse_Block(trimmed, function->Add_Argument(), level + 1);
  };
  for (const char c : arguments) {
    if (c == '(') ++brackets;
    if (c == ')') --brackets;
    // Commas inside nested brackets belong to the inner call: "1,g(2,3)" splits into "1" and
    // "g(2,3)".
    if (c == ',' && brackets == 0) {
      if (!add_piece()) return false;
    } else {
      piece += c;
    }
  }
  if (!add_piece()) return false;
  if (brackets != 0) return m_fail(16, text);
  if (function->Argument_Count() != Formula_Function_Argument_Count(number))
    return m_fail(17, text);
  // The level test in Parse_Block does not see the blocks that folding adds inside the arguments,
  // so the real depth of the finished function is measured before it joins the tree.
  if (level + function->Depth() > Max_Formula_Depth) return m_fail_depth();
  block.Add(std::move(function));
  return true;
}

// Evaluation runs strictly from left to right; precedence comes from folding
// operator triples into block words. Operators of equal rank are not folded,
// and after a fold the walk keeps the current operator's position from
// before the fold: the data files are written against exactly this grouping.
bool TFormula_Parser::m_group(TFormula_Block& block, int level) {
  int last_code = 0, last_position = 0;
  for (int i = 1; i <= block.Count(); ++i) {
    const TFormula_Word* word = block.Get_Word(i);
    if (word->Kind() != TFormula_Word_Kind::Operator) continue;
    const int code = static_cast<const TFormula_Word_Operator*>(word)->Code();
    const int previous_code = last_code, previous_position = last_position;
    last_code = code;
    last_position = i;
    if (previous_code == 0) continue;
    const int r1 = Formula_Operator_Rank(previous_code), r2 = Formula_Operator_Rank(code);
    // The operator with the lower rank binds tighter and is folded. In "1 + 2 * 3", with "*"
    // ranked below "+", the walk reaches "*" at position 4 and folds words 3 to 5, leaving 1, +
    // and a block. If the earlier operator has the lower rank, that one is folded instead.
    const int position = r2 < r1 ? i : (r2 > r1 ? previous_position : 0);
    if (position == 0) continue;
    // Folding takes the word on each side of the operator, so both must exist. "1 + 2 *" stops
    // here when "*" is to be folded, as position 5 is past the end.
    if (position < 2 || position + 1 > block.Count()) return m_fail(8, m_whole_text);
    int depth = 0;
    for (int k = position - 1; k <= position + 1; ++k)
      depth = std::max(depth, block.Get_Word(k)->Depth());
    // The new block lies one level above its deepest word. Repeated folds can nest deeply without
    // any recursion in the parser, so the limit is tested before each one.
    if (level + depth + 1 > Max_Formula_Depth) return m_fail_depth();
    block.Fold(position);
    // A fold turns three words into one, so the index steps back by the two words that
    // disappeared.
    i -= 2;
  }
  return true;
}

}  // namespace

// Clears all results of an earlier parse first, so a failed call leaves m_parsed false and no old
// program, names or constant behind. Empty text succeeds and gives a root block without words.
bool TFormula_Line::Parse(const std::string& text, std::string& error_text) {
  m_root = std::make_unique<TFormula_Block>();
  m_program.Clear();
  m_choose_paths();
  m_variables.Set_Known_Names({});
  m_objects.Clear();
  m_constant_kind = Formula_Constant_None;
  m_constant_long = 0;
  m_constant_real = 0;
  m_parsed = false;
  m_calls_function = false;
  error_text.clear();
  // Keywords, function names and messages all come from the string table.
  if (!Main_Strings) {
    error_text = No_String_Table_Text();
    return false;
  }
  TFormula_Parser parser(text);
  if (!parser.Parse_Block(text, *m_root, 0)) {
    error_text = parser.Error();
    return false;
  }
  m_parsed = true;
  m_calls_function = Formula_Block_Calls_Function(*m_root);
  m_fill_constant_summary();
  std::vector<std::string> names;
  Collect_Formula_Variables(*m_root, names);
  // Compile needs the names, so it must run before they are moved into m_variables. The paths are
  // chosen again in between, now that the program and the constant summary are filled in.
  m_program.Compile(*m_root, names);
  m_choose_paths();
  m_variables.Set_Known_Names(std::move(names));
  return true;
}
