// boravia-server: the maker's web server for the local set-up and the tests.
#include "Options.h"
#include "Serve.h"

#include <QStringList>
#include <cstdio>
#include <exception>

int main(int argc, char **argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    try {
        // With no arguments value(0) is an empty string, so a bare call goes to serve.
        if (args.value(0) == QLatin1String("admin"))
            return administer(parseAdminOptions(args.mid(1)));
        return serve(parseServeOptions(args));
    } catch (const std::invalid_argument &e) {
        // std::invalid_argument derives from std::exception, so this handler must come first: bad
        // arguments exit with 2, other failures with 1.
        std::fprintf(stderr, "boravia-server: %s\n%s", e.what(), usageText);
        return 2;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "boravia-server: %s\n", e.what());
        return 1;
    }
}
