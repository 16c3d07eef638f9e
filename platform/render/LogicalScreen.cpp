/*
 * Fits the logical screen centred into an output and maps normalised output positions back through
 * that fit.
 */
#include "platform/render/LogicalScreen.h"

#include <algorithm>

namespace vz {

Letterbox Letterbox::fit(Vec2 outputSize) {
    if (!(outputSize.x > 0 && outputSize.y > 0)) return {};  // minimised window
    Letterbox box;
    box.output = outputSize;
    // The tighter axis decides: 1920x1200 gives min(1.5, 1.667) = 1.5, so the origin is (0, 60).
    box.scale = std::min(outputSize.x / kLogicalWidth, outputSize.y / kLogicalHeight);
    box.origin = {(outputSize.x - kLogicalWidth * box.scale) / 2,
                  (outputSize.y - kLogicalHeight * box.scale) / 2};
    return box;
}

Vec2 Letterbox::normalisedToLogical(float normX, float normY) const {
    Vec2 outputPx{normX * output.x, normY * output.y};
    return (outputPx - origin) * (1.0f / scale);
}

}  // namespace vz
