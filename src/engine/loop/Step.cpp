#include "engine/loop/Step.h"

#include "engine/log/Categories.h"

namespace engine {

// A failing step ends alone: the error goes to the diagnostic log, the screen goes on.
void Step::promise_type::unhandled_exception() noexcept
{
    try {
        throw;
    } catch (const std::exception &error) {
        qCWarning(lcEngine).noquote() << "Delayed step failed:" << error.what();
    } catch (...) {
        qCWarning(lcEngine) << "Delayed step failed";
    }
}

} // namespace engine
