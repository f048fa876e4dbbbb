#pragma once
// The program's own icon: the main window's and that of every window inside it (their title
// bars would otherwise show the toolkit's logo). Painted at the size asked for, when asked,
// so it costs the start of the program nothing and reads no image file.

#include <QIcon>

QIcon ProgramIcon();
