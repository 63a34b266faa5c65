#pragma once

#include <cstdint>

#include "sdk/base/object.h"

/// A heap object that starts with one reference and deletes itself with the last. The host never sees it.
class CTqRefCounted : public CTqObject {
public:
    CTqRefCounted() = default;
    CTqRefCounted(const CTqRefCounted&) = delete;
    CTqRefCounted& operator=(const CTqRefCounted&) = delete;

    /// Both return the new count.
    std::int32_t AddRef() noexcept;
    std::int32_t Release() noexcept;

private:
    std::int32_t count_ = 1;
};
