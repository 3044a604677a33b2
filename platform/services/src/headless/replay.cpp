/*
 * Turns a text script into a list of actions and plays them against a program running on headless
 * services, leaving numbered dumps and optional images in an output folder. parseScript works on
 * the text alone, without touching the program. ReplayRunner::run then hooks itself into the
 * services, starts the program and performs the plain actions in order. Actions bound to a wait
 * run from the wait hook instead, nested inside whatever the program is doing; both paths advance
 * the same index next_, which keeps them in script order. Box answers queue in pending_ until a
 * box asks for one.
 */
#include "svc/replay.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "pm/dump.h"
#include "pm/page.h"
#include "pm/user_input.h"

namespace svc {

namespace {

std::string at(int line) { return "line " + std::to_string(line) + ": "; }

// The key code a key action uses for Tab (it moves the focus, no KeyPress).
constexpr int kTabKey = -1;

// A carriage return counts as blank, a line feed does not. Blank input must leave before substr,
// which throws when it is given npos as a start.
std::string trim(const std::string& s) {
    auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Splits off the first blank-separated word.
std::string word(std::string& rest) {
    // Leading blanks are skipped, but behind the word just one blank is dropped; further ones stay
    // at the front of rest. Blank input gives an empty word, which callers treat as a missing
    // argument.
    rest = trim(rest);
    auto sp = rest.find_first_of(" \t");
    std::string w = rest.substr(0, sp);
    rest = sp == std::string::npos ? std::string() : rest.substr(sp + 1);
    return w;
}

// A whole decimal integer ("12", "-3"); anything else, or one beyond int, is refused.
bool wholeNumber(const std::string& text, int& value) {
    const char* first = text.data();
    const char* last = first + text.size();
    // from_chars reads a minus sign but no plus, so the plus is stepped over by hand. A lone "+"
    // then leaves an empty range and is refused.
    if (first != last && *first == '+') ++first;
    auto [end, ec] = std::from_chars(first, last, value);
    return first != last && ec == std::errc() && end == last;
}

int number(const std::string& text, const std::string& what, int line) {
    int v = 0;
    if (!wholeNumber(text, v)) throw ScriptError(at(line) + "bad " + what + " '" + text + "'");
    return v;
}

// In "Text1(3)" open is 5 and the size is 8, so the index text is substr(6, 1), "3". Without a
// bracket the whole reference is the name and a.index is left alone. An empty name, a missing
// closing bracket and an empty or negative index are refused.
void controlRef(const std::string& ref, ReplayAction& a, int line) {
    auto open = ref.find('(');
    if (open == std::string::npos) {
        a.control = ref;
        return;
    }
    if (open == 0 || ref.back() != ')') throw ScriptError(at(line) + "bad control " + ref);
    a.control = ref.substr(0, open);
    if (!wholeNumber(ref.substr(open + 1, ref.size() - open - 2), a.index) || a.index < 0)
        throw ScriptError(at(line) + "bad index in " + ref);
}

// The key of a key action: a name or a character code.
int keyCode(const std::string& arg, int line) {
    if (arg == "Enter") return pm::kKeyEnter;
    if (arg == "Backspace") return pm::kKeyBackspace;
    if (arg == "Escape") return pm::kKeyEscape;
    if (arg == "Tab") return kTabKey;
    int code = 0;
    // A character is given by its number: "53" is the digit 5, not two keys. The surrogate range
    // is left out because it holds no characters, and the lower bound of 1 keeps a code from ever
    // equalling kTabKey.
    if (!wholeNumber(arg, code) || code < 1 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        throw ScriptError(at(line) + "unknown key " + arg + " (Enter, Backspace, Escape, Tab or a character code)");
    return code;
}

// Either a target (to is true and value counts) or a step (direction is 1 for down and -1 for up,
// large picks the size). perform reads only the half that to selects.
struct ScrollMove {
    bool to = false;
    int value = 0;       // to a value
    bool large = false;  // or by a step
    int direction = 0;
};

// Accepts "to 40", "up", "down" or "down large". A target is checked for being an integer, not
// against the bar's range, which is unknown while parsing.
ScrollMove scrollMove(const std::string& arg, int line) {
    std::string rest = arg;
    std::string how = word(rest);
    ScrollMove m;
    if (how == "to") {
        std::string v = word(rest);
        if (v.empty() || !trim(rest).empty()) throw ScriptError(at(line) + "scroll to needs one value");
        m.to = true;
        m.value = number(v, "scroll value", line);
        return m;
    }
    if (how != "up" && how != "down") throw ScriptError(at(line) + "scroll to V, up or down");
    m.direction = how == "down" ? 1 : -1;
    std::string size = word(rest);
    if ((!size.empty() && size != "large") || !trim(rest).empty())
        throw ScriptError(at(line) + "scroll " + how + " takes only 'large'");
    m.large = size == "large";
    return m;
}

// count is the number of boxes this answer serves; an empty title fits any box.
struct Answer {
    int answer = kAnswerOk;
    int count = 1;
    std::string title;
};

Answer answerOf(const std::string& arg, int line) {
    std::string rest = arg;
    std::string ans = word(rest);
    if (ans != "OK" && ans != "Cancel") throw ScriptError(at(line) + "answer OK or Cancel");
    Answer a;
    a.answer = ans == "Cancel" ? kAnswerCancel : kAnswerOk;
    // "xN" is a count when N is a number; any other word starts the title.
    std::string next = trim(rest);
    // For "Cancel x2 Delete" word() takes "x2" off rest, count becomes 2 and the title "Delete".
    // The digit test lets a title such as "xylophone" through whole, while "x0" is refused.
    if (next.size() > 1 && next[0] == 'x' && next[1] >= '0' && next[1] <= '9') {
        std::string cnt = word(rest);
        if (!wholeNumber(cnt.substr(1), a.count) || a.count < 1)
            throw ScriptError(at(line) + "bad count " + cnt + " (x1 or more)");
    }
    a.title = trim(rest);
    return a;
}

double waitSeconds(const std::string& arg, int line) {
    // Read the same whatever the locale the front end set (a point, never a comma).
    double s = -1;
    const char* last = arg.data() + arg.size();
    auto [end, ec] = std::from_chars(arg.data(), last, s);
    // from_chars also reads "nan" and "inf". The range test is a negated "inside" test because
    // comparisons with NaN are false, so NaN ends on the refused side. Rewriting it as s < 0 || s
    // > limit would let NaN through.
    if (arg.empty() || ec != std::errc() || end != last || !(s >= 0 && s <= kLongestScriptWait))
        throw ScriptError(at(line) + "wait takes seconds from 0 to " +
                          std::to_string(static_cast<long>(kLongestScriptWait)) + ", not '" + arg + "'");
    return s;
}

bool switchOf(const std::string& arg, int line) {
    if (arg != "on" && arg != "off") throw ScriptError(at(line) + "save-waits on or off");
    return arg == "on";
}

// A saved page's name becomes part of a file name in the output folder.
void checkSaveName(const std::string& name, int line) {
    // An empty name passes, since save() then falls back on the page's own name.
    if (name.find_first_of("/\\") != std::string::npos || name == "." || name == "..")
        throw ScriptError(at(line) + "save names a file in the output folder, not a path: " + name);
}

// Eats rest word by word. rest is a copy, so the recursive calls for at-wait and after-waits leave
// the caller's remaining text as it was.
ReplayAction parseAction(std::string rest, int line) {
    ReplayAction a;
    a.line = line;
    a.verb = word(rest);
    auto need = [&](const std::string& what) {
        std::string w = word(rest);
        if (w.empty()) throw ScriptError(at(line) + a.verb + " needs " + what);
        return w;
    };
    if (a.verb == "at-wait") {
        a.atWait = number(need("a wait number"), "wait number", line);
        if (a.atWait < 1) throw ScriptError(at(line) + "waits count from 1");
        ReplayAction inner = parseAction(rest, line);
        if (inner.verb == "at-wait") throw ScriptError(at(line) + "nested at-wait");
        // The wrapped action is returned with the wait number stamped on it: "at-wait 2 click Main
        // cmdOK" becomes a click whose atWait is 2. The runner therefore looks at atWait and has
        // no at-wait verb to handle.
        inner.atWait = a.atWait;
        return inner;
    }
    if (a.verb == "after-waits") {
        const std::string n = need("a wait count or off");
        if (n == "off") {
            if (!trim(rest).empty()) throw ScriptError(at(line) + "after-waits off takes nothing more");
            return a;
        }
        a.every = number(n, "wait count", line);
        if (a.every < 1) throw ScriptError(at(line) + "waits count from 1");
        // Parsed now only to refuse a bad inner action early. Its text goes into arg, and perform
        // parses it again when the repetition is switched on.
        const ReplayAction inner = parseAction(rest, line);
        if (inner.atWait > 0 || inner.verb == "after-waits") throw ScriptError(at(line) + "after-waits takes a plain action");
        a.arg = trim(rest);
        return a;
    }
    if (a.verb == "type" || a.verb == "key" || a.verb == "click" || a.verb == "scroll") {
        a.page = need("a page");
        controlRef(need("a control"), a, line);
        // Since word() dropped one blank after the control, two blanks there make the typed text
        // begin with a blank. The other verbs get their argument trimmed.
        if (a.verb == "type") {
            // The text is the rest of the line after one separating blank.
            a.arg = rest;
            if (!a.arg.empty() && a.arg.back() == '\r') a.arg.pop_back();
        } else {
            a.arg = trim(rest);
        }
        if ((a.verb == "key" || a.verb == "scroll") && a.arg.empty())
            throw ScriptError(at(line) + a.verb + " needs an argument");
        if (a.verb == "click" && !a.arg.empty()) throw ScriptError(at(line) + "click takes no argument");
        // The results of these checks are dropped; the calls are here for their exceptions, so a
        // bad argument stops the parse and not a half-played replay. perform calls the same
        // functions again for the values.
        if (a.verb == "key") keyCode(a.arg, line);
        if (a.verb == "scroll") scrollMove(a.arg, line);
    } else if (a.verb == "close") {
        a.page = need("a page");
        if (!trim(rest).empty()) throw ScriptError(at(line) + "close takes a page only");
    } else if (a.verb == "answer" || a.verb == "wait" || a.verb == "save-waits") {
        a.arg = trim(rest);
        if (a.arg.empty()) throw ScriptError(at(line) + a.verb + " needs an argument");
        if (a.verb == "answer") answerOf(a.arg, line);
        if (a.verb == "wait") waitSeconds(a.arg, line);
        if (a.verb == "save-waits") switchOf(a.arg, line);
    } else if (a.verb == "save") {
        // The page may be left out, and page() then picks the active one. The first word is taken
        // as the page, so a file name can be given only after a page name.
        a.page = word(rest);
        a.arg = trim(rest);
        checkSaveName(a.arg, line);
    } else {
        throw ScriptError(at(line) + "unknown action '" + a.verb + "'");
    }
    return a;
}

const char* iconName(int style) {
    // A style packs several choices into one number. Style 49 is 48 + 1: the mask keeps 48 for the
    // icon here, and buttonsName keeps 1, which is "OKCancel".
    switch (style & 0x70) {
        case kCritical: return "critical";
        case kQuestion: return "question";
        case kExclamation: return "exclamation";
        case kInformation: return "information";
        default: return "none";
    }
}

const char* buttonsName(int style) {
    static const char* const names[] = {"OK", "OKCancel", "AbortRetryIgnore", "YesNoCancel", "YesNo", "RetryCancel"};
    const int b = style & 0x7;
    // Three bits can also give 6 and 7, which lie beyond the table.
    return b < 6 ? names[b] : "OK";
}

// Keeps a box on one dump line even when its prompt has line breaks, and stops a quote in the text
// from ending the field early.
std::string escaped(const std::string& s) {
    std::string out;
    for (char c : s)
        out += c == '\r'   ? std::string("\\r")
               : c == '\n' ? std::string("\\n")
               : c == '"'  ? std::string("\\\"")
                           : std::string(1, c);
    return out;
}

bool focusableKind(pm::ControlKind k) {
    switch (k) {
        case pm::ControlKind::TextBox:
        case pm::ControlKind::CommandButton:
        case pm::ControlKind::OptionButton:
        case pm::ControlKind::CheckBox:
        case pm::ControlKind::VScrollBar: return true;
        default: return false;
    }
}

}  // namespace

std::vector<ReplayAction> parseScript(const std::string& text) {
    std::vector<ReplayAction> out;
    std::istringstream in(text);
    std::string l;
    int n = 0;
    while (std::getline(in, l)) {
        // Blank and comment lines count too, so the number in a message is the line's place in the
        // script text.
        ++n;
        if (l.size() > kLongestScriptLine)
            throw ScriptError(at(n) + "longer than " + std::to_string(kLongestScriptLine) + " characters");
        if (!l.empty() && l.back() == '\r') l.pop_back();
        std::string t = trim(l);
        if (t.empty() || t[0] == '#') continue;
        // Keep trailing blanks of typed texts: parse the line minus its indent.
        out.push_back(parseAction(l.substr(l.find_first_not_of(" \t")), n));
    }
    return out;
}

// A data folder the caller has already chosen is kept; otherwise an output folder "out" gives
// "out/data".
ReplayRunner::ReplayRunner(HeadlessServices& services, std::vector<ReplayAction> actions, std::string outDir,
                           ReplayOutputs outputs)
    : svc_(services), actions_(std::move(actions)), out_(std::move(outDir)), outputs_(std::move(outputs)) {
    // The files a program writes for its user land beside the replay's outputs.
    if (svc_.dataRoot.empty() && !out_.empty()) svc_.dataRoot = (std::filesystem::path(out_) / "data").string();
}

pm::Page& ReplayRunner::page(const ReplayAction& a) {
    if (a.page.empty()) {
        if (pm::Page* p = pm::Pages::active()) return *p;
        throw ScriptError(at(a.line) + "no page is active");
    }
    pm::Page* p = pm::Pages::find(a.page);
    if (!p) throw ScriptError(at(a.line) + "no page " + a.page);
    return *p;
}

std::string ReplayRunner::fullDump(pm::Page& p) {
    std::ostringstream o;
    o << "pages";
    for (pm::Page* q : pm::Pages::all())
        if (q->loaded()) o << " " << q->name() << (q->visible() ? "(shown)" : "");
    o << "\n";
    if (outputs_.programDump) o << outputs_.programDump();
    o << pm::dump(p);
    for (const auto& b : svc_.boxes)
        o << "box title=\"" << escaped(b.title) << "\" style=" << b.style << " icon=" << iconName(b.style)
          << " buttons=" << buttonsName(b.style) << " answer=" << b.answer << " text=\"" << escaped(b.prompt) << "\"\n";
    return o.str();
}

void ReplayRunner::writeText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    // Closing flushes the buffer, so a late write error such as a full disk shows in the stream
    // state tested next. A failed open is caught by the same test.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path);
}

void ReplayRunner::save(pm::Page& p, const std::string& name) {
    std::filesystem::create_directories(out_);
    char num[16];
    std::snprintf(num, sizeof num, "%02d-", ++saves_);
    // The first save gets the prefix "01-", and with no name given a page Main becomes
    // "01-Main.txt". The padding keeps names sorted in order of saving up to 99.
    std::string base = out_ + "/" + num + (name.empty() ? p.name() : name);
    writeText(base + ".txt", fullDump(p));
    // Entered only after the write succeeded, so a failing image leaves just the text file listed.
    written_.push_back(base + ".txt");
    if (outputs_.savePng) {
        if (!outputs_.savePng(p, base + ".png")) throw std::runtime_error("cannot write " + base + ".png");
        written_.push_back(base + ".png");
    }
}

pm::Control& ReplayRunner::control(const ReplayAction& a) {
    pm::Control* c = page(a).find(a.control, a.index);
    if (!c)
        throw ScriptError(at(a.line) + "page " + a.page + " has no control " + a.control +
                          (a.index >= 0 ? "(" + std::to_string(a.index) + ")" : ""));
    return *c;
}

void ReplayRunner::perform(const ReplayAction& a) {
    // The control an action holds stays readable when a handler it raises
    // unloads its page (the rest of the action then reaches nothing).
    pm::EventScope scope;
    // An action the control's kind cannot take is a fault of the script;
    // one on a hidden or disabled control does nothing, as on screen.
    auto refuse = [&](const pm::Control& c, const char* what) {
        // Always throws, so the code after a refuse() call can rely on the control's kind.
        throw ScriptError(at(a.line) + a.verb + " needs " + what + ": " + a.page + " " + c.id() + " is a " +
                          pm::kindName(c.kind()));
    };
    if (a.verb == "type") {
        pm::Control& c = control(a);
        if (c.kind() != pm::ControlKind::TextBox) refuse(c, "a text box");
        std::string chunk;
        const std::string& s = a.arg;
        // Gathered text has to go out before a key does, or the key would overtake it:
        // "ab{Enter}c" becomes type "ab", Enter, type "c". Two tokens in a row leave chunk empty,
        // and no type call is made.
        auto flush = [&] {
            if (!chunk.empty()) pm::user::type(c, chunk);
            chunk.clear();
        };
        for (std::size_t i = 0; i < s.size();) {
            // compare clips its range at the end of the string, so the last few characters need no
            // bounds check. Brace sequences other than these two are typed as they stand.
            if (s.compare(i, 7, "{Enter}") == 0) {
                flush();
                pm::user::key(c, pm::kKeyEnter);
                i += 7;
            } else if (s.compare(i, 4, "{BS}") == 0) {
                flush();
                pm::user::key(c, pm::kKeyBackspace);
                i += 4;
            } else {
                chunk += s[i++];
            }
        }
        flush();
    } else if (a.verb == "key") {
        pm::Control& c = control(a);
        if (!focusableKind(c.kind())) refuse(c, "a control that takes keys");
        const int code = keyCode(a.arg, a.line);
        // Tab goes to the page; the control named in the script serves only to find that page and
        // to pass the kind check.
        if (code == kTabKey)
            pm::user::tab(c.page());
        else
            pm::user::key(c, code);
    } else if (a.verb == "click") {
        pm::Control& c = control(a);
        if (c.kind() == pm::ControlKind::Timer || c.kind() == pm::ControlKind::Line)
            refuse(c, "a control that takes clicks");
        pm::user::click(c);
    } else if (a.verb == "scroll") {
        pm::Control& c = control(a);
        if (c.kind() != pm::ControlKind::VScrollBar) refuse(c, "a scroll bar");
        const ScrollMove m = scrollMove(a.arg, a.line);
        if (m.to)
            pm::user::scrollTo(c, m.value);
        else
            pm::user::scrollBy(c, m.large, m.direction);
    } else if (a.verb == "close") {
        pm::Page& p = page(a);
        // A page that is not loaded has no window to close.
        if (!p.loaded()) throw ScriptError(at(a.line) + "page " + a.page + " is not open: nothing to close");
        pm::user::close(p);
    } else if (a.verb == "answer") {
        const Answer ans = answerOf(a.arg, a.line);
        // Only queued here. The box hook set in run() uses it up, so the answer must be performed
        // before the box appears.
        pending_.push_back({ans.answer, ans.count, ans.title});
    } else if (a.verb == "wait") {
        svc_.advance(waitSeconds(a.arg, a.line));
    } else if (a.verb == "save") {
        save(page(a), a.arg);
    } else if (a.verb == "save-waits") {
        saveWaits_ = switchOf(a.arg, a.line);
    } else if (a.verb == "after-waits") {
        everyWaits_ = a.every;
        if (a.every > 0) everyAction_ = parseAction(a.arg, a.line);
    }
}

// Runs inside the program's own wait, and an action performed here may raise handlers that wait
// and enter it again. The number passed in is ignored: waitBase_ counts the waits since run()
// began the latest plain action, so "at-wait 3" means the third wait after that action, not after
// the previous at-wait.
void ReplayRunner::atWait(long) {
    ++waitBase_;
    if (saveWaits_ && pm::Pages::active()) save(*pm::Pages::active(), "wait");
    // Only the action at next_ is looked at, so several with the same number run in turn, but an
    // "at-wait 3" written before an "at-wait 2" blocks it until wait 2 has passed.
    while (next_ < actions_.size() && actions_[next_].atWait > 0 && actions_[next_].atWait == waitBase_) {
        // next_ moves on before the action runs; a nested wait would otherwise perform the same
        // action again.
        const ReplayAction& a = actions_[next_++];
        perform(a);
    }
    // Not again inside its own waits.
    if (everyWaits_ > 0 && waitBase_ % everyWaits_ == 0 && !inEvery_) {
        inEvery_ = true;
        try {
            perform(everyAction_);
        } catch (...) {
            // Without this reset an exception would leave the repeating action switched off for
            // later waits.
            inEvery_ = false;
            throw;
        }
        inEvery_ = false;
    }
}

int ReplayRunner::run(const std::function<void()>& start) {
    svc_.onWaitBegin = [this](long n) { atWait(n); };
    svc_.onBox = [this](const ShownBox& b) {
        for (auto it = pending_.begin(); it != pending_.end(); ++it) {
            // The first entry that fits wins. One meant for another title is passed over and stays
            // queued, and titles must match exactly.
            if (!it->title.empty() && it->title != b.title) continue;
            // Copied out first, because erase invalidates the iterator. An entry with count 2
            // drops to 1 at its first box and is erased at its second.
            int answer = it->answer;
            if (--it->count <= 0) pending_.erase(it);
            return answer;
        }
        return 0;
    };
    if (outputs_.printPdf) {
        svc_.printer = [this](pm::Page& p) {
            std::filesystem::create_directories(out_);
            char num[32];
            // Prints have a counter of their own, apart from saves_: the first gives print-01.pdf,
            // with the state dump beside it as print-01.pdf.txt.
            std::snprintf(num, sizeof num, "/print-%02d.pdf", ++prints_);
            bool ok = outputs_.printPdf(p, out_ + num);
            if (ok) written_.push_back(out_ + num);
            writeText(out_ + num + std::string(".txt"), fullDump(p));
            return ok;
        };
    }
    int rc = 0;
    // The line of the plain action running now (0: the program's start).
    int line = 0;
    auto fail = [&](const std::string& what) {
        std::cerr << "replay: " << (line > 0 ? at(line) : std::string("at the start: ")) << what << "\n";
        rc = 2;
    };
    try {
        start();
        while (next_ < actions_.size()) {
            const ReplayAction& a = actions_[next_++];
            // An at-wait action that turns up in this loop was not taken by atWait(): the plain
            // action before it, or the program's start, finished without reaching that wait.
            if (a.atWait > 0)
                throw ScriptError(at(a.line) + "the program never reached wait " + std::to_string(a.atWait));
            // Must be cleared before perform, whose waits are counted from here.
            waitBase_ = 0;
            line = a.line;
            perform(a);
        }
    } catch (const ProgramEnded&) {
        // The program ended mid-script: what was done is still written.
    } catch (const ScriptError& e) {
        // A ScriptError already names its line, so it is printed as it is; fail() adds the line
        // for other errors.
        std::cerr << "replay: " << e.what() << "\n";
        rc = 2;
    } catch (const std::exception& e) {
        fail(e.what());
    } catch (...) {
        fail("unknown error");
    }
    // Saved after a failure as well, so the output shows the state in which the replay stopped.
    if (pm::Page* p = pm::Pages::active(); p && p->loaded()) {
        try {
            save(*p, "end-" + p->name());
        } catch (const std::exception& e) {
            std::cerr << "replay: " << e.what() << "\n";
            rc = 2;
        }
    }
    // The hooks capture this, so they must not stay in the services when the runner goes.
    svc_.onWaitBegin = nullptr;
    svc_.onBox = nullptr;
    svc_.printer = nullptr;
    return rc;
}

}  // namespace svc
