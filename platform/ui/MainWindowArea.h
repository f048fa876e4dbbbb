#pragma once
// The main window and its window area, for windows that open inside it or over it. The
// main window lives in a folder above every window it holds, so it announces itself here
// when it is made (and withdraws when it goes); until then both are null and a window
// opens on its own.

class QMdiArea;
class QWidget;

namespace MainWindowArea {

void Set(QWidget* mainWindow, QMdiArea* area);
// The main window, or nullptr.
QWidget* Window();
// Its multiple-document area, or nullptr.
QMdiArea* Area();

} // namespace MainWindowArea
