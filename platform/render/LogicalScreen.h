#pragma once
// The game is laid out on a fixed 1280x720 logical screen; the window shows it scaled
// uniformly with black bars on the sides that do not fit.
#include "platform/core/Math.h"

namespace vz {

inline constexpr int kLogicalWidth = 1280;
inline constexpr int kLogicalHeight = 720;

/// Placement of the logical screen inside an output of some pixel size.
struct Letterbox {
    Vec2 output{kLogicalWidth, kLogicalHeight};  ///< whole output, pixels
    Vec2 origin{0, 0};                           ///< top-left corner of the picture, pixels
    float scale = 1;                             ///< output pixels per logical pixel

    /// The largest centred fit of 1280x720 into outputSize; an empty output maps one to one.
    static Letterbox fit(Vec2 outputSize);
    /// Normalised output coordinates (0..1, top-left origin) to logical pixels. Points in a bar
    /// land outside 0..1280 / 0..720, so callers can tell a touch on the bar from one on the picture.
    Vec2 normalisedToLogical(float normX, float normY) const;
};

}  // namespace vz
