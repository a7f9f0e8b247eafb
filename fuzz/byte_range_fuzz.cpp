// The Range header reader: the first two bytes give the answer's size, the rest is the header.
#include "ByteRange.h"
#include "FuzzInput.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const size_t length = size_t(data[0]) << 8 | data[1];
    const RangeChoice choice
        = chooseRange(std::string_view(reinterpret_cast<const char *>(data) + 2, size - 2), length);
    if (choice.verdict == RangeChoice::Part)
        fuzz::check(choice.length > 0 && choice.first + choice.length <= length,
                    "a range lies within the answer");
    return 0;
}
