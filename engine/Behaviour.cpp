/*
 * Gives a behaviour its named operations, routines and timed calls. Operations sit in a table
 * searched by name, through which CallOperation reaches them; routines and timed calls go to the
 * runtime's scheduler with this behaviour as their owner. An operation must be bound before Invoke
 * may name it.
 */
#include "engine/Behaviour.h"

#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace bowhold {

Component::~Component() = default;
Transform* Component::transform() const { return &gameObject_->transform(); }
Runtime& Component::runtime() const { return gameObject_->runtime(); }
bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

void Behaviour::SetEnabled(bool value) {
    // The runtime hears of real changes only; setting the same value again does nothing.
    if (enabled_ == value) return;
    enabled_ = value;
    runtime().EnabledChanged(*this);
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject()->activeInHierarchy(); }

// Binding a name again replaces its operation, so a name stands in the table once.
void Behaviour::BindOperation(std::string name, Operation op) {
    for (auto& [n, o] : operations_) {
        if (n == name) { o = std::move(op); return; }
    }
    operations_.emplace_back(std::move(name), std::move(op));
}

// The result points into the table, so use it before the table changes.
const Operation* Behaviour::FindOperation(std::string_view name) const {
    for (auto& [n, o] : operations_)
        if (n == name) return &o;
    return nullptr;
}

SendResult Behaviour::CallOperation(std::string_view name, const MessageArg& arg) {
    const Operation* op = FindOperation(name);
    if (!op) return SendResult::NotFound;
    // A missing argument is refused before the operation runs.
    if (op->kind != ArgKind::None && arg.empty()) return SendResult::BadArgument;
    // Copy: the operation may rebind or destroy this behaviour's table.
    Operation call = *op;
    return call.call(arg) ? SendResult::Ok : SendResult::BadArgument;
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    // On an inactive object nothing starts and the handle comes back empty; being disabled alone
    // does not prevent a start.
    if (!gameObject()->activeInHierarchy()) return {};
    return runtime().scheduler().Start(this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) { runtime().scheduler().Stop(handle); }
void Behaviour::StopAllRoutines() { runtime().scheduler().StopAll(this); }

// The repeat time of -1 stands for a single call.
void Behaviour::Invoke(std::string op, double delaySeconds) { InvokeRepeating(std::move(op), delaySeconds, -1); }

void Behaviour::InvokeRepeating(std::string op, double delaySeconds, double repeatSeconds) {
    // Checked before the active test, so a misspelt name throws even on an inactive object.
    if (!FindOperation(op)) throw std::invalid_argument("Invoke: no operation named \"" + op + "\"");
    if (!gameObject()->activeInHierarchy()) return;
    runtime().scheduler().Invoke(this, std::move(op), delaySeconds, repeatSeconds);
}

void Behaviour::CancelInvoke() { runtime().scheduler().CancelInvoke(this); }
void Behaviour::CancelInvoke(std::string_view op) { runtime().scheduler().CancelInvoke(this, op); }
bool Behaviour::IsInvoking(std::string_view op) const { return runtime().scheduler().IsInvoking(this, op); }

}  // namespace bowhold
