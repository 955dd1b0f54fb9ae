// What the fight shows in a standing scene: the captions by floor and boss,
// the boss sprite's three forms, the finish-him background, the messages
// and the Old Bird's restacking.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "BossSceneFixture.h"

namespace zandrel::testing {
namespace {

using engine::Handle;
using engine::Image;

// Gives the part after the last slash. Without a slash, rfind returns npos, adding 1 wraps it to
// 0, and the whole path comes back.
std::string fileOf(Handle<Image> image) {
    const std::string& path = image->path;
    return path.substr(path.rfind('/') + 1);
}

// The ready caption depends on the floor and difficulty, the finish caption on the boss. The fight
// caption is the same for all and is checked in the test itself.
struct CaptionCase {
    const char* name;
    BossFloor floor;
    const char* ready;
    const char* finish;
};

// Lets GoogleTest print the case by name in failure output instead of as raw bytes.
void PrintTo(const CaptionCase& c, std::ostream* os) { *os << c.name; }

class BossCaptions : public BossSceneTest, public ::testing::WithParamInterface<CaptionCase> {};

// Walks one caption slot through its whole life: each call is handed the caption before it, which
// must be gone once the new one is made.
TEST_P(BossCaptions, ReadyOrFinalBossByFloorThenFightThenFinishByBossEachReplacingTheLast) {
    const CaptionCase& c = GetParam();
    reach(c.floor);
    build();
    auto hudLayer = layer("bossHudLayer");
    // The fatal check returns from this lambda only, which is enough to keep the lines below it
    // from reading a caption that doesn't exist.
    auto expectCaption = [&](Handle<Image> caption, const char* file, double x) {
        ASSERT_TRUE(caption.exists()) << file;
        EXPECT_EQ(fileOf(caption), file);
        EXPECT_EQ(caption->parent(), hudLayer);
        // Children count from 1, bottom to top, so the last index is the topmost object.
        EXPECT_EQ(hudLayer->child(hudLayer->numChildren()), caption);
        EXPECT_EQ(caption->x, x);
        EXPECT_EQ(caption->y, 240);
        // A new caption starts at a tenth of its size and fully transparent, so making it doesn't
        // yet put it on view.
        EXPECT_EQ(caption->xScale, 0.1);
        EXPECT_EQ(caption->alpha(), 0);
    };
    auto ready = scene().updateBossStateText("ready");
    expectCaption(ready, c.ready, 170);
    auto fight = scene().updateBossStateText("fight", ready);
    EXPECT_FALSE(ready.exists());
    expectCaption(fight, "textFight.png", 180);
    auto finish = scene().updateBossStateText("finishHim", fight);
    EXPECT_FALSE(fight.exists());
    expectCaption(finish, c.finish, 170);
    // This call makes no new caption but still removes the one it is given.
    EXPECT_FALSE(scene().updateBossStateText("", finish).exists());
    EXPECT_FALSE(finish.exists());
    // Searches by name as well, which would catch a caption left in the scene without a handle to
    // it.
    EXPECT_EQ(h.findAll("stateText").size(), 0u);
}

// Whether a floor is final depends on the difficulty: the Pretender on floor 12 gets
// textFinalBoss.png in an easy run but textBossStage.png in a normal one, whose last floor is 15.
// The finish file varies separately, with "Her" for the Shadow and the Bimbo.
INSTANTIATE_TEST_SUITE_P(
    FloorsAndBosses, BossCaptions,
    ::testing::Values(
        CaptionCase{"OldBirdEasy6", {"Shadow", "Easy", 6, "Old Bird"}, "textBossStage.png", "textFinishHim.png"},
        CaptionCase{"ShadowEasy6", {"Old Bird", "Easy", 6, "Shadow"}, "textBossStage.png", "textFinishHer.png"},
        CaptionCase{"PretenderNormal12", {"Shadow", "Normal", 12, "Pretender"}, "textBossStage.png",
                    "textFinishHim.png"},
        // The last floors of an easy and a normal run.
        CaptionCase{"PretenderEasy12", {"Shadow", "Easy", 12, "Pretender"}, "textFinalBoss.png",
                    "textFinishHim.png"},
        CaptionCase{"BimboNormal15", {"Shadow", "Normal", 15, "Bimbo"}, "textFinalBoss.png", "textFinishHer.png"}),
    [](const auto& info) { return std::string(info.param.name); });

// Follows one boss through idle, attack and back forms. Each call makes a new sprite and removes
// the standing one, so any handle kept from before is dead afterwards.
TEST_F(BossSceneTest, TheBossSpriteTakesEachFormInItsLayerAndPlaceOneAtATime) {
    reach(sixBossFloors()[0]);
    const auto [hud, own] = build();
    auto bossLayer = layer("bossLayer");
    // A sprite carries only the id of its sheet, so the image path has to be looked up in the
    // sprite system.
    auto sheet = [&](Handle<engine::Sprite> s) { return h.rt().sprites().imagePath(s->sheetId); };

    // No sprite is passed in, yet the one made by the build is removed: the scene keeps track of
    // the standing sprite itself.
    auto idle = scene().displayBossSprite("idle");
    EXPECT_FALSE(own.bossSprite.exists());
    EXPECT_EQ(bossLayer->child(1), idle);  // behind the foreground
    EXPECT_EQ(idle->x, 160);
    EXPECT_EQ(idle->y, 230);
    EXPECT_NE(sheet(idle).find("oldBirdBossIdle"), std::string::npos);

    // The reference is gone once the new form is made; its place is not.
    idle->x = 120;
    // Moved off the default 160, 230 so that a place taken over from the old sprite can be told
    // from the default one.
    idle->y = 250;
    auto attack = scene().displayBossSprite("attack", idle);
    EXPECT_FALSE(idle.exists());
    EXPECT_EQ(bossLayer->child(1), attack);
    EXPECT_EQ(attack->x, 120);
    EXPECT_EQ(attack->y, 250);
    EXPECT_NE(sheet(attack).find("oldBirdBossFrontAttack"), std::string::npos);
    // Without a reference the sprite returns to the default place, even though the one it replaces
    // stood at 120, 250.
    auto again = scene().displayBossSprite("attack");
    EXPECT_EQ(again->x, 160);
    EXPECT_EQ(again->y, 230);

    // The back form changes layers as well as sheets, so the front sprite has to be removed from
    // bossLayer while this one goes into the overlay layer.
    auto back = scene().displayBossSprite("hitAndDeath");
    EXPECT_FALSE(again.exists());
    auto overlay = layer("bossOverlayLayer");
    EXPECT_EQ(overlay->child(overlay->numChildren()), back);  // above the dark veil
    EXPECT_EQ(back->x, 160);
    EXPECT_EQ(back->y, 840);
    EXPECT_NE(sheet(back).find("oldBirdBossBackDeath"), std::string::npos);
    // One boss sprite at a time.
    EXPECT_EQ(h.findAll("bossSprite").size() + h.findAll("bossBackSprite").size(), 1u);

    // Over the room, below the rays and the back sprite.
    auto finishBG = scene().displayFinishHimBG();
    auto objects = layer("bossObjectLayer");
    EXPECT_EQ(objects->child(objects->numChildren()), finishBG);
    EXPECT_EQ(fileOf(finishBG), "finishBg1.png");
    EXPECT_EQ(finishBG->x, 160);
    EXPECT_EQ(finishBG->y, 285);
    EXPECT_EQ(finishBG->height(), 390);

    // The back sprite sits outside bossLayer, and the teardown has to reach it and its sheet too.
    scene().removeBossLvl();
    EXPECT_FALSE(back.exists());
    EXPECT_EQ(h.live("BossSpriteController").sheets, 0);
}

// Asking for a missing form must return nothing before anything is removed, or the boss would
// vanish from the scene.
TEST_F(BossSceneTest, AFormTheBossLacksLeavesHisSpriteAsItIs) {
    reach(sixBossFloors()[2]);
    const auto [hud, own] = build();
    // The Old Bird has an idle form and this boss doesn't, so the answer depends on the boss as
    // well as on the name.
    EXPECT_FALSE(scene().displayBossSprite("idle").exists());
    EXPECT_FALSE(scene().displayBossSprite("jump").exists());
    EXPECT_TRUE(own.bossSprite.exists());
    EXPECT_EQ(layer("bossLayer")->child(1), own.bossSprite);
}

using ShowMessage = std::function<Handle<Image>(BossDisplayController&, Handle<Image>, std::optional<int>)>;

// Puts display calls with different signatures behind one callable, so a single test can drive
// them all.
struct MessageCase {
    const char* name;
    BossFloor floor;
    ShowMessage show;
    const char* layer;
    bool atBack;  // else on top
    // Message n is files[n - 1], and the list's length also gives the first number that has no
    // message: 3 for the Old Bird.
    std::vector<const char*> files;  // numbers 1, 2, ...
    double x, y;
};

// Prints the case's name; the struct holds a callable and a list, whose raw bytes would tell a
// reader nothing.
void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.name; }

class BossMessages : public BossSceneTest, public ::testing::WithParamInterface<MessageCase> {};

// Three kinds of call are covered: a valid number replaces the current message, while a number
// past the end or no number at all removes it and returns nothing.
TEST_P(BossMessages, EachNumberReplacesTheLastAndAnyOtherOnlyRemoves) {
    const MessageCase& c = GetParam();
    reach(c.floor);
    build();
    auto into = layer(c.layer);
    // Starts out empty, so the first round also covers showing a message when there is none to
    // replace.
    Handle<Image> current;
    for (std::size_t n = 1; n <= c.files.size(); ++n) {
        SCOPED_TRACE(n);
        auto next = c.show(scene(), current, static_cast<int>(n));
        EXPECT_FALSE(current.exists());
        ASSERT_TRUE(next.exists());
        EXPECT_EQ(fileOf(next), c.files[n - 1]);
        // At the back the message is child 1; otherwise it is the last child, above the rest of
        // its layer.
        EXPECT_EQ(into->child(c.atBack ? 1 : into->numChildren()), next);
        EXPECT_EQ(next->x, c.x);
        EXPECT_EQ(next->y, c.y);
        current = next;
    }
    EXPECT_FALSE(c.show(scene(), current, static_cast<int>(c.files.size()) + 1).exists());
    EXPECT_FALSE(current.exists());
    // The call before has removed the message, so a new one is made for the no-number call to take
    // away.
    current = c.show(scene(), {}, 1);
    EXPECT_FALSE(c.show(scene(), current, std::nullopt).exists());
    EXPECT_FALSE(current.exists());
}

const MessageCase kMessageCases[] = {
    {"OldBird",
     {"Shadow", "Easy", 6, "Old Bird"},
     [](BossDisplayController& d, Handle<Image> cur, std::optional<int> n) { return d.displayOldBirdMsg(cur, n); },
     "bossObjectLayer",
     false,
     {"oldBirdMsg1.png", "oldBirdMsg2.png"},
     160,
     455},
    // Beneath the room and the clock.
    {"TwoFace",
     {"Shadow", "Easy", 9, "Two-Face"},
     [](BossDisplayController& d, Handle<Image> cur, std::optional<int> n) { return d.displayTwoFaceMsg(cur, n); },
     "bossObjectLayer",
     true,
     {"twoFaceBossMsg1.png", "twoFaceBossMsg2.png"},
     195,
     455},
    {"PretenderMessage",
     {"Shadow", "Easy", 12, "Pretender"},
     [](BossDisplayController& d, Handle<Image> cur, std::optional<int> n) {
         // The Pretender's call takes two pairs of handle and number, message first and badge
         // second. This case drives the message and leaves the badge pair empty.
         return d.displayPretenderMsg(cur, n, {}, std::nullopt);
     },
     "bossHudLayer",
     false,
     {"pretenderMsg1.png", "pretenderMsg2.png"},
     160,
     455},
    {"PretenderBadge",
     {"Shadow", "Easy", 12, "Pretender"},
     [](BossDisplayController& d, Handle<Image> cur, std::optional<int> n) {
         // The same call driven through its second pair, with the message pair left empty.
         return d.displayPretenderMsg({}, std::nullopt, cur, n);
     },
     "bossHudLayer",
     false,
     {"pretenderBossState1.png", "pretenderBossState2.png", "pretenderBossState3.png"},
     160,
     295},
};

// Four cases for three bosses, as the Pretender's message and badge are tested apart.
INSTANTIATE_TEST_SUITE_P(ThreeBosses, BossMessages, ::testing::ValuesIn(kMessageCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BossSceneTest, ThePretendersCallTakesBothItsMessageAndItsBadgeAway) {
    reach({"Shadow", "Easy", 12, "Pretender"});
    build();
    auto msg = scene().displayPretenderMsg({}, 1, {}, std::nullopt);
    auto badge = scene().displayPretenderMsg({}, std::nullopt, {}, 3);
    // Both old images are handed over but only the badge gets a number, so both must go and the
    // single handle returned is the new badge.
    auto next = scene().displayPretenderMsg(msg, std::nullopt, badge, 1);
    EXPECT_FALSE(msg.exists());
    EXPECT_FALSE(badge.exists());
    EXPECT_EQ(fileOf(next), "pretenderBossState1.png");
}

// The order has to be stable: objects at the same x keep the order they had before the sort, or
// two overlapping ones could swap.
TEST_F(BossSceneTest, TheOldBirdsObjectsStackLeftToRightWithEqualPlacesKeepingTheirOrder) {
    reach(sixBossFloors()[0]);
    const auto [hud, own] = build();
    auto msg = scene().displayOldBirdMsg({}, 1);
    msg->x = 160;  // level with the middle shell, made after it
    // The outer shells trade sides, giving x values of 70 for shell 2, 160 for shell 1 and the
    // message, and 250 for shell 0. The sorted stack is therefore 2, 1, message, 0, with the
    // rightmost object on top.
    own.shells[0]->x = 250;
    own.shells[2]->x = 70;
    scene().sortOldBirdObj();
    auto objects = layer("bossObjectLayer");
    // Three shells and the message; a different count would make the child indices below
    // meaningless, so the test stops here.
    ASSERT_EQ(objects->numChildren(), 4);
    EXPECT_EQ(objects->child(1), own.shells[2]);
    EXPECT_EQ(objects->child(2), own.shells[1]);
    EXPECT_EQ(objects->child(3), msg);
    EXPECT_EQ(objects->child(4), own.shells[0]);
}

}  // namespace
}  // namespace zandrel::testing
