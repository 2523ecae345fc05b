/*
 * Builds number pools from the ranking and the generator, counts the tickets they can yield, and
 * draws tickets until one is new. The pools come first, since the maker takes them over and checks
 * the mix against their sizes before any ticket is drawn. Its set of made tickets grows with each
 * ticket returned and is compared with the count before the next is drawn.
 */
#include "wheel/tickets.h"

#include <algorithm>
#include <stdexcept>

#include "common/game/drawing_text.h"
#include "wheel/random_draws.h"

namespace quorvix {
namespace {

// p x (p - 1) x ... x (p - k + 1): the ordered picks of k different texts.
long long ordered_picks(std::size_t pool, int count) {
  // A count of 0 gives 1, so an unused part leaves the product of the three unchanged; a count
  // above the pool meets a zero factor and gives 0.
  long long picks = 1;
  for (int i = 0; i < count; ++i) picks *= static_cast<long long>(pool) - i;
  return std::max(picks, 0LL);
}

bool holds(const std::vector<int>& numbers, int number) {
  return std::ranges::find(numbers, number) != numbers.end();
}

}  // namespace

int random_pool_size(const TicketMix& mix, int highest) {
  // With N = 30 and both hot and due taken, 24 are excluded and min(12, 6) gives 6; with hot alone
  // it is min(12, 18) = 12.
  const int excluded = (mix.hot > 0 ? kTicketPoolSize : 0) + (mix.due > 0 ? kTicketPoolSize : 0);
  return std::min(kTicketPoolSize, highest - excluded);
}

TicketPools ticket_pools(const Ranking& ranking, const TicketMix& mix, RandomSource& random) {
  const int highest = ranking.highest();
  TicketPools pools;
  std::vector<int> hot_numbers;
  std::vector<int> due_numbers;
  for (int i = 1; i <= kTicketPoolSize; ++i) {
    pools.hot.push_back(ranking.text(highest - i + 1));
    // The numbers are kept beside the texts because the draws below are compared as integers.
    hot_numbers.push_back(ranking.number(highest - i + 1));
    pools.due.push_back(ranking.text(i));
    due_numbers.push_back(ranking.number(i));
  }
  // The pool's size leaves a number to draw at every place.
  const int size = random_pool_size(mix, highest);
  std::vector<int> drawn;
  while (static_cast<int>(drawn.size()) < size) {
    const int number = draw_between(random, 1, highest);
    if (mix.hot > 0 && holds(hot_numbers, number)) continue;
    if (mix.due > 0 && holds(due_numbers, number)) continue;
    if (holds(drawn, number)) continue;
    drawn.push_back(number);
    pools.random.push_back(two_digits(number));
  }
  return pools;
}

long long distinct_tickets(const TicketPools& pools, const TicketMix& mix) {
  return ordered_picks(pools.hot.size(), mix.hot) * ordered_picks(pools.due.size(), mix.due) *
         ordered_picks(pools.random.size(), mix.random);
}

TicketMaker::TicketMaker(TicketPools pools, TicketMix mix, RandomSource& random)
    : pools_(std::move(pools)), mix_(mix), random_(random), distinct_(0) {
  // The checks read pools_, as the parameter has been moved from.
  const bool parts_fit = mix.hot >= 0 && mix.due >= 0 && mix.random >= 0 &&
                         mix.hot + mix.due + mix.random == 6 &&
                         static_cast<std::size_t>(mix.hot) <= pools_.hot.size() &&
                         static_cast<std::size_t>(mix.due) <= pools_.due.size() &&
                         static_cast<std::size_t>(mix.random) <= pools_.random.size();
  if (!parts_fit) throw std::invalid_argument("a ticket mix that its pools cannot give");
  distinct_ = distinct_tickets(pools_, mix_);
}

void TicketMaker::draw_part(Ticket& ticket, std::size_t from, int count,
                            const std::vector<std::string>& pool) {
  const auto first = ticket.begin() + static_cast<long>(from);
  for (int i = 0; i < count; ++i) {
    const auto at = first + i;
    // The search stops short of the slot just filled, which would otherwise match itself, and
    // starts at this part, not at the ticket's start.
    do {
      const int pick = draw_between(random_, 1, static_cast<int>(pool.size()));
      *at = pool[static_cast<std::size_t>(pick - 1)];
    } while (std::find(first, at, *at) != at);
  }
}

Ticket TicketMaker::next() {
  // Checked before drawing, as the loop below ends only on an unseen ticket.
  if (static_cast<long long>(made_.size()) >= distinct_) {
    throw std::length_error("all " + std::to_string(distinct_) +
                            " different tickets of these pools are made");
  }
  for (;;) {
    Ticket ticket;
    draw_part(ticket, 0, mix_.hot, pools_.hot);
    draw_part(ticket, static_cast<std::size_t>(mix_.hot), mix_.due, pools_.due);
    draw_part(ticket, static_cast<std::size_t>(mix_.hot + mix_.due), mix_.random, pools_.random);
    // Order counts: the same six texts in another order are a new ticket.
    if (made_.insert(ticket).second) return ticket;
  }
}

std::string ticket_text(const Ticket& ticket) {
  std::string text;
  for (const std::string& number : ticket) text += (text.empty() ? "" : "-") + number;
  return text;
}

}  // namespace quorvix
