// The harness counts what an owner holds only for owners that a Scope was
// ever made for; any other name is a mistake in the test (a renamed or
// removed module), which would otherwise count zero and pass for ever.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "engine/Scope.h"
#include "engine/headless/Harness.h"

using namespace engine;

namespace {

TEST(HarnessOwners, AnOwnerNoScopeWasMadeForFailsTheTest) {
    Harness h;
    Scope scope{h.rt(), "Menu"};
    scope.newRect({}, 10, 10, 5, 5);
    EXPECT_THROW(h.live("Menus"), std::invalid_argument);
    EXPECT_THROW(h.live(""), std::invalid_argument);
    EXPECT_EQ(h.live("Menu").objects, 1);
}

TEST(HarnessOwners, AnOwnerStaysKnownWhenItHoldsNothingAndAfterItsScopeHasGone) {
    Harness h;
    std::optional<Scope> screen;
    screen.emplace(h.rt(), "screen");
    EXPECT_EQ(h.live("screen").total(), 0) << "made, holding nothing yet";
    screen->newGroup();
    screen->after(100, [] {});
    EXPECT_EQ(h.live("screen").total(), 2);
    screen.reset();
    EXPECT_EQ(h.live("screen").total(), 0) << "its teardown took everything";
}

}  // namespace
