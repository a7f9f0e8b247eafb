#pragma once

#include "Batteries.h"
#include "CoreFixture.h"
#include "QtPrinters.h"

#include <QList>
#include <optional>

// One question of a test battery: its subject, its mastery level and its favourite mark.
struct Question {
    QString materia;
    std::optional<int> indice;
    bool preferito = false;
};

// A fresh device with the main database and a battery file holding `questions`.
class QuizMenuData : public CoreFixture {
protected:
    void SetUp() override
    {
        CoreFixture::SetUp();
        main = batteries::mainDb();
    }
    core::Connection &writeBattery(const QString &id, const QList<Question> &questions)
    {
        battery = batteries::batteryDb(id);
        qint64 n = 0;
        for (const Question &q : questions)
            batteries::addQuestion(*battery, ++n, q.materia, q.indice, q.preferito);
        return *battery;
    }

    std::optional<core::Connection> main;
    std::optional<core::Connection> battery;
};
