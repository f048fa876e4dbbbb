/*
 * Reads an employee's rows through the table's list procedure and turns a row into what the entry
 * window and the delete need. rows_ holds the last read, and opening, rowKey, deleteStatement,
 * deleteQuestion and deleteRow all index it, so a row number means something only against the
 * latest readRows. MissingColumns checks the table's column names against a sample result of each
 * procedure.
 */
#include "PopupListLogic.h"

#include "database/Database.h"
#include "database/DateText.h"

QStringList MissingColumns(const PopupListTable& table, const Recordset& list, const Recordset& header)
{
    QStringList missing;
    // Empty names are not needed; each lacking name is reported once per mention, so a column
    // named twice shows twice.
    const auto need = [&missing](const Recordset& rows, const QString& procedure, const QString& column) {
        if (!column.isEmpty() && !rows.hasColumn(column))
            missing << procedure + QStringLiteral(": ") + column;
    };
    for (const EntryProperty& p : table.properties) {
        need(list, table.listProcedure, p.column);
        need(list, table.listProcedure, p.codeColumn);
    }
    // The key columns and the names the delete question shows must come from the list procedure as
    // well.
    for (const QString& column : table.keyColumns + table.deleteNames)
        need(list, table.listProcedure, column);
    for (const ListHeaderBox& box : table.headerBoxes)
        need(header, table.headerProcedure, box.column);
    return missing;
}

PopupListLogic::PopupListLogic(const PopupListTable& table, Database& db) : table_(table), db_(db) {}

Recordset PopupListLogic::readRows(const QString& empnum)
{
    // A list by pay date takes a second parameter, so it goes through the dated read with an empty
    // date text.
    if (table_.byPayDate)
        return readRows(empnum, QString());
    rows_ = db_.run(TextStatement(table_.listProcedure, {empnum}));
    return rows_;
}

Recordset PopupListLogic::readRows(const QString& empnum, const QString& payDate)
{
    rows_ = db_.run(Statement(table_.listProcedure).text(empnum).dateOrEmpty(DateText::toDate(payDate)));
    return rows_;
}

QStringList PopupListLogic::headerTexts(const QString& empnum)
{
    QStringList texts;
    if (table_.headerBoxes.isEmpty())
        return texts;
    const Recordset first = db_.run(TextStatement(table_.headerProcedure, {empnum}));
    // One text per header box, in table order; only the first row is used, and with no rows every
    // text is empty.
    for (const ListHeaderBox& box : table_.headerBoxes)
        texts << (first.rowCount() > 0 ? first.text(0, box.column) : QString());
    return texts;
}

std::optional<EntryOpening> PopupListLogic::opening(int mode, int row, const QString& empnum) const
{
    // Any mode other than 1 is treated as a new entry.
    if (mode == 1 && !hasRow(row))
        return std::nullopt;
    EntryOpening out;
    // Inserted first, so a property of the same name later replaces it.
    out.properties.insert(table_.empnumProperty, empnum);
    for (const EntryProperty& p : table_.properties) {
        QString v = p.whenNew;
        if (mode == 1 && !p.column.isEmpty()) {
            v = rows_.text(row, p.column);
            // "1 - YES" gives "1"; an empty cell or one such as "YES" falls back to whenNew.
            if (p.firstDigit)
                v = !v.isEmpty() && v.at(0).isDigit() ? QString(v.at(0)) : p.whenNew;
            if (!p.codeColumn.isEmpty()) {
                // The description is stored after any firstDigit step, then the property takes the
                // code column's text instead.
                out.descriptions.insert(p.name, v);
                v = rows_.text(row, p.codeColumn);
            }
        }
        out.properties.insert(p.name, v);
    }
    if (mode == 1) {
        out.originalKey = rowKey(row);
        out.loaded = LoadedRow::of(table_.listProcedure, empnum, rows_, row);
        out.loaded.keyColumns = table_.keyColumns;
    }
    return out;
}

QStringList PopupListLogic::rowKey(int row) const
{
    QStringList key;
    if (!hasRow(row))
        return key;
    for (const QString& c : table_.keyColumns)
        key << rows_.text(row, c);
    return key;
}

std::optional<Statement> PopupListLogic::deleteStatement(int row) const
{
    if (!hasRow(row))
        return std::nullopt;
    return TextStatement(table_.deleteProcedure, rowKey(row));
}

QString PopupListLogic::deleteQuestion(int row) const
{
    QString question = table_.deleteQuestion;
    if (!hasRow(row) || table_.deleteNames.isEmpty())
        return question;
    question += QLatin1Char('\n');
    for (const QString& c : table_.deleteNames)
        question += QStringLiteral("\n%1: %2").arg(c, rows_.text(row, c));
    return question;
}

int PopupListLogic::deleteRow(int row)
{
    const std::optional<Statement> s = deleteStatement(row);
    // With no such row nothing runs and 0 is returned.
    return s ? db_.run(*s).affectedRows() : 0;
}
