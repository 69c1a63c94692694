/*
 * Works out from the scan-log records how recently a client was detected. Day-log records set the
 * four RecencyFlags, hour-log records answer the rescan rule, and the recent-person list is
 * matched on folded names and an exact birth date. Log records are matched on the ident decoded
 * back from their fixed-size name field, so logRecord and logIdent must agree on how that field is
 * filled.
 */
#include "detection/recency.h"

#include <algorithm>
#include <cctype>

#include "core/text_helpers.h"
#include "records/scan_logs.h"
#include "sys/codepage.h"

namespace detection {

namespace {

// Passes the name through core::bezdiakr and uppercases each byte, so both sides of a name
// comparison are folded the same way.
std::string comparable(const std::string& name) {
  std::string s = core::bezdiakr(name);
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

records::Hodinovka logRecord(const std::string& ident, double when) {
  records::Hodinovka r;
  // The cut is made after encoding, so it is measured in encoded bytes against the field's size,
  // and the length byte records the size after the cut.
  const std::string ansi = sys::encodeAnsi(ident).substr(0, sizeof r.Hjmeno);
  r.HjmenoLength = static_cast<std::uint8_t>(ansi.size());
  std::copy(ansi.begin(), ansi.end(), r.Hjmeno);
  r.Hhodina = when;
  return r;
}

std::string logIdent(const records::Hodinovka& record) {
  return sys::shortString(record.HjmenoLength, record.Hjmeno, sizeof record.Hjmeno);
}

RecencyFlags recencyByDay(const std::vector<records::Hodinovka>& log, const std::string& ident, double now) {
  RecencyFlags flags;
  for (const records::Hodinovka& r : log) {
    if (logIdent(r) != ident) continue;
    // Flags only ever go from true to false, so any one matching record clears them whatever the
    // order; with now = 100 a record at 95.5 clears the 30- and 7-day flags but leaves the 4- and
    // 1-day flags set.
    if (r.Hhodina >= now - 30) flags.delenezmesic = false;
    if (r.Hhodina >= now - 7) flags.deleneztyden = false;
    if (r.Hhodina >= now - 4) flags.deleneztyd3 = false;
    if (r.Hhodina >= now - 1) flags.deleneztri = false;
  }
  return flags;
}

bool detectedWithinHours(const std::vector<records::Hodinovka>& log, const std::string& ident, double now,
                         int hours) {
  return std::any_of(log.begin(), log.end(), [&](const records::Hodinovka& r) {
    // With hours = 3 this looks back 0.12 days, and a record exactly at that boundary still
    // counts.
    return logIdent(r) == ident && r.Hhodina >= now - hours * kHourOfRule;
  });
}

bool samePersonWithinDay(const std::vector<records::Klienttype>& persons, const PersonIdentity& client,
                         double now) {
  const std::string firstName = comparable(client.firstName);
  const std::string surname = comparable(client.surname);
  return std::any_of(persons.begin(), persons.end(), [&](const records::Klienttype& k) {
    return comparable(sys::shortString(k.jjLength, k.jj, sizeof k.jj)) == firstName &&
           comparable(sys::shortString(k.ppLength, k.pp, sizeof k.pp)) == surname && k.aktd >= now - 1 &&
           k.dd == client.day && k.mm == client.month && k.rr == client.year;
  });
}

}  // namespace detection
