/*
 * Moves the block message and RecLight between the configuration document, the running state and
 * the preferences. ApplicaDocumento writes state and preferences together, so
 * RipristinaDaPreferenze can bring the values back at a later start.
 */
#include "startup/BlockMessage.h"

#include "core/GlobalGen.h"
#include "core/Preferences.h"
#include "startup/ItemContainer.h"
#include "startup/StartupLog.h"

namespace startup {

using core::Preferenze;
namespace Pref = core::Pref;

QString MessaggioBloccoDi(const Item &item)
{
    return item.MessaggioBlocco == u"sblocco" ? QString() : item.MessaggioBlocco;
}

void RipristinaDaPreferenze(core::GlobalGen &g)
{
    g.MessaggioBlocco = Preferenze::getString(Pref::MessaggioBlocco);
    // RecLight is true when the preference was never written, as the default is 1.
    g.RecLight = Preferenze::plain().getInt(Pref::RecLight.name(), 1) == 1;
    g.ContRichiestaFb = Preferenze::getInt(Pref::ContRichiestaFb);
}

bool ApplicaDocumento(core::GlobalGen &g, const QString &text)
{
    const auto document = ItemContainer::LoadFromText(text);
    if (!document) {
        qCWarning(lcStartup) << "The configuration document could not be read";
        return false;
    }
    // This test comes before first(), which must not be called on an empty list.
    if (document->items.isEmpty())
        return false;
    const Item &first = document->items.first();
    g.MessaggioBlocco = MessaggioBloccoDi(first);
    g.RecLight = first.RecLight;
    Preferenze::setString(Pref::MessaggioBlocco, g.MessaggioBlocco);
    Preferenze::setBool(Pref::RecLight, g.RecLight);
    return true;
}

} // namespace startup
