/*
 * Holds each heading as a level, a page and a place, with the label text either in kept_ or
 * appended to a spill file shared with copies. append chooses where the label goes and records its
 * place, and label turns that place back into text: from kept_ directly, or from the file through
 * a cache slot. Copies start with an empty cache.
 */
#include "ReportOutline.h"

#include "ReportSpillFile.h"

#include <QtEndian>

namespace {

// A label in the temporary file: its UTF-8 length, then its bytes.
bool WriteLabel(QIODevice& file, const QString& label)
{
    const QByteArray text = label.toUtf8();
    // The length is stored little-endian, the same order ReadLabel decodes it in.
    const quint32 length = qToLittleEndian(quint32(text.size()));
    return file.write(reinterpret_cast<const char*>(&length), sizeof length) == qint64(sizeof length)
        && file.write(text) == text.size();
}

QString ReadLabel(QIODevice* file)
{
    quint32 length = 0;
    // A missing file or a short read of the length gives an empty label.
    if (!file || file->read(reinterpret_cast<char*>(&length), sizeof length) != qint64(sizeof length))
        return {};
    return QString::fromUtf8(file->read(qFromLittleEndian(length)));
}

} // namespace

ReportOutline::ReportOutline() = default;
ReportOutline::ReportOutline(ReportOutline&& other) noexcept = default;
ReportOutline& ReportOutline::operator=(ReportOutline&& other) noexcept = default;
ReportOutline::~ReportOutline() = default;

ReportOutline::ReportOutline(const ReportOutline& other)
    : kept_(other.kept_), places_(other.places_), pages_(other.pages_), levels_(other.levels_), spill_(other.spill_)
{
}

ReportOutline& ReportOutline::operator=(const ReportOutline& other)
{
    if (this != &other) {
        kept_ = other.kept_;
        places_ = other.places_;
        pages_ = other.pages_;
        levels_ = other.levels_;
        spill_ = other.spill_;
        // The cache is dropped because its slots hold labels read for the old outline's indexes.
        atHand_.clear();
    }
    return *this;
}

void ReportOutline::append(int level, const QString& label, int page)
{
    qint64 place = -1;
    // size() counts the headings appended so far, so only headings past the first InMemory are
    // offered to the file.
    if (size() >= InMemory) {
        if (!spill_)
            spill_ = std::make_shared<ReportSpillFile>();
        place = spill_->append([&label](QIODevice& file) { return WriteLabel(file, label); });
    }
    // Reached for a kept heading, or when the file could not be made or append gave a negative
    // offset. The first label kept gets -1, the 256th gets -256.
    if (place < 0) {
        place = -1 - qint64(kept_.size());
        kept_.push_back(label);
    }
    places_ << place;
    pages_ << page;
    levels_ << qint16(level);
}

QString ReportOutline::label(int i) const
{
    const qint64 place = places_[i];
    if (place < 0)
        return kept_[std::size_t(-1 - place)];
    // Each index has one slot: the rows a tree shows, being consecutive, never push each other out.
    if (atHand_.empty())
        atHand_.resize(AtHand);
    // With AtHand 256, headings 300 and 556 share slot 44, so reading one replaces the other.
    AtHandLabel& slot = atHand_[std::size_t(i % AtHand)];
    if (slot.index != i) {
        slot.index = i;
        slot.label = ReadLabel(spill_->at(place));
    }
    return slot.label;
}

int ReportOutline::labelsInMemory() const
{
    // Only slots that have been filled (index at least 0) hold a label.
    int atHand = 0;
    for (const AtHandLabel& slot : atHand_)
        atHand += slot.index >= 0 ? 1 : 0;
    return int(kept_.size()) + atHand;
}
