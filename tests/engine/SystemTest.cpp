/*
 * Exercises engine::System through its public calls: the platform name, web addresses, vibration,
 * clocks, alerts and application events. The fixture builds a fresh System for each test, wired to
 * its own Log, Settings and InputPhases queue, so nothing carries over. Alert answers and
 * application events travel through the poster into that queue and reach their callbacks when the
 * test calls phases.run(). Those tests therefore act first, check that nothing has arrived yet,
 * run the phase, and then compare a recorded list of strings, which checks order as well as
 * content.
 */
#include "engine/System.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::AlertAnswer;
using engine::LocalTime;
using engine::System;

// Stands in for the frame loop's input phase: what is posted runs at the
// next run(), never inside the call that posted it.
class InputPhases {
public:
    // The returned function keeps a pointer to this object, so an InputPhases must stay in place
    // and outlive each System that holds its poster.
    engine::Poster poster() {
        return [this](std::function<void()> fn) { queue_.push_back(std::move(fn)); };
    }
    void run() {
        // Taking the queue out first lets a callback post more work while the loop runs. The new
        // entry lands in queue_, not in the vector being walked, and waits for the following
        // run(). The clear() gives the moved-from vector a known empty state.
        auto due = std::move(queue_);
        queue_.clear();
        for (auto& fn : due) fn();
    }
    // Lets a test show that a refused call posted nothing, without running the phase.
    std::size_t pending() const { return queue_.size(); }

private:
    std::vector<std::function<void()>> queue_;
};

class SystemTest : public ::testing::Test {
protected:
    // The order of these members matters: settings needs log, and system needs all three before
    // it. Destruction runs backwards, so system goes before the queue its poster points to.
    engine::Log log;
    engine::Settings settings{log};
    InputPhases phases;
    System system{settings, log, phases.poster()};
};

TEST_F(SystemTest, PlatformNameComesFromTheHostSetting) {
    EXPECT_EQ(system.platformName(), "Android");
    settings.set("host.platform", "iPhone");
    EXPECT_EQ(system.platformName(), "iPhone");
    system.setPlatformName("iPad");
    EXPECT_EQ(system.platformName(), "iPad");
    // An empty name is not stored as a name to report; it brings the default back.
    system.setPlatformName("");
    EXPECT_EQ(system.platformName(), "Android");

    // A host that declared the key first keeps its own default.
    engine::Log otherLog;
    engine::Settings other(otherLog);
    // This has to come before System is constructed, because the point is that the constructor's
    // own default does not replace one already declared.
    other.declare("host.platform", "iPhone");
    System onIPhone(other, otherLog, phases.poster());
    EXPECT_EQ(onIPhone.platformName(), "iPhone");
}

TEST_F(SystemTest, OnlyWebAddressesAreOpened) {
    struct Case {
        std::string url;
        bool opens;
    };
    const Case cases[] = {
        {"http://store.example/app", true},
        {"https://store.example/app?id=123&ref=menu", true},
        {"HTTPS://STORE.EXAMPLE/", true},
        {"ftp://store.example/file", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"market://details?id=store.example", false},
        {"https://", false},
        {"http:///store.example", false},
        {"https://store.example/a b", false},
        {"https://store.example/\n--flag", false},
        {"", false},
        {"httpsx://store.example", false},
        {"//store.example", false},
        {"store.example", false},
    };
    std::vector<std::string> handed;
    system.setURLOpener([&](const std::string& url) {
        handed.push_back(url);
        return true;
    });
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        EXPECT_EQ(system.openURL(c.url), c.opens) << c.url;
        if (c.opens) expected.push_back(c.url);
    }
    // Both the System's own record and what the hook received must hold the accepted addresses
    // alone, in order and letter for letter, so the upper-case one stays upper-case.
    EXPECT_EQ(system.openedURLs(), expected);
    EXPECT_EQ(handed, expected);
    // Addresses come from settings: the log names schemes, never addresses.
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.find("store.example"), std::string::npos) << line;
        EXPECT_EQ(line.find("id="), std::string::npos) << line;
        EXPECT_EQ(line.find("passwd"), std::string::npos) << line;
    }
    // The refused market address still leaves its scheme in the log, so a refusal can be traced
    // without the address.
    EXPECT_TRUE(log.contains("scheme market"));
}

TEST_F(SystemTest, TheHostHookDecidesWhetherAnAddressOpened) {
    EXPECT_TRUE(system.openURL("https://a.example/"));  // no hook: headless counts it opened
    system.setURLOpener([](const std::string&) { return false; });
    EXPECT_FALSE(system.openURL("https://b.example/"));
    // The second address counts although the hook returned false: the list holds what passed the
    // address check, while the return value carries the hook's verdict.
    EXPECT_EQ(system.openedURLs().size(), 2u);
}

TEST_F(SystemTest, VibrationIsCountedAndLogged) {
    system.vibrate();
    system.vibrate();
    EXPECT_EQ(system.vibrations(), 2);
    // Comparing the whole log also proves that setting up the fixture wrote no lines.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"vibrate", "vibrate"}));
}

TEST_F(SystemTest, LocalTimeAndWallSecondsCanBeInjected) {
    // Nothing is injected yet, so this reads the machine's clock and only wide bounds can be
    // checked.
    const LocalTime real = system.localTime();
    EXPECT_GE(real.year, 2024);
    EXPECT_GE(real.month, 1);
    EXPECT_LE(real.month, 12);
    EXPECT_GE(real.day, 1);
    EXPECT_LE(real.day, 31);
    EXPECT_LE(real.hour, 23);
    EXPECT_LE(real.weekday, 6);
    EXPECT_GT(system.wallSeconds(), 1'700'000'000);

    // The checks below read the first, fourth and fifth values of this list back as year, hour and
    // minute, so reordering the fields of LocalTime would break them.
    system.setLocalTime(LocalTime{2031, 12, 31, 6, 59, 58, 3});
    const LocalTime injected = system.localTime();
    EXPECT_EQ(injected.year, 2031);
    EXPECT_EQ(injected.hour, 6);
    EXPECT_EQ(injected.minute, 59);
    system.setWallSeconds(12345);
    EXPECT_EQ(system.wallSeconds(), 12345);

    // An empty optional removes the override, and both calls go back to the real clock.
    system.setLocalTime(std::nullopt);
    system.setWallSeconds(std::nullopt);
    EXPECT_GE(system.localTime().year, 2024);
    EXPECT_GT(system.wallSeconds(), 1'700'000'000);
}

TEST_F(SystemTest, AlertsShowOneAtATimeAndAnswerInALaterInputPhase) {
    std::vector<std::string> answers;
    const auto record = [&](const std::string& who) {
        // The name is captured by copy because the callback runs in a later phase, long after the
        // reference parameter has gone. The answers vector outlives the run, so a reference is
        // enough there.
        return [&answers, who](const AlertAnswer& a) { answers.push_back(who + " " + a.kind + " " + std::to_string(a.index)); };
    };
    EXPECT_FALSE(system.modalOpen());
    system.showAlert("Enjoying this game?", "Rate it", {"Yes, rate it!", "Don't ask again", "Remind me later"},
                     record("rating"));
    system.showAlert("ERROR", "network text", {"OK"}, record("error"));
    ASSERT_NE(system.currentAlert(), nullptr);
    EXPECT_EQ(system.currentAlert()->title, "Enjoying this game?");
    // The alert on show is not counted as waiting: two were asked, one waits.
    EXPECT_EQ(system.alertsWaiting(), 1u);
    EXPECT_TRUE(system.modalOpen());

    // Buttons count from 1, so 3 is "Remind me later". The next alert takes the screen within this
    // call, while the answer itself is only posted.
    EXPECT_TRUE(system.answerAlert(3));
    EXPECT_TRUE(answers.empty()) << "answers never arrive inside the call";
    ASSERT_NE(system.currentAlert(), nullptr);
    EXPECT_EQ(system.currentAlert()->title, "ERROR");

    // A cancelled alert reports index 0, which no button can have.
    EXPECT_TRUE(system.cancelAlert());
    EXPECT_FALSE(system.modalOpen());
    EXPECT_EQ(system.currentAlert(), nullptr);
    phases.run();
    EXPECT_EQ(answers, (std::vector<std::string>{"rating clicked 3", "error cancelled 0"}));
    // Closed alerts stay in the history with their buttons.
    ASSERT_EQ(system.alertHistory().size(), 2u);
    EXPECT_EQ(system.alertHistory()[0].buttons.size(), 3u);
}

TEST_F(SystemTest, AnswersThatNameNoButtonAreRefused) {
    // With no alert open there is nothing to answer or cancel, and both calls say so by returning
    // false.
    EXPECT_FALSE(system.answerAlert(1));
    EXPECT_FALSE(system.cancelAlert());
    int called = 0;
    system.showAlert("Two", "buttons", {"A", "B"}, [&](const AlertAnswer&) { ++called; });
    // Two buttons make 1 and 2 the valid range. A refused answer must leave the alert open and
    // post nothing, which the next two checks confirm.
    for (int bad : {0, -1, 3, 4}) EXPECT_FALSE(system.answerAlert(bad)) << bad;
    EXPECT_TRUE(system.modalOpen());
    EXPECT_EQ(phases.pending(), 0u);
    EXPECT_TRUE(system.answerAlert(2));
    // The alert closed with the first answer, even though its callback has not run yet, so a
    // second answer cannot make the callback run twice.
    EXPECT_FALSE(system.answerAlert(1));
    phases.run();
    EXPECT_EQ(called, 1);
}

TEST_F(SystemTest, AlertsNeedOneToThreeButtons) {
    EXPECT_THROW(system.showAlert("t", "m", {}, nullptr), std::invalid_argument);
    EXPECT_THROW(system.showAlert("t", "m", {"1", "2", "3", "4"}, nullptr), std::invalid_argument);
    // The throw has to come before the alert is queued, or a rejected alert would block the
    // screen.
    EXPECT_FALSE(system.modalOpen());
    system.showAlert("t", "m", {"OK"}, nullptr);  // nobody listens to its answer
    EXPECT_TRUE(system.answerAlert(1));
    phases.run();
}

TEST_F(SystemTest, AnAlertAskedFromAnAnswerQueuesBehindTheOthers) {
    std::vector<std::string> seen;
    system.showAlert("first", "", {"OK"}, [&](const AlertAnswer&) {
        seen.push_back("first answered");
        system.showAlert("chained", "", {"OK"}, nullptr);
    });
    system.showAlert("second", "", {"OK"}, nullptr);
    system.answerAlert(1);
    // "second" moved up as soon as "first" was answered, so it is already on show when this
    // callback asks for "chained", which must not push it aside.
    phases.run();
    EXPECT_EQ(seen, (std::vector<std::string>{"first answered"}));
    ASSERT_NE(system.currentAlert(), nullptr);
    EXPECT_EQ(system.currentAlert()->title, "second");
    system.answerAlert(1);
    ASSERT_NE(system.currentAlert(), nullptr);
    EXPECT_EQ(system.currentAlert()->title, "chained");
}

TEST_F(SystemTest, ApplicationEventsArePostedAndKeyed) {
    std::vector<std::string> calls;
    const auto listener = [&](const std::string& tag) {
        return [&calls, tag](const std::string& name) { calls.push_back(tag + ":" + name); };
    };
    system.addEventListener("applicationSuspend", "GameController", "pause", listener("pause"));
    // Event, owner and key together identify a listener. This repeat is ignored and the first
    // function stays, while the same owner and key under applicationExit counts separately, giving
    // GameController 2.
    system.addEventListener("applicationSuspend", "GameController", "pause", listener("duplicate"));
    system.addEventListener("applicationSuspend", "OptionsController", "music", listener("music"));
    system.addEventListener("applicationExit", "GameController", "pause", listener("exit"));
    EXPECT_EQ(system.countListeners("GameController"), 2);
    system.removeEventListener("applicationResume", "GameController", "pause");  // missing: no-op
    EXPECT_EQ(system.countListeners("GameController"), 2);

    system.sendEvent("applicationSuspend");
    EXPECT_TRUE(calls.empty());
    phases.run();
    EXPECT_EQ(calls, (std::vector<std::string>{"pause:applicationSuspend", "music:applicationSuspend"}));

    calls.clear();
    // Drops the owner's listeners under every event at once, so applicationExit below reaches
    // nobody and only the music listener is left.
    system.removeOwner("GameController");
    EXPECT_EQ(system.countListeners("GameController"), 0);
    system.sendEvent("applicationSuspend");
    system.sendEvent("applicationExit");
    phases.run();
    EXPECT_EQ(calls, (std::vector<std::string>{"music:applicationSuspend"}));
}

TEST_F(SystemTest, ListenersChangedDuringADispatch) {
    std::vector<std::string> calls;
    // Makes three changes while the event is being delivered: it removes a listener whose turn is
    // still to come, adds a new one, and removes itself.
    system.addEventListener("applicationResume", "A", "first", [&](const std::string&) {
        calls.push_back("first");
        system.removeEventListener("applicationResume", "B", "second");
        system.addEventListener("applicationResume", "C", "late", [&](const std::string&) { calls.push_back("late"); });
        system.removeEventListener("applicationResume", "A", "first");  // itself, while running
    });
    system.addEventListener("applicationResume", "B", "second", [&](const std::string&) { calls.push_back("second"); });
    system.addEventListener("applicationResume", "B", "third", [&](const std::string&) { calls.push_back("third"); });

    system.sendEvent("applicationResume");
    phases.run();
    // "second" was removed before its turn and is skipped; "late" joined during the event and
    // misses it.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));

    calls.clear();
    system.sendEvent("applicationResume");
    phases.run();
    // "first" is gone for good, and "late" runs behind "third" because it was attached after it.
    EXPECT_EQ(calls, (std::vector<std::string>{"third", "late"}));
}

}  // namespace
