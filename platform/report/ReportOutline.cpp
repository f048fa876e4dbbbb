#include "ReportOutline.h"

#include <QTemporaryFile>
#include <QtEndian>

// The temporary file: labels one after another, each its UTF-8 length and bytes. Only
// appended to, so a label's offset stays true for every copy that shares the file.
struct ReportOutline::Spill {
    QTemporaryFile file;
    qint64 end = 0;
    bool usable = false;

    Spill() { usable = file.open(); }

    // The label's offset, or -1 when it could not be written (the caller keeps it in memory).
    qint64 write(const QString& label)
    {
        if (!usable)
            return -1;
        const QByteArray text = label.toUtf8();
        const quint32 length = qToLittleEndian(quint32(text.size()));
        if ((file.pos() != end && !file.seek(end))
            || file.write(reinterpret_cast<const char*>(&length), sizeof length) != qint64(sizeof length)
            || file.write(text) != text.size()) {
            // A full disk: what is written stays readable; this label and the later ones stay in memory.
            usable = false;
            return -1;
        }
        const qint64 at = end;
        end += qint64(sizeof length) + text.size();
        return at;
    }

    QString read(qint64 at)
    {
        quint32 length = 0;
        if (!file.seek(at) || file.read(reinterpret_cast<char*>(&length), sizeof length) != qint64(sizeof length))
            return {};
        return QString::fromUtf8(file.read(qFromLittleEndian(length)));
    }
};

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
        atHand_.clear();
    }
    return *this;
}

void ReportOutline::append(int level, const QString& label, int page)
{
    qint64 place = -1;
    if (size() >= InMemory) {
        if (!spill_)
            spill_ = std::make_shared<Spill>();
        place = spill_->write(label);
    }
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
    AtHandLabel& slot = atHand_[std::size_t(i % AtHand)];
    if (slot.index != i) {
        slot.index = i;
        slot.label = spill_->read(place);
    }
    return slot.label;
}

int ReportOutline::labelsInMemory() const
{
    int atHand = 0;
    for (const AtHandLabel& slot : atHand_)
        atHand += slot.index >= 0 ? 1 : 0;
    return int(kept_.size()) + atHand;
}
