#pragma once
// Small behaviours that record what the runtime does to them.

#include <string>
#include <vector>

#include "engine/Runtime.h"

namespace bowhold::test {

// Every hook appends "<tag>.<hook>" to a shared log.
class HookLog : public Behaviour {
public:
    HookLog(std::vector<std::string>* log, std::string tag) : log_(log), tag_(std::move(tag)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) { log_->push_back(tag_ + "." + hook); }
    std::vector<std::string>* log_;
    std::string tag_;
};

inline std::vector<std::string> Take(std::vector<std::string>& log) {
    std::vector<std::string> out;
    out.swap(log);
    return out;
}

}  // namespace bowhold::test
