// The personal battery through the main screen's window, offscreen on the virtual clock: its
// name, its subjects (search, only the selected ones, the scrolling list), the download of its
// subjects from the real server on loopback, and its practice in the quiz menu.
#include "AppScene.h"
#include "Loopback.h"
#include "QtPrinters.h"
#include "RefusingProxy.h"
#include "ServerProcess.h"
#include "banks/BatteryRegistry.h"
#include "banks/Texts.h"
#include "core/Names.h"
#include "engine/scene/WindowInput.h"
#include "engine/ui/ScrollView.h"
#include "mainmenu/MenuMain.h"

#include <QFile>

using engine::Widget;
using namespace banks;

namespace {

class PersonalScene : public AppScene {
protected:
    // The application from its start-up screen (which reads the subjects of the catalogue) to
    // the main screen.
    void openMain(QSize size = phone)
    {
        start(QStringLiteral("Startup"), size);
        QElapsedTimer real;
        real.start();
        while (scene() != QLatin1String("Main") && real.elapsed() < 20000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            app().frame();
        }
        ASSERT_EQ(scene(), QStringLiteral("Main"));
        app().frames(3);
    }
    // The main database before the application runs.
    core::Connection mainDb()
    {
        std::unique_ptr<core::GlobalGen> own;
        if (!core::GlobalGen::instance())
            own = std::make_unique<core::GlobalGen>();
        core::Basedati db(core::NomeDB(QString()));
        EXPECT_TRUE(db.con);
        return std::move(*db.con);
    }
    // The catalogue's subjects replaced by "Materia 001" … "Materia n", one competition each.
    void catalogueOf(int n)
    {
        core::Connection db = mainDb();
        db.execute(QStringLiteral("DELETE FROM materie_concorsi"));
        for (int i = 1; i <= n; ++i)
            db.execute(QStringLiteral("INSERT INTO materie_concorsi (id, name, id_materia, "
                                      "id_concorso, sel) VALUES (?, ?, ?, '1011', 1)"),
                       QStringLiteral("1011_S%1").arg(i), name(i), QStringLiteral("S%1").arg(i));
    }
    static QString name(int i) { return QStringLiteral("Materia %1").arg(i, 3, 10, QChar('0')); }

    Widget w(const QString &name) { return app().find(name); }
    bool shown(const QString &name) { return w(name).isActiveInHierarchy(); }
    void press(const char *action) { ASSERT_TRUE(app().tapAction(QString::fromLatin1(action))); }
    QString boxText() { return w(QStringLiteral("MessageBoxText")).text(); }
    void shot(const QString &name)
    {
        app().frames(2);
        app().screenshot(QStringLiteral("personal_%1_%2x%3.png")
                             .arg(name)
                             .arg(app().window().width())
                             .arg(app().window().height()));
    }

    // From the main screen to the name dialog, and on with the name typed.
    void toNameDialog()
    {
        press("ApreBatterie");
        app().advance(0.6);
        press("ApreMessageBat_Selez");
        app().advance(0.6);
        app().click(w(QStringLiteral("SceltaPersonale")));
        app().advance(0.6);
    }
    void typeName(const QString &name)
    {
        w(QStringLiteral("TxtNome")).setInputText(QString(), true); // the field emptied
        ASSERT_TRUE(app().type(QStringLiteral("TxtNome"), name));
    }
    void toSubjects(const QString &name)
    {
        toNameDialog();
        typeName(name);
        press("ApreMessageBat_Materia");
        app().advance(0.6);
        ASSERT_TRUE(shown(QStringLiteral("MessageBat_Materia")));
    }
    void search(const QString &term)
    {
        if (!shown(QStringLiteral("TxtFinder")))
            press("RicercaMateria");
        w(QStringLiteral("TxtFinder")).setInputText(QString(), true); // the field emptied
        if (!term.isEmpty()) {
            ASSERT_TRUE(app().type(QStringLiteral("TxtFinder"), term));
        }
        app().frame();
    }

    // Where a widget is drawn in the window.
    static QRectF inWindow(const Widget &widget)
    {
        QQuickItem *item = widget.item();
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }
    QRectF view() { return inWindow(w(QStringLiteral("ScrollMateria"))); }
    // The rows the list shows in its view, top to bottom: (name, toggle).
    QList<std::pair<QString, bool>> visibleRows()
    {
        QList<std::pair<QRectF, Widget>> rows;
        for (const Widget &row : w(QStringLiteral("GridMateria")).children())
            if (row.isActiveInHierarchy() && view().contains(inWindow(row).center()))
                rows.append({ inWindow(row), row });
        std::sort(rows.begin(), rows.end(),
                  [](const auto &a, const auto &b) { return a.first.top() < b.first.top(); });
        QList<std::pair<QString, bool>> out;
        for (const auto &[rect, row] : rows)
            out.append({ row.child(1).text(), row.child(2).toggleValue() });
        return out;
    }
    QStringList visibleNames()
    {
        QStringList names;
        for (const auto &[name, on] : visibleRows())
            names.append(name);
        return names;
    }
    // Taps the toggle of the row that shows the subject in the view.
    void toggle(const QString &subject)
    {
        for (const Widget &row : w(QStringLiteral("GridMateria")).children())
            if (row.isActiveInHierarchy() && row.child(1).text() == subject
                && view().contains(inWindow(row).center())) {
                app().click(row.child(2));
                return;
            }
        ADD_FAILURE() << "no row shows " << subject.toStdString();
    }
    // A finger's drag up the list by `pixels` (down with a negative value), in small moves.
    void drag(qreal pixels)
    {
        const QRectF area = view();
        const QPointF from(area.center().x(), pixels > 0 ? area.bottom() - 8 : area.top() + 8);
        const qreal distance = qMin(qAbs(pixels), area.height() - 16) * (pixels > 0 ? -1 : 1);
        QQuickWindow *window = &app().window();
        engine::windowInput::press(window, from);
        for (int step = 1; step <= 8; ++step)
            engine::windowInput::moveTo(window, from + QPointF(0, distance * step / 8));
        engine::windowInput::release(window, from + QPointF(0, distance));
        app().frame();
    }
    // Drags until the subject shows in the view (at most `drags` drags).
    bool scrollTo(const QString &subject, qreal pixels, int drags = 100)
    {
        for (int i = 0; i < drags && !visibleNames().contains(subject); ++i)
            drag(pixels);
        return visibleNames().contains(subject);
    }
    // The subjects the dialog lists now, and those of the catalogue that are selected.
    QStringList listed()
    {
        QStringList names;
        for (const auto &entry : g().DMaterie)
            names.append(entry->name);
        return names;
    }
    QStringList selected()
    {
        QStringList names;
        for (const auto &entry : g().MMaterie)
            if (entry->sel)
                names.append(entry->name);
        return names;
    }
    bool scrolls()
    {
        return w(QStringLiteral("ScrollMateria")).as<engine::ui::ScrollView>()->scrollEnabled();
    }
    int rowsShown()
    {
        int shown = 0;
        for (const Widget &row : w(QStringLiteral("GridMateria")).children())
            shown += row.isActive() ? 1 : 0;
        return shown;
    }
    // The rows in view show exactly the selection: no toggle moved to another subject.
    void expectRowsShowTheSelection(const QStringList &chosen)
    {
        for (const auto &[name, on] : visibleRows())
            EXPECT_EQ(on, chosen.contains(name)) << name.toStdString();
    }
};

TEST_F(PersonalScene, TheSelectionHoldsAcrossScrollingSearchAndOnlySelected)
{
    // given a catalogue of 200 subjects
    catalogueOf(200);
    openMain();
    toSubjects(QStringLiteral("Ripasso"));
    EXPECT_EQ(w(QStringLiteral("GridMateria")).childCount(), 7);
    EXPECT_EQ(listed().size(), 200);
    EXPECT_EQ(visibleNames(), (QStringList { name(1), name(2), name(3), name(4), name(5) }));
    shot(QStringLiteral("materie"));

    // when subjects are chosen at the top, in the middle and at the end of the list
    toggle(name(2));
    ASSERT_TRUE(scrollTo(name(120), 250));
    toggle(name(120));
    ASSERT_TRUE(scrollTo(name(200), 250));
    toggle(name(200));
    QStringList chosen { name(2), name(120), name(200) };
    // then the end of the list is its last subject, and no row shows another's choice
    EXPECT_EQ(visibleNames().last(), name(200));
    expectRowsShowTheSelection(chosen);
    // and scrolling all the way back keeps every choice with its subject
    for (int i = 0; i < 100 && !visibleNames().contains(name(1)); ++i) {
        drag(-250);
        expectRowsShowTheSelection(chosen);
    }
    EXPECT_EQ(visibleRows().first(), std::make_pair(name(1), false));
    EXPECT_EQ(visibleRows()[1], std::make_pair(name(2), true));

    // when a search in capitals narrows the list
    search(QStringLiteral("MATERIA 15"));
    QStringList found;
    for (int i = 150; i <= 159; ++i)
        found.append(name(i));
    EXPECT_EQ(listed(), found);
    toggle(name(151));
    ASSERT_TRUE(scrollTo(name(155), 250));
    toggle(name(155));
    chosen << name(151) << name(155);
    shot(QStringLiteral("ricerca"));

    // then only-selected shows the chosen subjects alone, once each, whatever the search
    app().click(w(QStringLiteral("ChkSoloSel")));
    const QStringList inOrder { name(2), name(120), name(151), name(155), name(200) };
    EXPECT_EQ(listed(), inOrder);
    EXPECT_EQ(visibleNames(), inOrder);
    expectRowsShowTheSelection(chosen);
    EXPECT_FALSE(scrolls()) << "five subjects fit the view";
    // and turned off, every subject comes back once, the choices kept
    app().click(w(QStringLiteral("ChkSoloSel")));
    EXPECT_EQ(listed().size(), 200);
    EXPECT_EQ(listed().removeDuplicates(), 0);
    EXPECT_EQ(selected(), inOrder);

    // when the search goes on while only-selected is on, the filter gives way to the search
    search(QStringLiteral("materia 00"));
    EXPECT_EQ(listed().size(), 9);
    EXPECT_TRUE(scrolls());
    app().click(w(QStringLiteral("ChkSoloSel")));
    EXPECT_EQ(listed(), inOrder);
    ASSERT_TRUE(app().type(QStringLiteral("TxtFinder"), QStringLiteral("2")));
    EXPECT_FALSE(w(QStringLiteral("ChkSoloSel")).toggleValue());
    EXPECT_EQ(listed(), QStringList { name(2) });
    EXPECT_EQ(visibleRows(), (QList<std::pair<QString, bool>> { { name(2), true } }));
    EXPECT_EQ(rowsShown(), 1) << "the other six rows are hidden";
    // and the emptied search shows every subject again, the choices kept
    search(QString());
    EXPECT_EQ(listed().size(), 200);
    EXPECT_EQ(selected(), inOrder);
}

TEST_F(PersonalScene, AnEmptyListSaysWhyItIsEmpty)
{
    openMain();
    toSubjects(QStringLiteral("Ripasso"));
    EXPECT_FALSE(shown(QStringLiteral("NessunaMateria")));
    // a search that matches nothing
    search(QStringLiteral("nessuna-corrispondenza"));
    EXPECT_TRUE(visibleRows().isEmpty());
    ASSERT_TRUE(shown(QStringLiteral("NessunaMateria")));
    EXPECT_EQ(w(QStringLiteral("NessunaMateria")).text(), texts::noSubjectFound);
    shot(QStringLiteral("nessuna_materia"));
    search(QString());
    EXPECT_FALSE(shown(QStringLiteral("NessunaMateria")));
    // only the chosen ones, with none chosen
    app().click(w(QStringLiteral("ChkSoloSel")));
    app().frame();
    ASSERT_TRUE(shown(QStringLiteral("NessunaMateria")));
    EXPECT_EQ(w(QStringLiteral("NessunaMateria")).text(), texts::noSubjectChosen);
}

TEST_F(PersonalScene, FifteenSubjectsAreAcceptedSixteenAreNot)
{
    catalogueOf(40);
    openMain();
    toSubjects(QStringLiteral("Quindici"));

    // nothing chosen
    ASSERT_EQ(g().MMaterie.size(), 40);
    press("SelezionaMateria");
    EXPECT_TRUE(shown(QStringLiteral("MessageBox")));
    EXPECT_EQ(boxText(), texts::noSubjectSelected);
    press("MessaggioOk");
    app().advance(0.6);

    // fifteen chosen: the summary lists them in the catalogue's order
    for (int i = 1; i <= 15; ++i) {
        ASSERT_TRUE(scrollTo(name(i), 200));
        toggle(name(i));
    }
    press("SelezionaMateria");
    app().advance(0.6);
    ASSERT_TRUE(shown(QStringLiteral("MessageBat_Riepilogo")));
    EXPECT_FALSE(shown(QStringLiteral("MessageBat_Materia")));
    QString expected = texts::selectedSubjects;
    for (int i = 1; i <= 15; ++i)
        expected += QStringLiteral("\n%1) %2").arg(i).arg(name(i));
    EXPECT_EQ(w(QStringLiteral("Testo_Riepilogo")).text(), expected);
    shot(QStringLiteral("riepilogo_15"));

    // back to the subjects: the name is checked again, the selection kept; a sixteenth refused
    press("BackMessageBat_Riepilogo");
    app().advance(0.6);
    ASSERT_TRUE(shown(QStringLiteral("MessageBat_Materia")));
    EXPECT_EQ(selected().size(), 15);
    ASSERT_TRUE(scrollTo(name(16), 200));
    toggle(name(16));
    press("SelezionaMateria");
    EXPECT_EQ(boxText(), texts::tooManySubjects);
    EXPECT_FALSE(app().audio().clipsPlayed().contains(g().SuonoErrore));
    press("MessaggioOk");
    app().advance(0.6);
    EXPECT_TRUE(shown(QStringLiteral("MessageBat_Materia")));

    // back from the subjects: selection and search cleared, the name kept
    press("BackMessageBat_Materia");
    app().advance(0.6);
    EXPECT_TRUE(shown(QStringLiteral("MessageBat_Nome")));
    EXPECT_TRUE(selected().isEmpty());
    EXPECT_EQ(w(QStringLiteral("TxtNome")).text(), QStringLiteral("Quindici"));
}

TEST_F(PersonalScene, TheNameDialogRefusesShortUsedAndHostileNames)
{
    {
        core::Connection db = mainDb();
        recordBattery(db, QStringLiteral("pers_Ripasso"), QStringLiteral("Ripasso"));
    }
    openMain();
    toNameDialog();
    EXPECT_EQ(w(QStringLiteral("TxtNome")).text(), QStringLiteral("mia batteria quiz"));
    shot(QStringLiteral("nome"));
    const std::pair<QString, QString> refused[] = {
        { QStringLiteral("ab"), texts::nameTooShort },
        { QStringLiteral("   "), texts::nameTooShort },
        { QStringLiteral(" ripasso "), texts::nameInUse },
        { QStringLiteral("../fuori"), texts::nameInvalid },
    };
    for (const auto &[name, message] : refused) {
        typeName(name);
        app().audio().clear();
        press("ApreMessageBat_Materia");
        EXPECT_EQ(boxText(), message) << name.toStdString();
        EXPECT_TRUE(app().audio().clipsPlayed().contains(g().SuonoErrore));
        if (message == texts::nameInvalid)
            shot(QStringLiteral("nome_non_valido"));
        press("MessaggioOk");
        app().advance(0.6);
        EXPECT_TRUE(shown(QStringLiteral("MessageBat_Nome")));
        EXPECT_FALSE(shown(QStringLiteral("MessageBat_Materia")));
    }
    typeName(QStringLiteral("abc"));
    press("ApreMessageBat_Materia");
    app().advance(0.6);
    EXPECT_TRUE(shown(QStringLiteral("MessageBat_Materia")));
    EXPECT_FALSE(shown(QStringLiteral("MessageBat_Nome")));
}

TEST_F(PersonalScene, ANameIsNotAcceptedWhenTheBatteryListCannotBeRead)
{
    // given a main database whose list of batteries is gone
    openMain();
    toNameDialog();
    {
        core::Connection db = mainDb();
        db.execute(QStringLiteral("DROP TABLE SCARICATI"));
    }
    // when a name is confirmed, then it is refused: it could be one already in use
    typeName(QStringLiteral("Ripasso"));
    press("ApreMessageBat_Materia");
    EXPECT_EQ(boxText(), texts::unreadableList);
    press("MessaggioOk");
    app().advance(0.6);
    EXPECT_TRUE(shown(QStringLiteral("MessageBat_Nome")));
    EXPECT_FALSE(shown(QStringLiteral("MessageBat_Materia")));
}

TEST_F(PersonalScene, BothDialogsFitEveryScreen)
{
    catalogueOf(12);
    for (const QSize size : { phone, tallPhone, tablet }) {
        openMain(size);
        toNameDialog();
        shot(QStringLiteral("nome"));
        press("ApreMessageBat_Materia");
        app().advance(0.6);
        toggle(name(2));
        shot(QStringLiteral("materie"));
        search(QStringLiteral("materia 01"));
        EXPECT_EQ(visibleNames(), (QStringList { name(10), name(11), name(12) }));
        shot(QStringLiteral("ricerca"));
    }
}

// The real server behind a proxy that refuses the requests of one subject.
class PersonalDownload : public PersonalScene {
protected:
    void SetUp() override
    {
        PersonalScene::SetUp();
        ASSERT_TRUE(serverData.isValid());
        server = std::make_unique<ServerProcess>(serverData.path(),
                                                 fixture::sourceDir() + QStringLiteral("/content"));
        ASSERT_GT(server->port(), 0);
        proxy = std::make_unique<RefusingProxy>(server->port(), "materia=DPEN");
        core::Config::setCurrent(
            fixture::atLoopback(core::Config::current(), server->port(), proxy->port()));
    }
    template<class Done> bool frameUntil(Done done)
    {
        QElapsedTimer real;
        real.start();
        while (!done() && real.elapsed() < 20000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            app().frame();
        }
        return done();
    }

    QTemporaryDir serverData;
    std::unique_ptr<ServerProcess> server;
    std::unique_ptr<RefusingProxy> proxy;
};

TEST_F(PersonalDownload, ThreeSubjectsWhoseSecondFailsMakeOneBatteryOfTwo)
{
    // given three subjects chosen through the search, the second of which cannot be fetched
    openMain();
    toSubjects(QStringLiteral("  Ripasso estivo "));
    for (const QString &term :
         { QStringLiteral("chim"), QStringLiteral("PENALE"), QStringLiteral("Geografia") }) {
        search(term);
        ASSERT_EQ(visibleRows().size(), 1) << term.toStdString();
        toggle(visibleRows().first().first);
    }
    search(QString());
    press("SelezionaMateria");
    app().advance(0.6);
    EXPECT_EQ(w(QStringLiteral("Testo_Riepilogo")).text(),
              QStringLiteral("Materie selezionate:\n1) Chimica\n2) Diritto penale\n3) Geografia"));
    shot(QStringLiteral("riepilogo"));

    // when the battery is downloaded
    press("ScaricaConcorso");
    ASSERT_TRUE(frameUntil([&] { return shown(QStringLiteral("PulsanteAvanti")); }));

    // then the user has read the failed subject's error, and the pass went on to the third
    EXPECT_TRUE(shown(QStringLiteral("MessageBox")));
    EXPECT_TRUE(boxText().startsWith(texts::errorPrefix)) << boxText().toStdString();
    EXPECT_EQ(proxy->refusals(), 2) << "the request and its one retry";
    EXPECT_EQ(w(QStringLiteral("PulsanteAvanti")).text(), texts::nextAfterDownload);
    EXPECT_EQ(w(QStringLiteral("LabelBatteriaSelezionata")).text(),
              QStringLiteral("Ripasso estivo"));
    shot(QStringLiteral("scaricata"));
    // and one battery of two subjects is registered, its questions in one file
    core::Connection db = mainDb();
    const QList<core::SCARICATI> batteries = listedBatteries(db);
    ASSERT_EQ(batteries.size(), 1);
    EXPECT_EQ(batteries[0].id_concorso, QStringLiteral("pers_Ripasso estivo"));
    EXPECT_EQ(batteries[0].descrizione, QStringLiteral("Ripasso estivo"));
    QStringList subjects;
    for (const auto &row : db.query<core::SCARICATI_MATERIE>(
             QStringLiteral("SELECT * FROM SCARICATI_MATERIE ORDER BY id_materia")))
        subjects.append(row.id_materia + QLatin1Char('/') + row.id_concorsoReale + QLatin1Char('/')
                        + row.name);
    EXPECT_EQ(subjects,
              (QStringList { QStringLiteral("CHIM/1011/Chimica"),
                             QStringLiteral("GEO/1021/Geografia") }));
    std::optional<core::Connection> file = openBatteryFile(batteries[0].id_concorso);
    ASSERT_TRUE(file);
    QStringList inFile;
    for (const auto &row : file->query<core::RISPOSTE>(
             QStringLiteral("SELECT DISTINCT idmateria FROM RISPOSTE ORDER BY idmateria")))
        inFile.append(row.idmateria);
    EXPECT_EQ(inFile, (QStringList { QStringLiteral("CHIM"), QStringLiteral("GEO") }));

    // when the user goes on, the selection is cleared and the name back to its default
    press("MessaggioOk");
    app().advance(0.6);
    press("PremiPulsanteAvanti");
    app().advance(0.6);
    EXPECT_TRUE(selected().isEmpty());
    EXPECT_EQ(w(QStringLiteral("TxtNome")).text(), QStringLiteral("mia batteria quiz"));

    // and the battery opens in the quiz menu with its two subjects
    press("Quiz");
    frameUntil([&] { return scene() == QLatin1String("MenuQuiz"); });
    ASSERT_EQ(scene(), QStringLiteral("MenuQuiz"));
    app().advance(1.0);
    EXPECT_EQ(w(QStringLiteral("LabelBatteria")).text(), QStringLiteral("Ripasso estivo"));
    QStringList offered;
    for (const Widget &row : w(QStringLiteral("GridMateria")).children())
        offered.append(row.name());
    EXPECT_EQ(offered, (QStringList { QStringLiteral("CHIM"), QStringLiteral("GEO") }));
}

TEST_F(PersonalDownload, BackFromTheSummaryAfterAPartialPassAsksForAnotherName)
{
    // given a pass that stored the first subject, then found nothing for the second
    proxy = std::make_unique<RefusingProxy>(server->port(), "materia=DPEN", "200 OK");
    core::Config config = core::Config::current();
    config.ParolaW = QStringLiteral("http://127.0.0.1:%1/APP_BORAVIA/scarica-batteria-boravia.php")
                         .arg(proxy->port());
    core::Config::setCurrent(config);
    openMain();
    toSubjects(QStringLiteral("Ripasso"));
    for (const QString &term : { QStringLiteral("chim"), QStringLiteral("PENALE") }) {
        search(term);
        ASSERT_EQ(visibleRows().size(), 1) << term.toStdString();
        toggle(visibleRows().first().first);
    }
    search(QString());
    press("SelezionaMateria");
    app().advance(0.6);
    press("ScaricaConcorso");
    ASSERT_TRUE(frameUntil([&] {
        return shown(QStringLiteral("MessageBox")) && boxText().contains(QStringLiteral("trovato"));
    })) << boxText().toStdString();
    core::Connection db = mainDb();
    ASSERT_EQ(listedBatteries(db).size(), 1);
    press("MessaggioOk");
    app().advance(0.6);

    // when the user goes back from the summary (the close does nothing until the pass has
    // told the server of the missing subject, so the user taps again)
    ASSERT_TRUE(frameUntil([&] {
        if (shown(QStringLiteral("MessageBat_Riepilogo"))
            && app().controlFor(QStringLiteral("BackMessageBat_Riepilogo")).isActiveInHierarchy())
            press("BackMessageBat_Riepilogo");
        app().advance(1.0);
        return !shown(QStringLiteral("MessageBat_Riepilogo"));
    }));

    // then the name is refused as taken and the name dialog is there for another one, with
    // the subjects still chosen
    EXPECT_TRUE(boxText().contains(QStringLiteral("Nome già utilizzato")))
        << boxText().toStdString();
    EXPECT_TRUE(shown(QStringLiteral("MessageBat_Nome")));
    press("MessaggioOk");
    app().advance(0.6);
    typeName(QStringLiteral("Ripasso due"));
    press("ApreMessageBat_Materia");
    app().advance(0.6);
    ASSERT_TRUE(shown(QStringLiteral("MessageBat_Materia")));
    EXPECT_EQ(selected().size(), 2);
}

} // namespace
