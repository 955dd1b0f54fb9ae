// The Two-Face's room on his floor in each mode: the mode's room key picks a
// room of 10, 20, 30 or 40 nested items, drawn in the largest room's order,
// its items listed in item order; the room's touch areas wait hidden.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BossSceneFixture.h"

namespace zandrel::testing {
namespace {

// The items each room adds to the one below it.
const std::vector<int> kRoom10{5, 6, 7, 12, 13, 20, 21, 23, 38, 40};
const std::vector<int> kAdded20{3, 8, 11, 19, 22, 24, 25, 26, 32, 39};
const std::vector<int> kAdded30{2, 4, 14, 15, 16, 27, 29, 30, 31, 33};

struct RoomCase {
    const char* mode;
    int size;
    int lastDrawn;
};

class TwoFaceRoom : public BossSceneTest, public ::testing::WithParamInterface<RoomCase> {
public:
    // The item an image shows, 0 for a table.
    static int itemOf(engine::Handle<engine::DisplayObject> o) {
        const std::string& path = o.as<engine::Image>()->path;
        const std::string stem = "twoFaceBossBgItem";
        const auto at = path.find(stem);
        return at == std::string::npos ? 0 : std::stoi(path.substr(at + stem.size()));
    }
    static std::vector<int> roomItems(int size) {
        std::vector<int> items = kRoom10;
        if (size >= 20) items.insert(items.end(), kAdded20.begin(), kAdded20.end());
        if (size >= 30) items.insert(items.end(), kAdded30.begin(), kAdded30.end());
        if (size >= 40)
            for (int k = 1; k <= 40; ++k)
                if (std::find(items.begin(), items.end(), k) == items.end()) items.push_back(k);
        std::sort(items.begin(), items.end());
        return items;
    }
};

TEST_P(TwoFaceRoom, HoldsItsModesItemsInItemOrderDrawnInTheLargestRoomsOrder) {
    const RoomCase& c = GetParam();
    reach({"Shadow", c.mode, 9, "Two-Face"});
    const auto [hud, own] = build();

    std::vector<int> listed;
    for (std::size_t i = 0; i < own.items.size(); ++i) {
        EXPECT_EQ(own.items[i]->name, "item" + std::to_string(i + 1));
        listed.push_back(itemOf(own.items[i]));
    }
    EXPECT_EQ(listed, roomItems(c.size));

    // The room is drawn right above its area: every item and both tables.
    auto objects = layer("bossObjectLayer");
    EXPECT_EQ(objects->child(1), own.hitarea);
    EXPECT_EQ(objects->child(c.size + 4), own.itemHitarea);
    EXPECT_EQ(itemOf(objects->child(2)), 7);
    EXPECT_EQ(itemOf(objects->child(c.size + 3)), c.lastDrawn);

    // Both areas wait hidden for the mini-game's setup.
    EXPECT_FALSE(own.hitarea->isVisible);
    EXPECT_FALSE(own.itemHitarea->isVisible);
    scene().removeBossLvl();
}

INSTANTIATE_TEST_SUITE_P(FourModes, TwoFaceRoom,
                         ::testing::Values(RoomCase{"Easy", 10, 40}, RoomCase{"Normal", 20, 40},
                                           RoomCase{"Hard", 30, 33}, RoomCase{"Insane", 40, 33}),
                         [](const auto& info) { return std::string(info.param.mode); });

TEST_F(BossSceneTest, TheSmallestRoomKeepsTheLargestRoomsDrawingOrder) {
    reach({"Shadow", "Easy", 9, "Two-Face"});
    build();
    std::vector<std::string> drawn;
    auto objects = layer("bossObjectLayer");
    for (int i = 2; i <= 13; ++i) {
        auto o = objects->child(i);
        drawn.push_back(label(o) + "=" + std::to_string(TwoFaceRoom::itemOf(o)));
    }
    EXPECT_EQ(drawn, (std::vector<std::string>{"item3=7", "item2=6", "roomTable=0", "item1=5", "item4=12", "item5=13",
                                               "roomTable=0", "item8=23", "item7=21", "item6=20", "item9=38",
                                               "item10=40"}));
}

TEST_F(BossSceneTest, ARoomKeyOfNoModeShowsTheSmallestRoomAndSaysSo) {
    reach({"Shadow", "Easy", 9, "Two-Face"});
    const auto [hud, own] = scene().displayTwoFaceBoss("Two-Face", 99);
    EXPECT_EQ(own.items.size(), 10u);
    EXPECT_EQ(logged("BossDisplayController: no room for 99 items; the 10-item room is shown"), 1);
}

}  // namespace
}  // namespace zandrel::testing
