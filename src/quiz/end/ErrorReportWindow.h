#pragma once

#include "engine/loop/Step.h"

#include <QString>

namespace quiz::end {

struct EndContext;

// The window MessageError: it names the question on screen, takes the kinds of fault and a
// description, and sends the report to the maker's web server.
class ErrorReportWindow {
public:
    static constexpr double attesaChiusura = 0.5;

    explicit ErrorReportWindow(EndContext &context);

    void ApreMessaggiError();
    // Checks the description and sends; nothing more while a report is on its way.
    void InviaMessaggioErrore();
    void BackDaError();

    bool inViaggio() const { return sending; }

private:
    engine::Step invio(QString testo);
    engine::Step passoChiusura(int generazione);

    EndContext &context;
    bool sending = false;
    int generation = 0;
};

} // namespace quiz::end
