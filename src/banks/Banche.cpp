/*
 * Drives the battery windows by name: the menu triggers the actions registered in the constructor,
 * and their handlers open, fill and close windows. Going forward, a tap on a list row starts the
 * coroutine that fills the next window, with the row's name as its key: initEnte, initConcorso,
 * initAnno, initRiepilogo. The choices made on the way stay in members until ScaricaConcorso turns
 * them into a request for the DownloadPass, which reports back through the DownloadScreen
 * overrides. Deleting takes two confirmations, with BatDaEliminare carrying the id between them.
 */
#include "banks/Banche.h"

#include "banks/BanksLog.h"
#include "banks/BatteryRegistry.h"
#include "banks/Catalogue.h"
#include "banks/Texts.h"
#include "core/Basedati.h"
#include "core/GlobalGen.h"
#include "core/Names.h"
#include "engine/loop/Waits.h"
#include "engine/scene/Engine.h"
#include "engine/services/Resources.h"
#include "mainmenu/MenuMain.h"

namespace banks {

using engine::Widget;
using Layout = mainmenu::MessageBoxMain::Layout;

namespace {

// These names are the keys w() and the menu's window functions look widgets up by, so they have to
// match the names in the scene exactly.
const QString finestraBatterie = QStringLiteral("MessageBatterie");
const QString finestraSelez = QStringLiteral("MessageBat_Selez");
const QString finestraEnte = QStringLiteral("MessageBat_Ente");
const QString finestraConcorso = QStringLiteral("MessageBat_Concorso");
const QString finestraAnno = QStringLiteral("MessageBat_Anno");
const QString finestraRiepilogo = QStringLiteral("MessageBat_Riepilogo");
const QString finestraDescrizione = QStringLiteral("MessageBat_Descrizione");
const QString finestraNome = QStringLiteral("MessageBat_Nome");
const QString finestraMateria = QStringLiteral("MessageBat_Materia");

// Hands out the main database's connection, or an empty optional, which callers test before
// querying. The explicit move is needed because con is a member of the local db, and a member is
// not moved implicitly on return.
std::optional<core::Connection> apriPrincipale()
{
    core::Basedati db(core::NomeDB(QString()));
    return std::move(db.con);
}

const QColor bianco = QColor::fromRgbF(1, 1, 1, 1);
const QColor verde = QColor::fromRgbF(0, 1, 0, 1);
const QColor rosso = QColor::fromRgbF(0.8, 0, 0, 1);

} // namespace

Banche::Banche(mainmenu::MenuMain &menu)
    : menu(menu)
    , config(core::Config::current())
{
    // DownloadScreen is a private base, so the cast has to be made here, inside the class:
    // make_unique could not do the conversion itself. The pass keeps calling back into this
    // object, which owns it.
    pass = std::make_unique<DownloadPass>(menu.engine().network(), config,
                                          static_cast<DownloadScreen &>(*this));
    const auto act = [&menu](const char *name, std::function<void()> run) {
        menu.registerAction(QString::fromLatin1(name), std::move(run));
    };
    act("ApreBatterie", [this] { ApreBatterie(); });
    act("BatterieEsci", [this] { BatterieEsci(); });
    // In the constructor a plain menu would name the parameter, which this lambda does not
    // capture; this->menu reaches the member, which is still valid when the action runs.
    act("initBatterie", [this] { this->menu.start(initBatterie()); });
    act("ApreMessageBat_Selez", [this] { ApreMessageBat_Selez(); });
    act("BackMessageBat_Selez", [this] { BackMessageBat_Selez(); });
    act("ApreMessageBat_Ente", [this] { ApreMessageBat_Ente(); });
    act("BackMessageBat_Ente", [this] { BackMessageBat_Ente(); });
    act("ApreMessageBat_Concorso", [this] { ApreMessageBat_Concorso(); });
    act("BackMessageBat_Concorso", [this] { BackMessageBat_Concorso(); });
    act("ApreMessageBat_Anno", [this] { ApreMessageBat_Anno(); });
    act("BackMessageBat_Anno", [this] { BackMessageBat_Anno(); });
    act("ApreMessageBat_Riepilogo", [this] { ApreMessageBat_Riepilogo(); });
    act("BackMessageBat_Riepilogo", [this] { BackMessageBat_Riepilogo(); });
    act("ApreMessageBat_Descrizione", [this] { ApreMessageBat_Descrizione(); });
    // The guide opened from outside the summary: the flag must be set before the call, because
    // ApreMessageBat_Descrizione reads it to decide whether there is a summary to close.
    act("ApreMessageBat_Descrizione2", [this] {
        FlagdaMain = true;
        ApreMessageBat_Descrizione();
    });
    act("BackMessageBat_Descrizione", [this] { BackMessageBat_Descrizione(); });
    act("ApreMessageBat_Nome", [this] { ApreMessageBat_Nome(); });
    act("BackMessageBat_Nome", [this] { BackMessageBat_Nome(); });
    act("initEnte", [this] { this->menu.start(initEnte()); });
    act("ScaricaConcorso", [this] { ScaricaConcorso(); });
    act("PremiPulsanteAvanti", [this] { PremiPulsanteAvanti(); });

    // Deletion is a chain of two message types: OK on the first box only starts the second
    // question, and OK on the second starts the deletion itself.
    menu.messageTypes().add(texts::tipoElimina, { mainmenu::OkAction::Box::Close, [this] {
                                                     this->menu.start(ConfermaEliminaBatteria());
                                                 } });
    menu.messageTypes().add(texts::tipoElimina2, { mainmenu::OkAction::Box::Close, [this] {
                                                      this->menu.start(EsegueEliminaBatteria());
                                                  } });
}

Banche::~Banche() = default;

Widget Banche::w(const QString &name) const
{
    return menu.find(name);
}

void Banche::apri(const QString &finestra)
{
    menu.finestre().apri(finestra);
}

// A silent close that re-arms the back key; poi is handed on to run with the close step, for work
// that must not show while the dialog is still visible.
void Banche::chiudiDialogo(const QString &finestra, std::function<void()> poi)
{
    menu.finestre().chiudi(finestra, { .suono = false, .riarmaBack = true, .poi = std::move(poi) });
}

// The summary's close step also hides the next-step button and empties the bar.
void Banche::chiudiRiepilogo()
{
    chiudiDialogo(finestraRiepilogo, [this] {
        w(QStringLiteral("PulsanteAvanti")).setActive(false);
        w(QStringLiteral("DownloadProgressBar")).setValue(0);
    });
}

// Destroyed rows go at the end of the frame, so callers wait for endOfFrame() before they add new
// rows; otherwise old and new would be laid out together.
void Banche::svuota(const QString &griglia)
{
    for (const Widget &row : w(griglia).children())
        row.destroy();
}

// Places the rows, returns the scroll view to its start, then switches the rows off and on again.
// The two loops stay separate so that all rows are off before the first comes back.
void Banche::ridisponi(const QString &griglia, const QString &scorrimento)
{
    const Widget grid = w(griglia);
    grid.reposition();
    w(scorrimento).resetScroll();
    const QList<Widget> rows = grid.children();
    for (const Widget &row : rows)
        row.setActive(false);
    for (const Widget &row : rows)
        row.setActive(true);
}

// Adds one row from the PrefabRiga template. nome is the key the tap handler reads back with
// row.name(), etichetta is what the user sees: a year's row has the competition's id as its name
// and the year as its label.
void Banche::riempiElenco(const QString &griglia, const QString &nome, const QString &etichetta,
                          std::function<void(const Widget &)> azione)
{
    const Widget row = Widget::instantiate(w(QStringLiteral("PrefabRiga")), w(griglia));
    row.setName(nome);
    row.child(0).setText(etichetta);
    // row and azione are captured by value, since the handler runs long after this call has
    // returned and its parameters are gone.
    row.find(QStringLiteral("Button")).onClick([row, azione] { azione(row); });
}

// ---- The battery list -------------------------------------------------------------------

void Banche::ApreBatterie()
{
    menu.hook(QStringLiteral("BackPanel"));
    apri(finestraBatterie);
}

void Banche::BatterieEsci()
{
    // When PremiPulsanteAvanti comes here at the end of the chain, ApreMessageBat_Selez has
    // already closed the list, so the window is made active again before its close is run.
    menu.hook(QStringLiteral("AprePanel"));
    w(finestraBatterie).setActive(true);
    menu.finestre().chiudi(finestraBatterie);
}

// Rebuilds the battery list across two frame ends: the old rows go first, then the new ones are
// added, and only after another frame are they laid out and the current one marked. It is started
// again after a selection, a deletion or a download.
engine::Step Banche::initBatterie()
{
    svuota(QStringLiteral("GridBatteria"));
    co_await engine::endOfFrame();

    const Widget grid = w(QStringLiteral("GridBatteria"));
    grid.reposition();
    std::optional<core::Connection> main = apriPrincipale();
    // Declared outside the query so that a database that cannot be opened or read leaves it empty:
    // the list then has no rows and the notice for an empty list is shown.
    QList<core::SCARICATI> batterie;
    if (main) {
        try {
            batterie = elencoBatterie(*main);
        } catch (const core::DbError &error) {
            qCWarning(lcBanks).noquote() << error.message();
        }
    }
    for (const core::SCARICATI &batteria : batterie) {
        const Widget row = Widget::instantiate(w(QStringLiteral("PrefabBatteria")), grid);
        // The id becomes the row's name: selection and deletion take it from there, and initAnno
        // collects these names to know which years are already on the device.
        row.setName(batteria.id_concorso);
        row.child(0).setText(batteria.descrizione);
        row.find(QStringLiteral("Button")).onClick([this, row] { SelezionaBatteria(row); });
        row.find(QStringLiteral("ButtonRemove")).onClick([this, row] { EliminaBatteria(row); });
    }
    w(QStringLiteral("NessunaBatteriaScaricata")).setActive(batterie.isEmpty());
    co_await engine::endOfFrame();

    grid.reposition();
    w(QStringLiteral("ScrollBatteria")).resetScroll();
    const QList<Widget> rows = grid.children();
    for (const Widget &row : rows) {
        // Every row starts with a white marker, and the loop below turns green only the row whose
        // name is the menu's Last_Id_Concorso. With no match all of them stay white.
        row.child(3).setColor(bianco);
        row.setActive(false);
    }
    for (const Widget &row : rows) {
        row.setActive(true);
        if (row.name() == menu.Last_Id_Concorso())
            row.child(3).setColor(verde);
    }
}

void Banche::SelezionaBatteria(const Widget &row)
{
    // id and description are copied out of the row before anything else, because initBatterie
    // destroys the rows and the id is still needed at the end.
    const BatteriaCorrente corrente { row.name(), row.child(0).text() };
    corrente.save();
    // The new choice is saved before the menu reads the current battery again, and both come
    // before the list is rebuilt, so that the marker follows the new choice.
    menu.leggiBatteriaCorrente();
    menu.start(initBatterie());
    BatterieEsci();
    VerificaNumeroDomande(menu.g(), corrente.id, menu.g().NrDomandeQuiz);
}

void Banche::EliminaBatteria(const Widget &row)
{
    // The later steps get no row, so the id is kept in a member until EsegueEliminaBatteria. The
    // message type is set before the box is shown, as it decides what OK starts.
    BatDaEliminare = row.name();
    menu.messageBox().tipoMsgBox = texts::tipoElimina;
    menu.messageBox().mostra(texts::confermaElimina(row.child(0).text()), Layout::DuePulsanti);
}

engine::Step Banche::ConfermaEliminaBatteria()
{
    // The same message box is used for both questions: the pause gives the first one, closed by
    // its OK, time to go before the second is shown.
    co_await engine::waitSeconds(0.7);
    auto &box = menu.messageBox();
    box.tipoMsgBox = texts::tipoElimina2;
    box.mostra(texts::confermaElimina2, Layout::DuePulsanti);
    const Widget annulla = box.MessageBox.find(QStringLiteral("ButtonAnnulla"));
    // The colours are taken before the button is repainted, and only when none are held: a second
    // pass before update() has restored them would otherwise save the red box's white and red as
    // the originals.
    if (!coloriAnnulla && annulla)
        coloriAnnulla = { annulla.color(), annulla.textColor() };
    box.MessageBox.find(QStringLiteral("Windows")).setColor(rosso);
    box.MessageBoxText.setColor(bianco);
    annulla.setColor(bianco);
    // On the white button the caption takes the box's red, so it still reads.
    annulla.setTextColor(rosso);
    menu.suona(menu.g().SuonoErrore);
}

// The box's close step restores its own colours; the cancel button's come back here, once the
// red box has gone.
void Banche::update()
{
    // Nothing happens while no colours are held or the box is still up. After the restore the
    // optional is emptied, so the button is repainted once for each red box.
    if (!coloriAnnulla || menu.messageBox().MessageBox.isActive())
        return;
    const Widget annulla = menu.messageBox().MessageBox.find(QStringLiteral("ButtonAnnulla"));
    annulla.setColor(coloriAnnulla->first);
    annulla.setTextColor(coloriAnnulla->second);
    coloriAnnulla.reset();
}

// Runs after the second OK: removes the battery's files, then its registration in the main
// database. A database error is logged and the rest still runs, so the list is rebuilt in either
// case.
engine::Step Banche::EsegueEliminaBatteria()
{
    co_await engine::waitSeconds(0.7);
    const QString id = BatDaEliminare;
    eliminaFileBatteria(id);
    const BatteriaCorrente prima = BatteriaCorrente::load();
    if (std::optional<core::Connection> main = apriPrincipale()) {
        try {
            rimuoviRegistrazione(*main, id);
        } catch (const core::DbError &error) {
            qCWarning(lcBanks).noquote() << error.message();
        }
    }
    menu.start(initBatterie());
    // If the deleted battery was the current one, an empty BatteriaCorrente replaces it. This is
    // in time for the list started above, which picks its green row only after two frame ends.
    if (id == prima.id) {
        BatteriaCorrente().save();
        menu.leggiBatteriaCorrente();
    }
}

// ---- The chain of a new battery -----------------------------------------------------------

void Banche::ApreMessageBat_Selez()
{
    // Stays 0 when the database cannot be opened or read, so the limit below is then checked
    // against no batteries. BackMessageBat_Ente and BackMessageBat_Nome return through here too
    // and repeat the check.
    int batterie = 0;
    if (std::optional<core::Connection> main = apriPrincipale()) {
        try {
            batterie = numeroBatterie(*main);
        } catch (const core::DbError &error) {
            qCWarning(lcBanks).noquote() << error.message();
        }
    }
    if (!puoAggiungereBatteria(batterie)) {
        menu.messageBox().Message1button(texts::attenzione, texts::troppeBatterie, false);
        return;
    }
    w(finestraSelez).setActive(true);
    menu.finestre().chiudi(finestraBatterie);
    menu.suona(menu.g().SuonoApreFinestra);
}

void Banche::BackMessageBat_Selez()
{
    chiudiDialogo(finestraSelez);
    ApreBatterie();
}

void Banche::ApreMessageBat_Ente()
{
    w(finestraEnte).setActive(true);
    // The kind dialog goes without its closing animation.
    menu.start([](Widget selez, mainmenu::MenuMain &m) -> engine::Step {
        // The widget and the menu come in as parameters, not captures: parameters live in the
        // coroutine's frame across the wait, while the closure is destroyed as soon as the start
        // statement ends.
        co_await engine::waitSeconds(mainmenu::Finestre::attesaChiusura);
        selez.setActive(false);
        m.finestre().backKey().rearm();
    }(w(finestraSelez), menu));
    menu.suona(menu.g().SuonoApreFinestra);
}

void Banche::BackMessageBat_Ente()
{
    chiudiDialogo(finestraEnte);
    ApreMessageBat_Selez();
}

void Banche::ApreMessageBat_Concorso()
{
    apri(finestraConcorso);
}

void Banche::BackMessageBat_Concorso()
{
    chiudiDialogo(finestraConcorso);
    ApreMessageBat_Ente();
}

void Banche::ApreMessageBat_Anno()
{
    apri(finestraAnno);
}

void Banche::BackMessageBat_Anno()
{
    chiudiDialogo(finestraAnno);
    ApreMessageBat_Concorso();
}

void Banche::ApreMessageBat_Riepilogo()
{
    apri(finestraRiepilogo);
}

void Banche::BackMessageBat_Riepilogo()
{
    // Back has three meanings here. After a finished download it does the same as the next-step
    // button; during a download it is ignored; otherwise it returns to the subjects or to the
    // years, depending on how the summary was reached.
    if (Downloaded) {
        PremiPulsanteAvanti();
        return;
    }
    if (inDownload())
        return;
    chiudiRiepilogo();
    // Hidden at once as well, since chiudiRiepilogo does it only with its close step. The download
    // button is shown again so that the next summary starts in its initial state.
    w(QStringLiteral("PulsanteAvanti")).setActive(false);
    w(QStringLiteral("DownloadProgressBar")).setActive(false);
    w(QStringLiteral("ScaricaBatteria")).setActive(true);
    if (inSelMateria)
        menu.hook(QStringLiteral("ApreMessageBat_Materia"));
    else
        ApreMessageBat_Anno();
}

void Banche::ApreMessageBat_Descrizione()
{
    // From the summary, the guide replaces that window and its text begins with the import notice;
    // from elsewhere there is no summary to close and the text stands alone.
    if (!FlagdaMain)
        chiudiRiepilogo();
    w(finestraDescrizione).setActive(true);
    QString testo = engine::Resources::text(QStringLiteral("Tex/10Consigli"));
    if (!FlagdaMain)
        testo.prepend(texts::avvisoImportazione);
    w(QStringLiteral("TestoDescrizione")).setText(testo);
    w(QStringLiteral("VerticalScrollDes")).setValue(0);
    menu.suona(menu.g().SuonoApreFinestra);
}

void Banche::BackMessageBat_Descrizione()
{
    chiudiDialogo(finestraDescrizione);
    // Only a guide opened from the summary goes back to it. The flag is cleared after this test,
    // so that the next opening counts as coming from the summary unless
    // ApreMessageBat_Descrizione2 sets it again.
    if (!FlagdaMain)
        ApreMessageBat_Riepilogo();
    FlagdaMain = false;
}

void Banche::ApreMessageBat_Nome()
{
    chiudiDialogo(finestraSelez);
    apri(finestraNome);
}

void Banche::BackMessageBat_Nome()
{
    chiudiDialogo(finestraNome);
    ApreMessageBat_Selez();
}

engine::Step Banche::initEnte()
{
    std::optional<core::Connection> main = apriPrincipale();
    QList<core::CONCORSI> rows;
    if (main) {
        try {
            rows = enti(*main);
        } catch (const core::DbError &error) {
            qCWarning(lcBanks).noquote() << error.message();
        }
    }
    // The row shows the body's name but carries its id, which the tap passes on to initConcorso.
    for (const core::CONCORSI &row : rows)
        riempiElenco(QStringLiteral("GridEnte"), row.id_ente, row.ente,
                     [this](const Widget &r) { menu.start(initConcorso(r.name())); });
    co_await engine::endOfFrame();
    w(QStringLiteral("GridEnte")).reposition();
}

// ente is taken by value on purpose: the caller passes a temporary, and a reference would dangle
// after the first co_await. The same holds for initAnno and initRiepilogo.
engine::Step Banche::initConcorso(QString ente)
{
    // Kept for the next step: initAnno receives only the competition's name and needs the body as
    // well to find the years.
    Last_Ente = ente;
    svuota(QStringLiteral("GridConcorso"));
    co_await engine::endOfFrame();

    w(QStringLiteral("GridConcorso")).reposition();
    ApreMessageBat_Concorso();
    chiudiDialogo(finestraEnte);
    QStringList names;
    if (std::optional<core::Connection> main = apriPrincipale()) {
        try {
            names = concorsiDellEnte(*main, ente);
        } catch (const core::DbError &error) {
            qCWarning(lcBanks).noquote() << error.message();
        }
    }
    for (const QString &name : names)
        riempiElenco(QStringLiteral("GridConcorso"), name, name,
                     [this](const Widget &r) { menu.start(initAnno(r.name())); });
    co_await engine::endOfFrame();
    ridisponi(QStringLiteral("GridConcorso"), QStringLiteral("ScrollConcorso"));
}

engine::Step Banche::initAnno(QString name)
{
    svuota(QStringLiteral("GridAnno"));
    co_await engine::endOfFrame();

    w(QStringLiteral("GridAnno")).reposition();
    ApreMessageBat_Anno();
    chiudiDialogo(finestraConcorso);
    // The years on the device are the names of the battery list's rows.
    QStringList scaricati;
    for (const Widget &row : w(QStringLiteral("GridBatteria")).children())
        scaricati.append(row.name());
    QList<core::CONCORSI> anni;
    if (std::optional<core::Connection> main = apriPrincipale()) {
        try {
            anni = anniDaScaricare(*main, Last_Ente, name, scaricati);
        } catch (const core::DbError &error) {
            qCWarning(lcBanks).noquote() << error.message();
        }
    }
    for (const core::CONCORSI &anno : anni)
        riempiElenco(QStringLiteral("GridAnno"), anno.id, anno.anno,
                     [this](const Widget &r) { menu.start(initRiepilogo(r.name())); });
    co_await engine::endOfFrame();
    ridisponi(QStringLiteral("GridAnno"), QStringLiteral("ScrollAnno"));

    // With no year left to choose, the user gets a message and, after a short pause, is taken back
    // to the competitions.
    if (anni.isEmpty()) {
        menu.messageBox().Message1button(texts::attenzione, texts::anniGiaScaricati, false);
        co_await engine::waitSeconds(0.6);
        BackMessageBat_Anno();
    }
}

engine::Step Banche::initRiepilogo(QString id)
{
    // Both ids are cleared first, so a summary of chosen subjects carries no competition id over
    // from an earlier pass through the chain.
    Temp_Id_Concorso.clear();
    Temp_Id_Materia.clear();
    ApreMessageBat_Riepilogo();
    std::optional<core::Connection> main = apriPrincipale();
    const Widget testo = w(QStringLiteral("Testo_Riepilogo"));
    if (inSelMateria) {
        chiudiDialogo(finestraMateria);
        testo.setTextAlignment(Qt::AlignLeft);
        QString elenco = texts::materieSelezionate;
        int numero = 0;
        // The number counts selected subjects only, not positions in the list: with A and C
        // selected out of A, B and C, the lines read "1) A" and "2) C".
        for (const auto &materia : menu.g().MMaterie)
            if (materia->sel)
                elenco += QStringLiteral("\n%1) %2").arg(++numero).arg(materia->name);
        testo.setText(elenco);
    } else {
        testo.setTextAlignment(Qt::AlignHCenter);
        Temp_Id_Concorso = id;
        chiudiDialogo(finestraAnno);
        if (main) {
            try {
                if (const std::optional<QString> titolo = titoloConcorso(*main, id)) {
                    testo.setText(*titolo);
                    Last_Des_Concorso = *titolo;
                }
            } catch (const core::DbError &error) {
                qCWarning(lcBanks).noquote() << error.message();
            }
        }
    }
    // Closes the connection before the coroutine is suspended, so it is not held open across the
    // frame.
    main.reset();
    co_await engine::endOfFrame();
}

// ---- The download -------------------------------------------------------------------------

void Banche::ScaricaConcorso()
{
    // A second tap during a running download does nothing. The network is checked before the
    // request is built, so without a connection no pass is started.
    if (inDownload())
        return;
    if (!isInternetAvailable(menu.engine().network(), config)) {
        menu.messageBox().mostra(texts::connessioneMancante, Layout::UnPulsante);
        return;
    }
    DownloadRequest request;
    // A request is of one of two kinds: a personal battery with the typed name and the subjects,
    // or a competition with the id and description that initRiepilogo stored.
    if (inSelMateria) {
        request.personale = true;
        request.nome = w(QStringLiteral("TxtNome")).text();
        request.materie = menu.g().MMaterie;
    } else {
        request.idConcorso = Temp_Id_Concorso;
        request.descrizione = Last_Des_Concorso;
    }
    menu.start(pass->run(std::move(request)));
}

void Banche::PremiPulsanteAvanti()
{
    // Puts the chain back to its starting state. The flags are cleared first: with Downloaded left
    // set, back on the next summary would end the chain instead of going one step back.
    Downloaded = false;
    inSelMateria = false;
    chiudiRiepilogo();
    BatterieEsci();
    w(QStringLiteral("PulsanteAvanti")).setActive(false);
    w(QStringLiteral("ScaricaBatteria")).setActive(true);
    menu.hook(QStringLiteral("InitDMateria"));
}

void Banche::mostra(const QString &widget, bool visibile)
{
    w(widget).setActive(visibile);
}

void Banche::barra(double valore)
{
    w(QStringLiteral("DownloadProgressBar")).setValue(valore);
}

void Banche::etichettaBarra(const QString &testo)
{
    // The caption is the bar's second child, so the order of the children in the scene matters.
    w(QStringLiteral("DownloadProgressBar")).child(1).setText(testo);
}

void Banche::messaggio(const QString &testo)
{
    menu.messageBox().mostra(testo, Layout::UnPulsante);
}

void Banche::attenzione(const QString &testo, const QString &tipo)
{
    menu.messageBox().tipoMsgBox = tipo;
    menu.messageBox().Message1button(texts::attenzione, testo, false);
}

void Banche::schermoAcceso(bool sempre)
{
    menu.engine().device().setKeepAwake(sempre);
}

void Banche::batteriaCorrente(const BatteriaCorrente &)
{
    // The argument is not used: the menu reads the current battery again by itself.
    menu.leggiBatteriaCorrente();
}

void Banche::ricostruisciElenco()
{
    menu.start(initBatterie());
}

void Banche::suonoSuperato()
{
    menu.suona(menu.g().SuonoQuizSuperato);
}

void Banche::unitaFinite()
{
    // From here on back in the summary acts as the next-step button. The subject selection is
    // reset and the name field gets its default text, ready for another personal battery.
    Downloaded = true;
    menu.hook(QStringLiteral("ResetSelezioneMateria"));
    w(QStringLiteral("TxtNome")).setInputText(QStringLiteral("mia batteria quiz"), false);
}

} // namespace banks
