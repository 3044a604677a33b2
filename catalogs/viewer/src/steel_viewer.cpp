#include <cstddef>

#include "catalog_viewer/page_texts.h"
#include "catalog_viewer/steel_viewer.h"
#include "catalogs/steel_catalog.h"
#include "fw/waiting.h"

namespace catalog_viewer {
namespace {

constexpr float kPageSeconds = 3;
// The note ends left of x 170, where a printout writes its date and time.
constexpr float kNoteX = 100, kNoteY = 4;

}  // namespace

// The page counter and row cursor live in this run only: a run abandoned
// at its wait leaves nothing behind for the next one.
void Print_Katakou(const SteelLayout& layout) {
    const int n = catalogs::itemCount(*layout.table);
    const std::vector<int> plan = pagePlan(layout, n);
    const int pages = static_cast<int>(plan.size());
    const bool paged = !layout.pageLengths.empty();
    if (paged) Disp_Sec = kPageSeconds;
    int cursor = 0;
    for (int page = 1; page <= pages; ++page) {
        const int rows = plan[static_cast<std::size_t>(page - 1)];
        fillPage(layout, cursor + 1, rows);
        cursor += rows;
        drawPage(layout, page, paged ? pages : 1, rows);
        if (!paged) continue;
        if (page < pages) drawNextPageNote(kNoteX, kNoteY, Disp_Sec);
        fw::Wait_Sec(Disp_Sec);
    }
}

Viewer steelViewer(const SteelLayout& layout) {
    const SteelLayout* l = &layout;
    auto display = [l] { Print_Katakou(*l); };
    return Viewer{
        .program = layout.program,
        .title = kMaterialTitle,
        .loadCatalogs = [l] { catalogs::Katakou_Data(*l->table); },
        .display = display,
        .menu = standardMenu(display, std::string(layout.endCaption)),
    };
}

pm::Page::Design steelViewerDesign(const SteelLayout& layout) { return viewerDesign(steelViewer(layout)); }

}  // namespace catalog_viewer
