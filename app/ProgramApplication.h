#pragma once
// The program's application object. The shared shapes tell a database failure of a clerk's
// key, click or opening of a window where it happens (DatabaseGuard); as a last resort, one
// that an event handler still lets out is told here the same way, in the clerk's words, and
// the program goes on with every window as it was, instead of ending with their typed work.

#include <QApplication>

class ProgramApplication final : public QApplication {
public:
    ProgramApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
