#pragma once
// A report's group headings and the page each starts on (0-based): the viewer's group tree.
// A report with a group per employee has a heading for every employee, so past the first
// InMemory headings the labels are written to a temporary file as they come and read back as
// the tree shows them (the last few read kept at hand): a heading then costs a few fixed
// numbers in memory, whatever its label. Copies share the file (each appends at its end).
// Where no temporary file can be written, the labels are kept in memory.

#include <QString>
#include <QVector>

#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

class ReportSpillFile;

struct ReportOutlineEntry {
    int level = 0;
    QString label;
    int page = 0;
};

class ReportOutline {
public:
    // The headings of most reports whole, with no file.
    static constexpr int InMemory = 256;
    // Labels read back from the file and kept: more than a tree shows at once.
    static constexpr int AtHand = 256;

    ReportOutline();
    ReportOutline(const ReportOutline& other);
    ReportOutline(ReportOutline&& other) noexcept;
    ReportOutline& operator=(const ReportOutline& other);
    ReportOutline& operator=(ReportOutline&& other) noexcept;
    ~ReportOutline();

    void append(int level, const QString& label, int page);
    void setPage(int i, int page) { pages_[i] = page; }

    int size() const { return int(pages_.size()); }
    bool isEmpty() const { return pages_.isEmpty(); }
    int level(int i) const { return levels_[i]; }
    int page(int i) const { return pages_[i]; }
    QString label(int i) const;
    ReportOutlineEntry operator[](int i) const { return {level(i), label(i), page(i)}; }
    // How many labels are held in memory (the first ones and those at hand).
    int labelsInMemory() const;

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = ReportOutlineEntry;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = ReportOutlineEntry;
        const_iterator(const ReportOutline* outline, int i) : outline_(outline), i_(i) {}
        ReportOutlineEntry operator*() const { return (*outline_)[i_]; }
        const_iterator& operator++() { ++i_; return *this; }
        bool operator==(const const_iterator& other) const { return i_ == other.i_; }
        bool operator!=(const const_iterator& other) const { return i_ != other.i_; }

    private:
        const ReportOutline* outline_;
        int i_;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    struct AtHandLabel {
        int index = -1;
        QString label;
    };
    std::vector<QString> kept_;                 // the first labels, and any the file could not take
    // Where each label is: from 0 its offset in the file, below 0 its place k in kept_ as -1 - k.
    QVector<qint64> places_;
    QVector<qint32> pages_;
    QVector<qint16> levels_;
    std::shared_ptr<ReportSpillFile> spill_;    // the file, shared by copies
    mutable std::vector<AtHandLabel> atHand_;   // labels read back, each in the slot of its index
};
