// The inside of `CTqAttributeDescription`, for this folder alone.
#pragma once

#include <atomic>
#include <deque>
#include <string>
#include <vector>

#include "sdk/attributes/description.h"

enum class FieldKind { None, Int, Bool, Double, Text, Vector, Object };
enum class DefaultKind { None, Int, Bool, Double, Text, Vector };
enum class ChanModMode { PerChannel, Flag4, Whole, Time };

constexpr std::int32_t kNoChannel = -1;

struct AttributeDependency {
    std::string channel;
    std::string itemType;
    bool ownType;
};

/// The field of a user record at a byte offset.
template <class T>
T& FieldAt(void* record, std::size_t offset) {
    return *static_cast<T*>(static_cast<void*>(static_cast<std::byte*>(record) + offset));
}

template <class T>
const T& FieldAt(const void* record, std::size_t offset) {
    return FieldAt<T>(const_cast<void*>(record), offset);
}

struct pv_AttributeDesc {
    struct Attr;

    Attr& Add(const char* name, const char* typeName);
    /// The attribute added last. Throws `ResultFailed` when there is none.
    Attr& Current();
    /// The same, for a setter that gives the channel UI something to answer.
    Attr& CurrentWithUI();

    /// Throws `ResultOutOfRange`.
    const Attr& At(std::uint32_t index) const;
    /// A name that ends in a dot and one character is searched without them and prefers a vector; any other prefers a
    /// scalar. Throws `notFound`.
    const Attr& FindByChannelName(const char* channel, ResultCode notFound) const;

    /// A deque, so that the names handed out stay where they are.
    std::deque<Attr> attrs;
    bool hasChannelUI = false;
};

struct pv_AttributeDesc::Attr : CTqObject {
    Attr(const char* attrName, const char* attrType, std::uint32_t position)
        : name(attrName), typeName(attrType), index(position) {}

    /// The host knows a scalar as one channel of its own name, and a vector as one channel for each component.
    std::vector<std::string> ChannelNames() const;
    std::uint32_t ChannelCount() const { return componentLetters ? componentCount : 1; }

    std::int32_t Clamp(std::int32_t value) const;
    /// A NaN passes unchanged.
    double Clamp(double value) const;

    /// For an int or a bool field.
    std::int32_t LoadInt(const void* record) const;
    void StoreInt(void* record, std::int32_t value) const;

    /// How many doubles the field has: none unless it is a double, or a vector with component letters.
    std::uint32_t DoubleCount() const;
    double LoadDouble(const void* record, std::uint32_t component = 0) const;
    void StoreDouble(void* record, double value, std::uint32_t component = 0) const;
    /// Stores `read(component)` in each double of the field.
    template <class Read>
    void StoreDoubles(void* record, Read read) const {
        for (std::uint32_t c = 0; c < DoubleCount(); ++c) StoreDouble(record, read(c), c);
    }

    std::string& Text(void* record) const { return FieldAt<std::string>(record, fieldOffset); }
    const std::string& Text(const void* record) const { return FieldAt<std::string>(record, fieldOffset); }
    CTqLocalizedObject& Handle(void* record) const { return FieldAt<CTqLocalizedObject>(record, fieldOffset); }
    /// The handles of all families have one size.
    CTqLocalizedObject& ChanModHandle(void* record, std::size_t component = 0) const {
        return FieldAt<CTqLocalizedObject>(record, chanModOffset + component * sizeof(CTqUser_Value));
    }

    const std::string name;
    const std::string typeName;
    const std::uint32_t index;
    /// False for the time.
    bool isChannel = false;
    bool hasStorage = false;
    /// Null for a scalar.
    const char* componentLetters = nullptr;
    std::uint32_t componentCount = 0;
    const HintTableEntry* hints = nullptr;
    std::uint32_t attrFlags = 0;
    BoolDisplay boolDisplay = BoolDisplay::Words;

    DefaultKind defaultKind = DefaultKind::None;
    double defaultFloat = 0;
    std::int32_t defaultInt = 0;
    std::string defaultText;
    /// Never shorter than what the host may read of it.
    std::vector<double> defaultVector;

    bool isEvalInput = false;
    std::uint32_t evalFlags = 0;

    FieldKind fieldKind = FieldKind::None;
    std::size_t fieldOffset = 0;
    bool hasSetFlag = false;
    std::size_t setFlagOffset = 0;

    bool isChanMod = false;
    std::uint32_t chanModFlags = 0;
    ChanModMode chanModMode = ChanModMode::PerChannel;
    /// Apart from `fieldOffset`, so that an attribute with both bindings never has a number stored over its handle.
    std::size_t chanModOffset = 0;

    bool readByIndex = false;
    /// Of the first component. It is the one thing that changes after the description is built.
    std::atomic<std::int32_t> channelIndex = kNoChannel;

    std::vector<AttributeDependency> dependencies;
    std::unique_ptr<ChannelUICallbacks> channelUICallbacks;
    std::unique_ptr<AttributeCallbacks> attributeCallbacks;
    std::unique_ptr<CTqDynamicUIValue> uiValue;
    std::uint32_t uiFlags = 0;

    /// Each limit is kept in both forms. `minIsInt` and `maxIsInt` say in which it was given.
    double minFloat = 0, maxFloat = 0;
    std::int32_t minInt = 0, maxInt = 0;
    bool hasMin = false, hasMax = false;
    bool clampMin = false, clampMax = false;
    bool minIsInt = false, maxIsInt = false;
};
