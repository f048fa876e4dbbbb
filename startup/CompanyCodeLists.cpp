#include "CompanyCodeLists.h"

QString CodeDescription(CodeListKind, const QString&)
{
    return QStringLiteral("UNKNOWN");
}

bool PickCode(CodeListKind, QString&)
{
    return false;
}
