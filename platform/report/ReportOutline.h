#pragma once
// A report's group headings and the page each starts on (0-based): the viewer's group tree.
// Kept compactly (the labels' text one after another), since a report with a group per
// employee has a heading for every employee.

#include <QByteArray>
#include <QString>
#include <QVector>

#include <cstddef>
#include <iterator>

struct ReportOutlineEntry {
    int level = 0;
    QString label;
    int page = 0;
};

class ReportOutline {
public:
    void append(int level, const QString& label, int page);
    void setPage(int i, int page) { pages_[i] = page; }

    int size() const { return int(pages_.size()); }
    bool isEmpty() const { return pages_.isEmpty(); }
    int level(int i) const { return levels_[i]; }
    int page(int i) const { return pages_[i]; }
    QString label(int i) const;
    ReportOutlineEntry operator[](int i) const { return {level(i), label(i), page(i)}; }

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
    QByteArray labels_;        // UTF-8, one after another
    QVector<qint32> ends_;     // where each label ends in labels_
    QVector<qint32> pages_;
    QVector<qint16> levels_;
};
