#pragma once
// The pages of a report laid out so far. The first InMemory pages are kept as they are; every
// later page is written to a temporary file as it comes and read back when it is wanted (the
// last few read kept at hand), so a report of ten thousand pages holds no more memory than one
// of a hundred, and a page far down the report still shows at once. The file goes with the last
// copy of the pages. Where no temporary file can be written, the pages are kept in memory.

#include <QString>

#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

struct ReportPage;
class ReportSpillFile;

class ReportPages {
public:
    // About a screenful of pages to scroll through, and the first pages of most reports whole.
    static constexpr int InMemory = 48;
    // Pages read back from the file and kept, the most recent: those on screen at once.
    static constexpr int AtHand = 8;

    ReportPages();
    ReportPages(const ReportPages& other);
    ReportPages(ReportPages&& other) noexcept;
    ReportPages& operator=(const ReportPages& other);
    ReportPages& operator=(ReportPages&& other) noexcept;
    ~ReportPages();

    ReportPages& operator<<(ReportPage&& page);
    int size() const { return int(places_.size()); }
    bool isEmpty() const { return places_.empty(); }

    // Page i (0-based). A page read back from the file stays valid until AtHand other pages
    // have been read back after it.
    const ReportPage& operator[](int i) const;
    const ReportPage& first() const { return (*this)[0]; }
    const ReportPage& last() const { return (*this)[size() - 1]; }
    // A copy of page i; an empty page when there is none.
    ReportPage value(int i) const;

    // The report's page count, once known: the texts that name it say it from now on (in the
    // pages kept, and in those read back from the file).
    void fillInPageCount(int pageCount);
    // How many pages are held in memory (the first ones and those at hand).
    int pagesInMemory() const;

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = ReportPage;
        using difference_type = std::ptrdiff_t;
        using pointer = const ReportPage*;
        using reference = const ReportPage&;
        const_iterator(const ReportPages* pages, int i) : pages_(pages), i_(i) {}
        reference operator*() const { return (*pages_)[i_]; }
        pointer operator->() const { return &(*pages_)[i_]; }
        const_iterator& operator++() { ++i_; return *this; }
        const_iterator operator++(int) { const_iterator before = *this; ++i_; return before; }
        bool operator==(const const_iterator& other) const { return i_ == other.i_ && pages_ == other.pages_; }
        bool operator!=(const const_iterator& other) const { return !(*this == other); }

    private:
        const ReportPages* pages_;
        int i_;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    struct AtHandPage;
    std::vector<ReportPage> kept_;              // the first pages, and any the file could not take
    // Where each page is: from 0 its offset in the file, below 0 its place k in kept_ as -1 - k.
    std::vector<qint64> places_;
    std::shared_ptr<ReportSpillFile> spill_;    // shared by copies (each appends at its end)
    mutable std::vector<AtHandPage> atHand_;    // pages read back, the most recent last
    int pageCount_ = -1;                        // filled in, once known
};
