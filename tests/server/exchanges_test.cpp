// The exchanges of the application with the real server on loopback, good and bad input.
#include "Content.h"
#include "ServerProcess.h"
#include "wire/Encoding.h"
#include "wire/Form.h"
#include "wire/Pictures.h"
#include "wire/Records.h"

#include <QFile>
#include <QUrl>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// Talks to a running server over loopback as the application would: it downloads question
// batteries, sends reports, and fetches the configuration document, pictures and the probe page.
// Every test gets its own data folder and server from the fixture, so a report or block message
// stored by one test can't reach another. Expected questions are read from the content folder, not
// from the server, and the wire helpers encode the forms and decode the answers. What a request
// left behind is read through fixture::admin on the same data folder, so the posts have to come
// before that call.
const std::string downloadPath = "/APP_BORAVIA/scarica-batteria-boravia.php";
const std::string contactPath = "/APP_BORAVIA/invio-messaggio-boravia-zelto741.php";
const std::string errorPath = "/APP_BORAVIA/invio-errore-Boravia741.php";
const char *const formType = "application/x-www-form-urlencoded";

std::string form(const wire::FormFields &fields)
{
    return wire::encodeForm(fields).toStdString();
}

// All three fields are sent even when empty: an empty materia asks for the whole competition,
// which is not the same case as the form with no fields at all.
wire::FormFields downloadForm(const char *password, const char *concorso, const char *materia)
{
    return { { QStringLiteral("password"), QString::fromUtf8(password) },
             { QStringLiteral("concorso"), QString::fromUtf8(concorso) },
             { QStringLiteral("materia"), QString::fromUtf8(materia) } };
}

// The questions that the fixture content holds for a competition (and subject), as records.
QList<wire::QuestionRecord> expectedQuestions(const QString &concorso, const QString &materia)
{
    // Goes to the content folder directly, so the expectation does not depend on anything the
    // server answered.
    const content::Catalogue catalogue = content::loadCatalogue(fixture::contentDir());
    QList<wire::QuestionRecord> records;
    for (const content::Domanda &d :
         content::loadQuestions(fixture::contentDir(), catalogue, concorso)) {
        // An empty or null materia switches the filter off and keeps the whole competition.
        if (!materia.isEmpty() && d.idMateria != materia)
            continue;
        // The answers start out empty and are filled below, so a question with 3 answers leaves
        // its remaining slots empty, and the comparison with the decoded record covers those slots
        // too.
        wire::QuestionRecord r { d.id, d.idMateria, d.testo,     d.immagine,
                                 {},   d.corretta,  d.idConcorso };
        // The index is not checked against the record, so a question must not have more answers
        // than the record has slots.
        for (qsizetype i = 0; i < d.risposte.size(); ++i)
            r.risposte[size_t(i)] = d.risposte[i];
        records.append(r);
    }
    return records;
}

// Descends only through the three container elements and skips other siblings whole. The search
// ends at the first container that closes, so the message has to be in the first Item. The text
// comes back with its XML escapes undone. An element that is present but empty gives an empty
// string, and a missing one gives the same but also fails the test, so the two can't be confused.
QString blockMessageOf(const std::string &xml)
{
    QXmlStreamReader reader(QByteArray::fromStdString(xml));
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("MessaggioBlocco"))
            return reader.readElementText();
        if (reader.name() != QLatin1String("ItemCollection")
            && reader.name() != QLatin1String("Items") && reader.name() != QLatin1String("Item"))
            reader.skipCurrentElement();
    }
    ADD_FAILURE() << "no MessaggioBlocco in " << xml;
    return QString();
}

class Exchanges : public ::testing::Test {
protected:
    // The order of these members matters: the server needs the folder's path and the client needs
    // the server. Destruction runs the other way, so the folder is removed last.
    QTemporaryDir data;
    ServerProcess server { data.path() };
    std::unique_ptr<httplib::Client> http = server.client();
};

} // namespace

// The expected battery is named by competition and subject rather than written out, so the cases
// follow the fixture content. A refusal looks the same whatever its cause: status 200 and a count
// of 0.
TEST_F(Exchanges, DownloadAnswersTheBatteryOrCountZero)
{
    const struct {
        const char *name;
        wire::FormFields form;
        const char *concorso; // expected battery; nullptr: count 0
        const char *materia;
    } cases[] = {
        { "whole competition", downloadForm(fixture::password(), "1011", ""), "1011", "" },
        { "a subject of a competition", downloadForm(fixture::password(), "1011", "STO"), "1011",
          "STO" },
        { "wrong password", downloadForm("parola-di-prova", "1011", ""), nullptr, nullptr },
        { "empty password", downloadForm("", "1011", ""), nullptr, nullptr },
        { "unknown competition", downloadForm(fixture::password(), "9999", ""), nullptr, nullptr },
        { "subject of another competition", downloadForm(fixture::password(), "1011", "GEO"),
          nullptr, nullptr },
        { "competition without questions", downloadForm(fixture::password(), "1012", ""), nullptr,
          nullptr },
        { "empty form", {}, nullptr, nullptr },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto response = http->Post(downloadPath, form(c.form), formType);
        // The result is false when no answer arrived at all, and it must not be dereferenced then.
        ASSERT_TRUE(response);
        EXPECT_EQ(response->status, 200);
        // Checked on the raw bytes, before decoding. The cast is needed because char may be
        // signed: a byte of 0x80 or more would then be negative and pass the comparison.
        for (const char byte : response->body)
            ASSERT_LT(uchar(byte), 0x80) << "UTF-7 is 7-bit";
        const auto text = wire::decodeUtf7(QByteArray::fromStdString(response->body));
        ASSERT_TRUE(text);
        const QStringList records = wire::splitRecords(*text);
        // Splitting text that ends in a separator leaves one empty piece at the end, which is why
        // the piece count below is one higher than the record count.
        EXPECT_EQ(records.last(), QString()) << "a trailing separator";

        // A null competition means no questions are expected, while an empty subject means all of
        // the competition's subjects.
        const QList<wire::QuestionRecord> expected = c.concorso
            ? expectedQuestions(QString::fromUtf8(c.concorso), QString::fromUtf8(c.materia))
            : QList<wire::QuestionRecord>();
        // The five questions of 1011 must give a count of 5 and 5 + 1 = 6 pieces; a refusal gives
        // a count of 0 and 1 + 1 = 2 pieces. Both checks stop the test on failure, so the loop
        // below never indexes past the list.
        ASSERT_EQ(wire::recordCount(records[0]), expected.size());
        // no questions still leave record 0, carrying the count
        ASSERT_EQ(records.size(), std::max<qsizetype>(expected.size(), 1) + 1);
        for (qsizetype i = 0; i < expected.size(); ++i)
            EXPECT_EQ(wire::readQuestion(records[i]), expected[i]) << "record " << i;
    }
    // The fixture holds what the cases above must exercise: a text quoting "#-c:", answers
    // in plain text, astral characters, 3 to 5 answers.
    const auto all = expectedQuestions(QStringLiteral("1011"), QString());
    // The expectations above are derived from the fixture, so a poorer fixture would still match
    // itself. These literals make sure the difficult texts are really there.
    EXPECT_EQ(all.size(), 5);
    EXPECT_TRUE(all[1].testo.contains(QStringLiteral("#-c:")));
    EXPECT_EQ(all[1].corretta, 3);
    EXPECT_EQ(all[1].risposte[4], QString::fromUtf8("Un'emoji 😀"));
}

TEST_F(Exchanges, ReportsAreStoredAndAnsweredOk)
{
    // given a contact message, a missing-battery report and a question error report
    const wire::FormFields contact {
        { QStringLiteral("messaggio_da_passare"),
          QString::fromUtf8("Sistema Android - Perché 1+1=2 & «3»? 😀") },
        { QStringLiteral("email_da_passare"), QStringLiteral("a+b@esempio.it") }
    };
    // Takes the download form, password included, and adds the report fields to it. That gives the
    // password check at the end of this test something to find if it were stored.
    wire::FormFields missing = downloadForm(fixture::password(), "1012", "GEO");
    missing.append({ QStringLiteral("messaggio_da_passare"),
                     QStringLiteral("ATTENZIONE!!! Sistema Android -  Database non trovato: "
                                    "Id_Concorso=1012 Id_MateriaGEO") });
    // The empty address still takes up a column in the listing, which accounts for the two tabs in
    // a row expected after GEO.
    missing.append({ QStringLiteral("email_da_passare"), QString() });
    const wire::FormFields error {
        { QStringLiteral("messaggio_da_passare"),
          QStringLiteral("Sistema Android - Ver: 1.0 -  ID = 10110102 -  Altro ") }
    };

    // when they are posted
    for (const auto &[path, fields] :
         { std::pair { contactPath, contact }, std::pair { contactPath, missing },
           std::pair { errorPath, error } }) {
        const auto response = http->Post(path, form(fields), formType);
        ASSERT_TRUE(response);
        EXPECT_EQ(response->status, 200);
        EXPECT_EQ(response->body, "OK");
    }

    // then the reports list holds each, with the download fields but never the password
    const auto listed = fixture::admin(data.path(), { QStringLiteral("reports") });
    ASSERT_EQ(listed.exitCode, 0) << listed.err.toStdString();
    const QStringList lines = listed.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // One heading and three reports, in the order they were posted: lines[1] is the contact
    // message, lines[2] the missing battery and lines[3] the question error.
    ASSERT_EQ(lines.size(), 4) << listed.out.toStdString();
    EXPECT_TRUE(
        lines[1].endsWith(QStringLiteral("\ta+b@esempio.it\t")
                          + wire::formValue(contact, QStringLiteral("messaggio_da_passare"))));
    EXPECT_TRUE(lines[2].contains(QStringLiteral("\t1012\tGEO\t\tATTENZIONE!!!")));
    // The listing names the path a report was posted to, which tells an error report from a
    // contact message.
    EXPECT_TRUE(lines[3].contains(QString::fromStdString(errorPath)));
    EXPECT_FALSE(listed.out.contains(QString::fromUtf8(fixture::password())));
}

// Each body fails in its own way, and in no case may a report be stored or the answer be the "OK"
// of an accepted one.
TEST_F(Exchanges, AReportWithoutItsMessageIsNotOk)
{
    // The field is absent, or misspelt by one letter, or can't be decoded. In %E9t%C3 the byte E9
    // opens a three-byte UTF-8 sequence that "t" can't continue, and C3 opens a two-byte one that
    // never ends. In the last case the body is a good form and only the type is wrong, hence 415
    // instead of 400.
    const struct {
        std::string path;
        std::string body;
        const char *type;
        int status;
    } cases[] = {
        { errorPath, "", formType, 400 },
        { contactPath, "email_da_passare=a%40b.it", formType, 400 },
        { errorPath, "messaggio_da_passar=quasi", formType, 400 },
        { contactPath, "messaggio_da_passare=%E9t%C3", formType, 400 }, // not UTF-8
        { errorPath, "messaggio_da_passare=100%", formType, 400 }, // broken escape
        { errorPath, "messaggio_da_passare=ciao", "application/json", 415 },
    };
    for (const auto &c : cases) {
        const auto response = http->Post(c.path, c.body, c.type);
        ASSERT_TRUE(response) << c.body;
        EXPECT_EQ(response->status, c.status) << c.body;
        EXPECT_NE(response->body, "OK") << c.body;
        EXPECT_FALSE(response->body.empty()) << "a clear error: " << c.body;
    }
    const auto listed = fixture::admin(data.path(), { QStringLiteral("reports") });
    // The heading ends in the only newline, so one stored report would make the count 2.
    EXPECT_EQ(listed.out.count(QLatin1Char('\n')), 1)
        << "only the heading: " << listed.out.toStdString();
}

TEST_F(Exchanges, ConfigurationDocumentCarriesTheBlockMessageAtOnce)
{
    const auto before = http->Get("/APP_BORAVIA/BORAVIA_MED.XML");
    ASSERT_TRUE(before);
    EXPECT_EQ(before->status, 200);
    // Looks for a part of the value, so a charset parameter or either of the usual XML types is
    // accepted.
    EXPECT_NE(before->get_header_value("Content-Type").find("xml"), std::string::npos);
    EXPECT_NE(before->body.find("<Item name=\"Boravia\">"), std::string::npos);
    EXPECT_NE(before->body.find("<VersioneDb>3</VersioneDb>"), std::string::npos);
    EXPECT_NE(before->body.find("<RecLight>true</RecLight>"), std::string::npos);
    // Before any block is set the element must be there and empty, as blockMessageOf fails the
    // test when it is missing.
    EXPECT_EQ(blockMessageOf(before->body), QString());

    // The angle brackets and the ampersand would break the document unless escaped, and the
    // accents and quotes test its encoding.
    const QString text = QString::fromUtf8("Servizio sospeso: «manutenzione» <oggi> & domani");
    ASSERT_EQ(fixture::admin(data.path(), { QStringLiteral("set-block"), text }).exitCode, 0);
    // Fetched right after the command, with no pause and no restart, so the running server has to
    // notice the change by itself.
    EXPECT_EQ(blockMessageOf(http->Get("/APP_BORAVIA/BORAVIA_MED.XML")->body), text);

    ASSERT_EQ(fixture::admin(data.path(), { QStringLiteral("lift-block") }).exitCode, 0);
    EXPECT_EQ(blockMessageOf(http->Get("/APP_BORAVIA/BORAVIA_MED.XML")->body), QString());

    // A blank message is refused by exit code; removing a block takes the separate lift-block
    // command.
    EXPECT_NE(
        fixture::admin(data.path(), { QStringLiteral("set-block"), QStringLiteral(" ") }).exitCode,
        0);
}

TEST_F(Exchanges, PicturesFollowTheFolderRule)
{
    // Only the path of the resulting address is used, so the missing port in this base does no
    // harm.
    const QString base = QStringLiteral("http://127.0.0.1/APP_BORAVIA/img");
    // One picture lies in the plain img folder and the other in a numbered one, so both outcomes
    // of the folder rule are covered.
    for (const char *name : { "123.png", "2060001.png" }) {
        const QString reference = QString::fromLatin1(name);
        const std::string path = QUrl(wire::pictureAddress(base, reference)).path().toStdString();
        QFile file(fixture::contentDir() + QStringLiteral("/img") + wire::pictureFolder(reference)
                   + QLatin1Char('/') + reference);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const auto response = http->Get(path);
        ASSERT_TRUE(response) << path;
        EXPECT_EQ(response->status, 200) << path;
        EXPECT_EQ(response->get_header_value("Content-Type"), "image/png");
        EXPECT_EQ(QByteArray::fromStdString(response->body), file.readAll()) << path;
    }
    // Written out in full because the loop derives both the address and the file from the wire
    // helpers, and a mistake common to both could go unnoticed there.
    EXPECT_EQ(http->Get("/APP_BORAVIA/img2059995/2060001.png")->status, 200);
    // A picture asked for in the wrong folder, dot-dot segments plain and escaped, the bare
    // folder, and a missing slash. The third path is refused although it would resolve to a
    // picture that exists.
    for (const char *path :
         { "/APP_BORAVIA/img/2060001.png", "/APP_BORAVIA/img2059995/123.png",
           "/APP_BORAVIA/img/../img/123.png", "/APP_BORAVIA/img/%2e%2e/catalogue.json",
           "/APP_BORAVIA/img/", "/APP_BORAVIA/img123.png" }) {
        const auto response = http->Get(path);
        ASSERT_TRUE(response) << path;
        // Any client error will do, but a 5xx would mean that the server itself failed on the
        // path.
        EXPECT_GE(response->status, 400) << path;
        EXPECT_LT(response->status, 500) << path;
    }
}

TEST_F(Exchanges, ProbePageCarriesTheMarkerWithinWhatTheProbeReads)
{
    const auto response = http->Get("/probe.html");
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, 200);
    // The whole marker must fit in the first 80 bytes. It is 18 characters long, so it may start
    // at offset 62 at the latest.
    EXPECT_NE(response->body.substr(0, 80).find("marcatore-di-prova"), std::string::npos);
}

TEST_F(Exchanges, WrongPathsAndMethodsGetClearErrors)
{
    // An unknown path gives 404 whatever the method, while a known path with the wrong method
    // gives 405.
    const struct {
        const char *method;
        const char *path;
        int status;
    } cases[] = {
        { "GET", "/APP_BORAVIA/nulla.php", 404 },
        { "GET", "/", 404 },
        { "POST", "/APP_BORAVIA/nulla.php", 404 },
        { "GET", "/APP_BORAVIA/scarica-batteria-boravia.php", 405 },
        { "GET", "/APP_BORAVIA/invio-errore-Boravia741.php", 405 },
        { "POST", "/APP_BORAVIA/BORAVIA_MED.XML", 405 },
        { "DELETE", "/APP_BORAVIA/BORAVIA_MED.XML", 405 },
        { "PUT", "/APP_BORAVIA/invio-errore-Boravia741.php", 405 },
    };
    for (const auto &c : cases) {
        // Built by hand so that one loop can send any method, including those that need no body
        // here.
        httplib::Request request;
        request.method = c.method;
        request.path = c.path;
        // With the form type set, a refusal comes from the path or method and not from the content
        // type. The conversion to std::string compares the text rather than two pointers.
        if (std::string(c.method) != "GET")
            request.set_header("Content-Type", formType);
        const auto response = http->send(request);
        ASSERT_TRUE(response) << c.method << ' ' << c.path;
        EXPECT_EQ(response->status, c.status) << c.method << ' ' << c.path;
        EXPECT_FALSE(response->body.empty()) << c.method << ' ' << c.path;
    }
    // A form that can't be decoded is a 400, unlike a readable form with a wrong password, which
    // gets 200 and a count of 0.
    const auto malformed = http->Post(downloadPath, "password=%zz&concorso=1011", formType);
    ASSERT_TRUE(malformed);
    EXPECT_EQ(malformed->status, 400);
}
