#pragma once
// The employee history windows (medical records, trainings, examinations, service records,
// ...), registered in the window catalogue under their names.

void RegisterHistoryWindows();
