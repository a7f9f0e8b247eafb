// The UTF-7 decoder of download bodies: any bytes, and what it accepts encodes back to itself.
#include "FuzzInput.h"
#include "wire/Encoding.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto text = wire::decodeUtf7(fuzz::bytes(data, size));
    if (text && QStringView(*text).isValidUtf16())
        fuzz::check(wire::decodeUtf7(wire::encodeUtf7(*text)) == *text,
                    "decodeUtf7(encodeUtf7(text)) == text");
    return 0;
}
