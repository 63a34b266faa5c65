#pragma once

/// The root of the library's classes: whatever derives from it can be deleted without knowing its type.
class CTqObject {
public:
    virtual ~CTqObject() = default;
};
