#pragma once
// Runs the content checker over a test's content folder and checks its verdict: fine, or refused
// with a line that contains `esperado`.
#include <gtest/gtest.h>

#include <string>

#include "game/registry.h"
#include "platform/app/Application.h"
#include "tests/support/TestEngine.h"

namespace vztest {

inline void esperaConferencia(const ContentFolder& content, const std::string& esperado) {
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    int code = vz::checkContent(content.path(), game::behaviours());
    std::string err = testing::internal::GetCapturedStderr();
    testing::internal::GetCapturedStdout();
    if (esperado.empty()) {
        EXPECT_EQ(code, vz::kExitOk) << err;
    } else {
        EXPECT_EQ(code, vz::kExitBadInput);
        EXPECT_NE(err.find(esperado), std::string::npos) << err;
    }
}

}  // namespace vztest
