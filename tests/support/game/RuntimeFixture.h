#pragma once
// A fresh runtime per test (memory-only preference store, headless), with the game's statics
// cleared before and after so no test sees another's singletons.

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>

#include "engine/Runtime.h"

namespace bowhold::test {

// Clears every static the game keeps between scenes (singletons, hooks, GlobalValue statics).
void ResetGameStatics();

class RuntimeFixture : public ::testing::Test {
protected:
    RuntimeFixture();
    ~RuntimeFixture() override;

    GameObject* Make(const std::string& name, GameObject* parent = nullptr) { return GameObject::Create(name, parent); }
    template <class T>
    T* Add(const std::string& name) { return Make(name)->AddComponent<T>(); }
    // A template whose copies are one bare object named `name` + "(Clone)"; lives as long as the test.
    const Prefab& MakePrefab(const std::string& name);

    // Drops the runtime and its objects and starts a fresh one: each row of a table of cases
    // gets a clean scene. Templates made by MakePrefab stay.
    void Restart();

    void Advance(double seconds) { rt->Advance(seconds); }
    void Frames(int n) { rt->RunFrames(n); }

    std::unique_ptr<Runtime> rt;

private:
    std::deque<Prefab> prefabs_;
};

}  // namespace bowhold::test
