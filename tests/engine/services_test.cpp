/*
 * Exercises the engine's services one at a time: the diagnostic log, term translation, WAV
 * decoding and rendering, the crash and analytics files, and the filter on addresses handed to the
 * browser. Services that write files do so in a temporary folder, and the test reads the file back
 * from disk, so what counts is the stored text. The address rules are a table of cases run through
 * one parameterised test.
 */
#include "LogCapture.h"
#include "engine/log/Categories.h"
#include "engine/log/DiagnosticLog.h"
#include "engine/services/Browser.h"
#include "engine/services/Localisation.h"
#include "engine/services/QtAudio.h"
#include "engine/services/Telemetry.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace engine;

TEST(DiagnosticLog, EveryMessageGoesToTheFileWithItsExactText)
{
    QTemporaryDir dir;
    // Install and uninstall are static calls that bracket the two messages. The list is read after
    // uninstall, so the collected messages have to survive it.
    DiagnosticLog::install(dir.filePath("boravia.log"));
    qCWarning(lcNet).noquote() << "ERRORE WWWForm: Connection refused";
    qCInfo(lcScene).noquote() << "riga uno\nriga due";
    DiagnosticLog::uninstall();
    const QStringList lines = DiagnosticLog::messages();
    // Comparing the whole list also catches an extra message, and it shows that a message with a
    // line break stays one entry.
    EXPECT_EQ(lines, QStringList({ "ERRORE WWWForm: Connection refused", "riga uno\nriga due" }));
    QFile file(dir.filePath("boravia.log"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains(" boravia.net: ERRORE WWWForm: Connection refused\n"));
}

TEST(Localisation, ATermWithoutTranslationReadsAsItselfAndItalianIsTheDefault)
{
    Localisation localisation;
    EXPECT_EQ(localisation.language(), "Italian");
    EXPECT_EQ(localisation.translate("Uscire dall'App?"), "Uscire dall'App?");
    // The Italian text itself is the key. Adding a table makes the language available but does not
    // select it.
    localisation.addTranslations("English", { { "Uscire dall'App?", "Leave the app?" } });
    EXPECT_EQ(localisation.languages(), QStringList({ "Italian", "English" }));
    EXPECT_FALSE(localisation.setLanguage("Klingon"));
    EXPECT_TRUE(localisation.setLanguage("English"));
    EXPECT_EQ(localisation.translate("Uscire dall'App?"), "Leave the app?");
    // The English table has no entry for this term, so the key comes back unchanged.
    EXPECT_EQ(localisation.translate("Altro"), "Altro");
}

TEST(QtAudio, ReadsPcmWavAndAppliesVolumeAndPitchToTheSamples)
{
    // given a mono 16-bit clip of four samples
    QByteArray wav("RIFF\0\0\0\0WAVEfmt ", 16);
    // Appends the value's bytes in host order, which matches the little-endian fields of WAV on a
    // little-endian machine.
    auto put32 = [&](quint32 v) { wav.append(reinterpret_cast<const char *>(&v), 4); };
    auto put16 = [&](quint16 v) { wav.append(reinterpret_cast<const char *>(&v), 2); };
    // The format block: 16 bytes long, PCM (1), one channel, 8000 samples a second, 16000 bytes a
    // second (8000 x 2), 2 bytes per sample frame, 16 bits per sample.
    put32(16);
    put16(1);
    put16(1);
    put32(8000);
    put32(16000);
    put16(2);
    put16(16);
    wav.append("data", 4);
    put32(8);
    for (qint16 s : { 1000, 2000, 3000, 4000 })
        put16(quint16(s));
    // when
    const QtAudio::Pcm pcm = QtAudio::decodeWav(wav);
    // then
    ASSERT_EQ(pcm.sampleRate, 8000);
    // Samples are held as raw bytes: 4 samples of 2 bytes make 8.
    ASSERT_EQ(pcm.samples.size(), 8);
    const QByteArray half = QtAudio::render(pcm, 0.5, 1.0);
    // Byte offset 2 is the second sample: 2000 x 0.5 = 1000.
    EXPECT_EQ(qFromLittleEndian<qint16>(half.constData() + 2), 1000);
    const QByteArray octave = QtAudio::render(pcm, 1.0, 2.0);
    EXPECT_EQ(octave.size(), 4); // twice as fast: half the samples
    // At pitch 2 every second source sample is taken, 1000 and 3000, so the second one out is
    // 3000.
    EXPECT_EQ(qFromLittleEndian<qint16>(octave.constData() + 2), 3000);
    EXPECT_TRUE(QtAudio::decodeWav("not a wav").samples.isEmpty());
}

TEST(Telemetry, CrashLogAndAnalyticsWriteLocalFilesAndAnalyticsObeysItsSwitch)
{
    QTemporaryDir dir;
    CrashLog crash(dir.filePath("crash.log"));
    crash.recordException("database locked");
    Analytics analytics(dir.filePath("analytics.log"));
    analytics.logEvent("my_Errore_Init_Notifiche");
    analytics.setCollectionEnabled(false);
    analytics.logEvent("dropped");
    // Both writers are still alive here, so their lines must reach the disk without waiting for a
    // destructor.
    QFile crashFile(crash.filePath()), analyticsFile(analytics.filePath());
    ASSERT_TRUE(crashFile.open(QIODevice::ReadOnly));
    ASSERT_TRUE(analyticsFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(crashFile.readAll().contains("exception: database locked"));
    // Kept in a variable because a second readAll() would start at the end of the file and return
    // nothing.
    const QByteArray events = analyticsFile.readAll();
    EXPECT_TRUE(events.contains("\"event\":\"my_Errore_Init_Notifiche\""));
    EXPECT_FALSE(events.contains("dropped"));
}

struct LinkCase {
    const char *address;
    const char *opened; // as handed to the browser; nullptr when refused
};

class BrowserLinks : public ::testing::TestWithParam<LinkCase> { };

TEST_P(BrowserLinks, OnlyAbsoluteHttpAndHttpsAddressesAreOpened)
{
    const LinkCase c = GetParam();
    // Has to exist before open() is called, or the refusal would not be captured.
    LogCapture log;
    engine::RecordingBrowser browser;
    const bool opened = browser.open(QString::fromUtf8(c.address));
    if (c.opened) {
        EXPECT_TRUE(opened);
        EXPECT_EQ(browser.opened, QStringList { QString::fromUtf8(c.opened) });
        EXPECT_TRUE(log.lines().isEmpty());
    } else {
        EXPECT_FALSE(opened);
        EXPECT_TRUE(browser.opened.isEmpty());
        EXPECT_TRUE(
            log.contains(QStringLiteral("Refused to open ") + QString::fromUtf8(c.address)));
    }
}

// The refused rows cover other schemes in either letter case, addresses with no scheme, and https:
// with no host.
INSTANTIATE_TEST_SUITE_P(
    Addresses, BrowserLinks,
    ::testing::Values(LinkCase { "https://example.org/guida?x=1", "https://example.org/guida?x=1" },
                      LinkCase { "http://example.org/", "http://example.org/" },
                      LinkCase { "HTTP://Example.org/Pagina", "http://example.org/Pagina" },
                      LinkCase { "javascript:alert(1)", nullptr },
                      LinkCase { "JavaScript://example.org/%0Aalert(1)", nullptr },
                      LinkCase { "file:///etc/passwd", nullptr },
                      LinkCase { "intent://scan/#Intent;scheme=zxing;end", nullptr },
                      LinkCase { "data:text/html,<script>alert(1)</script>", nullptr },
                      LinkCase { "mailto:info@example.org", nullptr },
                      LinkCase { "/APP_BORAVIA/pagina.html", nullptr },
                      LinkCase { "www.example.org", nullptr }, LinkCase { "https:", nullptr },
                      LinkCase { "", nullptr }));
