#pragma once
// Path-keyed clip storage shared by the audio devices (private to platform/audio).
#include <cmath>
#include <iostream>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace vz::audio {

/// Volume clamped to 0..1 (NaN becomes 0).
inline float clampVolume(float volume) {
    if (!(volume > 0)) return 0;
    return volume < 1 ? volume : 1;
}

/// Clips by id (1, 2, ...), each file loaded once; failures are remembered as 0 so they warn once.
template <class Clip>
class ClipLibrary {
public:
    /// loadFile(path, error) returns the clip, or nullopt after filling error with a reason.
    template <class LoadFile>
    ClipId load(const std::string& path, LoadFile&& loadFile) {
        if (auto known = idByPath_.find(path); known != idByPath_.end()) return known->second;
        std::string error;
        std::optional<Clip> clip = loadFile(path, error);
        ClipId id = 0;
        if (clip) {
            clips_.push_back(std::move(*clip));
            id = static_cast<ClipId>(clips_.size());
        } else {
            std::cerr << "warning: cannot load sound '" << path << "': " << error << "; it will play silently\n";
        }
        idByPath_.emplace(path, id);
        return id;
    }

    /// The clip, or nullptr for 0 and unknown ids.
    const Clip* find(ClipId id) const {
        if (id <= 0 || id > static_cast<ClipId>(clips_.size())) return nullptr;
        return &clips_[id - 1];
    }

    /// True for ids that play() accepts: 0 and every id handed out so far. Warns once per bad id.
    bool playable(ClipId id) {
        if (id == 0 || find(id) != nullptr) return true;
        if (badIdsWarned_.insert(id).second) std::cerr << "warning: play called with unknown clip id " << id << "\n";
        return false;
    }

private:
    std::vector<Clip> clips_;
    std::unordered_map<std::string, ClipId> idByPath_;
    std::unordered_set<ClipId> badIdsWarned_;
};

}  // namespace vz::audio
