#pragma once
// The names the sample gives its people: surnames, and first names by gender, so that a
// woman's first name is a woman's (the employee's, a spouse's, a parent's, a daughter's).

#include <QStringList>

namespace SampleNames {

inline const QStringList LastNames = {
    "Santos", "Reyes", "Cruz", "Bautista", "Ocampo", "Garcia", "Mendoza", "Torres", "Tomas", "Andrada",
    "Castillo", "Flores", "Villanueva", "Ramos", "Castro", "Rivera", "Aquino", "Navarro", "Salazar", "Mercado",
    "Dela Cruz", "De Leon", "Gonzales", "Lim", "Tan", "Del Rosario", "Pascual", "Domingo", "O'Neil", "Peña"};
inline const QStringList FemaleFirstNames = {
    "Maria", "Ana", "Angelica", "Kristine", "Jennifer", "Rowena", "Liza", "Maricel", "Grace", "Rosalinda",
    "Cristina", "Lourdes", "Divina", "Teresita", "Aileen"};
inline const QStringList MaleFirstNames = {
    "Jose", "Juan", "Mark", "John Paul", "Michael", "Carlo", "Ramon", "Paolo", "Antonio", "Noel",
    "Jerome", "Arnel", "Ñino", "Eduardo", "Rommel"};

// The first names of a gender code ("F" or "M", as the gender list has them).
inline const QStringList& FirstNamesOf(const QString& genderCode)
{
    return genderCode == QLatin1String("F") ? FemaleFirstNames : MaleFirstNames;
}

} // namespace SampleNames
