// Turns a text into hex digits and back. There is no key: it keeps a text from being read at a glance, and no more.
#pragma once

#include <string>
#include <string_view>

/// Two lower-case hex digits for each byte.
std::string ScrambleText(std::string_view text);
/// Accepts anything: a pair that is no hex number counts as what its leading digits give.
std::string UnscrambleText(std::string_view digits);
