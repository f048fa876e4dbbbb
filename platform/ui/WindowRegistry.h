#pragma once
// Default window instances. Every window class W has at most one loaded default instance,
// created (loaded) when it is first touched and gone when it is unloaded, however that
// happens (Unload, its close box, its frame in the main window closing). Its public
// properties outlive the instance: W declares them in a nested `struct Properties` and
// keeps them in PropertiesOf<W>(), so callers can set them before a window loads and read
// them after it has unloaded itself.
//
//   class frmTraining : public QWidget {
//   public:
//       struct Properties { QString ModeKey; int ViewMode = 0; };
//       static QString ModeKey() { return Windows::PropertiesOf<frmTraining>().ModeKey; }
//       static void setModeKey(const QString& v) { Windows::PropertiesOf<frmTraining>().ModeKey = v; }
//       ...
//   };
//   Windows::Unload<frmTraining>();          // the next touch loads a fresh window...
//   frmTraining::setModeKey(code);           // ...which reads the new values in its constructor
//   Windows::Default<frmTraining>().show();
//
// A window's unload step belongs in its closeEvent (which may refuse) or its destructor.

#include <QPointer>

// Only the window classes themselves need the widget headers; the registry works on them
// through templates, so a file that reaches windows by name needs no widget header.
class QWidget;

namespace Windows {

// What the user sees as the window: its frame in the main window when it has one, else itself.
QWidget* frameOf(QWidget* window);
// Closes the window the way a user would (its frame included). False when it refused.
bool closeWindow(QWidget* window);
// Brings the window (its frame in the main window, when it has one) to the front and activates it.
void bringForward(QWidget* window);

namespace detail {
template <class W>
QPointer<W>& slot()
{
    static QPointer<W> instance;
    return instance;
}
// Closes the window (its frame when it is a child window of the main window) and, when
// the close was not refused, deletes it once control is back in the event loop.
bool unloadWidget(QWidget* window);
} // namespace detail

// The loaded default instance, or nullptr.
template <class W>
W* IfLoaded()
{
    return detail::slot<W>().data();
}

template <class W>
bool IsLoaded()
{
    return IfLoaded<W>() != nullptr;
}

// The default instance, loaded (constructed, hidden) when none is loaded.
template <class W>
W& Default()
{
    QPointer<W>& instance = detail::slot<W>();
    if (!instance)
        instance = new W();
    return *instance;
}

// Unloads the default instance. Returns false when the window refused to close (it stays
// loaded); true when it is gone or was not loaded. The next Default<W>() loads a new one.
template <class W>
bool Unload()
{
    QPointer<W>& instance = detail::slot<W>();
    if (!instance)
        return true;
    if (!detail::unloadWidget(instance))
        return false;
    instance = nullptr;
    return true;
}

// Lets go of the default instance of a window that has closed already (a modal dialog whose
// exec returned) without closing it again: it is deleted once control is back in the event
// loop, and the next Default<W>() loads a new one.
template <class W>
void Forget()
{
    QPointer<W>& instance = detail::slot<W>();
    if (instance)
        instance->deleteLater();
    instance = nullptr;
}

// The default instance when it is on screen; otherwise a freshly loaded one (a loaded
// instance that is not on screen is on its way out and is unloaded first), which is
// unloaded however it closes. `fresh`, when given, says which of the two it is.
template <class W>
W& ShownOrFresh(bool* fresh = nullptr)
{
    W* open = IfLoaded<W>();
    const bool load = !(open && open->isVisible());
    if (fresh)
        *fresh = load;
    if (!load)
        return *open;
    Unload<W>();
    W& window = Default<W>();
    window.setAttribute(Qt::WA_DeleteOnClose);
    return window;
}

// The window class's public property values; they live as long as the program.
template <class W>
typename W::Properties& PropertiesOf()
{
    static typename W::Properties properties;
    return properties;
}

} // namespace Windows
