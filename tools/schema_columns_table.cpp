// Writes the schema's column registry, read from the migration files named on the command line,
// as C++ source that the core library compiles: the program then knows its columns without
// reading its migrations at every start.
//   schema_columns_table OUTPUT.cpp MIGRATION.sql...

#include "database/DatabaseError.h"
#include "database/Migrations.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: schema_columns_table OUTPUT.cpp MIGRATION.sql...\n");
        return 2;
    }
    QVector<Migration> migrations;
    for (int i = 2; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        const auto parsed = Migrations::versionAndName(QFileInfo(path).fileName());
        if (!parsed)
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", argv[i]);
            return 1;
        }
        migrations.push_back({parsed->first, parsed->second, QString::fromUtf8(file.readAll())});
    }
    std::sort(migrations.begin(), migrations.end(), [](const Migration& a, const Migration& b) { return a.version < b.version; });
    QByteArray source;
    try {
        source = SchemaColumns::fromMigrations(migrations).tableSource();
    } catch (const DatabaseError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(source) != source.size()) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
