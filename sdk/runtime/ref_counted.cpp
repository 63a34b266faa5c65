#include "sdk/runtime/ref_counted.h"

#include "sdk/runtime/host_sync.h"

std::int32_t CTqRefCounted::AddRef() noexcept { return ReferenceCounter().Increment(count_); }

std::int32_t CTqRefCounted::Release() noexcept {
    const std::int32_t count = ReferenceCounter().Decrement(count_);
    if (count == 0) delete this;
    return count;
}
