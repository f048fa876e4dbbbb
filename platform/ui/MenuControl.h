#pragma once
// The menu control: a menu bar filled item by item, each item with a parent (empty for
// the bar itself), a text key, a style, a caption with its "&" access letter, a picture,
// a shortcut (modifier state and virtual-key code), enabled and visible states. Every
// added item gets an item ID; windows turn keys into item IDs and back, and a click on
// an enabled, visible item reports its item ID.

#include <QObject>
#include <QHash>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QVector>

class QAction;
class QMenu;
class QMenuBar;

class MenuControl : public QObject {
    Q_OBJECT
public:
    // Modifier bits of an item's shortcut.
    enum ShiftState { Shift = 1, Ctrl = 2, Alt = 4 };

    explicit MenuControl(QMenuBar* bar, QObject* parent = nullptr);
    ~MenuControl() override;

    // Removes every item.
    void clear();
    // Adds an item under the item with the parent key (empty: the menu bar) and returns
    // its item ID. Style 3 is a separator. A parent must be added before its children.
    int add(const QString& parent, const QString& key, int style, const QString& caption, const QPixmap& picture,
            int shift, int keyCode, int further, bool enabled, bool visible);
    // Gives a key an item ID without an item, so that clicks by key reach the click
    // handler for keys that no item carries.
    int reserveKey(const QString& key);

    // The key of an item ID; empty when no item has the ID.
    QString key(int itemId) const;
    // The item ID of a key; 0 when no item (and no reserved key) has it.
    int itemId(const QString& key) const;

    void setFontName(const QString& name);
    void setFontSize(double points);
    QFont font() const;

    int count() const { return int(items_.size()); }
    // What was added, for the main window's tests.
    bool isEnabled(int itemId) const;
    bool isVisible(int itemId) const;
    QString caption(int itemId) const;
    QString parentKey(int itemId) const;
    QAction* action(int itemId) const;
    QVector<int> itemIds() const;

    // Chooses the item as a person would: only a leaf that is enabled and visible, with every
    // parent enabled and visible, raises itemClicked. False when it cannot be chosen.
    bool click(int itemId);

signals:
    void itemClicked(int itemId);

private:
    struct Item {
        int id = 0;
        QString key;
        QString parent;
        int style = 0;
        QPointer<QAction> action;
        QPointer<QMenu> menu;   // when the item has children
    };
    Item* find(int itemId);
    const Item* find(int itemId) const;
    QMenu* menuOf(Item& item);
    QFont menuFont() const;
    void applyFont();

    QMenuBar* bar_;
    QVector<Item> items_;
    QHash<QString, int> reserved_;
    int nextId_ = 1;
    QString fontName_;
    double fontSize_ = 0;
};
