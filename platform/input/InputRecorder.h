#pragma once
// Records what happens to an Input as an input script (see InputScript.h) that replays it
// exactly: set it as the input's observer, tell it each frame's number before that frame's
// input is applied, and hand it the frame's scripted calls. Moves of a held finger within one
// frame are written once, at the point the finger reached; nothing reads a finger in between.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/Input.h"

namespace vz {

class InputRecorder : public InputObserver {
public:
    /// Events from now on belong to this frame.
    void beginFrame(int64_t frame) { frame_ = frame; }
    /// A "TYPE.OPERATION" call the game was asked to make in this frame.
    void call(const std::string& call);
    /// The recording as script text, after `#` comment lines for each of `header`.
    std::string script(const std::vector<std::string>& header) const;

    void keyChanged(Key key, bool down) override;
    void stickChanged(float x, float y) override;
    void fingerWentDown(int64_t id, float x, float y) override;
    void fingerMoved(int64_t id, float x, float y) override;
    void fingerWentUp(int64_t id) override;
    void releasedAll() override;
    void touchScreenFound() override;

private:
    struct HeldFinger {
        int64_t id;
        float x, y;  ///< where the script last put it
    };
    struct Line {
        int64_t frame;
        std::string text;
        std::optional<int64_t> movedFinger;  ///< the finger a move line moves
    };
    void add(std::string text, std::optional<int64_t> movedFinger = std::nullopt);
    HeldFinger* held(int64_t id);

    int64_t frame_ = 0;
    std::vector<HeldFinger> held_;
    std::vector<Line> lines_;
};

}  // namespace vz
