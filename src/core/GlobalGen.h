#pragma once

#include "core/MaterieQuiz.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>

namespace core {

// Themes, stored as their number.
enum class Temi {
    Metal_Asphalt = 0,
    Navy_Wood = 1,
    Leather_Asphalt = 2,
    All_Leather = 3,
    Old_Paper = 4,
    Stone_Rose = 5,
    Metal_White = 6,
};

// The review request of the quiz screen.
inline const QString MsgRecLight = QStringLiteral(
    "Ti Piace questa App?\n\nAllora aiutaci a crescere\n\nLascia ora la Tua recensione");

// The application state that outlives every screen change: settings, the quiz hand-over,
// database bookkeeping, subject lists and configuration values. One per run: the first one
// created is the instance; one created while it lives is a duplicate and is discarded at once
// (create() does that), so a screen that carries its own copy never replaces the live one.
class GlobalGen : public QObject {
    Q_OBJECT
public:
    // Configuration values (VersioneDb, Volume, LinkAndroid) come from Config::current().
    explicit GlobalGen(QObject *parent = nullptr);
    ~GlobalGen() override;

    static GlobalGen *instance();
    // Creates a state object owned by parent; a duplicate is destroyed before returning.
    // Returns the live instance either way.
    static GlobalGen *create(QObject *parent = nullptr);
    bool isInstance() const { return instance() == this; }

    // Fills MMaterie from the main database and makes DMaterie show the same entries.
    // Throws DbError after the rows read so far were appended.
    void InitMateria();

    static constexpr int defaultNrDomandeQuiz = 100;
    static constexpr int defaultNrDomandeQuiz_Def = 80;

    // Settings of the user, loaded by the main menu.
    int NrDomandeQuiz = defaultNrDomandeQuiz;
    int NrDomandeQuiz_Def = defaultNrDomandeQuiz_Def;
    int TempoQuiz = 60;
    float PuntiQuiz = 0.1f;
    bool SuonoON = true;
    Temi Tema = Temi::Metal_Asphalt;
    bool EscludeGiaFatteEsame = false;
    bool EscludeGiaFatte = true;
    bool MostraStatInElenco = false;
    bool DomRandom = true;

    // Quiz hand-over, written by the quiz menu and read by the quiz screen.
    QString StrFiltroModalita; // one of the fixed predicates, or ""
    QStringList StrIdArgomento; // subject ids, always bound as parameters
    bool InSimulaEsame = false;
    bool ModalitaLettura = false;
    QStringList Materie { QString() };
    bool ApreStatistica = false;

    // Database bookkeeping.
    QString CurPathDatabase;
    bool DatabaseNonCopiato = false;
    int VersioneDb = 0;
    int VersioneDbInterna = 0;
    bool InAggiornamentoDB = false;
    QString MessaggioBlocco;

    // Subject lists of the personal-battery editor.
    ListaMaterie MMaterie;
    ListaMaterie DMaterie;

    // Review request, remote settings, push messages.
    int ContRichiestaFb = 0;
    QString LinkAndroid;
    bool RecLight = true;
    QString TokenPushMessage;
    bool NotificheInit = false;

    // Sound effects: the volume and the clips (package paths, set by the presentation layer).
    float Volume = 1.0f;
    QString SuonoApreFinestra;
    QString SuonoChiudeFinestra;
    QString SuonoApreQuiz;
    QString SuonoQuizSuperato;
    QString SuonoApreScena;
    QString SuonoChiudeScena;
    QString SuonoErrore;
    QString SuonoOK;
    QString SuonoFatto;
    QString SuonoPreferito;
    QString SuonoScorreSu;
    QString SuonoTachimetro;
    QString SuonoTachimetro2;
    QString SuonoCoinTap;

    // Theme values, written by the theme chooser and read by every painter.
    QString NomeFileSfondo;
    QColor ColoreSfondo = QColor::fromRgbF(1, 1, 1, 1);
    int StileBottoni = 0;
    int StileInternoBottoni = 0;
    QColor ColoreTestoButt = QColor::fromRgbF(1, 1, 1, 1);
};

} // namespace core
