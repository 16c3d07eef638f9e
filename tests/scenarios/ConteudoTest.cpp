// The game's own content passes the checker: every scene of the build order, every
// template, every reference, and every picture and sound they name.
#include <algorithm>

#include "GameRun.h"
#include "game/frontend/Progresso.h"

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

// The game's level table (game/frontend/Progresso.h) and the generator's (tools/levels,
// written into build.json) name the same scenes, and the build order puts each entry
// scene right before its level.
TEST(Conteudo, TheGamesLevelTableAgreesWithTheGeneratorsAndTheBuildOrder) {
    std::ifstream in(std::string(VZ_SOURCE_DIR) + "/content/build.json");
    nlohmann::json build = nlohmann::json::parse(in);
    const auto& levels = build.at("levels");
    const auto& scenes = build.at("scenes");
    ASSERT_EQ(levels.size(), game::kTabelaNiveis.size());
    for (const game::Nivel& nivel : game::kTabelaNiveis) {
        SCOPED_TRACE("level " + std::to_string(nivel.numero));
        const auto& generated = levels.at(static_cast<size_t>(nivel.numero - 1));
        EXPECT_EQ(generated.at("number"), nivel.numero);
        EXPECT_EQ(generated.at("scene"), nivel.operacao);
        EXPECT_EQ(generated.at("entry"), nivel.cenaEntrada);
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
