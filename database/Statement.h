#pragma once
// A call to the database: a procedure (or named query) name with typed values in order.
//
// Execution binds every value as a parameter of the procedure's prepared SQL; the
// values never become part of any SQL text. text() renders the call the way the
// system has always written it ("sp_Name 'text',0.00,NULL"), for logs and tests only.

#include "Currency.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVector>

class SqlValue {
public:
    enum class Kind { Text, Date, Amount, Number, Flag, Null };

    static SqlValue text(const QString& v) { return SqlValue(Kind::Text, v); }
    // A null or invalid date becomes NULL.
    static SqlValue date(const QDate& v) { return v.isValid() ? SqlValue(Kind::Date, v) : null(); }
    static SqlValue amount(Currency v) { return SqlValue(Kind::Amount, QVariant::fromValue(v)); }
    static SqlValue number(qint64 v) { return SqlValue(Kind::Number, v); }
    static SqlValue number(double v) { return SqlValue(Kind::Number, v); }
    static SqlValue flag(bool v) { return SqlValue(Kind::Flag, v); }
    static SqlValue null() { return SqlValue(Kind::Null, QVariant()); }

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
    Statement& amount(Currency v) { values_.push_back(SqlValue::amount(v)); return *this; }
    Statement& number(qint64 v) { values_.push_back(SqlValue::number(v)); return *this; }
    Statement& number(int v) { return number(qint64(v)); }
    Statement& number(double v) { values_.push_back(SqlValue::number(v)); return *this; }
    Statement& flag(bool v) { values_.push_back(SqlValue::flag(v)); return *this; }
    Statement& null() { values_.push_back(SqlValue::null()); return *this; }
    Statement& value(const SqlValue& v) { values_.push_back(v); return *this; }

    // How text() joins the values: "," (the default) or ", ", as each caller has always written it.
    Statement& separatedBy(const QString& separator) { separator_ = separator; return *this; }
    // A blank after the name even when no value follows ("sp_GetCompanyProfile ").
    Statement& withTrailingBlank() { trailingBlank_ = true; return *this; }

    const QString& procedure() const { return procedure_; }
    const QVector<SqlValue>& values() const { return values_; }

    QString text() const;

private:
    QString procedure_;
    QVector<SqlValue> values_;
    QString separator_ = QStringLiteral(",");
    bool trailingBlank_ = false;
};
