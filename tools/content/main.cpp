// boravia-content: checks the content folder, builds the server's database from it, and
// writes large synthetic batteries for benchmarks.
#include "LengthCue.h"
#include "ServerDatabase.h"
#include "Sqlite.h"
#include "Synthetic.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

namespace {

// Picks one of three subcommands from the first argument and turns its outcome into an exit code:
// 0 for success, 1 for an exception, 2 for a command line it can't use. The work is done by
// functions of the content namespace, while this code parses arguments and prints results. Errors
// from that work travel as exceptions up to main(), so check() and generate() print their success
// lines only when nothing was thrown.
const char *const usage = "usage:\n"
                          "  boravia-content check CONTENT_DIR\n"
                          "  boravia-content build-server-db CONTENT_DIR DATABASE\n"
                          "  boravia-content generate --questions N [--seed S] OUT_DIR\n";

int usageError(const QString &message)
{
    std::fprintf(stderr, "boravia-content: %s\n%s", qPrintable(message), usage);
    return 2;
}

int check(const QString &dir)
{
    const content::Library library = content::loadLibrary(dir);
    std::printf("%s: content is valid: %lld competitions, %lld questions, %lld pictures\n",
                qPrintable(dir), qlonglong(library.catalogue.concorsi.size()),
                qlonglong(library.domande.size()), qlonglong(library.pictures.size()));
    std::printf("length cue: right answers when always picking the longest one, against chance\n");
    // A row with an empty idMateria is printed as "all". The shares are fractions scaled here:
    // longest 0.42 and chance 0.30 print as 42.0 %, 30.0 % and +12.0 points.
    for (const content::LengthCue &row : content::lengthCue(library)) {
        const QString name = row.idMateria.isEmpty() ? QStringLiteral("all") : row.idMateria;
        std::printf("  %-6s %5d questions  longest %5.1f %%  chance %5.1f %%  %+5.1f points\n",
                    qPrintable(name), row.questions, 100 * row.longest, 100 * row.chance,
                    100 * (row.longest - row.chance));
    }
    return 0;
}

int generate(const QStringList &args)
{
    int questions = 0;
    quint32 seed = 1;
    QString out;
    // An option takes the next argument by advancing i, so "not a number" names the value, not the
    // option. A trailing --seed without a value, or a second folder, ends up as an unexpected
    // argument.
    for (qsizetype i = 0; i < args.size(); ++i) {
        bool ok = true;
        if (args[i] == QLatin1String("--questions") && i + 1 < args.size())
            questions = args[++i].toInt(&ok);
        else if (args[i] == QLatin1String("--seed") && i + 1 < args.size())
            seed = args[++i].toUInt(&ok);
        else if (out.isEmpty() && !args[i].startsWith(QLatin1String("--")))
            out = args[i];
        else
            return usageError(QStringLiteral("unexpected argument ") + args[i]);
        if (!ok)
            return usageError(QStringLiteral("not a number: ") + args[i]);
    }
    // questions starts at 0, so leaving out --questions fails this range test too.
    if (questions < 1 || questions > 1000000 || out.isEmpty())
        return usageError(QStringLiteral("generate needs --questions 1..1000000 and OUT_DIR"));
    content::writeContentFolder(content::syntheticLibrary(questions, seed), out);
    std::printf("%s: %d synthetic questions (seed %u)\n", qPrintable(out), questions, seed);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    try {
        const QString command = args.value(0);
        // The sizes count the command itself: "check DIR" is 2. A wrong count falls through to the
        // usage error.
        if (command == QLatin1String("check") && args.size() == 2)
            return check(args[1]);
        if (command == QLatin1String("build-server-db") && args.size() == 3) {
            content::buildServerDatabase(args[1], args[2]);
            std::printf("%s: server database written\n", qPrintable(args[2]));
            return 0;
        }
        if (command == QLatin1String("generate"))
            return generate(args.mid(1));
        return usageError(command.isEmpty() ? QStringLiteral("no command")
                                            : QStringLiteral("unknown command or arguments"));
    } catch (const content::ContentError &e) {
        std::fprintf(stderr, "boravia-content: refused: %s\n", e.what());
    } catch (const std::exception &e) {
        std::fprintf(stderr, "boravia-content: %s\n", e.what());
    }
    // Reached only after a catch, as each path through the try block returns.
    return 1;
}
