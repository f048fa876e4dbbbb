#pragma once
// Runs a bench step in a process of its own (the bench program started again with the step's
// arguments), so the step's peak memory is its own: the child prints "milliseconds kilobytes",
// and may add the processor time the step took ("milliseconds kilobytes cpu-milliseconds"): on a
// machine busy with other work a step waits for the processor, and the wait is no part of its work.

#include "Median.h"

#include <QFile>
#include <QProcess>
#include <QStringList>

#include <sys/resource.h>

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

// Milliseconds of processor time (user and system, every thread) this process has used so far.
inline double cpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

struct Measure {
    double ms = 1e300;      // the best of the rounds
    long kb = 0;            // the most of the rounds
    double cpuMs = 1e300;   // the least processor time of the rounds (-1: not told)
};

// Runs the step once more and keeps its best time and most memory in `m`.
inline void runOnce(const QString& program, const QStringList& args, Measure& m)
{
    QProcess child;
    child.start(program, args);
    child.waitForFinished(-1);
    const QList<QByteArray> parts = child.readAllStandardOutput().trimmed().split(' ');
    if (child.exitCode() != 0 || parts.size() < 2 || parts.size() > 3) {
        std::fprintf(stderr, "step %s failed: %s\n", qPrintable(args.value(1)), child.readAllStandardError().constData());
        std::exit(1);
    }
    m.ms = qMin(m.ms, parts[0].toDouble());
    m.kb = qMax(m.kb, parts[1].toLong());
    m.cpuMs = parts.size() == 3 ? qMin(m.cpuMs, parts[2].toDouble()) : -1;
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
    double oursCpu = -1, bareCpu = -1;   // median processor times, when the step tells them
};

inline Medians mediansInTurns(const QString& program, const QStringList& ours, const QStringList& bare, int rounds)
{
    QList<double> o, b, oc, bc;
    Medians m;
    for (int i = 0; i < rounds; ++i) {
        Measure a, c;
        runOnce(program, ours, a);
        runOnce(program, bare, c);
        o << a.ms;
        b << c.ms;
        oc << a.cpuMs;
        bc << c.cpuMs;
        m.oursKb = qMax(m.oursKb, a.kb);
        m.bareKb = qMax(m.bareKb, c.kb);
    }
    m.ours = Median(o);
    m.bare = Median(b);
    m.oursCpu = Median(oc);
    m.bareCpu = Median(bc);
    return m;
}

} // namespace StepInChild
