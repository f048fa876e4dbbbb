#pragma once
// The window catalogue: every window the menu (or another window) opens is reached by its
// name, the way the menu has always reached its windows. Each subsystem folder registers its
// own windows in one small file (startup/StartupWindows.cpp, employee/EmployeeWindows.cpp,
// ...); the program calls those once at start. A caller never includes the window it opens,
// so no folder has to include one above it or beside it.
//
//   // timepay/TimePayWindows.cpp
//   WindowCatalogue::RegisterWindow<frmSalaryList>(QStringLiteral("frmSalaryList"), Opening::Modal)
//       .property(QStringLiteral("Empnum"), &frmSalaryList::Properties::Empnum);
//
//   // anywhere: a name nobody registered gives nullptr
//   if (MenuWindow* w = WindowCatalogue::Find(QStringLiteral("frmTraining"))) { ... }

#include "WindowRegistry.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <type_traits>

// The one default instance of a window, reached by its name. Its public properties
// (ModeKey, ViewMode, ReportCode, Mode, ...) keep their values across an unload.
class MenuWindow {
public:
    virtual ~MenuWindow() = default;
    // Visible = false; a window that is not loaded stays unloaded (its next Show loads it).
    virtual void Hide() = 0;
    virtual void Unload() = 0;
    virtual void Show(bool modal) = 0;
    virtual void SetCaption(const QString& caption) = 0;
    // An invalid value for a property the window does not have.
    virtual QVariant Property(const QString& name) const = 0;
    // Setting a property the window does not have changes nothing.
    virtual void SetProperty(const QString& name, const QVariant& value) = 0;
};

// A window described by small functions: how it is shown, hidden, unloaded and captioned,
// and its public properties as name -> getter / setter.
class CatalogueWindow final : public MenuWindow {
public:
    std::function<void(bool modal)> show = [](bool) {};
    std::function<void()> hide = [] {};
    std::function<void()> unload = [] {};
    std::function<void(const QString&)> caption = [](const QString&) {};

    // A property read and written through the two functions.
    CatalogueWindow& property(const QString& name, std::function<QVariant()> get,
                              std::function<void(const QVariant&)> set);

    void Hide() override { hide(); }
    void Unload() override { unload(); }
    // A database failure on the way (the window's first reads) is told, and the program goes on.
    void Show(bool modal) override;
    void SetCaption(const QString& text) override { caption(text); }
    QVariant Property(const QString& name) const override;
    void SetProperty(const QString& name, const QVariant& value) override;

private:
    QHash<QString, std::function<QVariant()>> getters_;
    QHash<QString, std::function<void(const QVariant&)>> setters_;
};

// A window kept by the window registry (Windows::Default<W>) whose public properties live in
// W::Properties: `property(name, &W::Properties::Member)` maps a name onto a member.
template <class W>
class RegistryWindow {
public:
    explicit RegistryWindow(CatalogueWindow& window) : window_(window) {}

    template <class T, class P>
    RegistryWindow& property(const QString& name, T P::*member)
    {
        static_assert(std::is_same_v<P, typename W::Properties>, "a member of the window's own Properties");
        window_.property(
            name, [member] { return QVariant::fromValue(Windows::PropertiesOf<W>().*member); },
            [member](const QVariant& v) { Windows::PropertiesOf<W>().*member = v.value<T>(); });
        return *this;
    }
    // A property reached through other functions (a static getter and setter of W, say).
    RegistryWindow& property(const QString& name, std::function<QVariant()> get, std::function<void(const QVariant&)> set)
    {
        window_.property(name, std::move(get), std::move(set));
        return *this;
    }
    CatalogueWindow& window() { return window_; }

private:
    CatalogueWindow& window_;
};

namespace WindowCatalogue {

// Registers the window under its name; a later registration of the same name replaces it.
void Register(const QString& name, std::unique_ptr<MenuWindow> window);
// The window registered under the name (letter case counts), or nullptr.
MenuWindow* Find(const QString& name);
// The names of every registered window, in alphabetical order.
QStringList Names();

// Opens a record list window afresh on one employee, as the employee file's record buttons and
// its Save All do: unloaded, ViewMode 0, ModeKey the employee number, shown. False when no
// window is registered under the name.
bool OpenForEmployee(const QString& name, const QString& empnum);

// How the catalogue opens a window: always through the window's own static Open(), which
// frames and places it (in the main window's area, over it, or on its own) and brings an open
// one forward where the window does that. A modal window's Open returns once the user closed
// it, and the catalogue then lets the closed window go (Windows::Forget); its properties stay
// for the caller to read.
enum class Opening { Modeless, Modal };

// Registers a window kept by the window registry, shown by `show`. Hide takes its frame off
// the screen and Unload closes it (its public properties stay); a window that is not loaded
// shows nothing either way, so Hide does not load one: the next Show loads it afresh.
template <class W>
RegistryWindow<W> RegisterRegistryWindow(const QString& name, std::function<void(bool modal)> show)
{
    auto w = std::make_unique<CatalogueWindow>();
    w->show = std::move(show);
    w->hide = [] {
        if (W* open = Windows::IfLoaded<W>())
            Windows::frameOf(open)->hide();
    };
    w->unload = [] { Windows::Unload<W>(); };
    CatalogueWindow& registered = *w;
    Register(name, std::move(w));
    return RegistryWindow<W>(registered);
}

// Registers a window that the catalogue opens through W::Open(), modal or not as `opening` says.
template <class W>
RegistryWindow<W> RegisterWindow(const QString& name, Opening opening)
{
    return RegisterRegistryWindow<W>(name, [opening](bool) {
        W::Open();
        if (opening == Opening::Modal)
            Windows::Forget<W>();
    });
}

} // namespace WindowCatalogue
