// The game's own content passes the checker: every scene of the build order, every
// template, every reference, and every picture and sound they name.
#include "GameRun.h"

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
