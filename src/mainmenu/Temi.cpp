/*
 * Holds the fixed table of themes and turns style numbers into picture names. ApplicaTema copies
 * one row into the state, and the two picture functions later translate the style numbers kept
 * there. Nothing is painted or stored here.
 */
#include "mainmenu/Temi.h"

#include "core/GlobalGen.h"

#include <array>

namespace mainmenu {

namespace {
struct Tema {
    const char *nome;
    const char *sfondo;
    // The inner style number that immagineInterna reads: 0 for no picture, 1 and 2 for a picture
    // of their own, anything else for the outer picture again.
    int interno;
    QColor coloreSfondo;
    QColor coloreTesto;
};
const QColor bianco = QColor::fromRgbF(1, 1, 1, 1);
const QColor grigioPelle = QColor::fromRgbF(0.7137255f, 0.7137255f, 0.7137255f, 1);
const QColor grigioMetallo = QColor::fromRgbF(0.8392157f, 0.8392157f, 0.8392157f, 1);
const QColor rosa = QColor::fromRgbF(0.99607843f, 0.7176471f, 0.8784314f, 1);

const std::array<Tema, 7> &temi()
{
    // Built at the first call and then shared. The row order is the theme number, so moving a row
    // changes what an already saved number means.
    static const std::array<Tema, 7> table { {
        { "Metal Asphalt", "Metal", 1, bianco, bianco },
        { "Navy Wood", "Wood", 0, bianco, bianco },
        { "Leather Asphalt", "Leather", 1, bianco, bianco },
        { "All Leather", "Leather", 2, grigioPelle, grigioPelle },
        { "Old Paper", "OldPaper", 1, bianco, bianco },
        { "Stone Rose", "StoneRose", 3, bianco, rosa },
        { "Metal White", "Metal", 3, grigioMetallo, grigioMetallo },
    } };
    return table;
}
} // namespace

bool ApplicaTema(core::GlobalGen &g, int tema)
{
    // Guards the index into the seven rows. A new row needs this limit raised, and the one in
    // nomeTema with it.
    if (tema < 0 || tema > 6)
        return false;
    const Tema &t = temi()[tema];
    g.Tema = static_cast<core::Temi>(tema);
    g.NomeFileSfondo = QString::fromLatin1(t.sfondo);
    // The same for every row, so after any theme is applied the outer picture is "btn_bianco".
    g.StileBottoni = 0;
    g.StileInternoBottoni = t.interno;
    g.ColoreSfondo = t.coloreSfondo;
    g.ColoreTestoButt = t.coloreTesto;
    return true;
}

QString nomeTema(int tema)
{
    if (tema < 0 || tema > 6)
        return QString();
    return QString::fromLatin1(temi()[tema].nome);
}

QString immagineEsterna(int stileBottoni)
{
    switch (stileBottoni) {
    case 0:
        return QStringLiteral("btn_bianco");
    case 1:
        return QStringLiteral("btn_bianco_fx");
    case 2:
        return QStringLiteral("btn_bianco_fx_2");
    default:
        return QString();
    }
}

QString immagineInterna(int stileInternoBottoni, int stileBottoni)
{
    switch (stileInternoBottoni) {
    case 0:
        return QString();
    case 1:
        return QStringLiteral("btn_asfalto");
    case 2:
        return QStringLiteral("btn_pelle");
    default:
        // "Stone Rose" has inner style 3 and outer style 0, so its inner picture is
        // immagineEsterna(0), "btn_bianco".
        return immagineEsterna(stileBottoni);
    }
}

} // namespace mainmenu
