#pragma once

#include "engine/loop/Step.h"
#include "mainmenu/Part.h"

#include <QString>

namespace mainmenu {

class MenuMain;

// The contact window MessageMessaggio: a message to the maker with an optional e-mail address
// for the answer, checked, confirmed when it has no address, and posted to the maker's web
// server with one retry. One message is on its way at a time.
class ContactForm : public Part {
public:
    explicit ContactForm(MenuMain &menu);

    void Messaggio();
    void MessaggioEsci();
    void InviaMessaggioEmail();
    bool isSending() const { return sending; }

private:
    engine::Step inviciMessaggio();
    QString message() const;
    QString email() const;

    MenuMain &menu;
    bool sending = false;
};

} // namespace mainmenu
