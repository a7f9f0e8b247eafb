// The remote configuration document's reader, over any text.
#include "FuzzInput.h"
#include "startup/ItemContainer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (const auto document
        = startup::ItemContainer::LoadFromText(QString::fromUtf8(fuzz::bytes(data, size))))
        fuzz::check(document->items.size() <= qsizetype(size), "no more items than bytes");
    return 0;
}
