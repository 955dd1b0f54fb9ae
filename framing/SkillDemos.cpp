/*
 * Builds a table of demo scripts, two skills for each of six clans, and hands out pointers into
 * it. Three small builders fill in the sequences that several skills share, and buildScripts then
 * overrides the entries that differ. The player reuses the same actors for every cycle, so each
 * script's reset has to undo whatever its stages moved or played; a change to one side needs the
 * matching change to the other.
 */
#include "framing/SkillDemos.h"

#include <array>

namespace zandrel {

namespace {

using M = DemoMove;

// The script keeps views, not copies, so the texts passed in must outlive the table, as string
// literals do.
SkillDemoScript script(std::string_view icon, std::string_view sprite1) {
    SkillDemoScript s;
    s.icon = icon;
    s.sprite1 = sprite1;
    return s;
}

// A figure that plays while its icon fades: the icon pops, then goes as the
// figure plays, and the figure is rewound at the reset.
SkillDemoScript playing(std::string_view icon, std::string_view sprite1) {
    SkillDemoScript s = script(icon, sprite1);
    s.leadIn = {{M::Pop}};
    s.firstStage = {{M::HideIcons}, {M::Play}};
    s.reset = {{M::Rewind}};
    return s;
}

// A figure that sinks behind the bottom board once its icon has popped.
SkillDemoScript dropping(std::string_view icon, std::string_view sprite1) {
    SkillDemoScript s = script(icon, sprite1);
    s.leadIn = {{M::Pop}};
    s.firstStage = {{M::HideIcons}, {M::Drop}};
    s.reset = {{M::UndoDrop}};
    return s;
}

// A figure that waits behind the bottom board and jumps out of it.
SkillDemoScript jumping(std::string_view icon, std::string_view sprite1) {
    // The start at y 260 less the jump's final rise of 75 leaves the figure at 185, the usual
    // height. The icon goes only in the second stage, so it stays up during the jump.
    SkillDemoScript s = script(icon, sprite1);
    s.y = 260;
    s.leadIn = {{M::Pop}};
    s.firstStage = {{M::Jump}};
    s.secondStage = {{M::HideIcons}};
    s.reset = {{M::UndoJump}};
    return s;
}

// The first index is the clan and the second is the skill number less one.
std::array<std::array<SkillDemoScript, 2>, 6> buildScripts() {
    std::array<std::array<SkillDemoScript, 2>, 6> t;

    // Old Bird
    t[0][0] = playing("inGame/skillIcons/greatReversal.png", "intro2");
    // The reference points into the table, so the lines below edit the stored entry.
    SkillDemoScript& innerPeace = t[0][1] = script("hud/skillIconInnerPeace.png", "intro5");
    innerPeace.innerPeace = true;
    innerPeace.dx = 0;
    innerPeace.leadIn = {{M::Fly}};
    innerPeace.firstStage = {{M::ShowFrame, 2}, {M::HideIcons}};
    innerPeace.reset = {{M::ShowFrame, 1}, {M::IconHome}};

    // Shadow
    SkillDemoScript& smokeBomb = t[1][0] = dropping("inGame/skillIcons/smokeBomb.png", "intro2");
    // Both figures use the same preview, the second resting on frame 6. The reset does not rewind,
    // so that frame lasts through every cycle.
    smokeBomb.sprite2 = "intro2";
    smokeBomb.sprite2Frame = 6;
    smokeBomb.dx = -50;
    SkillDemoScript& actBlur = t[1][1] = script("inGame/skillIcons/actBlur.png", "intro1");
    actBlur.hand = true;
    actBlur.leadIn = {{M::Pop}};
    actBlur.firstStage = {{M::Press}};
    actBlur.secondStage = {{M::HideHand}, {M::HideIcons}, {M::Play}};
    actBlur.reset = {{M::Rewind}, {M::HandHome}};

    // Two-Face
    SkillDemoScript& stealCredits = t[2][0] = script("inGame/skillIcons/stealCredits.png", "intro4");
    stealCredits.sprite1Frame = 2;
    stealCredits.dx = 0;
    stealCredits.iconOffset = 0;
    stealCredits.leadIn = {{M::Pop}};
    stealCredits.firstStage = {{M::HideIcons}, {M::ShowFrame, 3, -10}};
    // The sideways moves must cancel out: x goes from 160 to 150 and back to 160.
    stealCredits.reset = {{M::ShowFrame, 2, 10}};
    t[2][1] = playing("inGame/skillIcons/multiStab.png", "intro3");

    // Pretender
    SkillDemoScript& stare = t[3][0] = dropping("inGame/skillIcons/pretendersStare.png", "intro4");
    stare.dx = 0;
    stare.iconOffset = 0;
    SkillDemoScript& fakeCall = t[3][1] = jumping("inGame/skillIcons/fakeCall.png", "intro1");
    fakeCall.secondStage = {{M::HideIcons}, {M::Play}};
    // The assignment replaces the whole reset from jumping, so UndoJump is named again beside the
    // Rewind that Play calls for.
    fakeCall.reset = {{M::Rewind}, {M::UndoJump}};

    // Bimbo
    t[4][0] = playing("inGame/skillIcons/loveForYou.png", "intro1");
    t[4][1] = jumping("inGame/skillIcons/droppedMyPen.png", "intro2");

    // Hypocrite
    SkillDemoScript& untouchables = t[5][0] = dropping("inGame/skillIcons/untouchables.png", "intro1");
    untouchables.leadIn = {{M::Flicker}, {M::Pop}};
    SkillDemoScript& sowDiscord = t[5][1] = playing("inGame/skillIcons/sowDiscord.png", "intro1");
    sowDiscord.sprite2 = "intro3";
    sowDiscord.dx = -50;
    return t;
}

}  // namespace

// The table is built on the first call and never changed, so the pointer stays valid for timers
// that hold it. Clan 5 with skill 2 reads scripts[5][1]; clan 6 or skill 3 gives null.
const SkillDemoScript* skillDemoScript(std::size_t clan, int skillNo) {
    static const auto scripts = buildScripts();
    if (clan >= scripts.size() || (skillNo != 1 && skillNo != 2)) return nullptr;
    return &scripts[clan][static_cast<std::size_t>(skillNo - 1)];
}

}  // namespace zandrel
