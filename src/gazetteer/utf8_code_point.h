// One code point of a UTF-8 text: the decoder the gazetteer's field checks,
// its name folding and the SVG writer's escaping share.
#pragma once

#include <cstddef>
#include <string_view>

// The code point at s[i] (i < s.size()), its length in *len; 0 with *len 1
// for a byte that does not start a valid, shortest-form sequence (an ASCII
// NUL gives 0 with *len 1 too).
char32_t utf8CodePointAt(std::string_view s, std::size_t i, std::size_t* len);
