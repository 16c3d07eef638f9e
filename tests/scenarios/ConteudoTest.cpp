// The game's own content passes the checker: every scene of the build order, every
// template, every reference, and every picture and sound they name.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "GameRun.h"
#include "game/common/Niveis.h"
#include "platform/app/ContentLibrary.h"
#include "platform/app/TextTables.h"

TEST(Conteudo, TheGamesContentPassesTheChecker) {
    vztest::RunFolder folder;
    std::string command = vztest::quoted(std::string(VZ_BUILD_DIR) + "/varzeon") + " --check-content > " +
                          vztest::quoted(folder.path("out.txt")) + " 2>&1";
    int status = std::system(command.c_str());
    std::ifstream out(folder.path("out.txt"));
    std::stringstream text;
    text << out.rdbuf();
    EXPECT_EQ(WEXITSTATUS(status), 0) << text.str();
    EXPECT_NE(text.str().find("content is fine"), std::string::npos) << text.str();
}

// The build order puts each level of the table (made from content/levels.json) right after
// its entry scene, so Continuar and a restart land where the table says.
TEST(Conteudo, TheBuildOrderPutsEachLevelOfTheTableRightAfterItsEntryScene) {
    std::ifstream in(std::string(VZ_SOURCE_DIR) + "/content/build.json");
    nlohmann::json build = nlohmann::json::parse(in);
    const auto& scenes = build.at("scenes");
    for (const game::Nivel& nivel : game::kTabelaNiveis) {
        SCOPED_TRACE("level " + std::to_string(nivel.numero));
        auto entry = std::find(scenes.begin(), scenes.end(), nivel.cenaEntrada);
        ASSERT_NE(entry, scenes.end()) << "the entry scene is in the build order";
        ASSERT_NE(entry + 1, scenes.end());
        EXPECT_EQ(*(entry + 1), nivel.operacao) << "the level follows its entry scene";
    }
}

// The checker also judges the deployment file by the game's own rules.
TEST(Conteudo, TheCheckerReportsADeploymentFileTheGameRefuses) {
    vztest::RunFolder folder;
    std::filesystem::create_directories(folder.path("content/scenes"));
    folder.write("content/build.json", R"({"scenes": ["Inicio"]})");
    folder.write("content/layers.json", R"({"layers": ["Default"]})");
    folder.write("content/scenes/Inicio.json", R"({"objects": []})");
    folder.write("content/deployment.json", R"({"services": {"achievement_inexistente": "CgkI0000000000AQAg"}})");
    std::string command = vztest::quoted(std::string(VZ_BUILD_DIR) + "/varzeon") + " --check-content --content " +
                          vztest::quoted(folder.path("content")) + " 2> " + vztest::quoted(folder.path("err.txt")) +
                          " > /dev/null";
    int status = std::system(command.c_str());
    std::ifstream err(folder.path("err.txt"));
    std::stringstream text;
    text << err.rdbuf();
    EXPECT_EQ(WEXITSTATUS(status), 2) << text.str();
    EXPECT_EQ(text.str().rfind("deployment.json: /services/achievement_inexistente: ", 0), 0u) << text.str();
}

// A scripted call to an operation that does not exist stops the run before it starts.
TEST(Conteudo, AScriptCallingAnUnknownOperationIsRefusedWithItsLine) {
    vztest::RunFolder folder;
    vztest::RunResult r = vztest::runGame(folder, {"--frames", "5"}, "0 tap Jump\n2 call MenuGeral.Jogarr\n");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.stderrText.find("input.txt:2: call: MenuGeral has no public operation \"Jogarr\" ('2 call MenuGeral.Jogarr')"),
              std::string::npos)
        << r.stderrText;
    EXPECT_TRUE(r.dump.is_null()) << "the run did not start";
}

// Each stadium is its own place: every stage of a stadium plays the same loop and stands on the
// same ground as its stadium's other stages, and no two stadiums share either; every arena stands
// on its stadium's stone and plays a boss loop of its own, and the menu has its own. All of it loops.
TEST(Conteudo, EveryStadiumsLevelsWearItsOwnGroundStoneAndMusic) {
    auto scene = [](const std::string& name) {
        std::ifstream in(std::string(VZ_SOURCE_DIR) + "/content/scenes/" + name + ".json");
        return nlohmann::json::parse(in);
    };
    auto music = [](const nlohmann::json& level) {
        for (const auto& o : level.at("objects"))
            if (o.value("name", "") == "Musica") {
                EXPECT_TRUE(o.at("audio").value("loop", false)) << "the music loops";
                return o.at("audio").at("clip").get<std::string>();
            }
        return std::string("(none)");
    };
    std::map<int, std::set<std::string>> grounds, stones, loops, bossLoops;
    for (const game::Nivel& nivel : game::kTabelaNiveis) {
        SCOPED_TRACE(nivel.operacao);
        const int stadium = (nivel.numero - 1) / 7 + 1;
        const bool boss = nivel.numero % 7 == 0;
        nlohmann::json level = scene(nivel.operacao);
        const auto& legend = level.at("tiles").at("legend");
        stones[stadium].insert(legend.at("S").get<std::string>());
        (boss ? bossLoops : loops)[stadium].insert(music(level));
        if (!boss) grounds[stadium].insert(legend.at("G").get<std::string>());
    }
    std::set<std::string> everyLoop;
    for (auto* looks : {&grounds, &stones, &loops, &bossLoops}) {
        std::set<std::string> all;
        for (const auto& [stadium, pictures] : *looks) {
            EXPECT_EQ(pictures.size(), 1u) << "stadium " << stadium << " mixes " << testing::PrintToString(pictures);
            all.insert(pictures.begin(), pictures.end());
        }
        EXPECT_EQ(all.size(), 3u) << "two stadiums share " << testing::PrintToString(all);
        if (looks == &loops || looks == &bossLoops) everyLoop.insert(all.begin(), all.end());
    }
    EXPECT_EQ(everyLoop.size(), 6u) << "a boss plays a stage's loop: " << testing::PrintToString(everyLoop);
    nlohmann::json startup = scene("Inicio"), menu;
    for (const auto& o : startup.at("objects"))
        if (o.value("name", "") == "GooglePlay") menu = o.at("audio");
    ASSERT_TRUE(menu.is_object()) << "the start-up scene carries the menu music";
    EXPECT_TRUE(menu.value("loop", false)) << "the menu music loops";
    EXPECT_EQ(everyLoop.count(menu.at("clip").get<std::string>()), 0u) << "the menu has its own";
}

// A diver on the deepest floor of a pool sees about 3.1 units below it: the grid must draw
// earth there (solid or picture only), never leave the sky showing under the level.
TEST(Conteudo, EveryLevelDrawsEarthWellBelowItsDeepestFloors) {
    constexpr int kEarthBelow = 4;
    for (const game::Nivel& nivel : game::kTabelaNiveis) {
        SCOPED_TRACE(nivel.operacao);
        std::ifstream in(std::string(VZ_SOURCE_DIR) + "/content/scenes/" + nivel.operacao + ".json");
        nlohmann::json tiles = nlohmann::json::parse(in).at("tiles");
        if (tiles.is_array()) tiles = tiles.at(0);
        std::vector<std::string> rows = tiles.at("rows").get<std::vector<std::string>>();
        ASSERT_FALSE(rows.empty());
        int shallowest = static_cast<int>(rows.size());
        for (size_t col = 0; col < rows[0].size(); ++col)
            for (int depth = 0; depth < static_cast<int>(rows.size()); ++depth) {
                char c = rows[rows.size() - 1 - static_cast<size_t>(depth)][col];
                if (c == '.' || c == ' ') {
                    shallowest = std::min(shallowest, depth);
                    break;
                }
            }
        EXPECT_GE(shallowest, kEarthBelow) << "rows of earth under the lowest open cell";
        for (const auto& [key, entry] : tiles.at("legend").items()) {
            if (!entry.is_object() || entry.value("solid", true)) continue;
            EXPECT_EQ(entry.at("image"), tiles.at("legend").at("#")) << "buried earth looks like the stadium's own";
        }
    }
}

namespace {

nlohmann::json contentFile(const std::string& path) {
    std::ifstream in(std::string(VZ_SOURCE_DIR) + "/content/" + path);
    return nlohmann::json::parse(in);
}

/// What a level shows behind its play: every picture, fill and tint of the objects drawn behind
/// the ground (sky, stands or what stands in their place, clouds, props, rain).
std::set<std::string> backdropOf(const nlohmann::json& level) {
    std::set<std::string> shown;
    for (const auto& o : level.at("objects")) {
        if (o.contains("template") || !o.contains("sprite")) continue;
        const auto& sprite = o.at("sprite");
        if (sprite.value("order", 0) >= 0) continue;
        shown.insert(sprite.value("image", sprite.value("fill", std::string("?"))) + " " +
                     (sprite.contains("tint") ? sprite.at("tint").dump() : std::string("untinted")));
    }
    return shown;
}

}  // namespace

// Within a stadium every stage has a mood of its own (its sky, what stands behind the ground,
// its props or weather), so no two stages look alike; the second stadium shares no sky with the
// first, and its storm rains.
TEST(Conteudo, EveryStageOfAStadiumHasAMoodOfItsOwn) {
    std::map<int, std::map<std::set<std::string>, std::string>> moods;
    std::map<int, std::set<std::string>> skies;
    for (const game::Nivel& nivel : game::kTabelaNiveis) {
        if (nivel.numero % 7 == 0) continue;  // the arenas
        SCOPED_TRACE(nivel.operacao);
        const int stadium = (nivel.numero - 1) / 7 + 1;
        nlohmann::json level = contentFile("scenes/" + std::string(nivel.operacao) + ".json");
        std::set<std::string> backdrop = backdropOf(level);
        ASSERT_FALSE(backdrop.empty());
        auto [same, fresh] = moods[stadium].emplace(backdrop, nivel.operacao);
        EXPECT_TRUE(fresh) << "looks just like " << same->second;
        for (const auto& o : level.at("objects"))
            if (o.value("name", "").rfind("Ceu", 0) == 0 && o.at("sprite").contains("image"))
                skies[stadium].insert(o.at("sprite").at("image").get<std::string>());
    }
    for (const std::string& sky : skies[2]) EXPECT_EQ(skies[1].count(sky), 0u) << sky << " is the first stadium's sky";
    bool rains = false;
    const nlohmann::json storm = contentFile("scenes/Est2Fase6.json");
    for (const auto& o : storm.at("objects")) rains = rains || o.value("name", "").rfind("Chuva", 0) == 0;
    EXPECT_TRUE(rains) << "the storm";
}

// Pickups are drawn before the water, so a trophy under water keeps its gold; the rain falls
// behind everything the player meets (the player, pickups, rivals and hazards).
TEST(Conteudo, PickupsShowBeforeTheWaterAndTheRainStaysBehindThePlay) {
    auto order = [](const std::string& name) {
        const nlohmann::json made = contentFile("templates/" + name + ".json");
        return made.at("sprite").value("order", 0);
    };
    const int water = std::max(order("Agua"), order("AguaRasa"));
    for (const char* pickup : {"Trofeu", "TrofeuMaster", "Vida"}) EXPECT_GT(order(pickup), water) << pickup;
    int lowestOfThePlay = order("Cacos");
    for (const char* met : {"Trofeu", "Vidro", "Cabeludo", "Ladrao", "Pinguco", "Movel", "Espinho"})
        lowestOfThePlay = std::min(lowestOfThePlay, order(met));
    int rainPieces = 0;
    for (const game::Nivel& nivel : game::kTabelaNiveis) {
        const nlohmann::json level = contentFile("scenes/" + std::string(nivel.operacao) + ".json");
        for (const auto& o : level.at("objects"))
            if (o.value("name", "").rfind("Chuva", 0) == 0) {
                ++rainPieces;
                EXPECT_LT(o.at("sprite").value("order", 0), std::min(lowestOfThePlay, 0)) << nivel.operacao;
            }
    }
    EXPECT_GT(rainPieces, 0);
}

// Every word the shipped scenes, templates and services screens show is in the text
// tables, found as it is written or with its numbers as "#" ("Fase 3" as "Fase #"), so an
// English player never meets a Portuguese text; a text without letters needs no entry.
TEST(Conteudo, EveryTextTheContentShowsIsInTheTextTables) {
    std::ifstream in(std::string(VZ_SOURCE_DIR) + "/content/text/en.json");
    const nlohmann::json english = nlohmann::json::parse(in);
    auto listed = [&](const std::string& text) {
        std::string pattern;
        for (size_t i = 0; i < text.size(); ++i) {
            const bool digit = std::isdigit(static_cast<unsigned char>(text[i]));
            if (!digit) pattern += text[i];
            else if (i == 0 || !std::isdigit(static_cast<unsigned char>(text[i - 1]))) pattern += '#';
        }
        return english.contains(text) || english.contains(pattern);
    };
    auto hasLetters = [](const std::string& text) {
        return std::any_of(text.begin(), text.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
    };
    std::set<std::string> missing;
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& j) {
        if (j.is_object()) {
            if (j.contains("text") && j["text"].is_object()) {
                const std::string text = j["text"].value("text", "");
                if (hasLetters(text) && !listed(text)) missing.insert(text);
            }
            if (j.value("type", "") == "Placa")
                for (const char* field : {"teclado", "controle", "toque"})
                    if (!listed(j.value(field, ""))) missing.insert(j.value(field, ""));
        }
        if (j.is_structured())
            for (const auto& child : j) walk(child);
    };
    int files = 0;
    for (const char* folder : {"scenes", "templates"})
        for (const auto& entry : std::filesystem::directory_iterator(std::string(VZ_SOURCE_DIR) + "/content/" + folder)) {
            std::ifstream file(entry.path());
            walk(nlohmann::json::parse(file));
            ++files;
        }
    EXPECT_GT(files, 50);
    // The services screens: their words, and the names of the achievements and leaderboards.
    std::ifstream servicesFile(std::string(VZ_SOURCE_DIR) + "/content/services/achievements.json");
    const nlohmann::json services = nlohmann::json::parse(servicesFile);
    for (const auto& [key, words] : services.at("screen").items())
        if (!listed(words) && !listed(words.get<std::string>() + ": #")) missing.insert(words);
    for (const char* list : {"achievements", "leaderboards"})
        for (const auto& entry : services.at(list))
            if (!listed(entry.value("name", ""))) missing.insert(entry.value("name", ""));
    std::string list;
    for (const std::string& text : missing) list += "\n  \"" + text + "\"";
    EXPECT_TRUE(missing.empty()) << "not in content/text/en.json:" << list;
}

// The story captions are pictures of words: each language shows its own, and every picture
// the intro and the closing story show has a drawing of it in English.
TEST(Conteudo, EveryStoryCaptionHasItsEnglishPicture) {
    vz::ContentLibrary content(std::string(VZ_SOURCE_DIR) + "/content");
    vz::TextTables tables(content);
    const int32_t english = 1;
    ASSERT_EQ(tables.languages().at(english), "en");
    int captions = 0;
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& j) {
        if (j.is_string() && j.get<std::string>().rfind("art/captions/", 0) == 0) {
            const std::string picture = j.get<std::string>();
            const std::string shown = tables.shown(picture, english);
            EXPECT_NE(shown, picture) << "no English picture for " << picture;
            EXPECT_TRUE(std::filesystem::is_regular_file(content.path(shown))) << shown;
            ++captions;
        }
        if (j.is_structured())
            for (const auto& child : j) walk(child);
    };
    for (const char* scene : {"CutScene", "Final"}) walk(content.scene(scene));
    EXPECT_GT(captions, 10);  // the intro's eight lines and the closing story's four, and their first frames
}
