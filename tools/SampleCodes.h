#pragma once
// A sample code with its description, and how the sample adds codes to a list: through the
// lookup component, keeping any code or description the list holds already (a list someone has
// filled keeps its own).

#include "platform/lookup/LookupList.h"

#include <QList>
#include <QString>

struct SampleCode {
    const char* code;
    const char* description;
};

inline void AddSampleCodes(LookupList& list, const QList<SampleCode>& codes)
{
    for (const SampleCode& c : codes) {
        const QString code = QLatin1String(c.code);
        const QString description = QLatin1String(c.description);
        if (list.GetItem(code) == QLatin1String("UNKNOWN") && list.GetItem(description, 2) == QLatin1String("UNKNOWN"))
            list.addItem(code, description);
    }
}
