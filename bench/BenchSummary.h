// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

// The one-line summary of each figure, printed after Google Benchmark's table:
//   "name: value, baseline value, ratio X"
// The ratio is always Pimo's time divided by the baseline's time for the same work in the same run, so a
// ratio below 1 means Pimo is the quicker of the two. A benchmark that Google Benchmark runs more than
// once (to find its iteration count) records each time; the last run counts.
class BenchSummary
{
public:
    // Times in nanoseconds per operation.
    static void RecordTime(const std::string &name, double ns, double baselineNs)
    {
        Record(name, {ns, baselineNs, false});
    }
    // Throughput: operations per second of Pimo and of the baseline.
    static void RecordRate(const std::string &name, double perSecond, double baselinePerSecond)
    {
        Record(name, {perSecond, baselinePerSecond, true});
    }

    static void Print()
    {
        for (const auto &[name, figure] : Figures()) {
            const double ratio = figure.Rate ? (figure.Value > 0 ? figure.Baseline / figure.Value : 0)
                                             : (figure.Baseline > 0 ? figure.Value / figure.Baseline : 0);
            std::printf("%s: %s, baseline %s, ratio %.3g\n", name.c_str(),
                        Format(figure.Value, figure.Rate).c_str(),
                        Format(figure.Baseline, figure.Rate).c_str(), ratio);
        }
        std::fflush(stdout);
    }

private:
    struct Figure
    {
        double Value;
        double Baseline;
        bool Rate;
    };

    // In the order the figures were first recorded.
    static std::vector<std::pair<std::string, Figure>> &Figures()
    {
        static std::vector<std::pair<std::string, Figure>> recorded;
        return recorded;
    }

    static void Record(const std::string &name, const Figure &figure)
    {
        for (auto &[known, value] : Figures()) {
            if (known == name) {
                value = figure;
                return;
            }
        }
        Figures().emplace_back(name, figure);
    }

    static std::string Format(double value, bool rate)
    {
        char text[32];
        if (rate)
            std::snprintf(text, sizeof text, "%.2f M/s", value / 1e6);
        else if (value >= 1e6)
            std::snprintf(text, sizeof text, "%.2f ms", value / 1e6);
        else if (value >= 1e3)
            std::snprintf(text, sizeof text, "%.1f us", value / 1e3);
        else
            std::snprintf(text, sizeof text, "%.0f ns", value);
        return text;
    }
};
