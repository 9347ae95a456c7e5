/*
 * Checks what the static Input state reports while reads are blocked and after the block lifts.
 * Raw events keep arriving during a block and keys are still tracked, but reads come back empty,
 * apart from the unblocked Escape query. As the state is shared by the whole process, each test
 * resets it at both ends.
 */
#include "engine/input/Input.h"
#include <gtest/gtest.h>

using Engine::Input;
using Engine::Key;
using Engine::PointerPhase;

namespace {

struct Reads {
    bool held, down, up, escDownUnblocked;
    int pointers;
};

// Takes every reading at one moment, so the blocked and unblocked states can be compared like for
// like.
Reads Read(Key key) {
    return {Input::GetKey(key), Input::GetKeyDown(key), Input::GetKeyUp(key), Input::GetKeyDownUnblocked(Key::Escape),
            Input::pointerCount()};
}

TEST(InputBlock, WhileBlockedNothingIsReadButTheProgramsOwnKeys) {
    Input::Reset();
    Input::PointerDown(1, {10, 10});
    Input::SetKey(Key::D, true);
    Input::SetKey(Key::Escape, true);
    Input::SetBlocked(true);
    const Reads blocked = Read(Key::D);
    EXPECT_FALSE(blocked.held || blocked.down || blocked.up);
    EXPECT_TRUE(blocked.escDownUnblocked);
    EXPECT_EQ(blocked.pointers, 0);
    EXPECT_TRUE(Input::pointers().empty());

    // D's press belongs to the frame before this, so after the block D reads as held but not as
    // newly down.
    Input::NewFrame();
    Input::SetKey(Key::S, true);
    EXPECT_FALSE(Input::GetKeyDown(Key::S));
    Input::SetBlocked(false);
    const Reads after = Read(Key::D);
    EXPECT_TRUE(after.held) << "a key held through the block is still held";
    EXPECT_FALSE(after.down);
    EXPECT_EQ(after.pointers, 1) << "a pointer down before the block is seen again";
    Input::Reset();
}

TEST(InputBlock, APointerThatCameDownWhileBlockedStaysUnseenUntilItLifts) {
    Input::Reset();
    Input::SetBlocked(true);
    Input::PointerDown(1, {10, 10});
    Input::NewFrame();
    Input::SetBlocked(false);
    // A move does not bring the pointer into view: one that came down during the block stays
    // hidden until it is released.
    Input::PointerMove(1, {20, 10});
    EXPECT_TRUE(Input::pointers().empty());
    Input::PointerDown(1, {30, 10});
    EXPECT_TRUE(Input::pointers().empty()) << "the id is still held, unseen";
    Input::PointerUp(1, {20, 10});
    EXPECT_TRUE(Input::pointers().empty()) << "its end is no tap either";
    Input::NewFrame();
    // Only after the release does the same id count as a new pointer, starting with Began.
    Input::PointerDown(1, {40, 10});
    ASSERT_EQ(Input::pointers().size(), 1u);
    EXPECT_EQ(Input::pointers()[0].phase, PointerPhase::Began);
    Input::Reset();
}

TEST(InputBlock, ReleaseAllEndsSeenAndUnseenPointersAndLiftsKeys) {
    Input::Reset();
    Input::PointerDown(1, {10, 10});
    Input::SetKey(Key::S, true);
    Input::SetBlocked(true);
    Input::PointerDown(2, {20, 10});
    // Pointer 1 came down before the block and pointer 2 during it, so both kinds are ended. The
    // new frame then clears the ended pointers before the block lifts.
    Input::ReleaseAll();
    Input::NewFrame();
    Input::SetBlocked(false);
    EXPECT_FALSE(Input::GetKey(Key::S));
    EXPECT_TRUE(Input::pointers().empty());
    Input::PointerDown(2, {20, 10});
    EXPECT_EQ(Input::pointerCount(), 1) << "the unseen pointer ended, so its id starts a new one";
    Input::Reset();
}

}  // namespace
