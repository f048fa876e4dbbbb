#include "frmMainMDIPersonnel.h"

#include <QDateTime>
#include <QLabel>
#include <QMdiArea>
#include <QStatusBar>
#include <QTimer>

frmMainMDIPersonnel::frmMainMDIPersonnel(QWidget* parent)
    : QMainWindow(parent), mdi_(new QMdiArea(this)), panelText_(new QLabel(this)), panelTime_(new QLabel(this)),
      panelDate_(new QLabel(this)), clock_(new QTimer(this))
{
    setWindowTitle(QStringLiteral("Orvane - Kestrin"));
    mdi_->setBackground(QColor(27, 80, 143));
    setCentralWidget(mdi_);

    // Time and date panels are 1440 twips (96 px) wide; the text panel takes the rest.
    panelTime_->setFixedWidth(96);
    panelDate_->setFixedWidth(96);
    panelTime_->setAlignment(Qt::AlignCenter);
    panelDate_->setAlignment(Qt::AlignCenter);
    statusBar()->addWidget(panelText_, 1);
    statusBar()->addPermanentWidget(panelTime_);
    statusBar()->addPermanentWidget(panelDate_);
    connect(clock_, &QTimer::timeout, this, &frmMainMDIPersonnel::refreshClock);
    clock_->start(1000);
    refreshClock();
    resize(881, 559);   // 13215 x 8385 twips
}

void frmMainMDIPersonnel::setStatusText(const QString& text)
{
    panelText_->setText(text);
}

QString frmMainMDIPersonnel::statusText() const
{
    return panelText_->text();
}

void frmMainMDIPersonnel::refreshClock()
{
    const QDateTime now = QDateTime::currentDateTime();
    panelTime_->setText(now.time().toString(QStringLiteral("h:mm AP")));
    panelDate_->setText(now.date().toString(QStringLiteral("M/d/yyyy")));
}
