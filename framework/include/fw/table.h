#pragma once
#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// Fixed-bound tables, indexed as the programs' arrays are (inclusive bounds,
// usually from 0). An index outside the bounds is a library misuse: a box
// titled "Table <name>" lists the index and the bounds, and the program
// ends. Never undefined behaviour.
namespace fw {

[[noreturn]] void tableIndexMisuse(const std::string& name, long i, long lo, long hi);
[[noreturn]] void tableIndexMisuse(const std::string& name, long i, long j, long rowLo, long rowHi, long colLo,
                                   long colHi);

template <class T>
class Table1 {
    static_assert(!std::is_same_v<T, bool>, "a flag table holds char");

public:
    explicit Table1(std::string name) : name_(std::move(name)) {}
    Table1(std::string name, int lo, int hi) : name_(std::move(name)) { recreate(lo, hi); }

    T& operator()(int i) { return data_[offset(i)]; }
    const T& operator()(int i) const { return data_[offset(i)]; }

    bool contains(int i) const { return i >= lo_ && i <= hi_; }
    int lower() const { return lo_; }
    int upper() const { return hi_; }
    const std::string& name() const { return name_; }

    // New bounds, every element zero (empty).
    void recreate(int lo, int hi) {
        lo_ = lo;
        hi_ = hi < lo ? lo - 1 : hi;
        data_.assign(static_cast<std::size_t>(hi_ - lo_ + 1), T{});
    }
    void clear() { data_.assign(data_.size(), T{}); }

private:
    std::size_t offset(int i) const {
        if (!contains(i)) tableIndexMisuse(name_, i, lo_, hi_);
        return static_cast<std::size_t>(i - lo_);
    }

    std::string name_;
    int lo_ = 0, hi_ = -1;
    std::vector<T> data_;
};

// Rows get their elements when first touched for writing, and rows are
// listed in blocks made at the first write into them, so that the big shared
// tables cost nothing (not even a page of memory) until used and a few rows
// used cost a few rows; a row never touched reads as zero.
template <class T>
class Table2 {
    static_assert(!std::is_same_v<T, bool>, "a flag table holds char");

public:
    // No elements until recreated.
    explicit Table2(std::string name) : name_(std::move(name)) {}
    // Rows 0..lastRow, columns 0..lastCol.
    Table2(std::string name, int lastRow, int lastCol) : Table2(std::move(name), 0, lastRow, 0, lastCol) {}
    Table2(std::string name, int rowLo, int rowHi, int colLo, int colHi) : name_(std::move(name)) {
        recreate(rowLo, rowHi, colLo, colHi);
    }

    T& operator()(int i, int j) {
        check(i, j);
        const std::size_t r = static_cast<std::size_t>(i - rowLo_);
        if (blocks_.empty()) blocks_.resize((static_cast<std::size_t>(rowHi_ - rowLo_) + kBlockRows) / kBlockRows);
        std::vector<std::vector<T>>& block = blocks_[r / kBlockRows];
        if (block.empty()) block.resize(kBlockRows);
        std::vector<T>& row = block[r % kBlockRows];
        if (row.empty()) row.resize(width_);
        return row[static_cast<std::size_t>(j - colLo_)];
    }
    const T& operator()(int i, int j) const {
        static const T zero{};
        check(i, j);
        const std::size_t r = static_cast<std::size_t>(i - rowLo_);
        if (blocks_.empty() || blocks_[r / kBlockRows].empty()) return zero;
        const std::vector<T>& row = blocks_[r / kBlockRows][r % kBlockRows];
        return row.empty() ? zero : row[static_cast<std::size_t>(j - colLo_)];
    }

    bool contains(int i, int j) const { return i >= rowLo_ && i <= rowHi_ && j >= colLo_ && j <= colHi_; }
    int firstRow() const { return rowLo_; }
    int lastRow() const { return rowHi_; }
    int firstCol() const { return colLo_; }
    int lastCol() const { return colHi_; }
    const std::string& name() const { return name_; }

    // New bounds, every element zero (empty).
    void recreate(int lastRow, int lastCol) { recreate(0, lastRow, 0, lastCol); }
    void recreate(int rowLo, int rowHi, int colLo, int colHi) {
        rowLo_ = rowLo;
        rowHi_ = rowHi < rowLo ? rowLo - 1 : rowHi;
        colLo_ = colLo;
        colHi_ = colHi < colLo ? colLo - 1 : colHi;
        width_ = static_cast<std::size_t>(colHi_ - colLo_ + 1);
        Blocks().swap(blocks_);
    }
    void clear() { Blocks().swap(blocks_); }

private:
    void check(int i, int j) const {
        if (!contains(i, j)) tableIndexMisuse(name_, i, j, rowLo_, rowHi_, colLo_, colHi_);
    }

    std::string name_;
    int rowLo_ = 0, rowHi_ = -1, colLo_ = 0, colHi_ = -1;
    std::size_t width_ = 0;
    static constexpr std::size_t kBlockRows = 64;
    using Blocks = std::vector<std::vector<std::vector<T>>>;
    Blocks blocks_;  // rows in blocks of kBlockRows, each made at its first write
};

}  // namespace fw
