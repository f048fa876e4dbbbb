#pragma once
// The position and step increment windows, registered in the window catalogue under their names.

void RegisterPositionWindows();
