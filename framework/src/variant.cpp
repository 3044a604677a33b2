#include "fw/variant.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "fw/tables.h"

namespace fw {
namespace {

Variant g_variant;

template <std::size_t N>
bool among(const std::string& name, const std::array<std::string_view, N>& list) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// Programs whose Keta_N, entry tables (larger E_, R_Txt) and Rnd_Pick differ.
constexpr std::array<std::string_view, 22> kLargeEntryPrograms = {
    "flexure_case_workbench", "multi_support_girder", "span_member_picker", "bracket_member_picker",
    "flat_lever_sizer", "hollow_box_struts", "plate_strip_struts", "circular_tube_struts",
    "span_load_checker", "brace_rotation_stiffness", "gravity_droop_chart", "overhang_member_response",
    "axle_multiload_sizer", "torque_chart_gravitational", "torque_chart_metric", "euler_member_picker",
    "axle_whirl_sizer", "solid_rod_struts", "strut_curve_overlay", "endurance_factor_plot",
    "profile_catalog_finder", "strut_equation_review"};

constexpr std::array<std::string_view, 3> kPenKeepsForeColor = {"profile_efficiency_chart", "motion_formula_sheet",
                                                                "ring_indexer_layout"};

constexpr std::array<std::string_view, 6> kFourBlankCaption = {"profile_efficiency_chart", "twin_arm_trial",
                                                               "rail_tread_capacity",      "motion_formula_sheet",
                                                               "ring_indexer_layout",      "spherical_eye_rating"};

constexpr std::array<std::string_view, 6> kNameFirstCaption = {"pinion_capacity_fit",  "rated_torque_review",
                                                               "fitter_mirror_copy",   "least_squares_fitter",
                                                               "turntable_mass_layout", "feed_spindle_transfer"};

constexpr std::array<std::string_view, 6> kNoFileDate = {"twin_arm_trial",  "rail_tread_capacity",
                                                         "ring_indexer_layout", "groove_duo_sizer",
                                                         "endurance_factor_plot", "spherical_eye_table"};

constexpr std::array<std::string_view, 2> kProjectFileDate = {"motion_formula_sheet", "spherical_eye_rating"};

}  // namespace

const Variant& variant() { return g_variant; }

void selectVariant(const std::string& name) {
    Variant v;
    v.program = name;
    const bool feed = name == "feed_spindle_transfer";
    const bool stroke = name == "stroke_spindle_factor";
    if (feed || stroke) {
        v.olderPalette = true;
        v.hasSrtTbl = false;
        v.olderPauseCaptions = true;
        v.readMeWithoutGrid = true;
    }
    if (feed) {
        v.tables = TableSizes::FeedTransfer;
        v.lgtReturnsZero = true;
        v.olderPrintHeader = true;
        v.noTableBands = true;
        v.plainBlackTableRules = true;
        v.olderPrintiL = true;
        v.refNumReturnsOnMisuse = true;
    }
    if (stroke) {
        v.tables = TableSizes::StrokeFactor;
        v.olderPen = true;
        v.olderLineReminder = true;
        v.lMojiByTable = true;
        v.tableRulePen = .444f;
    }
    if (among(name, kLargeEntryPrograms)) {
        v.ketaNExact = true;
        v.tables = TableSizes::LargeEntries;
        v.rndPickWritesOOnlyInDebug = true;
    }
    if (among(name, kPenKeepsForeColor)) {
        v.penKeepsForeColor = true;
        v.mojiKeepsLastY = true;
    }
    if (among(name, kFourBlankCaption)) v.caption = CaptionForm::FourBlank;
    if (among(name, kNameFirstCaption)) v.caption = CaptionForm::NameFirst;
    if (among(name, kNoFileDate)) v.date = DateSource::None;
    if (among(name, kProjectFileDate)) v.date = DateSource::ProjectFile;
    g_variant = v;
    sizeTables(v.tables);
}

void resetVariant() {
    g_variant = Variant{};
    sizeTables(TableSizes::Standard);
}

}  // namespace fw
