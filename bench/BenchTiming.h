// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The benchmarks' timing: medians of repeated runs.
#include <QElapsedTimer>
#include <QList>

#include <algorithm>
#include <functional>

namespace BenchTiming {

inline double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v.at(v.size() / 2);
}

// Runs prepare (not timed) and work (timed) runs times; the median in ms.
inline double measure(int runs, const std::function<void()> &prepare, const std::function<void()> &work)
{
    QList<double> ms;
    for (int i = 0; i < runs; ++i) {
        prepare();
        QElapsedTimer t;
        t.start();
        work();
        ms << t.nsecsElapsed() / 1e6;
    }
    return median(ms);
}

} // namespace BenchTiming
