/*
 * Records every box as "title|flags|prompt", checks it for a title and for driver text, then
 * matches it against the front of the expected queue and returns that entry's answer; problems()
 * adds expected boxes still queued.
 */
#include "ScriptedMessages.h"

#include "DriverText.h"

int ScriptedMessages::show(const QString& prompt, int flags, const QString& title)
{
    shown_ << QStringLiteral("%1|%2|%3").arg(title).arg(flags).arg(prompt);
    // A box without a title would be captioned with the program's file name.
    if (title.trimmed().isEmpty())
        mismatches_ << QStringLiteral("box without a title: %1").arg(shown_.last());
    if (const QString driver = DriverTextIn(prompt); !driver.isEmpty())
        mismatches_ << QStringLiteral("box tells the driver's text (\"%1\"): %2").arg(driver, shown_.last());
    if (script_.isEmpty()) {
        mismatches_ << QStringLiteral("unexpected box: %1").arg(shown_.last());
        // An unexpected box answers OK when the masked flags give OKOnly, else Cancel.
        return (flags & 0x7) == MessageFlags::OKOnly ? MessageResult::OK : MessageResult::Cancel;
    }
    const Expected e = script_.takeFirst();
    const bool promptMatches = e.prefix ? prompt.startsWith(e.prompt) : e.prompt == prompt;
    if (!promptMatches || e.flags != flags || e.title != title)
        mismatches_ << QStringLiteral("expected %1|%2|%3, got %4").arg(e.title).arg(e.flags).arg(e.prompt, shown_.last());
    // The scripted answer is given even when the box differed, so the test runs on.
    return e.answer;
}

QStringList ScriptedMessages::problems() const
{
    QStringList out = mismatches_;
    for (const Expected& e : script_)
        out << QStringLiteral("box never shown: %1|%2|%3").arg(e.title).arg(e.flags).arg(e.prompt);
    return out;
}
