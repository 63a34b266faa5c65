#include "sdk/base/result.h"

#include <new>

void ThrowResult(ResultCode code) { throw code; }

ResultCode ResultOfCurrentException() noexcept {
    try {
        throw;
    } catch (ResultCode code) {
        return code;
    } catch (const CTqResult& result) {
        return result.Code();
    } catch (const std::bad_alloc&) {
        return ResultOutOfMemory;
    } catch (...) {
        return ResultFailed;
    }
}
