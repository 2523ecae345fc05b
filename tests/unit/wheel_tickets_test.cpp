// ROLL YOUR OWN's pools and tickets: the hot and due pools from the ranking,
// the random pool and its exclusions (shrunk to the numbers neither hot nor
// due in a small game), the count of different tickets, and a ticket maker
// that never repeats a text in a ticket nor a ticket, and stops when the
// pools have no new ticket left.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <vector>

#include "tests/support/scripted_random.h"
#include "wheel/tickets.h"

namespace quorvix {
namespace {

using testing::ScriptedRandom;

// Numbers 1 to `highest`, number n drawn n times (so n ranks by its number:
// 1 coldest, `highest` hottest).
Ranking ranking_by_number(int highest) {
  HitCounts counts;
  for (int n = 1; n <= highest; ++n) {
    for (int i = 0; i < n; ++i) {
      counts.add(Drawing{.date = "010589", .main = {n, 0, 0, 0, 0, 0}, .bonus1 = 0, .bonus2 = 0});
    }
  }
  return Ranking(counts, highest);
}

TEST(TicketPools, TheRandomPoolShrinksOnlyForHotAndDueInAGameBelowThirtySix) {
  const struct {
    TicketMix mix;
    int highest;
    int size;
  } cases[] = {
      {{1, 1, 4}, 29, 5},  {{1, 1, 4}, 30, 6},  {{2, 2, 2}, 35, 11}, {{1, 1, 4}, 36, 12},
      {{1, 1, 4}, 49, 12}, {{6, 0, 0}, 29, 12}, {{0, 6, 0}, 29, 12}, {{0, 0, 6}, 29, 12},
      {{3, 0, 3}, 29, 12}, {{0, 3, 3}, 29, 12},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(random_pool_size(c.mix, c.highest), c.size)
        << c.mix.hot << c.mix.due << c.mix.random << " of " << c.highest;
  }
}

TEST(TicketPools, HotAndDuePoolsAreTheRankedEnds) {
  const Ranking ranking = ranking_by_number(49);
  std::vector<double> draws;
  for (int n = 1; n <= 12; ++n) draws.push_back(n / 100.0 + 0.005);
  ScriptedRandom fill(draws);
  const TicketPools pools = ticket_pools(ranking, {0, 0, 6}, fill);
  EXPECT_EQ(pools.hot, (std::vector<std::string>{"49", "48", "47", "46", "45", "44", "43", "42",
                                                 "41", "40", "39", "38"}));
  EXPECT_EQ(pools.due, (std::vector<std::string>{"01", "02", "03", "04", "05", "06", "07", "08",
                                                 "09", "10", "11", "12"}));
  // No hot or due picks: nothing is avoided.
  EXPECT_EQ(pools.random, pools.due);
}

TEST(TicketPools, TheRandomPoolAvoidsThePoolsWhosePicksAreUsed) {
  const Ranking ranking = ranking_by_number(49);
  // Draws of 49, 1, 13, 13, 37, 12, 14 ...: 49 is hot, 1 and 12 due, 13 a repeat.
  const std::vector<double> draws{.495, .015, .135, .135, .375, .125, .145, .155,
                                  .165, .175, .185, .195, .205, .215, .225, .235};
  ScriptedRandom both(draws);
  const TicketPools pools = ticket_pools(ranking, {2, 2, 2}, both);
  EXPECT_EQ(pools.random, (std::vector<std::string>{"13", "37", "14", "15", "16", "17", "18", "19",
                                                    "20", "21", "22", "23"}));
  ScriptedRandom hot_only(draws);
  EXPECT_EQ(ticket_pools(ranking, {2, 0, 4}, hot_only).random.front(), "01");
  ScriptedRandom due_only(draws);
  EXPECT_EQ(ticket_pools(ranking, {0, 2, 4}, due_only).random.front(), "49");
}

// N = 29, HOT and DUE above 0: 18 to 29 hot, 1 to 12 due, the pool is 13 to
// 17, whatever order they are drawn in.
TEST(TicketPools, ASmallGamesRandomPoolIsEveryNumberLeft) {
  const Ranking ranking = ranking_by_number(29);
  std::vector<double> draws;
  for (int round = 0; round < 3; ++round) {
    for (int n = 29; n >= 1; --n) draws.push_back(n / 100.0 + 0.005);
  }
  ScriptedRandom random(draws);
  const TicketPools pools = ticket_pools(ranking, {1, 1, 4}, random);
  EXPECT_EQ(pools.random, (std::vector<std::string>{"17", "16", "15", "14", "13"}));
  EXPECT_EQ(random.drawn(), 29u - 12u);  // 29 down to 13
}

TEST(TicketMaker, CountsTheDifferentTickets) {
  TicketPools pools{std::vector<std::string>(12, "h"), std::vector<std::string>(12, "d"),
                    std::vector<std::string>(5, "r")};
  EXPECT_EQ(distinct_tickets(pools, {6, 0, 0}), 665280);
  EXPECT_EQ(distinct_tickets(pools, {1, 1, 4}), 12 * 12 * 5 * 4 * 3 * 2);
  EXPECT_EQ(distinct_tickets(pools, {0, 0, 6}), 0);
}

TEST(TicketMaker, HotDueAndRandomTextsInOrderWithoutARepeatedTextOrTicket) {
  TicketPools pools{{"41", "42", "43"}, {"01", "02", "03"}, {"20", "21", "22"}};
  SplitMix64 random;
  TicketMaker maker(pools, {2, 2, 2}, random);
  EXPECT_EQ(maker.distinct(), 6 * 6 * 6);
  std::set<Ticket> made;
  for (int t = 0; t < 20; ++t) {
    const Ticket ticket = maker.next();
    EXPECT_NE(ticket[0], ticket[1]);
    EXPECT_EQ(ticket[0][0], '4');
    EXPECT_EQ(ticket[2][0], '0');
    EXPECT_EQ(ticket[4][0], '2');
    EXPECT_NE(ticket[4], ticket[5]);
    EXPECT_TRUE(made.insert(ticket).second) << ticket_text(ticket);
  }
}

// Pools of two texts each and a mix of two from each give 2 x 2 x 2 = 8
// different tickets: eight are made, and the ninth is refused rather than
// drawn for ever.
TEST(TicketMaker, StopsWhenEveryDifferentTicketIsMade) {
  SplitMix64 random;
  TicketMaker maker({{"41", "42"}, {"01", "02"}, {"20", "21"}}, {2, 2, 2}, random);
  EXPECT_EQ(maker.distinct(), 8);
  std::set<Ticket> made;
  for (int t = 0; t < 8; ++t) EXPECT_TRUE(made.insert(maker.next()).second);
  EXPECT_THROW(maker.next(), std::length_error);
}

TEST(TicketMaker, RefusesAMixItsPoolsCannotGive) {
  SplitMix64 random;
  const TicketPools pools{{"41", "42"}, {"01", "02", "03"}, {"20", "21", "22", "23", "24"}};
  EXPECT_THROW(TicketMaker(pools, {3, 1, 2}, random), std::invalid_argument);
  EXPECT_THROW(TicketMaker(pools, {0, 0, 6}, random), std::invalid_argument);
  EXPECT_THROW(TicketMaker(pools, {1, 1, 1}, random), std::invalid_argument);
  EXPECT_NO_THROW(TicketMaker(pools, {1, 1, 4}, random));
}

TEST(TicketMaker, TheTicketText) {
  EXPECT_EQ(ticket_text({"41", "07", "33", "02", "19", "28"}), "41-07-33-02-19-28");
  EXPECT_EQ(ticket_text({"41", " 7", "33", "02", "19", "28"}), "41- 7-33-02-19-28");
}

}  // namespace
}  // namespace quorvix
