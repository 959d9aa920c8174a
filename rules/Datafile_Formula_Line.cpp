/*
 * Evaluates parsed formulas as trees: a line owns a root block, a block holds words, and function
 * and group words hold further blocks. A block runs strictly left to right, carrying one
 * TFormula_Value that each operator word changes in place, so operator precedence exists only
 * where Fold has grouped words beforehand. Variables and object bindings are set on the line
 * first, reach each word through the context, and are cleared again by the evaluation, so they
 * must be set anew for the next one. The variable list packs its entries into parallel arrays, and
 * readers compact them first. When the log switch is on, the same walk also writes its steps.
 */
#include "rules/Datafile_Formula_Line.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "core/Debug_Log.h"
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "rules/Datafile_Formula_Functions.h"
#include "rules/Datafile_Main_Strings.h"

namespace {

const std::string& Line_Text(int entry) {
  return Main_Strings_Text(Sec::Datafile_Formula_Line, entry);
}

void Log_Line(const std::string& text) {
  Write_Debug_Log_Line(1, text);
}

// The switch is read afresh on each call, but m_evaluate passes one reading down in the context,
// so a whole tree walk sticks to one setting.
bool Logging_On() {
  return Debug_Flags[TFormula_Line::Log_Switch];
}

// A long result, or the exact real when it leaves the 32-bit range.
void Set_Checked_Long(TFormula_Value& value, std::int64_t exact) {
  // Callers widen 32-bit operands to 64 bits, where neither a sum nor a product can overflow, so
  // the range test sees the exact result. 2147483647 + 1 becomes the real 2147483648.
  if (exact < std::numeric_limits<std::int32_t>::min() ||
      exact > std::numeric_limits<std::int32_t>::max())
    value.Set_Real(static_cast<double>(exact));
  else
    value.Set_Long(static_cast<std::int32_t>(exact));
}

void Long_Power(TFormula_Value& value, std::int32_t base, std::int32_t exponent) {
  const double power = std::pow(static_cast<double>(base), static_cast<double>(exponent));
  // The finite test guards the cast, which is undefined for infinity or NaN. The fraction is
  // dropped towards zero before the range check: 2 ^ -1 is 0.5 and gives the long 0, while 2 ^ 31
  // exceeds the range and stays a real.
  if (std::isfinite(power) && std::trunc(power) >= std::numeric_limits<std::int32_t>::min() &&
      std::trunc(power) <= std::numeric_limits<std::int32_t>::max())
    value.Set_Long(static_cast<std::int32_t>(std::trunc(power)));
  else
    value.Set_Real(power);
}

void Apply_Real_Arithmetic(int code, TFormula_Value& left, double l, double r) {
  switch (code) {
    case Formula_Op::Add:
      left.Set_Real(l + r);
      break;
    case Formula_Op::Subtract:
      left.Set_Real(l - r);
      break;
    case Formula_Op::Divide:
      // Dividing by zero yields 0 instead of infinity or NaN, here and in the long division of
      // Apply_Arithmetic.
      left.Set_Real(r == 0 ? 0.0 : l / r);
      break;
    case Formula_Op::Multiply:
      left.Set_Real(l * r);
      break;
    // Only Power is left here, because Apply_Formula_Operator sends nothing outside Add to Power
    // into the arithmetic.
    default:
      left.Set_Real(std::pow(l, r));
      break;
  }
}

void Apply_Arithmetic(int code, TFormula_Value& left, const TFormula_Value& right) {
  // One real operand makes the whole operation real. As_Real counts a text or a Boolean as 0, so a
  // text plus 2.5 gives 2.5. This test must come first, since the code after it reads the long
  // fields, which do not hold a real's number.
  if (left.Value_Type == Formula_Type_Real || right.Value_Type == Formula_Type_Real) {
    Apply_Real_Arithmetic(code, left, left.As_Real(), right.As_Real());
    return;
  }
  const std::int64_t l = left.Long_Value;
  const std::int64_t r = right.Long_Value;
  // Division gives a real even for two longs: 7 / 2 is 3.5, not 3. It is tested ahead of the text
  // and type checks, so a text on the left also ends as the real 0, its long field being 0.
  if (code == Formula_Op::Divide) {
    left.Set_Real(r == 0 ? 0.0 : static_cast<double>(l) / static_cast<double>(r));
    return;
  }
  // Only the right side's text field is appended; a long on the right is not turned into digits.
  if (left.Value_Type == Formula_Type_Text && code == Formula_Op::Add) {
    left.Text_Value += right.Text_Value;
    return;
  }
  // What remains here is a text under another operator, a Boolean or an untyped value. The result
  // is the empty value of the left side's type.
  if (left.Value_Type != Formula_Type_Long) {
    left.Set_Empty(left.Value_Type);
    return;
  }
  switch (code) {
    case Formula_Op::Add:
      Set_Checked_Long(left, l + r);
      break;
    case Formula_Op::Subtract:
      Set_Checked_Long(left, l - r);
      break;
    case Formula_Op::Multiply:
      Set_Checked_Long(left, l * r);
      break;
    default:
      Long_Power(left, left.Long_Value, right.Long_Value);
      break;
  }
}

// The left side's type decides how the two are compared. A Boolean or untyped left side answers
// false for every comparison code.
bool Apply_Comparison(int code, const TFormula_Value& left, const TFormula_Value& right) {
  switch (left.Value_Type) {
    case Formula_Type_Text: {
      static const std::string empty;
      // A right side that is not a text counts as the empty string, so any non-empty text on the
      // left is greater than it.
      const std::string& r = right.Value_Type == Formula_Type_Text ? right.Text_Value : empty;
      // The sign of the string comparison is itself compared with 0 under the same code: "abc"
      // against "abd" is negative, so Less holds and Equal does not. Letter case matters.
      return Formula_Compare(code, left.Text_Value.compare(r), 0);
    }
    case Formula_Type_Long:
    case Formula_Type_Real:
      // Two longs are compared as integers. As soon as one side is a real both go through As_Real,
      // where a text or Boolean on the right counts as 0.
      if (left.Value_Type == Formula_Type_Long && right.Value_Type == Formula_Type_Long)
        return Formula_Compare(code, left.Long_Value, right.Long_Value);
      return Formula_Compare(code, left.As_Real(), right.As_Real());
    default:
      return false;
  }
}

bool Apply_Logic(int code, const TFormula_Value& left, const TFormula_Value& right) {
  // Truth is read from the long field whatever the type, so a text or a real operand, whose long
  // field is 0, counts as false.
  return Formula_Logic(code, left.Long_Value != 0, right.Long_Value != 0);
}

}  // namespace

// ---- Values ----

void TFormula_Value::Set_Text(const std::string& value) {
  Value_Type = Formula_Type_Text;
  // The other fields must be zeroed because Apply_Logic and the long arithmetic read Long_Value
  // without looking at the type first.
  Real_Value = 0;
  Text_Value = value;
  Long_Value = 0;
}

double TFormula_Value::As_Real() const {
  if (Value_Type == Formula_Type_Real) return Real_Value;
  if (Value_Type == Formula_Type_Long) return Long_Value;
  return 0;
}

std::string Formula_Value_Text(const TFormula_Value& value) {
  switch (value.Value_Type) {
    case Formula_Type_Text:
      return value.Text_Value;
    case Formula_Type_Long:
      return Int_To_Text(value.Long_Value);
    case Formula_Type_Boolean:
      return Line_Text(value.Long_Value == 1 ? 2 : 3);
    // An untyped value is printed through its real field, like a real.
    default:
      return Real_To_Text(value.Real_Value);
  }
}

// ---- Bindings and variables ----

void TFormula_Object_Pointers::Set(int slot, TFormula_Object_Ref object, std::int32_t value) {
  // Slots are numbered from 1. A slot out of range is ignored here, and the getters answer it with
  // an empty reference or 0.
  if (slot < 1 || slot > Slot_Count) return;
  m_slots[slot - 1] = TSlot{object, value};
  // Each slot marks its own bit, slot 21 for instance bit 20, which tells m_clear_all what to
  // reset. A slot written without its bit would survive into the next evaluation.
  m_used |= std::uint64_t{1} << (slot - 1);
}

TFormula_Object_Ref TFormula_Object_Pointers::Get(int slot) const {
  if (slot < 1 || slot > Slot_Count) return {};
  return m_slots[slot - 1].Object;
}

std::int32_t TFormula_Object_Pointers::Get_Value(int slot) const {
  if (slot < 1 || slot > Slot_Count) return 0;
  return m_slots[slot - 1].Value;
}

void TFormula_Object_Pointers::Set_Requirements(const TRequirements* requirements,
                                                std::int32_t value) {
  m_requirements = requirements;
  m_requirements_value = value;
  m_used |= m_requirements_bit;
}

void TFormula_Object_Pointers::m_clear_all() {
  // The requirements bit is masked out because the rest map one to one onto m_slots. With slots 1
  // and 3 in use the bits are 101: the loop resets indexes 0 and 2 and stops once no bit is left.
  std::uint64_t slots = m_used & ~m_requirements_bit;
  for (int i = 0; slots != 0; ++i, slots >>= 1)
    if (slots & 1) m_slots[i] = TSlot{};
  m_used = 0;
  m_requirements = nullptr;
  m_requirements_value = 0;
}

int TFormula_Variable_List::Count() const {
  // Spare entries must go before anything is counted or indexed, otherwise the positions handed to
  // callers would include them.
  m_drop_spare();
  return m_entry_count();
}

const std::string& TFormula_Variable_List::Get_Name(int index) const {
  m_drop_spare();
  return m_name_at(index);
}

const TFormula_Value& TFormula_Variable_List::Get_Value(int index) const {
  m_drop_spare();
  return m_value_at(index);
}

const std::string& TFormula_Variable_List::m_name_at(int index) const {
  // The top bits of an entry word hold a one-based position in m_known, so 3 means m_known[2].
  // Zero marks a name outside that list, whose spelling is kept in m_names at the entry's own
  // index.
  const auto known = static_cast<std::size_t>(m_entry_words[index - 1] >> m_known_shift);
  return known > 0 ? m_known[known - 1] : m_names[index - 1];
}

const TFormula_Value& TFormula_Variable_List::m_value_at(int index) const {
  const std::uint64_t word = m_entry_words[index - 1];
  // The value is rebuilt in a cache slot at each read, and the reference returned points into that
  // cache. It stays valid only until m_grow resizes m_values, and its content changes when the
  // same entry is read again.
  TFormula_Value& value = m_values[index - 1];
  const std::uint8_t type = Word_Type(word);
  value.Set_Empty(type);
  if (type == Formula_Type_Real)
    value.Real_Value = m_entry_reals[index - 1];
  else if (type == Formula_Type_Text)
    value.Text_Value = m_texts[index - 1];
  else
    value.Long_Value = Word_Long(word);
  return value;
}

std::uint64_t* TFormula_Variable_List::m_grow() {
  // The count has to be taken before the resize, because m_next points into the old buffer. All
  // five arrays grow together to share one index: from nothing to 4 entries, then 8, then 16. Both
  // pointers are set again from the new buffer at the end.
  const auto count = static_cast<std::size_t>(m_entry_count());
  const std::size_t room = std::max<std::size_t>(4, 2 * m_entry_words.size());
  m_entry_words.resize(room);
  m_entry_reals.resize(room);
  m_names.resize(room);
  m_texts.resize(room);
  m_values.resize(room);
  m_next = m_entry_words.data() + count;
  m_end = m_entry_words.data() + room;
  return m_next;
}

void TFormula_Variable_List::m_drop_spare() const {
  // A spare entry carries the number m_known_count, one past the last index of m_known, so it
  // stands for no name.
  const std::uint64_t spare = Known_Bits(m_known_count) >> m_known_shift;
  const std::size_t count = static_cast<std::size_t>(m_entry_count());
  std::size_t kept = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if ((m_entry_words[i] >> m_known_shift) == spare) continue;
    // Survivors move down without changing order, which Find depends on to let the latest entry
    // win. Entries A, spare, B become A, B with kept at 2. m_values is not moved, since m_value_at
    // rebuilds it at each read.
    if (kept != i) {
      m_entry_words[kept] = m_entry_words[i];
      m_entry_reals[kept] = m_entry_reals[i];
      std::swap(m_names[kept], m_names[i]);
      std::swap(m_texts[kept], m_texts[i]);
    }
    ++kept;
  }
  m_next = m_entry_words.data() + kept;
}

int TFormula_Variable_List::m_look_up_known(const std::string& name) const {
  const std::size_t count = m_known.size();
  for (std::size_t k = 0; k < count; ++k) {
    if (!Formula_Names::Same_Lower_Name(m_known[k], name)) continue;
    // Only a hit is remembered with its position; a miss leaves m_last_given as it was.
    m_last_given.Keep(name, static_cast<int>(k));
    return static_cast<int>(k);
  }
  return -1;
}

void TFormula_Variable_List::m_add_long_looked_up(const std::string& name, std::int32_t value) {
  const int known = m_look_up_known(name);
  if (known >= 0)
    m_add_known_long(known, value);
  else
    m_append_unknown(name, {static_cast<double>(value), Formula_Type_Long});
}

int TFormula_Variable_List::m_append(const std::string& name, TFormula_Number number) {
  const int known = Find_Known(name);
  if (known < 0) return m_append_unknown(name, number);
  Add_Known(known, number);
  // This relies on Add_Known having put the new entry last. Add needs the index to store a text
  // beside the entry.
  return m_entry_count() - 1;
}

int TFormula_Variable_List::m_append_unknown(const std::string& name, TFormula_Number number) {
  std::uint64_t* entry = m_next;
  if (entry == m_end) entry = m_grow();
  // The index is worked out after a possible m_grow, which replaces the buffer that entry pointed
  // into.
  const auto at = static_cast<std::size_t>(entry - m_entry_words.data());
  const bool real = number.Type == Formula_Type_Real;
  *entry = Number_Word(real ? 0 : Number_Long(number), number.Type);
  m_entry_reals[at] = number.Value;
  std::string& stored = m_names[at];
  stored.assign(name);
  // Names are stored in lower case and Find compares them exactly, so a name added as "Size" is
  // found as "size".
  for (char& c : stored) c = Formula_Names::Lower_Letter(c);
  m_next = entry + 1;
  return static_cast<int>(at);
}

// A long or a Boolean keeps its long field, a real its real field, a text
// its text; every other field of a value is zero.
void TFormula_Variable_List::Add(const std::string& name, const TFormula_Value& value) {
  switch (value.Value_Type) {
    case Formula_Type_Real:
      m_append(name, {value.Real_Value, Formula_Type_Real});
      break;
    case Formula_Type_Text:
      // m_append finishes before the subscript is applied, so if it enlarges m_texts the text
      // still lands in the new storage.
      m_texts[m_append(name, {0, Formula_Type_Text})] = value.Text_Value;
      break;
    default:
      m_append(name, {static_cast<double>(value.Long_Value), value.Value_Type});
      break;
  }
}

const TFormula_Value* TFormula_Variable_List::Find(const std::string& name) const {
  m_drop_spare();
  // The search runs from the newest entry back, so a name added twice yields its later value.
  for (int i = m_entry_count(); i >= 1; --i)
    if (m_name_at(i) == name) return &m_value_at(i);
  return nullptr;
}

void TFormula_Variable_List::Set_Known_Names(std::vector<std::string> names) {
  m_known = std::move(names);
  // The remembered position refers to the old list of names and would select a wrong name in the
  // new one.
  m_last_given = {};
  // The extra slot belongs to the spare number m_known_count, which m_long_bits covers as well by
  // running up to and including it.
  const std::size_t slots = std::max<std::size_t>(m_known.size(), Few_Names) + 1;
  m_slot_words.assign(slots, 0);
  m_slot_reals.assign(slots, 0);
  m_known_count = static_cast<int>(m_known.size());
  m_long_bits.resize(m_known.size() + 1);
  for (int k = 0; k <= m_known_count; ++k) m_long_bits[static_cast<std::size_t>(k)] = Long_Bits(k);
  Clear();
}

void TFormula_Variable_List::m_clear_many() {
  // Rewinding m_next empties the list while its storage stays for reuse. Only the words of the
  // known names' slots are zeroed; m_slot_reals keeps its old contents.
  m_next = m_entry_words.data();
  std::fill_n(m_slot_words.begin(), m_known_count, 0);
}

// ---- Operators ----

int Formula_Operator_Rank(int code) {
  // Indexed by operator code, with 1 for the tightest binding: power 1, divide and multiply 2, add
  // and subtract 3, comparisons 4, logic 5. A code outside 1 to 15 has rank 0.
  static constexpr int ranks[] = {0, 3, 3, 2, 2, 1, 5, 5, 5, 5, 4, 4, 4, 4, 4, 4};
  return code >= 1 && code <= 15 ? ranks[code] : 0;
}

std::string Formula_Operator_Text(int code) {
  static const char* const forms[] = {"", "+", "-", "/", "*", "^"};
  static const char* const comparisons[] = {"=", "<>", ">", ">=", "<", "<="};
  if (code >= Formula_Op::Add && code <= Formula_Op::Power) return forms[code];
  if (code >= Formula_Op::And && code <= Formula_Op::Not) return Line_Text(code - 2);
  if (code >= Formula_Op::Equal && code <= Formula_Op::Less_Equal) return comparisons[code - 10];
  return Line_Text(9);
}

void Apply_Formula_Operator(int code, TFormula_Value& left, const TFormula_Value& right) {
  // The left value is operand and result at once, and its type may change: a comparison of two
  // longs leaves a Boolean. An unknown code empties it but keeps its type.
  if (code >= Formula_Op::Add && code <= Formula_Op::Power)
    Apply_Arithmetic(code, left, right);
  else if (code >= Formula_Op::And && code <= Formula_Op::Not)
    left.Set_Boolean(Apply_Logic(code, left, right));
  else if (code >= Formula_Op::Equal && code <= Formula_Op::Less_Equal)
    left.Set_Boolean(Apply_Comparison(code, left, right));
  else
    left.Set_Empty(left.Value_Type);
}

// ---- Words ----

std::string TFormula_Word_Operator::Get_Text() const {
  return Formula_Operator_Text(m_code);
}
void TFormula_Word_Operator::Write_Debug_Lines(std::vector<std::string>& lines,
                                               const std::string& indent) const {
  lines.push_back(indent + Line_Text(10) + " " + Get_Text());
}
void TFormula_Word_Operator::Evaluate(const TFormula_Context&, TFormula_Value& value) const {
  // Blocks recognise operators by Kind and apply them themselves, so an operator word has no value
  // of its own.
  value.Set_Empty(Formula_Type_None);
}

std::string TFormula_Word_Constant_Real::Get_Text() const {
  return Real_To_Text(m_value);
}
void TFormula_Word_Constant_Real::Write_Debug_Lines(std::vector<std::string>& lines,
                                                    const std::string& indent) const {
  lines.push_back(indent + Line_Text(11) + " " + Get_Text());
}
void TFormula_Word_Constant_Real::Evaluate(const TFormula_Context&, TFormula_Value& value) const {
  value.Set_Real(m_value);
}

std::string TFormula_Word_Constant_Long::Get_Text() const {
  return Int_To_Text(m_value);
}
void TFormula_Word_Constant_Long::Write_Debug_Lines(std::vector<std::string>& lines,
                                                    const std::string& indent) const {
  lines.push_back(indent + Line_Text(11) + " " + Get_Text());
}
void TFormula_Word_Constant_Long::Evaluate(const TFormula_Context&, TFormula_Value& value) const {
  value.Set_Long(m_value);
}

std::string TFormula_Word_Constant_Boolean::Get_Text() const {
  return Boolean_To_True_False_Text(m_value);
}
void TFormula_Word_Constant_Boolean::Write_Debug_Lines(std::vector<std::string>& lines,
                                                       const std::string& indent) const {
  lines.push_back(indent + Line_Text(11) + " " + Get_Text());
}
void TFormula_Word_Constant_Boolean::Evaluate(const TFormula_Context&,
                                              TFormula_Value& value) const {
  value.Set_Boolean(m_value);
}

std::string TFormula_Word_Constant_String::Get_Text() const {
  return "\"" + m_value + "\"";
}
void TFormula_Word_Constant_String::Write_Debug_Lines(std::vector<std::string>& lines,
                                                      const std::string& indent) const {
  lines.push_back(indent + Line_Text(12) + m_value + "\"");
}
void TFormula_Word_Constant_String::Evaluate(const TFormula_Context&, TFormula_Value& value) const {
  value.Set_Text(m_value);
}

std::string TFormula_Word_Variable::Get_Text() const {
  return m_name;
}
void TFormula_Word_Variable::Write_Debug_Lines(std::vector<std::string>& lines,
                                               const std::string& indent) const {
  lines.push_back(indent + Line_Text(13) + " " + m_name);
}
void TFormula_Word_Variable::Evaluate(const TFormula_Context& context,
                                      TFormula_Value& value) const {
  // A name that was not set is no error; it counts as the real 0.
  if (const TFormula_Value* found = context.Variables.Find(m_name))
    value = *found;
  else
    value.Set_Real(0);
}

TFormula_Block& TFormula_Word_Function::Add_Argument() {
  // Each argument block lives on the heap, so the reference returned stays good when later
  // arguments make the vector reallocate.
  m_arguments.push_back(std::make_unique<TFormula_Block>());
  return *m_arguments.back();
}

int TFormula_Word_Function::Depth() const {
  int depth = 0;
  for (const auto& argument : m_arguments) depth = std::max(depth, argument->Depth());
  // A call adds one level to its deepest argument, while a block adds none: f() has depth 1 and
  // f(g()) depth 2.
  return depth + 1;
}

std::string TFormula_Word_Function::Get_Text() const {
  std::string text = m_name + "(";
  for (std::size_t i = 0; i < m_arguments.size(); ++i) {
    if (i > 0) text += ",";
    text += m_arguments[i]->Get_Text();
  }
  return text + ")";
}

void TFormula_Word_Function::Write_Debug_Lines(std::vector<std::string>& lines,
                                               const std::string& indent) const {
  lines.push_back(indent + Line_Text(19) + " " + m_name + "(" + Int_To_Text(Argument_Count()) +
                  ")");
  for (int n = 1; n <= Argument_Count(); ++n) {
    lines.push_back(indent + "  " + Line_Text(20) + Int_To_Text(n) + "] - ");
    Argument(n).Write_Debug_Lines(lines, indent + "    ");
  }
}

void TFormula_Word_Function::Evaluate(const TFormula_Context& context,
                                      TFormula_Value& value) const {
  TFormula_Value arguments[3];
  // No built-in function takes more than three arguments, so any further ones are left
  // unevaluated.
  const int count = std::min(Argument_Count(), 3);
  for (int n = 0; n < count; ++n) {
    arguments[n].Set_Real(0);
    m_arguments[n]->Evaluate(context, arguments[n]);
  }
  // The arguments are already evaluated here, so calls nested in them have logged their own lines
  // before this one.
  if (context.Logging && count > 0) {
    std::string line = m_name + "(";
    for (int n = 0; n < count; ++n) line += (n > 0 ? ", " : "") + Formula_Value_Text(arguments[n]);
    Log_Line(line + ")");
  }
  value.Set_Long(0);
  Call_Formula_Function(m_number, arguments, count, context, value);
}

std::string TFormula_Word_Block::Get_Text() const {
  return "( " + (m_block ? m_block->Get_Text() : std::string()) + " )";
}
void TFormula_Word_Block::Write_Debug_Lines(std::vector<std::string>& lines,
                                            const std::string& indent) const {
  if (m_block) m_block->Write_Debug_Lines(lines, indent + "  ");
}
void TFormula_Word_Block::Evaluate(const TFormula_Context& context, TFormula_Value& value) const {
  if (m_block)
    m_block->Evaluate(context, value);
  else
    value.Set_Real(0);
}

// ---- Blocks ----

const TFormula_Word* TFormula_Block::Get_Word(int index) const {
  return index >= 1 && index <= Count() ? m_words[index - 1].get() : nullptr;
}

void TFormula_Block::Add(std::unique_ptr<TFormula_Word> word) {
  m_words.push_back(std::move(word));
}

void TFormula_Block::Replace_Word(int index, std::unique_ptr<TFormula_Word> word) {
  if (index >= 1 && index <= Count()) m_words[index - 1] = std::move(word);
}

int TFormula_Block::Depth() const {
  int depth = 0;
  for (const auto& word : m_words) depth = std::max(depth, word->Depth());
  return depth;
}

bool TFormula_Block::Fold(int position) {
  // The position is the one-based place of an operator that needs a word on both sides. For a + b
  // * c, Fold(4) moves b, * and c into a group, leaving a + ( b * c ) as three words.
  if (position < 2 || position + 1 > Count()) return false;
  auto group = std::make_unique<TFormula_Block>();
  for (int i = position - 2; i <= position; ++i) group->Add(std::move(m_words[i]));
  // The moves above leave three null pointers. The group takes the first place and the erase
  // removes the other two, so no null word remains for Evaluate to follow.
  m_words[position - 2] = std::make_unique<TFormula_Word_Block>(std::move(group));
  m_words.erase(m_words.begin() + position - 1, m_words.begin() + position + 1);
  return true;
}

std::string TFormula_Block::Get_Text() const {
  std::string text;
  for (const auto& word : m_words) text += word->Get_Text() + " ";
  return text;
}

void TFormula_Block::Write_Debug_Lines(std::vector<std::string>& lines,
                                       const std::string& indent) const {
  for (const auto& word : m_words) word->Write_Debug_Lines(lines, indent);
}

void TFormula_Block::Evaluate(const TFormula_Context& context, TFormula_Value& value) const {
  if (context.Logging) {
    m_evaluate_logged(context, value);
    return;
  }
  // Starting from the long 0 lets a leading operator work: - 5 is computed as 0 - 5. Without
  // folding, 2 + 3 * 4 runs as 5 * 4 and gives 20; with the product grouped it gives 14.
  value.Set_Long(0);
  const TFormula_Word_Operator* marker = nullptr;
  TFormula_Value right;
  for (const auto& word : m_words) {
    if (word->Kind() == TFormula_Word_Kind::Operator) {
      marker = static_cast<const TFormula_Word_Operator*>(word.get());
    } else if (!marker) {
      word->Evaluate(context, value);
    } else {
      word->Evaluate(context, right);
      Apply_Formula_Operator(marker->Code(), value, right);
    }
  }
}

void TFormula_Block::m_evaluate_logged(const TFormula_Context& context,
                                       TFormula_Value& value) const {
  // This repeats the steps of Evaluate and must stay in line with it, or switching the log on
  // would change results.
  value.Set_Long(0);
  const TFormula_Word_Operator* marker = nullptr;
  TFormula_Value right;
  std::string log;
  for (const auto& word : m_words) {
    if (word->Kind() == TFormula_Word_Kind::Operator) {
      marker = static_cast<const TFormula_Word_Operator*>(word.get());
    } else if (!marker) {
      word->Evaluate(context, value);
      log += Formula_Value_Text(value) + " ";
    } else {
      word->Evaluate(context, right);
      Apply_Formula_Operator(marker->Code(), value, right);
      log +=
          marker->Get_Text() + " " + Formula_Value_Text(right) + " = " + Formula_Value_Text(value);
    }
  }
  // The text is collected and written at the end, so the lines of nested blocks come before that
  // of the block around them.
  Log_Line("  " + log);
}

// ---- Lines ----

void TFormula_Line::Get_Text(std::string& text) const {
  text = Get_Text();
}

std::string TFormula_Line::Get_Text() const {
  return m_root ? m_root->Get_Text() : std::string();
}

int TFormula_Line::Find_Variable(const std::string& name) const {
  // Find_Known counts from 0 and is negative for an unknown name; adding 1 gives a position from
  // 1, with 0 for none.
  return m_variables.Find_Known(name) + 1;
}

void TFormula_Line::Set_String_Variable(const std::string& name, const std::string& value) {
  TFormula_Value v;
  v.Set_Text(value);
  m_variables.Add(name, v);
}

void TFormula_Line::Set_Object_Binding(int slot, TFormula_Object_Ref object, std::int32_t value) {
  m_objects.Set(slot, object, value);
}

void TFormula_Line::Set_Requirements_Binding(const TRequirements* requirements,
                                             std::int32_t value) {
  m_objects.Set_Requirements(requirements, value);
}

void TFormula_Line::m_evaluate(TFormula_Value& value) {
  const bool logging = Logging_On();
  if (logging) Log_Line("Evaluating Formula: " + Get_Text());
  if (m_root && m_parsed) {
    const TFormula_Context context{m_variables, m_objects, logging};
    m_root->Evaluate(context, value);
  } else {
    value.Set_Long(0);
  }
  // Both are cleared even when the line was not parsed, so nothing set for this evaluation leaks
  // into the next.
  m_variables.Clear();
  m_objects.Clear();
}

// The tree's evaluations stay out of the callers below, which keep the
// compiled path free of the tree's value and its text.
double TFormula_Line::m_tree_real() {
  TFormula_Value value;
  m_evaluate(value);
  // Any type but a long is read through its real field, so a text or Boolean result comes out as
  // 0.
  const double result = value.Value_Type == Formula_Type_Long ? value.Long_Value : value.Real_Value;
  if (Logging_On()) Log_Line("  Result = " + Formula_Value_Text(value));
  return result;
}

void TFormula_Line::m_tree_string(std::string& text) {
  TFormula_Value value;
  m_evaluate(value);
  // The log has to be written before the move below, which takes the text out of the value. A
  // result that is not a text gives an empty string.
  if (Logging_On()) Log_Line("  Result = " + Formula_Value_Text(value));
  text = std::move(value.Text_Value);
}

bool TFormula_Line::m_tree_boolean() {
  TFormula_Value value;
  m_evaluate(value);
  const bool result = value.Long_Value != 0;
  if (Logging_On()) Log_Line("  Result = " + Boolean_To_True_False_Text(result));
  return result;
}

bool TFormula_Line::Evaluates_Without_Effects() const {
  // Writing the log counts as an effect. An unparsed line answers 0 without walking its tree, so
  // function calls in it do not matter.
  return !Logging_On() && (!m_parsed || !m_calls_function);
}

void TFormula_Line::Get_String_Constant(std::string& text) const {
  // Clearing first means that anything but a lone string constant gives an empty text. Nothing is
  // evaluated, so variables and bindings stay set.
  text.clear();
  if (m_root && m_root->Count() == 1 &&
      m_root->Get_Word(1)->Kind() == TFormula_Word_Kind::Constant_String)
    text = static_cast<const TFormula_Word_Constant_String*>(m_root->Get_Word(1))->Value();
}

void TFormula_Line::Set_Long_Constant(std::int32_t value) {
  if (!m_root) return;
  if (m_root->Count() == 1 && m_root->Get_Word(1)->Kind() == TFormula_Word_Kind::Constant_String)
    m_root->Replace_Word(1, std::make_unique<TFormula_Word_Constant_Long>(value));
  m_constant_kind = Formula_Constant_Long;
  m_constant_long = value;
  if (!m_parsed) return;
  // Compile gets a copy of the names so that the list's own stay untouched. If the copy comes back
  // with another size, the steps would refer to names the list lacks, and the program is dropped.
  std::vector<std::string> names = m_variables.Known_Names();
  m_program.Compile(*m_root, names);
  // The compiled steps read only the names the list knows.
  if (names.size() != m_variables.Known_Names().size()) m_program.Clear();
  m_choose_paths();
}

void TFormula_Line::m_fill_constant_summary() {
  // Only an empty formula or a single constant word gets a summary; a variable, call, group or
  // longer formula stays at None. Even - 5 does, being two words. The root must exist, as it is
  // used unchecked.
  m_constant_kind = Formula_Constant_None;
  if (m_root->Count() == 0) {
    m_constant_kind = Formula_Constant_Boolean_Or_Empty;
    return;
  }
  if (m_root->Count() != 1) return;
  const TFormula_Word* word = m_root->Get_Word(1);
  switch (word->Kind()) {
    case TFormula_Word_Kind::Constant_Boolean:
      m_constant_kind = Formula_Constant_Boolean_Or_Empty;
      break;
    case TFormula_Word_Kind::Constant_Long:
      m_constant_kind = Formula_Constant_Long;
      m_constant_long = static_cast<const TFormula_Word_Constant_Long*>(word)->Value();
      break;
    case TFormula_Word_Kind::Constant_Real:
      m_constant_kind = Formula_Constant_Real;
      m_constant_real = static_cast<const TFormula_Word_Constant_Real*>(word)->Value();
      break;
    case TFormula_Word_Kind::Constant_String:
      // Only the kind is noted for a text; Get_String_Constant reads the text itself from the
      // tree.
      m_constant_kind = Formula_Constant_Text;
      break;
    default:
      break;
  }
}

std::vector<std::string> TFormula_Line::Get_Debug_Lines() const {
  std::vector<std::string> lines;
  if (m_root) m_root->Write_Debug_Lines(lines, "");
  return lines;
}
