#pragma once
// A name no other test, program or suite on the same server has at the same time: the prefix,
// the program's process id and a random part.

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QString>

inline QString UniqueName(const QString& prefix)
{
    return QStringLiteral("%1_%2_%3")
        .arg(prefix)
        .arg(QCoreApplication::applicationPid())
        .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
}
