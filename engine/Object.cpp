#include "engine/Object.h"

namespace bowhold {

namespace {
int nextInstanceId = 1;  // ids only need to be unique; nothing orders by them
}

Object::Object() : life_(new LifeToken), id_(nextInstanceId++) {}

Object::~Object() {
    life_->alive = false;
    if (--life_->refs == 0) delete life_;
}

}  // namespace bowhold
