#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>

#include "sdk/attributes/callbacks.h"
#include "sdk/wrap/evaluation.h"

class CTqDynamicAttributes;
struct pv_AttributeDesc;

/// How `CTqAttributesFromDesc` shows a bool as text: as "true" or "false", or as an icon that only true has.
enum class BoolDisplay { Words = 0, Checkmark = 1, Visibility = 2 };

/// The two flags of a channel-modifier input that decide which call of the host hands out its value.
constexpr std::uint32_t kChanModFlag2 = 2;
constexpr std::uint32_t kChanModFlag4 = 4;

/// A server's attributes, stated once: their channels, defaults, limits and user interface, and the field that each
/// has in a record of the server's own.
///
///     description.AddAttribute("steps", "integer");
///     description.SetDefaultInt(4);
///     description.SetMinInt(1, true);
///     description.SetEvalInput(kRequestRead);
///     description.BindIntField(offsetof(Settings, steps));
///
/// It keeps nothing of the host's, so it can be a static object. Once built, it can be used by several threads at once.
class CTqAttributeDescription {
public:
    CTqAttributeDescription();
    CTqAttributeDescription(const CTqAttributeDescription&) = delete;
    CTqAttributeDescription& operator=(const CTqAttributeDescription&) = delete;
    ~CTqAttributeDescription();

    // Each of these three adds an attribute, whose index is the number of those before it.

    void AddAttribute(const char* name, const char* typeName);
    /// The time of an evaluation, read into a `double`.
    void AddTimeEvalInput(std::size_t offset);
    /// The time of a channel modifier, bound to a handle.
    void AddTimeChanModInput(std::size_t offset);

    // The setters act on the attribute added last, and throw `ResultFailed` when there is none.

    /// One channel for each letter: "XY" makes "pos.X" and "pos.Y" of "pos". The text must outlive the description.
    void SetVectorComponents(const char* letters);
    /// The table must outlive the description.
    void SetHints(const HintTableEntry* hints);
    /// Takes `kRequestRead` and `kRequestWrite`.
    void SetEvalInput(std::uint32_t flags);
    /// The flags of the dynamic attribute that `AddToDynamicAttributes` makes.
    void SetAttrFlags(std::uint32_t flags);
    void SetReadByIndex();
    void SetBoolDisplay(BoolDisplay display);
    /// Declares a storage type. It deliberately counts only for an attribute without a default.
    void SetStorage();

    /// The field at that byte offset is a `std::int32_t`, a `bool`, a `double`, a `std::string`, one `double` for each
    /// component, or a `CTqUser_` handle. For a record with a handle, `offsetof` needs `-Wno-invalid-offsetof`.
    void BindIntField(std::size_t offset);
    void BindBoolField(std::size_t offset);
    void BindDoubleField(std::size_t offset);
    void BindTextField(std::size_t offset);
    void BindVectorField(std::size_t offset);
    void BindObjectField(std::size_t offset);
    /// A `bool` that learns whether the dynamic attribute has been written.
    void BindSetFlag(std::size_t offset);

    /// Makes the attribute an input of a channel modifier, with one handle for each of its channels at that offset.
    void BindChanModChannel(std::uint32_t flags, std::size_t offset);
    /// The same with one handle for the whole attribute. Only the second passes `kChanModFlag4` to the host.
    void BindChanModWhole(std::uint32_t flags, std::size_t offset);
    void BindChanModFlag4(std::uint32_t flags, std::size_t offset);

    /// A channel on which this one's user interface depends. A null item type stands for the server's own.
    void AddDependency(const char* channel, const char* itemType = nullptr);
    void SetChannelUICallbacks(std::unique_ptr<ChannelUICallbacks> callbacks);
    void SetAttributeCallbacks(std::unique_ptr<AttributeCallbacks> callbacks);
    void SetUIFlags(std::uint32_t usage);
    /// The value is only lent to the host, so the description must outlive the host's use of it.
    void SetUIValue(std::unique_ptr<CTqDynamicUIValue> value);

    /// A limit guides the user interface, and with `clamp` it also binds what is stored in a field, the maximum having
    /// the last word. For an int field a fractional limit is rounded inwards.
    void SetMinInt(std::int32_t minimum, bool clamp);
    void SetMaxInt(std::int32_t maximum, bool clamp);
    void SetMinFloat(double minimum, bool clamp);
    void SetMaxFloat(double maximum, bool clamp);

    void SetDefaultInt(std::int32_t value);
    void SetDefaultBool(bool value);
    void SetDefaultFloat(double value);
    void SetDefaultText(const char* text);
    void SetDefaultText(const std::string& text);
    /// Components that are not given are 0.
    void SetDefaultVector(std::span<const double> components);

    std::int32_t Count() const;
    ResultCode GetCount(std::uint32_t* count) const;
    /// Both throw `ResultOutOfRange` when there is no such attribute. "pos.X" finds "pos", whatever the letter.
    const char* NameOf(std::int32_t index) const;
    std::int32_t IndexOf(const char* channel) const;
    /// Whether any attribute has a limit, a dependency, usage flags, a UI value or channel callbacks.
    bool HasChannelUI() const;
    /// -1, 0 or 1, by the first field that differs. Vectors and handles are deliberately not compared.
    std::int32_t CompareRecords(const void* a, const void* b) const;

    // Channels and inputs. A reader never fails: what the host does not give is 0 (before clamping), false, the empty
    // text or an unbound handle.

    /// `ResultFailed` when the object is no `ITqAddChannel`. What the host answers to each declaration is ignored.
    ResultCode DeclareChannels(HostObject addChannel) const;

    /// Returns the attribute index of the first input, for `ReadEvalInputs`. Throws the first failure.
    std::int32_t AddEvalInputs(const CTqUser_Evaluation& evaluation, HostObject item) const;
    std::int32_t AddEvalInputs(HostObject evaluation, HostObject item) const;
    /// Reads the inputs that have `kRequestRead`.
    void ReadEvalInputs(const CTqUser_Attributes& attributes, std::int32_t first, void* record) const;
    void ReadEvalInputs(HostObject attributes, std::int32_t first, void* record) const;

    void ReadItemChannels(const CTqUser_ChannelRead& channels, const CTqUser_Item& item, void* record) const;
    void ReadItemChannels(HostObject channels, HostObject item, void* record) const;

    /// Both throw the first failure.
    ResultCode AddChanModInputs(HostObject setup) const;
    void BindChanModValues(HostObject setup, void* record) const;

    /// Finds the item's channels that are read by index, and hands them to the host's binding service. `indices` has an
    /// entry of -1 for each channel of the item. Without the service or an item, `ResultFailed`, and no channel is
    /// known any more, so that the reads give their fallbacks. The description keeps one set of channel indices, that
    /// of the item resolved last.
    ResultCode ResolveChannelIndices(void* context, HostObject item, std::int32_t* indices);
    /// Whether the service left the entries of all those channels at -1.
    bool AllIndicesUnset(const std::int32_t* indices) const;
    /// Reads numbers and bools. One that the service does not give comes from `input`, which may be `output` itself.
    void ReadByChannelIndex(void* context, void* secondContext, void* output, const void* input) const;

    // The answers of a channel UI. An unknown channel throws `ResultNotImplemented`.

    /// `ResultOk`, or `ResultChannelDisabled`, which the message then holds too.
    ResultCode TestChannelEnabled(const char* channel, HostObject item, HostObject channels, HostObject message) const;
    std::int32_t CountDependencies(const char* channel) const;
    /// The item type is null for the server's own. Throws `ResultOutOfRange` for an index beyond the count.
    void GetDependency(const char* channel, std::uint32_t index, const char** dependency, const char** itemType) const;
    ResultCode FillChannelHints(const char* channel, HostObject hints) const;
    /// Hands out an `ITqUIValueHints`; `ResultNotFound` when the channel has no UI value.
    ResultCode GetChannelValueObject(const char* channel, HostObject* valueHints) const;

    // The bridges to dynamic attributes. They go by index, so `AddToDynamicAttributes` must be given an empty list.

    void AddToDynamicAttributes(CTqDynamicAttributes& attributes) const;
    /// Writes the default of each attribute that is not yet set, vectors aside.
    ResultCode ApplyDefaults(CTqDynamicAttributes& attributes) const;
    /// Reads every field but the vectors, and then the set flags.
    void ReadFromDynamicAttributes(CTqDynamicAttributes& attributes, void* record) const;
    void ReadSetFlags(const CTqDynamicAttributes& attributes, void* record) const;

    // Each of these calls one of the attribute's `AttributeCallbacks`. An unknown index throws `ResultOutOfRange`.

    void AttrChanged(std::uint32_t index, void* argument) const;
    std::uint32_t AttrFlags(std::uint32_t index, void* argument) const;
    bool AttrEnabled(std::uint32_t index, void* argument) const;
    /// Sets the limits unless the callbacks fill the hints. With an unbound handle it does neither.
    void AttrUIHints(std::uint32_t index, CTqUser_UIHints& hints, void* argument) const;
    std::unique_ptr<CTqDynamicUIValue> AttrUIValue(std::uint32_t index, void* argument) const;

private:
    friend class CTqAttributesFromDesc;

    std::unique_ptr<pv_AttributeDesc> data_;
};
