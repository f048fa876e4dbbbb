#pragma once
// The report parameter window: one window of filters through which reports are printed.
// Its filters stand on tab strips (a strip may stand on a page of another), each in a frame
// of its own, and come in four kinds, all configured by a table:
// - a code filter: an option pair ("all" / "choose one"), then a code box with its list
//   button and its description. "All" empties and locks the box and empties the description;
//   "choose" unlocks the box and puts the focus in it. The list button always chooses first,
//   then shows the list; a pick fills the code and its description, a cancel changes nothing
//   more. Typed letters become capitals; leaving a box may describe its code from a list.
// - a date range and a text range: an option pair and two boxes, "From" and "To". "All" locks
//   both (and empties them, unless the range keeps its values); "choose" unlocks them and puts
//   the focus in "From" (a date range may take a default date in both). A paired range gives
//   an empty end the other end's value when either box is left; a range may refuse letters.
// - a choice: an option pair and nothing else.
// Below the tabs, "Print/View" and "Close". Esc closes the window; F3 in a code box whose
// filter says so opens its list.
//
// Activation: the window hears each time it (or its frame in the main window, through
// frameActivation) becomes the active window, but tells its owner (activated()) only when the
// user came to it from another window, never when it becomes active again because a dialog,
// list or viewer it opened itself (runOwn, ownWindow) gave the focus back.

#include "FormBuilder.h"
#include "database/CodeLists.h"

#include <QDate>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <span>

class QPushButton;
class QTabWidget;
class QWindow;

struct ReportTabStrip {
    static constexpr int OnWindow = -1;
    const char* name;        // the tab control's object name
    QStringList captions;
    int onPage;              // the page (numbered across the strips, in table order) it stands on
};

struct ReportFilter {
    enum class Kind { Code, DateRange, TextRange, Choice };
    Kind kind;
    int option;              // the first option of the pair; the second is the next index
    int box = -1;            // a code filter's box; a range's "From" box (its "To" box is the next)
    CodeList pickList = CodeList::objEmployee;   // code filters: the list the button shows
    bool describesOnLeave = false;               // code filters: leaving the box describes the code...
    CodeList describeList = CodeList::objEmployee;   // ...from this list
    bool f3 = false;         // code filters: F3 in the box opens the list
    bool keepsValues = false;   // ranges: "all" locks the boxes and keeps what they hold
    bool paired = false;        // ranges: an empty end takes the other's value on leaving
    bool digitsOnly = false;    // text ranges: a typed character other than a digit is dropped
};

struct ReportParameterTable {
    QString caption;
    std::span<const ReportTabStrip> strips;
    std::span<const FormControl> controls;
    std::span<const FormCodeBox> codeBoxes;
    std::span<const ReportFilter> filters;
    FormArrayNames names;
};

class ReportParameterWindow : public QWidget {
    Q_OBJECT
public:
    explicit ReportParameterWindow(const ReportParameterTable& table, QWidget* parent = nullptr);
    ~ReportParameterWindow() override;

    const FormBuilder& form() const { return form_; }
    QTabWidget* strip(int index) const { return strips_.value(index); }
    QPushButton* printButton() const { return print_; }
    QPushButton* closeButton() const { return close_; }

    // The filter of a code box or of a text range's box, or nullptr.
    const ReportFilter* filterOfBox(int box) const;
    const ReportFilter* filterOfOption(int option) const;
    // Runs a filter's option as a click would: which is 1 ("all") or 2 ("choose").
    void selectOption(const ReportFilter& filter, int which);
    // Whether the filter's second option is selected.
    bool chosen(const ReportFilter& filter) const;
    // The list button of a code box: choose, then the list.
    void lookUp(int box);

    // The window's frame in the main window became the active one of the area (true) or
    // stopped being it (false): the frame's activation, for a window kept in a frame.
    void frameActivation(bool active);
    // The user came to the window: what an activation from another window does. For a window
    // shown again while it is the active one, which hears of no activation.
    void arrive();

    // Runs `action` (which may open dialogs) as the window's own: when the window becomes
    // active again on their closing, it is no arrival from another window.
    void runOwn(const std::function<void()>& action);
    // A window of the window's own (the report viewer it opened): coming back from it is no arrival either.
    void ownWindow(QWidget* window);

protected:
    // The pick of a code filter's list; true with the code and its description when the user picked.
    virtual bool pickCode(const ReportFilter& filter, QString* code, QString* description) = 0;
    // The description of a code, for a filter that describes on leaving.
    virtual QString describeCode(const ReportFilter& filter, const QString& code) = 0;
    // After a pick through the list button.
    virtual void codePicked(const ReportFilter& filter) { Q_UNUSED(filter); }
    // The date both boxes of a date range take when it is chosen; null for none.
    virtual QDate rangeDefault(const ReportFilter& filter) { Q_UNUSED(filter); return {}; }
    // The user came to the window from another window (its first activation included).
    virtual void activated() = 0;
    virtual void printView() = 0;
    virtual void closeWindow() = 0;

private:
    void optionClicked(const ReportFilter& filter, int which);
    void pairEnds(const ReportFilter& filter);
    void focusWindowChanged(QWindow* window);
    bool isOwn(QWindow* window) const;
    void windowActivated();

    ReportParameterTable table_;
    FormBuilder form_;
    QList<QTabWidget*> strips_;
    QPushButton* print_ = nullptr;
    QPushButton* close_ = nullptr;
    int ownDepth_ = 0;
    QList<QPointer<QWidget>> ownWindows_;
    bool backFromOwn_ = false;
};
