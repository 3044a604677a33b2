#include "svc/replay.h"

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

std::string trim(const std::string& s) {
    auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Splits off the first blank-separated word.
std::string word(std::string& rest) {
    rest = trim(rest);
    auto sp = rest.find_first_of(" \t");
    std::string w = rest.substr(0, sp);
    rest = sp == std::string::npos ? std::string() : rest.substr(sp + 1);
    return w;
}

void controlRef(const std::string& ref, ReplayAction& a, int line) {
    auto open = ref.find('(');
    if (open == std::string::npos) {
        a.control = ref;
        return;
    }
    if (ref.back() != ')') throw ScriptError("line " + std::to_string(line) + ": bad control " + ref);
    a.control = ref.substr(0, open);
    try {
        a.index = std::stoi(ref.substr(open + 1, ref.size() - open - 2));
    } catch (...) {
        throw ScriptError("line " + std::to_string(line) + ": bad index in " + ref);
    }
}

ReplayAction parseAction(std::string rest, int line) {
    ReplayAction a;
    a.line = line;
    a.verb = word(rest);
    auto need = [&](const std::string& what) {
        std::string w = word(rest);
        if (w.empty()) throw ScriptError("line " + std::to_string(line) + ": " + a.verb + " needs " + what);
        return w;
    };
    if (a.verb == "at-wait") {
        try {
            a.atWait = std::stoi(need("a wait number"));
        } catch (const ScriptError&) {
            throw;
        } catch (...) {
            throw ScriptError("line " + std::to_string(line) + ": bad wait number");
        }
        if (a.atWait < 1) throw ScriptError("line " + std::to_string(line) + ": waits count from 1");
        ReplayAction inner = parseAction(rest, line);
        if (inner.verb == "at-wait") throw ScriptError("line " + std::to_string(line) + ": nested at-wait");
        inner.atWait = a.atWait;
        return inner;
    }
    if (a.verb == "type" || a.verb == "key" || a.verb == "click" || a.verb == "scroll") {
        a.page = need("a page");
        controlRef(need("a control"), a, line);
        if (a.verb == "type") {
            // The text is the rest of the line after one separating blank.
            a.arg = rest;
            if (!a.arg.empty() && a.arg.back() == '\r') a.arg.pop_back();
        } else {
            a.arg = trim(rest);
        }
        if ((a.verb == "key" || a.verb == "scroll") && a.arg.empty())
            throw ScriptError("line " + std::to_string(line) + ": " + a.verb + " needs an argument");
    } else if (a.verb == "close") {
        a.page = need("a page");
    } else if (a.verb == "answer" || a.verb == "wait" || a.verb == "save-waits") {
        a.arg = trim(rest);
        if (a.arg.empty()) throw ScriptError("line " + std::to_string(line) + ": " + a.verb + " needs an argument");
    } else if (a.verb == "save") {
        a.page = word(rest);
        a.arg = trim(rest);
    } else {
        throw ScriptError("line " + std::to_string(line) + ": unknown action '" + a.verb + "'");
    }
    return a;
}

}  // namespace

std::vector<ReplayAction> parseScript(const std::string& text) {
    std::vector<ReplayAction> out;
    std::istringstream in(text);
    std::string l;
    int n = 0;
    while (std::getline(in, l)) {
        ++n;
        if (!l.empty() && l.back() == '\r') l.pop_back();
        std::string t = trim(l);
        if (t.empty() || t[0] == '#') continue;
        // Keep trailing blanks of typed texts: parse the line minus its indent.
        out.push_back(parseAction(l.substr(l.find_first_not_of(" \t")), n));
    }
    return out;
}

ReplayRunner::ReplayRunner(HeadlessServices& services, std::vector<ReplayAction> actions, std::string outDir,
                           ReplayOutputs outputs)
    : svc_(services), actions_(std::move(actions)), out_(std::move(outDir)), outputs_(std::move(outputs)) {}

pm::Page& ReplayRunner::page(const ReplayAction& a) {
    pm::Page* p = a.page.empty() ? pm::Pages::active() : pm::Pages::find(a.page);
    if (!p) throw ScriptError("line " + std::to_string(a.line) + ": no page " + a.page);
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
    for (const auto& b : svc_.boxes) {
        std::string prompt;
        for (char c : b.prompt) prompt += c == '\r' ? std::string("\\r") : std::string(1, c);
        o << "box title=\"" << b.title << "\" style=" << b.style << " answer=" << b.answer << " text=\"" << prompt
          << "\"\n";
    }
    return o.str();
}

void ReplayRunner::save(pm::Page& p, const std::string& name) {
    std::filesystem::create_directories(out_);
    char num[16];
    std::snprintf(num, sizeof num, "%02d-", ++saves_);
    std::string base = out_ + "/" + num + (name.empty() ? p.name() : name);
    std::ofstream(base + ".txt") << fullDump(p);
    written_.push_back(base + ".txt");
    if (outputs_.savePng) {
        outputs_.savePng(p, base + ".png");
        written_.push_back(base + ".png");
    }
}

void ReplayRunner::perform(const ReplayAction& a) {
    auto ctl = [&]() -> pm::Control& {
        pm::Control* c = page(a).find(a.control, a.index);
        if (!c)
            throw ScriptError("line " + std::to_string(a.line) + ": page " + a.page + " has no control " + a.control +
                              (a.index >= 0 ? "(" + std::to_string(a.index) + ")" : ""));
        return *c;
    };
    if (a.verb == "type") {
        pm::Control& c = ctl();
        std::string chunk;
        std::string s = a.arg;
        auto flush = [&] {
            if (!chunk.empty()) pm::user::type(c, chunk);
            chunk.clear();
        };
        for (std::size_t i = 0; i < s.size();) {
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
        pm::Control& c = ctl();
        if (a.arg == "Enter")
            pm::user::key(c, pm::kKeyEnter);
        else if (a.arg == "Backspace")
            pm::user::key(c, pm::kKeyBackspace);
        else if (a.arg == "Escape")
            pm::user::key(c, pm::kKeyEscape);
        else if (a.arg == "Tab")
            pm::user::tab(c.page());
        else
            try {
                pm::user::key(c, std::stoi(a.arg));
            } catch (const std::invalid_argument&) {
                throw ScriptError("line " + std::to_string(a.line) + ": unknown key " + a.arg);
            }
    } else if (a.verb == "click") {
        pm::user::click(ctl());
    } else if (a.verb == "scroll") {
        pm::Control& c = ctl();
        std::string rest = a.arg;
        std::string how = word(rest);
        if (how == "to")
            pm::user::scrollTo(c, std::stoi(word(rest)));
        else if (how == "up" || how == "down")
            pm::user::scrollBy(c, word(rest) == "large", how == "down" ? 1 : -1);
        else
            throw ScriptError("line " + std::to_string(a.line) + ": scroll to V, up or down");
    } else if (a.verb == "close") {
        pm::user::close(page(a));
    } else if (a.verb == "answer") {
        std::string rest = a.arg;
        std::string ans = word(rest);
        Pending p{ans == "Cancel" ? kAnswerCancel : kAnswerOk, 1, {}};
        if (ans != "OK" && ans != "Cancel") throw ScriptError("line " + std::to_string(a.line) + ": answer OK or Cancel");
        std::string r2 = trim(rest);
        if (!r2.empty() && r2[0] == 'x') {
            std::string cnt = word(rest);
            try {
                p.count = std::stoi(cnt.substr(1));
            } catch (...) {
                throw ScriptError("line " + std::to_string(a.line) + ": bad count " + cnt);
            }
        }
        p.title = trim(rest);
        pending_.push_back(p);
    } else if (a.verb == "wait") {
        svc_.advance(std::stod(a.arg));
    } else if (a.verb == "save") {
        save(page(a), a.arg);
    } else if (a.verb == "save-waits") {
        saveWaits_ = a.arg == "on";
    }
}

void ReplayRunner::atWait(long) {
    ++waitBase_;
    if (saveWaits_ && pm::Pages::active()) save(*pm::Pages::active(), "wait");
    while (next_ < actions_.size() && actions_[next_].atWait > 0 && actions_[next_].atWait == waitBase_) {
        const ReplayAction& a = actions_[next_++];
        perform(a);
    }
}

int ReplayRunner::run(const std::function<void()>& start) {
    svc_.onWaitBegin = [this](long n) { atWait(n); };
    svc_.onBox = [this](const ShownBox& b) {
        for (auto it = pending_.begin(); it != pending_.end(); ++it) {
            if (!it->title.empty() && it->title != b.title) continue;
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
            std::snprintf(num, sizeof num, "/print-%02d.pdf", ++prints_);
            bool ok = outputs_.printPdf(p, out_ + num);
            if (ok) written_.push_back(out_ + num);
            std::ofstream(out_ + num + std::string(".txt")) << fullDump(p);
            return ok;
        };
    }
    int rc = 0;
    try {
        start();
        while (next_ < actions_.size()) {
            const ReplayAction& a = actions_[next_++];
            if (a.atWait > 0)
                throw ScriptError("line " + std::to_string(a.line) + ": the program never reached wait " +
                                  std::to_string(a.atWait));
            waitBase_ = 0;
            perform(a);
        }
    } catch (const ProgramEnded&) {
        // The program ended mid-script: what was done is still written.
    } catch (const std::exception& e) {
        std::cerr << "replay: " << e.what() << "\n";
        rc = 2;
    }
    if (pm::Page* p = pm::Pages::active(); p && p->loaded()) {
        try {
            save(*p, "end-" + p->name());
        } catch (const std::exception& e) {
            std::cerr << "replay: " << e.what() << "\n";
            rc = 2;
        }
    }
    svc_.onWaitBegin = nullptr;
    svc_.onBox = nullptr;
    svc_.printer = nullptr;
    return rc;
}

}  // namespace svc
