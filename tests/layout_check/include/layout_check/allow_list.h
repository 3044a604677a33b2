#pragma once
#include <string>
#include <string_view>
#include <vector>

// Known collisions the layout check lets pass. One entry a line:
//   PROGRAM | DUMP | FAULT | ELEMENTS | REASON
// The first four are shell patterns (* and ?) matched against the program
// folder's name, the dump file's name, the fault's name and the elements of
// its message; the reason says why the collision stays. '#' starts a comment line.
namespace layout {

struct AllowEntry {
    std::string program, dump, fault, elements, reason;
    int line = 0;
    mutable int uses = 0;
};

// Throws std::runtime_error naming the line of an entry without five fields
// or without a reason.
std::vector<AllowEntry> readAllowList(std::string_view text);

// The entry letting the fault pass, or null.
const AllowEntry* allowedBy(const std::vector<AllowEntry>& list, const std::string& program, const std::string& dump,
                            const std::string& fault, const std::string& elements);

}  // namespace layout
