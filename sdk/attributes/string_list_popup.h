#pragma once

#include <string>
#include <vector>

#include "sdk/attributes/rich_ui_value.h"

/// A popup whose choices a derived class lists anew whenever they are counted, which the host's wrapper does before
/// every answer. The texts handed out stay where they are for as long as their list comes out the same.
class StringListPopup : public CTqDynamicUIValue {
public:
    std::uint32_t HintFlags() override { return kHintHasChoices; }
    std::uint32_t ChoiceCount() override;
    /// Each gives "*O*O*B*" for an index beyond its list. A label stands in for a missing key; an empty note is null.
    const char* ChoiceLabel(std::uint32_t index) override;
    const char* ChoiceKey(std::uint32_t index) override;
    const char* ChoiceNote(std::uint32_t index) override;

protected:
    /// Fills the three lists, which are empty by then. There is one choice for each label. If it throws, the earlier
    /// lists come back.
    virtual void RefillLists() = 0;

    std::vector<std::string> labels;
    std::vector<std::string> keys;
    std::vector<std::string> notes;
};
