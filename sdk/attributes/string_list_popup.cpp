#include "sdk/attributes/string_list_popup.h"

#include "sdk/base/text.h"

namespace {

constexpr const char* kBeyondTheList = "*O*O*B*";

/// Empties a list for its refill, and puts the old texts back, at their old addresses, unless the refill replaces them.
class Refill {
public:
    explicit Refill(std::vector<std::string>& list) : list_(list) { old_.swap(list_); }
    Refill(const Refill&) = delete;
    Refill& operator=(const Refill&) = delete;
    ~Refill() {
        if (!replaced_) old_.swap(list_);
    }

    void KeepIfChanged() { replaced_ = list_ != old_; }

private:
    std::vector<std::string>& list_;
    std::vector<std::string> old_;
    bool replaced_ = false;
};

}  // namespace

std::uint32_t StringListPopup::ChoiceCount() {
    Refill refills[] = {Refill(labels), Refill(keys), Refill(notes)};
    RefillLists();
    for (Refill& refill : refills) refill.KeepIfChanged();
    return static_cast<std::uint32_t>(labels.size());
}

const char* StringListPopup::ChoiceLabel(std::uint32_t index) {
    return index < labels.size() ? labels[index].c_str() : kBeyondTheList;
}

const char* StringListPopup::ChoiceKey(std::uint32_t index) {
    return index < keys.size() ? keys[index].c_str() : StringListPopup::ChoiceLabel(index);
}

const char* StringListPopup::ChoiceNote(std::uint32_t index) {
    return index < notes.size() ? TextOrNull(notes[index]) : kBeyondTheList;
}
