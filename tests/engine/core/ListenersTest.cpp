/*
 * Exercises a listener list: calls run in the order of adding, and handles returned by Add are
 * used for removal. The harder cases change the list while it is being called, call it again from
 * inside a listener, or leave it through an exception.
 */
#include "engine/core/Listeners.h"
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using Engine::Listeners;

namespace {

TEST(Listeners, CallInOrderAddedAndStopOnceRemoved) {
    Listeners<int> list;
    std::vector<std::string> heard;
    const int a = list.Add([&](int v) { heard.push_back("a" + std::to_string(v)); });
    list.Add([&](int v) { heard.push_back("b" + std::to_string(v)); });
    list.Invoke(1);
    list.Remove(a);
    // Removing the same handle a second time must do no harm to the listener that remains.
    list.Remove(a);
    list.Invoke(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1", "b2"}));
}

TEST(Listeners, ChangesDuringACallFollowTheRules) {
    Listeners<> list;
    std::vector<std::string> heard;
    int second = 0;
    // The first removes itself and the next one, and adds a late one that waits for the next call.
    int first = 0;
    first = list.Add([&] {
        heard.push_back("first");
        list.Remove(first);
        list.Remove(second);
        list.Add([&] { heard.push_back("late"); });
    });
    second = list.Add([&] { heard.push_back("second"); });
    list.Add([&] { heard.push_back("third"); });
    list.Invoke();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "third"}));
    heard.clear();
    list.Invoke();
    EXPECT_EQ(heard, (std::vector<std::string>{"third", "late"}));
}

TEST(Listeners, ANestedCallKeepsTheOuterCallsPlace) {
    Listeners<int> list;
    std::vector<std::string> heard;
    int removable = 0;
    list.Add([&](int depth) {
        heard.push_back("outer" + std::to_string(depth));
        if (depth == 0) {
            list.Remove(removable);
            list.Invoke(1);  // compacting here would shift the outer loop's indices
        }
    });
    removable = list.Add([&](int depth) { heard.push_back("removed" + std::to_string(depth)); });
    list.Add([&](int depth) { heard.push_back("last" + std::to_string(depth)); });
    // Depth 0 gives outer0 and removes the middle listener, the nested call gives outer1 and
    // last1, and the outer call then resumes with last0. Neither depth reaches the removed one.
    list.Invoke(0);
    EXPECT_EQ(heard, (std::vector<std::string>{"outer0", "outer1", "last1", "last0"}));
}

TEST(Listeners, AThrowingListenerLeavesTheListUsable) {
    Listeners<> list;
    int calls = 0;
    int thrower = 0;
    thrower = list.Add([&] {
        // Removing itself before the throw lets the second Invoke get through. The first ends at
        // the throw, before the counter, so the count is 1.
        list.Remove(thrower);
        throw std::runtime_error("boom");
    });
    list.Add([&] { ++calls; });
    EXPECT_THROW(list.Invoke(), std::runtime_error);
    list.Invoke();
    EXPECT_EQ(calls, 1);
}

}  // namespace
