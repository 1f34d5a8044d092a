/*
 * Calls operations on game objects by name and checks how the argument is turned into the type
 * each one takes. A behaviour binds names to lambdas in Awake; SendMessage then looks the name up
 * on the object's behaviours, converts the argument and reports Ok, BadArgument or NotFound. The
 * tests read both that result and the field the lambda writes, because a refused message has to
 * leave the field as it was. Numbers get the closest look, as text, float, double, int and bool
 * can all arrive at an integer operation.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>

#include "engine/Runtime.h"

using namespace bowhold;

namespace {

// Has one operation for each kind of parameter: none, bool, float, string and object. Each stores
// what it got, so a test can see whether and with what it ran.
struct Receiver : Behaviour {
    int shots = 0;
    bool flag = false;
    float power = 0;
    std::string scene;
    GameObject* target = nullptr;
    void Awake() override {
        Bind("AnimShoot", [this] { ++shots; });
        Bind("SetFlag", [this](bool v) { flag = v; });
        Bind("SetPower", [this](float v) { power = v; });
        Bind("LoadScene", [this](std::string s) { scene = s; });
        // Text sent here is taken as an object's name and looked up; a name that matches nothing
        // is a bad argument, not a null target.
        Bind("Aim", [this](GameObject* g) { target = g; });
    }
};

TEST(Message, CallsNamedOperationsWithConvertedArguments) {
    Runtime rt;
    GameObject* obj = GameObject::Create("r");
    auto* r = obj->AddComponent<Receiver>();
    GameObject* enemy = GameObject::Create("enemy");
    struct Case { const char* op; MessageArg arg; SendResult expected; };
    // The order matters: the refused cases follow the accepted ones, so the values checked at the
    // end also show that "lots", "maybe" and "nobody" overwrote nothing.
    const Case cases[] = {
        {"AnimShoot", {}, SendResult::Ok},
        {"SetFlag", MessageArg(std::string("true")), SendResult::Ok},
        {"SetPower", MessageArg(std::string("2.5")), SendResult::Ok},
        {"LoadScene", MessageArg(std::string("Menu")), SendResult::Ok},
        {"Aim", MessageArg(std::string("enemy")), SendResult::Ok},
        {"SetPower", MessageArg(std::string("lots")), SendResult::BadArgument},
        {"SetFlag", MessageArg(std::string("maybe")), SendResult::BadArgument},
        {"SetFlag", {}, SendResult::BadArgument},
        {"Aim", MessageArg(std::string("nobody")), SendResult::BadArgument},
        {"Fly", {}, SendResult::NotFound},
    };
    for (const Case& c : cases) EXPECT_EQ(obj->SendMessage(c.op, c.arg), c.expected) << c.op;
    EXPECT_EQ(r->shots, 1);
    EXPECT_TRUE(r->flag);
    EXPECT_FLOAT_EQ(r->power, 2.5f);
    EXPECT_EQ(r->scene, "Menu");
    EXPECT_EQ(r->target, enemy);
}

TEST(Message, ReachesEveryBehaviourOfTheObject) {
    Runtime rt;
    GameObject* obj = GameObject::Create("r");
    auto* a = obj->AddComponent<Receiver>();
    auto* b = obj->AddComponent<Receiver>();
    EXPECT_EQ(obj->SendMessage("AnimShoot"), SendResult::Ok);
    // One message, two shots: delivery does not stop at the first behaviour that knows the name.
    EXPECT_EQ(a->shots + b->shots, 2);
}

// An integer operation takes a number only when its type holds it exactly; a cast of anything
// else would be undefined behaviour or a silent rounding.
TEST(Message, IntegerOperationsTakeOnlyWholeNumbersInRange) {
    Runtime rt;
    GameObject* obj = GameObject::Create("r");
    struct Levels : Behaviour {
        // No accepted case uses -7, so finding it afterwards means the operation did not run.
        int level = -7;
        int16_t small = -7;
        void Awake() override {
            Bind("PlayLevel", [this](int v) { level = v; });
            Bind("Small", [this](int16_t v) { small = v; });
        }
    };
    auto* r = obj->AddComponent<Levels>();
    struct Case { MessageArg arg; bool taken; int level; };
    // The limits are tried from both sides: 2147483647 is the largest int and passes, one more is
    // refused, and likewise at the negative end. Form does not matter, value does: "1e3" is 1000
    // and 3.0f is 3, but "1.5" has no exact int.
    const Case cases[] = {
        {MessageArg(std::string("1e30")), false, 0},
        {MessageArg(std::string("-1e30")), false, 0},
        {MessageArg(std::string("3e9")), false, 0},
        {MessageArg(std::string("2147483648")), false, 0},
        {MessageArg(std::string("-2147483649")), false, 0},
        {MessageArg(std::string("1.5")), false, 0},
        {MessageArg(std::string("nan")), false, 0},
        {MessageArg(std::string("inf")), false, 0},
        {MessageArg(1e30f), false, 0},
        {MessageArg(2147483647.0f), false, 0},  // rounds to 2^31 as a float
        {MessageArg(std::nanf("")), false, 0},
        {MessageArg(1e300), false, 0},
        {MessageArg(std::string("2147483647")), true, INT_MAX},
        {MessageArg(std::string("-2147483648")), true, INT_MIN},
        {MessageArg(INT_MAX), true, INT_MAX},
        {MessageArg(std::string("1e3")), true, 1000},
        {MessageArg(std::string("12")), true, 12},
        {MessageArg(3.0f), true, 3},
        {MessageArg(true), true, 1},
    };
    for (const Case& c : cases) {
        // Reset for each case, or the level accepted by the one before could pass for this one's.
        r->level = -7;
        // Used for failure messages alone; "?" stands in when the argument has no text form.
        const std::string text = c.arg.AsString().value_or("?");
        EXPECT_EQ(obj->SendMessage("PlayLevel", c.arg), c.taken ? SendResult::Ok : SendResult::BadArgument) << text;
        EXPECT_EQ(r->level, c.taken ? c.level : -7) << text;
    }
    // 40000 fits an int but not an int16_t, which ends at 32767, so the range has to come from the
    // operation's own parameter type.
    EXPECT_EQ(obj->SendMessage("Small", MessageArg(std::string("40000"))), SendResult::BadArgument);
    EXPECT_EQ(obj->SendMessage("Small", MessageArg(std::string("-32768"))), SendResult::Ok);
    EXPECT_EQ(r->small, -32768);
}

TEST(Message, AnOperationReturningFalseRefusesItsArgument) {
    Runtime rt;
    GameObject* obj = GameObject::Create("r");
    struct Picky : Behaviour {
        int level = 0;
        void Awake() override {
            Bind("PlayLevel", [this](int v) {
                // The lambda returns bool, and false means the argument was refused. The sender
                // gets the same BadArgument as for text that is no number, though 71 converts
                // without trouble.
                if (v < 1 || v > 70) return false;
                level = v;
                return true;
            });
        }
    };
    auto* r = obj->AddComponent<Picky>();
    EXPECT_EQ(obj->SendMessage("PlayLevel", MessageArg(std::string("71"))), SendResult::BadArgument);
    EXPECT_EQ(obj->SendMessage("PlayLevel", MessageArg(std::string("70"))), SendResult::Ok);
    EXPECT_EQ(r->level, 70);
}

}  // namespace
