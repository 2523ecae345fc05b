// ROLL YOUR OWN's straight tickets: three pools of number texts (the twelve
// hottest numbers, the twelve coldest, twelve drawn at random) and tickets of
// six texts drawn from them in a chosen mix, first the hot, then the due,
// then the random ones, never a text twice in a ticket nor a ticket twice in
// a listing.
//
// Every "draw again" ends: a ticket's part draws at most six different texts
// from a pool of at least five, the random pool is filled from the numbers
// its exclusions leave (never fewer than it needs), and a listing of at most
// 100 tickets draws from at least 665,280 different tickets (the fewest, for
// six texts of one pool of 12: 12 x 11 x 10 x 9 x 8 x 7). The ticket maker
// still counts them, and refuses a ticket beyond the last different one
// rather than draw for ever.
#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

#include "common/suite/random.h"
#include "wheel/ranking.h"

namespace quorvix {

// How many of a ticket's six numbers come from each pool; they add up to 6.
struct TicketMix {
  int hot = 0;
  int due = 0;
  int random = 0;
};

inline constexpr int kTicketPoolSize = 12;

// The size of the random pool: 12; but with HOT and DUE both above 0 it
// avoids the 24 hot and due numbers, and a game of 29 to 35 numbers has
// only N - 24 (5 to 11) left: the pool is then those.
int random_pool_size(const TicketMix& mix, int highest);

struct TicketPools {
  std::vector<std::string> hot;     // HP: the ranked texts of L(N), L(N - 1), ...
  std::vector<std::string> due;     // DP: the ranked texts of L(1), L(2), ...
  std::vector<std::string> random;  // RP: two-digit texts, in drawing order
};

// HP and DP from the ranking, then RP drawn: numbers 1 to N, each drawn again
// while it is a number of HP (when the mix takes hot numbers), of DP (when it
// takes due ones) or already in RP. The caller stirs the generator first.
TicketPools ticket_pools(const Ranking& ranking, const TicketMix& mix, RandomSource& random);

// How many different tickets the pools can give the mix. A ticket is its six
// texts in order, so a part of k texts from a pool of p gives p x (p - 1) x
// ... x (p - k + 1).
long long distinct_tickets(const TicketPools& pools, const TicketMix& mix);

using Ticket = std::array<std::string, 6>;

class TicketMaker {
 public:
  // Throws std::invalid_argument for a mix that does not add up to 6 or a
  // part larger than its pool.
  TicketMaker(TicketPools pools, TicketMix mix, RandomSource& random);

  // A ticket different from every one made before. Each text is a pool pick
  // (1 to the pool's size, drawn again until it lies there) drawn again while
  // it repeats a text of its part; a ticket equal to an earlier one is drawn
  // again whole. Throws std::length_error once every different ticket is made.
  Ticket next();

  long long distinct() const { return distinct_; }

 private:
  void draw_part(Ticket& ticket, std::size_t from, int count, const std::vector<std::string>& pool);

  TicketPools pools_;
  TicketMix mix_;
  RandomSource& random_;
  long long distinct_;
  std::set<Ticket> made_;
};

// The ticket's texts joined by "-": "41-07-33-02-19-28".
std::string ticket_text(const Ticket& ticket);

}  // namespace quorvix
