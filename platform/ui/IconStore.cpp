/*
 * A process-wide map from key to picture behind these functions, created on first use by the
 * function-local static, so no setup call is needed.
 */
#include "IconStore.h"

#include <QHash>

namespace IconStore {

namespace {
QHash<QString, QPixmap>& store()
{
    static QHash<QString, QPixmap> pictures;
    return pictures;
}
} // namespace

void add(const QString& key, const QPixmap& picture)
{
    store().insert(key, picture);
}

bool contains(const QString& key)
{
    return store().contains(key);
}

QPixmap image(const QString& key)
{
    return store().value(key);
}

void clear()
{
    store().clear();
}

} // namespace IconStore
