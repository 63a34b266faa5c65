/*
 * Streams the numbers through one string stream; exchanging the separator after its first use
 * keeps a comma from leading the list.
 */
#include "sdk/math/list_text.h"

#include <locale>
#include <sstream>
#include <utility>

std::string ListText(std::initializer_list<double> numbers) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << '[';
    const char* separator = "";
    for (const double number : numbers) text << std::exchange(separator, ",") << number;
    text << ']';
    return text.str();
}
