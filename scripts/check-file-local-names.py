#!/usr/bin/env python3
"""Fails when two sources of one target define the same file-local name.

The libraries and test binaries compile several sources as one unit (a
unity build, see cmake/Suite.cmake), so a name at namespace scope that is
local to its file (in an anonymous namespace, `static`, a namespace-scope
`const` or `constexpr` variable, a type defined in the source) must be
unique in its target: otherwise the build depends on where the batch
boundaries fall, and a call can bind to another file's helper of the same
name (an overload that differs only in its arguments). A file-local name
that matches a function another source of the target defines for the
headers is reported too, and so is one in an anonymous namespace (or
`static`) that hides a variable or type the target's own headers declare
in the same namespace (a use in a unit holding both is ambiguous).

Usage: check-file-local-names.py LIST
LIST has one line per source, `TARGET<TAB>PATH` (CMake writes it at
configure time: build*/unity-sources.txt); a relative PATH is taken from
LIST's folder. Prints one line per clash and exits 1 when there is any.
"""
import os
import re
import sys
from collections import defaultdict

_IDENT = re.compile(r"[A-Za-z_]\w*")
_RAW = re.compile(r'(?:u8|u|U|L)?R"([^(\s]{0,16})\(')
_PUNCT3 = ("<<=", ">>=", "...", "->*", "<=>")
_PUNCT2 = ("::", "->", "++", "--", "<<", ">>", "<=", ">=", "==", "!=", "&&", "||", "+=", "-=", "*=", "/=",
           "%=", "&=", "|=", "^=", ".*", "##")
_TYPE_KEYS = ("struct", "class", "union", "enum")


def tokens(text):
    """(token, line) pairs; comments, literals and preprocessor lines dropped
    (a literal stands as the token '"')."""
    out = []
    i, n, line = 0, len(text), 1
    at_line_start = True
    while i < n:
        c = text[i]
        if c == "\n":
            line += 1
            at_line_start = True
            i += 1
            continue
        if c in " \t\r\f\v":
            i += 1
            continue
        if c == "#" and at_line_start:
            # A directive runs to the end of the line, continuations included.
            while i < n and text[i] != "\n":
                if text[i] == "\\" and i + 1 < n and text[i + 1] == "\n":
                    line += 1
                    i += 1
                i += 1
            continue
        at_line_start = False
        if text.startswith("//", i):
            while i < n and text[i] != "\n":
                i += 1
            continue
        if text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            line += text.count("\n", i, end)
            i = end
            continue
        m = _RAW.match(text, i) if c in "uULR" else None
        if m:
            close = ")" + m.group(1) + '"'
            end = text.find(close, i + m.end())
            end = n if end < 0 else end + len(close)
            out.append(('"', line))
            line += text.count("\n", i, end)
            i = end
            continue
        if c == '"' or c == "'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(('"', line))
            i = j + 1
            continue
        if c.isdigit() or (c == "." and i + 1 < n and text[i + 1].isdigit()):
            j = i + 1
            while j < n and (text[j].isalnum() or text[j] in "._'" or
                             (text[j] in "+-" and text[j - 1] in "eEpP")):
                j += 1
            out.append(("0", line))
            i = j
            continue
        m = _IDENT.match(text, i)
        if m:
            word = m.group(0)
            # An encoding prefix joined to a literal (u8"...", L'x').
            if word in ("u8", "u", "U", "L") and m.end() < n and text[m.end()] in "\"'":
                i = m.end()
                continue
            out.append((word, line))
            i = m.end()
            continue
        for p in _PUNCT3 + _PUNCT2:
            if text.startswith(p, i):
                out.append((p, line))
                i += len(p)
                break
        else:
            out.append((c, line))
            i += 1
    return out


def skip_balanced(toks, i, open_, close):
    """Index after the bracket that closes toks[i] (== open_)."""
    depth = 0
    while i < len(toks):
        t = toks[i][0]
        if t == open_:
            depth += 1
        elif t == close:
            depth -= 1
            if depth == 0:
                return i + 1
        i += 1
    return i


_CLOSE = {"(": ")", "{": "}", "[": "]"}


def skip_template_args(toks, i):
    """Index after the '>' that closes the '<' at toks[i] (a declaration's
    template brackets: nested () and {} hide their comparisons)."""
    depth = 0
    while i < len(toks):
        t = toks[i][0]
        if t == "<":
            depth += 1
        elif t == ">":
            depth -= 1
        elif t == ">>":
            depth -= 2
        elif t in "({[":
            i = skip_balanced(toks, i, t, _CLOSE[t]) - 1
        elif t == ";":
            return i
        if depth <= 0:
            return i + 1
        i += 1
    return i


class Definition:
    def __init__(self, name, kind, local, line):
        self.name, self.kind, self.local, self.line = name, kind, local, line
        # Local whatever a header declares (anonymous namespace, static): a
        # const defined after an extern declaration is that declaration's.
        self.hidden = False



def declarator_names(stmt):
    """The names a variable, alias or typedef declaration defines (every
    declarator of `const int a = 1, b = 2;`)."""
    words = [t for t, _ in stmt]
    if words[0] == "using":
        return [words[1]] if len(words) > 2 and words[2] == "=" else []
    names = []
    name = None
    angle = 0
    k = 0
    while k < len(stmt):
        t = stmt[k][0]
        if t == "<":
            angle += 1
        elif t == ">":
            angle -= 1
        elif t == ">>":
            angle -= 2
        elif angle <= 0 and t in ("=", "{", ";", ",", "["):
            if name:
                names.append(name)
            name = None
            if t == ",":
                k += 1
                continue
            # Skip the initialiser (or the bounds) up to the next declarator.
            while k < len(stmt) and stmt[k][0] not in (",", ";"):
                if stmt[k][0] in _CLOSE:
                    k = skip_balanced(stmt, k, stmt[k][0], _CLOSE[stmt[k][0]])
                    continue
                k += 1
            k += 1
            continue
        elif t in ("(", "["):
            k = skip_balanced(stmt, k, t, _CLOSE[t])
            continue
        elif angle <= 0 and _IDENT.fullmatch(t):
            qualified = k > 0 and stmt[k - 1][0] == "::"
            name = None if qualified else t
        k += 1
    if name:
        names.append(name)
    return names


def definitions(toks, declarations=False):
    """Every name a source defines at namespace scope: (namespace path,
    Definition); with `declarations`, what a header declares as well."""
    result = []
    scopes = []  # per open brace at namespace level: namespace name, '' for anonymous, None for extern "C"
    i, n = 0, len(toks)

    def in_anonymous():
        return "" in scopes

    def path():
        return "::".join(s for s in scopes if s)

    while i < n:
        t, line = toks[i]
        if t == "}":
            if scopes:
                scopes.pop()
            i += 1
            continue
        if t == ";":
            i += 1
            continue
        if t == "namespace":
            j = i + 1
            names = []
            while j < n and toks[j][0] not in ("{", ";", "="):
                if _IDENT.fullmatch(toks[j][0]) and toks[j][0] != "inline":
                    names.append(toks[j][0])
                j += 1
            if j < n and toks[j][0] == "{":
                scopes.append("::".join(names))
                i = j + 1
            else:  # a namespace alias
                i = skip_to_semicolon(toks, j)
            continue
        if t == "extern" and i + 2 < n and toks[i + 1][0] == '"' and toks[i + 2][0] == "{":
            scopes.append(None)
            i += 3
            continue
        if t in ("static_assert", "using") and i + 1 < n and toks[i + 1][0] in ("(", "namespace"):
            i = skip_to_semicolon(toks, i)
            continue
        # One declaration: gather it to its ';' or to the end of a function body.
        j = i
        while j < n and toks[j][0] == "template":
            j += 1
            if j < n and toks[j][0] == "<":
                j = skip_template_args(toks, j)
        decl_start = j
        saw_assign = False
        saw_paren = False
        is_type = j < n and toks[j][0] in _TYPE_KEYS
        body = None
        while j < n:
            tj = toks[j][0]
            if tj == ";":
                break
            if tj == "}":  # unbalanced: leave it to the scope loop
                break
            if tj == "=":
                saw_assign = True
            if tj == "(":
                if not saw_assign:
                    saw_paren = True
                j = skip_balanced(toks, j, "(", ")")
                continue
            if tj == "[":
                j = skip_balanced(toks, j, "[", "]")
                continue
            if tj == "{":
                end = skip_balanced(toks, j, "{", "}")
                if saw_paren and not saw_assign and not is_type:
                    body = (j, end)
                    break
                if is_type and body is None:
                    body = (j, end)
                j = end
                continue
            j += 1
        stmt = toks[decl_start:j] if body is None or is_type or saw_assign else toks[decl_start:body[0]]
        i = (body[1] if (body is not None and saw_paren and not saw_assign and not is_type) else j + 1)
        if j < n and toks[j][0] == "}" and (body is None or is_type):
            i = j  # the scope's closing brace
        if not stmt:
            continue
        function = saw_paren and not saw_assign and not is_type
        if function and body is None and initialised_in_parens(toks[decl_start:j]):
            function = False  # Type name(arguments): a variable
        if function and body is None and not declarations:
            continue  # a prototype: the definition names it
        for d in classify(stmt, toks, body, is_type, function, in_anonymous()):
            d.hidden = in_anonymous() or "static" in [t for t, _ in stmt]
            result.append((path(), d))
    return result


_BUILTIN_TYPES = {"void", "bool", "char", "short", "int", "long", "float", "double", "unsigned", "signed", "auto",
                  "const", "volatile"}


def initialised_in_parens(stmt):
    """Whether `A b(...)` with no body constructs a variable rather than
    declaring a function: an argument in the parentheses is a literal, a
    braced list or a bare expression, not a parameter (a type and a name)."""
    k = next((i for i, (t, _) in enumerate(stmt) if t == "("), None)
    if k is None:
        return False
    end = skip_balanced(stmt, k, "(", ")")
    args, arg, depth = [], [], 0
    for t, _ in stmt[k + 1:end - 1]:
        if t in "([{<":
            depth += 1
        elif t in ")]}>":
            depth -= 1
        if t == "," and depth == 0:
            args.append(arg)
            arg = []
        else:
            arg.append(t)
    if arg:
        args.append(arg)
    for a in args:
        if a[0] in ('"', "0", "{") or "{" in a:
            return True
        if "=" in a or a[0] in _BUILTIN_TYPES:
            continue
        words = [t for t in a if _IDENT.fullmatch(t)]
        named = any(_IDENT.fullmatch(x) and _IDENT.fullmatch(y) for x, y in zip(a, a[1:]))
        if words and not named and not any(t in ("&", "*", "&&") for t in a):
            return True  # a bare name or a call: an expression
    return False


def skip_to_semicolon(toks, j):
    while j < len(toks) and toks[j][0] != ";":
        if toks[j][0] in "({[":
            j = skip_balanced(toks, j, toks[j][0], {"(": ")", "{": "}", "[": "]"}[toks[j][0]])
            continue
        j += 1
    return j + 1


def classify(stmt, toks, body, is_type, is_function, anonymous):
    words = [t for t, _ in stmt]
    line = stmt[0][1]
    if words[0] == "friend":
        return []
    if is_type:
        key = 1
        if words[0] == "enum" and len(words) > 1 and words[1] in ("class", "struct"):
            key = 2
        name = words[key] if len(words) > key and _IDENT.fullmatch(words[key]) else None
        found = []
        if body is None:
            # A declaration or a variable of an elaborated type (struct tm t;).
            if len(words) > key + 1 and words[key + 1] != ";":
                local = anonymous or "static" in words or "constexpr" in words or "const" in words
                for var in declarator_names(stmt):
                    if var != name:
                        found.append(Definition(var, "variable", local, line))
            return found
        if name and name not in ("final",) and not (len(words) > key + 1 and words[key + 1] == "::"):
            found.append(Definition(name, "type", True, line))
        if words[0] == "enum" and key == 1:  # unscoped: the enumerators are names of the scope
            expect = True
            for t, ln in toks[body[0] + 1:body[1] - 1]:
                if expect and _IDENT.fullmatch(t):
                    found.append(Definition(t, "enumerator", True, ln))
                    expect = False
                elif t == ",":
                    expect = True
        # A variable declared with the type (struct {...} kTable[] = ...).
        after = [t for t, _ in toks[body[1]:body[1] + 2]] if body else []
        if after and _IDENT.fullmatch(after[0]):
            local = anonymous or "static" in words or "constexpr" in words or "const" in words
            found.append(Definition(after[0], "variable", local, line))
        return found
    if words[0] in ("using", "typedef"):
        if words[0] == "using" and (len(words) < 3 or words[2] != "="):
            return []  # a using-declaration names nothing new
        names = [words[1]] if words[0] == "using" else declarator_names(stmt[1:])
        if not names:
            return []
        name = names[-1]
        alias = Definition(name, "alias", True, line)
        # The same alias of the same type may stand in several sources.
        alias.aliased = " ".join(w for w in words if w not in (name, "using", "typedef", "="))
        return [alias]
    if words[0] == "extern":
        if words[1:2] == ['"']:
            return []
        return [Definition(n, "variable", False, line) for n in declarator_names(stmt[1:])]
    if is_function:
        # The name is the identifier before the parameter list.
        k = 0
        angle = 0
        while k < len(stmt):
            t = stmt[k][0]
            if t == "<":
                angle += 1
            elif t == ">":
                angle -= 1
            elif t == "(" and angle <= 0:
                break
            k += 1
        if k == 0 or k >= len(stmt):
            return []
        name = stmt[k - 1][0]
        if not _IDENT.fullmatch(name) or k >= 2 and stmt[k - 2][0] in ("::", "operator", "~"):
            return []
        if name in ("operator", "decltype", "alignas", "__attribute__"):
            return []
        if k == 1:
            return []  # a macro call (TEST(...) {...}): no return type
        local = anonymous or "static" in words[:k]
        return [Definition(name, "function", local, line)]
    if len(words) >= 2 and _IDENT.fullmatch(words[0]) and words[1] == "(":
        return []  # a macro call at namespace scope (RESETS_ENTRY(...);)
    local = anonymous or "static" in words or "constexpr" in words or (
        "const" in words and "inline" not in words and "extern" not in words)
    return [Definition(name, "variable", local, line) for name in declarator_names(stmt)]


def shown(path):
    """PATH from the current folder when it lies below it."""
    rel = os.path.relpath(path)
    return path if rel.startswith("..") else rel


def own_headers(paths):
    """The headers of the folders a target's sources lie in: a program's
    folder, a module's src/ and include/ trees."""
    found = set()
    for path in paths:
        folder = os.path.dirname(path)
        roots = [folder]
        if os.path.basename(folder) in ("src", "tests"):
            roots = [folder, os.path.join(os.path.dirname(folder), "include")]
        for root in roots:
            if os.path.basename(root) == "include":
                for dirpath, _, files in os.walk(root):
                    found.update(os.path.join(dirpath, f) for f in files if f.endswith(".h"))
            elif os.path.isdir(root):
                found.update(os.path.join(root, f) for f in os.listdir(root) if f.endswith(".h"))
    return sorted(found)


def header_names(headers):
    """(namespace, name) -> where, for the variables and types the headers
    declare: a file-local name of the same namespace hides one of these only
    until the two meet in one scope, where a use is ambiguous."""
    names = {}
    for h in headers:
        with open(h, encoding="utf-8", errors="replace") as f:
            text = f.read()
        for ns, d in definitions(tokens(text), declarations=True):
            if d.kind != "function":
                names.setdefault((ns, d.name), f"{shown(h)}:{d.line}")
    return names


def check(pairs):
    """Clashes of file-local names per target, as printable lines."""
    by_target = defaultdict(lambda: defaultdict(list))
    sources = defaultdict(list)
    for target, path in pairs:
        sources[target].append(path)
    for target, path in pairs:
        try:
            with open(path, encoding="utf-8", errors="replace") as f:
                text = f.read()
        except OSError as e:
            yield f"{target}: cannot read {path}: {e}"
            continue
        seen = set()
        for ns, d in definitions(tokens(text)):
            key = (ns, d.name)
            if (key, d.kind == "function") in seen and d.kind == "function":
                continue  # overloads within one file are that file's own business
            seen.add((key, d.kind == "function"))
            by_target[target][key].append((path, d))
    for target in sorted(by_target):
        declared = header_names(own_headers(sources[target]))
        for (ns, name), defs in sorted(by_target[target].items()):
            if (ns, name) in declared:
                locals_ = [(p, d) for p, d in defs if d.hidden and d.kind != "function"]
                if locals_:
                    where = ", ".join(f"{shown(p)}:{d.line}" for p, d in locals_)
                    qualified = f"{ns}::{name}" if ns else name
                    yield f"{target}: {qualified} defined in {where} and declared in {declared[(ns, name)]}"
                    continue
            files = sorted({p for p, _ in defs})
            if len(files) < 2 or not any(d.local for _, d in defs):
                continue
            if all(d.kind == "alias" for _, d in defs) and len({d.aliased for _, d in defs}) == 1:
                continue
            where = ", ".join(f"{shown(p)}:{d.line}{'' if d.local else ' (external)'}" for p, d in defs)
            qualified = f"{ns}::{name}" if ns else name
            yield f"{target}: {qualified} defined in {len(files)} sources: {where}"


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    pairs = []
    base = os.path.dirname(os.path.abspath(argv[1]))
    with open(argv[1], encoding="utf-8") as f:
        for raw in f:
            raw = raw.rstrip("\n")
            if raw:
                target, _, path = raw.partition("\t")
                pairs.append((target, path if os.path.isabs(path) else os.path.join(base, path)))
    clashes = list(check(pairs))
    for c in clashes:
        print(c)
    if clashes:
        print(f"{len(clashes)} file-local names clash within a target "
              "(its sources compile as one unit: give each name one meaning)", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
