/*
 * Sets up the data a quiz test runs on and records what the quiz shows. A test describes questions
 * as Domanda values, QuizFixture writes them into a battery file, and the test later reads rows
 * back through stato and count to see what a run saved. SetUp must come first, since it creates
 * the files and fetches the key that insert scrambles answers with. RecordingScreen takes the
 * place of the real screen and keeps the calls it receives for the test to check.
 */
#pragma once

#include "CoreFixture.h"
#include "core/Names.h"
#include "core/Scrambling.h"
#include "quiz/QuizScreen.h"

#include <QList>
#include <QStringList>
#include <functional>
#include <optional>
#include <sqlite3.h>

// A question as a test writes it into a battery file: answers in stored order (plain; 1 and 3
// are scrambled on the way in), the level NULL unless given.
struct Domanda {
    int id = 1;
    QString idmateria = QStringLiteral("MAT");
    // Three answers by default, so the fourth and fifth columns are stored as NULL.
    QStringList risposte { QStringLiteral("Roma"), QStringLiteral("Milano"),
                           QStringLiteral("Napoli") };
    int corretta = 1;
    std::optional<int> indice;
    QString immagine;
    int preferito = 0;
    int selezionato = 0;
};

// A fresh data folder, the main database and one battery file made from the real template,
// filled with the test's own questions.
class QuizFixture : public CoreFixture {
protected:
    static inline const QString idBatteria = QStringLiteral("9001");

    void SetUp() override
    {
        // The base set-up runs first; the configuration and data folder used below depend on it.
        CoreFixture::SetUp();
        ParolaQ = core::Config::current().ParolaQ;
        ASSERT_FALSE(ParolaQ.isEmpty());
        core::Basedati main(core::NomeDB(QString()));
        ASSERT_TRUE(main.con);
        core::Basedati battery(core::NomeDB(QString()), core::NomeDB(idBatteria));
        ASSERT_TRUE(battery.con);
    }

    // Opens a new connection at each call, so a read sees what is committed in the file and not
    // the state of a connection kept open.
    core::Connection db() { return core::Connection::open(dataFile(core::NomeDB(idBatteria))); }

    // Writes all the questions in one transaction. An id that is already there has its row
    // replaced, so a test can insert a question again to change it.
    void insert(const QList<Domanda> &domande)
    {
        core::Connection c = db();
        c.execute(QStringLiteral("BEGIN"));
        for (const Domanda &d : domande) {
            // The index counts from 0, so 0 and 2 are the stored answers 1 and 3, the scrambled
            // ones. An index past the end of the list gives NULL.
            const auto answer = [&](int i) -> std::optional<QString> {
                if (i >= d.risposte.size())
                    return std::nullopt;
                return i == 0 || i == 2 ? core::EncryptDecrypt(d.risposte[i], ParolaQ)
                                        : d.risposte[i];
            };
            c.execute(QStringLiteral("INSERT OR REPLACE INTO RISPOSTE (_id, idmateria, testo, "
                                     "immagine, indice, risposta1, risposta2, risposta3, "
                                     "risposta4, risposta5, corretta, preferito, idconcorso, "
                                     "selezionato) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                     "?, ?)"),
                      d.id, d.idmateria, QStringLiteral("Domanda %1?").arg(d.id), d.immagine,
                      d.indice, answer(0), answer(1), answer(2), answer(3), answer(4), d.corretta,
                      d.preferito, idBatteria, d.selezionato);
        }
        c.execute(QStringLiteral("COMMIT"));
    }

    // Questions with ids first … first + n - 1, never answered.
    static QList<Domanda> series(int n, int first = 1)
    {
        QList<Domanda> list;
        for (int i = 0; i < n; ++i)
            list.append(Domanda { .id = first + i });
        return list;
    }

    // The optionals keep NULL apart from a stored 0; for preferito the query turns NULL into 0.
    struct Stato {
        std::optional<int> indice;
        std::optional<int> selezionato;
        int preferito = 0;
    };
    // An id without a row gives the default Stato, which looks the same as a row with both columns
    // NULL and no preference.
    Stato stato(int id)
    {
        core::Connection c = db();
        sqlite3_stmt *s = nullptr;
        sqlite3_prepare_v2(c.handle(),
                           "SELECT indice, selezionato, ifnull(preferito, 0) FROM RISPOSTE "
                           "WHERE _id = ?",
                           -1, &s, nullptr);
        sqlite3_bind_int(s, 1, id);
        Stato st;
        if (sqlite3_step(s) == SQLITE_ROW) {
            // The type is asked first because sqlite3_column_int returns 0 for NULL.
            if (sqlite3_column_type(s, 0) != SQLITE_NULL)
                st.indice = sqlite3_column_int(s, 0);
            if (sqlite3_column_type(s, 1) != SQLITE_NULL)
                st.selezionato = sqlite3_column_int(s, 1);
            st.preferito = sqlite3_column_int(s, 2);
        }
        sqlite3_finalize(s);
        return st;
    }
    // The condition is pasted into the SQL as it stands, so it has to be a complete expression
    // with its own quoting.
    int count(const QString &where)
    {
        return db()
            .query<core::IntWrapper>(
                QStringLiteral("SELECT COUNT(_ID) AS Count FROM RISPOSTE WHERE ") + where)
            .value(0)
            .Count;
    }

    QString ParolaQ;
};

// What a quiz run showed and played, in order.
class RecordingScreen : public quiz::QuizScreen {
public:
    void showQuestion(const quiz::ShownQuestion &q) override { questions.append(q); }
    void showPosition(const QString &text) override { position = text; }
    void showVerdict(const quiz::Verdict &v) override { verdict = v; }
    void showAnswersGiven(int n) override { answersGiven = n; }
    void showAnswersGivenLabel(bool shown) override { answersLabel = shown; }
    void errorMessage(const QString &text) override { messages.append(text); }
    void play(quiz::Sound s) override { sounds.append(s); }
    void offerResults() override
    {
        // Counted before the callback runs, so the callback already sees this offer in the total.
        ++offers;
        // The callback is optional; calling an empty std::function would throw.
        if (onOffer)
            onOffer();
    }
    std::function<void()> onOffer;

    // Needs at least one question shown, because last() must not be called on an empty list.
    const quiz::ShownQuestion &current() const { return questions.last(); }

    QList<quiz::ShownQuestion> questions;
    QString position;
    quiz::Verdict verdict;
    int answersGiven = 0;
    // Starts as true, so a test can tell that the run really hid the label.
    bool answersLabel = true;
    QStringList messages;
    QList<quiz::Sound> sounds;
    int offers = 0;
};
