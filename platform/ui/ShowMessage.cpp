#include "ShowMessage.h"

#include "database/DatabaseError.h"
#include "platform/ReplaceableService.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace {

// The window whose box has just closed: it was given the keyboard back, which the window system
// does a moment later, so a box that follows at once (a save's message after its question) is
// its box too, not one of the window the system had activated meanwhile.
QPointer<QWidget> justAsked;

// The window the last box belonged to, and the windows the focus went to since: a box shown
// right after another closed comes while the window system has not given the activation back
// yet, and belongs to the window the clerk works in, not to the main window (which the window
// system would then raise over a window of its own, such as the position level grid).
QPointer<QWidget>& lastOwner();

// The window behind the last owner: a dialog of a window's own (a file dialog, a pick list) gives
// the window back when it closes, and a box right after it is that window's.
QPointer<QWidget>& behindLastOwner()
{
    static QPointer<QWidget> behind;
    return behind;
}

QPointer<QWidget>& lastOwner()
{
    static QPointer<QWidget> owner;
    static const bool following = [] {
        QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* now) {
            if (!now || qobject_cast<QMessageBox*>(now->window()))
                return;
            QWidget* window = now->window();
            lastOwner() = window;
            behindLastOwner() = window->parentWidget() ? window->parentWidget()->window() : window;
        });
        return true;
    }();
    Q_UNUSED(following);
    return owner;
}

// The window a question belongs to: the dialog up, else the window whose box has just closed,
// else the active window, else the window holding the focus, else the window of the last box
// (or the focus since), else the window behind it when it was a dialog now closed, else the
// program's first visible window (the main window).
QWidget* ownerWindow()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (justAsked && justAsked->isVisible())
        return justAsked;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    if (QWidget* focus = QApplication::focusWidget())
        return focus->window();
    if (QWidget* last = lastOwner(); last && last->isVisible())
        return last;
    if (QWidget* behind = behindLastOwner(); behind && behind->isVisible())
        return behind;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && !top->inherits("QMenu"))
            return top;
    return nullptr;
}

// Centres the box over its window's frame, kept on that window's screen. The box takes its
// size only as it shows, so this runs once it is up.
void placeOver(QMessageBox& box, const QWidget* owner)
{
    if (!owner)
        return;
    QRect place(QPoint(), box.frameGeometry().size());
    place.moveCenter(owner->frameGeometry().center());
    if (const QScreen* screen = owner->screen()) {
        const QRect room = screen->availableGeometry();
        place.moveLeft(qBound(room.left(), place.left(), qMax(room.left(), room.right() - place.width() + 1)));
        place.moveTop(qBound(room.top(), place.top(), qMax(room.top(), room.bottom() - place.height() + 1)));
    }
    box.move(place.topLeft());
}

// Keeps the box at least as wide as its title needs in a window manager's title bar, in a
// bold face, beside the bar's picture and buttons: a short question under a long title
// would otherwise show the title cut ("Employe...time File").
void makeRoomForTitle(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    QFont bold = box.font();
    bold.setBold(true);
    constexpr int BarPictureAndButtons = 160;
    const int wanted = QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + BarPictureAndButtons;
    grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

class MessageBoxService final : public MessageService {
public:
    int showWithDetails(const QString& prompt, int flags, const QString& title, const QString& details) override
    {
        details_ = details;
        const int pressed = show(prompt, flags, title);
        details_.clear();
        return pressed;
    }

    int show(const QString& prompt, int flags, const QString& title) override
    {
        QWidget* owner = ownerWindow();
        lastOwner() = owner;
        QMessageBox box(owner);
        box.setWindowTitle(title);
        box.setText(prompt);
        switch (flags & 0x70) {
        case MessageFlags::Critical: box.setIcon(QMessageBox::Critical); break;
        case MessageFlags::Question: box.setIcon(QMessageBox::Question); break;
        case MessageFlags::Exclamation: box.setIcon(QMessageBox::Warning); break;
        case MessageFlags::Information: box.setIcon(QMessageBox::Information); break;
        default: box.setIcon(QMessageBox::NoIcon); break;
        }
        struct Button { QMessageBox::StandardButton standard; int result; };
        QList<Button> buttons;
        switch (flags & 0x7) {
        case MessageFlags::OKCancel: buttons = {{QMessageBox::Ok, MessageResult::OK}, {QMessageBox::Cancel, MessageResult::Cancel}}; break;
        case MessageFlags::AbortRetryIgnore:
            buttons = {{QMessageBox::Abort, MessageResult::Abort}, {QMessageBox::Retry, MessageResult::Retry},
                       {QMessageBox::Ignore, MessageResult::Ignore}};
            break;
        case MessageFlags::YesNoCancel:
            buttons = {{QMessageBox::Yes, MessageResult::Yes}, {QMessageBox::No, MessageResult::No},
                       {QMessageBox::Cancel, MessageResult::Cancel}};
            break;
        case MessageFlags::YesNo: buttons = {{QMessageBox::Yes, MessageResult::Yes}, {QMessageBox::No, MessageResult::No}}; break;
        case MessageFlags::RetryCancel: buttons = {{QMessageBox::Retry, MessageResult::Retry}, {QMessageBox::Cancel, MessageResult::Cancel}}; break;
        default: buttons = {{QMessageBox::Ok, MessageResult::OK}}; break;
        }
        QMessageBox::StandardButtons set;
        for (const Button& b : buttons)
            set |= b.standard;
        box.setStandardButtons(set);
        if (!details_.isEmpty())
            box.setDetailedText(details_);
        // Enter's button: the first, or the one the flags name (No on a question that drops work).
        const int defaultPlace = (flags & MessageFlags::DefaultButton3) ? 2 : (flags & MessageFlags::DefaultButton2) ? 1 : 0;
        box.setDefaultButton(buttons.at(qMin(defaultPlace, int(buttons.size()) - 1)).standard);
        // Esc answers Cancel where there is one, No on a Yes/No box, OK on an OK box.
        box.setEscapeButton(set.testFlag(QMessageBox::Cancel) ? QMessageBox::Cancel
                            : set.testFlag(QMessageBox::No)   ? QMessageBox::No
                                                              : buttons.first().standard);
        makeRoomForTitle(box);
        QPointer<QWidget> guardedOwner(owner);
        QTimer::singleShot(0, &box, [&box, guardedOwner] { placeOver(box, guardedOwner); });
        const auto pressed = QMessageBox::StandardButton(box.exec());
        // The keyboard goes back to the window that asked, not to whichever window the window
        // system activates when the box goes (the main window behind a window of its own).
        if (guardedOwner && guardedOwner->isVisible()) {
            justAsked = guardedOwner;
            guardedOwner->activateWindow();
            QTimer::singleShot(0, guardedOwner, [] { justAsked.clear(); });
        }
        for (const Button& b : buttons)
            if (b.standard == pressed)
                return b.result;
        return (flags & 0x7) == MessageFlags::OKOnly ? MessageResult::OK : MessageResult::Cancel;
    }

private:
    QString details_;   // the Details part of the box being shown
};

MessageBoxService realService;
ReplaceableService<MessageService> service(realService);

// What TellDetailsWith keeps for a box to come: the failure's words and their details, the
// latest last. A failure told in a box lets go of its entry; one that never is told (its text
// went into a list or a log) falls off as later ones come.
struct KeptDetails {
    QString words;
    QString details;
};
QList<KeptDetails>& keptDetails()
{
    static QList<KeptDetails> kept;
    return kept;
}

// The details kept for a box with this prompt, let go of.
QString takeDetailsFor(const QString& prompt)
{
    QStringList found;
    QList<KeptDetails>& kept = keptDetails();
    for (qsizetype i = 0; i < kept.size();) {
        if (prompt.contains(kept.at(i).words)) {
            if (!found.contains(kept.at(i).details))
                found << kept.at(i).details;
            kept.removeAt(i);
        } else {
            ++i;
        }
    }
    return found.join(QStringLiteral("\n\n"));
}

} // namespace

void TellDetailsWith(const QString& words, const QString& details)
{
    if (words.trimmed().isEmpty() || details.trimmed().isEmpty())
        return;
    constexpr qsizetype Kept = 8;
    QList<KeptDetails>& kept = keptDetails();
    kept.append({words, details.trimmed()});
    while (kept.size() > Kept)
        kept.removeFirst();
}

QString DatabaseFailureText(const DatabaseError& error, bool ownSentence)
{
    qWarning().noquote() << "database failure:" << error.message()
                         << (error.details().isEmpty() ? QString() : QStringLiteral("(%1)").arg(error.details()));
    QString why = error.reason().isEmpty() ? QStringLiteral("the database did not do what was asked") : error.reason();
    if (ownSentence && !why.isEmpty())
        why[0] = why[0].toUpper();
    TellDetailsWith(why, error.details());
    return why;
}

bool AskBeforeLosingWork(const QString& prompt, int flags, const QString& title)
{
    return ShowMessage(prompt, (flags & ~MessageFlags::DefaultButton3) | MessageFlags::DefaultButton2, title) == MessageResult::Yes;
}

int ShowMessage(const QString& prompt, int flags, const QString& title)
{
    const QString details = takeDetailsFor(prompt);
    return details.isEmpty() ? service.current().show(prompt, flags, title)
                             : service.current().showWithDetails(prompt, flags, title, details);
}

MessageService* SetMessageService(MessageService* replacement)
{
    return service.replace(replacement);
}
