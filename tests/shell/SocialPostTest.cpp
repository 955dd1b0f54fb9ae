// The social photo post of an award: each award's caption and picture as
// the local client stores them in the outbox, awards that post nothing,
// the alerts a scripted client's answers bring, a long and dirty error
// text, and two shares in flight at once.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "shell/SocialController.h"
#include "support/TestName.h"
#include "ServicesFixture.h"

namespace zandrel::testing {
namespace {

// Mirrors the four arguments of socialLogin, in order. What a kind does not use stays empty.
struct Share {
    std::string kind;
    std::optional<int> level;
    std::optional<std::string> clan;
    std::optional<std::string> character;
};

// For kinds that need no further detail: a plaque takes its level from the record's KILLTROPHY,
// and an egg carries its number in the kind itself.
Share award(std::string kind) { return {std::move(kind), std::nullopt, std::nullopt, std::nullopt}; }
// Both parts are optional so that a row can also ask for a trophy without a clan.
Share trophy(std::optional<int> level, std::optional<std::string> clan) {
    return {"clanTrophy", level, std::move(clan), std::nullopt};
}
Share unlocked(std::string character) { return {"unlockChar", std::nullopt, std::nullopt, std::move(character)}; }

struct CaptionCase {
    std::string label;
    int killTrophy;  // the record's plaque level
    Share share;
    std::string caption;
    // Serves twice: as the path of the picture in the assets and, because putPicture writes the
    // name as the content, as the bytes expected in the outbox.
    std::string picture;
};

// gtest finds this function through the namespace of its argument, so it has to stay beside
// CaptionCase. A failure then shows the label instead of a dump of bytes.
void PrintTo(const CaptionCase& c, std::ostream* os) { *os << c.label; }

class Captions : public ServicesGame, public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(Captions, TheLocalClientStoresTheAwardsCaptionAndPicture) {
    const CaptionCase& c = GetParam();
    // Set before the share, because a plaque's caption and picture follow from this level. The
    // silver Bimbo row has a 2 here as well and must still get the trophy's picture, not the
    // plaque's.
    record().KILLTROPHY = c.killTrophy;
    putPicture(c.picture);
    putPicture("social/plaque2.jpg");  // a neighbour that must not be taken
    game().socialController().socialLogin(c.share.kind, c.share.level, c.share.clan, c.share.character);
    ASSERT_TRUE(h.runUntil([&] { return h.alertShowing(); }, 10));
    EXPECT_EQ(h.alertTitle(), "Success");
    EXPECT_EQ(h.alertMessage(), "The photo has been uploaded.");
    EXPECT_EQ(h.alertButtons(), (std::vector<std::string>{"OK"}));
    // The first post in a fresh documents folder is number 0001. Caption and picture share the
    // number, and the caption file ends in a line feed.
    EXPECT_EQ(documentText("outbox/0001.txt"), c.caption + "\n");
    EXPECT_EQ(documentText("outbox/0001.jpg"), c.picture);
}

// Trophy levels 1, 2 and 3 become Bronze, Silver and Gold in the caption and the ending of the
// picture's name: level 3 for "Old Bird" gives oldBirdGold.jpg. Spaces and hyphens drop out of the
// file names, as in unlockTwoFace.jpg. The labels pass through testName because gtest accepts
// neither in a test name, and they must stay distinct.
INSTANTIATE_TEST_SUITE_P(
    Awards, Captions,
    ::testing::Values(
        CaptionCase{"plaque 1", 1, award("plaque"), "Achievement awarded: Plaque of Slyvaner.", "social/plaque1.jpg"},
        CaptionCase{"plaque 5", 5, award("plaque"), "Achievement awarded: Plaque of Slyvane Grand Master.",
                    "social/plaque5.jpg"},
        CaptionCase{"silver Bimbo", 2, trophy(2, "Bimbo"),
                    "Achievement awarded: Silver Office Bimbo Hater Trophy.", "social/bimboSilver.jpg"},
        CaptionCase{"gold Old Bird", 0, trophy(3, "Old Bird"),
                    "Achievement awarded: Gold Old Bird Hunter Trophy.", "social/oldBirdGold.jpg"},
        CaptionCase{"bronze Hypocrite", 0, trophy(1, "Hypocrite"),
                    "Achievement awarded: Bronze Hypocrite Loather Trophy.", "social/hypocriteBronze.jpg"},
        CaptionCase{"egg 1", 0, award("egg1"), "Achievement awarded: Easter Egg of The Very Helpful.",
                    "social/easterEgg1.jpg"},
        CaptionCase{"egg 2", 0, award("egg2"), "Achievement awarded: Easter Egg of The Very Touchy.",
                    "social/easterEgg2.jpg"},
        CaptionCase{"egg 3", 0, award("egg3"), "Achievement awarded: Easter Egg of The Very Curious.",
                    "social/easterEgg3.jpg"},
        CaptionCase{"Old Bird unlocked", 0, unlocked("Old Bird"), "Character Unlocked: Old Bird.",
                    "social/unlockOldBird.jpg"},
        CaptionCase{"Two-Face unlocked", 0, unlocked("Two-Face"), "Character Unlocked: Two-Face.",
                    "social/unlockTwoFace.jpg"},
        CaptionCase{"Pretender unlocked", 0, unlocked("Pretender"), "Character Unlocked: Pretender.",
                    "social/unlockPretender.jpg"},
        CaptionCase{"Bimbo unlocked", 0, unlocked("Bimbo"), "Character Unlocked: Bimbo.",
                    "social/unlockBimbo.jpg"},
        CaptionCase{"Hypocrite unlocked", 0, unlocked("Hypocrite"), "Character Unlocked: Hypocrite.",
                    "social/unlockHypocrite.jpg"}),
    [](const auto& info) { return test_support::testName(info.param.label); });

struct NoRowCase {
    std::string label;
    int killTrophy;
    Share share;
};

void PrintTo(const NoRowCase& c, std::ostream* os) { *os << c.label; }

class NoPost : public ServicesGame, public ::testing::WithParamInterface<NoRowCase> {};

TEST_P(NoPost, AnAwardWithoutACaptionLogsInToNothing) {
    const NoRowCase& c = GetParam();
    // Installed before the share, so that a login or request would be counted here instead of
    // reaching the local client.
    engine::FakeSocialClient& social = fakeSocial();
    record().KILLTROPHY = c.killTrophy;
    game().socialController().socialLogin(c.share.kind, c.share.level, c.share.clan, c.share.character);
    // The checks below expect nothing to happen, so a late login or alert gets a few frames in
    // which to show itself.
    h.advanceFrames(5);
    // No login at all means that the caption is looked up first: a share with nothing to post does
    // not bother the player with a login.
    EXPECT_EQ(social.logins(), 0);
    EXPECT_TRUE(social.requests().empty());
    EXPECT_TRUE(alerts().empty());
}

// The rows lack a caption for different reasons: a level outside the awarded ones, a clan or
// character without an entry, no clan, or an unknown kind. The last row sets KILLTROPHY to 3, so
// "medal" would be noticed if it fell back to the plaque.
INSTANTIATE_TEST_SUITE_P(Awards, NoPost,
                         ::testing::Values(NoRowCase{"plaque 0", 0, award("plaque")},
                                           NoRowCase{"Infected trophy", 0, trophy(1, "Infected")},
                                           NoRowCase{"trophy level 4", 0, trophy(4, "Bimbo")},
                                           NoRowCase{"trophy without a clan", 0, trophy(2, std::nullopt)},
                                           NoRowCase{"Shadow unlocked", 0, unlocked("Shadow")},
                                           NoRowCase{"Infected unlocked", 0, unlocked("Infected")},
                                           NoRowCase{"unknown kind", 3, award("medal")}),
                         [](const auto& info) { return test_support::testName(info.param.label); });

// ---- Scripted client ---------------------------------------------------------------------

struct ScriptCase {
    std::string label;
    // Empty leaves the fake's own answer in place, which lets the step succeed, as the first row
    // shows. The same goes for requestAnswer.
    std::optional<engine::SocialEvent> loginAnswer;
    std::optional<engine::SocialEvent> requestAnswer;
    std::size_t requests;
    std::vector<std::string> alerts;  // title, then message, per alert
};

void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.label; }

class Script : public ServicesGame, public ::testing::WithParamInterface<ScriptCase> {};

TEST_P(Script, EachAnswerOfTheClientBringsItsAlertOrNothing) {
    const ScriptCase& c = GetParam();
    engine::FakeSocialClient& social = fakeSocial();
    if (c.loginAnswer) social.scriptLogin(*c.loginAnswer);
    if (c.requestAnswer) social.scriptRequest(*c.requestAnswer);
    // The same plaque in each row, so the expected request below is constant and only the client's
    // answers vary.
    record().KILLTROPHY = 1;
    game().socialController().socialLogin("plaque", {}, {}, {});
    h.advanceFrames(10);

    EXPECT_EQ(social.logins(), 1);
    EXPECT_EQ(social.lastPermissions(), (std::vector<std::string>{"publish_stream"}));
    ASSERT_EQ(social.requests().size(), c.requests);
    if (c.requests == 1) {
        const auto& r = social.requests().front();
        EXPECT_EQ(r.path, "me/photos");
        EXPECT_EQ(r.method, "POST");
        EXPECT_EQ(r.params.message, "Achievement awarded: Plaque of Slyvaner.");
        EXPECT_EQ(r.params.source, "social/plaque1.jpg");
    }
    // Titles and messages are laid out in one list, so a single comparison covers the number of
    // alerts, their order and their text.
    std::vector<std::string> shown;
    for (const auto& alert : alerts()) {
        shown.push_back(alert.title);
        shown.push_back(alert.message);
        EXPECT_EQ(alert.buttons, (std::vector<std::string>{"OK"}));
    }
    EXPECT_EQ(shown, c.alerts);
    // Nobody listens to the answer: it changes nothing.
    if (h.alertShowing()) h.answerAlert(1);
    h.advanceFrames(2);
    // The counts are the same as before the alert was answered: after an error, OK retries neither
    // the login nor the post.
    EXPECT_EQ(social.logins(), 1);
    EXPECT_EQ(social.requests().size(), c.requests);
    EXPECT_TRUE(h.rt().system().openedURLs().empty());
}

// An "error" event brings an ERROR alert with the event's own text. "sessionClosed" on the login
// and "progress" on the request end without an alert. A login that did not succeed sends no
// request, hence the 0 in those rows.
INSTANTIATE_TEST_SUITE_P(
    Answers, Script,
    ::testing::Values(
        ScriptCase{"post goes through", {}, {}, 1, {"Success", "The photo has been uploaded."}},
        ScriptCase{"login error",
                   engine::SocialEvent{"error", "Invalid OAuth access token."},
                   {},
                   0,
                   {"ERROR", "Invalid OAuth access token."}},
        ScriptCase{"request error",
                   {},
                   engine::SocialEvent{"error", "picture not found: social/plaque1.jpg"},
                   1,
                   {"ERROR", "picture not found: social/plaque1.jpg"}},
        ScriptCase{"login ends in another event", engine::SocialEvent{"sessionClosed", ""}, {}, 0, {}},
        ScriptCase{"request answered by another event", {}, engine::SocialEvent{"progress", "50%"}, 1, {}}),
    [](const auto& info) { return test_support::testName(info.param.label); });

// The network's text is shown plain and short, and never logged.
TEST_F(ServicesGame, ALongErrorTextWithControlCharactersShowsAtMost200PlainOnes) {
    engine::FakeSocialClient& social = fakeSocial();
    // The repeated piece mixes control bytes, a terminal escape sequence, two-byte letters, a byte
    // that is not valid UTF-8 and an encoded control character. Past 10 KB, the text is far longer
    // than what may be shown.
    std::string response;
    while (response.size() < 10 * 1024) response += "Refused\x01\x1b[31m by\tthe\r\nnetwork\x7f \xc3\xa9t\xc3\xa9 \xff\xc2\x85 ";
    social.scriptLogin({"error", response});
    record().KILLTROPHY = 1;
    game().socialController().socialLogin("plaque", {}, {}, {});
    ASSERT_TRUE(h.runUntil([&] { return h.alertShowing(); }, 10));
    EXPECT_EQ(h.alertTitle(), "ERROR");
    const std::string shown = h.alertMessage();
    std::size_t characters = 0;
    for (unsigned char byte : shown) {
        // UTF-8 continuation bytes have the form 10xxxxxx, so skipping them counts characters:
        // \xc3\xa9 is two bytes but one character. The unsigned loop variable matters for the next
        // check, where a signed byte above 0x7f would be negative and pass for a control byte.
        if ((byte & 0xC0) != 0x80) ++characters;
        EXPECT_FALSE(byte < 0x20 || byte == 0x7f) << "control byte " << int(byte);
    }
    EXPECT_EQ(characters, SocialController::kMaxErrorChars);
    // Tab, carriage return and line feed become one space each, so "\r\n" leaves two. The other
    // control characters and the invalid byte vanish, while "[31m" stays because only the escape
    // byte before it is a control character. rfind from position 0 tests the beginning of the
    // text.
    EXPECT_EQ(shown.rfind("Refused[31m by the  network \xc3\xa9t\xc3\xa9  Refused", 0), 0u) << shown;
    for (const auto& line : h.logLines()) EXPECT_EQ(line.find("Refused"), std::string::npos) << line;
}

// Each share rides with its own login, so the first caption is not lost
// to the second.
TEST_F(ServicesGame, TwoSharesBeforeTheFirstLoginAnswersPostTwoCaptions) {
    engine::FakeSocialClient& social = fakeSocial();
    record().KILLTROPHY = 2;
    // Both shares begin before a frame has run. The fake hands its answers to the runtime's queue,
    // so the first login is still open when the second starts.
    game().socialController().socialLogin("plaque", {}, {}, {});
    game().socialController().socialLogin("egg2", {}, {}, {});
    h.advanceFrames(5);
    EXPECT_EQ(social.logins(), 2);
    // Requests arrive in the order of the shares, and each has its own caption and picture. The
    // size is asserted first because the lines below index into the list.
    ASSERT_EQ(social.requests().size(), 2u);
    EXPECT_EQ(social.requests()[0].params.message, "Achievement awarded: Plaque of Stabbing Master.");
    EXPECT_EQ(social.requests()[0].params.source, "social/plaque2.jpg");
    EXPECT_EQ(social.requests()[1].params.message, "Achievement awarded: Easter Egg of The Very Touchy.");
    EXPECT_EQ(social.requests()[1].params.source, "social/easterEgg2.jpg");
    ASSERT_EQ(alerts().size(), 2u);
    EXPECT_EQ(alerts()[0].title, "Success");
    EXPECT_EQ(alerts()[1].title, "Success");
}

// A failed post on the local client, a picture missing from the assets,
// is an error and never a success.
TEST_F(ServicesGame, AMissingPictureShowsErrorAndStoresNothing) {
    // No fake is installed and no picture is put in the assets, so the local client itself looks
    // for the file and reports it.
    record().KILLTROPHY = 4;
    game().socialController().socialLogin("plaque", {}, {}, {});
    ASSERT_TRUE(h.runUntil([&] { return h.alertShowing(); }, 10));
    EXPECT_EQ(h.alertTitle(), "ERROR");
    EXPECT_EQ(h.alertMessage(), "picture not found: social/plaque4.jpg");
    // Even the folder is absent, so the post is refused before anything is written for it.
    EXPECT_FALSE(std::filesystem::exists(h.documents() / "outbox"));
}

}  // namespace
}  // namespace zandrel::testing
