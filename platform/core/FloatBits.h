#pragma once
// A float's bits, for comparing two floats bit for bit (so a NaN equals itself). This is
// std::bit_cast<uint32_t>, which the browser build's C++ library (emscripten 3.1) lacks.
#include <cstdint>
#include <cstring>

namespace vz {

inline uint32_t floatBits(float value) {
    static_assert(sizeof(float) == sizeof(uint32_t));
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

}  // namespace vz
