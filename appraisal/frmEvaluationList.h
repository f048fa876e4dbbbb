#pragma once
// The due list window: the employees due for regularization, contract renewal or PRC renewal,
// read-only, inside the main window. Its opener sets the category (strCategory) and the
// caption, then shows it; the list is read when the window loads, and again each time an
// opener sets the caption of the open window. Esc and Ctrl+F4 close it.

#include "platform/ui/MainWindowArea.h"

#include <QWidget>

class FlexGrid;
class QMdiArea;

class frmEvaluationList : public QWidget {
    Q_OBJECT
public:
    struct Properties {
        QString strCategory;
    };

    // Loads the window: reads the list of the category set beforehand.
    explicit frmEvaluationList(QWidget* parent = nullptr);

    // Sets the caption of the default window, loading it (on the category set) when it is not
    // loaded; an open window first reads the list of the category set now.
    static void SetCaption(const QString& caption);
    // Shows the default window in the main window's area (or on its own without one), or
    // brings the open one forward, with the keyboard on its list; it unloads when closed.
    static void Open(QMdiArea* area = MainWindowArea::Area());

    FlexGrid* mshList() const { return mshList_; }

private:
    // Reads the list of the category set and shows it in the grid.
    void LoadList();
    // Lays the grid out for the category: a header row, whole-row selection, the category's
    // columns with their fixed widths and alignments.
    void SetupListGrid(const QString& category);

    FlexGrid* mshList_;
};
