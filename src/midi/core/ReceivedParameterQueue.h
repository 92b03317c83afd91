#pragma once

#include <array>

// The received-parameter queue: first in, first out, of fixed capacity.
// Besides (NRPN number, value) pairs it holds program selections, so that
// everything received is applied in the order it arrived.
class ReceivedParameterQueue {
public:
    static constexpr int Capacity = 2001;

    // Appends an NRPN pair; dropped when the queue is full.
    void Add(int parameter, int value);
    // Appends a program selection; one directly after another selection
    // replaces it, as only the final bank and program are shown.
    void AddSelection(int bank, int program);
    // Drops the oldest entry; nothing when empty.
    void Remove();
    void Clear();

    int Count() const { return m_count; }
    // Entry i, 0 being the oldest: NRPN number and value, or bank and program.
    int A(int i) const { return at(i).a; }
    int B(int i) const { return at(i).b; }
    bool isSelection(int i) const { return at(i).selection; }

private:
    struct Entry {
        int a = 0;
        int b = 0;
        bool selection = false;
    };

    const Entry &at(int i) const { return m_entries[(m_first + i) % Capacity]; }
    void append(const Entry &entry);

    std::array<Entry, Capacity> m_entries {};
    int m_first = 0;
    int m_count = 0;
};
