#pragma once

#include <QString>
#include <array>

namespace quizmenu {

// The help operations of the quiz menu and the text each shows with the OK button alone.
struct HelpText {
    const char *action;
    const char *text; // UTF-8
};

inline constexpr std::array<HelpText, 10> helpTexts { {
    { "Help_Corretti",
      "ESATTI 1 VOLTA\n\nè la somma dei quiz risposti correttamente solo 1 volta\n\nper una buona "
      "preparazione\nsi consiglia di ripetere lo stesso quiz finchè non si risponde correttamente "
      "almeno 3 volte di seguito" },
    { "Help_Confermati",
      "ESATTI E CONFERMATI\n\nè la somma dei quiz risposti correttamente 2 volte di seguito" },
    { "Help_RiConfermati",
      "ESATTI E RICONFERMATI\n\nè la somma dei quiz risposti correttamente 3 volte di "
      "seguito\n\nè l'obbiettivo per una buona preparazione" },
    { "Help_Errati", "QUIZ ERRATI\n\nè la somma dei quiz risposti in modo errato" },
    { "Help_DaSvolgere", "QUIZ DA SVOLGERE\n\nè la somma dei quiz ancora non svolti" },
    { "Help_Simulaz", "NUMERO SIMULAZIONI\n\nè la somma delle simulazioni esame effettuate" },
    { "Help_Stat",
      "ULTIME 10 SIMULAZIONI\n\nquesto grafico mostra i risultati delle ultime 10 simulazioni "
      "d'esame\n\nin alto sono mostrati i totali punteggio, mentre in basso, i numeri risposte "
      "esatte" },
    { "Help_MediaPunti", "MEDIA PUNTI\n\nè la media punti delle ultime 10 simulazioni d'esame" },
    { "Help_MediaEsatte",
      "MEDIA QUIZ ESATTI\n\nè la media quiz esatti delle ultime 10 simulazioni d'esame" },
    { "Help_MediaTempo",
      "MEDIA DURATA QUIZ\n\nè la media durate delle ultime 10 simulazioni d'esame" },
} };

} // namespace quizmenu
