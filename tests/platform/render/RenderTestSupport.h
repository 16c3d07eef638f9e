#pragma once
// Shared helpers for the renderer tests: tiny images written on the fly and frame inspection.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/Renderer.h"

namespace vz::test {

inline constexpr const char* kTestFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

/// A fresh file path in this test run's scratch folder under /tmp.
std::string scratchPath(const std::string& name);
/// Writes a w x h PNG from row-major pixels and returns its path.
std::string writePng(const std::string& name, int w, int h, const std::vector<Rgba8>& pixels);
/// Writes a w x h PNG that says, in a "Scale" text chunk after its header, that each of its
/// pixels stands for a block (scaleText "2"), and returns its path.
std::string writeScaledPng(const std::string& name, int w, int h, const std::vector<Rgba8>& pixels,
                           const std::string& scaleText, const std::string& keyword = "Scale");
/// Writes arbitrary bytes and returns the path.
std::string writeBytes(const std::string& name, const std::string& bytes);

/// Ends the frame and reads it back, failing the test if that does not work.
FramePixels finishFrame(Renderer& renderer);

/// Passes when every channel of actual is within tolerance of expected.
::testing::AssertionResult colorNear(Rgba8 actual, Rgba8 expected, int tolerance = 3);

/// Bounding box and count of pixels that differ from the background inside a region.
struct LitArea {
    int count = 0;
    int minX = 0, minY = 0, maxX = -1, maxY = -1;
    int width() const { return count ? maxX - minX + 1 : 0; }
    int height() const { return count ? maxY - minY + 1 : 0; }
};
LitArea litArea(const FramePixels& frame, Rgba8 background, int x0 = 0, int y0 = 0, int x1 = kLogicalWidth,
                int y1 = kLogicalHeight);

constexpr Rgba8 kBlack{0, 0, 0, 255};
constexpr Rgba8 kRed{255, 0, 0, 255};
constexpr Rgba8 kGreen{0, 255, 0, 255};
constexpr Rgba8 kBlue{0, 0, 255, 255};
constexpr Rgba8 kMagenta{255, 0, 255, 255};

}  // namespace vz::test
