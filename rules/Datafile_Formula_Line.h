#pragma once

// The formula language of the data files: values, variables, object
// bindings, the seven word kinds, blocks and the compiled line.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

class TRequirements;

// Value types of a formula value.
inline constexpr std::uint8_t Formula_Type_None = 0;
inline constexpr std::uint8_t Formula_Type_Text = 1;
inline constexpr std::uint8_t Formula_Type_Real = 2;
inline constexpr std::uint8_t Formula_Type_Long = 3;
inline constexpr std::uint8_t Formula_Type_Boolean = 4;

// What every word evaluates into. Producers clear the fields they do not use.
struct TFormula_Value {
  std::uint8_t Value_Type = Formula_Type_None;
  double Real_Value = 0;
  std::string Text_Value;
  std::int32_t Long_Value = 0;

  void Set_Long(std::int32_t value) {
    Set_Empty(Formula_Type_Long);
    Long_Value = value;
  }
  void Set_Real(double value) {
    Set_Empty(Formula_Type_Real);
    Real_Value = value;
  }
  void Set_Boolean(bool value) {
    Set_Empty(Formula_Type_Boolean);
    Long_Value = value ? 1 : 0;
  }
  void Set_Text(const std::string& value);
  // The given type with all fields zero.
  void Set_Empty(std::uint8_t type) {
    Value_Type = type;
    Real_Value = 0;
    Text_Value.clear();
    Long_Value = 0;
  }
  // A long as it is, a real as it is, any other type 0.
  double As_Real() const;
};

// The value's text for log lines: a text itself, a long its digits, a
// Boolean the true or false keyword, a real the general real format.
std::string Formula_Value_Text(const TFormula_Value& value);

// An object bound to a formula slot: any game object, kept with its type so
// that a reader asking for another type gets nothing.
class TFormula_Object_Ref {
 public:
  TFormula_Object_Ref() = default;
  template <class T>
  TFormula_Object_Ref(const T* object) : m_object(object), m_type(object ? &typeid(T) : nullptr) {}

  template <class T>
  const T* Get() const {
    return m_type && *m_type == typeid(T) ? static_cast<const T*>(m_object) : nullptr;
  }
  bool Is_Empty() const { return m_object == nullptr; }

 private:
  const void* m_object = nullptr;
  const std::type_info* m_type = nullptr;
};

// Slot numbers that callers bind (the others exist and stay empty unless
// a caller binds them).
namespace Formula_Slot {
inline constexpr int Ship_Component = 1;
inline constexpr int Component_Enhancement = 2;
inline constexpr int Facility = 3;
inline constexpr int Tech_Area = 4;
inline constexpr int Cultural_Achievement = 5;
inline constexpr int Damage_Type = 6;
inline constexpr int Government_Type = 8;
inline constexpr int Racial_Trait = 9;
inline constexpr int Society_Type = 10;
inline constexpr int Vehicle_Size = 11;
inline constexpr int Vehicle_Design = 12;
inline constexpr int Victory_Condition = 13;
inline constexpr int Star_System = 14;
inline constexpr int Space_Object = 19;
inline constexpr int Empire = 21;
inline constexpr int Race = 22;
inline constexpr int Unit_Cargo_Item = 34;
inline constexpr int Intelligence_Achievement = 40;
}  // namespace Formula_Slot

// The 41 binding slots of one evaluation, plus the requirement list being
// evaluated and its integer.
class TFormula_Object_Pointers {
 public:
  static constexpr int Slot_Count = 41;

  // A slot outside 1..41 is a caller error and is ignored.
  void Set(int slot, TFormula_Object_Ref object, std::int32_t value);
  TFormula_Object_Ref Get(int slot) const;
  template <class T>
  const T* Get_Object(int slot) const {
    return Get(slot).template Get<T>();
  }
  std::int32_t Get_Value(int slot) const;

  void Set_Requirements(const TRequirements* requirements, std::int32_t value);
  const TRequirements* Get_Requirements() const { return m_requirements; }
  std::int32_t Get_Requirements_Value() const { return m_requirements_value; }

  bool Is_Empty() const { return m_used == 0; }
  // Empties every slot and the extra pair.
  void Clear() {
    if (m_used != 0) m_clear_all();
  }

 private:
  void m_clear_all();
  // The bit of m_used that stands for the requirement list and its integer.
  static constexpr std::uint64_t m_requirements_bit = std::uint64_t{1} << 63;

  struct TSlot {
    TFormula_Object_Ref Object;
    std::int32_t Value = 0;
  };
  std::array<TSlot, Slot_Count> m_slots{};
  std::uint64_t m_used = 0;  // bit n-1 set while slot n holds something
  const TRequirements* m_requirements = nullptr;
  std::int32_t m_requirements_value = 0;
};

// A formula value that is a long, a real or a Boolean: the long (exact in a
// double), the real, or 1 or 0.
// Left uninitialised when declared, so that a stack of them costs nothing.
struct TFormula_Number {
  double Value;
  std::uint8_t Type;

  // The value's long field: 0 for a real.
  std::int32_t Long_Field() const {
    return Type == Formula_Type_Real ? 0 : static_cast<std::int32_t>(Value);
  }
  // A long or real as it is, a Boolean 0.
  double As_Real() const { return Type == Formula_Type_Boolean ? 0 : Value; }
};

// Whether a name given in any case is the lower-case name `lower`; names
// are compared eight characters at a time.
namespace Formula_Names {
inline char Lower_Letter(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
inline std::uint64_t Load_Eight(const char* p) {
  std::uint64_t bytes;
  std::memcpy(&bytes, p, sizeof bytes);
  return bytes;
}
// Eight characters at once with A..Z made lower case: a byte below 0x80 is
// at least 'A' when adding 0x3F to it sets its top bit, and above 'Z' when
// adding 0x25 does; no addition carries into the next byte.
inline std::uint64_t Lower_Eight(std::uint64_t bytes) {
  constexpr std::uint64_t tops = 0x8080808080808080, ones = 0x0101010101010101;
  const std::uint64_t low = bytes & ~tops;
  const std::uint64_t capitals = (low + 0x3F * ones) & ~(low + 0x25 * ones) & ~bytes & tops;
  return bytes | (capitals >> 2);
}
// The last eight characters overlap the ones before them.
inline bool Same_Lower_Name(const std::string& lower, const std::string& name) {
  const std::size_t size = name.size();
  if (lower.size() != size) return false;
  if (size < 8) {
    for (std::size_t i = 0; i < size; ++i)
      if (Lower_Letter(name[i]) != lower[i]) return false;
    return true;
  }
  for (std::size_t i = 0; i + 8 < size; i += 8)
    if (Lower_Eight(Load_Eight(name.data() + i)) != Load_Eight(lower.data() + i)) return false;
  return Lower_Eight(Load_Eight(name.data() + size - 8)) == Load_Eight(lower.data() + size - 8);
}
}  // namespace Formula_Names

// The variables of one evaluation: names (lower case, brackets included)
// and values, 1-based. Adding never replaces an earlier entry.
// A formula's own variable names can be made known in advance: each known
// name has a slot of its own that holds its latest value, which the
// compiled steps read straight from the slot; an entry naming one of them
// keeps only the name's index. Entries and slots keep their numbers in
// whole words, stored as nothing but 64-bit integers and doubles, so that
// a caller setting several keeps the place of the next entry in a
// register; the full value of an entry is written out when asked for. A
// known name's slot holds the very word of its latest entry, and nothing
// (0) once the list is emptied.
// A long set by number always takes the next entry, so that no step of
// setting it depends on whether the number is one of the formula's: one
// that is not leaves a spare entry, which the readers drop before they
// answer.
class TFormula_Variable_List {
 public:
  TFormula_Variable_List() = default;
  // The place of the next entry points into the list's own storage.
  TFormula_Variable_List(const TFormula_Variable_List&) = delete;
  TFormula_Variable_List& operator=(const TFormula_Variable_List&) = delete;

  int Count() const;
  void Add(const std::string& name, const TFormula_Value& value);
  // A known name given exactly as the last time goes straight to its slot;
  // any other is looked up apart, so that the caller keeps only that test.
  void Add_Long(const std::string& name, std::int32_t value) {
    if (m_last_given.Holds(name)) return m_add_known_long(m_last_given.Known, value);
    m_add_long_looked_up(name, value);
  }
  void Add_Real(const std::string& name, double value) {
    m_add_number(name, {value, Formula_Type_Real});
  }
  const std::string& Get_Name(int index) const;
  const TFormula_Value& Get_Value(int index) const;
  // The value of the last entry of that (lower-case) name; nullptr when none.
  const TFormula_Value* Find(const std::string& name) const;
  // Empties the list: no entry and no known name's value are left.
  void Clear() {
    if (m_known_count <= Few_Names)
      Clear_Few();
    else
      m_clear_many();
  }
  // The same for a list that knows no more than a few names: the slots of
  // that many are emptied whether known or not, in two wide stores.
  static constexpr int Few_Names = 4;
  void Clear_Few() {
    m_next = m_entry_words.data();
    std::memset(m_slot_words.data(), 0, Few_Names * sizeof(std::uint64_t));
  }

  // Replaces the known names (lower case, 0-based) and empties the list.
  void Set_Known_Names(std::vector<std::string> names);
  int Known_Count() const { return m_known_count; }
  const std::vector<std::string>& Known_Names() const { return m_known; }
  // The index of a known name given in any case; -1 when it is not known.
  // A known name given again exactly as the last time is bound at once.
  int Find_Known(const std::string& name) const {
    if (m_last_given.Holds(name)) return m_last_given.Known;
    return m_look_up_known(name);
  }
  // The latest value of known name `known` (0-based) as a number: a real 0
  // when there is none since the list was last emptied, the type alone
  // (none or text) when it is no number.
  TFormula_Number Known_Number(int known) const {
    const std::uint64_t word = m_slot_words[known];
    if (word == 0) return {0, Formula_Type_Real};
    const std::uint8_t type = Word_Type(word);
    if (type == Formula_Type_Real) return {m_slot_reals[known], type};
    return {static_cast<double>(Word_Long(word)), type};
  }
  // Whether known name `known` (0-based) holds a long set since the list
  // was last emptied, and that long.
  bool Known_Long(int known, std::int64_t& value) const {
    const std::uint64_t word = Untagged_Word(known, Long_Bits(known));
    value = Word_Long(word);
    return Untagged_Longs(word);
  }
  // A slot's word with the bits of a long set since the list was last
  // emptied (Long_Bits of its known name) taken out: its top half is zero
  // exactly when the slot holds such a long, and its low half is the long.
  // A caller reading several joins their words to test them all at once.
  std::uint64_t Untagged_Word(int known, std::uint64_t long_bits) const {
    return m_slot_words[static_cast<std::size_t>(known)] ^ long_bits;
  }
  // The bits above the long in the word of a slot holding a long.
  static std::uint64_t Long_Bits(int known) {
    return Known_Bits(known) | std::uint64_t{Type_Bits(Formula_Type_Long)} << m_type_shift;
  }
  static bool Untagged_Longs(std::uint64_t joined) { return (joined >> m_type_shift) == 0; }
  // Adds an entry for known name `known` (0-based, in range).
  void Add_Known(int known, TFormula_Number number) {
    if (number.Type == Formula_Type_Long) return Add_Known_Long(known, Number_Long(number));
    const bool real = number.Type == Formula_Type_Real;
    const std::uint64_t word =
        Number_Word(real ? 0 : Number_Long(number), number.Type) | Known_Bits(known);
    std::uint64_t* entry = m_next;
    if (entry == m_end) entry = m_grow();
    m_slot_words[known] = word;
    m_slot_reals[known] = number.Value;
    *entry = word;
    m_entry_reals[static_cast<std::size_t>(entry - m_entry_words.data())] = number.Value;
    m_next = entry + 1;
  }
  // The same for a long, where a `known` out of range adds nothing: its
  // value goes to the spare slot after the known ones and its entry, which
  // names the spare slot, is dropped before any reader sees it. The range
  // is tested by a branch on its own path, so that a caller setting several
  // keeps the list's places in registers and clamps no index.
  void Add_Known_Long(int known, std::int32_t value) {
    const auto index = static_cast<std::uint32_t>(known);
    const auto count = static_cast<std::uint32_t>(m_known_count);
    if (index >= count) [[unlikely]]
      return m_add_known_long(count, value);
    m_add_known_long(index, value);
  }

 private:
  // A word holds a long field in its low 32 bits, a type above it and its
  // known name's index plus 1 (0: not known) at the top. The type is kept
  // as its bits differ from a long's, so that a long's word is its long and
  // the top alone.
  static constexpr int m_type_shift = 32;
  static constexpr int m_known_shift = 40;

  static std::uint8_t Type_Bits(std::uint8_t type) {
    return static_cast<std::uint8_t>(type ^ Formula_Type_Long);
  }
  static std::uint8_t Word_Type(std::uint64_t word) {
    return Type_Bits(static_cast<std::uint8_t>(word >> m_type_shift));
  }
  static std::uint64_t Number_Word(std::int32_t value, std::uint8_t type) {
    return static_cast<std::uint32_t>(value) | std::uint64_t{Type_Bits(type)} << m_type_shift;
  }
  static std::uint64_t Known_Bits(int known) {
    return (std::uint64_t{static_cast<std::uint32_t>(known)} + 1) << m_known_shift;
  }
  static std::int32_t Word_Long(std::uint64_t word) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(word));
  }

  // The bytes of the known name last looked up, as it was given, and its
  // index; kept for names of 8 to 16 characters, whose first and last eight
  // are all of them. A size no name has stands for none; the bytes are
  // compared in one test.
  struct TGiven_Name {
    std::size_t Size = static_cast<std::size_t>(-1);
    std::uint64_t Head = 0;
    std::uint64_t Tail = 0;
    int Known = -1;
    bool Holds(const std::string& name) const {
      const std::size_t size = name.size();
      if (size != Size) return false;
      const char* bytes = name.data();
      return ((Formula_Names::Load_Eight(bytes) ^ Head) |
              (Formula_Names::Load_Eight(bytes + size - 8) ^ Tail)) == 0;
    }
    void Keep(const std::string& name, int known) {
      const std::size_t size = name.size();
      if (size < 8 || size > 16) return;
      *this = {size, Formula_Names::Load_Eight(name.data()),
               Formula_Names::Load_Eight(name.data() + size - 8), known};
    }
  };
  // Find_Known and Add_Long for a name not given as the last time.
  int m_look_up_known(const std::string& name) const;
  void m_add_long_looked_up(const std::string& name, std::int32_t value);
  // Clear for a list that knows more than a few names.
  void m_clear_many();
  // Add_Known_Long for a `known` in range or the spare slot: one word,
  // stored as the entry and in the slot.
  void m_add_known_long(std::uint32_t known, std::int32_t value) {
    const std::uint64_t word = Number_Word(value, Formula_Type_Long) | m_long_bits[known];
    std::uint64_t* entry = m_next;
    if (entry == m_end) entry = m_grow();
    m_slot_words[known] = word;
    *entry = word;
    m_next = entry + 1;
  }
  // A long's number as the long.
  static std::int32_t Number_Long(TFormula_Number number) {
    return static_cast<std::int32_t>(number.Value);
  }

  void m_add_number(const std::string& name, TFormula_Number number) {
    const int known = Find_Known(name);
    if (known >= 0)
      Add_Known(known, number);
    else
      m_append_unknown(name, number);
  }
  // The entry for a name in any case, known or not; the entry's index.
  int m_append(const std::string& name, TFormula_Number number);
  // The same for a name that is not known.
  int m_append_unknown(const std::string& name, TFormula_Number number);
  // Twice the entries' storage (at least four); the place of the next entry.
  std::uint64_t* m_grow();
  int m_entry_count() const { return static_cast<int>(m_next - m_entry_words.data()); }
  // Drops the spare entries that longs set by a number not the formula's
  // left, keeping the others in their order.
  void m_drop_spare() const;
  // Get_Name and Get_Value once the spare entries are dropped.
  const std::string& m_name_at(int index) const;
  const TFormula_Value& m_value_at(int index) const;

  // Entries beyond the next keep their storage for reuse. An entry is
  // its word and, for a real, the real (a text's type with the long field
  // 0: the text is in m_texts; a name that is not known is in m_names).
  mutable std::vector<std::uint64_t> m_entry_words;
  mutable std::vector<double> m_entry_reals;
  mutable std::vector<std::string> m_names;
  mutable std::vector<std::string> m_texts;
  mutable std::vector<TFormula_Value> m_values;  // entries' values as last asked for
  // The next entry's word and the end of the entries' storage.
  mutable std::uint64_t* m_next = nullptr;
  std::uint64_t* m_end = nullptr;
  std::vector<std::string> m_known;
  mutable TGiven_Name m_last_given;  // none until a name of the right length is found
  // A known name's latest value, and the spare one's: its word, and for a
  // real the real. There are slots for at least a few names, known or not.
  std::vector<std::uint64_t> m_slot_words = std::vector<std::uint64_t>(Few_Names + 1, 0);
  std::vector<double> m_slot_reals = std::vector<double>(Few_Names + 1, 0);
  // Long_Bits of each known name and of the spare slot, so that setting a
  // long needs no more than joining them to the long.
  std::vector<std::uint64_t> m_long_bits = std::vector<std::uint64_t>(1, Long_Bits(0));
  int m_known_count = 0;
};

// What a word needs while it evaluates.
struct TFormula_Context {
  const TFormula_Variable_List& Variables;
  const TFormula_Object_Pointers& Objects;
  bool Logging;
};

// Operator codes.
namespace Formula_Op {
inline constexpr int Add = 1, Subtract = 2, Divide = 3, Multiply = 4, Power = 5;
inline constexpr int And = 6, Or = 7, Xor = 8, Not = 9;
inline constexpr int Equal = 10, Not_Equal = 11, Greater = 12, Greater_Equal = 13;
inline constexpr int Less = 14, Less_Equal = 15;
}  // namespace Formula_Op

// The logical operators of the language ("not" takes only its right side).
inline bool Formula_Logic(int code, bool l, bool r) {
  switch (code) {
    case Formula_Op::And:
      return l && r;
    case Formula_Op::Or:
      return l || r;
    case Formula_Op::Xor:
      return l != r;
    default:
      return !r;
  }
}

// The comparison operators of the language over two ordered values.
template <class T>
bool Formula_Compare(int code, const T& l, const T& r) {
  switch (code) {
    case Formula_Op::Equal:
      return l == r;
    case Formula_Op::Not_Equal:
      return l != r;
    case Formula_Op::Greater:
      return l > r;
    case Formula_Op::Greater_Equal:
      return l >= r;
    case Formula_Op::Less:
      return l < r;
    default:
      return l <= r;
  }
}

// Precedence rank of an operator code (lower binds more tightly; 0 unknown).
int Formula_Operator_Rank(int code);
// The written form of an operator code.
std::string Formula_Operator_Text(int code);
// Applies an operator to a left and a right value; the outcome goes to left.
void Apply_Formula_Operator(int code, TFormula_Value& left, const TFormula_Value& right);

enum class TFormula_Word_Kind : std::uint8_t {
  Operator,
  Constant_Real,
  Constant_Long,
  Constant_Boolean,
  Constant_String,
  Variable,
  Function,
  Block
};

class TFormula_Word {
 public:
  explicit TFormula_Word(TFormula_Word_Kind kind) : m_kind(kind) {}
  virtual ~TFormula_Word() = default;
  TFormula_Word_Kind Kind() const { return m_kind; }

  virtual std::string Get_Text() const = 0;
  virtual void Write_Debug_Lines(std::vector<std::string>& lines,
                                 const std::string& indent) const = 0;
  virtual void Evaluate(const TFormula_Context& context, TFormula_Value& value) const = 0;
  // How many blocks deep the word nests (0 for a plain word).
  virtual int Depth() const { return 0; }

 private:
  TFormula_Word_Kind m_kind;
};

class TFormula_Block {
 public:
  int Count() const { return static_cast<int>(m_words.size()); }
  // 1-based; nullptr outside 1..count.
  const TFormula_Word* Get_Word(int index) const;
  void Add(std::unique_ptr<TFormula_Word> word);
  std::string Get_Text() const;
  void Write_Debug_Lines(std::vector<std::string>& lines, const std::string& indent) const;
  void Evaluate(const TFormula_Context& context, TFormula_Value& value) const;
  // Folds the three words around position `position` (1-based) into one
  // block word; false when they are not all there.
  bool Fold(int position);
  // Replaces word `index` by another word.
  void Replace_Word(int index, std::unique_ptr<TFormula_Word> word);
  // The deepest nesting of its words.
  int Depth() const;

 private:
  void m_evaluate_logged(const TFormula_Context& context, TFormula_Value& value) const;

  std::vector<std::unique_ptr<TFormula_Word>> m_words;
};

class TFormula_Word_Operator : public TFormula_Word {
 public:
  explicit TFormula_Word_Operator(int code)
      : TFormula_Word(TFormula_Word_Kind::Operator), m_code(code) {}
  int Code() const { return m_code; }
  std::string Get_Text() const override;
  void Write_Debug_Lines(std::vector<std::string>& lines, const std::string& indent) const override;
  void Evaluate(const TFormula_Context& context, TFormula_Value& value) const override;

 private:
  int m_code;
};

class TFormula_Word_Constant_Real : public TFormula_Word {
 public:
  explicit TFormula_Word_Constant_Real(double value)
      : TFormula_Word(TFormula_Word_Kind::Constant_Real), m_value(value) {}
  double Value() const { return m_value; }
  std::string Get_Text() const override;
  void Write_Debug_Lines(std::vector<std::string>& lines, const std::string& indent) const override;
  void Evaluate(const TFormula_Context& context, TFormula_Value& value) const override;

 private:
  double m_value;
};

class TFormula_Word_Constant_Long : public TFormula_Word {
 public:
  explicit TFormula_Word_Constant_Long(std::int32_t value)
      : TFormula_Word(TFormula_Word_Kind::Constant_Long), m_value(value) {}
  std::int32_t Value() const { return m_value; }
  std::string Get_Text() const override;
  void Write_Debug_Lines(std::vector<std::string>& lines, const std::string& indent) const override;
  void Evaluate(const TFormula_Context& context, TFormula_Value& value) const override;

 private:
  std::int32_t m_value;
};

class TFormula_Word_Constant_Boolean : public TFormula_Word {
 public:
  explicit TFormula_Word_Constant_Boolean(bool value)
      : TFormula_Word(TFormula_Word_Kind::Constant_Boolean), m_value(value) {}
  bool Value() const { return m_value; }
  std::string Get_Text() const override;
  void Write_Debug_Lines(std::vector<std::string>& lines, const std::string& indent) const override;
  void Evaluate(const TFormula_Context& context, TFormula_Value& value) const override;

 private:
  bool m_value;
};

class TFormula_Word_Constant_String : public TFormula_Word {
 public:
  explicit TFormula_Word_Constant_String(std::string value)
      : TFormula_Word(TFormula_Word_Kind::Constant_String), m_value(std::move(value)) {}
  const std::string& Value() const { return m_value; }
  std::string Get_Text() const override;
  void Write_Debug_Lines(std::vector<std::string>& lines, const std::string& indent) const override;
  void Evaluate(const TFormula_Context& context, TFormula_Value& value) const override;

 private:
  std::string m_value;
};

class TFormula_Word_Variable : public TFormula_Word {
 public:
  explicit TFormula_Word_Variable(std::string name)
      : TFormula_Word(TFormula_Word_Kind::Variable), m_name(std::move(name)) {}
  const std::string& Name() const { return m_name; }
  std::string Get_Text() const override;
  void Write_Debug_Lines(std::vector<std::string>& lines, const std::string& indent) const override;
  void Evaluate(const TFormula_Context& context, TFormula_Value& value) const override;

 private:
  std::string m_name;
};

class TFormula_Word_Function : public TFormula_Word {
 public:
  TFormula_Word_Function(std::string name, int number)
      : TFormula_Word(TFormula_Word_Kind::Function), m_name(std::move(name)), m_number(number) {}
  const std::string& Name() const { return m_name; }
  int Number() const { return m_number; }
  int Argument_Count() const { return static_cast<int>(m_arguments.size()); }
  // 1-based.
  const TFormula_Block& Argument(int index) const { return *m_arguments[index - 1]; }
  TFormula_Block& Add_Argument();
  int Depth() const override;
  std::string Get_Text() const override;
  void Write_Debug_Lines(std::vector<std::string>& lines, const std::string& indent) const override;
  void Evaluate(const TFormula_Context& context, TFormula_Value& value) const override;

 private:
  std::string m_name;
  int m_number;
  std::vector<std::unique_ptr<TFormula_Block>> m_arguments;
};

class TFormula_Word_Block : public TFormula_Word {
 public:
  explicit TFormula_Word_Block(std::unique_ptr<TFormula_Block> block)
      : TFormula_Word(TFormula_Word_Kind::Block),
        m_block(std::move(block)),
        m_depth(m_block ? m_block->Depth() + 1 : 1) {}
  const TFormula_Block* Block() const { return m_block.get(); }
  int Depth() const override { return m_depth; }
  std::string Get_Text() const override;
  void Write_Debug_Lines(std::vector<std::string>& lines, const std::string& indent) const override;
  void Evaluate(const TFormula_Context& context, TFormula_Value& value) const override;

 private:
  std::unique_ptr<TFormula_Block> m_block;
  int m_depth;
};

// A parsed formula made of numbers, variables, operators and brackets only,
// compiled into a flat list of steps over a small stack of numbers. It gives
// the same results as the word tree and lets an evaluation skip the tree's
// virtual calls and text fields; formulas with texts or function calls keep
// to the tree (Datafile_Formula_Line_Program.cpp). Constant parts are worked
// out once while compiling, with the very operators evaluation applies, and
// variables are read through their index among the known names.

// Adds the variable names the words of a block read (lower case, as the
// words hold them) to `names`, each once.
void Collect_Formula_Variables(const TFormula_Block& block, std::vector<std::string>& names);
// Whether a word of the block, or of a block inside it, calls a function.
bool Formula_Block_Calls_Function(const TFormula_Block& block);

class TFormula_Program {
 public:
  // Compiles the root block; false (and no program) when it holds a word
  // that only the tree evaluates. Each variable step reads the index of its
  // name in `names` (lower case), where a name not there yet is added.
  bool Compile(const TFormula_Block& root, std::vector<std::string>& names);
  void Clear() {
    m_steps.clear();
    m_long_steps.clear();
    m_shape = {};
  }
  bool Ready() const { return !m_steps.empty(); }
  // Runs the steps with the variables known by the names Compile gave;
  // false when a variable holds a text, which only the tree evaluates.
  bool Run(const TFormula_Variable_List& variables, TFormula_Number& result) const;
  // Whether every step adds, subtracts or multiplies longs, as long as the
  // variables hold longs: Run_Longs then serves.
  bool Longs_Only() const { return m_shape.Kind != 0; }
  // Runs such steps in whole numbers; false when a variable holds no long
  // or a result leaves the 32-bit range, where Run gives the answer.
  bool Run_Longs(const TFormula_Variable_List& variables, std::int32_t& result) const;
  // The same for a program of one of the shapes that run in one piece,
  // which must read the list whose known names Compile gave; false for any
  // other program. Such a program reads every one of those names, and no
  // more of them than the list's Few_Names.
  bool Run_Long_Shape(const TFormula_Variable_List& variables, std::int32_t& result) const;
  // The shape's kind (Datafile_Formula_Line_Program.cpp), and Run_Long_Shape
  // for a caller that takes the kind apart and knows it.
  std::uint8_t Shape_Kind() const { return m_shape.Kind; }
  template <std::uint8_t Kind>
  bool Run_Shape(const TFormula_Variable_List& variables, std::int32_t& result) const;

 private:
  // What a compiled block or word gives: a number known while compiling, or
  // one its steps leave on the stack (Variable: the last step alone pushes
  // a variable, which an operator after it may read by itself).
  struct TOperand {
    bool Constant;
    TFormula_Number Number;
    bool Variable = false;
  };
  struct TStep {
    std::uint8_t Code;       // a step kind, or a kind of applying plus the operator
    std::int32_t Known = 0;  // the variable's index among the known names
    TFormula_Number Number{0, Formula_Type_Long};
  };
  // A step as Run_Longs takes it: its place among the whole-number steps
  // (Datafile_Formula_Line_Program.cpp), the variable's index (or a
  // multiply-add's long to add) and the long of the step (or the second
  // variable's index of a step that reads two, and the third's above it in
  // one that reads three).
  struct TLong_Step {
    std::uint8_t Target;
    std::int32_t Known;
    std::int64_t Value;
  };

  bool m_compile_block(const TFormula_Block& block, TOperand& result);
  bool m_compile_operand(const TFormula_Word& word, TOperand& result);
  void m_apply(int code, TOperand& left, const TOperand& right);
  void m_push(const TOperand& operand);
  void m_add(TStep step, int stack_change);
  // A whole-number program of a few steps as a whole: a long, a variable,
  // a variable and a long (either way round) under an operator, a variable
  // multiplied by a long and another added, and two, three or four
  // variables under one, two or three operators, joined as the joined steps
  // join them. The kind names the shape and its operators
  // (Datafile_Formula_Line_Program.cpp); 0 while the program is not all
  // whole-number steps.
  struct TLong_Shape {
    std::uint8_t Kind = 0;
    std::int32_t Known[4] = {};
    std::int64_t Value = 0;      // the long, or the multiplier
    std::int64_t Addend = 0;     // the multiply-add's long to add
    std::uint64_t Bits[4] = {};  // the list's Long_Bits of each variable read
  };
  bool m_run_shape(std::uint8_t kind, const TFormula_Variable_List& variables,
                   std::int32_t& result) const;
  bool m_all_longs();
  void m_find_shape();
  // How many variables the shape reads. After m_find_shape: the program
  // runs its steps unless the shape reads every name, and the bits of the
  // variables it reads are filled in.
  static int m_shape_reads(std::uint8_t kind);
  void m_keep_shape_reading_all();
  bool m_run_long_steps(const TFormula_Variable_List& variables, std::int32_t& result) const;
  static TLong_Step m_joined_step(const std::vector<TLong_Step>& steps, std::size_t& next);
  static TLong_Step m_joined_pair(const std::vector<TLong_Step>& steps, std::size_t& next,
                                  const TLong_Step& step, const TLong_Step& second, int inner);

  std::vector<TStep> m_steps;
  std::vector<TLong_Step> m_long_steps;  // the same steps, when they are all whole-number ones
  TLong_Shape m_shape;
  std::vector<std::string>* m_names = nullptr;  // while compiling
  int m_known_count = 0;                        // names the steps may read
  int m_depth = 0;
  int m_max_depth = 0;
};

// Constant kinds of the summary a successful parse fills.
inline constexpr std::uint8_t Formula_Constant_None = 0;
inline constexpr std::uint8_t Formula_Constant_Boolean_Or_Empty = 1;
inline constexpr std::uint8_t Formula_Constant_Long = 2;
inline constexpr std::uint8_t Formula_Constant_Real = 3;
inline constexpr std::uint8_t Formula_Constant_Text = 4;

// One compiled formula.
class TFormula_Line {
 public:
  // The debug switch that logs every evaluation.
  static constexpr int Log_Switch = 6;

  // Compiles the text. On failure the error text holds the message and the
  // partial tree stays in the line, but the line is not evaluated (it
  // answers 0, an empty text or false) until a parse succeeds.
  bool Parse(const std::string& text, std::string& error_text);
  void Get_Text(std::string& text) const;
  std::string Get_Text() const;
  bool Parsed() const { return m_parsed; }

  // A name the formula reads goes straight to that name's slot.
  void Set_Real_Variable(const std::string& name, double value) {
    m_variables.Add_Real(name, value);
  }
  void Set_Integer_Variable(const std::string& name, std::int32_t value) {
    m_variables.Add_Long(name, value);
  }
  // The formula's own variables can be set by number, which saves looking
  // the name up on every evaluation: Find_Variable gives the number of a
  // variable the formula reads (any case), 0 when it reads none of that
  // name. Setting a number that is none of the formula's does nothing.
  int Find_Variable(const std::string& name) const;
  void Set_Integer_Variable(int variable, std::int32_t value) {
    m_variables.Add_Known_Long(static_cast<int>(static_cast<unsigned>(variable) - 1), value);
  }
  void Set_Real_Variable(int variable, double value) {
    const unsigned known = static_cast<unsigned>(variable) - 1;
    if (known < static_cast<unsigned>(m_variables.Known_Count()))
      m_variables.Add_Known(static_cast<int>(known), {value, Formula_Type_Real});
  }
  void Set_String_Variable(const std::string& name, const std::string& value);
  void Clear_Variables() { m_variables.Clear(); }
  const TFormula_Variable_List& Get_Variables() const { return m_variables; }

  void Set_Object_Binding(int slot, TFormula_Object_Ref object, std::int32_t value);
  void Set_Requirements_Binding(const TRequirements* requirements, std::int32_t value);
  void Clear_Object_Bindings() { m_objects.Clear(); }
  const TFormula_Object_Pointers& Get_Object_Bindings() const { return m_objects; }

  // Each evaluates the root block, then frees the variables and bindings.
  // A real or a Boolean goes along the path chosen for the program's shape
  // when it was compiled, so that a shape's evaluation takes it at once.
  double Evaluate_Real() { return m_real_path(*this); }
  void Evaluate_String(std::string& text);
  std::string Evaluate_String();
  bool Evaluate_Boolean() { return m_boolean_path(*this); }

  void Get_String_Constant(std::string& text) const;
  void Set_Long_Constant(std::int32_t value);

  // Whether an evaluation only reads: the formula calls no function (a
  // function may draw random numbers or ask questions that do) and no
  // evaluation is being logged. Leaving out such an evaluation changes
  // nothing but its own answer.
  bool Evaluates_Without_Effects() const;

  std::uint8_t Get_Constant_Kind() const { return m_constant_kind; }
  std::int32_t Get_Constant_Long() const { return m_constant_long; }
  double Get_Constant_Real() const { return m_constant_real; }
  const TFormula_Block* Get_Root_Block() const { return m_root.get(); }
  // The description lines of the whole tree.
  std::vector<std::string> Get_Debug_Lines() const;

 private:
  void m_evaluate(TFormula_Value& value);
  // Evaluates through the compiled steps when they serve (no logging, no
  // text variable); false leaves the evaluation to the tree.
  bool m_evaluate_number(TFormula_Number& number);
  // Evaluates through the whole-number steps when they serve; false leaves
  // the evaluation to m_evaluate_number.
  bool m_evaluate_long(std::int32_t& whole);
  // The paths of Evaluate_Real and Evaluate_Boolean for a program of shape
  // kind `Kind`, chosen whenever the program is compiled or cleared.
  template <std::uint8_t Kind>
  static double m_shape_real(TFormula_Line& line);
  template <std::uint8_t Kind>
  static bool m_shape_boolean(TFormula_Line& line);
  void m_choose_paths();
  // The evaluations when a program with a shape did not serve, kept apart
  // so that the shapes' path needs no frame of its own; the paths of a
  // line not compiled yet.
  static double m_real_after_shape(TFormula_Line& line);
  static bool m_boolean_after_shape(TFormula_Line& line);
  // Empties the bindings after a shape served, where any are bound; gives
  // `whole` back.
  std::int32_t m_finish_clearing(std::int32_t whole);
  double m_tree_real();
  void m_tree_string(std::string& text);
  bool m_tree_boolean();
  void m_fill_constant_summary();

  double (*m_real_path)(TFormula_Line&) = m_real_after_shape;
  bool (*m_boolean_path)(TFormula_Line&) = m_boolean_after_shape;
  std::unique_ptr<TFormula_Block> m_root;
  TFormula_Program m_program;
  TFormula_Variable_List m_variables;
  TFormula_Object_Pointers m_objects;
  std::uint8_t m_constant_kind = Formula_Constant_None;
  std::int32_t m_constant_long = 0;
  double m_constant_real = 0;
  bool m_parsed = false;
  bool m_calls_function = false;
};
