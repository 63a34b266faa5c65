/*
 * Gives typed access to an evaluation: one class requests channels and time and keeps a cache
 * object, the other reads and writes attributes by index. Object attributes all pass through
 * `AttrValueObject`, and the helpers built on it differ in what a failed host call does to the
 * target: `BindObject` unbinds it and returns the code, while `ReadObject` and
 * `ReadReferencedObject` leave it alone and return false. Reference attributes take one more step,
 * from the reference object to its target.
 */
#pragma once

#include <string>

#include "sdk/abi/evaluation.h"
#include "sdk/base/text.h"
#include "sdk/wrap/handle.h"
#include "sdk/wrap/value.h"

using CTqLoc_Evaluation = ClientHandle<vt_ITqEvaluation>;

class CTqUser_Evaluation : public CTqLoc_Evaluation {
public:
    using CTqLoc_Evaluation::CTqLoc_Evaluation;

    ResultCode RequestChannelAt(HostObject item, std::uint32_t channel, std::uint32_t flags,
                                std::uint32_t* attribute) const {
        return Held().Call(&vt_ITqEvaluation::RequestChannelAt, item, channel, flags, attribute);
    }
    ResultCode RequestChannel(HostObject item, const char* name, std::uint32_t flags, std::uint32_t* attribute) const {
        return Held().Call(&vt_ITqEvaluation::RequestChannel, item, name, flags, attribute);
    }
    ResultCode RequestTime(std::uint32_t* attribute) const {
        return Held().Call(&vt_ITqEvaluation::RequestTime, attribute);
    }
    ResultCode SetEvalTime(double seconds) const { return Held().Call(&vt_ITqEvaluation::SetEvalTime, seconds); }
    ResultCode StoreCache(CTqObject* cache) const { return Held().Call(&vt_ITqEvaluation::StoreCache, cache); }
    // The cast back from `void*` is valid only for a pointer that went in as a `CTqObject*`, which
    // the parameter type of `StoreCache` ensures. An unbound handle gives null.
    CTqObject* FetchCache() const {
        return static_cast<CTqObject*>(Held().Ask<void*>(nullptr, &vt_ITqEvaluation::FetchCache));
    }
};

using CTqLoc_Attributes = ClientHandle<vt_ITqAttributes>;

class CTqUser_Attributes : public CTqLoc_Attributes {
public:
    using CTqLoc_Attributes::CTqLoc_Attributes;

    enum class Access : std::int32_t { Read = 0, Write = 1 };

    // An object handed out in `*value` brings a reference that the caller must release or adopt;
    // `BindObject` and `ReadObject` adopt it.
    ResultCode AttrValueObject(std::uint32_t index, HostObject* value, Access access) const {
        return Held().Call(&vt_ITqAttributes::AttrValueObject, index, value, static_cast<std::int32_t>(access));
    }
    /// Takes the attribute's object into `value` as `BindResultObject` does.
    ResultCode BindObject(std::uint32_t index, CTqLocalizedObject& value, Access access) const {
        HostObject object = nullptr;
        const ResultCode result = AttrValueObject(index, &object, access);
        return BindResultObject(value, result, object);
    }
    /// When the attribute cannot be read, `value` keeps what it held.
    bool ReadObject(std::uint32_t index, CTqLocalizedObject& value) const {
        HostObject object = nullptr;
        // The `&&` keeps `AdoptByQuery` from running after a failed read, since it would unbind
        // `value`. After a successful read, an object of the wrong kind still leaves `value`
        // unbound and gives false.
        return Succeeded(AttrValueObject(index, &object, Access::Read)) && value.AdoptByQuery(object);
    }
    /// Hands out what a reference-valued attribute points at.
    ResultCode GetReferencedObject(std::uint32_t index, HostObject* target) const {
        CTqUser_ValueReference reference;
        // An attribute whose object is not a reference fails here with `ResultNoInterface`, and
        // `target` is then not touched. The temporary handle gives its reference back on return,
        // while the target's own reference goes to the caller.
        const ResultCode result = BindObject(index, reference, Access::Read);
        return Failed(result) ? result : reference.TargetObject(target);
    }
    /// When the reference cannot be followed, `target` keeps what it held.
    bool ReadReferencedObject(std::uint32_t index, CTqLocalizedObject& target) const {
        HostObject object = nullptr;
        return Succeeded(GetReferencedObject(index, &object)) && target.AdoptByQuery(object);
    }

    ResultCode ReadInt(std::uint32_t index, std::int32_t* value) const {
        return Held().Call(&vt_ITqAttributes::ReadInt, index, value);
    }
    // A stored 0 and a failed read look the same here; use `ReadInt` where they must be told
    // apart.
    std::int32_t IntOrZero(std::uint32_t index) const {
        return Held().Get<std::int32_t>(&vt_ITqAttributes::ReadInt, index);
    }
    ResultCode WriteInt(std::uint32_t index, std::int32_t value) const {
        return Held().Call(&vt_ITqAttributes::WriteInt, index, value);
    }

    ResultCode ReadFloat(std::uint32_t index, double* value) const {
        return Held().Call(&vt_ITqAttributes::ReadFloat, index, value);
    }
    double FloatOrZero(std::uint32_t index) const { return Held().Get<double>(&vt_ITqAttributes::ReadFloat, index); }
    ResultCode WriteFloat(std::uint32_t index, double value) const {
        return Held().Call(&vt_ITqAttributes::WriteFloat, index, value);
    }

    /// Reads the whole text, however long. A failure leaves `text` as it was.
    ResultCode ReadText(std::uint32_t index, std::string& text) const {
        return ReadGrowingText(text, [&](char* buffer, std::uint32_t length) {
            return Held().Call(&vt_ITqAttributes::ReadText, index, buffer, length);
        });
    }
    ResultCode WriteText(std::uint32_t index, const char* text) const {
        return Held().Call(&vt_ITqAttributes::WriteText, index, text);
    }
};
