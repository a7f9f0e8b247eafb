// The forms sent to the maker's web server and the connectivity probe's reading of a page.
#include "banks/Connectivity.h"
#include "banks/ServerRequests.h"

#include <gtest/gtest.h>

using namespace banks;

namespace {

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
    const FormRequest r = richiestaBatteria(config(), QStringLiteral("1011"), QString());
    EXPECT_EQ(r.address, QUrl(config().ParolaW));
    const wire::FormFields expected { { "password", "segreta+&=" },
                                      { "concorso", "1011" },
                                      { "materia", "" } };
    EXPECT_EQ(r.fields, expected);
}

TEST(Requests, RetryStaysOnHttpsUnlessPlainHttpIsAllowed)
{
    core::Config c = config();
    const QUrl address(c.ParolaW);
    EXPECT_EQ(indirizzoRiprova(c, address), address);
    c.AllowPlainHttpRetry = true;
    EXPECT_EQ(indirizzoRiprova(c, address),
              QUrl("http://esempio.it:8443/APP_BORAVIA/scarica-batteria-boravia.php"));
}

TEST(Requests, MissingBatteryReportAddsTheMessageToTheDownloadForm)
{
    const FormRequest r
        = segnalazioneBatteriaMancante(config(), QStringLiteral("1011"), QStringLiteral("STO"));
    EXPECT_EQ(r.address,
              QUrl("https://esempio.it:8443/APP_BORAVIA/invio-messaggio-boravia-zelto741.php"));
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

TEST(Requests, ServerAddressFollowsTheSchemeOfTheDownloadEndpoint)
{
    core::Config c = config();
    c.ServerHost = QStringLiteral("127.0.0.1:5000");
    c.ParolaW = QStringLiteral("http://127.0.0.1:5000/x.php");
    EXPECT_EQ(indirizzoServer(c, QStringLiteral("/a")), QUrl("http://127.0.0.1:5000/a"));
}

TEST(Probe, PageTextIsTheFirstEightyCharactersOfAGoodAnswer)
{
    const QByteArray longPage = "boravia-online " + QByteArray(200, 'x');
    struct Case {
        int status;
        QByteArray body;
        QString text;
    } cases[] = {
        { 200, "boravia-online", QStringLiteral("boravia-online") + QString(66, QChar(0)) },
        { 298, longPage, QString::fromLatin1(longPage.left(80)) },
        { 299, "boravia-online", QString() },
        { 199, "boravia-online", QString() },
        { 404, "boravia-online", QString() },
        { 0, QByteArray(), QString() },
    };
    for (const Case &c : cases) {
        const QString text = GetHtmlFromUri(c.status, c.body);
        EXPECT_EQ(text, c.text) << c.status;
        EXPECT_EQ(text.size(), c.text.isEmpty() ? 0 : 80) << c.status;
    }
}

TEST(Probe, HoldsWhenThePageCarriesTheMarker)
{
    EXPECT_TRUE(probeRiuscito(GetHtmlFromUri(200, "boravia-online\n<html>"), "boravia-online"));
    EXPECT_FALSE(
        probeRiuscito(GetHtmlFromUri(200, "<html>captive portal</html>"), "boravia-online"));
    EXPECT_FALSE(probeRiuscito(GetHtmlFromUri(200, QByteArray(90, ' ') + "boravia-online"),
                               "boravia-online")); // beyond the 80 characters read
    EXPECT_FALSE(probeRiuscito(GetHtmlFromUri(500, "boravia-online"), "boravia-online"));
}

} // namespace
