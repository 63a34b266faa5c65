#pragma once

#include <initializer_list>
#include <string>

/// The form in which the math classes are written, such as "[1,2.5,1e+06]": six significant digits, in any locale.
std::string ListText(std::initializer_list<double> numbers);
