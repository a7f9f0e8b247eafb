/*
 * Runs the Boravia.Presentation type registration at most once per process, however often it is
 * called.
 */
#include "presentation/QmlTypes.h"

#include <QtGlobal>

void qml_register_types_Boravia_Presentation();

namespace presentation {

void registerQmlTypes()
{
    static const bool done = [] {
        qml_register_types_Boravia_Presentation();
        return true;
    }();
    Q_UNUSED(done);
}

} // namespace presentation
