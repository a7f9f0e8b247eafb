#pragma once

#include "ServerProcess.h"
#include "banks/DownloadPass.h"
#include "engine/loop/Component.h"
#include "engine/loop/Scheduler.h"
#include "engine/services/QtNetwork.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

// What the download pass showed, in order.
struct RecordingScreen : banks::DownloadScreen {
    QHash<QString, bool> shown;
    QList<double> bars;
    QString barLabel;
    QStringList messages;
    QStringList attentions;
    QString lastType;
    bool awake = false;
    banks::CurrentBattery current;
    int rebuilds = 0;
    int sounds = 0;
    int endOfUnits = 0;

    void mostra(const QString &widget, bool visibile) override { shown[widget] = visibile; }
    void barra(double valore) override { bars.append(valore); }
    void etichettaBarra(const QString &testo) override { barLabel = testo; }
    void messaggio(const QString &testo) override { messages.append(testo); }
    void attenzione(const QString &testo, const QString &tipo) override
    {
        attentions.append(testo);
        lastType = tipo;
    }
    void schermoAcceso(bool sempre) override { awake = sempre; }
    void batteriaCorrente(const banks::CurrentBattery &c) override { current = c; }
    void ricostruisciElenco() override { ++rebuilds; }
    void suonoSuperato() override { ++sounds; }
    void unitaFinite() override { ++endOfUnits; }
};

struct StepOwner : engine::Component {
    using engine::Component::Component;
};

// Frames of 1/60 s of virtual time while the pass runs; the network's events are handled
// between frames as the server answers (in real time), for at most 30 s.
inline int runPass(engine::Scheduler &scheduler, const banks::DownloadPass &pass)
{
    QTimer wake;
    wake.start(2);
    QElapsedTimer real;
    real.start();
    int frames = 0;
    do {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        scheduler.frame(1.0 / 60.0);
        ++frames;
    } while (scheduler.runningSteps() > 0 && real.elapsed() < 30000);
    EXPECT_FALSE(pass.inDownload()) << "the pass did not end";
    return frames;
}
