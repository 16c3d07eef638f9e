#pragma once
// std::from_chars and std::to_chars for the numbers the engine reads and writes as text. The
// browser build's C++ library (emscripten 3.1's libc++) has them for whole numbers only;
// there, float and double are read with strtod and strtof instead, held to from_chars' rules
// (no leading space or '+', no hex, the longest number read, out of range reported as such),
// and float and double are written as to_chars writes them, from printf's digits.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <charconv>
#include <cstdlib>
#include <string>
#include <system_error>
#include <type_traits>

namespace vz {

namespace detail {
template <typename Real>
std::from_chars_result realFromText(const char* first, const char* last, Real& value) {
    const char* digits = first != last && *first == '-' ? first + 1 : first;
    if (digits == last || *digits == '+' || *digits == ' ' || (*digits >= '\t' && *digits <= '\r'))
        return {first, std::errc::invalid_argument};
    std::string text(first, last);
    // strtod would read "0x1p3" as hex; from_chars reads its "0" and stops.
    if (digits + 1 < last && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X'))
        text.resize(static_cast<size_t>(digits - first) + 1);
    char* end = nullptr;
    errno = 0;
    Real read = std::is_same_v<Real, float> ? std::strtof(text.c_str(), &end) : std::strtod(text.c_str(), &end);
    const char* stop = first + (end - text.c_str());
    if (stop == first) return {first, std::errc::invalid_argument};
    if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
    value = read;
    return {stop, std::errc()};
}

/// As std::to_chars writes a float or a double: the fewest significant digits that read back
/// as the same number, in plain or scientific notation, whichever is shorter (plain on a tie).
template <typename Real>
std::string shortestRealText(Real value) {
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    constexpr int kMostDigits = std::is_same_v<Real, float> ? 9 : 17;
    char text[400];
    for (int digits = 1;; ++digits) {
        std::snprintf(text, sizeof text, "%.*e", digits - 1, static_cast<double>(value));
        Real back = std::is_same_v<Real, float> ? std::strtof(text, nullptr) : std::strtod(text, nullptr);
        if (back == value || digits == kMostDigits) break;
    }
    std::string scientific = text;  // like "-6.4e+02"
    std::string sign = scientific[0] == '-' ? "-" : "";
    size_t e = scientific.find('e');
    std::string significant;
    for (size_t k = sign.size(); k < e; ++k)
        if (scientific[k] != '.') significant += scientific[k];
    int exponent = std::atoi(scientific.c_str() + e + 1);
    int count = static_cast<int>(significant.size());
    std::string plain;
    if (exponent >= count - 1) {  // a whole number: to_chars writes all its digits
        std::snprintf(text, sizeof text, "%.0f", static_cast<double>(std::fabs(value)));
        plain = text;
    } else if (exponent >= 0) {
        plain = significant.substr(0, static_cast<size_t>(exponent) + 1) + "." +
                significant.substr(static_cast<size_t>(exponent) + 1);
    } else {
        plain = "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + significant;
    }
    plain = sign + plain;
    return plain.size() <= scientific.size() ? plain : scientific;
}
}  // namespace detail

template <typename Number>
std::from_chars_result fromChars(const char* first, const char* last, Number& value) {
#ifdef __EMSCRIPTEN__
    if constexpr (std::is_floating_point_v<Number>)
        return detail::realFromText(first, last, value);
    else
#endif
        return std::from_chars(first, last, value);
}

/// The shortest text that reads back as the same float or double.
template <typename Real>
std::string realText(Real value) {
    static_assert(std::is_floating_point_v<Real>);
#ifdef __EMSCRIPTEN__
    return detail::shortestRealText(value);
#else
    char text[32];
    auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc() ? std::string(text, end) : std::to_string(value);
#endif
}

}  // namespace vz
