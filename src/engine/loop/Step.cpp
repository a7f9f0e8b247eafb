#include "engine/loop/Step.h"

#include "engine/log/Categories.h"

namespace engine {

// A failing sub-step hands its exception to the step that awaits it. A failing step of a
// component ends alone: the error goes to the diagnostic log, the screen goes on.
void Step::promise_type::unhandled_exception() noexcept
{
    if (continuation) {
        failure = std::current_exception();
        return;
    }
    try {
        throw;
    } catch (const std::exception &error) {
        qCWarning(lcEngine).noquote() << "Delayed step failed:" << error.what();
    } catch (...) {
        qCWarning(lcEngine) << "Delayed step failed";
    }
}

} // namespace engine
