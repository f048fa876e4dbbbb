#include "EmployeeWindows.h"

#include "EmployeeListData.h"
#include "frmEmployeeFile.h"
#include "frmProvAddress.h"
#include "platform/ui/WindowCatalogue.h"

void RegisterEmployeeWindows()
{
    // The record windows of the employee list form read their walks and headers through
    // the employee record.
    UseEmployeeRecordForListForms();

    WindowCatalogue::RegisterRegistryWindow<frmEmployeeFile>(QStringLiteral("frmEmployeeFile"),
                                                             [](bool) { frmEmployeeFile::Open(); })
        .property(QStringLiteral("ModeKey"), &frmEmployeeFile::Properties::ModeKey)
        .property(
            QStringLiteral("ViewMode"), [] { return QVariant::fromValue(frmEmployeeFile::ViewMode()); },
            [](const QVariant& v) { frmEmployeeFile::setViewMode(long(v.toLongLong())); });

    // Modal: the caller sets Empnum (kept as text), then shows it.
    WindowCatalogue::RegisterRegistryWindow<frmProvAddress>(QStringLiteral("frmProvAddress"),
                                                            [](bool) { frmProvAddress::Open(); })
        .property(QStringLiteral("Empnum"), &frmProvAddress::Properties::Empnum);
}
