#pragma once
// What the entry boxes of a window hold: the texts of its text, date and multi-line boxes,
// the items its lists show, whether its check boxes and option buttons are set. A window whose
// record is kept by a logic of its own (no FormRecord) takes one after a load or a save and
// compares the boxes with it before it closes: anything typed or picked since makes them differ,
// and Close or Esc asks before dropping it. A grid's cell editor is the grid's, never counted.

#include <QHash>
#include <QString>

class QWidget;

class EntryBoxesState {
public:
    EntryBoxesState() = default;
    static EntryBoxesState of(const QWidget* window);
    bool operator==(const EntryBoxesState& other) const { return boxes_ == other.boxes_; }

private:
    QHash<const QWidget*, QString> boxes_;
};
