/*
 * Keeps the closing sentences in one list and draws one of them by index. The sentences that recur
 * are named constants, and the list repeats those names, so its length and its repetitions
 * together set the odds. The draw takes its upper bound from the list itself, so adding or
 * removing an entry needs no other change in this code.
 */
#include "quiz/end/ClosingSentences.h"

#include "engine/Random.h"

namespace quiz::end {

namespace {
// These four constants fill nine of the 46 entries: this one stands three times and the other
// three twice each. Rewording a constant changes every place it appears, so the repetitions cannot
// drift apart.
const QString ognuno
    = QStringLiteral("Ogni quiz ripassato oggi è un punto guadagnato il giorno della prova.");
const QString errore = QStringLiteral("Un errore capito adesso è una risposta giusta all'esame.");
const QString passo = QStringLiteral("Passo dopo passo, il tuo concorso si avvicina.");
const QString ritmo = QStringLiteral("Tieni il ritmo: la regolarità è la tua arma migliore.");
} // namespace

// Builds the list on the first call and hands out the same one afterwards, so the reference stays
// valid while the program runs. The entries copy the constants above, which must already be
// initialised: do not call this from the initialiser of a global in another source file.
const QStringList &messaggiEx()
{
    static const QStringList sentences {
        ognuno,
        QStringLiteral("La costanza vale più di una notte sui libri: continua così."),
        errore,
        passo,
        QStringLiteral("Hai fatto un altro passo avanti: domani fanne un altro."),
        QStringLiteral("Concediti una pausa: la memoria lavora anche quando riposi."),
        QStringLiteral("Ripeti le domande sbagliate: è lì che si nasconde il punteggio."),
        QStringLiteral("Il posto che desideri si conquista una scheda alla volta."),
        ognuno,
        QStringLiteral("Chi si esercita ogni giorno affronta la prova con più serenità."),
        QStringLiteral("Ogni risposta esatta è un mattone del tuo futuro."),
        QStringLiteral("Studiare con metodo vale più che studiare tanto."),
        QStringLiteral("Oggi hai allenato la mente; domani la prova avrà meno segreti."),
        ritmo,
        QStringLiteral("La preparazione trasforma l'ansia in sicurezza."),
        QStringLiteral("Un risultato non ti definisce: conta la strada, non il singolo giorno."),
        QStringLiteral("Le domande difficili di oggi saranno facili alla prossima scheda."),
        QStringLiteral("Un quarto d'ora al giorno fa la differenza in un mese."),
        errore,
        QStringLiteral("Il concorso premia chi non smette di prepararsi."),
        QStringLiteral("Ripassare è fatica oggi e tranquillità il giorno dell'esame."),
        QStringLiteral("Guarda i tuoi progressi: ti ricorderanno quanta strada hai fatto."),
        QStringLiteral("La sicurezza in aula nasce dalle ore di esercizio."),
        QStringLiteral("Ogni simulazione ti insegna a gestire meglio il tempo."),
        ognuno,
        QStringLiteral("Gli errori non sono sconfitte: sono la mappa di cosa ripassare."),
        QStringLiteral("Il tempo che dedichi oggi allo studio è un investimento su di te."),
        QStringLiteral("Anche chi ha vinto un concorso ha cominciato sbagliando."),
        passo,
        QStringLiteral("Leggi bene ogni domanda: la fretta è nemica del punteggio."),
        QStringLiteral("Hai già fatto la parte più difficile: cominciare."),
        QStringLiteral("Ogni giorno di studio accorcia la distanza dal tuo obiettivo."),
        QStringLiteral(
            "Allenati come alla prova vera, e la prova vera ti sembrerà un allenamento."),
        QStringLiteral("Una scheda in più oggi, un dubbio in meno domani."),
        QStringLiteral("Credi nella tua preparazione: l'hai costruita tu."),
        ritmo,
        QStringLiteral("La calma si allena come le materie d'esame."),
        QStringLiteral("Il risultato di oggi è il punto di partenza per quello di domani."),
        QStringLiteral("Ripassa, verifica, ripeti: così si supera un concorso."),
        QStringLiteral("Ottimo lavoro! Ora rivedi gli errori e la prossima andrà ancora meglio."),
        QStringLiteral("Non serve la perfezione, serve la preparazione."),
        QStringLiteral("Ogni materia ripassata è una porta in più che si apre."),
        QStringLiteral("L'impegno di oggi è il posto di lavoro di domani."),
        QStringLiteral("Dormire bene prima della prova vale quanto un'ora di ripasso."),
        QStringLiteral("Fissa un obiettivo per la prossima scheda e superalo."),
        QStringLiteral("La tua determinazione è già un ottimo punto di partenza."),
    };
    return sentences;
}

// The generator is passed in by the caller, so whoever owns it controls the sequence of draws.
// Nothing remembers the previous draw, and the same sentence can come up twice in a row.
QString fraseConclusiva(engine::Random &random)
{
    const QStringList &sentences = messaggiEx();
    // The bound is the size, 46, while the last index is 45, so this relies on range leaving out
    // its upper bound. The list must not become empty, as there would be no entry to return.
    return sentences.at(random.range(0, int(sentences.size())));
}

} // namespace quiz::end
