// The forms the question banks send to the maker's web server.
#include "banks/ServerRequests.h"

#include <gtest/gtest.h>

using namespace banks;

namespace {

// The password holds +, & and =, which have a meaning of their own in an encoded form. The tests
// expect it unchanged in the fields, so any escaping belongs to a later step.
core::Config config()
{
    core::Config c;
    c.ServerHost = QStringLiteral("esempio.it:8443");
    c.ParolaW = QStringLiteral("https://esempio.it:8443/APP_BORAVIA/scarica-batteria-boravia.php");
    c.Parola = QStringLiteral("segreta+&=");
    return c;
}

TEST(Requests, DownloadFormCarriesPasswordCompetitionAndSubjectInOrder)
{
    // A null subject must still give a field, with empty text, instead of being left out.
    const FormRequest r = richiestaBatteria(config(), QStringLiteral("1011"), QString());
    EXPECT_EQ(r.address, QUrl(config().ParolaW));
    const wire::FormFields expected { { "password", "segreta+&=" },
                                      { "concorso", "1011" },
                                      { "materia", "" } };
    EXPECT_EQ(r.fields, expected);
}

TEST(Requests, MissingBatteryReportAddsTheMessageToTheDownloadForm)
{
    const FormRequest r
        = segnalazioneBatteriaMancante(config(), QStringLiteral("1011"), QStringLiteral("STO"));
    // The report goes to another page than the download, in the same folder of the same host.
    EXPECT_EQ(r.address,
              QUrl("https://esempio.it:8443/APP_BORAVIA/invio-messaggio-boravia-zelto741.php"));
    // The message is compared character for character, double space included. The e-mail field is
    // sent even though it is empty.
    const wire::FormFields expected {
        { "password", "segreta+&=" },
        { "concorso", "1011" },
        { "materia", "STO" },
        { "messaggio_da_passare",
          "ATTENZIONE!!! Sistema Android -  Database non trovato: Id_Concorso=1011 Id_MateriaSTO" },
        { "email_da_passare", "" },
    };
    EXPECT_EQ(r.fields, expected);
}

} // namespace
