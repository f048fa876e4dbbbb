#pragma once
// The attendance, allowance and overtime windows: their list-form rows, registered by name
// (their windows come later; the menu says "Not yet available." until then).

void RegisterTimePayWindows();
