/*
 * Implements the catalogue's window objects and the name-keyed store behind Register, Find and
 * Names. A CatalogueWindow keeps one getter and one setter per property name, and the catalogue
 * owns every registered window in a single map.
 */
#include "WindowCatalogue.h"

#include "DatabaseGuard.h"

#include <map>

CatalogueWindow& CatalogueWindow::property(const QString& name, std::function<QVariant()> get,
                                           std::function<void(const QVariant&)> set)
{
    getters_.insert(name, std::move(get));
    setters_.insert(name, std::move(set));
    return *this;
}

void CatalogueWindow::Show(bool modal)
{
    DatabaseGuard::run([&] { show(modal); }, QStringLiteral("The window could not be opened"));
}

QVariant CatalogueWindow::Property(const QString& name) const
{
    const auto it = getters_.constFind(name);
    return it == getters_.constEnd() ? QVariant() : it.value()();
}

void CatalogueWindow::SetProperty(const QString& name, const QVariant& value)
{
    if (const auto it = setters_.constFind(name); it != setters_.constEnd())
        it.value()(value);
}

namespace {

// A function-local static, so registrations run from other files' start-up code always find the
// map built.
std::map<QString, std::unique_ptr<MenuWindow>>& catalogue()
{
    static std::map<QString, std::unique_ptr<MenuWindow>> windows;
    return windows;
}

} // namespace

namespace WindowCatalogue {

void Register(const QString& name, std::unique_ptr<MenuWindow> window)
{
    // Assigning over an existing name destroys the window registered under it before.
    catalogue()[name] = std::move(window);
}

MenuWindow* Find(const QString& name)
{
    const auto it = catalogue().find(name);
    return it == catalogue().end() ? nullptr : it->second.get();
}

QStringList Names()
{
    QStringList names;
    // std::map iterates in key order, which is what makes Names come out sorted.
    for (const auto& [name, window] : catalogue())
        names << name;
    return names;
}

bool OpenForEmployee(const QString& name, const QString& empnum)
{
    MenuWindow* window = Find(name);
    if (!window)
        return false;
    // Unloading comes first, so the properties set next are the ones the freshly loaded window
    // reads when Show loads it.
    window->Unload();
    window->SetProperty(QStringLiteral("ViewMode"), 0);
    window->SetProperty(QStringLiteral("ModeKey"), empnum);
    window->Show(false);
    return true;
}

} // namespace WindowCatalogue
