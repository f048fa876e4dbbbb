// Writes the schema's column registry, read from the migration files named on the command line,
// as C++ source that the core library compiles: the program then knows its columns without
// reading its migrations at every start.
//   schema_columns_table OUTPUT.cpp MIGRATION.sql...

#include "database/DatabaseError.h"
#include "database/Migrations.h"

#include <QFile>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: schema_columns_table OUTPUT.cpp MIGRATION.sql...\n");
        return 2;
    }
    QStringList paths;
    for (int i = 2; i < argc; ++i)
        paths << QString::fromLocal8Bit(argv[i]);
    QByteArray source;
    try {
        source = SchemaColumns::fromMigrations(Migrations::fromFiles(paths)).tableSource();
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
