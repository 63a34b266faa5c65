#pragma once

#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "sdk/base/guid.h"
#include "sdk/base/result.h"

namespace host {

class Object;

/// What a call answers when it is made to fail. No module knows this code, so a test can follow it.
constexpr ResultCode kInjectedFailure = 0x80001234;

/// Whether the host keeps every object to the end, so that it can tell what leaked or was used after its release.
/// Without that, objects go with their last reference, and only one thread may use them.
enum class Audit { On, Off };

/// Sees every call that a module makes on the host. Calls are known by texts such as "RequestChannel(steps, 1)",
/// which give the numbers and texts among the arguments. Recording and failing are for one thread at a time.
class Monitor {
public:
    static constexpr int kAlways = std::numeric_limits<int>::max();

    explicit Monitor(Audit audit) : audit_(audit) {}

    template <class T, class... Args>
    std::shared_ptr<T> Make(Args&&... args) {
        auto object = std::make_shared<T>(*this, std::forward<Args>(args)...);
        if (IsAuditing()) Keep(object);
        return object;
    }

    /// Lets `skip` matching calls through and fails the next `times`, which then touch nothing. The pattern is a
    /// method's name, the start of a call's text if it has a "(", or empty for every call that can fail.
    void Fail(std::string pattern, int skip = 0, int times = kAlways);
    void StopFailing() { rules_.clear(); }
    int FailuresInjected() const { return failuresInjected_; }

    /// The calls that `action` causes, queries aside.
    template <class Action>
    std::vector<std::string> CallsDuring(Action action) {
        calls_.clear();
        recording_ = true;
        action();
        recording_ = false;
        return std::move(calls_);
    }

    /// The interfaces that `action` releases, each known by its GUID, in the order of their releases.
    template <class Action>
    std::vector<const Guid*> ReleasesDuring(Action action) {
        releases_.clear();
        recordingReleases_ = true;
        action();
        recordingReleases_ = false;
        return std::move(releases_);
    }
    void NoteRelease(const Guid* guid) {
        if (recordingReleases_) releases_.push_back(guid);
    }

    /// Notes a breach of the contract that a real host might not survive.
    void Complain(std::string complaint);
    /// The complaints so far, and one line for each object to which a module still holds a reference.
    std::vector<std::string> Problems() const;

    bool IsAuditing() const { return audit_ == Audit::On; }
    bool IsWatching() const { return recording_ || !rules_.empty(); }
    /// Returns whether the call is to fail.
    bool Intercept(const std::string& call, bool fallible);

private:
    struct Rule {
        std::string pattern;
        int skip;
        int times;
    };

    void Keep(std::shared_ptr<Object> object);

    const Audit audit_;
    std::vector<Rule> rules_;
    int failuresInjected_ = 0;
    bool recording_ = false;
    std::vector<std::string> calls_;
    bool recordingReleases_ = false;
    std::vector<const Guid*> releases_;

    mutable std::mutex mutex_;
    std::vector<std::string> complaints_;
    std::vector<std::shared_ptr<Object>> objects_;
};

}  // namespace host
