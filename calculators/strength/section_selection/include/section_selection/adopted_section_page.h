#pragma once
#include <string_view>

#include "pm/page.h"
#include "section_selection/load_table.h"

// The adopted-section page: the section the user adopted from a result list,
// drawn on its beam. A one-row table of the section (unit mass, mass, Ix, Zx,
// k min), the printed load table, the beam with its supports (or its wall),
// loads and dimensions, the bending-stress and deflection curves with their
// extremes, the reactions and, on two supports, the deflections and slopes
// at both ends and mid-span. Menu: 0 mark, 1 back to Form1 (the page is
// unloaded), 2 print, 3 end.
//
// The page reads what the window left: fw::I_Use, the adopted row of R_ or
// O_ (k min, unit mass, Ix, Zx in four consecutive columns), the section's
// name in O_Txt, the beam model of beam_si (U12, U24, U45; YM) and the loads
// in E_ rows 1..fw::Ei_MAX. It writes E_ row 0 (the self weight), Ww, Ix,
// Zx and the segment moments of inertia, U15, the evaluation points in V_,
// Stress_max and Defl_max (the curve scales), and leaves the solver's
// results of the last point in the result tables.
namespace section_selection {

enum class AdoptedBeam {
    TwoSupports,  // Beam_15_SI, caption "Form2", menu mnu_Form2
    Cantilever,   // Beam_45_SI, caption "Form3     Beam_45_form3", menu mnu_Form3
};

// The table holding the adopted row: the result table or its printed copy.
enum class AdoptedRowTable { R, O };

// Where the section's name comes from.
enum class SectionName {
    PrintTitle,    // O_Txt(0, 0)
    AdoptedRow,    // O_Txt(I_Use, 2)
    FamilyAndSize  // O_Txt(0, 1) & "  " & O_Txt(0, 2)
};

// One page design, described by what its users differ in.
struct AdoptedSectionVariant {
    AdoptedBeam beam;
    AdoptedRowTable rowTable;
    int kMinColumn;  // k min; unit mass, Ix and Zx in the next three columns
    SectionName name;
    int titleWidth;                // characters of the section table's title column
    std::string_view titleHead;    // second head line of the title column
    float pageTop;                 // T: the drawing's beam line stands at 180 - T - 25 (model mm)
    float sectionTableY;           // top of the section table, page mm
    float escLeft;                 // the focus sink's left, page mm
    bool hideAllGuides;            // lblSousa(0..9) hidden; else (7..9)
    bool menuTogglesGuidanceMode;  // entry 0 toggles AN_Mode (the page's Load sets it 0); else only the mark
    LoadTableStyle loadTable;
};

// Cheapest section, beam on two supports: adopted row R_(I_Use, 16..19).
inline constexpr AdoptedSectionVariant kPickerTwoSupports{.beam = AdoptedBeam::TwoSupports,
                                                          .rowTable = AdoptedRowTable::R,
                                                          .kMinColumn = 16,
                                                          .name = SectionName::PrintTitle,
                                                          .titleWidth = 25,
                                                          .titleHead = "材質         寸法",
                                                          .pageTop = 15,
                                                          .sectionTableY = 15,
                                                          .escLeft = 203,
                                                          .hideAllGuides = false,
                                                          .menuTogglesGuidanceMode = false,
                                                          .loadTable = kLoadTableNarrow};
// Cheapest section, cantilever: adopted row O_(I_Use, 16..19).
inline constexpr AdoptedSectionVariant kPickerCantilever{.beam = AdoptedBeam::Cantilever,
                                                         .rowTable = AdoptedRowTable::O,
                                                         .kMinColumn = 16,
                                                         .name = SectionName::AdoptedRow,
                                                         .titleWidth = 27,
                                                         .titleHead = "材質         寸法",
                                                         .pageTop = 15,
                                                         .sectionTableY = 15,
                                                         .escLeft = 203,
                                                         .hideAllGuides = false,
                                                         .menuTogglesGuidanceMode = true,
                                                         .loadTable = kLoadTableWide};
// Every size of a family, beam on two supports: adopted row R_(I_Use, 6..9).
inline constexpr AdoptedSectionVariant kCheckerTwoSupports{.beam = AdoptedBeam::TwoSupports,
                                                           .rowTable = AdoptedRowTable::R,
                                                           .kMinColumn = 6,
                                                           .name = SectionName::FamilyAndSize,
                                                           .titleWidth = 30,
                                                           .titleHead = "材質         寸法",
                                                           .pageTop = 15,
                                                           .sectionTableY = 15,
                                                           .escLeft = 203,
                                                           .hideAllGuides = true,
                                                           .menuTogglesGuidanceMode = false,
                                                           .loadTable = kLoadTableSelfWeightMarked};
// Every size of a family, cantilever: adopted row O_(I_Use, 6..9); the
// drawing 15 mm and the section table 7 mm higher on the page.
inline constexpr AdoptedSectionVariant kCheckerCantilever{.beam = AdoptedBeam::Cantilever,
                                                          .rowTable = AdoptedRowTable::O,
                                                          .kMinColumn = 6,
                                                          .name = SectionName::FamilyAndSize,
                                                          .titleWidth = 27,
                                                          .titleHead = "材質      寸法",
                                                          .pageTop = 0,
                                                          .sectionTableY = 8,
                                                          .escLeft = 204,
                                                          .hideAllGuides = true,
                                                          .menuTogglesGuidanceMode = true,
                                                          .loadTable = kLoadTableWide};

// The draw button's action: gives `page` the adopted-section design of
// `variant`, (re)loads it from the current adopted row, makes it PubObj and
// shows it; the Load event draws everything. The program declares the page
// (`pm::Page Form2("Form2");`, `pm::Page Form3("Form3");`) and calls this
// from its draw button. A zero Ix or Zx in the adopted row, or a beam the
// solver refuses, gets a message and the page without curves.
void showAdoptedSection(pm::Page& page, const AdoptedSectionVariant& variant);

}  // namespace section_selection
