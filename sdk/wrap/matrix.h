/*
 * Copies whole matrices between plain arrays of doubles and the host's matrix object.
 */
#pragma once

#include "sdk/abi/values.h"
#include "sdk/wrap/handle.h"

using CTqLoc_Matrix = ClientHandle<vt_ITqMatrix>;

/// Elements are passed row after row.
class CTqUser_Matrix : public CTqLoc_Matrix {
public:
    using CTqLoc_Matrix::CTqLoc_Matrix;

    // No length is passed, so a 4x4 array needs room for 16 doubles; row 1, column 2, counted from
    // 0, is at 1 * 4 + 2 = 6.
    ResultCode Read4x4(double* elements) const { return Held().Call(&vt_ITqMatrix::Read4x4, elements); }
    ResultCode Set3x3(const double* elements) const { return Held().Call(&vt_ITqMatrix::Set3x3, elements); }
    ResultCode Set4x4(const double* elements) const { return Held().Call(&vt_ITqMatrix::Set4x4, elements); }
};
