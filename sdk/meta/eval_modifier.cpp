/*
 * Gives the user's class its operations in both roles by forwarding them to the owner. A selector
 * reaches the server's data through `server_` and adds to its list of targets, while a worker
 * reaches its modifier object through `modifier_`. A worker can bind channels only until the
 * modifier object is ready. It can read and write them only from then on, because a position has
 * no attribute index before the channels are requested.
 */
#include "sdk/meta/eval_modifier.h"

#include "sdk/attributes/description.h"
#include "sdk/meta/modifier_object.h"
#include "sdk/meta/modifier_server.h"
#include "sdk/wrap/matrix.h"

namespace {

using Access = CTqUser_Attributes::Access;

/// The record gets a reference of its own. One without an item would later hand the host a null pointer.
void Append(std::vector<ChannelBinding>& list, CTqUser_Item item, std::int32_t first, std::int32_t second) {
    ThrowUnless(item.IsBound(), ResultFailed);
    list.push_back({std::move(item), first, second});
}

CTqUser_Matrix MatrixAt(const CTqEvalModifier& worker, std::uint32_t position, Access access) {
    CTqUser_Matrix matrix;
    ThrowIfFailed(worker.Attributes().BindObject(worker.AttributeIndex(position), matrix, access));
    return matrix;
}

}  // namespace

pv_EvalModifier& CTqEvalModifier::Modifier() const {
    if (!modifier_) ThrowResult(ResultFailed);
    return *modifier_;
}

pv_EvalModifier& CTqEvalModifier::ReadyModifier() const {
    // `Modifier()` throws on a null pointer, so the dereference below needs no test of its own.
    ThrowUnless(Modifier().ready_, ResultFailed);
    return *modifier_;
}

void CTqEvalModifier::AddTarget(std::int32_t value) {
    // A worker has no `server_`, so a call in that role ends here.
    if (!server_) ThrowResult(ResultFailed);
    // The candidate is copied, so one item can become several targets with different values.
    Append(server_->targets, server_->candidate, value, 0);
}

void CTqEvalModifier::BindChannel(const CTqUser_Item& item, std::int32_t channel, std::int32_t flags) {
    // Channels are requested once, from the list as it stands at the end of set-up. A later entry
    // would have a position but no attribute.
    ThrowUnless(!Modifier().ready_, ResultFailed);
    Append(modifier_->bindings_, item, channel, flags);
}

void CTqEvalModifier::BindChannelByName(const CTqUser_Item& item, const char* name, std::int32_t flags) {
    // Tested before the lookup, so that a late call fails without asking the host for the channel.
    ThrowUnless(!Modifier().ready_, ResultFailed);
    std::uint32_t channel = 0;
    ThrowIfFailed(item.FindChannel(name, &channel));
    BindChannel(item, static_cast<std::int32_t>(channel), flags);
}

const CTqUser_Item& CTqEvalModifier::Item() const { return Modifier().item_; }

std::int32_t CTqEvalModifier::ItemIndex() const { return Modifier().index_; }

const CTqUser_Evaluation& CTqEvalModifier::Evaluation() const { return Modifier().evaluation_; }

const CTqUser_Attributes& CTqEvalModifier::Attributes() const { return Modifier().attributes_; }

std::uint32_t CTqEvalModifier::AttributeIndex(std::uint32_t position) const {
    // If the first binding got attribute 5, position 2 is attribute 7. This works because the
    // channels are requested in the order in which they were bound.
    return ReadyModifier().firstBinding_ + position;
}

void CTqEvalModifier::ReadDescribedInputs(void* record) const {
    pv_EvalModifier& modifier = ReadyModifier();
    // The description's inputs have a base index of their own, so they do not count among the
    // positions of the bound channels.
    if (CTqAttributeDescription* description = modifier.meta_->description)
        description->ReadEvalInputs(modifier.attributes_, modifier.descriptionBase_, record);
}

void CTqEvalModifier::ReadBool(std::uint32_t position, bool& value) const {
    std::int32_t number = 0;
    // A bool travels as an integer, and any value but 0 reads as true. If the read throws, `value`
    // is left as it was.
    ReadInt(position, number);
    value = number != 0;
}

void CTqEvalModifier::ReadInt(std::uint32_t position, std::int32_t& value) const {
    ThrowIfFailed(Attributes().ReadInt(AttributeIndex(position), &value));
}

void CTqEvalModifier::ReadFloat(std::uint32_t position, double& value) const {
    ThrowIfFailed(Attributes().ReadFloat(AttributeIndex(position), &value));
}

void CTqEvalModifier::ReadMatrix(std::uint32_t position, double (&rows)[4][4]) const {
    // The four rows lie one after the other in memory, so a pointer to the first number reaches
    // all sixteen.
    ThrowIfFailed(MatrixAt(*this, position, Access::Read).Read4x4(&rows[0][0]));
}

void CTqEvalModifier::WriteBool(std::uint32_t position, bool value) const { WriteInt(position, value ? 1 : 0); }

void CTqEvalModifier::WriteInt(std::uint32_t position, std::int32_t value) const {
    ThrowIfFailed(Attributes().WriteInt(AttributeIndex(position), value));
}

void CTqEvalModifier::WriteFloat(std::uint32_t position, double value) const {
    ThrowIfFailed(Attributes().WriteFloat(AttributeIndex(position), value));
}

void CTqEvalModifier::WriteMatrix(std::uint32_t position, const double (&rows)[4][4]) const {
    ThrowIfFailed(MatrixAt(*this, position, Access::Write).Set4x4(&rows[0][0]));
}

// The code holds for one computation, since the next one starts from `ResultOk` again. If it is
// set more than once, the last call counts.
void CTqEvalModifier::SetResult(ResultCode code) { ReadyModifier().result_ = code; }
