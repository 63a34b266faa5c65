#pragma once

#include <string>

#include "sdk/runtime/startup_object.h"

/// A start-up object that is queued as it is made, and adds its letter to `log` when it starts.
struct LetterStartup final : StartupObject {
    LetterStartup(std::string& into, char name) : log(into), letter(name) { RegisterStartupObject(*this); }
    void Start() override { log += letter; }

    std::string& log;
    char letter;
};
