#pragma once
// A call to the database: a procedure (or named query) name with typed values in order.
//
// Execution binds every value as a parameter of the procedure's prepared SQL; the
// values never become part of any SQL text. text() renders the call the way the
// system has always written it ("sp_Name 'text',0.00,NULL"), for logs and tests only.

#include "Currency.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QVariant>
#include <QVector>

class SqlValue {
public:
    enum class Kind { Text, Date, Amount, Number, Flag, Null, Bytes };

    static SqlValue text(const QString& v) { return SqlValue(Kind::Text, v); }
    // A null or invalid date becomes NULL.
    static SqlValue date(const QDate& v) { return v.isValid() ? SqlValue(Kind::Date, v) : null(); }
    // A date box that may be empty: an empty date is written '' in the text and binds as NULL.
    static SqlValue dateOrEmpty(const QDate& v) { return SqlValue(Kind::Date, v.isValid() ? v : QDate()); }
    static SqlValue amount(Currency v) { return SqlValue(Kind::Amount, QVariant::fromValue(v)); }
    static SqlValue number(qint64 v) { return SqlValue(Kind::Number, v); }
    static SqlValue number(double v) { return SqlValue(Kind::Number, v); }
    static SqlValue flag(bool v) { return SqlValue(Kind::Flag, v); }
    static SqlValue null() { return SqlValue(Kind::Null, QVariant()); }
    // Raw bytes (a photograph); the text shows only their count.
    static SqlValue bytes(const QByteArray& v) { return SqlValue(Kind::Bytes, v); }

    Kind kind() const { return kind_; }
    const QVariant& value() const { return value_; }
    QString asText() const { return value_.toString(); }
    QDate asDate() const { return value_.toDate(); }
    Currency asAmount() const { return value_.value<Currency>(); }

    // The value as the traditional statement text writes it.
    QString rendered() const;

private:
    SqlValue(Kind k, QVariant v) : kind_(k), value_(std::move(v)) {}
    Kind kind_;
    QVariant value_;
};

class Statement {
public:
    explicit Statement(QString procedure) : procedure_(std::move(procedure)) {}

    Statement& text(const QString& v) { values_.push_back(SqlValue::text(v)); return *this; }
    Statement& date(const QDate& v) { values_.push_back(SqlValue::date(v)); return *this; }
    Statement& dateOrEmpty(const QDate& v) { values_.push_back(SqlValue::dateOrEmpty(v)); return *this; }
    Statement& amount(Currency v) { values_.push_back(SqlValue::amount(v)); return *this; }
    Statement& number(qint64 v) { values_.push_back(SqlValue::number(v)); return *this; }
    Statement& number(int v) { return number(qint64(v)); }
    Statement& number(double v) { values_.push_back(SqlValue::number(v)); return *this; }
    Statement& flag(bool v) { values_.push_back(SqlValue::flag(v)); return *this; }
    Statement& null() { values_.push_back(SqlValue::null()); return *this; }
    Statement& bytes(const QByteArray& v) { values_.push_back(SqlValue::bytes(v)); return *this; }
    Statement& value(const SqlValue& v) { values_.push_back(v); return *this; }
    // Puts another value in the place of value `index` (0-based), which must exist.
    Statement& replaceValue(qsizetype index, const SqlValue& v) { values_[index] = v; return *this; }

    // How text() joins the values: "," (the default) or ", ", as each caller has always written it.
    Statement& separatedBy(const QString& separator) { separator_ = separator; return *this; }
    // A blank after the name even when no value follows ("sp_GetCompanyProfile ").
    Statement& withTrailingBlank() { trailingBlank_ = true; return *this; }
    // A separator of its own before the next value only (one call has always written ", " in one place).
    Statement& separatorBeforeNext(const QString& separator) { ownSeparators_.insert(values_.size(), separator); return *this; }
    // Text written before the name and after the last value (" sp_X 'a' ").
    Statement& framedBy(const QString& before, const QString& after) { before_ = before; after_ = after; return *this; }

    const QString& procedure() const { return procedure_; }
    const QVector<SqlValue>& values() const { return values_; }

    QString text() const;

private:
    QString procedure_;
    QVector<SqlValue> values_;
    QString separator_ = QStringLiteral(",");
    QHash<int, QString> ownSeparators_;   // by the index of the value they precede
    QString before_;
    QString after_;
    bool trailingBlank_ = false;
};
