#pragma once
// Runs a bench step in a process of its own (the bench program started again with the step's
// arguments), so the step's peak memory is its own: the child prints "milliseconds kilobytes".

#include "Median.h"

#include <QFile>
#include <QProcess>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace StepInChild {

// Kilobytes of the most memory this process has held.
inline long peakKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

struct Measure {
    double ms = 1e300;   // the best of the rounds
    long kb = 0;         // the most of the rounds
};

// Runs the step once more and keeps its best time and most memory in `m`.
inline void runOnce(const QString& program, const QStringList& args, Measure& m)
{
    QProcess child;
    child.start(program, args);
    child.waitForFinished(-1);
    const QList<QByteArray> parts = child.readAllStandardOutput().trimmed().split(' ');
    if (child.exitCode() != 0 || parts.size() != 2) {
        std::fprintf(stderr, "step %s failed: %s\n", qPrintable(args.value(1)), child.readAllStandardError().constData());
        std::exit(1);
    }
    m.ms = qMin(m.ms, parts[0].toDouble());
    m.kb = qMax(m.kb, parts[1].toLong());
}

// Two steps measured in turns (a, b, a, b, ...), so a spell of load from elsewhere on the
// machine falls on both alike instead of on whichever ran its rounds then.
inline std::pair<Measure, Measure> measureInTurns(const QString& program, const QStringList& a, const QStringList& b, int rounds)
{
    std::pair<Measure, Measure> m;
    for (int i = 0; i < rounds; ++i) {
        runOnce(program, a, m.first);
        runOnce(program, b, m.second);
    }
    return m;
}

// Two steps in turns, `rounds` rounds: the median time of each side and the most memory each held.
struct Medians {
    double ours = 0, bare = 0;
    long oursKb = 0, bareKb = 0;
};

inline Medians mediansInTurns(const QString& program, const QStringList& ours, const QStringList& bare, int rounds)
{
    QList<double> o, b;
    Medians m;
    for (int i = 0; i < rounds; ++i) {
        Measure a, c;
        runOnce(program, ours, a);
        runOnce(program, bare, c);
        o << a.ms;
        b << c.ms;
        m.oursKb = qMax(m.oursKb, a.kb);
        m.bareKb = qMax(m.bareKb, c.kb);
    }
    m.ours = Median(o);
    m.bare = Median(b);
    return m;
}

} // namespace StepInChild
