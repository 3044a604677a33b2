#pragma once
#include <array>
#include <string>

#include "catalogs/catalog_table.h"

// The items of the weight list: a commercial steel section of the catalog
// (always of specific gravity 7.85) or a plain shape of a chosen material
// given by its section dimensions. Lengths in mm, unit weights in kgw/m.
namespace section_mass_tally {

// Item codes: 1..11 the catalog families in the order of their options,
// 12..18 the plain shapes.
enum ItemCode : int {
    kFlatBar = 1,
    kRoundBar,
    kAngle,
    kChannel,
    kLightChannel,
    kHSection,
    kSgp,
    kSch80,
    kSch160,
    kSquarePipe,
    kRectPipe,
    kPlainRect,
    kPlainRound,
    kPlainChannel,
    kPlainRoundPipe,
    kPlainRectPipe,
    kPlainTrapezoid,
    kPlainSector,
};

inline constexpr float kSteelGravity = 7.85f;

// One item before its length and number: code, text, specific gravity and
// the unrounded unit weight.
struct Item {
    int code = 0;
    std::string text{};
    float gravity = 0;
    double unitWeight = 0;
};

// ---- commercial sections ----

// The catalog table and designations of family k (2..11, the options
// after the flat bar), the header of its size list and its frame height.
struct Family {
    catalogs::CatalogTable* table;
    catalogs::DesignationTable* texts;
    const char* header;
    // Size-list captions: column 0 of the designations, plus this.
    const char* captionTail;
};
const Family& family(int k);
// The caption of catalog row i in the size list of family k.
std::string sizeCaption(int k, int i);

// Flat-bar thicknesses (mm) of the options optT(1..9), the widths of the
// options optB, and how many widths each thickness offers from which first
// width: the 17th place, where a thickness reaches it, is the catalog's
// next width 250 mm.
inline constexpr std::array<float, 9> kFlatThicknesses{3, 4.5f, 6, 9, 12, 16, 19, 22, 25};
inline constexpr std::array<float, 17> kFlatWidths{13, 16, 19, 22,  25,  32,  38,  44, 50,
                                                   65, 75, 90, 100, 125, 150, 200, 250};
struct WidthRun {
    int count, first;  // first: index into kFlatWidths (0-based)
};
WidthRun flatWidthRun(int thicknessOption);
// Caption of width place b (1-based).
std::string flatWidthCaption(int b);

// A flat bar T x W; its text is the catalog's for the first row at least
// that wide and thick when it is that size, else built the catalog's way.
Item flatBarItem(float T, float W);
// Row i of family k (2..11): its designation and catalog unit weight.
Item catalogItem(int k, int i);

// ---- plain shapes ----

// Materials of optMat(1..6) and their specific gravities; 7 is typed.
inline constexpr std::array<float, 6> kGravities{7.85f, 7.4f, 2.7f, 7.1f, 1.74f, 8.96f};
inline constexpr int kOtherMaterial = 7;
inline constexpr int kShapes = 7;

// Dimension rows of shape s (1..7): their captions; an empty caption ends
// the list.
const std::array<const char*, 3>& shapeRows(int s);
int shapeRowCount(int s);
// Shape s (1..7) of gravity g and dimensions d1..d3 (unused ones 0): the
// wall of a pipe is limited to half its section, a sector's radii are
// taken larger first.
Item plainItem(int s, float g, float d1, float d2, float d3);

}  // namespace section_mass_tally
