#include "mainmenu/MessageBoxMain.h"

#include "core/GlobalGen.h"
#include "engine/loop/Waits.h"
#include "engine/ui/Window.h"
#include "mainmenu/MenuMain.h"

namespace mainmenu {

namespace {
const QColor white = QColor::fromRgbF(1, 1, 1, 1);
const QColor black = QColor::fromRgbF(0, 0, 0, 1);
const QColor red = QColor::fromRgbF(0.8, 0, 0, 1);
} // namespace

MessageBoxMain::MessageBoxMain(MenuMain &menu)
    : menu(menu)
{
}

void MessageBoxMain::bind()
{
    MessageBox = menu.find(QStringLiteral("MessageBox"));
    MessageBoxText = menu.find(QStringLiteral("MessageBoxText"));
    MessageTitoloBoxText = menu.find(QStringLiteral("MessageTitoloBoxText"));
    ButtonOk = menu.find(QStringLiteral("ButtonOk"));
    ButtonAnnulla = menu.find(QStringLiteral("ButtonAnnulla"));
    chkNonMostreP = menu.find(QStringLiteral("chkNonMostreP"));
    scroll = menu.find(QStringLiteral("ScrollMessageBox"));
    cancelColor = ButtonAnnulla.color();
    cancelTextColor = ButtonAnnulla.textColor();
    titleColor = MessageTitoloBoxText.color();
}

engine::Step MessageBoxMain::ChiudeFinestraMsgBox(int opening)
{
    co_await engine::waitSeconds(closeDelay);
    if (opening != openings)
        co_return; // another box opened meanwhile: it stays
    currentType.clear();
    chkNonMostreP.setActive(false);
    MessageBox.setActive(false);
    applyLook(Look::Plain);
}

void MessageBoxMain::applyLayout(Layout layout)
{
    ButtonOk.setEnabled(true);
    // Relative to the box, so a box still scaled by its animation puts OK where it belongs.
    const double x = layout == Layout::OneButton ? 0.0 : -okOffset;
    ButtonOk.setLocalPosition({ x, ButtonOk.localPosition().y() });
    ButtonAnnulla.setActive(layout == Layout::TwoButtons);
}

void MessageBoxMain::applyLook(Look look)
{
    const bool danger = look == Look::Danger;
    MessageBox.find(QStringLiteral("Windows")).setColor(danger ? red : white);
    MessageBoxText.setColor(danger ? white : black);
    ButtonOk.setColor(black);
    // On the red box the cancel button turns white and its caption takes the red, so both read.
    ButtonAnnulla.setColor(danger ? white : cancelColor);
    ButtonAnnulla.setTextColor(danger ? red : cancelTextColor);
    MessageTitoloBoxText.setColor(danger ? white : titleColor);
}

void MessageBoxMain::open(const QString &text, Layout layout, const QString &type, Look look)
{
    ++openings;
    currentType = type;
    MessageBoxText.setText(text);
    scroll.resetScroll(); // a long text is read from its start
    applyLayout(layout);
    applyLook(look);
    // A box still closing comes back afresh: it opens again, whole and taking taps.
    if (const auto *window = MessageBox.as<engine::ui::Window>(); window && window->isClosing())
        MessageBox.setActive(false);
    MessageBox.setActive(true);
}

void MessageBoxMain::Message1button(const QString &titolo, const QString &t, bool errore,
                                    const QString &boxType)
{
    MessageTitoloBoxText.setText(titolo);
    if (errore)
        menu.suona(menu.g().SuonoErrore);
    open(t, Layout::OneButton, boxType, Look::Plain);
}

void MessageBoxMain::show(const QString &text, Layout layout, const QString &boxType, Look look)
{
    open(text, layout, boxType, look);
}

void MessageBoxMain::close()
{
    MessageBox.trigger(QStringLiteral("Chiudi"));
    menu.start(ChiudeFinestraMsgBox(openings));
}

void MessageBoxMain::MessaggioOk()
{
    const OkAction action = table.forType(currentType); // a copy: the action may add types
    if (action.box == OkAction::Box::QuitApp) {
        menu.quitApp();
    } else {
        if (action.run)
            action.run();
        if (action.box == OkAction::Box::Close)
            close();
    }
    // The notification hand-overs run after every OK, whatever the type.
    menu.hook(QStringLiteral("NotificaLocalePendente"));
    menu.hook(QStringLiteral("MessaggioPushPendente"));
}

void MessageBoxMain::MessaggioAnnulla()
{
    close();
}

} // namespace mainmenu
