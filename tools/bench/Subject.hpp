#pragma once

#include <functional>
#include <string>
#include <vector>

namespace benchmark {
class State;
}

namespace bench {

/// In seconds, in bytes or in display objects.
struct Result {
    double figure = 0;
    double baseline = 0;

    double ratio() const { return figure / baseline; }
};

struct Unit {
    const char* name;
    double size; ///< In seconds, in bytes or in display objects.
};

inline constexpr Unit kMicroseconds{"us", 1e-6};
inline constexpr Unit kMilliseconds{"ms", 1e-3};
inline constexpr Unit kKibibytes{"KiB", 1 << 10};
inline constexpr Unit kMebibytes{"MiB", 1 << 20};
inline constexpr Unit kDisplayObjects{"obj", 1};

/// The most that a figure may be: `times` its baseline, and `plus` of its unit more.
struct Limit {
    double times = 1;
    double plus = 0;
};

/// For two sides that are to cost the same, which no two measurements quite do.
inline constexpr Limit kTheSame{.times = 1.1};

/// One row of the table.
struct Subject {
    std::string name;
    std::string baselineName;
    Unit unit;
    Limit limit;
    int rounds = 1;
    /// Each iteration of the state is a round. It measures both sides, so that whatever else the
    /// machine is doing weighs on them alike.
    std::function<Result(benchmark::State&)> measure;
};

/// A smoke run only shows that everything can be measured.
enum class Effort { Full, Smoke };

std::vector<Subject> runSubjects();
std::vector<Subject> windowSubjects(Effort effort);
std::vector<Subject> sceneSubjects();
std::vector<Subject> tableViewSubjects();
std::vector<Subject> gridSubjects(Effort effort);
std::vector<Subject> foundationSubjects(Effort effort);

} // namespace bench
