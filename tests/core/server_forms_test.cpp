// Where the forms for the maker's web server go, and the connectivity probe's reading of a page.
#include "core/Connectivity.h"
#include "core/ServerForms.h"

#include <gtest/gtest.h>

using namespace core;

namespace {

// A base configuration on HTTPS with an explicit port; each test takes its own copy and changes
// only the fields it is about.
Config config()
{
    Config c;
    c.ServerHost = QStringLiteral("esempio.it:8443");
    c.ParolaW = QStringLiteral("https://esempio.it:8443/APP_BORAVIA/scarica-batteria-boravia.php");
    return c;
}

TEST(ServerForms, TheServerIsReachedWithTheSchemeOfTheDownloadEndpoint)
{
    Config c = config();
    // Host and port come from ServerHost and the scheme from ParolaW; the path of ParolaW plays no
    // part.
    EXPECT_EQ(serverAddress(c, messagePath),
              QUrl("https://esempio.it:8443/APP_BORAVIA/invio-messaggio-boravia-zelto741.php"));
    c.ServerHost = QStringLiteral("127.0.0.1:5000");
    c.ParolaW = QStringLiteral("http://127.0.0.1:5000/x.php");
    EXPECT_EQ(serverAddress(c, QStringLiteral("/a")), QUrl("http://127.0.0.1:5000/a"));
}

TEST(ServerForms, RetryStaysOnHttpsUnlessPlainHttpIsAllowed)
{
    Config c = config();
    const QUrl address(c.ParolaW);
    // With the flag left at its default, the retry goes to the very same address.
    EXPECT_EQ(retryAddress(c, address), address);
    c.AllowPlainHttpRetry = true;
    // Only the scheme changes: port 8443 and the path are kept.
    EXPECT_EQ(retryAddress(c, address),
              QUrl("http://esempio.it:8443/APP_BORAVIA/scarica-batteria-boravia.php"));
}

TEST(Connectivity, PageTextIsTheFirstEightyCharactersOfAGoodAnswer)
{
    // 15 characters plus 200 make 215, well past the 80 that are kept.
    const QByteArray longPage = "boravia-online " + QByteArray(200, 'x');
    struct Case {
        int status;
        QByteArray body;
        // A short page is filled up with NUL characters: 14 from the body plus 66 give 80. Status
        // 298 is still a good answer, while 299 and 199 give an empty text.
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
        // The text is either empty or exactly 80 characters long, never in between.
        EXPECT_EQ(text.size(), c.text.isEmpty() ? 0 : 80) << c.status;
    }
}

TEST(Connectivity, HoldsWhenThePageCarriesTheMarker)
{
    // The marker may be followed by other content.
    EXPECT_TRUE(probeSucceeded(GetHtmlFromUri(200, "boravia-online\n<html>"), "boravia-online"));
    EXPECT_FALSE(
        probeSucceeded(GetHtmlFromUri(200, "<html>captive portal</html>"), "boravia-online"));
    EXPECT_FALSE(probeSucceeded(GetHtmlFromUri(200, QByteArray(90, ' ') + "boravia-online"),
                                "boravia-online")); // beyond the 80 characters read
    // A failed status yields an empty text, so the marker in the body is not seen.
    EXPECT_FALSE(probeSucceeded(GetHtmlFromUri(500, "boravia-online"), "boravia-online"));
}

} // namespace
