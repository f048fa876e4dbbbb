#pragma once
// Search as you type without making typing wait: a box's search runs once the typing pauses
// (PauseMs after the last change), so a key typed before then drops the search of the text
// before it, which never runs. The pause is short enough that the rows of the text as typed
// show within a tenth of a second of the last key (pause and search together; bench_pickers
// measures it at 100,000 employees), and shorter than the time between two keys of a quick
// typist, so a search runs between keys rather than holding one back. A key that uses the
// result at once (Enter, Down) calls runPending() first, so it acts on the text as typed.

#include <QObject>
#include <functional>

class QLineEdit;
class QTimer;

class TypingPause : public QObject {
    Q_OBJECT
public:
    static constexpr int PauseMs = 40;

    // `search` runs after the pause that follows the user's changes of the box's text (a
    // text the program sets runs nothing).
    TypingPause(QLineEdit* box, std::function<void()> search);

    // Runs the search now when one is waiting; true when it ran.
    bool runPending();
    bool isPending() const;

private:
    QTimer* timer_;
    std::function<void()> search_;
};
