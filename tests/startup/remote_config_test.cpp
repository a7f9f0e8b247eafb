/*
 * Checks the address built for the configuration document: a fixed path on the configured host and
 * port, with https in the first case and http where ParolaW is a plain http address on 127.0.0.1.
 */
#include "core/Config.h"
#include "startup/RemoteConfig.h"

#include <gtest/gtest.h>

TEST(IndirizzoDocumento, HttpsUnlessTheServerIsAPlainLocalOne)
{
    core::Config config;
    config.ServerHost = QStringLiteral("localhost:8443");
    config.ParolaW = QStringLiteral("https://localhost:8443/APP_BORAVIA/scarica.php");
    EXPECT_EQ(startup::indirizzoDocumento(config).toString(),
              QStringLiteral("https://localhost:8443/APP_BORAVIA/BORAVIA_MED.XML"));
    config.ParolaW = QStringLiteral("http://127.0.0.1:5000/APP_BORAVIA/scarica.php");
    config.ServerHost = QStringLiteral("127.0.0.1:5000");
    EXPECT_EQ(startup::indirizzoDocumento(config).toString(),
              QStringLiteral("http://127.0.0.1:5000/APP_BORAVIA/BORAVIA_MED.XML"));
}
