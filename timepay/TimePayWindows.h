#pragma once
// The attendance, allowance and overtime windows: the attendance window and its salary
// history picker by name, and the list-form rows of the others (their windows come later; the
// menu says "Not yet available." until then).

void RegisterTimePayWindows();
