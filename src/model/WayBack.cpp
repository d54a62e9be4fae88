// The way back's search order. Every call walks the order again from the
// verdicts learned so far, so verdicts may arrive in any order and each
// position is asked for at most once.
#include "WayBack.h"

#include <algorithm>

namespace sol {

namespace {

using Index = std::ptrdiff_t;  // -1: before the dealt position

}  // namespace

WayBack::WayBack(std::size_t count, std::uint64_t positions) : known_(count), left_(positions) {}

void WayBack::learn(std::size_t position, Verdict verdict, std::uint64_t spent)
{
    if (position < known_.size())
        known_[position] = verdict;
    left_ -= std::min(left_, spent);
}

std::uint64_t WayBack::budgetOfNext() const
{
    constexpr std::uint64_t share = 8;
    return std::max<std::uint64_t>(left_ / share, 1);
}

std::optional<std::size_t> WayBack::next() const { return progress().next; }

std::optional<std::size_t> WayBack::lastWinnable() const { return progress().lastWinnable; }

WayBack::Progress WayBack::progress() const
{
    const auto count = static_cast<Index>(known_.size());
    const auto at = [&](Index k) { return known_[static_cast<std::size_t>(k)]; };

    // Newest proven winnable, and oldest after it known not to be: the
    // end of the winnable prefix lies in winnable ... notWinnable - 1.
    Index winnable = count > 0 && !at(0) ? 0 : -1;  // the dealer's proof
    for (Index k = 0; k < count; ++k)
        if (at(k) == Verdict::winnable)
            winnable = k;
    Index notWinnable = count;
    for (Index k = winnable + 1; k < count; ++k)
        if (at(k) == Verdict::lost) {
            notWinnable = k;
            break;
        }

    // A verdict on the way: true when it was known and has been used.
    const auto use = [&](Index k) {
        const std::optional<Verdict> v = at(k);
        if (!v)
            return false;
        if (*v == Verdict::winnable)
            winnable = k;
        else
            notWinnable = k;  // lost, or unknown: no proof of a win
        return true;
    };
    const auto found = [&]() -> std::optional<std::size_t> {
        if (winnable < 0)
            return std::nullopt;
        return static_cast<std::size_t>(winnable);
    };
    const auto ask = [&](Index k) { return Progress{static_cast<std::size_t>(k), found()}; };

    // Gallop back from the newest: 0, 1, 2, 4, 8, ... positions back.
    for (Index back = 0;; back = std::max<Index>(1, 2 * back)) {
        const Index k = count - 1 - back;
        if (k <= winnable)
            break;
        if (k >= notWinnable)
            continue;
        if (!use(k))
            return ask(k);
        if (at(k) == Verdict::winnable)
            break;
    }
    while (notWinnable - winnable > 1) {
        const Index k = winnable + (notWinnable - winnable) / 2;
        if (!use(k))
            return ask(k);
    }
    return {std::nullopt, found()};
}

}  // namespace sol
