#pragma once
// The master report picker's logic: the report fields of five categories, one of which the
// user ticks, and the order of the list. One field is ticked at any time, across all five
// lists, so every list draws the same choice: at first the row the fields mark as ticked
// (else the first field of all), then the row the user ticked last, whatever its list (a
// list with a single field included). Print/View hands on the ticked field's value.

#include <QString>
#include <QVector>
#include <array>

class Database;

struct ReportField {
    QString label;      // as the user reads it
    QString value;      // what the report receives
    bool preTicked = false;
};

class clsMasterReport {
public:
    static constexpr int CategoryCount = 5;
    static constexpr int ReportCodeAlphabetical = 145;
    static constexpr int ReportCodeByDepartment = 146;

    // Reads the five categories ("1" to "5"). Raises DatabaseError.
    void Load(Database& db);
    // For tests and callers that have the fields at hand.
    void SetFields(int category, QVector<ReportField> fields);

    const QVector<ReportField>& Fields(int category) const { return fields_[std::size_t(category)]; }
    // Ticks a row (0-based) of a list; a row outside the list changes nothing.
    void Tick(int category, int row);
    bool IsTicked(int category, int row) const { return category == tickedCategory_ && row == tickedRow_; }
    bool HasSelection() const { return tickedCategory_ >= 0; }
    // The ticked field's value; empty when no list has a field.
    QString SelectedValue() const;

    static int ReportCode(bool alphabetical) { return alphabetical ? ReportCodeAlphabetical : ReportCodeByDepartment; }

private:
    void startSelection();

    std::array<QVector<ReportField>, CategoryCount> fields_;
    int tickedCategory_ = -1;
    int tickedRow_ = -1;
};
