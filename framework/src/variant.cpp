/*
 * Holds the selected variant and program name for the whole framework; selecting a variant also
 * sizes the tables from it.
 */
#include "fw/variant.h"

#include "fw/program.h"
#include "fw/tables.h"

namespace fw {
namespace {

Variant g_variant;
std::string g_program;

}  // namespace

const Variant& variant() { return g_variant; }

const std::string& programName() { return g_program; }

// Leaves the program name alone; selectProgram and resetVariant change both.
void selectVariant(const Variant& v) {
    g_variant = v;
    sizeTables(v.tables);
}

void selectProgram(const Program& program) {
    selectVariant(program.variant);
    g_program = std::string(program.name);
}

void resetVariant() {
    g_program.clear();
    selectVariant(kStandardVariant);
}

}  // namespace fw
