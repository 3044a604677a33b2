/*
 * Shows the tapered roller catalog through the shared listing in bearings and adds the pause
 * button around it. The first display and the menu both go through Print_Pages, so each run shows
 * the button, prints the pages and hides the button again.
 */
#include "cone_roller_table.h"
#include "program.h"

#include "bearings/tapered_roller_catalog.h"
#include "bearings/tapered_roller_listing.h"
#include "catalog_viewer/viewer.h"
#include "fw/control_names.h"
#include "fw/ctl.h"
#include "fw/pause_button.h"

namespace cone_roller_table {
namespace {

// Table's left edge; listed in catalog order with rules where d changes.
constexpr float kTableX0 = 23, kTableY0 = 10;
constexpr int kCatalogOrder = 2;

// Does nothing when the button cannot be found.
void showPauseButton(bool shown) {
    if (pm::Control* pause = fw::Ctl(fw::names::cmdPause)) pause->setVisible(shown);
}

void addControls(pm::Page& p) {
    fw::addPauseButton(p, {.left = 206, .top = 3, .width = 21.4, .visible = true});
    fw::addPauseLabel(p, {.left = 206, .top = 12});
}

catalog_viewer::Viewer viewer() {
    return catalog_viewer::Viewer{
        .program = kProgram,
        .title = "円すいころ 軸受け ﾃﾞｰﾀ    ( 重力 単位 )",
        .loadCatalogs = bearings::d_BeaT_Mkr,
        .display = Print_Pages,
        .menu = catalog_viewer::standardMenu(Print_Pages),
        .addControls = addControls,
    };
}

}  // namespace

pm::Page Form1("Form1", catalog_viewer::viewerDesign(viewer()));

// The listing does its own page changes and returns after the last page, so the button is hidden
// only then.
void Print_Pages() {
    showPauseButton(true);
    bearings::Print_d_BeaT(kTableX0, kTableY0, kCatalogOrder);
    showPauseButton(false);
}

}  // namespace cone_roller_table
