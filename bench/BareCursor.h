#pragma once
// The bare side's lazy read of a query, as a plain Qt program would read it: on SQLite a
// forward-only query stepping through the result; on PostgreSQL a server-side cursor declared
// in a transaction and fetched in batches (a forward-only query there takes the whole result
// before its first row). The query's ":Name" placeholders take the values of those names.

#include "database/ReadOnlyCursor.h"
#include "database/ReadOnlySql.h"

#include <QDate>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

#include <libpq-fe.h>

#include <memory>
#include <vector>

class BareCursor {
public:
    // The batches the report's own cursor fetches: a page's worth first, then larger ones.
    static constexpr int FirstBatchRows = ReadOnlyCursor::FirstBatchRows;
    static constexpr int BatchRows = ReadOnlyCursor::BatchRows;

    BareCursor(const QSqlDatabase& db, const QString& sql, const QHash<QString, QVariant>& valuesByName)
        : BareCursor(db, QStringList{sql}, valuesByName)
    {
    }

    // Several statements read one after another, as a report written so reads them: the next
    // one runs when the one before it has ended (on PostgreSQL its cursor and transaction closed).
    // None: no row.
    BareCursor(const QSqlDatabase& db, const QStringList& statements, const QHash<QString, QVariant>& valuesByName)
        : query_(db), db_(db), statements_(statements), values_(valuesByName)
    {
        query_.setForwardOnly(true);
        if (!statements_.isEmpty())
            start(statements_.first());
    }

    ~BareCursor() { close(); }

    bool next()
    {
        while (true) {
            if (query_.next()) {
                ++inBatch_;
                return true;
            }
            if (pg_ && inBatch_ >= asked_) {
                fetch(BatchRows);
                continue;
            }
            if (++running_ >= statements_.size())
                return false;
            close();
            start(statements_.at(running_));
        }
    }

    QVariant value(int column) const { return query_.value(column); }
    int columnCount() const { return query_.record().count(); }
    QString columnName(int column) const { return query_.record().fieldName(column); }

private:
    void start(const QString& sql)
    {
        const bool pg = db_.driver()->dbmsType() == QSqlDriver::PostgreSQL;
        const ReadOnlySql positional = ReadOnlySql::check(sql, pg ? Backend::PostgreSQL : Backend::SQLite);
        QVector<QVariant> values;
        for (const QString& name : positional.names)
            values << values_.value(name.toUpper());
        if (!pg) {
            query_.prepare(positional.text);
            for (int i = 0; i < values.size(); ++i)
                query_.bindValue(QStringLiteral(":p%1").arg(i + 1), values.at(i));
            query_.exec();
            return;
        }
        const QVariant handle = db_.driver()->handle();
        pg_ = *static_cast<PGconn* const*>(handle.constData());
        PQclear(PQexec(pg_, "BEGIN READ ONLY"));
        std::vector<QByteArray> texts(values.size());
        std::vector<const char*> bound(values.size(), nullptr);
        for (int i = 0; i < values.size(); ++i) {
            if (values.at(i).isNull())
                continue;
            texts[i] = values.at(i).typeId() == QMetaType::QDate ? values.at(i).toDate().toString(Qt::ISODate).toUtf8()
                                                                 : values.at(i).toString().toUtf8();
            bound[i] = texts[i].constData();
        }
        const QByteArray declare = "DECLARE bare_rows NO SCROLL CURSOR FOR " + positional.text.toUtf8();
        PQclear(PQexecParams(pg_, declare.constData(), int(bound.size()), nullptr, bound.data(), nullptr, nullptr, 0));
        fetch(FirstBatchRows);
    }

    void close()
    {
        query_.finish();
        if (pg_) {
            PQclear(PQexec(pg_, "ROLLBACK"));
            pg_ = nullptr;
        }
    }

    void fetch(int rows)
    {
        inBatch_ = 0;
        asked_ = rows;
        query_.exec(QStringLiteral("FETCH FORWARD %1 FROM bare_rows").arg(rows));
    }

    QSqlQuery query_;
    QSqlDatabase db_;
    QStringList statements_;
    QHash<QString, QVariant> values_;
    int running_ = 0;
    PGconn* pg_ = nullptr;
    int inBatch_ = 0;
    int asked_ = 0;
};
