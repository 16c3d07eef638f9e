// The browser build reads and writes float and double text without std::from_chars and
// std::to_chars for them (its C++ library lacks those): the stand-ins must give what the
// desktop's give, or a script or a --dt would mean another thing in the browser.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>

#include "platform/core/NumberText.h"

namespace {

template <typename Real>
void expectSameAsFromChars(const std::string& text) {
    SCOPED_TRACE("\"" + text + "\"");
    Real expected = -7, got = -7;
    auto want = std::from_chars(text.data(), text.data() + text.size(), expected);
    auto have = vz::detail::realFromText(text.data(), text.data() + text.size(), got);
    EXPECT_EQ(have.ec, want.ec);
    EXPECT_EQ(have.ptr - text.data(), want.ptr - text.data()) << "where reading stops";
    if (want.ec == std::errc()) {
        if (std::isnan(expected))
            EXPECT_TRUE(std::isnan(got));
        else
            EXPECT_EQ(got, expected);
    }
}

const char* const kTexts[] = {
    "0", "-0", "1.5", "-12.25", "640", "0.016666668", "1e3", "2.5E-2", ".5", "5.", "-.5",
    "3.4028235e38", "1e-30", "0.1", "123456789", "nan", "inf", "-inf",
    "1.5abc", "12 ", "0x10", "-0x1p3", "1e", "1e+", "--1",  // a number, then the rest left over
    "", " 1", "+1", "-", "abc", "\t2", ".",                 // no number at all
    "1e400", "-1e400",                                       // out of range
};

TEST(NumberText, ReadsRealsAsFromCharsDoes) {
    for (const char* text : kTexts) {
        expectSameAsFromChars<float>(text);
        expectSameAsFromChars<double>(text);
    }
}

template <typename Real>
void expectWrittenAsToCharsDoes(Real value) {
    char text[400];
    auto [end, error] = std::to_chars(text, text + sizeof text, value);
    ASSERT_EQ(error, std::errc());
    EXPECT_EQ(vz::detail::shortestRealText(value), std::string(text, end)) << std::string(text, end);
}

TEST(NumberText, WritesRealsAsToCharsDoes) {
    const double values[] = {0.0, -0.0, 1.5, -640.0, 0.1, 1.0 / 3, 123.456, 1e-7, 1e6, 1234567.0, 123456792.0,
                             3.4028235e38, 1e-45, 1.0 / 60, 1280.0, 719.5, -0.00025, 1e300, 5e-324, 0.3};
    for (double value : values) {
        expectWrittenAsToCharsDoes(static_cast<float>(value));
        expectWrittenAsToCharsDoes(value);
    }
}

}  // namespace
