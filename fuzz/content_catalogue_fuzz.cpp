// The content reader over any catalogue.json (with one question file beside it).
#include "Content.h"
#include "ContentFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const fuzz::ContentFolder folder;
    folder.write(QStringLiteral("catalogue.json"), fuzz::bytes(data, size));
    try {
        const content::Catalogue catalogue = content::loadCatalogue(folder.path());
        content::materieConcorsi(catalogue);
        for (const content::Concorso &concorso : catalogue.concorsi)
            content::loadQuestions(folder.path(), catalogue, concorso.id);
    } catch (const content::ContentError &) {
        // refused with a message: what the reader is for
    }
    return 0;
}
