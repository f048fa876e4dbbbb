#pragma once
// The definitions read so far, by file. A report is opened more than once while the clerk works
// (the parameters window makes its reading ready as it opens, Print/View opens it again, and the
// same report is often printed again with other values): reading and checking its file, the
// definition it follows and the shared file each time would cost more than a small report's
// whole first page. A definition is read again as soon as any of its files, or their folder,
// has changed.

#include "ReportDefinition.h"

namespace ReportDefinitionCache {

// ReportDefinition::load, or the copy kept from the last load of the same unchanged files.
// Raises ReportError as load does; a file that fails is not kept.
ReportDefinition load(const QString& path);

} // namespace ReportDefinitionCache
