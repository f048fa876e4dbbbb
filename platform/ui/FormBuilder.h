#pragma once
// Builds a window's entry controls from a table, so a table-driven window writes its
// controls once, as data, and only lays out what is its own.
//
// Each row of the table is one control (or one pair of options): its kind, its index in
// the window's control array, the page of the window's tab control it stands on, the
// frame around it, its caption and the record field it shows. Rows stand in table order:
// a frame is made where its first control comes, and holds the later controls of the
// same tab and frame. Text and date boxes get a caption label at their left, check boxes
// and options carry their own captions; a code box (listed separately) gets a list button
// and a description label beside it. Every control, label, frame and page gets an object
// name ("txtFileValue_40", "txtFileValue_40_caption", "fraCompanyAddress", "sstFileValue_page2")
// and every box the accessible name of its caption; a window whose arrays are indexed in
// brackets ("txtFileValue(7)") says so in its FormArrayNames. Looks come from WindowColours;
// the boxes get the focus colours. Keys are not the builder's: EntryKeys::install the window.
// The frames, inner tab controls and columns around the rows can be a table too (FormGroup,
// addGroups), so a window lays out only what is its own.
//
//     FormBuilder form(this);
//     form.addTabs(tabs, {"General", "Payroll"});
//     form.setRows(FormControl::NoTab, "", nameRows);       // rows above the tabs
//     form.build(controls, codeBoxes);
//     form.onChange([this] { MarkChanged(); });
//     form.text(40)->setText(...);

#include "TypedTextGuard.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <span>

class DateBox;
class QCheckBox;
class QFormLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QVBoxLayout;
class QWidget;

// Text: one line; MultiLine: a text box of a few lines (in the text array); Year: four
// digits or nothing ("####", in the date array); Date: a DateBox; DateRange: two date boxes
// on one row, the second (secondIndex) after its own caption (secondCaption); Amount: a
// right-aligned box that takes digits, the point, commas and the sign (in the text array);
// Computed: a right-aligned box the user cannot reach, which the window fills (text array);
// Time: "HH:MM", digits and the colon (text array).
enum class FormKind { Text, MultiLine, Year, Date, Check, Options, Amount, Computed, Time, DateRange };

struct FormControl {
    static constexpr int NoTab = -1;   // the rows above the tab control

    FormKind kind;
    int index;                 // index in its control array (the first option of a pair)
    int tab;                   // page of the tab control, or NoTab
    const char* frame;         // the frame's caption; "" for none
    const char* caption;
    int field;                 // the record's field (the window's own enumeration)
    int secondIndex = -1;      // the second option of a pair, the second date of a range
    const char* secondCaption = "";
    // A box that stands in the row of the text-array box `beside` (built before it), after its
    // own caption, instead of a row of its own: a step beside a grade, a page beside a number.
    // The boxes of such a row keep their own widths; what is left of the row stays empty.
    int beside = -1;
    // The column of a Rows group (FormGroup) the row stands in, when `tab` names such a group.
    int column = 0;
};

// The window's layout around its rows, as data like the rows themselves: plain rows, a frame of
// rows, a frame of other groups, groups one under another or side by side, a tab control whose
// pages are groups. Each group names the group it stands in (listed before it); a group in a
// tab control is a page, its caption the tab's text. A group in no other is placed by the window:
// onto a widget of the window's own (setHost), or taken with group() into the window's layout.
enum class FormGroupKind {
    Rows,         // caption-and-box rows in `columns` columns; a row names the group as its `tab`
    FramedRows,   // the same rows in a frame under the group's caption
    Frame,        // a frame under the group's caption; the groups in it one under another
    Stack,        // the groups in it one under another
    Line,         // the groups in it side by side, each taking its `stretch` share of the width
    Tabs,         // a tab control; each group in it is a page
    Heading,      // a line of text, centred
    Own,          // a widget of the window's own (setOwn)
    Stretch,      // empty room that takes what is left of its Stack or Line (with its `stretch`)
};

// How a Rows or FramedRows group spaces its rows. Compact: captions at the left, boxes close under
// each other. Plain: the style's own form spacing and margins, as a form layout gets by default.
// Flush: the style's own form spacing without margins, as rows laid straight into a window's
// layout. Tight (a window whose fixed height shows a set number of boxes): boxes one pixel apart;
// rows flush with the window's layout, their captions 2 pixels from the boxes; in a frame, 4
// pixels across and 2 down from its edge.
// A page (a Stack or Line in a tab control) has no margins but in the Plain look, which keeps the
// style's own, as a page made by addTabs(); a Stack or Line on the window's widget (setHost) keeps
// the style's margins but in the Flush and Tight looks.
enum class FormRowsLook {
    Compact,
    Plain,
    Flush,
    Tight,
};

struct FormGroup {
    static constexpr int None = -1;

    FormGroupKind kind;
    int id;                       // the window's number for the group (a Rows group's: its rows' tab)
    int parent = None;            // the group it stands in
    const char* caption = "";     // a frame's caption, a page's tab text, a heading's text
    const char* name = "";        // object name; "" for the builder's ("fraCompanyAddress", "SSTab1_page0")
    int columns = 1;              // Rows, FramedRows: columns of rows, side by side
    int stretch = 0;              // its share of a Line's width (of a Stack's height)
    FormRowsLook look = FormRowsLook::Compact;   // how its rows are spaced; a Stack's or Line's margins
    bool colouredCaption = false;  // Frame, FramedRows: the caption in the frames' colour (WindowColours)
};

// A text box that holds a code: its list button and description label, by their indexes.
struct FormCodeBox {
    int box;
    int button;
    int label;
};

// The names of the window's control arrays, used for the object names.
struct FormArrayNames {
    QString text = QStringLiteral("txtFileValue");
    QString date = QStringLiteral("dtpFileValue");
    QString check = QStringLiteral("chkFileValue");
    QString option = QStringLiteral("optFileValue");
    QString listButton = QStringLiteral("cmdShowList");
    QString description = QStringLiteral("lblDescription");
    // "txtFileValue(7)" instead of "txtFileValue_7".
    bool bracketed = false;

    QString of(const QString& array, int index) const
    {
        return bracketed ? array + QLatin1Char('(') + QString::number(index) + QLatin1Char(')')
                         : array + QLatin1Char('_') + QString::number(index);
    }
};

class FormBuilder {
public:
    explicit FormBuilder(QWidget* window, FormArrayNames names = {});

    // The tab control the table's tab numbers refer to; a page (with a vertical layout) per caption.
    void addTabs(QTabWidget* tabs, const QStringList& captions);
    // Rows of this tab and frame go into `rows` instead of a frame the builder makes. When
    // `container` is given, it is put on the tab's page where the frame's first control comes
    // (once, even when several frames share it). Rows above the tabs (NoTab) always need one.
    void setRows(int tab, const QString& frame, QFormLayout* rows, QWidget* container = nullptr);
    // The window's own widget for an Own group, and the window's widget a group in no other is
    // laid out on (it takes the group's layout, as a page of the window's tab strip); before addGroups().
    void setOwn(int group, QWidget* widget) { own_.insert(group, widget); }
    void setHost(int group, QWidget* host) { hosts_.insert(group, host); }
    // Makes the groups of the table, in its order; before build() fills their rows.
    void addGroups(std::span<const FormGroup> groups);
    // A row of the window's own in a column of a Rows group: the field, after its caption
    // (CaptionLabel) when given, at `position` among the rows made so far (-1: after them). An
    // entry box (a drop-down list) takes the boxes' focus looks.
    void addOwnRow(int group, int column, QWidget* field, QLabel* caption = nullptr, int position = -1);
    void addOwnRow(int group, int column, QLayout* field, QLabel* caption, int position = -1);
    // A widget of the window's own in the boxes' column of a Rows group, with nothing at its left
    // (a scroll bar under a box), at `position` among the rows made so far (-1: after them).
    void addOwnField(int group, int column, QWidget* field, int position = -1);
    // Options for the boxes made by build(): their font, and the guard on typed text of the text boxes.
    void setBoxFont(const QFont& font) { boxFont_ = font; }
    void setTextGuards(int guards) { textGuards_ = guards; }

    // Widgets of the window's own that stand beside a text-array box, in its row (a list
    // button, a second label); before build().
    void setExtras(int textIndex, const QList<QWidget*>& extras) { extras_.insert(textIndex, extras); }
    // A widget of the window's own at the end of a text-array box's row, after its list button
    // and description (a box shown instead of the description), taking `stretch`; after build().
    void addToRow(int textIndex, QWidget* widget, int stretch = 0);

    // The caption label the builder puts at the left of a box, for a control of the window's
    // own in a row of the builder's rows (a drop-down list).
    static QLabel* CaptionLabel(const QString& caption, QWidget* box);

    // Makes the controls of the table, in its order.
    void build(std::span<const FormControl> controls, std::span<const FormCodeBox> codeBoxes = {});
    // Ends every page with a stretch, so the rows keep to the top.
    void finishPages();

    // Runs `changed` whenever the user (or the window) changes a control's value.
    void onChange(const std::function<void()>& changed) const;
    // Runs `pick(button index)` when a code box's list button is clicked.
    void onListButton(const std::function<void(int button)>& pick) const;

    QLineEdit* text(int index) const { return text_.value(index); }
    QPlainTextEdit* multiLine(int index) const { return multiLine_.value(index); }
    QLineEdit* year(int index) const { return year_.value(index); }
    DateBox* date(int index) const { return date_.value(index); }
    QCheckBox* check(int index) const { return check_.value(index); }
    QRadioButton* option(int index) const { return option_.value(index); }
    QPushButton* listButton(int index) const { return listButton_.value(index); }
    QLabel* description(int index) const { return description_.value(index); }
    QWidget* page(int tab) const { return pages_.value(tab); }
    QVBoxLayout* pageLayout(int tab) const { return pageLayouts_.value(tab); }
    // A group the builder made (its frame, its tab control, the widget holding its rows).
    QWidget* group(int id) const { return groups_.value(id); }
    QTabWidget* tabs(int id) const;

    // The widgets of one row: the box, the check box, or both options.
    QList<QWidget*> controls(const FormControl& control) const;
    // A box's caption for messages: the caption, with the caption of the frame the builder
    // made around it in brackets ("Start Date (13th Month Pay Dates)").
    QString captionOf(const QWidget* control) const { return captions_.value(control); }
    // The caption label the builder made for a box (at its row's left, or before it in the row
    // it joins), or nullptr.
    QLabel* labelOf(const QWidget* box) const { return labels_.value(box); }
    // The code box of a list button's index, or nullptr.
    const FormCodeBox* codeBoxOfButton(int button) const;
    const FormCodeBox* codeBoxOfBox(int box) const;

private:
    // A group's widget (or its host), made inside its parent.
    QWidget* makeGroup(const FormGroup& group);
    // The column layouts of a Rows group, set on `host`.
    void makeRows(const FormGroup& group, QWidget* host);
    QFormLayout* rowsFor(const FormControl& control);
    QWidget* withCodeParts(QLineEdit* box, const FormCodeBox& code);
    // The box in a line of its own with room beside it (the extras, boxes that join its row).
    QWidget* inLine(QWidget* box, int index);
    QLineEdit* makeTextBox(const FormControl& control);
    // A box's row: its caption label at the left, `field` (the box, or the box with its code parts).
    void addBoxRow(QFormLayout* rows, const FormControl& control, QWidget* box, QWidget* field);

    QWidget* window_;
    FormArrayNames names_;
    QTabWidget* tabs_ = nullptr;
    QList<QWidget*> pages_;
    QList<QVBoxLayout*> pageLayouts_;
    struct Placement {
        QFormLayout* rows = nullptr;
        QWidget* container = nullptr;
        bool window = false;   // the window's own rows (setRows), not a frame the builder made
    };
    QHash<QString, Placement> placements_;
    QSet<QWidget*> placedContainers_;
    QList<FormCodeBox> codeBoxes_;
    std::optional<QFont> boxFont_;
    int textGuards_ = TypedTextGuard::None;

    QMap<int, QLineEdit*> text_;
    QMap<int, QPlainTextEdit*> multiLine_;
    QMap<int, QLineEdit*> year_;
    QMap<int, DateBox*> date_;
    QMap<int, QCheckBox*> check_;
    QMap<int, QRadioButton*> option_;
    QMap<int, QPushButton*> listButton_;
    QMap<int, QLabel*> description_;
    QHash<const QWidget*, QString> captions_;
    QHash<const QWidget*, QLabel*> labels_;
    QMap<int, QList<QWidget*>> extras_;
    QSet<int> joined_;                  // text-array boxes that others join
    QMap<int, class QHBoxLayout*> lines_;
    QHash<int, QWidget*> own_;
    QHash<int, QWidget*> hosts_;
    QHash<int, QWidget*> groups_;
    QHash<int, FormGroupKind> groupKinds_;
    QHash<int, QList<QFormLayout*>> groupRows_;   // a Rows group's columns
    QHash<int, class QBoxLayout*> groupLayouts_;  // where the groups in a Frame, Stack or Line go
};
