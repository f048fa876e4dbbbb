#pragma once
// The sample's positions: code, title, level, the salary grade its holders are paid at, and
// how many plantilla items it keeps. The employees, the position set-up and the plantilla all
// read this one table, so an employee's grade is always the grade of the position held.

#include <QList>
#include <QString>

struct SamplePosition {
    const char* code;
    const char* title;
    int level;
    int grade;
    int items;
};

// In the plantilla's order: the position at k holds items k * 10 + 1 onwards.
inline const QList<SamplePosition> SamplePositions = {
    {"ADMIN", "ADMINISTRATIVE OFFICER", 4, 18, 2}, {"PHYS", "PHYSICIAN", 5, 24, 3},
    {"NURSE2", "NURSE II", 3, 15, 3},             {"NURSE1", "NURSE I", 2, 11, 4},
    {"MEDTECH", "MEDICAL TECHNOLOGIST", 2, 11, 3}, {"PHARM", "PHARMACIST", 2, 11, 2},
    {"RADTECH", "RADIOLOGIC TECHNOLOGIST", 2, 11, 2}, {"CLERK", "CLERK", 1, 4, 3},
    {"AIDE", "NURSING AIDE", 1, 4, 3},            {"UTIL", "UTILITY WORKER", 1, 1, 2}};
