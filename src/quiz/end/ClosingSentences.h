#pragma once

#include <QStringList>

namespace engine {
class Random;
}

// The closing sentence under the result: a short word of encouragement for someone preparing a
// competition exam, drawn at random.
namespace quiz::end {

// The 46 sentences (messaggiEx); a few stand in the list more than once, so they come up more
// often.
const QStringList &messaggiEx();

// One entry of messaggiEx, each entry equally likely.
QString fraseConclusiva(engine::Random &random);

} // namespace quiz::end
