#pragma once
// A tab strip whose tabs stand in rows (five to a row, say), for windows whose captions
// would not fit on one row at the window's width. Each tab can be withheld (disabled) on
// its own; the strip as a whole too. The pages are those of a tab control whose own bar is
// hidden, so whatever brings a tab control's page forward (EntryKeys) works here too.

#include <QWidget>

class QButtonGroup;
class QTabWidget;
class QToolButton;
class QVBoxLayout;

class TabStrip : public QWidget {
    Q_OBJECT
public:
    explicit TabStrip(int tabsPerRow, QWidget* parent = nullptr);

    // A withheld tab (setTabEnabled false) is never brought forward by its button, and its
    // page's controls are disabled with it.
    // Adds a page under the caption ("&&" shows one ampersand); returns its index.
    int addPage(QWidget* page, const QString& caption);
    int count() const;
    int currentIndex() const;
    void setCurrentIndex(int index);
    QWidget* page(int index) const;
    QToolButton* tabButton(int index) const;
    void setTabEnabled(int index, bool enabled);
    bool isTabEnabled(int index) const;

signals:
    void currentChanged(int index);

private:
    int tabsPerRow_;
    QVBoxLayout* rows_;
    QTabWidget* pages_;
    QButtonGroup* group_;
};
