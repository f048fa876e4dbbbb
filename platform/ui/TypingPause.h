#pragma once
// Search as you type without making typing wait: a key that comes after a pause in the typing
// (no change of the box and no search for PauseMs) searches at once, so the rows of one key,
// or of each key a typist types at an ordinary pace, show as soon as the database answers;
// a key that follows another (or a search) more quickly waits for the pause after the last
// of them, so a burst of keys, or keys typed while a search ran, drop the searches of the
// texts before them and run one search of the text as typed. A key that uses the result at
// once (Enter, Down) calls runPending() first, so it acts on the text as typed. bench_pickers
// measures the time from the last key to its rows at 100,000 employees.

#include <QElapsedTimer>
#include <QObject>
#include <functional>

class QLineEdit;
class QTimer;

class TypingPause : public QObject {
    Q_OBJECT
public:
    static constexpr int PauseMs = 40;

    // `search` runs for the user's changes of the box's text as above (a text the program
    // sets runs nothing).
    TypingPause(QLineEdit* box, std::function<void()> search);

    // Runs the search now when one is waiting; true when it ran.
    bool runPending();
    bool isPending() const;

private:
    void edited();
    void search();

    QTimer* timer_;
    std::function<void()> search_;
    QElapsedTimer quiet_;   // since the last change or search; invalid before the first
};
