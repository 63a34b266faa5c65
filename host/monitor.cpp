#include "host/monitor.h"

#include "host/object.h"

namespace host {

void Monitor::Fail(std::string pattern, int skip, int times) {
    if (!pattern.empty() && pattern.find('(') == std::string::npos) pattern += '(';
    rules_.push_back({std::move(pattern), skip, times});
}

bool Monitor::Intercept(const std::string& call, bool fallible) {
    if (recording_ && !call.starts_with("QueryInterface(")) calls_.push_back(call);
    if (!fallible) return false;
    for (Rule& rule : rules_) {
        if (rule.times == 0 || !call.starts_with(rule.pattern)) continue;
        if (rule.skip > 0) {
            --rule.skip;
            continue;
        }
        --rule.times;
        ++failuresInjected_;
        return true;
    }
    return false;
}

void Monitor::Complain(std::string complaint) {
    const std::lock_guard guard(mutex_);
    complaints_.push_back(std::move(complaint));
}

std::vector<std::string> Monitor::Problems() const {
    const std::lock_guard guard(mutex_);
    std::vector<std::string> problems = complaints_;
    for (const auto& object : objects_) {
        if (object->References() > 0) problems.push_back("leaked: " + object->Kind());
    }
    return problems;
}

void Monitor::Keep(std::shared_ptr<Object> object) {
    const std::lock_guard guard(mutex_);
    objects_.push_back(std::move(object));
}

}  // namespace host
