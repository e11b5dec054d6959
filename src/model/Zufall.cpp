#include "Zufall.h"

#include <chrono>

namespace tavelo {

Zufall Zufall::AusUhr() {
    const auto t = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return Zufall(static_cast<std::uint64_t>(t));
}

std::uint64_t Zufall::Naechste() {
    std::uint64_t z = (zustand_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int Zufall::Ueber(int n) {
    if (n <= 1) return 0;
    const std::uint64_t m = static_cast<std::uint64_t>(n);
    const std::uint64_t grenze = (0 - m) % m;  // 2^64 mod m: values below it are the biased tail
    for (;;) {
        const std::uint64_t r = Naechste();
        if (r >= grenze) return static_cast<int>(r % m);
    }
}

}  // namespace tavelo
