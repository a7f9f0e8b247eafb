// The UTF-8 fallback decoder: any bytes; what it accepts is exactly the text's UTF-8.
#include "FuzzInput.h"
#include "wire/Encoding.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = fuzz::bytes(data, size);
    if (const auto text = wire::decodeUtf8(input))
        fuzz::check(text->toUtf8() == input, "decodeUtf8(bytes)->toUtf8() == bytes");
    return 0;
}
