// The grid and its entry panel over a small editor of names, without any record window: Save
// and Remove start disabled, Add gives the focus to the first box, Save reads the rows into
// the grid again with the saved row selected and the focus on the grid (a row refused for one
// on file: that row), a refused Save gives the focus back to the first box, and Remove and a
// row pick act on the grid's selected row.
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridPanel.h"

#include <QApplication>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

#include <algorithm>

namespace {

using Outcome = GridPanelActions::Outcome;

// A list of names kept sorted, the panel's one box holding the entry.
struct Names {
    QStringList rows;
    QStringList othersRows;   // saved by another user: a new row of one of these names is refused
    int runs = 0;
    int picked = -1;
    int removed = -2;
};

struct Fixture {
    QWidget window;
    GridPanel* panel = nullptr;
    QLineEdit* name = nullptr;
    QLineEdit* note = nullptr;
    Names names;

    Fixture()
    {
        panel = new GridPanel({"mshNames", "Name", " Name ", GridPanelTable::Arrangement::PanelBeside}, &window);
        (new QVBoxLayout(&window))->addWidget(panel);
        auto* rows = new QFormLayout(panel->fields());
        note = new QLineEdit(panel->fields());
        name = new QLineEdit(panel->fields());
        name->setObjectName("txtName");
        rows->addRow("Note", note);
        rows->addRow("Name", name);
        GridPanelActions a;
        a.run = [this](const std::function<void()>& step) {
            ++names.runs;
            step();
        };
        a.add = [this] { name->clear(); };
        a.pick = [this](int row) { names.picked = row; };
        a.save = [this] {
            if (name->text().isEmpty())
                return Outcome::Refused;
            if (names.othersRows.contains(name->text())) {
                names.rows << name->text();   // another user's row of that name: the rows as stored
                std::sort(names.rows.begin(), names.rows.end());
                return Outcome::OnFile;
            }
            names.rows << name->text();
            std::sort(names.rows.begin(), names.rows.end());
            return Outcome::Done;
        };
        a.remove = [this](int selected) {
            names.removed = selected;
            if (selected < 0)
                return Outcome::Nothing;
            names.rows.removeAt(selected);
            return Outcome::Done;
        };
        a.refill = [this] {
            QVector<QStringList> cells;
            for (const QString& n : std::as_const(names.rows))
                cells.append({n});
            panel->grid()->gridModel()->setTable({"Name"}, cells);
        };
        a.savedRow = [this] { return int(names.rows.indexOf(name->text())); };
        // The focus after Add is the box the editor names, not the first in the panel.
        a.firstBox = [this] { return name; };
        a.boxes = {name, note};
        panel->bind(std::move(a));
        window.show();
        window.activateWindow();
    }
    QPushButton* button(const char* caption) const { return panel->button(caption); }
};

} // namespace

class TestGridPanel : public QObject {
    Q_OBJECT
private slots:
    void buttonsAreNamedForTheEditorAndSaveAndRemoveStartDisabled()
    {
        Fixture f;
        QCOMPARE(f.button("Add")->objectName(), QString("cmdAddName"));
        QCOMPARE(f.button("Save")->objectName(), QString("cmdSaveName"));
        QVERIFY(f.button("Add")->isEnabled());
        QVERIFY(!f.button("Save")->isEnabled());
        QVERIFY(!f.button("Remove")->isEnabled());
        // Closed: nothing can be added, and the boxes close with it.
        f.panel->setStates(false, false, false);
        QVERIFY(!f.button("Add")->isEnabled());
        QVERIFY(!f.name->isEnabled() && !f.note->isEnabled());
        f.panel->setStates(true, true, false);
        QVERIFY(f.button("Add")->isEnabled() && f.button("Save")->isEnabled() && !f.button("Remove")->isEnabled());
        QVERIFY(f.name->isEnabled() && f.note->isEnabled());
    }

    void addFocusesTheNamedBoxAndSaveSelectsTheSavedRow()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.names.rows = {"ADAMS", "CRUZ"};
        f.note->setFocus();
        f.name->setText("OLD");
        f.button("Add")->click();
        QCOMPARE(f.names.runs, 1);
        QVERIFY(f.name->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), f.name);

        // Refused: the focus goes back to the named box, the grid is not read.
        f.panel->setStates(true, true, false);
        f.note->setFocus();
        f.button("Save")->click();
        QCOMPARE(QApplication::focusWidget(), f.name);
        QCOMPARE(f.panel->grid()->Rows(), 1);

        // Saved: the rows read again, the saved row (in sorted place) selected, the grid focused.
        f.name->setText("BAKER");
        QTest::keyClick(f.button("Save"), Qt::Key_Return);   // Enter on Save saves
        QCOMPARE(f.panel->grid()->Rows(), 4);
        QCOMPARE(f.panel->grid()->TextMatrix(2, 0), QString("BAKER"));
        QCOMPARE(f.panel->grid()->Row(), 2);
        QCOMPARE(QApplication::focusWidget(), f.panel->grid());

        // A name on file already (another user's, not yet in the grid): the rows as stored, that
        // row selected and the grid focused, the box still holding what was typed.
        f.names.othersRows << "DAVIS";
        f.name->setFocus();
        f.name->setText("DAVIS");
        f.button("Save")->click();
        QCOMPARE(f.panel->grid()->Rows(), 5);
        QCOMPARE(f.panel->grid()->Row(), 4);
        QCOMPARE(QApplication::focusWidget(), f.panel->grid());
        QCOMPARE(f.name->text(), QString("DAVIS"));
    }

    void removeAndPickActOnTheSelectedRow()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.names.rows = {"ADAMS", "BAKER", "CRUZ"};
        f.name->setText("BAKER");
        f.panel->setStates(true, true, true);
        f.button("Save")->click();   // the list refilled: BAKER twice, the second selected
        f.panel->grid()->setRow(3);
        QTest::keyClick(f.panel->grid(), Qt::Key_Return);
        QCOMPARE(f.names.picked, 2);
        f.button("Remove")->click();
        QCOMPARE(f.names.removed, 2);
        QCOMPARE(f.panel->grid()->Rows(), 4);
        QCOMPARE(f.names.rows, QStringList({"ADAMS", "BAKER", "CRUZ"}));

        // An empty grid picks nothing, and Remove is given no selected row.
        f.names.rows.clear();
        f.panel->grid()->gridModel()->setTable({"Name"}, {});
        f.names.picked = -1;
        QTest::keyClick(f.panel->grid(), Qt::Key_Return);
        QCOMPARE(f.names.picked, -1);
        f.button("Remove")->click();
        QCOMPARE(f.names.removed, -1);
    }

    // By keys alone: Tab from the panel's last box goes to Save, then to the grid (a stop of the
    // tab order), which Tab leaves at once for Add; the arrows choose a row and Enter loads it.
    void keysAloneReachEveryPartInOrder()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.names.rows = {"ADAMS", "BAKER", "CRUZ"};
        f.panel->setStates(true, true, true);
        f.panel->saveFollowsBoxes({f.note, f.name});
        QVector<QStringList> cells;
        for (const QString& n : std::as_const(f.names.rows))
            cells.append({n});
        f.panel->grid()->gridModel()->setTable({"Name"}, cells);

        f.name->setFocus();
        const QList<QWidget*> expected = {f.button("Save"), f.panel->grid(), f.button("Add"), f.button("Remove")};
        for (QWidget* next : expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }

        f.panel->grid()->setFocus();
        f.panel->grid()->setRow(1);
        QTest::keyClick(f.panel->grid(), Qt::Key_Down);
        QTest::keyClick(f.panel->grid(), Qt::Key_Down);
        QTest::keyClick(f.panel->grid(), Qt::Key_Return);
        QCOMPARE(f.names.picked, 2);
    }
};

QTEST_MAIN(TestGridPanel)
#include "tst_gridpanel.moc"
