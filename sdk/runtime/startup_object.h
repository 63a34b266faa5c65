#pragma once

/// A link of a circular list. It needs no allocation, so a static initialiser can use it before anything else exists.
class StartupLink {
public:
    constexpr StartupLink() = default;
    StartupLink(const StartupLink&) = delete;
    StartupLink& operator=(const StartupLink&) = delete;

    StartupLink* Next() const { return next_; }

    void Unlink() {
        previous_->next_ = next_;
        next_->previous_ = previous_;
        next_ = previous_ = this;
    }

    void MoveBefore(StartupLink& position) {
        if (&position == this) return;
        Unlink();
        next_ = &position;
        previous_ = position.previous_;
        next_->previous_ = previous_->next_ = this;
    }

private:
    StartupLink* next_ = this;
    StartupLink* previous_ = this;
};

/// Work to be done after the module's registration routine, and again if that registration has to be retried.
class StartupObject : public StartupLink {
public:
    /// Reports a failure by throwing.
    virtual void Start() = 0;
    /// Leaves the list, so it does not matter whether this or the module is destroyed first.
    virtual ~StartupObject() { Unlink(); }
};

/// Queues the object, which stays the caller's. Objects queued before the module is constructed start newest first,
/// and then the others in the order they came.
void RegisterStartupObject(StartupObject& object);
