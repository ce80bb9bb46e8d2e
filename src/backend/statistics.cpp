// Statistics and their leaderboards. Each player keeps the highest value of each statistic; a board's
// rank is the number of players ahead, found from the count of players at each value (a sum over the
// distinct values above) plus those tied with the player who reached the value earlier, so that it stays
// fast with a million players on one board.
#include <algorithm>
#include <limits>

#include "backend/backend.h"
#include "backend/sql.h"

namespace backend {
namespace {

constexpr int64_t kTieSpread = 1000;  // rank keys are microseconds × this, plus a random part for equal times

struct Row {
  std::string name;
  int64_t day = 0;
  int64_t value = 0;
};

void CheckStatisticName(const std::string& name) {
  if (!sql::IsName(name)) throw Error(Fault::BadRequest, "a statistic name has 1 to 64 printable characters");
}

void CheckValue(int64_t value) {
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
    throw Error(Fault::BadRequest, "a statistic value is a 32-bit whole number");
}

void CountPlayer(soci::session& session, const Row& row, int64_t value, int delta) {
  if (delta > 0) {
    session << "INSERT INTO statistic_counts (name, day, value, players) VALUES (:n, :d, :v, 1)"
               " ON CONFLICT (name, day, value) DO UPDATE SET players = statistic_counts.players + 1",
        soci::use(row.name), soci::use(row.day), soci::use(value);
  } else {
    session << "UPDATE statistic_counts SET players = players - 1 WHERE name = :n AND day = :d AND value = :v",
        soci::use(row.name), soci::use(row.day), soci::use(value);
    session << "DELETE FROM statistic_counts WHERE name = :n AND day = :d AND value = :v AND players <= 0",
        soci::use(row.name), soci::use(row.day), soci::use(value);
  }
}

// Writes every row that beats the player's stored value, in one transaction. Rows and, within a row, the
// counts are touched in ascending order so that two servers never wait on each other in a circle.
void KeepHighest(soci::session& session, bool postgres, const std::string& player, std::vector<Row> rows, int64_t now) {
  std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
    return std::tie(a.name, a.day, a.value) < std::tie(b.name, b.day, b.value);
  });
  sql::Transaction transaction(session, postgres);
  for (size_t i = 0; i < rows.size(); ++i) {
    const Row& row = rows[i];
    // Of two values of one statistic in one update, only the last, the highest, is written.
    if (i + 1 < rows.size() && rows[i + 1].name == row.name && rows[i + 1].day == row.day) continue;
    const int64_t rankKey = -(now * kTieSpread + int64_t(sql::RandomVersion() % kTieSpread));
    int64_t old = 0;
    session << std::string("SELECT value FROM statistics WHERE name = :n AND day = :d AND account = :a") +
                   transaction.ForUpdate(),
        soci::into(old), soci::use(row.name), soci::use(row.day), soci::use(player);
    if (!session.got_data()) {
      session << "INSERT INTO statistics (name, day, account, value, rank_key) VALUES (:n, :d, :a, :v, :k)",
          soci::use(row.name), soci::use(row.day), soci::use(player), soci::use(row.value), soci::use(rankKey);
      CountPlayer(session, row, row.value, +1);
    } else if (row.value > old) {
      session << "UPDATE statistics SET value = :v, rank_key = :k WHERE name = :n AND day = :d AND account = :a",
          soci::use(row.value), soci::use(rankKey), soci::use(row.name), soci::use(row.day), soci::use(player);
      CountPlayer(session, row, old, -1);
      CountPlayer(session, row, row.value, +1);
    }
  }
  transaction.Commit();
}

int64_t PlayersAhead(soci::session& session, const std::string& name, int64_t day, int64_t value, int64_t rankKey) {
  int64_t above = 0, tied = 0;
  session << "SELECT CAST(COALESCE(SUM(players), 0) AS BIGINT) FROM statistic_counts"
             " WHERE name = :n AND day = :d AND value > :v",
      soci::into(above), soci::use(name), soci::use(day), soci::use(value);
  session << "SELECT COUNT(*) FROM statistics WHERE name = :n AND day = :d AND value = :v AND rank_key > :k",
      soci::into(tied), soci::use(name), soci::use(day), soci::use(value), soci::use(rankKey);
  return above + tied;
}

constexpr const char* kEntryColumns =
    "SELECT s.account, COALESCE(a.display_name, ''), s.value FROM statistics s"
    " LEFT JOIN accounts a ON a.id = s.account WHERE s.name = :n AND s.day = :d";

std::vector<LeaderboardEntry> Entries(std::vector<std::string>& ids, std::vector<std::string>& names,
                                      std::vector<long long>& values) {
  std::vector<LeaderboardEntry> entries(ids.size());
  for (size_t i = 0; i < ids.size(); ++i) entries[i] = {ids[i], names[i], values[i], 0};
  return entries;
}

// SOCI's SQLite back end fills a list of one row as if it were a single value, and then leaves it empty:
// lists are made at least two long, and LIMIT keeps the count.
size_t RowsToFetch(int max) { return size_t(std::max(max, 2)); }

void CheckBoard(const std::string& statistic, int max) {
  CheckStatisticName(statistic);
  if (max < 1 || max > kMaxLeaderboardEntries) throw Error(Fault::BadRequest, "ask for 1 to 100 entries");
}

}  // namespace

void Backend::UpdateStatistics(const std::string& player, const std::vector<Statistic>& statistics) {
  if (statistics.size() > kMaxStatisticsPerUpdate) throw Error(Fault::TooLarge, "too many statistics at once");
  std::vector<Row> rows;
  const int64_t today = Today();
  for (const Statistic& statistic : statistics) {
    CheckStatisticName(statistic.name);
    CheckValue(statistic.value);
    rows.push_back({statistic.name, IsDailyStatistic(statistic.name) ? today : 0, statistic.value});
  }
  sql::Retrying([&] {
    sql::Lease session(*pool);
    KeepHighest(session, postgres, player, rows, clock());
    return 0;
  });
}

void Backend::SubmitScore(const std::string& player, const std::string& board, int64_t score) {
  CheckStatisticName(board);
  CheckValue(score);
  const std::vector<Row> rows = {{board, 0, score}, {board, Today(), score}};
  sql::Retrying([&] {
    sql::Lease session(*pool);
    KeepHighest(session, postgres, player, rows, clock());
    return 0;
  });
}

std::vector<LeaderboardEntry> Backend::Top(const std::string& statistic, Scope scope, int start, int max) {
  CheckBoard(statistic, max);
  if (start < 0 || start > kMaxLeaderboardStart) throw Error(Fault::BadRequest, "start at 0 to 10000");
  const int64_t day = scope == Scope::Today || IsDailyStatistic(statistic) ? Today() : 0;
  return sql::Retrying([&] {
    sql::Lease session(*pool);
    const size_t rows = RowsToFetch(max);
    std::vector<std::string> ids(rows), names(rows);
    std::vector<long long> values(rows);
    session << std::string(kEntryColumns) + " ORDER BY s.value DESC, s.rank_key DESC LIMIT :m OFFSET :o",
        soci::into(ids), soci::into(names), soci::into(values), soci::use(statistic), soci::use(day), soci::use(max),
        soci::use(start);
    auto entries = Entries(ids, names, values);
    for (size_t i = 0; i < entries.size(); ++i) entries[i].position = start + int64_t(i);
    return entries;
  });
}

std::vector<LeaderboardEntry> Backend::AroundPlayer(const std::string& player, const std::string& statistic,
                                                    Scope scope, int max) {
  CheckBoard(statistic, max);
  const int64_t day = scope == Scope::Today || IsDailyStatistic(statistic) ? Today() : 0;
  bool ranked = false;
  auto entries = sql::Retrying([&] {
    sql::Lease session(*pool);
    int64_t value = 0, rankKey = 0;
    session << "SELECT value, rank_key FROM statistics WHERE name = :n AND day = :d AND account = :a",
        soci::into(value), soci::into(rankKey), soci::use(statistic), soci::use(day), soci::use(player);
    ranked = session.got_data();
    if (!ranked) return std::vector<LeaderboardEntry>();
    const int64_t position = PlayersAhead(session, statistic, day, value, rankKey);
    const int others = max - 1;
    std::vector<std::string> aboveIds(RowsToFetch(others)), aboveNames(RowsToFetch(others));
    std::vector<long long> aboveValues(RowsToFetch(others));
    std::vector<std::string> belowIds(RowsToFetch(others)), belowNames(RowsToFetch(others));
    std::vector<long long> belowValues(RowsToFetch(others));
    if (others > 0) {
      session << std::string(kEntryColumns) +
                     " AND (s.value, s.rank_key) > (:v, :k) ORDER BY s.value ASC, s.rank_key ASC LIMIT :m",
          soci::into(aboveIds), soci::into(aboveNames), soci::into(aboveValues), soci::use(statistic), soci::use(day),
          soci::use(value), soci::use(rankKey), soci::use(others);
      session << std::string(kEntryColumns) +
                     " AND (s.value, s.rank_key) < (:v, :k) ORDER BY s.value DESC, s.rank_key DESC LIMIT :m",
          soci::into(belowIds), soci::into(belowNames), soci::into(belowValues), soci::use(statistic), soci::use(day),
          soci::use(value), soci::use(rankKey), soci::use(others);
    } else {
      aboveIds.clear(), belowIds.clear();
    }
    const auto above = Entries(aboveIds, aboveNames, aboveValues);  // nearest first
    const auto below = Entries(belowIds, belowNames, belowValues);  // nearest first
    // The player as central as the board allows: half the others above, the rest below, and what one side
    // lacks taken from the other.
    size_t upCount = std::min(above.size(), size_t(others / 2));
    const size_t downCount = std::min(below.size(), size_t(others) - upCount);
    upCount = std::min(above.size(), size_t(others) - downCount);
    std::vector<LeaderboardEntry> result;
    for (size_t i = upCount; i-- > 0;) result.push_back(above[i]), result.back().position = position - 1 - int64_t(i);
    std::string name;
    session << "SELECT display_name FROM accounts WHERE id = :i", soci::into(name), soci::use(player);
    result.push_back({player, name, value, position});
    for (size_t i = 0; i < downCount; ++i)
      result.push_back(below[i]), result.back().position = position + 1 + int64_t(i);
    return result;
  });
  if (!ranked) return Top(statistic, scope, 0, max);
  return entries;
}

}  // namespace backend
