#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

// A small deterministic random source (splitmix64): the same seed gives the
// same programs on every machine and compiler.
class Seed {
public:
    explicit Seed(std::uint64_t seed) : m_state(seed) {}

    std::uint64_t next()
    {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // A whole number in low..high, both included.
    int range(int low, int high)
    {
        return low + static_cast<int>(next() % static_cast<std::uint64_t>(high - low + 1));
    }

    bool chance(int percent) { return range(0, 99) < percent; }

    template <typename List>
    const auto &pick(const List &list)
    {
        return list[static_cast<std::size_t>(range(0, static_cast<int>(std::size(list)) - 1))];
    }

private:
    std::uint64_t m_state;
};
