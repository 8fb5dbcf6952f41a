# SPDX-License-Identifier: MIT
# A C++ tokenizer for the mutant generator: the tokens of a source file with
# their offsets and lines, comments left out, each preprocessor directive one
# token, and the tokens of code that this platform's build leaves out (the
# branches for Windows) marked inactive. It knows what the rules need, not
# the whole language: no trigraphs, no digraphs.
import re

PUNCTUATORS = sorted("""
    >>= <<= <=> ->* ... :: -> ++ -- << >> <= >= == != && || += -= *= /= %= &= |= ^=
    { } [ ] ( ) ; : ? , . + - * / % ^ & | ~ ! = < > #
""".split(), key=len, reverse=True)

NUMBER = re.compile(r"\.?[0-9](?:[eEpP][+-]|['0-9a-zA-Z_.])*")
IDENTIFIER = re.compile(r"[A-Za-z_][A-Za-z_0-9]*")
# An encoding prefix before a string or character literal.
PREFIX = re.compile(r"(?:u8|u|U|L)?R?(?=[\"'])")

# Macros as the build on Linux with g++ sees them; any other macro may be
# either, so both branches of a test of it stay active.
DEFINED = {"SIGPIPE", "SIGXFSZ", "__GNUC__", "__linux__", "__unix__", "__cplusplus"}
UNDEFINED = {"_WIN32", "_WIN64", "_MSC_VER", "__clang__", "__APPLE__", "__MINGW32__"}


class Token:
    __slots__ = ("kind", "text", "start", "end", "line", "active")

    def __init__(self, kind, text, start, line, active):
        self.kind, self.text, self.start = kind, text, start
        self.end, self.line, self.active = start + len(text), line, active

    def __repr__(self):
        return f"{self.kind}:{self.text!r}@{self.line}"


def _condition_value(directive):
    """True or False for a directive's condition over the known macros, None
    when it tests anything else."""
    match = re.match(r"#\s*(ifdef|ifndef|if|elif)\b(.*)", directive, re.S)
    if not match:
        return None
    keyword, rest = match.group(1), match.group(2).strip()
    if keyword in ("ifdef", "ifndef"):
        rest = f"{'!' if keyword == 'ifndef' else ''}defined({rest})"
    names = set(re.findall(r"defined\s*\(?\s*([A-Za-z_]\w*)", rest))
    bare = set(re.findall(r"[A-Za-z_]\w*", re.sub(r"defined\s*\(?\s*[A-Za-z_]\w*\s*\)?", "", rest)))
    if bare - {"defined"} or not names or not names <= DEFINED | UNDEFINED:
        return None
    expression = re.sub(r"defined\s*\(?\s*([A-Za-z_]\w*)\s*\)?",
                        lambda m: str(m.group(1) in DEFINED), rest)
    expression = expression.replace("&&", " and ").replace("||", " or ")
    expression = re.sub(r"!(?!=)", " not ", expression)
    if not re.fullmatch(r"[\sA-Za-z()]*", expression):
        return None
    try:
        return bool(eval(expression, {"__builtins__": {}}, {}))  # True/False/and/or/not only
    except SyntaxError:
        return None


class _Conditionals:
    """The stack of #if branches: whether the code at the current point is
    compiled on this platform (False only where that is known)."""

    def __init__(self):
        self.stack = []  # [value of the taken branch or None, any branch taken, active]

    def active(self):
        return all(frame[2] for frame in self.stack)

    def directive(self, text):
        word = re.match(r"#\s*(\w*)", text).group(1)
        if word in ("if", "ifdef", "ifndef"):
            value = _condition_value(text)
            self.stack.append([value, value is True, value is not False])
        elif word == "elif" and self.stack:
            frame = self.stack[-1]
            value = _condition_value(text)
            if frame[1]:
                frame[2] = False
            else:
                frame[2] = value is not False
                frame[1] = value is True
        elif word == "else" and self.stack:
            frame = self.stack[-1]
            frame[2] = not frame[1]
            frame[1] = True
        elif word == "endif" and self.stack:
            self.stack.pop()


def tokenize(source):
    """The tokens of source: kinds 'identifier', 'number', 'string', 'char',
    'punct' and 'directive'."""
    tokens = []
    conditionals = _Conditionals()
    i, line, n = 0, 1, len(source)
    at_line_start = True
    while i < n:
        c = source[i]
        if c == "\n":
            line += 1
            i += 1
            at_line_start = True
            continue
        if c in " \t\r\f\v" or (c == "\\" and source.startswith("\\\n", i)):
            if c == "\\":
                line += 1
                i += 1
            i += 1
            continue
        if source.startswith("//", i):
            i = source.find("\n", i)
            i = n if i < 0 else i
            continue
        if source.startswith("/*", i):
            end = source.find("*/", i + 2)
            end = n if end < 0 else end + 2
            line += source.count("\n", i, end)
            i = end
            continue
        if c == "#" and at_line_start:
            end = i
            while True:
                end = source.find("\n", end)
                if end < 0:
                    end = n
                    break
                if source[end - 1] != "\\":
                    break
                end += 1
            text = source[i:end]
            conditionals.directive(text)
            tokens.append(Token("directive", text, i, line, conditionals.active()))
            line += text.count("\n")
            i = end
            continue
        at_line_start = False
        active = conditionals.active()
        prefix = PREFIX.match(source, i)
        if prefix and (prefix.end() > i or c in "\"'"):
            j = prefix.end()
            if source[i:j].endswith("R") and source[j] == '"':
                delimiter = source[j + 1:source.index("(", j)]
                end = source.index(")" + delimiter + '"', j) + len(delimiter) + 2
                kind = "string"
            else:
                quote = source[j]
                end = j + 1
                while source[end] != quote:
                    end += 2 if source[end] == "\\" else 1
                end += 1
                kind = "string" if quote == '"' else "char"
            tokens.append(Token(kind, source[i:end], i, line, active))
            line += source.count("\n", i, end)
            i = end
            continue
        match = NUMBER.match(source, i)
        if match:
            tokens.append(Token("number", match.group(), i, line, active))
            i = match.end()
            continue
        match = IDENTIFIER.match(source, i)
        if match:
            tokens.append(Token("identifier", match.group(), i, line, active))
            i = match.end()
            continue
        for p in PUNCTUATORS:
            if source.startswith(p, i):
                tokens.append(Token("punct", p, i, line, active))
                i += len(p)
                break
        else:
            raise ValueError(f"line {line}: unexpected character {c!r}")
    return tokens
