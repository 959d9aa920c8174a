#!/usr/bin/env python3
"""Writes compiled script files (".csf") from small script descriptions.

Usage: tools/csf/make-csf.py DESCRIPTION OUTPUT.csf
       tools/csf/make-csf.py --all     (every description listed in SHIPPED)

A description is a UTF-8 text of lines; "//" starts a comment line, blank
lines are skipped, indentation is free:

    program NAME WITH BLANKS
    global TYPE NAME [= LITERAL]
    function NAME [(TYPE NAME[, TYPE NAME...])] [-> TYPE]
      local TYPE NAME [= LITERAL]
      set NAME = EXPRESSION
      return [EXPRESSION]

TYPE is one of bool, string, long, real. A function with "-> TYPE" gets a
result variable named Result. An EXPRESSION is a flat sequence of words
evaluated left to right without precedence: literals (123, 1.5, true, false,
"text"), names of parameters, locals and globals, the operators
+ - / * ^ and or xor not = <> > >= < <=, and parenthesised sub-expressions.

The output is one plain value stream (the game's tagged values): the program
name, the function definitions, the globals, no separate headers, the string
table (the description's file name) and an empty slot table. The same
description always gives the same bytes.
"""
import math
import os
import re
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
HERE = os.path.dirname(os.path.abspath(__file__))

# Description (under tools/csf/) -> compiled file (under content/).
SHIPPED = {
    "Default_Main_Script.ovs": "empires/Default/Default_Main_Script.csf",
    "Default_Setup_Script.ovs": "empires/Default/Default_Setup_Script.csf",
    "script_main_intelligence.ovs": "data/script_main_intelligence.csf",
    "script_main_externalevents.ovs": "data/script_main_externalevents.csf",
}

TYPES = {"bool": 2, "string": 3, "long": 4, "real": 5}
OPERATORS = {"+": 1, "-": 2, "/": 3, "*": 4, "^": 5, "and": 6, "or": 7, "xor": 8, "not": 9,
             "=": 10, "<>": 11, ">": 12, ">=": 13, "<": 14, "<=": 15}
SCOPE_TAG_FUNCTION = 1
SCOPE_TAG_GLOBAL = 2
STATEMENT_SET, STATEMENT_RETURN = 1, 3
WORD_BLOCK, WORD_OPERATOR, WORD_CONSTANT, WORD_VARIABLE = 1, 2, 3, 4


class DescriptionError(Exception):
    pass


# ---- The tagged values of the game's value streams ----

def integer(value):
    if -128 <= value <= 127:
        return struct.pack("<Bb", 2, value)
    if -32768 <= value <= 32767:
        return struct.pack("<Bh", 3, value)
    return struct.pack("<Bi", 4, value)


def boolean(value):
    return bytes((9 if value else 8,))


def text(value):
    data = value.encode("cp1252")
    if len(data) <= 255:
        return struct.pack("<BB", 6, len(data)) + data
    return struct.pack("<BI", 12, len(data)) + data


def real(value):
    """Tag 5 and the 10-byte extended number (64-bit mantissa, 15-bit exponent)."""
    sign = 0x8000 if math.copysign(1.0, value) < 0 else 0
    if value == 0:
        return bytes((5,)) + bytes(8) + struct.pack("<H", sign)
    mantissa, exponent = math.frexp(abs(value))
    return bytes((5,)) + struct.pack("<QH", int(mantissa * 2 ** 64), (exponent - 1 + 16383) | sign)


def word(value):
    if not 0 <= value <= 65535:
        raise DescriptionError(f"{value} does not fit a word")
    return integer(value)


def count(items):
    return word(len(items))


# ---- Parsing a description ----

TOKEN = re.compile(r'\s*(".*?"|<>|>=|<=|[-+*/^=<>(),]|[A-Za-z_][A-Za-z0-9_]*|\d+(?:\.\d+)?)')


def tokens(line):
    result, position = [], 0
    line = line.rstrip()
    while position < len(line):
        match = TOKEN.match(line, position)
        if not match:
            raise DescriptionError(f"cannot read {line[position:]!r}")
        result.append(match.group(1))
        position = match.end()
    return result


def literal(token):
    """Value record: the type byte and the value."""
    if token in ("true", "false"):
        return integer(2) + boolean(token == "true")
    if token.startswith('"'):
        return integer(3) + text(token[1:-1])
    if re.fullmatch(r"\d+", token):
        return integer(4) + integer(int(token))
    if re.fullmatch(r"\d+\.\d+", token):
        return integer(5) + real(float(token))
    return None


def default_record(type_code):
    return {2: integer(2) + boolean(False), 3: integer(3) + text(""),
            4: integer(4) + integer(0), 5: integer(5) + real(0.0)}[type_code]


class Declaration:
    def __init__(self, name, type_name, scope_tag, line, initial=None):
        if type_name not in TYPES:
            raise DescriptionError(f"unknown type {type_name!r}")
        self.name, self.type, self.scope_tag, self.line = name, TYPES[type_name], scope_tag, line
        self.initial = literal(initial) if initial is not None else None
        if initial is not None and self.initial is None:
            raise DescriptionError(f"{initial!r} is not a literal")

    def record(self):
        out = word(1) + integer(self.line) + text(self.name) + integer(self.type)
        out += integer(self.scope_tag) + boolean(False) + boolean(self.initial is not None)
        return out + (self.initial or b"")


class Function:
    def __init__(self, number, name, line):
        self.number, self.name, self.line = number, name, line
        self.parameters, self.locals, self.result, self.statements = [], [], None, []


class Program:
    def __init__(self, source_name):
        self.name, self.source_name = "", source_name
        self.globals, self.functions = [], []

    def reference(self, name, function):
        """Variable reference record for a name seen inside a function."""
        for kind, items in ((1, function.parameters), (2, function.locals)):
            for index, declaration in enumerate(items, 1):
                if declaration.name.lower() == name.lower():
                    return text(name) + integer(1) + integer(kind) + word(function.number) + word(index)
        if function.result and name.lower() == function.result.name.lower():
            raise DescriptionError("the result is set by return")
        for index, declaration in enumerate(self.globals, 1):
            if declaration.name.lower() == name.lower():
                return text(name) + integer(2) + integer(2) + word(0) + word(index)
        raise DescriptionError(f"unknown name {name!r}")

    def expression(self, words, function):
        """Expression record of a token list; parentheses make sub-expressions."""
        items, position = self.m_words(words, 0, function)
        if position != len(words):
            raise DescriptionError("unbalanced ')'")
        return items

    def m_words(self, words, position, function):
        out, n = b"", 0
        while position < len(words) and words[position] != ")":
            token = words[position]
            position += 1
            n += 1
            if token == "(":
                inner, position = self.m_words(words, position, function)
                if position >= len(words):
                    raise DescriptionError("missing ')'")
                position += 1
                out += integer(WORD_BLOCK) + boolean(True) + inner
            elif token.lower() in OPERATORS:
                out += integer(WORD_OPERATOR) + word(OPERATORS[token.lower()])
            elif literal(token) is not None:
                out += integer(WORD_CONSTANT) + literal(token)
            else:
                out += integer(WORD_VARIABLE) + boolean(True) + self.reference(token, function)
        return word(n) + out, position

    def binary(self):
        out = text(self.name) + count(self.functions)
        for function in self.functions:
            header = word(1) + integer(function.line) + text(function.name) + word(0)
            header += boolean(function.result is not None)
            if function.result:
                header += function.result.record()
            header += count(function.parameters) + b"".join(p.record() for p in function.parameters)
            out += word(1) + integer(function.line) + header
            out += count(function.locals) + b"".join(d.record() for d in function.locals)
            out += count(function.statements) + b"".join(function.statements)
        out += count(self.globals) + b"".join(d.record() for d in self.globals)
        out += word(0)  # no separate function headers
        out += word(1) + text(self.source_name)
        out += word(0)  # an empty slot table
        return out


def parse(description, source_name):
    program, function = Program(source_name), None
    for number, raw in enumerate(description.splitlines(), 1):
        line = raw.strip()
        if not line or line.startswith("//"):
            continue
        try:
            keyword, _, rest = line.partition(" ")
            if keyword == "program":
                program.name = rest.strip()
            elif keyword == "global":
                program.globals.append(m_declaration(rest, SCOPE_TAG_GLOBAL, number))
            elif keyword == "function":
                function = m_function(rest, len(program.functions) + 1, number)
                program.functions.append(function)
            elif function is None:
                raise DescriptionError(f"{keyword!r} outside a function")
            elif keyword == "local":
                function.locals.append(m_declaration(rest, SCOPE_TAG_FUNCTION, number))
            elif keyword == "set":
                words = tokens(rest)
                if len(words) < 3 or words[1] != "=":
                    raise DescriptionError("set NAME = EXPRESSION")
                target = program.reference(words[0], function)
                function.statements.append(integer(STATEMENT_SET) + integer(number) + target +
                                           program.expression(words[2:], function))
            elif keyword == "return":
                words = tokens(rest)
                if words and function.result is None:
                    raise DescriptionError("a function without result returns nothing")
                body = boolean(True) + program.expression(words, function) if words else boolean(False)
                function.statements.append(integer(STATEMENT_RETURN) + integer(number) + body)
            else:
                raise DescriptionError(f"unknown keyword {keyword!r}")
        except DescriptionError as error:
            raise DescriptionError(f"line {number}: {error}") from None
    if not program.name:
        raise DescriptionError("no program line")
    return program


def m_declaration(rest, scope_tag, number):
    words = tokens(rest)
    if len(words) == 2:
        return Declaration(words[1], words[0], scope_tag, number)
    if len(words) == 4 and words[2] == "=":
        return Declaration(words[1], words[0], scope_tag, number, words[3])
    raise DescriptionError("TYPE NAME [= LITERAL]")


def m_function(rest, index, number):
    words = tokens(rest)
    function = Function(index, words[0], number)
    position = 1
    if position < len(words) and words[position] == "(":
        position += 1
        while words[position] != ")":
            function.parameters.append(Declaration(words[position + 1], words[position],
                                                   SCOPE_TAG_FUNCTION, number))
            position += 2
            if words[position] == ",":
                position += 1
        position += 1
    if position < len(words):
        if words[position:position + 2] != ["-", ">"] or len(words) != position + 3:
            raise DescriptionError("function NAME [(TYPE NAME, ...)] [-> TYPE]")
        function.result = Declaration("Result", words[position + 2], SCOPE_TAG_FUNCTION, number)
    return function


def compile_file(description_path, output_path):
    with open(description_path, encoding="utf-8") as f:
        program = parse(f.read(), os.path.basename(description_path))
    os.makedirs(os.path.dirname(os.path.abspath(output_path)), exist_ok=True)
    with open(output_path, "wb") as f:
        f.write(program.binary())


def main():
    if sys.argv[1:] == ["--all"]:
        jobs = [(os.path.join(HERE, description), os.path.join(ROOT, "content", target))
                for description, target in SHIPPED.items()]
    elif len(sys.argv) == 3:
        jobs = [(sys.argv[1], sys.argv[2])]
    else:
        sys.exit(__doc__)
    for description, target in jobs:
        try:
            compile_file(description, target)
        except DescriptionError as error:
            sys.exit(f"{description}: {error}")


if __name__ == "__main__":
    main()
