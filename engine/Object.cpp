/*
 * Gives an object its id and the life token that its Refs check.
 */
#include "engine/Object.h"

#include "engine/Runtime.h"

namespace bowhold {

Object::Object() : life_(new LifeToken), id_(Runtime::HasCurrent() ? Runtime::Current().NextInstanceId() : 0) {}

Object::~Object() {
    // Cleared before the count drops, since remaining Refs read it; the last holder frees the
    // token.
    life_->alive = false;
    if (--life_->refs == 0) delete life_;
}

}  // namespace bowhold
