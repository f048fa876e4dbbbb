#pragma once
// The main window's icon store: pictures under text keys, filled by the main window when
// it loads and read by the menu and by GetImageFromList. A key the store lacks gives a
// null picture.

#include <QPixmap>
#include <QString>

namespace IconStore {

// Puts the picture under the key, replacing one stored there before. Keys match exactly.
void add(const QString& key, const QPixmap& picture);
bool contains(const QString& key);
// The stored picture, or a null picture.
QPixmap image(const QString& key);
// Empties the store (the main window's unload).
void clear();

} // namespace IconStore
