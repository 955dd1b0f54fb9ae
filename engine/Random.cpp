/*
 * Turns a seed into a repeatable stream of 32-bit numbers and maps them to whole or real results.
 * integer() and real() first ask nextScripted() and turn to next32() only when no scripted value
 * is left, so scripted draws leave state_ untouched.
 */
#include "engine/Random.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {
constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
constexpr std::uint64_t kTwoTo32 = std::uint64_t{1} << 32;
}  // namespace

void Random::seed(std::uint64_t seedValue) {
    state_ = 0;
    inc_ = (kStream << 1u) | 1u;
    next32();
    state_ += seedValue;
    next32();
}

std::uint32_t Random::next32() {
    const std::uint64_t old = state_;
    state_ = old * kMultiplier + inc_;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    // When rot is 0 the left shift would be 32, which is undefined for a 32-bit value; the mask
    // makes it 0.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

bool Random::nextScripted(double& value) {
    if (scriptPos_ >= script_.size()) return false;
    value = script_[scriptPos_++];
    if (scriptPos_ == script_.size()) {
        script_.clear();
        scriptPos_ = 0;
    }
    return true;
}

int Random::integer(int lo, int hi) {
    if (hi < lo) throw std::invalid_argument("Random::integer: empty range");
    const std::uint64_t range = static_cast<std::uint64_t>(std::int64_t{hi} - lo) + 1;

    double scripted = 0;
    if (nextScripted(scripted)) {
        const auto offset = static_cast<std::uint64_t>(std::floor(scripted * static_cast<double>(range)));
        return static_cast<int>(lo + static_cast<std::int64_t>(std::min(offset, range - 1)));
    }
    if (range == kTwoTo32) return static_cast<int>(lo + static_cast<std::int64_t>(next32()));

    // Reject the low values that would make some results one draw likelier.
    const std::uint64_t threshold = (kTwoTo32 - range) % range;
    // For 1..6 the threshold is 4: draws 0 to 3 are dropped, and the 4294967292 values left split
    // evenly among the six results.
    std::uint64_t r = next32();
    while (r < threshold) r = next32();
    return static_cast<int>(lo + static_cast<std::int64_t>(r % range));
}

double Random::real() {
    double scripted = 0;
    if (nextScripted(scripted)) return scripted;
    return static_cast<double>(next32()) / static_cast<double>(kTwoTo32);
}

void Random::script(std::vector<double> values) {
    // Checked before storing, so a throw leaves the earlier script in place; the negated test also
    // refuses NaN.
    for (double v : values)
        if (!(v >= 0.0 && v < 1.0)) throw std::invalid_argument("Random::script: value outside [0, 1)");
    script_ = std::move(values);
    scriptPos_ = 0;
}

}  // namespace engine
