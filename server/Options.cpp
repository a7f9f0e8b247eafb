#include "Options.h"

#include <stdexcept>

const char *const usageText
    = "usage:\n"
      "  boravia-server --content DIR --data DIR --listen HOST:PORT --config FILE\n"
      "                 [--http | --cert FILE --key FILE] [--threads N]\n"
      "                 [--request-timeout SECONDS] [--read-timeout SECONDS]\n"
      "  boravia-server admin --data DIR set-block TEXT | lift-block | reports\n";

namespace {

[[noreturn]] void refuse(const QString &message)
{
    throw std::invalid_argument(message.toStdString());
}

int number(const QString &option, const QString &value, int low, int high)
{
    bool ok = false;
    const int n = value.toInt(&ok);
    if (!ok || n < low || n > high)
        refuse(QStringLiteral("%1 needs a whole number from %2 to %3, not \"%4\"")
                   .arg(option)
                   .arg(low)
                   .arg(high)
                   .arg(value));
    return n;
}

} // namespace

ServeOptions parseServeOptions(const QStringList &args)
{
    ServeOptions o;
    QString listen;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        if (a == QLatin1String("--http")) {
            o.plainHttp = true;
            continue;
        }
        if (i + 1 >= args.size())
            refuse(QStringLiteral("%1 needs a value").arg(a));
        const QString value = args[++i];
        if (a == QLatin1String("--content"))
            o.contentDir = value;
        else if (a == QLatin1String("--data"))
            o.dataDir = value;
        else if (a == QLatin1String("--listen"))
            listen = value;
        else if (a == QLatin1String("--config"))
            o.configFile = value;
        else if (a == QLatin1String("--cert"))
            o.certFile = value;
        else if (a == QLatin1String("--key"))
            o.keyFile = value;
        else if (a == QLatin1String("--threads"))
            o.threads = number(a, value, 1, 1024);
        else if (a == QLatin1String("--request-timeout"))
            o.requestTimeoutSeconds = number(a, value, 1, 300);
        else if (a == QLatin1String("--read-timeout"))
            o.readTimeoutSeconds = number(a, value, 1, 300);
        else
            refuse(QStringLiteral("unknown option %1").arg(a));
    }
    if (o.contentDir.isEmpty() || o.dataDir.isEmpty() || listen.isEmpty() || o.configFile.isEmpty())
        refuse(QStringLiteral("--content, --data, --listen and --config are required"));
    const qsizetype colon = listen.lastIndexOf(QLatin1Char(':'));
    if (colon <= 0)
        refuse(QStringLiteral("--listen needs HOST:PORT, not \"%1\"").arg(listen));
    o.host = listen.left(colon);
    o.port = number(QStringLiteral("the port of --listen"), listen.mid(colon + 1), 0, 65535);
    if (o.plainHttp && (!o.certFile.isEmpty() || !o.keyFile.isEmpty()))
        refuse(QStringLiteral("--http serves plain HTTP and takes no --cert or --key"));
    if (!o.plainHttp && (o.certFile.isEmpty() || o.keyFile.isEmpty()))
        refuse(QStringLiteral("HTTPS needs --cert and --key (plain HTTP only with --http)"));
    return o;
}

AdminOptions parseAdminOptions(const QStringList &args)
{
    AdminOptions o;
    QStringList rest;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--data") && i + 1 < args.size())
            o.dataDir = args[++i];
        else
            rest.append(args[i]);
    }
    if (o.dataDir.isEmpty())
        refuse(QStringLiteral("admin needs --data DIR"));
    o.command = rest.value(0);
    if (o.command == QLatin1String("set-block") && rest.size() == 2) {
        o.text = rest[1];
        if (o.text.trimmed().isEmpty())
            refuse(QStringLiteral("set-block needs a non-empty TEXT; lift-block lifts the block"));
    } else if ((o.command != QLatin1String("lift-block") && o.command != QLatin1String("reports"))
               || rest.size() != 1) {
        refuse(QStringLiteral("admin needs one of: set-block TEXT, lift-block, reports"));
    }
    return o;
}
