#include "catalog_viewer/page_texts.h"

#include "fw/number_text.h"
#include "fw/text.h"

namespace catalog_viewer {

std::string tableFootnote(std::string_view name, const catalogs::CatalogTable& table) {
    return std::string(name) + "(" + fw::NumText(table(0, 0)) + ", " + fw::NumText(table(0, 1)) + ")";
}

std::string signedTableFootnote(std::string_view name, const catalogs::CatalogTable& table) {
    return std::string(name) + "(" + fw::NumTextSigned(table(0, 0)) + ", " + fw::NumTextSigned(table(0, 1)) + ")";
}

std::string pageMark(int page, int pages) { return fw::NumTextSigned(page) + "/" + fw::NumText(pages); }

std::string nextPageNote(float seconds) { return fw::NumTextSigned(seconds) + " (sec) 後 次の 数値 表示 に 移ります"; }

void drawNextPageNote(float x, float y, float seconds) { fw::Moji_XY(2, x, y, 10, nextPageNote(seconds)); }

}  // namespace catalog_viewer
