#pragma once

#include <cstddef>
#include <string_view>

// What a GET's Range header asks of an answer of `size` bytes. One range at most: a request
// for several (which could also overlap and turn a small request into a huge answer) is
// refused, as is a range that starts past the end; a header that is not a well-formed byte
// range is ignored and the whole answer sent.
struct RangeChoice {
    enum Verdict { Whole, Part, Refused };
    Verdict verdict = Whole;
    size_t first = 0;
    size_t length = 0;
};

RangeChoice chooseRange(std::string_view header, size_t size);
