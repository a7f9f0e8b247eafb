#pragma once

#include "CoreFixture.h"
#include "core/Names.h"
#include "wire/Records.h"
#include "wire/Separators.h"

#include <QList>

// A fresh data folder with the main database provisioned from the real template.
class BanksFixture : public CoreFixture {
protected:
    void SetUp() override
    {
        CoreFixture::SetUp();
        openMain();
    }

    void openMain()
    {
        main = std::make_unique<core::Basedati>(core::NomeDB(QString()));
        ASSERT_TRUE(main->con);
    }
    core::Connection &db() { return *main->con; }

    std::unique_ptr<core::Basedati> main;
};

// Questions of a test battery: ids from `firstId`, subject "MAT", competition "1011".
inline QList<wire::QuestionRecord> domande(int n, qint64 firstId = 1)
{
    QList<wire::QuestionRecord> list;
    for (int i = 0; i < n; ++i) {
        const qint64 id = firstId + i;
        list.append({ id,
                      QStringLiteral("MAT"),
                      QStringLiteral("Domanda n. %1: quanto fa %1 + 1?").arg(id),
                      i % 4 == 0 ? QStringLiteral("img/%1.png").arg(id) : QString(),
                      { QStringLiteral("%1").arg(id + 1), QStringLiteral("%1").arg(id + 2),
                        QStringLiteral("è %1").arg(id + 3),
                        i % 2 ? QStringLiteral("zero") : QString(), QString() },
                      1,
                      QStringLiteral("1011") });
    }
    return list;
}

// A body's text as the server would compose it, with any announced count and with or without
// the trailing separator.
inline QString corpo(const QList<wire::QuestionRecord> &questions, int count, bool trailing = true)
{
    QStringList records;
    for (qsizetype i = 0; i < questions.size(); ++i)
        records.append(
            wire::writeRecord(questions[i], i == 0 ? std::optional(count) : std::nullopt));
    QString text = records.join(wire::recordSeparator);
    if (trailing)
        text += wire::recordSeparator;
    return text;
}
