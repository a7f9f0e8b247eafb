/*
 * Runs the name check and the subject list of a personal battery. Ticks live in two lists: the
 * rows edit copies in DMaterie, and MMaterie keeps the selection across searches and filters. A
 * search or the selected-only filter therefore first copies the ticks back, then rebuilds DMaterie
 * from MMaterie and refills the recycled rows. Confirming counts the ticks in MMaterie and hands
 * over to the chain's summary, while going back clears both lists.
 */
#include "banks/PersonalBattery.h"

#include "banks/BatteryRegistry.h"
#include "banks/MainDatabase.h"
#include "banks/NewBattery.h"
#include "banks/PersonalName.h"
#include "banks/SubjectSelection.h"
#include "banks/Texts.h"
#include "core/GlobalGen.h"
#include "engine/loop/ScopedSwitch.h"
#include "mainmenu/MenuMain.h"

namespace banks {

using engine::Widget;

namespace {

const QString grid = QStringLiteral("GridMateria");
const QString scrollView = QStringLiteral("ScrollMateria");
// The list scrolls once it has more entries than its view shows.
constexpr int rowsInView = 5;

QStringList registeredIds(core::Connection &main)
{
    QStringList ids;
    for (const core::SCARICATI &row : listedBatteries(main))
        ids.append(row.id_concorso);
    return ids;
}

} // namespace

PersonalBattery::PersonalBattery(mainmenu::MenuMain &menu, NewBattery &chain)
    : BankPart(menu)
    , chain(chain)
{
    registerAction("ApreMessageBat_Materia", [this] { ApreMessageBat_Materia(); });
    registerAction("BackMessageBat_Materia", [this] { BackMessageBat_Materia(); });
    registerAction("SelezionaMateria", [this] { SelezionaMateria(); });
    registerAction("RicercaMateria", [this] { RicercaMateria(); });
    registerAction("ElaboraRicercaMateria", [this] { ElaboraRicercaMateria(); });
    registerAction("EliminaRicerca", [this] { EliminaRicerca(); });
    registerAction("SoloSelezionato", [this] { SoloSelezionato(); });
    registerAction("InitDMateria", [this] { InitDMateria(); });
    registerAction("ResetSelezioneMateria", [this] { ResetSelezioneMateria(); });
    registerAction("InitGridInfinito", [this] { InitGridInfinito(); });
}

// The toggle handler captures the row and looks up its fourth child when the toggle changes, so it
// reads the index the row carries then and not the one it had here.
void PersonalBattery::created()
{
    const Widget list = widget(grid);
    list.setRowCallback([this](Widget row, int wrapIndex, int realIndex) {
        SetItemData(row, wrapIndex, realIndex);
    });
    for (const Widget &row : list.children())
        row.child(2).onChange([this, row] { SelezioneMultiplaMateria(row.child(3)); });
}

void PersonalBattery::ApreMessageBat_Materia()
{
    const QString typed = widget(QStringLiteral("TxtNome")).text();
    // Unread, the list would let any name through, and a download add to a listed battery.
    const std::optional<QStringList> ids = readMainDatabase<std::optional<QStringList>>(
        [](core::Connection &main) { return std::optional(registeredIds(main)); });
    // An empty list is a valid answer and goes on to the check; only a missing one stops here.
    if (!ids) {
        menu.messageBox().Message1button(texts::warningTitle, texts::unreadableList, true);
        return;
    }
    // The refusal gets the untrimmed text, so a control character at either end, such as a tab, is
    // refused and not silently trimmed away. The trimmed name is stored only after the check
    // passes, and a refused text leaves the last accepted name as it was.
    if (const std::optional<QString> refusal = personalNameRefusal(typed, *ids)) {
        menu.messageBox().Message1button(texts::warningTitle, *refusal, true);
        // Back from the summary after a pass that registered part of the battery: the name is
        // taken now, so the user picks another one, the subjects kept.
        if (chain.inSelMateria) {
            chain.inSelMateria = false;
            openWindow(window::name);
        }
        return;
    }
    acceptedName = personalName(typed);
    closeDialog(window::name);
    openWindow(window::subjects);
}

// InitDMateria rebuilds the shown list straight from the cleared master, without copying ticks
// back, so the selection is dropped at once. ResetSelezioneMateria then empties the search and
// clears both lists again.
void PersonalBattery::BackMessageBat_Materia()
{
    chain.inSelMateria = false;
    InitDMateria();
    closeDialog(window::subjects);
    chain.ApreMessageBat_Nome();
    ResetSelezioneMateria();
    EliminaRicerca();
    widget(QStringLiteral("ButtonFinder")).setActive(true);
    widget(QStringLiteral("SottoTitolo")).setActive(true);
    widget(QStringLiteral("TxtFinder")).setActive(false);
}

void PersonalBattery::SelezionaMateria()
{
    core::GlobalGen &g = menu.g();
    // The count runs over the master list because the shown one may hold only a search's results:
    // with 3 subjects ticked and 1 of them shown, the count must be 3. The latest ticks exist only
    // in the copies until this line. Exactly maxSubjects still passes.
    CopiaSelezione(g.DMaterie, g.MMaterie);
    const int selected = selectedCount(g.MMaterie);
    if (selected == 0) {
        menu.messageBox().Message1button(texts::informationTitle, texts::noSubjectSelected, false);
        return;
    }
    if (selected > maxSubjects) {
        menu.messageBox().Message1button(texts::informationTitle, texts::tooManySubjects, false);
        return;
    }
    chain.inSelMateria = true;
    chain.InitRiepilogo(QString());
}

// Writes a tick into the shown entry whose index is the cell's name; the master learns of it at
// the next CopiaSelezione. An empty name marks a hidden row, and flagMat a toggle set by code. A
// name that is not a number or lies outside the shown list is ignored.
void PersonalBattery::SelezioneMultiplaMateria(const Widget &cell)
{
    if (cell.name().isEmpty() || flagMat)
        return;
    bool isIndex = false;
    const int index = cell.name().toInt(&isIndex);
    core::ListaMaterie &shown = menu.g().DMaterie;
    if (!isIndex || index < 0 || index >= shown.size())
        return;
    const Widget row = cell.parent();
    shown[index]->sel = row.child(2).toggleValue();
    ColoraElemento(row);
}

void PersonalBattery::RicercaMateria()
{
    widget(QStringLiteral("ButtonFinder")).setActive(false);
    widget(QStringLiteral("SottoTitolo")).setActive(false);
    const Widget finder = widget(QStringLiteral("TxtFinder"));
    finder.setActive(true);
    finder.focus();
}

void PersonalBattery::ElaboraRicercaMateria()
{
    core::GlobalGen &g = menu.g();
    // Copying back must come before the clear, since the copies about to be dropped hold the only
    // record of ticks made since the last rebuild. The selected-only toggle goes off because the
    // search looks through every subject.
    CopiaSelezione(g.DMaterie, g.MMaterie);
    g.DMaterie.clear();
    showAllSubjects();
    g.DMaterie.append(copiesMatching(g.MMaterie, widget(QStringLiteral("TxtFinder")).text()));
    InitGridInfinito();
}

void PersonalBattery::EliminaRicerca()
{
    // The cleared text runs the search, which shows every subject again.
    widget(QStringLiteral("TxtFinder")).setInputText(QString(), true);
    showAllSubjects();
    widget(QStringLiteral("TxtFinder")).setActive(false);
    widget(QStringLiteral("ButtonFinder")).setActive(true);
    widget(QStringLiteral("SottoTitolo")).setActive(true);
}

// Unticking a subject while the filter is on only recolours its row; it leaves the list at the
// next rebuild.
void PersonalBattery::SoloSelezionato()
{
    core::GlobalGen &g = menu.g();
    CopiaSelezione(g.DMaterie, g.MMaterie);
    g.DMaterie.clear();
    g.DMaterie.append(widget(QStringLiteral("ChkSoloSel")).toggleValue()
                          ? copiesSelected(g.MMaterie)
                          : copiesMatching(g.MMaterie, QString()));
    InitGridInfinito();
}

void PersonalBattery::InitDMateria()
{
    core::GlobalGen &g = menu.g();
    clearSelection(g.MMaterie);
    g.DMaterie = copiesMatching(g.MMaterie, QString());
    InitGridInfinito();
}

void PersonalBattery::ResetSelezioneMateria()
{
    // The search must be emptied before the clearing: it runs ElaboraRicercaMateria, which copies
    // the shown ticks into the master and would bring them back if it came afterwards.
    EliminaRicerca();
    core::GlobalGen &g = menu.g();
    clearSelection(g.MMaterie);
    clearSelection(g.DMaterie);
    InitGridInfinito();
}

// Refills the list from the top after DMaterie has changed: row i takes entry i, and rows beyond
// the last entry are hidden.
void PersonalBattery::InitGridInfinito()
{
    const Widget list = widget(grid);
    const qsizetype entries = menu.g().DMaterie.size();
    const QList<Widget> rows = list.children();
    for (int i = 0; i < rows.size(); ++i)
        setElementoGridInfinito(rows[i], i);
    // Real indices run downwards from 0, so the last entry has the lowest one: 20 entries give
    // -19, and a single entry gives 0.
    list.setLowestIndex(1 - int(entries));
    // Back to the top before the rows are put in order: a shorter list must not find them
    // beyond its end.
    widget(scrollView).resetScroll();
    list.sortRows();
    widget(scrollView).setScrollEnabled(entries > rowsInView);
    // An empty list says why, rather than showing nothing.
    const Widget none = widget(QStringLiteral("NessunaMateria"));
    none.setActive(entries == 0);
    if (entries == 0)
        none.setText(widget(QStringLiteral("ChkSoloSel")).toggleValue() ? texts::noSubjectChosen
                                                                        : texts::noSubjectFound);
}

// Called as rows are recycled during scrolling. Real index -4 stands for entry 4; a positive one
// lies above the first entry and leaves the row untouched.
void PersonalBattery::SetItemData(const Widget &row, int, int realIndex)
{
    if (!menu.g().DMaterie.isEmpty() && realIndex <= 0)
        setElementoGridInfinito(row, -realIndex);
}

void PersonalBattery::setElementoGridInfinito(const Widget &row, int index)
{
    const core::ListaMaterie &shown = menu.g().DMaterie;
    if (index >= shown.size()) {
        // A hidden row stands for no subject: nothing finds it by a subject's id or an index.
        row.setActive(false);
        row.child(0).setName(QString());
        row.child(3).setName(QString());
        return;
    }
    row.setActive(true);
    const core::MaterieQuiz &entry = *shown[index];
    row.child(0).setName(entry.id_materia);
    row.child(1).setText(entry.name);
    {
        // The fourth child still names the entry the row showed before. If a row moves from entry
        // 2 to entry 9, setting the toggle without this switch would write the state of entry 9
        // into entry 2.
        const engine::ScopedSwitch filling(flagMat);
        row.child(2).setToggleValue(entry.sel);
    }
    // This name is what SelezioneMultiplaMateria turns back into an index, so it must match the
    // entry's place in the current DMaterie.
    row.child(3).setName(QString::number(index));
    ColoraElemento(row);
}

// The colour follows the row's toggle and not the entry, so the toggle must be set first.
void PersonalBattery::ColoraElemento(const Widget &row) const
{
    static const QColor on(101, 255, 153, 230);
    static const QColor off(255, 255, 255, 150);
    row.find(QStringLiteral("Sfondo")).setColor(row.child(2).toggleValue() ? on : off);
}

void PersonalBattery::showAllSubjects() const
{
    widget(QStringLiteral("ChkSoloSel")).setToggleValue(false, false);
}

} // namespace banks
