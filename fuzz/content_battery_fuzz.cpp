// The content reader over any question file of a competition.
#include "Content.h"
#include "ContentFolder.h"

// Each run replaces STO.json with the input and reads the competition's questions through a
// catalogue that stays the same.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Folder and catalogue are built on the first call and kept, so later inputs cost one file
    // write and one read.
    static const fuzz::ContentFolder folder;
    static const content::Catalogue catalogue = content::loadCatalogue(folder.path());
    folder.write(QStringLiteral("batterie/1011/STO.json"), fuzz::bytes(data, size));
    try {
        for (const content::Domanda &d :
             content::loadQuestions(folder.path(), catalogue, QStringLiteral("1011")))
            fuzz::check(d.risposte.size() >= 3 && d.risposte.size() <= 5 && d.corretta >= 1
                            && d.corretta <= d.risposte.size(),
                        "an accepted question has 3 to 5 answers and a right one among them");
    } catch (const content::ContentError &) {
    }
    return 0;
}
