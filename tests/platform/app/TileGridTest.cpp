// A tile grid becomes one object carrying the grid's name, tag and layer.
#include "tests/platform/app/EngineFixture.h"

namespace vztest {

struct TileTagCase {
    const char* grid;     ///< the grid's keys besides its rows and legend
    const char* name;     ///< the object it makes
    const char* tag;      ///< the tag that object carries
};

class TileGridTag : public EngineTest, public ::testing::WithParamInterface<TileTagCase> {};

TEST_P(TileGridTag, TheGridsObjectTakesItsTagFromContent) {
    const TileTagCase& c = GetParam();
    content.buildOrder({"S"});
    content.write("scenes/S.json", std::string(R"({"tiles": {)") + c.grid +
                                       R"("legend": {"#": "#3f8f3a"}, "rows": ["##"]}, "objects": []})");
    vz::Engine& e = start();
    vz::Object* tiles = e.find(c.name);
    ASSERT_NE(tiles, nullptr);
    EXPECT_EQ(tiles->tag(), c.tag);
}

INSTANTIATE_TEST_SUITE_P(Grids, TileGridTag,
                         ::testing::Values(TileTagCase{R"("tag": "plataformas", )", "Tiles", "plataformas"},
                                           TileTagCase{R"("name": "Rocks", "tag": "Pedras", )", "Rocks", "Pedras"},
                                           TileTagCase{"", "Tiles", "Untagged"}));

}  // namespace vztest
