#include "TabStrip.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace {

// The pages' tab control. A tab control lays itself out again and repaints itself whole on
// every layout request, and a page asks for one whenever a label on it takes a new text. With
// its bar hidden nothing of its own layout depends on its pages (the stack fills its frame),
// so such a request only tells the strip's layout that the pages' size hints may have changed,
// and the page repaints just the labels and boxes whose text changed.
class PageStack final : public QTabWidget {
public:
    using QTabWidget::QTabWidget;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest && tabBar()->isHidden()) {
            updateGeometry();
            return true;
        }
        return QTabWidget::event(event);
    }
};

} // namespace

TabStrip::TabStrip(int tabsPerRow, QWidget* parent)
    : QWidget(parent), tabsPerRow_(tabsPerRow), pages_(new PageStack(this)), group_(new QButtonGroup(this))
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    rows_ = new QVBoxLayout;
    rows_->setSpacing(0);
    outer->addLayout(rows_);
    pages_->tabBar()->hide();
    // The pages' own control is no stop of the Tab order: its bar is hidden, so Tab would stop
    // on it and go nowhere (the employee file's Section box kept the focus on Tab).
    pages_->setFocusPolicy(Qt::NoFocus);
    pages_->tabBar()->setFocusPolicy(Qt::NoFocus);
    outer->addWidget(pages_, 1);
    group_->setExclusive(true);
    connect(group_, &QButtonGroup::idClicked, this, &TabStrip::setCurrentIndex);
    // A page brought forward from outside (a focus move) lights its tab and tells it.
    connect(pages_, &QTabWidget::currentChanged, this, [this](int index) {
        if (QAbstractButton* tab = group_->button(index))
            tab->setChecked(true);
        emit currentChanged(index);
    });
}

int TabStrip::addPage(QWidget* page, const QString& caption)
{
    const int index = pages_->addTab(page, caption);
    if (index % tabsPerRow_ == 0) {
        auto* row = new QHBoxLayout;
        row->setSpacing(0);
        rows_->addLayout(row);
    }
    auto* tab = new QToolButton(this);
    tab->setText(caption);
    tab->setCheckable(true);
    tab->setAutoRaise(false);
    tab->setFocusPolicy(Qt::NoFocus);
    tab->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    tab->setObjectName(QStringLiteral("tab(%1)").arg(index));
    group_->addButton(tab, index);
    static_cast<QHBoxLayout*>(rows_->itemAt(rows_->count() - 1)->layout())->addWidget(tab);
    if (index == 0)
        tab->setChecked(true);
    return index;
}

int TabStrip::count() const
{
    return pages_->count();
}

int TabStrip::currentIndex() const
{
    return pages_->currentIndex();
}

void TabStrip::setCurrentIndex(int index)
{
    if (index < 0 || index >= count())
        return;
    group_->button(index)->setChecked(true);
    pages_->setCurrentIndex(index);
}

QWidget* TabStrip::page(int index) const
{
    return pages_->widget(index);
}

QToolButton* TabStrip::tabButton(int index) const
{
    return static_cast<QToolButton*>(group_->button(index));
}

void TabStrip::setTabEnabled(int index, bool enabled)
{
    if (QAbstractButton* tab = group_->button(index))
        tab->setEnabled(enabled);
    // A withheld page's controls are off too, so no key reaches them.
    if (QWidget* p = page(index))
        p->setEnabled(enabled);
}

bool TabStrip::isTabEnabled(int index) const
{
    QAbstractButton* tab = group_->button(index);
    return tab && tab->isEnabled();
}
