// The group selection of the topic list and the subject filter a tap gives.
#include "QtPrinters.h"
#include "quizmenu/GroupSelection.h"

#include <gtest/gtest.h>

using namespace quizmenu;

namespace {
// Pairs the ticks with the ids by position, so { true, false, false, true } ticks CHIM and FIS.
// There are four ids, so at most four ticks may be passed; an empty list gives no rows.
QList<SubjectTick> list(std::initializer_list<bool> ticks)
{
    const QStringList ids = { QStringLiteral("CHIM"), QStringLiteral("CULT"),
                              QStringLiteral("DCOST"), QStringLiteral("FIS") };
    QList<SubjectTick> rows;
    int i = 0;
    for (const bool ticked : ticks)
        rows.append({ ids[i++], ticked });
    return rows;
}
} // namespace

TEST(GroupSelection, CountCaptionAndTappableRows)
{
    struct Case {
        std::initializer_list<bool> ticks;
        int count;
        const char *caption;
        QList<bool> tappable;
    };
    // With no tick, each row can be tapped and stands for its own subject; from the first tick on,
    // just the ticked rows can. The caption turns plural at two, so 0 and 1 share the singular.
    const Case cases[] = {
        { {}, 0, "Selezionato", {} }, // a battery with no subject
        { { false, false, false, false }, 0, "Selezionato", { true, true, true, true } },
        { { false, true, false, false }, 1, "Selezionato", { false, true, false, false } },
        { { true, false, false, true }, 2, "Selezionati", { true, false, false, true } },
        { { true, true, true, true }, 4, "Selezionati", { true, true, true, true } },
    };
    for (const Case &c : cases) {
        const GroupState state = groupState(list(c.ticks));
        EXPECT_EQ(state.count, c.count);
        EXPECT_EQ(state.gruppoSelez, c.count > 0);
        EXPECT_EQ(state.captionTerm, QLatin1String(c.caption)) << c.count;
        EXPECT_EQ(state.tappable, c.tappable) << c.count;
    }
}

TEST(GroupSelection, FromATapToASubjectFilter)
{
    struct Case {
        std::initializer_list<bool> ticks;
        TopicTarget target;
        const char *tapped;
        // No value means that the tap opens nothing, while an empty list means no restriction to a
        // subject, so the two must stay apart.
        std::optional<QStringList> filter;
    };
    const QStringList group { QStringLiteral("CHIM"), QStringLiteral("FIS") };
    // The group comes out as CHIM, FIS whichever of its rows is tapped. ButtonTutti ignores the
    // ticks, and the two buttons pass no tapped id.
    const Case cases[] = {
        { { false, false, false, false }, TopicTarget::Row, "DCOST", QStringList { "DCOST" } },
        { { true, false, false, true }, TopicTarget::Row, "FIS", group }, // in list order
        { { true, false, false, true }, TopicTarget::Row, "CHIM", group },
        { { true, false, false, true }, TopicTarget::ButtonGruppo, "", group },
        { { false, false, false, false }, TopicTarget::ButtonGruppo, "", std::nullopt },
        { { true, false, false, true }, TopicTarget::ButtonTutti, "", QStringList() },
        { { false, false, false, false }, TopicTarget::ButtonTutti, "", QStringList() },
    };
    for (const Case &c : cases) {
        EXPECT_EQ(topicFilter(list(c.ticks), c.target, QString::fromLatin1(c.tapped)), c.filter)
            << int(c.target) << " " << c.tapped;
    }
}
