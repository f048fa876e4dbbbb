#include "DragTitleLabel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QToolButton>

DragTitleLabel::DragTitleLabel(const QString& text, QWidget* window, QWidget* parent)
    : QLabel(text, parent), window_(window)
{
}

void DragTitleLabel::mousePressEvent(QMouseEvent* mouse)
{
    if (mouse->button() == Qt::LeftButton)
        offset_ = mouse->globalPosition().toPoint() - window_->frameGeometry().topLeft();
    QLabel::mousePressEvent(mouse);
}

void DragTitleLabel::mouseMoveEvent(QMouseEvent* mouse)
{
    if (mouse->buttons() & Qt::LeftButton)
        window_->move(mouse->globalPosition().toPoint() - offset_);
    QLabel::mouseMoveEvent(mouse);
}

DragTitleStrip MakeDragTitleStrip(const QString& text, QWidget* window, QWidget* parent)
{
    DragTitleStrip s;
    s.strip = new QWidget(parent);
    auto* layout = new QGridLayout(s.strip);
    layout->setContentsMargins(0, 0, 0, 0);
    const QFont titleFont(QStringLiteral("Arial Black"), 12);
    auto* shadow = new QLabel(text, s.strip);
    shadow->setObjectName(QStringLiteral("lblTitle(1)"));
    shadow->setFont(titleFont);
    shadow->setAlignment(Qt::AlignCenter);
    shadow->setStyleSheet(QStringLiteral("color: lightgrey; padding-left: 2px; padding-top: 2px;"));
    s.title = new DragTitleLabel(text, window, s.strip);
    s.title->setObjectName(QStringLiteral("lblTitle(0)"));
    s.title->setFont(titleFont);
    s.title->setAlignment(Qt::AlignCenter);
    s.title->setAttribute(Qt::WA_TranslucentBackground);
    s.help = new QToolButton(s.strip);
    s.help->setObjectName(QStringLiteral("sbtHelp"));
    s.help->setText(QStringLiteral("?"));
    s.help->setToolTip(QStringLiteral("Help"));
    s.close = new QToolButton(s.strip);
    s.close->setObjectName(QStringLiteral("sbtClose"));
    s.close->setText(QStringLiteral("X"));
    s.close->setToolTip(QStringLiteral("Exit (Esc)"));
    layout->addWidget(shadow, 0, 0);
    layout->addWidget(s.title, 0, 0);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(s.help);
    buttons->addWidget(s.close);
    layout->addLayout(buttons, 0, 0);
    return s;
}
