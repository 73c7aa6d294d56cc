#pragma once

#include "Systems/Tools/SmartClass/SmartComponent.h"

namespace Quorvane {

class BaseState {
public:
    virtual ~BaseState() = default;
    virtual void Enter() = 0;
    virtual void Exit() = 0;
};

template <class Machine>
class StateOf : public BaseState {
public:
    explicit StateOf(Machine& machine) : _stateMachine(machine) {}

protected:
    Machine& _stateMachine;
};

/// Has one current state, or none. The derived machine owns the states. The last one exits when it is destroyed.
class BaseStateMachine : public SmartComponent {
public:
    /// Changing to the current state exits it and enters it again.
    void ChangeState(BaseState* newState) {
        if (_currentState)
            _currentState->Exit();
        _currentState = newState;
        if (newState)
            newState->Enter();
    }

    template <class T>
    bool IsInState() const {
        return dynamic_cast<const T*>(_currentState) != nullptr;
    }

protected:
    /// Builds the states and enters the first.
    virtual void Init() = 0;

    void OnCreate() override { Init(); }
    void OnDestroy() override {
        if (_currentState)
            _currentState->Exit();
    }

private:
    BaseState* _currentState = nullptr;
};

} // namespace Quorvane
