// A competition year downloaded from the real server (real content) and imported, and the
// report of a battery the server does not have.
#include "BanksFixture.h"
#include "Content.h"
#include "Loopback.h"
#include "ServerProcess.h"
#include "banks/BatteryImport.h"
#include "banks/BatteryRegistry.h"
#include "banks/DownloadBody.h"
#include "banks/ServerRequests.h"
#include "core/Scrambling.h"

using namespace banks;

namespace {

class Download : public BanksFixture {
protected:
    void SetUp() override
    {
        BanksFixture::SetUp();
        ASSERT_TRUE(serverData.isValid());
        server = std::make_unique<ServerProcess>(serverData.path(), contentDir());
        ASSERT_GT(server->port(), 0);
        config = fixture::atLoopback(core::Config::current(), server->port());
    }

    static QString contentDir() { return fixture::sourceDir() + QStringLiteral("/content"); }

    // Sends a form as the application does; the body, or "" with the error text.
    QByteArray post(const FormRequest &request, QString *error = nullptr)
    {
        httplib::Client client(request.address.host().toStdString(), request.address.port());
        const auto reply = client.Post(request.address.path().toStdString(),
                                       wire::encodeForm(request.fields).toStdString(),
                                       "application/x-www-form-urlencoded");
        if (!reply || reply->status != 200) {
            if (error)
                *error = reply ? QString::number(reply->status)
                               : QString::fromStdString(httplib::to_string(reply.error()));
            return {};
        }
        return QByteArray::fromStdString(reply->body);
    }

    QTemporaryDir serverData;
    std::unique_ptr<ServerProcess> server;
    core::Config config;
};

TEST_F(Download, ACompetitionYearArrivesWhole)
{
    // given the questions the server holds for 1011
    const content::Catalogue catalogue = content::loadCatalogue(contentDir());
    const QList<content::Domanda> expected
        = content::loadQuestions(contentDir(), catalogue, QStringLiteral("1011"));
    ASSERT_FALSE(expected.isEmpty());

    // when the year is requested, read and imported
    QString error;
    const QByteArray bytes
        = post(batteryRequest(config, QStringLiteral("1011"), QString()), &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    const DownloadBody body = readBody(bytes, QStringLiteral("1011"));
    ASSERT_EQ(bodyOutcome(error, body.count), BodyOutcome::ToImport);
    EXPECT_EQ(body.count, expected.size());
    std::optional<core::Connection> file = openBatteryFile(QStringLiteral("1011"));
    ASSERT_TRUE(file);
    BatteryImport import(std::move(*file), body.records, body.count, config.ParolaQ);
    int frames = 0;
    while (import.step() == BatteryImport::State::Running)
        ++frames;

    // then every question is stored, answers 1 and 3 readable again with the key
    EXPECT_EQ(frames, (expected.size() + 9) / 10);
    EXPECT_EQ(import.insertedCount(), expected.size());
    EXPECT_EQ(import.skippedCount(), 0);
    const auto rows = import.battery().query<core::RISPOSTE>(
        QStringLiteral("SELECT * FROM RISPOSTE WHERE _id = ?"), expected[0].id);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].testo, expected[0].testo);
    EXPECT_EQ(core::EncryptDecrypt(rows[0].risposta1, config.ParolaQ), expected[0].risposte[0]);
    EXPECT_EQ(rows[0].risposta2, expected[0].risposte[1]);
    EXPECT_EQ(core::EncryptDecrypt(rows[0].risposta3, config.ParolaQ), expected[0].risposte[2]);
    EXPECT_EQ(questionCount(QStringLiteral("1011")), expected.size());
}

TEST_F(Download, ABatteryTheServerLacksIsReported)
{
    // when a competition the server does not hold is requested
    QString error;
    const QByteArray bytes
        = post(batteryRequest(config, QStringLiteral("9999"), QStringLiteral("STO")), &error);
    const DownloadBody body = readBody(bytes, QStringLiteral("9999"));

    // then its count is 0, and the report sent for it is stored on the server
    ASSERT_EQ(bodyOutcome(error, body.count), BodyOutcome::NotFound);
    EXPECT_EQ(
        post(missingBatteryReport(config, QStringLiteral("9999"), QStringLiteral("STO")), &error),
        "OK")
        << error.toStdString();
    const auto listed = fixture::admin(serverData.path(), { QStringLiteral("reports") });
    ASSERT_EQ(listed.exitCode, 0) << listed.err.toStdString();
    EXPECT_TRUE(listed.out.contains(
        QStringLiteral("\t9999\tSTO\t\tATTENZIONE!!! Sistema Android -  Database non trovato: "
                       "Id_Concorso=9999 Id_MateriaSTO")))
        << listed.out.toStdString();
}

TEST_F(Download, AWrongPasswordLooksLikeAMissingBattery)
{
    config.Parola = QStringLiteral("sbagliata");
    QString error;
    const QByteArray bytes
        = post(batteryRequest(config, QStringLiteral("1011"), QString()), &error);
    EXPECT_EQ(bodyOutcome(error, readBody(bytes, QStringLiteral("1011")).count),
              BodyOutcome::NotFound);
}

} // namespace
