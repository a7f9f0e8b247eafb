// The subject lists of a personal battery without a screen: the shown copies and the master list.
#include "QtPrinters.h"
#include "banks/SubjectSelection.h"

#include <gtest/gtest.h>

using namespace banks;

namespace {

core::ListaMaterie subjects(const QList<std::pair<QString, QString>> &entries)
{
    core::ListaMaterie list;
    for (const auto &[id, name] : entries)
        list.append(std::make_shared<core::MaterieQuiz>(id, name, false));
    return list;
}

QStringList names(const core::ListaMaterie &list)
{
    QStringList out;
    for (const auto &entry : list)
        out.append(entry->name + (entry->sel ? QStringLiteral("*") : QString()));
    return out;
}

TEST(SubjectSelection, ShownChoicesGoBackToTheFirstMasterEntryOfTheirSubject)
{
    // given a master list that offers one subject twice, and copies of it shown
    const core::ListaMaterie master
        = subjects({ { QStringLiteral("DCOST"), QStringLiteral("Diritto") },
                     { QStringLiteral("ITA"), QStringLiteral("Italiano") },
                     { QStringLiteral("DCOST"), QStringLiteral("Diritto") } });
    core::ListaMaterie shown = copiesMatching(master, QString());
    // when the second subject is chosen on screen
    shown[1]->sel = true;
    // then the master has not changed until the choice is carried back
    EXPECT_EQ(selectedCount(master), 0);
    CopiaSelezione(shown, master);
    EXPECT_EQ(names(master), (QStringList { "Diritto", "Italiano*", "Diritto" }));
    // and a choice of the last copy of a subject lands on its first master entry
    shown[1]->sel = false;
    shown[2]->sel = true;
    CopiaSelezione({ shown[2] }, master);
    EXPECT_EQ(names(master), (QStringList { "Diritto*", "Italiano*", "Diritto" }));
}

TEST(SubjectSelection, SearchAndOnlySelectedMakeNewCopiesWithTheirChoices)
{
    const core::ListaMaterie master
        = subjects({ { QStringLiteral("ECO"), QStringLiteral("Èconomia") },
                     { QStringLiteral("ITA"), QStringLiteral("Lingua italiana") },
                     { QStringLiteral("ING"), QStringLiteral("Lingua inglese") } });
    master[2]->sel = true;

    const core::ListaMaterie found = copiesMatching(master, QStringLiteral("LINGUA I"));
    EXPECT_EQ(names(found), (QStringList { "Lingua italiana", "Lingua inglese*" }));
    EXPECT_EQ(names(copiesMatching(master, QStringLiteral("èco"))), QStringList { "Èconomia" });
    EXPECT_EQ(names(copiesSelected(master)), QStringList { "Lingua inglese*" });
    // copies: a choice on screen leaves the master alone until it is carried back
    found[0]->sel = true;
    EXPECT_FALSE(master[1]->sel);

    clearSelection(master);
    EXPECT_EQ(selectedCount(master), 0);
}

} // namespace
