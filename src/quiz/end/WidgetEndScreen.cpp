#include "quiz/end/WidgetEndScreen.h"

#include "core/GlobalGen.h"
#include "engine/scene/Controller.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Window.h"
#include "presentation/MySoundPlayer.h"
#include "quiz/end/Texts.h"

namespace quiz::end {

namespace {
const QColor bianco = QColor::fromRgbF(1, 1, 1, 1);
const QColor nero = QColor::fromRgbF(0, 0, 0, 1);
const QColor verdePunti = QColor::fromRgbF(0.40784314f, 0.72156864f, 0.16470589f, 1);
const QColor verdeRecensione = QColor::fromRgbF(0.25882354f, 0.5529412f, 0.25882354f, 1);
const QColor grigioRecensione = QColor::fromRgbF(0.64705884f, 0.64705884f, 0.64705884f, 1);

// Shows a window; one still playing its closing animation opens again.
void apri(const engine::Widget &window)
{
    if (const auto *frame = window.as<engine::ui::Window>(); frame && frame->isClosing())
        window.setActive(false);
    window.setActive(true);
}
} // namespace

WidgetEndScreen::WidgetEndScreen(engine::Controller &controller)
    : controller(controller)
{
}

engine::Widget WidgetEndScreen::w(const char *name) const
{
    return controller.find(QString::fromLatin1(name));
}

void WidgetEndScreen::prepara(bool esame, bool personale)
{
    w("LblId").setActive(false);
    if (personale)
        w("LblConcorso").setActive(false);
    w("testoPuoiContinuare").setActive(!esame);
    w("GruppoDomande_P").setActive(esame);
    for (const char *hidden :
         { "MessageBox", "ImmagineMsgBox", "ImmagineMsgBox5s", "MessageEsito", "MessageError" })
        w(hidden).setActive(false);
}

void WidgetEndScreen::suona(Suono suono)
{
    const core::GlobalGen *g = core::GlobalGen::instance();
    presentation::MySoundPlayer *player = presentation::MySoundPlayer::Instance();
    if (!g || !player)
        return;
    switch (suono) {
    case Suono::ApreFinestra:
        return player->Play(g->SuonoApreFinestra);
    case Suono::ChiudeFinestra:
        return player->Play(g->SuonoChiudeFinestra);
    case Suono::ChiudeScena:
        return player->Play(g->SuonoChiudeScena);
    case Suono::Errore:
        return player->Play(g->SuonoErrore);
    case Suono::OK:
        return player->Play(g->SuonoOK);
    case Suono::QuizSuperato:
        return player->Play(g->SuonoQuizSuperato);
    }
}

void WidgetEndScreen::clessidra(bool visibile)
{
    w("Clessidra").setActive(visibile);
}

void WidgetEndScreen::mostraBox(const BoxLook &look)
{
    const engine::Widget box = w("MessageBox");
    w("MessageBoxText").setText(look.testo);
    const engine::Widget ok = w("ButtonOk");
    ok.setEnabled(true);
    // Beside Annulla the scene draws OK moved left.
    w("ButtonAnnulla").setActive(look.dueBottoni);
    const engine::Widget punti = w("ImmagineMsgBox");
    punti.setActive(look.immagine == BoxPicture::Punti);
    if (look.immagine == BoxPicture::Punti) {
        punti.setSpriteName(QStringLiteral("punti"));
        punti.setColor(verdePunti);
    }
    w("ImmagineMsgBox5s").setActive(look.immagine == BoxPicture::Recensione);
    box.find(QStringLiteral("Windows")).setColor(bianco);
    w("MessageBoxText").setColor(nero);
    ok.setColor(look.coloriRecensione ? verdeRecensione : nero);
    w("ButtonAnnulla").setColor(look.coloriRecensione ? grigioRecensione : nero);
    apri(box);
}

void WidgetEndScreen::okAbilitato(bool abilitato)
{
    w("ButtonOk").setEnabled(abilitato);
}

void WidgetEndScreen::chiudiBox()
{
    w("MessageBox").trigger(QStringLiteral("Chiudi"));
}

void WidgetEndScreen::nascondiBox()
{
    const engine::Widget box = w("MessageBox");
    box.find(QStringLiteral("Windows")).setColor(bianco);
    w("MessageBoxText").setColor(nero);
    w("ButtonOk").setColor(nero);
    w("ButtonAnnulla").setColor(nero);
    box.setActive(false);
}

void WidgetEndScreen::mostraPuoiContinuare(bool visibile)
{
    w("testoPuoiContinuare").setActive(visibile);
}

void WidgetEndScreen::figureEsito(const ResultLabels &labels, const QString &tempoImpiegato,
                                  const QString &frase, bool esame)
{
    w("StatisticheLblTimer").setText(tempoImpiegato);
    const engine::Widget score = w("StatistichePunteggio");
    if (esame) {
        score.setText(labels.StatistichePunteggio);
    } else {
        // The time takes the score's place: "quiz" "svolti in" and the time.
        score.setActive(false);
        const engine::Widget scoreGroup = score.parent();
        const engine::Widget timeGroup = w("StatisticheLblTimer").parent();
        timeGroup.setLocalPosition(scoreGroup.localPosition());
        w("DidascaliaTempo").setActive(false);
        scoreGroup.child(0).setText(texts::praticaQuiz);
        scoreGroup.child(1).setText(texts::praticaSvoltiIn);
    }
    const std::pair<const char *, const QString *> figures[] = {
        { "StatisticheDomande", &labels.StatisticheDomande },
        { "StatisticheDomande_P", &labels.StatisticheDomande_P },
        { "StatisticheEsatti", &labels.StatisticheEsatti },
        { "StatisticheEsatti_P", &labels.StatisticheEsatti_P },
        { "StatisticheErrori", &labels.StatisticheErrori },
        { "StatistichePerce", &labels.StatistichePerce },
        { "StatisticheConf", &labels.StatisticheConf },
        { "StatisticheConf2", &labels.StatisticheConf2 },
    };
    for (const auto &[name, text] : figures)
        w(name).setText(*text);
    w("PromossoBocciatoMess").setText(frase);
}

void WidgetEndScreen::mostraEsito()
{
    apri(w("MessageEsito"));
}

void WidgetEndScreen::chiudiEsito()
{
    w("MessageEsito").trigger(QStringLiteral("Chiudi"));
}

void WidgetEndScreen::nascondiEsito()
{
    w("MessageEsito").setActive(false);
}

void WidgetEndScreen::mostraSegnalazione(const ReportLabels &labels)
{
    w("LblConcorso").setText(labels.LblConcorso);
    w("LblMateria").setText(labels.LblMateria);
    w("LblId").setText(labels.LblId);
    apri(w("MessageError"));
}

void WidgetEndScreen::chiudiSegnalazione()
{
    w("MessageError").trigger(QStringLiteral("Chiudi"));
}

void WidgetEndScreen::nascondiSegnalazione()
{
    w("MessageError").setActive(false);
}

FaultKinds WidgetEndScreen::difetti() const
{
    return { w("OggettoOpt_Ort").toggleValue(), w("OggettoOpt_Sba").toggleValue(),
             w("OggettoOpt_Mfor").toggleValue(), w("OggettoOpt_Altro").toggleValue() };
}

QString WidgetEndScreen::descrizione() const
{
    return w("OggettoMessaggio").text();
}

void WidgetEndScreen::svuotaDescrizione()
{
    w("OggettoMessaggio").setInputText(QString(), true);
}

void WidgetEndScreen::caricaMenuQuiz()
{
    controller.engine().scenes().load(QStringLiteral("MenuQuiz"));
}

} // namespace quiz::end
