// Every window of the catalogue, and every window those open, on the sample data: each box and
// grid cell that takes a figure (an amount or a count) or a date is given what a clerk may type
// that is none, and the window's Save is pressed (every question answered Yes). The window
// refuses: it never says it saved, never closes as a save closes it, and never shows the typed
// text as a figure of 0, and never writes without a word (a save that prints, as the notice of
// step increment does, says nothing when it saved). A figure box is one that carries the figure mark (FigureBox: every
// amount box the form builder makes, and the figure boxes a window makes itself); a date box is a
// DateBox; a grid's figure cells are the columns its cell editor's table marks as figures. What
// the keys of a box refuse to take (letters in an amount box) cannot reach a save and is not tried
// further.
#include "database/Currency.h"
#include "database/Statement.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/FigureBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridCellEditor.h"
#include "support/CatalogueWindows.h"
#include "support/TestDatabase.h"
#include "support/WindowControls.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QtTest>

namespace {

using namespace WindowControls;

// What is typed into a figure box or cell: commas out of place, an exponent, no number at all,
// a number beyond any double, and twenty digits (beyond the largest amount).
const QStringList NoFigures = {QStringLiteral("1,2,3"), QStringLiteral("9e14"), QStringLiteral("NaN"),
                               QStringLiteral("1e309"), QStringLiteral("12345678901234567890")};
// What is typed into a date box (its mask puts the slashes): a day February never has, a month
// and day that do not exist.
const QStringList NoDates = {QStringLiteral("02312024"), QStringLiteral("13452024")};

// The words of a save that went through.
const QRegularExpression SavedWords(QStringLiteral("successfully (saved|updated)"), QRegularExpression::CaseInsensitiveOption);
// The program's statements that write, by their names.
const QRegularExpression WritingStatement(QStringLiteral("save|insert|update|delete"), QRegularExpression::CaseInsensitiveOption);

// A box a clerk types a figure or a date into (read-only and computed boxes are not).
bool takesFigureOrDate(const QLineEdit* box)
{
    return (qobject_cast<const DateBox*>(box) || FigureBox::is(box)) && box->isEnabled() && !box->isReadOnly()
        && (box->focusPolicy() & Qt::TabFocus);
}

bool readsAsZero(const QString& text)
{
    const std::optional<Currency> figure = Currency::parse(text);
    return figure && figure->isZero();
}

// Types `text` over what the box holds, as a clerk does after selecting it all.
void typeOver(QLineEdit* box, const QString& text)
{
    box->setFocus(Qt::TabFocusReason);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    box->home(false);
    QTest::keyClicks(box, text);
}

} // namespace

class tst_windowsfigures : public QObject {
    Q_OBJECT

    CatalogueWindows windows_;
    int tried_ = 0;
    QStringList writes_;   // the writing statements run since the last Save was pressed

    // The window's Save, pressed with `what` in the window (none shown: nothing to press); what it
    // said and did is a problem when it saved.
    void saveRefuses(const QPointer<QWidget>& window, const QString& what, QStringList& problems)
    {
        if (!stillUp(window))
            return;
        const QList<QAbstractButton*> saves = saveButtonsOf(window);
        if (saves.isEmpty())
            return;
        QAbstractButton* save = saves.first();
        windows_.unattended().clear();
        windows_.unattended().yesToAll = true;
        writes_.clear();
        QTest::mouseClick(save, Qt::LeftButton);
        QTest::qWait(30);
        windows_.unattended().yesToAll = false;
        ++tried_;
        const QStringList said = windows_.unattended().prompts();
        for (const QString& prompt : said)
            if (SavedWords.match(prompt).hasMatch())
                problems << QStringLiteral("%1: Save said \"%2\"").arg(what, prompt.simplified());
        if (!stillUp(window))
            problems << QStringLiteral("%1: Save closed the window (said: \"%2\")").arg(what, said.join(QStringLiteral("\", \"")));
        if (said.isEmpty() && !writes_.isEmpty())
            problems << QStringLiteral("%1: Save ran %2 without a word").arg(what, writes_.join(QStringLiteral(", ")));
    }

    void tryBoxes(const QPointer<QWidget>& window, QStringList& problems)
    {
        QList<QPointer<QLineEdit>> boxes;
        for (QLineEdit* box : window->findChildren<QLineEdit*>())
            if (takesFigureOrDate(box))
                boxes << box;
        for (const QPointer<QLineEdit>& box : boxes) {
            if (!stillUp(window) || !box)
                return;
            bringForward(box);
            if (!shown(box) || !box->isEnabled() || box->isReadOnly())
                continue;
            const bool date = qobject_cast<DateBox*>(box.data());
            const QString before = date ? QString(box->text()).remove(QRegularExpression(QStringLiteral("[^0-9]"))) : box->text();
            for (const QString& typed : date ? NoDates : NoFigures) {
                typeOver(box, typed);
                const QString held = box->text();
                // The box's keys refused it (an amount box takes no letters): nothing to save.
                if (!date && (held.trimmed().isEmpty() || Currency::parse(held)))
                    continue;
                const QString what = QStringLiteral("%1 holding \"%2\"").arg(nameOf(box), held);
                QTest::keyClick(box, Qt::Key_Tab);
                if (!date && box && readsAsZero(box->text()))
                    problems << QStringLiteral("%1: the box shows %2 once left").arg(what, box->text());
                saveRefuses(window, what, problems);
                if (!stillUp(window) || !box)
                    return;
                bringForward(box);
                typeOver(box, before);
            }
        }
    }

    void tryCells(const QPointer<QWidget>& window, QStringList& problems)
    {
        for (GridCellEditor* found : window->findChildren<GridCellEditor*>()) {
            const QPointer<GridCellEditor> editor(found);
            for (const GridCellColumn& column : editor->table().columns) {
                if (!column.figure)
                    continue;
                for (const QString& typed : NoFigures) {
                    if (!stillUp(window) || !editor || !shown(editor->grid()) || editor->grid()->Rows() < 2)
                        return;
                    const QString before = editor->grid()->TextMatrix(1, column.column);
                    editor->open(1, column.column);
                    if (!editor->isOpen())
                        break;
                    typeOver(editor->box(), typed);
                    const QString held = editor->box()->text();
                    if (held.trimmed().isEmpty() || Currency::parse(held)) {
                        editor->hide();
                        continue;
                    }
                    const QString what = QStringLiteral("%1 cell (1, %2) holding \"%3\"").arg(nameOf(editor->grid())).arg(column.column).arg(held);
                    QTest::keyClick(editor->box(), Qt::Key_Return);
                    if (editor && readsAsZero(editor->grid()->TextMatrix(1, column.column)))
                        problems << QStringLiteral("%1: the cell shows %2").arg(what, editor->grid()->TextMatrix(1, column.column));
                    if (editor)
                        editor->hide();
                    saveRefuses(window, what, problems);
                    if (!stillUp(window) || !editor)
                        return;
                    editor->open(1, column.column);
                    if (editor->isOpen()) {
                        typeOver(editor->box(), before);
                        QTest::keyClick(editor->box(), Qt::Key_Return);
                    }
                    if (editor)
                        editor->hide();
                }
            }
        }
    }

private slots:
    void initTestCase()
    {
        windows_.start();
        windows_.database()->setStatementObserver([this](const Statement& statement) {
            if (WritingStatement.match(statement.procedure()).hasMatch())
                writes_ << statement.procedure();
        });
    }
    void cleanupTestCase()
    {
        windows_.database()->setStatementObserver({});
        windows_.finish();
    }
    void cleanup() { windows_.closeAll(); }

    void noFigureIsSavedAsZero_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString& name : CatalogueWindows::allNames())
            QTest::newRow(qPrintable(name)) << name;
    }
    void noFigureIsSavedAsZero()
    {
        QFETCH(QString, name);
        QStringList problems;
        tried_ = 0;
        windows_.unattended().clear();
        QVERIFY2(windows_.whileShown(name,
                                     [&](QWidget* shownWindow) {
                                         const QPointer<QWidget> window(shownWindow);
                                         tryBoxes(window, problems);
                                         if (stillUp(window))
                                             tryCells(window, problems);
                                     }),
                 "the window did not show");
        qInfo("%s: %d saves with no figure or no date typed", qPrintable(name), tried_);
        // One line each: a long message would be cut.
        for (const QString& problem : problems)
            qWarning("%s: %s", qPrintable(name), qPrintable(problem));
        QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("%1: %2 problems, listed above").arg(name).arg(problems.size())));
    }
};

QTEST_MAIN(tst_windowsfigures)
#include "tst_windowsfigures.moc"
