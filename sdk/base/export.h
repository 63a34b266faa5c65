#pragma once

// The only compiler extensions that a module uses.

/// Marks the one function that a module exports.
#ifdef _WIN32
#define TQ_EXPORT extern "C" __declspec(dllexport)
#else
#define TQ_EXPORT extern "C" __attribute__((visibility("default")))
#endif

/// Keeps a rarely taken path out of line, so that the common path that calls it need not make room for what it takes.
#if defined(__GNUC__) || defined(__clang__)
#define TQ_OUT_OF_LINE __attribute__((noinline))
#else
#define TQ_OUT_OF_LINE
#endif
