/*
 * Builds a Qt menu bar from items added one at a time. Each item is an action placed on the bar or
 * on its parent's submenu, and the submenu is made when the parent's first child arrives. Items
 * sit in a vector searched linearly by ID or key. Item IDs and reserved keys draw on one counter,
 * so they never share an ID. A triggered action reports its ID only while it has no submenu, and
 * click() walks parent keys upward to refuse items that a person could not reach. The font name
 * and size apply to the bar and every submenu.
 */
#include "MenuControl.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace {

// The style value of a separator: a separator is never taken as a parent by add and is never
// clicked.
constexpr int SeparatorStyle = 3;

// Windows virtual-key codes for the keys a shortcut can use: letters and digits share
// their codes with Qt, function keys start at 112.
int qtKeyOf(int keyCode)
{
    // For example 'S' (0x53) is already Qt::Key_S and 113 becomes Qt::Key_F2; any other code gives
    // 0, so the item gets no shortcut.
    if ((keyCode >= 'A' && keyCode <= 'Z') || (keyCode >= '0' && keyCode <= '9'))
        return keyCode;
    if (keyCode >= 112 && keyCode <= 123)
        return Qt::Key_F1 + (keyCode - 112);
    return 0;
}

} // namespace

MenuControl::MenuControl(QMenuBar* bar, QObject* parent) : QObject(parent), bar_(bar) {}

MenuControl::~MenuControl() = default;

void MenuControl::clear()
{
    // Deletes only the actions still owned by this control; bar_->clear() then takes every entry
    // off the bar. nextId_ is not reset, so IDs given after a clear keep counting up.
    for (Item& item : items_) {
        delete item.menu;
        if (item.action && item.action->parent() == this)
            delete item.action;
    }
    items_.clear();
    reserved_.clear();
    bar_->clear();
}

QMenu* MenuControl::menuOf(Item& item)
{
    if (!item.menu) {
        // Once the parent's action carries a menu, its triggered handler stops emitting
        // itemClicked, so a former leaf turns into a branch.
        item.menu = new QMenu(item.action->text(), bar_);
        item.action->setMenu(item.menu.data());
        // The other menus have the font already: only the new one takes it.
        const QFont f = menuFont();
        bar_->setFont(f);
        item.menu->setFont(f);
    }
    return item.menu;
}

int MenuControl::add(const QString& parent, const QString& key, int style, const QString& caption,
                     const QPixmap& picture, int shift, int keyCode, int /*further*/, bool enabled, bool visible)
{
    Item item;
    item.id = nextId_++;
    item.key = key;
    item.parent = parent;
    item.style = style;

    QWidget* container = bar_;
    if (!parent.isEmpty()) {
        Item* owner = nullptr;
        // The loop keeps the last match, so with duplicate keys the most recently added
        // non-separator item becomes the parent.
        for (Item& i : items_)
            if (i.key == parent && i.style != SeparatorStyle)
                owner = &i;
        // The ID taken above is consumed even though no item is stored.
        if (!owner)
            throw std::invalid_argument("menu item added before its parent");
        container = menuOf(*owner);
    }

    QAction* action = new QAction(caption, this);
    if (style == SeparatorStyle)
        action->setSeparator(true);
    if (!picture.isNull())
        action->setIcon(QIcon(picture));
    // For example shift 3 with keyCode 'S' gives Ctrl+Shift+S; the application context lets it
    // fire from any window of the application.
    if (const int qtKey = qtKeyOf(keyCode)) {
        int modifiers = 0;
        if (shift & Shift)
            modifiers |= Qt::SHIFT;
        if (shift & Ctrl)
            modifiers |= Qt::CTRL;
        if (shift & Alt)
            modifiers |= Qt::ALT;
        action->setShortcut(QKeySequence(modifiers | qtKey));
        action->setShortcutContext(Qt::ApplicationShortcut);
    }
    action->setEnabled(enabled);
    action->setVisible(visible);
    // Captures the ID, not the Item: items_ may move its elements as it grows, and after clear()
    // find() returns null.
    const int id = item.id;
    connect(action, &QAction::triggered, this, [this, id] {
        // An item with children opens them; only a leaf is a click.
        if (const Item* i = find(id); i && !i->menu)
            emit itemClicked(id);
    });
    container->addAction(action);
    item.action = action;
    items_.push_back(item);
    return id;
}

int MenuControl::reserveKey(const QString& key)
{
    // A key already carried by an item or reserved keeps its ID; a new ID comes from the same
    // counter as the items.
    if (const int id = itemId(key))
        return id;
    const int id = nextId_++;
    reserved_.insert(key, id);
    return id;
}

MenuControl::Item* MenuControl::find(int itemId)
{
    for (Item& i : items_)
        if (i.id == itemId)
            return &i;
    return nullptr;
}

const MenuControl::Item* MenuControl::find(int itemId) const
{
    return const_cast<MenuControl*>(this)->find(itemId);
}

QString MenuControl::key(int itemId) const
{
    if (const Item* i = find(itemId))
        return i->key;
    // Falls back to reserved keys; QHash::key gives an empty string when no key has the ID.
    return reserved_.key(itemId);
}

int MenuControl::itemId(const QString& key) const
{
    // Empty means the bar itself, which has no ID.
    if (key.isEmpty())
        return 0;
    for (const Item& i : items_)
        if (i.key == key)
            return i.id;
    // Items take precedence over reserved keys, and the first item with the key wins here.
    return reserved_.value(key, 0);
}

void MenuControl::setFontName(const QString& name)
{
    fontName_ = name;
    applyFont();
}

void MenuControl::setFontSize(double points)
{
    fontSize_ = points;
    applyFont();
}

QFont MenuControl::font() const
{
    return bar_->font();
}

QFont MenuControl::menuFont() const
{
    // Starts from the bar's current font, so an empty name or a size of 0 or less keeps the bar's
    // own value.
    QFont f = bar_->font();
    if (!fontName_.isEmpty())
        f.setFamily(fontName_);
    if (fontSize_ > 0)
        f.setPointSizeF(fontSize_);
    return f;
}

void MenuControl::applyFont()
{
    const QFont f = menuFont();
    bar_->setFont(f);
    for (const Item& i : items_)
        if (i.menu)
            i.menu->setFont(f);
}

bool MenuControl::isEnabled(int itemId) const
{
    const Item* i = find(itemId);
    return i && i->action && i->action->isEnabled();
}

bool MenuControl::isVisible(int itemId) const
{
    const Item* i = find(itemId);
    return i && i->action && i->action->isVisible();
}

QString MenuControl::caption(int itemId) const
{
    const Item* i = find(itemId);
    return i && i->action ? i->action->text() : QString();
}

QString MenuControl::parentKey(int itemId) const
{
    const Item* i = find(itemId);
    return i ? i->parent : QString();
}

QAction* MenuControl::action(int itemId) const
{
    const Item* i = find(itemId);
    return i ? i->action.data() : nullptr;
}

QVector<int> MenuControl::itemIds() const
{
    QVector<int> ids;
    for (const Item& i : items_)
        ids << i.id;
    return ids;
}

bool MenuControl::click(int itemId)
{
    const Item* i = find(itemId);
    // Branches and separators cannot be chosen.
    if (!i || i->menu || i->style == SeparatorStyle)
        return false;
    // A person reaches an item only through its open, enabled parents.
    for (const Item* at = i; at;) {
        if (!at->action || !at->action->isEnabled() || !at->action->isVisible())
            return false;
        const Item* up = nullptr;
        // Takes the last item with the parent key, the same one add() put the item under; the walk
        // ends at an empty parent, the bar.
        for (const Item& candidate : items_)
            if (!at->parent.isEmpty() && candidate.key == at->parent)
                up = &candidate;
        at = up;
    }
    // Goes through the connected handler, which emits itemClicked because the item has no submenu.
    i->action->trigger();
    return true;
}
