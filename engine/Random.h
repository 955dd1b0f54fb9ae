#pragma once
// The one random generator of a runtime: PCG32 (XSH-RR output, 64-bit state)
// with our own mappings, so every compiler and standard library gives the
// same draws for the same seed.
//
// Seeding follows the reference generator's two-step routine with our fixed
// stream selector 54: seed(42) therefore yields the reference's published
// first outputs 0xa15c02b7, 0x7b47f409, ...
//
// Tests can force outcomes with script(): the next draws take their values
// from the list instead of the generator (which does not advance meanwhile).
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Random {
public:
    static constexpr std::uint64_t kStream = 54;

    explicit Random(std::uint64_t seedValue = 0) { seed(seedValue); }

    // Restarts the generator; a pending script is kept.
    void seed(std::uint64_t seedValue);

    // Uniform in lo..hi inclusive, without modulo bias. Throws
    // std::invalid_argument when hi < lo.
    int integer(int lo, int hi);
    // Uniform in 1..n; throws std::invalid_argument when n < 1.
    int integer(int n) { return integer(1, n); }
    // Uniform in [0, 1) from 32 random bits: k / 2^32.
    double real();

    // The next draws use these values, each in [0, 1) (else
    // std::invalid_argument): real() returns one as it is, integer(lo, hi)
    // maps r to lo + floor(r * (hi - lo + 1)). Replaces an earlier script;
    // when the list runs out the generator takes over again.
    void script(std::vector<double> values);
    std::size_t scriptRemaining() const { return script_.size() - scriptPos_; }

private:
    std::uint32_t next32();
    bool nextScripted(double& value);

    std::uint64_t state_ = 0;
    std::uint64_t inc_ = 0;
    std::vector<double> script_;
    std::size_t scriptPos_ = 0;
};

}  // namespace engine
