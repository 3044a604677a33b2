#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

// Collisions a page means, each pinned to what it was written for. One
// entry a line:
//   PROGRAM | DUMP[, DUMP...] | FAULT | ELEMENTS | REASON
// PROGRAM is the program folder's name, each DUMP a dump as the report
// names it (golden-limits/ dumps with their folder), FAULT the fault's
// name, ELEMENTS the elements exactly as the report prints them: kinds,
// names, texts, colours, places and sizes. Only the dump line numbers in
// "(line N)" are not compared, so that a line added above the elements
// keeps the entry. Nothing is a pattern: a moved, resized or recoloured
// element, another page or another program is not allowed by it. The
// reason says why the collision stays. '#' starts a comment line.
namespace layout {

struct AllowEntry {
    std::string program;
    std::vector<std::string> dumps;
    std::string fault, elements, reason;
    int line = 0;
    mutable std::map<std::string, int> uses;  // per dump
};

// Throws std::runtime_error naming the line of an entry without five
// fields, without a reason, or with a field empty.
std::vector<AllowEntry> readAllowList(std::string_view text);

// "(line 12)" and "(line 12–14)" as "(line)".
std::string withoutLineNumbers(const std::string& elements);

// Looks entries up by what they pin.
class AllowIndex {
public:
    explicit AllowIndex(const std::vector<AllowEntry>& list);
    // The entry letting the fault pass, or null; counts its use.
    const AllowEntry* allowedBy(const std::string& program, const std::string& dump, const std::string& fault,
                                const std::string& elements) const;

private:
    std::map<std::string, const AllowEntry*> byKey_;
};

}  // namespace layout
