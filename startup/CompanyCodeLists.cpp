/*
 * Maps each code list kind to its list in the lookup component and answers descriptions and picks
 * through that list. A missing lookup component, or a kind the switch does not name, counts as no
 * list.
 */
#include "CompanyCodeLists.h"

#include "modPersonnel.h"
#include "platform/lookup/clsTabulon.h"

namespace {

LookupList* listOf(CodeListKind kind)
{
    if (!objTabulon)
        return nullptr;
    switch (kind) {
    case CodeListKind::Bank:
        return &objTabulon->objbank();
    case CodeListKind::PayCycle:
        return &objTabulon->objPayCycle();
    case CodeListKind::ZIPCode:
        return &objTabulon->objZIPCode();
    }
    return nullptr;
}

} // namespace

QString CodeDescription(CodeListKind kind, const QString& code)
{
    LookupList* list = listOf(kind);
    return list ? list->GetItem(code) : QStringLiteral("UNKNOWN");
}

bool PickCode(CodeListKind kind, QString& code)
{
    LookupList* list = listOf(kind);
    // With no list, or a list the user closes without picking, the result is false and the
    // caller's code is left unchanged.
    if (!list || !list->ShowList(QString(), true))
        return false;
    code = list->Code();
    return true;
}
