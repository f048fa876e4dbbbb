#include "frmSplash.h"

#include "platform/ui/WindowColours.h"

#include <QEventLoop>
#include <QLinearGradient>
#include <QPainter>
#include <QTimer>

namespace {
int displayMilliseconds = 1000;
}

frmSplash::frmSplash(QWidget* parent) : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint), Timer1(new QTimer(this))
{
    setFixedSize(454, 205);   // 6810 x 3075 twips
    setAttribute(Qt::WA_DeleteOnClose, false);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, [this] {
        Timer1->stop();
        accept();
    });
}

// Not QDialog::exec: showing a splash window lets waiting events run, the display timer's
// among them when the showing takes longer than the display time, and a dialog closed
// before exec's own wait has begun would leave that wait running for ever.
void frmSplash::ShowModal()
{
    frmSplash splash;
    splash.setWindowModality(Qt::ApplicationModal);
    QEventLoop wait;
    connect(&splash, &QDialog::finished, &wait, &QEventLoop::quit);
    splash.show();
    if (splash.isVisible())
        wait.exec(QEventLoop::DialogExec);
}

void frmSplash::setDisplayMilliseconds(int ms)
{
    displayMilliseconds = ms;
}

void frmSplash::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Timer1->start(displayMilliseconds);
}

// The face: the program's name on the colours of the main window.
void frmSplash::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QLinearGradient face(0, 0, 0, height());
    face.setColorAt(0, WindowColours::MainAreaBackground);
    face.setColorAt(1, WindowColours::TitleStripBackground);
    p.fillRect(rect(), face);
    p.setPen(WindowColours::TitleStripText);
    QFont title = font();
    title.setPointSize(28);
    title.setBold(true);
    p.setFont(title);
    p.drawText(rect().adjusted(0, 0, 0, -40), Qt::AlignCenter, QStringLiteral("Kestrin"));
    QFont caption = font();
    caption.setPointSize(10);
    p.setFont(caption);
    p.drawText(rect().adjusted(0, 80, 0, 0), Qt::AlignCenter, QStringLiteral("Personnel"));
}
