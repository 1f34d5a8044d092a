#pragma once

namespace bowhold {

// Told about changes of the run's state by GameManager. Implementers are behaviours: the manager
// follows each listener's life through its owning behaviour and skips the ones destroyed.
class IListener {
public:
    virtual ~IListener() = default;
    virtual void IPlay() {}
    virtual void ISuccess() {}
    virtual void IPause() {}
    virtual void IUnPause() {}
    virtual void IGameOver() {}
};

}  // namespace bowhold
