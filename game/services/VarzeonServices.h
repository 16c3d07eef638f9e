#pragma once
// The online identifiers of the game's achievements and leaderboard. They are deployment
// settings: the placeholders below keep the shape the services console issues (18
// characters, one 16-character prefix shared by all nine), and a build replaces them
// through content/deployment.json, read when the game starts.
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace game {

class VarzeonServices {
public:
    static inline std::string achievement_dois_mil_trofus = "CgkI0000000000AQAg";
    static inline std::string achievement_mil_trofus = "CgkI0000000000AQAw";
    static inline std::string achievement_primeiro_trofu = "CgkI0000000000AQBA";
    static inline std::string achievement_campeo = "CgkI0000000000AQBQ";
    static inline std::string achievement_bicampeo = "CgkI0000000000AQBg";
    static inline std::string achievement_caador_de_rivais = "CgkI0000000000AQBw";
    static inline std::string leaderboard_ranking_varzeon = "CgkI0000000000AQCg";
    static inline std::string achievement_desvendador = "CgkI0000000000AQCA";
    static inline std::string achievement_tricampeo = "CgkI0000000000AQCQ";

    /// Takes the identifiers from a deployment document {"services": {"constant": "id", ...}}.
    /// Returns a one-line message for the first fault (unknown constant, not a string or empty,
    /// an identifier given twice), or "". A list with a fault is refused whole: every
    /// identifier keeps its value.
    static std::string configure(const nlohmann::json& deployment);
    /// What configure would refuse in the document (the same one-line message), changing nothing;
    /// for checking content/deployment.json without starting the game.
    static std::string check(const nlohmann::json& deployment);
};

}  // namespace game
