#pragma once
// Whether a laid-out report page prints every text whole: each item's text fits the width
// the layout gives it (the painter cuts a longer one with "..."), and no two items put ink on
// the same place (a total's label under a figure, a header's centre over its left cell).
// Measured in points, a dot to the point, as the layout measures its labels. Each problem is
// one line naming the text and what is wrong.

#include <QStringList>

struct ReportPage;

QStringList ReportPageProblems(const ReportPage& page);
