/*
 * Stores pages in kept_ or serialized in a spill file shared with copies, and places_ maps each
 * page index to one or the other. operator<< appends a page. operator[] returns a reference into
 * kept_ or into a small cache of pages read back. fillInPageCount rewrites page-count texts in
 * kept pages and makes later read-backs apply the count too.
 */
#include "ReportPages.h"

#include "ReportLayout.h"
#include "ReportSpillFile.h"

#include <QDataStream>

#include <algorithm>

namespace {

// A page in the temporary file: its items (each as laid out, the size of a word set smaller
// included), then its rules.
bool WritePage(QIODevice& file, const ReportPage& page)
{
    QDataStream out(&file);
    out << qint32(page.items.size());
    for (const ReportItem& item : page.items)
        out << item.rect << item.text << qint32(item.alignment) << qint8(item.style) << item.needsPageCount << item.fontScale;
    out << page.rules;
    return out.status() == QDataStream::Ok;
}

ReportPage ReadPage(QIODevice* file)
{
    ReportPage page;
    if (!file)
        return page;
    QDataStream in(file);
    qint32 items = 0;
    in >> items;
    // A negative count from a bad read becomes zero, so resize never gets a negative size.
    page.items.resize(qMax(0, items));
    for (ReportItem& item : page.items) {
        qint32 alignment = 0;
        qint8 style = 0;
        in >> item.rect >> item.text >> alignment >> style >> item.needsPageCount >> item.fontScale;
        item.alignment = Qt::Alignment(alignment);
        item.style = ReportTextStyle(style);
    }
    in >> page.rules;
    return page;
}

} // namespace

struct ReportPages::AtHandPage {
    int index = 0;
    std::unique_ptr<ReportPage> page;
};

ReportPages::ReportPages() = default;
ReportPages::ReportPages(ReportPages&& other) noexcept = default;
ReportPages& ReportPages::operator=(ReportPages&& other) noexcept = default;
ReportPages::~ReportPages() = default;

ReportPages::ReportPages(const ReportPages& other)
    : kept_(other.kept_), places_(other.places_), spill_(other.spill_), pageCount_(other.pageCount_)
{
}

ReportPages& ReportPages::operator=(const ReportPages& other)
{
    if (this != &other) {
        kept_ = other.kept_;
        places_ = other.places_;
        spill_ = other.spill_;
        atHand_.clear();
        pageCount_ = other.pageCount_;
    }
    return *this;
}

ReportPages& ReportPages::operator<<(ReportPage&& page)
{
    // Only pages past the first InMemory are offered to the file.
    if (size() >= InMemory) {
        if (!spill_)
            spill_ = std::make_shared<ReportSpillFile>();
        const qint64 at = spill_->append([&page](QIODevice& file) { return WritePage(file, page); });
        // A negative offset means the file failed, and the page is then kept in memory.
        if (at >= 0) {
            places_.push_back(at);
            return *this;
        }
    }
    // The first kept page gets -1 and the third gets -3, so -1 - place finds it again.
    places_.push_back(-1 - qint64(kept_.size()));
    kept_.push_back(std::move(page));
    return *this;
}

const ReportPage& ReportPages::operator[](int i) const
{
    const qint64 place = places_[std::size_t(i)];
    if (place < 0)
        return kept_[std::size_t(-1 - place)];
    const auto known = std::find_if(atHand_.begin(), atHand_.end(), [i](const AtHandPage& p) { return p.index == i; });
    if (known != atHand_.end())
        return *known->page;
    if (int(atHand_.size()) >= AtHand)
        atHand_.erase(atHand_.begin());
    auto page = std::make_unique<ReportPage>(ReadPage(spill_->at(place)));
    // A negative pageCount_ means the count is not known yet. needsPageCount then stays set, and
    // painting fills it in.
    if (pageCount_ >= 0) {
        for (ReportItem& item : page->items) {
            if (item.needsPageCount) {
                item.text = PageCountText(item, pageCount_);
                item.needsPageCount = false;
            }
        }
    }
    atHand_.push_back(AtHandPage{i, std::move(page)});
    return *atHand_.back().page;
}

ReportPage ReportPages::value(int i) const
{
    if (i < 0 || i >= size())
        return {};
    return (*this)[i];
}

void ReportPages::fillInPageCount(int pageCount)
{
    pageCount_ = pageCount;
    // Pages read before the count was known are dropped so that they are read again with the count
    // applied.
    atHand_.clear();
    for (ReportPage& page : kept_) {
        for (ReportItem& item : page.items) {
            if (item.needsPageCount) {
                item.text = PageCountText(item, pageCount);
                item.needsPageCount = false;
            }
        }
    }
}

int ReportPages::pagesInMemory() const
{
    return int(kept_.size() + atHand_.size());
}
