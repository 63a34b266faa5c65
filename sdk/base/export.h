#pragma once

/// Marks the one function that a module exports. This is the only compiler extension that a module uses.
#ifdef _WIN32
#define TQ_EXPORT extern "C" __declspec(dllexport)
#else
#define TQ_EXPORT extern "C" __attribute__((visibility("default")))
#endif
