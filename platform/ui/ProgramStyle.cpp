#include "ProgramStyle.h"

#include "ProgramIcon.h"
#include "FocusColours.h"
#include "TextFit.h"
#include "Twips.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>

namespace {

// An icon of the style's own, read from the style on its first use.
class StyleIconOnFirstUse final : public QIconEngine {
public:
    StyleIconOnFirstUse(const QStyle* style, QStyle::StandardPixmap which) : style_(style), which_(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    QIconEngine* clone() const override { return new StyleIconOnFirstUse(*this); }

private:
    const QIcon& icon()
    {
        if (!read_) {
            icon_ = style_ ? style_->standardIcon(which_) : QIcon();
            read_ = true;
        }
        return icon_;
    }

    QPointer<const QStyle> style_;
    QStyle::StandardPixmap which_;
    QIcon icon_;
    bool read_ = false;
};

} // namespace

void ProgramStyle::install()
{
    // The application owns its style and deletes it with itself or when another replaces it.
    static QPointer<QStyle> installed;
    if (!installed) {
        installed = new ProgramStyle;
        QApplication::setStyle(installed);
    }
    // Every window without an icon of its own takes the application's.
    QApplication::setWindowIcon(ProgramIcon());
    // Layouts drawn for a smaller font grow with the one in use.
    Twips::setFontScale(Twips::scaleForFont(QApplication::font()));
}

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    // The menu bar asks without an option; an asker with one gets the icon at once, for its
    // option's direction.
    if (icon == SP_ToolBarHorizontalExtensionButton && !option)
        return QIcon(new StyleIconOnFirstUse(baseStyle(), icon));
    // A window frame's menu button (inside the main window too) shows the program, not the toolkit.
    if (icon == SP_TitleBarMenuButton)
        return ProgramIcon();
    return QProxyStyle::standardIcon(icon, option, widget);
}

void ProgramStyle::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
    TextFit::attach(widget);
    FocusColours::attachControl(widget);
}
