#pragma once
// The appraisal and due list windows, registered in the window catalogue under their names.

void RegisterAppraisalWindows();
