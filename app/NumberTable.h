#pragma once

#include <cstddef>

namespace quillory {

// A table of numbered handlers, as the buttons' commands, the screen fader's commands and
// the dialogs' steps are: each number runs one small named function on `Target`. The
// entries are sorted by number so that a lookup is a binary search and a new handler goes
// in at its place; a number the table does not have does nothing.
template <typename Target>
class NumberTable {
public:
    using Handler = void (*)(Target& target);
    struct Entry {
        int number;
        Handler handler;
    };

    // An empty table: every number is unknown.
    constexpr NumberTable() = default;
    template <size_t Size>
    constexpr explicit NumberTable(const Entry (&entries)[Size])
        : m_entries(entries)
        , m_size(Size)
    {
    }

    // The handler of `number`; null when the table has none.
    constexpr Handler find(int number) const
    {
        size_t low = 0;
        size_t high = m_size;
        while (low < high) {
            const size_t middle = low + (high - low) / 2;
            const Entry& entry = m_entries[middle];
            if (entry.number == number)
                return entry.handler;
            if (entry.number < number)
                low = middle + 1;
            else
                high = middle;
        }
        return nullptr;
    }

    // Runs the handler of `number` on `target`; false, with nothing done, for a number
    // without one.
    bool run(int number, Target& target) const
    {
        Handler handler = find(number);
        if (!handler)
            return false;
        handler(target);
        return true;
    }

    // True when the numbers rise strictly: the lookup relies on it, so each table checks it
    // where it is compiled. Whether a handler is null is not a constant expression for a
    // function of another file in every build (the sanitizers' builds refuse it), so that
    // half is isWellFormed's, which the tests run.
    constexpr bool isSorted() const
    {
        for (size_t i = 1; i < m_size; ++i) {
            if (m_entries[i - 1].number >= m_entries[i].number)
                return false;
        }
        return true;
    }

    // True when the numbers rise strictly and every entry has a handler.
    constexpr bool isWellFormed() const
    {
        for (size_t i = 0; i < m_size; ++i) {
            if (!m_entries[i].handler)
                return false;
            if (i > 0 && m_entries[i - 1].number >= m_entries[i].number)
                return false;
        }
        return true;
    }

    constexpr size_t size() const { return m_size; }
    constexpr const Entry* begin() const { return m_entries; }
    constexpr const Entry* end() const { return m_entries + m_size; }

private:
    const Entry* m_entries { nullptr };
    size_t m_size { 0 };
};

}
