#include "materials/string_sort.h"

#include <algorithm>
#include <utility>

namespace karvela {
namespace {

// Ranges up to this many items past `low` go to the insertion sort.
constexpr long kInsertionSortSpan = 50;

unsigned char Folded(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 'A' && byte <= 'Z' ? static_cast<unsigned char>(byte - 'A' + 'a') : byte;
}

bool Less(const std::string& a, const std::string& b) {
    return CompareIgnoringCase(a, b) < 0;
}

void InsertionSortStrings(std::vector<std::string>& items, long low, long high) {
    for (long m = low + 1; m <= high; ++m) {
        std::string item = std::move(items[m]);
        long k = m;
        // Equal items are passed over as well, so the sort is not stable.
        while (k > low && !Less(items[k - 1], item)) {
            items[k] = std::move(items[k - 1]);
            --k;
        }
        items[k] = std::move(item);
    }
}

// Returns p with low <= p < high such that items[low..p] <= pivot <= items[p+1..high]. Everything
// right of j is never smaller than the pivot, everything left of i never larger; this keeps both
// scans inside the range.
long PartitionStrings(std::vector<std::string>& items, long low, long high) {
    const std::string pivot = items[low + (high - low) / 2];
    long i = low - 1;
    long j = high;
    while (true) {
        if (Less(pivot, items[j])) {
            --j;
            continue;
        }
        do {
            ++i;
        } while (Less(items[i], pivot));
        if (i >= j) {
            return j;
        }
        std::swap(items[i], items[j]);
        --j;
    }
}

}  // namespace

int CompareIgnoringCase(std::string_view a, std::string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t k = 0; k < common; ++k) {
        const unsigned char x = Folded(a[k]);
        const unsigned char y = Folded(b[k]);
        if (x != y) {
            return x < y ? -1 : 1;
        }
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

void SortStrings(std::vector<std::string>& items, long low, long high) {
    low = std::max(low, 0L);
    high = std::min(high, static_cast<long>(items.size()) - 1);
    while (low < high) {
        if (high - low <= kInsertionSortSpan) {
            InsertionSortStrings(items, low, high);
            return;
        }
        const long p = PartitionStrings(items, low, high);
        if (high - p < p - low) {
            SortStrings(items, p + 1, high);
            high = p;
        } else {
            SortStrings(items, low, p);
            low = p + 1;
        }
    }
}

}  // namespace karvela
