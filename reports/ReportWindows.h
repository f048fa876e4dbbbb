#pragma once
// The report windows, registered in the window catalogue under their names.

void RegisterReportWindows();
