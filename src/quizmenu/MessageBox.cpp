#include "quizmenu/MessageBox.h"

#include "core/GlobalGen.h"
#include "engine/loop/Waits.h"
#include "quizmenu/MenuQuiz.h"

namespace quizmenu {

namespace {
const QColor rosso = QColor::fromRgbF(0.8, 0, 0, 1);
const QColor bianco = QColor::fromRgbF(1, 1, 1, 1);
const QColor nero = QColor::fromRgbF(0, 0, 0, 1);

engine::Step ChiudeFinestraMsgBox(MessageBox &messageBox, int opening, const int &opened,
                                  QColor cancelCaption)
{
    co_await engine::waitSeconds(MessageBox::attesaChiusura);
    if (opening != opened)
        co_return; // the box was opened again meanwhile
    messageBox.box.find(QStringLiteral("Windows")).setColor(bianco);
    messageBox.text.setColor(nero);
    messageBox.cancel.setColor(nero);
    messageBox.cancel.setTextColor(cancelCaption);
    messageBox.box.setActive(false);
}
} // namespace

MessageBox::MessageBox(MenuQuiz &menu)
    : menu(menu)
{
}

void MessageBox::bind()
{
    box = menu.find(QStringLiteral("MessageBox"));
    text = menu.find(QStringLiteral("MessageBoxText"));
    ok = menu.find(QStringLiteral("ButtonOk"));
    cancel = menu.find(QStringLiteral("ButtonAnnulla"));
    icon = menu.find(QStringLiteral("IconaMsgBox"));
    cancelCaption = cancel.textColor();
}

void MessageBox::paintCancelWhite()
{
    cancel.setColor(bianco);
    cancel.setTextColor(rosso);
}

void MessageBox::paintRed()
{
    box.find(QStringLiteral("Windows")).setColor(rosso);
    text.setColor(bianco);
}

void MessageBox::show(const QString &message, bool twoButtons)
{
    text.setText(message);
    ok.setEnabled(true);
    cancel.setActive(twoButtons);
    icon.setActive(false);
    // Relative to the box, so a box still scaled by its animation puts OK where it belongs.
    ok.setLocalPosition({ twoButtons ? -scostamentoOk : 0.0, ok.localPosition().y() });
}

void MessageBox::Message1button(const QString &message, bool errore)
{
    show(message, false);
    if (errore)
        menu.play(menu.g().SuonoErrore);
    ++opened;
    box.setActive(false); // a box still closing opens again from the start
    box.setActive(true);
}

void MessageBox::Message2button(const QString &message)
{
    show(message, true);
    menu.play(menu.g().SuonoApreFinestra);
    ++opened;
    box.setActive(false);
    box.setActive(true);
}

void MessageBox::close()
{
    box.trigger(QStringLiteral("Chiudi"));
    menu.start(ChiudeFinestraMsgBox(*this, opened, opened, cancelCaption));
}

engine::Step MessageBox::apreFinestraMsgBox_fase2(QString message)
{
    co_await engine::waitSeconds(0.6);
    TipoMsgBox.clear();
    Message1button(message, false);
    menu.play(menu.g().SuonoOK);
}

void MessageBox::MessaggioOk()
{
    const QString tipo = TipoMsgBox;
    if (tipo == QLatin1String("resetStat"))
        close();
    if (const auto action = okActions.value(tipo))
        action();
    close();
}

void MessageBox::MessaggioAnnulla()
{
    close();
    menu.play(menu.g().SuonoChiudeFinestra);
    TipoMsgBox.clear();
}

} // namespace quizmenu
