/*
 * Counts accepted results offers and shows the review request once enough have come in. The
 * counter lives in GlobalGen and is copied to the preferences at each change.
 */
#include "quiz/end/ReviewRequest.h"

#include "core/GlobalGen.h"
#include "core/Preferences.h"
#include "quiz/end/EndContext.h"
#include "quiz/end/EndLog.h"

namespace quiz::end {

namespace {
void store(core::GlobalGen &state, int value)
{
    state.ContRichiestaFb = value;
    if (!core::Preferenze::setInt(core::Pref::ContRichiestaFb, value))
        qCWarning(lcQuizEnd) << "the review request counter could not be stored";
}
} // namespace

ReviewRequest::ReviewRequest(EndContext &context)
    : context(context)
{
}

bool ReviewRequest::RichiestaFeedback()
{
    core::GlobalGen *state = core::GlobalGen::instance();
    // Four accepted offers reach 40. Without a GlobalGen nothing is due and the caller goes on at
    // once.
    if (!state || state->ContRichiestaFb < soglia)
        return false;
    // Reset before the user replies, so OK and Annulla both start the count again.
    store(*state, 0);
    context.box.apri(QStringLiteral("feedback"),
                     BoxLook { core::MsgRecLight, true, BoxPicture::Recensione, true },
                     Suono::ApreFinestra);
    return true;
}

void ReviewRequest::offertaAccettata()
{
    if (core::GlobalGen *state = core::GlobalGen::instance())
        store(*state, state->ContRichiestaFb + perOfferta);
}

} // namespace quiz::end
