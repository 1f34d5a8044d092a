#include <gtest/gtest.h>

#include "engine/Runtime.h"

using namespace bowhold;

namespace {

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
        Bind("Aim", [this](GameObject* g) { target = g; });
    }
};

TEST(Message, CallsNamedOperationsWithConvertedArguments) {
    Runtime rt;
    GameObject* obj = GameObject::Create("r");
    auto* r = obj->AddComponent<Receiver>();
    GameObject* enemy = GameObject::Create("enemy");
    struct Case { const char* op; MessageArg arg; SendResult expected; };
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
    EXPECT_EQ(a->shots + b->shots, 2);
}

}  // namespace
