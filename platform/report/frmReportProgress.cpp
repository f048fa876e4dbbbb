#include "frmReportProgress.h"

#include "platform/ui/EntryKeys.h"
#include "platform/ui/WindowColours.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

frmReportProgress::frmReportProgress(const QString& label, std::function<void()> cancel)
    : QDialog(nullptr), cancel_(std::move(cancel)), label_(new QLabel(label, this)),
      bar_(new QProgressBar(this)), count_(new QLabel(this)), cancelButton_(new QPushButton(QStringLiteral("Cancel"), this)), asked_(QApplication::focusWidget())
{
    setObjectName(QStringLiteral("frmReportProgress"));
    setWindowTitle(label.endsWith(QLatin1String("...")) ? label.chopped(3) : label);
    setWindowModality(Qt::ApplicationModal);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, WindowColours::PleaseWaitBackground);
    setPalette(p);

    label_->setObjectName(QStringLiteral("lblWork"));
    bar_->setObjectName(QStringLiteral("prgWork"));
    bar_->setRange(0, 0);
    bar_->setTextVisible(false);
    bar_->installEventFilter(this);
    count_->setObjectName(QStringLiteral("lblCount"));
    cancelButton_->setObjectName(QStringLiteral("cmdCancel"));
    cancelButton_->setAutoDefault(false);
    connect(cancelButton_, &QPushButton::clicked, this, &frmReportProgress::cancelWork);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cancelButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    layout->addWidget(bar_);
    layout->addWidget(count_);
    layout->addLayout(buttons);
    setMinimumWidth(360);
    // Esc cancels; Return and Space on Cancel press it.
    EntryKeys::install(this, [this] { cancelWork(); });

    // Over the window that asked, which it leaves alone (no parent: that window's going cannot take it along).
    adjustSize();
    if (const QWidget* over = QApplication::activeWindow()) {
        QRect place(QPoint(), frameGeometry().size());
        place.moveCenter(over->frameGeometry().center());
        // Whole on the screen of that window, however near its edge the window sits.
        if (const QScreen* screen = over->screen()) {
            const QRect room = screen->availableGeometry();
            place.moveLeft(qBound(room.left(), place.left(), qMax(room.left(), room.right() - place.width() + 1)));
            place.moveTop(qBound(room.top(), place.top(), qMax(room.top(), room.bottom() - place.height() + 1)));
        }
        move(place.topLeft());
    }

    // The pointer over the window is the usual one, whatever busy pointer the caller set.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    cursorSet_ = true;
    show();
    raise();
    activateWindow();
    cancelButton_->setFocus();
}

frmReportProgress::~frmReportProgress()
{
    if (cursorSet_)
        QApplication::restoreOverrideCursor();
    hide();
    // The keyboard goes back where it was, not to whichever window the window system picks.
    if (asked_ && asked_->isVisible()) {
        asked_->window()->activateWindow();
        asked_->setFocus();
    }
}

void frmReportProgress::setProgress(int done, int total)
{
    done_ = done;
    total_ = total;
    paintSoon();
}

void frmReportProgress::setCount(const QString& text)
{
    countText_ = text;
    paintSoon();
}

void frmReportProgress::paintSoon()
{
    if (paintAsked_ || !paintDue())
        return;
    paintAsked_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Unless the bar's animation has had the window painted since.
            if (paintAsked_)
                paint();
        },
        Qt::QueuedConnection);
}

void frmReportProgress::paint()
{
    paintAsked_ = false;
    painted_.start();
    if (total_ <= 0) {
        bar_->setRange(0, 0);
        // The busy bar has moved on at its own pace meanwhile.
        bar_->update();
    } else {
        bar_->setRange(0, total_);
        bar_->setValue(qMin(done_, total_));
    }
    if (count_->text() != countText_)
        count_->setText(countText_);
}

bool frmReportProgress::eventFilter(QObject* watched, QEvent* event)
{
    // The busy bar's animation asks for a paint of the bar here, some sixty times a second: it
    // is painted with the rest of the window instead.
    if (watched == bar_ && event->type() == QEvent::StyleAnimationUpdate) {
        if (paintDue())
            paint();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmReportProgress::cancelWork()
{
    if (!cancelButton_->isEnabled())
        return;
    cancelButton_->setEnabled(false);
    label_->setText(QStringLiteral("Cancelling..."));
    cancel_();
}

void frmReportProgress::closeEvent(QCloseEvent* event)
{
    // The window goes with its work: closing it asks the work to stop.
    event->ignore();
    cancelWork();
}

void frmReportProgress::reject()
{
    cancelWork();
}
