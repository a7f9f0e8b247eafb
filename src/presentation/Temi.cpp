#include "presentation/Temi.h"

#include "core/GlobalGen.h"
#include "engine/ui/Widget.h"

#include <array>

namespace presentation {

namespace {
const QColor bianco = QColor::fromRgbF(1, 1, 1, 1);
const QColor grigioPelle = QColor::fromRgbF(0.7137255f, 0.7137255f, 0.7137255f, 1);
const QColor grigioMetallo = QColor::fromRgbF(0.8392157f, 0.8392157f, 0.8392157f, 1);
const QColor rosa = QColor::fromRgbF(0.99607843f, 0.7176471f, 0.8784314f, 1);
const QColor ombra = QColor::fromRgbF(0, 0, 0, 0.2f);
const QColor velo = QColor::fromRgbF(1, 1, 1, 0.6f);

// The looks. The tile is white; with no inner face (Navy Wood) it is the navy of the name. The
// plain inner face (the tile's own white picture) is darkened where it carries the light
// captions of Stone Rose and Metal White, which white would swallow. On the light backgrounds
// (Old Paper, Stone Rose) the captions and the logo straight on the background are dark ink and
// the panels under light text (the dashboard's among them) are denser.
const QColor navy(0x1f, 0x2f, 0x56);
const QColor prugna(0x4a, 0x2c, 0x3e);
const QColor ardesia(0x2b, 0x33, 0x40);
const QColor inchiostro(0x1b, 0x2a, 0x4a);
const QColor vetro(0x12, 0x0d, 0x0a, 0x8c);
const QColor vetroDenso(0x12, 0x0d, 0x0a, 0xb8);
const QColor cruscotto(0x10, 0x12, 0x16, 0xa6);
const QColor cruscottoDenso(0x10, 0x12, 0x16, 0xd9);
const ThemeLook scuro { bianco, bianco, bianco, vetro, cruscotto, bianco };
const ThemeLook chiaro { bianco, bianco, inchiostro, vetroDenso, cruscottoDenso, inchiostro };
const ThemeLook navale { navy, bianco, bianco, vetro, cruscotto, bianco };
const ThemeLook rosato { bianco, prugna, inchiostro, vetroDenso, cruscottoDenso, inchiostro };
const ThemeLook argento { bianco, ardesia, bianco, vetro, cruscotto, bianco };

const std::array<TemaApp, numeroTemi> temi { {
    { "Metal Asphalt", "Metal", 1, bianco, bianco, scuro, std::nullopt },
    { "Navy Wood", "Wood", 0, bianco, bianco, navale, ombra },
    { "Leather Asphalt", "Leather", 1, bianco, bianco, scuro, ombra },
    { "All Leather", "Leather", 2, grigioPelle, grigioPelle, scuro, std::nullopt },
    { "Old Paper", "OldPaper", 1, bianco, bianco, chiaro, ombra },
    { "Stone Rose", "StoneRose", 3, bianco, rosa, rosato, velo },
    { "Metal White", "Metal", 3, grigioMetallo, grigioMetallo, argento, std::nullopt },
} };
} // namespace

const TemaApp *tema(int numero)
{
    if (numero < 0 || numero >= numeroTemi)
        return nullptr;
    return &temi[numero];
}

bool ApplicaTema(core::GlobalGen &g, int numero)
{
    const TemaApp *t = tema(numero);
    if (!t)
        return false;
    g.Tema = static_cast<core::Temi>(numero);
    g.NomeFileSfondo = QString::fromLatin1(t->sfondo);
    g.StileBottoni = 0;
    g.StileInternoBottoni = t->stileInternoBottoni;
    g.ColoreSfondo = t->coloreSfondo;
    g.ColoreTestoButt = t->coloreTestoButt;
    Theme::setLook(t->look);
    return true;
}

QString nomeTema(int numero)
{
    const TemaApp *t = tema(numero);
    return t ? QString::fromLatin1(t->nome) : QString();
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
        return immagineEsterna(stileBottoni);
    }
}

void dipingiSfondo(core::GlobalGen &g, const engine::Widget &sfondo)
{
    QString nome = g.NomeFileSfondo;
    if (nome.isEmpty()) {
        g.ColoreSfondo = bianco;
        nome = QStringLiteral("Leather");
    }
    if (!sfondo)
        return;
    sfondo.setPicture(QStringLiteral("Img/Sfondi/") + nome);
    sfondo.setColor(g.ColoreSfondo);
}

} // namespace presentation
