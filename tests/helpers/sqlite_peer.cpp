// A second program on a SQLite database file, as another clerk's program would be: it opens
// the file, prints how many employees it sees, checkpoints the WAL into the file and ends.
// When it believes itself the last program on the file, SQLite deletes the -wal and -shm
// files as it closes.
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: sqlite_peer <database file>\n";
        return 2;
    }
    int count = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peer"));
        db.setDatabaseName(QString::fromLocal8Bit(argv[1]));
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        if (!db.open()) {
            err << db.lastError().text() << '\n';
            return 1;
        }
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM tbpMaster")) || !q.next()) {
            err << q.lastError().text() << '\n';
            return 1;
        }
        count = q.value(0).toInt();
        q.finish();
        q.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("peer"));
    out << count << '\n';
    return 0;
}
