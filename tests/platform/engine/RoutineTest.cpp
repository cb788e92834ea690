/*
 * Drives coroutines owned by a component and checks when they resume, in what order, and what ends
 * them. Fixture starts an engine on an empty scene and adds one Waiter, whose public fields are
 * the record: routines write to marks and steps, named calls to invoked, and the tests set flag to
 * release a condition. Nothing waits on real time; a routine moves on only as the test advances
 * frames or seconds. StartRoutine runs the body up to its first wait before it returns, so the
 * counts start from there.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/reflect/Registry.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/SceneManager.h"
#include "support/TestEngine.h"

namespace {
class Waiter : public Component {
public:
    std::vector<double> marks;
    bool flag = false;
    int steps = 0;
    int invoked = 0;

    // The coroutine keeps only the pointer, so self must still exist when the wait ends.
    static Routine Wait(Waiter* self, double seconds) {
        co_await Seconds(seconds);
        self->marks.push_back(self->GetEngine().GetClock().Time());
    }
    // `count` waits of `seconds` each (as game code writes them, in float), counting frames.
    static Routine Steps(Waiter* self, int count, float seconds) {
        for (int i = 0; i < count; ++i) co_await Seconds(seconds);
        self->marks.push_back(self->GetEngine().GetClock().FrameCount());
    }
    static Routine Inner(Waiter* self) {
        co_await NextFrame{};
        self->steps += 10;
    }
    static Routine Chain(Waiter* self) {
        ++self->steps;
        // As a named local the condition lives in the coroutine's own frame for the whole wait.
        Until flagged([self] { return self->flag; });
        co_await flagged;
        ++self->steps;
        // Inner waits one frame and adds 10, then Chain goes on in that same frame: steps goes 1,
        // 2, 12, 13.
        co_await Inner(self);
        ++self->steps;
    }
    static Routine StopsItsOwnNode(Waiter* self) {
        co_await NextFrame{};
        self->Node().SetActive(false);
        ++self->steps;  // runs on until the next wait
        co_await NextFrame{};
        ++self->steps;
    }
    void Bump() { ++invoked; }
    // Invoke finds the operation by this registered name, so a method left out here cannot be
    // called by name.
    static void Describe(TypeBuilder<Waiter>& type) { type.Op("Bump", &Waiter::Bump); }
};

struct Fixture {
    TestEngine engine{[] {
        TestEngine::Options options;
        options.gameTypes = false;
        return options;
    }()};
    Waiter* waiter = nullptr;
    Fixture() {
        // The type is registered before AddComponent needs it, and the scene files are written
        // before Start loads them.
        engine->GetRegistry().Component<Waiter>("Waiter");
        engine.WriteSceneTable({"Empty"});
        engine.WriteContent("scenes/Empty.json", R"({"nodes": []})");
        // EXPECT, because the ASSERT macros return from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(engine.Start());
        waiter = engine->Scenes().CreateNode("W")->AddComponent<Waiter>();
    }
};
}  // namespace

TEST(Routines, SecondsFollowGameTimeAndTheTimeScale) {
    Fixture f;
    f.waiter->StartRoutine(Waiter::Wait(f.waiter, 1.0));
    f.engine.Seconds(0.5);
    f.engine->GetClock().SetTimeScale(0);
    f.engine.Seconds(5);
    EXPECT_TRUE(f.waiter->marks.empty()) << "a stopped clock never finishes a wait";
    f.engine->GetClock().SetTimeScale(0.5f);
    // At half speed 0.9 s adds 0.45 s of game time, 0.95 s in all; the next 0.2 s brings it to
    // 1.05 s and passes the 1 s mark.
    f.engine.Seconds(0.9);
    EXPECT_TRUE(f.waiter->marks.empty());
    f.engine.Seconds(0.2);
    ASSERT_EQ(f.waiter->marks.size(), 1u);
    // A wait ends on a frame, so it may be late by up to one frame of 1/60 s.
    EXPECT_NEAR(f.waiter->marks[0], 1.0, 1.0 / 60);
}

TEST(Routines, StepsOfAFewFramesAddUpWithoutDrift) {
    struct Case {
        int count;
        float seconds;
        double frames;  // at 60 frames per second
    };
    // Each wait takes whole frames: 0.3 s is 18, so four take 72, while 0.03 s is 1.8 and rounds
    // up to 2, so three take 6. As a float 0.3 is slightly more than 0.3, and that excess must not
    // cost a nineteenth frame.
    for (const Case& c : {Case{4, 0.3f, 72}, Case{1, 0.5f, 30}, Case{10, 0.1f, 60}, Case{3, 0.03f, 6}}) {
        Fixture f;
        const double start = f.engine->GetClock().FrameCount();
        f.waiter->StartRoutine(Waiter::Steps(f.waiter, c.count, c.seconds));
        // Five spare frames let a late routine still leave its mark, so a failure shows the wrong
        // count.
        f.engine.Frames(static_cast<int>(c.frames) + 5);
        ASSERT_EQ(f.waiter->marks.size(), 1u) << c.count << " x " << c.seconds;
        EXPECT_EQ(f.waiter->marks[0] - start, c.frames) << c.count << " x " << c.seconds;
    }
    // Timed calls by name keep the same count.
    Fixture f;
    f.waiter->Invoke("Bump", 0.3f);
    f.engine.Frames(17);
    EXPECT_EQ(f.waiter->invoked, 0);
    f.engine.Frames(1);
    EXPECT_EQ(f.waiter->invoked, 1);
}

TEST(Routines, ConditionsAndNestedRoutinesResumeInOrder) {
    Fixture f;
    f.waiter->StartRoutine(Waiter::Chain(f.waiter));
    EXPECT_EQ(f.waiter->steps, 1) << "a routine runs at once until it first waits";
    f.engine.Frames(3);
    EXPECT_EQ(f.waiter->steps, 1);
    f.waiter->flag = true;
    // The condition is met in this frame and Inner begins its own wait, so its 10 cannot arrive
    // before the next one.
    f.engine.Frames(1);
    EXPECT_EQ(f.waiter->steps, 2);
    f.engine.Frames(1);
    EXPECT_EQ(f.waiter->steps, 13);
}

TEST(Routines, DeactivationStopsThemAndAStoppedHandleIsHarmless) {
    Fixture f;
    RoutineHandle handle = f.waiter->StartRoutine(Waiter::Wait(f.waiter, 1.0));
    f.waiter->StartRoutine(Waiter::Wait(f.waiter, 2.0));
    f.waiter->Node().SetActive(false);
    f.waiter->Node().SetActive(true);
    // Longer than both waits, so a routine revived by switching the node back on would leave a
    // mark.
    f.engine.Seconds(3);
    EXPECT_TRUE(f.waiter->marks.empty());
    // The handle's routine has already ended; stopping it again must do nothing.
    f.waiter->StopRoutine(handle);
    EXPECT_EQ(f.engine->Routines().WaitingCount(), 0u);
}

TEST(Routines, ARoutineThatSwitchesItsNodeOffEndsAtItsNextWait) {
    Fixture f;
    f.waiter->StartRoutine(Waiter::StopsItsOwnNode(f.waiter));
    f.engine.Frames(3);
    EXPECT_EQ(f.waiter->steps, 1);
}

TEST(Routines, StopOneByHandleLeavesTheOthers) {
    Fixture f;
    RoutineHandle first = f.waiter->StartRoutine(Waiter::Wait(f.waiter, 0.5));
    f.waiter->StartRoutine(Waiter::Wait(f.waiter, 0.5));
    f.waiter->StopRoutine(first);
    f.engine.Seconds(1);
    EXPECT_EQ(f.waiter->marks.size(), 1u);
}

TEST(Routines, TimedCallsByNameRunAfterTheirDelay) {
    Fixture f;
    f.waiter->Invoke("Bump", 0.5f);
    f.waiter->Invoke("Bump", 1.0f);
    EXPECT_TRUE(f.waiter->IsInvoking("Bump"));
    f.engine.Seconds(0.6);
    EXPECT_EQ(f.waiter->invoked, 1);
    f.waiter->CancelInvoke("Bump");
    // Carries the clock past 1.0 s, when the cancelled second call would have run.
    f.engine.Seconds(1);
    EXPECT_EQ(f.waiter->invoked, 1);
}

// A misspelt name is reported where the call is made, and nothing falls due later.
TEST(Routines, ATimedCallOfAnUnknownOperationIsReportedWhenMade) {
    Fixture f;
    f.waiter->Invoke("Bmup", 0.5f);
    EXPECT_FALSE(f.waiter->IsInvoking("Bmup"));
    ASSERT_EQ(f.engine.Errors().size(), 1u);
    EXPECT_NE(f.engine.Errors()[0].find("unknown operation 'Bmup' on Waiter"), std::string::npos) << f.engine.Errors()[0];
    f.engine.Seconds(1);
    EXPECT_EQ(f.engine.Errors().size(), 1u);
    EXPECT_EQ(f.waiter->invoked, 0);
}

TEST(Routines, AConditionHoldingAReferenceKeepsItSafelyUntilItIsMet) {
    Fixture f;
    auto* other = f.engine->Scenes().CreateNode("Other")->AddComponent<Waiter>();
    // A local struct lets the test define a coroutine inside its own body; its arguments are
    // copied into the coroutine, where a lambda's captures would not be.
    struct Scope {
        static Routine WaitFor(Waiter* self, Waiter* target) {
            Ref<Waiter> watched(target);
            // An empty reference counts as met, and testing it first keeps flag from being read
            // through it.
            Until seen([watched] { return !watched || watched->flag; });
            co_await seen;
            ++self->steps;
        }
    };
    f.waiter->StartRoutine(Scope::WaitFor(f.waiter, other));
    f.engine.Frames(2);
    other->flag = true;
    f.engine.Frames(2);
    EXPECT_EQ(f.waiter->steps, 1);
    other->Node().Destroy();
    f.engine.Frames(1);
}

TEST(Routines, AConditionCapturingOnlyPointersIsAwaitedInPlace) {
    Fixture f;
    struct Scope {
        static Routine WaitFor(Waiter* self) {
            co_await Until([self] { return self->flag; });
            ++self->steps;
            co_await Until([self] { return self->steps > 5; });
            ++self->steps;
        }
    };
    f.waiter->StartRoutine(Scope::WaitFor(f.waiter));
    f.engine.Frames(3);
    EXPECT_EQ(f.waiter->steps, 0);
    f.waiter->flag = true;
    f.engine.Frames(3);
    EXPECT_EQ(f.waiter->steps, 1) << "resumed once, then waiting on the second condition";
    // Satisfies "more than 5"; the routine then adds one itself, giving 7.
    f.waiter->steps = 6;
    f.engine.Frames(2);
    EXPECT_EQ(f.waiter->steps, 7);
    EXPECT_EQ(f.engine->Routines().WaitingCount(), 0u);
}

TEST(Routines, ManyFrameWaitsResumeOncePerFrameInTheOrderTheyWaited) {
    Fixture f;
    struct Scope {
        static Routine Count(Waiter* self, int id) {
            for (;;) {
                co_await NextFrame{};
                self->marks.push_back(id);
            }
        }
    };
    // More than the first buffer holds, so waits made while resuming grow it.
    std::vector<RoutineHandle> handles;
    for (int id = 0; id < 40; ++id) handles.push_back(f.waiter->StartRoutine(Scope::Count(f.waiter, id)));
    f.engine.Frames(2);
    ASSERT_EQ(f.waiter->marks.size(), 80u);
    // Two frames of 40 marks, each in starting order: mark 41 belongs to id 1 in the second frame.
    for (size_t i = 0; i < 80; ++i) EXPECT_EQ(f.waiter->marks[i], static_cast<double>(i % 40));
    // Stops the even ids, leaving the 20 odd ones, 1 to 39, still in order.
    for (size_t id = 0; id < 40; id += 2) f.waiter->StopRoutine(handles[id]);
    f.waiter->marks.clear();
    f.engine.Frames(1);
    ASSERT_EQ(f.waiter->marks.size(), 20u);
    EXPECT_EQ(f.waiter->marks.front(), 1);
    EXPECT_EQ(f.waiter->marks.back(), 39);
    EXPECT_EQ(f.engine->Routines().WaitingCount(), 20u);
}

TEST(Routines, ARoutineStoppedByAnEarlierOneInTheSameFrameIsNotResumedAndItsSlotServesANewOne) {
    Fixture f;
    struct Scope {
        static Routine Counter(Waiter* self, int id) {
            for (;;) {
                co_await NextFrame{};
                self->marks.push_back(id);
            }
        }
        // Takes a pointer because the victim starts after this routine; it is read one frame
        // later, when the caller's variable has been filled.
        static Routine Stopper(Waiter* self, const RoutineHandle* victim) {
            co_await NextFrame{};
            // Stops the routine that waits after this one in the same frame, and takes its slot.
            self->StopRoutine(*victim);
            // The new Counter runs only to its first wait here, so its 3 appears in the next
            // frame: marks is {1}, then {1, 3}.
            self->StartRoutine(Counter(self, 3));
            self->marks.push_back(1);
        }
    };
    RoutineHandle victim;
    f.waiter->StartRoutine(Scope::Stopper(f.waiter, &victim));
    victim = f.waiter->StartRoutine(Scope::Counter(f.waiter, 2));
    f.engine.Frames(1);
    EXPECT_EQ(f.waiter->marks, (std::vector<double>{1}));
    f.engine.Frames(1);
    EXPECT_EQ(f.waiter->marks, (std::vector<double>{1, 3}));
    // The old handle must stay dead even though a newer routine may occupy its slot.
    EXPECT_FALSE(f.engine->Routines().IsAlive(victim));
}
