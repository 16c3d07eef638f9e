// Feeds arbitrary bytes to the input-script parser, then plays what it accepted into an
// Input frame by frame. A bad script must be refused with std::runtime_error; any crash,
// sanitizer report or other exception is a finding.
#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/Input.h"
#include "platform/input/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        vz::InputScript script = vz::InputScript::parse(text, "fuzz.txt");
        vz::Input input;
        std::vector<std::string> calls;
        // Frames are cheap, but a script may name frame 10^18: play the start only.
        int64_t last = std::min<int64_t>(script.lastFrame(), 600);
        for (int64_t frame = 0; frame <= last; ++frame) {
            input.beginFrame();
            script.applyFrame(frame, input, &calls);
            input.update(1.0f / 60);
        }
    } catch (const std::runtime_error&) {
    }
    return 0;
}
