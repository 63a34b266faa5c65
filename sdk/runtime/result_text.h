#pragma once

#include <string>

#include "sdk/base/result.h"

/// The host's message for a result code. Whatever goes wrong, the answer is then the code in hexadecimal.
std::string ResultText(ResultCode code);
