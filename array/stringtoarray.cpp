// cmStringToArray: splits a text into an array of texts. It deliberately works on bytes, even within a character.
#include <algorithm>
#include <string>

#include "array/element.h"
#include "array/package.h"
#include "array/servers.h"
#include "sdk/base/text.h"
#include "sdk/servers/ui_value.h"

namespace Array::StringToArray {
namespace {

constexpr const char* kItemType = "cmStringToArray";
constinit ItemTypeHolder itemType(kItemType);

/// Any other value counts as `kPerLetter`.
enum Separator : std::int32_t { kWhole, kAtCharacter, kPerLetter, kPerWord };
constexpr HintTableEntry kSeparators[] = {
    {kWhole, "none"}, {kAtCharacter, "character"}, {kPerLetter, "letter"}, {kPerWord, "word"}, kEndOfHints};

constexpr Channel kString = TextChannel("string", Usage::Input);
constexpr Channel kSeparator = IntegerChannel("separator", Usage::Setting, kPerWord, kSeparators);
constexpr Channel kCharacter = TextChannel("character", Usage::Setting);
constexpr Channel kOutput = ArrayChannel("output", Usage::Output);
constexpr Channel kChannels[] = {kString, kSeparator, kCharacter, kOutput};

constexpr Channel kDependents[] = {kCharacter};
// The condition holds only for kAtCharacter, the one mode in which Compute reads kCharacter.
constexpr ChannelSwitch kSwitch = {itemType, kSeparator, kDependents,
                                   [](std::int32_t separator) { return separator == kAtCharacter; }};

/// Leaves out empty pieces. The text is cut up in place, so that no piece is copied.
void AppendPieces(std::string text, char separator, const CTqUser_ValueArray& output) {
    // Each separator becomes a terminator, so every piece is a C string within the one buffer, and
    // the last piece ends at the string's own terminator. With ',' as separator, "a,,b" gives "a"
    // and "b".
    std::ranges::replace(text, separator, '\0');
    // The inner find moves to the end of the current piece, and the outer search skips the whole
    // run of separators after it. After the last piece find returns npos, a search from there
    // finds nothing, and the loop ends.
    for (std::size_t start = text.find_first_not_of('\0'); start != std::string::npos;
         start = text.find_first_not_of('\0', text.find('\0', start))) {
        output.AppendText(&text[start]);
    }
}

// Every byte becomes an element, spaces included, so "a b" gives three texts. An empty text gives
// none.
void AppendLetters(const std::string& text, const CTqUser_ValueArray& output) {
    for (const char byte : text) {
        const char letter[] = {byte, '\0'};
        output.AppendText(letter);
    }
}

class ModifierElement final : public CTqItemModifierElement {
public:
    explicit ModifierElement(const ChannelRequests& requests)
        : separator_(requests.Read(kSeparator)),
          character_(requests.Read(kCharacter)),
          string_(requests.Read(kString)),
          output_(requests.Write(kOutput)) {}

    // The output is begun before the texts are read, so a return further down leaves it as
    // BeginArrayOutput set it up, with nothing appended.
    void Compute(CTqUser_Evaluation& /*evaluation*/, CTqUser_Attributes& attributes) override {
        CTqUser_ValueArray output;
        if (!BeginArrayOutput(attributes, output_, output)) return;

        // Zero is kWhole, so a separator that reads as zero passes the text on in one piece.
        const std::int32_t separator = attributes.IntOrZero(separator_);
        std::string character, text;
        // The character matters in this mode alone. Ruling out an empty one is also what allows
        // character.front() below, which needs at least one byte.
        if (separator == kAtCharacter && (Failed(attributes.ReadText(character_, character)) || character.empty()))
            return;
        if (Failed(attributes.ReadText(string_, text))) return;

        switch (separator) {
            // An empty text still makes one element here, whereas the other modes append nothing
            // for it.
            case kWhole: output.AppendText(text.c_str()); break;
            case kAtCharacter: AppendPieces(std::move(text), character.front(), output); break;
            // Only the space separates words, so a tab or a line break stays inside its word.
            case kPerWord: AppendPieces(std::move(text), ' ', output); break;
            default: AppendLetters(text, output);
        }
    }

private:
    const Attribute separator_, character_, string_, output_;
};

using ModifierServer = ElementServer<ModifierElement, kItemType>;

/// Keeps only the first byte of what is typed.
struct CharacterTextValidate final : CTqDynamicUIValue {
    std::uint32_t HintFlags() override { return 0; }

    ResultCode CorrectInputText(const char* input, char* buffer, std::uint32_t length) override {
        if (!input || !buffer) return ResultFailed;
        // One byte and its terminator are the most that is ever written, so two bytes are enough
        // for input of any length.
        if (length < 2) return ResultBufferTooShort;
        // "abc" becomes "a". Empty input gives the empty text, for which Compute appends nothing
        // in the kAtCharacter mode.
        const char first[] = {input[0], '\0'};
        return CopyTextOut(first, buffer, length);
    }
};

struct Package final : SwitchedPackage<kChannels, kSwitch> {
    static constexpr TagRecord TagTable[] = {kModifierTag, kEndOfTags};

    // Only the character channel has a value object. The result is cleared first, so that a
    // refusal for another channel leaves null behind, and after WrapUIValue that same pointer
    // decides between success and failure.
    ResultCode MakeChannelValueObject(const char* channel, HostObject* valueHints) override {
        *valueHints = nullptr;
        if (!SameText(channel, kCharacter.name)) return ResultNotFound;
        WrapUIValue(new CharacterTextValidate, valueHints, /*owned=*/true);
        return *valueHints ? ResultOk : ResultNotFound;
    }
};

}  // namespace

void RegisterServers() {
    RegisterModifier<ModifierServer>("cmStringToArray.mod");
    RegisterPackage<Package>(kItemType);
}

}  // namespace Array::StringToArray
