// Takes the place of the C library's rand(), in the rehearsal and in the real program, so that both
// shuffle the cups alike. Each throw is announced: that is how the player counts the swaps.
#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

/// With this seed the coin ends somewhere else in each round, and sits out every last swap. Taps
/// count from the start of that swap, so the player need not guess when the cups have come to rest.
constexpr unsigned kSeed = 28;

}  // namespace

extern "C" [[gnu::visibility("default")]] int rand() noexcept {
    static std::minstd_rand dice(kSeed);
    const int thrown = static_cast<int>(dice());
    std::printf("[dice] %d\n", thrown);
    std::fflush(stdout);
    return thrown;
}
