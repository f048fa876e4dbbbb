#pragma once
// What the stored appraisal rows carry besides their own columns (the review period and the
// identifying values), for the appraisal tests: one text per distinct set, its values joined
// by "|".

#include "database/Database.h"

#include <QStringList>

inline QStringList storedAppraisalSharedValues(Database& db)
{
    const Recordset rs = db.query(QStringLiteral("test"),
                                  QStringLiteral("SELECT DISTINCT PeriodStart, PeriodEnd, EmployeeName, AppraisalPosition, "
                                                 "AppraisalUnit, ManagerName, ManagerTitle, AppraisalDepartment, "
                                                 "BasicPurpose, Rater FROM tbStaffAppraisal"));
    QStringList rows;
    for (int r = 0; r < rs.rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < rs.columnCount(); ++c)
            row << rs.text(r, c);
        rows << row.join(QLatin1Char('|'));
    }
    return rows;
}
