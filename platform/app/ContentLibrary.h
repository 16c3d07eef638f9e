#pragma once
// The game's content on disk: the build order, the layer table, scenes and templates as
// JSON documents. Files are read through SDL (so Android assets work) and parsed on first
// use. A file that is not valid JSON, or whose shape is wrong, is refused with one
// ContentError naming the file and the JSON path of the fault.
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Layers.h"

namespace vz {

class ContentLibrary {
public:
    /// Reads content/build.json and content/layers.json below `root`. Throws ContentError.
    explicit ContentLibrary(std::string root);

    const std::string& root() const { return root_; }
    /// A content-relative path made absolute.
    std::string path(std::string_view relative) const;

    const std::vector<std::string>& buildOrder() const { return buildOrder_; }
    /// Build index of a scene, or -1.
    int buildIndex(std::string_view sceneName) const;
    const LayerTable& layers() const { return layers_; }

    /// The scene document; throws ContentError if missing or malformed.
    const nlohmann::json& scene(std::string_view name);
    /// The template document; throws ContentError if missing or malformed.
    const nlohmann::json& templ(std::string_view name);
    bool hasTemplate(std::string_view name);
    /// Names of every template file present (desktop only: lists the folder).
    std::vector<std::string> templateNames() const;
    /// A JSON document by content-relative path (animations, data tables).
    const nlohmann::json& document(std::string_view relative);

    /// Content-relative paths of the documents parsed so far (scenes, templates, animations, tables).
    std::vector<std::string> documentsRead() const;

    static std::string sceneFile(std::string_view name) { return "scenes/" + std::string(name) + ".json"; }
    static std::string templateFile(std::string_view name) { return "templates/" + std::string(name) + ".json"; }

private:
    nlohmann::json parseFile(const std::string& relative) const;
    nlohmann::json parseText(const std::string& relative, const std::string& text) const;
    void readLayers();
    void readBuildOrder();

    std::string root_;
    std::vector<std::string> buildOrder_;
    std::map<std::string, int, std::less<>> indexOf_;  ///< build index by scene name
    LayerTable layers_;
    std::map<std::string, nlohmann::json, std::less<>> documents_;
    std::map<std::string, bool, std::less<>> missing_;
    std::map<std::string, std::string, std::less<>> unparsed_;  ///< read to see that they exist
};

/// "file: /json/path: message".
std::string contentMessage(std::string_view file, std::string_view jsonPath, std::string_view message);

}  // namespace vz
