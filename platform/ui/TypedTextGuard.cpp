/*
 * Rewrites typed characters according to guard flags kept as a widget property. set installs or
 * removes one shared event filter. The filter replaces any key press whose text apply would change
 * with a new key event carrying the guarded text. limitLength separately trims a plain text edit
 * to a maximum length.
 */
#include "TypedTextGuard.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QWidget>

namespace TypedTextGuard {

namespace {

constexpr const char* Property = "typedTextGuard";

class KeyGuard final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // A box without the property reads as 0, so apply returns the text unchanged and the press
        // passes through.
        const QString guarded = apply(key->text(), watched->property(Property).toInt());
        if (guarded == key->text())
            return false;
        // Deliver the guarded key instead; it passes this filter unchanged the second time.
        const int code = guarded == QStringLiteral("`") ? int(Qt::Key_QuoteLeft) : key->key();
        QKeyEvent replacement(QEvent::KeyPress, code, key->modifiers(), guarded, key->isAutoRepeat(), ushort(key->count()));
        QCoreApplication::sendEvent(watched, &replacement);
        return true;
    }
};

KeyGuard& keyGuard()
{
    static KeyGuard filter;
    return filter;
}

} // namespace

void set(QWidget* box, int guards)
{
    box->setProperty(Property, guards);
    if (guards == None)
        box->removeEventFilter(&keyGuard());
    else
        box->installEventFilter(&keyGuard());
}

int of(const QWidget* box)
{
    return box->property(Property).toInt();
}

QString apply(const QString& typed, int guards)
{
    QString out = typed;
    for (QChar& ch : out) {
        // An apostrophe under both flags becomes a backquote; every other character is
        // upper-cased.
        if ((guards & ApostropheToBackquote) && ch == QLatin1Char('\''))
            ch = QLatin1Char('`');
        else if (guards & UpperCase)
            ch = ch.toUpper();   // one character for one, so the cursor position holds
    }
    return out;
}

void limitLength(QPlainTextEdit* box, int maximum)
{
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [box, maximum] {
        // Trims only while the user is in the box, so text the window sets while the box is
        // unfocused keeps any length.
        if (!box->hasFocus())
            return;
        // characterCount counts the document's closing paragraph separator, hence the minus one.
        // With maximum 10 and 11 characters typed, excess is 1, and the one character before the
        // cursor is removed.
        const int excess = box->document()->characterCount() - 1 - maximum;
        if (excess <= 0)
            return;
        QTextCursor cursor = box->textCursor();
        cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor, excess);
        cursor.removeSelectedText();   // emits textChanged again, now within the limit
        box->setTextCursor(cursor);
    });
}

} // namespace TypedTextGuard
