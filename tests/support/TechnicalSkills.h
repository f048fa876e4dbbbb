#pragma once
// A technical skills list for the appraisal tests: `count` skills of the list `code`, numbered
// from 1 and named "SKILL code-n".

#include "database/Database.h"

#include <QString>

inline void addTechnicalSkills(Database& db, const QString& code, int count)
{
    for (int n = 1; n <= count; ++n)
        db.query(QStringLiteral("test"),
                 QStringLiteral("INSERT INTO tbTechSkill (Code, Num, Skill, Description) VALUES (:Code, :Num, :Skill, '')"),
                 {{QStringLiteral("Code"), code}, {QStringLiteral("Num"), n},
                  {QStringLiteral("Skill"), QStringLiteral("SKILL %1-%2").arg(code).arg(n)}});
}
