#pragma once
// The sample's time, pay, position and appraisal records, so that every such window and its
// reports show rows: salary history, allowances, overtime, absences, departmental rates, custom
// calendar status, advance leaves, notices of step increment, appointments and appraisals per
// employee; positions with their levels, item counts and plantilla items (held by the first
// employees), the appraisal's technical skills, the overtime and allowance codes, and the
// payroll switches that show those windows. Written through the program's own procedures; the
// same employee number always gives the same rows.

#include "SamplePay.h"

#include "database/Currency.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class Database;

struct SampleWorker {
    QString empnum;
    int number = 0;          // the employee's place in the sample, from 1
    QString name;            // "LASTNAME, FIRSTNAME M."
    QString department;
    QString departmentName;
    QString positionCode;
    QString positionTitle;
    QString company;
    int grade = 0;
    QList<SampleStep> career;   // the steps since hired, the last one the rate on the 201 file
    Currency monthRate;      // as on the 201 file
    QDate hired;
    bool resigned = false;
    bool casual = false;
};

// The codes, skills, positions' levels and item counts, and the switches (a switch the site set
// keeps its value; codes and skills on file are kept).
void WriteSampleTimePaySetup(Database& db);

// The worker's own records, by the companies' pay rules.
void WriteSampleTimePay(Database& db, const SampleWorker& worker, const SamplePayRules& rules, quint32 seed);

// Plantilla items for the sample positions, the first item of each left vacant and the others
// held by the first of the holders given for that position, at the holder's grade and step;
// after the employees are written. Item 1, whose holder would sign the notices of step
// increment, stays vacant: the company profile's administrator signs them, as the reports.
void WriteSamplePlantilla(Database& db, const QList<SampleWorker>& holders);

// How many of a position's first employees the plantilla seats (its items but one).
int SamplePlantillaSeats(const QString& positionCode);

// One stored row of an appraisal, as the appraisal window's save writes it: the row type, the
// employee and the review period, the identifying texts (name, position, unit, manager's name
// and title, department, basic purpose, evaluator, rater), then the row's own values from value
// `first` (14 to 33; value 25, the potential's rate, a number). A save writes its rows in the
// order of their types, and a load reads the rows of the last such run.
struct SampleAppraisal {
    QString empnum;
    QDate start, end;
    QStringList identifying;   // the nine texts, in that order
};
void WriteSampleAppraisalRow(Database& db, const SampleAppraisal& appraisal, const QString& type, int first,
                             const QStringList& own);
