// How recent a client's last detection is, from the scan logs: the day log of every client's
// detection days, today's hour log and the recent-person list. Plain functions of the records.
#pragma once

#include <string>
#include <vector>

#include "core/settings_files.h"
#include "detection/detection_model.h"
#include "records/client_card.h"
#include "records/scan_logs.h"

namespace detection {

// A log record for the client `ident` (cut to the 80 characters the record holds) at `when`.
records::Hodinovka logRecord(const std::string& ident, double when);
// The client ident of a log record.
std::string logIdent(const records::Hodinovka& record);

// The recency flags from the day log: a record of `ident` at most 30, 7, 4 or 1 days old clears
// the matching flag.
RecencyFlags recencyByDay(const std::vector<records::Hodinovka>& log, const std::string& ident, double now);

// One "hour" of the rescan rule, in days, as the logs have always been read: 57.6 minutes.
inline constexpr double kHourOfRule = 0.04;
// A detection of `ident` in today's hour log less than `hours` such hours ago.
bool detectedWithinHours(const std::vector<records::Hodinovka>& log, const std::string& ident, double now,
                         int hours);

// The name and birth date of the open client, as its edits hold them.
struct PersonIdentity {
  std::string firstName, surname;
  long long day = 0, month = 0, year = 0;
};
// The same person (names compared without accents and case, same birth date) is in the
// recent-person list with a detection at most a day old.
bool samePersonWithinDay(const std::vector<records::Klienttype>& persons, const PersonIdentity& client,
                         double now);

}  // namespace detection
