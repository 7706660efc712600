// The general beam's solver takes any model: any count of segments, supports, hinges and loads
// with any numbers, NaN and infinities included. It must refuse or answer; an answer that says ok
// holds only finite numbers, in order, and its values along the beam are finite. The bytes are
// read as the model's parts one after the other.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "beam/general_beam.h"
#include "fuzz_check.h"

namespace {

// Reads the fuzz input as a stream of bytes; once the input runs out every byte reads as zero, so
// even a short input builds a complete model.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    // Past the end this returns 0 and does not advance, so later reads keep getting zeros.
    std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }

    // Mostly a round number or a share of the length, so that the model gets past the checks and
    // is solved; else raw bits, non-finite ones too.
    double Value(double length) {
        // The table has 32 entries, so each pick from 0 to 63 selects one of them, and each entry
        // is reached by two byte values.
        static constexpr double kTyped[] = {
            0.0,   1.0,  0.5,  2.0,      3.0,     10.0,   1e-3,    2.1e11, 8e-6, 1e3,  -1e3,
            1e-9,  1e9,  0.1,  1e-30,    1e30,    1e-300, 1e300,   5e-324, -0.0, 1e6,  4000.0,
            1e-12, 1e12, 12.0, 8.356e-5, 5.57e-4, -1.0,   1.7e308, -5.0,   1e15, 1e-15};
        const std::uint8_t pick = Byte();
        if (pick < 2 * std::size(kTyped)) {
            return kTyped[pick % std::size(kTyped)];
        }
        // Picks 64 to 239 map linearly onto [0, length]. Pick 64 gives 0 and 239 gives the full
        // length; for example, length 4 and pick 99 give 4 · 35 / 175 = 0.8.
        if (pick < 240) {
            return length * (pick - 2 * std::size(kTyped)) / (239 - 2 * std::size(kTyped));
        }
        // Picks 240 to 255 take the next eight bytes, most significant first, as the double's
        // bits. This lets NaN, infinities and subnormals reach the solver, and missing bytes count
        // as zero.
        double value = 0.0;
        std::uint64_t bits = 0;
        for (int k = 0; k < 8; ++k) {
            bits = bits << 8 | Byte();
        }
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// True only when all four fields of the values are finite.
bool Finite(const karvela::beam::Values& v) {
    return std::isfinite(v.w) && std::isfinite(v.theta) && std::isfinite(v.M) && std::isfinite(v.V);
}

// Checks both the value and the position of the maximum and the minimum for each of the five
// pairs.
bool Finite(const karvela::beam::Extremes& e) {
    for (const karvela::beam::ExtremePair* pair : {&e.w, &e.theta, &e.M, &e.V, &e.stress}) {
        if (!std::isfinite(pair->max.value) || !std::isfinite(pair->min.value) ||
            !std::isfinite(pair->max.x) || !std::isfinite(pair->min.x)) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace karvela::beam;
    Bytes bytes(data, size);
    Model model;
    // One length in four comes from Value(1.0), which may be zero, negative or non-finite; the
    // rest are whole numbers from 1 to 20.
    model.length = bytes.Byte() % 4 == 0 ? bytes.Value(1.0) : 1.0 + bytes.Byte() % 20;
    const double L = model.length;
    // Segments: mostly contiguous, sometimes from the raw numbers.
    const int segments = bytes.Byte() % 6;
    double from = 0.0;
    for (int i = 0; i < segments; ++i) {
        Segment s;
        const bool raw = bytes.Byte() % 8 == 0;
        s.from = raw ? bytes.Value(L) : from;
        // A segment that is not raw ends halfway through what remains, and the last one always
        // ends at L. For example, with L 8 and three segments: 0–4, 4–6, 6–8.
        s.to = i + 1 == segments ? L : (raw ? bytes.Value(L) : from + (L - from) * 0.5);
        s.E = bytes.Byte() % 4 == 0 ? bytes.Value(L) : 2.1e11;
        s.Ix = bytes.Byte() % 4 == 0 ? bytes.Value(L) : 8.356e-5;
        s.Zx = bytes.Byte() % 4 == 0 ? bytes.Value(L) : 5.57e-4;
        s.selfWeight = bytes.Byte() % 2 == 0 ? bytes.Value(L) : 0.0;
        // The next segment starts where this one ended, even when this one's end was raw.
        from = s.to;
        model.segments.push_back(s);
    }
    const int supports = bytes.Byte() % 8;
    for (int i = 0; i < supports; ++i) {
        Support s;
        s.x = bytes.Value(L);
        s.kind = static_cast<SupportKind>(bytes.Byte() % 5);
        s.k = bytes.Value(L);
        s.settlement = bytes.Byte() % 4 == 0 ? bytes.Value(L) : 0.0;
        model.supports.push_back(s);
    }
    const int hinges = bytes.Byte() % 4;
    for (int i = 0; i < hinges; ++i) {
        model.hinges.push_back({bytes.Value(L)});
    }
    // Up to 31 loads; every field is drawn whatever the kind, so unused fields still consume
    // bytes.
    const int loads = bytes.Byte() % 32;
    for (int i = 0; i < loads; ++i) {
        Load load;
        load.kind = static_cast<LoadKind>(bytes.Byte() % 3);
        load.x = bytes.Value(L);
        load.F = bytes.Value(L);
        load.M = bytes.Value(L);
        load.from = bytes.Value(L);
        load.to = bytes.Value(L);
        load.q1 = bytes.Value(L);
        load.q2 = bytes.Value(L);
        model.loads.push_back(load);
    }

    const Solution solution = Solve(model);
    // A refusal must name a reason and give a non-empty message.
    if (!solution.ok) {
        FUZZ_CHECK(solution.refusal.reason != Refusal::None);
        FUZZ_CHECK(!RefusalMessage(solution.refusal).empty());
        return 0;
    }
    FUZZ_CHECK(solution.refusal.reason == Refusal::None);
    FUZZ_CHECK(!solution.pieces.empty());
    FUZZ_CHECK(solution.reactions.size() == model.supports.size());
    double at = 0.0;
    // The pieces must tile [0, L] in order with exact equality and no gaps. At takes an offset
    // from the piece's start, so each piece is checked at both of its ends.
    for (const Piece& piece : solution.pieces) {
        FUZZ_CHECK(piece.from == at && piece.to > piece.from);
        FUZZ_CHECK(Finite(piece.At(0.0)) && Finite(piece.At(piece.to - piece.from)));
        at = piece.to;
    }
    FUZZ_CHECK(at == L);
    for (const Reaction& r : solution.reactions) {
        FUZZ_CHECK(std::isfinite(r.force) && std::isfinite(r.moment));
    }
    FUZZ_CHECK(Finite(solution.extremes));
    for (const Span& span : solution.spans) {
        FUZZ_CHECK(Finite(span.extremes));
    }
    for (const FreeEnd& end : solution.freeEnds) {
        FUZZ_CHECK(std::isfinite(end.deflection) && std::isfinite(end.slope));
    }
    FUZZ_CHECK(std::isfinite(solution.residual.force) && std::isfinite(solution.residual.moment));
    // Asks for 1 to 50 positions. They must rise strictly, and the values on both sides of each
    // position must be finite.
    const std::vector<double> positions = PlotPositions(solution, 1 + bytes.Byte() % 50);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        FUZZ_CHECK(i == 0 || positions[i] > positions[i - 1]);
        const PointValues v = ValuesAt(solution, positions[i]);
        FUZZ_CHECK(Finite(v.left) && Finite(v.right));
    }
    return 0;
}
