/*
 * Loads a game's JSON content and refuses bad input with a ContentError. The constructor reads the
 * layer table and the build order at once; other documents wait until they are asked for. Every
 * file passes through parseText(), which checks nesting depth, then syntax, then repeated keys.
 * document() keeps each parsed result in documents_ and serves later requests from there.
 * hasTemplate() may read a file before anyone wants its contents, in which case the text waits in
 * unparsed_ so that document() need not read the disk again.
 */
#include "platform/app/ContentLibrary.h"

#include <filesystem>
#include <functional>
#include <set>
#include <string_view>

#include "platform/core/MessageText.h"
#include "platform/core/Reflection.h"
#include "platform/settings/AtomicFile.h"

namespace vz {

// An empty jsonPath drops its part along with the separator: ("build.json", "", "cannot be read")
// gives "build.json: cannot be read".
std::string contentMessage(std::string_view file, std::string_view jsonPath, std::string_view message) {
    std::string out(file);
    out += ": ";
    if (!jsonPath.empty()) {
        out += jsonPath;
        out += ": ";
    }
    out += message;
    return out;
}

// A ContentError from either read leaves the constructor, so a library that exists has a complete
// layer table and at least one scene in its build order.
ContentLibrary::ContentLibrary(std::string root) : root_(std::move(root)) {
    readLayers();
    readBuildOrder();
}

std::string ContentLibrary::path(std::string_view relative) const { return root_ + "/" + std::string(relative); }

namespace {
// Deeper documents are refused before parsing, so nothing later (messages, the dump) can
// run out of stack on them. The deepest shipped scene nests 15 levels.
constexpr int kMaxNesting = 100;

// Byte offset of the first bracket that opens more than kMaxNesting levels, or npos.
size_t tooDeepAt(std::string_view text) {
    // Brackets inside strings are text, not nesting, so the scan tracks whether it is in a string.
    // Mismatched brackets are not reported here: an unmatched closer only lowers the count, and
    // the parser rejects the text later.
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string and the second half of an escaped backslash does not escape what follows.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With the limit at 100, the hundredth open bracket passes and the hundred-and-first
            // is reported.
            if (++depth > kMaxNesting) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::string_view::npos;
}
/// Watches the parser for a key given twice in one object (the JSON library keeps the last
/// one silently, so `"position": [1, 2], "position": [5000, 5]` would move the object).
class DuplicateKeys {
public:
    // Called by the parser for each event. frames_ holds one entry per container still open, which
    // lets path() name the place of a key at the moment it is read. Returning true keeps every
    // value in the document.
    bool operator()(int, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        switch (event) {
            case Event::object_start: frames_.push_back(Frame{.array = false}); break;
            case Event::array_start: frames_.push_back(Frame{.array = true}); break;
            case Event::object_end:
            case Event::array_end:
                // The finished container is popped first, because it counts as one element of the
                // array around it, if there is one.
                frames_.pop_back();
                countElement();
                break;
            case Event::key:
                frames_.back().key = parsed.get<std::string>();
                // Each object has its own key set, so the same key in sibling or nested objects is
                // no duplicate. Only the first repeat is kept; later ones do not overwrite it.
                if (!frames_.back().keys.insert(frames_.back().key).second && first_.empty()) first_ = path();
                break;
            case Event::value: countElement(); break;
        }
        return true;
    }
    /// The JSON path of the first key given twice, or "".
    const std::string& first() const { return first_; }

private:
    struct Frame {
        bool array = false;
        // Number of elements already finished in an array, which is also the index of the one
        // being read. Unused for objects.
        size_t index = 0;
        std::string key = {};
        std::set<std::string, std::less<>> keys = {};
    };
    void countElement() {
        if (!frames_.empty() && frames_.back().array) ++frames_.back().index;
    }
    // For {"a": [{"x": 1}, {"x": 1, "x": 2}]} the open frames at the repeat are the object at key
    // "a", the array at index 1 and the object at key "x", giving "/a/1/x".
    std::string path() const {
        std::string out;
        for (const Frame& f : frames_) out += "/" + (f.array ? std::to_string(f.index) : shownText(f.key));
        return out;
    }
    std::vector<Frame> frames_;
    std::string first_;
};

}  // namespace

nlohmann::json ContentLibrary::parseFile(const std::string& relative) const {
    auto text = readWholeFile(path(relative));
    if (!text) throw ContentError(contentMessage(relative, "", "cannot be read"));
    return parseText(relative, *text);
}

nlohmann::json ContentLibrary::parseText(const std::string& relative, const std::string& text) const {
    if (size_t at = tooDeepAt(text); at != std::string_view::npos)
        throw ContentError(contentMessage(relative, "", "nested more than " + std::to_string(kMaxNesting) +
                                                            " levels deep (at byte " + std::to_string(at) + ")"));
    try {
        DuplicateKeys duplicates;
        // The parser stores its callback by value. Without std::ref it would fill a copy, and
        // first() below would stay empty.
        nlohmann::json doc = nlohmann::json::parse(text, std::ref(duplicates));
        // Asked only after parsing succeeds, so a syntax error is reported in preference to a
        // repeated key.
        if (!duplicates.first().empty())
            throw ContentError(contentMessage(relative, duplicates.first(), "key given twice in one object"));
        return doc;
    } catch (const nlohmann::json::exception& e) {
        // Syntax errors and numbers too large to hold (1e400). nlohmann's message starts
        // with its own "[json.exception...]" prefix; keep its words, drop the prefix.
        std::string what = e.what();
        // "[json.exception.out_of_range.406] number overflow" becomes "number overflow": the 2
        // steps over the bracket and the space. A message without that mark is kept whole.
        auto words = what.find("] ");
        throw ContentError(contentMessage(relative, "", "not valid JSON: " + what.substr(words == std::string::npos ? 0 : words + 2)));
    }
}

void ContentLibrary::readLayers() {
    const std::string file = "layers.json";
    nlohmann::json doc = parseFile(file);
    if (!doc.is_object() || !doc.contains("layers") || !doc["layers"].is_array())
        throw ContentError(contentMessage(file, "/layers", "expected a list of layer names"));
    // Holds only names from this file, so a name is called a duplicate when the file repeats it,
    // whatever the table held before.
    std::set<std::string, std::less<>> listed;
    for (size_t i = 0; i < doc["layers"].size(); ++i) {
        auto& n = doc["layers"][i];
        if (!n.is_string()) throw ContentError(contentMessage(file, "/layers/" + std::to_string(i), "expected a layer name"));
        if (!listed.insert(n.get<std::string>()).second)
            throw ContentError(contentMessage(file, "/layers/" + std::to_string(i), "layer " + shownJson(n) + " is listed twice"));
        try {
            layers_.add(n.get<std::string>());
        } catch (const std::runtime_error& e) {
            throw ContentError(contentMessage(file, "/layers/" + std::to_string(i), e.what()));
        }
    }
    if (!doc.contains("collides")) return;  // without a matrix only "Default" meets itself
    auto& m = doc["collides"];
    if (!m.is_object()) throw ContentError(contentMessage(file, "/collides", "expected an object of layer lists"));
    // Cleared before any pair is set, so the pairs in force are those the file lists and not
    // leftovers of the default. All layers were added above, which lets the lists name layers in
    // any order.
    layers_.clearMatrix();
    for (auto& [name, others] : m.items()) {
        auto a = layers_.find(name);
        if (!a) throw ContentError(contentMessage(file, "/collides/" + name, "unknown layer '" + name + "'"));
        if (!others.is_array()) throw ContentError(contentMessage(file, "/collides/" + name, "expected a list of layer names"));
        for (size_t i = 0; i < others.size(); ++i) {
            // An entry that is not a string takes the same path as an unknown name and is refused
            // with its value shown.
            auto b = others[i].is_string() ? layers_.find(others[i].get<std::string>()) : std::nullopt;
            if (!b)
                throw ContentError(contentMessage(file, "/collides/" + name + "/" + std::to_string(i),
                                                  "unknown layer " + shownJson(others[i])));
            layers_.setMeets(*a, *b, true);
        }
    }
}

void ContentLibrary::readBuildOrder() {
    const std::string file = "build.json";
    nlohmann::json doc = parseFile(file);
    if (!doc.is_object() || !doc.contains("scenes") || !doc["scenes"].is_array() || doc["scenes"].empty())
        throw ContentError(contentMessage(file, "/scenes", "expected a non-empty list of scene names"));
    for (size_t i = 0; i < doc["scenes"].size(); ++i) {
        auto& n = doc["scenes"][i];
        if (!n.is_string()) throw ContentError(contentMessage(file, "/scenes/" + std::to_string(i), "expected a scene name"));
        // indexOf_ and buildOrder_ are filled in step, so buildOrder_[buildIndex(name)] is name
        // again. A repeated scene would have two indices for one name, hence the refusal.
        if (!indexOf_.emplace(n.get<std::string>(), static_cast<int>(i)).second)
            throw ContentError(contentMessage(file, "/scenes/" + std::to_string(i), "scene " + shownJson(n) + " is listed twice"));
        buildOrder_.push_back(n.get<std::string>());
    }
}

int ContentLibrary::buildIndex(std::string_view sceneName) const {
    auto found = indexOf_.find(sceneName);
    return found == indexOf_.end() ? -1 : found->second;
}

// The reference stays valid for the library's lifetime: entries are never removed from documents_,
// and inserting into a std::map does not move the others. A failed parse stores nothing, so the
// next request tries again and throws again.
const nlohmann::json& ContentLibrary::document(std::string_view relative) {
    auto it = documents_.find(relative);
    if (it != documents_.end()) return it->second;
    auto read = unparsed_.find(relative);
    nlohmann::json doc = read != unparsed_.end() ? parseText(read->first, read->second) : parseFile(std::string(relative));
    // Erased only after parsing, since parseText() was working on references into this entry. If
    // it throws, the text stays for the next request.
    if (read != unparsed_.end()) unparsed_.erase(read);
    return documents_.emplace(std::string(relative), std::move(doc)).first->second;
}

std::vector<std::string> ContentLibrary::documentsRead() const {
    std::vector<std::string> files;
    for (auto& [file, doc] : documents_) files.push_back(file);
    return files;
}

const nlohmann::json& ContentLibrary::scene(std::string_view name) { return document(sceneFile(name)); }

const nlohmann::json& ContentLibrary::templ(std::string_view name) { return document(templateFile(name)); }

// True means the file could be read, not that it is valid JSON; templ() can still throw for it.
// The answer is remembered either way in missing_, so repeated questions about an absent template
// cost no further disk access.
bool ContentLibrary::hasTemplate(std::string_view name) {
    std::string file = templateFile(name);
    if (documents_.count(file)) return true;
    auto known = missing_.find(file);
    if (known != missing_.end()) return !known->second;
    auto text = readWholeFile(path(file));
    missing_[file] = !text;
    if (text) unparsed_.emplace(file, std::move(*text));  // parsed when it is first asked for
    return text.has_value();
}

std::vector<std::string> ContentLibrary::templateNames() const {
    std::vector<std::string> names;
    std::error_code ec;
    // With the error code, a folder that cannot be opened yields an empty list instead of an
    // exception.
    for (auto& entry : std::filesystem::directory_iterator(path("templates"), ec))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    // Directory order is unspecified; sorting gives the same list on each run.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace vz
