/*
 * Checks each request to show an alert against limits held in two places: the session's count and
 * the settings in `entries_`, the total and the earliest next time in the `alerts` table. An alert
 * must be added before it can be displayed, because `displayAlert` needs both its entry and its
 * row.
 */
#include "zellibrary/ui/dialogs/ZelAlert.hpp"

#include "zellibrary/storage/ZelDB.hpp"

#include <utility>

namespace zel {
namespace {

/// In place of a count of displays.
constexpr std::int64_t kNeverAgain = -1;

// A limit of 3 is reached at count 3, not at 2; a limit of 0 or below is never reached.
bool isReached(int limit, std::int64_t count) {
    return limit > 0 && count >= limit;
}

} // namespace

ZelAlert::ZelAlert(ZelDB& db, engine::Dialogs& dialogs, const engine::Clock& clock)
    : db_(db), dialogs_(dialogs), clock_(clock) {
    db_.execute("CREATE TABLE IF NOT EXISTS alerts (title TEXT PRIMARY KEY, timesDisplayed INT, "
                "dontShowBefore INT, lastDisplayed INT)");
}

void ZelAlert::addAlert(engine::Alert alert, int timesToDisplay, int timesPerSession) {
    add({std::move(alert), timesToDisplay, timesPerSession});
}

void ZelAlert::addTimeControledAlert(engine::Alert alert, int timesToDisplay,
                                     std::chrono::minutes interval) {
    add({.alert = std::move(alert), .timesToDisplay = timesToDisplay, .timeInterval = interval});
}

void ZelAlert::add(Entry entry) {
    // Copied first, because `entry` is moved from below while the title is still needed as the
    // key.
    const std::string title = entry.alert.title;
    const engine::Timestamp now = clock_.time();
    // A row from an earlier run stays as it is, including its `dontShowBefore`. Only a new row
    // starts its waiting time here; without an interval it is due at once.
    db_.execute("INSERT OR IGNORE INTO alerts VALUES (?, 0, ?, ?)",
                {title, entry.timeInterval ? nowPlus(*entry.timeInterval) : now, now});
    entries_.insert_or_assign(title, std::move(entry));
}

// The last test catches `kNeverAgain`, which would pass as a count below any limit.
bool ZelAlert::Entry::allowsAnother(std::int64_t timesDisplayed) const {
    return !isReached(timesPerSession, displayedThisSession) &&
           !isReached(timesToDisplay, timesDisplayed) && timesDisplayed >= 0;
}

void ZelAlert::displayAlert(const std::string& title) {
    const auto found = entries_.find(title);
    if (found == entries_.end()) {
        return;
    }
    Entry& entry = found->second;
    // An alert that is not yet due gives no row, just like an unknown title.
    const auto due =
        db_.query("SELECT timesDisplayed FROM alerts WHERE title = ? AND dontShowBefore <= ?",
                  {title, clock_.time()});
    const auto timesDisplayed = due.empty() ? std::nullopt : due.front().integer(0);
    if (!timesDisplayed || !entry.allowsAnother(*timesDisplayed)) {
        return;
    }
    if (entry.timeInterval) {
        db_.execute("UPDATE alerts SET dontShowBefore = ? WHERE title = ?",
                    {nowPlus(*entry.timeInterval), title});
    }
    ++entry.displayedThisSession;
    // `timesDisplayed` is the value read before, so this display is counted exactly once.
    setTimesDisplayed(title, *timesDisplayed + 1);
    dialogs_.showAlert(entry.alert);
}

void ZelAlert::dontShowAgain(const std::string& title) {
    setTimesDisplayed(title, kNeverAgain);
}

// Leaves the session's count and `dontShowBefore` alone, so an alert that has used up its session
// limit stays hidden until it is added again.
void ZelAlert::resetAlert(const std::string& title) {
    setTimesDisplayed(title, 0);
}

std::optional<engine::Timestamp> ZelAlert::getLastTimeDisplayed(const std::string& title) const {
    const auto rows = db_.query("SELECT lastDisplayed FROM alerts WHERE title = ?", {title});
    return rows.empty() ? std::nullopt : rows.front().integer(0);
}

void ZelAlert::setTimesDisplayed(const std::string& title, std::int64_t times) {
    db_.execute("UPDATE alerts SET timesDisplayed = ?, lastDisplayed = ? WHERE title = ?",
                {times, clock_.time(), title});
}

// The minutes may pass 59: 10:50 plus 30 gives minute 80, which `fromLocalDate` has to carry into
// the hour.
engine::Timestamp ZelAlert::nowPlus(std::chrono::minutes interval) const {
    engine::DateTime date = clock_.localDate();
    date.minute += static_cast<int>(interval.count());
    return engine::fromLocalDate(date);
}

} // namespace zel
